// The member list, the titles list with its record for the member dialog, and the search form's
// announcements, on codes read from the test server.
#include "ClubsDbTest.h"
#include "ClubsGui.h"
#include "CompositeTableModel.h"
#include "FotographischeTitelListe.h"
#include "Mitglied.h"
#include "Mitgliederliste.h"
#include "Mitgliedersuche.h"
#include "Verein.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

class ListenTest : public ClubsDbTest
{
protected:
    // Runs the base setup before opening the root context; TearDown does the reverse and releases
    // the context before the base teardown runs.
    void SetUp() override
    {
        ClubsDbTest::SetUp();
        ctx = openRoot();
    }
    void TearDown() override
    {
        ctx.reset();
        ClubsDbTest::TearDown();
    }
    // Returns a bare heap object with the given names and ART_CLUB. The test frees those it keeps
    // in a unique_ptr itself; it deletes none of those it hands to setzeMitgliederliste.
    static Mitglied *mitglied(const char *vorname, const char *nachname)
    {
        auto *m = new Mitglied();
        m->setVorname(QString::fromUtf8(vorname));
        m->setNachname(QString::fromUtf8(nachname));
        m->setMitgliedsArt(ART_CLUB);
        return m;
    }
    // Reads the rows in the list's current order as "Nachname Vorname", for example "Huber Josef",
    // so a check covers both the sort and the names.
    static QStringList namen(Mitgliederliste &liste)
    {
        QStringList result;
        for (Mitglied *m : liste.getListenzeilen())
            result << m->getNachname() + QLatin1Char(' ') + m->getVorname();
        return result;
    }
    // An id of 0 leaves the id unset, which is how the test builds a new, unstored title. The date
    // is always January 1 of the given year, so titles sort by year.
    static FotographischerTitel *titel(qlonglong id, const char *name, int jahr, bool hoechster)
    {
        auto *t = new FotographischerTitel();
        if (id)
            t->setId(id);
        t->setTitel(QString::fromUtf8(name));
        t->setDatum(QDate(jahr, 1, 1));
        t->setHoechsterTitel(hoechster);
        return t;
    }
    // What the "Höchster" column shows, row by row.
    static QStringList hoechste(FotographischeTitelListe &liste)
    {
        QStringList result;
        CompositeTableModel *model = liste.getTableModel();
        // Looks up the column by its attribute rather than a fixed index, so the helper still
        // works if the column order changes.
        const int spalte = model->getColumn(FotographischerTitel::Row::hoechsterTitel);
        for (int row = 0; row < liste.getRowCount(); ++row)
            result << model->data(model->index(row, spalte)).toString();
        return result;
    }

    std::unique_ptr<DatabaseContext> ctx;
};

} // namespace

