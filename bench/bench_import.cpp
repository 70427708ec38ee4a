// The import of a generated file of 100 clubs and 99,900 members into the empty tables, beside a
// plain client writing the same rows (their references already resolved to ids) as multi-row
// INSERTs in one transaction, as a ratio. The tables are emptied before every run, untimed.
#include "BenchSupport.h"
#include "CSVDataImporter.h"
#include "DatabaseContext.h"
#include "ImportResult.h"
#include "Process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <mysql++.h>
#include <stdexcept>

namespace {

const char *const kProgram = "bench_import";
constexpr int kClubs = 100;
constexpr int kMembers = 99900;
constexpr int kRuns = 3;
constexpr int kRowsPerStatement = 1000;

// The club number of a member, and its number in the club: six digits, so that club and member
// numbers joined give every member a key of its own.
int clubOf(int member)
{
    return 1 + member % kClubs;
}
int numberOf(int member)
{
    return 100000 + member;
}

QDate geburt(int member)
{
    return QDate(1950 + member % 50, 1 + member % 12, 1 + member % 28);
}

QByteArray file()
{
    QString text = QStringLiteral("\xfeff"
                                  "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n"
                                  "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv;staat.type.name;"
                                  "staat.name;ort\n");
    for (int c = 1; c <= kClubs; ++c)
        text += QStringLiteral("Daten;Verein;%1;%1;Fotoklub %1;false;Staat;AT;Graz\n").arg(c);
    text += QStringLiteral("Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.type.name;mitgliedsArt.name;"
                           "mitgliedsNummerImVerein;jugend.type.name;jugend.name;vorname;nachname;strasse;plz;ort;"
                           "datumGeburt;telefon\n");
    for (int m = 0; m < kMembers; ++m)
        text += QStringLiteral("Daten;Mitglied;%1;Mitgliedsart;Club;%2;Jugend;Nein;Vorname %3;\"Nach\\\"name; %3\";"
                               "Hauptplatz 1;8010;Graz;%4;+43-316-%3\n")
                    .arg(clubOf(m))
                    .arg(numberOf(m))
                    .arg(m)
                    .arg(geburt(m).toString(QStringLiteral("d.M.yyyy")));
    return text.toUtf8();
}

void empty(mysqlpp::Connection &c)
{
    c.query("DELETE FROM Mitglied").execute();
    c.query("DELETE FROM Verein").execute();
}

std::string now()
{
    return "\"" + bench::plainNow() + "\"";
}

// What a plain client sends for the same rows: the clubs, then the members with the clubs' ids
// (read back from the first insert id), the codes' ids known, in one transaction.
void plainInsert(mysqlpp::Connection &c)
{
    c.query("START TRANSACTION").execute();
    const std::string stamp = now();
    std::string clubs = "INSERT INTO Verein (create_tist, mut_tist, vereinsNummerLokal, vereinsNummerKomplett, name, "
                        "inaktiv, ort, staat) VALUES ";
    for (int club = 1; club <= kClubs; ++club)
        clubs += (club > 1 ? ", (" : "(") + stamp + ", " + stamp + ", \"" + std::to_string(club) + "\", \"" +
                 std::to_string(club) + "\", \"Fotoklub " + std::to_string(club) + "\", FALSE, \"Graz\", 1201)";
    const qlonglong firstClub = qlonglong(c.query(clubs).execute().insert_id());
    for (int start = 0; start < kMembers; start += kRowsPerStatement) {
        std::string members = "INSERT INTO Mitglied (create_tist, mut_tist, verein, mitgliedsArt, "
                              "mitgliedsNummerImVerein, mitgliedsNummerKomplett, mitgliedsNummerSchluessel, jugend, "
                              "vorname, nachname, strasse, plz, ort, datumGeburt, telefon) VALUES ";
        for (int m = start; m < std::min(kMembers, start + kRowsPerStatement); ++m) {
            const std::string number = std::to_string(clubOf(m)) + std::to_string(numberOf(m));
            members += (m > start ? ", (" : "(") + stamp + ", " + stamp + ", " +
                       std::to_string(firstClub + clubOf(m) - 1) + ", 1101, \"" + std::to_string(numberOf(m)) +
                       "\", \"" + number + "C\", \"" + number + "\", 802, " +
                       bench::plainQuoted("Vorname " + std::to_string(m)) + ", " +
                       bench::plainQuoted("Nach\"name; " + std::to_string(m)) + ", \"Hauptplatz 1\", \"8010\", "
                       "\"Graz\", \"" + geburt(m).toString(Qt::ISODate).toStdString() +
                       "\", \"+43-316-" + std::to_string(m) + "\")";
        }
        c.query(members).execute();
    }
    c.query("COMMIT").execute();
}

void timed()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary directory");
    const QString path = dir.filePath(QStringLiteral("import.csv"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file()) < 0)
        throw std::runtime_error("cannot write the import file");
    out.close();

    auto admin = bench::plainConnection();
    auto plain = bench::plainConnection();
    auto ctx = bench::openContext();
    bench::PairTiming timing;
    for (int run = 0; run < kRuns; ++run) {
        // The variant that goes first alternates.
        for (int turn = 0; turn < 2; ++turn) {
            empty(*admin);
            QElapsedTimer clock;
            if ((run + turn) % 2 == 0) {
                clock.start();
                CSVDataImporter importer;
                std::unique_ptr<ImportResult> result(importer.import(ctx.get(), path));
                timing.ours.micros.push_back(double(clock.nsecsElapsed()) / 1000.0);
                if (result->getImportedCount() != kClubs + kMembers)
                    throw std::runtime_error("the import wrote too few rows");
            } else {
                clock.start();
                plainInsert(*plain);
                timing.plain.micros.push_back(double(clock.nsecsElapsed()) / 1000.0);
            }
            if (int(admin->query("SELECT COUNT(*) FROM Mitglied").store()[0][0]) != kMembers)
                throw std::runtime_error("a variant wrote too few members");
        }
    }
    empty(*admin);
    bench::report(kProgram, "import, 100 Verein + 99,900 Mitglied", "multi-row INSERTs, ids resolved", timing);
}

} // namespace

int main()
{
    platform::initialiseProcess();
    return bench::run(kProgram, timed);
}
