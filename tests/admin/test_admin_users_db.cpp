// The user side of the administration against the test server, with real accounts dropped after
// each test: the user dialog (account and row together or not at all, the name and password
// rules), the user administration (search, reset, delete), the user search, the data-permission
// windows and the main window's own-user entries.
#include "AccountDbTest.h"
#include "AdminTestSupport.h"
#include "Benutzer.h"
#include "BenutzerBearbeitenDialog.h"
#include "BenutzerController.h"
#include "BenutzerHelper.h"
#include "BenutzerListe.h"
#include "BenutzerListeJoinController.h"
#include "BenutzerSuche.h"
#include "BenutzerVerwaltung.h"
#include "CodeValueComboBox.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "VDBBearbeitenDialog.h"
#include "VDBVerwaltung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sends the pending deferred-delete events now, so a dialog that scheduled its own deletion is
// really gone and a QPointer to it reads null. Without this call, a guard checked right after a
// save would still point to a live widget.
void loescheVerzoegert()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Linear search that is true only when some entry equals the sought string exactly, so a longer
// statement that merely contains it does not count.
bool enthaelt(const std::vector<QString> &werte, const QString &gesucht)
{
    return std::find(werte.begin(), werte.end(), gesucht) != werte.end();
}

// Counts the entries that begin with the given text. For example, {"==> Granting a", "==> Granting
// b", "x"} with "==> Granting" gives 2.
int mitAnfang(const std::vector<QString> &werte, const QString &anfang)
{
    return int(std::count_if(werte.begin(), werte.end(), [&](const QString &w) { return w.startsWith(anfang); }));
}

// Each test works as root through ctx and records in names every user name it may create before
// creating it. Later saves and assertions go through the same context.
class AdminBenutzerTest : public AccountDbTest
{
protected:
    // The base setup runs first, then the tables and log settings are set, and ctx is opened last.
    // The first test changes the log settings and opens ctx again before its save.
    void SetUp() override
    {
        AccountDbTest::SetUp();
        keep("Benutzer");
        keep("VereinsDatenBerechtigung");
        keep("Mitglied");
        keep("Verein");
        eventLogSettings("(NULL, NULL, NULL, NULL, FALSE, TRUE)");
        queryLogSettings("(1908, NULL, FALSE, TRUE)");
        ctx = openRoot();
    }
    // ctx is released before the base teardown. The trigger is dropped with IF EXISTS because a
    // test that fails before its own DROP would otherwise leave it active, while a test that
    // already dropped it must not make this fail.
    void TearDown() override
    {
        ctx.reset();
        sql("DROP TRIGGER IF EXISTS au_kaputt");
        AccountDbTest::TearDown();
    }

    // Fills the user dialog and saves; the boxes it shows are in dialogs.
    QPointer<BenutzerBearbeitenDialog> speichere(BenutzerBearbeitenDialog *dialog, const QString &name,
                                                 const QString &pw1, const QString &pw2, bool gui, bool web,
                                                 const char *screenshot = nullptr)
    {
        // The guard is taken before the save because a successful save removes the dialog; the
        // caller reads isNull() to tell a closed dialog from one kept open by a refusal.
        QPointer<BenutzerBearbeitenDialog> wache(dialog);
        dialog->show();
        auto *nameFeld = feldNeben<QLineEdit>(dialog, QStringLiteral("Benutzername"));
        // In the edit and password modes the name field can be read-only. The name argument is
        // then ignored, which is why those callers pass QString().
        if (!nameFeld->isReadOnly())
            nameFeld->setText(name);
        feldNeben<QLineEdit>(dialog, QStringLiteral("Passwort"))->setText(pw1);
        feldNeben<QLineEdit>(dialog, QStringLiteral("Passwort (Wiederholung)"))->setText(pw2);
        // The flags are set in every call, so an edit always stores the gui and web values given
        // here, never the ones the dialog opened with.
        feldNeben<QCheckBox>(dialog, QStringLiteral("Anmeldeberechtigt für GUI"))->setChecked(gui);
        feldNeben<QCheckBox>(dialog, QStringLiteral("Anmeldeberechtigt für Web"))->setChecked(web);
        if (screenshot)
            saveScreenshot(dialog, QString::fromLatin1(screenshot));
        // Only the new-user window carries the title "Neuen Benutzer anlegen" and the button
        // "Neuen Benutzer &speichern". The edit and password modes both save with "Aenderungen
        // &speichern".
        klicke(dialog, dialog->windowTitle() == QStringLiteral("Neuen Benutzer anlegen")
                           ? QStringLiteral("Neuen Benutzer &speichern")
                           : QStringLiteral("Aenderungen &speichern"));
        loescheVerzoegert();
        return wache;
    }
    // Creates a user through the dialog in new mode with the same password in both fields. Nothing
    // is returned, so callers check the result through the database or the recorded boxes.
    void neu(const QString &name, const QString &pw, bool gui = true, bool web = false)
    {
        names.push_back(name);
        speichere(new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::NEU, ctx.get(), nullptr, 0), name, pw, pw,
                  gui, web);
    }
    // The list row of a stored user, as the user administration has it.
    std::unique_ptr<BenutzerListeJoinModel> zeile(const QString &name)
    {
        // The lookup is by exact name, and exactly one match is expected.
        std::vector<Benutzer *> gefunden = BenutzerController().findExact(ctx.get(), {{QStringLiteral("benutzername"), name}});
        EXPECT_EQ(gefunden.size(), 1u);
        auto row = std::make_unique<BenutzerListeJoinModel>();
        // The row is filled from the first match, and then every found Benutzer is deleted here.
        BenutzerListeJoinController::fillBenutzer(row.get(), gefunden.at(0));
        for (Benutzer *b : gefunden)
            delete b;
        return row;
    }
    QString benutzerZeile(const std::string &name)
    {
        // For a row with a NULL password, guiBenutzer 1 and webBenutzer 0 this yields "NULL,1,0".
        // The name is placed into the statement as given.
        const std::vector<QString> werte =
            column("SELECT CONCAT_WS(',', IFNULL(password, 'NULL'), guiBenutzer, webBenutzer) FROM Benutzer WHERE "
                   "benutzername = '" + name + "'");
        // "keine" stands for no row at all, so tests can assert that a failed save left nothing
        // behind.
        return werte.empty() ? QStringLiteral("keine") : werte[0];
    }
    // A user with its account made by the helper and a row, optionally with a member.
    qlonglong konto(const QString &name, const QString &pw, qlonglong mitglied = 0)
    {
        names.push_back(name);
        Benutzer b;
        b.setBenutzername(name);
        b.setPassword(pw);
        b.setGuiBenutzer(true);
        b.setWebBenutzer(false);
        if (mitglied)
            b.setMitglied(mitglied);
        BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), &b, false);
        // The password is cleared only after the account has been given it, so the row is saved
        // without it while logins still use it.
        b.setPasswordNull();
        BenutzerController().save(ctx.get(), &b);
        return b.getId();
    }

    // Root context opened in SetUp and released first in TearDown; every dialog and window in the
    // tests runs on it.
    std::unique_ptr<DatabaseContext> ctx;
};

} // namespace

