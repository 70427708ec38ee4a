/*
 * Builds a table whose rows are row models and whose columns are attributes of them: a cell at
 * (row, column) is answered by asking that row model for its own row getAttributeIndex(column) and
 * passing the result through that attribute's converter. The model owns its row models, deleting
 * them on removal, replacement and destruction, and it owns the converters of its descriptors.
 * Sorting reads the attribute values of all rows into sort levels, gets a stable permutation from
 * stableSortOrder and reorders the row pointers under one reset.
 */
#include "CompositeTableModel.h"

#include "AttributeRows.h"
#include "Converters.h"

#include <QTableView>
#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

ColumnDescriptor::ColumnDescriptor() = default;

ColumnDescriptor::ColumnDescriptor(QVariant header, int width)
    : ColumnDescriptor(header, width, 0, nullptr)
{
}

ColumnDescriptor::ColumnDescriptor(QVariant header, int width, VariantConverter *converter)
    : ColumnDescriptor(header, width, 0, converter)
{
}

ColumnDescriptor::ColumnDescriptor(QVariant header, int width, int sortStrategy)
    : ColumnDescriptor(header, width, sortStrategy, nullptr)
{
}

// Every shorter constructor ends here, with sort strategy 0 and no converter as defaults.
ColumnDescriptor::ColumnDescriptor(QVariant header, int width, int sortStrategy, VariantConverter *converter)
    : header(header)
    , width(width)
    , sortStrategy(sortStrategy)
    , converter(converter)
{
}

QVariant ColumnDescriptor::getHeader() const { return header; }
int ColumnDescriptor::getWidth() const { return width; }
int ColumnDescriptor::getSortStrategy() const { return sortStrategy; }
VariantConverter *ColumnDescriptor::getConverter() const { return converter; }

CompositeTableModel::CompositeTableModel(std::vector<int> attributeIndexes, std::map<int, ColumnDescriptor> columns)
    : columns(std::move(columns))
{
    // Example: attributeIndexes {4, 1, 7} map column 0 to attribute 4 and attribute 7 to column 2.
    // An attribute listed twice maps back only to its last column.
    for (size_t i = 0; i < attributeIndexes.size(); ++i) {
        columnToAttribute[int(i)] = attributeIndexes[i];
        attributeToColumn[attributeIndexes[i]] = int(i);
    }
}

// In the order they lie in memory, which a sorted list has long left: walking the heap forward
// instead of at random makes freeing a large list much cheaper.
void CompositeTableModel::deleteRows(std::vector<QAbstractListModel *> doomed)
{
    std::sort(doomed.begin(), doomed.end(), std::less<QAbstractListModel *>());
    for (QAbstractListModel *rowModel : doomed)
        delete rowModel;
}

CompositeTableModel::~CompositeTableModel()
{
    // Removing the rows first tells attached views before the row models are freed.
    removeAllRows();
    // A converter shared by two descriptors is still destroyed once.
    std::set<VariantConverter *> converters;
    for (const auto &[attribute, descriptor] : columns)
        if (descriptor.getConverter() && converters.insert(descriptor.getConverter()).second)
            delete descriptor.getConverter();
}

void CompositeTableModel::appendRow(QAbstractListModel *rowModel)
{
    const int n = int(rows.size());
    beginInsertRows(QModelIndex(), n, n);
    rows.push_back(rowModel);
    endInsertRows();
}

void CompositeTableModel::insertRow(QAbstractListModel *rowModel, int position)
{
    beginInsertRows(QModelIndex(), position, position);
    rows.insert(rows.begin() + position, rowModel);
    endInsertRows();
}

void CompositeTableModel::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    QAbstractListModel *rowModel = rows[size_t(row)];
    // The row model is deleted between beginRemoveRows and endRemoveRows, after it has left the
    // list.
    rows.erase(rows.begin() + row);
    delete rowModel;
    endRemoveRows();
}

void CompositeTableModel::removeAllRows()
{
    if (rows.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(rows.size()) - 1);
    // rows is moved out and then cleared, since a moved-from vector is only in a valid but
    // unspecified state; clear makes certain the list is as empty as the views were told.
    deleteRows(std::move(rows));
    rows.clear();
    endRemoveRows();
}

void CompositeTableModel::setRows(std::vector<QAbstractListModel *> newRows)
{
    beginResetModel();
    deleteRows(std::move(rows));
    // Unlike removeAllRows this uses a model reset, so views rebuild from scratch instead of
    // getting row signals.
    rows = std::move(newRows);
    endResetModel();
}

void CompositeTableModel::replaceRows(std::vector<QAbstractListModel *> newRows)
{
    if (newRows.size() != rows.size()) {
        setRows(std::move(newRows));
        return;
    }
    // Only these two roles differ from row to row.
    const int columns = columnCount();
    // The old cells must be read before the old row models are deleted, since data reaches through
    // them. Pairs are stored row by row, column by column: with 2 rows and 3 columns, cell (1, 0)
    // is pair 3, and the second loop walks them in the same order.
    std::vector<std::pair<QVariant, QVariant>> before;
    before.reserve(rows.size() * std::size_t(columns));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < columns; ++column)
            before.emplace_back(data(index(row, column), Qt::DisplayRole), data(index(row, column), Qt::EditRole));
    // No reset and no row signals here: the row count stays the same, so views keep their state
    // and only changed cells get dataChanged.
    for (QAbstractListModel *rowModel : rows)
        delete rowModel;
    rows = std::move(newRows);
    auto was = before.begin();
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < columns; ++column, ++was) {
            const QModelIndex cell = index(row, column);
            if (data(cell, Qt::DisplayRole) != was->first || data(cell, Qt::EditRole) != was->second)
                emit dataChanged(cell, cell);
        }
}

