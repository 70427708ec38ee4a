// Categories: the list, the choice, the dialog and the rounds a new category gets with it.
#include "CodeValueComboBox.h"
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "FehlerTrigger.h"
#include "GuiTestSupport.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Sparte.h"
#include "SparteAuswahlDialog.h"
#include "SparteBearbeitenDialog.h"
#include "SpartenListe.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Each test starts from a club "Kategorieklub" with one competition and its judging, and
// jurierungId holds that judging's id for the SQL checks.
class CategoryTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Kategorieklub", "ctSP1");
        jurierungId = jurierungVon(wettbewerbId);
        // A fatal failure here stops the test before its body runs, so no test body uses a missing
        // w or j.
        ASSERT_TRUE(w && j);
    }


    // The rounds of the category in the order they were written.
    std::vector<QString> runden(qlonglong sparteId)
    {
        // One text row per round, fields separated by spaces, with '-' for SQL NULL; the
        // referenced round is shown by its kind and youth value, and the last field is 1 when the
        // round belongs to this fixture's judging. Ordering by id gives the insert order the
        // expected list at the end of the new-category test relies on.
        return column("SELECT CONCAT_WS(' ', d.jugend, d.art, d.positionInDerJurierung, COALESCE(d.minRang, '-'), "
                      "COALESCE(d.maxRang, '-'), d.minBewertung, d.maxBewertung, COALESCE(r.art, '-'), "
                      "COALESCE(r.jugend, '-'), d.status, d.sortierModus, d.reihenfolgeGeneriert, "
                      "COALESCE(d.aktuelleWertung, '-'), d.jurierung = " + n(jurierungId) + ") "
                      "FROM Durchgang d LEFT JOIN Durchgang r ON r.id = d.referenzDurchgang "
                      "WHERE d.sparte = " + n(sparteId) + " ORDER BY d.id");
    }

    qlonglong jurierungId = 0;
};

} // namespace

TEST_F(CategoryTest, ListSortsByNameAndShowsCodesAndFlags)
{
    SpartenListe liste(context.get());
    std::vector<Sparte *> sparten;
    for (const char *name : {"Print", "Digital", "Monochrom"}) {
        auto *s = new Sparte();
        s->setName(QString::fromLatin1(name));
        s->setDurchgangsModus(code("DurchgangsModus", "NUR_JUGEND"));
        // Only "Print" is not used in a combination, which is why row 2, Print once sorted, shows
        // "Nein" in column 2.
        s->setInKombinationVerwendet(QByteArray(name) != "Print");
        sparten.push_back(s);
    }
    liste.setzeSpartenListe(sparten);
    QAbstractItemModel *model = liste.getTableView()->model();
    // Rows are sorted by name, so the input order Print, Digital, Monochrom becomes Digital,
    // Monochrom, Print.
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), QStringLiteral("Digital"));
    EXPECT_EQ(model->data(model->index(2, 0)).toString(), QStringLiteral("Print"));
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QStringLiteral("Nur Jugend"));
    EXPECT_EQ(model->data(model->index(2, 2)).toString(), QStringLiteral("Nein"));
    // Filling the list marks no row.
    EXPECT_EQ(liste.getMarkierteListenzeile(), nullptr);

    Sparte *geklickt = nullptr;
    int attribut = -1;
    QObject::connect(&liste, &SpartenListe::doubleClicked, [&](Sparte *s, int a) { geklickt = s; attribut = a; });
    liste.show();
    QTableView *view = liste.getTableView();
    // Row 1 is Monochrom after sorting, and column 3 is the cell whose double click reports
    // Sparte::Row::abkuerzung.
    const QRect zelle = view->visualRect(model->index(1, 3));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, zelle.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, zelle.center());
    ASSERT_NE(geklickt, nullptr);
    EXPECT_EQ(geklickt->getName(), QStringLiteral("Monochrom"));
    EXPECT_EQ(attribut, Sparte::Row::abkuerzung);
}

