/*
 * Keeps a file's rows grouped by table name. The rows vector owns each row once, while
 * tuplesByEntity holds plain pointers, possibly several for one row. Each row records its slot in
 * rows in heldAt, so ownership is checked and given back in constant time. Schemas may be shared
 * by several table names, and deleteSchema and the destructor delete such a pointer only once.
 */
#include "DataSet.h"

#include "DataTuple.h"
#include "DatabaseContext.h"
#include "ImpExpSchema.h"

#include <algorithm>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataSet");

// Room for one more entry, growing as push_back would.
template <typename T> void makeRoom(std::vector<T> &list)
{
    // Reserving before the container changes lets the next push_back or emplace_back run without
    // allocating, and a throwing reserve leaves the vector unchanged. Capacity 0 grows to 16, 16
    // to 32.
    if (list.size() == list.capacity())
        list.reserve(std::max<std::size_t>(16, 2 * list.capacity()));
}

} // namespace

DataSet::DataSet() = default;

// The rows go with their owner; a schema held under two names is deleted at its first entry.
DataSet::~DataSet()
{
    // Quadratic in the number of names but allocating nothing: a schema is deleted only when no
    // earlier entry holds the same pointer, so {a: S, b: S} deletes S once, at a. The rows vector
    // frees the rows itself.
    for (auto entry = schemas.begin(); entry != schemas.end(); ++entry) {
        bool earlier = false;
        for (auto other = schemas.begin(); !earlier && other != entry; ++other)
            earlier = other->second == entry->second;
        if (!earlier)
            delete entry->second;
    }
}

bool DataSet::owns(const DataTuple *tuple) const
{
    // A row never taken has heldAt 0, so the pointer comparison is what tells it from the row
    // really held in slot 0.
    return tuple->heldAt < rows.size() && rows[tuple->heldAt].get() == tuple;
}

void DataSet::addTuple(QString entityDBName, DataTuple *tuple)
{
    // Everything that may fail comes first: a row refused stays with the caller alone.
    std::vector<DataTuple *> &list = tuplesByEntity[entityDBName];
    makeRoom(list);
    // A row already held, whether under another name or this one, is only listed again and gets no
    // second owner.
    const bool taken = !owns(tuple);
    if (taken)
        makeRoom(rows);
    entityDBNames.insert(entityDBName);
    if (taken) {
        // Both vectors have room, so once the set insert has succeeded neither emplace_back nor
        // push_back allocates, and the row is owned and listed together.
        rows.emplace_back(tuple);
        tuple->heldAt = quint32(rows.size() - 1);
    }
    list.push_back(tuple);
}

std::vector<DataTuple *> DataSet::getTuples(QString entityDBName) const
{
    auto it = tuplesByEntity.find(entityDBName);
    return it == tuplesByEntity.end() ? std::vector<DataTuple *>() : it->second;
}

std::vector<DataTuple *> DataSet::getAllTuples() const
{
    std::vector<DataTuple *> all;
    for (const auto &entry : tuplesByEntity)
        all.insert(all.end(), entry.second.begin(), entry.second.end());
    return all;
}

