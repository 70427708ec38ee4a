#include "BilderSucheWidget.h"

#include "BildWidgetFactory.h"
#include "CodeValueComboBox.h"
#include "MitgliedAttributeWidgetFactory.h"
#include "BilderListeJoinController.h"
#include "BilderListeJoinModel.h"
#include "BilderListeJoinSearchModel.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "QueryConditionStrategy.h"
#include "Wettbewerb.h"

#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemDelegate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kOrt = QStringLiteral("BilderSucheWidget");

} // namespace

BilderSucheWidget::BilderSucheWidget(QWidget *parent, DatabaseContext *ctx, Wettbewerb *wettbewerb)
    : QWidget(parent)
    , ctx(ctx)
    , suchModell(std::make_unique<BilderListeJoinSearchModel>())
    , wettbewerb(wettbewerb)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(erzeugeFormular());
    auto *knoepfe = new QHBoxLayout();
    knoepfe->addStretch();
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    for (QPushButton *button : {suchen, zuruecksetzen}) {
        button->setFixedWidth(170);
        knoepfe->addWidget(button, 2);
    }
    connect(suchen, &QPushButton::clicked, this, &BilderSucheWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &BilderSucheWidget::setzeSuchfelderZurueck);
    layout->addLayout(knoepfe);
    setFocusPolicy(Qt::StrongFocus);
}

BilderSucheWidget::~BilderSucheWidget()
{
    // The mapper lets go of the model before the model goes.
    delete mapper;
}

void BilderSucheWidget::setzeWettbewerb()
{
    if (wettbewerb->hasId())
        suchModell->setWettbewerbId(wettbewerb->getId());
    if (wettbewerb->hasName())
        suchModell->setWettbewerbName(wettbewerb->getName());
}

QWidget *BilderSucheWidget::erzeugeFormular()
{
    setzeWettbewerb();
    mapper = new QDataWidgetMapper();
    mapper->setModel(suchModell.get());
    mapper->setOrientation(Qt::Vertical);
    mapper->setItemDelegate(new QItemDelegate(this));
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);

    using R = BilderListeJoinSearchModel::Row;
    auto *formular = new QWidget();
    auto *grid = new QGridLayout(formular);
    const auto paar = [&](int zeile, int spalte, QLabel *label, QWidget *feld) {
        grid->addWidget(label, zeile, 2 * spalte);
        grid->addWidget(feld, zeile, 2 * spalte + 1);
    };
    QLineEdit *wettbewerbFeld = BildWidgetFactory::createWettbewerbEditor(false);
    mapper->addMapping(wettbewerbFeld, R::wettbewerbName);
    paar(0, 0, BildWidgetFactory::createWettbewerbLabel(), wettbewerbFeld);
    sparteFeld = BildWidgetFactory::createSparteEditor(true);
    mapper->addMapping(sparteFeld, R::sparteName);
    paar(0, 1, BildWidgetFactory::createSparteLabel(), sparteFeld);

    using M = MitgliedAttributeWidgetFactory;
    QLineEdit *vorname = M::createVornameEditor(true);
    mapper->addMapping(vorname, R::mitgliedVorname);
    paar(1, 0, M::createVornameLabel(), vorname);
    QLineEdit *nachname = M::createNachnameEditor(true);
    mapper->addMapping(nachname, R::mitgliedNachname);
    paar(1, 1, M::createNachnameLabel(), nachname);
    QLineEdit *nummer = M::createMitgliedsNummerKomplettSuchEditor(true);
    mapper->addMapping(nummer, R::mitgliedMitgliedsNummerKomplett);
    paar(2, 0, M::createMitgliedsNummerKomplettLabel(), nummer);
    CodeValueComboBox *jugend = M::createJugendEditor(ctx, true);
    mapper->addMapping(jugend, R::mitgliedJugend, "codeValueId");
    paar(2, 1, M::createJugendLabel(), jugend);

    QLineEdit *titel = BildWidgetFactory::createTitelEditor(true);
    mapper->addMapping(titel, R::bildTitel);
    paar(3, 0, BildWidgetFactory::createTitelLabel(), titel);
    QLineEdit *thema = BildWidgetFactory::createThemenbereichEditor(true);
    mapper->addMapping(thema, R::bildThemenbereich);
    paar(3, 1, BildWidgetFactory::createThemenbereichLabel(), thema);
    mapper->toFirst();
    return formular;
}

void BilderSucheWidget::setzeFokus()
{
    sparteFeld->setFocus(Qt::OtherFocusReason);
}

BilderListeJoinSearchModel *BilderSucheWidget::gibSuchModell() const
{
    return suchModell.get();
}

void BilderSucheWidget::suche()
{
    std::vector<BilderListeJoinModel *> zeilen;
    runGuarded(this, ctx, kOrt, [&] {
        ctx->log(QStringLiteral("Dialog"), kOrt, 7, QStringLiteral("Aufruf von Suche"));
        mapper->submit();
        suchModell->setBildGueltig(true);
        using R = BilderListeJoinSearchModel::Row;
        std::map<int, QueryConditionStrategy *> strategien;
        for (int kriterium : {R::sparteName, R::mitgliedVorname, R::mitgliedNachname, R::mitgliedMitgliedsNummerKomplett,
                              R::bildTitel, R::bildThemenbereich})
            strategien[kriterium] = new StringQueryConditionStrategy(QStringLiteral("%"));
        zeilen = BilderListeJoinController().search(ctx, suchModell.get(), strategien);
    });
    // After a failed search the list is emptied.
    emit sucheErfolgreich(zeilen);
}

void BilderSucheWidget::setzeSuchfelderZurueck()
{
    runGuarded(this, [&] {
        ctx->log(QStringLiteral("Dialog"), kOrt, 7, QStringLiteral("Aufruf von Setze Suchfelder Zurueck"));
        suchModell->clear();
        setzeWettbewerb();
    });
}

void BilderSucheWidget::keyPressEvent(QKeyEvent *event)
{
    // The main Return key searches; the number pad's Enter does not.
    if (event->key() == Qt::Key_Return)
        suche();
    else
        QWidget::keyPressEvent(event);
}
