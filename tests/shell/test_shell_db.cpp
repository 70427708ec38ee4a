// The main window against the test server: the login loop with its refusals, the earlier
// connections, the menus of "root" and of another user, the mode dialog and the about box.
#include "BerechtigungsModusDialog.h"
#include "CodeValueComboBox.h"
#include "ConnectionHistory.h"
#include "CoreDbTest.h"
#include "DatenbankVerbindung.h"
#include "GuiTestSupport.h"
#include "HilfeUeberDialog.h"
#include "Kontextzeile.h"
#include "LoginDialog.h"
#include "MainWindow.h"
#include "Verein.h"
#include "Mitgliederverwaltung.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The local address with the test server's port; login steps, the expected history and the context
// line text all use it.
QString server()
{
    return QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port());
}

// Fills the login dialog and confirms it.
ModalScript::Step login(const QString &user, const QString &password)
{
    // The step runs later, when the dialog opens, so user and password are captured by value and
    // outlive login's arguments.
    return [user, password](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("benutzername"))->setText(user);
        dialog->findChild<QComboBox *>(QStringLiteral("connectionURL"))->setEditText(server());
        dialog->findChild<QLineEdit *>(QStringLiteral("password"))->setText(password);
        dialog->findChild<QPushButton *>(QStringLiteral("anmelden"))->click();
    };
}

// Rejecting the dialog counts as a cancelled login, which ends the main window's login loop.
ModalScript::Step cancel()
{
    return [](QDialog *dialog) { dialog->reject(); };
}

// Each menu with its entries: "-" for a separator, "(x)" around a disabled entry, "> " before a submenu.
QStringList menuTree(QMenuBar *bar)
{
    // Example of the output: "&Datei", then "  > E&xport", then "    &Verein"; each submenu level
    // adds two spaces.
    QStringList tree;
    // std::function lets the lambda call itself for nested submenus, which a plain auto lambda
    // cannot do.
    std::function<void(QMenu *, const QString &)> walk = [&](QMenu *menu, const QString &indent) {
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                tree << indent + QStringLiteral("-");
            else if (action->menu()) {
                tree << indent + QStringLiteral("> ") + action->text();
                walk(action->menu(), indent + QStringLiteral("  "));
            } else
                tree << indent + (action->isEnabled() ? action->text() : QStringLiteral("(") + action->text() + ")");
        }
    };
    // Top-level entries are written without indent and their menus are walked with two spaces;
    // each top entry is expected to have a menu.
    for (QAction *action : bar->actions()) {
        tree << action->text();
        walk(action->menu(), QStringLiteral("  "));
    }
    return tree;
}

void clickButton(QWidget *dialog, const QString &text)
{
    // When no button with that text is returned nothing is clicked and the test fails only on its
    // later checks.
    if (QPushButton *button = knopf<QPushButton>(dialog, text))
        button->click();
}

class ShellTest : public CoreDbTest
{
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // Clearing the stored connection history makes the history and login-proposal expectations
        // independent of earlier runs.
        QSettings(QStringLiteral("Mirol"), QStringLiteral("Mirol")).remove(ConnectionHistory::settingsKey());
        // The doubled backslash reaches SQL as \_, so the underscore matches only itself and only
        // names starting with "sh_" are removed; running it again in TearDown also cleans up after
        // a failed test.
        sql("DELETE FROM Benutzer WHERE benutzername LIKE 'sh\\_%'");
    }
    void TearDown() override
    {
        sql("DELETE FROM Benutzer WHERE benutzername LIKE 'sh\\_%'");
        CoreDbTest::TearDown();
    }
    // An account with a Benutzer row; guiBenutzer as given.
    void user(const QString &name, bool gui)
    {
        // The account can connect; the Benutzer row registers it, and guiBenutzer decides whether
        // the GUI login is allowed.
        createAccount(name, QStringLiteral("pw"));
        sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('" + name.toStdString() + "', " +
            (gui ? "TRUE" : "FALSE") + ", FALSE)");
    }
    static QString history()
    {
        // The raw stored string alternates user and connection URL separated by semicolons, as
        // "user;url;user;url".
        return QSettings(QStringLiteral("Mirol"), QStringLiteral("Mirol")).value(ConnectionHistory::settingsKey()).toString();
    }
};

} // namespace

