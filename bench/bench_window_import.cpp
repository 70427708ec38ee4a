// The window's import of a large file through the real main window with its status line, from
// the file's choice to the box and on for two seconds after the flow ended: the longest time the
// GUI thread handles no event, measured by a 10 ms timer's gaps (goal: under half a second). A
// 400 MB file holds short lines of new code types after a club whose fifth line is refused; it is
// imported once with the address space bounded to 4 GB (too little for it) and once without a
// bound (refused before its rows are held). A 300 MB file of the same lines ends with that club:
// it is refused only when its rows are held (about 3 GB). Each run is a process of its own (this
// program again), so that the bound is its own.
//   bench_window_import                       every case
//   bench_window_import --measure FILE        one import; prints "gap <ms>" at each new longest
//                                             gap, and "box <ms> <title>" at the box
#include "AddressSpaceLimit.h"
#include "BenchSupport.h"
#include "MirolApplication.h"
#include "Process.h"
#include "TestDatabase.h"
#include "WindowImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

const char *const kProgram = "bench_window_import";
constexpr qint64 kMB = 1 << 20;
constexpr double kGoalMs = 500;

const QByteArray kMeta = "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n";
// A club whose "inaktiv" is no truth value.
const QByteArray kRefusedClub = "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                "Daten;Verein;99;99;Bench;vielleicht\n";

// Meta lines, the refused club first (line 5) or last, and between them lines of one new code
// type each until `size`.
void writeFile(const QString &path, qint64 size, bool clubLast)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the file");
    QByteArray chunk = kMeta + (clubLast ? QByteArray() : kRefusedClub) + "Schema;CodeType;name\n";
    const qint64 end = clubLast ? size - kRefusedClub.size() : size;
    qint64 written = 0;
    for (qint64 i = 0; written + chunk.size() < end; ++i) {
        chunk.append("Daten;CodeType;w").append(QByteArray::number(i)).append('\n');
        if (chunk.size() >= 4 * kMB) {
            if (out.write(chunk) != chunk.size())
                throw std::runtime_error("cannot write the file");
            written += chunk.size();
            chunk.clear();
        }
    }
    if (clubLast)
        chunk.append(kRefusedClub);
    if (out.write(chunk) != chunk.size())
        throw std::runtime_error("cannot write the file");
}

// Records the box; the file's choice starts the clock, the first box stops it.
struct TimedDialogs : RecordingDialogs
{
    QString chooseFile(QWidget *parent, const FileRequest &request) override
    {
        if (onChoice)
            onChoice();
        return RecordingDialogs::chooseFile(parent, request);
    }
    QMessageBox::StandardButton showMessage(QWidget *parent, const MessageRequest &request) override
    {
        if (onBox)
            onBox(request.title);
        return RecordingDialogs::showMessage(parent, request);
    }
    std::function<void()> onChoice;
    std::function<void(const QString &)> onBox;
};

int measure(int argc, char **argv, const QString &path)
{
    MirolApplication application(argc, argv);
    TimedDialogs dialogs;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        if (now - last > longest) {
            longest = now - last;
            std::printf("gap %.1f\n", double(longest) / 1e6);
            std::fflush(stdout);
        }
        last = now;
    };
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, tick);
    bool boxed = false;
    dialogs.onChoice = [&] {
        clock.start();
        timer.start();
    };
    // The first box after the choice is the import's.
    dialogs.onBox = [&](const QString &title) {
        if (!clock.isValid() || boxed)
            return;
        tick();
        boxed = true;
        std::printf("box %.1f %s\n", double(clock.nsecsElapsed()) / 1e6, title.toUtf8().constData());
        std::fflush(stdout);
    };
    ModalScript script({rootAnmeldung()});
    MainWindow window;
    if (window.ersteAnmeldungAbgebrochen())
        throw std::runtime_error("the login failed");
    window.show();
    dialogs.files.push_back(path);
    importAction(window)->trigger();
    if (!QTest::qWaitFor([&] { return boxed && window.menuBar()->isVisible(); }, 30 * 60 * 1000))
        throw std::runtime_error("the import did not end");
    // The measure goes on while the import's thread ends and what it made is deleted.
    QTest::qWait(2000);
    tick();
    return 0;
}

struct Outcome
{
    double gapMs = 0;
    double totalMs = 0;
    QString box; // empty: the program ended without one
    int exitCode = 0;
};

Outcome run(const QString &path, qint64 addressSpace)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    startBounded(child, QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), path}, addressSpace);
    if (!child.waitForFinished(-1))
        throw std::runtime_error("a measured run did not end");
    Outcome outcome;
    outcome.totalMs = double(clock.elapsed());
    outcome.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -child.exitCode();
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("gap ")))
            outcome.gapMs = line.mid(4).toDouble();
        if (line.startsWith(QLatin1String("box "))) {
            const qsizetype blank = line.indexOf(QLatin1Char(' '), 4);
            outcome.totalMs = line.mid(4, blank - 4).toDouble();
            outcome.box = line.mid(blank + 1);
        }
    }
    return outcome;
}

void timed()
{
    QTemporaryDir dir;
    QTemporaryDir settings;
    if (!dir.isValid() || !settings.isValid())
        throw std::runtime_error("no temporary directory");
    // The children log in as "root" (the password read before the store moves); their settings
    // store is a folder of their own.
    qputenv("MIROL_ROOT_PASSWORD", TestDatabase::rootPassword().toUtf8());
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString clubFirst = dir.filePath(QStringLiteral("gross.csv"));
    writeFile(clubFirst, 400 * kMB, false);
    const QString clubLast = dir.filePath(QStringLiteral("verein_am_ende.csv"));
    writeFile(clubLast, 300 * kMB, true);

    const struct
    {
        const char *name;
        const QString &path;
        qint64 addressSpace;
    } cases[] = {{"window import 400 MB, 4 GB address space", clubFirst, qint64(4) << 30},
                 {"window import 400 MB, line 5 refused", clubFirst, 0},
                 {"window import 300 MB, refused near its end", clubLast, 0}};
    for (const auto &c : cases) {
        const Outcome outcome = run(c.path, c.addressSpace);
        std::printf("%s: %s after %.1f s, longest GUI gap %.1f ms%s\n", c.name,
                    outcome.box.isEmpty() ? "no box" : ("box \"" + outcome.box.toStdString() + "\"").c_str(),
                    outcome.totalMs / 1000, outcome.gapMs,
                    outcome.box.isEmpty() ? (", exit " + std::to_string(outcome.exitCode)).c_str() : "");
        bench::reportValue(kProgram, std::string(c.name) + ", longest GUI gap", "goal 500 ms (<= 1)", "ms",
                           outcome.gapMs, kGoalMs);
    }
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    if (argc == 3 && std::string(argv[1]) == "--measure")
        return bench::run(kProgram, [&] { measure(argc, argv, QString::fromLocal8Bit(argv[2])); });
    QCoreApplication application(argc, argv);
    return bench::run(kProgram, timed);
}
