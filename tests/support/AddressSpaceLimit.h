#pragma once

// Running out of memory, in a child process only: the child's address space is bounded with
// setrlimit(RLIMIT_AS) before it execs the program, the test's own stays as it is. How much a program
// needs before it reads its input (libraries, connections, caches) differs between machines, so
// a test first finds the bound under which a small run of the same program succeeds, and then
// gives the run under test a little more than that.
//
//     const qint64 bound = smallestBound([&](qint64 limit) { return runSmall(limit); });
//     ASSERT_GT(bound, 0);
//     runLarge(bound + 2 * kBoundStep); // holds the program, not the large input

#include <QProcess>
#include <QStringList>

constexpr qint64 kBoundStep = qint64(8) << 20;

// Starts program with at most `bytes` of address space (0: not bounded). prlimit sets the limit and
// then becomes the program. The limit is not set in the fork itself: under valgrind (the memcheck
// copies of the tests) the forked child is valgrind's until it execs, and valgrind, mapped far
// beyond any such limit, may need memory on its way to the exec and end the child before the
// program ran.
inline void startBounded(QProcess &process, const QString &program, const QStringList &arguments, qint64 bytes)
{
    if (bytes <= 0)
        process.start(program, arguments);
    else
        process.start(QStringLiteral("prlimit"),
                      QStringList{QStringLiteral("--as=%1").arg(bytes), QStringLiteral("--"), program} + arguments);
}

// How a probe (a program a test starts in a process of its own) ended under a bounded address space.
struct BoundedRun
{
    bool returned = false; // ended by returning from main, not by a signal
    int exitCode = -1;
    QStringList lines; // its report: standard output from the last line that opens one
};

// Runs program with at most `bytes` of address space; opensReport(line) tells the line that opens
// its report (the program may print other lines before, and a report may have several). An
// environment given replaces the test's own.
template <class OpensReport>
BoundedRun runBounded(const QString &program, const QStringList &arguments, qint64 bytes, OpensReport opensReport,
                      const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    startBounded(process, program, arguments, bytes);
    BoundedRun run;
    run.returned = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (opensReport(lines[i])) {
            run.lines = lines.mid(i);
            break;
        }
    return run;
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
