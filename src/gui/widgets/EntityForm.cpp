#include "EntityForm.h"

#include "CodeValueComboBox.h"
#include "DatumsFormat.h"
#include "FormHelpers.h"
#include "InputFields.h"
#include "Persistent.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>

namespace {

template <class Field>
void colour(Field *field, FieldNeed need)
{
    if (need == Pflicht)
        setzeFarbePflicht(field);
    else
        setzeFarbeOptional(field);
}

template <class Field>
Field *typedField(Field *field, bool editierbar, FieldNeed need)
{
    field->setReadOnly(!editierbar);
    field->setMaxLength(20);
    field->setFocusPolicy(editierbar ? Qt::StrongFocus : Qt::ClickFocus);
    colour(field, need);
    return field;
}

} // namespace

EntityForm::EntityForm(Persistent *object, bool editierbar, QObject *parent)
    : QObject(parent)
    , object(object)
    , editierbar(editierbar)
    , dataMapper(new QDataWidgetMapper(this))
{
    dataMapper->setModel(object);
    dataMapper->setOrientation(Qt::Vertical);
    dataMapper->setItemDelegate(new QItemDelegate(this));
    dataMapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
}

bool EntityForm::isEditierbar() const
{
    return editierbar;
}

QDataWidgetMapper *EntityForm::mapper() const
{
    return dataMapper;
}

QLineEdit *EntityForm::text(int row, int maxLength, FieldNeed need)
{
    QLineEdit *edit = erzeugeLineEdit(editierbar, maxLength);
    if (need == Pflicht)
        setzeFarbePflicht(edit);
    dataMapper->addMapping(edit, row);
    return edit;
}

QLineEdit *EntityForm::shownText(int row)
{
    QLineEdit *edit = erzeugeLineEdit(false);
    setzeFarbeNurLesend(edit, editierbar);
    dataMapper->addMapping(edit, row);
    return edit;
}

IntLineEdit *EntityForm::integer(int row, int minimum, int maximum, FieldNeed need)
{
    auto *edit = typedField(new IntLineEdit(minimum, maximum), editierbar, need);
    dataMapper->addMapping(edit, row, "number");
    return edit;
}

DoubleLineEdit *EntityForm::decimal(int row, double minimum, double maximum, int decimals, FieldNeed need)
{
    auto *edit = typedField(new DoubleLineEdit(minimum, maximum, decimals), editierbar, need);
    dataMapper->addMapping(edit, row, "number");
    return edit;
}

CodeValueComboBox *EntityForm::code(int row, DatabaseContext *context, const QString &codeType, bool enabled)
{
    auto *box = new CodeValueComboBox(context, codeType);
    box->setEnabled(editierbar && enabled);
    dataMapper->addMapping(box, row, "codeValueId");
    return box;
}

QCheckBox *EntityForm::flag(int row, bool enabled)
{
    auto *box = new QCheckBox();
    box->setEnabled(editierbar && enabled);
    dataMapper->addMapping(box, row);
    return box;
}

DateLineEdit *EntityForm::date(int row, FieldNeed need)
{
    auto *edit = new DateLineEdit();
    edit->setReadOnly(!editierbar);
    edit->setFocusPolicy(editierbar ? Qt::StrongFocus : Qt::ClickFocus);
    colour(edit, need);
    dataMapper->addMapping(edit, row, "date");
    return edit;
}

QLineEdit *EntityForm::dateInput(int dateRow, int inputRow, FieldNeed need)
{
    QLineEdit *edit = erzeugeLineEdit(editierbar);
    if (need == Pflicht)
        setzeFarbePflicht(edit);
    dataMapper->addMapping(edit, inputRow);
    dateTexts.push_back({dateRow, inputRow});
    return edit;
}

void EntityForm::bind(QWidget *editor, int row, const QByteArray &property)
{
    if (property.isEmpty())
        dataMapper->addMapping(editor, row);
    else
        dataMapper->addMapping(editor, row, property);
}

void EntityForm::load()
{
    for (const DateText &pair : dateTexts) {
        const QVariant input = object->data(object->index(pair.inputRow), Qt::EditRole);
        const QVariant date = object->data(object->index(pair.dateRow), Qt::EditRole);
        if (!input.isValid() && date.isValid())
            object->setData(object->index(pair.inputRow), datumZuText(date.toDate()), Qt::EditRole);
    }
    dataMapper->toFirst();
}

bool EntityForm::submit()
{
    dataMapper->submit();
    bool allDates = true;
    for (const DateText &pair : dateTexts) {
        const QString text = object->data(object->index(pair.inputRow), Qt::EditRole).toString().trimmed();
        if (text.isEmpty()) {
            object->setData(object->index(pair.dateRow), QVariant(), Qt::EditRole);
            continue;
        }
        const QDate date = wandleInDatum(text);
        if (date.isValid())
            object->setData(object->index(pair.dateRow), date, Qt::EditRole);
        else
            allDates = false;
    }
    return allDates;
}

FormGrid::FormGrid(QWidget *area, int pairsPerRow)
    : grid(new QGridLayout(area))
    , pairsPerRow(pairsPerRow)
{
}

void FormGrid::add(QLabel *label, QWidget *editor)
{
    if (pair == pairsPerRow) {
        ++row;
        pair = 0;
    }
    grid->addWidget(label, row, 2 * pair);
    grid->addWidget(editor, row, 2 * pair + 1);
    // The editor columns share the width; the labels keep theirs.
    grid->setColumnStretch(2 * pair + 1, 1);
    ++pair;
}

void FormGrid::addOnOwnRow(QLabel *label, QWidget *editor)
{
    if (pair > 0) {
        ++row;
        pair = 0;
    }
    add(label, editor);
    pair = pairsPerRow;
}

QGridLayout *FormGrid::layout() const
{
    return grid;
}
