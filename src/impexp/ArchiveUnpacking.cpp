/*
 * Unpacks a ZIP archive for the import into one flat directory. Each entry is streamed through
 * libarchive, and anything that could leave the directory or pass the UnpackBounds is refused.
 * extractArchive checks the format and opens a reader; entryUse then decides per header whether to
 * refuse, skip or unpack. Data blocks are counted against the bounds before they are written into
 * a file opened NewOnly. The refuse helpers throw Exceptions with German texts. extractAndFindCsv
 * unpacks and then picks the single visible ".csv" file, and readableSize formats the sizes those
 * messages show.
 */
#include "ArchiveHelper.h"

#include "ArchiveLog.h"
#include "Exception.h"
#include "SQLText.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <iostream>
#include <memory>

using archivelog::kCategory;
using archivelog::kLocation;
using archivelog::log;

namespace {

// Passed to archive_read_open_filename as the number of bytes read from the archive file at a
// time.
const int kReadBlockSize = 10240;

// Why an entry is not unpacked, in a sentence of the message.
[[noreturn]] void refuse(const QString &entryName, const QString &reason)
{
    throw Exception(kCategory, kLocation, QObject::tr("Unzulaessiger Eintrag im Archiv"),
                    QObject::tr("Das Archiv enthaelt den Eintrag %1, der nicht entpackt wird: %2\n\nEin Archiv fuer den "
                                "Import enthaelt die CSV-Datei und ihre Bilddateien ohne Ordner, wie der Export es "
                                "schreibt. Es wurde nichts importiert.")
                        .arg(entryName, reason));
}

[[noreturn]] void throwNotWritable(const QString &entryName, const QDir &targetDir, const QString &why)
{
    throw Exception(kCategory, kLocation, QObject::tr("Datei nicht schreibbar"),
                    QObject::tr("Die Datei %1 aus dem Archiv konnte nicht in das temporaere Verzeichnis %2 geschrieben "
                                "werden: %3\n\nEs wurde nichts importiert.")
                        .arg(entryName, targetDir.absolutePath(), why));
}

[[noreturn]] void refusePictureBound(const QString &entryName, qint64 bound)
{
    throw Exception(kCategory, kLocation, QObject::tr("Eintrag im Archiv zu gross"),
                    QObject::tr("Der Eintrag %1 des Archivs ist groesser als %2. So gross kann eine Bilddatei "
                                "hoechstens sein: mehr nimmt die Datenbank nicht an (Einstellung max_allowed_packet "
                                "des Servers). Gezaehlt wird das Bild so, wie es zur Datenbank geht: ein Byte, das "
                                "dabei maskiert werden muss, zaehlt doppelt.\n\nBitte verkleinern Sie das Bild, oder "
                                "bitten Sie den Administrator, max_allowed_packet zu erhoehen. Es wurde nichts "
                                "importiert.")
                        .arg(entryName, ArchiveHelper::readableSize(bound)));
}

[[noreturn]] void refuseCsvBound(const QString &entryName, qint64 bound)
{
    throw Exception(kCategory, kLocation, QObject::tr("CSV-Datei im Archiv zu gross"),
                    QObject::tr("Der Eintrag %1 des Archivs ist groesser als %2 und damit zu gross fuer den "
                                "verfuegbaren Arbeitsspeicher: eine groessere CSV-Datei kann der Import nicht "
                                "halten.\n\nSchliessen Sie andere Programme oder importieren Sie die Datei auf einem "
                                "Rechner mit mehr Arbeitsspeicher. Es wurde nichts importiert.")
                        .arg(entryName, ArchiveHelper::readableSize(bound)));
}

[[noreturn]] void refuseDiskBound(const QString &entryName, qint64 bound, qint64 block)
{
    throw Exception(kCategory, kLocation, QObject::tr("Archiv zu gross zum Entpacken"),
                    QObject::tr("Das Archiv ist entpackt groesser als %1: beim Eintrag %2 wurde diese Grenze "
                                "ueberschritten. So viel Platz ist neben dem Archiv frei, abzueglich einer Reserve "
                                "fuer das System und den Import. Jede Datei belegt dort ganze Bloecke von %3 Byte, "
                                "mindestens einen.\n\nBitte schaffen Sie dort Platz, oder legen Sie das Archiv auf "
                                "ein Laufwerk mit mehr freiem Speicher. Es wurde nichts importiert.")
                        .arg(ArchiveHelper::readableSize(bound), entryName, QString::number(block)));
}

// An entry whose data the reader cannot unpack: the archive is damaged there (for example a header
// that states a wrong compressed size, so that the decompression runs out of input).
[[noreturn]] void refuseDamaged(const Exception &failure, const QString &entryName)
{
    // Keeps the libarchive failure's category, location, title and text, and adds which entry
    // could not be unpacked.
    throw Exception(failure.getCategory(), failure.getLocation(), failure.getTitle(),
                    failure.getText()
                        + QObject::tr("\n\nDas Archiv ist beschaedigt: der Eintrag %1 laesst sich nicht entpacken. "
                                      "Es wurde nichts importiert.")
                              .arg(entryName));
}

// The space a file of that many bytes takes: whole blocks, at least one (its entry in the folder
// and the file system's own records are counted by the reserve).
qint64 blocksOf(qint64 bytes, qint64 block)
{
    // With 4096-byte blocks: 0 bytes takes max(0, 1) = 1 block, 4096 bytes; 5000 bytes gives (5000
    // + 4095) / 4096 = 2 blocks, 8192 bytes.
    return std::max<qint64>((bytes + block - 1) / block, 1) * block;
}

// The file the import reads; hidden files (macOS's "._daten.csv") are not it.
bool isCsvName(const QString &name)
{
    // Case-sensitive: "daten.CSV" is not the CSV file and is bounded as a picture.
    return name.endsWith(QLatin1String(".csv")) && !name.startsWith(QLatin1Char('.'));
}

enum class EntryUse { Unpack, Skip };

// What becomes of an entry. Whatever could lead out of the target directory is refused first, so
// that no skipped entry hides it; then folders and macOS's tree of AppleDouble files
// ("__MACOSX/._name"), which carry nothing of ours, are skipped.
EntryUse entryUse(const QString &name, struct archive_entry *entry)
{
    // Split on "/" only. A backslash stays inside one part and is caught by isPlainFileName
    // further down.
    const QStringList parts = name.split(QLatin1Char('/'));
    // Matches "C:/x". "C:x" and "C:\x" are not caught here, but their ":" fails isPlainFileName
    // later.
    const bool drive = name.size() > 2 && name[0].isLetter() && name[1] == QLatin1Char(':') && name[2] == QLatin1Char('/');
    if (name.startsWith(QLatin1Char('/')) || drive)
        refuse(name, QObject::tr("Er hat einen absoluten Pfad und wuerde ausserhalb des temporaeren Verzeichnisses "
                                 "geschrieben."));
    // Checked before the __MACOSX skip, so "__MACOSX/../x" is refused rather than skipped.
    if (parts.contains(QStringLiteral("..")))
        refuse(name, QObject::tr("Sein Pfad enthaelt \"..\" und fuehrt aus dem temporaeren Verzeichnis heraus."));
    const mode_t type = archive_entry_filetype(entry);
    // A hard link or symlink target refuses the entry even when its type is given as a regular
    // file.
    if (type == AE_IFLNK || archive_entry_hardlink(entry) || archive_entry_symlink(entry))
        refuse(name, QObject::tr("Er ist ein Verweis (Link) auf eine andere Datei."));
    // Folders and anything under "__MACOSX" are skipped, including the bare "__MACOSX" entry.
    // Skipped entries cost nothing against the disk bound.
    if (type == AE_IFDIR || parts.front() == QLatin1String("__MACOSX"))
        return EntryUse::Skip;
    if (type != AE_IFREG)
        refuse(name, QObject::tr("Er ist keine gewoehnliche Datei."));
    // A regular file that reaches here with a folder part, such as "bilder/a.jpg", is refused
    // instead of flattened.
    if (parts.size() > 1)
        refuse(name, QObject::tr("Er liegt in einem Ordner des Archivs."));
    if (!ArchiveHelper::isPlainFileName(name))
        refuse(name, QObject::tr("Sein Name ist als Dateiname nicht erlaubt."));
    return EntryUse::Unpack;
}

QString entryName(struct archive_entry *entry)
{
    // Prefers the UTF-8 name and falls back to the local 8-bit one. With neither, the name is
    // empty, which isPlainFileName refuses for a regular file.
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    const char *raw = archive_entry_pathname(entry);
    return raw ? QString::fromLocal8Bit(raw) : QString();
}

struct ReaderFree
{
    // Lets the unique_ptr free the reader on every throw out of extractArchive.
    void operator()(struct archive *reader) const { archive_read_free(reader); }
};

} // namespace

