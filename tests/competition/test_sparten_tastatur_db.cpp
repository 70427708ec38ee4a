// The categories tab (buttons by status and permission, double click, deletion with its
// refusals and its transaction) and the keypad binding dialog with the "Hat Tastatur" converter.
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "DatabaseContext.h"
#include "FakeKeyboardManager.h"
#include "FehlerTrigger.h"
#include "GuiTestSupport.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Person.h"
#include "SpartenListe.h"
#include "TastaturZuordnungsDialog.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "WettbewerbSpartenWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Fixture for the categories tab: every test starts from the competition that legeWettbewerbAn
// creates for the club "Spartenklub" with marker "ctST1", and the helpers read the four button
// states, give a category a first round and count rows.
class SpartenTabTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Spartenklub", "ctST1");
    }
    // Enabled state of Hinzufuegen, Ansehen, Bearbeiten, Loeschen.
    static std::string knoepfe(WettbewerbSpartenWidget &tab)
    {
        // One character per button, in the fixed order below, so "1000" means only Hinzufuegen is
        // enabled.
        std::string result;
        // The texts keep their & mnemonic markers because findButton is given them exactly as
        // written.
        for (const char *text : {"Hi&nzufuegen", "&Ansehen", "&Bearbeiten", "&Loeschen"})
            result += findButton(&tab, QString::fromLatin1(text))->isEnabled() ? '1' : '0';
        return result;
    }
    // Adds a round of kind ERSTER_DURCHGANG to the category within the competition's judging and
    // returns its id; the deletion tests use such rounds both as data that must go along and,
    // holding a Wertung, as a block.
    qlonglong runde(qlonglong sparteId)
    {
        return insert("INSERT INTO Durchgang (jurierung, sparte, art) VALUES (" + n(jurierungVon(wettbewerbId)) + ", " +
                      n(sparteId) + ", " + n(code("DurchgangsArt", "ERSTER_DURCHGANG")) + ")");
    }
    qlonglong zahl(const std::string &table, const std::string &where)
    {
        // Table name and condition go into the SQL text unchanged, so only the test's own literals
        // should be passed.
        return count("SELECT COUNT(*) FROM " + table + " WHERE " + where);
    }

};

} // namespace

TEST_F(SpartenTabTest, ButtonsFollowStatusPermissionAndSelection)
{
    // Two categories, so that there is a first row to select and clearing the selection leaves a
    // non-empty list.
    sparte(wettbewerbId, "Digital");
    sparte(wettbewerbId, "Print");
    // Each case gives a status code name (empty meaning a null status), the edit permission, and
    // the expected buttons with the first row selected and with no selection.
    const struct {
        const char *status;
        bool editierbar;
        const char *markiert, *ohneMarke;
    } faelle[] = {
        {"ANGELEGT", true, "1111", "1000"},
        {"ANGELEGT", false, "0100", "0000"},
        {"BILDERANNAHME", true, "0100", "0000"},
        {"", true, "0100", "0000"},
    };
    // Only ANGELEGT with edit permission enables all four buttons ("1111"). A later status, a null
    // status or a missing permission leaves only Ansehen, and only while a row is selected
    // ("0100"). Without a selection only Hinzufuegen can remain enabled ("1000").
    for (const auto &fall : faelle) {
        // Testing the first character selects the null-status case for the empty string.
        if (*fall.status)
            w->setStatus(code("WettbewerbsStatus", fall.status));
        else
            w->setStatusNull();
        // A fresh tab is built for each case after the status is set, so no state carries over
        // from the previous case.
        WettbewerbSpartenWidget tab(context.get(), w.get(), j.get(), fall.editierbar);
        // The first row is selected from the start.
        EXPECT_EQ(knoepfe(tab), fall.markiert) << fall.status << fall.editierbar;
        tab.getListe()->clearSelection();
        EXPECT_EQ(knoepfe(tab), fall.ohneMarke) << fall.status << fall.editierbar;
    }
}

TEST_F(SpartenTabTest, DoubleClickEditsOnlyWhereTheEditButtonWould)
{
    sparte(wettbewerbId, "Digital");
    // The same double click is tried with and without edit permission, and it must open the same
    // dialog the Bearbeiten or Ansehen button would.
    for (bool editierbar : {true, false}) {
        WettbewerbSpartenWidget tab(context.get(), w.get(), j.get(), editierbar);
        tab.show();
        QString titel;
        // The single step records the title of whatever dialog the double click opens and rejects
        // it, so nothing is changed.
        ModalScript script({[&](QDialog *dialog) {
            titel = dialog->windowTitle();
            dialog->reject();
        }});
        QTableView *view = tab.getListe()->getTableView();
        // The signal is emitted directly for row 0, so no real mouse event is involved.
        emit view->doubleClicked(view->model()->index(0, 0));
        EXPECT_EQ(titel, editierbar ? QStringLiteral("Sparte bearbeiten") : QStringLiteral("Informationen zur Sparte"));
    }
}

