#pragma once

#include "DatabaseContext.h"
#include "TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <mysql++.h>
#include <vector>

// One QueryLog row as the query logger wrote it.
struct LogRow
{
    QString type;
    int rows;
    QString info;
    QString query;
    QString location;
    QString entities;
};

// The objects or rows a controller handed out, deleted with the holder.
template <class E>
struct Owned
{
    std::vector<E *> objects;
    explicit Owned(std::vector<E *> v) : objects(std::move(v)) {}
    ~Owned()
    {
        for (E *o : objects)
            delete o;
    }
    std::size_t size() const { return objects.size(); }
    E *operator[](std::size_t i) const { return objects[i]; }
};

// A context as "root" whose query logger stores every statement; the tests run alone (they change
// server-wide settings) and put every setting back.
class ControllerDbTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static std::unique_ptr<DatabaseContext> openContext(const QString &user, const QString &password);
    // A plain client connection as root, for checks beside the controllers.
    static mysqlpp::Connection &root();
    static DatabaseContext *ctx() { return context.get(); }

    // Marks the query log; logSince() then returns the rows of this context written after it.
    void markLog();
    std::vector<LogRow> logSince();
    // Runs a statement on the root connection.
    static void sql(const std::string &statement);
    static qlonglong count(const std::string &query);

    static std::unique_ptr<DatabaseContext> context;

private:
    static std::unique_ptr<mysqlpp::Connection> rootConnection;
    static qlonglong logSettingsId;
    qlonglong mark = 0;
};
