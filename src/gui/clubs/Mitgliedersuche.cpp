#include "Mitgliedersuche.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliedAttributeWidgetFactory.h"
#include "MitgliedController.h"
#include "MitgliedersucheSearchModel.h"
#include "QueryConditionStrategy.h"
#include "Verein.h"
#include "VereinsSucheDialog.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QDate>
#include <QGridLayout>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kLocation = QStringLiteral("Mitgliedersuche");

// The criteria's rows.
enum Kriterium { ID, VEREIN, MITGLIEDSNUMMER, VORNAME, NACHNAME, MITGLIEDSART, JUGEND, DATUM_AUSTRITT };

} // namespace

Mitgliedersuche::Mitgliedersuche(DatabaseContext *ctx, Verein *verein)
    : ctx(ctx)
    , kriterien(std::make_unique<MitgliedersucheSearchModel>())
    , mapper(new QDataWidgetMapper(this))
{
    mapper->setModel(kriterien.get());
    mapper->setOrientation(Qt::Vertical);
    mapper->setItemDelegate(new QItemDelegate(this));
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);

    auto *grid = new QGridLayout(this);
    using F = MitgliedAttributeWidgetFactory;
    grid->addWidget(F::createVereinLabel(), 0, 0);
    vereinsname = F::createVereinEditor();
    vereinsname->setObjectName(QStringLiteral("verein"));
    grid->addWidget(vereinsname, 0, 1);
    vereinButton = F::createVereinWaehlenButton();
    connect(vereinButton, &QPushButton::clicked, this, &Mitgliedersuche::waehleVereinAus);
    // A cancelled choice counts as an edit as well.
    connect(vereinButton, &QPushButton::clicked, this, &Mitgliedersuche::afterEditOfSearchFields);
    grid->addWidget(vereinButton, 0, 3);
    setzeVerein(verein);

    grid->addWidget(F::createMitgliedsNummerKomplettLabel(), 1, 0);
    mitgliedsnummer = F::createMitgliedsNummerKomplettSuchEditor(true);
    mitgliedsnummer->setObjectName(QStringLiteral("mitgliedsNummerKomplett"));
    connect(mitgliedsnummer, &QLineEdit::textEdited, this, &Mitgliedersuche::afterEditOfSearchFields);
    connect(mitgliedsnummer, &QLineEdit::textEdited, this, &Mitgliedersuche::resetVereinsname);
    mapper->addMapping(mitgliedsnummer, MITGLIEDSNUMMER);
    grid->addWidget(mitgliedsnummer, 1, 1);
    grid->addWidget(F::createNachnameLabel(), 1, 2);
    nachname = F::createNachnameEditor(true);
    nachname->setObjectName(QStringLiteral("nachname"));
    connect(nachname, &QLineEdit::textEdited, this, &Mitgliedersuche::afterEditOfSearchFields);
    mapper->addMapping(nachname, NACHNAME);
    grid->addWidget(nachname, 1, 3);

    grid->addWidget(F::createMitgliedsArtLabel(), 2, 0);
    mitgliedsArt = F::createMitgliedsArtEditor(ctx, true);
    mitgliedsArt->setObjectName(QStringLiteral("mitgliedsArt"));
    connect(mitgliedsArt, &QComboBox::currentIndexChanged, this, &Mitgliedersuche::afterEditOfSearchFields);
    mapper->addMapping(mitgliedsArt, MITGLIEDSART, "codeValueId");
    grid->addWidget(mitgliedsArt, 2, 1);
    grid->addWidget(F::createJugendLabel(), 2, 2);
    jugend = F::createJugendEditor(ctx, true);
    jugend->setObjectName(QStringLiteral("jugend"));
    connect(jugend, &QComboBox::currentIndexChanged, this, &Mitgliedersuche::afterEditOfSearchFields);
    mapper->addMapping(jugend, JUGEND, "codeValueId");
    grid->addWidget(jugend, 2, 3);

    grid->addWidget(F::createAusgetreteneAusblendenLabel(), 3, 0);
    ausgetreteneAusblenden = F::createAusgetreteneAusblendenEditor(true);
    ausgetreteneAusblenden->setObjectName(QStringLiteral("ausgetreteneAusblenden"));
    ausgetreteneAusblenden->setChecked(true);
    grid->addWidget(ausgetreteneAusblenden, 3, 1);

    auto *suchen = new QPushButton(tr("&Suchen"));
    suchen->setDefault(true);
    connect(suchen, &QPushButton::clicked, this, &Mitgliedersuche::suche);
    grid->addWidget(suchen, 4, 0);
    auto *zuruecksetzen = new QPushButton(tr("Felder &zuruecksetzen"));
    zuruecksetzen->setAutoDefault(false);
    connect(zuruecksetzen, &QPushButton::clicked, this, qOverload<>(&Mitgliedersuche::setzeSuchfelderZurueck));
    grid->addWidget(zuruecksetzen, 4, 3);

    mapper->toFirst();
}

