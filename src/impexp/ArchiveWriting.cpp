/*
 * Packs the regular files of one directory into a ZIP archive through libarchive. The archive is
 * first written to a hidden temporary file beside the target and is then renamed over the target.
 * getArchiveFileName picks the name and refuses every format but ZIP, and createArchiveWriter
 * opens a writer on the temporary descriptor. writeArchive then streams each file in blocks under
 * an entry made by createEntryFromFile from the file's fstat status. Each library result goes
 * through checkReturnCode or checkErrorCode, which log it and throw on failure. An ArchiveWriting
 * guard holds every handle, so any throw frees them and removes the unfinished file.
 */
#include "ArchiveHelper.h"

#include "ArchiveLog.h"
#include "Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using archivelog::kCategory;
using archivelog::kLocation;
using archivelog::log;

namespace {

// Size of the one stack buffer that every file is read through, so each read hands at most this
// many bytes to archive_write_data.
const int kBlockSize = 8192;

[[noreturn]] void throwFormat(int format)
{
    throw Exception(kCategory, kLocation, QObject::tr("Interner Fehler"),
                    QObject::tr("Der Export in das Archivformat %1 wird nicht unterstuetzt.").arg(format));
}

[[noreturn]] void throwOverwrite(const QString &fileName)
{
    throw Exception(kCategory, kLocation, QObject::tr("Fehler beim Ueberschreiben"),
                    QObject::tr("Das bereits existierende Archiv %1 konnte nicht ueberschrieben werden.").arg(fileName));
}

[[noreturn]] void throwSourceFile(const QString &path)
{
    throw Exception(QObject::tr("Kann Datei nicht öffnen."),
                    QObject::tr("Die temporäre Datei %1 konnte leider nicht geöffnet werden.").arg(path));
}

// The library's last error text for the handle. It is empty for a null handle or when the library
// holds no message.
QString errorMessage(struct archive *a)
{
    const char *message = a ? archive_error_string(a) : nullptr;
    return message ? QString::fromLocal8Bit(message) : QString();
}

// Every handle and descriptor of one archive being written, released however the writing ends;
// an unfinished archive file is removed.
struct ArchiveWriting
{
    struct archive *writer = nullptr;
    struct archive_entry *entry = nullptr;
    int output = -1;
    int source = -1;
    // Encoded path of the temporary file, empty until one is made. The destructor unlinks it
    // unless finished is set.
    QByteArray temporaryPath;
    // Set only once the rename has succeeded; from then on the file at temporaryPath is the
    // archive itself and must stay.
    bool finished = false;

