/*
 * Sorts rows stably by one or more levels, each reading its values by one of six strategies. The
 * public comparators reread both values on every call and define the order; stableOrder reaches
 * the same order by turning every level's values into SortKeys once, then stable-sorting a vector
 * of row positions, comparing the last level first. sortBy, sortiereListe and the public entry
 * points rebuild item lists or row pointer vectors from those positions. Levels with a bad order
 * or strategy are reported to standard error and dropped.
 */
#include "Sorting.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <iostream>
#include <memory>
#include <numeric>
#include <optional>

SortItem::SortItem(int index, const QVariant &value)
    : index(index)
    , value(value)
{
}

int SortItem::getIndex() const
{
    return index;
}

QVariant SortItem::getValue() const
{
    return value;
}

namespace {

// How each strategy reads a value.
int intKey(const QVariant &value)
{
    // Values that do not convert read as 0, so "abc" sorts together with 0.
    return value.toInt();
}

qlonglong longLongKey(const QVariant &value)
{
    return value.toLongLong();
}

// The text read as a whole number after removing marks; a text without the trigger mark is read as it is.
int cleanedIntKey(const QVariant &value, QChar trigger, const QString &removed)
{
    // Example: "(12)" contains the trigger, loses both parentheses and reads 12; "12)" has no "("
    // and fails to read, giving 0; "*7" gives 7.
    QString text = value.toString();
    if (text.contains(trigger))
        for (QChar c : removed)
            text.remove(c);
    // Base 10 and no ok flag: an unreadable remainder counts as 0.
    return text.toInt(nullptr, 10);
}

int parenthesesKey(const QVariant &value)
{
    return cleanedIntKey(value, QLatin1Char('('), QStringLiteral("()"));
}

int asteriskKey(const QVariant &value)
{
    return cleanedIntKey(value, QLatin1Char('*'), QStringLiteral("*"));
}

bool isNullValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// Two values that are not null.
int compareRawValues(const QVariant &x, const QVariant &y)
{
    // Two texts go straight to the locale comparison; otherwise QVariant::compare decides, and a
    // pair it cannot order falls back to comparing both as text.
    if (x.typeId() != QMetaType::QString || y.typeId() != QMetaType::QString) {
        const QPartialOrdering order = QVariant::compare(x, y);
        if (order == QPartialOrdering::Less)
            return -1;
        if (order == QPartialOrdering::Greater)
            return 1;
        if (order == QPartialOrdering::Equivalent)
            return 0;
    }
    return QString::localeAwareCompare(x.toString(), y.toString());
}

// The reference order: both values read at every comparison.
int compareText(const SortItem &a, const SortItem &b)
{
    return QString::localeAwareCompare(a.getValue().toString(), b.getValue().toString());
}

int compareRaw(const SortItem &a, const SortItem &b)
{
    const QVariant x = a.getValue();
    const QVariant y = b.getValue();
    if (isNullValue(x) || isNullValue(y))
        return int(!isNullValue(x)) - int(!isNullValue(y));
    return compareRawValues(x, y);
}

// The fast path: each value is read once into a key, not at every comparison, and the keys
// compare as the comparators below compare the values (the differential test in test_widgets
// holds the two to the same order).
struct SortKey
{
    qlonglong number = 0; // strategies 1 to 4
    QString text;         // strategy 0; strategy 5 for a text value
    int collation = -1;   // the text's collation key, where the locale collates
    QVariant raw;         // strategy 5
    bool null = false;    // strategy 5
    bool isText = false;  // strategy 5: a QString value
};

// The order of QString::localeAwareCompare: an empty text before any other, then the default
// collator's order; in the C locale (or without a working collator) code unit by code unit.
class TextOrder
{
public:
    TextOrder()
    {
        // Falls back to code-unit order in the C locale, or when the collator's keys do not put
        // "a" before "b".
        binary = collator.locale().language() == QLocale::C
                 || collator.sortKey(QStringLiteral("a")).compare(collator.sortKey(QStringLiteral("b"))) >= 0;
    }

    void prepare(SortKey &key)
    {
        // Empty texts get no collation key since compare settles them before looking at keys; in
        // binary mode no key is needed at all.
        if (binary || key.text.isEmpty())
            return;
        // collation is the index of this text's key in keys, which fill in the order the values
        // are read.
        key.collation = int(keys.size());
        keys.push_back(collator.sortKey(key.text));
    }

