// Writing an import inside its transaction. The tables go in the order of their references (a
// referenced table first, ties and cycles by name), so that most references find the new row's id
// already; within a table the rows keep the file's order. New rows of a table are inserted in
// multi-row statements, their ids taken from the first insert id while the server hands out
// consecutive ids (auto-increment lock mode 0 or 1), else one row per statement. A row the file
// maps to an existing one is overwritten in the columns the file gives, and keeps its creation time.
// A secret column (a password) is never written from the file: it is stored NULL.
#include "DataImporter.h"

#include "AttributeData.h"
#include "AttributeDescription.h"
#include "ControllerDispatcher.h"
#include "ControllerSupport.h"
#include "DataModelDescription.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "EntityDescription.h"
#include "ImportException.h"
#include "ImportResult.h"
#include "ImportStrategy.h"
#include "MySQLSettingController.h"
#include "PersistenceException.h"

#include <QFile>
#include <memory>
#include <set>
#include <unordered_set>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataImporter");
const QString kId = QStringLiteral("id");

// Rows per multi-row INSERT: a statement of a few hundred kilobytes.
constexpr std::size_t kRowsPerInsert = 500;

bool hasBinaryColumn(const TableSpec &table)
{
    for (const ColumnSpec &column : table.columns)
        if (column.type == ColumnType::ByteArray)
            return true;
    return false;
}

bool isColumn(const TableSpec &table, const QString &name)
{
    for (const ColumnSpec &column : table.columns)
        if (name == QLatin1StringView(column.name))
            return true;
    return false;
}

// What the row is built from: the tuple's values and database references, without secrets.
std::map<QString, QVariant> valuesToWrite(const DataTuple *tuple)
{
    std::map<QString, QVariant> values = tuple->getValueMap();
    for (auto it = values.begin(); it != values.end();)
        it = importstrategies::isMaskedColumn(tuple->getEntityDBName(), it->first) ? values.erase(it) : std::next(it);
    return values;
}

// The columns a new object of the table is loaded from: name and row, masked ones left out.
std::vector<std::pair<QString, int>> loadedColumns(const DispatchRow &row)
{
    std::vector<std::pair<QString, int>> columns;
    for (const ColumnSpec &column : row.table->columns)
        if (!importstrategies::isMaskedColumn(row.name, QLatin1StringView(column.name)))
            columns.emplace_back(QString::fromLatin1(column.name), column.row);
    return columns;
}

// The same straight into a new object of the table through the load path, column by column.
Persistent *loadObject(const DispatchRow &row, const std::vector<std::pair<QString, int>> &columns,
                       const DataTuple *tuple)
{
    std::unique_ptr<Persistent> object(row.load({}));
    for (const auto &[name, index] : columns) {
        const AttributeData *cell = tuple->getAttributeData(name);
        if (!cell)
            continue;
        if (cell->isValue())
            object->loadAttribute(index, cell->getValue());
        else if (cell->isForeignKeyToDatabaseId())
            object->loadAttribute(index, cell->getForeignKeyDatabaseId());
    }
    return object.release();
}

// The columns an overwrite writes: those the tuple holds (NULL cells and references not yet
// known included), never the row's id and time stamps. A reference counts when the file gave a
// key column of it: one it does not mention at all is NULL in the tuple, but not the file's word.
std::set<QString> heldColumns(const TableSpec &table, const DataTuple *tuple)
{
    const std::set<QString> asRead = tuple->getOriginalPathKeys();
    std::set<QString> columns;
    for (const auto &[key, held] : tuple->cells()) {
        if (key == kId || key == QLatin1String("create_tist") || key == QLatin1String("mut_tist") ||
            !isColumn(table, key))
            continue;
        if (!held.isValue() && !asRead.count(key)) {
            const QString prefix = key + QLatin1Char('.');
            auto given = asRead.lower_bound(prefix);
            if (given == asRead.end() || !given->startsWith(prefix))
                continue;
        }
        columns.insert(key);
    }
    return columns;
}

} // namespace

