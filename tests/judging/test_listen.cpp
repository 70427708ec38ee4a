// The result lists and the picture list: ranking order, ranks, double clicks, row operations.
#include "BildListe.h"
#include "ErgebnisListen.h"
#include "GuiTestSupport.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads the display text of one attribute from every row, in the list's current order.
template <class Liste, class Row>
std::vector<QString> spalte(Liste &liste, int attribut)
{
    std::vector<QString> werte;
    for (QAbstractListModel *row : liste.getListContents())
        werte.push_back(row->data(row->index(attribut), Qt::DisplayRole).toString());
    return werte;
}

// Only name and points are set; the ranks read later come from the list itself.
VereinsKombinationsWertungsListeJoinModel *verein(const char *name, int punkte)
{
    auto *row = new VereinsKombinationsWertungsListeJoinModel();
    row->setVereinName(QString::fromUtf8(name));
    row->setWertungPunkte(punkte);
    return row;
}

TeilnehmerWertungsListeJoinModel *teilnehmer(const char *vorname, const char *nachname, const char *sparte, int punkte)
{
    auto *row = new TeilnehmerWertungsListeJoinModel();
    row->setMitgliedVorname(QString::fromUtf8(vorname));
    row->setMitgliedNachname(QString::fromUtf8(nachname));
    row->setSparteName(QString::fromUtf8(sparte));
    row->setWertungPunkte(punkte);
    return row;
}

} // namespace

TEST(ErgebnisListen, RanksFollowTheRankingOrderAndStayOnResort)
{
    VereinsKombinationsWertungsListe liste(nullptr);
    liste.setzeListe({verein("Delta", 10), verein("Beta", 30), verein("Gamma", 20), verein("Alpha", 30),
                      verein("Epsilon", 5)});
    using R = VereinsKombinationsWertungsListeJoinModel::Row;
    // Alpha and Beta tie at 30 and are ordered by name; the tie still gets two ranks, 1 and 2.
    EXPECT_EQ((spalte<VereinsKombinationsWertungsListe, VereinsKombinationsWertungsListeJoinModel>(liste, R::vereinName)),
              (std::vector<QString>{"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}));
    EXPECT_EQ((spalte<VereinsKombinationsWertungsListe, VereinsKombinationsWertungsListeJoinModel>(liste, R::wertungRang)),
              (std::vector<QString>{"1", "2", "3", "4", "5"}));
    // The header's sort indicator shows the points column.
    EXPECT_EQ(liste.getTableView()->horizontalHeader()->sortIndicatorSection(),
              liste.getTableModel()->getColumn(R::wertungPunkte));

    // Sorting by a header keeps each row's rank.
    liste.sortByAttribute(R::vereinName, Qt::DescendingOrder);
    // Sorted by name in descending order, the rows run Gamma, Epsilon, Delta, Beta, Alpha and keep
    // the ranks the points gave them.
    EXPECT_EQ((spalte<VereinsKombinationsWertungsListe, VereinsKombinationsWertungsListeJoinModel>(liste, R::wertungRang)),
              (std::vector<QString>{"3", "5", "4", "2", "1"}));

    liste.setzeListe({});
    EXPECT_EQ(liste.getRowCount(), 0);
}

TEST(ErgebnisListen, ParticipantTiesGoByCategoryThenNames)
{
    TeilnehmerWertungsListe liste(nullptr);
    liste.resize(800, 300);
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    liste.setzeListe({teilnehmer("Eva", "Berg", "Natur", 40), teilnehmer("Udo", "Berg", "Farbe", 40),
                      teilnehmer("Ada", "Berg", "Farbe", 40), teilnehmer("Max", "Acker", "Natur", 40),
                      teilnehmer("Ina", "Zorn", "Farbe", 52)});
    using R = TeilnehmerWertungsListeJoinModel::Row;
    // Ina leads with 52; among the 40s Farbe comes before Natur, then last name, then first name
    // decide: Ada before Udo, Acker before Berg.
    EXPECT_EQ((spalte<TeilnehmerWertungsListe, TeilnehmerWertungsListeJoinModel>(liste, R::mitgliedVorname)),
              (std::vector<QString>{"Ina", "Ada", "Udo", "Max", "Eva"}));

    QSignalSpy spy(&liste, &TeilnehmerWertungsListe::doubleClicked);
    QTableView *view = liste.getTableView();
    const int punkteSpalte = liste.getTableModel()->getColumn(R::wertungPunkte);
    // The signal carries the row object and the attribute of the clicked column.
    emit view->doubleClicked(liste.getTableModel()->index(1, punkteSpalte));
    ASSERT_EQ(spy.size(), 1);
    // Row 1 is Ada, after the tie ordering above.
    EXPECT_EQ(spy.at(0).at(0).value<TeilnehmerWertungsListeJoinModel *>(), liste.getListenzeile(1));
    EXPECT_EQ(spy.at(0).at(1).toInt(), R::wertungPunkte);
    // An invalid index emits nothing.
    emit view->doubleClicked(QModelIndex());
    EXPECT_EQ(spy.size(), 1);
    saveScreenshot(&liste, QStringLiteral("ergebnisliste_teilnehmer"));
}

TEST(BildListe, BestScoreFirstAndRowOperations)
{
    const auto bild = [](const char *bewertung, const char *nachname, const char *titel) {
        auto *row = new BilderListeJoinModel();
        row->setBildBewertungString(QString::fromLatin1(bewertung));
        row->setMitgliedNachname(QString::fromLatin1(nachname));
        row->setBildTitel(QString::fromLatin1(titel));
        row->setBildId(qlonglong(std::hash<std::string>()(titel) % 100000));
        return row;
    };
    BildListe liste(nullptr);
    liste.setzeListe({bild("9*", "Berg", "b"), bild("12", "Zorn", "z"), bild("9", "Acker", "a")});
    using R = BilderListeJoinModel::Row;
    // By score, highest first: 12 beats both 9s, and the two 9s come out Acker before Berg.
    EXPECT_EQ((spalte<BildListe, BilderListeJoinModel>(liste, R::bildTitel)), (std::vector<QString>{"z", "a", "b"}));

    std::unique_ptr<BilderListeJoinModel> neu(bild("3", "Neu", "n"));
    // fuegeBildHinzu appends a new row object rather than the one passed, and selects it; the
    // unique_ptr keeps owning the original.
    liste.fuegeBildHinzu(neu.get());
    EXPECT_EQ(liste.getRowCount(), 4);
    EXPECT_EQ(liste.getSelectedRow(), 3);
    EXPECT_NE(liste.getListenzeile(3), neu.get());

    // In both removals shown, the selection goes to the row now at the removed index, or to the
    // new last row when the last one went: removing row 3 selects row 2, and removing row 0
    // selects "a".
    liste.entferneListenzeile(3);
    EXPECT_EQ(liste.getSelectedRow(), 2);
    liste.entferneListenzeile(0);
    EXPECT_EQ(liste.getMarkierteListenzeile()->getBildTitel(), QStringLiteral("a"));
    liste.entferneListenzeile(1);
    liste.entferneListenzeile(0);
    EXPECT_EQ(liste.getRowCount(), 0);
    EXPECT_FALSE(liste.isOneRowSelected());
}
