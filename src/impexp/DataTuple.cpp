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
    for (const auto &entry : cellsByKey)
        keys.insert(entry.first);
    return keys;
}

DataTuple::CellMap::Slot *DataTuple::CellMap::slotOf(const QString &key, quint8 tag) const
{
    if (!(tagsMet >> tag & 1u))
        return nullptr;
    for (std::size_t i = 0; i < used; ++i)
        if (tagAt(i) == tag) {
            Slot &candidate = slot(i);
            if (candidate.entry.first == key)
                return &candidate;
        }
    return nullptr;
}

AttributeData *DataTuple::CellMap::find(const QString &key) const
{
    Slot *found = slotOf(key, tagOf(key));
    return found && found->held ? &found->entry.second : nullptr;
}

AttributeData &DataTuple::CellMap::at(const QString &key)
{
    const quint8 tag = tagOf(key);
    if (Slot *found = slotOf(key, tag)) {
        if (!found->held) {
            found->held = true;
            ++count;
        }
        return found->entry.second;
    }
    const std::size_t i = used;
    const std::size_t block = blockOf(i);
    if (!blocks[block])
        blocks[block].reset(new Slot[kFirstBlock << block]);
    if (i < kInlineTags)
        tags[i] = tag;
    else
        moreTags.push_back(tag);
    tagsMet |= quint64(1) << tag;
    ++used;
    ++count;
    Slot &added = slot(i);
    added.entry.first = key;
    added.held = true;
    return added.entry.second;
}

void DataTuple::CellMap::erase(const QString &key)
{
    Slot *found = slotOf(key, tagOf(key));
    if (!found || !found->held)
        return;
    found->held = false;
    found->entry.second.setNull();
    --count;
}

void DataTuple::setValue(const QString &pathKey, QVariant value)
{
    cellsByKey.at(pathKey).setValue(std::move(value));
}

void DataTuple::setNull(const QString &pathKey)
{
    cellsByKey.at(pathKey).setNull();
}

void DataTuple::setForeignKeyToDatabaseId(const QString &pathKey, QVariant id)
{
    cellsByKey.at(pathKey).setForeignKeyToDatabaseId(std::move(id));
}

void DataTuple::setForeignKeyToTuple(const QString &pathKey, DataTuple *target)
{
    cellsByKey.at(pathKey).setForeignKeyToTuple(target);
}

void DataTuple::removeAttributeData(const QString &pathKey)
{
    cellsByKey.erase(pathKey);
}

void DataTuple::saveOriginalContents()
{
    contentsAsRead.clear();
    contentsAsRead.reserve(cellsByKey.size());
    for (const auto &[key, cell] : cellsByKey)
        contentsAsRead.push_back({key, cell.isValue() ? cell.getValue() : QVariant(), cell.isValue()});
}

std::map<QString, QString> DataTuple::getOriginalValues() const
{
    std::map<QString, QString> values;
    for (const ReadCell &cell : contentsAsRead)
        if (cell.isValue)
            values[cell.pathKey] = cell.value.toString();
    return values;
}

std::set<QString> DataTuple::getOriginalPathKeys() const
{
    std::set<QString> keys;
    for (const ReadCell &cell : contentsAsRead)
        keys.insert(cell.pathKey);
    return keys;
}

std::map<QString, QVariant> DataTuple::getValueMap() const
{
    std::map<QString, QVariant> values;
    for (const auto &[key, cell] : cellsByKey) {
        if (cell.isValue())
            values[key] = cell.getValue();
        else if (cell.isForeignKeyToDatabaseId())
            values[key] = cell.getForeignKeyDatabaseId();
    }
    return values;
}

void DataTuple::print(DatabaseContext *ctx, int level) const
{
    ctx->log(kCategory, kLocation, level,
             QStringLiteral("DataTuple ") + addressText(this) + QStringLiteral(" for entity ") + entityDBName
                 + QStringLiteral(" containing"));
    for (const auto &entry : cellsByKey) {
        const AttributeData &cell = entry.second;
        QString line;
        if (cell.isForeignKeyToDatabaseId())
            line = QStringLiteral("  Foreign key with path ") + entry.first + QStringLiteral(" to database-id ")
                   + cell.getForeignKeyDatabaseId().toString();
        else if (cell.isForeignKeyToTuple())
            line = QStringLiteral("  Foreign key with path ") + entry.first + QStringLiteral(" to tuple ")
                   + addressText(cell.getForeignKeyTuple());
        else if (cell.isValue())
            line = QStringLiteral("  Value with path ") + entry.first + QStringLiteral(" and value ")
                   + (isMasked(entry.first) ? QStringLiteral("***") : cell.getValue().toString());
        else
            line = QStringLiteral("  NULL for path ") + entry.first;
        ctx->log(kCategory, kLocation, level, line);
    }
}