namespace {

// The unit a size is shown in: bytes below a megabyte, gigabytes from ten of them.
qint64 unitOf(qint64 bytes)
{
    // 5 MB shows in MB, and so does 9.9 GB (about 10 138 MB); from 10 GB on it shows in GB.
    const qint64 mb = qint64(1) << 20;
    const qint64 gb = qint64(1) << 30;
    return bytes >= 10 * gb ? gb : bytes >= mb ? mb : 1;
}

qint64 rounded(qint64 bytes, qint64 unit)
{
    // Rounds half up: 1.5 MB in MB units gives 2.
    return (bytes + unit / 2) / unit;
}

} // namespace

QString ArchiveHelper::readableSize(qint64 bytes, qint64 beside)
{
    const qint64 unit = unitOf(bytes);
    if (unit == 1)
        return QObject::tr("%1 Byte").arg(bytes);
    const bool gb = unit == qint64(1) << 30;
    // Rounded to whole units; the exact bytes stand beside them. A size that would read like the
    // other one of its sentence ("16 MB ... groesser als 16 MB") gets a tenth.
    if (beside >= 0 && beside != bytes && unitOf(beside) == unit && rounded(beside, unit) == rounded(bytes, unit)) {
        const qint64 tenths = (bytes * 10 + unit / 2) / unit;
        const QString whole = QString::number(tenths / 10);
        const QString tenth = QString::number(tenths % 10);
        return gb ? QObject::tr("%1,%2 GB (%3 Byte)").arg(whole, tenth, QString::number(bytes))
                  : QObject::tr("%1,%2 MB (%3 Byte)").arg(whole, tenth, QString::number(bytes));
    }
    if (gb)
        return QObject::tr("%1 GB (%2 Byte)").arg(rounded(bytes, unit)).arg(bytes);
    return QObject::tr("%1 MB (%2 Byte)").arg(rounded(bytes, unit)).arg(bytes);
}