void DataSet::removeTuple(DataTuple *tuple)
{
    bool dropped = false;
    for (auto it = tuplesByEntity.begin(); it != tuplesByEntity.end();) {
        // This rows is the table's pointer list and shadows the member; after the loop, rows is
        // the owning vector again.
        std::vector<DataTuple *> &rows = it->second;
        rows.erase(std::remove(rows.begin(), rows.end(), tuple), rows.end());
        if (rows.empty()) {
            it = tuplesByEntity.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    // Releasing leaves a null slot instead of erasing it, so every other row's heldAt stays valid;
    // the caller owns the row again.
    if (owns(tuple)) {
        rows[tuple->heldAt].release();
        tuple->heldAt = 0;
    }
    if (!dropped)
        return;
    // The name forgotten is the removed row's own table name, and its schema is deleted only if no
    // other name still holds it.
    const QString name = tuple->getEntityDBName();
    entityDBNames.erase(name);
    auto schema = schemas.find(name);
    if (schema != schemas.end()) {
        ImpExpSchema *forgotten = schema->second;
        schemas.erase(schema);
        deleteSchema(forgotten);
    }
}

void DataSet::deleteSchema(ImpExpSchema *schema)
{
    for (const auto &entry : schemas)
        if (entry.second == schema)
            return;
    delete schema;
}

void DataSet::addCompleteEntity(QString entityDBName)
{
    completeEntities.insert(entityDBName);
}

bool DataSet::isCompleteEntity(QString entityDBName) const
{
    return completeEntities.count(entityDBName) > 0;
}

void DataSet::setSchemas(std::map<QString, ImpExpSchema *> newSchemas)
{
    std::map<QString, ImpExpSchema *> old;
    old.swap(schemas);
    schemas = std::move(newSchemas);
    // The set collapses a schema held under several old names to one pointer, deleted once;
    // deleteSchema spares every schema the new map still holds.
    std::set<ImpExpSchema *> forgotten;
    for (const auto &entry : old)
        forgotten.insert(entry.second);
    for (ImpExpSchema *schema : forgotten)
        deleteSchema(schema);
}

ImpExpSchema *DataSet::getSchema(QString entityDBName) const
{
    auto it = schemas.find(entityDBName);
    return it == schemas.end() ? nullptr : it->second;
}

void DataSet::saveOriginalContents()
{
    for (DataTuple *tuple : getAllTuples())
        tuple->saveOriginalContents();
}

void DataSet::printStructure(DatabaseContext *ctx) const
{
    ctx->log(kCategory, kLocation, 4, QStringLiteral("Started printStructure(DatabaseContext*):"));
    for (const auto &entry : schemas)
        entry.second->printStructure(ctx);
    ctx->log(kCategory, kLocation, 4, QStringLiteral("Finished printStructure(DatabaseContext*):"));
}

void DataSet::printData(DatabaseContext *ctx) const
{
    ctx->log(kCategory, kLocation, 4, QStringLiteral("Started printData(DatabaseContext*):"));
    // The dumps of every row are built only when someone reads them.
    if (ctx->isLogged(kCategory, QStringLiteral("DataTuple"), 1))
        for (DataTuple *tuple : getAllTuples())
            tuple->print(ctx, 1);
    ctx->log(kCategory, kLocation, 4, QStringLiteral("Finished printData(DatabaseContext*):"));
}

std::vector<DataTuple *> DataSet::getTuplesByContent(DatabaseContext *ctx, QString entityDBName,
                                                     std::map<QString, QVariant> pathKeyToValue,
                                                     std::map<QString, QVariant> pathKeyToForeignKey,
                                                     std::map<QString, DataTuple *> pathKeyToTuple) const
{
    // A row matches only when every entry of all three maps finds a cell of the right kind with
    // equal content: values and ids by QVariant equality, rows by pointer. With all three maps
    // empty, every row of the table matches.
    auto matches = [&](DataTuple *row) {
        for (const auto &entry : pathKeyToValue) {
            AttributeData *cell = row->getAttributeData(entry.first);
            if (!cell || !cell->isValue() || !(cell->getValue() == entry.second))
                return false;
        }
        for (const auto &entry : pathKeyToForeignKey) {
            AttributeData *cell = row->getAttributeData(entry.first);
            if (!cell || !cell->isForeignKeyToDatabaseId() || !(cell->getForeignKeyDatabaseId() == entry.second))
                return false;
        }
        for (const auto &entry : pathKeyToTuple) {
            AttributeData *cell = row->getAttributeData(entry.first);
            if (!cell || !cell->isForeignKeyToTuple() || cell->getForeignKeyTuple() != entry.second)
                return false;
        }
        return true;
    };
    std::vector<DataTuple *> found;
    for (DataTuple *row : getTuples(entityDBName))
        if (matches(row))
            found.push_back(row);

    // Several matches are logged at level 7 with the arguments and a dump of each row, and all of
    // them are still returned in table order.
    if (found.size() > 1) {
        auto variants = [](const std::map<QString, QVariant> &map) {
            QString text;
            for (const auto &entry : map)
                text += entry.first + QLatin1Char('=') + entry.second.toString() + QStringLiteral(", ");
            return text;
        };
        QString tuples;
        for (const auto &entry : pathKeyToTuple)
            tuples += entry.first + QLatin1Char('=') + DataTuple::addressText(entry.second) + QStringLiteral(", ");
        ctx->log(kCategory, kLocation, 7,
                 QStringLiteral("Called getTuplesByContent with parameters entityDBName = ") + entityDBName
                     + QStringLiteral(", pathKeyToValue = ") + variants(pathKeyToValue)
                     + QStringLiteral(", pathKeyToForeignKey = ") + variants(pathKeyToForeignKey)
                     + QStringLiteral(", pathKeyToTuple = ") + tuples
                     + QStringLiteral(" and found more than one tuple:"));
        for (DataTuple *row : found)
            row->print(ctx, 7);
    }
    return found;
}
