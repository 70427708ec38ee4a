#include "DataTuple.h"

#include "DatabaseContext.h"

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataTuple");

} // namespace

DataTuple::DataTuple(QString entityDBName, int lineNumber, int tupleNumber)
    : entityDBName(std::move(entityDBName)), lineNumber(lineNumber), tupleNumber(tupleNumber)
{
}

DataTuple::DataTuple(QString entityDBName, std::map<QString, QVariant> values, QVariant databaseId)
    : entityDBName(std::move(entityDBName)), databaseId(std::move(databaseId))
{
    for (auto &entry : values)
        setValue(entry.first, entry.second);
}

DataTuple::~DataTuple() = default;

QString DataTuple::addressText(const DataTuple *tuple)
{
    return QString::number(reinterpret_cast<quintptr>(tuple), 16);
}

std::set<QString> DataTuple::getPathKeys() const
{
    std::set<QString> keys;
    for (const auto &entry : cells)
        keys.insert(entry.first);
    return keys;
}

bool DataTuple::hasAttributeData(QString pathKey) const
{
    return cells.count(pathKey) > 0;
}

AttributeData *DataTuple::getAttributeData(QString pathKey) const
{
    auto it = cells.find(pathKey);
    return it == cells.end() ? nullptr : it->second.get();
}

void DataTuple::put(const QString &pathKey, AttributeData *cell)
{
    cells[pathKey].reset(cell);
}

void DataTuple::setValue(QString pathKey, QVariant value)
{
    put(pathKey, new AttributeData(std::move(value)));
}

void DataTuple::setNull(QString pathKey)
{
    put(pathKey, new AttributeData());
}

void DataTuple::setForeignKeyToDatabaseId(QString pathKey, QVariant id)
{
    auto *cell = new AttributeData();
    cell->setForeignKeyToDatabaseId(std::move(id));
    put(pathKey, cell);
}

void DataTuple::setForeignKeyToTuple(QString pathKey, DataTuple *target)
{
    auto *cell = new AttributeData();
    cell->setForeignKeyToTuple(target);
    put(pathKey, cell);
}

void DataTuple::removeAttributeData(QString pathKey)
{
    cells.erase(pathKey);
}

void DataTuple::saveOriginalContents()
{
    contentsAsRead.clear();
    for (const auto &entry : cells)
        contentsAsRead[entry.first] = std::make_unique<AttributeData>(*entry.second);
}

std::map<QString, QString> DataTuple::getOriginalValues() const
{
    std::map<QString, QString> values;
    for (const auto &entry : contentsAsRead)
        if (entry.second->isValue())
            values[entry.first] = entry.second->getValue().toString();
    return values;
}

std::map<QString, QVariant> DataTuple::getValueMap() const
{
    std::map<QString, QVariant> values;
    for (const auto &entry : cells) {
        if (entry.second->isValue())
            values[entry.first] = entry.second->getValue();
        else if (entry.second->isForeignKeyToDatabaseId())
            values[entry.first] = entry.second->getForeignKeyDatabaseId();
    }
    return values;
}

void DataTuple::print(DatabaseContext *ctx, int level) const
{
    ctx->log(kCategory, kLocation, level,
             QStringLiteral("DataTuple ") + addressText(this) + QStringLiteral(" for entity ") + entityDBName
                 + QStringLiteral(" containing"));
    for (const auto &entry : cells) {
        const AttributeData &cell = *entry.second;
        QString line;
        if (cell.isForeignKeyToDatabaseId())
            line = QStringLiteral("  Foreign key with path ") + entry.first + QStringLiteral(" to database-id ")
                   + cell.getForeignKeyDatabaseId().toString();
        else if (cell.isForeignKeyToTuple())
            line = QStringLiteral("  Foreign key with path ") + entry.first + QStringLiteral(" to tuple ")
                   + addressText(cell.getForeignKeyTuple());
        else if (cell.isValue())
            line = QStringLiteral("  Value with path ") + entry.first + QStringLiteral(" and value ")
                   + cell.getValue().toString();
        else
            line = QStringLiteral("  NULL for path ") + entry.first;
        ctx->log(kCategory, kLocation, level, line);
    }
}