    int compare(const SortKey &a, const SortKey &b) const
    {
        if (a.text.isEmpty() || b.text.isEmpty())
            return int(!a.text.isEmpty()) - int(!b.text.isEmpty());
        if (binary)
            return a.text.compare(b.text, Qt::CaseSensitive);
        // Both texts are non-empty here, so prepare gave each a key unless binary was set.
        return keys[size_t(a.collation)].compare(keys[size_t(b.collation)]);
    }

private:
    QCollator collator;
    bool binary = true;
    std::vector<QCollatorSortKey> keys;
};

// One level's keys, compared in its direction.
class LevelKeys
{
public:
    // Order 1 means descending, the only other valid order 0 ascending. TextOrder is built only
    // for the strategies whose keys may hold text, so no collator is made for numbers.
    explicit LevelKeys(const SortLevel &level)
        : strategy(level.strategy)
        , descending(level.order == 1)
    {
        if (strategy == 0 || strategy == kRawValueSort)
            texts.emplace();
        // keys[i] belongs to row position i, which is what compare receives.
        keys.reserve(size_t(level.values.size()));
        for (const QVariant &value : level.values)
            keys.push_back(key(value));
    }

    int compare(int a, int b) const
    {
        const SortKey &x = keys[size_t(a)];
        const SortKey &y = keys[size_t(b)];
        int result = 0;
        if (strategy == 0)
            result = texts->compare(x, y);
        else if (strategy == kRawValueSort)
            result = compareRaw(x, y);
        else
            result = int(x.number > y.number) - int(x.number < y.number);
        // Negating keeps ties at 0, so in descending order equal rows still keep their relative
        // order.
        return descending ? -result : result;
    }

private:
    SortKey key(const QVariant &value)
    {
        SortKey key;
        switch (strategy) {
        case 0:
            key.text = value.toString();
            texts->prepare(key);
            break;
        case 1:
            key.number = intKey(value);
            break;
        case 2:
            key.number = longLongKey(value);
            break;
        case 3:
            key.number = parenthesesKey(value);
            break;
        case 4:
            key.number = asteriskKey(value);
            break;
        // Only strategy 5 reaches here, since isValidLevel rejects any other value before a
        // LevelKeys is built.
        default:
            key.raw = value;
            key.null = isNullValue(value);
            // Only a non-null QString takes the text path; other types keep the raw variant.
            key.isText = !key.null && value.typeId() == QMetaType::QString;
            if (key.isText) {
                key.text = value.toString();
                texts->prepare(key);
            }
        }
        return key;
    }

    int compareRaw(const SortKey &x, const SortKey &y) const
    {
        if (x.null || y.null)
            return int(!x.null) - int(!y.null);
        // Two texts use the prepared collation keys; a text against a number or date goes through
        // compareRawValues as the reference comparator does.
        if (x.isText && y.isText)
            return texts->compare(x, y);
        return compareRawValues(x.raw, y.raw);
    }

    int strategy;
    bool descending;
    std::optional<TextOrder> texts; // the text strategies only
    std::vector<SortKey> keys;
};

bool isValidLevel(const SortLevel &level, int strategies)
{
    // The unsigned cast turns a negative order into a large value, so only 0 and 1 pass.
    if (unsigned(level.order) > 1) {
        std::cerr << "CompositeTableModel::callStableSort says: Sort order " << level.order << " is invalid."
                  << std::endl
                  << "==> Doing nothing, no sort will happen!" << std::endl;
        return false;
    }
    // strategies is 2 for callStableSort and 6 for the other entry points, so the former accepts
    // only text and int.
    if (level.strategy < 0 || level.strategy >= strategies) {
        std::cerr << "CompositeTableModel::callStableSort says: Sort strategy " << level.strategy << " is invalid."
                  << std::endl
                  << "==> Doing nothing, no sort will happen!" << std::endl;
        return false;
    }
    return true;
}

// Stable sorts by each level in turn are one stable sort by the last level, then the one before...
std::vector<int> stableOrder(const std::vector<SortLevel> &levels, int rowCount, int strategies)
{
    // Inserting at the front reverses the levels: for levels A then B the comparator tries B first
    // and A on a tie, the same result as a stable sort by A followed by one by B.
    std::vector<std::unique_ptr<LevelKeys>> mainFirst;
    for (const SortLevel &level : levels)
        if (isValidLevel(level, strategies))
            mainFirst.insert(mainFirst.begin(), std::make_unique<LevelKeys>(level));
    // The positions move, not the keys.
    std::vector<int> order(size_t(std::max(rowCount, 0)));
    std::iota(order.begin(), order.end(), 0);
    // With no valid level the identity order comes back and the rows stay as they were.
    if (!mainFirst.empty())
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (const auto &level : mainFirst)
                if (const int result = level->compare(a, b))
                    return result < 0;
            // Rows tied on every level are not less, so std::stable_sort keeps their input order.
            return false;
        });
    return order;
}

