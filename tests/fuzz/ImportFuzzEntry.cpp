/*
 * Each fuzz input is written to x.csv and run through CSVDataImporter against the test MySQL
 * server. A process-wide Server, built on the first input, connects as root and records the base
 * tables of mdb. It then copies them as found, adds the fuzz_import user and its accounts, empties
 * the log settings, and copies them again as the start state with their checksums and account
 * list. After each input, a failed import must leave every checksum and account as at the start,
 * while a successful one is undone by backToStart. The destructor restores the tables as found.
 */
#include "ImportFuzzEntry.h"

#include "CSVDataImporter.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Exception.h"
#include "ImportResult.h"
#include "NoSuchPrivilegeException.h"
#include "OpenDescriptors.h"
#include "PersistenceException.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mysql++.h>
#include <set>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "fuzz_import: %s\n", what.c_str());
    std::abort();
}

// Surrounding whitespace such as a trailing newline is trimmed. Text that does not parse as a
// number gives port 0.
unsigned port()
{
    QFile f(qEnvironmentVariable("MIROL_TEST_DB_DIR") + QStringLiteral("/port"));
    if (!f.open(QIODevice::ReadOnly))
        fail("no test server: MIROL_TEST_DB_DIR/port cannot be read");
    return QString::fromLatin1(f.readAll()).trimmed().toUInt();
}

// The environment variable wins over the stored setting. With neither present, the password is
// empty.
QString rootPassword()
{
    if (qEnvironmentVariableIsSet("MIROL_ROOT_PASSWORD"))
        return qEnvironmentVariable("MIROL_ROOT_PASSWORD");
    return QSettings(QStringLiteral("Mirol"), QStringLiteral("Mirol"))
        .value(QStringLiteral("CommandLine/rootPassword"))
        .toString();
}

// The server beside the import: a root connection, the tables of mdb, two copies of them (as
// found, and as every input starts), and the context of a GUI user (not root) the imports run on.
class Server
{
public:
    // FOREIGN_KEY_CHECKS is set to 0 on this root session, so restore can empty and refill tables
    // in any order. kFound is copied before the user, accounts and log settings change, and kStart
    // after, so every input starts with the fuzz user present and the logs silenced.
    Server()
    {
        connection = std::make_unique<mysqlpp::Connection>(true);
        connection->set_option(new mysqlpp::SetCharsetNameOption("utf8mb4"));
        connection->connect("mdb", "127.0.0.1", "root", rootPassword().toUtf8().constData(), port());
        sql("SET FOREIGN_KEY_CHECKS = 0");
        // The Table_type filter leaves views out, so only base tables are copied, checksummed and
        // restored.
        for (const mysqlpp::Row &row : connection->query("SHOW FULL TABLES WHERE Table_type = 'BASE TABLE'").store())
            tables.push_back(std::string(row[0].data(), row[0].length()));
        copy(kFound);
        // The password is new in each process because the accounts are dropped and created again
        // below.
        const std::string password = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        sql("DELETE FROM Benutzer WHERE benutzername = 'fuzz_import'");
        sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('fuzz_import', TRUE, FALSE)");
        // Both host names get an account with the same password and grants, so the login succeeds
        // whichever of the two the server matches.
        for (const char *host : kHosts) {
            const std::string account = std::string("'mdb_fuzz_import'@'") + host + "'";
            sql("DROP USER IF EXISTS " + account);
            sql("CREATE USER " + account + " IDENTIFIED BY '" + password + "'");
            sql("GRANT SELECT, INSERT, UPDATE, DELETE ON mdb.* TO " + account);
        }
        // Silent: no log line of the import reaches the database or standard output.
        sql("DELETE FROM EventLogSettings");
        sql("DELETE FROM QueryLogSettings");
        auto *verbindung = new DatenbankVerbindung();
        verbindung->setBenutzername(QStringLiteral("fuzz_import"));
        verbindung->setPassword(QString::fromStdString(password));
        verbindung->setConnectionURL(QStringLiteral("127.0.0.1:%1").arg(port()));
        verbindung->setDbName(QStringLiteral("mdb"));
        // The context logs in as fuzz_import rather than root, so imports are limited to SELECT,
        // INSERT, UPDATE and DELETE on mdb.
        context = std::make_unique<DatabaseContext>(verbindung, nullptr);
        copy(kStart);
        // These checksums describe the kStart copy, which is the state backToStart restores and
        // failed imports are compared against.
        start = checksums();
        startAccounts = accounts();
    }
    ~Server()
    {
        // The context is destroyed before the tables are restored and its accounts dropped.
        context.reset();
        restore(kFound, tables);
        for (const char *host : kHosts)
            sql(std::string("DROP USER IF EXISTS 'mdb_fuzz_import'@'") + host + "'");
        for (const char *copyName : {kFound, kStart})
            sql(std::string("DROP DATABASE IF EXISTS ") + copyName);
    }

    DatabaseContext *ctx() { return context.get(); }