// The write of one import: batches of one table, the ids given back to the tuples, the count.
class ImportWriter
{
public:
    ImportWriter(DataImporter *importer, DatabaseContext *context, QFile *importFile, ImportResult *result,
                 qlonglong idStep)
        : importer(importer), context(context), importFile(importFile), result(result), idStep(idStep),
          trace5(context->isLogged(kCategory, kLocation, 5)), trace6(context->isLogged(kCategory, kLocation, 6))
    {
    }

    void writeTable(const QString &table, const std::vector<DataTuple *> &tuples);
    // The tuple's references to rows already written become references to their ids; true when
    // one did.
    static bool resolveWritten(DataTuple *tuple);
    // The second write of a tuple whose references to new rows are now known.
    void writeColumns(DataTuple *tuple, const std::set<QString> &columns);

private:
    void queue(DataTuple *tuple);
    void flushInserts();
    void flushUpdates();
    void written(DataTuple *tuple, qlonglong id);
    // The rows as they stand, by id, without the columns in skip; the caller owns them.
    std::map<qlonglong, std::unique_ptr<Persistent>> readStored(const std::vector<qlonglong> &ids,
                                                                const std::set<QString> &skip);
    // The new values of the tuples' rows (the stored row with the tuple's values over it) may be
    // written, and so may the stored rows.
    void checkOverwrites(const std::vector<DataTuple *> &tuples);
    std::unique_ptr<Persistent> merged(const Persistent &stored, const DataTuple *tuple);

    DataImporter *importer;
    DatabaseContext *context;
    QFile *importFile;
    ImportResult *result;
    qlonglong idStep;
    const bool trace5;
    const bool trace6;
    const DispatchRow *row = nullptr;
    std::vector<std::pair<QString, int>> loadColumns; // loaded into the table's new objects
    bool batchable = false;
    QString primaryKey; // of the table being written
    std::vector<DataTuple *> inserts;
    std::unordered_set<const DataTuple *> pending;
    std::vector<DataTuple *> updates;
    int counter = 0;
};

bool ImportWriter::resolveWritten(DataTuple *tuple)
{
    bool changed = false;
    for (auto [key, cell] : tuple->cells()) {
        if (!cell.isForeignKeyToTuple())
            continue;
        AttributeData *id = cell.getForeignKeyTuple()->getAttributeData(kId);
        if (id && id->isValue() && id->getValue().isValid()) {
            cell.setForeignKeyToDatabaseId(QVariant(id->getValue().toLongLong()));
            changed = true;
        }
    }
    return changed;
}

void ImportWriter::writeTable(const QString &table, const std::vector<DataTuple *> &tuples)
{
    row = ControllerDispatcher::row(table);
    batchable = row && row->generalSave && !hasBinaryColumn(*row->table);
    loadColumns = batchable ? loadedColumns(*row) : std::vector<std::pair<QString, int>>();
    primaryKey = QString();
    for (DataTuple *tuple : tuples)
        queue(tuple);
    flushInserts();
    flushUpdates();
}

