/*
 * Lays out the search fields beside a search button and runs the query over the join of rounds and
 * categories. The search model holds the criteria: feld ties each editor to a model attribute. The
 * judging session's id is set on the model in code rather than through a field, so every search is
 * limited to that session. sucheAus matches the category name as a prefix and passes the rows on
 * by signal. leereKriterien puts the session id back after the base class has emptied the
 * criteria.
 */
#include "DurchgangsSucheWidget.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DurchgangWidgetFactory.h"
#include "DurchgangsListeJoinController.h"
#include "DurchgangsListeJoinModel.h"
#include "DurchgangsListeJoinSearchModel.h"
#include "Jurierung.h"
#include "QueryConditionStrategy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

namespace {

using Kriterium = DurchgangsListeJoinSearchModel::Row;

} // namespace

DurchgangsSucheWidget::DurchgangsSucheWidget(DatabaseContext *context, Jurierung *jurierung)
    : SearchForm(nullptr, context, new DurchgangsListeJoinSearchModel(),
                 {.ort = QStringLiteral("DurchgangsSucheWidget"), .returnSucht = true})
    , jurierung(jurierung)
{
    auto *layout = new QHBoxLayout(this);
    layout->addStretch(0);
    QWidget *felder = erzeugeSuchfelder();
    felder->setFixedWidth(380);
    layout->addWidget(felder, 2);
    layout->addWidget(erzeugeButtons(), 2);
    setFocusPolicy(Qt::StrongFocus);
}

QWidget *DurchgangsSucheWidget::erzeugeSuchfelder()
{
    // Set before the fields are bound and loaded, so the model carries the session id from the
    // first search on.
    suchModell<DurchgangsListeJoinSearchModel>()->setDurchgangJurierung(jurierung->getId());
    auto *felder = new QWidget();
    auto *layout = new QHBoxLayout(felder);
    layout->addStretch(0);
    layout->addWidget(DurchgangWidgetFactory::createSparteLabel(), 2);
    // feld binds the editor to the model's category name and returns it, which lets its width and
    // object name be set afterwards.
    sparteEditor = feld(DurchgangWidgetFactory::createSparteEditor(true), Kriterium::sparteName);
    sparteEditor->setFixedWidth(130);
    sparteEditor->setObjectName(QStringLiteral("sparte"));
    layout->addWidget(sparteEditor, 0);
    layout->addStretch(30);
    layout->addWidget(DurchgangWidgetFactory::createJugendLabel(), 0);
    CodeValueComboBox *jugend =
        feld(DurchgangWidgetFactory::createJugendEditor(context, true), Kriterium::durchgangJugend);
    jugend->setFixedWidth(100);
    jugend->setObjectName(QStringLiteral("jugend"));
    layout->addWidget(jugend, 0);
    // Loads only after both bindings exist, so both editors show the model's current values.
    form()->load();
    return felder;
}

QWidget *DurchgangsSucheWidget::erzeugeButtons()
{
    auto *buttons = new QWidget();
    buttons->setFixedWidth(150);
    auto *layout = new QHBoxLayout(buttons);
    layout->addStretch(0);
    auto *suchen = new QPushButton(tr("&Suchen"));
    suchen->setDefault(true);
    suchen->setFixedWidth(100);
    layout->addWidget(suchen, 2);
    // The button starts the base class's search. This widget's own query work is in sucheAus.
    connect(suchen, &QPushButton::clicked, this, &DurchgangsSucheWidget::suche);
    return buttons;
}

void DurchgangsSucheWidget::setzeFokus()
{
    sparteEditor->setFocus(Qt::OtherFocusReason);
}

void DurchgangsSucheWidget::sucheAus()
{
    // The category name as a prefix; the user's own wildcards stay wildcards.
    std::map<int, QueryConditionStrategy *> strategien = praefixStrategien({Kriterium::sparteName});
    std::vector<DurchgangsListeJoinModel *> rows =
        DurchgangsListeJoinController().search(context, suchModell<DurchgangsListeJoinSearchModel>(), strategien);
    emit sucheErfolgreich(rows);
}

void DurchgangsSucheWidget::leereKriterien()
{
    SearchForm::leereKriterien();
    // Must come after the base call, so that the session id is still in the model once the fields
    // are emptied.
    suchModell<DurchgangsListeJoinSearchModel>()->setDurchgangJurierung(jurierung->getId());
}
