/*
 * Gathers the helpers that forms share. Three thin wrappers pass an exception's title and text to
 * DialogSeam::critical. The colour setters pick one of three style sheets from the widget's
 * read-only or editable state at the moment of the call. The factories build labels and line edits
 * that are already configured and coloured. MapperDelegate writes each transfer between a mapper's
 * model and its editors to standard output, then leaves the work to QItemDelegate.
 */
#include "FormHelpers.h"

#include "DialogSeam.h"
#include "Exception.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <iostream>

namespace {

// setStyleSheet replaces the widget's whole sheet, so a later colour call overrides an earlier one
// instead of adding to it.
const QString kGrau = QStringLiteral("background-color: rgb(225, 225, 225)");
const QString kWeiss = QStringLiteral("background-color: white");
const QString kGelb = QStringLiteral("background-color: rgb(240, 240, 120)");

} // namespace

void zeigePersistenceException(QWidget *parent, const PersistenceException &exception)
{
    DialogSeam::critical(parent, exception.getTitle(), exception.getText());
}

void zeigeNoSuchPrivilegeException(QWidget *parent, const NoSuchPrivilegeException &exception)
{
    DialogSeam::critical(parent, exception.getTitle(), exception.getText());
}

void zeigeException(QWidget *parent, const Exception &exception)
{
    DialogSeam::critical(parent, exception.getTitle(), exception.getText());
}

void setzeFarbeOptional(QLineEdit *widget)
{
    // Read-only wins: an optional field that is read-only shows grey, not white.
    widget->setStyleSheet(widget->isReadOnly() ? kGrau : kWeiss);
}

void setzeFarbeOptional(QAbstractSpinBox *widget)
{
    widget->setStyleSheet(widget->isReadOnly() ? kGrau : kWeiss);
}

void setzeFarbePflicht(QLineEdit *widget)
{
    widget->setStyleSheet(widget->isReadOnly() ? kGrau : kGelb);
}

void setzeFarbePflicht(QAbstractSpinBox *widget)
{
    widget->setStyleSheet(widget->isReadOnly() ? kGrau : kGelb);
}

void setzeFarbePflicht(QTextEdit *widget)
{
    widget->setStyleSheet(widget->isReadOnly() ? kGrau : kGelb);
}

void setzeFarbePflicht(QComboBox *widget)
{
    // A combo box is tested for editability, not read-only, so a non-editable combo box shows grey
    // even when the user can choose from it.
    widget->setStyleSheet(widget->isEditable() ? kGelb : kGrau);
}

void setzeFarbeNurLesend(QWidget *widget, bool)
{
    widget->setStyleSheet(kGrau);
}

QLabel *erzeugeLabel(const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setAlignment(alignment);
    return label;
}

QLabel *erzeugeLabel(const QString &text)
{
    return erzeugeLabel(text, Qt::AlignRight | Qt::AlignVCenter);
}

QLineEdit *erzeugeLineEdit(bool editierbar, int maxLaenge)
{
    auto *edit = new QLineEdit();
    edit->setReadOnly(!editierbar);
    edit->setMaxLength(maxLaenge);
    // Tab passes over a read-only field, but a click can still focus it.
    edit->setFocusPolicy(editierbar ? Qt::StrongFocus : Qt::ClickFocus);
    // This runs after setReadOnly because setzeFarbeOptional reads isReadOnly; in the other order
    // a non-editable field would come out white.
    setzeFarbeOptional(edit);
    return edit;
}

QLineEdit *erzeugeLineEdit(bool editierbar)
{
    // 32767 is QLineEdit's own default maximum length, so this overload leaves the length
    // unlimited in practice.
    return erzeugeLineEdit(editierbar, 32767);
}

QLineEdit *erzeugeLineEdit(int maxLaenge)
{
    return erzeugeLineEdit(true, maxLaenge);
}

MapperDelegate::MapperDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

void MapperDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Each load of a field writes one line with the index's column and row; the base class then
    // does the actual transfer.
    std::cout << "MapperDelegate::setEditorData called, column = " << index.column() << ", row = " << index.row()
              << std::endl;
    QItemDelegate::setEditorData(editor, index);
}

void MapperDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // The model value is read before the base setModelData runs, so the line shows the value as it
    // was before the edit is written.
    std::cout << "MapperDelegate::setModelData called, column = " << index.column() << ", row = " << index.row()
              << ", model->data() = " << model->data(index, Qt::DisplayRole).toString().toLocal8Bit().constData()
              << std::endl;
    QItemDelegate::setModelData(editor, model, index);
}
