// Opening and closing a DatabaseContext against the test server.
#include "Benutzer.h"
#include "BerechtigungsPruefer.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "CoreDbTest.h"
#include "DataModelDescription.h"
#include "DatenbankVerbindung.h"
#include "GlobaleEinstellung.h"
#include "GlobaleEinstellungController.h"
#include "PersistenceException.h"
#include "Session.h"
#include "TransactionGuard.h"

#include <QHostInfo>
#include <QTcpServer>
#include <QSysInfo>
#include <QThread>

namespace {

// The exact text a PersistenceException must carry when DataModelInfo holds another version than
// the program needs. DataModelCheck compares it character for character, so any change to the
// message in the opening code must be repeated here. The two version numbers in it match the case
// that sets the stored version to '1.36'.
const char *kWrongModelText =
    "Die vorliegende Programmversion benoetigt ein Datenmodell der Version 1.37, das auf der Datenbank vorliegende "
    "Datenmodell hat aber Version 1.36. Verwenden Sie eine veraltete Programmversion? \n\nBitte kontaktieren Sie "
    "noetigenfalls Ihren Administrator.";
// The one text expected for every damaged DataModelInfo case: a null version, a second row, or no
// row at all. Its wording and spacing are part of the comparison and must stay exactly as the
// opening code produces them.
const char *kDamagedText = "Die Datenbanktabelle, die Informationen ueber das Datenmodell bereitstellt hat hat einen "
                           "fehlerhaften Inhalt.  Bitte kontaktieren Sie ihren Administrator.";

// Its helpers read counts through the fixture's own root connection. They therefore also see the
// rows and connections of any context a test opens.
class ContextTest : public CoreDbTest
{
protected:
    // Counts every Session row, not only this test's. Tests therefore compare against a value
    // taken just before the step they check, never against a fixed number.
    qlonglong sessions() { return count("SELECT COUNT(*) FROM Session"); }
    // The server ends a closed connection's thread a moment after the client has gone; wait for
    // that (bounded), then count.
    qlonglong connectionsOf(const std::string &user)
    {
        // The server reports the bare account name in USER. Callers pass the prefixed account
        // ("mdb_" plus the login), as CURRENT_USER shows it.
        const std::string query = "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE USER = '" + user + "'";
        // Polls at most 100 times with 50 ms pauses, so about five seconds at most, and stops
        // early once the count reaches zero. A connection still open after the wait is returned as
        // a nonzero count and fails the caller's assertion.
        for (int i = 0; i < 100 && count(query) > 0; ++i)
            QThread::msleep(50);
        return count(query);
    }
};

} // namespace