TEST_F(AdminBenutzerTest, NewGuiUserHansGetsAccountAndRowWithoutPassword)
{
    // Every statement and log line goes to standard output too: a password there would show.
    queryLogSettings("(1901, NULL, TRUE, FALSE), (1908, NULL, TRUE, TRUE)");
    // ctx is opened again so that the save below runs under these settings and not under the ones
    // from SetUp.
    eventLogSettings("(NULL, NULL, NULL, NULL, TRUE, TRUE)");
    ctx = openRoot();
    // Message boxes go into dialogs.messages instead of being shown, and answers queued in
    // dialogs.answers are given in order.
    RecordingDialogs dialogs;
    names.push_back(QStringLiteral("hans"));
    qlonglong gemeldet = 0;
    auto *dialog = new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::NEU, ctx.get(), nullptr, 0);
    // Captures the id of the row the dialog reports, to compare it with the stored row below.
    QObject::connect(dialog, &BenutzerBearbeitenDialog::neuerBenutzerHinzugefuegt,
                     [&](BenutzerListeJoinModel *row) { gemeldet = row->getBenutzerId(); });
    EXPECT_TRUE(knopf(dialog, QStringLiteral("&Mitglied waehlen"))->isEnabled());
    // Started right before the save, so the statements checked afterwards are those this save
    // sent.
    startGeneralLog();
    // Capturing stdout only around the save lets the checks below find, or fail to find, the
    // password in what was printed.
    testing::internal::CaptureStdout();
    auto wache = speichere(dialog, QStringLiteral("hans"), QStringLiteral("Geheim1"), QStringLiteral("Geheim1"), true,
                           false, "benutzer_bearbeiten_dialog_neu");
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    // The account is looked up once.
    const std::vector<QString> gesendet = received(ctx.get());
    // The account name is the user name with the mdb_ prefix, and it is looked up exactly once
    // during the save.
    EXPECT_EQ(std::count(gesendet.begin(), gesendet.end(),
                         QStringLiteral("SELECT user from mysql.user WHERE user = 'mdb_hans'")),
              1);
    EXPECT_TRUE(dialogs.messages.empty());
    // A null guard means the dialog removed itself after the successful save.
    EXPECT_TRUE(wache.isNull());

    EXPECT_EQ(hosts(QStringLiteral("hans")), std::vector<QString>{QStringLiteral("%")});
    EXPECT_EQ(grants(QStringLiteral("hans")), kStandard);
    // The row gets a NULL password with gui 1 and web 0; the password lives only in the account.
    EXPECT_EQ(benutzerZeile("hans"), QStringLiteral("NULL,1,0"));
    // Here count returns the single value of the query, the stored id, and not a number of rows.
    EXPECT_EQ(gemeldet, count("SELECT id FROM Benutzer WHERE benutzername = 'hans'"));
    const std::vector<QString> anweisungen = queries(ctx.get());
    // Each statement must appear with the password shown as 'password replaced', never as typed.
    for (const char *erwartet : {"SELECT user from mysql.user WHERE user = 'mdb_hans'",
                                 "CREATE USER mdb_hans IDENTIFIED BY 'password replaced'", "FLUSH PRIVILEGES"})
        EXPECT_TRUE(enthaelt(anweisungen, QString::fromLatin1(erwartet))) << erwartet;
    EXPECT_NE(ausgabe.find("CREATE USER mdb_hans IDENTIFIED BY 'password replaced'"), std::string::npos);
    EXPECT_NE(ausgabe.find("INSERT INTO Benutzer"), std::string::npos);
    // The typed password must appear neither in the printed output nor in anything holding
    // reports.
    EXPECT_EQ(ausgabe.find("Geheim1"), std::string::npos);
    EXPECT_EQ(holding(QStringLiteral("Geheim1")), std::vector<std::string>{});
    // Logging in with the new account yields a context whose user is the stored row.
    auto alsHans = openContext(QStringLiteral("hans"), QStringLiteral("Geheim1"));
    ASSERT_NE(alsHans->getBenutzer(), nullptr);
    EXPECT_EQ(alsHans->getBenutzer()->getBenutzername(), QStringLiteral("hans"));
}

