// The server accounts of application users against the real server: accounts are created,
// changed and dropped for real and removed again after each test.
#include "AccountDbTest.h"
#include "AccountPassword.h"
#include "Benutzer.h"
#include "BenutzerHelper.h"
#include "ConnectionOptions.h"
#include "CoreDbTest.h"
#include "PersistenceException.h"
#include "Session.h"
#include "TransactionGuard.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>

// Failures show texts, not bytes.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Compared verbatim with the logged lookup, lowercase "from" included.
const QString kLookupHans = QStringLiteral("SELECT user from mysql.user WHERE user = 'mdb_hans'");
// Expected as the last logged statement after a creation, a drop or a privilege update.
const QString kFlush = QStringLiteral("FLUSH PRIVILEGES");

class BenutzerHelperTest : public AccountDbTest
{
protected:
    void SetUp() override
    {
        AccountDbTest::SetUp();
        // The base SetUp runs before anything here; ctx is opened last, after the log settings are
        // in place.
        keep("Benutzer");
        keep("VereinsDatenBerechtigung");
        eventLogSettings("(NULL, NULL, NULL, NULL, TRUE, TRUE)");
        queryLogSettings("(1908, NULL, TRUE, TRUE)");
        // ctx is the root context every helper call below uses unless a test opens another one;
        // queries() and events() filter by its session.
        ctx = openRoot();
    }

    void TearDown() override
    {
        // The context is released before the trigger and the accounts are dropped. IF EXISTS lets
        // the trigger drop run after every test, not only the one that creates bd_kaputt.
        ctx.reset();
        sql("DROP TRIGGER IF EXISTS bd_kaputt");
        AccountDbTest::TearDown();
    }

    // The object the helper gets; with a row of its own (password NULL) when stored.
    std::unique_ptr<Benutzer> user(const QString &name, const QVariant &password, const QVariant &gui,
                                   const QVariant &web, bool stored = true)
    {
        // The name is registered first, so TearDown drops its account even when the test stops
        // early.
        names.push_back(name);
        auto benutzer = std::make_unique<Benutzer>();
        benutzer->setBenutzername(name);
        // An invalid QVariant leaves the setter uncalled; for the stored row, toBool() on an
        // invalid QVariant gives false, so the row then holds FALSE.
        if (password.isValid())
            benutzer->setPassword(password.toString());
        if (gui.isValid())
            benutzer->setGuiBenutzer(gui.toBool());
        if (web.isValid())
            benutzer->setWebBenutzer(web.toBool());
        if (stored) {
            mysqlpp::Query q = root().query();
            // The row always stores NULL as its password, so the password reaches the helper only
            // through the object, and holding() can then prove it landed in no table.
            q << "INSERT INTO Benutzer (benutzername, password, guiBenutzer, webBenutzer) VALUES (" << mysqlpp::quote
              << name.toStdString() << ", NULL, " << (gui.toBool() ? "TRUE" : "FALSE") << ", "
              << (web.toBool() ? "TRUE" : "FALSE") << ")";
            // The row's id goes into the object, so deletions and permission rows find this row.
            benutzer->setId(qlonglong(q.execute().insert_id()));
        }
        return benutzer;
    }

    // What the helper left in the query log and the event log of this session, after the mark.
    std::vector<QString> queries(qlonglong after = 0) { return AccountDbTest::queries(ctx.get(), after); }
    std::vector<QString> events(qlonglong after = 0) { return AccountDbTest::events(ctx.get(), after); }
    std::vector<QString> received() { return AccountDbTest::received(ctx.get()); }

    std::unique_ptr<DatabaseContext> ctx;
};

} // namespace