TEST_F(ShellTest, RefusedLoginsShowTheirBoxAndOpenTheDialogAgain)
{
    // Three refusals are built: root with a wrong password fails at the server, sh_ohne connects
    // but has no Benutzer row, sh_web has a row with guiBenutzer false.
    createAccount(QStringLiteral("sh_ohne"), QStringLiteral("pw"));
    user(QStringLiteral("sh_web"), false);
    RecordingDialogs dialogs;
    // Each refusal shows its box and reopens the dialog, so the three refused logins and the final
    // cancel are four steps of the same script.
    ModalScript script({login(QStringLiteral("root"), QStringLiteral("falsch")),
                        login(QStringLiteral("sh_ohne"), QStringLiteral("pw")),
                        login(QStringLiteral("sh_web"), QStringLiteral("pw")), cancel()});
    // The whole login loop runs inside the constructor; after the cancel the window has no
    // context.
    MainWindow window;
    EXPECT_TRUE(window.ersteAnmeldungAbgebrochen());
    EXPECT_EQ(script.stepsRun(), 4);
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Fehler beim Anmelden."));
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral(
        "Ihre Anmeldung am System ist leider gescheitert. Es kam die folgende Fehlermeldung zurueck: \n Access denied")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Benutzer nicht registriert"));
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Anmeldung nicht erlaubt"));
    EXPECT_EQ(dialogs.messages[2].text, QStringLiteral("Dieser Benutzer darf sich nicht an der GUI anmelden.  "
                                                      "Eventuell ist fuer ihn nur der Webzugriff freigeschaltet."));
    for (const MessageRequest &m : dialogs.messages) {
        EXPECT_EQ(m.kind, MessageRequest::Critical);
        EXPECT_EQ(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The refused users reached the database and are proposed again; the wrong password is not.
    EXPECT_EQ(history(), QStringLiteral("sh_ohne;%1;sh_web;%1").arg(server()));
    EXPECT_EQ(window.getContext(), nullptr);
}

TEST_F(ShellTest, MenusOfRootAndOfAnotherUserAndTheHistoryOrder)
{
    user(QStringLiteral("sh_gast"), true);
    RecordingDialogs dialogs;
    ModalScript script({login(QStringLiteral("root"), TestDatabase::rootPassword())});
    MainWindow window;
    ASSERT_FALSE(window.ersteAnmeldungAbgebrochen());
    EXPECT_TRUE(dialogs.messages.empty());
    // The manager from the first login is kept so the later re-logins can be checked not to leave
    // the window without one.
    KeyboardManager *ersterManager = window.getKeyboardManager();
    EXPECT_NE(ersterManager, nullptr);
    EXPECT_EQ(window.getKontextzeile()->kennungText(),
              QStringLiteral("Verbindung mit Benutzer root zu %1").arg(server()));
    const QStringList rootMenus = menuTree(window.menuBar());
    // No entry appears in parentheses, so every entry of root's menus is enabled; the export
    // submenu ends with the four whole-database exports.
    const QStringList expectedRoot = {
        "&Datei", "  Daten &importieren", "  > E&xport", "    &Verein", "    &Mitglieder des Vereins", "    -",
        "    Vereinshierarchie", "    Mitglieder der Vereins&hierarchie", "    -", "    Funktionstraeger", "    -",
        "    Alle &fachlichen Daten", "    Alle &technische Daten", "    Datenberechtigungen", "    &Alle Daten",
        "  &Neu Anmelden", "  &Beenden", "&Stammdaten", "  &Mitgliederverwaltung", "&Verein", "  Aus&waehlen",
        "  -", "  &Ansehen", "  A&nlegen", "  &Bearbeiten", "  &Loeschen", "&Wettbewerb", "  A&nlegen",
        "  &Oeffnen", "  -", "  &Loeschen", "&Administration", "  &Benutzerverwaltung",
        "  &Datenberechtigungen ein/ausschalten", "  Log-&Einstellungen verwalten", "  &Log-Meldungen ansehen",
        "  &Sessions ansehen", "&Hilfe", "  &Ueber"};
    EXPECT_EQ(rootMenus, expectedRoot) << rootMenus.join('\n').toStdString();
    window.resize(900, 600);
    saveScreenshot(&window, QStringLiteral("main_window_root"));

    // Re-login as another user: that user's menus; then cancelling a re-login changes nothing.
    {
        ModalScript again({login(QStringLiteral("sh_gast"), QStringLiteral("pw"))});
        // meldeNeuAn returns true when the new login succeeded and the menus were rebuilt for that
        // user.
        EXPECT_TRUE(window.meldeNeuAn());
    }
    const QStringList userMenus = menuTree(window.menuBar());
    // Compared with root, this user lacks the last export group, the deletion entries and
    // Administration, and has a Benutzer menu instead.
    const QStringList expectedUser = {
        "&Datei", "  Daten &importieren", "  > E&xport", "    &Verein", "    &Mitglieder des Vereins", "    -",
        "    Vereinshierarchie", "    Mitglieder der Vereins&hierarchie", "    -", "    Funktionstraeger",
        "  &Neu Anmelden", "  &Beenden", "&Stammdaten", "  &Mitgliederverwaltung", "&Verein", "  Aus&waehlen",
        "  -", "  &Ansehen", "  A&nlegen", "  &Bearbeiten", "&Wettbewerb", "  A&nlegen", "  &Oeffnen",
        "&Benutzer", "  Eigene &Datenberechtigungen Ansehen", "  &Passwort Aendern", "&Hilfe", "  &Ueber"};
    EXPECT_EQ(userMenus, expectedUser) << userMenus.join('\n').toStdString();
    EXPECT_EQ(window.getKontextzeile()->kennungText(),
              QStringLiteral("Verbindung mit Benutzer sh_gast zu %1").arg(server()));
    saveScreenshot(&window, QStringLiteral("main_window_user"));
    {
        ModalScript abgebrochen({cancel()});
        // A cancelled re-login returns false and keeps the previous user's menus and keyboard
        // manager, as the next checks show.
        EXPECT_FALSE(window.meldeNeuAn());
    }
    EXPECT_EQ(menuTree(window.menuBar()), expectedUser);
    EXPECT_NE(window.getKeyboardManager(), nullptr);

    // The third login, root again: the earlier entry moves to the newest place.
    {
        ModalScript again({login(QStringLiteral("root"), TestDatabase::rootPassword())});
        EXPECT_TRUE(window.meldeNeuAn());
    }
    // Worked trace: root gives "root;srv", sh_gast makes it "root;srv;sh_gast;srv", and root again
    // moves its pair to the end instead of adding a duplicate.
    EXPECT_EQ(history(), QStringLiteral("sh_gast;%1;root;%1").arg(server()));
    EXPECT_EQ(menuTree(window.menuBar()), expectedRoot);
}

TEST_F(ShellTest, ConnectionHistoryKeepsThreeNewestWithoutPasswords)
{
    QSettings store(QStringLiteral("Mirol"), QStringLiteral("Mirol"));
    // A null stored value means the key is removed before saving, to test the start with no
    // history.
    struct Case { const char *stored; const char *user; const char *url; const char *written; };
    // The cases cover: an empty URL still written as a pair; an existing pair moved to the newest
    // place; the same user with another URL kept apart; four pairs trimmed to the newest three;
    // five stored pairs also cut to three; and a user name containing a semicolon leaving the
    // stored value unchanged.
    const Case cases[] = {
        {nullptr, "user1", "", "user1;"},
        {"user1;host1;user2;host2", "user1", "host1", "user2;host2;user1;host1"},
        {"user1;host1", "user1", "host2", "user1;host1;user1;host2"},
        {"a;1;b;2;c;3", "d", "4", "b;2;c;3;d;4"},
        {"a;1;b;2;c;3;d;4;e;5", "f", "6", "d;4;e;5;f;6"},
        {"a;1", "x;y", "2", "a;1"},
    };
    for (const Case &c : cases) {
        if (c.stored)
            store.setValue(ConnectionHistory::settingsKey(), QString::fromLatin1(c.stored));
        else
            store.remove(ConnectionHistory::settingsKey());
        // The sync calls keep this store and the persisted settings in step before saveConnection
        // runs and before its result is read back.
        store.sync();
        ConnectionHistory::saveConnection(QString::fromLatin1(c.user), QString::fromLatin1(c.url));
        store.sync();
        EXPECT_EQ(store.value(ConnectionHistory::settingsKey()).toString(), QString::fromLatin1(c.written)) << c.written;
    }
    // The reads show that an unpaired trailing user is dropped, empty users or URLs are kept, and
    // loading does not trim five pairs to three.
    struct Read { const char *stored; int entries; const char *firstUser; const char *firstUrl; };
    const Read reads[] = {{"", 0, "", ""},
                          {"user1;host1;user2", 1, "user1", "host1"},
                          {";host1", 1, "", "host1"},
                          {"user1;;user2;host2", 2, "user1", ""},
                          {"a;1;b;2;c;3;d;4;e;5", 5, "a", "1"}};
    for (const Read &r : reads) {
        store.setValue(ConnectionHistory::settingsKey(), QString::fromLatin1(r.stored));
        store.sync();
        // loadConnections hands out raw pointers that the caller deletes, so they go straight into
        // unique_ptr.
        std::vector<std::unique_ptr<DatenbankVerbindung>> connections;
        for (DatenbankVerbindung *connection : ConnectionHistory::loadConnections())
            connections.emplace_back(connection);
        ASSERT_EQ(int(connections.size()), r.entries) << r.stored;
        if (r.entries == 0)
            continue;
        EXPECT_EQ(connections[0]->getBenutzername(), QString::fromLatin1(r.firstUser));
        EXPECT_EQ(connections[0]->getConnectionURL(), QString::fromLatin1(r.firstUrl));
        // Only user and URL are stored, so a loaded connection never has a password or database
        // name.
        EXPECT_FALSE(connections[0]->hasPassword());
        EXPECT_FALSE(connections[0]->hasDbName());
    }
    store.remove(ConnectionHistory::settingsKey());
    std::vector<DatenbankVerbindung *> none = ConnectionHistory::loadConnections();
    // With the key removed, loading yields an empty list rather than one blank connection.
    EXPECT_TRUE(none.empty());
}

TEST_F(ShellTest, LoginDialogProposesTheNewestConnection)
{
    // The environment variable supplies the URL proposed when no history exists; it is removed
    // again at the end so other tests do not see it.
    qputenv("MIROL_DEFAULT_URL", server().toUtf8());
    {
        QSettings(QStringLiteral("Mirol"), QStringLiteral("Mirol")).remove(ConnectionHistory::settingsKey());
        LoginDialog dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("benutzername"))->text(), QString());
        auto *urls = dialog.findChild<QComboBox *>(QStringLiteral("connectionURL"));
        // With no history the combo holds only the default URL and the user field stays empty.
        ASSERT_EQ(urls->count(), 1);
        EXPECT_EQ(urls->itemText(0), server());
    }
    // Worked example: the pairs a;h1, b;h2, c;h1 give the newest user "c" and the URLs h1 and h2,
    // the repeated h1 listed once, in order of first appearance.
    QSettings(QStringLiteral("Mirol"), QStringLiteral("Mirol"))
        .setValue(ConnectionHistory::settingsKey(), QStringLiteral("a;h1;b;h2;c;h1"));
    LoginDialog dialog(nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("benutzername"))->text(), QStringLiteral("c"));
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("password"))->text(), QString());
    auto *urls = dialog.findChild<QComboBox *>(QStringLiteral("connectionURL"));
    ASSERT_EQ(urls->count(), 2);
    EXPECT_EQ(urls->itemText(0), QStringLiteral("h1"));
    EXPECT_EQ(urls->itemText(1), QStringLiteral("h2"));
    // A cleared URL leaves the local server in the connection.
    urls->setEditText(QString());
    dialog.findChild<QPushButton *>(QStringLiteral("anmelden"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The cleared edit text falls back to the URL from the environment variable, while the
    // proposed user name stays.
    EXPECT_EQ(dialog.getVerbindung()->getConnectionURL(), server());
    EXPECT_EQ(dialog.getVerbindung()->getBenutzername(), QStringLiteral("c"));
    qunsetenv("MIROL_DEFAULT_URL");
}

TEST_F(ShellTest, ModeDialogStoresTheChoiceAndAboutBoxShowsTheVersions)
{
    // GlobaleEinstellung is named here because this test changes and deletes its permission-mode
    // row.
    keep("GlobaleEinstellung");
    RecordingDialogs dialogs;
    ModalScript script({login(QStringLiteral("root"), TestDatabase::rootPassword())});
    MainWindow window;
    ASSERT_NE(window.getContext(), nullptr);

    // The dialog opens without blocking and as a child of the window, which is why findChild and
    // isVisible reach it.
    window.oeffneBerechtigungsModusDialog();
    auto *modus = window.findChild<BerechtigungsModusDialog *>();
    ASSERT_NE(modus, nullptr);
    ASSERT_TRUE(modus->isVisible());
    saveScreenshot(modus, QStringLiteral("berechtigungs_modus_dialog"));
    CodeValueComboBox *box = modus->getEditor();
    // MatchContains finds the entry whose text includes "Keine"; the stored code value name is
    // expected in capitals, KEINE.
    const int keine = box->findText(QStringLiteral("Keine"), Qt::MatchContains);
    ASSERT_GE(keine, 0);
    box->setCurrentIndex(keine);
    clickButton(modus, QStringLiteral("Aenderungen &speichern"));
    EXPECT_EQ(modus->result(), QDialog::Accepted);
    EXPECT_EQ(column("SELECT v.name FROM GlobaleEinstellung g JOIN CodeValue v ON v.id = g.codeValue "
                     "WHERE g.name = 'DatenBerechtigungsModus'"),
              std::vector<QString>{QStringLiteral("KEINE")});
    // Saving also writes an event log entry naming the new value; the newest row by id is read.
    EXPECT_EQ(column("SELECT text FROM EventLog ORDER BY id DESC LIMIT 1"),
              std::vector<QString>{QStringLiteral("Aufruf von Speichern und Schliessen, neuer Wert von Berechtigungen "
                                                  "Ein/Aus ist KEINE")});
    QApplication::processEvents();

    // Without the row, storing creates it; the empty entry stores no value.
    sql("DELETE FROM GlobaleEinstellung WHERE name = 'DatenBerechtigungsModus'");
    BerechtigungsModusDialog neu(&window, window.getContext());
    ASSERT_TRUE(neu.istGebunden());
    // count() - 1 picks the last entry, the empty one; since the row was deleted, saving inserts
    // it with a NULL codeValue, which IFNULL turns into the text NULL for the comparison.
    neu.getEditor()->setCurrentIndex(neu.getEditor()->count() - 1);
    clickButton(&neu, QStringLiteral("Aenderungen &speichern"));
    EXPECT_EQ(column("SELECT IFNULL(codeValue, 'NULL') FROM GlobaleEinstellung WHERE name = 'DatenBerechtigungsModus'"),
              std::vector<QString>{QStringLiteral("NULL")});
    // Two rows: the box, and no dialog to bind.
    sql("INSERT INTO GlobaleEinstellung (name) VALUES ('DatenBerechtigungsModus')");
    BerechtigungsModusDialog doppelt(&window, window.getContext());
    EXPECT_FALSE(doppelt.istGebunden());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("Interner Fehler"));
    // Removing the rows here keeps the duplicate out of every later use of the setting.
    sql("DELETE FROM GlobaleEinstellung WHERE name = 'DatenBerechtigungsModus'");

    window.oeffneHilfeUeberDialog();
    auto *about = window.findChild<HilfeUeberDialog *>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Informationen zu Mirol"));
    // Field 0 and field 3 of the about box are checked against fixed texts, and field 3 must not
    // be editable.
    EXPECT_EQ(about->getFeld(0)->text(), QStringLiteral("1.37.20"));
    EXPECT_EQ(about->getFeld(3)->text(), QStringLiteral("1.37"));
    EXPECT_TRUE(about->getFeld(3)->isReadOnly());
    saveScreenshot(about, QStringLiteral("hilfe_ueber_dialog"));
}

