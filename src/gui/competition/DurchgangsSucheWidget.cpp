#include "DurchgangsSucheWidget.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DurchgangWidgetFactory.h"
#include "DurchgangsListeJoinController.h"
#include "DurchgangsListeJoinModel.h"
#include "DurchgangsListeJoinSearchModel.h"
#include "EntityForm.h"
#include "GuardedCall.h"
#include "Jurierung.h"
#include "QueryConditionStrategy.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

namespace {

using Kriterium = DurchgangsListeJoinSearchModel::Row;

} // namespace

DurchgangsSucheWidget::DurchgangsSucheWidget(DatabaseContext *context, Jurierung *jurierung)
    : context(context)
    , suchModel(std::make_unique<DurchgangsListeJoinSearchModel>())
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

DurchgangsSucheWidget::~DurchgangsSucheWidget()
{
    // The mapper lets go of the criteria before they go.
    delete form;
}

QWidget *DurchgangsSucheWidget::erzeugeSuchfelder()
{
    suchModel->setDurchgangJurierung(jurierung->getId());
    form = new EntityForm(suchModel.get(), true, nullptr);
    auto *felder = new QWidget();
    auto *layout = new QHBoxLayout(felder);
    layout->addStretch(0);
    layout->addWidget(DurchgangWidgetFactory::createSparteLabel(), 2);
    sparteEditor = DurchgangWidgetFactory::createSparteEditor(true);
    sparteEditor->setFixedWidth(130);
    sparteEditor->setObjectName(QStringLiteral("sparte"));
    layout->addWidget(sparteEditor, 0);
    form->bind(sparteEditor, Kriterium::sparteName);
    layout->addStretch(30);
    layout->addWidget(DurchgangWidgetFactory::createJugendLabel(), 0);
    CodeValueComboBox *jugend = DurchgangWidgetFactory::createJugendEditor(context, true);
    jugend->setFixedWidth(100);
    jugend->setObjectName(QStringLiteral("jugend"));
    layout->addWidget(jugend, 0);
    form->bind(jugend, Kriterium::durchgangJugend, "codeValueId");
    form->load();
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
    connect(suchen, &QPushButton::clicked, this, &DurchgangsSucheWidget::suche);
    return buttons;
}

void DurchgangsSucheWidget::setzeFokus()
{
    sparteEditor->setFocus(Qt::OtherFocusReason);
}

void DurchgangsSucheWidget::suche()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Suche"));
        form->submit();
        // The category name as a prefix; the user's own wildcards stay wildcards.
        std::map<int, QueryConditionStrategy *> strategien = {
            {Kriterium::sparteName, new StringQueryConditionStrategy(QStringLiteral("%"))}};
        std::vector<DurchgangsListeJoinModel *> rows =
            DurchgangsListeJoinController().search(context, suchModel.get(), strategien);
        emit sucheErfolgreich(rows);
    });
}

void DurchgangsSucheWidget::setzeSuchfelderZurueck()
{
    log(QStringLiteral("Aufruf von Setze Suchfelder Zurueck"));
    suchModel->clear();
    suchModel->setDurchgangJurierung(jurierung->getId());
    form->load();
}

void DurchgangsSucheWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return)
        suche();
    else
        QWidget::keyPressEvent(event);
}

void DurchgangsSucheWidget::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("DurchgangsSucheWidget"), 7, text);
}
