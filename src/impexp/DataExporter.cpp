/*
 * Turns objects into DataSet tuples, keeping only the attributes their table's export strategy
 * allows. It then exports a data set by opening the device, building the schemas and the meta
 * information, and handing all of them to the subclass's writeData. The default strategy serves
 * every table except BildDaten. exportToFile routes the device path through a QSaveFile, so the
 * target is replaced only on a successful commit.
 */
#include "DataExporter.h"

#include "DataModelDescription.h"
#include "DataModelInfo.h"
#include "DataModelInfoController.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "EntityDescription.h"
#include "Exception.h"
#include "ExportStrategy.h"
#include "ImpExpSchema.h"
#include "Owned.h"
#include "Persistent.h"

#include <QSaveFile>

using controllers::Owned;
using controllers::own;

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataExporter");

} // namespace

DataExporter::DataExporter() : defaultExportStrategy(std::make_unique<PersistentExportStrategy>())
{
    // BildDaten gets its own rules; every other table falls back to defaultExportStrategy.
    exportStrategies[QStringLiteral("BildDaten")] = std::make_unique<BildDatenExportStrategy>();
}

DataExporter::~DataExporter() = default;

void DataExporter::exportToFile(DatabaseContext *ctx, QString fileName, DataSet *dataSet)
{
    exportToFile(ctx, fileName, dataSet, nullptr);
}

void DataExporter::exportToFile(DatabaseContext *ctx, QString fileName, DataSet *dataSet, ExportOptions *options)
{
    // exportToDevice opens this QSaveFile itself. If it throws, commit is never reached, and the
    // uncommitted temporary is discarded when the QSaveFile is destroyed.
    QSaveFile file(fileName);
    exportToDevice(ctx, &file, dataSet, options);
    // A short write (a full disk) shows only here; the earlier file then stays.
    if (!file.commit())
        throw Exception(kCategory, kLocation, tr("Kann Datei nicht oeffnen"),
                        tr("Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.").arg(fileName));
}

void DataExporter::exportToDevice(DatabaseContext *ctx, QIODevice *device, DataSet *dataSet)
{
    exportToDevice(ctx, device, dataSet, nullptr);
}

void DataExporter::exportToDevice(DatabaseContext *ctx, QIODevice *device, DataSet *dataSet, ExportOptions *options)
{
    if (!device->open(QIODevice::WriteOnly)) {
        // qobject_cast yields null for a device that is not a file, and the message then carries
        // an empty name.
        auto *file = qobject_cast<QFileDevice *>(device);
        throw Exception(kCategory, kLocation, tr("Kann Datei nicht oeffnen"),
                        tr("Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.")
                            .arg(file ? file->fileName() : QString()));
    }
    ctx->log(kCategory, kLocation, 7, QStringLiteral("Starting to export data"));
    std::map<QString, ImpExpSchema *> schemas = ImpExpSchema::createSchemas(ctx, dataSet);
    // createSchemas hands back raw pointers. They are given to owners before writeData runs, so
    // they are deleted when the function leaves, including when writeData throws. The raw map
    // passed on keeps pointing at the same objects.
    std::map<QString, std::unique_ptr<ImpExpSchema>> ownedSchemas;
    for (auto &entry : schemas)
        ownedSchemas[entry.first].reset(entry.second);
    writeData(ctx, device, createMetaInformation(ctx), schemas, dataSet, options);
    ctx->log(kCategory, kLocation, 7, QStringLiteral("Finished exporting data"));
}

ExportStrategy *DataExporter::getExportStrategy(QString entityDBName)
{
    auto it = exportStrategies.find(entityDBName);
    // An unknown table name gets the default strategy, so the result is never null.
    return it == exportStrategies.end() ? defaultExportStrategy.get() : it->second.get();
}

void DataExporter::setExportStrategy(QString entityDBName, ExportStrategy *strategy)
{
    // reset deletes any strategy held for the table before.
    exportStrategies[entityDBName].reset(strategy);
}

DataSet *DataExporter::createDataSet()
{
    return new DataSet();
}

void DataExporter::addInstance(DatabaseContext *ctx, DataSet *dataSet, Persistent *object)
{
    // The entity is found by the object's class name. A class outside the data model throws before
    // anything is added.
    EntityDescription *entity = ctx->getDataModelDescription()->getEntityByName(object->className());
    if (!entity)
        throw Exception(kCategory, kLocation, tr("Interner Fehler"),
                        tr("Die Klasse %1 gehoert zu keiner Tabelle des Datenmodells.").arg(object->className()));
    const QString name = entity->getDbName();
    ExportStrategy *strategy = getExportStrategy(name);
    ctx->log(kCategory, kLocation, 4,
             QStringLiteral("Adding instance of entity ") + name + QStringLiteral(" with id ")
                 + (object->hasId() ? QString::number(object->getId()) : QStringLiteral("(none)"))
                 + QStringLiteral(" to DataSet"));
    std::map<QString, QVariant> values = object->toMap();
    // erase returns the next iterator, so the loop stays valid while refused attributes are
    // removed; for values {a, b, c} where b is refused, it leaves {a, c}.
    for (auto it = values.begin(); it != values.end();)
        it = strategy->exportAttribute(name, it->first) ? std::next(it) : values.erase(it);
    // An object without an id gives the tuple an invalid QVariant as its id.
    dataSet->addTuple(name, new DataTuple(name, std::move(values),
                                          object->hasId() ? QVariant(object->getId()) : QVariant()));
}

void DataExporter::addInstances(DatabaseContext *ctx, DataSet *dataSet, const std::vector<Persistent *> &objects)
{
    for (Persistent *object : objects)
        addInstance(ctx, dataSet, object);
}

ImpExpMetaInfo DataExporter::createMetaInformation(DatabaseContext *ctx)
{
    ctx->log(kCategory, kLocation, 4, QStringLiteral("Starting to construct meta information"));
    // Empty criteria read every DataModelInfo row, and exactly one must exist. Zero rows or two or
    // more rows both throw.
    const Owned<DataModelInfo> rows = own(DataModelInfoController().find(ctx, {}));
    const QString title = tr("Datenmodell-Information fehlerhaft");
    if (rows.size() != 1)
        throw Exception(kCategory, kLocation, title,
                        tr("Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. \n\n"
                           "Bitte kontaktieren Sie den Administrator."));
    if (!rows.front()->hasVersion())
        throw Exception(kCategory, kLocation, title,
                        tr("Die Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den "
                           "Administrator."));
    if (!rows.front()->hasGeneratorVersion())
        throw Exception(kCategory, kLocation, title,
                        tr("Die Generatorversion fehlt auf der Datenbank. Bitte kontaktieren Sie den "
                           "Administrator."));
    // The timestamp is the time of the export, not of the stored model information.
    return ImpExpMetaInfo(rows.front()->getVersion(), rows.front()->getGeneratorVersion(),
                          QDateTime::currentDateTime());
}