TEST_F(ShellTest, MemberAdministrationOpensFromTheMenuAndReportsToTheContextLine)
{
    RecordingDialogs dialogs;
    ModalScript script({login(QStringLiteral("root"), TestDatabase::rootPassword())});
    MainWindow window;
    ASSERT_FALSE(window.ersteAnmeldungAbgebrochen());
    QAction *eintrag = nullptr;
    // The entry is found by its text including the mnemonic ampersand; if several match, the last
    // one found is used.
    for (QAction *action : window.findChildren<QAction *>())
        if (action->text() == QStringLiteral("&Mitgliederverwaltung"))
            eintrag = action;
    ASSERT_NE(eintrag, nullptr);
    eintrag->trigger();
    auto *verwaltung = window.findChild<Mitgliederverwaltung *>();
    ASSERT_NE(verwaltung, nullptr);
    EXPECT_EQ(verwaltung->windowTitle(), "Mitgliederverwaltung");
    EXPECT_TRUE(verwaltung->isVisible());
    // WA_DeleteOnClose means closing it deletes the window, so nothing may use the pointer after
    // the close below.
    EXPECT_TRUE(verwaltung->testAttribute(Qt::WA_DeleteOnClose));
    verwaltung->findChild<QLineEdit *>(QStringLiteral("nachname"))->setText(QStringLiteral("KeinSolcherName"));
    clickButton(verwaltung, QStringLiteral("&Suchen"));
    // A search with no hits reports its count on the window's context line, and closing the
    // administration clears that status.
    EXPECT_EQ(window.getKontextzeile()->statusText(), "Status: 0 Mitglieder gefunden");
    clickButton(verwaltung, QStringLiteral("S&chliessen"));
    EXPECT_EQ(window.getKontextzeile()->statusText(), "");
}

