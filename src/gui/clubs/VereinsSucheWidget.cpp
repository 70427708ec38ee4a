/*
 * Builds the club search form on SearchForm with a VereinsSucheSearchModel: four criteria fields,
 * a search button and a reset button. A search runs VereinController over the model, matches
 * number, name and town by prefix, and emits the clubs it found.
 */
#include "VereinsSucheWidget.h"

#include "DatabaseContext.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinsAttributeWidgetFactory.h"
#include "VereinsSucheSearchModel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Kriterium = VereinsSucheSearchModel::Row;

} // namespace

VereinsSucheWidget::VereinsSucheWidget(DatabaseContext *context)
    : SearchForm(nullptr, context, new VereinsSucheSearchModel(),
                 {.ort = QStringLiteral("VereinsSucheWidget"), .zuruecksetzenMeldet = true})
{
    // Set before any field exists, so the final load shows the inactive box unchecked.
    suchModell<VereinsSucheSearchModel>()->setInaktiv(false);

    using F = VereinsAttributeWidgetFactory;
    auto *grid = new QGridLayout(this);
    QLineEdit *nummer = feld(F::createVereinsNummerKomplettSuchEditor(true), Kriterium::vereinsNummerKomplett);
    QLineEdit *name = feld(F::createNameEditor(true, false), Kriterium::name);
    QLineEdit *ort = feld(F::createOrtEditor(true), Kriterium::ort);
    // Each editor is made editable through the shared factory, with the name not mandatory, unlike
    // in the club dialog's form.
    QCheckBox *inaktiv = feld(F::createInaktivEditor(true), Kriterium::inaktiv);
    nummer->setObjectName(QStringLiteral("vereinsNummerKomplett"));
    name->setObjectName(QStringLiteral("name"));
    ort->setObjectName(QStringLiteral("ort"));
    inaktiv->setObjectName(QStringLiteral("inaktiv"));
    grid->addWidget(F::createVereinsNummerKomplettLabel(), 0, 0);
    grid->addWidget(nummer, 0, 1);
    grid->addWidget(F::createNameLabel(), 0, 2);
    grid->addWidget(name, 0, 3);
    grid->addWidget(F::createOrtLabel(), 1, 0);
    grid->addWidget(ort, 1, 1);
    grid->addWidget(F::createInaktivLabel(), 1, 2);
    grid->addWidget(inaktiv, 1, 3);

    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    grid->addWidget(suchen, 2, 0);
    grid->addWidget(zuruecksetzen, 2, 3);
    connect(suchen, &QPushButton::clicked, this, &VereinsSucheWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &VereinsSucheWidget::setzeSuchfelderZurueck);
    // Runs only after every field is created, so each field shows the model's start state.
    form()->load();
}

void VereinsSucheWidget::sucheAus()
{
    // Only these three criteria get prefix strategies; the inactive criterion gets none here.
    std::map<int, QueryConditionStrategy *> strategien =
        praefixStrategien({Kriterium::vereinsNummerKomplett, Kriterium::name, Kriterium::ort});
    // A fresh controller is used for each search; the clubs come back as new objects that the
    // signal hands on.
    std::vector<Verein *> vereine = VereinController().search(context, suchModell<VereinsSucheSearchModel>(), strategien);
    emit sucheErfolgreich(vereine);
}
