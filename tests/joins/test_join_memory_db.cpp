// A join search when the memory is short: the search runs in a process of its own
// (join_search_probe) whose address space is bounded, never in the test's.
#include "AddressSpaceLimit.h"

#include <gtest/gtest.h>

namespace {

// The probe's report: "rows <n>", "out of memory", or "refused" with the title and text.
BoundedRun search(qint64 name, qint64 firstName, qint64 limit)
{
    return runBounded(QStringLiteral(MIROL_JOIN_SEARCH_PROBE), {QString::number(name), QString::number(firstName)},
                      limit, [](const QString &line) {
                          return line.startsWith(QLatin1String("rows ")) || line == QLatin1String("out of memory")
                                 || line == QLatin1String("refused");
                      });
}

} // namespace

// Memory that runs out while a search writes its statement refuses the search for memory; a
// statement cut short never reaches the server (a syntax error where it ends). The user name of
// 4 MB and the first name after it take the statement's text past 4 MiB while the log text still
// has room for the first name, so the statement's text is the one that must grow there. Under
// caps a MB apart above what the process holds, each search ends with its rows or is refused for
// memory, and the caps reach from a refusal to the rows.
TEST(JoinMemoryTest, ASearchOutOfMemorySendsNoStatementCutShort)
{
    const qint64 bound = smallestBound([](qint64 limit) { return search(1, 1, limit).lines.value(0) == "rows 0"; });
    ASSERT_GT(bound, 0) << "a small search does not run even with 4 GB";
    const qint64 megabyte = qint64(1) << 20;
    int rows = 0;
    int outOfMemory = 0;
    for (qint64 cap = bound + 24 * megabyte; cap <= bound + 64 * megabyte; cap += megabyte) {
        SCOPED_TRACE((cap - bound) / megabyte);
        const BoundedRun run = search(4000000, 300000, cap);
        EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
        const QString outcome = run.lines.value(0);
        EXPECT_TRUE(outcome.startsWith(QLatin1String("rows ")) || outcome == QLatin1String("out of memory"))
            << run.lines.join(QLatin1Char('|')).toStdString();
        rows += outcome.startsWith(QLatin1String("rows "));
        outOfMemory += outcome == QLatin1String("out of memory");
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(outOfMemory, 0);
}
