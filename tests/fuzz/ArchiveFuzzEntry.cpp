/*
 * Each fuzz input is written to root/0/x.zip, unpacked by ArchiveHelper::extractAndFindCsv into
 * root/0/target with no database context, and then checked. The process aborts when the descriptor
 * count differs, when anything besides "0" appears in the root or besides "target" and "x.zip" in
 * root/0, or when the target holds anything but plain non-link files. The root is created once per
 * process by root(), and root/0 is removed after every input that passes, so each input starts
 * from an empty folder.
 */
#include "ArchiveFuzzEntry.h"

#include "ArchiveHelper.h"
#include "Exception.h"
#include "OpenDescriptors.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Sorting makes the result independent of directory order, so it can be compared with fixed sorted
// lists such as {"target", "x.zip"}.
QStringList everything(const QString &path)
{
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Aborting rather than returning makes libFuzzer treat the input as a crash and keep it.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_archive: %s\n", what);
    std::abort();
}

// root/<n>/x.zip and root/<n>/target: an entry that climbs one or two levels shows in <n> or root.
// The root goes when the process ends normally; after an abort it stays as evidence.
const QString &root()
{
    static const struct Root
    {
        // The process id keeps parallel fuzz processes apart, and removing first clears any folder
        // left by an earlier aborted process with the same id.
        Root() : path(QDir::temp().filePath(QStringLiteral("mirol-fuzz-archive-%1").arg(::getpid())))
        {
            QDir(path).removeRecursively();
            QDir().mkpath(path);
        }
        ~Root() { QDir(path).removeRecursively(); }
        QString path;
    } root;
    return root.path;
}

} // namespace

int runArchiveInput(const uint8_t *data, size_t size)
{
    // Only "0" is used, and it is removed at the end, so every input starts without the leftovers
    // of the last one.
    const QString base = root() + QStringLiteral("/0");
    QDir().mkpath(base + QStringLiteral("/target"));
    QFile input(base + QStringLiteral("/x.zip"));
    if (!input.open(QIODevice::WriteOnly) || input.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail("cannot write the input");
    input.close();

    // The test server's picture bound, and what a fuzz run may write.
    const ArchiveHelper::UnpackBounds bounds{qint64(16) << 20, qint64(256) << 20};
    // The count is taken after the input file is closed, so only descriptors from the unpacking
    // can change it.
    const int descriptors = openDescriptors();
    try {
        ArchiveHelper::extractAndFindCsv(nullptr, QDir(base + QStringLiteral("/target")), base + QStringLiteral("/x.zip"),
                                         bounds);
    } catch (const Exception &) {
    }
    // The directory checks run even when the unpacking threw an Exception, because a rejected
    // archive may already have written files.
    if (openDescriptors() != descriptors)
        fail("a descriptor stayed open");
    if (everything(root()) != QStringList{QStringLiteral("0")})
        fail("something was written two levels above the target");
    if (everything(base) != (QStringList{QStringLiteral("target"), QStringLiteral("x.zip")}))
        fail("something was written beside the target");
    // isFile follows links, so the separate isSymLink check is needed, and any folder or link in
    // the target aborts.
    for (const QFileInfo &info :
         QDir(base + QStringLiteral("/target")).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (!info.isFile() || info.isSymLink())
            fail("the target holds something else than plain files");
    QDir(base).removeRecursively();
    return 0;
}
