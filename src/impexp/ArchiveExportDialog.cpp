// The one dialog of the import/export, kept apart so that the rest of it needs no GUI.
#include "ArchiveHelper.h"

#include "ArchiveLog.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"

#include <QObject>

QVariant ArchiveHelper::exportToFile(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy,
                                     QStringList filters)
{
    const QString chosen =
        DialogSeam::getSaveFileName(parent, QObject::tr("Dateiname fuer Export waehlen"),
                                    ctx->getImportExportDirectory().absolutePath(), filters.join(QStringLiteral(";;")));
    archivelog::log(ctx, 6, QStringLiteral("Chose file ") + chosen + QStringLiteral(" for export."));
    if (chosen.isEmpty())
        return QVariant();
    return exportToChosenFile(ctx, strategy, chosen);
}

QVariant ArchiveHelper::exportToFile(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy)
{
    return exportToFile(parent, ctx, strategy, {QStringLiteral("ZIP-Archive *.zip"), QStringLiteral("CSV-Dateien *.csv")});
}