TEST_F(ShellTest, ClubMenuChoosesCreatesEditsShowsAndDeletesTheContextClub)
{
    keep("Verein");
    keep("Mitglied");
    keep("Funktionstraeger");
    keep("VereinsDatenBerechtigung");
    RecordingDialogs dialogs;
    ModalScript script({login(QStringLiteral("root"), TestDatabase::rootPassword())});
    MainWindow window;
    ASSERT_FALSE(window.ersteAnmeldungAbgebrochen());
    // Only the direct entries of the named top menu are searched; a missing entry records a
    // failure and returns nullptr.
    const auto entry = [&](const QString &menu, const QString &text) {
        for (QAction *top : window.menuBar()->actions())
            if (top->text() == menu)
                for (QAction *action : top->menu()->actions())
                    if (action->text() == text)
                        return action;
        ADD_FAILURE() << text.toStdString();
        return static_cast<QAction *>(nullptr);
    };
    // The field is cleared and filled through key events, as a user would type, instead of
    // setText.
    const auto type = [](QDialog *d, const char *field, const QString &text) {
        auto *edit = d->findChild<QLineEdit *>(QString::fromLatin1(field));
        edit->clear();
        QTest::keyClicks(edit, text);
    };
    // Created: the new club becomes the context club.
    {
        ModalScript neu({[&](QDialog *d) {
            type(d, "vereinsNummerLokal", QStringLiteral("97"));
            type(d, "name", QStringLiteral("Menueklub"));
            clickButton(d, QStringLiteral("Verein &speichern"));
        }});
        // Triggering opens the club dialog modally; the script saves it, and the new club becomes
        // the context club.
        entry(QStringLiteral("&Verein"), QStringLiteral("A&nlegen"))->trigger();
    }
    ASSERT_NE(window.getAusgewaehlterVerein(), nullptr);
    // The id is kept to check later that the refused deletion kept the same club and that the row
    // is finally gone.
    const qlonglong id = window.getAusgewaehlterVerein()->getId();
    // Edited directly (a club is chosen): the saved copy replaces it.
    {
        ModalScript bearbeiten({[&](QDialog *d) {
            type(d, "name", QStringLiteral("Menueklub neu"));
            clickButton(d, QStringLiteral("Aenderungen &speichern"));
        }});
        entry(QStringLiteral("&Verein"), QStringLiteral("&Bearbeiten"))->trigger();
        // One step shows that with a chosen club editing opens the dialog directly, without a club
        // choice first.
        EXPECT_EQ(bearbeiten.stepsRun(), 1);
    }
    EXPECT_EQ(window.getAusgewaehlterVerein()->getName(), QStringLiteral("Menueklub neu"));
    {
        ModalScript ansehen({[](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Verein ansehen"));
            clickButton(d, QStringLiteral("S&chliessen"));
        }});
        entry(QStringLiteral("&Verein"), QStringLiteral("&Ansehen"))->trigger();
    }
    // A refused deletion keeps the context club.
    const std::string mitglied =
        std::to_string(insert("INSERT INTO Mitglied (verein, nachname) VALUES (" + std::to_string(id) + ", 'sh')"));
    // The queued Yes answers the next question box of the deletion.
    dialogs.answers = {QMessageBox::Yes};
    {
        ModalScript loeschen({[](QDialog *d) { clickButton(d, QStringLiteral("Abbre&chen")); }});
        entry(QStringLiteral("&Verein"), QStringLiteral("&Loeschen"))->trigger();
    }
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("Noch Mitglieder vorhanden."));
    ASSERT_NE(window.getAusgewaehlterVerein(), nullptr);
    EXPECT_EQ(window.getAusgewaehlterVerein()->getId(), id);
    // The member row is removed so the next deletion attempt finds no members left.
    sql("DELETE FROM Mitglied WHERE id = " + mitglied);
    // Deleting always asks for the club first; cancelling that keeps the context club.
    dialogs.answers = {QMessageBox::Yes};
    {
        ModalScript loeschen({[](QDialog *d) { clickButton(d, QStringLiteral("Abbre&chen")); }});
        entry(QStringLiteral("&Verein"), QStringLiteral("&Loeschen"))->trigger();
        EXPECT_EQ(loeschen.stepsRun(), 1);
    }
    // A count of zero shows the club's row no longer exists after this attempt.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE id = " + std::to_string(id)), 0);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("Verein erfolgreich geloescht."));
    // The deleted club is no context club any more, and the context line says so.
    EXPECT_EQ(window.getAusgewaehlterVerein(), nullptr);
    QStringList zeile;
    // All label texts of the context line are collected, because the check only needs one of them
    // to show that no club is chosen.
    for (QLabel *label : window.getKontextzeile()->findChildren<QLabel *>())
        zeile << label->text();
    EXPECT_TRUE(zeile.contains(QStringLiteral("Kein Verein ausgewaehlt"))) << zeile.join(" | ").toStdString();
    saveScreenshot(&window, QStringLiteral("hauptfenster_verein_geloescht"));
    // "&Keinen Verein auswaehlen" leaves no context club.
    {
        ModalScript keiner({[](QDialog *d) { clickButton(d, QStringLiteral("&Keinen Verein auswaehlen")); }});
        // With no club chosen before, the choice dialog's button for no club must leave the
        // context club empty.
        entry(QStringLiteral("&Verein"), QStringLiteral("Aus&waehlen"))->trigger();
    }
    EXPECT_EQ(window.getAusgewaehlterVerein(), nullptr);
}
