// The log side of the administration against the test server: the rule dialogs and tabs (rules
// in force at once), the category and session choices, the lists' order, the search forms with
// their refusals and the deletion by criteria in one transaction, the viewers and browsers.
#include "AdminTestSupport.h"
#include "CodeValueComboBox.h"
#include "CoreDbTest.h"
#include "EventLogCategory.h"
#include "EventLogCategoryChooseDialog.h"
#include "EventLogEditDialog.h"
#include "EventLogSearchWidget.h"
#include "EventLogSettingsWidget.h"
#include "GuiTestSupport.h"
#include "LogBrowser.h"
#include "LogEintragViewer.h"
#include "LogFenster.h"
#include "LogListen.h"
#include "QueryLogSearchWidget.h"
#include "QueryLogSettingsWidget.h"
#include "SessionChooseDialog.h"
#include "SessionSearchWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the pending deleteLater deletions right away, so a QPointer to a window that closed itself
// reads null at the next check. Without this call the window would still exist, because no event
// loop is running in between.
void loescheVerzoegert()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Collects the display text of one column, row by row, in the model's current order, which is the
// list's current sort. A list with no rows gives an empty QStringList.
QStringList spalte(ListWidget *liste, int column)
{
    QStringList werte;
    QAbstractItemModel *model = liste->getTableView()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        werte << model->data(model->index(r, column)).toString();
    return werte;
}

// Each session it creates has a user name starting with "lt_". That prefix is how the cleanup
// finds them, along with their log rows, and how the searches find exactly these two sessions.
class LogFensterTest : public CoreDbTest
{
protected:
    // The cleanup runs before the inserts, so rows left by an aborted earlier run cannot double
    // the lt_ rows the tests count. Anna is a finished session on host PC7; bert has no end time,
    // no host and retCode 10.
    void SetUp() override
    {
        CoreDbTest::SetUp();
        aufraeumen();
        anna = insert("INSERT INTO Session (start_tist, end_tist, benutzername, hostname, retCode, retMessage) "
                      "VALUES ('2015-04-03 09:15:00', '2015-04-03 10:00:00', 'lt_anna', 'PC7', 0, 'ok')");
        bert = insert("INSERT INTO Session (start_tist, benutzername, hostname, retCode) "
                      "VALUES ('2015-02-01 08:00:00', 'lt_bert', NULL, 10)");
        // The context is opened after both sessions exist. Every window in these tests is built on
        // it.
        context = openRoot();
    }
    void TearDown() override
    {
        context.reset();
        aufraeumen();
        CoreDbTest::TearDown();
    }
    // The trigger goes first, or it would refuse the EventLog delete for a row texted 'lt
    // gesperrt'. Log rows go before sessions because the joins find them only through their lt_
    // session. In the C++ literal "lt\\_%" the server sees lt\_%, so the underscore matches only
    // itself, not any character.
    void aufraeumen()
    {
        sql("DROP TRIGGER IF EXISTS lt_gesperrt");
        sql("DELETE e FROM EventLog e JOIN Session s ON s.id = e.session WHERE s.benutzername LIKE 'lt\\_%'");
        sql("DELETE q FROM QueryLog q JOIN Session s ON s.id = q.session WHERE s.benutzername LIKE 'lt\\_%'");
        sql("DELETE FROM Session WHERE benutzername LIKE 'lt\\_%'");
    }
    // An event-log entry of the session in category "Dialog".
    qlonglong eintrag(qlonglong session, int level, const std::string &text, const std::string &zeit)
    {
        // The text and time are pasted between single quotes, so neither may contain a quote. The
        // category is fixed at id 1 and the location at 'LtOrt'. The result is the id that insert
        // reports.
        return insert("INSERT INTO EventLog (session, execution_tist, category, location, level, text) VALUES (" +
                      std::to_string(session) + ", '" + zeit + "', 1, 'LtOrt', " + std::to_string(level) + ", '" +
                      text + "')");
    }

    // Reset in TearDown before the rows are cleaned up.
    std::unique_ptr<DatabaseContext> context;
    // Session ids set in SetUp. Tests pass them to eintrag and compare them with chosen sessions.
    qlonglong anna = 0, bert = 0;
};

} // namespace

