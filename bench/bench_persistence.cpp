// Times the persistence core against the plain client library on the same statements, in the same
// run, on the server that scripts/bench.sh starts. Prints milliseconds per operation and ratios.
#include "ConnectionOptions.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliedersucheSearchModel.h"
#include "SQLText.h"
#include "TestDatabase.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <mysql++.h>
#include "Process.h"

namespace {

// Connects as root to database mdb on the loopback address, with the options setConnectionOptions
// applies set before connect; the true argument makes mysql++ throw on failure instead of
// returning an error, so a failed connect stops the benchmark.
std::unique_ptr<mysqlpp::Connection> plainConnection()
{
    auto c = std::make_unique<mysqlpp::Connection>(true);
    setConnectionOptions(*c);
    c->connect("mdb", "127.0.0.1", "root", TestDatabase::rootPassword().toUtf8().constData(), TestDatabase::port());
    return c;
}

// Builds the core's connection settings from the same root password and port the plain client
// uses, so both sides reach the same server and database user; the context lives only as long as
// the returned pointer.
std::unique_ptr<DatabaseContext> openContext()
{
    auto *verbindung = new DatenbankVerbindung();
    verbindung->setBenutzername(QStringLiteral("root"));
    verbindung->setPassword(TestDatabase::rootPassword());
    verbindung->setConnectionURL(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
    return std::make_unique<DatabaseContext>(verbindung, nullptr);
}

// Times operation once as a whole and divides by n, so operation must itself loop n times: 100
// openings taking 250 ms give 2.5 ms per op.
double millisPerOp(int n, const std::function<void()> &operation)
{
    QElapsedTimer timer;
    timer.start();
    operation();
    return double(timer.nsecsElapsed()) / 1e6 / n;
}

// The ratio is core over plain, so above 1 means the core is slower; a plain time of zero yields
// an infinite or undefined ratio.
void report(const char *what, int n, double ours, double plain)
{
    std::printf("%-44s %6d ops  core %9.3f ms/op  plain %9.3f ms/op  ratio %5.2f\n", what, n, ours, plain,
                ours / plain);
}

// Sends the statement text through writeUtf8 and executes it without fetching rows, which suits
// INSERTs only.
void exec(mysqlpp::Connection &c, const QString &statement)
{
    mysqlpp::Query q = c.query();
    writeUtf8(q, statement);
    q.execute();
}

// What opening a context sends, written by hand for the plain client: connect, the data-model row,
// the session row, the user, every code list, the log settings (with the three log rows the
// reloads write under the seeded settings), the mode and the permission rows.
void plainOpenClose()
{
    auto c = plainConnection();
    // Each SELECT is stored, so its rows are fetched as the core would fetch them, not just sent.
    c->query("SELECT * FROM DataModelInfo datamodelinfo").store();
    c->query("INSERT INTO Session SET create_tist = NOW(), mut_tist = NOW(), start_tist = NOW(), "
             "dataModelVersion = '1.37', ormicaVersion = '0.8', programVersion = '1.37.20', benutzername = 'root', "
             "hostname = 'bench', connectionURL = '127.0.0.1', ostype = 'linux', osversion = 'bench'")
        .execute();
    c->query("SELECT * FROM Benutzer benutzer WHERE benutzer.benutzername = 'root'").store();
    mysqlpp::StoreQueryResult types = c->query("SELECT * FROM CodeType codetype").store();
    for (const mysqlpp::Row &type : types) {
        mysqlpp::Query q = c->query();
        // Uses the first column of each CodeType row as the type key, giving one query per code
        // list as the context reads them.
        q << "SELECT * FROM CodeValue codevalue WHERE codevalue.type = " << type[0].c_str();
        q.store();
    }
    c->query("SELECT * FROM EventLogCategory eventlogcategory").store();
    c->query("SELECT * FROM EventLogSettings eventlogsettings").store();
    // Three log rows, matching what the context's reloads write while the log settings are seeded.
    for (int i = 0; i < 3; ++i)
        c->query("INSERT INTO EventLog SET create_tist = NOW(), mut_tist = NOW(), category = 15, level = 7, "
                 "location = 'QueryLogger', text = 'bench'")
            .execute();
    c->query("SELECT * FROM QueryLogSettings querylogsettings").store();
    c->query("SELECT * FROM GlobaleEinstellung globaleeinstellung WHERE globaleeinstellung.name LIKE "
             "'DatenBerechtigungsModus'")
        .store();
    c->query("SELECT * FROM VereinsDatenBerechtigung vereinsdatenberechtigung WHERE "
             "vereinsdatenberechtigung.benutzer = 1")
        .store();
    // Disconnecting explicitly puts the close into the timed work, as destroying the context does
    // on the core side.
    c->disconnect();
}

void benchOpenClose()
{
    const int n = 100;
    // One untimed round on each side first, so first-connection costs fall outside both
    // measurements.
    openContext(); // warm-up, both sides
    plainOpenClose();
    const double ours = millisPerOp(n, [&] {
        for (int i = 0; i < n; ++i)
            openContext();
    });
    const double plain = millisPerOp(n, [&] {
        for (int i = 0; i < n; ++i)
            plainOpenClose();
    });
    report("open + close a context", n, ours, plain);
}

void benchMembers(const char *label, qlonglong clubOurs, qlonglong clubPlain)
{
    // Each side inserts 10,000 rows into its own club, so the search afterwards counts only its
    // own side's members.
    const int n = 10000;
    auto ctx = openContext();
    auto plain = plainConnection();
    MitgliedController controller;
    const double saveOurs = millisPerOp(n, [&] {
        for (int i = 0; i < n; ++i) {
            Mitglied m;
            m.setVorname(QStringLiteral("Vorname %1").arg(i));
            // The embedded double quotes make both sides escape the name; toSqlLiteral does it for
            // the plain statement.
            m.setNachname(QStringLiteral("Nachname \"%1\"").arg(i));
            m.setVerein(clubOurs);
            m.setMitgliedsArt(1101);
            m.setMitgliedsNummerImVerein(QString::number(i));
            // A fresh Mitglied each time, so every save is an INSERT rather than an update of the
            // previous row.
            controller.save(ctx.get(), &m);
        }
    });
    const double savePlain = millisPerOp(n, [&] {
        for (int i = 0; i < n; ++i)
            exec(*plain, QStringLiteral("INSERT INTO Mitglied SET create_tist = NOW(), mut_tist = NOW(), vorname = ")
                             + toSqlLiteral(QStringLiteral("Vorname %1").arg(i)) + QStringLiteral(", nachname = ")
                             + toSqlLiteral(QStringLiteral("Nachname \"%1\"").arg(i)) + QStringLiteral(", verein = ")
                             + toSqlLiteral(clubPlain)
                             + QStringLiteral(", mitgliedsArt = 1101, mitgliedsNummerImVerein = ")
                             + toSqlLiteral(QString::number(i)));
    });
    std::printf("%s\n", label);
    report("  save one Mitglied (INSERT)", n, saveOurs, savePlain);

    const int searches = 5;
    std::size_t found = 0;
    const double searchOurs = millisPerOp(searches, [&] {
        for (int i = 0; i < searches; ++i) {
            MitgliedersucheSearchModel model;
            model.setVerein(clubOurs);
            std::vector<Mitglied *> rows = controller.search(ctx.get(), &model);
            // Keeps the count of the last search only; all five search the same club and should
            // agree.
            found = rows.size();
            // search hands back heap objects that the caller deletes, and freeing them falls
            // inside the timing.
            for (Mitglied *m : rows)
                delete m;
        }
    });
    std::size_t plainFound = 0;
    const double searchPlain = millisPerOp(searches, [&] {
        for (int i = 0; i < searches; ++i) {
            mysqlpp::Query q = plain->query();
            q << "SELECT mitglied.* FROM Mitglied mitglied WHERE mitglied.verein = " << clubPlain;
            plainFound = q.store().num_rows();
        }
    });
    char what[64];
    // Prints both row counts so a mismatch between the two sides shows beside the timing.
    std::snprintf(what, sizeof what, "  search %zu/%zu Mitglied rows (one SELECT)", found, plainFound);
    report(what, searches, searchOurs, searchPlain);
}

} // namespace

int main()
{
    platform::initialiseProcess();
    benchOpenClose();
    // Clubs 1 and 2 for the run with the seeded log settings; the second run uses 3 and 4 so rows
    // from the first are not searched again.
    benchMembers("10,000 members, seeded log settings (writes go to QueryLog)", 1, 2);
    auto plain = plainConnection();
    // Empties the query log settings before the second run, whose contexts open afterwards and
    // therefore read no query log settings.
    plain->query("DELETE FROM QueryLogSettings").execute();
    benchMembers("10,000 members, no query log", 3, 4);
    return 0;
}
