#pragma once

#include "AttributeData.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <vector>

class DatabaseContext;

// The path keys under which the rows of one table hold cells, each key once however many rows
// use it: a row keeps its cells by column number. Keys are only ever added, so a column keeps its
// number. The rows of an import share one per table (they are used by one thread at a time).
class TupleColumns : public QSharedData
{
public:
    static constexpr std::size_t npos = std::size_t(-1);

    explicit TupleColumns(QString entityDBName);

    const QString &getEntityDBName() const { return entityDBName; }
    std::size_t size() const { return keys.size(); }
    const QString &key(std::size_t column) const { return keys[column]; }
    // The key's column; npos when no row was ever given a cell under it.
    std::size_t find(const QString &key) const
    {
        const quint8 tag = tagOf(key);
        return tagsMet >> tag & 1u ? search(key, tag) : npos;
    }
    // The key's column, a new one for a key not met before.
    std::size_t add(const QString &key);

private:
    // A tag of six bits from a key's length and ends: most keys asked for and not held are known
    // absent without a comparison, the others are compared with the few keys of their tag.
    static quint8 tagOf(const QString &key)
    {
        const qsizetype n = key.size();
        const unsigned ends = n ? key.front().unicode() * 7u + key.back().unicode() : 0u;
        return quint8((unsigned(n) * 31u + ends) & 63u);
    }
    std::size_t search(const QString &key, quint8 tag) const;

    QString entityDBName;
    std::vector<QString> keys;
    std::vector<quint8> tags;
    quint64 tagsMet = 0;
};

// One row of an import/export file or one database row that an export writes: its cells by path
// key (an attribute's db name, or reference names and an attribute joined by "."). Owns its cells
// and the contents saved as read; never the rows its reference cells point to. The keys live in
// the row's TupleColumns, the cells side by side by column: a row costs little more than its
// values.
class DataTuple
{
public:
    // The import's row: no cells, the line of the file it came from.
    DataTuple(QString entityDBName, int lineNumber, int tupleNumber);
    // The same on the columns it shares with the other rows of its table.
    DataTuple(TupleColumns *columns, int lineNumber, int tupleNumber);
    // The export's row: one value cell per entry (an invalid value too), line and tuple number 0.
    DataTuple(QString entityDBName, std::map<QString, QVariant> values, QVariant databaseId);
    DataTuple(const DataTuple &) = delete;
    DataTuple &operator=(const DataTuple &) = delete;
    ~DataTuple();

    const QString &getEntityDBName() const { return cellsByKey.columns->getEntityDBName(); }
    int getLineNumber() const { return lineNumber; }
    int getTupleNumber() const { return tupleNumber; }
    void setDatabaseId(QVariant id);
    QVariant getDatabaseId() const;
    void setDuplicateChecked(bool checked) { duplicateChecked = checked; }
    bool isDuplicateChecked() const { return duplicateChecked; }

    std::set<QString> getPathKeys() const;

    // The cells by path key, in the order their keys were first given to a row of the table; a
    // walk over them sees each entry's path key as `first` and its cell as `second` (the cells
    // may be changed, the set of keys not):
    //     for (auto [key, cell] : tuple->cells()) ...   // key: const QString &, cell: AttributeData &
    // A cell keeps its address until a key is given to the row or taken from it.
    class CellMap
    {
    public:
        template <typename Cell> struct Entry
        {
            const QString &first;
            Cell &second;
        };
        template <typename Cell, typename Map> class Walk
        {
        public:
            Walk(Map *map, std::size_t at) : map(map), at(at) {}
            Entry<Cell> operator*() const { return {map->columns->key(map->held[at].column), map->held[at]}; }
            // What -> reaches: the entry, kept for the expression.
            struct Arrow
            {
                Entry<Cell> entry;
                const Entry<Cell> *operator->() const { return &entry; }
            };
            Arrow operator->() const { return {**this}; }
            Walk &operator++()
            {
                ++at;
                return *this;
            }
            bool operator!=(const Walk &other) const { return at != other.at; }
            bool operator==(const Walk &other) const { return at == other.at; }

        private:
            Map *map;
            std::size_t at;
        };
        using iterator = Walk<AttributeData, CellMap>;
        using const_iterator = Walk<const AttributeData, const CellMap>;