// Opening as root must fill every part of the context: the connection, names and versions, the
// user row, the permission checker, the code manager and a written Session row.
TEST_F(ContextTest, RootOpensAFullSession)
{
    // Taken before openRoot, so that exactly one new row can be demanded afterwards.
    const qlonglong before = sessions();
    auto ctx = openRoot();
    ASSERT_NE(ctx->getConnection(), nullptr);
    EXPECT_EQ(ctx->getDbName(), QStringLiteral("mdb"));
    // The program version and data model version asserted here are the values the Session row must
    // repeat below, in programVersion and dataModelVersion.
    EXPECT_EQ(ctx->getProgramVersion(), QStringLiteral("1.37.20"));
    EXPECT_EQ(ctx->getDataModelDescription()->getVersion(), QStringLiteral("1.37"));
    ASSERT_NE(ctx->getBenutzer(), nullptr);
    EXPECT_EQ(ctx->getBenutzer()->getBenutzername(), QStringLiteral("root"));
    ASSERT_NE(ctx->getBerechtigungsPruefer(), nullptr);
    // Root applies no data permission checks under any mode; DataPermissionMode checks this across
    // all its cases.
    EXPECT_FALSE(ctx->permissionChecksApply());
    // The test takes ownership of the returned CodeValue through unique_ptr. The id 101 below is
    // the id this code has in the seeded data.
    std::unique_ptr<CodeValue> angelegt(
        ctx->getCodeManager()->getCodeValue(QStringLiteral("WettbewerbsStatus"), QStringLiteral("ANGELEGT")));
    ASSERT_NE(angelegt, nullptr);
    EXPECT_EQ(angelegt->getId(), 101);
    // No picture directory is configured, so the expected value is a QDir built from an empty
    // string.
    EXPECT_EQ(ctx->getPictureDirectory(), QDir(QString()));

    // The session row as written, and nothing else.
    EXPECT_EQ(sessions(), before + 1);
    // The row must already be inserted, not merely built, for its id to select it below.
    ASSERT_TRUE(ctx->getSession()->hasId());
    // Columns 12 and 13 are boolean expressions, which the server returns as "1" when the
    // timestamps are set. Columns 8 to 11 must be null, because the session is open and has not
    // ended.
    mysqlpp::StoreQueryResult r =
        root()
            .query("SELECT dataModelVersion, ormicaVersion, programVersion, benutzername, hostname, connectionURL, "
                   "ostype, osversion, end_tist, import_tist, retCode, retMessage, start_tist IS NOT NULL, "
                   "create_tist IS NOT NULL FROM Session WHERE id = "
                   + std::to_string(ctx->getSession()->getId()))
            .store();
    ASSERT_EQ(r.num_rows(), 1u);
    // Reads column i of the only row as UTF-8 text.
    auto text = [&](int i) { return QString::fromUtf8(r[0][i].c_str()); };
    EXPECT_EQ(text(0), QStringLiteral("1.37"));
    EXPECT_EQ(text(1), QStringLiteral("0.8"));
    EXPECT_EQ(text(2), QStringLiteral("1.37.20"));
    EXPECT_EQ(text(3), QStringLiteral("root"));
    EXPECT_EQ(text(4), QHostInfo::localHostName());
    EXPECT_EQ(text(5), QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
    EXPECT_EQ(text(6), QSysInfo::kernelType());
    EXPECT_EQ(text(7), QSysInfo::prettyProductName());
    // These are end_tist, import_tist, retCode and retMessage. The index is streamed into the
    // message so that a failure names the column.
    for (int i = 8; i <= 11; ++i)
        EXPECT_TRUE(r[0][i].is_null()) << i;
    EXPECT_EQ(text(12), QStringLiteral("1"));
    EXPECT_EQ(text(13), QStringLiteral("1"));
}

// A context given an existing Session keeps that very object and writes no Session row of its own.
TEST_F(ContextTest, PassedSessionIsUsedAsItIs)
{
    auto first = openRoot();
    Session copy;
    // copyFrom gives a separate object holding the first session's values. The pointer comparison
    // below can therefore only pass if the worker keeps the object it was handed.
    copy.copyFrom(first->getSession());
    const qlonglong before = sessions();
    // Allocated with new and handed to the context; this test never deletes it itself.
    auto *verbindung = new DatenbankVerbindung();
    verbindung->copyFrom(first->getDatenbankVerbindung());
    DatabaseContext worker(verbindung, &copy);
    EXPECT_EQ(worker.getSession(), &copy);
    // Measured against the count taken after the first context had opened, so only the worker's
    // construction is counted.
    EXPECT_EQ(sessions(), before);
}

TEST_F(ContextTest, ApplicationUserConnectsAsOwnAccount)
{
    // Saves the Benutzer table, so the fixture can put it back after the rows this test inserts.
    keep("Benutzer");
    // The password holds a non-ASCII letter and a double quote. It must reach the server unchanged
    // for the login to succeed.
    createAccount(QStringLiteral("ctxtest"), QStringLiteral("Gehéim\"1"));
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('ctxtest', TRUE)");
    auto ctx = openContext(QStringLiteral("ctxtest"), QStringLiteral("Gehéim\"1"));
    ASSERT_NE(ctx->getConnection(), nullptr);
    mysqlpp::StoreQueryResult r = ctx->getConnection()->query("SELECT CURRENT_USER()").store();
    // CURRENT_USER returns user@host. section keeps the part before the first '@', which must be
    // the login with the "mdb_" prefix.
    EXPECT_EQ(QString::fromUtf8(r[0][0].c_str()).section(QLatin1Char('@'), 0, 0), QStringLiteral("mdb_ctxtest"));
    ASSERT_NE(ctx->getBenutzer(), nullptr);
    EXPECT_NE(ctx->getBerechtigungsPruefer(), nullptr);
    EXPECT_FALSE(ctx->permissionChecksApply()); // the seeded mode is KEINE
    // Destroying the context must close its connection. connectionsOf waits for the server to drop
    // the thread before counting.
    ctx.reset();
    EXPECT_EQ(connectionsOf("mdb_ctxtest"), 0);

    // A wrong password is the client library's own exception.
    EXPECT_THROW(openContext(QStringLiteral("ctxtest"), QStringLiteral("falsch")), mysqlpp::Exception);
}

// Every refused login is the client library's exception and leaves no client handle behind
// (the memory check runs this): the login dialog retries as often as the user likes.
TEST_F(ContextTest, RefusedLoginsReleaseTheClientHandle)
{
    // The account exists, so the first case fails on the password. The second case uses "niemand",
    // which has no account.
    createAccount(QStringLiteral("refused"), QStringLiteral("pw"));
    // Listening and then closing leaves a local port with no listener. Connecting to it is refused
    // at once instead of waiting for a timeout.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nobodyListens = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    const QString server = QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port());
    // Each case fails at a different point of the login: password check, account lookup, and the
    // TCP connection itself.
    const struct {
        const char *name;
        QString user;
        QString url;
    } cases[] = {
        {"wrong password", QStringLiteral("refused"), server},
        {"unknown account", QStringLiteral("niemand"), server},
        {"unreachable server", QStringLiteral("refused"), nobodyListens},
    };
    for (const auto &c : cases) {
        // Three attempts per case repeat the way the login dialog retries. Under the memory check,
        // a handle left behind by each attempt would add up.
        for (int attempt = 0; attempt < 3; ++attempt) {
            auto *verbindung = new DatenbankVerbindung();
            verbindung->setBenutzername(c.user);
            verbindung->setPassword(QStringLiteral("falsch"));
            verbindung->setConnectionURL(c.url);
            // The error must come out as the client library's mysqlpp::Exception, not wrapped in a
            // PersistenceException, and no context is ever completed.
            EXPECT_THROW(DatabaseContext(verbindung, nullptr), mysqlpp::Exception) << c.name;
        }
    }
}

// A wrong or damaged data model: the exact exception, no session row, no connection left.
TEST_F(ContextTest, DataModelCheck)
{
    createAccount(QStringLiteral("modelcheck"), QStringLiteral("pw"));
    const struct {
        const char *setup;
        const char *title;
        const char *text;
    } cases[] = {
        {"UPDATE DataModelInfo SET version = '1.36'", "Falsches Datenmodell", kWrongModelText},
        {"UPDATE DataModelInfo SET version = NULL", "Interner Fehler", kDamagedText},
        {"INSERT INTO DataModelInfo (version, generatorVersion) VALUES ('1.37', '0.8')", "Interner Fehler",
         kDamagedText},
        {"DELETE FROM DataModelInfo", "Interner Fehler", kDamagedText},
    };
    // Saves DataModelInfo before the first change. The restore at the end of each case reads back
    // this same saved copy, so every case starts from the good row.
    keep("DataModelInfo");
    for (const auto &c : cases) {
        sql(c.setup);
        const qlonglong before = sessions();
        try {
            openContext(QStringLiteral("modelcheck"), QStringLiteral("pw"));
            // Reached only if opening succeeded, which every case here must prevent.
            ADD_FAILURE() << c.setup;
        } catch (const PersistenceException &e) {
            EXPECT_EQ(e.getTitle(), QString::fromUtf8(c.title)) << c.setup;
            EXPECT_EQ(e.getText(), QString::fromUtf8(c.text)) << c.setup;
        }
        // The model check must fail before the session step, so no Session row may appear.
        EXPECT_EQ(sessions(), before) << c.setup;
        EXPECT_EQ(connectionsOf("mdb_modelcheck"), 0) << c.setup;
        // Restoring by delete and reinsert also removes the second row that the INSERT case adds.
        sql("DELETE FROM DataModelInfo");
        sql("INSERT INTO DataModelInfo SELECT * FROM mirol_test_saved.DataModelInfo");
    }

    // A null generator version is written as null.
    sql("UPDATE DataModelInfo SET generatorVersion = NULL");
    // After the loop the table holds the restored good row again, with only the generator version
    // nulled.
    auto ctx = openRoot();
    EXPECT_EQ(column("SELECT ormicaVersion FROM Session WHERE id = " + std::to_string(ctx->getSession()->getId())),
              std::vector<QString>{QStringLiteral("NULL")});
}

// A failure after connecting closes the connection; only a failure after the session step
// leaves the session row behind.
TEST_F(ContextTest, FailedOpenLeavesNoConnection)
{
    keep("Benutzer");
    keep("VereinsDatenBerechtigung");
    // Both tests that later REVOKE privileges from their account create it with true as the third
    // argument.
    createAccount(QStringLiteral("failing"), QStringLiteral("pw"), true);
    // The new user's id is needed to point the faulty permission row at this user.
    const qlonglong benutzer =
        insert("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('failing', TRUE)");
    // newSessions is how many Session rows a failure at that point leaves. A faulty permission row
    // fails after the session step (1); a revoked INSERT on Session fails in that step itself (0).
    const struct {
        std::string setup;
        const char *title;
        qlonglong newSessions;
    } cases[] = {
        {"INSERT INTO VereinsDatenBerechtigung (benutzer, art) VALUES (" + std::to_string(benutzer) + ", 1501)",
         "Fehlerhaftes Berechtigungsobjekt", 1},
        {"REVOKE INSERT ON mdb.Session FROM 'mdb_failing'@'%1'", "Interner Datenbankfehler", 0},
    };
    for (const auto &c : cases) {
        // A "%1" in the setup marks a statement to run once per host, with QString::arg filling in
        // the host name.
        if (c.setup.find("%1") != std::string::npos) {
            for (const char *host : {"localhost", "127.0.0.1"})
                sql(QString::fromStdString(c.setup).arg(QLatin1String(host)).toStdString());
        } else {
            sql(c.setup);
        }
        const qlonglong before = sessions();
        try {
            openContext(QStringLiteral("failing"), QStringLiteral("pw"));
            ADD_FAILURE() << c.setup;
        } catch (const PersistenceException &e) {
            EXPECT_EQ(e.getTitle(), QString::fromLatin1(c.title)) << c.setup;
        }
        // That is, before + 1 for the permission case and before for the revoke case.
        EXPECT_EQ(sessions(), before + c.newSessions) << c.setup;
        // In both cases the context's connection must be closed once the exception has left
        // openContext.
        EXPECT_EQ(connectionsOf("mdb_failing"), 0) << c.setup;
    }
}

// A guard on the context holds the controllers' writes, and the query log's rows with them.
TEST_F(ContextTest, ControllerWritesJoinTheContextsTransaction)
{
    keep("GlobaleEinstellung");
    // Stores every statement in QueryLog and prints none, so the log rows can be counted without
    // output.
    queryLogSettings("(NULL, NULL, FALSE, TRUE)");
    auto ctx = openRoot();
    const std::string session = std::to_string(ctx->getSession()->getId());
    // Counted through the fixture's separate root connection, which cannot see rows that are not
    // yet committed.
    const std::string probe = "SELECT COUNT(*) FROM GlobaleEinstellung WHERE name = 'Transaktionsprobe'";
    const std::string logged = "SELECT COUNT(*) FROM QueryLog WHERE session = " + session;
    // The first pass leaves the scope without a commit, so the guard rolls back; the second pass
    // commits.
    for (bool commit : {false, true}) {
        const qlonglong before = count(logged);
        {
            TransactionGuard guard(ctx.get());
            GlobaleEinstellung row;
            row.setName(QStringLiteral("Transaktionsprobe"));
            GlobaleEinstellungController().save(ctx.get(), &row);
            // The row is still invisible from outside while the guard is open. This proves the
            // save ran inside the context's transaction.
            EXPECT_EQ(count(probe), 0);
            if (commit)
                guard.commit();
        }
        EXPECT_EQ(count(probe), commit ? 1 : 0);
        // The QueryLog row for the INSERT belongs to the same transaction. It therefore appears
        // only on commit and disappears on rollback.
        EXPECT_EQ(count(logged), before + (commit ? 1 : 0));
    }
}

// The loggers are off until the settings are loaded: with everything logged, an opening leaves only
// the reload messages that pass the new settings and the statements of the mode and the checker.
TEST_F(ContextTest, StartUpStatementsAreNotLogged)
{
    // Both loggers store everything in the database and print nothing.
    queryLogSettings("(NULL, NULL, FALSE, TRUE)");
    eventLogSettings("(NULL, NULL, NULL, NULL, FALSE, TRUE)");
    auto ctx = openRoot();
    const std::string session = std::to_string(ctx->getSession()->getId());
    // Only the reads of the permission mode and of the checker's rows run after the query log
    // settings are loaded. They are the only statements logged.
    EXPECT_EQ(column("SELECT entities FROM QueryLog WHERE session = " + session + " ORDER BY id"),
              (std::vector<QString>{QStringLiteral("GlobaleEinstellung"), QStringLiteral("VereinsDatenBerechtigung")}));
    // The event logger is enabled before the query log reload starts. That is why its own start
    // message is missing while both query log messages are present.
    EXPECT_EQ(column("SELECT text FROM EventLog WHERE session = " + session + " ORDER BY id"),
              (std::vector<QString>{QStringLiteral("Finished reloading EventLog-configuration, logger now enabled."),
                                    QStringLiteral("Starting to reload QueryLog-configuration..."),
                                    QStringLiteral("Finished reloading QueryLog-configuration, logger now enabled.")}));
}

// The login's row by exact name: LIKE wildcards match nothing, case matters, one row only.
TEST_F(ContextTest, LoginLookupIsExact)
{
    keep("Benutzer");
    // The login holds '_', which LIKE would treat as any single character. Because of that, 'axb'
    // would match a LIKE lookup.
    createAccount(QStringLiteral("a_b"), QStringLiteral("pw"));
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('axb', TRUE)");
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('Root', TRUE)");
    auto wildcard = openContext(QStringLiteral("a_b"), QStringLiteral("pw"));
    // No Benutzer row is named exactly 'a_b'. The context therefore has neither a user nor a
    // permission checker.
    EXPECT_EQ(wildcard->getBenutzer(), nullptr);
    EXPECT_EQ(wildcard->getBerechtigungsPruefer(), nullptr);
    wildcard.reset();

    auto rootContext = openRoot();
    ASSERT_NE(rootContext->getBenutzer(), nullptr);
    EXPECT_EQ(rootContext->getBenutzer()->getBenutzername(), QStringLiteral("root"));
    // Id 1 is the seeded root row. The 'Root' row inserted above must not be the one picked.
    EXPECT_EQ(rootContext->getBenutzer()->getId(), 1);

    // A name that differs from "root" only in case is an application user of its own.
    keep("GlobaleEinstellung");
    // Sets the mode to a code other than 1801, the code the other tests use for "no checks". With
    // it, application users are checked.
    sql("UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
    createAccount(QStringLiteral("Root"), QStringLiteral("pw"));
    auto upper = openContext(QStringLiteral("Root"), QStringLiteral("pw"));
    mysqlpp::StoreQueryResult r = upper->getConnection()->query("SELECT CURRENT_USER()").store();
    EXPECT_EQ(QString::fromUtf8(r[0][0].c_str()).section(QLatin1Char('@'), 0, 0), QStringLiteral("mdb_Root"));
    ASSERT_NE(upper->getBenutzer(), nullptr);
    EXPECT_EQ(upper->getBenutzer()->getBenutzername(), QStringLiteral("Root"));
    EXPECT_TRUE(upper->permissionChecksApply());
    // A fresh root context applies no checks even under this mode.
    EXPECT_FALSE(openRoot()->permissionChecksApply());
    upper.reset();

    // Two rows of exactly the name: no user at all.
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('a_b', TRUE), ('a_b', FALSE)");
    auto twice = openContext(QStringLiteral("a_b"), QStringLiteral("pw"));
    EXPECT_EQ(twice->getBenutzer(), nullptr);
}

// The mode is read once at opening; "root" never applies checks.
TEST_F(ContextTest, DataPermissionMode)
{
    keep("Benutzer");
    keep("GlobaleEinstellung");
    keep("CodeValue");
    createAccount(QStringLiteral("modetest"), QStringLiteral("pw"));
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('modetest', TRUE)");
    // applies is whether the application user gets checks after the setup. Only a single mode row
    // holding 1801 turns them off.
    const struct {
        const char *setup;
        bool applies;
    } cases[] = {
        {"UPDATE GlobaleEinstellung SET codeValue = 1801", false},
        {"UPDATE GlobaleEinstellung SET codeValue = 1802", true},
        {"UPDATE GlobaleEinstellung SET codeValue = NULL", true},
        {"INSERT INTO GlobaleEinstellung (name, codeValue) VALUES ('DatenBerechtigungsModus', 1801)", true},
        {"DELETE FROM GlobaleEinstellung", true},
    };
    // Each case starts from one mode row holding 1801 and then changes it: to 1802, to null, to a
    // duplicate row, or to no row at all.
    for (const auto &c : cases) {
        sql("DELETE FROM GlobaleEinstellung");
        sql("INSERT INTO GlobaleEinstellung (name, codeValue) VALUES ('DatenBerechtigungsModus', 1801)");
        sql(c.setup);
        auto user = openContext(QStringLiteral("modetest"), QStringLiteral("pw"));
        EXPECT_EQ(user->permissionChecksApply(), c.applies) << c.setup;
        // Root is opened under the same settings in every case.
        EXPECT_FALSE(openRoot()->permissionChecksApply()) << c.setup;
    }
    // Without the code "KEINE" the checks stay on.
    sql("DELETE FROM GlobaleEinstellung");
    sql("INSERT INTO GlobaleEinstellung (name, codeValue) VALUES ('DatenBerechtigungsModus', 1801)");
    // The row keeps id 1801 but gets another name. So the mode is recognised by the code's name,
    // not by its id.
    sql("UPDATE CodeValue SET name = 'KEINE_' WHERE id = 1801");
    EXPECT_TRUE(openContext(QStringLiteral("modetest"), QStringLiteral("pw"))->permissionChecksApply());
}

// Pairs a juror's id with a keypad number in the context, one keypad per juror and one juror per
// keypad, with no database access.
TEST_F(ContextTest, KeyboardAssignment)
{
    auto ctx = openRoot();
    // A keypad without a juror reports 0 as the juror id.
    EXPECT_FALSE(ctx->isKeyboardAssigned(7));
    EXPECT_EQ(ctx->getJuriertBeiIdForKeyboard(7), 0);
    ctx->assignKeyboard(1, 7);
    ctx->assignKeyboard(2, 7); // the keypad moves to juror 2
    EXPECT_FALSE(ctx->hasKeyboard(1));
    EXPECT_EQ(ctx->getJuriertBeiIdForKeyboard(7), 2);
    ctx->assignKeyboard(2, 9); // juror 2 takes another keypad
    EXPECT_FALSE(ctx->isKeyboardAssigned(7));
    EXPECT_EQ(ctx->getJuriertBeiIdForKeyboard(9), 2);
    // Assigning a pair that already exists changes nothing.
    ctx->assignKeyboard(2, 9);
    EXPECT_TRUE(ctx->hasKeyboard(2));
    EXPECT_TRUE(ctx->isKeyboardAssigned(9));
    EXPECT_FALSE(ctx->hasKeyboard(1));
}
