/*
 * Gives database tests a root connection beside the code under test, and puts back what they
 * change. SetUp opens that connection and first restores tables that an earlier, crashed test left
 * saved. keep copies a table into the mirol_test_saved database while holding a named lock, and
 * queues the statements that restore it. TearDown runs that queue backwards, drops the accounts
 * made for both hosts and switches the general log off. sql, insert, count and column all use the
 * root connection, so they need SetUp to have run.
 */
#include "CoreDbTest.h"

#include "DatenbankVerbindung.h"

#include <algorithm>

namespace {

// Held by the root connection of a test while it keeps tables; the server lets go of it when
// that connection ends, also when the test's process dies.
const char *const kSavedLock = "'mirol_test_saved'";

} // namespace

void CoreDbTest::SetUp()
{
    rootConnection = TestDatabase::connectRoot();
    restoreLeftovers();
}

// A test that ended without its TearDown (a crash, a kill) left its saved copies behind: the
// tables come back as they were before that test, so that every later one starts as usual. The
// copies of a test that still runs are left alone.
void CoreDbTest::restoreLeftovers()
{
    // IS_FREE_LOCK gives 1 only when no connection holds the lock. A test that is still running
    // holds it from its first keep onward, so its copies are not touched here.
    if (count(std::string("SELECT IS_FREE_LOCK(") + kSavedLock + ")") != 1)
        return;
    // Each saved table gets the same three steps as TearDown: empty the live table, refill it from
    // the copy, drop the copy.
    for (const QString &name : column("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                      "'mirol_test_saved'")) {
        const std::string table = name.toStdString();
        sql("DELETE FROM " + table);
        sql("INSERT INTO " + table + " SELECT * FROM mirol_test_saved." + table);
        sql("DROP TABLE mirol_test_saved." + table);
    }
}

void CoreDbTest::TearDown()
{
    if (generalLog) {
        sql("SET GLOBAL general_log = 'OFF'");
        // Truncating here means the next startGeneralLog, and received, begin with an empty log.
        sql("TRUNCATE TABLE mysql.general_log");
    }
    // keep pushes DROP, INSERT, DELETE for each table, so running the list backwards empties,
    // refills and then drops. The last kept table is restored first, and setPacketLimit's old
    // value is restored in the same pass.
    for (auto it = cleanup.rbegin(); it != cleanup.rend(); ++it)
        sql(*it);
    // createAccount makes each account for both hosts, so both are dropped.
    for (const std::string &account : accounts) {
        sql("DROP USER IF EXISTS '" + account + "'@'localhost'");
        sql("DROP USER IF EXISTS '" + account + "'@'127.0.0.1'");
    }
    // This comes after the cleanup statements, so the tables are back before the root connection,
    // and with it the saved lock, is gone.
    rootConnection.reset();
}

std::unique_ptr<DatabaseContext> CoreDbTest::openContext(const QString &user, const QString &password)
{
    auto *verbindung = new DatenbankVerbindung();
    verbindung->setBenutzername(user);
    verbindung->setPassword(password);
    // The context reaches the test server over TCP on its port, independent of rootConnection;
    // openContext is static, so the probe process can use it without a fixture.
    verbindung->setConnectionURL(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
    verbindung->setDbName(QStringLiteral("andere"));
    return std::make_unique<DatabaseContext>(verbindung, nullptr);
}

std::unique_ptr<DatabaseContext> CoreDbTest::openRoot()
{
    return openContext(QStringLiteral("root"), TestDatabase::rootPassword());
}

void CoreDbTest::sql(const std::string &statement)
{
    rootConnection->query(statement).execute();
}

qlonglong CoreDbTest::insert(const std::string &statement)
{
    return qlonglong(rootConnection->query(statement).execute().insert_id());
}

qlonglong CoreDbTest::count(const std::string &query)
{
    mysqlpp::StoreQueryResult r = rootConnection->query(query).store();
    // Gives the first column of the first row, or 0 when the query yields no row.
    return r.num_rows() ? qlonglong(r[0][0]) : 0;
}

std::vector<QString> CoreDbTest::column(const std::string &query)
{
    std::vector<QString> values;
    for (const mysqlpp::Row &row : rootConnection->query(query).store())
        values.push_back(row[0].is_null() ? QStringLiteral("NULL")
                                          : QString::fromUtf8(row[0].data(), int(row[0].length())));
    return values;
}

void CoreDbTest::createAccount(const QString &name, const QString &password, bool tableInserts)
{
    const std::string account = "mdb_" + name.toStdString();
    mysqlpp::Query quoted = rootConnection->query();
    // mysql++'s quote manipulator escapes and quotes the password, so it goes into CREATE USER as
    // one string literal.
    quoted << mysqlpp::quote << password.toStdString();
    const std::string pw = quoted.str();
    accounts.push_back(account);
    for (const char *host : {"localhost", "127.0.0.1"}) {
        const std::string user = "'" + account + "'@'" + host + "'";
        // One left by a test that ended without its TearDown.
        sql("DROP USER IF EXISTS " + user);
        sql("CREATE USER " + user + " IDENTIFIED BY " + pw);
        // Without tableInserts, the four data privileges cover all of mdb.
        if (!tableInserts) {
            sql("GRANT SELECT, INSERT, UPDATE, DELETE ON mdb.* TO " + user);
            continue;
        }
        // INSERT is left out here and granted per table below, so a test can revoke it from one
        // table and keep it on the others.
        sql("GRANT SELECT, UPDATE, DELETE ON mdb.* TO " + user);
        for (const char *table : {"Session", "EventLog", "QueryLog"})
            sql(std::string("GRANT INSERT ON mdb.") + table + " TO " + user);
    }
}

void CoreDbTest::keep(const std::string &table)
{
    // A second keep of the same table does nothing, so the first snapshot is the one restored.
    if (std::find(saved.begin(), saved.end(), table) != saved.end())
        return;
    if (saved.empty())
        count(std::string("SELECT GET_LOCK(") + kSavedLock + ", 0)");
    // Kept outside mdb, whose table list the schema test compares with the model.
    sql("CREATE DATABASE IF NOT EXISTS mirol_test_saved");
    const std::string copy = "mirol_test_saved." + table;
    saved.push_back(table);
    sql("CREATE TABLE " + copy + " AS SELECT * FROM " + table);
    cleanup.push_back("DROP TABLE " + copy);
    // These are pushed in the reverse order of how they run, because TearDown walks cleanup from
    // the end.
    cleanup.push_back("INSERT INTO " + table + " SELECT * FROM " + copy);
    cleanup.push_back("DELETE FROM " + table);
}

void CoreDbTest::replaceRows(const std::string &table, const std::string &columns, const std::string &values)
{
    keep(table);
    sql("DELETE FROM " + table);
    // With empty values the table stays empty, for example to test the logs with no settings rows.
    if (!values.empty())
        sql("INSERT INTO " + table + " (" + columns + ") VALUES " + values);
}

void CoreDbTest::setPacketLimit(qlonglong bytes)
{
    // The current global value is read before the change and queued, so TearDown sets it back.
    cleanup.push_back("SET GLOBAL max_allowed_packet = " + std::to_string(count("SELECT @@GLOBAL.max_allowed_packet")));
    sql("SET GLOBAL max_allowed_packet = " + std::to_string(bytes));
}

void CoreDbTest::startGeneralLog()
{
    generalLog = true;
    // Truncating before switching the log on means received sees only statements from this test
    // onward.
    sql("TRUNCATE TABLE mysql.general_log");
    sql("SET GLOBAL log_output = 'TABLE'");
    sql("SET GLOBAL general_log = 'ON'");
}

std::vector<QString> CoreDbTest::received(DatabaseContext *ctx)
{
    // The thread id of the context's connection selects its statements from the shared log; ORDER
    // BY event_time keeps them in the order they arrived.
    return column("SELECT CONVERT(argument USING utf8mb4) FROM mysql.general_log WHERE command_type = 'Query' AND "
                  "thread_id = "
                  + std::to_string(ctx->getConnection()->thread_id()) + " ORDER BY event_time");
}

void CoreDbTest::eventLogSettings(const std::string &values)
{
    replaceRows("EventLogSettings", "category, location, level, levelOperand, toStdOut, toDB", values);
}

void CoreDbTest::queryLogSettings(const std::string &values)
{
    replaceRows("QueryLogSettings", "queryType, entity, toStdOut, toDB", values);
}