TEST_F(ListenTest, MemberListOrdersByNameAndChangesSingleRowsInPlace)
{
    Mitgliederliste liste(ctx.get());
    // Given in the order Maier Bert, Huber Josef, Maier Anna, the list sorts by last name and then
    // first name, giving Huber, Maier Anna, Maier Bert. A fresh list has no row selected.
    liste.setzeMitgliederliste({mitglied("Bert", "Maier"), mitglied("Josef", "Huber"), mitglied("Anna", "Maier")});
    EXPECT_EQ(namen(liste), QStringList({"Huber Josef", "Maier Anna", "Maier Bert"}));
    EXPECT_FALSE(liste.isOneRowSelected());
    EXPECT_EQ(liste.getMarkierteListenzeile(), nullptr);
    EXPECT_EQ(liste.getTableModel()->headerData(0, Qt::Horizontal).toString(), "Mitgliedsnummer");
    const int artSpalte = liste.getTableModel()->getColumn(Mitglied::Row::mitgliedsArt);
    // Row 0 shows the ART_CLUB code by its text, "Clubmitglied", not by its number.
    EXPECT_EQ(liste.getTableModel()->data(liste.getTableModel()->index(0, artSpalte)).toString(), "Clubmitglied");

    std::unique_ptr<Mitglied> neu(mitglied("Zoe", "Aaron"));
    // The new row goes to the end without re-sorting, even though "Aaron" would sort first, and it
    // becomes the selected row 3. Renaming `neu` afterwards does not change the row, so the list
    // does not follow later changes to the passed object.
    liste.fuegeMitgliedHinzu(neu.get());
    neu->setNachname(QStringLiteral("geaendert"));
    EXPECT_EQ(namen(liste).last(), "Aaron Zoe");
    EXPECT_EQ(liste.getSelectedRow(), 3);
    std::unique_ptr<Mitglied> bearbeitet(mitglied("Josef", "Zuber"));
    // The edited member replaces row 0 in place. "Zuber" stays first instead of moving to the end,
    // and that row is the one reported as marked.
    liste.mitgliedWurdeBearbeitet(bearbeitet.get(), 0);
    EXPECT_EQ(namen(liste), QStringList({"Zuber Josef", "Maier Anna", "Maier Bert", "Aaron Zoe"}));
    EXPECT_EQ(liste.getMarkierteListenzeile()->getNachname(), "Zuber");

    // A double click names the row's member and the clicked column's attribute.
    liste.resize(900, 300);
    liste.show();
    QSignalSpy doppelt(&liste, &Mitgliederliste::doubleClicked);
    QTableView *view = liste.getTableView();
    const QRect zelle = view->visualRect(liste.getTableModel()->index(1, artSpalte));
    // The single click first selects row 1 (Maier Anna). The double click then emits once with
    // that member and the attribute of the clicked column, not the column index.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, zelle.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, zelle.center());
    ASSERT_EQ(doppelt.count(), 1);
    EXPECT_EQ(doppelt[0][0].value<Mitglied *>()->getVorname(), "Anna");
    EXPECT_EQ(doppelt[0][1].toInt(), Mitglied::Row::mitgliedsArt);
    // A double click near the bottom of the viewport lands below the last of the four rows and
    // hits no row, so no second signal comes.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(zelle.center().x(), view->viewport()->height() - 2));
    EXPECT_EQ(doppelt.count(), 1);

    // After a header click the rows come in the new order.
    view->sortByColumn(liste.getTableModel()->getColumn(Mitglied::Row::vorname), Qt::DescendingOrder);
    EXPECT_EQ(namen(liste), QStringList({"Aaron Zoe", "Zuber Josef", "Maier Bert", "Maier Anna"}));
}

TEST_F(ListenTest, TitlesListKeepsTheRecordAndOneHighestTitle)
{
    FotographischeTitelListe liste(ctx.get());
    // Titles sort newest first: B (2015), C (2012), A (2009). The flag of B shows as "Ja", the
    // others as "Nein".
    liste.setzeListe({titel(1, "A", 2009, false), titel(2, "B", 2015, true), titel(3, "C", 2012, false)});
    EXPECT_EQ(liste.getListenzeile(0)->getTitel(), "B");
    EXPECT_EQ(liste.getListenzeile(2)->getTitel(), "A");
    EXPECT_EQ(hoechste(liste), QStringList({"Ja", "Nein", "Nein"}));

    // A new highest title: only its row says "Ja"; the stored one is not recorded as edited.
    liste.fuegeTitelHinzu(titel(0, "Neu", 2020, true));
    EXPECT_EQ(hoechste(liste), QStringList({"Nein", "Nein", "Nein", "Ja"}));
    EXPECT_EQ(liste.getSelectedRow(), 3);
    EXPECT_TRUE(liste.getBearbeiteteTitel().empty());
    ASSERT_EQ(liste.getNeueTitel().size(), 1u);

    // Edited twice: one entry, the current row object.
    liste.titelWurdeBearbeitet(titel(3, "C2", 2012, false), 1);
    FotographischerTitel *zweimal = titel(3, "C3", 2012, false);
    liste.titelWurdeBearbeitet(zweimal, 1);
    ASSERT_EQ(liste.getBearbeiteteTitel().size(), 1u);
    EXPECT_EQ(liste.getBearbeiteteTitel().at(3), zweimal);
    EXPECT_EQ(liste.getListenzeile(1), zweimal);

    // Edited, then deleted: no longer edited, a copy among the deleted ones.
    liste.loescheTitel(liste.getListenzeile(1), 1);
    EXPECT_TRUE(liste.getBearbeiteteTitel().empty());
    ASSERT_EQ(liste.getGeloeschteTitel().size(), 1u);
    EXPECT_EQ(liste.getGeloeschteTitel().at(3)->getTitel(), "C3");
    EXPECT_EQ(liste.getSelectedRow(), 1);

    // A new title deleted leaves the record alone; the last row deleted selects the new last.
    liste.loescheTitel(liste.getListenzeile(2), 2);
    EXPECT_TRUE(liste.getNeueTitel().empty());
    EXPECT_EQ(liste.getGeloeschteTitel().size(), 1u);
    EXPECT_EQ(liste.getSelectedRow(), 1);

    // The highest title edited with its flag off: no title is the highest.
    FotographischerTitel *b = liste.getListenzeile(0);
    liste.titelWurdeBearbeitet(titel(b->getId(), "B", 2015, true), 0);
    EXPECT_EQ(hoechste(liste), QStringList({"Ja", "Nein"}));
    liste.titelWurdeBearbeitet(titel(2, "B", 2015, false), 0);
    EXPECT_EQ(hoechste(liste), QStringList({"Nein", "Nein"}));

    // Forgets the recorded deletions. Deleting the remaining two rows, last row first, leaves an
    // empty list with no selection.
    liste.vergesseGeloeschteTitel();
    EXPECT_TRUE(liste.getGeloeschteTitel().empty());
    liste.loescheTitel(liste.getListenzeile(1), 1);
    liste.loescheTitel(liste.getListenzeile(0), 0);
    EXPECT_EQ(liste.getRowCount(), 0);
    EXPECT_FALSE(liste.isOneRowSelected());
}

