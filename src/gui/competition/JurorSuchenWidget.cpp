#include "JurorSuchenWidget.h"

#include "DatabaseContext.h"
#include "ExterneJurorenSucheSearchModel.h"
#include "ExternerJuror.h"
#include "ExternerJurorController.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliedAttributeWidgetFactory.h"
#include "MitgliedController.h"
#include "MitgliedersucheSearchModel.h"
#include "PersonenSucheSearchModel.h"
#include "QueryConditionStrategy.h"

#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QLabel>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Rows of PersonenSucheSearchModel and of the two search models.
enum { kFormVorname = 0, kFormNachname = 1 };
enum { kMitgliedVorname = 3, kMitgliedNachname = 4 };
enum { kJurorVorname = 0, kJurorNachname = 1 };

} // namespace

JurorHinzufuegenLineEdit::JurorHinzufuegenLineEdit() = default;

void JurorHinzufuegenLineEdit::keyPressEvent(QKeyEvent *event)
{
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
    : context(context)
    , formModell(std::make_unique<PersonenSucheSearchModel>())
    , mapper(std::make_unique<QDataWidgetMapper>())
{
    mapper->setModel(formModell.get());
    mapper->setOrientation(Qt::Vertical);
    mapper->setItemDelegate(new QItemDelegate(this));
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);

    auto *layout = new QVBoxLayout(this);
    auto *felder = new QGridLayout();
    auto *vorname = new JurorHinzufuegenLineEdit();
    auto *nachname = new JurorHinzufuegenLineEdit();
    vorname->setObjectName(QStringLiteral("vorname"));
    nachname->setObjectName(QStringLiteral("nachname"));
    felder->addWidget(MitgliedAttributeWidgetFactory::createVornameLabel(), 0, 0);
    felder->addWidget(vorname, 0, 1);
    felder->addWidget(MitgliedAttributeWidgetFactory::createNachnameLabel(), 0, 2);
    felder->addWidget(nachname, 0, 3);
    for (JurorHinzufuegenLineEdit *feld : {vorname, nachname}) {
        feld->setMaxLength(40);
        connect(feld, &QLineEdit::textEdited, this, &JurorSuchenWidget::searchFieldsChanged);
        connect(feld, &JurorHinzufuegenLineEdit::mitgliederListePressed, this,
                &JurorSuchenWidget::afterMitgliederListePressed);
        connect(feld, &JurorHinzufuegenLineEdit::externeJurorenListePressed, this,
                &JurorSuchenWidget::afterExterneJurorenListePressed);
    }
    mapper->addMapping(vorname, kFormVorname);
    mapper->addMapping(nachname, kFormNachname);
    layout->addLayout(felder);

    auto *knoepfe = new QGridLayout();
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Felder &zuruecksetzen"));
    knoepfe->addWidget(suchen, 0, 0);
    knoepfe->addWidget(zuruecksetzen, 0, 3);
    connect(suchen, &QPushButton::clicked, this, &JurorSuchenWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &JurorSuchenWidget::setzeSuchfelderZurueck);
    layout->addLayout(knoepfe);
    mapper->toFirst();
}

JurorSuchenWidget::~JurorSuchenWidget()
{
    mapper.reset();
}

void JurorSuchenWidget::suche()
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("JurorSuchenWidget"), 7, QStringLiteral("Aufruf von Suche"));
    runGuarded(this, [this] {
        mapper->submit();
        const QVariant vorname = formModell->data(formModell->index(kFormVorname), Qt::EditRole);
        const QVariant nachname = formModell->data(formModell->index(kFormNachname), Qt::EditRole);

        MitgliedersucheSearchModel mitgliedSuche;
        mitgliedSuche.setData(mitgliedSuche.index(kMitgliedVorname), vorname, Qt::EditRole);
        mitgliedSuche.setData(mitgliedSuche.index(kMitgliedNachname), nachname, Qt::EditRole);
        std::map<int, QueryConditionStrategy *> mitgliedStrategien{
            {kMitgliedVorname, new StringQueryConditionStrategy(QStringLiteral("%"))},
            {kMitgliedNachname, new StringQueryConditionStrategy(QStringLiteral("%"))}};
        emit sucheErfolgreich(MitgliedController().search(context, &mitgliedSuche, mitgliedStrategien));

        ExterneJurorenSucheSearchModel jurorSuche;
        jurorSuche.setData(jurorSuche.index(kJurorVorname), vorname, Qt::EditRole);
        jurorSuche.setData(jurorSuche.index(kJurorNachname), nachname, Qt::EditRole);
        std::map<int, QueryConditionStrategy *> jurorStrategien{
            {kJurorVorname, new StringQueryConditionStrategy(QStringLiteral("%"))},
            {kJurorNachname, new StringQueryConditionStrategy(QStringLiteral("%"))}};
        std::vector<ExternerJuror *> juroren = ExternerJurorController().search(context, &jurorSuche, jurorStrategien);
        context->log(QStringLiteral("Dialog"), QStringLiteral("JurorSuchenWidget"), 7,
                     QStringLiteral("==> ") + QString::number(juroren.size()) + QStringLiteral(" Treffer."));
        emit sucheErfolgreich(juroren);
    });
}

void JurorSuchenWidget::setzeSuchfelderZurueck()
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("JurorSuchenWidget"), 7,
                 QStringLiteral("Aufruf von Suchfelder Zuruecksetzen"));
    formModell->clear();
    emit searchFieldsEdited();
}

void JurorSuchenWidget::searchFieldsChanged()
{
    emit searchFieldsEdited();
}

void JurorSuchenWidget::afterMitgliederListePressed()
{
    emit mitgliederListePressed();
}

void JurorSuchenWidget::afterExterneJurorenListePressed()
{
    emit externeJurorenListePressed();
}
