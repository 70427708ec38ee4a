#pragma once

// Base of every list of rows: one table view over one CompositeTableModel. A typed list only
// declares its columns (and its default order); filling, selecting, keyboard navigation, sorting
// and the double-click relay live here.
//
//   class SpartenListe : public TypedListWidget<Sparte> {
//   public:
//       explicit SpartenListe(DatabaseContext *context) : TypedListWidget("Sparte") { initialize(context); }
//   protected:
//       std::vector<ListColumn> columns(DatabaseContext *) override
//       { return {{Sparte::Row::name, tr("Name"), 200}}; }
//       std::vector<ListSortKey> defaultSort() const override { return {{Sparte::Row::name}}; }
//   };

#include "CompositeTableModel.h"

#include <QString>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

class DatabaseContext;
class QItemSelectionModel;
class QKeyEvent;
class QTableView;
class VariantConverter;

struct ListColumn
{
    int attribute;
    QString header;
    int width;
    int sortStrategy = 0;
    // Made with new for this column; the list's model owns it.
    VariantConverter *converter = nullptr;
};

struct ListSortKey
{
    int attribute;
    Qt::SortOrder order = Qt::AscendingOrder;
};

class ListWidget : public QWidget
{
    Q_OBJECT
public:
    ~ListWidget() override;

    virtual int getRowCount();
    void clearSelection();
    void selectRow(int row);
    // The row, or the last one when row lies beyond the list; nothing on an empty list.
    virtual void selectRowOrLast(int row);
    // Runs fill, which replaces the rows, then marks the row at the position marked before (or the
    // last one); the first row when none was marked.
    void refillKeepingMark(const std::function<void()> &fill);
    bool isOneRowSelected();
    int getSelectedRow();
    QItemSelectionModel *getSelectionModel();
    // Stable: sorting by A and then by B orders by B, and rows equal in B by A.
    void sortByAttribute(int attributeIndex, Qt::SortOrder order);
    // The same pointers in display order; the list keeps owning them.
    std::vector<QAbstractListModel *> getListContents();
    QAbstractListModel *getRowModel(int row);
    int getAttributeIndex(int column);
    // Up/Down, Ctrl+P/Ctrl+N, PageUp/PageDown move the selection; true when the key was consumed.
    // Owners call it first in their keyPressEvent.
    bool handleNavigationKey(QKeyEvent *event);
    QTableView *getTableView();
    CompositeTableModel *getTableModel();

public slots:
    // Replaces every row (the list takes them over) with one model reset, then applies the default order.
    void setListContents(std::vector<QAbstractListModel *> rows);
    // The same for the rows of the list read anew, where most cells stay as they are: a list
    // without a default order repaints only the cells that changed. The selection and the current
    // row are cleared as the reset clears them.
    void refreshListContents(std::vector<QAbstractListModel *> rows);
    virtual void removeRow(int row);

signals:
    // A double click on a row: its row object and the attribute of the clicked column.
    void rowDoubleClicked(QAbstractListModel *row, int attributeIndex);

protected:
    ListWidget();
    // Every list constructor calls it last: builds the view from the declared columns.
    virtual void initialize(DatabaseContext *context);
    virtual QTableView *createTableView(DatabaseContext *context);
    virtual std::vector<ListColumn> columns(DatabaseContext *context) = 0;
    // Applied after every fill, first key first (so the last key is the main order).
    virtual std::vector<ListSortKey> defaultSort() const;
    void applyDefaultSort();

    DatabaseContext *context = nullptr;
    QTableView *tableView = nullptr;
    std::unique_ptr<CompositeTableModel> tableModel;

private slots:
    void relayDoubleClick(const QModelIndex &index);
};

// A list whose rows are of one type.
template <class Row>
class TypedListWidget : public ListWidget
{
public:
    // The row object, or null (with a line on standard output) when it is not a Row.
    Row *getListenzeile(int row)
    {
        Row *typed = qobject_cast<Row *>(tableModel->getRowModel(row));
        if (!typed)
            std::printf("%s\n", fehlerText.toUtf8().constData());
        return typed;
    }
    // Null unless exactly one row is selected.
    Row *getMarkierteListenzeile() { return isOneRowSelected() ? getListenzeile(getSelectedRow()) : nullptr; }
    // Every row object in display order (the list keeps them); one that is no Row is left out,
    // with the line on standard output.
    std::vector<Row *> getListenzeilen()
    {
        std::vector<Row *> rows;
        for (int row = 0; row < getRowCount(); ++row)
            if (Row *typed = getListenzeile(row))
                rows.push_back(typed);
        return rows;
    }
    // Takes the rows over, one reset, then the default order.
    void setzeListe(std::vector<Row *> rows)
    {
        setListContents(std::vector<QAbstractListModel *>(rows.begin(), rows.end()));
    }
    // A copy of row becomes the new last row and is selected; the caller keeps row.
    void fuegeHinzu(const Row *row)
    {
        tableModel->appendRow(static_cast<Row *>(row->clone()));
        selectRow(getRowCount() - 1);
    }
    // A copy of row replaces the row at zeile and is selected; the caller keeps row.
    void ersetze(const Row *row, int zeile)
    {
        tableModel->removeRow(zeile);
        tableModel->insertRow(static_cast<Row *>(row->clone()), zeile);
        selectRow(zeile);
    }

protected:
    // getListenzeile's line names the row type: "Fehler: Markierte Listenzeile ist kein <rowTypeName>*".
    explicit TypedListWidget(const QString &rowTypeName)
        : fehlerText(QStringLiteral("Fehler: Markierte Listenzeile ist kein ") + rowTypeName + QLatin1Char('*'))
    {
    }
    // A list whose line is worded otherwise.
    struct Fehlertext
    {
        QString zeile;
    };
    explicit TypedListWidget(Fehlertext text)
        : fehlerText(std::move(text.zeile))
    {
    }

private:
    QString fehlerText;
};