// Three categories are each kept alive by a different dependency: a picture, a juror bound through
// SpartenJurierung, and a Wertung inside one of its rounds.
TEST_F(SpartenTabTest, CategoryStillInUseIsNotDeleted)
{
    const qlonglong teilnehmer = teilnahme(mitglied(klub, "Eva", "ctBild"), wettbewerbId);
    const qlonglong mitBild = sparte(wettbewerbId, "A mit Bild");
    bild(teilnehmer, mitBild, 7);
    const qlonglong mitJuror = sparte(wettbewerbId, "B mit Juror");
    // The juror does not judge all categories, so the SpartenJurierung row is what ties it to B.
    const qlonglong juror = insert("INSERT INTO JuriertBei (wettbewerb, alleSparten) VALUES (" + n(wettbewerbId) + ", FALSE)");
    sql("INSERT INTO SpartenJurierung (juriertBei, sparte) VALUES (" + n(juror) + ", " + n(mitJuror) + ")");
    const qlonglong mitWertung = sparte(wettbewerbId, "C mit Wertung");
    sql("INSERT INTO Wertung (durchgang, positionImDurchgang) VALUES (" + n(runde(mitWertung)) + ", 1)");

    WettbewerbSpartenWidget tab(context.get(), w.get(), j.get(), true);
    // These are in row order. Rows 0 to 2 are expected as A, B, C, which is both the insertion
    // order and the alphabetical order. The third text must match exactly, including its double
    // spaces and trailing space.
    const char *const erwartet[] = {
        "Der Sparte A mit Bild ist noch mindestens ein Bild zugeordnet. Sie kann daher nicht geloescht werden.",
        "Der Sparte B mit Juror ist noch mindestens ein Juror zugeordnet. Sie kann daher nicht geloescht werden.",
        "Einer der Durchgaenge der Sparte C mit Wertung enthaelt noch mindestens ein Wertungs-Objekt.  Dieser Fehler "
        "ist vermutlich interner Natur.  Bitte kontaktieren Sie den Administrator. "};
    for (int zeile = 0; zeile < 3; ++zeile) {
        // A fresh recorder for each row, so each refused click must produce exactly one message.
        RecordingDialogs dialogs;
        tab.getListe()->selectRow(zeile);
        findButton(&tab, QStringLiteral("&Loeschen"))->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Loeschen nicht moeglich"));
        EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(erwartet[zeile]));
    }
    // All three refusals together left every category in place.
    EXPECT_EQ(zahl("Sparte", "wettbewerb = " + n(wettbewerbId)), 3);
}

// Deleting a category also removes its rounds and both kinds of results in one transaction. A
// failure anywhere leaves all of them in place.
TEST_F(SpartenTabTest, DeletionTakesRoundsAndResultsTogetherOrNothing)
{
    sparte(wettbewerbId, "Anfang");
    const qlonglong ende = sparte(wettbewerbId, "Zuletzt");
    runde(ende);
    runde(ende);
    sql("INSERT INTO TeilnehmerWertung (wettbewerb, sparte, punkte) VALUES (" + n(wettbewerbId) + ", " + n(ende) + ", 20)");
    sql("INSERT INTO VereinsWertung (wettbewerb, sparte, punkte) VALUES (" + n(wettbewerbId) + ", " + n(ende) + ", 40)");
    // This condition is shared by the round and result counts below.
    const std::string hangtDran = "sparte = " + n(ende);

    WettbewerbSpartenWidget tab(context.get(), w.get(), j.get(), true);
    // Row 1 is "Zuletzt", the second category inserted.
    tab.getListe()->selectRow(1);
    {
        // No, the default, keeps everything.
        RecordingDialogs dialogs;
        findButton(&tab, QStringLiteral("&Loeschen"))->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Wollen Sie die Sparte Zuletzt wirklich loeschen? \n\n"));
        EXPECT_EQ(zahl("Durchgang", hangtDran), 2);
    }
    {
        // The DELETE on Sparte fails after confirmation. The rounds and results must still be
        // there afterwards, so their removal was undone with it. The list also keeps both rows.
        FehlerTrigger fehler("Sparte", "DELETE");
        RecordingDialogs dialogs;
        dialogs.answers.push_back(QMessageBox::Yes);
        findButton(&tab, QStringLiteral("&Loeschen"))->click();
        // The first message is the confirmation, answered Yes; the second is the error report.
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Interner Datenbankfehler"));
        EXPECT_EQ(zahl("Durchgang", hangtDran), 2);
        EXPECT_EQ(zahl("TeilnehmerWertung", hangtDran), 1);
        EXPECT_EQ(zahl("VereinsWertung", hangtDran), 1);
        EXPECT_EQ(tab.getListe()->getRowCount(), 2);
    }
    // With the trigger's scope left, the same click now succeeds.
    RecordingDialogs dialogs;
    dialogs.answers.push_back(QMessageBox::Yes);
    findButton(&tab, QStringLiteral("&Loeschen"))->click();
    // Sparte is checked by its id, while the other tables are checked through their sparte column.
    for (const char *table : {"Sparte", "Durchgang", "TeilnehmerWertung", "VereinsWertung"})
        EXPECT_EQ(zahl(table, table == std::string("Sparte") ? "id = " + n(ende) : hangtDran), 0) << table;
    EXPECT_EQ(tab.getListe()->getRowCount(), 1);
    // The only remaining row becomes selected.
    EXPECT_EQ(tab.getListe()->getSelectedRow(), 0);
    tab.resize(900, 300);
    saveScreenshot(&tab, QStringLiteral("wettbewerb_tab_sparten"));
}

