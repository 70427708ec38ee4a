// A picture's save when the memory is short: the save runs in a process of its own
// (picture_save_probe) whose address space is bounded, never in the test's.
#include "AddressSpaceLimit.h"
#include "CoreDbTest.h"
#include "ProbePicture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <algorithm>

namespace {

class PictureMemoryTest : public CoreDbTest
{
protected:
    BoundedRun probe(qint64 size, int fill, qint64 limit)
    {
        // The report comes last, after the statements the save prints.
        return runBounded(QStringLiteral(MIROL_PICTURE_SAVE_PROBE), {nummer, QString::number(size), QString::number(fill)},
                          limit, [](const QString &line) {
                              return line == QLatin1String("stored") || line == QLatin1String("out of memory")
                                     || line == QLatin1String("refused");
                          });
    }

    // The least address space, in steps of kBoundStep, in which the probe stores a small picture.
    qint64 smallSaveBound()
    {
        const qint64 bound = smallestBound([&](qint64 limit) {
            const BoundedRun run = probe(1000, -1, limit);
            if (rows() > 0)
                removeRows();
            return run.returned && run.lines.value(0) == QLatin1String("stored");
        });
        EXPECT_GT(bound, 0) << "a small picture is not stored even with 4 GB";
        return bound;
    }

    // The rows the probe wrote, and how many of them hold all of `picture`.
    qlonglong rows() { return count("SELECT COUNT(*) FROM BildDaten WHERE nummer = '" + nummer.toStdString() + "'"); }
    qlonglong whole(const QByteArray &picture)
    {
        return count("SELECT COUNT(*) FROM BildDaten WHERE nummer = '" + nummer.toStdString()
                     + "' AND LENGTH(daten) = " + std::to_string(picture.size()) + " AND MD5(daten) = '"
                     + QCryptographicHash::hash(picture, QCryptographicHash::Md5).toHex().toStdString() + "'");
    }
    void removeRows() { sql("DELETE FROM BildDaten WHERE nummer = '" + nummer.toStdString() + "'"); }

    void TearDown() override
    {
        if (rows() > 0)
            removeRows();
        CoreDbTest::TearDown();
    }

    const QString nummer = QStringLiteral("speicher-%1").arg(QCoreApplication::applicationPid());
};

} // namespace

// A picture the server cannot take is refused before a byte of it is copied or escaped: the
// address space holds the picture once and a little more, not a second copy. Over the packet
// raw, and within it raw but over it once escaped (a zero byte takes two).
TEST_F(PictureMemoryTest, APictureTheServerCannotTakeIsRefusedWithoutACopy)
{
    const qint64 packet = qint64(32) << 20;
    setPacketLimit(packet);
    const qint64 bound = smallSaveBound();
    ASSERT_GT(bound, 0);
    struct Case
    {
        qint64 size;
        int fill;
        qint64 named; // the size the refusal names; 0: the statement's, escaping included
    };
    for (const Case &c : {Case{packet + 1, 'x', packet + 1}, Case{packet - 4096, 0, 0}}) {
        SCOPED_TRACE(c.size);
        const BoundedRun run = probe(c.size, c.fill, bound + c.size + 2 * kBoundStep);
        EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
        ASSERT_EQ(run.lines.size(), 4) << run.lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(run.lines[0], QStringLiteral("refused"));
        EXPECT_EQ(run.lines[1], QStringLiteral("Binaerdaten zu gross"));
        EXPECT_TRUE(run.lines[2].startsWith(QStringLiteral("Sie versuchen gerade, Binaerdaten der Groesse ")))
            << run.lines[2].toStdString();
        if (c.named > 0) {
            EXPECT_TRUE(run.lines[2].contains(QStringLiteral("Binaerdaten der Groesse %1 Byte").arg(c.named)))
                << run.lines[2].toStdString();
        }
        EXPECT_TRUE(run.lines[2].contains(QStringLiteral("erlaubt aber nur maximal %1 Byte.").arg(packet)));
        EXPECT_EQ(rows(), 0);
    }
}

// Memory that runs out while a save writes its statement refuses the save for memory; a statement
// cut short never reaches the server (a syntax error near the picture's bytes). Under caps a MB
// apart above what the process holds, each save stores the picture whole or is refused for memory.
// The picture and its first copies need more than the lowest cap, the whole save (about seven
// times the picture) less than the highest.
TEST_F(PictureMemoryTest, ASaveOutOfMemorySendsNoStatementCutShort)
{
    const qint64 bound = smallSaveBound();
    ASSERT_GT(bound, 0);
    const qint64 size = qint64(6) << 20;
    const qint64 megabyte = qint64(1) << 20;
    const QByteArray picture = probePicture(size, -1);
    int stored = 0;
    int outOfMemory = 0;
    for (qint64 cap = bound + 16 * megabyte; cap <= bound + 56 * megabyte; cap += megabyte) {
        SCOPED_TRACE(cap - bound);
        const BoundedRun run = probe(size, -1, cap);
        EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
        const QString outcome = run.lines.value(0);
        EXPECT_TRUE(outcome == QLatin1String("stored") || outcome == QLatin1String("out of memory"))
            << run.lines.join(QLatin1Char('|')).toStdString();
        stored += outcome == QLatin1String("stored");
        outOfMemory += outcome == QLatin1String("out of memory");
        // Stored whole, or not at all (the query log may run out after the row was written).
        const qlonglong written = rows();
        EXPECT_EQ(written, outcome == QLatin1String("stored") ? 1 : std::min<qlonglong>(written, 1));
        if (written > 0) {
            EXPECT_EQ(whole(picture), written);
            removeRows();
        }
    }
    // The caps reach from a refusal to a save.
    EXPECT_GT(stored, 0);
    EXPECT_GT(outOfMemory, 0);
}