// waehleSparte returns a caller-owned vector whose Sparte the caller also deletes, an empty vector
// for "none", and nullptr for cancel.
TEST_F(CategoryTest, ChoiceGivesACopyNoneOrNull)
{
    sparte(wettbewerbId, "Print");
    sparte(wettbewerbId, "Digital");
    // Records every message box; the test ends by requiring that none was shown.
    RecordingDialogs dialogs;
    {
        // Return at once takes the first category by name.
        ModalScript script({[](QDialog *d) {
            saveScreenshot(d, QStringLiteral("sparte_auswahl_dialog"));
            QTest::keyClick(d, Qt::Key_Return);
        }});
        std::unique_ptr<std::vector<Sparte *>> ergebnis(
            SparteAuswahlDialog::waehleSparte(nullptr, context.get(), w.get(), false));
        ASSERT_TRUE(ergebnis);
        ASSERT_EQ(ergebnis->size(), 1u);
        std::unique_ptr<Sparte> gewaehlt(ergebnis->front());
        // Digital sorts before Print, so the first row taken with Return is Digital although Print
        // was created first.
        EXPECT_EQ(gewaehlt->getName(), QStringLiteral("Digital"));
    }
    {
        // Down moves the mark; "none" gives an empty list even with a marked row.
        ModalScript script({[this](QDialog *d) {
            QTest::keyClick(d, Qt::Key_Down);
            QPushButton *keine = findButton(d, QStringLiteral("&Keine Sparte auswaehlen"));
            EXPECT_TRUE(keine->isEnabled());
            keine->click();
        }});
        std::unique_ptr<std::vector<Sparte *>> ergebnis(
            SparteAuswahlDialog::waehleSparte(nullptr, context.get(), w.get(), true));
        ASSERT_TRUE(ergebnis);
        EXPECT_TRUE(ergebnis->empty());
    }
    {
        // Escape does not close it; "Abbre&chen" gives null.
        ModalScript script({[this](QDialog *d) {
            EXPECT_FALSE(findButton(d, QStringLiteral("&Keine Sparte auswaehlen"))->isEnabled());
            QTest::keyClick(d, Qt::Key_Escape);
            // Escape is swallowed: the dialog must still be visible before Abbre&chen is pressed.
            EXPECT_TRUE(d->isVisible());
            findButton(d, QStringLiteral("Abbre&chen"))->click();
        }});
        // Cancel gives nullptr, which the caller must tell apart from the empty vector of "none".
        EXPECT_EQ(SparteAuswahlDialog::waehleSparte(nullptr, context.get(), w.get(), false), nullptr);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CategoryTest, NewCategoryGetsItsEightRoundsInOneTransaction)
{
    RecordingDialogs dialogs;
    // Only EventLog rows with an id above this mark are counted below, so earlier entries do not
    // disturb the check.
    const qlonglong marke = logMarke();
    // The third round fails: neither the category nor a round stays; the dialog stays open.
    auto fehler = std::make_unique<FehlerTrigger>("Durchgang", "INSERT",
                                                  "(SELECT COUNT(*) FROM Durchgang WHERE sparte = NEW.sparte) >= 2");
    QPointer<SparteBearbeitenDialog> dialog =
        new SparteBearbeitenDialog(nullptr, NEU, context.get(), nullptr, w.get(), j.get(), 0);
    int neu = 0;
    QObject::connect(dialog, &SparteBearbeitenDialog::neueSparteHinzugefuegt, [&](Sparte *s) {
        ++neu;
        EXPECT_TRUE(s->hasId());
    });
    dialog->show();
    auto *modus = dialog->findChild<CodeValueComboBox *>();
    ASSERT_NE(modus, nullptr);
    // A new category starts in mode ERWACHSENE_UND_JUGEND, which is why the expected rounds come
    // in pairs for youth 801 and 802.
    EXPECT_EQ(modus->getCodeValueId(), QVariant(code("DurchgangsModus", "ERWACHSENE_UND_JUGEND")));
    // The first line edit holds the name; the second holds the abbreviation.
    dialog->findChildren<QLineEdit *>().at(0)->setText(QStringLiteral("Farbe"));
    saveScreenshot(dialog, QStringLiteral("sparte_bearbeiten_dialog_neu"));
    findButton(dialog, QStringLiteral("Neue &Sparte anlegen"))->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Interner Datenbankfehler"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(neu, 0);
    // Both counts at 0 show that the category row and the two rounds that were written before the
    // failure were rolled back together.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Sparte WHERE wettbewerb = " + n(wettbewerbId)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang WHERE jurierung = " + n(jurierungId)), 0);
    // The failure is logged exactly once at level 9 under SparteBearbeitenDialog.
    EXPECT_EQ(column("SELECT text FROM EventLog WHERE level = 9 AND location = 'SparteBearbeitenDialog' AND id > " +
                     n(marke)).size(),
              1u);

    // Without the fault the same dialog stores it: one category (inserted anew), eight rounds.
    fehler.reset();
    // Once fehler has been destroyed, the same still-open dialog is saved again with the same
    // input.
    findButton(dialog, QStringLiteral("Neue &Sparte anlegen"))->click();
    // The count stays at 1: the successful save shows no further message box.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(neu, 1);
    // After storing, the dialog is deleted through a deferred delete; processing those events lets
    // the QPointer see it as null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    const std::vector<QString> sparten =
        column("SELECT id FROM Sparte WHERE wettbewerb = " + n(wettbewerbId) + " AND name = 'Farbe'");
    // Exactly one "Farbe" row, so the rolled-back first attempt left nothing behind.
    ASSERT_EQ(sparten.size(), 1u);
    // jugend art position minRang maxRang minBew maxBew reference(art jugend) status sort generated current ownJudging
    // (seeded code ids: Jugend 801 Ja, 802 Nein; DurchgangsArt 301 to 304; status 201; sort order 701)
    const std::vector<QString> erwartet = {
        "801 301 1 - - 1 10 - - 201 701 0 - 1",          "802 301 1 - - 1 10 - - 201 701 0 - 1",
        "801 302 2 0 33.3 1 5 301 801 201 701 0 - 1",    "802 302 2 0 33.3 1 5 301 802 201 701 0 - 1",
        "801 303 3 33.3 66.6 4 8 301 801 201 701 0 - 1", "802 303 3 33.3 66.6 4 8 301 802 201 701 0 - 1",
        "801 304 4 66.6 100 6 10 301 801 201 701 0 - 1", "802 304 4 66.6 100 6 10 301 802 201 701 0 - 1",
    };
    // Worked through: kinds 301 to 304 at positions 1 to 4, each for youth 801 and 802; the 301
    // rounds have no rank bounds, score range 1 to 10 and no reference, while 302, 303 and 304
    // reference the 301 round of the same youth value, split ranks 0 to 100 into 0–33.3, 33.3–66.6
    // and 66.6–100, and use score ranges 1–5, 4–8 and 6–10.
    EXPECT_EQ(runden(sparten[0].toLongLong()), erwartet);
}

// A name is refused only for an exact match in the same competition: "AB" fails, "A_" passes
// although "_" is an SQL LIKE wildcard, and "Farbe" passes because it exists only in another
// competition.
TEST_F(CategoryTest, NameMustBeFreeInTheCompetitionExactly)
{
    const qlonglong ab = sparte(wettbewerbId, "AB");
    const qlonglong andererWettbewerb = wettbewerb(klub, "ctSP2");
    sparte(andererWettbewerb, "Farbe");
    RecordingDialogs dialogs;
    // Returns true when a click on the save button closed the dialog; any dialog still open is
    // closed and deferred deletes are run, so every call starts with a fresh dialog.
    const auto speichere = [&](Sparte *vorhanden, DialogModus modus, const QString &name) {
        QPointer<SparteBearbeitenDialog> dialog =
            new SparteBearbeitenDialog(nullptr, modus, context.get(), vorhanden, w.get(), j.get(), 3);
        dialog->show();
        dialog->findChildren<QLineEdit *>().at(0)->setText(name);
        findButton(dialog, modus == NEU ? QStringLiteral("Neue &Sparte anlegen") : QStringLiteral("Aenderungen &speichern"))
            ->click();
        // The dialog && check covers a dialog already deleted by the time the click returns.
        const bool offen = dialog && dialog->isVisible();
        if (dialog)
            dialog->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !offen;
    };
    EXPECT_FALSE(speichere(nullptr, NEU, QStringLiteral("AB")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Name schon vergeben"));
    // Compared exactly: a pattern character is a character; another competition does not count.
    EXPECT_TRUE(speichere(nullptr, NEU, QStringLiteral("A_")));
    EXPECT_TRUE(speichere(nullptr, NEU, QStringLiteral("Farbe")));
    // Only the "AB" attempt produced a message.
    EXPECT_EQ(dialogs.messages.size(), 1u);

    // Editing keeps its own name; the round mode is fixed after creation.
    Sparte gespeichert;
    gespeichert.setId(ab);
    gespeichert.setWettbewerb(wettbewerbId);
    gespeichert.setName(QStringLiteral("AB"));
    gespeichert.setDurchgangsModus(code("DurchgangsModus", "ERWACHSENE_UND_JUGEND"));
    int bearbeitet = -1;
    auto *dialog = new SparteBearbeitenDialog(nullptr, BEARBEITEN, context.get(), &gespeichert, w.get(), j.get(), 3);
    QObject::connect(dialog, &SparteBearbeitenDialog::sparteWurdeBearbeitet, [&](Sparte *, int z) { bearbeitet = z; });
    dialog->show();
    // In BEARBEITEN mode the round-mode combo box is disabled.
    EXPECT_FALSE(dialog->findChild<CodeValueComboBox *>()->isEnabled());
    // Only the abbreviation changes; the unchanged name "AB" must not collide with the category's
    // own row.
    dialog->findChildren<QLineEdit *>().at(1)->setText(QStringLiteral("ab"));
    saveScreenshot(dialog, QStringLiteral("sparte_bearbeiten_dialog_bearbeiten"));
    findButton(dialog, QStringLiteral("Aenderungen &speichern"))->click();
    EXPECT_EQ(bearbeitet, 3);
    EXPECT_EQ(column("SELECT CONCAT(name, '/', abkuerzung) FROM Sparte WHERE id = " + n(ab)),
              std::vector<QString>({"AB/ab"}));
    // Saving an edit writes no rounds, unlike creating a category.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang WHERE sparte = " + n(ab)), 0);
    // Runs the dialog's pending deferred deletion before the fixture tears down.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
