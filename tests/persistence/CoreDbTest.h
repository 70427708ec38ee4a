#pragma once

#include "DatabaseContext.h"
#include "TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <mysql++.h>
#include <string>
#include <vector>

// Base of the core's database tests. They run alone (they change server-wide rows: settings,
// the data-model row, accounts) and put back what they change.
class CoreDbTest : public ::testing::Test
{
public:
    // A context on the test server as the given application user ("root" or "mdb_" + user).
    static std::unique_ptr<DatabaseContext> openContext(const QString &user, const QString &password);

protected:
    void SetUp() override;
    void TearDown() override;

    static std::unique_ptr<DatabaseContext> openRoot();

    // Statements on a plain root connection, beside the code under test.
    mysqlpp::Connection &root() { return *rootConnection; }
    void sql(const std::string &statement);
    qlonglong insert(const std::string &statement);
    qlonglong count(const std::string &query);
    // The first column of every row, as text ("NULL" for SQL NULL).
    std::vector<QString> column(const std::string &query);

    // An application account "mdb_<name>" with the data privileges of a GUI user on mdb; dropped
    // in TearDown. With tableInserts, INSERT is granted per table (Session, EventLog, QueryLog
    // only), so that a test can revoke it from one of them.
    void createAccount(const QString &name, const QString &password, bool tableInserts = false);

    // The server's max_allowed_packet for the connections made afterwards (a session keeps the
    // value it started with); the value before comes back in TearDown. Such a test runs alone.
    void setPacketLimit(qlonglong bytes);

    // What the server received on the context's connection, from its general log (switched off
    // again in TearDown).
    void startGeneralLog();
    std::vector<QString> received(DatabaseContext *ctx);

    // Replace the event-log or query-log settings by the given rows ("" for none); the seeded rows
    // come back in TearDown. Values: (category, location, level, levelOperand, toStdOut, toDB) and
    // (queryType, entity, toStdOut, toDB).
    void eventLogSettings(const std::string &values);
    void queryLogSettings(const std::string &values);
    // The table's rows as they are now come back in TearDown (or, should the test end without
    // it, in the SetUp of the next one).
    void keep(const std::string &table);
    // Puts back what a test that ended without its TearDown kept; SetUp calls it.
    void restoreLeftovers();

private:
    void replaceRows(const std::string &table, const std::string &columns, const std::string &values);

    std::unique_ptr<mysqlpp::Connection> rootConnection;
    std::vector<std::string> saved;
    bool generalLog = false;
    std::vector<std::string> accounts;
    std::vector<std::string> cleanup;
};
