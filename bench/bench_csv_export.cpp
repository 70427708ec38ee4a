// The CSV writer on a whole table of 99,900 members of 100 clubs (every column, references by
// their keys) beside `mariadb --batch` writing the same columns and joins into a file, as a ratio.
#include "CSVDataExporter.h"
#include "DataSet.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Process.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mysql++.h>

namespace {

constexpr int kClubs = 100;
constexpr int kMembers = 99900;

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::unique_ptr<DatabaseContext> openContext()
{
    auto *v = new DatenbankVerbindung();
    v->setBenutzername(QStringLiteral("root"));
    v->setPassword(TestDatabase::rootPassword());
    v->setConnectionURL(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
    v->setDbName(QStringLiteral("mdb"));
    return std::make_unique<DatabaseContext>(v, nullptr);
}

void fill(mysqlpp::Connection &c)
{
    c.query("DELETE FROM Mitglied").execute();
    c.query("DELETE FROM Verein").execute();
    mysqlpp::Query clubs = c.query();
    clubs << "INSERT INTO Verein (id, vereinsNummerKomplett, name, ort) SELECT seq, CONCAT('V-', seq), "
             "CONCAT('Fotoklub ', seq), 'Graz' FROM seq_1_to_" << kClubs;
    clubs.execute();
    mysqlpp::Query members = c.query();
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

} // namespace

int main()
{
    platform::initialiseProcess();
    std::unique_ptr<mysqlpp::Connection> root = TestDatabase::connectRoot();
    fill(*root);
    auto ctx = openContext();
    const QString dir = QDir::temp().filePath(QStringLiteral("mirol-bench-export"));
    QDir().mkpath(dir);

    auto start = std::chrono::steady_clock::now();
    {
        DataSet set;
        set.addCompleteEntity(QStringLiteral("Mitglied"));
        CSVDataExporter().exportToFile(ctx.get(), dir + QStringLiteral("/ours.csv"), &set);
    }
    const double ours = seconds(start);

    const std::string command = "MYSQL_PWD='" + TestDatabase::rootPassword().toStdString()
                                + "' mariadb --batch -h 127.0.0.1 -P " + std::to_string(TestDatabase::port())
                                + " -u root mdb -e '" + kPlainSelect + "' > " + dir.toStdString() + "/plain.tsv";
    start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double plain = seconds(start);

    std::printf("export the whole Mitglied table (%d rows, %lld / %lld bytes): ours %.2f s, mariadb --batch %.2f s, "
                "ratio %.2f%s\n",
                kMembers, QFileInfo(dir + QStringLiteral("/ours.csv")).size(),
                QFileInfo(dir + QStringLiteral("/plain.tsv")).size(), ours, plain, ours / plain,
                status == 0 ? "" : " (mariadb failed)");
    QDir(dir).removeRecursively();
    return 0;
}
