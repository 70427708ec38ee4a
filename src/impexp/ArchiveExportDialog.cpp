// The one dialog of the import/export, kept apart so that the rest of it needs no GUI.
#include "ArchiveExportDialog.h"

#include "ArchiveHelper.h"
#include "ArchiveLog.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Exception.h"

#include <QObject>

// A cancelled dialog gives an empty name. That returns an invalid QVariant before
// exportToChosenFile, so nothing is exported and the directory is not remembered.
QVariant ArchiveHelper::exportToFile(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy,
                                     QStringList filters)
{
    const QString chosen =
        DialogSeam::getSaveFileName(parent, QObject::tr("Dateiname fuer Export waehlen"),
                                    ctx->getImportExportDirectory().absolutePath(), filters.join(QStringLiteral(";;")));
    // Logged before the empty check, so a cancel logs an empty file name too.
    archivelog::log(ctx, 6, QStringLiteral("Chose file ") + chosen + QStringLiteral(" for export."));
    if (chosen.isEmpty())
        return QVariant();
    return exportToChosenFile(ctx, strategy, chosen);
}

QVariant ArchiveHelper::exportToFile(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy)
{
    return exportToFile(parent, ctx, strategy, {QStringLiteral("ZIP-Archive *.zip"), QStringLiteral("CSV-Dateien *.csv")});
}

// Only an Exception is caught and rebuilt. The new Exception is built from the getters with the
// text between vorher and nachher; any other thrown type leaves unchanged.
void mitExportRahmen(const QString &vorher, const QString &nachher, const std::function<void()> &exportiere)
{
    try {
        exportiere();
    } catch (const Exception &e) {
        throw Exception(e.getCategory(), e.getLocation(), e.getLevel(), e.getTitle(), vorher + e.getText() + nachher);
    }
}

namespace {

// mitExportRahmen takes a function that returns nothing, so the lambda stores the export's result
// in sekunden. It stays invalid when the file choice was cancelled.
QVariant mitRahmen(const std::function<QVariant()> &exportiere)
{
    QVariant sekunden;
    mitExportRahmen(QObject::tr("Fehler beim Export: \n\n"),
                    QObject::tr("\n\nDaher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und "
                                "versuchen Sie es nochmals."),
                    [&] { sekunden = exportiere(); });
    return sekunden;
}

} // namespace

QVariant exportiereMitRahmen(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy, QStringList filters)
{
    // The lambda captures the parameters by reference. It runs within this call, so they are still
    // alive when it runs.
    return mitRahmen([&] { return ArchiveHelper::exportToFile(parent, ctx, strategy, filters); });
}

QVariant exportiereMitRahmen(QWidget *parent, DatabaseContext *ctx, ExportCallStrategy *strategy)
{
    return mitRahmen([&] { return ArchiveHelper::exportToFile(parent, ctx, strategy); });
}