void sortBy(QList<SortItem> &items, int sortStrategy, int sortOrder, int strategies)
{
    // One level from the items' values in list order, so its key positions index items.
    SortLevel level{{}, sortStrategy, sortOrder};
    level.values.reserve(items.size());
    for (const SortItem &item : items)
        level.values.append(item.getValue());
    QList<SortItem> sorted;
    sorted.reserve(items.size());
    // An invalid strategy or order leaves stableOrder's identity order, so items is rebuilt
    // unchanged.
    for (int position : stableOrder({level}, int(items.size()), strategies))
        sorted.append(items[position]);
    items = std::move(sorted);
}

} // namespace

// The reference comparators read and convert both values on each call; the level keys are built to
// give the same results.
bool lessThanText(const SortItem &a, const SortItem &b) { return compareText(a, b) < 0; }
bool greaterThanText(const SortItem &a, const SortItem &b) { return compareText(a, b) > 0; }
bool lessThanInt(const SortItem &a, const SortItem &b) { return intKey(a.getValue()) < intKey(b.getValue()); }
bool greaterThanInt(const SortItem &a, const SortItem &b) { return intKey(a.getValue()) > intKey(b.getValue()); }
bool lessThanLongLong(const SortItem &a, const SortItem &b)
{
    return longLongKey(a.getValue()) < longLongKey(b.getValue());
}
bool greaterThanLongLong(const SortItem &a, const SortItem &b)
{
    return longLongKey(a.getValue()) > longLongKey(b.getValue());
}
bool lessThanIntInParentheses(const SortItem &a, const SortItem &b)
{
    return parenthesesKey(a.getValue()) < parenthesesKey(b.getValue());
}
bool greaterThanIntInParentheses(const SortItem &a, const SortItem &b)
{
    return parenthesesKey(a.getValue()) > parenthesesKey(b.getValue());
}
bool lessThanIntWithAsterisk(const SortItem &a, const SortItem &b)
{
    return asteriskKey(a.getValue()) < asteriskKey(b.getValue());
}
bool greaterThanIntWithAsterisk(const SortItem &a, const SortItem &b)
{
    return asteriskKey(a.getValue()) > asteriskKey(b.getValue());
}
bool lessThanRawValue(const SortItem &a, const SortItem &b) { return compareRaw(a, b) < 0; }
bool greaterThanRawValue(const SortItem &a, const SortItem &b) { return compareRaw(a, b) > 0; }

std::vector<int> stableSortOrder(const std::vector<SortLevel> &levels, int rowCount)
{
    // Six strategies, 0 to 5, the raw-value sort included.
    return stableOrder(levels, rowCount, 6);
}

void callStableSort(QList<SortItem> &items, int, int sortStrategy, int sortOrder)
{
    sortBy(items, sortStrategy, sortOrder, 2);
}

void stableSortAnyStrategy(QList<SortItem> &items, int sortStrategy, int sortOrder)
{
    sortBy(items, sortStrategy, sortOrder, 6);
}

void sortiereListe(std::vector<QAbstractListModel *> &rows, int attributeIndex, int sortStrategy, int sortOrder)
{
    QList<SortItem> items;
    for (size_t i = 0; i < rows.size(); ++i)
        items.append(SortItem(int(i), rows[i]->data(rows[i]->index(attributeIndex, 0), Qt::DisplayRole)));
    callStableSort(items, attributeIndex, sortStrategy, sortOrder);
    // The snapshot is needed because rows is cleared before the reordered pointers are pushed
    // back.
    const std::vector<QAbstractListModel *> before = rows;
    rows.clear();
    for (const SortItem &item : items)
        rows.push_back(before[size_t(item.getIndex())]);
}
