/*
 * Implements the list base. initialize builds one QTableView over a CompositeTableModel made from
 * the subclass's columns. Every later call goes through those two members, so initialize must run
 * before any other method. Filling replaces the model's rows and then applies the default order
 * again. The selection helpers work on whole rows through the view's selection model. Keyboard
 * navigation and the double-click relay turn view events into row moves and the rowDoubleClicked
 * signal.
 */
#include "ListWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableView>

ListWidget::ListWidget() = default;

ListWidget::~ListWidget()
{
    // The view lets go of the model before the model and its rows go; the owner hears of no
    // selection change while they go (its own widgets may be gone already).
    if (tableView) {
        if (QItemSelectionModel *auswahl = tableView->selectionModel())
            auswahl->blockSignals(true);
        tableView->setModel(nullptr);
    }
}

void ListWidget::initialize(DatabaseContext *newContext)
{
    context = newContext;
    auto *layout = new QHBoxLayout();
    // tableView is assigned here; setLayout then makes the view a child of this widget, and the Qt
    // parent deletes it.
    tableView = createTableView(newContext);
    layout->addWidget(tableView, 0);
    setLayout(layout);
}

QTableView *ListWidget::createTableView(DatabaseContext *newContext)
{
    std::vector<int> attributes;
    std::map<int, ColumnDescriptor> descriptors;
    // columns is virtual. It is reached here because subclasses call initialize at the end of
    // their own constructor, not from the ListWidget constructor, where the override would not yet
    // apply.
    for (const ListColumn &column : columns(newContext)) {
        attributes.push_back(column.attribute);
        // A repeated attribute appears twice in attributes, but the later column's descriptor
        // overwrites the earlier one's.
        descriptors[column.attribute] =
            ColumnDescriptor(column.header, column.width, column.sortStrategy, column.converter);
    }
    tableModel = std::make_unique<CompositeTableModel>(attributes, descriptors);
    auto *view = new QTableView();
    // The view is read-only, and it selects single whole rows; isOneRowSelected and getSelectedRow
    // rely on that selection setup.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSortingEnabled(true);
    view->setModel(tableModel.get());
    // Widths are applied after setModel because the header sections exist only once the view has a
    // model.
    tableModel->applyColumnWidths(view);
    connect(view, &QTableView::doubleClicked, this, &ListWidget::relayDoubleClick);
    return view;
}

std::vector<ListSortKey> ListWidget::defaultSort() const
{
    return {};
}

int ListWidget::getRowCount()
{
    return tableModel->getRowCount();
}

void ListWidget::clearSelection()
{
    tableView->selectionModel()->clearSelection();
}

