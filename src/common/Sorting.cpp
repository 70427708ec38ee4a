#include "Sorting.h"

#include <algorithm>
#include <iostream>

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

int compareRaw(const SortItem &a, const SortItem &b)
{
    const QVariant x = a.getValue();
    const QVariant y = b.getValue();
    if (isNullValue(x) || isNullValue(y))
        return int(!isNullValue(x)) - int(!isNullValue(y));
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

using Comparator = bool (*)(const SortItem &, const SortItem &);

const Comparator kComparators[6][2] = {
    {lessThanText, greaterThanText},
    {lessThanInt, greaterThanInt},
    {lessThanLongLong, greaterThanLongLong},
    {lessThanIntInParentheses, greaterThanIntInParentheses},
    {lessThanIntWithAsterisk, greaterThanIntWithAsterisk},
    {lessThanRawValue, greaterThanRawValue},
};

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
    std::stable_sort(items.begin(), items.end(), kComparators[sortStrategy][sortOrder]);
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
