// The import's reader alone and the whole import, on realistic member files of 1, 10 and 100 MB
// (100 clubs, members with umlauts, quotes and dates), on files of short lines of 10 and 100 MB (a
// new code type a line: the import ends by loading the codes into its code cache), on 10 MB of log
// lines (the bulk of a technical or all-data export), and on the hostile files of 1 MB that users
// or attackers may bring (a schema line of one long reference chain, a field of quotes): time and
// peak memory per MB. Each run is a process of its own (this program again), so that its peak
// memory is its own. Goals: the 10 MB file costs at most 11 times the 1 MB file, and 100 MB at most
// 11 times 10 MB; the whole import of members, short lines and log lines peaks at most 20 times
// the file's size; 100 MB of members import within 2 GB; no 1 MB hostile file takes over 2 s or
// 300 MB. The ratio table shows these against their goals.
#include "BenchSupport.h"
#include "CSVDataImporter.h"
#include "DataSet.h"
#include "DatabaseContext.h"
#include "ImportResult.h"
#include "Process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mysql++.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *const kProgram = "bench_import_files";
constexpr qint64 kMB = 1 << 20;
constexpr int kClubs = 100;
// Runs of a file up to 10 MB (the median counts); a larger file runs once.
constexpr int kRuns = 3;

QByteArray members(qint64 size)
{
    QString text = QStringLiteral("\xfeff"
                                  "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n"
                                  "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv;ort\n");
    for (int c = 1; c <= kClubs; ++c)
        text += QStringLiteral("Daten;Verein;%1;%1;\"Fotoklub S\u00fcd; \\\"Sektion %1\\\"\";false;Graz\n").arg(c);
    text += QStringLiteral("Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.type.name;mitgliedsArt.name;"
                           "mitgliedsNummerImVerein;jugend.type.name;jugend.name;vorname;nachname;strasse;plz;ort;"
                           "datumGeburt;telefon\n");
    const QString first[] = {QStringLiteral("J\u00fcrgen"), QStringLiteral("Bj\u00f6rn"), QStringLiteral("Zo\u00eb"),
                             QStringLiteral("\u00d6d\u00f6n")};
    const QString last[] = {QStringLiteral("M\u00fcller"), QStringLiteral("G\u00f6\u00dfwein"),
                            QStringLiteral("Strau\u00df \\\"Sepp\\\""), QStringLiteral("\u00c4hler")};
    QByteArray bytes = text.toUtf8();
    for (int m = 0; bytes.size() < size; ++m)
        bytes += QStringLiteral("Daten;Mitglied;%1;Mitgliedsart;Club;%2;Jugend;Nein;%3;%4;Hauptstra\u00dfe %5;8010;"
                                "Graz;%6.%7.%8;+43-316-%9\n")
                     .arg(QString::number(1 + m % kClubs), QStringLiteral("%1").arg(m / kClubs, 4, 10, QLatin1Char('0')),
                          first[m % 4], last[m / 4 % 4], QString::number(1 + m % 200), QString::number(1 + m % 28),
                          QString::number(1 + m % 12), QString::number(1940 + m % 60), QString::number(m))
                     .toUtf8();
    return bytes;
}

// Lines of one log entry each, "Daten;EventLog;z<i>".
QByteArray logLines(qint64 size)
{
    QByteArray bytes = "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n"
                       "Schema;EventLog;text\n";
    bytes.reserve(size + 32);
    for (int i = 0; bytes.size() < size; ++i)
        bytes.append("Daten;EventLog;z").append(QByteArray::number(i)).append('\n');
    return bytes;
}

// Lines of one new code type each, "Daten;CodeType;k<i>".
QByteArray codeTypeLines(qint64 size)
{
    QByteArray bytes = "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n"
                       "Schema;CodeType;name\n";
    bytes.reserve(size + 32);
    for (int i = 0; bytes.size() < size; ++i)
        bytes.append("Daten;CodeType;k").append(QByteArray::number(i)).append('\n');
    return bytes;
}