        explicit CellMap(TupleColumns *columns) : columns(columns) {}
        CellMap(const CellMap &) = delete;
        CellMap &operator=(const CellMap &) = delete;
        ~CellMap();

        iterator begin() { return {this, 0}; }
        iterator end() { return {this, count}; }
        const_iterator begin() const { return {this, 0}; }
        const_iterator end() const { return {this, count}; }
        std::size_t size() const { return count; }

        AttributeData *find(const QString &key) const
        {
            const std::size_t column = columns->find(key);
            if (column == TupleColumns::npos)
                return nullptr;
            const std::size_t at = position(quint32(column));
            return at < count && held[at].column == column ? &held[at] : nullptr;
        }
        // The cell under the key, a NULL cell put there when there was none.
        AttributeData &at(const QString &key);
        void erase(const QString &key);
        // Room for this many cells in all.
        void reserve(std::size_t cells);

    private:
        friend class DataTuple;

        // Where the column's cell is or would go: the first cell of that column or a later one.
        std::size_t position(quint32 column) const
        {
            // A row read from a file holds its first columns in order.
            if (column < count && held[column].column == column)
                return column;
            std::size_t low = 0, high = count;
            while (low < high) {
                const std::size_t middle = (low + high) / 2;
                if (held[middle].column < column)
                    low = middle + 1;
                else
                    high = middle;
            }
            return low;
        }

        QExplicitlySharedDataPointer<TupleColumns> columns;
        // The cells held, by ascending column, in room for `room` of them (the first `count` made).
        AttributeData *held = nullptr;
        quint32 count = 0;
        quint32 room = 0;
    };
    const CellMap &cells() const { return cellsByKey; }
    CellMap &cells() { return cellsByKey; }
    bool hasAttributeData(const QString &pathKey) const { return cellsByKey.find(pathKey) != nullptr; }
    // The row's own cell (the caller may change it, never delete it); null when there is none.
    AttributeData *getAttributeData(const QString &pathKey) const { return cellsByKey.find(pathKey); }
    // Each puts a new cell under the path key in place of the one held there.
    void setValue(const QString &pathKey, QVariant value);
    void setNull(const QString &pathKey);
    void setForeignKeyToDatabaseId(const QString &pathKey, QVariant id);
    void setForeignKeyToTuple(const QString &pathKey, DataTuple *target);
    void removeAttributeData(const QString &pathKey);

    // Replaces the contents as read by copies of the current cells.
    void saveOriginalContents();
    // The value cells as read, as text; empty before saveOriginalContents.
    std::map<QString, QString> getOriginalValues() const;
    // The path keys of every cell as read (NULL cells too).
    std::set<QString> getOriginalPathKeys() const;
    // Value cells and database-id references: what a database row is built from.
    std::map<QString, QVariant> getValueMap() const;

    // A cell holding a secret (a password): dumps show it masked.
    void setMasked(const QString &pathKey);
    bool isMasked(const QString &pathKey) const { return extras && extras->masked.count(pathKey) > 0; }

    void print(DatabaseContext *ctx, int level) const;
    void print(DatabaseContext *ctx) const { print(ctx, 1); }

    // The row's address as the log shows it.
    static QString addressText(const DataTuple *tuple);

private:
    friend class DataSet;

    // A cell as read: its column and, for a value cell, the value's text.
    struct ReadCell
    {
        QString text;
        quint32 column = 0;
        bool isValue = false;
    };
    // What few rows have: masked keys, a database id that is no 64-bit number.
    struct Extras
    {
        std::set<QString> masked;
        QVariant databaseId;
    };
    enum class Id : quint8 { None, Number, Other };

    CellMap cellsByKey;
    std::unique_ptr<ReadCell[]> contentsAsRead;
    std::unique_ptr<Extras> extras;
    qint64 databaseId = 0;
    int lineNumber = 0;
    int tupleNumber = 0;
    quint32 cellsAsRead = 0;
    // The row's entry in the owning data set's list of rows.
    quint32 heldAt = 0;
    Id idKind = Id::None;
    bool duplicateChecked = false;
};