int ArchiveHelper::getArchiveFormat(QString path)
{
    // An unreadable file is taken as ZIP, so the reader's open fails later with the system's
    // error.
    if (hasZipSignature(path) || !QFile(path).open(QIODevice::ReadOnly))
        return ZIP;
    throw Exception(kCategory, kLocation, QObject::tr("Falsches Dateiformat"),
                    QObject::tr("Die Datei %1 ist kein ZIP-Archiv: sie beginnt nicht wie eines. Importiert werden "
                                "koennen CSV-Dateien und ZIP-Archive, die eine CSV-Datei und ihre Bilddateien "
                                "enthalten.")
                        .arg(path));
}

void ArchiveHelper::setReadFormat(DatabaseContext *ctx, struct archive *reader, int format)
{
    if (format != ZIP)
        throw Exception(kCategory, kLocation, QObject::tr("Interner Fehler"),
                        QObject::tr("Der Import aus dem Archivformat %1 wird nicht unterstuetzt.").arg(format));
    checkReturnCode(ctx, QStringLiteral("archive_read_support_format_zip"), archive_read_support_format_zip(reader),
                    reader, 4, 8);
}

void ArchiveHelper::extractArchive(DatabaseContext *ctx, QDir targetDir, QString archivePath,
                                   const UnpackBounds &bounds)
{
    // Decided before a reader exists, so a wrong format throws with nothing to free.
    const int format = getArchiveFormat(archivePath);
    std::unique_ptr<struct archive, ReaderFree> reader(archive_read_new());
    if (!reader)
        checkErrorCode(ctx, QStringLiteral("archive_read_new"), nullptr, 4, 8);
    setReadFormat(ctx, reader.get(), format);
    checkReturnCode(ctx, QStringLiteral("archive_read_open_file"),
                    archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(),
                                               kReadBlockSize),
                    reader.get(), 4, 8);
    // The sum of the whole blocks of the finished entries; the entry being written is added on top
    // while it is checked.
    qint64 taken = 0; // by the entries written before
    for (;;) {
        struct archive_entry *entry = nullptr;
        const int next = archive_read_next_header(reader.get(), &entry);
        // Only end of archive leaves the loop. Any other code except ARCHIVE_OK, warnings
        // included, throws in checkReturnCode.
        if (next == ARCHIVE_EOF)
            break;
        checkReturnCode(ctx, QStringLiteral("archive_read_next_header"), next, reader.get(), 4, 8);

        const QString name = entryName(entry);
        // entryUse throws for every refused entry, so only Unpack or Skip comes back.
        if (entryUse(name, entry) == EntryUse::Skip) {
            log(ctx, 2, QStringLiteral("Skipping entry ") + name);
            continue;
        }
        // An empty file takes a block too: eighty thousand of them fill a small disk.
        if (taken + blocksOf(0, bounds.block) > bounds.disk)
            refuseDiskBound(name, bounds.disk, bounds.block);
        // Each file made new: a name met before would write over the earlier entry.
        const QString path = targetDir.filePath(name);
        QFile file(path);
        // NewOnly fails on any existing path, including a dangling symlink. A repeated name is
        // therefore refused instead of overwriting, and on a case-insensitive file system so are
        // "A.jpg" and "a.jpg".
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                refuse(name, QObject::tr("Ein Eintrag dieses Namens kommt im Archiv schon vorher vor."));
            // Any other open failure, such as missing permissions, is reported with the system's
            // text.
            throwNotWritable(name, targetDir, file.errorString());
        }
        // Every entry but the visible ".csv" one is held to the picture bound.
        const bool picture = !isCsvName(name);
        qint64 entryWritten = 0;
        qint64 entrySent = 0; // a picture's bytes as its statement carries them
        for (;;) {
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            // The block belongs to the reader and stays valid only until the next read call, so it
            // is counted and written before the loop turns.
            const int read = archive_read_data_block(reader.get(), &block, &size, &offset);
            if (read == ARCHIVE_EOF) {
                log(ctx, 2, QStringLiteral("No more data to read for entry ") + path);
                break;
            }
            try {
                // Level 2 on success, because this runs once per block.
                checkReturnCode(ctx, QStringLiteral("archive_read_data_block"), read, reader.get(), 2, 8);
            } catch (const Exception &e) {
                // Only a failed data read becomes the damaged-archive message; a failed header
                // read at the top of the loop passes unchanged.
                refuseDamaged(e, name);
            }
            log(ctx, 2,
                QStringLiteral("Read ") + QString::number(size) + QStringLiteral(" bytes at offset ")
                    + QString::number(offset));
            // Counted before the block is written: a bound is never passed on the disk.
            if (picture) {
                // The sum of escapedLength over the blocks is held to the bound, not the raw
                // bytes, so that the limit matches what the save statement will carry.
                entrySent += escapedLength(static_cast<const char *>(block), size);
                if (entrySent > bounds.picture)
                    refusePictureBound(name, bounds.picture);
            } else if (entryWritten + qint64(size) > bounds.csv) {
                refuseCsvBound(name, bounds.csv);
            }
            // With 4096-byte blocks, taken 8192 and disk 12288, a 5000-byte entry needs 8192 more;
            // 16384 > 12288, so it is refused before the block is written.
            if (taken + blocksOf(entryWritten + qint64(size), bounds.block) > bounds.disk)
                refuseDiskBound(name, bounds.disk, bounds.block);
            const qint64 wrote = file.write(static_cast<const char *>(block), qint64(size));
            log(ctx, 2, QStringLiteral("Wrote ") + QString::number(wrote) + QStringLiteral(" bytes."));
            // A short write is treated as a failure; the partly written file stays for the
            // TemporaryFolder to remove.
            if (wrote != qint64(size))
                throwNotWritable(name, targetDir, file.errorString());
            entryWritten += wrote;
        }
        file.close();
        // Closing flushes buffered data, so a write error can first show here.
        if (file.error() != QFileDevice::NoError)
            throwNotWritable(name, targetDir, file.errorString());
        // The finished entry is counted in whole blocks; an empty file still counts one.
        taken += blocksOf(entryWritten, bounds.block);
    }
    log(ctx, 7, QStringLiteral("Finished reading headers"));
    // Freed here before the final log, rather than at the end of scope.
    reader.reset();
    log(ctx, 4, QStringLiteral("Finished uncompressing."), QStringLiteral("Archive_Helper"));
}

