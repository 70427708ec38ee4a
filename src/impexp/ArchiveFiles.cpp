#include "ArchiveHelper.h"

#include "ArchiveLog.h"
#include "Exception.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>

using archivelog::kCategory;
using archivelog::kLocation;
using archivelog::log;

QDir ArchiveHelper::createTempDir(DatabaseContext *ctx, QDir base, QString prefix)
{
    const QString name = prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    // Only the user reads what an export or an import puts there.
    const bool made = base.mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    log(ctx, 4,
        QStringLiteral("Created temporary directory ") + name + QStringLiteral(" in base directory ")
            + base.absolutePath());
    QDir dir(base);
    if (!made || !dir.cd(name))
        throw Exception(kCategory, kLocation, QObject::tr("Konnte temporaeres Verzeichnis nicht schreiben"),
                        QObject::tr("Der Versuch, im Verzeichnis %1 ein temporaeres Verzeichnis %2 anzulegen und "
                                    "darauf zuzugreifen ist gescheitert. \n\nDaher konnte die gewuenschte Aktion nicht "
                                    "ausgefuehrt werden.")
                            .arg(base.absolutePath(), name));
    return dir;
}

QDir ArchiveHelper::createTempDirBeside(DatabaseContext *ctx, QString path, QString prefix)
{
    const QFileInfo info(path);
    QDir base = info.dir();
    if (info.isDir() && !base.cdUp())
        throw Exception(kCategory, kLocation, QObject::tr("Konnte nicht auf Verzeichnis zugreifen."),
                        QObject::tr("Der Versuch auf das Basisverzeichnis von %1 zuzugreifen ist gescheitert. "
                                    "\n\nDaher konnte die gewuenschte Aktion nicht ausgefuehrt werden.")
                            .arg(info.dir().absolutePath()));
    return createTempDir(ctx, base, prefix);
}

bool ArchiveHelper::isZipFile(QString path)
{
    return QFileInfo(path).fileName().endsWith(QLatin1String(".zip"));
}

QString ArchiveHelper::replaceUmlauts(QString text)
{
    static const struct {
        char16_t umlaut;
        const char *replacement;
    } replacements[] = {{u'ä', "ae"}, {u'ö', "oe"}, {u'ü', "ue"}, {u'Ä', "Ae"},
                        {u'Ö', "Oe"}, {u'Ü', "Ue"}, {u'ß', "ss"}};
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

void ArchiveHelper::deleteTempDir(DatabaseContext *ctx, QDir dir)
{
    bool failed = false;
    for (const QString &file : dir.entryList(QDir::Files)) {
        const QString line = QStringLiteral("Deleting file ") + file + QStringLiteral(" in directory ")
                             + dir.absolutePath();
        log(ctx, 2, line);
        if (!dir.remove(file)) {
            log(ctx, 9, line + QStringLiteral(" failed."));
            failed = true;
        }
    }
    QDir parent(dir);
    parent.cdUp();
    const QString name = dir.dirName();
    const QString line = QStringLiteral("Deleting temporary directory ") + name + QStringLiteral(" at ")
                         + parent.absolutePath();
    log(ctx, 4, line);
    if (!parent.rmdir(name)) {
        log(ctx, 9, line + QStringLiteral(" failed."));
        failed = true;
    }
    if (failed)
        throw Exception(kCategory, kLocation, QObject::tr("Loeschen der temporaeren Dateien fehlgeschlagen."),
                        QObject::tr("Waehrend des Exports wurde das temporaere Verzeichnis %1 angelegt. Das Loeschen "
                                    "desselben ist fehlgeschlagen.")
                            .arg(dir.absolutePath()));
}
