#pragma once

// The folder an export into an archive or the import of an archive works in: made new, named by a
// prefix and the time ("tmp20110305_140709"), mode 0700, and removed with everything in it
// (hidden files and subfolders too) when its owner lets it go, on every path. It removes only
// the folder it made: it keeps that folder open and removes through the open folder, so links
// inside are removed and never followed, and a folder renamed or replaced meanwhile does not
// lead the removal anywhere else.
//
//     const auto folder = TemporaryFolder::beside(ctx, archivePath, QStringLiteral("tmp"));
//     const auto bounds = ArchiveHelper::unpackBounds(ctx, folder->dir());
//     ArchiveHelper::extractAndFindCsv(ctx, folder->dir(), archivePath, bounds); // a throw removes it
//
// A folder that goes from thread to thread (extraction, import) travels as std::shared_ptr: the
// last holder to let go removes it.

#include <QDir>
#include <QMetaType>
#include <QString>
#include <memory>
#include <sys/types.h>

class DatabaseContext;

class TemporaryFolder
{
public:
    // Makes prefix + the current time in base. Throws "Konnte temporaeres Verzeichnis nicht
    // schreiben" when it cannot (a folder of that name exists already, for one). The context
    // serves for the log line only (may be null).
    TemporaryFolder(DatabaseContext *ctx, const QDir &base, const QString &prefix);
    // In the folder that holds the file; for the path of a folder, one level above it ("Konnte
    // nicht auf Verzeichnis zugreifen." when there is none).
    static std::unique_ptr<TemporaryFolder> beside(DatabaseContext *ctx, const QString &path, const QString &prefix);
    // Removes it; never throws and allocates nothing, so it runs the same while an allocation
    // failure unwinds (what could not be removed is reported on standard error).
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;

    QDir dir() const;
    QString path() const;

private:
    bool remove();

    QString name;
    QString absolutePath;
    QByteArray encodedName; // name and path as the file system takes them
    QByteArray encodedPath;
    int parent = -1; // the folder that holds it, open
    int folder = -1; // the folder itself, open
    dev_t device = 0;
    ino_t inode = 0;
};

Q_DECLARE_METATYPE(std::shared_ptr<TemporaryFolder>)
