/*
 * Builds the competition search form on SearchForm: five text fields tied to criteria of the
 * search model, and search and reset buttons. pruefeEingaben turns the typed date bounds into
 * dates on the model, or stops with an error dialog. sucheAus queries the competitions with prefix
 * matching on name, number and place, and emits the found rows. The base class decides when each
 * is called.
 */
#include "WettbewerbsSucheWidget.h"

#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "DialogSeam.h"
#include "QueryConditionStrategy.h"
#include "Wettbewerb.h"
#include "WettbewerbAttributeWidgetFactory.h"
#include "WettbewerbController.h"
#include "WettbewerbsSucheSearchModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

using Kriterium = WettbewerbsSucheSearchModel::Row;
const QString kOrt = QStringLiteral("WettbewerbsSucheWidget");

} // namespace

WettbewerbsSucheWidget::WettbewerbsSucheWidget(DatabaseContext *context)
    : SearchForm(nullptr, context, new WettbewerbsSucheSearchModel(),
                 {.ort = kOrt, .aufrufZuruecksetzen = QString(),
                  .zuruecksetzenMeldet = true})
{
    using F = WettbewerbAttributeWidgetFactory;
    auto *grid = new QGridLayout(this);
    // feld takes an editor and its criterion and returns the editor; the widgets are then named
    // and placed in the grid.
    nameEditor = feld(F::createNameEditor(true, false), Kriterium::name);
    QLineEdit *nummer = feld(F::createNummerEditor(true, false), Kriterium::nummer);
    QLineEdit *von = feld(F::createDatumEditor(true), Kriterium::datumInputFrom);
    QLineEdit *bis = feld(F::createDatumEditor(true), Kriterium::datumInputTo);
    QLineEdit *ort = feld(F::createOrtEditor(true), Kriterium::ort);
    nameEditor->setObjectName(QStringLiteral("name"));
    nummer->setObjectName(QStringLiteral("nummer"));
    von->setObjectName(QStringLiteral("datumVon"));
    bis->setObjectName(QStringLiteral("datumBis"));
    ort->setObjectName(QStringLiteral("ort"));
    // Two label and editor pairs per row: name and number, then from and to date, then place, and
    // the buttons below.
    grid->addWidget(F::createNameLabel(), 1, 0);
    grid->addWidget(nameEditor, 1, 1);
    grid->addWidget(F::createNummerLabel(), 1, 2);
    grid->addWidget(nummer, 1, 3);
    grid->addWidget(F::createDatumVonSuchLabel(), 2, 0);
    grid->addWidget(von, 2, 1);
    grid->addWidget(F::createDatumBisSuchLabel(), 2, 2);
    grid->addWidget(bis, 2, 3);
    grid->addWidget(F::createOrtSuchLabel(), 3, 0);
    grid->addWidget(ort, 3, 1);
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    grid->addWidget(suchen, 4, 0);
    grid->addWidget(zuruecksetzen, 4, 3);
    connect(suchen, &QPushButton::clicked, this, &WettbewerbsSucheWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &WettbewerbsSucheWidget::setzeSuchfelderZurueck);
    // Called last, after all five fields have gone through feld.
    form()->load();
}

void WettbewerbsSucheWidget::setzeFokus()
{
    nameEditor->setFocus(Qt::OtherFocusReason);
}

void WettbewerbsSucheWidget::sucheAus()
{
    // Only these three criteria get prefix strategies; the date range reaches the query through
    // the dates that pruefeEingaben set on the model.
    std::map<int, QueryConditionStrategy *> strategien =
        praefixStrategien({Kriterium::name, Kriterium::nummer, Kriterium::ort});
    std::vector<Wettbewerb *> gefunden =
        WettbewerbController().search(context, suchModell<WettbewerbsSucheSearchModel>(), strategien);
    // The vector is handed on as returned by the controller; the receiver takes the rows.
    emit sucheErfolgreich(gefunden);
}

bool WettbewerbsSucheWidget::pruefeEingaben()
{
    // One bound of the range: an empty text drops the bound, a text that is no date stops the search.
    auto grenze = [this](const QString &eingabe, const QString &kurzText, const QString &titel, const QString &text,
                         const std::function<void(const QDate &)> &setze) {
        // An empty text clears the bound through setze with an invalid QDate.
        if (eingabe.isEmpty()) {
            setze(QDate());
            return true;
        }
        if (!istGueltigesDatum(eingabe)) {
            context->log(QStringLiteral("Fehlermeldung"), kOrt, 7, kurzText);
            DialogSeam::critical(this, titel, text.arg(eingabe));
            return false;
        }
        setze(wandleInDatum(eingabe));
        return true;
    };
    auto *searchModel = suchModell<WettbewerbsSucheSearchModel>();
    // A field that the model reports as unset is treated like an empty one and clears its bound.
    const QString von = searchModel->hasDatumInputFrom() ? searchModel->getDatumInputFrom() : QString();
    const QString bis = searchModel->hasDatumInputTo() ? searchModel->getDatumInputTo() : QString();
    // The && short-circuits: when the from-date is bad, the to-date is neither checked nor set, so
    // at most one error dialog appears. Example: from empty and to "abc" sets the from-date to
    // null, then shows the to-date error with "abc" and returns false.
    const bool gueltig =
        grenze(von, QStringLiteral("Von-Datum nicht korrekt eingegeben"), tr("Von-Datum nicht korrekt eingegeben"),
               tr("Der als Von-Datum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben muessen in der "
                  "Form dd.mm.yyyy getaetigt werden."),
               [searchModel](const QDate &datum) {
                   // The callback tells a parsed date from the invalid QDate that grenze passes
                   // for an empty text.
                   if (datum.isValid())
                       searchModel->setDatumFrom(datum);
                   else
                       searchModel->setDatumFromNull();
               }) &&
        grenze(bis, QStringLiteral("Bis-Datum nicht korrekt eingegeben"), tr("Bis-Datum nicht korrekt eingegeben"),
               tr("Der als Bis-Datum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben muessen in der "
                  "Form dd.mm.yyyy getaetigt werden."),
               [searchModel](const QDate &datum) {
                   if (datum.isValid())
                       searchModel->setDatumTo(datum);
                   else
                       searchModel->setDatumToNull();
               });
    // Success is logged; a failure was already logged inside grenze.
    if (gueltig)
        log(QStringLiteral("==> Pruefung erfolgreich"));
    return gueltig;
}
