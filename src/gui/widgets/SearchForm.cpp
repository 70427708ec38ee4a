/*
 * Implements the shared search-form flow. Fields are bound to criteria through the EntityForm, and
 * the user's edits of them emit searchFieldsEdited. suche submits and checks under runGuarded,
 * then calls the subclass's sucheAus. The reset sets every criterion to null and reloads the
 * fields from the model. The Art flags decide the logging, whether the reset emits the signal, and
 * whether Return starts a search.
 */
#include "SearchForm.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "QueryConditionStrategy.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

SearchForm::SearchForm(QWidget *parent, DatabaseContext *context, QAbstractListModel *suchModell, Art art)
    : QWidget(parent)
    , context(context)
    , art(std::move(art))
    , modell(suchModell)
    , formular(new EntityForm(suchModell, true, this, FormSubmit::Alle))
{
}

SearchForm::~SearchForm()
{
    // The mapper lets go of the fields and the criteria before they go.
    delete formular;
}

EntityForm *SearchForm::form()
{
    return formular;
}

QLineEdit *SearchForm::feld(QLineEdit *editor, int kriterium)
{
    formular->bind(editor, kriterium);
    // textEdited, activated and clicked come only from user actions, which is why a load or reset
    // sets the fields without announcing anything.
    connect(editor, &QLineEdit::textEdited, this, &SearchForm::afterEditOfSearchFields);
    return editor;
}

CodeValueComboBox *SearchForm::feld(CodeValueComboBox *box, int kriterium)
{
    // The box is bound through its "codeValueId" property rather than its user property.
    formular->bind(box, kriterium, "codeValueId");
    connect(box, &QComboBox::activated, this, &SearchForm::afterEditOfSearchFields);
    return box;
}

QCheckBox *SearchForm::feld(QCheckBox *box, int kriterium)
{
    formular->bind(box, kriterium);
    connect(box, &QCheckBox::clicked, this, &SearchForm::afterEditOfSearchFields);
    return box;
}

void SearchForm::afterEditOfSearchFields()
{
    emit searchFieldsEdited();
}

bool SearchForm::pruefeEingaben()
{
    return true;
}

void SearchForm::sucheFehlgeschlagen()
{
}

void SearchForm::leereKriterien()
{
    // Every row of the search model gets an invalid QVariant through setData.
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
        modell->setData(modell->index(zeile), QVariant(), Qt::EditRole);
}

bool SearchForm::uebernimmUndPruefe()
{
    // The fields are submitted first, so the checks see the values that were entered.
    formular->submit();
    return pruefeEingaben();
}

std::map<int, QueryConditionStrategy *> SearchForm::praefixStrategien(const std::vector<int> &kriterien)
{
    std::map<int, QueryConditionStrategy *> strategien;
    for (int kriterium : kriterien)
        strategien[kriterium] = new StringQueryConditionStrategy(QStringLiteral("%"));
    return strategien;
}

void SearchForm::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), art.ort, 7, text);
}

void SearchForm::suche()
{
    const auto arbeit = [this] {
        log(QStringLiteral("Aufruf von Suche"));
        if (uebernimmUndPruefe())
            sucheAus();
    };
    // runGuarded returns true when pruefeEingaben refused the search, because the work still ran
    // through. So sucheFehlgeschlagen follows only a shown exception, never a refused check.
    const bool gelaufen = art.fehlerLoggen ? runGuarded(this, context, art.ort, arbeit) : runGuarded(this, arbeit);
    if (!gelaufen)
        sucheFehlgeschlagen();
}

void SearchForm::setzeSuchfelderZurueck()
{
    if (!art.aufrufZuruecksetzen.isEmpty())
        log(art.aufrufZuruecksetzen);
    leereKriterien();
    // The fields are loaded after the criteria are cleared, so they show the emptied values.
    formular->load();
    if (art.zuruecksetzenMeldet)
        emit searchFieldsEdited();
}

void SearchForm::keyPressEvent(QKeyEvent *event)
{
    // Only Key_Return searches; Key_Enter from the number pad goes to the base class.
    if (art.returnSucht && event->key() == Qt::Key_Return)
        suche();
    else
        QWidget::keyPressEvent(event);
}
