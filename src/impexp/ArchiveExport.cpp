/*
 * Runs an export into the file the user chose, choosing the path by the name's ending. A ".csv"
 * name is handed straight to the strategy. For a ".zip" name, the strategy writes its CSV file and
 * pictures into a temporary folder beside the target, and writeArchive then packs that folder into
 * the archive. The chosen directory is stored on the context before anything is written, so it is
 * remembered even when the export fails.
 */
#include "ArchiveHelper.h"

#include "ArchiveLog.h"
#include "DatabaseContext.h"
#include "Exception.h"
#include "ExportCallStrategy.h"
#include "TemporaryFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <memory>

using archivelog::kCategory;
using archivelog::kLocation;
using archivelog::log;

QVariant ArchiveHelper::exportToChosenFile(DatabaseContext *ctx, ExportCallStrategy *strategy, QString chosenPath)
{
    const QDateTime start = QDateTime::currentDateTime();
    const QFileInfo chosen(chosenPath);
    const QDir outputDir = chosen.absoluteDir();
    ctx->setImportExportDirectory(outputDir);
    const QString fileName = chosen.fileName();

    // The endings are case-sensitive: "Daten.CSV" or "Daten.ZIP" falls through to the refusal.
    if (fileName.endsWith(QLatin1String(".csv"))) {
        log(ctx, 4, QStringLiteral("Exporting into csv file"));
        strategy->execute(ctx, chosenPath);
    } else if (fileName.endsWith(QLatin1String(".zip"))) {
        log(ctx, 4, QStringLiteral("Exporting into zip file"));
        // Whatever fails, the pictures and data of a half-done export do not stay behind.
        const std::unique_ptr<TemporaryFolder> folder = TemporaryFolder::beside(ctx, chosenPath, QStringLiteral("tmp"));
        // The umlauts are replaced in the inner CSV name and in the archive name alike, so
        // "Übersicht.zip" is written as "Uebersicht.zip" with "Uebersicht.csv" inside.
        const QString baseName = replaceUmlauts(fileName.section(QLatin1Char('.'), 0, 0));
        const QString csvPath = folder->dir().filePath(baseName + QStringLiteral(".csv"));
        try {
            log(ctx, 4, QStringLiteral("Exporting csv data and images into temporary directory"));
            strategy->execute(ctx, csvPath);
        } catch (const Exception &e) {
            throw Exception(e.getCategory(), e.getLocation(), e.getLevel(), e.getTitle(),
                            QObject::tr("Fehler beim Exportieren in die Datei %1: \n\n").arg(chosenPath) + e.getText()
                                + QObject::tr("\n\nDaher konnten die Daten NICHT exportiert werden.Bitte beheben Sie "
                                              "den Fehler und versuchen Sie es nochmals."));
        }
        writeArchive(ctx, folder->dir(), outputDir, baseName, ZIP);
    } else {
        throw Exception(kCategory, kLocation, QObject::tr("Dateiformat nicht unterstuetzt"),
                        QObject::tr("Es kann nur in die Dateiformate csv und zip exportiert werden.  Bitte waehlen "
                                    "Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat."));
    }
    // secsTo counts whole seconds, so an export that takes under a second reports 0.
    return QVariant(int(start.secsTo(QDateTime::currentDateTime())));
}
