#pragma once

// Item delegates for cells that hold code value ids, and one that picks a delegate by model row.
// They write their traces straight to standard output and standard error.

#include <QItemDelegate>
#include <map>
#include <memory>

class DatabaseContext;

// Edits a code value cell in a line edit that shows the code's short text.
class CodeValueTableDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    CodeValueTableDelegate(DatabaseContext *context, QObject *parent);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

private:
    DatabaseContext *context;
};

// Puts a code value's short text into a combo box editor; writes nothing back.
class ComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    ComboBoxDelegate(DatabaseContext *context, QObject *parent);
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    DatabaseContext *context;
};

// Forwards editing to the delegate registered for the index's row, else to a plain QItemDelegate.
class CompositeDelegate1D : public QItemDelegate
{
    Q_OBJECT
public:
    CompositeDelegate1D();
    ~CompositeDelegate1D() override;
    // Takes ownership; a delegate it replaces is deleted.
    void setDelegate(int row, QAbstractItemDelegate *delegate);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QAbstractItemDelegate *delegateFor(const QModelIndex &index) const;

    std::map<int, std::unique_ptr<QAbstractItemDelegate>> delegates;
    std::unique_ptr<QItemDelegate> defaultDelegate;
};
