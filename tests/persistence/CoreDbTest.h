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
protected:
    void SetUp() override;
    void TearDown() override;

    static std::unique_ptr<DatabaseContext> openContext(const QString &user, const QString &password);
    static std::unique_ptr<DatabaseContext> openRoot();

    // Statements on a plain root connection, beside the code under test.
    mysqlpp::Connection &root() { return *rootConnection; }
    void sql(const std::string &statement);
    qlonglong insert(const std::string &statement);
    qlonglong count(const std::string &query);
    // The first column of every row, as text ("NULL" for SQL NULL).
    std::vector<QString> column(const std::string &query);

    // An application account "mdb_<name>" with the data privileges of a GUI user on mdb; dropped
    // in TearDown.
    void createAccount(const QString &name, const QString &password);

    // Replaces the event-log and query-log settings by one row each (a null queryType for "");
    // the seeded rows come back in TearDown.
    void eventLogSettings(const std::string &values);
    void queryLogSettings(const std::string &values);

private:
    std::unique_ptr<mysqlpp::Connection> rootConnection;
    std::vector<std::string> accounts;
    std::vector<std::string> cleanup;
};