TEST_F(AdminBenutzerTest, UserDialogChoosesAndRemovesTheMember)
{
    RecordingDialogs dialogs;
    const qlonglong mitglied = insert("INSERT INTO Mitglied (vorname, nachname, mitgliedsNummerKomplett) VALUES "
                                      "('Anna', 'Auswahlfrau', '7-7-7')");
    names.push_back(QStringLiteral("anna"));
    auto *dialog = new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::NEU, ctx.get(), nullptr, 0);
    dialog->show();
    {
        // The step runs on the modal dialog opened by the next click, and stepsRun confirms it ran
        // once. The braces end the script before the dialog is saved.
        ModalScript script({[](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("nachname"))->setText(QStringLiteral("Auswahlfrau"));
            klicke(d, QStringLiteral("&Suchen"));
            auto *liste = d->findChild<ListWidget *>();
            EXPECT_EQ(liste->getRowCount(), 1);
            liste->selectRow(0);
            klicke(d, QStringLiteral("Aus&waehlen"));
        }});
        klicke(dialog, QStringLiteral("&Mitglied waehlen"));
        EXPECT_EQ(script.stepsRun(), 1);
    }
    // Choosing the member fills the member fields of the user dialog with the member's number and
    // name.
    EXPECT_EQ(feldNeben<QLineEdit>(dialog, QStringLiteral("Mitgliedsnummer"))->text(), QStringLiteral("7-7-7"));
    EXPECT_EQ(feldNeben<QLineEdit>(dialog, QStringLiteral("Nachname"))->text(), QStringLiteral("Auswahlfrau"));
    speichere(dialog, QStringLiteral("anna"), QStringLiteral("A1"), QStringLiteral("A1"), true, false);
    // count returns the stored mitglied id, which must match the member that was inserted.
    EXPECT_EQ(count("SELECT mitglied FROM Benutzer WHERE benutzername = 'anna'"), mitglied);

    // Removing the member empties its fields; the row then has none.
    auto row = zeile(QStringLiteral("anna"));
    // The temporary unique_ptr owns the found member until the end of this statement, after
    // fillMitglied has used it.
    BenutzerListeJoinController::fillMitglied(row.get(), std::unique_ptr<Mitglied>(
        MitgliedController().findById(ctx.get(), mitglied)).get());
    auto *bearbeiten = new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::BEARBEITEN, ctx.get(), row.get(), 0);
    bearbeiten->show();
    EXPECT_EQ(feldNeben<QLineEdit>(bearbeiten, QStringLiteral("Vorname"))->text(), QStringLiteral("Anna"));
    klicke(bearbeiten, QStringLiteral("Mitglied &entfernen"));
    EXPECT_EQ(feldNeben<QLineEdit>(bearbeiten, QStringLiteral("Vorname"))->text(), QString());
    // Empty password fields in edit mode are accepted, so only the removed member changes.
    speichere(bearbeiten, QString(), QString(), QString(), true, false);
    EXPECT_EQ(column("SELECT IFNULL(mitglied, 'NULL') FROM Benutzer WHERE benutzername = 'anna'"),
              std::vector<QString>{QStringLiteral("NULL")});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AdminBenutzerTest, RefusedNamesAndPasswordsSendNothing)
{
    RecordingDialogs dialogs;
    // Recorded although the name is refused, so that the cleanup would cover any account made by
    // mistake.
    names.push_back(QStringLiteral("x,mdb_bob"));
    struct Fall
    {
        const char *name;
        const char *pw1;
        const char *pw2;
        BenutzerDialogModus modus;
        const char *titel;
    };
    // Each case must raise exactly one box with the given title. The 13-letter name is refused as
    // too long, and the fourth case differs only by a trailing space in the repeat, so the fields
    // are compared without trimming.
    const Fall faelle[] = {
        {"", "a", "a", BenutzerDialogModus::NEU, "Kein Benutzername angegeben"},
        {"abcdefghijklm", "a", "a", BenutzerDialogModus::NEU, "Benutzername zu lang"},
        {"x,mdb_bob", "a", "a", BenutzerDialogModus::NEU, "Ungueltiger Benutzername"},
        {"bob", "a", "a ", BenutzerDialogModus::NEU, "Passworteingaben stimmen nicht ueberein."},
        {"bob", "", "", BenutzerDialogModus::NEU, "Passworteingaben leer"},
    };
    startGeneralLog();
    for (const Fall &fall : faelle) {
        const size_t vorher = dialogs.messages.size();
        auto wache = speichere(new BenutzerBearbeitenDialog(nullptr, fall.modus, ctx.get(), nullptr, 0),
                               QString::fromUtf8(fall.name), QString::fromUtf8(fall.pw1), QString::fromUtf8(fall.pw2),
                               true, false);
        // Exactly one new box per case; a second box or none fails at once and names the case.
        ASSERT_EQ(dialogs.messages.size(), vorher + 1) << fall.name;
        EXPECT_EQ(dialogs.messages.back().title, QString::fromUtf8(fall.titel)) << fall.name;
        // A refused save keeps the dialog open, so the test deletes it itself before the next
        // case.
        ASSERT_FALSE(wache.isNull()); // stays open
        delete wache;
    }
    // Index 2 is the third case, the name with a comma.
    EXPECT_EQ(dialogs.messages[2].text,
              QStringLiteral("Der Benutzername x,mdb_bob ist fuer ein Datenbankkonto nicht erlaubt.  Erlaubt sind 1 bis "
                             "50 Buchstaben, Ziffern und _."));
    // Only the dialogs' own log lines reached the server: no lookup, no account statement.
    for (const QString &anweisung : received(ctx.get()))
        EXPECT_TRUE(anweisung.startsWith(QStringLiteral("INSERT INTO EventLog"))) << anweisung.toStdString();
    // Neither the short names nor the long name reached the account table.
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user LIKE '%bob%' OR user LIKE '%abcdefghijklm%'"), 0);

    // A password of quotes and a backslash is taken as typed.
    neu(QStringLiteral("quote"), QStringLiteral("a'b\\\""));
    // No new box for this save: the count stays at the five refusals.
    EXPECT_EQ(dialogs.messages.size(), 5u);
    // Only the exact typed string logs in; the same text without its backslash and double quote is
    // refused.
    EXPECT_TRUE(canLogin(QStringLiteral("quote"), QStringLiteral("a'b\\\"")));
    EXPECT_FALSE(canLogin(QStringLiteral("quote"), QStringLiteral("a'b")));
}

