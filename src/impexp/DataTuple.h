#pragma once

#include "AttributeData.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <bit>
#include <map>
#include <memory>
#include <set>
#include <vector>

class DatabaseContext;

// One row of an import/export file or one database row that an export writes: its cells by path
// key (an attribute's db name, or reference names and an attribute joined by "."). Owns its cells
// and the copies saved as read; never the rows its reference cells point to.
class DataTuple : public QObject
{
    Q_OBJECT
public:
    // The import's row: no cells, the line of the file it came from.
    DataTuple(QString entityDBName, int lineNumber, int tupleNumber);
    // The export's row: one value cell per entry (an invalid value too), line and tuple number 0.
    DataTuple(QString entityDBName, std::map<QString, QVariant> values, QVariant databaseId);
    ~DataTuple() override;

    const QString &getEntityDBName() const { return entityDBName; }
    int getLineNumber() const { return lineNumber; }
    int getTupleNumber() const { return tupleNumber; }
    void setDatabaseId(QVariant id) { databaseId = std::move(id); }
    QVariant getDatabaseId() const { return databaseId; }
    void setDuplicateChecked(bool checked) { duplicateChecked = checked; }
    bool isDuplicateChecked() const { return duplicateChecked; }

    std::set<QString> getPathKeys() const;

    // The cells by path key, in the order they were first given; a walk over them sees each
    // entry's path key as `first` and its cell as `second` (the cells may be changed, the set of
    // keys not). A cell keeps its address while its key is held, also when it is given a new kind.
    class CellMap
    {
    public:
        struct Entry
        {
            QString first;
            AttributeData second;
        };

    private:
        struct Slot
        {
            Entry entry;
            bool held = false;
        };

    public:
        template <typename E, typename Map> class Walk
        {
        public:
            Walk(Map *map, std::size_t at) : map(map), at(at) { skip(); }
            E &operator*() const { return map->slot(at).entry; }
            E *operator->() const { return &map->slot(at).entry; }
            Walk &operator++()
            {
                ++at;
                skip();
                return *this;
            }
            bool operator!=(const Walk &other) const { return at != other.at; }
            bool operator==(const Walk &other) const { return at == other.at; }

        private:
            void skip()
            {
                while (at < map->used && !map->slot(at).held)
                    ++at;
            }
            Map *map;
            std::size_t at;
        };
        using iterator = Walk<Entry, CellMap>;
        using const_iterator = Walk<const Entry, const CellMap>;

        CellMap() = default;
        CellMap(const CellMap &) = delete;
        CellMap &operator=(const CellMap &) = delete;

        iterator begin() { return {this, 0}; }
        iterator end() { return {this, used}; }
        const_iterator begin() const { return {this, 0}; }
        const_iterator end() const { return {this, used}; }
        std::size_t size() const { return count; }

        AttributeData *find(const QString &key) const;
        // The cell under the key, a NULL cell put there when there was none.
        AttributeData &at(const QString &key);
        void erase(const QString &key);

    private:
        // Slots are never moved: they live in blocks of 8, 16, 32, ... slots, and a removed entry
        // stays as a gap its key may fill again.
        static constexpr std::size_t kFirstBlock = 8;
        static constexpr std::size_t kInlineTags = 32;
        static std::size_t blockOf(std::size_t i) { return std::size_t(std::bit_width(i / kFirstBlock + 1)) - 1; }
        Slot &slot(std::size_t i) const
        {
            const std::size_t block = blockOf(i);
            return blocks[block][i - kFirstBlock * ((std::size_t(1) << block) - 1)];
        }
        // Per slot a tag of six bits from its key's length and ends, and the tags met: most keys
        // asked for and not held are known absent without a comparison, the others are compared
        // with the few keys of their tag.
        static quint8 tagOf(const QString &key)
        {
            const qsizetype n = key.size();
            const unsigned ends = n ? key.front().unicode() * 7u + key.back().unicode() : 0u;
            return quint8((unsigned(n) * 31u + ends) & 63u);
        }
        quint8 tagAt(std::size_t i) const { return i < kInlineTags ? tags[i] : moreTags[i - kInlineTags]; }
        Slot *slotOf(const QString &key, quint8 tag) const;

        std::array<std::unique_ptr<Slot[]>, 24> blocks;
        std::array<quint8, kInlineTags> tags{};
        std::vector<quint8> moreTags;
        quint64 tagsMet = 0;
        std::size_t used = 0;
        std::size_t count = 0;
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
    void setMasked(QString pathKey) { maskedPathKeys.insert(std::move(pathKey)); }
    bool isMasked(const QString &pathKey) const { return maskedPathKeys.count(pathKey) > 0; }

    void print(DatabaseContext *ctx, int level) const;
    void print(DatabaseContext *ctx) const { print(ctx, 1); }

    // The row's address as the log shows it.
    static QString addressText(const DataTuple *tuple);

private:
    friend class DataSet;

    // One cell as read: its path key and, for a value cell, the value (NULL cells hold none).
    struct ReadCell
    {
        QString pathKey;
        QVariant value;
        bool isValue;
    };

    CellMap cellsByKey;
    std::vector<ReadCell> contentsAsRead;
    QString entityDBName;
    int lineNumber = 0;
    int tupleNumber = 0;
    QVariant databaseId;
    bool duplicateChecked = false;
    std::set<QString> maskedPathKeys;
    // The row's entry in the owning data set's list of rows.
    std::size_t heldAt = 0;
};
