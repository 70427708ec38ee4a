// The window's import when the memory runs out: the import thread runs in a process of its own
// (import_thread_probe) whose address space is bounded, never in the test's.
#include "AddressSpaceLimit.h"
#include "ImportTestSupport.h"
#include "LargeFiles.h"

#include <QDir>

namespace {

class ImportMemoryTest : public ImportDbTest
{
protected:
    BoundedRun probe(const QString &path, qint64 limit)
    {
        // What the probe reports comes last (the query log may print before).
        return runBounded(QStringLiteral(MIROL_IMPORT_THREAD_PROBE), {path}, limit, [](const QString &line) {
            return line.startsWith(QLatin1String("imported ")) || line == QLatin1String("refused");
        });
    }

    // The temporary folders beside the files.
    QStringList folders() { return QDir(dir.path()).entryList({QStringLiteral("tmp*")}, QDir::Dirs); }
};

} // namespace

// The thread reports the refusal as any failed import, the program goes on, nothing is written
// and the unpacked folder is gone. The bound holds a small import of the same kind, not the rows
// of the large file (some 300,000).
TEST_F(ImportMemoryTest, AnImportThreadThatRunsOutOfMemoryReportsTheRefusal)
{
    const QString small = bytes(QStringLiteral("klein.csv"), codeTypeLines(1, "speicher_klein"));
    const QString large = bytes(QStringLiteral("gross.csv"), codeTypeLines(300000, "speicher_"));
    const qint64 bound = smallestBound([&](qint64 limit) {
        sql("DELETE FROM CodeType WHERE name = 'speicher_klein0'");
        const BoundedRun run = probe(small, limit);
        return run.returned && run.exitCode == 0 && run.lines.value(0) == QLatin1String("imported 1");
    });
    ASSERT_GT(bound, 0) << "a small import fails even with 4 GB";
    sql("DELETE FROM CodeType WHERE name = 'speicher_klein0'");

    const auto before = checksums();
    const BoundedRun run = probe(large, bound + 2 * kBoundStep);
    EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 4) << run.lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(run.lines[0].toStdString(), "refused");
    EXPECT_EQ(run.lines[1].toStdString(), "Zu wenig Arbeitsspeicher");
    EXPECT_TRUE(run.lines[2].startsWith(QStringLiteral("Die Datei ")) &&
                run.lines[2].contains(QStringLiteral("gross.csv ist zu gross fuer den verfuegbaren Arbeitsspeicher")) &&
                run.lines[2].contains(QStringLiteral("Es wurde nichts importiert.")))
        << run.lines[2].toStdString();
    EXPECT_EQ(run.lines[3].toStdString(), "folder gone");
    EXPECT_EQ(checksums(), before);
    EXPECT_EQ(folders(), QStringList());
}