TEST_F(AdminBenutzerTest, EditingFlagsAndPasswordsKeepsAccountAndProfileInStep)
{
    RecordingDialogs dialogs;
    neu(QStringLiteral("hans"), QStringLiteral("Geheim1"));
    ASSERT_EQ(grants(QStringLiteral("hans")), kStandard);

    // From GUI to web without a password: the privileges anew, the password kept.
    qlonglong mark = lastEvent();
    auto row = zeile(QStringLiteral("hans"));
    // Empty password fields in edit mode keep the current password while the flags change from gui
    // to web.
    speichere(new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::BEARBEITEN, ctx.get(), row.get(), 4),
              QString(), QString(), QString(), false, true, "benutzer_bearbeiten_dialog");
    const std::vector<QString> ereignisse = events(ctx.get(), mark);
    EXPECT_TRUE(enthaelt(ereignisse, QStringLiteral("==> Revoking all privileges from user mdb_hans")));
    // Exactly 22 event lines start with "==> Granting" after the revoke.
    EXPECT_EQ(mitAnfang(ereignisse, QStringLiteral("==> Granting")), 22);
    // The flag change ends with FLUSH PRIVILEGES as the last query.
    EXPECT_EQ(queries(ctx.get()).back(), QStringLiteral("FLUSH PRIVILEGES"));
    EXPECT_EQ(grants(QStringLiteral("hans")), kWeb);
    EXPECT_EQ(benutzerZeile("hans"), QStringLiteral("NULL,0,1"));
    EXPECT_TRUE(canLogin(QStringLiteral("hans"), QStringLiteral("Geheim1")));

    // Back to GUI with a password: the new password and the profile of the new flags.
    row = zeile(QStringLiteral("hans"));
    speichere(new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::BEARBEITEN, ctx.get(), row.get(), 4),
              QString(), QStringLiteral("Neu2"), QStringLiteral("Neu2"), true, false);
    EXPECT_EQ(grants(QStringLiteral("hans")), kStandard);
    EXPECT_TRUE(canLogin(QStringLiteral("hans"), QStringLiteral("Neu2")));

    // The own password: both fields empty is refused, nothing is sent; a password changes only the account.
    row = zeile(QStringLiteral("hans"));
    startGeneralLog();
    auto wache = speichere(
        new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::BEARBEITEN_PASSWORT, ctx.get(), row.get(), 0),
        QString(), QString(), QString(), true, false, "benutzer_bearbeiten_dialog_passwort");
    // Empty fields in password mode raise one box and keep the dialog open.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Passworteingaben leer"));
    for (const QString &anweisung : received(ctx.get()))
        EXPECT_TRUE(anweisung.startsWith(QStringLiteral("INSERT INTO EventLog"))) << anweisung.toStdString();
    ASSERT_FALSE(wache.isNull());
    EXPECT_EQ(wache->windowTitle(), QStringLiteral("Passwort Aendern"));
    delete wache;
    // mut_tist is read before the password change and must be unchanged afterwards, which shows
    // that the row was not written.
    const QString vorher = column("SELECT mut_tist FROM Benutzer WHERE benutzername = 'hans'")[0];
    speichere(new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::BEARBEITEN_PASSWORT, ctx.get(), row.get(), 0),
              QString(), QStringLiteral("Drei3"), QStringLiteral("Drei3"), true, false);
    EXPECT_TRUE(canLogin(QStringLiteral("hans"), QStringLiteral("Drei3")));
    EXPECT_EQ(column("SELECT mut_tist FROM Benutzer WHERE benutzername = 'hans'")[0], vorher);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(AdminBenutzerTest, NewUserOnAnExistingAccountAndAFailedRowLeaveNoHalfUser)
{
    RecordingDialogs dialogs;
    // An account without a row (and without the standard profile): the dialog gives it both.
    names.push_back(QStringLiteral("alt"));
    // Built through the helper alone, so the account exists with both flags false and without a
    // row.
    Benutzer alt;
    alt.setBenutzername(QStringLiteral("alt"));
    alt.setPassword(QStringLiteral("Alt1"));
    alt.setGuiBenutzer(false);
    alt.setWebBenutzer(false);
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), &alt, false));
    ASSERT_EQ(grants(QStringLiteral("alt")), kMinimal);
    // An account without a row is not refused as a taken name: the save replaces the password and
    // the privileges and writes the row.
    neu(QStringLiteral("alt"), QStringLiteral("Neu1"));
    EXPECT_EQ(grants(QStringLiteral("alt")), kStandard);
    EXPECT_TRUE(canLogin(QStringLiteral("alt"), QStringLiteral("Neu1")));
    EXPECT_EQ(benutzerZeile("alt"), QStringLiteral("NULL,1,0"));

    // The row cannot be written: the account this save made goes again.
    names.push_back(QStringLiteral("kaputt"));
    // The trigger makes the row insert fail only for 'kaputt', after the dialog has already
    // created its account.
    sql("CREATE TRIGGER au_kaputt BEFORE INSERT ON Benutzer FOR EACH ROW BEGIN IF NEW.benutzername = 'kaputt' THEN "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kaputt'; END IF; END");
    auto wache = speichere(new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::NEU, ctx.get(), nullptr, 0),
                           QStringLiteral("kaputt"), QStringLiteral("K1"), QStringLiteral("K1"), true, false);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Interner Datenbankfehler"));
    // The account created by the failed save is gone again, and there is no row.
    EXPECT_EQ(hosts(QStringLiteral("kaputt")), std::vector<QString>{});
    EXPECT_EQ(benutzerZeile("kaputt"), QStringLiteral("keine"));
    ASSERT_FALSE(wache.isNull());
    // Once the row can be written, the same dialog saves.
    sql("DROP TRIGGER au_kaputt");
    // The same dialog, still open, saves once the trigger is gone; no new dialog is needed.
    klicke(wache, QStringLiteral("Neuen Benutzer &speichern"));
    loescheVerzoegert();
    EXPECT_TRUE(wache.isNull());
    EXPECT_EQ(hosts(QStringLiteral("kaputt")), std::vector<QString>{QStringLiteral("%")});
    EXPECT_EQ(benutzerZeile("kaputt"), QStringLiteral("NULL,1,0"));

    // The name check is exact: "han_" is free beside "hans", "hans" is not.
    neu(QStringLiteral("hans"), QStringLiteral("H1"));
    neu(QStringLiteral("han_"), QStringLiteral("H2"));
    EXPECT_EQ(benutzerZeile("han_"), QStringLiteral("NULL,1,0"));
    // The duplicate is refused with its own box, and the existing account keeps its password H1.
    auto doppelt = speichere(new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::NEU, ctx.get(), nullptr, 0),
                             QStringLiteral("hans"), QStringLiteral("H3"), QStringLiteral("H3"), true, false);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Benutzername schon vergeben"));
    EXPECT_TRUE(canLogin(QStringLiteral("hans"), QStringLiteral("H1")));
    delete doppelt;
}

