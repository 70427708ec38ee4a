#pragma once

// The file side of import and export: the export file choice, umlaut-free file names, and writing
// and unpacking ZIP archives (through libarchive). Static operations only; logs under "Archive" on
// the context given (a null context logs nothing). The folders they work in are TemporaryFolders.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <limits>

struct archive;
struct archive_entry;
struct stat;
class DatabaseContext;
class ExportCallStrategy;
class QWidget;

class ArchiveHelper
{
public:
    // The archive formats; ZIP (".zip") is the only one.
    enum ArchiveFormat { ZIP = 1 };

    ArchiveHelper() = delete;

    // --- Export file choice
    // Asks for the file in a save dialog, then exportToChosenFile. Invalid when nothing was chosen.
    static QVariant exportToFile(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy,
                                 QStringList filters);
    // With "ZIP-Archive *.zip" and "CSV-Dateien *.csv".
    static QVariant exportToFile(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy);
    // Remembers the file's directory, then a ".csv" name gets the strategy's file itself; a ".zip"
    // name gets an archive of everything the strategy wrote into a TemporaryFolder beside it,
    // named by the part of the name before its first "." with umlauts replaced (so
    // "Mitglieder.2011.zip" gives "Mitglieder.zip"). Any other name is refused. On failure no
    // temporary directory stays and an earlier file of the target name is left as it was. The
    // whole seconds taken, as an int.
    static QVariant exportToChosenFile(DatabaseContext *ctx, ExportCallStrategy *strategy, QString chosenPath);

    // --- File names
    // The file begins as a ZIP archive does ("PK" and a record mark), whatever its name.
    static bool hasZipSignature(const QString &path);
    static QString replaceUmlauts(QString text);
    // A file name of one directory level only (picture files of an import, entries of an archive):
    // not empty, not "." or "..", no "/", "\", ":" or NUL; nothing that could lead elsewhere.
    static bool isPlainFileName(const QString &name);

    // --- Writing archives
    static QString getArchiveFileName(QString prefix, int format);
    // Each libarchive call is judged at once: logged, and any code but 0 throws "Fehler".
    static void checkReturnCode(DatabaseContext *ctx, QString what, int returnCode, struct archive *a,
                                int levelOnSuccess, int levelOnFailure);
    static void checkErrorCode(DatabaseContext *ctx, QString what, struct archive *a, int levelOnSuccess,
                               int levelOnFailure);
    // A ZIP writer open on the descriptor (which stays the caller's); the caller frees it.
    static struct archive *createArchiveWriter(DatabaseContext *ctx, int outputDescriptor, int format);
    // An entry named entryPathName (UTF-8) with the attributes of the file's status; the caller
    // frees it.
    static struct archive_entry *createEntryFromFile(DatabaseContext *ctx, struct archive *writer,
                                                     QString entryPathName, const struct stat &status);
    // Packs every regular file directly in archiveTempDir as a flat entry into
    // outputFileNamePrefix + ".zip" in outputDir. The archive is written under a temporary name
    // and put in place only when complete; on failure the temporary file is removed and an
    // earlier archive stays as it was. The directory stays: its owner removes it.
    static void writeArchive(DatabaseContext *ctx, QDir archiveTempDir, QDir outputDir, QString outputFileNamePrefix,
                             int format);

    // --- Unpacking archives
    // How much an unpacking may write. The bytes are counted as they are written: the sizes an
    // archive's headers state are never trusted.
    struct UnpackBounds
    {
        // Any entry but the CSV file: a picture, and no picture is larger than the server stores.
        // Counted as the statement that stores it carries the bytes (escapedLength).
        qint64 picture = 0;
        // The space of everything written together, the CSV file included.
        qint64 disk = 0;
        // The CSV file: no larger than the import can hold in the memory it has.
        qint64 csv = std::numeric_limits<qint64>::max();
        // An entry takes whole blocks of the file system against disk, at least one.
        qint64 block = 1;
    };
    // picture: the largest picture the save stores under the server's max_allowed_packet (one
    // read on the context). disk: what the file system of targetDir has free, less a reserve of
    // a twentieth of its size, at most 1 GiB, so that an unpacking leaves room for the system and
    // for the import that follows; block: that file system's. csv: unbounded (the import's own
    // estimate is a layer above: the extract thread sets it).
    static UnpackBounds unpackBounds(DatabaseContext *ctx, const QDir &targetDir);
    // "16 MB (16777216 Byte)"; below a megabyte the bytes alone. With one decimal ("16,2 MB") where
    // the whole units would read like those of `beside`, a size shown in the same sentence.
    static QString readableSize(qint64 bytes, qint64 beside = -1);
    // ZIP when the file begins as one, whatever its name; a file that cannot be read is left to
    // the reader, which names the system's error. Anything else: "Falsches Dateiformat".
    static int getArchiveFormat(QString path);
    static void setReadFormat(DatabaseContext *ctx, struct archive *reader, int format);
    // Writes every file entry as a new file directly in targetDir. Folder entries and the tree
    // "__MACOSX/" (the AppleDouble files macOS's Finder adds) are skipped. Refused with
    // "Unzulaessiger Eintrag im Archiv" and the reason: an absolute path, a ".." part (also
    // inside the skipped tree), a link, any other kind than a file, a file inside a folder, a name
    // that is no plain file name, a name met before. A failed write is "Datei nicht schreibbar".
    // Nothing lands outside targetDir. Refused before a byte past a bound is written: "Eintrag im
    // Archiv zu gross" for an entry past bounds.picture (the CSV file, a visible name ending in
    // ".csv", excepted), "CSV-Datei im Archiv zu gross" for the CSV file past bounds.csv,
    // "Archiv zu gross zum Entpacken" once all entries together take more than bounds.disk. An
    // entry the reader cannot unpack (a damaged archive) is "Fehler", naming the entry. On failure
    // the files written so far stay for the caller's TemporaryFolder to remove.
    static void extractArchive(DatabaseContext *ctx, QDir targetDir, QString archivePath, const UnpackBounds &bounds);
    // Unpacks, then the absolute path of the one CSV file (a visible name ending in ".csv",
    // case-sensitive).
    static QString extractAndFindCsv(DatabaseContext *ctx, QDir targetDir, QString archivePath,
                                     const UnpackBounds &bounds);
};
