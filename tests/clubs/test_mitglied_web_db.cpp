// The web-user tab of the member dialog on the test server: creating the member's web user with
// its account and profile, the password that lives only in the account, the reset, and the
// refusals that leave another user's account untouched.
#include "ClubsDbTest.h"
#include "ClubsGui.h"
#include "ConnectionOptions.h"
#include "GuiTestSupport.h"
#include "Mitglied.h"
#include "MitgliedBearbeitenDialog.h"
#include "MitgliedController.h"
#include "MitgliedWebWidget.h"

#include <QPushButton>
#include <QTabWidget>
#include <memory>

namespace {

// Each test starts with club 31 and one member of type ART_NICHTMITGLIED whose key is 311000. The
// member is loaded through MitgliedController only after its birth date is set, so the loaded
// object carries that date.
class WebBenutzerTest : public ClubsDbTest
{
protected:
    void SetUp() override
    {
        ClubsDbTest::SetUp();
        const qlonglong v31 = verein("Klub 31", "31", "31");
        id = mitglied(v31, ART_NICHTMITGLIED, "1000", "31N1000", "311000");
        // Tests later expect the password 19700305, which is this birth date written as year,
        // month and day.
        sql("UPDATE Mitglied SET datumGeburt = '1970-03-05' WHERE id = " + n(id));
        // Database accounts are server-wide users, not table rows, so they are dropped both here
        // and in TearDown. That way a run starts without them even if an earlier run stopped
        // before its teardown.
        dropAccounts();
        ctx = openRoot();
        // m is released before ctx in TearDown, the reverse of the order here.
        m.reset(MitgliedController().findById(ctx.get(), id));
    }
    void TearDown() override
    {
        m.reset();
        ctx.reset();
        // Dropped here as well, so a test that fails before its own DROP TRIGGER does not leave
        // inserts into Benutzer failing for later tests.
        sql("DROP TRIGGER IF EXISTS mdb.cm_benutzer_fehler");
        dropAccounts();
        ClubsDbTest::TearDown();
    }
    void dropAccounts()
    {
        // Covers the account names of both keys the tests use, 311000 and 31%1000, each with three
        // host forms.
        for (const char *konto : {"mdb_311000", "mdb_31%1000"})
            for (const char *host : {"%", "localhost", "127.0.0.1"})
                sql(std::string("DROP USER IF EXISTS '") + konto + "'@'" + host + "'");
    }
    static bool kannAnmelden(const char *konto, const char *passwort)
    {
        // The false argument turns off MySQL++ exceptions, so a refused login comes back as false
        // instead of throwing.
        mysqlpp::Connection c(false);
        setConnectionOptions(c);
        // Opens a separate connection to the test server on its port, so the check uses only the
        // account and password and not the test's root context.
        return connectReleasingOnFailure(c, "mdb", "127.0.0.1", konto, passwort, TestDatabase::port());
    }
    QWidget *webReiter(MitgliedBearbeitenDialog &d)
    {
        QWidget *tab = d.getWebWidget();
        // EXPECT_NE instead of ASSERT_NE, because gtest's fatal assertions only work in functions
        // that return void.
        EXPECT_NE(tab, nullptr);
        return tab;
    }
    // Reads the first QLineEdit in the tab, which these tests treat as the status field.
    QString statusText(QWidget *tab) { return tab->findChild<QLineEdit *>()->text(); }
    QAbstractButton *anlegen(QWidget *tab)
    {
        // The button is found by its full label, including the mnemonic and the line breaks, so
        // any change to the label text breaks this lookup.
        return knopf(tab, QStringLiteral("Web-Benutzer a&nlegen\n(Benutzername gleich Mitgliedsnr. und\nPasswort gleich "
                                         "Geburtsdatum)"));
    }
    QAbstractButton *zuruecksetzen(QWidget *tab)
    {
        return knopf(tab, QStringLiteral("Passwort \n &zuruecksetzen \n(Passwort gleich Geburtsdatum)"));
    }