TEST_F(AdminBenutzerTest, AdministrationResetsAndDeletesAndRefusesRoot)
{
    RecordingDialogs dialogs;
    // The birth date of this member becomes the reset password further down.
    const qlonglong mitglied = insert("INSERT INTO Mitglied (vorname, nachname, datumGeburt, mitgliedsNummerKomplett) "
                                      "VALUES ('Hans', 'Huber', '1970-03-05', '1-2-3')");
    const qlonglong hans = konto(QStringLiteral("hans"), QStringLiteral("Alt1"), mitglied);
    konto(QStringLiteral("hanna"), QStringLiteral("Hanna1"));
    // Three permissions for clubs 100, 101 and 102, which the delete below must remove with the
    // user.
    for (int i = 0; i < 3; ++i)
        sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art) VALUES (" + std::to_string(hans) + ", " +
            std::to_string(100 + i) + ", 1501)");

    auto *fenster = new BenutzerVerwaltung(nullptr, ctx.get());
    QPointer<BenutzerVerwaltung> wache(fenster);
    fenster->show();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Benutzerverwaltung"));
    BenutzerListe *liste = fenster->getListe();
    // The window opens with an empty list until a search is made.
    EXPECT_EQ(liste->getRowCount(), 0);
    feldNeben<QLineEdit>(fenster->getSuchFormular(), QStringLiteral("Benutzername"))->setText(QStringLiteral("han"));
    klicke(fenster->getSuchFormular(), QStringLiteral("&Suchen"));
    // The search for "han" finds both "hans" and "hanna".
    ASSERT_EQ(liste->getRowCount(), 2);
    // The user with a member comes from the join, the other from the second search; sorted by name.
    EXPECT_EQ(liste->getListenzeile(0)->getBenutzerBenutzername(), QStringLiteral("hanna"));
    EXPECT_EQ(liste->getListenzeile(1)->getMitgliedVorname(), QStringLiteral("Hans"));
    // After the search the first row is selected.
    EXPECT_EQ(liste->getSelectedRow(), 0);
    liste->selectRow(1);
    saveScreenshot(fenster, QStringLiteral("benutzer_verwaltung"));

    // Reset: asked first; No sends nothing.
    startGeneralLog();
    // The queued No answers the confirmation question of the reset.
    dialogs.answers.push_back(QMessageBox::No);
    klicke(fenster, QStringLiteral("&Passwort zuruecksetzen"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Passwort wirklich zuruecksetzen?"));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Wollen Sie das Passwort des Benutzers hans wirklich zuruecksetzen?"));
    // No is the default button, so confirming needs an explicit Yes.
    EXPECT_EQ(dialogs.messages[0].defaultButton, QMessageBox::No);
    for (const QString &anweisung : received(ctx.get()))
        EXPECT_TRUE(anweisung.startsWith(QStringLiteral("INSERT INTO EventLog"))) << anweisung.toStdString();
    EXPECT_TRUE(canLogin(QStringLiteral("hans"), QStringLiteral("Alt1")));

    // Yes: the birth date, year first; the row is not written.
    const QString mutVorher = column("SELECT mut_tist FROM Benutzer WHERE id = " + std::to_string(hans))[0];
    dialogs.answers.push_back(QMessageBox::Yes);
    klicke(fenster, QStringLiteral("&Passwort zuruecksetzen"));
    // Three boxes by now: the first question, the second question and the success box.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].kind, MessageRequest::Information);
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Passwort erfolgreich zurueckgesetzt"));
    // The member's birth date 1970-03-05 becomes 19700305, year, month and day without separators.
    EXPECT_EQ(dialogs.messages[2].text, QStringLiteral("Das Passwort des Benutzers hans wurde auf 19700305 gesetzt.\n\n"
                                                       "Es sollte baldmoeglichst geaendert werden."));
    EXPECT_TRUE(canLogin(QStringLiteral("hans"), QStringLiteral("19700305")));
    EXPECT_EQ(column("SELECT mut_tist FROM Benutzer WHERE id = " + std::to_string(hans))[0], mutVorher);

    // Delete: asked, then the account, the permissions and the row go.
    const qlonglong eventMark = lastEvent();
    dialogs.answers.push_back(QMessageBox::Yes);
    klicke(fenster, QStringLiteral("Loesch&en"));
    ASSERT_EQ(dialogs.messages.size(), 4u);
    EXPECT_EQ(dialogs.messages[3].title, QStringLiteral("Benutzer wirklich loeschen?"));
    EXPECT_TRUE(enthaelt(queries(ctx.get()), QStringLiteral("DROP USER 'mdb_hans';")));
    EXPECT_TRUE(enthaelt(events(ctx.get(), eventMark), QStringLiteral("Deleted user mdb_hans from database.")));
    EXPECT_EQ(hosts(QStringLiteral("hans")), std::vector<QString>{});
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE benutzer = " + std::to_string(hans)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE id = " + std::to_string(hans)), 0);
    // Only hanna is left in the list; the deleted user is removed without a new search.
    EXPECT_EQ(liste->getRowCount(), 1);

    // root: neither deleted nor reset, and nothing is asked or sent.
    feldNeben<QLineEdit>(fenster->getSuchFormular(), QStringLiteral("Benutzername"))->setText(QStringLiteral("root"));
    klicke(fenster->getSuchFormular(), QStringLiteral("&Suchen"));
    ASSERT_EQ(liste->getRowCount(), 1);
    liste->selectRow(0);
    startGeneralLog();
    klicke(fenster, QStringLiteral("Loesch&en"));
    klicke(fenster, QStringLiteral("&Passwort zuruecksetzen"));
    // Two new boxes (4 and 5), one for each refusal, and neither of them is a question.
    ASSERT_EQ(dialogs.messages.size(), 6u);
    EXPECT_EQ(dialogs.messages[4].text, QStringLiteral("Der root-Benutzer kann nicht geloescht werden."));
    EXPECT_EQ(dialogs.messages[5].title, QStringLiteral("Root darf nicht zurueckgesetzt werden"));
    EXPECT_EQ(dialogs.messages[5].kind, MessageRequest::Critical);
    for (const QString &anweisung : received(ctx.get()))
        EXPECT_TRUE(anweisung.startsWith(QStringLiteral("INSERT INTO EventLog"))) << anweisung.toStdString();

    // "&Neu" shows the user dialog; a user it saves joins the list without a new search.
    klicke(fenster, QStringLiteral("&Neu"));
    auto *dialog = offenerDialog<BenutzerBearbeitenDialog>();
    ASSERT_NE(dialog, nullptr);
    names.push_back(QStringLiteral("neuling"));
    speichere(dialog, QStringLiteral("neuling"), QStringLiteral("N1"), QStringLiteral("N1"), false, true);
    // The list now has root and neuling, and the new user is marked.
    ASSERT_EQ(liste->getRowCount(), 2);
    EXPECT_EQ(liste->getMarkierteListenzeile()->getBenutzerBenutzername(), QStringLiteral("neuling"));
    // Closing removes the window, which the guard shows after the deferred deletes.
    klicke(fenster, QStringLiteral("S&chliessen"));
    loescheVerzoegert();
    EXPECT_TRUE(wache.isNull());
}