// A new GUI user gets its account for every host with the standard profile and can log in; the
// password reaches neither a table nor standard output.
TEST_F(BenutzerHelperTest, NewGuiUserGetsAccountWithStandardProfile)
{
    auto hans = user(QStringLiteral("hans"), QStringLiteral("Geheim1"), true, false);
    // Standard output is captured only around the call, to check that the printed statement masks
    // the password.
    testing::internal::CaptureStdout();
    const bool created = BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), hans.get(), false);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(created);
    EXPECT_EQ(hosts(QStringLiteral("hans")), std::vector<QString>{QStringLiteral("%")});
    EXPECT_EQ(grants(QStringLiteral("hans")), kStandard);
    EXPECT_EQ(queries(),
              (std::vector<QString>{kLookupHans,
                                    QStringLiteral("CREATE USER mdb_hans IDENTIFIED BY 'password replaced'"), kFlush}));
    const std::vector<QString> logged = events();
    // 40 lines: three before the privileges, one revoke, the guiBenutzer choice, the standard
    // choice, 33 grant lines (one per table of kStandard) and the closing line.
    ASSERT_EQ(logged.size(), 3u + 1u + 1u + 1u + 33u + 1u);
    EXPECT_EQ(std::vector<QString>(logged.begin(), logged.begin() + 7),
              (std::vector<QString>{
                  QStringLiteral("Updating db user with name mdb_hans (password given)"),
                  QStringLiteral("User currently is  not  in database, found 0 entries. Setting onlyPassword is false"),
                  QStringLiteral("Created db user mdb_hans, will now set privileges..."),
                  QStringLiteral("==> Revoking all privileges from user mdb_hans"),
                  QStringLiteral("Setting privileges for guiBenutzer..."),
                  QStringLiteral("Setting privileges for standard user..."),
                  QStringLiteral("==> Granting read only table access for table Benutzer to user mdb_hans"),
              }));
    EXPECT_EQ(logged.back(), QStringLiteral("Setting privileges finished."));

    EXPECT_NE(out.find("CREATE USER mdb_hans IDENTIFIED BY 'password replaced'"), std::string::npos);
    EXPECT_EQ(out.find("Geheim1"), std::string::npos);
    // No text column of mdb, the logs included, may hold the password.
    EXPECT_EQ(holding(QStringLiteral("Geheim1")), std::vector<std::string>{});

    // Logging in through the application shows that the new account accepts the typed password.
    auto asHans = openContext(QStringLiteral("hans"), QStringLiteral("Geheim1"));
    ASSERT_NE(asHans->getBenutzer(), nullptr);
    EXPECT_EQ(asHans->getBenutzer()->getBenutzername(), QStringLiteral("hans"));
}

// Any typed text is the password, in both branches; an existing account keeps its privileges.
TEST_F(BenutzerHelperTest, AccountAcceptsExactlyTheTypedPassword)
{
    // Quote, backslash, double quote, non-ASCII text with an emoji, SQL-like text, the empty text,
    // and an escaped quote followed by a comment marker.
    const std::vector<QString> passwords = {
        QStringLiteral("a'b"),       QStringLiteral("back\\slash\\"), QStringLiteral("quote\"d"),
        QStringLiteral("Grüße 😀"),   QStringLiteral("' OR '1'='1"),   QString(""),
        QStringLiteral("a'b\\' --"),
    };
    auto pw = user(QStringLiteral("pw"), passwords[0], true, false);
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), pw.get(), false));
    EXPECT_TRUE(canLogin(QStringLiteral("pw"), passwords[0]));
    // Switching the kind to web changes nothing here: the account exists, so its standard grants
    // stay (checked after the loop).
    pw->setGuiBenutzer(false);
    pw->setWebBenutzer(true);
    for (std::size_t i = 1; i < passwords.size(); ++i) {
        SCOPED_TRACE(passwords[i].toStdString());
        const qlonglong mark = lastQuery();
        pw->setPassword(passwords[i]);
        // Indexes 2, 4 and 6 take the password-only path; 1, 3 and 5 take the full one, which
        // first sends the lookup. So i = 1 expects lookup plus SET PASSWORD, and i = 2 expects SET
        // PASSWORD alone.
        const bool onlyPassword = i % 2 == 0;
        // False because the account already exists; only a creation returns true in these tests.
        EXPECT_FALSE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), pw.get(), onlyPassword));
        EXPECT_TRUE(canLogin(QStringLiteral("pw"), passwords[i]));
        // The previous password must stop working, which shows that the change reached the server.
        EXPECT_FALSE(canLogin(QStringLiteral("pw"), passwords[i - 1]));
        std::vector<QString> expected;
        if (!onlyPassword)
            expected.push_back(QStringLiteral("SELECT user from mysql.user WHERE user = 'mdb_pw'"));
        expected.push_back(QStringLiteral("SET PASSWORD FOR mdb_pw = PASSWORD('password replaced');"));
        EXPECT_EQ(queries(mark), expected);
    }
    EXPECT_EQ(grants(QStringLiteral("pw")), kStandard);
    for (const QString &password : passwords) {
        // In this list only the empty password is skipped; a text that short would match unrelated
        // rows.
        if (password.size() >= 3) {
            EXPECT_EQ(holding(password), std::vector<std::string>{}) << password.toStdString();
        }
    }
    ASSERT_FALSE(events().empty());
    EXPECT_EQ(events().back(), QStringLiteral("User mdb_pw was already in database, we have set his password."));
}

