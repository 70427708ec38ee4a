#pragma once

// Base of the tests that make real server accounts ("mdb_" + name): what an account holds
// (hosts, grants), whether it accepts a password, where a text turns up, what the server
// received and what BenutzerHelper logged. The accounts named in `names` are dropped afterwards.

#include "ConnectionOptions.h"
#include "CoreDbTest.h"
#include "Session.h"

#include <QString>
#include <map>
#include <string>
#include <vector>

// SHOW GRANTS per privilege list: how many tables of mdb have it.
using GrantCounts = std::map<std::string, int>;
const GrantCounts kStandard{
    {"SELECT, INSERT, UPDATE, DELETE", 21}, {"SELECT", 9}, {"INSERT", 2}, {"INSERT, UPDATE", 1}};
const GrantCounts kWeb{{"SELECT, INSERT, UPDATE, DELETE", 4}, {"SELECT", 15}, {"INSERT", 2}, {"INSERT, UPDATE", 1}};
const GrantCounts kMinimal{{"SELECT", 9}, {"INSERT", 2}, {"INSERT, UPDATE", 1}};

class AccountDbTest : public CoreDbTest
{
protected:
    void TearDown() override
    {
        sql("SET GLOBAL general_log = 'OFF'");
        sql("TRUNCATE TABLE mysql.general_log");
        for (const QString &name : names)
            sql("DROP USER IF EXISTS '" + account(name) + "'");
        CoreDbTest::TearDown();
    }

    static std::string account(const QString &name) { return "mdb_" + name.toStdString(); }

    GrantCounts grants(const QString &name)
    {
        GrantCounts counts;
        const std::string on = " ON `mdb`.";
        for (const QString &line : column("SHOW GRANTS FOR '" + account(name) + "'@'%'")) {
            const std::string grant = line.toStdString();
            const std::size_t at = grant.find(on);
            if (at != std::string::npos)
                ++counts[grant.substr(6, at - 6)]; // after "GRANT "
        }
        return counts;
    }

    std::vector<QString> hosts(const QString &name)
    {
        mysqlpp::Query q = root().query();
        q << "SELECT host FROM mysql.user WHERE user = " << mysqlpp::quote << account(name);
        return column(q.str());
    }

    static bool canLogin(const QString &name, const QString &password)
    {
        mysqlpp::Connection c(false);
        c.set_option(new mysqlpp::SetCharsetNameOption("utf8mb4"));
        return connectReleasingOnFailure(c, "mdb", "127.0.0.1", account(name).c_str(), password.toUtf8().constData(),
                                         TestDatabase::port());
    }

    // The tables and columns of mdb whose text holds the given text (compared byte for byte).
    std::vector<std::string> holding(const QString &text)
    {
        std::vector<std::string> found;
        for (const QString &where :
             column("SELECT CONCAT(table_name, '.', column_name) FROM information_schema.columns WHERE table_schema "
                    "= 'mdb' AND data_type IN ('char', 'varchar', 'text', 'mediumtext', 'longtext')")) {
            const std::string table = where.section(QLatin1Char('.'), 0, 0).toStdString();
            const std::string col = where.section(QLatin1Char('.'), 1).toStdString();
            mysqlpp::Query q = root().query();
            q << "SELECT COUNT(*) FROM " << table << " WHERE LOCATE(BINARY " << mysqlpp::quote << text.toStdString()
              << ", " << col << ") > 0";
            if (count(q.str()) > 0)
                found.push_back(where.toStdString());
        }
        return found;
    }

    // What the server received on the context's connection, from its general log.
    void startGeneralLog()
    {
        sql("TRUNCATE TABLE mysql.general_log");
        sql("SET GLOBAL log_output = 'TABLE'");
        sql("SET GLOBAL general_log = 'ON'");
    }
    std::vector<QString> received(DatabaseContext *ctx)
    {
        return column("SELECT CONVERT(argument USING utf8mb4) FROM mysql.general_log WHERE command_type = 'Query' "
                      "AND thread_id = "
                      + std::to_string(ctx->getConnection()->thread_id()) + " ORDER BY event_time");
    }

    // What BenutzerHelper left in the query log and the event log of the context's session, after the mark.
    std::vector<QString> queries(DatabaseContext *ctx, qlonglong after = 0)
    {
        return column("SELECT query FROM QueryLog WHERE location = 'BenutzerHelper' AND queryType = 1908 AND session = "
                      + std::to_string(ctx->getSession()->getId()) + " AND id > " + std::to_string(after)
                      + " ORDER BY id");
    }
    std::vector<QString> events(DatabaseContext *ctx, qlonglong after = 0)
    {
        return column("SELECT text FROM EventLog WHERE location = 'BenutzerHelper' AND category = 9 AND session = "
                      + std::to_string(ctx->getSession()->getId()) + " AND id > " + std::to_string(after)
                      + " ORDER BY id");
    }
    qlonglong lastQuery() { return count("SELECT IFNULL(MAX(id), 0) FROM QueryLog"); }
    qlonglong lastEvent() { return count("SELECT IFNULL(MAX(id), 0) FROM EventLog"); }

    std::vector<QString> names;
};