QString ArchiveHelper::extractAndFindCsv(DatabaseContext *ctx, QDir targetDir, QString archivePath,
                                         const UnpackBounds &bounds)
{
    QDir parent(targetDir);
    parent.cdUp();
    log(ctx, 2, QStringLiteral("Parent directory of temp dir is ") + parent.absolutePath());
    extractArchive(ctx, targetDir, archivePath, bounds);
    log(ctx, 4, QStringLiteral("Starting to find csv import file in uncompressed temporary files."));
    QString found;
    // Only the written top-level files are examined; the CSV file is chosen by the same rule that
    // exempted it from the picture bound.
    for (const QString &name : targetDir.entryList(QDir::Files)) {
        log(ctx, 1, QStringLiteral("==> Inspecting file ") + name);
        if (!isCsvName(name))
            continue;
        // A second visible ".csv" name throws, so the result is never ambiguous.
        if (!found.isNull())
            throw Exception(kCategory, kLocation, QObject::tr("Mehrere csv-Dateien"),
                            QObject::tr("Das zu importierende Archiv enthaelt mehrere csv-Dateien. Das ist nicht "
                                        "erlaubt."));
        found = name;
    }
    // found starts as a null QString; an entry name that got this far is never empty, so null
    // means no CSV file.
    if (found.isNull())
        throw Exception(kCategory, kLocation, QObject::tr("Keine csv-Datei gefunden"),
                        QObject::tr("Das zu importierende Archiv enthaelt anscheinend keine csv-Datei."));
    const QString result = targetDir.absoluteFilePath(found);
    log(ctx, 4, QStringLiteral("csv file of extracted archive now has temporary path ") + result);
    std::cout << (QStringLiteral("Found file ") + found).toLocal8Bit().constData() << std::endl;
    std::cout << (QStringLiteral("Found file path ") + result).toLocal8Bit().constData() << std::endl;
    return result;
}
