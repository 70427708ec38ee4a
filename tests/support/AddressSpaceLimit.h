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
#include <sys/resource.h>

constexpr qint64 kBoundStep = qint64(8) << 20;

// The process started next runs with at most `bytes` of address space.
inline void limitAddressSpace(QProcess &process, qint64 bytes)
{
    process.setChildProcessModifier([bytes] {
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        ::setrlimit(RLIMIT_AS, &limit);
    });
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