// Without a password an existing account keeps its own and nothing is sent after the lookup; a
// missing one gets a password nobody knows.
TEST_F(BenutzerHelperTest, NullPassword)
{
    auto alt = user(QStringLiteral("alt"), QStringLiteral("Alt1"), false, false);
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), alt.get(), false));
    // From here on the object carries no password at all.
    alt->setPasswordNull();
    for (const bool onlyPassword : {false, true}) {
        const qlonglong mark = lastQuery();
        const qlonglong eventMark = lastEvent();
        EXPECT_FALSE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), alt.get(), onlyPassword));
        // The full path sends only the lookup; the password-only path sends nothing, and its log
        // reports -1 entries found.
        EXPECT_EQ(queries(mark).size(), onlyPassword ? 0u : 1u);
        EXPECT_EQ(events(eventMark).front(), QStringLiteral("Updating db user with name mdb_alt (no password given)"));
        EXPECT_EQ(
            events(eventMark).back(),
            onlyPassword
                ? QStringLiteral("User currently is  in database, found -1 entries. Setting onlyPassword is true")
                : QStringLiteral("User currently is  in database, found 1 entries. Setting onlyPassword is false"));
    }
    // The first password still works after both calls.
    EXPECT_TRUE(canLogin(QStringLiteral("alt"), QStringLiteral("Alt1")));

    // A web user without any password is created anyway, with the web profile.
    auto neu = user(QStringLiteral("neu"), QVariant(), false, true);
    const qlonglong mark = lastQuery();
    EXPECT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), neu.get(), false));
    EXPECT_EQ(grants(QStringLiteral("neu")), kWeb);
    EXPECT_EQ(queries(mark),
              (std::vector<QString>{QStringLiteral("SELECT user from mysql.user WHERE user = 'mdb_neu'"),
                                    QStringLiteral("CREATE USER mdb_neu IDENTIFIED BY 'password replaced'"), kFlush}));
    // Neither the empty text, a fixed word, nor the mask text "password replaced" is the password
    // the account got.
    for (const char *guess : {"", "pradol", "password replaced"})
        EXPECT_FALSE(canLogin(QStringLiteral("neu"), QString::fromLatin1(guess))) << guess;
}

