/*
 * Implements the export call strategies. Each plain strategy passes its file name straight to the
 * matching ExportHelper routine, and the two competition strategies pass their competition with a
 * flag that differs between them. The composite strategy derives one file per named entry in the
 * target's directory. It checks all those file names for clashes first and only then runs the
 * entries in name order.
 */
#include "ExportCallStrategies.h"

#include "ArchiveHelper.h"
#include "Exception.h"
#include "ExportHelper.h"
#include "ExportStrategy.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

void AlleDatenExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    ExportHelper::exportiereAlleDaten(ctx, fileName);
}

void DatenberechtigungenExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    ExportHelper::exportiereDatenberechtigungen(ctx, fileName);
}

void FachlicheDatenExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    ExportHelper::exportiereFachlicheDaten(ctx, fileName);
}

void TechnischeDatenExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    ExportHelper::exportiereTechnischeDaten(ctx, fileName);
}

void WettbewerbAlleineExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    ExportHelper::exportiereWettbewerbsdaten(ctx, wettbewerb, fileName, false, false);
}

void WettbewerbMitMitgliedernExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    ExportHelper::exportiereWettbewerbsdaten(ctx, wettbewerb, fileName, true, false);
}

void CompositeExportCallStrategy::addStrategy(QString name, ExportCallStrategy *strategy)
{
    strategies[name].reset(strategy);
}

QString CompositeExportCallStrategy::getFileName(QString name)
{
    // An entry's file stays in the export's directory, whatever its name holds.
    return fileNameComponent(ArchiveHelper::replaceUmlauts(name)) + QStringLiteral(".csv");
}

void CompositeExportCallStrategy::execute(DatabaseContext *ctx, QString fileName)
{
    const QDir directory = QFileInfo(fileName).absoluteDir();
    std::map<QString, QString> taken;
    for (const auto &entry : strategies) {
        const QString file = getFileName(entry.first);
        // Names are compared in lower case, so entries named "Mitglieder" and "mitglieder" clash.
        // The check runs before any entry, so a clash leaves no file written.
        if (!taken.emplace(file.toLower(), file).second)
            throw Exception(QStringLiteral("ImportExport"), QStringLiteral("CompositeExportCallStrategy"),
                            QObject::tr("Doppelter Dateiname"),
                            QObject::tr("Zwei Teile des Exports wuerden in dieselbe Datei %1 geschrieben.")
                                .arg(directory.filePath(file)));
    }
    // Runs in the map's ascending name order. An exception from one entry stops the rest, and the
    // files of earlier entries stay written.
    for (const auto &entry : strategies)
        entry.second->execute(ctx, directory.filePath(getFileName(entry.first)));
}