QByteArray chain(qint64 size)
{
    QByteArray bytes = "DatenmodellVersion;1.37\nSchema;Verein;";
    const QByteArray link = "dachverband.";
    bytes += link.repeated((size - bytes.size() - 20) / link.size());
    return bytes + "name\nDaten;Verein;x\n";
}

QByteArray quotes(qint64 size)
{
    QByteArray bytes = "DatenmodellVersion;1.37\nSchema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                       "Daten;Verein;99;99;a";
    qint64 count = size - bytes.size() - 7;
    return bytes + QByteArray(count - count % 2, '"') + ";false\n";
}

// The kB of the process's "VmRSS" or "VmHWM" line.
double statusKB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double value = 0;
    while (status >> key) {
        if (key == std::string(field) + ":") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The reader of the import alone: the file into its data set, as the import reads it first.
class Reader : public CSVDataImporter
{
public:
    std::unique_ptr<DataSet> read(DatabaseContext *ctx, QFile *file)
    {
        context = ctx;
        return std::unique_ptr<DataSet>(readContents(file));
    }
};

// A child's run: prints the milliseconds and the MB its peak memory rose above where it started.
int measure(const QString &mode, const QString &path)
{
    auto ctx = bench::openContext();
    const double start = statusKB("VmRSS");
    // The peak from here on (Linux resets the high-water mark to the present size).
    std::ofstream("/proc/self/clear_refs") << "5";
    QElapsedTimer clock;
    clock.start();
    try {
        if (mode == QLatin1String("read")) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot open the file");
            Reader().read(ctx.get(), &file);
        } else {
            std::unique_ptr<ImportResult>(CSVDataImporter().import(ctx.get(), path));
        }
    } catch (const Exception &) {
        // A refused file is a measured outcome too.
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%.1f %.1f\n", ms, std::max(0.0, statusKB("VmHWM") - start) / 1024.0);
    return 0;
}

struct Measured
{
    double ms = 0;
    double peakMB = 0;
};

// The rows an import of the program may have written.
void emptyTables(mysqlpp::Connection &admin)
{
    admin.query("DELETE FROM Mitglied").execute();
    admin.query("DELETE FROM Verein").execute();
    admin.query("DELETE FROM EventLog WHERE import_tist IS NOT NULL").execute();
    admin.query("DELETE FROM CodeType WHERE name LIKE 'k%'").execute();
}

// The median of `runs` child runs (tables emptied before each import).
Measured run(mysqlpp::Connection &admin, const QString &mode, const QString &path, int runs)
{
    std::vector<double> times, peaks;
    for (int i = 0; i < runs; ++i) {
        emptyTables(admin);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), mode, path});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            throw std::runtime_error("a measured run failed: " + child.readAllStandardError().toStdString());
        // The figures are the last line (the context may print before).
        const QStringList lines = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        const QStringList values = lines.last().split(QLatin1Char(' '));
        if (values.size() != 2)
            throw std::runtime_error("a measured run printed no figures");
        times.push_back(values[0].toDouble());
        peaks.push_back(values[1].toDouble());
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    return {times[std::size_t(runs) / 2], peaks[std::size_t(runs) / 2]};
}