QAbstractListModel *CompositeTableModel::getRowModel(int row) const
{
    if (row < 0 || size_t(row) >= rows.size())
        throw std::out_of_range("CompositeTableModel::getRowModel: row out of range");
    return rows[size_t(row)];
}

int CompositeTableModel::getRowCount() const
{
    return int(rows.size());
}

std::vector<QAbstractListModel *> CompositeTableModel::getRowModels() const
{
    return rows;
}

int CompositeTableModel::getAttributeIndex(int column) const
{
    // map::at throws std::out_of_range for a column the model does not have; getColumn does the
    // same for an attribute that is not shown.
    return columnToAttribute.at(column);
}

int CompositeTableModel::getColumn(int attributeIndex) const
{
    return attributeToColumn.at(attributeIndex);
}

void CompositeTableModel::applyColumnWidths(QTableView *view)
{
    for (const auto &[attribute, descriptor] : columns) {
        const auto column = attributeToColumn.find(attribute);
        if (column != attributeToColumn.end())
            view->setColumnWidth(column->second, descriptor.getWidth());
    }
}

int CompositeTableModel::rowCount(const QModelIndex &) const
{
    return int(rows.size());
}

int CompositeTableModel::columnCount(const QModelIndex &) const
{
    return int(columnToAttribute.size());
}

QModelIndex CompositeTableModel::getRowModelIndex(const QModelIndex &index) const
{
    // A row model holds one attribute per row, so the cell's attribute index becomes the row asked
    // for, with column 0.
    return createIndex(getAttributeIndex(index.column()), 0);
}

QVariant CompositeTableModel::applyConverter(int attributeIndex, const QVariant &value) const
{
    const auto it = columns.find(attributeIndex);
    // With no descriptor or no converter, the row model's value is shown as it is.
    if (it == columns.end() || !it->second.getConverter())
        return value;
    return it->second.getConverter()->convert(value);
}

QVariant CompositeTableModel::data(const QModelIndex &index, int role) const
{
    // The same role is passed to the row model, and the converter applies to whatever role is
    // asked for.
    return attributeRowData(index, role, [&](int row) {
        return applyConverter(getAttributeIndex(index.column()), rows[size_t(row)]->data(getRowModelIndex(index), role));
    });
}

bool CompositeTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The value goes to the row model unconverted; dataChanged follows only when the row model
    // accepts it.
    const bool done = rows[size_t(index.row())]->setData(getRowModelIndex(index), value, Qt::EditRole);
    if (done)
        emit dataChanged(index, index);
    return done;
}

QVariant CompositeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    const auto attribute = columnToAttribute.find(section);
    if (attribute == columnToAttribute.end())
        return QVariant();
    const auto descriptor = columns.find(attribute->second);
    return descriptor == columns.end() ? QVariant() : descriptor->second.getHeader();
}

Qt::ItemFlags CompositeTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell is offered as editable; whether a value is kept is left to the row model's
    // setData.
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void CompositeTableModel::sort(int column, Qt::SortOrder order)
{
    sortInTurn({{column, order}});
}

void CompositeTableModel::sortInTurn(const std::vector<std::pair<int, Qt::SortOrder>> &keys)
{
    std::vector<SortLevel> levels;
    for (const auto &[column, order] : keys) {
        const int attribute = getAttributeIndex(column);
        const auto descriptor = columns.find(attribute);
        // An attribute without descriptor sorts with strategy 0 and no converter.
        // getAttributeIndex throws for an unknown column before the reset begins, leaving the
        // order untouched.
        SortLevel level{{}, descriptor == columns.end() ? 0 : descriptor->second.getSortStrategy(), int(order)};
        VariantConverter *converter = descriptor == columns.end() || level.strategy == kRawValueSort
                                          ? nullptr
                                          : descriptor->second.getConverter();
        level.values.reserve(qsizetype(rows.size()));
        for (QAbstractListModel *row : rows) {
            // Values are read straight from the row model, so a converter applies once here and
            // not through data.
            QVariant value = row->data(row->index(attribute, 0), Qt::DisplayRole);
            level.values.append(converter ? converter->convert(value) : std::move(value));
        }
        levels.push_back(std::move(level));
    }
    const std::vector<int> order = stableSortOrder(levels, int(rows.size()));
    beginResetModel();
    // order[i] names the old row that lands at i: order {2, 0, 1} puts old row 2 first. The copy
    // is needed because writing rows in place would overwrite entries still to be read.
    const std::vector<QAbstractListModel *> before = rows;
    for (size_t i = 0; i < order.size(); ++i)
        rows[i] = before[size_t(order[i])];
    endResetModel();
}