namespace {

// Fixture for the keypad binding dialog; keypads are simulated by pressing keys on a fake manager.
class TastaturTest : public CompetitionDbTest
{
protected:
    // Builds an unsaved Person; a null argument leaves that name unset, which lets the tests try a
    // first name alone or a last name alone.
    static Person *person(const char *vorname, const char *nachname)
    {
        auto *p = new Person();
        if (vorname)
            p->setVorname(QString::fromLatin1(vorname));
        if (nachname)
            p->setNachname(QString::fromLatin1(nachname));
        return p;
    }
    // The dialog gets this manager, and the tests press keys on it and read registerCalls from it.
    FakeKeyboardManager tastaturen;
};

} // namespace

TEST_F(TastaturTest, TheLastPadPressedIsBoundAndCancellingBindsNothing)
{
    QVariant ergebnis;
    QString text;
    bool bestaetigenAnfangs = true;
    // Two steps, used in order by the two dialogs opened below.
    ModalScript script({[&](QDialog *dialog) {
                            auto *bestaetigen = findButton(dialog, QStringLiteral("Tastaturzuordnung \nbestaetigen"));
                            // Starts as true, so the check also fails if the step never runs; the
                            // confirm button must be disabled before any pad is pressed.
                            bestaetigenAnfangs = bestaetigen->isEnabled();
                            // Pad 41 is pressed first and pad 42 last. The last one wins: the
                            // field shows 10, the second argument of that press, and the result is
                            // 42.
                            tastaturen.press(41, 3);
                            tastaturen.press(42, 10);
                            text = dialog->findChild<QLineEdit *>()->text();
                            saveScreenshot(dialog, QStringLiteral("tastatur_zuordnungs_dialog"));
                            bestaetigen->click();
                        },
                        [&](QDialog *dialog) {
                            // A pad pressed before cancelling must not be bound, so the second
                            // result is an invalid QVariant.
                            tastaturen.press(43, 5);
                            findButton(dialog, QStringLiteral("Abbrechen"))->click();
                        }});
    ergebnis = TastaturZuordnungsDialog::ordneTastaturZu(context.get(), nullptr, &tastaturen, person("Eva", nullptr));
    EXPECT_FALSE(bestaetigenAnfangs);
    EXPECT_EQ(text, QStringLiteral("10"));
    EXPECT_EQ(ergebnis, QVariant(qlonglong(42)));
    // Checked after the first dialog only, before the second one is opened.
    EXPECT_EQ(tastaturen.registerCalls, 1);
    ergebnis = TastaturZuordnungsDialog::ordneTastaturZu(context.get(), nullptr, &tastaturen, person(nullptr, "Ott"));
    EXPECT_FALSE(ergebnis.isValid());
    EXPECT_EQ(script.stepsRun(), 2);
    // A finished dialog is gone: later key presses reach nobody.
    const qlonglong marke = logMarke();
    tastaturen.press(44, 1);
    EXPECT_TRUE(logTexte(marke, "TastaturZuordnungsDialog").empty());
}

TEST_F(TastaturTest, ConverterAnswersFromTheContextAtEveryCall)
{
    // The converter is asked again after each change of the context's assignments, so its answer
    // must not be cached.
    TastaturZuordnungVariantConverter converter(context.get());
    EXPECT_EQ(converter.convert(QVariant()), QVariant(QStringLiteral("Nein")));
    EXPECT_EQ(converter.convert(QVariant(qlonglong(7))), QVariant(QStringLiteral("Nein")));
    // Juror 7 gets pad 100 and now reads "Ja"; an empty QVariant or a juror without a pad reads
    // "Nein".
    context->assignKeyboard(7, 100);
    EXPECT_EQ(converter.convert(QVariant(qlonglong(7))), QVariant(QStringLiteral("Ja")));
    // The pad moves to juror 8; then juror 8 takes another pad and the first one is free again.
    context->assignKeyboard(8, 100);
    EXPECT_EQ(converter.convert(QVariant(qlonglong(7))), QVariant(QStringLiteral("Nein")));
    context->assignKeyboard(8, 200);
    // A pad bound to nobody reports juror 0.
    EXPECT_EQ(context->getJuriertBeiIdForKeyboard(100), 0);
    context->releaseKeyboard(8);
    EXPECT_EQ(converter.convert(QVariant(qlonglong(8))), QVariant(QStringLiteral("Nein")));
    // After release, pad 200 is free as well, so both pads now report 0.
    EXPECT_EQ(context->getJuriertBeiIdForKeyboard(200), 0);
}
