// The CSV writer on a whole table of 99,900 members of 100 clubs (every column, references by
// their keys) beside `mariadb --batch` writing the same columns and joins into a file, as a ratio.
#include "BenchSupport.h"
#include "CSVDataExporter.h"
#include "DataSet.h"
#include "DatabaseContext.h"
#include "Process.h"
#include "TestDatabase.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <mysql++.h>
#include <stdexcept>

namespace {

const char *const kProgram = "bench_csv_export";
// With 1 + seq % kClubs every club from 1 to 100 gets the same count: 99,900 / 100 = 999 members
// each.
constexpr int kClubs = 100;
constexpr int kMembers = 99900;
constexpr int kRuns = 3;

// Members are deleted before clubs and clubs inserted before members, since Mitglied.verein refers
// to Verein ids. The clubs get explicit ids 1 to 100, which matches the 1 + seq % kClubs the
// members use. seq_1_to_N is MariaDB's sequence table of the numbers 1 to N.
void fill(mysqlpp::Connection &c)
{
    c.query("DELETE FROM Mitglied").execute();
    c.query("DELETE FROM Verein").execute();
    mysqlpp::Query clubs = c.query();
    clubs << "INSERT INTO Verein (id, vereinsNummerKomplett, name, ort) SELECT seq, CONCAT('V-', seq), "
             "CONCAT('Fotoklub ', seq), 'Graz' FROM seq_1_to_" << kClubs;
    clubs.execute();
    mysqlpp::Query members = c.query();
    // Every member gets the smallest CodeValue id as mitgliedsArt, so that join finds a row. The
    // nachname holds a quote and a semicolon, so the writer's quoting is exercised.
    members << "INSERT INTO Mitglied (vorname, nachname, ort, strasse, plz, datumGeburt, datumEintritt, verein, "
               "mitgliedsArt, mitgliedsNummerSchluessel, mitgliedsNummerKomplett) SELECT CONCAT('Vorname ', seq), "
               "CONCAT('Nach\"name; ', seq), 'Graz', 'Hauptplatz 1', '8010', '1970-01-01' + INTERVAL (seq % 9000) DAY, "
               "'2001-01-01' + INTERVAL (seq % 3000) DAY, 1 + seq % " << kClubs
            << ", (SELECT MIN(id) FROM CodeValue), CONCAT('S-', seq), CONCAT('K-', seq) FROM seq_1_to_" << kMembers;
    members.execute();
}

// The same columns the export writes for Mitglied, with the same joins.
const char *kPlainSelect =
    "SELECT m.datumGeburt, m.anrede, m.titel, m.vorname, m.nachname, m.email, m.homepage, m.skype, m.telefon, "
    "m.mobil, m.strasse, m.plz, m.ort, st.name, s.name, v.vereinsNummerKomplett, mat.name, ma.name, "
    "m.mitgliedsNummerImVerein, m.mitgliedsNummerKomplett, m.mitgliedsNummerSchluessel, jt.name, j.name, "
    "m.datumEintritt, m.datumAustritt, m.beitragBezahltBis, htm.mitgliedsNummerSchluessel, ht.titel, htat.name, "
    "hta.name FROM Mitglied m LEFT JOIN CodeValue s ON m.staat = s.id LEFT JOIN CodeType st ON s.type = st.id "
    "LEFT JOIN Verein v ON m.verein = v.id LEFT JOIN CodeValue ma ON m.mitgliedsArt = ma.id LEFT JOIN CodeType mat "
    "ON ma.type = mat.id LEFT JOIN CodeValue j ON m.jugend = j.id LEFT JOIN CodeType jt ON j.type = jt.id LEFT JOIN "
    "FotographischerTitel ht ON m.hoechsterTitel = ht.id LEFT JOIN Mitglied htm ON ht.mitglied = htm.id LEFT JOIN "
    "CodeValue hta ON ht.art = hta.id LEFT JOIN CodeType htat ON hta.type = htat.id";

// The table is filled once, untimed, before any run, so every run of either variant reads the same
// rows.
void timed()
{
    auto admin = bench::plainConnection();
    fill(*admin);
    auto ctx = bench::openContext();
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary directory");
    const QString ours = dir.filePath(QStringLiteral("ours.csv"));
    // The password goes in the MYSQL_PWD environment variable, not on the command line. The select
    // sits in single quotes; it contains none itself. Each run overwrites plain.tsv.
    const std::string plainCommand = "MYSQL_PWD='" + TestDatabase::rootPassword().toStdString()
                                     + "' mariadb --batch -h 127.0.0.1 -P " + std::to_string(TestDatabase::port())
                                     + " -u root mdb -e '" + kPlainSelect + "' > "
                                     + dir.filePath(QStringLiteral("plain.tsv")).toStdString();
    const bench::PairTiming timing = bench::interleave(
        kRuns, 1, 0,
        [&](int) {
            // A new data set for each run, asking for the whole Mitglied table.
            DataSet set;
            set.addCompleteEntity(QStringLiteral("Mitglied"));
            CSVDataExporter().exportToFile(ctx.get(), ours, &set);
        },
        [&](int) {
            // A non-zero shell status throws, which ends the benchmark rather than timing a failed
            // export.
            if (std::system(plainCommand.c_str()) != 0)
                throw std::runtime_error("mariadb --batch failed");
        });
    bench::report(kProgram, "export of a whole table, 99,900 Mitglied, 30 columns", "mariadb --batch, same joins",
                  timing);
}

} // namespace

int main()
{
    platform::initialiseProcess();
    return bench::run(kProgram, timed);
}