TEST_F(LogFensterTest, EventLogRuleWithoutCategoryOrLocationCatchesEveryMessage)
{
    // The later count of 1 after a single save shows this leaves EventLogSettings with no rows.
    // The reload makes the context use that empty rule set.
    eventLogSettings("");
    context->reloadEventLogSettings();
    RecordingDialogs dialogs;

    // Held in a QPointer because a successful save makes the dialog delete itself. The check below
    // can then see the pointer go null.
    QPointer<EventLogEditDialog> dialog = new EventLogEditDialog(nullptr, NEU, context.get(), nullptr, 0);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Neue Einstellungen anlegen"));
    feldNeben<QCheckBox>(dialog, QStringLiteral("Ausgabe auf Konsole"))->setChecked(true);
    feldNeben<QCheckBox>(dialog, QStringLiteral("Ausgabe in EventLog-Tabelle"))->setChecked(true);
    saveScreenshot(dialog, QStringLiteral("event_log_edit_dialog"));
    // The save reports its commit on stdout, so the output is captured around the click.
    testing::internal::CaptureStdout();
    klicke(dialog, QStringLiteral("Neue Einstellungen &speichern"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Commit erfolgreich.\n"), std::string::npos);
    loescheVerzoegert();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(dialogs.messages.empty());
    // Blank stays null: the logger reads it as "any location".
    EXPECT_EQ(column("SELECT CONCAT_WS(',', IFNULL(category, 'NULL'), IFNULL(location, 'NULL'), IFNULL(level, 'NULL'), "
                     "levelOperand, toStdOut, toDB) FROM EventLogSettings"),
              std::vector<QString>{QStringLiteral("NULL,NULL,NULL,,1,1")});

    testing::internal::CaptureStdout();
    // Category "Dialog", an unknown location and level 2 are all caught by the null category,
    // location and level. Both outputs fire: the console line and one EventLog row.
    context->log(QStringLiteral("Dialog"), QStringLiteral("IrgendeinOrt"), 2, QStringLiteral("lt von irgendwo"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("[Dialog][2] IrgendeinOrt says: lt von irgendwo"),
              std::string::npos);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLog WHERE text = 'lt von irgendwo' AND location = 'IrgendeinOrt'"), 1);
    sql("DELETE FROM EventLog WHERE text = 'lt von irgendwo'");

    // "=>" is no operand: the box, the dialog stays, no row.
    dialog = new EventLogEditDialog(nullptr, NEU, context.get(), nullptr, 0);
    dialog->show();
    feldNeben<QLineEdit>(dialog, QStringLiteral("Level-Operand"))->setText(QStringLiteral("=>"));
    feldNeben<QLineEdit>(dialog, QStringLiteral("Level"))->setText(QStringLiteral("5"));
    klicke(dialog, QStringLiteral("Neue Einstellungen &speichern"));
    // The refused operand gives exactly one Critical box. The dialog stays visible and the table
    // keeps only the rule saved above.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Illegaler Log-Level-Operand"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Als Log-Level-Operand duerfen nur <,<=,=,>=,> verwendet werden."));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLogSettings"), 1);
    // This dialog never saved, so it never deleted itself; the test frees it.
    delete dialog;
}

TEST_F(LogFensterTest, EventLogRuleChecksOperandAndLevel)
{
    eventLogSettings("");
    context->reloadEventLogSettings();
    // One row per input pair: the operand and level typed, the title of the expected box, and the
    // stored row as CONCAT_WS(level, operand). For example, {">=", "7"} stores "7,>=". {"", ""}
    // stores "NULL,", since IFNULL writes the null level as NULL and the empty operand adds
    // nothing after the comma.
    struct Fall
    {
        const char *operand;
        const char *level;
        const char *box; // "" when stored
        const char *gespeichert;
    };
    // The operand is taken as typed: " >=" with a leading space is refused as illegal. A level of
    // blanks counts as missing, like an empty one. "2.5" is refused as not a whole number.
    const Fall faelle[] = {
        {"<", "", "Kein Log-Level angegeben", ""},
        {"<", "  ", "Kein Log-Level angegeben", ""},
        {" >=", "7", "Illegaler Log-Level-Operand", ""},
        {"", "5", "Kein Log-Level-Operand angegeben", ""},
        {"", "  ", "Kein Log-Level-Operand angegeben", ""},
        {"=", "abc", "Log-Level nicht korrekt eingegeben", ""},
        {"=", "2.5", "Log-Level nicht korrekt eingegeben", ""},
        {">=", "7", "", "7,>="},
        {"", "", "", "NULL,"},
    };
    for (const Fall &fall : faelle) {
        // Each case starts from an empty table, so the count and column checks below see only this
        // case's row.
        sql("DELETE FROM EventLogSettings");
        // A fresh recorder per case, so messages holds only this case's box.
        RecordingDialogs dialogs;
        QPointer<EventLogEditDialog> dialog = new EventLogEditDialog(nullptr, NEU, context.get(), nullptr, 0);
        dialog->show();
        feldNeben<QLineEdit>(dialog, QStringLiteral("Level-Operand"))->setText(QString::fromUtf8(fall.operand));
        feldNeben<QLineEdit>(dialog, QStringLiteral("Level"))->setText(QString::fromUtf8(fall.level));
        klicke(dialog, QStringLiteral("Neue Einstellungen &speichern"));
        // After a good save the dialog deletes itself here and the QPointer goes null. After a
        // refusal it stays open and is deleted in the box branch.
        loescheVerzoegert();
        // Labels every failure with both inputs in quotes, for example "' >=' '7'".
        const std::string beschreibung = std::string("'") + fall.operand + "' '" + fall.level + "'";
        // A non-empty box title means this case must be refused.
        if (*fall.box) {
            ASSERT_EQ(dialogs.messages.size(), 1u) << beschreibung;
            EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8(fall.box)) << beschreibung;
            EXPECT_EQ(count("SELECT COUNT(*) FROM EventLogSettings"), 0) << beschreibung;
            delete dialog;
        } else {
            EXPECT_TRUE(dialogs.messages.empty()) << beschreibung;
            EXPECT_EQ(column("SELECT CONCAT_WS(',', IFNULL(level, 'NULL'), levelOperand) FROM EventLogSettings"),
                      std::vector<QString>{QString::fromUtf8(fall.gespeichert)})
                << beschreibung;
        }
    }
}

TEST_F(LogFensterTest, SettingsTabsListEditAndDeleteRulesInForceAtOnce)
{
    // Three rules: category 1 at B, no category at A, and 987654321 at C. The last category id has
    // no row in the category table.
    eventLogSettings("(1, 'B', 7, '>=', FALSE, TRUE), (NULL, 'A', NULL, '', TRUE, FALSE), "
                     "(987654321, 'C', 3, '<', FALSE, FALSE)");
    // Two query-log rules: one with kind 1905 and no entity, one for any kind with entity
    // 'Verein'.
    queryLogSettings("(1905, NULL, FALSE, TRUE), (NULL, 'Verein', TRUE, FALSE)");
    RecordingDialogs dialogs;
    auto *fenster = new LogSettingsAdminDialog(nullptr, context.get());
    // Watches the settings window so the end of the test can check that closing deleted it.
    QPointer<LogSettingsAdminDialog> wache(fenster);
    fenster->show();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Log-Einstellungen"));
    EventLogSettingsList *liste = fenster->getEreignisTab()->getListe();
    // By category, then location; a category id of no row shows an empty name.
    EXPECT_EQ(spalte(liste, 0), QStringList({"", "", "Dialog"}));
    // Both empty category names come first, ordered by location: A before C. The rule of category
    // "Dialog" comes last.
    EXPECT_EQ(spalte(liste, 1), QStringList({"A", "C", "B"}));
    // Column 4 is the console flag of A, C and B in list order: only A has toStdOut.
    EXPECT_EQ(spalte(liste, 4), QStringList({"Ja", "Nein", "Nein"}));
    // The first row is selected from the start, so Bearbeiten works without a click.
    EXPECT_TRUE(liste->isOneRowSelected());
    EXPECT_EQ(liste->getSelectedRow(), 0);
    EXPECT_TRUE(knopf(fenster, QStringLiteral("&Bearbeiten"))->isEnabled());
    saveScreenshot(fenster, QStringLiteral("log_settings_admin_dialog"));

    // Editing the selected rule: the location changes, the list and the logger follow.
    {
        // The scripted step runs inside the modal editor that Bearbeiten opens. Rule A has a null
        // level, so its Level field is empty.
        ModalScript script({[](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Einstellungen bearbeiten"));
            EXPECT_EQ(feldNeben<QLineEdit>(d, QStringLiteral("Level"))->text(), QString());
            feldNeben<QLineEdit>(d, QStringLiteral("Code-Standort"))->setText(QStringLiteral("LtNeu"));
            klicke(d, QStringLiteral("Aenderungen &speichern"));
        }});
        klicke(fenster->getEreignisTab(), QStringLiteral("&Bearbeiten"));
        EXPECT_EQ(script.stepsRun(), 1);
    }
    // Re-sorted after the edit: C and LtNeu both have an empty category name, and "C" sorts before
    // "LtNeu".
    EXPECT_EQ(spalte(liste, 1), QStringList({"C", "LtNeu", "B"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLogSettings WHERE location = 'LtNeu' AND toStdOut"), 1);
    testing::internal::CaptureStdout();
    // The context uses the edited rule at once, with no reload. Rule A, now at LtNeu with no level
    // and console output, prints this level-1 message.
    context->log(QStringLiteral("Dialog"), QStringLiteral("LtNeu"), 1, QStringLiteral("lt neu"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("LtNeu says: lt neu"), std::string::npos);

    // Deleting asks nothing; the first row is selected again.
    klicke(fenster->getEreignisTab(), QStringLiteral("&Loeschen"));
    // Deleting row 0 (C) leaves LtNeu and B, and row 0 is selected again.
    EXPECT_EQ(spalte(liste, 1), QStringList({"LtNeu", "B"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLogSettings"), 2);
    EXPECT_EQ(liste->getSelectedRow(), 0);

    // The query-log tab: by entity, equal entities by kind; a null entity is "every table".
    fenster->getTabs()->setCurrentIndex(1);
    // Relies on tab 1 being the query-log settings page.
    auto *abfragen = static_cast<QueryLogSettingsWidget *>(fenster->getTabs()->widget(1));
    // Column 0 shows the kind by name; 1905 appears as "INSERT". The rule with the null entity
    // sorts before the 'Verein' rule.
    EXPECT_EQ(spalte(abfragen->getListe(), 0), QStringList({"INSERT", ""}));
    EXPECT_EQ(spalte(abfragen->getListe(), 1), QStringList({"", "Verein"}));
    saveScreenshot(fenster, QStringLiteral("log_settings_admin_dialog_queries"));
    {
        ModalScript script({[](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Neue Einstellungen anlegen"));
            // Sets the kind through the combo box's codeValueId property rather than by picking an
            // item. Kind 1906 then lists as "UPDATE".
            d->findChild<CodeValueComboBox *>()->setProperty("codeValueId", QVariant(qlonglong(1906)));
            feldNeben<QCheckBox>(d, QStringLiteral("Ausgabe in QueryLog-Tabelle"))->setChecked(true);
            saveScreenshot(d, QStringLiteral("query_log_edit_dialog"));
            klicke(d, QStringLiteral("Neue Einstellungen &speichern"));
        }});
        klicke(abfragen, QStringLiteral("Hi&nzufuegen"));
        EXPECT_EQ(script.stepsRun(), 1);
    }
    // The entity field was left blank and is stored as NULL. Only the table output is on.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QueryLogSettings WHERE queryType = 1906 AND entity IS NULL AND toDB "
                    "AND NOT toStdOut"),
              1);
    // Both null-entity rules now come before 'Verein', ordered by kind: INSERT, then UPDATE.
    EXPECT_EQ(spalte(abfragen->getListe(), 0), QStringList({"INSERT", "UPDATE", ""}));
    EXPECT_TRUE(dialogs.messages.empty());
    // Closing deletes the window once the deferred deletions run.
    klicke(fenster, QStringLiteral("S&chliessen"));
    loescheVerzoegert();
    EXPECT_TRUE(wache.isNull());
}

TEST_F(LogFensterTest, CategoryChoiceGivesACopyNoneOrNothing)
{
    // Runs one scripted step inside the chooser and takes ownership of the returned vector, but
    // not of the categories in it. The result is null after Abbrechen, an empty vector after "no
    // category" and one category after a choice.
    const auto waehle = [&](std::function<void(QDialog *)> schritt) {
        ModalScript script({std::move(schritt)});
        return std::unique_ptr<std::vector<EventLogCategory *>>(
            EventLogCategoryChooseDialog::chooseCategory(nullptr, context.get(), true));
    };
    auto gewaehlt = waehle([](QDialog *d) {
        auto *liste = d->findChild<EventLogCategoryList *>();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Choose a category"));
        EXPECT_TRUE(liste->isOneRowSelected());
        // Finds the row named "Benutzer" by scanning the names, not by a fixed row number.
        for (int r = 0; r < liste->getRowCount(); ++r)
            if (liste->getListRow(r)->getName() == QStringLiteral("Benutzer"))
                liste->selectRow(r);
        saveScreenshot(d, QStringLiteral("event_log_category_choose_dialog"));
        // Escape does not close the chooser; the check right after proves it is still visible.
        QTest::keyClick(d, Qt::Key_Escape); // stays open
        EXPECT_TRUE(d->isVisible());
        klicke(d, QStringLiteral("Kategorie &waehlen"));
    });
    ASSERT_TRUE(gewaehlt);
    ASSERT_EQ(gewaehlt->size(), 1u);
    EXPECT_EQ((*gewaehlt)[0]->getName(), QStringLiteral("Benutzer"));
    EXPECT_EQ((*gewaehlt)[0]->getId(), 9);
    // The chosen category belongs to the caller, so the test deletes it.
    delete (*gewaehlt)[0];

    auto keine = waehle([](QDialog *d) { klicke(d, QStringLiteral("&Keine Kategorie waehlen")); });
    ASSERT_TRUE(keine);
    EXPECT_TRUE(keine->empty());
    EXPECT_FALSE(waehle([](QDialog *d) { klicke(d, QStringLiteral("Abbre&chen")); }));
}

// Uses only list widgets filled in memory, so the plain TEST needs no database fixture.
TEST(LogListen, OrderTimesAndNumbersByValueAndStepThroughTheirRows)
{
    SessionList sessions(nullptr);
    const struct
    {
        qlonglong id;
        const char *start;
        int retCode;
    } zeilen[] = {{3, "2015-02-01T08:00:00", 10}, {1, "2015-01-02T09:00:00", 9}, {2, "2014-12-31T23:00:00", -1}};
    std::vector<Session *> rows;
    for (const auto &z : zeilen) {
        auto *s = new Session();
        s->setId(z.id);
        s->setStart_tist(QDateTime::fromString(QString::fromLatin1(z.start), Qt::ISODate));
        s->setRetCode(z.retCode);
        rows.push_back(s);
    }
    sessions.setSessionList(rows);
    EXPECT_EQ(spalte(&sessions, 0), QStringList({"1", "2", "3"}));
    EXPECT_FALSE(sessions.isOneRowSelected());
    EXPECT_EQ(sessions.getTableView()->horizontalHeader()->sortIndicatorSection(), 0);
    // Start times sort by value and show as dd.MM.yyyy HH:mm:ss.
    sessions.sortByAttribute(Session::Row::start_tist, Qt::AscendingOrder);
    EXPECT_EQ(spalte(&sessions, 1), QStringList({"31.12.2014 23:00:00", "02.01.2015 09:00:00", "01.02.2015 08:00:00"}));
    sessions.sortByAttribute(Session::Row::retCode, Qt::AscendingOrder);
    // Return codes sort as numbers: -1, 9, 10. As text, "10" would sort before "9".
    EXPECT_EQ(spalte(&sessions, 5), QStringList({"-1", "9", "10"}));

    // Steps: no clamping, the session list's own objects.
    EXPECT_EQ(sessions.toRelativeRow(1), nullptr);
    // Selects row 0 and returns the list's own object for it, not a copy.
    Session *erste = sessions.toFirstRow();
    EXPECT_EQ(erste, sessions.getListRow(0));
    // A step from row 0 to -1 gives null and leaves the selection on row 0; there is no clamping
    // to the first row.
    EXPECT_EQ(sessions.toRelativeRow(-1), nullptr);
    EXPECT_EQ(sessions.getSelectedRow(), 0);
    // A step from row 0 past the three rows gives null. The step of 2 just below lands exactly on
    // the last row.
    EXPECT_EQ(sessions.toRelativeRow(10), nullptr);
    EXPECT_EQ(sessions.toRelativeRow(2), sessions.getListRow(2));
    // From the last row a step of 1 gives null, and row 2 stays selected.
    EXPECT_EQ(sessions.toRelativeRow(1), nullptr);
    EXPECT_EQ(sessions.getSelectedRow(), 2);

    // The event-log list steps with copies that outlive the next fill.
    EventLogList eintraege(nullptr);
    std::vector<EventLogListeJoinModel *> logRows;
    for (int i = 0; i < 2; ++i) {
        auto *row = new EventLogListeJoinModel();
        row->setEventLogId(10 + i);
        logRows.push_back(row);
    }
    eintraege.setEventLogList(logRows);
    // The event-log list returns a copy: a different object from its row 1, owned here. It keeps
    // id 11 after the list is emptied.
    std::unique_ptr<EventLogListeJoinModel> letzte(eintraege.toLastRow());
    ASSERT_TRUE(letzte);
    EXPECT_NE(letzte.get(), eintraege.getListRow(1));
    eintraege.setEventLogList({});
    EXPECT_EQ(letzte->getEventLogId(), 11);
    // On an empty list, stepping to the first row gives null.
    EXPECT_EQ(eintraege.toFirstRow(), nullptr);
}

TEST_F(LogFensterTest, SessionChoiceSearchesOnReturnAndGivesACopy)
{
    RecordingDialogs dialogs;
    std::unique_ptr<std::vector<Session *>> wahl;
    {
        // The step runs in the modal session chooser and ends by choosing bert.
        ModalScript script({[&](QDialog *d) {
            auto *suche = d->findChild<SessionSearchWidget *>();
            auto *liste = d->findChild<SessionList *>();
            // A malformed time stamp: the box, no search.
            auto *start = feldNeben<QLineEdit>(suche, QStringLiteral("Start ab"));
            // 31 February does not exist, so the search stops at a box. The list stays empty.
            start->setText(QStringLiteral("31.2.2015"));
            klicke(suche, QStringLiteral("&Suchen"));
            EXPECT_EQ(liste->getRowCount(), 0);
            start->clear();
            auto *benutzer = feldNeben<QLineEdit>(suche, QStringLiteral("Benutzer"));
            // Typed key by key, as a user would. Auswaehlen stays disabled while no row is listed.
            QTest::keyClicks(benutzer, QStringLiteral("lt_"));
            EXPECT_FALSE(knopf(d, QStringLiteral("Aus&waehlen"))->isEnabled());
            // Return in the user field starts the search. "lt_" finds both sessions, and row 0 is
            // selected.
            QTest::keyClick(benutzer, Qt::Key_Return);
            EXPECT_EQ(spalte(liste, 3), QStringList({"lt_anna", "lt_bert"}));
            EXPECT_EQ(liste->getSelectedRow(), 0);
            liste->selectRow(1);
            saveScreenshot(d, QStringLiteral("session_choose_dialog"));
            // The second Return, with bert's row selected, chooses it and closes the chooser. That
            // is why the result below is bert.
            QTest::keyClick(benutzer, Qt::Key_Return);
        }});
        wahl.reset(SessionChooseDialog::chooseSession(nullptr, context.get()));
        EXPECT_EQ(script.stepsRun(), 1);
    }
    // The one box recorded is the time-stamp refusal from the first search.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Start-Ab-Zeitstempel nicht korrekt eingegeben"));
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        QStringLiteral("Der als Start-Ab-Zeitstempel angegebene Text 31.2.2015 ist kein korrekter Zeitstempel. \n\n")));
    ASSERT_TRUE(wahl);
    ASSERT_EQ(wahl->size(), 1u);
    // The dialog and its list are gone; the copy stays.
    std::unique_ptr<Session> session((*wahl)[0]);
    EXPECT_EQ(session->getId(), bert);
    EXPECT_EQ(session->getBenutzername(), QStringLiteral("lt_bert"));
}

TEST_F(LogFensterTest, EventLogBrowserSearchesByChoicesAndResetDropsThem)
{
    // Anna gets entries at levels 7 and 3, the second containing HTML markup. Bert gets one at
    // level 9.
    eintrag(anna, 7, "lt eins", "2015-04-03 09:20:00");
    eintrag(anna, 3, "lt zwei <b>fett</b>", "2015-04-03 09:21:00");
    eintrag(bert, 9, "lt drei", "2015-02-01 08:01:00");
    RecordingDialogs dialogs;
    auto *fenster = new LogViewDialog(nullptr, context.get());
    fenster->show();
    EventLogWidget *browser = fenster->getEreignisTab();
    EventLogSearchWidget *suche = browser->getSuchFormular();
    // The window opens with the focus on the user field of the search form.
    EXPECT_EQ(fenster->focusWidget(), feldNeben<QLineEdit>(suche, QStringLiteral("Benutzer")));
    // Ansehen stays disabled until a search lists a row.
    EXPECT_FALSE(knopf(browser, QStringLiteral("&Ansehen"))->isEnabled());

    {
        // The first step runs in the session chooser: the first Return searches "lt_anna", the
        // second chooses the selected row. The second step runs in the category chooser opened
        // next.
        ModalScript script({[&](QDialog *d) {
                                auto *benutzer = feldNeben<QLineEdit>(d, QStringLiteral("Benutzer"));
                                QTest::keyClicks(benutzer, QStringLiteral("lt_anna"));
                                QTest::keyClick(benutzer, Qt::Key_Return);
                                QTest::keyClick(benutzer, Qt::Key_Return);
                            },
                            [&](QDialog *d) {
                                auto *liste = d->findChild<EventLogCategoryList *>();
                                liste->selectRow(0); // "Dialog"
                                klicke(d, QStringLiteral("Kategorie &waehlen"));
                            }});
        klicke(suche, QStringLiteral("Session &Waehlen"));
        klicke(suche, QStringLiteral("&Kategorie Waehlen"));
        EXPECT_EQ(script.stepsRun(), 2);
    }
    auto *sessionZeile = feldNeben<QLineEdit>(suche, QStringLiteral("Session"));
    auto *kategorieZeile = feldNeben<QLineEdit>(suche, QStringLiteral("Kategorie"));
    // The session line is built from the user, host and start of the chosen session.
    EXPECT_EQ(sessionZeile->text(), QStringLiteral("Benutzer lt_anna auf Rechner PC7 ab 03.04.2015 09:15:00"));
    EXPECT_EQ(kategorieZeile->text(), QStringLiteral("Dialog"));
    feldNeben<QLineEdit>(suche, QStringLiteral("Log-Level >="))->setText(QStringLiteral("5"));
    klicke(suche, QStringLiteral("&Suchen"));
    // Session anna, category Dialog and level >= 5 leave only "lt eins" (level 7). "lt zwei" is
    // level 3, and "lt drei" belongs to bert.
    EXPECT_EQ(spalte(browser->getListe(), 5), QStringList({"lt eins"}));
    EXPECT_TRUE(knopf(browser, QStringLiteral("&Ansehen"))->isEnabled());
    saveScreenshot(fenster, QStringLiteral("log_view_dialog"));

    // The reset drops the choices with their criteria and lines.
    klicke(suche, QStringLiteral("Suche &zuruecksetzen"));
    // The reset empties the session and category lines too, so the next search drops both choices.
    EXPECT_EQ(sessionZeile->text(), QString());
    EXPECT_EQ(kategorieZeile->text(), QString());
    EXPECT_EQ(feldNeben<QLineEdit>(suche, QStringLiteral("Log-Level >="))->text(), QString());
    feldNeben<QLineEdit>(suche, QStringLiteral("Text"))->setText(QStringLiteral("lt "));
    klicke(suche, QStringLiteral("&Suchen"));
    // "lt " matches all three texts, bert's entry included, now that the session choice is gone.
    EXPECT_EQ(spalte(browser->getListe(), 5), QStringList({"lt eins", "lt zwei <b>fett</b>", "lt drei"}));

    // A malformed level: its box, nothing searched.
    feldNeben<QLineEdit>(suche, QStringLiteral("Log-Level >="))->setText(QStringLiteral(" "));
    // A blank level is not a number, so only the box appears. The three rows from the last search
    // stay listed.
    klicke(suche, QStringLiteral("&Suchen"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Von-Level ist keine Zahl"));
    EXPECT_EQ(browser->getListe()->getRowCount(), 3);
    delete fenster;
}

TEST_F(LogFensterTest, DeletionByCriteriaAsksAndRemovesAllOrNothing)
{
    eintrag(anna, 7, "lt eins", "2015-04-03 09:20:00");
    eintrag(anna, 7, "lt zwei", "2015-04-03 09:21:00");
    eintrag(anna, 7, "lt gesperrt", "2015-04-03 09:22:00");
    // The trigger refuses to delete the row texted 'lt gesperrt', so a deletion covering all three
    // entries fails on that row.
    sql("CREATE TRIGGER lt_gesperrt BEFORE DELETE ON EventLog FOR EACH ROW BEGIN IF OLD.text = 'lt gesperrt' "
        "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'lt gesperrt'; END IF; END");
    RecordingDialogs dialogs;
    // Lives on the stack, so it is destroyed at the end of the test.
    EventLogWidget browser(context.get());
    EventLogSearchWidget *suche = browser.getSuchFormular();
    auto *benutzer = feldNeben<QLineEdit>(suche, QStringLiteral("Benutzer"));
    benutzer->setText(QStringLiteral("lt_anna"));
    klicke(suche, QStringLiteral("&Suchen"));
    ASSERT_EQ(browser.getListe()->getRowCount(), 3);

    // No: nothing happens, the form keeps its criteria.
    dialogs.answers.push_back(QMessageBox::No);
    // The recorded answer No is used for the confirmation question. The question names the three
    // matching entries and has No as its default button.
    klicke(suche, QStringLiteral("&Löschen"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Question);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Wirklich loeschen?"));
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        QStringLiteral("Wollen Sie wirklich gemaess der Selektion in den Suchfeldern 3 Logeintraege loeschen?  ")));
    EXPECT_EQ(dialogs.messages[0].defaultButton, QMessageBox::No);
    // Answering No changes nothing: the criteria and the three listed rows stay.
    EXPECT_EQ(benutzer->text(), QStringLiteral("lt_anna"));
    EXPECT_EQ(browser.getListe()->getRowCount(), 3);

    // Yes with one entry the server refuses: the error box, and no entry is gone.
    dialogs.answers.push_back(QMessageBox::Yes);
    // Answering Yes adds the question as message 1 and the database error box as message 2, hence
    // three messages in all.
    klicke(suche, QStringLiteral("&Löschen"));
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Interner Datenbankfehler"));
    // All three entries remain, including the two the trigger would have allowed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLog WHERE text LIKE 'lt %'"), 3);
    EXPECT_EQ(browser.getListe()->getRowCount(), 3);
    EXPECT_EQ(benutzer->text(), QString()); // the criteria were emptied before the deletion

    // Without the trigger the next deletion can succeed. The user criterion was emptied, so it is
    // typed again.
    sql("DROP TRIGGER lt_gesperrt");
    benutzer->setText(QStringLiteral("lt_anna"));
    dialogs.answers.push_back(QMessageBox::Yes);
    klicke(suche, QStringLiteral("&Löschen"));
    // All three entries are gone and the list is empty, so Ansehen is disabled again.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLog WHERE text LIKE 'lt %'"), 0);
    EXPECT_EQ(browser.getListe()->getRowCount(), 0);
    EXPECT_FALSE(knopf(&browser, QStringLiteral("&Ansehen"))->isEnabled());
}

TEST_F(LogFensterTest, ViewersStepThroughTheListAndShowTheSession)
{
    // Twelve entries at 09:20 to 09:31, with levels i % 10. Entry 1 carries HTML markup in its
    // text.
    for (int i = 0; i < 12; ++i)
        eintrag(anna, i % 10, "lt " + std::to_string(i) + (i == 1 ? " <b>fett</b>" : ""),
                "2015-04-03 09:" + std::to_string(20 + i) + ":00");
    RecordingDialogs dialogs;
    EventLogWidget browser(context.get());
    browser.resize(900, 500);
    feldNeben<QLineEdit>(browser.getSuchFormular(), QStringLiteral("Benutzer"))->setText(QStringLiteral("lt_anna"));
    klicke(browser.getSuchFormular(), QStringLiteral("&Suchen"));
    EventLogList *liste = browser.getListe();
    ASSERT_EQ(liste->getRowCount(), 12);
    // Row 1 is entry "lt 1" at 09:21.
    liste->selectRow(1);
    {
        ModalScript script({[&](QDialog *d) {
                                EXPECT_EQ(d->windowTitle(), QStringLiteral("Logeintrag ansehen"));
                                // Text boxes show the text as it is, not as HTML.
                                EXPECT_EQ(d->findChild<QTextEdit *>()->toPlainText(), QStringLiteral("lt 1 <b>fett</b>"));
                                EXPECT_EQ(feldNeben<QLineEdit>(d, QStringLiteral("Logeintrag importiert"))->text(),
                                          QStringLiteral("Nicht importiert"));
                                EXPECT_EQ(feldNeben<QLineEdit>(d, QStringLiteral("Zeitstempel"))->text(),
                                          QStringLiteral("03.04.2015 09:21:00"));
                                // From row 1, one step back exists, ten back (row -9) does not,
                                // and ten forward reaches row 11, the last of twelve.
                                EXPECT_TRUE(knopf(d, QStringLiteral("&Vorheriger Eintrag"))->isEnabled());
                                EXPECT_FALSE(knopf(d, QStringLiteral("Zehn Eintraege &zurueck"))->isEnabled());
                                EXPECT_TRUE(knopf(d, QStringLiteral("Zehn Eintraeger v&or"))->isEnabled());
                                saveScreenshot(d, QStringLiteral("event_log_view_dialog"));
                                klicke(d, QStringLiteral("Zehn Eintraeger v&or"));
                                // The viewer moves the list's selection too. Its Id field shows
                                // the id of row 11.
                                EXPECT_EQ(liste->getSelectedRow(), 11);
                                EXPECT_EQ(feldNeben<QLineEdit>(d, QStringLiteral("Id"))->text().toLongLong(),
                                          liste->getListRow(11)->getEventLogId());
                                QTest::keyClick(d, Qt::Key_N); // beyond the end: nothing moves
                                EXPECT_EQ(liste->getSelectedRow(), 11);
                                QTest::keyClick(d, Qt::Key_A);
                                // Key A takes the list back to row 0.
                                EXPECT_EQ(liste->getSelectedRow(), 0);
                                // Later, so that the script sees the session viewer this opens.
                                QTimer::singleShot(0, d, [d] {
                                    klicke(d, QStringLiteral("&Session Ansehen"));
                                    klicke(d, QStringLiteral("S&chliessen"));
                                });
                            },
                            [&](QDialog *d) {
                                // The second step runs in the session viewer for anna, including
                                // her end time.
                                EXPECT_EQ(d->windowTitle(), QStringLiteral("Session ansehen"));
                                EXPECT_EQ(feldNeben<QLineEdit>(d, QStringLiteral("Benutzer"))->text(),
                                          QStringLiteral("lt_anna"));
                                EXPECT_EQ(feldNeben<QLineEdit>(d, QStringLiteral("Beendet"))->text(),
                                          QStringLiteral("03.04.2015 10:00:00"));
                                EXPECT_FALSE(knopf(d, QStringLiteral("&Erster Eintrag"))->isEnabled());
                                saveScreenshot(d, QStringLiteral("session_view_dialog"));
                                klicke(d, QStringLiteral("S&chliessen"));
                            }});
        klicke(&browser, QStringLiteral("&Ansehen"));
        EXPECT_EQ(script.stepsRun(), 2);
    }
    // The selection stays where the viewer left it: row 0.
    EXPECT_EQ(liste->getSelectedRow(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LogFensterTest, QueryLogBrowserAndSessionWindowShowTheirRows)
{
    // Two query-log rows of anna: 9 rows of kind 1904 and 10 rows of kind 1906, both at 'LtOrt'.
    insert("INSERT INTO QueryLog (session, execution_tist, numberOfRows, info, query, queryType, entities, location) "
           "VALUES (" + std::to_string(anna) + ", '2015-04-03 09:30:00', 9, '', 'SELECT lt FROM Verein', 1904, 'Verein', "
           "'LtOrt'), (" + std::to_string(anna) + ", '2015-04-03 09:31:00', 10, '', 'UPDATE lt', 1906, 'Verein', 'LtOrt')");
    RecordingDialogs dialogs;
    QueryLogWidget browser(context.get());
    browser.resize(1000, 600);
    QueryLogSearchWidget *suche = browser.getSuchFormular();
    // "LtO" finds both rows at 'LtOrt'.
    feldNeben<QLineEdit>(suche, QStringLiteral("Standort im Code"))->setText(QStringLiteral("LtO"));
    klicke(suche, QStringLiteral("&Suchen"));
    QueryLogList *liste = browser.getListe();
    ASSERT_EQ(liste->getRowCount(), 2);
    liste->sortByAttribute(QueryLogListeJoinModel::Row::queryLogNumberOfRows, Qt::AscendingOrder);
    // The row counts sort as numbers: 9, then 10.
    EXPECT_EQ(spalte(liste, 3), QStringList({"9", "10"}));
    saveScreenshot(&browser, QStringLiteral("query_log_browser"));
    {
        ModalScript script({[&](QDialog *d) {
            EXPECT_EQ(d->findChild<CodeValueComboBox *>()->currentText(), QStringLiteral("SELECT"));
            EXPECT_EQ(d->findChild<QTextEdit *>()->toPlainText(), QStringLiteral("SELECT lt FROM Verein"));
            // Row 0 of two has no entry ten rows ahead, so that button is disabled.
            EXPECT_TRUE(knopf(d, QStringLiteral("Zehn Eintraege v&or"))->isEnabled() == false);
            saveScreenshot(d, QStringLiteral("query_log_view_dialog"));
            klicke(d, QStringLiteral("S&chliessen"));
        }});
        liste->selectRow(0);
        klicke(&browser, QStringLiteral("&Ansehen"));
        EXPECT_EQ(script.stepsRun(), 1);
    }

    auto *sessions = new SessionAdminDialog(nullptr, context.get());
    // Watches the sessions window so the end can check that closing deleted it.
    QPointer<SessionAdminDialog> wache(sessions);
    sessions->show();
    EXPECT_EQ(sessions->windowTitle(), QStringLiteral("Sessions"));
    feldNeben<QLineEdit>(sessions->getSuchFormular(), QStringLiteral("Benutzer"))->setText(QStringLiteral("lt_"));
    // Return on the window runs the search. "lt_" finds both sessions.
    QTest::keyClick(sessions, Qt::Key_Return);
    EXPECT_EQ(spalte(sessions->getListe(), 3), QStringList({"lt_anna", "lt_bert"}));
    sessions->getListe()->selectRow(1);
    // A new search that finds fewer rows marks the last one.
    feldNeben<QLineEdit>(sessions->getSuchFormular(), QStringLiteral("Benutzer"))->setText(QStringLiteral("lt_a"));
    QTest::keyClick(sessions, Qt::Key_Return);
    // With row 1 selected, the narrower search finds only anna. Its single row, the last one,
    // becomes the selection.
    EXPECT_EQ(sessions->getListe()->getSelectedRow(), 0);
    // Escape gets the plain widget handling, so the window stays open.
    QTest::keyClick(sessions, Qt::Key_Escape); // the plain widget handling: stays open
    EXPECT_TRUE(sessions->isVisible());
    saveScreenshot(sessions, QStringLiteral("session_admin_dialog"));
    klicke(sessions, QStringLiteral("S&chliessen"));
    // Closing deletes the sessions window once the deferred deletions run.
    loescheVerzoegert();
    EXPECT_TRUE(wache.isNull());
    EXPECT_TRUE(dialogs.messages.empty());
}
