#pragma once

// Row sorting, one way throughout: each row becomes a sort item of its position and one value,
// the items are sorted stably by a strategy (how the value is read) and an order, and the rows
// follow the items. Each value is read once per sort (texts to collation keys), not at every
// comparison; the comparators below are the reference order the sort keeps.
//
// Strategies: 0 text (locale-aware), 1 int, 2 64-bit int, 3 int after removing "(" and ")",
// 4 int after removing "*", 5 the raw value (kRawValueSort). Orders: 0 ascending, 1 descending.

#include <QAbstractListModel>
#include <QList>
#include <QVariant>
#include <vector>

// The table model reads the key of this strategy before the column's converter: time stamps by
// time, numbers by value, texts locale-aware, null first.
constexpr int kRawValueSort = 5;

class SortItem
{
public:
    SortItem(int index, const QVariant &value);
    int getIndex() const;
    QVariant getValue() const;

private:
    int index;
    QVariant value;
};

bool lessThanText(const SortItem &a, const SortItem &b);
bool greaterThanText(const SortItem &a, const SortItem &b);
bool lessThanInt(const SortItem &a, const SortItem &b);
bool greaterThanInt(const SortItem &a, const SortItem &b);
bool lessThanLongLong(const SortItem &a, const SortItem &b);
bool greaterThanLongLong(const SortItem &a, const SortItem &b);
bool lessThanIntInParentheses(const SortItem &a, const SortItem &b);
bool greaterThanIntInParentheses(const SortItem &a, const SortItem &b);
bool lessThanIntWithAsterisk(const SortItem &a, const SortItem &b);
bool greaterThanIntWithAsterisk(const SortItem &a, const SortItem &b);
bool lessThanRawValue(const SortItem &a, const SortItem &b);
bool greaterThanRawValue(const SortItem &a, const SortItem &b);

// One key of an order: every row's value in row order, the strategy that reads them, the order.
struct SortLevel
{
    QList<QVariant> values;
    int strategy = 0;
    int order = 0;
};

// The row positions as stable sorts by each level in turn leave them: the last level is the main
// order, rows equal in it keep the order of the level before, and so on; one sort, whatever the
// number of levels. A level with another order or strategy than 0 to 5 writes callStableSort's
// two lines and is left out, as a sort by it alone would leave the rows.
std::vector<int> stableSortOrder(const std::vector<SortLevel> &levels, int rowCount);

// Sorts in place with strategy 0 or 1; another order or strategy writes two lines to standard
// error and leaves the items as they are. attributeIndex is not used.
void callStableSort(QList<SortItem> &items, int attributeIndex, int sortStrategy, int sortOrder);
// The table model's dispatch: the same with every strategy 0 to 5.
void stableSortAnyStrategy(QList<SortItem> &items, int sortStrategy, int sortOrder);

// Reorders the rows by the display value of one attribute; no row is made, copied or deleted.
void sortiereListe(std::vector<QAbstractListModel *> &rows, int attributeIndex, int sortStrategy, int sortOrder);

template <class Row>
void sortiereListe(std::vector<Row *> &rows, int attributeIndex, int sortStrategy, int sortOrder)
{
    std::vector<QAbstractListModel *> models(rows.begin(), rows.end());
    sortiereListe(models, attributeIndex, sortStrategy, sortOrder);
    rows.clear();
    for (QAbstractListModel *model : models)
        rows.push_back(static_cast<Row *>(model));
}