// The names an account can have, and nothing sent for any other (the deletion of such a user's
// rows aside, below).
TEST_F(BenutzerHelperTest, UserNames)
{
    // Fifty letters is the longest accepted name; one more appears among the refused names.
    const QString fifty(50, QLatin1Char('a'));
    // Accepted: non-ASCII letters, underscore with a digit, Chinese characters, and exactly 50
    // letters.
    for (const QString &name : {QStringLiteral("Müller"), QStringLiteral("Ελένη_2"), QStringLiteral("李明"), fifty}) {
        SCOPED_TRACE(name.toStdString());
        auto valid = user(name, QStringLiteral("pw"), false, false);
        EXPECT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), valid.get(), false));
        EXPECT_EQ(hosts(name), std::vector<QString>{QStringLiteral("%")});
        EXPECT_TRUE(canLogin(name, QStringLiteral("pw")));
    }

    // Started after the valid names, so received() holds only what the refused names and the
    // Müller lookup cause.
    startGeneralLog();
    // Refused: a comma followed by a second account name, a null name, an empty one, 51 letters,
    // and names with a space, quote, backslash, hyphen, semicolon, tab, emoji or percent sign.
    const std::vector<QString> invalid = {
        QStringLiteral("x,mdb_bob"),
        QString(),
        QString(""),
        fifty + QLatin1Char('a'),
        QStringLiteral("a b"),
        QStringLiteral("a'b"),
        QStringLiteral("a\\b"),
        QStringLiteral("a-b"),
        QStringLiteral("a;b"),
        QStringLiteral("tab\t"),
        QStringLiteral("emoji😀"),
        QStringLiteral("a%"),
    };
    // Each of the three entry points must refuse each name on its own.
    const std::vector<std::pair<const char *, std::function<void(Benutzer *)>>> operations = {
        {"aktualisiereDatenbankBenutzer",
         [&](Benutzer *b) { BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), b, false); }},
        {"aktualisierePrivilegien", [&](Benutzer *b) { BenutzerHelper::aktualisierePrivilegien(ctx.get(), b); }},
        {"existiertDatenbankBenutzer", [&](Benutzer *b) { BenutzerHelper::existiertDatenbankBenutzer(ctx.get(), b); }},
    };
    for (const QString &name : invalid) {
        for (const auto &[operation, run] : operations) {
            SCOPED_TRACE(name.toStdString() + " " + operation);
            // A fresh object for every run, so nothing carries over between the 36 calls.
            Benutzer b;
            // The null case leaves the name unset instead of setting a null text.
            if (!name.isNull())
                b.setBenutzername(name);
            b.setPassword(QStringLiteral("pw"));
            b.setGuiBenutzer(true);
            b.setId(999999);
            try {
                run(&b);
                ADD_FAILURE() << "accepted";
            } catch (const PersistenceException &e) {
                EXPECT_EQ(e.getTitle(), QStringLiteral("Ungueltiger Benutzername"));
            }
        }
    }
    // None of the 12 names times 3 operations sent anything to the server.
    EXPECT_EQ(received(), std::vector<QString>{});
    // The comma name created neither a bob account nor one beginning with mdb_x.
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user LIKE '%bob%' OR user LIKE 'mdb_x%'"), 0);
    // The general log does see what is sent.
    Benutzer mueller;
    mueller.setBenutzername(QStringLiteral("Müller"));
    // A valid lookup does show up, so the empty result above is not just a silent log.
    EXPECT_TRUE(BenutzerHelper::existiertDatenbankBenutzer(ctx.get(), &mueller));
    ASSERT_FALSE(received().empty());
    EXPECT_EQ(received().front(), QStringLiteral("SELECT user from mysql.user WHERE user = 'mdb_Müller'"));

    Benutzer bob;
    bob.setBenutzername(QStringLiteral("x,mdb_bob"));
    try {
        BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), &bob, false);
    } catch (const PersistenceException &e) {
        // The message names the rule: 1 to 50 letters, digits and _.
        EXPECT_EQ(e.getText(), QStringLiteral("Der Benutzername x,mdb_bob ist fuer ein Datenbankkonto nicht erlaubt.  "
                                              "Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _."));
    }
}

// A privileges-only update leaves exactly the profile of the user's kind.
TEST_F(BenutzerHelperTest, PrivilegeUpdateGivesTheProfileOfTheKind)
{
    auto hans = user(QStringLiteral("hans"), QStringLiteral("Geheim1"), true, false);
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), hans.get(), false));
    // choice is the branch's log line; grants is the number of tables in the expected profile.
    const struct
    {
        QVariant gui;
        QVariant web;
        const Grants &profile;
        const char *choice;
        int grants;
    } cases[] = {
        {false, true, kWeb, "Setting privileges for webBenutzer /!guiBenutzer...", 22},
        {QVariant(), QVariant(), kMinimal, "Setting no privileges as neither gui nor webBenutzer...", 12},
        {true, true, kStandard, "Setting privileges for guiBenutzer...", 33},
        {QVariant(), true, kWeb, "Setting privileges for webBenutzer /!guiBenutzer...", 22},
        {false, QVariant(), kMinimal, "Setting no privileges as neither gui nor webBenutzer...", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        // A new object carrying only the name and the flags is enough for a privileges-only
        // update.
        Benutzer kind;
        kind.setBenutzername(QStringLiteral("hans"));
        if (c.gui.isValid())
            kind.setGuiBenutzer(c.gui.toBool());
        if (c.web.isValid())
            kind.setWebBenutzer(c.web.toBool());
        const qlonglong mark = lastQuery();
        const qlonglong eventMark = lastEvent();
        BenutzerHelper::aktualisierePrivilegien(ctx.get(), &kind);
        EXPECT_EQ(grants(QStringLiteral("hans")), c.profile);
        // The revoke and the grants leave no rows of this query type; only the flush does.
        EXPECT_EQ(queries(mark), std::vector<QString>{kFlush});
        const std::vector<QString> logged = events(eventMark);
        // Six lines besides the grant lines; the first three and the last are checked below.
        ASSERT_EQ(logged.size(), std::size_t(c.grants) + 6);
        EXPECT_EQ(logged[0], QStringLiteral("Updating only privileges of db user with name mdb_hans"));
        EXPECT_EQ(logged[1], QStringLiteral("==> Revoking all privileges from user mdb_hans"));
        EXPECT_EQ(logged[2], QLatin1String(c.choice));
        int grantLines = 0;
        // Counts the lines that grant something to this account; there must be one per table of
        // the profile.
        for (const QString &line : logged)
            grantLines +=
                line.startsWith(QStringLiteral("==> Granting ")) && line.endsWith(QStringLiteral(" to user mdb_hans"));
        EXPECT_EQ(grantLines, c.grants);
        EXPECT_EQ(logged.back(), QStringLiteral("Updating only privileges of db user with name mdb_hans done."));
    }
    // The privilege updates leave the password alone.
    EXPECT_TRUE(canLogin(QStringLiteral("hans"), QStringLiteral("Geheim1")));
}