    // A single CHECKSUM TABLE statement covers all tables. The keys are the names the server
    // returns, for example "mdb.Benutzer". A null checksum is stored as the text "NULL" so that
    // maps still compare.
    std::map<std::string, std::string> checksums()
    {
        std::string statement = "CHECKSUM TABLE ";
        for (std::size_t i = 0; i < tables.size(); ++i)
            statement += (i ? ", mdb." : "mdb.") + tables[i];
        std::map<std::string, std::string> sums;
        for (const mysqlpp::Row &row : connection->query(statement).store())
            sums[std::string(row[0].data(), row[0].length())] =
                row[1].is_null() ? "NULL" : std::string(row[1].data(), row[1].length());
        return sums;
    }
    // The names are quoted as 'user'@'host' so they can go straight into DROP USER.
    std::set<std::string> accounts()
    {
        std::set<std::string> names;
        for (const mysqlpp::Row &row : connection->query("SELECT user, host FROM mysql.user").store())
            names.insert("'" + std::string(row[0].data(), row[0].length()) + "'@'" +
                         std::string(row[1].data(), row[1].length()) + "'");
        return names;
    }

    // Every table whose checksum differs from the start, and every new account, as at the start.
    void backToStart()
    {
        // Only tables whose checksum moved are copied back, which keeps a successful input cheap.
        const std::map<std::string, std::string> now = checksums();
        std::vector<std::string> changed;
        for (const std::string &table : tables)
            if (now.at("mdb." + table) != start.at("mdb." + table))
                changed.push_back(table);
        restore(kStart, changed);
        for (const std::string &account : accounts())
            if (!startAccounts.count(account))
                sql("DROP USER " + account);
        // Codes are reloaded only when CodeType or CodeValue was restored, so the context matches
        // the restored rows.
        bool codes = false;
        for (const std::string &table : changed)
            codes |= table == "CodeType" || table == "CodeValue";
        if (codes)
            context->reloadCodes();
    }

    const std::map<std::string, std::string> &startSums() const { return start; }
    const std::set<std::string> &startAccountNames() const { return startAccounts; }

private:
    static constexpr const char *kFound = "mirol_fuzz_found";
    static constexpr const char *kStart = "mirol_fuzz_start";
    static constexpr const char *kHosts[] = {"localhost", "127.0.0.1"};

    void sql(const std::string &statement) { connection->query(statement).execute(); }
    // The copy is dropped first, so a copy database left over from an aborted process does not
    // stop the CREATE.
    void copy(const char *copyName)
    {
        sql(std::string("DROP DATABASE IF EXISTS ") + copyName);
        sql(std::string("CREATE DATABASE ") + copyName);
        for (const std::string &table : tables)
            sql(std::string("CREATE TABLE ") + copyName + "." + table + " AS SELECT * FROM mdb." + table);
    }
    // Rows are deleted and reinserted from the copy. Foreign-key checks are off on this
    // connection, so the order of `which` does not matter.
    void restore(const char *copyName, const std::vector<std::string> &which)
    {
        for (const std::string &table : which) {
            sql("DELETE FROM mdb." + table);
            sql("INSERT INTO mdb." + table + " SELECT * FROM " + copyName + "." + table);
        }
    }

    std::unique_ptr<mysqlpp::Connection> connection;
    std::vector<std::string> tables;
    std::unique_ptr<DatabaseContext> context;
    std::map<std::string, std::string> start;
    std::set<std::string> startAccounts;
};

// The instance is created on the first input and destroyed at normal exit. After an abort its
// destructor never runs, so the server keeps the fuzz accounts and changed tables.
Server &server()
{
    static Server instance;
    return instance;
}

// The import's own failures: the three kinds the command line reports.
template <typename Step> bool ownFailure(Step step)
{
    // The function returns false when the step completes and true for the three exception kinds
    // the import reports. Any other exception aborts, with its message when it is a
    // std::exception.
    try {
        step();
        return false;
    } catch (const Exception &) {
    } catch (const PersistenceException &) {
    } catch (const NoSuchPrivilegeException &) {
    } catch (const std::exception &e) {
        fail(std::string("a foreign exception left the import: ") + e.what());
    } catch (...) {
        fail("an unknown exception left the import");
    }
    return true;
}

} // namespace

int runImportInput(const uint8_t *data, size_t size)
{
    Server &db = server();
    // The temporary folder and x.csv are removed when the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.csv"));
    {
        // The inner block closes the file before the descriptor count and before the importer
        // opens it.
        QFile input(path);
        if (!input.open(QIODevice::WriteOnly) ||
            input.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            fail("cannot write the input");
    }
    const int descriptors = openDescriptors();
    // The outcome of reading the meta lines is ignored. Only a foreign exception from it aborts,
    // and the import runs either way.
    ownFailure([&] {
        CSVDataImporter reader;
        QFile file(path);
        reader.extractMetaInformation(db.ctx(), &file);
    });
    std::unique_ptr<ImportResult> result;
    const bool failed = ownFailure([&] {
        CSVDataImporter importer;
        result.reset(importer.import(db.ctx(), path));
    });
    if (openDescriptors() != descriptors)
        fail("a descriptor stayed open");
    // Earlier inputs were either verified unchanged or reset, so the database is at the start
    // state when each input begins, and any difference here comes from this import.
    if (failed) {
        const std::map<std::string, std::string> now = db.checksums();
        for (const auto &[table, sum] : db.startSums())
            if (now.at(table) != sum)
                fail("a failed import changed " + table);
        if (db.accounts() != db.startAccountNames())
            fail("a failed import changed the server accounts");
    } else {
        // A successful import may change tables and accounts, so they are reset before the next
        // input.
        db.backToStart();
    }
    return 0;
}
