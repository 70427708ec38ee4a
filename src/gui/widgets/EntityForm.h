#pragma once

// The binding of a form's fields to one entity object's attributes: a dialog declares each field
// (attribute row and kind) and gets the editor back to place; loading, submitting and the date
// texts are done here. Read-only forms get read-only (grey) line edits and disabled boxes.
//
//   EntityForm *form = new EntityForm(wettbewerb, editierbar, this);
//   grid.add(erzeugeLabel(tr("Wettbewerbsname")), form->text(Wettbewerb::Row::name, 50, Pflicht));
//   grid.add(erzeugeLabel(tr("Datum")), form->dateInput(Wettbewerb::Row::datum, Wettbewerb::Row::datumInput));
//   grid.add(erzeugeLabel(tr("Jurierungsmodus")), form->code(Jurierung::Row::jurierungsModus, context, "JurierungsModus"));
//   form->load();
//   ...  form->submit();   // before the checks

#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

class CodeValueComboBox;
class DatabaseContext;
class DateLineEdit;
class DoubleLineEdit;
class IntLineEdit;
class QAbstractListModel;
class QCheckBox;
class QDataWidgetMapper;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

enum FieldNeed { Optional, Pflicht };

// What submit writes. An edit form: only the fields the user changed, so that a form stored
// untouched changes no value. A search form: every field, since what the fields show is the
// criteria (an unticked box means false, not "any").
enum class FormSubmit { Geaenderte, Alle };

class EntityForm : public QObject
{
    Q_OBJECT
public:
    // object: an entity or a join row (one model row per attribute); it stays the caller's (an
    // edit dialog's working object); parent owns the form.
    EntityForm(QAbstractListModel *object, bool editierbar, QObject *parent,
               FormSubmit submit = FormSubmit::Geaenderte);

    QDataWidgetMapper *mapper() const;

    QLineEdit *text(int row, int maxLength, FieldNeed need = Optional);
    IntLineEdit *integer(int row, int minimum, int maximum, FieldNeed need = Optional);
    DoubleLineEdit *decimal(int row, double minimum, double maximum, int decimals, FieldNeed need = Optional);
    // enabled false: a choice that may only be made while the object is created (pass modus == NEU).
    CodeValueComboBox *code(int row, DatabaseContext *context, const QString &codeType, bool enabled = true);
    QCheckBox *flag(int row, bool enabled = true);
    // A date attribute edited directly (property "date").
    DateLineEdit *date(int row, FieldNeed need = Optional);
    // A date kept with its input text (the "...Input" attribute): the field edits the text; load
    // fills an unset text from the date, submit sets the date from a valid text (null from an empty one).
    QLineEdit *dateInput(int dateRow, int inputRow, FieldNeed need = Optional);
    // Any other editor, through a named property (empty: the editor's user property).
    void bind(QWidget *editor, int row, const QByteArray &property = QByteArray());

    // Shows the object's values in the fields.
    void load();
    // Moves every editable field's value into the object (also the field that has the focus; a
    // read-only or disabled one never writes) and derives the dates of the input texts. False when
    // an input text is no date (its date is left as it was).
    bool submit();

private:
    struct DateText
    {
        int dateRow;
        int inputRow;
    };

    QAbstractListModel *object;
    bool editierbar;
    QDataWidgetMapper *dataMapper;
    std::vector<DateText> dateTexts;
};

// Places label and editor pairs in a grid, pairsPerRow pairs to a row (columns 0/1, 2/3, ...).
class FormGrid
{
public:
    explicit FormGrid(QWidget *area, int pairsPerRow = 2);
    void add(QLabel *label, QWidget *editor);
    QGridLayout *layout() const;

private:
    QGridLayout *grid;
    int pairsPerRow;
    int row = 0;
    int pair = 0;
};
