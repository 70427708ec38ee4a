/*
 * Small file-name helpers for the archive code. They compare a file's first four bytes against
 * three ZIP record marks, turn German umlauts and ß into two-letter ASCII spellings, and accept
 * only names that stay in one directory level.
 */
#include "ArchiveHelper.h"

#include <QFile>
#include <QFileInfo>

bool ArchiveHelper::hasZipSignature(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives false.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file's first record, the end record of an empty archive, the mark of a split one.
    const QByteArray start = file.read(4);
    // A file shorter than four bytes reads fewer bytes and matches none of the marks.
    return start == QByteArray("PK\x03\x04", 4) || start == QByteArray("PK\x05\x06", 4)
           || start == QByteArray("PK\x07\x08", 4);
}

QString ArchiveHelper::replaceUmlauts(QString text)
{
    static const struct {
        char16_t umlaut;
        const char *replacement;
    } replacements[] = {{u'ä', "ae"}, {u'ö', "oe"}, {u'ü', "ue"}, {u'Ä', "Ae"},
                        {u'Ö', "Oe"}, {u'Ü', "Ue"}, {u'ß', "ss"}};
    // Each pair is replaced everywhere in the text, so "Größe" becomes "Groesse".
    for (const auto &r : replacements)
        text.replace(QChar(r.umlaut), QLatin1String(r.replacement));
    return text;
}

bool ArchiveHelper::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}