void ListWidget::selectRow(int row)
{
    const QModelIndex index = tableModel->index(row, 0);
    tableView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tableView->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void ListWidget::selectRowOrLast(int row)
{
    clearSelection();
    if (row < getRowCount())
        selectRow(row);
    else if (getRowCount() > 0)
        selectRow(getRowCount() - 1);
}

void ListWidget::refillKeepingMark(const std::function<void()> &fill)
{
    // With no single marked row the mark falls back to 0, so after the refill the first row is
    // selected, or nothing on an empty list.
    const int marked = isOneRowSelected() ? getSelectedRow() : 0;
    fill();
    selectRowOrLast(marked);
}

bool ListWidget::isOneRowSelected()
{
    // selectedRows(0) counts rows whose every column is selected; under SelectRows this means the
    // whole marked row.
    return tableView->selectionModel()->selectedRows(0).size() == 1;
}

int ListWidget::getSelectedRow()
{
    // Callers check isOneRowSelected first; with nothing selected the list has no first entry.
    return tableView->selectionModel()->selectedRows(0).first().row();
}

QItemSelectionModel *ListWidget::getSelectionModel()
{
    return tableView->selectionModel();
}

void ListWidget::sortByAttribute(int attributeIndex, Qt::SortOrder order)
{
    // One sort per key: QTableView::sortByColumn sorts a second time after the moved indicator's
    // signal has sorted, which a stable sort by the same key leaves as it is.
    const int column = tableModel->getColumn(attributeIndex);
    QHeaderView *header = tableView->horizontalHeader();
    // Example: the indicator is on column 2, ascending. A call for column 2 ascending leaves the
    // indicator unchanged, so the model is sorted directly. A call for column 3 moves the
    // indicator, and the view sorts on that signal, so the model is not sorted a second time here.
    const bool signalSorts = tableView->isSortingEnabled()
                             && (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != order);
    header->setSortIndicator(column, order);
    if (!signalSorts)
        tableModel->sort(column, order);
}

std::vector<QAbstractListModel *> ListWidget::getListContents()
{
    return tableModel->getRowModels();
}

QAbstractListModel *ListWidget::getRowModel(int row)
{
    return tableModel->getRowModel(row);
}

int ListWidget::getAttributeIndex(int column)
{
    return tableModel->getAttributeIndex(column);
}

QTableView *ListWidget::getTableView()
{
    return tableView;
}

CompositeTableModel *ListWidget::getTableModel()
{
    return tableModel.get();
}

void ListWidget::setListContents(std::vector<QAbstractListModel *> rows)
{
    tableModel->setRows(std::move(rows));
    applyDefaultSort();
}

void ListWidget::refreshListContents(std::vector<QAbstractListModel *> rows)
{
    // A default order must be applied again after new rows arrive, and replaceRows does not sort,
    // so this case takes the full reset path.
    if (!defaultSort().empty()) {
        setListContents(std::move(rows));
        return;
    }
    tableModel->replaceRows(std::move(rows));
    // The selection is cleared by hand because replaceRows does not reset the model the way
    // setRows does.
    tableView->selectionModel()->clear();
}

void ListWidget::applyDefaultSort()
{
    const std::vector<ListSortKey> keys = defaultSort();
    if (keys.empty())
        return;
    std::vector<std::pair<int, Qt::SortOrder>> columns;
    for (const ListSortKey &key : keys)
        columns.emplace_back(tableModel->getColumn(key.attribute), key.order);
    tableModel->sortInTurn(columns);
    // The indicator shows the main key, as sorting by each key in turn leaves it; the rows are in
    // that order already, so the view need not sort again.
    QHeaderView *header = tableView->horizontalHeader();
    // The blocker keeps the view from sorting once more when the indicator moves.
    const QSignalBlocker quiet(header);
    header->setSortIndicator(columns.back().first, columns.back().second);
}

void ListWidget::removeRow(int row)
{
    tableModel->removeRow(row);
}

bool ListWidget::handleNavigationKey(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    const bool one = isOneRowSelected();
    const int count = getRowCount();
    const int sel = one ? getSelectedRow() : -1;
    // Plain P and N are not consumed, so they reach the caller and can be typed; they navigate
    // only with Ctrl.
    if ((key == Qt::Key_P || key == Qt::Key_N) && !ctrl)
        return false;
    if (key == Qt::Key_Up || key == Qt::Key_P) {
        // At the top row Up is still consumed, so the key does not go on to the view.
        if (one && sel > 0)
            selectRow(sel - 1);
        return true;
    }
    if (key == Qt::Key_Down || key == Qt::Key_N) {
        if (one && sel < count - 1)
            selectRow(sel + 1);
        return true;
    }
    if (key == Qt::Key_PageUp) {
        if (one)
            selectRow(sel > 9 ? sel - 10 : 0);
        return true;
    }
    if (key == Qt::Key_PageDown) {
        if (one)
            selectRow(sel < count - 10 ? sel + 10 : count - 1);
        return true;
    }
    return false;
}

void ListWidget::relayDoubleClick(const QModelIndex &index)
{
    // A click outside any row gives an index with row -1, which this check filters out.
    if (index.row() >= 0 && index.row() < getRowCount())
        emit rowDoubleClicked(tableModel->getRowModel(index.row()), tableModel->getAttributeIndex(index.column()));
}