    qlonglong id = 0;
    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<Mitglied> m;
};

} // namespace

TEST_F(WebBenutzerTest, CreatesTheWebUserWithItsAccountAndResetsThePassword)
{
    RecordingDialogs boxes;
    MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, ctx.get(), m.get(), 0, nullptr);
    QWidget *tab = webReiter(d);
    // Before creation the status names the key, creating is offered and resetting is not.
    EXPECT_EQ(statusText(tab), "Kein Benutzer 311000 vorhanden.");
    EXPECT_TRUE(anlegen(tab)->isEnabled());
    EXPECT_FALSE(zuruecksetzen(tab)->isEnabled());
    d.show();
    // The web tab is made current so the screenshot shows it.
    d.findChild<QTabWidget *>()->setCurrentWidget(tab);
    saveScreenshot(&d, QStringLiteral("mitglied_web_benutzer"));

    anlegen(tab)->click();
    EXPECT_TRUE(boxes.messages.empty());
    // The Benutzer row is expected as a web user only, without a stored password and linked to
    // this member's id. The login then uses the account "mdb_" plus the key, with the birth date
    // as password.
    EXPECT_EQ(column("SELECT CONCAT(benutzername, '/', IFNULL(password, 'NULL'), '/', guiBenutzer, '/', webBenutzer, "
                     "'/', mitglied) FROM Benutzer WHERE benutzername = '311000'"),
              std::vector<QString>({"311000/NULL/0/1/" + QString::number(id)}));
    EXPECT_TRUE(kannAnmelden("mdb_311000", "19700305"));
    // The web profile: full access to four tables, none to the judging tables.
    EXPECT_EQ(count("SELECT COUNT(*) FROM information_schema.TABLE_PRIVILEGES WHERE GRANTEE = "
                    "\"'mdb_311000'@'%'\" AND PRIVILEGE_TYPE = 'DELETE'"),
              4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM information_schema.TABLE_PRIVILEGES WHERE GRANTEE = "
                    "\"'mdb_311000'@'%'\" AND TABLE_NAME = 'Wertung'"),
              0);
    EXPECT_EQ(statusText(tab), "Benutzer mit Benutzername 311000 vorhanden.");
    EXPECT_FALSE(anlegen(tab)->isEnabled());
    EXPECT_TRUE(zuruecksetzen(tab)->isEnabled());

    // The account's password is changed directly on the server, so the reset has to set it back to
    // the birth date. The Benutzer row's password stays NULL.
    sql("SET PASSWORD FOR 'mdb_311000'@'%' = PASSWORD('anders')");
    zuruecksetzen(tab)->click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Passwort zurueckgesetzt");
    EXPECT_TRUE(kannAnmelden("mdb_311000", "19700305"));
    EXPECT_EQ(column("SELECT IFNULL(password, 'NULL') FROM Benutzer WHERE benutzername = '311000'"),
              std::vector<QString>({"NULL"}));

    // Opened read-only, the tab shows the state and offers nothing.
    MitgliedBearbeitenDialog ansehen(nullptr, ANSEHEN, ctx.get(), m.get(), 0, nullptr);
    EXPECT_EQ(statusText(webReiter(ansehen)), "Benutzer mit Benutzername 311000 vorhanden.");
    EXPECT_FALSE(anlegen(webReiter(ansehen))->isEnabled());
    EXPECT_FALSE(zuruecksetzen(webReiter(ansehen))->isEnabled());
}