// The criteria go before the mapper (a child), which then lets go of them by itself.
Mitgliedersuche::~Mitgliedersuche() = default;

void Mitgliedersuche::setzeVerein(Verein *verein)
{
    if (!verein) {
        vereinsname->clear();
        kriterien->setVereinNull();
        return;
    }
    vereinsname->setText(verein->hasName() ? verein->getName() : QString());
    kriterien->setMitgliedsNummerKomplett(verein->hasVereinsNummerKomplett() ? verein->getVereinsNummerKomplett()
                                                                                : QString());
}

void Mitgliedersuche::waehleVereinAus()
{
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, QStringLiteral("Aufruf von Waehle Verein Aus"));
    std::unique_ptr<std::vector<Verein *>> gewaehlt(VereinsSucheDialog::waehleVerein(this, ctx, true));
    if (!gewaehlt)
        return;
    std::vector<std::unique_ptr<Verein>> vereine(gewaehlt->begin(), gewaehlt->end());
    setzeVerein(vereine.empty() ? nullptr : vereine.front().get());
}

void Mitgliedersuche::setzeFokus()
{
    mitgliedsnummer->setFocus(Qt::OtherFocusReason);
}

void Mitgliedersuche::suche()
{
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, QStringLiteral("Aufruf von Suche"));
    mapper->submit();
    std::map<int, QueryConditionStrategy *> strategien;
    strategien[MITGLIEDSNUMMER] = new StringQueryConditionStrategy(QStringLiteral("%"));
    strategien[NACHNAME] = new StringQueryConditionStrategy(QStringLiteral("%"));
    if (ausgetreteneAusblenden->isChecked()) {
        kriterien->setDatumAustritt(QDate::currentDate());
        strategien[DATUM_AUSTRITT] = new DateNullQueryConditionStrategy(QStringLiteral(">"));
    } else {
        strategien[DATUM_AUSTRITT] = new TrueQueryConditionStrategy();
    }
    std::vector<Mitglied *> gefunden;
    const bool ok = runGuarded(this, [&] { gefunden = MitgliedController().search(ctx, kriterien.get(), strategien); });
    if (!ok) {
        // A search that never ran leaves its strategies behind.
        for (auto &[index, strategie] : strategien)
            delete strategie;
        return;
    }
    emit sucheErfolgreich(gefunden);
}

void Mitgliedersuche::setzeSuchfelderZurueck()
{
    setzeSuchfelderZurueck(false);
}

void Mitgliedersuche::setzeSuchfelderZurueck(bool vereinUndNummerBehalten)
{
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, QStringLiteral("Aufruf von Setze Suchfelder Zurueck"));
    if (vereinUndNummerBehalten) {
        kriterien->setIdNull();
        kriterien->setVornameNull();
        kriterien->setNachnameNull();
        kriterien->setMitgliedsArtNull();
        kriterien->setJugendNull();
        kriterien->setDatumAustrittNull();
    } else {
        kriterien->clear();
        vereinsname->clear();
    }
    emit searchFieldsEdited();
}

void Mitgliedersuche::afterEditOfSearchFields()
{
    emit searchFieldsEdited();
}

void Mitgliedersuche::resetVereinsname()
{
    vereinsname->clear();
}