// A reset the server refuses shows the server's message as it wrote it, also where it holds the
// text of a short password.
TEST_F(AdminBenutzerTest, RefusedResetShowsTheServersMessageAsWritten)
{
    RecordingDialogs dialogs;
    names.push_back(QStringLiteral("ab"));
    // A row without an account and without a member, so the reset has no account to change.
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('ab', TRUE, FALSE)");
    auto *fenster = new BenutzerVerwaltung(nullptr, ctx.get());
    fenster->show();
    feldNeben<QLineEdit>(fenster->getSuchFormular(), QStringLiteral("Benutzername"))->setText(QStringLiteral("ab"));
    klicke(fenster->getSuchFormular(), QStringLiteral("&Suchen"));
    ASSERT_EQ(fenster->getListe()->getRowCount(), 1);
    fenster->getListe()->selectRow(0);
    // Only query-log entries after this mark are checked below.
    const qlonglong mark = lastQuery();
    dialogs.answers.push_back(QMessageBox::Yes);
    klicke(fenster, QStringLiteral("&Passwort zuruecksetzen"));
    // The question box and the error box.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Interner Datenbankfehler"));
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Es ist ein interner Datenbankfehler aufgetreten: \n\nCan't find any matching row in the "
                             "user table\n\nBitte kontaktieren Sie den Administrator."));
    saveScreenshot(fenster, QStringLiteral("benutzer_verwaltung_zuruecksetzen_abgelehnt"));
    // The query log has exactly one entry from BenutzerHelper, with the password shown as
    // 'password replaced'.
    EXPECT_EQ(column("SELECT CONCAT(info, ' | ', query) FROM QueryLog WHERE location = 'BenutzerHelper' AND id > " +
                     std::to_string(mark)),
              std::vector<QString>{QStringLiteral("Database error: Can't find any matching row in the user table | "
                                                  "SET PASSWORD FOR mdb_ab = PASSWORD('password replaced');")});
    delete fenster;
}

