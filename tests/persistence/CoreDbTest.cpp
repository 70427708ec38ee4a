#include "CoreDbTest.h"

#include "DatenbankVerbindung.h"

void CoreDbTest::SetUp()
{
    rootConnection = TestDatabase::connectRoot();
}

void CoreDbTest::TearDown()
{
    for (auto it = cleanup.rbegin(); it != cleanup.rend(); ++it)
        sql(*it);
    for (const std::string &account : accounts) {
        sql("DROP USER IF EXISTS '" + account + "'@'localhost'");
        sql("DROP USER IF EXISTS '" + account + "'@'127.0.0.1'");
    }
    rootConnection.reset();
}

std::unique_ptr<DatabaseContext> CoreDbTest::openContext(const QString &user, const QString &password)
{
    auto *verbindung = new DatenbankVerbindung();
    verbindung->setBenutzername(user);
    verbindung->setPassword(password);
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

void CoreDbTest::createAccount(const QString &name, const QString &password)
{
    const std::string account = "mdb_" + name.toStdString();
    mysqlpp::Query quoted = rootConnection->query();
    quoted << mysqlpp::quote << password.toStdString();
    const std::string pw = quoted.str();
    for (const char *host : {"localhost", "127.0.0.1"}) {
        sql("CREATE USER '" + account + "'@'" + host + "' IDENTIFIED BY " + pw);
        sql(std::string("GRANT SELECT, INSERT, UPDATE, DELETE ON mdb.* TO '") + account + "'@'" + host + "'");
    }
    accounts.push_back(account);
}

void CoreDbTest::eventLogSettings(const std::string &values)
{
    sql("CREATE TABLE IF NOT EXISTS mdb_test_els AS SELECT * FROM EventLogSettings");
    cleanup.push_back("DROP TABLE mdb_test_els");
    cleanup.push_back("INSERT INTO EventLogSettings SELECT * FROM mdb_test_els");
    cleanup.push_back("DELETE FROM EventLogSettings");
    sql("DELETE FROM EventLogSettings");
    if (!values.empty())
        sql("INSERT INTO EventLogSettings (category, location, level, levelOperand, toStdOut, toDB) VALUES " + values);
}

void CoreDbTest::queryLogSettings(const std::string &values)
{
    sql("CREATE TABLE IF NOT EXISTS mdb_test_qls AS SELECT * FROM QueryLogSettings");
    cleanup.push_back("DROP TABLE mdb_test_qls");
    cleanup.push_back("INSERT INTO QueryLogSettings SELECT * FROM mdb_test_qls");
    cleanup.push_back("DELETE FROM QueryLogSettings");
    sql("DELETE FROM QueryLogSettings");
    if (!values.empty())
        sql("INSERT INTO QueryLogSettings (queryType, entity, toStdOut, toDB) VALUES " + values);
}
