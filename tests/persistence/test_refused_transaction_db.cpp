// A user action refused for memory while its transaction is open: nothing of it is ever committed,
// neither when its guard ends nor by the BEGIN of the next action on the same connection. The
// action runs in a process of its own (transaction_memory_probe) whose address space is bounded,
// never in the test's.
#include "AddressSpaceLimit.h"
#include "CoreDbTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <cstdio>

namespace {

// Holds the probe's program and its connection with room to spare; the probe takes the rest.
constexpr qint64 kProbeAddressSpace = qint64(1) << 30;

class RefusedTransactionTest : public CoreDbTest
{
protected:
    qlonglong clubs(const QString &name)
    {
        return count("SELECT COUNT(*) FROM Verein WHERE name = '" + name.toStdString() + "'");
    }

    // The server ends a connection that its client dropped a moment later: counted until 0, for a
    // while (bounded). INNODB_TRX is a copy that the server refreshes only when it was not read
    // for 0.1 s, so every count waits longer than that.
    qlonglong settled(const std::string &query)
    {
        qlonglong counted = 0;
        for (int i = 0; i < 25; ++i) {
            QThread::msleep(200);
            if ((counted = count(query)) == 0)
                break;
        }
        return counted;
    }

    void TearDown() override
    {
        sql("DELETE FROM Verein WHERE name LIKE '" + prefix.toStdString() + "-%'");
        CoreDbTest::TearDown();
    }

    const QString prefix = QStringLiteral("verweigert-%1").arg(QCoreApplication::applicationPid());
};

} // namespace

// Runs a few times: where the heap runs out first differs from run to run. Once the refused
// action has ended its connection holds no transaction; the next action stores its club outside of
// one, or fails because the connection is gone.
TEST_F(RefusedTransactionTest, ARefusedActionIsNeverCommitted)
{
    for (int run = 1; run <= 5; ++run) {
        SCOPED_TRACE(run);
        const QString name = prefix + QStringLiteral("-%1").arg(run);
        QProcess probe;
        startBounded(probe, QStringLiteral(MIROL_TRANSACTION_MEMORY_PROBE), {name}, kProbeAddressSpace);
        QStringList lines;
        const auto readReport = [&](qsizetype until) {
            while (lines.size() < until && (probe.canReadLine() || probe.waitForReadyRead(60000)))
                while (probe.canReadLine())
                    lines << QString::fromUtf8(probe.readLine()).trimmed();
            return lines.size() == until;
        };
        ASSERT_TRUE(readReport(2)) << lines.join(QLatin1Char('|')).toStdString()
                                   << probe.readAllStandardError().toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("first out of memory"));
        const std::string connection = lines[0].section(QLatin1Char(' '), 1).toStdString();
        const std::string openTransactions =
            "SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_mysql_thread_id = " + connection;
        EXPECT_EQ(settled(openTransactions), 0);
        probe.write("\n");
        ASSERT_TRUE(readReport(3)) << lines.join(QLatin1Char('|')).toStdString()
                                   << probe.readAllStandardError().toStdString();
        std::printf("run %d: %s | %s\n", run, qPrintable(lines[1]), qPrintable(lines[2]));
        EXPECT_EQ(clubs(name + QStringLiteral("-1")), 0);
        if (lines[2] == QLatin1String("second stored")) {
            EXPECT_EQ(clubs(name + QStringLiteral("-2")), 1);
        } else {
            EXPECT_TRUE(lines[2].startsWith(QStringLiteral("second refused: Interner Datenbankfehler: ")))
                << lines[2].toStdString();
            EXPECT_EQ(settled("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + connection), 0);
        }
        EXPECT_EQ(settled(openTransactions), 0);
        probe.closeWriteChannel();
        EXPECT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    }
}
