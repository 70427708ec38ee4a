// The business export (every business table, full format) of a database of 100 clubs and 99,900
// members into a CSV file, beside `mariadb --batch` running the same SELECTs (the same columns and
// joins, captured from our run) into a file, as a ratio.
#include "BenchSupport.h"
#include "DatabaseContext.h"
#include "ExportHelper.h"
#include "Process.h"
#include "TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <mysql++.h>
#include <stdexcept>

namespace {

const char *const kProgram = "bench_business_export";
constexpr int kClubs = 100;
// Clubs and members that fill creates; the members are spread over all clubs.
constexpr int kMembers = 99900;
constexpr int kRuns = 3;

// Replaces all Mitglied and Verein rows; members are deleted first, since they refer to a club
// through verein.
void fill(mysqlpp::Connection &c)
{
    bench::exec(c, "DELETE FROM Mitglied");
    bench::exec(c, "DELETE FROM Verein");
    mysqlpp::Query clubs = c.query();
    // seq_1_to_N is MariaDB's sequence table of 1..N; club 1 has no dachverband, and clubs 2..100
    // name club 1.
    clubs << "INSERT INTO Verein (id, vereinsNummerKomplett, name, ort, dachverband) SELECT seq, CONCAT('V-', seq), "
             "CONCAT('Fotoklub ', seq), 'Graz', IF(seq > 1, 1, NULL) FROM seq_1_to_" << kClubs;
    clubs.execute();
    mysqlpp::Query members = c.query();
    // Member seq goes to club 1 + seq % 100, so member 250 goes to club 51. The surname holds a
    // double quote and a semicolon, which both outputs have to carry through.
    members << "INSERT INTO Mitglied (vorname, nachname, ort, strasse, plz, datumGeburt, datumEintritt, verein, "
               "mitgliedsArt, staat, mitgliedsNummerSchluessel, mitgliedsNummerKomplett) SELECT CONCAT('Vorname ', seq), "
               "CONCAT('Nach\"name; ', seq), 'Graz', 'Hauptplatz 1', '8010', '1970-01-01' + INTERVAL (seq % 9000) DAY, "
               "'2001-01-01' + INTERVAL (seq % 3000) DAY, 1 + seq % " << kClubs
            << ", 1101, 1201, CONCAT('S-', seq), CONCAT('K-', seq) FROM seq_1_to_" << kMembers;
    members.execute();
}

// The reads of our export as one script for the plain client.
std::string plainScript(const std::vector<std::string> &statements)
{
    std::string script;
    // Only SELECT and SHOW statements are kept, each ended with ";" and a newline for the client's
    // batch input.
    for (const std::string &statement : statements)
        if (statement.rfind("SELECT", 0) == 0 || statement.rfind("SHOW", 0) == 0)
            script += statement + ";\n";
    // A script without reads would make the plain side measure nothing, so it stops the benchmark.
    if (script.empty())
        throw std::runtime_error("the export sent no SELECT");
    return script;
}

void timed()
{
    auto admin = bench::plainConnection();
    // The settings tables are saved and seeded before the business data is replaced.
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    settings.seed("QueryLogSettings");
    fill(*admin);
    auto ctx = bench::openContext();
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary directory");
    const QString ours = dir.filePath(QStringLiteral("ours.csv"));

    // The first export runs under capture and is not timed; it supplies the statements that the
    // plain client replays.
    std::vector<std::string> sent;
    {
        bench::StatementCapture capture;
        ExportHelper::exportiereFachlicheDaten(ctx.get(), ours);
        sent = capture.statementsOf(ctx->getConnection()->thread_id());
    }
    const std::string script = dir.filePath(QStringLiteral("plain.sql")).toStdString();
    std::ofstream(script) << plainScript(sent);
    // The password goes in MYSQL_PWD instead of on the command line; the script is fed on stdin
    // and the rows go to plain.tsv.
    const std::string plainCommand = "MYSQL_PWD='" + TestDatabase::rootPassword().toStdString()
                                     + "' mariadb --batch -h 127.0.0.1 -P " + std::to_string(TestDatabase::port())
                                     + " -u root mdb < " + script + " > "
                                     + dir.filePath(QStringLiteral("plain.tsv")).toStdString();
    // Three runs per variant, one per round, with no warm-up; each export rewrites ours.csv.
    const bench::PairTiming timing = bench::interleave(
        kRuns, 1, 0, [&](int) { ExportHelper::exportiereFachlicheDaten(ctx.get(), ours); },
        [&](int) {
            // A non-zero status from the shell command stops the benchmark.
            if (std::system(plainCommand.c_str()) != 0)
                throw std::runtime_error("mariadb --batch failed");
        });
    // The two file sizes show whether both sides wrote a comparable amount of data.
    std::printf("%s: %lld bytes written by the export, %lld by the plain client\n", kProgram,
                qlonglong(QFile(ours).size()), qlonglong(QFile(dir.filePath(QStringLiteral("plain.tsv"))).size()));
    bench::report(kProgram, "business export, 100 Verein, 99,900 Mitglied", "mariadb --batch, same SELECTs",
                  timing);
}

} // namespace

int main()
{
    platform::initialiseProcess();
    return bench::run(kProgram, timed);
}
