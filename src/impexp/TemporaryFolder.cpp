#include "TemporaryFolder.h"

#include "ArchiveLog.h"
#include "Exception.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

using archivelog::kCategory;
using archivelog::kLocation;
using archivelog::log;

namespace {

// Everything inside the open folder, through descriptors only: a link is removed, never
// followed, and a subfolder is opened without following a link in its place. False when
// something stayed. Allocates nothing of its own and throws nothing, so that it also runs while
// an allocation failure unwinds: each entry goes as it is read, and the listing starts again until
// a round removes nothing.
bool removeContents(int folder)
{
    for (;;) {
        const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listing < 0)
            return false;
        DIR *stream = ::fdopendir(listing);
        if (!stream) {
            ::close(listing);
            return false;
        }
        bool removed = false;
        bool stayed = false;
        while (const dirent *entry = ::readdir(stream)) {
            const char *name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                continue;
            struct stat status;
            if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                stayed = stayed || errno != ENOENT;
                continue;
            }
            if (S_ISDIR(status.st_mode)) {
                const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner < 0) {
                    stayed = true;
                    continue;
                }
                const bool emptied = removeContents(inner);
                ::close(inner);
                if (!emptied || ::unlinkat(folder, name, AT_REMOVEDIR) != 0) {
                    stayed = true;
                    continue;
                }
            } else if (::unlinkat(folder, name, 0) != 0) {
                stayed = stayed || errno != ENOENT;
                continue;
            }
            removed = true;
        }
        ::closedir(stream);
        if (stayed)
            return false;
        if (!removed)
            return true;
    }
}

void closeIfOpen(int &descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

} // namespace

TemporaryFolder::TemporaryFolder(DatabaseContext *ctx, const QDir &base, const QString &prefix)
    : name(prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")))
{
    const QString basePath = base.absolutePath();
    const QByteArray encoded = QFile::encodeName(name);
    parent = ::open(QFile::encodeName(basePath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only the user reads what an export or an import puts there; an existing folder is not ours.
    bool made = parent >= 0 && ::mkdirat(parent, encoded.constData(), 0700) == 0;
    log(ctx, 4,
        QStringLiteral("Created temporary directory ") + name + QStringLiteral(" in base directory ") + basePath);
    if (made) {
        folder = ::openat(parent, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat status;
        made = folder >= 0 && ::fstat(folder, &status) == 0 && ::fchmod(folder, 0700) == 0;
        if (made) {
            device = status.st_dev;
            inode = status.st_ino;
        } else {
            ::unlinkat(parent, encoded.constData(), AT_REMOVEDIR);
        }
    }
    if (!made) {
        closeIfOpen(folder);
        closeIfOpen(parent);
        throw Exception(kCategory, kLocation, QObject::tr("Konnte temporaeres Verzeichnis nicht schreiben"),
                        QObject::tr("Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und "
                                    "darauf zuzugreifen ist gescheitert. \n\nDaher konnte die gewuenschte Aktion nicht "
                                    "ausgefuehrt werden.")
                            .arg(basePath, name));
    }
    absolutePath = QDir(basePath).filePath(name);
    // What the destructor needs, made here: it allocates nothing.
    encodedName = encoded;
    encodedPath = QFile::encodeName(absolutePath);
}

std::unique_ptr<TemporaryFolder> TemporaryFolder::beside(DatabaseContext *ctx, const QString &path,
                                                         const QString &prefix)
{
    const QFileInfo info(path);
    QDir base = info.dir();
    if (info.isDir() && !base.cdUp())
        throw Exception(kCategory, kLocation, QObject::tr("Konnte nicht auf Verzeichnis zugreifen."),
                        QObject::tr("Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. "
                                    "\n\nDaher konnte die gewuenschte Aktion nicht ausgefuehrt werden.")
                            .arg(info.dir().absolutePath()));
    return std::make_unique<TemporaryFolder>(ctx, base, prefix);
}

TemporaryFolder::~TemporaryFolder()
{
    if (!remove())
        std::cerr << "Temporary folder " << encodedPath.constData() << " not removed completely\n";
}

QDir TemporaryFolder::dir() const
{
    return QDir(absolutePath);
}

QString TemporaryFolder::path() const
{
    return absolutePath;
}

bool TemporaryFolder::remove()
{
    bool complete = removeContents(folder);
    // The name goes only while it is still this folder's, not whatever took its place.
    struct stat now;
    if (::fstatat(parent, encodedName.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == device
        && now.st_ino == inode)
        complete = ::unlinkat(parent, encodedName.constData(), AT_REMOVEDIR) == 0 && complete;
    else
        complete = false;
    closeIfOpen(folder);
    closeIfOpen(parent);
    return complete;
}
