/*
 * Stores a row's cells in one array sorted by column number, with the path keys kept once per
 * table in a TupleColumns that gives each key its column. CellMap::at first adds the key to the
 * columns, then finds the slot by binary search and shifts later cells up to open it; erase shifts
 * them down. Because column numbers never change, the contents saved as read keep only column
 * numbers and turn them back into keys through the same columns. A 64-bit integer id is stored
 * inline; other ids and masked keys go to a lazily made Extras.
 */
#include "DataTuple.h"

#include "DatabaseContext.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataTuple");

} // namespace

TupleColumns::TupleColumns(QString entityDBName) : entityDBName(std::move(entityDBName))
{
}

std::size_t TupleColumns::search(const QString &key, quint8 tag) const
{
    // Strings are compared only for keys whose tag already matches.
    for (std::size_t i = 0; i < tags.size(); ++i)
        if (tags[i] == tag && keys[i] == key)
            return i;
    return npos;
}

std::size_t TupleColumns::add(const QString &key)
{
    const quint8 tag = tagOf(key);
    // Example: "ab" has length 2 and ends 97*7+98 = 777, so its tag is (62+777) & 63 = 7; with bit
    // 7 of tagsMet clear the key is new without any search.
    const std::size_t found = tagsMet >> tag & 1u ? search(key, tag) : npos;
    if (found != npos)
        return found;
    // Both lists grow or neither.
    if (keys.size() == keys.capacity())
        keys.reserve(2 * keys.size() + 8);
    tags.push_back(tag);
    keys.push_back(key);
    tagsMet |= quint64(1) << tag;
    return keys.size() - 1;
}

// A fresh TupleColumns for this row alone: it shares its keys with no other row.
DataTuple::DataTuple(QString entityDBName, int lineNumber, int tupleNumber)
    : DataTuple(new TupleColumns(std::move(entityDBName)), lineNumber, tupleNumber)
{
}

DataTuple::DataTuple(TupleColumns *columns, int lineNumber, int tupleNumber)
    : cellsByKey(columns), lineNumber(lineNumber), tupleNumber(tupleNumber)
{
}

DataTuple::DataTuple(QString entityDBName, std::map<QString, QVariant> values, QVariant databaseId)
    : cellsByKey(new TupleColumns(std::move(entityDBName)))
{
    setDatabaseId(std::move(databaseId));
    // The values come in key order, so on these fresh columns each key gets the next column and
    // every cell is appended at the end.
    cellsByKey.reserve(values.size());
    for (auto &entry : values)
        setValue(entry.first, std::move(entry.second));
}

DataTuple::~DataTuple() = default;

DataTuple::CellMap::~CellMap()
{
    // Only the first count slots hold constructed cells; the rest of room is raw memory.
    std::destroy_n(held, count);
    std::allocator<AttributeData>().deallocate(held, room);
}

void DataTuple::setDatabaseId(QVariant id)
{
    if (!id.isValid()) {
        idKind = Id::None;
    } else if (id.typeId() == QMetaType::LongLong) {
        idKind = Id::Number;
        databaseId = id.toLongLong();
    } else {
        if (!extras)
            extras = std::make_unique<Extras>();
        extras->databaseId = std::move(id);
        idKind = Id::Other;
    }
}

QVariant DataTuple::getDatabaseId() const
{
    switch (idKind) {
    case Id::Number:
        return QVariant(qlonglong(databaseId));
    case Id::Other:
        return extras->databaseId;
    case Id::None:
        break;
    }
    return QVariant();
}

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

void DataTuple::CellMap::reserve(std::size_t cells)
{
    if (cells <= room)
        return;
    std::allocator<AttributeData> allocator;
    // Allocating before held is touched leaves the map unchanged when allocation fails; the old
    // cells are moved, destroyed, then freed.
    AttributeData *moved = allocator.allocate(cells);
    std::uninitialized_move_n(held, count, moved);
    std::destroy_n(held, count);
    allocator.deallocate(held, room);
    held = moved;
    room = quint32(cells);
}

AttributeData &DataTuple::CellMap::at(const QString &key)
{
    // The key joins the table's columns even if this row never had it, and a new key's column is
    // above every existing one, so its cell goes at the end.
    const auto column = quint32(columns->add(key));
    const std::size_t at = position(column);
    if (at < count && held[at].column == column)
        return held[at];
    // A row gains a few keys after it is read (completions, references, its id) and loses others.
    if (count == room)
        reserve(room + 2);
    if (at == count) {
        new (held + count) AttributeData();
    } else {
        // Example: columns [0,2,5] and a new cell for column 3 at position 2: held[3] is
        // move-constructed from 5, the move_backward range is empty, and held[2] is reset and
        // given 3, giving [0,2,3,5].
        new (held + count) AttributeData(std::move(held[count - 1]));
        std::move_backward(held + at, held + count - 1, held + count);
        held[at] = AttributeData();
    }
    ++count;
    held[at].column = column;
    return held[at];
}

void DataTuple::CellMap::erase(const QString &key)
{
    AttributeData *cell = find(key);
    if (!cell)
        return;
    // Later cells slide down one slot; the key's column stays in TupleColumns, which never drops a
    // key.
    std::move(cell + 1, held + count, cell);
    --count;
    std::destroy_at(held + count);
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

void DataTuple::setMasked(const QString &pathKey)
{
    if (!extras)
        extras = std::make_unique<Extras>();
    extras->masked.insert(pathKey);
}

void DataTuple::saveOriginalContents()
{
    // The texts are shared with the cells (a converted value keeps its text here).
    const quint32 cells = cellsByKey.count;
    // The copy is built in full before it replaces the old one, so a failed allocation keeps the
    // previous contents as read; zero cells store no array.
    std::unique_ptr<ReadCell[]> saved(cells ? new ReadCell[cells] : nullptr);
    for (quint32 i = 0; i < cells; ++i) {
        const AttributeData &cell = cellsByKey.held[i];
        saved[i].column = cell.column;
        saved[i].isValue = cell.isValue();
        if (cell.isValue())
            saved[i].text = cell.getValue().toString();
    }
    contentsAsRead = std::move(saved);
    cellsAsRead = cells;
}

std::map<QString, QString> DataTuple::getOriginalValues() const
{
    std::map<QString, QString> values;
    for (quint32 i = 0; i < cellsAsRead; ++i)
        if (contentsAsRead[i].isValue)
            values[cellsByKey.columns->key(contentsAsRead[i].column)] = contentsAsRead[i].text;
    return values;
}

std::set<QString> DataTuple::getOriginalPathKeys() const
{
    std::set<QString> keys;
    for (quint32 i = 0; i < cellsAsRead; ++i)
        keys.insert(cellsByKey.columns->key(contentsAsRead[i].column));
    return keys;
}

std::map<QString, QVariant> DataTuple::getValueMap() const
{
    std::map<QString, QVariant> values;
    for (const auto &[key, cell] : cellsByKey) {
        // NULL cells and references to rows are left out.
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
             QStringLiteral("DataTuple ") + addressText(this) + QStringLiteral(" for entity ") + getEntityDBName()
                 + QStringLiteral(" containing"));
    // One line per cell in column order; a masked value prints as three asterisks.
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
