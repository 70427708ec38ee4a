#include "EntityForm.h"

#include "CodeValueComboBox.h"
#include "DatumsFormat.h"
#include "FormHelpers.h"
#include "InputFields.h"

#include <QAbstractListModel>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>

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

// The property through which the form binds an editor (none: the editor's user property), and
// the value the editor showed when it was last loaded or written.
const char *const kFormProperty = "mirolFormProperty";
const char *const kGeladen = "mirolFormGeladen";

QByteArray formProperty(const QWidget *editor)
{
    const QByteArray property = editor->property(kFormProperty).toByteArray();
    return property.isEmpty() ? QByteArray(editor->metaObject()->userProperty().name()) : property;
}

bool writesBack(const QWidget *editor)
{
    if (!editor->isEnabled())
        return false;
    if (auto *line = qobject_cast<const QLineEdit *>(editor); line && line->isReadOnly())
        return false;
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(editor); spin && spin->isReadOnly())
        return false;
    return true;
}

// The mapper's delegate for every field of a form. A field writes back only when it may be edited
// and, in an edit form, its value differs from the one it was loaded with: a form stored untouched
// changes no value (an empty number field would otherwise turn null into 0, a spin box null into
// its minimum, a check box null into false). Return and Enter always reach the editor and then the dialog: a
// plain delegate swallows them while a validated field holds no acceptable value, so the default
// button would not react and the dialog's own check would never explain what is wrong.
class FormDelegate : public QItemDelegate
{
public:
    FormDelegate(FormSubmit submit, QObject *parent)
        : QItemDelegate(parent)
        , alle(submit == FormSubmit::Alle)
    {
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QByteArray property = editor->property(kFormProperty).toByteArray();
        if (property.isEmpty())
            QItemDelegate::setEditorData(editor, index);
        else
            editor->setProperty(property.constData(), index.data(Qt::EditRole));
        editor->setProperty(kGeladen, editor->property(formProperty(editor).constData()));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (!writesBack(editor))
            return;
        const QVariant wert = editor->property(formProperty(editor).constData());
        if (!alle && wert == editor->property(kGeladen))
            return;
        if (editor->property(kFormProperty).toByteArray().isEmpty())
            QItemDelegate::setModelData(editor, model, index);
        else
            model->setData(index, wert, Qt::EditRole);
        editor->setProperty(kGeladen, wert);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return false;
        }
        return QItemDelegate::eventFilter(object, event);
    }

private:
    bool alle;
};

void addMapping(QDataWidgetMapper *mapper, QWidget *editor, int row, const QByteArray &property)
{
    // Every mapping goes through the delegate, also those by a named property.
    editor->setProperty(kFormProperty, property);
    mapper->addMapping(editor, row);
}

} // namespace

EntityForm::EntityForm(QAbstractListModel *object, bool editierbar, QObject *parent, FormSubmit submit)
    : QObject(parent)
    , object(object)
    , editierbar(editierbar)
    , dataMapper(new QDataWidgetMapper(this))
{
    dataMapper->setModel(object);
    dataMapper->setOrientation(Qt::Vertical);
    dataMapper->setItemDelegate(new FormDelegate(submit, this));
    dataMapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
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

IntLineEdit *EntityForm::integer(int row, int minimum, int maximum, FieldNeed need)
{
    auto *edit = typedField(new IntLineEdit(minimum, maximum), editierbar, need);
    addMapping(dataMapper, edit, row, "number");
    return edit;
}

DoubleLineEdit *EntityForm::decimal(int row, double minimum, double maximum, int decimals, FieldNeed need)
{
    auto *edit = typedField(new DoubleLineEdit(minimum, maximum, decimals), editierbar, need);
    addMapping(dataMapper, edit, row, "number");
    return edit;
}

CodeValueComboBox *EntityForm::code(int row, DatabaseContext *context, const QString &codeType, bool enabled)
{
    auto *box = new CodeValueComboBox(context, codeType);
    box->setEnabled(editierbar && enabled);
    addMapping(dataMapper, box, row, "codeValueId");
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
    addMapping(dataMapper, edit, row, "date");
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
    addMapping(dataMapper, editor, row, property);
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

QGridLayout *FormGrid::layout() const
{
    return grid;
}