// A stored user whose name can be no account name is deleted with its permissions; editing and
// resetting it are refused with the box of the name rule, and nothing of it changes.
TEST_F(AdminBenutzerTest, AUserWhoseNameCanBeNoAccountIsDeletedButNeitherEditedNorReset)
{
    RecordingDialogs dialogs;
    // The space makes the name invalid for an account name, so no account can exist for it.
    const qlonglong alt = insert("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('alt name', "
                                 "TRUE, FALSE)");
    sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art) VALUES (" + std::to_string(alt) + ", 100, 1501)");
    auto *fenster = new BenutzerVerwaltung(nullptr, ctx.get());
    fenster->show();
    feldNeben<QLineEdit>(fenster->getSuchFormular(), QStringLiteral("Benutzername"))->setText(QStringLiteral("alt"));
    klicke(fenster->getSuchFormular(), QStringLiteral("&Suchen"));
    BenutzerListe *liste = fenster->getListe();
    ASSERT_EQ(liste->getRowCount(), 1);
    liste->selectRow(0);
    const QString ungueltig = QStringLiteral("Der Benutzername alt name ist fuer ein Datenbankkonto nicht erlaubt.  "
                                             "Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.");

    // The reset is confirmed with Yes, then refused by the name rule.
    dialogs.answers.push_back(QMessageBox::Yes);
    klicke(fenster, QStringLiteral("&Passwort zuruecksetzen"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Ungueltiger Benutzername"));
    EXPECT_EQ(dialogs.messages[1].text, ungueltig);

    // Editing it with a new password is refused with the same text, and the dialog stays open.
    auto bearbeiten = speichere(
        new BenutzerBearbeitenDialog(nullptr, BenutzerDialogModus::BEARBEITEN, ctx.get(), liste->getListenzeile(0), 0),
        QString(), QStringLiteral("Neu1"), QStringLiteral("Neu1"), false, true);
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Ungueltiger Benutzername"));
    EXPECT_EQ(dialogs.messages[2].text, ungueltig);
    ASSERT_FALSE(bearbeiten.isNull());
    delete bearbeiten;
    // The row still has its NULL password and its gui flag.
    EXPECT_EQ(benutzerZeile("alt name"), QStringLiteral("NULL,1,0"));

    // Deleting is allowed: the row, its permission and its list entry go.
    dialogs.answers.push_back(QMessageBox::Yes);
    klicke(fenster, QStringLiteral("Loesch&en"));
    ASSERT_EQ(dialogs.messages.size(), 4u);
    EXPECT_EQ(dialogs.messages[3].title, QStringLiteral("Benutzer wirklich loeschen?"));
    EXPECT_EQ(liste->getRowCount(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE id = " + std::to_string(alt)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE benutzer = " + std::to_string(alt)), 0);
    delete fenster;
}

TEST_F(AdminBenutzerTest, UserSearchChoosesACopy)
{
    konto(QStringLiteral("suchbar"), QStringLiteral("S1"));
    std::unique_ptr<BenutzerListeJoinModel> gewaehlt;
    {
        // The step is set up before waehleBenutzer because that call opens the search dialog
        // modally and returns only once it is closed.
        ModalScript script({[](QDialog *d) {
            auto *suche = d->findChild<BenutzerSucheWidget *>();
            feldNeben<QLineEdit>(suche, QStringLiteral("Benutzername"))->setText(QStringLiteral("such"));
            klicke(suche, QStringLiteral("&Suchen"));
            auto *liste = d->findChild<BenutzerListe *>();
            EXPECT_EQ(liste->getRowCount(), 1);
            liste->selectRow(0);
            saveScreenshot(d, QStringLiteral("benutzer_suche_dialog"));
            klicke(d, QStringLiteral("Benutzer auswaehlen"));
        }});
        // The returned row is owned by the test through gewaehlt.
        gewaehlt.reset(BenutzerSucheDialog::waehleBenutzer(ctx.get()));
    }
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(gewaehlt->getBenutzerBenutzername(), QStringLiteral("suchbar"));
}

TEST_F(AdminBenutzerTest, DataPermissionWindowListsChangesAndDeletes)
{
    RecordingDialogs dialogs;
    const qlonglong id = konto(QStringLiteral("vdb"), QStringLiteral("V1"));
    // Inserts a club and returns its id.
    const auto verein = [&](const char *name, const char *nummer) {
        return insert(std::string("INSERT INTO Verein (name, vereinsNummerKomplett, inaktiv) VALUES ('") + name +
                      "', '" + nummer + "', FALSE)");
    };
    // Zett-Club is inserted first, so a list sorted by name shows it last, not in insertion order.
    const qlonglong zett = verein("Zett-Club", "9"), alpha = verein("Alpha-Club", "1");
    // Adds a permission of this user for club v with the given art and objektTyp values.
    const auto recht = [&](qlonglong v, int art, int typ) {
        sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art, objektTyp, ausdehnung) VALUES (" +
            std::to_string(id) + ", " + std::to_string(v) + ", " + std::to_string(art) + ", " + std::to_string(typ) +
            ", 1701)");
    };
    recht(zett, 1501, 1602);
    recht(alpha, 1502, 1603);
    recht(alpha, 1501, 1601);
    // The window gets a Benutzer with only its id and name set.
    Benutzer benutzer;
    benutzer.setId(id);
    benutzer.setBenutzername(QStringLiteral("vdb"));

    VDBVerwaltung fenster(nullptr, BEARBEITEN, ctx.get(), &benutzer);
    fenster.show();
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Verwaltung der Datenberechtigungen"));
    VDBListe *liste = fenster.getListe();
    // Reads column c of every row as text, in display order.
    const auto spalte = [&](int c) {
        QStringList werte;
        for (int r = 0; r < liste->getRowCount(); ++r)
            werte << liste->getTableView()->model()->index(r, c).data().toString();
        return werte;
    };
    // By club name, then object type.
    EXPECT_EQ(spalte(1), QStringList({"Alpha-Club", "Alpha-Club", "Zett-Club"}));
    EXPECT_EQ(spalte(3), QStringList({"Verein", "Wettbewerb", "Mitglied"}));
    EXPECT_EQ(spalte(2), QStringList({"Lesen und Schreiben", "Lesen", "Lesen"}));
    // The first row is selected at the start, so the edit below works on it.
    EXPECT_EQ(liste->getSelectedRow(), 0);
    EXPECT_TRUE(knopf(&fenster, QStringLiteral("&Bearbeiten"))->isEnabled());
    saveScreenshot(&fenster, QStringLiteral("vdb_verwaltung"));

    // Changing the kind in the sentence dialog: stored, the list read anew, nothing selected.
    {
        ModalScript script({[](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Berechtigung bearbeiten"));
            EXPECT_EQ(feldNeben<QLineEdit>(d, QStringLiteral("Ausgehend vom Verein"))->text(), QStringLiteral("Alpha-Club"));
            EXPECT_TRUE(knopf(d, QStringLiteral("&Verein auswaehlen"))->isEnabled());
            // Sets the value of the combo box labelled "das" through its codeValueId property.
            feldNeben<CodeValueComboBox>(d, QStringLiteral("das"))->setProperty("codeValueId", QVariant(qlonglong(1501)));
            saveScreenshot(d, QStringLiteral("vdb_bearbeiten_dialog"));
            klicke(d, QStringLiteral("Aenderungen &speichern"));
        }});
        klicke(&fenster, QStringLiteral("&Bearbeiten"));
        EXPECT_EQ(script.stepsRun(), 1);
    }
    // After the edit, no permission of this user has art 1502.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE benutzer = " + std::to_string(id) +
                    " AND art = 1502"),
              0);
    // The list is read anew after the save and nothing is selected, so Loeschen stays disabled.
    EXPECT_FALSE(liste->isOneRowSelected());
    EXPECT_FALSE(knopf(&fenster, QStringLiteral("&Loeschen"))->isEnabled());

    // Deleting the last row selects the new last one; nothing is asked.
    liste->selectRow(2);
    klicke(&fenster, QStringLiteral("&Loeschen"));
    EXPECT_EQ(liste->getRowCount(), 2);
    // After deleting the last row, the new last row, index 1, is selected.
    EXPECT_EQ(liste->getSelectedRow(), 1);
    EXPECT_TRUE(dialogs.messages.empty());

    // A new permission: without a club refused (the dialog stays open), then with the club chosen
    // in the club search and the three kinds, stored.
    {
        // Two steps: the first runs on the new-permission dialog and the second on the club search
        // that this dialog opens.
        ModalScript script({[&](QDialog *d) {
                                EXPECT_EQ(d->windowTitle(), QStringLiteral("Neue Berechtigung anlegen"));
                                klicke(d, QStringLiteral("Neue Berechtigung &speichern"));
                                EXPECT_TRUE(d->isVisible());
                                // Later, so that the script sees the club search this opens.
                                QTimer::singleShot(0, d, [d] {
                                    klicke(d, QStringLiteral("&Verein auswaehlen"));
                                    const auto setze = [d](const char *label, qlonglong code) {
                                        feldNeben<CodeValueComboBox>(d, QString::fromUtf8(label))
                                            ->setProperty("codeValueId", QVariant(code));
                                    };
                                    setze("das", 1502);
                                    setze("von Objekten des Typs", 1601);
                                    setze("mit dem Zugriffsrecht", 1702);
                                    klicke(d, QStringLiteral("Neue Berechtigung &speichern"));
                                });
                            },
                            [](QDialog *d) {
                                d->findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Zett"));
                                klicke(d, QStringLiteral("&Suchen"));
                                auto *vereine = d->findChild<ListWidget *>();
                                EXPECT_EQ(vereine->getRowCount(), 1);
                                vereine->selectRow(0);
                                klicke(d, QStringLiteral("Verein aus&waehlen"));
                            }});
        klicke(&fenster, QStringLiteral("&Neu"));
        // Both steps ran, so the club search was seen as a second modal dialog.
        EXPECT_EQ(script.stepsRun(), 2);
    }
    // Only the first save, made without a club, raised a box.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Kein Verein angegeben"));
    // Exactly one stored row has the chosen club and the three chosen values.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE benutzer = " + std::to_string(id) +
                    " AND verein = " + std::to_string(zett) + " AND art = 1502 AND objektTyp = 1601 AND ausdehnung = 1702"),
              1);
    EXPECT_EQ(liste->getRowCount(), 3);

    // Read-only for the user's own look: nothing that changes data is enabled; Escape does nothing.
    VDBVerwaltung nurLesen(nullptr, ANSEHEN, ctx.get(), &benutzer);
    nurLesen.show();
    EXPECT_FALSE(knopf(&nurLesen, QStringLiteral("&Neu"))->isEnabled());
    EXPECT_FALSE(knopf(&nurLesen, QStringLiteral("&Bearbeiten"))->isEnabled());
    EXPECT_FALSE(knopf(&nurLesen, QStringLiteral("&Loeschen"))->isEnabled());
    EXPECT_TRUE(knopf(&nurLesen, QStringLiteral("&Ansehen"))->isEnabled());
    // Escape leaves this window open.
    QTest::keyClick(&nurLesen, Qt::Key_Escape);
    EXPECT_TRUE(nurLesen.isVisible());
}