TEST_F(ListenTest, SearchFormAnnouncesEditsAndResetsItsFields)
{
    Verein klub;
    klub.setName(QStringLiteral("Klub 31"));
    klub.setVereinsNummerKomplett(QStringLiteral("31"));
    // A given club fills the club name and the number field with the club's number. Hiding members
    // who have left is on by default.
    Mitgliedersuche suche(ctx.get(), &klub);
    suche.show();
    QSignalSpy bearbeitet(&suche, &Mitgliedersuche::searchFieldsEdited);
    EXPECT_EQ(feld(&suche, "verein")->text(), "Klub 31");
    EXPECT_EQ(feld(&suche, "mitgliedsNummerKomplett")->text(), "31");
    EXPECT_TRUE(feld<QCheckBox>(&suche, "ausgetreteneAusblenden")->isChecked());

    // Changing the checkbox does not count as an edit of the search fields. Each keystroke in the
    // last-name field does, so "Mai" gives three signals.
    feld<QCheckBox>(&suche, "ausgetreteneAusblenden")->setChecked(false);
    EXPECT_EQ(bearbeitet.count(), 0);
    QTest::keyClicks(feld(&suche, "nachname"), QStringLiteral("Mai"));
    EXPECT_EQ(bearbeitet.count(), 3);
    EXPECT_EQ(feld(&suche, "verein")->text(), "Klub 31");

    // The partial reset keeps club and number; typing a number drops the club's name.
    suche.setzeSuchfelderZurueck(true);
    EXPECT_EQ(bearbeitet.count(), 4);
    EXPECT_EQ(feld(&suche, "nachname")->text(), "");
    EXPECT_EQ(feld(&suche, "mitgliedsNummerKomplett")->text(), "31");
    EXPECT_EQ(feld(&suche, "verein")->text(), "Klub 31");
    // The typed digit is appended to the kept prefix, giving "310".
    QTest::keyClicks(feld(&suche, "mitgliedsNummerKomplett"), QStringLiteral("0"));
    EXPECT_EQ(feld(&suche, "verein")->text(), "");
    EXPECT_EQ(feld(&suche, "mitgliedsNummerKomplett")->text(), "310");

    // The full reset empties the number. The checkbox, unchecked since the earlier step, is
    // expected to stay unchecked.
    klicke(&suche, QStringLiteral("Felder &zuruecksetzen"));
    EXPECT_EQ(feld(&suche, "mitgliedsNummerKomplett")->text(), "");
    EXPECT_FALSE(feld<QCheckBox>(&suche, "ausgetreteneAusblenden")->isChecked());
}

// The form goes quietly: its mapper lets go of the criteria without a warning.
TEST_F(ListenTest, SearchFormGoesWithoutWarnings)
{
    // Static because the message handler must be a captureless lambda to convert to
    // QtMessageHandler, so it cannot capture a local variable. It is cleared because a static
    // keeps its contents across repeated runs.
    static QStringList warnungen;
    warnungen.clear();
    // Created without a club, so no club or number is preset; the typed last name gives the form
    // criteria to release.
    auto suche = std::make_unique<Mitgliedersuche>(ctx.get(), nullptr);
    suche->show();
    QTest::keyClicks(feld(suche.get(), "nachname"), QStringLiteral("Mai"));
    // The handler is installed only around the destruction, so only messages emitted by reset()
    // are counted, and debug and info messages are ignored. The previous handler is restored
    // before the check, so a failure is reported the normal way.
    const QtMessageHandler vorher =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnungen << text;
        });
    suche.reset();
    qInstallMessageHandler(vorher);
    // On failure the collected warnings are printed one per line.
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join(QLatin1Char('\n')).toStdString();
}
