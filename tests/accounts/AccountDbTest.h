/*
 * Gives database tests helpers for real server accounts named "mdb_" plus a user name: the hosts
 * they exist for, their table grants on mdb, whether a password logs in, which text columns hold a
 * given text, and what BenutzerHelper wrote to QueryLog and EventLog. The expected grants come
 * from one table, kRows, which profile::of turns into four Grants maps, one per user kind. Tests
 * push each name they create an account for into names, and TearDown drops those accounts before
 * the base class tears down.
 */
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

// What SHOW GRANTS lists for each table of mdb: the privileges, by table name.
using Grants = std::map<std::string, std::string>;

// The four privilege profiles, table by table, as the users' kinds call for them.
namespace profile {
// A null entry means the kind gets nothing on that table, and profile::of leaves such a table out
// of the map instead of storing an empty text.
inline const char *const no = nullptr;
// The texts must be spelled and ordered as SHOW GRANTS prints them, because the maps built from
// them are compared as strings with what grants() reads back.
inline const char *const full = "SELECT, INSERT, UPDATE, DELETE";
inline const char *const read = "SELECT";
inline const char *const insert = "INSERT";
inline const char *const insertUpdate = "INSERT, UPDATE";
inline const char *const readInsert = "SELECT, INSERT";
// One table and one privilege text per user kind; profile::of picks a column through a pointer to
// member.
struct Row
{
    const char *table;
    const char *standard;
    const char *web;
    const char *minimal;
    const char *root;
};
// clang-format off
inline const Row kRows[] = {
    {"Benutzer",                      read,         read,         read,         full},
    {"Bild",                          full,         full,         no,           full},
    {"BildDaten",                     full,         full,         no,           full},
    {"CodeType",                      read,         read,         read,         full},
    {"CodeValue",                     read,         read,         read,         full},
    {"DataModelInfo",                 read,         read,         read,         full},
    {"Durchgang",                     full,         no,           no,           full},
    {"EinzelWertung",                 full,         no,           no,           full},
    {"EventLog",                      insert,       insert,       insert,       readInsert},
    {"EventLogCategory",              read,         read,         read,         full},
    {"EventLogSettings",              read,         read,         read,         full},
    {"ExternerJuror",                 full,         no,           no,           full},
    {"FotographischerTitel",          full,         read,         no,           full},
    {"Funktionstraeger",              full,         read,         no,           full},
    {"GlobaleEinstellung",            read,         read,         read,         full},
    {"JuriertBei",                    full,         no,           no,           full},
    {"Jurierung",                     full,         no,           no,           full},
    {"SpartenJurierung",              full,         no,           no,           full},
    {"Mitglied",                      full,         full,         no,           full},
    {"QueryLog",                      insert,       insert,       insert,       readInsert},
    {"QueryLogSettings",              read,         read,         read,         full},
    {"Session",                       insertUpdate, insertUpdate, insertUpdate, full},
    {"Sparte",                        full,         read,         no,           full},
    {"StatistikData",                 full,         read,         no,           full},
    {"TeilnehmerKombinationsWertung", full,         no,           no,           full},
    {"TeilnehmerWertung",             full,         no,           no,           full},
    {"Verein",                        full,         read,         no,           full},
    {"VereinsDatenBerechtigung",      read,         read,         read,         full},
    {"VereinsKombinationsWertung",    full,         no,           no,           full},
    {"VereinsWertung",                full,         no,           no,           full},
    {"Wertung",                       full,         no,           no,           full},
    {"Wettbewerb",                    full,         read,         no,           full},
    {"WettbewerbsTeilnahme",          full,         full,         no,           full},
};
// clang-format on
inline Grants of(const char *const Row::*kind)
{
    // Walks kRows in order and keeps only rows whose chosen column is non-null; for &Row::minimal,
    // Bild (no) is skipped while Benutzer maps to "SELECT". A table named twice would overwrite
    // its earlier entry.
    Grants grants;
    for (const Row &row : kRows)
        if (row.*kind)
            grants[row.table] = row.*kind;
    return grants;
}
} // namespace profile

// Namespace-scope const objects have internal linkage, so each translation unit that includes this
// header builds its own copies from kRows.
const Grants kStandard = profile::of(&profile::Row::standard);
const Grants kWeb = profile::of(&profile::Row::web);
const Grants kMinimal = profile::of(&profile::Row::minimal);
const Grants kRoot = profile::of(&profile::Row::root);

class AccountDbTest : public CoreDbTest
{
protected:
    // IF EXISTS lets a name whose account was never created, or was already dropped by the test,
    // pass without an error; a name pushed twice is harmless for the same reason. The drops run
    // before the base TearDown.
    void TearDown() override
    {
        for (const QString &name : names)
            sql("DROP USER IF EXISTS '" + account(name) + "'");
        CoreDbTest::TearDown();
    }

