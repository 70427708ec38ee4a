/*
 * Provides item delegates for cells holding code value ids and a delegate that dispatches by row.
 * Both code value delegates read the cell's display value as an int id, fetch the code through the
 * code manager and put its short text into their editor through putKurzText. CompositeDelegate1D
 * owns one delegate per registered row and sends each editor call for an index to that delegate or
 * to its plain default.
 */
#include "Delegates.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"

#include <QComboBox>
#include <QLineEdit>
#include <iostream>

namespace {

// The steps both code value delegates share; put receives the short text (empty when the code
// manager does not know the id or the code has none).
template <class Editor, class Put>
void putKurzText(DatabaseContext *context, QWidget *widget, const QModelIndex &index, Put put)
{
    std::cout << "called setEditorData" << std::endl;
    // The editor type is checked before the id, so a wrong editor is reported even when the cell
    // holds no number.
    auto *editor = qobject_cast<Editor *>(widget);
    bool ok = false;
    // With no model the id stays 0 and ok false, which ends in the not-an-int message.
    const int id = index.model() ? index.model()->data(index, Qt::DisplayRole).toInt(&ok) : 0;
    if (!editor) {
        std::cerr << "ComboBoxDelegate::setEditorData says: comboBox is NULL.  Maybe this is a bug." << std::endl;
        return;
    }
    if (!ok) {
        std::cerr << "ComboBoxDelegate::setEditorData says: Value behind comboBox is not an int.  Maybe this is a "
                     "bug."
                  << std::endl;
        return;
    }
    // The fetched code is deleted when the function returns.
    std::unique_ptr<CodeValue> codeValue(context->getCodeManager()->getCodeValueById(id));
    std::cout << "ComboBoxDelegate::setEditorData called for row " << index.row() << " and column "
              << index.column() << std::endl;
    put(editor, codeValue && codeValue->hasKurzText() ? codeValue->getKurzText() : QString());
}

} // namespace

CodeValueTableDelegate::CodeValueTableDelegate(DatabaseContext *context, QObject *parent)
    : QItemDelegate(parent)
    , context(context)
{
}

QWidget *CodeValueTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &) const
{
    std::cout << "called createEditor" << std::endl;
    // Every cell gets the same plain line edit, whatever its index; setModelData is
    // QItemDelegate's own.
    return new QLineEdit(parent);
}

void CodeValueTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    putKurzText<QLineEdit>(context, editor, index, [](QLineEdit *edit, const QString &text) { edit->setText(text); });
}

ComboBoxDelegate::ComboBoxDelegate(DatabaseContext *context, QObject *parent)
    : QItemDelegate(parent)
    , context(context)
{
}

void ComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int row = index.row();
    // The text replaces the combo box item whose number equals the table row of the index, not the
    // current item.
    putKurzText<QComboBox>(context, editor, index,
                           [row](QComboBox *box, const QString &text) { box->setItemText(row, text); });
}

void ComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    if (!qobject_cast<QComboBox *>(editor)) {
        std::cerr << "ComboBoxDelegate::setModelData says: comboBox is NULL.  Maybe this is a bug." << std::endl;
        return;
    }
    std::cout << "ComboBoxDelegate::setModelData called for row " << index.row() << " and column "
              << index.column() << std::endl;
}

CompositeDelegate1D::CompositeDelegate1D()
    : defaultDelegate(std::make_unique<QItemDelegate>())
{
}

CompositeDelegate1D::~CompositeDelegate1D() = default;

void CompositeDelegate1D::setDelegate(int row, QAbstractItemDelegate *delegate)
{
    delegates[row].reset(delegate);
}

QAbstractItemDelegate *CompositeDelegate1D::delegateFor(const QModelIndex &index) const
{
    // Lookup is by row alone, so every column of a registered row uses the same delegate.
    const auto it = delegates.find(index.row());
    return it == delegates.end() ? defaultDelegate.get() : it->second.get();
}

QWidget *CompositeDelegate1D::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    // Only the three editor calls are forwarded; painting and size hints stay with this class's
    // own QItemDelegate behaviour.
    return delegateFor(index)->createEditor(parent, option, index);
}

void CompositeDelegate1D::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    delegateFor(index)->setEditorData(editor, index);
}

void CompositeDelegate1D::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    delegateFor(index)->setModelData(editor, model, index);
}