void ImportWriter::queue(DataTuple *tuple)
{
    if (trace6)
        context->log(kCategory, kLocation, 6,
                     QStringLiteral("Writing tuple ") + DataTuple::addressText(tuple) + QStringLiteral(" of type ") +
                         tuple->getEntityDBName());
    if (primaryKey.isNull()) {
        EntityDescription *entity =
            context->getDataModelDescription()->getEntityByDbName(tuple->getEntityDBName());
        if (!entity || !entity->hasPrimaryKey())
            throw ImportException(kCategory, kLocation, DataImporter::tr("Kein Primaerschluessel definiert"),
                                  DataImporter::tr("Es ist kein Primaerschluessel vorhanden. Bitte kontaktieren Sie den "
                                                   "Administrator."));
        primaryKey = entity->getPrimaryKeyAttribute()->getDbName();
    }
    // A reference to a row of this batch waits for its id: the batch goes to the database first.
    bool refers = false;
    for (auto [key, cell] : tuple->cells()) {
        if (!cell.isForeignKeyToTuple())
            continue;
        refers = true;
        if (pending.count(cell.getForeignKeyTuple())) {
            flushInserts();
            break;
        }
    }
    if (refers)
        resolveWritten(tuple);
    if (!tuple->getDatabaseId().isValid()) {
        if (trace5)
            context->log(kCategory, kLocation, 5, QStringLiteral("  Inserting new tuple"));
        tuple->setNull(primaryKey);
        inserts.push_back(tuple);
        pending.insert(tuple);
        if (inserts.size() >= kRowsPerInsert)
            flushInserts();
    } else {
        if (trace5)
            context->log(kCategory, kLocation, 5,
                         QStringLiteral("  Overwriting tuple ") + tuple->getDatabaseId().toString());
        tuple->setValue(primaryKey, tuple->getDatabaseId());
        updates.push_back(tuple);
        if (updates.size() >= kRowsPerInsert)
            flushUpdates();
    }
}

void ImportWriter::written(DataTuple *tuple, qlonglong id)
{
    tuple->setValue(kId, QVariant(id));
    result->countImported(tuple->getEntityDBName());
    if (++counter % 50 == 0)
        emit importer->statusChanged(DataImporter::tr("%1 Datensaetze geschrieben").arg(counter));
}

void ImportWriter::flushInserts()
{
    std::vector<DataTuple *> batch;
    batch.swap(inserts);
    pending.clear();
    if (batch.empty())
        return;
    if (!row) {
        // A table outside the dispatch table writes nothing.
        for (DataTuple *tuple : batch)
            result->countImported(tuple->getEntityDBName());
        return;
    }
    if (!batchable) {
        for (DataTuple *tuple : batch) {
            importer->loadBLOBs(tuple, importFile);
            std::unique_ptr<Persistent> object(row->create(valuesToWrite(tuple)));
            row->save(context, object.get());
            written(tuple, object->getId());
            importer->unloadBLOBs(tuple);
        }
        return;
    }
    std::vector<std::unique_ptr<Persistent>> objects;
    std::vector<Persistent *> plain;
    for (DataTuple *tuple : batch) {
        objects.emplace_back(loadObject(*row, loadColumns, tuple));
        plain.push_back(objects.back().get());
    }
    row->checkWritable(context, plain);
    if (idStep > 0) {
        controllers::insertRows(context, *row->table, plain, idStep);
    } else {
        for (Persistent *object : plain)
            controllers::insertRows(context, *row->table, {object}, 1);
    }
    for (std::size_t i = 0; i < batch.size(); ++i)
        written(batch[i], plain[i]->getId());
}

std::map<qlonglong, std::unique_ptr<Persistent>> ImportWriter::readStored(const std::vector<qlonglong> &ids,
                                                                          const std::set<QString> &skip)
{
    const TableSpec &table = *row->table;
    std::vector<bool> wanted = controllers::wantedColumns(table, false, skip);
    const QString condition =
        controllers::inCondition(table, kId, std::vector<QVariant>(ids.begin(), ids.end()));
    std::map<qlonglong, std::unique_ptr<Persistent>> stored;
    for (const mysqlpp::Row &r : controllers::select(context, table, wanted, {condition})) {
        std::unique_ptr<Persistent> object(row->create({}));
        controllers::loadRow(table, r, object.get());
        const qlonglong id = object->getId();
        stored[id] = std::move(object);
    }
    return stored;
}

std::unique_ptr<Persistent> ImportWriter::merged(const Persistent &stored, const DataTuple *tuple)
{
    std::map<QString, QVariant> values = stored.toMap();
    const std::map<QString, QVariant> own = valuesToWrite(tuple);
    for (const QString &column : heldColumns(*row->table, tuple)) {
        auto it = own.find(column);
        values[column] = it == own.end() ? QVariant() : it->second;
    }
    return std::unique_ptr<Persistent>(row->create(values));
}

