// The query log when the heap runs out: saves run in a process of their own
// (shared_heap_save_probe) whose address space is bounded, never in the test's.
#include "AddressSpaceLimit.h"
#include "CoreDbTest.h"

#include <QCoreApplication>
#include <iostream>

namespace {

class LogMemoryTest : public CoreDbTest
{
protected:
    // How the probe's transactions ended: the number after `prefix` in its report, -1 for none.
    struct Saves
    {
        BoundedRun run;
        int count(const QString &prefix) const
        {
            for (const QString &line : run.lines)
                if (line.startsWith(prefix + QLatin1Char(' ')))
                    return line.mid(prefix.size() + 1).toInt();
            return -1;
        }
    };

    // One heap for both of the probe's threads, so that the saves meet the heap the other takes.
    Saves probe(qint64 limit, int transactions, bool bursts)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
        QStringList arguments{name, QString::number(transactions)};
        if (bursts)
            arguments << QStringLiteral("bursts");
        return {runBounded(QStringLiteral(MIROL_SHARED_HEAP_SAVE_PROBE), arguments, limit,
                           [](const QString &line) { return line == QLatin1String("saves"); }, environment)};
    }

    void TearDown() override
    {
        sql("DELETE FROM Verein WHERE name = '" + name.toStdString() + "'");
        CoreDbTest::TearDown();
    }

    const QString name = QStringLiteral("heap-%1").arg(QCoreApplication::applicationPid());
};

} // namespace

// Every statement a save sends is cut for the query log; the cut copies no more than it keeps, and
// what it keeps it gets from a call that reports a failed allocation. While a second thread takes
// the shared heap in bursts, each transaction of two club saves is stored or refused for memory,
// and the process returns, never ends by a signal.
TEST_F(LogMemoryTest, SavesUnderAnExhaustedSharedHeapAreStoredOrRefusedForMemory)
{
    const qint64 bound = smallestBound([&](qint64 limit) { return probe(limit, 1, false).count("stored") == 1; });
    ASSERT_GT(bound, 0) << "a save is not stored even with 4 GB";
    const int transactions = 300;
    int outOfMemory = 0;
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // Room for the second thread's stack; the rest it takes.
        const Saves saves = probe(bound + 4 * kBoundStep, transactions, true);
        EXPECT_TRUE(saves.run.returned) << "ended by a signal, exit code " << saves.run.exitCode;
        const int stored = saves.count("stored");
        const int refusedForMemory = saves.count("out of memory");
        std::cout << "run " << i << ": "
                  << (saves.run.returned ? "returned" : "signal " + std::to_string(saves.run.exitCode)) << ", stored "
                  << stored << ", out of memory " << refusedForMemory << std::endl;
        EXPECT_EQ(saves.count("refused"), 0) << saves.run.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(stored + refusedForMemory, transactions);
        outOfMemory += refusedForMemory;
    }
    // The bursts reached the saves.
    EXPECT_GT(outOfMemory, 0);
}