    // "hans" becomes "mdb_hans"; the name goes through toStdString, so non-ASCII letters arrive as
    // UTF-8.
    static std::string account(const QString &name) { return "mdb_" + name.toStdString(); }

    // The table privileges of the account on mdb, as the server lists them.
    Grants grants(const QString &name)
    {
        // Only the '%' host is asked for, so grants an account holds for other hosts are not seen
        // here.
        Grants result;
        const std::string on = " ON `mdb`.`";
        for (const QString &line : column("SHOW GRANTS FOR '" + account(name) + "'@'%'")) {
            const std::string grant = line.toStdString();
            // Lines without " ON `mdb`.`", such as a grant on *.*, are skipped.
            const std::size_t at = grant.find(on);
            if (at == std::string::npos)
                continue;
            const std::size_t start = at + on.size();
            // The table name runs up to the next backtick: "GRANT SELECT, INSERT ON
            // `mdb`.`EventLog` TO ..." gives table "EventLog".
            const std::string table = grant.substr(start, grant.find('`', start) - start);
            // A table listed twice would otherwise overwrite silently; the expectation reports the
            // line instead.
            EXPECT_EQ(result.count(table), 0u) << grant;
            // The privilege text lies between the six characters of "GRANT " and " ON", giving
            // "SELECT, INSERT" in the example above.
            result[table] = grant.substr(6, at - 6); // after "GRANT "
        }
        return result;
    }

    std::vector<QString> hosts(const QString &name)
    {
        // mysqlpp::quote escapes and quotes the account name; one entry per host row comes back,
        // so an empty vector means no account exists.
        mysqlpp::Query q = root().query();
        q << "SELECT host FROM mysql.user WHERE user = " << mysqlpp::quote << account(name);
        return column(q.str());
    }

    static bool canLogin(const QString &name, const QString &password)
    {
        // A separate connection built with exceptions turned off, so a refused login yields false
        // instead of throwing; it is static because it needs no fixture state.
        mysqlpp::Connection c(false);
        // The connection character set is set before connecting; the password is passed as its
        // UTF-8 bytes.
        c.set_option(new mysqlpp::SetCharsetNameOption("utf8mb4"));
        return connectReleasingOnFailure(c, "mdb", "127.0.0.1", account(name).c_str(), password.toUtf8().constData(),
                                         TestDatabase::port());
    }

    // The tables and columns of mdb whose text holds the given text (compared byte for byte).
    std::vector<std::string> holding(const QString &text)
    {
        // First lists every char, varchar and text column of mdb as "Table.column", then counts
        // per column the rows holding the text; an entry in the result means at least one row
        // matched.
        std::vector<std::string> found;
        for (const QString &where :
             column("SELECT CONCAT(table_name, '.', column_name) FROM information_schema.columns WHERE table_schema "
                    "= 'mdb' AND data_type IN ('char', 'varchar', 'text', 'mediumtext', 'longtext')")) {
            // The table part ends at the first dot and the column part is everything after it.
            const std::string table = where.section(QLatin1Char('.'), 0, 0).toStdString();
            const std::string col = where.section(QLatin1Char('.'), 1).toStdString();
            mysqlpp::Query q = root().query();
            // LOCATE with BINARY matches bytes, so case or accent differences do not count as a
            // hit.
            q << "SELECT COUNT(*) FROM " << table << " WHERE LOCATE(BINARY " << mysqlpp::quote << text.toStdString()
              << ", " << col << ") > 0";
            if (count(q.str()) > 0)
                found.push_back(where.toStdString());
        }
        return found;
    }

    // What BenutzerHelper left in the query log and the event log of the context's session, after the mark.
    std::vector<QString> queries(DatabaseContext *ctx, qlonglong after = 0)
    {
        // Only rows of this session, with location 'BenutzerHelper' and the queryType shown, and
        // with an id above the mark; ordering by id keeps them in the order they were logged.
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
    // IFNULL turns an empty log into 0, and a mark of 0 lets queries() and events() return every
    // matching row. The maximum is taken across all sessions and locations, which is enough for a
    // mark because queries() and events() filter afterwards.
    qlonglong lastQuery() { return count("SELECT IFNULL(MAX(id), 0) FROM QueryLog"); }
    qlonglong lastEvent() { return count("SELECT IFNULL(MAX(id), 0) FROM EventLog"); }

    // Names whose "mdb_" accounts TearDown drops; tests fill it as they create users.
    std::vector<QString> names;
};