// A GRANT never creates an account: not for a user without one, not for a "root" of every host.
TEST_F(BenutzerHelperTest, PrivilegeUpdateCreatesNoAccount)
{
    // Its row exists but no account was ever created for it.
    auto ohne = user(QStringLiteral("ohne"), QVariant(), true, false);
    const qlonglong mark = lastQuery();
    try {
        BenutzerHelper::aktualisierePrivilegien(ctx.get(), ohne.get());
        ADD_FAILURE() << "privileges for a missing account";
    } catch (const PersistenceException &e) {
        EXPECT_EQ(e.getTitle(), QStringLiteral("Interner Datenbankfehler"));
    }
    EXPECT_EQ(hosts(QStringLiteral("ohne")), std::vector<QString>{});
    // No account appeared and nothing was logged as sent.
    EXPECT_EQ(queries(mark), std::vector<QString>{});

    Benutzer root;
    root.setBenutzername(QStringLiteral("root"));
    root.setGuiBenutzer(true);
    const qlonglong eventMark = lastEvent();
    // For "root" the root profile is chosen and its grants are logged, but the log then says no
    // root account exists for every host: five lines in all.
    BenutzerHelper::aktualisierePrivilegien(ctx.get(), &root);
    // The GRANT did not create root for host '%'.
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user = 'root' AND host = '%'"), 0);
    const std::vector<QString> logged = events(eventMark);
    ASSERT_EQ(logged.size(), 5u);
    EXPECT_EQ(logged[1], QStringLiteral("Setting privileges for root..."));
    EXPECT_EQ(logged[2], QStringLiteral("==> Granting full table access for table Benutzer to user root"));
    EXPECT_EQ(logged[3], QStringLiteral("No account root for every host, its privileges stay as they are."));
    // Root's own account is left as it is, beyond the lookup.
    const qlonglong rootMark = lastQuery();
    root.setPassword(QStringLiteral("anders"));
    // Only the lookup is sent and the call returns false; root keeps its own password, as the next
    // check shows by opening a root context.
    EXPECT_FALSE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), &root, false));
    EXPECT_EQ(queries(rootMark),
              std::vector<QString>{QStringLiteral("SELECT user from mysql.user WHERE user = 'root'")});
    EXPECT_TRUE(openRoot()->getBenutzer() != nullptr);
}

