/*
 * Builds the picture search form as a grid of label and editor pairs, each tied by feld to a
 * column of the search model, with one button that starts a search and one that resets the fields.
 * The competition's id and name go into the search model before the form loads and again after the
 * criteria are cleared, so every search stays within the competition. sucheAus asks for valid
 * pictures only, builds strategies for six text columns and emits the rows found; a failed search
 * emits an empty list.
 */
#include "BilderSucheWidget.h"

#include "BildWidgetFactory.h"
#include "CodeValueComboBox.h"
#include "MitgliedAttributeWidgetFactory.h"
#include "BilderListeJoinController.h"
#include "BilderListeJoinModel.h"
#include "BilderListeJoinSearchModel.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "QueryConditionStrategy.h"
#include "Wettbewerb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kOrt = QStringLiteral("BilderSucheWidget");

} // namespace

BilderSucheWidget::BilderSucheWidget(QWidget *parent, DatabaseContext *ctx, Wettbewerb *wettbewerb)
    : SearchForm(parent, ctx, new BilderListeJoinSearchModel(),
                 {.ort = kOrt, .returnSucht = true, .fehlerLoggen = true})
    , wettbewerb(wettbewerb)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(erzeugeFormular());
    auto *knoepfe = new QHBoxLayout();
    knoepfe->addStretch();
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    // Both buttons get a width of 170 and stretch factor 2 and sit after the stretch, so they stay
    // together at the right edge.
    for (QPushButton *button : {suchen, zuruecksetzen}) {
        button->setFixedWidth(170);
        knoepfe->addWidget(button, 2);
    }
    connect(suchen, &QPushButton::clicked, this, &BilderSucheWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &BilderSucheWidget::setzeSuchfelderZurueck);
    layout->addLayout(knoepfe);
    setFocusPolicy(Qt::StrongFocus);
}

void BilderSucheWidget::setzeWettbewerb()
{
    BilderListeJoinSearchModel *suchModell = gibSuchModell();
    if (wettbewerb->hasId())
        suchModell->setWettbewerbId(wettbewerb->getId());
    if (wettbewerb->hasName())
        suchModell->setWettbewerbName(wettbewerb->getName());
}

QWidget *BilderSucheWidget::erzeugeFormular()
{
    // This must run before form()->load() at the end, so the competition is already in the model
    // when the fields are filled from it.
    setzeWettbewerb();

    using R = BilderListeJoinSearchModel::Row;
    auto *formular = new QWidget();
    auto *grid = new QGridLayout(formular);
    // Two pairs share a row: for spalte 1 the label goes to grid column 2 and the field to column
    // 3.
    const auto paar = [&](int zeile, int spalte, QLabel *label, QWidget *feld) {
        grid->addWidget(label, zeile, 2 * spalte);
        grid->addWidget(feld, zeile, 2 * spalte + 1);
    };
    QLineEdit *wettbewerbFeld = feld(BildWidgetFactory::createWettbewerbEditor(false), R::wettbewerbName);
    paar(0, 0, BildWidgetFactory::createWettbewerbLabel(), wettbewerbFeld);
    sparteFeld = feld(BildWidgetFactory::createSparteEditor(true), R::sparteName);
    paar(0, 1, BildWidgetFactory::createSparteLabel(), sparteFeld);

    using M = MitgliedAttributeWidgetFactory;
    QLineEdit *vorname = feld(M::createVornameEditor(true), R::mitgliedVorname);
    paar(1, 0, M::createVornameLabel(), vorname);
    QLineEdit *nachname = feld(M::createNachnameEditor(true), R::mitgliedNachname);
    paar(1, 1, M::createNachnameLabel(), nachname);
    QLineEdit *nummer = feld(M::createMitgliedsNummerKomplettSuchEditor(true), R::mitgliedMitgliedsNummerKomplett);
    paar(2, 0, M::createMitgliedsNummerKomplettLabel(), nummer);
    CodeValueComboBox *jugend = feld(M::createJugendEditor(context, true), R::mitgliedJugend);
    paar(2, 1, M::createJugendLabel(), jugend);

    QLineEdit *titel = feld(BildWidgetFactory::createTitelEditor(true), R::bildTitel);
    paar(3, 0, BildWidgetFactory::createTitelLabel(), titel);
    QLineEdit *thema = feld(BildWidgetFactory::createThemenbereichEditor(true), R::bildThemenbereich);
    paar(3, 1, BildWidgetFactory::createThemenbereichLabel(), thema);
    // This runs only after every editor has been bound by feld, so each field is filled from its
    // column of the model.
    form()->load();
    return formular;
}

void BilderSucheWidget::setzeFokus()
{
    sparteFeld->setFocus(Qt::OtherFocusReason);
}

BilderListeJoinSearchModel *BilderSucheWidget::gibSuchModell() const
{
    return suchModell<BilderListeJoinSearchModel>();
}

void BilderSucheWidget::sucheAus()
{
    // This is set on each search, so cleared criteria never widen a search to pictures that are
    // not valid.
    gibSuchModell()->setBildGueltig(true);
    using R = BilderListeJoinSearchModel::Row;
    // The strategies come from praefixStrategien for these six columns only; the competition and
    // youth columns are not among them.
    std::map<int, QueryConditionStrategy *> strategien =
        praefixStrategien({R::sparteName, R::mitgliedVorname, R::mitgliedNachname, R::mitgliedMitgliedsNummerKomplett,
                           R::bildTitel, R::bildThemenbereich});
    emit sucheErfolgreich(BilderListeJoinController().search(context, gibSuchModell(), strategien));
}

void BilderSucheWidget::sucheFehlgeschlagen()
{
    emit sucheErfolgreich({});
}

void BilderSucheWidget::leereKriterien()
{
    SearchForm::leereKriterien();
    // The base class clears every field and the model, so the competition is written back here;
    // otherwise the next search would cover all competitions.
    setzeWettbewerb();
}