void ImportWriter::checkOverwrites(const std::vector<DataTuple *> &tuples)
{
    if (!row->privilegesChecked || !context->permissionChecksApply() || tuples.empty())
        return;
    std::vector<qlonglong> ids;
    for (DataTuple *tuple : tuples)
        ids.push_back(tuple->getAttributeData(kId)->getValue().toLongLong());
    const auto stored = readStored(ids, {});
    std::vector<std::unique_ptr<Persistent>> newValues;
    std::vector<Persistent *> plainNew;
    std::vector<Persistent *> plainStored;
    for (std::size_t i = 0; i < tuples.size(); ++i) {
        auto it = stored.find(ids[i]);
        if (it == stored.end())
            continue; // the update reports the missing row
        newValues.push_back(merged(*it->second, tuples[i]));
        plainNew.push_back(newValues.back().get());
        plainStored.push_back(it->second.get());
    }
    row->checkWritable(context, plainNew);
    row->checkWritable(context, plainStored);
}

void ImportWriter::flushUpdates()
{
    std::vector<DataTuple *> batch;
    batch.swap(updates);
    if (batch.empty())
        return;
    if (!row) {
        for (DataTuple *tuple : batch)
            result->countImported(tuple->getEntityDBName());
        return;
    }
    if (!batchable) {
        // A hand-written save writes the whole row: the columns the file does not give come from
        // the row as it stands, the picture data only when the file has none.
        for (DataTuple *tuple : batch) {
            importer->loadBLOBs(tuple, importFile);
            const qlonglong id = tuple->getAttributeData(kId)->getValue().toLongLong();
            std::set<QString> skip;
            for (const ColumnSpec &column : row->table->columns)
                if (column.type == ColumnType::ByteArray && tuple->hasAttributeData(QLatin1String(column.name)))
                    skip.insert(QLatin1String(column.name));
            auto stored = readStored({id}, skip);
            if (stored.empty())
                throw PersistenceException(
                    QObject::tr("Datensatz nicht mehr vorhanden"),
                    QObject::tr("Der Datensatz vom Typ %1 mit der ID %2 ist nicht mehr auf der Datenbank vorhanden.")
                        .arg(row->name)
                        .arg(id));
            std::unique_ptr<Persistent> object = merged(*stored.begin()->second, tuple);
            row->save(context, object.get());
            written(tuple, id);
            importer->unloadBLOBs(tuple);
        }
        return;
    }
    checkOverwrites(batch);
    for (DataTuple *tuple : batch) {
        std::unique_ptr<Persistent> object(loadObject(*row, loadColumns, tuple));
        controllers::updateColumns(context, *row->table, object.get(), heldColumns(*row->table, tuple));
        written(tuple, object->getId());
    }
}

void ImportWriter::writeColumns(DataTuple *tuple, const std::set<QString> &columns)
{
    row = ControllerDispatcher::row(tuple->getEntityDBName());
    if (!row)
        return;
    std::unique_ptr<Persistent> object(row->create(valuesToWrite(tuple)));
    if (row->privilegesChecked && context->permissionChecksApply()) {
        // The new values as the row will hold them: the stored row with the tuple's values over it.
        auto stored = readStored({object->getId()}, {});
        if (!stored.empty()) {
            std::unique_ptr<Persistent> full = merged(*stored.begin()->second, tuple);
            row->checkWritable(context, {full.get()});
        }
    }
    controllers::updateColumns(context, *row->table, object.get(), columns);
}