// A refused statement is reported again with the server's message and ends in the database
// error; a failed deletion leaves every row and can be repeated.
TEST_F(BenutzerHelperTest, DatabaseErrors)
{
    auto fehlt = user(QStringLiteral("fehlt"), QStringLiteral("Geheim2"), true, false);
    const qlonglong mark = lastQuery();
    try {
        // With onlyPassword set, the helper goes straight to SET PASSWORD, which the server
        // refuses for a missing account.
        BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), fehlt.get(), true);
        ADD_FAILURE() << "password of a missing account";
    } catch (const PersistenceException &e) {
        EXPECT_EQ(e.getTitle(), QStringLiteral("Interner Datenbankfehler"));
        EXPECT_TRUE(e.getText().startsWith(QStringLiteral("Es ist ein interner Datenbankfehler aufgetreten: \n\n")));
        // The password is masked in the text shown to the user as well.
        EXPECT_FALSE(e.getText().contains(QStringLiteral("Geheim2")));
    }
    // One log row: numberOfRows 1, info cut to its first 16 characters ("Database error: "),
    // entities mysql.user, and the masked query.
    EXPECT_EQ(column("SELECT CONCAT_WS('|', numberOfRows, LEFT(info, 16), entities, query) FROM QueryLog WHERE id > "
                     + std::to_string(mark) + " AND location = 'BenutzerHelper'"),
              std::vector<QString>{QStringLiteral(
                  "1|Database error: |mysql.user|SET PASSWORD FOR mdb_fehlt = PASSWORD('password replaced');")});
    EXPECT_EQ(holding(QStringLiteral("Geheim2")), std::vector<std::string>{});

    // A user without the server's account rights cannot even look an account up.
    auto hans = user(QStringLiteral("hans"), QStringLiteral("Geheim1"), true, false);
    auto opfer = user(QStringLiteral("opfer"), QStringLiteral("pw"), true, false);
    // A permission row for opfer shows that a failed deletion keeps it.
    sql("INSERT INTO VereinsDatenBerechtigung (benutzer) VALUES (" + std::to_string(opfer->getId()) + ")");
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), hans.get(), false));
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), opfer.get(), false));
    auto asHans = openContext(QStringLiteral("hans"), QStringLiteral("Geheim1"));
    // As hans, who is a standard user, even the lookup is refused; the row, the permission and the
    // account all stay (checked next).
    EXPECT_THROW(BenutzerHelper::loescheDatenbankBenutzer(asHans.get(), opfer.get()), PersistenceException);
    const std::string id = std::to_string(opfer->getId());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE id = " + id), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE benutzer = " + id), 1);
    EXPECT_EQ(hosts(QStringLiteral("opfer")), std::vector<QString>{QStringLiteral("%")});
    // The same deletion through the root context then removes the row and the account.
    BenutzerHelper::loescheDatenbankBenutzer(ctx.get(), opfer.get());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE id = " + id), 0);
    EXPECT_EQ(hosts(QStringLiteral("opfer")), std::vector<QString>{});
}

// The account goes first, outside any transaction; then the permissions and the row together.
TEST_F(BenutzerHelperTest, DeletingAUser)
{
    auto hans = user(QStringLiteral("hans"), QStringLiteral("Geheim1"), true, false);
    // Three permission rows, all of which must go with the user.
    for (int i = 0; i < 3; ++i)
        sql("INSERT INTO VereinsDatenBerechtigung (benutzer) VALUES (" + std::to_string(hans->getId()) + ")");
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), hans.get(), false));
    const std::string id = std::to_string(hans->getId());

    const qlonglong mark = lastQuery();
    const qlonglong eventMark = lastEvent();
    BenutzerHelper::loescheDatenbankBenutzer(ctx.get(), hans.get());
    // Lookup, then DROP with a quoted name and a semicolon, then the flush, in that order.
    EXPECT_EQ(queries(mark), (std::vector<QString>{kLookupHans, QStringLiteral("DROP USER 'mdb_hans';"), kFlush}));
    EXPECT_EQ(events(eventMark), std::vector<QString>{QStringLiteral("Deleted user mdb_hans from database.")});
    EXPECT_EQ(hosts(QStringLiteral("hans")), std::vector<QString>{});
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE benutzer = " + id), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE id = " + id), 0);

    // A user without account: nothing to drop, the rows go all the same.
    auto ohne = user(QStringLiteral("ohne"), QVariant(), true, false);
    // The user without an account: only the lookup is logged, without a DROP or a flush, and the
    // rows are removed anyway.
    sql("INSERT INTO VereinsDatenBerechtigung (benutzer) VALUES (" + std::to_string(ohne->getId()) + ")");
    const qlonglong mark2 = lastQuery();
    BenutzerHelper::loescheDatenbankBenutzer(ctx.get(), ohne.get());
    EXPECT_EQ(queries(mark2),
              std::vector<QString>{QStringLiteral("SELECT user from mysql.user WHERE user = 'mdb_ohne'")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE id = " + std::to_string(ohne->getId())), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE benutzer = " + std::to_string(ohne->getId())),
              0);
}