TEST_F(AdminBenutzerTest, MainWindowLetsAUserWithoutMemberChangeThePasswordAndSeeThePermissions)
{
    RecordingDialogs dialogs;
    konto(QStringLiteral("ohne"), QStringLiteral("Ohne1"));
    // Fills and submits the login dialog that the main window shows at startup, using the test
    // server's port.
    const auto login = [](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("benutzername"))->setText(QStringLiteral("ohne"));
        d->findChild<QComboBox *>(QStringLiteral("connectionURL"))
            ->setEditText(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
        d->findChild<QLineEdit *>(QStringLiteral("password"))->setText(QStringLiteral("Ohne1"));
        d->findChild<QPushButton *>(QStringLiteral("anmelden"))->click();
    };
    std::unique_ptr<MainWindow> fenster;
    {
        ModalScript script({login});
        // The constructor shows the login modally, so the script has to exist around it.
        fenster = std::make_unique<MainWindow>();
    }
    // The login succeeded, so the window runs as user ohne, who has no member.
    ASSERT_FALSE(fenster->ersteAnmeldungAbgebrochen());
    {
        ModalScript script({[](QDialog *d) {
                                EXPECT_EQ(d->windowTitle(), QStringLiteral("Passwort Aendern"));
                                feldNeben<QLineEdit>(d, QStringLiteral("Passwort"))->setText(QStringLiteral("Neu1"));
                                feldNeben<QLineEdit>(d, QStringLiteral("Passwort (Wiederholung)"))
                                    ->setText(QStringLiteral("Neu1"));
                                klicke(d, QStringLiteral("Aenderungen &speichern"));
                            },
                            [](QDialog *d) {
                                EXPECT_EQ(d->windowTitle(), QStringLiteral("Verwaltung der Datenberechtigungen"));
                                EXPECT_FALSE(knopf(d, QStringLiteral("&Neu"))->isEnabled());
                                klicke(d, QStringLiteral("S&chliessen"));
                            }});
        // Each call opens one modal dialog: first the password dialog, then the permission window;
        // the steps run in that order.
        fenster->passwortAendern();
        fenster->eigeneBerechtigungenAnsehen();
        EXPECT_EQ(script.stepsRun(), 2);
    }
    // No box at all: the password change and the permission view both went through without errors.
    EXPECT_TRUE(dialogs.messages.empty());
    // Only the new password logs in after the change.
    EXPECT_TRUE(canLogin(QStringLiteral("ohne"), QStringLiteral("Neu1")));
    EXPECT_FALSE(canLogin(QStringLiteral("ohne"), QStringLiteral("Ohne1")));
}
