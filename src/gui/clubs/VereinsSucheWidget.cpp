#include "VereinsSucheWidget.h"

#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "QueryConditionStrategy.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinsAttributeWidgetFactory.h"
#include "VereinsSucheSearchModel.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Rows of VereinsSucheSearchModel.
enum { kNummer = 0, kName = 1, kOrt = 2, kInaktiv = 3 };

} // namespace

VereinsSucheWidget::VereinsSucheWidget(DatabaseContext *context)
    : context(context)
    , suchModell(std::make_unique<VereinsSucheSearchModel>())
    , mapper(std::make_unique<QDataWidgetMapper>())
{
    suchModell->setInaktiv(false);
    mapper->setModel(suchModell.get());
    mapper->setOrientation(Qt::Vertical);
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);

    auto *grid = new QGridLayout(this);
    QLineEdit *nummer = VereinsAttributeWidgetFactory::createVereinsNummerKomplettSuchEditor(true);
    QLineEdit *name = VereinsAttributeWidgetFactory::createNameEditor(true, false);
    QLineEdit *ort = VereinsAttributeWidgetFactory::createOrtEditor(true);
    QCheckBox *inaktiv = VereinsAttributeWidgetFactory::createInaktivEditor(true);
    nummer->setObjectName(QStringLiteral("vereinsNummerKomplett"));
    name->setObjectName(QStringLiteral("name"));
    ort->setObjectName(QStringLiteral("ort"));
    inaktiv->setObjectName(QStringLiteral("inaktiv"));
    grid->addWidget(VereinsAttributeWidgetFactory::createVereinsNummerKomplettLabel(), 0, 0);
    grid->addWidget(nummer, 0, 1);
    grid->addWidget(VereinsAttributeWidgetFactory::createNameLabel(), 0, 2);
    grid->addWidget(name, 0, 3);
    grid->addWidget(VereinsAttributeWidgetFactory::createOrtLabel(), 1, 0);
    grid->addWidget(ort, 1, 1);
    grid->addWidget(VereinsAttributeWidgetFactory::createInaktivLabel(), 1, 2);
    grid->addWidget(inaktiv, 1, 3);
    mapper->addMapping(nummer, kNummer);
    mapper->addMapping(name, kName);
    mapper->addMapping(ort, kOrt);
    mapper->addMapping(inaktiv, kInaktiv);

    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    grid->addWidget(suchen, 2, 0);
    grid->addWidget(zuruecksetzen, 2, 3);

    for (QLineEdit *edit : {nummer, name, ort})
        connect(edit, &QLineEdit::textEdited, this, &VereinsSucheWidget::afterEditOfSearchFields);
    connect(inaktiv, &QCheckBox::stateChanged, this, &VereinsSucheWidget::afterEditOfSearchFields);
    connect(suchen, &QPushButton::clicked, this, &VereinsSucheWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &VereinsSucheWidget::setzeSuchfelderZurueck);
    mapper->toFirst();
}

VereinsSucheWidget::~VereinsSucheWidget()
{
    // The mapper lets go of its editors and the search model before they go.
    mapper.reset();
}

void VereinsSucheWidget::afterEditOfSearchFields()
{
    emit searchFieldsEdited();
}

void VereinsSucheWidget::setzeSuchfelderZurueck()
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("VereinsSucheWidget"), 7,
                 QStringLiteral("Aufruf von Setze Suchfelder Zurueck"));
    suchModell->clear();
    emit searchFieldsEdited();
}

void VereinsSucheWidget::suche()
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("VereinsSucheWidget"), 7, QStringLiteral("Aufruf von Suche"));
    mapper->submit();
    runGuarded(this, [this] {
        std::map<int, QueryConditionStrategy *> strategien;
        for (int row : {kNummer, kName, kOrt})
            strategien[row] = new StringQueryConditionStrategy(QStringLiteral("%"));
        std::vector<Verein *> vereine = VereinController().search(context, suchModell.get(), strategien);
        emit sucheErfolgreich(vereine);
    });
}