void timed()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary directory");
    struct File
    {
        const char *name;
        QByteArray bytes;
        QString path;
        Measured read, import;
    };
    std::vector<File> files;
    files.push_back({"members 1 MB", members(kMB), {}, {}, {}});
    files.push_back({"members 10 MB", members(10 * kMB), {}, {}, {}});
    files.push_back({"members 100 MB", members(100 * kMB), {}, {}, {}});
    files.push_back({"short lines 10 MB", codeTypeLines(10 * kMB), {}, {}, {}});
    files.push_back({"short lines 100 MB", codeTypeLines(100 * kMB), {}, {}, {}});
    files.push_back({"log lines 10 MB", logLines(10 * kMB), {}, {}, {}});
    files.push_back({"schema chain 1 MB", chain(kMB), {}, {}, {}});
    files.push_back({"field of quotes 1 MB", quotes(kMB), {}, {}, {}});
    auto admin = bench::plainConnection();
    std::printf("%-22s %8s %10s %8s %10s %8s %10s %8s %10s %8s\n", "file", "MB", "read ms", "ms/MB", "read peak",
                "MB/MB", "import ms", "ms/MB", "imp. peak", "MB/MB");
    for (File &f : files) {
        f.path = dir.filePath(QString::fromLatin1(f.name).replace(QLatin1Char(' '), QLatin1Char('_')) +
                              QStringLiteral(".csv"));
        QFile out(f.path);
        if (!out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size())
            throw std::runtime_error("cannot write the file");
        out.close();
        const int runs = f.bytes.size() > 11 * kMB ? 1 : kRuns;
        f.read = run(*admin, QStringLiteral("read"), f.path, runs);
        f.import = run(*admin, QStringLiteral("import"), f.path, runs);
        const double mb = double(f.bytes.size()) / double(kMB);
        std::printf("%-22s %8.2f %10.1f %8.1f %10.1f %8.1f %10.1f %8.1f %10.1f %8.1f\n", f.name, mb, f.read.ms,
                    f.read.ms / mb, f.read.peakMB, f.read.peakMB / mb, f.import.ms, f.import.ms / mb,
                    f.import.peakMB, f.import.peakMB / mb);
        std::fflush(stdout);
        f.bytes = QByteArray(); // the next file's runs measure without this one in the parent
    }
    emptyTables(*admin);

    const File &small = files[0], &large = files[1], &largest = files[2];
    const File &shortLines = files[3], &moreShortLines = files[4], &logFile = files[5];
    bench::reportValue(kProgram, "read 10 MB members, time", "the same, 1 MB (goal <= 11)", "ms", large.read.ms,
                       small.read.ms);
    bench::reportValue(kProgram, "read 10 MB members, peak memory", "the same, 1 MB (goal <= 11)", "MB",
                       large.read.peakMB, small.read.peakMB);
    bench::reportValue(kProgram, "import 10 MB members, time", "the same, 1 MB (goal <= 11)", "ms", large.import.ms,
                       small.import.ms);
    bench::reportValue(kProgram, "import 10 MB members, peak memory", "the same, 1 MB (goal <= 11)", "MB",
                       large.import.peakMB, small.import.peakMB);
    for (const auto &[more, less] : {std::pair{&largest, &large}, std::pair{&moreShortLines, &shortLines}})
        bench::reportValue(kProgram, std::string("import ") + more->name + ", time",
                           std::string("the same, ") + less->name + " (goal <= 11)", "ms", more->import.ms,
                           less->import.ms);
    // Peak memory per MB of file: what a desktop needs for an export of a given size.
    for (const File *f : {&large, &largest, &shortLines, &moreShortLines, &logFile}) {
        const double mb = double(QFileInfo(f->path).size()) / double(kMB);
        bench::reportValue(kProgram, std::string("import ") + f->name + ", peak MB per MB", "goal 20 (<= 1)", "MB/MB",
                           f->import.peakMB / mb, 20);
    }
    bench::reportValue(kProgram, "import members 100 MB, peak", "goal 2 GB (<= 1)", "MB", largest.import.peakMB, 2048);
    for (const File *hostile : {&files[6], &files[7]}) {
        bench::reportValue(kProgram, std::string("import ") + hostile->name + ", time", "goal 2 s (<= 1)", "ms",
                           hostile->import.ms, 2000);
        bench::reportValue(kProgram, std::string("import ") + hostile->name + ", peak", "goal 300 MB (<= 1)", "MB",
                           hostile->import.peakMB, 300);
    }
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    QCoreApplication application(argc, argv);
    if (argc == 4 && std::string(argv[1]) == "--measure")
        return bench::run(kProgram, [&] { measure(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])); });
    return bench::run(kProgram, timed);
}
