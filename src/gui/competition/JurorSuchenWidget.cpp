/*
 * Search form for the juror choice, bound to a person search model with first and last name
 * fields. A search copies the two values into a member search and an external juror search, runs
 * both with prefix matching and emits the members before the jurors. The search fields turn Alt+M
 * and Alt+E into signals that this widget passes on to the dialog.
 */
#include "JurorSuchenWidget.h"

#include "DatabaseContext.h"
#include "ExterneJurorenSucheSearchModel.h"
#include "ExternerJuror.h"
#include "ExternerJurorController.h"
#include "Mitglied.h"
#include "MitgliedAttributeWidgetFactory.h"
#include "MitgliedController.h"
#include "MitgliedersucheSearchModel.h"
#include "PersonenSucheSearchModel.h"
#include "QueryConditionStrategy.h"

#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Kriterium = PersonenSucheSearchModel::Row;
using MitgliedKriterium = MitgliedersucheSearchModel::Row;
using JurorKriterium = ExterneJurorenSucheSearchModel::Row;

} // namespace

JurorHinzufuegenLineEdit::JurorHinzufuegenLineEdit() = default;

void JurorHinzufuegenLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Only Alt+E and Alt+M are taken; other Alt keys and all plain keys go on to normal editing.
    if (event->modifiers() & Qt::AltModifier) {
        if (event->key() == Qt::Key_E) {
            emit externeJurorenListePressed();
            return;
        }
        if (event->key() == Qt::Key_M) {
            emit mitgliederListePressed();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

JurorSuchenWidget::JurorSuchenWidget(DatabaseContext *context)
    : SearchForm(nullptr, context, new PersonenSucheSearchModel(),
                 {.ort = QStringLiteral("JurorSuchenWidget"),
                  .aufrufZuruecksetzen = QStringLiteral("Aufruf von Suchfelder Zuruecksetzen"),
                  .zuruecksetzenMeldet = true})
{
    auto *layout = new QVBoxLayout(this);
    auto *felder = new QGridLayout();
    auto *vorname = new JurorHinzufuegenLineEdit();
    auto *nachname = new JurorHinzufuegenLineEdit();
    vorname->setObjectName(QStringLiteral("vorname"));
    nachname->setObjectName(QStringLiteral("nachname"));
    felder->addWidget(MitgliedAttributeWidgetFactory::createVornameLabel(), 0, 0);
    // sucheAus reads the entered values back from these criteria of the form's model.
    felder->addWidget(feld(vorname, Kriterium::vorname), 0, 1);
    felder->addWidget(MitgliedAttributeWidgetFactory::createNachnameLabel(), 0, 2);
    felder->addWidget(feld(nachname, Kriterium::nachname), 0, 3);
    // Both fields get the same length limit and both relay the list switch keys, so they work from
    // either field.
    for (JurorHinzufuegenLineEdit *eingabe : {vorname, nachname}) {
        eingabe->setMaxLength(40);
        connect(eingabe, &JurorHinzufuegenLineEdit::mitgliederListePressed, this,
                &JurorSuchenWidget::afterMitgliederListePressed);
        connect(eingabe, &JurorHinzufuegenLineEdit::externeJurorenListePressed, this,
                &JurorSuchenWidget::afterExterneJurorenListePressed);
    }
    layout->addLayout(felder);

    auto *knoepfe = new QGridLayout();
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Felder &zuruecksetzen"));
    knoepfe->addWidget(suchen, 0, 0);
    knoepfe->addWidget(zuruecksetzen, 0, 3);
    connect(suchen, &QPushButton::clicked, this, &JurorSuchenWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &JurorSuchenWidget::setzeSuchfelderZurueck);
    layout->addLayout(knoepfe);
    form()->load();
}

void JurorSuchenWidget::sucheAus()
{
    auto *formModell = suchModell<PersonenSucheSearchModel>();
    // One pair of values feeds both searches, so both lists answer the same input.
    const QVariant vorname = formModell->attributeValue(Kriterium::vorname);
    const QVariant nachname = formModell->attributeValue(Kriterium::nachname);

    // The member search uses its own local model; only the two name criteria are set, so nothing
    // else restricts it.
    MitgliedersucheSearchModel mitgliedSuche;
    mitgliedSuche.setData(mitgliedSuche.index(MitgliedKriterium::vorname), vorname, Qt::EditRole);
    mitgliedSuche.setData(mitgliedSuche.index(MitgliedKriterium::nachname), nachname, Qt::EditRole);
    std::map<int, QueryConditionStrategy *> mitgliedStrategien =
        praefixStrategien({MitgliedKriterium::vorname, MitgliedKriterium::nachname});
    // Emitted before the juror search runs, so the dialog already knows whether the member list
    // has rows when the jurors arrive.
    emit sucheErfolgreich(MitgliedController().search(context, &mitgliedSuche, mitgliedStrategien));

    ExterneJurorenSucheSearchModel jurorSuche;
    jurorSuche.setData(jurorSuche.index(JurorKriterium::vorname), vorname, Qt::EditRole);
    jurorSuche.setData(jurorSuche.index(JurorKriterium::nachname), nachname, Qt::EditRole);
    std::map<int, QueryConditionStrategy *> jurorStrategien =
        praefixStrategien({JurorKriterium::vorname, JurorKriterium::nachname});
    std::vector<ExternerJuror *> juroren = ExternerJurorController().search(context, &jurorSuche, jurorStrategien);
    // The logged count covers only the external jurors.
    log(QStringLiteral("==> ") + QString::number(juroren.size()) + QStringLiteral(" Treffer."));
    emit sucheErfolgreich(juroren);
}

// Relays the field signals, so the dialog connects only to this widget and not to each field.
void JurorSuchenWidget::afterMitgliederListePressed()
{
    emit mitgliederListePressed();
}

void JurorSuchenWidget::afterExterneJurorenListePressed()
{
    emit externeJurorenListePressed();
}
