// The database-wide exports: technical data, business data, all data, the data permissions.
#include "ExportHelper.h"

#include "CSVDataExporter.h"
#include "DataSet.h"
#include "DatabaseContext.h"
#include "ExportSupport.h"
#include "ExportTables.h"
#include "Owned.h"
#include "VereinsDatenBerechtigung.h"
#include "VereinsDatenBerechtigungController.h"

#include <memory>

using controllers::Owned;
using controllers::own;
using controllers::raw;
using exportsupport::asPersistent;
using exportsupport::kCategory;

namespace {

const QString kLocation = QStringLiteral("ExportHelper");
const QString kBildDaten = QStringLiteral("BildDaten");

// Every line this file logs goes under the shared category and this location.
void log(DatabaseContext *ctx, int level, const QString &text)
{
    ctx->log(kCategory, kLocation, level, text);
}

QString anzahlText(std::size_t anzahl, const QString &tabelle)
{
    // Gives, for example, "Exportiere 12 Datensätze vom Typ Bild".
    return QStringLiteral("Exportiere ") + QString::number(anzahl) + QStringLiteral(" Datensätze vom Typ ") + tabelle;
}

// A writer and a data set for this file only; the objects stay the caller's.
void schreibeObjekte(DatabaseContext *ctx, const std::vector<Persistent *> &objects, const QString &fileName)
{
    // The writer and the data set are freed when this returns or throws.
    std::unique_ptr<DataExporter> exporter(new CSVDataExporter());
    std::unique_ptr<DataSet> dataSet(exporter->createDataSet());
    exporter->addInstances(ctx, dataSet.get(), objects);
    exporter->exportToFile(ctx, fileName, dataSet.get());
}

void exportiereTabellen(DatabaseContext *ctx, const QString &fileName, bool fachlich, bool technisch,
                        const QString &meldung)
{
    // Business tables go in before technical ones; the data set is freed here if filling throws,
    // and after release exportiereInDatei frees it.
    auto dataSet = std::make_unique<DataSet>();
    if (fachlich)
        ExportHelper::fuegeFachlicheEntitaetenHinzu(ctx, dataSet.get());
    if (technisch)
        ExportHelper::fuegeTechnischeEntitaetenHinzu(ctx, dataSet.get());
    log(ctx, 7, meldung);
    ExportHelper::exportiereInDatei(ctx, dataSet.release(), fileName);
}

} // namespace

void ExportHelper::fuegeTechnischeEntitaetenHinzu(DatabaseContext *, DataSet *dataSet)
{
    for (const exporttables::Table &table : exporttables::technical())
        dataSet->addCompleteEntity(table.name);
}

void ExportHelper::fuegeFachlicheEntitaetenHinzu(DatabaseContext *ctx, DataSet *dataSet)
{
    // The writer reads picture bytes only for rows named by tuples: BildDaten enters as rows.
    for (const exporttables::Table &table : exporttables::business()) {
        // Every table but BildDaten is only marked complete; nothing is read for it here.
        if (table.name != kBildDaten) {
            dataSet->addCompleteEntity(table.name);
            continue;
        }
        // The rows are read and owned only for this step and are freed when Owned leaves scope at
        // its end.
        std::unique_ptr<DataExporter> exporter(new CSVDataExporter());
        const Owned<Persistent> rows = own(table.readAll(ctx));
        log(ctx, 6, anzahlText(rows.size(), kBildDaten));
        exporter->addInstances(ctx, dataSet, raw(rows));
    }
}

void ExportHelper::exportiereInDatei(DatabaseContext *ctx, DataSet *dataSet, QString fileName)
{
    // Taken over first thing, so the data set is deleted on every exit, thrown or not.
    std::unique_ptr<DataSet> owned(dataSet);
    log(ctx, 7, QStringLiteral("Exportiere in Datei ") + fileName);
    std::unique_ptr<DataExporter> exporter(new CSVDataExporter());
    exporter->exportToFile(ctx, fileName, dataSet);
    log(ctx, 7, QStringLiteral("Export beendet."));
}

void ExportHelper::exportiereTechnischeDaten(DatabaseContext *ctx, QString fileName)
{
    exportiereTabellen(ctx, fileName, false, true, QStringLiteral("Exportiere technische Datensätze"));
}

void ExportHelper::exportiereFachlicheDaten(DatabaseContext *ctx, QString fileName)
{
    exportiereTabellen(ctx, fileName, true, false, QStringLiteral("Exportiere fachliche Datensätze"));
}

void ExportHelper::exportiereAlleDaten(DatabaseContext *ctx, QString fileName)
{
    // The same frame as the two exports above, with both table groups.
    exportiereTabellen(ctx, fileName, true, true, QStringLiteral("Exportiere alle Datensätze"));
}

void ExportHelper::exportiereDatenberechtigungen(DatabaseContext *ctx, QString fileName)
{
    // The rows are converted to Persistent and kept owned here through the write, then freed.
    const Owned<Persistent> rows = own(asPersistent(VereinsDatenBerechtigungController().find(ctx, {})));
    log(ctx, 7, anzahlText(rows.size(), QStringLiteral("VereinsDatenBerechtigung")));
    schreibeObjekte(ctx, raw(rows), fileName);
}

void ExportHelper::exportiereObjekteInDatei(DatabaseContext *ctx, std::vector<Persistent *> objects, QString fileName)
{
    // Only the count is logged; the objects are not freed here.
    log(ctx, 7, QStringLiteral("Exportiere ") + QString::number(objects.size()) + QStringLiteral(" in Datei ") + fileName);
    schreibeObjekte(ctx, objects, fileName);
    log(ctx, 7, QStringLiteral("Export beendet."));
}

void ExportHelper::sammleTechnischeObjekte(DatabaseContext *ctx, std::vector<Persistent *> &list)
{
    for (const exporttables::Table &table : exporttables::technical()) {
        // Every row read goes into list, and from then on the caller owns it.
        const std::vector<Persistent *> rows = table.readAll(ctx);
        log(ctx, 7, anzahlText(rows.size(), table.name));
        list.insert(list.end(), rows.begin(), rows.end());
    }
}

void ExportHelper::sammleFachlicheObjekte(DatabaseContext *ctx, std::vector<Persistent *> &list)
{
    // Bild and BildDaten share one entry, counting the pictures.
    std::size_t bilder = 0;
    for (const exporttables::Table &table : exporttables::business()) {
        const std::vector<Persistent *> rows = table.readAll(ctx);
        if (table.name == QLatin1String("Bild"))
            bilder = rows.size();
        else if (table.name == kBildDaten)
            log(ctx, 6, anzahlText(bilder, QStringLiteral("Bild")));
        else
            log(ctx, 7, anzahlText(rows.size(), table.name));
        // The BildDaten rows are appended as well; only their count goes unlogged.
        list.insert(list.end(), rows.begin(), rows.end());
    }
}