// A stored user whose name can be no account name has no account: its deletion sends nothing
// about one and deletes its permissions and its row together, or neither.
TEST_F(BenutzerHelperTest, DeletingAUserWhoseNameCanBeNoAccount)
{
    const auto stored = [this](const char *name) {
        // The name is an SQL literal pasted into the INSERT, so NULL and '' can be stored; each
        // row gets two permission rows.
        const qlonglong id =
            insert(std::string("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES (") + name + ", TRUE)");
        for (int i = 0; i < 2; ++i)
            sql("INSERT INTO VereinsDatenBerechtigung (benutzer) VALUES (" + std::to_string(id) + ")");
        return id;
    };
    const auto rows = [this](qlonglong id) {
        // The row plus its permissions: 3 before a deletion, 0 after.
        return count("SELECT (SELECT COUNT(*) FROM Benutzer WHERE id = " + std::to_string(id) +
                     ") + (SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE benutzer = " + std::to_string(id) + ")");
    };
    startGeneralLog();
    for (const char *name : {"'alt name'", "'a-b'", "''", "NULL", "'emoji😀'"}) {
        SCOPED_TRACE(name);
        const qlonglong id = stored(name);
        Benutzer b;
        b.setId(id);
        if (std::string(name) != "NULL")
            b.setBenutzername(QString::fromUtf8(name).mid(1).chopped(1));
        ASSERT_EQ(rows(id), 3);
        BenutzerHelper::loescheDatenbankBenutzer(ctx.get(), &b);
        EXPECT_EQ(rows(id), 0);
    }
    // No statement sent for these deletions touches accounts.
    for (const QString &statement : received())
        for (const char *account : {"mysql.user", "DROP USER", "FLUSH PRIVILEGES"})
            EXPECT_FALSE(statement.contains(QLatin1String(account))) << statement.toStdString();

    // The row cannot go: the permissions stay with it.
    const qlonglong id = stored("'alt name'");
    // The trigger makes every delete on Benutzer fail, so the deletion throws, and the three rows
    // must survive because the permissions go only together with the row.
    sql("CREATE TRIGGER bd_kaputt BEFORE DELETE ON Benutzer FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
        "'kaputt'");
    Benutzer alt;
    alt.setId(id);
    alt.setBenutzername(QStringLiteral("alt name"));
    EXPECT_THROW(BenutzerHelper::loescheDatenbankBenutzer(ctx.get(), &alt), PersistenceException);
    // Dropped before counting, so the count itself is not blocked.
    sql("DROP TRIGGER bd_kaputt");
    EXPECT_EQ(rows(id), 3);

    // Its account statements stay refused.
    for (const bool onlyPassword : {false, true}) {
        alt.setPassword(QStringLiteral("pw"));
        try {
            BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), &alt, onlyPassword);
            ADD_FAILURE() << "accepted";
        } catch (const PersistenceException &e) {
            EXPECT_EQ(e.getTitle(), QStringLiteral("Ungueltiger Benutzername"));
        }
    }
}

// Each profile gives exactly its tables their privileges; standard and root cover every table.
TEST_F(BenutzerHelperTest, EachProfileGrantsItsTablesExactly)
{
    auto prof = user(QStringLiteral("prof"), QStringLiteral("P1"), false, false);
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), prof.get(), false));
    const struct
    {
        const char *name;
        void (*set)(DatabaseContext *, Benutzer *);
        const Grants &expected;
        std::size_t tables;
    } cases[] = {
        {"standard", &BenutzerHelper::setzeStandardPrivilegien, kStandard, 33},
        {"web", &BenutzerHelper::setzeWebPrivilegien, kWeb, 22},
        {"minimal", &BenutzerHelper::setzeMinimalPrivilegien, kMinimal, 12},
        {"root", &BenutzerHelper::setzeRootPrivilegien, kRoot, 33},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the map sizes built from kRows against the counts, 33, 22, 12 and 33, so an
        // edited row shows up here.
        EXPECT_EQ(c.expected.size(), c.tables);
        // Revoking first checks each profile on its own instead of on top of the previous one.
        BenutzerHelper::entzieheAllePrivilegien(ctx.get(), prof.get());
        c.set(ctx.get(), prof.get());
        EXPECT_EQ(grants(QStringLiteral("prof")), c.expected);
    }
    std::set<std::string> tables;
    // The base tables of mdb; the standard and the root profiles must name exactly these.
    for (const QString &table : column("SELECT table_name FROM information_schema.tables WHERE table_schema = 'mdb' "
                                       "AND table_type = 'BASE TABLE'"))
        tables.insert(table.toStdString());
    for (const Grants *everyTable : {&kStandard, &kRoot}) {
        std::set<std::string> granted;
        for (const auto &[table, privileges] : *everyTable)
            granted.insert(table);
        EXPECT_EQ(granted, tables);
    }
}