TEST_F(WebBenutzerTest, AnotherUsersNameOrAccountIsRefusedAndKeepsItsPassword)
{
    // Sets up an existing account mdb_311000 with its own password and a GUI user row named 311000
    // that is linked to no member.
    createAccount(QStringLiteral("311000"), QStringLiteral("geheim"));
    const qlonglong fremd = insert("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('311000', "
                                   "TRUE, FALSE)");
    RecordingDialogs boxes;
    {
        MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, ctx.get(), m.get(), 0, nullptr);
        QWidget *tab = webReiter(d);
        // The row with the same name is not this member's, so the status still reports no user.
        EXPECT_EQ(statusText(tab), "Kein Benutzer 311000 vorhanden.");
        anlegen(tab)->click();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].title, "Web-Benutzer nicht angelegt");
        EXPECT_EQ(boxes.messages[0].text, "Es gibt schon einen Benutzer oder ein Datenbankkonto mit dem Namen 311000, das "
                                          "nicht zu diesem Mitglied gehoert.");
        // After the refusal the other account's password still works and no second row named
        // 311000 is added.
        EXPECT_TRUE(kannAnmelden("mdb_311000", "geheim"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE benutzername = '311000'"), 1);
    }
    // An account of that name without a row is not the member's either.
    sql("DELETE FROM Benutzer WHERE id = " + n(fremd));
    boxes.messages.clear();
    {
        MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, ctx.get(), m.get(), 0, nullptr);
        anlegen(webReiter(d))->click();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].title, "Web-Benutzer nicht angelegt");
        EXPECT_TRUE(kannAnmelden("mdb_311000", "geheim"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE benutzername = '311000'"), 0);
    }
}

TEST_F(WebBenutzerTest, AKeyThatIsNoAccountNameIsRefusedAndWithoutKeyNothingIsOffered)
{
    // The key contains "%", which MySQL treats as a wildcard in account names, so creation has to
    // be refused with "Ungueltiger Benutzername".
    sql("UPDATE Mitglied SET mitgliedsNummerSchluessel = '31%1000' WHERE id = " + n(id));
    m.reset(MitgliedController().findById(ctx.get(), id));
    RecordingDialogs boxes;
    {
        MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, ctx.get(), m.get(), 0, nullptr);
        anlegen(webReiter(d))->click();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].title, "Ungueltiger Benutzername");
        // In C++ the pattern reads mdb\_31%: the underscore is matched literally, and the %
        // matches any account starting with mdb_31, so this also catches partly created accounts.
        EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user LIKE 'mdb\\_31%'"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE mitglied = " + n(id)), 0);
    }
    // A member being created has no key yet: both buttons are off.
    MitgliedBearbeitenDialog neu(nullptr, NEU, ctx.get(), nullptr, 0, nullptr);
    QWidget *tab = webReiter(neu);
    EXPECT_EQ(statusText(tab), "");
    EXPECT_FALSE(knopf(tab, QStringLiteral("Web-Benutzer a&nlegen\n(Benutzername gleich Mitgliedsnr. und\nPasswort "
                                           "gleich Mitgliedsnr.)"))
                     ->isEnabled());
}

TEST_F(WebBenutzerTest, AFailedRowInsertTakesItsAccountAlongSoTheCreationCanBeRepeated)
{
    // The trigger makes every insert into Benutzer fail with SQLSTATE 45000 after the account may
    // already exist.
    sql("CREATE TRIGGER mdb.cm_benutzer_fehler BEFORE INSERT ON Benutzer FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kein Benutzer'");
    RecordingDialogs boxes;
    MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, ctx.get(), m.get(), 0, nullptr);
    QWidget *tab = webReiter(d);
    anlegen(tab)->click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Interner Datenbankfehler");
    // The failed insert must not leave the account behind. Otherwise a second attempt would be
    // refused because an account named 311000 already exists.
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user = 'mdb_311000'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE benutzername = '311000'"), 0);

    sql("DROP TRIGGER mdb.cm_benutzer_fehler");
    MitgliedBearbeitenDialog nochmal(nullptr, BEARBEITEN, ctx.get(), m.get(), 0, nullptr);
    anlegen(webReiter(nochmal))->click();
    // The second creation succeeds without a further message box: the count stays at the one box
    // from the failure.
    EXPECT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(statusText(webReiter(nochmal)), "Benutzer mit Benutzername 311000 vorhanden.");
    EXPECT_TRUE(kannAnmelden("mdb_311000", "19700305"));
}