    // The entry and writer are freed while the output descriptor is still open, because freeing an
    // unclosed libarchive writer closes it and may still write to that descriptor.
    ~ArchiveWriting()
    {
        if (entry)
            archive_entry_free(entry);
        if (writer)
            archive_write_free(writer);
        if (source >= 0)
            ::close(source);
        if (output >= 0)
            ::close(output);
        if (!finished && !temporaryPath.isEmpty())
            ::unlink(temporaryPath.constData());
    }
};

// A new file beside the archive, made only for this writing (the umask applies, as to any file).
int createTemporaryFile(const QDir &outputDir, const QString &fileName, QByteArray &path)
{
    // Up to 100 random names are tried. O_EXCL makes open fail instead of reusing an existing
    // file, so only EEXIST leads to another try; any other error returns -1 at once with errno set
    // for the caller.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For the file name "export.zip" the name is ".export.zip.", a base-36 random number, then
        // ".part". The leading dot keeps it out of a default directory listing.
        const QString name = QLatin1Char('.') + fileName + QLatin1Char('.')
                             + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".part");
        path = QFile::encodeName(outputDir.absoluteFilePath(name));
        // Mode 0666 is reduced by the umask. O_CLOEXEC keeps the descriptor from any child process
        // started meanwhile.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

// The prefix "export" gives "export.zip". Any other format throws before anything is created.
QString ArchiveHelper::getArchiveFileName(QString prefix, int format)
{
    if (format != ZIP)
        throwFormat(format);
    return prefix + QStringLiteral(".zip");
}

// Logs the call with its return code, the handle's errno and its message: at levelOnSuccess for a
// zero code, else at levelOnFailure. Any nonzero code then throws. Callers turn boolean or count
// results into 0 or 1 first, and a null handle reports errno 0 and no message.
void ArchiveHelper::checkReturnCode(DatabaseContext *ctx, QString what, int returnCode, struct archive *a,
                                    int levelOnSuccess, int levelOnFailure)
{
    const QString message = errorMessage(a);
    const int errorNumber = a ? archive_errno(a) : 0;
    log(ctx, returnCode == 0 ? levelOnSuccess : levelOnFailure,
        QStringLiteral("Executed ") + what + QStringLiteral("; returned code is ") + QString::number(returnCode)
            + QStringLiteral("; errCode = ") + QString::number(errorNumber) + QStringLiteral("; errMsg = ") + message);
    if (returnCode != 0)
        throw Exception(kCategory, kLocation, QObject::tr("Fehler"),
                        QObject::tr("Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1\n\n Der "
                                    "Rueckgabewert war %2, der Fehlercode %3.")
                            .arg(message, QString::number(returnCode), QString::number(errorNumber)));
}

// Judges by the handle's errno rather than a return value. A null handle counts as ENOMEM, so a
// failed archive_write_new or archive_entry_new always ends in a throw.
void ArchiveHelper::checkErrorCode(DatabaseContext *ctx, QString what, struct archive *a, int levelOnSuccess,
                                   int levelOnFailure)
{
    const QString message = errorMessage(a);
    // No handle at all: the library could not even make one.
    const int errorNumber = a ? archive_errno(a) : ENOMEM;
    log(ctx, errorNumber == 0 ? levelOnSuccess : levelOnFailure,
        QStringLiteral("Executed ") + what + QStringLiteral("; errCode = ") + QString::number(errorNumber)
            + QStringLiteral("; errMsg = ") + message);
    if (errorNumber != 0)
        throw Exception(kCategory, kLocation, QObject::tr("Fehler"),
                        QObject::tr("Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1\n\n Der "
                                    "Fehlercode war %2.")
                            .arg(message, QString::number(errorNumber)));
}

// The caller gets either a writer already opened on the descriptor, which it then owns, or an
// exception with the handle freed. Closing the descriptor remains the caller's task.
struct archive *ArchiveHelper::createArchiveWriter(DatabaseContext *ctx, int outputDescriptor, int format)
{
    struct archive *writer = archive_write_new();
    // A null handle throws here, before the try, so there is nothing to free.
    checkErrorCode(ctx, QStringLiteral("archive_write_new"), writer, 4, 8);
    try {
        if (format != ZIP)
            throwFormat(format);
        checkReturnCode(ctx, QStringLiteral("archive_write_set_format_zip"), archive_write_set_format_zip(writer),
                        writer, 4, 8);
        checkReturnCode(ctx, QStringLiteral("archive_write_open_fd"), archive_write_open_fd(writer, outputDescriptor),
                        writer, 4, 8);
    } catch (...) {
        archive_write_free(writer);
        throw;
    }
    return writer;
}

// The caller owns the returned entry. On any throw no entry is left behind.
struct archive_entry *ArchiveHelper::createEntryFromFile(DatabaseContext *ctx, struct archive *writer,
                                                        QString entryPathName, const struct stat &status)
{
    struct archive_entry *entry = archive_entry_new();
    // With a null handle checkErrorCode always throws, so the lines below never see a null entry.
    if (!entry)
        checkErrorCode(ctx, QStringLiteral("archive_entry_new"), nullptr, 4, 8);
    // From the status alone: no extended attributes or ACLs, whose harmless warnings would abort.
    archive_entry_copy_stat(entry, &status);
    // The call returns nonzero on success, hence the mapping to 0. A failure reports the writer's
    // error text, as the entry has none of its own.
    const int named = archive_entry_update_pathname_utf8(entry, entryPathName.toUtf8().constData());
    try {
        checkReturnCode(ctx, QStringLiteral("archive_entry_update_pathname_utf8"), named ? 0 : 1, writer, 4, 8);
    } catch (...) {
        archive_entry_free(entry);
        throw;
    }
    return entry;
}

void ArchiveHelper::writeArchive(DatabaseContext *ctx, QDir archiveTempDir, QDir outputDir,
                                 QString outputFileNamePrefix, int format)
{
    log(ctx, 7, QStringLiteral("Starting to write archive "));
    log(ctx, 5, QStringLiteral("==> archiveTempDir = ") + archiveTempDir.absolutePath());
    log(ctx, 5, QStringLiteral("==> outputDir = ") + outputDir.absolutePath());
    log(ctx, 5, QStringLiteral("==> outputFileNamePrefix = ") + outputFileNamePrefix);
    // An unsupported format throws here, before any file is touched.
    const QString outputFileName = getArchiveFileName(outputFileNamePrefix, format);
    log(ctx, 5, QStringLiteral("Computed outputFileName = ") + outputFileName);
    const QString outputFilePath = outputDir.filePath(outputFileName);
    // Nothing can take the place of a directory: refused before anything is written.
    if (QFileInfo(outputFilePath).isDir())
        throwOverwrite(outputFileName);
    log(ctx, 5, QStringLiteral("Computed outputFilePath (as std::string) = ") + outputFilePath);
    log(ctx, 3, QStringLiteral("INFO: archive_failed constant is ") + QString::number(ARCHIVE_FAILED));

    // From here on every exit, thrown or not, runs the guard's destructor.
    ArchiveWriting writing;
    writing.output = createTemporaryFile(outputDir, outputFileName, writing.temporaryPath);
    // errno still holds the result of the last open inside createTemporaryFile.
    if (writing.output < 0)
        throw Exception(kCategory, kLocation, QObject::tr("Fehler"),
                        QObject::tr("Beim Umgang mit dem Archiv ist folgender Fehler aufgetreten: %1\n\n Der "
                                    "Fehlercode war %2.")
                            .arg(QString::fromLocal8Bit(strerror(errno)), QString::number(errno)));
    // The writer goes into the guard the moment it exists, so later throws free it.
    writing.writer = createArchiveWriter(ctx, writing.output, format);
    log(ctx, 6, QStringLiteral("Starting to process entries"));

    char buffer[kBlockSize];
    // Regular files only: no links, no folders, nothing hidden.
    for (const QString &name : archiveTempDir.entryList(QDir::Files | QDir::NoSymLinks)) {
        const QString absoluteInputFilePath = archiveTempDir.absoluteFilePath(name);
        log(ctx, 4, QStringLiteral("Processing file (as std::string) ") + name);
        log(ctx, 4, QStringLiteral("==> absoluteInputFilePath (as std::string) is ") + absoluteInputFilePath);
        // O_NOFOLLOW refuses a link put in place after the listing. The descriptor is stored in
        // the guard at once, so a throw closes it.
        writing.source = ::open(QFile::encodeName(absoluteInputFilePath).constData(),
                                O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat status;
        // fstat on the open descriptor describes exactly the file that will be read, not whatever
        // the name points to later.
        if (writing.source < 0 || ::fstat(writing.source, &status) != 0)
            throwSourceFile(absoluteInputFilePath);
        // Anything that is not a regular file by the time it is opened is skipped silently. The
        // descriptor is reset so the destructor does not close it a second time.
        if (!S_ISREG(status.st_mode)) {
            ::close(writing.source);
            writing.source = -1;
            continue;
        }
        // The entry is stored in the guard before the header is written, so a failed header still
        // frees it.
        writing.entry = createEntryFromFile(ctx, writing.writer, name, status);
        checkReturnCode(ctx, QStringLiteral("archive_write_header"),
                        archive_write_header(writing.writer, writing.entry), writing.writer, 4, 8);
        for (;;) {
            // Reads run until read returns 0, so short reads are fine. A 20000-byte file goes
            // through as 8192, 8192 and 3616 bytes.
            const ssize_t n = ::read(writing.source, buffer, sizeof buffer);
            if (n < 0)
                throwSourceFile(absoluteInputFilePath);
            if (n == 0)
                break;
            log(ctx, 2, QStringLiteral("Writing ") + QString::number(n) + QStringLiteral(" bytes of data."));
            // archive_write_data must take the whole block. A shorter count is turned into code 1
            // and throws.
            const la_ssize_t written = archive_write_data(writing.writer, buffer, size_t(n));
            checkReturnCode(ctx,
                            QStringLiteral("archive_write_data (wrote ") + QString::number(written)
                                + QStringLiteral(" bytes of data)"),
                            written == n ? 0 : 1, writing.writer, 2, 8);
        }
        ::close(writing.source);
        // Reset after each file so the guard never closes a descriptor that belongs to an earlier
        // file.
        writing.source = -1;
        archive_entry_free(writing.entry);
        writing.entry = nullptr;
    }
    // Closing writes the archive's trailing data. A failure throws while the writer is still in
    // the guard.
    checkReturnCode(ctx, QStringLiteral("archive_write_close"), archive_write_close(writing.writer), writing.writer,
                    4, 8);
    archive_write_free(writing.writer);
    // Freed and cleared before the output is closed, so the destructor frees nothing twice.
    writing.writer = nullptr;
    // A failing close is reported as code 1 with no handle, so the message shows errno 0 and no
    // text.
    const int closed = ::close(writing.output);
    writing.output = -1;
    if (closed != 0)
        checkReturnCode(ctx, QStringLiteral("close"), 1, nullptr, 4, 8);

    // The finished archive replaces an earlier one in one step.
    const bool existed = outputDir.exists(outputFileName);
    if (existed)
        log(ctx, 4,
            QStringLiteral("Deleting old archive file ") + outputFileName + QStringLiteral(" at ")
                + outputDir.absolutePath());
    else
        log(ctx, 4,
            QStringLiteral("There is no old archive ") + outputFileName + QStringLiteral(" to delete in directory ")
                + outputDir.absolutePath());
    // A rename within one directory replaces any existing archive in one step. On failure the
    // destructor removes the temporary file and the old archive stays untouched.
    if (::rename(writing.temporaryPath.constData(), QFile::encodeName(outputFilePath).constData()) != 0)
        throwOverwrite(outputFileName);
    // Set only after the rename, so the destructor no longer unlinks the path.
    writing.finished = true;
    if (existed)
        log(ctx, 5,
            QStringLiteral("Deleting old archive ") + outputFileName + QStringLiteral(" in directory ")
                + outputDir.absolutePath());
}