// Refused before anything reaches the server: root's deletion, and account statements while a
// transaction guard is open (the guard's own BEGIN and ROLLBACK aside).
TEST_F(BenutzerHelperTest, RefusalsSendNothing)
{
    auto hans = user(QStringLiteral("hans"), QStringLiteral("Geheim1"), true, false);
    ASSERT_TRUE(BenutzerHelper::aktualisiereDatenbankBenutzer(ctx.get(), hans.get(), false));
    Benutzer root;
    root.setBenutzername(QStringLiteral("root"));
    // Only the name and an id; the refusal comes from the name.
    root.setId(1);
    DatabaseContext *c = ctx.get();
    // The first two cases run without a guard and are refused by name; the rest run inside an open
    // TransactionGuard and must end in "Interner Fehler", with a null text meaning the text is not
    // compared.
    const struct
    {
        const char *name;
        bool inGuard;
        std::function<void()> run;
        const char *title;
        const char *text;
    } cases[] = {
        {"delete root", false, [&] { BenutzerHelper::loescheDatenbankBenutzer(c, &root); },
         "Root darf nicht geloescht werden", "Der root-Benutzer kann nicht geloescht werden."},
        {"drop root's account", false, [&] { BenutzerHelper::loescheDatenbankKonto(c, &root); },
         "Root darf nicht geloescht werden", "Der root-Benutzer kann nicht geloescht werden."},
        {"create", true, [&] { BenutzerHelper::aktualisiereDatenbankBenutzer(c, hans.get(), false); },
         "Interner Fehler", nullptr},
        {"password", true, [&] { BenutzerHelper::aktualisiereDatenbankBenutzer(c, hans.get(), true); },
         "Interner Fehler", nullptr},
        {"privileges", true, [&] { BenutzerHelper::aktualisierePrivilegien(c, hans.get()); }, "Interner Fehler",
         nullptr},
        {"profile", true, [&] { BenutzerHelper::setzePrivilegien(c, hans.get()); }, "Interner Fehler", nullptr},
        {"one grant", true, [&] { BenutzerHelper::gewaehreLesezugriff(c, hans.get(), QStringLiteral("Bild")); },
         "Interner Fehler", nullptr},
        {"delete", true, [&] { BenutzerHelper::loescheDatenbankBenutzer(c, hans.get()); }, "Interner Fehler", nullptr},
    };
    const Grants before = grants(QStringLiteral("hans"));
    startGeneralLog();
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        try {
            // The guard exists only for inGuard cases and is destroyed when the try block is left,
            // before the catch runs.
            std::unique_ptr<TransactionGuard> guard(k.inGuard ? new TransactionGuard(c) : nullptr);
            k.run();
            ADD_FAILURE() << "not refused";
        } catch (const PersistenceException &e) {
            EXPECT_EQ(e.getTitle(), QLatin1String(k.title));
            if (k.text) {
                EXPECT_EQ(e.getText(), QLatin1String(k.text));
            }
        }
    }
    const std::vector<QString> all = received();
    // BEGIN must be among the received statements, which shows that the log saw the guard, so the
    // empty remainder means something.
    EXPECT_NE(std::find(all.begin(), all.end(), QStringLiteral("BEGIN")), all.end());
    std::vector<QString> sent;
    for (const QString &statement : all)
        if (statement != QLatin1String("BEGIN") && statement != QLatin1String("ROLLBACK"))
            sent.push_back(statement);
    EXPECT_EQ(sent, std::vector<QString>{});
    // The grants, both rows and hans's login are left as they were.
    EXPECT_EQ(grants(QStringLiteral("hans")), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE benutzername IN ('root', 'hans')"), 2);
    EXPECT_TRUE(canLogin(QStringLiteral("hans"), QStringLiteral("Geheim1")));
}
