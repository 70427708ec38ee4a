#include "Sorting.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <iostream>
#include <numeric>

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

int compareText(const SortItem &a, const SortItem &b)
{
    return QString::localeAwareCompare(a.getValue().toString(), b.getValue().toString());
}

int intKey(const SortItem &item)
{
    return item.getValue().toInt();
}

qlonglong longLongKey(const SortItem &item)
{
    return item.getValue().toLongLong();
}

// The text read as a whole number after removing marks; a text without the trigger mark is read as it is.
int cleanedIntKey(const SortItem &item, QChar trigger, const QString &removed)
{
    QString text = item.getValue().toString();
    if (text.contains(trigger))
        for (QChar c : removed)
            text.remove(c);
    return text.toInt(nullptr, 10);
}

int parenthesesKey(const SortItem &item)
{
    return cleanedIntKey(item, QLatin1Char('('), QStringLiteral("()"));
}

int asteriskKey(const SortItem &item)
{
    return cleanedIntKey(item, QLatin1Char('*'), QStringLiteral("*"));
}

bool isNullValue(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

// Two values that are not null.
int compareRawValues(const QVariant &x, const QVariant &y)
{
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

int compareRaw(const SortItem &a, const SortItem &b)
{
    const QVariant x = a.getValue();
    const QVariant y = b.getValue();
    if (isNullValue(x) || isNullValue(y))
        return int(!isNullValue(x)) - int(!isNullValue(y));
    return compareRawValues(x, y);
}

// The fast path: each item's key is read from its value once, not at every comparison, and the
// keys are compared as the comparators above compare the values (the differential test in
// test_widgets holds the two to the same order).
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
        binary = collator.locale().language() == QLocale::C
                 || collator.sortKey(QStringLiteral("a")).compare(collator.sortKey(QStringLiteral("b"))) >= 0;
    }

    void prepare(SortKey &key)
    {
        if (binary || key.text.isEmpty())
            return;
        key.collation = int(keys.size());
        keys.push_back(collator.sortKey(key.text));
    }

    int compare(const SortKey &a, const SortKey &b) const
    {
        if (a.text.isEmpty() || b.text.isEmpty())
            return int(!a.text.isEmpty()) - int(!b.text.isEmpty());
        if (binary)
            return a.text.compare(b.text, Qt::CaseSensitive);
        return keys[size_t(a.collation)].compare(keys[size_t(b.collation)]);
    }

private:
    QCollator collator;
    bool binary = true;
    std::vector<QCollatorSortKey> keys;
};

int compareNumbers(qlonglong a, qlonglong b)
{
    return int(a > b) - int(a < b);
}

int compareRawKeys(const SortKey &a, const SortKey &b, const TextOrder &texts)
{
    if (a.null || b.null)
        return int(!a.null) - int(!b.null);
    if (a.isText && b.isText)
        return texts.compare(a, b);
    return compareRawValues(a.raw, b.raw);
}

void sortByKeys(QList<SortItem> &items, int sortStrategy, int sortOrder)
{
    TextOrder texts;
    std::vector<SortKey> keys;
    keys.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const SortItem &item = items[i];
        SortKey key;
        switch (sortStrategy) {
        case 0:
            key.text = item.getValue().toString();
            texts.prepare(key);
            break;
        case 1:
            key.number = intKey(item);
            break;
        case 2:
            key.number = longLongKey(item);
            break;
        case 3:
            key.number = parenthesesKey(item);
            break;
        case 4:
            key.number = asteriskKey(item);
            break;
        default:
            key.raw = item.getValue();
            key.null = isNullValue(key.raw);
            key.isText = !key.null && key.raw.typeId() == QMetaType::QString;
            if (key.isText) {
                key.text = key.raw.toString();
                texts.prepare(key);
            }
        }
        keys.push_back(std::move(key));
    }
    const auto compare = [&](const SortKey &a, const SortKey &b) {
        if (sortStrategy == 0)
            return texts.compare(a, b);
        if (sortStrategy == kRawValueSort)
            return compareRawKeys(a, b, texts);
        return compareNumbers(a.number, b.number);
    };
    // The positions move, not the keys.
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    const auto ascending = [&](int a, int b) { return compare(keys[size_t(a)], keys[size_t(b)]) < 0; };
    const auto descending = [&](int a, int b) { return compare(keys[size_t(a)], keys[size_t(b)]) > 0; };
    if (sortOrder == 0)
        std::stable_sort(order.begin(), order.end(), ascending);
    else
        std::stable_sort(order.begin(), order.end(), descending);
    QList<SortItem> sorted;
    sorted.reserve(items.size());
    for (int position : order)
        sorted.append(items[position]);
    items = std::move(sorted);
}

void sortBy(QList<SortItem> &items, int sortStrategy, int sortOrder, int strategies)
{
    if (unsigned(sortOrder) > 1) {
        std::cerr << "CompositeTableModel::callStableSort says: Sort order " << sortOrder << " is invalid."
                  << std::endl
                  << "==> Doing nothing, no sort will happen!" << std::endl;
        return;
    }
    if (sortStrategy < 0 || sortStrategy >= strategies) {
        std::cerr << "CompositeTableModel::callStableSort says: Sort strategy " << sortStrategy << " is invalid."
                  << std::endl
                  << "==> Doing nothing, no sort will happen!" << std::endl;
        return;
    }
    sortByKeys(items, sortStrategy, sortOrder);
}

} // namespace

bool lessThanText(const SortItem &a, const SortItem &b) { return compareText(a, b) < 0; }
bool greaterThanText(const SortItem &a, const SortItem &b) { return compareText(a, b) > 0; }
bool lessThanInt(const SortItem &a, const SortItem &b) { return intKey(a) < intKey(b); }
bool greaterThanInt(const SortItem &a, const SortItem &b) { return intKey(a) > intKey(b); }
bool lessThanLongLong(const SortItem &a, const SortItem &b) { return longLongKey(a) < longLongKey(b); }
bool greaterThanLongLong(const SortItem &a, const SortItem &b) { return longLongKey(a) > longLongKey(b); }
bool lessThanIntInParentheses(const SortItem &a, const SortItem &b) { return parenthesesKey(a) < parenthesesKey(b); }
bool greaterThanIntInParentheses(const SortItem &a, const SortItem &b)
{
    return parenthesesKey(a) > parenthesesKey(b);
}
bool lessThanIntWithAsterisk(const SortItem &a, const SortItem &b) { return asteriskKey(a) < asteriskKey(b); }
bool greaterThanIntWithAsterisk(const SortItem &a, const SortItem &b) { return asteriskKey(a) > asteriskKey(b); }
bool lessThanRawValue(const SortItem &a, const SortItem &b) { return compareRaw(a, b) < 0; }
bool greaterThanRawValue(const SortItem &a, const SortItem &b) { return compareRaw(a, b) > 0; }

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
    const std::vector<QAbstractListModel *> before = rows;
    rows.clear();
    for (const SortItem &item : items)
        rows.push_back(before[size_t(item.getIndex())]);
}