std::vector<QString> DataImporter::writeOrder(DataSet *dataSet)
{
    const std::set<QString> tables = dataSet->getEntityDBNames();
    std::map<QString, std::set<QString>> needs;
    for (const QString &table : tables) {
        std::set<QString> &referenced = needs[table];
        if (EntityDescription *entity = context->getDataModelDescription()->getEntityByDbName(table))
            for (AttributeDescription *attribute : entity->getAttributes())
                if (attribute->isForeignKey() && attribute->getReferencedEntityName() != table &&
                    tables.count(attribute->getReferencedEntityName()))
                    referenced.insert(attribute->getReferencedEntityName());
    }
    std::vector<QString> order;
    std::set<QString> done;
    while (order.size() < tables.size()) {
        QString next;
        for (const QString &table : tables) {
            if (done.count(table))
                continue;
            bool ready = true;
            for (const QString &referenced : needs[table])
                ready &= done.count(referenced) > 0;
            if (ready) {
                next = table;
                break;
            }
        }
        if (next.isNull()) // a cycle: the first remaining table by name
            for (const QString &table : tables)
                if (!done.count(table)) {
                    next = table;
                    break;
                }
        order.push_back(next);
        done.insert(next);
    }
    return order;
}

void DataImporter::writeToDatabase(DataSet *dataSet, QFile *importFile, ImportResult *importResult)
{
    log(7, QStringLiteral("Starting writeToDatabase"));
    // Ids of a multi-row insert are consecutive only in the "traditional" and "consecutive" lock modes.
    const qlonglong lockMode = MySQLSettingController::getSetting(context, QStringLiteral("innodb_autoinc_lock_mode"));
    const qlonglong increment =
        MySQLSettingController::getSetting(context, QStringLiteral("auto_increment_increment"));
    const qlonglong idStep = (lockMode == 0 || lockMode == 1) && increment > 0 ? increment : 0;
    ImportWriter writer(this, context, importFile, importResult, idStep);
    for (const QString &table : writeOrder(dataSet))
        writer.writeTable(table, dataSet->getTuples(table));
    log(7, QStringLiteral("Finishing writeToDatabase"));
}

void DataImporter::updateForeignReferences(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting updateForeignReferences"));
    ImportWriter writer(this, context, nullptr, result, 0);
    int counter = 1;
    const bool trace2 = traced(kLocation, 2);
    const bool trace5 = traced(kLocation, 5);
    for (DataTuple *tuple : dataSet->getAllTuples()) {
        if (traced(kLocation, 6))
            log(6, QStringLiteral("Updating foreign references of tuple ") + DataTuple::addressText(tuple) +
                       QStringLiteral(" of type ") + tuple->getEntityDBName());
        std::set<QString> changed;
        for (auto [key, cell] : tuple->cells()) {
            if (!cell.isForeignKeyToTuple()) {
                if (trace2)
                    log(2, QStringLiteral("    Processing attribute ") + key +
                               QStringLiteral(" ... Is not a foreign key to DataTuple"));
                continue;
            }
            AttributeData *id = cell.getForeignKeyTuple()->getAttributeData(QStringLiteral("id"));
            if (!id || !id->isValue() || !id->getValue().isValid())
                throw ImportException(kCategory, kLocation, tr("Interner Fehler"),
                                      tr("Der Datensatz, auf den der Verweis %1 in Zeile %2 der Tabelle %3 zeigt, wurde "
                                         "nicht geschrieben.  Bitte kontaktieren Sie den Administrator.")
                                          .arg(key, QString::number(tuple->getLineNumber()), tuple->getEntityDBName()));
            const QVariant databaseId(id->getValue().toLongLong());
            cell.setForeignKeyToDatabaseId(databaseId);
            changed.insert(key);
            if (trace5)
                log(5, QStringLiteral("    Processing attribute ") + key +
                           QStringLiteral(" ... Is a foreign key to DataTuple, set it to fk ") + databaseId.toString());
        }
        if (!changed.empty()) {
            if (traced(kLocation, 6))
                log(6, QStringLiteral("    Tuple has changed, calling insertOrUpdate"));
            writer.writeColumns(tuple, changed);
        }
        if (counter % 50 == 0)
            emit statusChanged(tr("Passe Fremdschluessel an: %1 Datensaetze bearbeitet").arg(counter));
        ++counter;
    }
    log(7, QStringLiteral("Finishing updateForeignReferences"));
}
