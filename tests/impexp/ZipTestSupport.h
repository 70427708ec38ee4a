#pragma once

// Archives made and read directly with libarchive, beside the code under test.

#include <QByteArray>
#include <QString>
#include <archive.h>
#include <algorithm>
#include <archive_entry.h>
#include <utility>
#include <vector>

namespace ziptest {

struct Entry
{
    const char *name;
    QByteArray content;
    unsigned type = AE_IFREG;
    const char *linkTarget = nullptr;
    // That many zero bytes after the content, written in blocks: a bomb of a few KB deflated.
    qint64 zeros = 0;
};

// Names go in as given, "../x" and "/x" included: the writer does not clean them.
inline bool makeZip(const QString &path, const std::vector<Entry> &entries)
{
    struct archive *writer = archive_write_new();
    archive_write_set_format_zip(writer);
    bool ok = archive_write_open_filename(writer, path.toLocal8Bit().constData()) == ARCHIVE_OK;
    for (const Entry &e : entries) {
        struct archive_entry *entry = archive_entry_new();
        archive_entry_update_pathname_utf8(entry, e.name);
        archive_entry_set_filetype(entry, e.type);
        archive_entry_set_perm(entry, 0644);
        if (e.linkTarget)
            archive_entry_set_symlink(entry, e.linkTarget);
        archive_entry_set_size(entry, e.type == AE_IFREG ? e.content.size() + e.zeros : 0);
        ok = ok && archive_write_header(writer, entry) == ARCHIVE_OK;
        if (e.type == AE_IFREG && !e.content.isEmpty())
            ok = ok && archive_write_data(writer, e.content.constData(), size_t(e.content.size())) == e.content.size();
        const QByteArray block(64 * 1024, '\0');
        for (qint64 left = e.zeros; ok && left > 0; left -= block.size()) {
            const la_ssize_t n = la_ssize_t(std::min<qint64>(left, block.size()));
            ok = archive_write_data(writer, block.constData(), size_t(n)) == n;
        }
        archive_entry_free(entry);
    }
    ok = ok && archive_write_close(writer) == ARCHIVE_OK;
    archive_write_free(writer);
    return ok;
}

// Name and content of every entry, in archive order.
inline std::vector<std::pair<QString, QByteArray>> readZip(const QString &path)
{
    std::vector<std::pair<QString, QByteArray>> result;
    struct archive *reader = archive_read_new();
    archive_read_support_format_zip(reader);
    if (archive_read_open_filename(reader, path.toLocal8Bit().constData(), 10240) == ARCHIVE_OK) {
        struct archive_entry *entry = nullptr;
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
            QByteArray content;
            char buffer[4096];
            la_ssize_t n;
            while ((n = archive_read_data(reader, buffer, sizeof buffer)) > 0)
                content.append(buffer, n);
            result.emplace_back(QString::fromUtf8(archive_entry_pathname_utf8(entry)), content);
        }
    }
    archive_read_free(reader);
    return result;
}

} // namespace ziptest
