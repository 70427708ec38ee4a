#include "WettbewerbsSucheWidget.h"

#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "DialogSeam.h"
#include "GuardedCall.h"
#include "QueryConditionStrategy.h"
#include "Wettbewerb.h"
#include "WettbewerbAttributeWidgetFactory.h"
#include "WettbewerbController.h"
#include "WettbewerbsSucheSearchModel.h"

#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QLabel>
#include <QItemDelegate>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// The search model's rows that the form edits.
enum Zeile { Name = 1, Nummer = 2, DatumInputFrom = 5, DatumInputTo = 6, Ort = 7 };

const QString kOrt = QStringLiteral("WettbewerbsSucheWidget");

} // namespace

WettbewerbsSucheWidget::WettbewerbsSucheWidget(DatabaseContext *context)
    : context(context)
    , searchModel(new WettbewerbsSucheSearchModel())
    , mapper(new QDataWidgetMapper(this))
{
    mapper->setModel(searchModel.get());
    mapper->setOrientation(Qt::Vertical);
    mapper->setItemDelegate(new QItemDelegate(this));
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);

    auto *grid = new QGridLayout(this);
    nameEditor = WettbewerbAttributeWidgetFactory::createNameEditor(true, false);
    QLineEdit *nummer = WettbewerbAttributeWidgetFactory::createNummerEditor(true, false);
    QLineEdit *von = WettbewerbAttributeWidgetFactory::createDatumEditor(true);
    QLineEdit *bis = WettbewerbAttributeWidgetFactory::createDatumEditor(true);
    QLineEdit *ort = WettbewerbAttributeWidgetFactory::createOrtEditor(true);
    nameEditor->setObjectName(QStringLiteral("name"));
    nummer->setObjectName(QStringLiteral("nummer"));
    von->setObjectName(QStringLiteral("datumVon"));
    bis->setObjectName(QStringLiteral("datumBis"));
    ort->setObjectName(QStringLiteral("ort"));
    grid->addWidget(WettbewerbAttributeWidgetFactory::createNameLabel(), 1, 0);
    grid->addWidget(nameEditor, 1, 1);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createNummerLabel(), 1, 2);
    grid->addWidget(nummer, 1, 3);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createDatumVonSuchLabel(), 2, 0);
    grid->addWidget(von, 2, 1);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createDatumBisSuchLabel(), 2, 2);
    grid->addWidget(bis, 2, 3);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createOrtSuchLabel(), 3, 0);
    grid->addWidget(ort, 3, 1);
    auto *suchen = new QPushButton(tr("&Suchen"));
    auto *zuruecksetzen = new QPushButton(tr("Suche &zuruecksetzen"));
    grid->addWidget(suchen, 4, 0);
    grid->addWidget(zuruecksetzen, 4, 3);
    connect(suchen, &QPushButton::clicked, this, &WettbewerbsSucheWidget::suche);
    connect(zuruecksetzen, &QPushButton::clicked, this, &WettbewerbsSucheWidget::setzeSuchfelderZurueck);

    const std::pair<QLineEdit *, int> felder[] = {
        {nameEditor, Name}, {nummer, Nummer}, {von, DatumInputFrom}, {bis, DatumInputTo}, {ort, Ort}};
    for (const auto &[feld, zeile] : felder) {
        mapper->addMapping(feld, zeile);
        connect(feld, &QLineEdit::textEdited, this, &WettbewerbsSucheWidget::afterEditOfSearchFields);
    }
    mapper->toFirst();
}

WettbewerbsSucheWidget::~WettbewerbsSucheWidget()
{
    // The mapper lets go of the model before it goes.
    delete mapper;
}

void WettbewerbsSucheWidget::setzeFokus()
{
    nameEditor->setFocus(Qt::OtherFocusReason);
}

void WettbewerbsSucheWidget::suche()
{
    runGuarded(this, [this] {
        context->log(QStringLiteral("Dialog"), kOrt, 7, QStringLiteral("Aufruf von Suche"));
        mapper->submit();
        if (!pruefeEingaben())
            return;
        context->log(QStringLiteral("Dialog"), kOrt, 7, QStringLiteral("==> Pruefung erfolgreich"));
        std::map<int, QueryConditionStrategy *> strategien = {{Name, new StringQueryConditionStrategy("%")},
                                                              {Nummer, new StringQueryConditionStrategy("%")},
                                                              {Ort, new StringQueryConditionStrategy("%")}};
        std::vector<Wettbewerb *> gefunden = WettbewerbController().search(context, searchModel.get(), strategien);
        emit sucheErfolgreich(gefunden);
    });
}

bool WettbewerbsSucheWidget::pruefeEingaben()
{
    // One bound of the range: an empty text drops the bound, a text that is no date stops the search.
    auto grenze = [this](const QString &eingabe, const QString &kurzText, const QString &titel, const QString &text,
                         const std::function<void(const QDate &)> &setze) {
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
    const QString von = searchModel->hasDatumInputFrom() ? searchModel->getDatumInputFrom() : QString();
    const QString bis = searchModel->hasDatumInputTo() ? searchModel->getDatumInputTo() : QString();
    return grenze(von, QStringLiteral("Von-Datum nicht korrekt eingegeben"), tr("Von-Datum nicht korrekt eingegeben"),
                  tr("Der als Von-Datum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben muessen in der "
                     "Form dd.mm.yyyy getaetigt werden."),
                  [this](const QDate &datum) {
                      if (datum.isValid())
                          searchModel->setDatumFrom(datum);
                      else
                          searchModel->setDatumFromNull();
                  }) &&
           grenze(bis, QStringLiteral("Bis-Datum nicht korrekt eingegeben"), tr("Bis-Datum nicht korrekt eingegeben"),
                  tr("Der als Bis-Datum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben muessen in der "
                     "Form dd.mm.yyyy getaetigt werden."),
                  [this](const QDate &datum) {
                      if (datum.isValid())
                          searchModel->setDatumTo(datum);
                      else
                          searchModel->setDatumToNull();
                  });
}

void WettbewerbsSucheWidget::setzeSuchfelderZurueck()
{
    searchModel->clear();
    mapper->toFirst();
    emit searchFieldsEdited();
}

void WettbewerbsSucheWidget::afterEditOfSearchFields()
{
    emit searchFieldsEdited();
}
