#pragma once

// Running out of memory, in a child process only: the child's address space is bounded with
// setrlimit(RLIMIT_AS) between fork and exec, the test's own stays as it is. How much a program
// needs before it reads its input (libraries, connections, caches) differs between machines, so
// a test first finds the bound under which a small run of the same program succeeds, and then
// gives the run under test a little more than that.
//
//     const qint64 bound = smallestBound([&](qint64 limit) { return runSmall(limit); });
//     ASSERT_GT(bound, 0);
//     runLarge(bound + 2 * kBoundStep); // holds the program, not the large input

#include <QProcess>
#include <QStringList>
#include <sys/resource.h>
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

constexpr qint64 kBoundStep = qint64(8) << 20;

// The process started next runs with at most `bytes` of address space.
inline void limitAddressSpace(QProcess &process, qint64 bytes)
{
    process.setChildProcessModifier([bytes] {
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        ::setrlimit(RLIMIT_AS, &limit);
    });
}

// How a probe (a program a test starts in a process of its own) ended under a bounded address space.
struct BoundedRun
{
    bool returned = false; // ended by returning from main, not by a signal
    int exitCode = -1;
    QStringList lines; // its report: standard output from the last line that opens one
};

// Under valgrind (the memcheck copies of the tests) the forked child is valgrind's until it execs
// the program, and valgrind, mapped far beyond the limit, may need memory once the limit is set: it
// then ends the child with exit code 1 before the program ran, silently (its message goes to the
// test's own standard error). That says nothing about the program.
inline bool valgrindEndedTheStart(QProcess &process)
{
#ifdef RUNNING_ON_VALGRIND
    return RUNNING_ON_VALGRIND && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1
           && process.bytesAvailable() == 0 && process.readAllStandardError().isEmpty();
#else
    Q_UNUSED(process);
    return false;
#endif
}

// Runs program with at most `bytes` of address space; opensReport(line) tells the line that opens
// its report (the program may print other lines before, and a report may have several). A start
// that valgrind ended is made again, twice at most.
template <class OpensReport>
BoundedRun runBounded(const QString &program, const QStringList &arguments, qint64 bytes, OpensReport opensReport)
{
    for (int start = 1;; ++start) {
        QProcess process;
        limitAddressSpace(process, bytes);
        process.start(program, arguments);
        BoundedRun run;
        run.returned = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
        run.exitCode = process.exitCode();
        if (start < 3 && valgrindEndedTheStart(process))
            continue;
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (opensReport(lines[i])) {
                run.lines = lines.mid(i);
                break;
            }
        return run;
    }
}

// The smallest multiple of kBoundStep up to `most` for which succeeds(limit) is true, found by
// halving (succeeds must hold from some bound on); 0 when it fails even at `most`.
template <class Succeeds>
qint64 smallestBound(Succeeds succeeds, qint64 most = qint64(4096) << 20)
{
    qint64 low = 0; // fails (no address space at all)
    qint64 high = most / kBoundStep;
    if (!succeeds(high * kBoundStep))
        return 0;
    while (high - low > 1) {
        const qint64 middle = (low + high) / 2;
        if (succeeds(middle * kBoundStep))
            high = middle;
        else
            low = middle;
    }
    return high * kBoundStep;
}
