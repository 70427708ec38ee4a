#pragma once

// The table model behind every list: each row is a row model (an entity or join-model object,
// itself a list model with one attribute per row), each column one chosen attribute, shown
// through the column's converter and sorted stably by what the column shows.

#include "Sorting.h"

#include <QAbstractTableModel>
#include <QVariant>
#include <map>
#include <vector>

class QTableView;
class VariantConverter;

// One column: header, width in pixels, sort strategy (0 to 5, see Sorting.h) and an optional
// converter, which the model that receives the descriptor owns.
class ColumnDescriptor
{
public:
    ColumnDescriptor();
    ColumnDescriptor(QVariant header, int width);
    ColumnDescriptor(QVariant header, int width, VariantConverter *converter);
    ColumnDescriptor(QVariant header, int width, int sortStrategy);
    ColumnDescriptor(QVariant header, int width, int sortStrategy, VariantConverter *converter);

    QVariant getHeader() const;
    int getWidth() const;
    int getSortStrategy() const;
    VariantConverter *getConverter() const;

private:
    QVariant header;
    int width = 0;
    int sortStrategy = 0;
    VariantConverter *converter = nullptr;
};

class CompositeTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Column i shows attributeIndexes[i]; columns holds one descriptor per shown attribute.
    CompositeTableModel(std::vector<int> attributeIndexes, std::map<int, ColumnDescriptor> columns);
    ~CompositeTableModel() override;

    // Each takes ownership of the row model.
    void appendRow(QAbstractListModel *rowModel);
    void insertRow(QAbstractListModel *rowModel, int position);
    void removeRow(int row);
    void removeAllRows();
    // Replaces every row by rows (taking them over) with one model reset.
    void setRows(std::vector<QAbstractListModel *> rows);
    // The same for rows read anew that mostly show what the rows before showed: as many rows as
    // before take their places without a reset, and only the cells whose shown or edited value
    // changed are reported, so that a view repaints just those. Another number of rows: setRows.
    void replaceRows(std::vector<QAbstractListModel *> rows);
    // Throws std::out_of_range for a row outside the list.
    QAbstractListModel *getRowModel(int row) const;
    int getRowCount() const;
    std::vector<QAbstractListModel *> getRowModels() const;

    int getAttributeIndex(int column) const;
    int getColumn(int attributeIndex) const;
    void applyColumnWidths(QTableView *view);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Stable, by the converted display value (the raw value for kRawValueSort), with the column's
    // strategy; one reset.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The order that sorting by each column in turn leaves (the last is the main order), in one
    // sort and one reset.
    void sortInTurn(const std::vector<std::pair<int, Qt::SortOrder>> &keys);

private:
    static void deleteRows(std::vector<QAbstractListModel *> doomed);
    QModelIndex getRowModelIndex(const QModelIndex &index) const;
    QVariant applyConverter(int attributeIndex, const QVariant &value) const;

    std::vector<QAbstractListModel *> rows;
    std::map<int, ColumnDescriptor> columns;
    std::map<int, int> columnToAttribute;
    std::map<int, int> attributeToColumn;
};
