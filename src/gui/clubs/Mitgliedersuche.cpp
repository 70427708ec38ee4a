/*
 * Builds the member search form on SearchForm. Each editor is bound by feld() to one criterion of
 * a MitgliedersucheSearchModel, which the base takes over and hands back through suchModell. A
 * chosen club lives only as its full number in the member-number criterion, plus its name in a
 * plain text field. sucheAus turns the criteria into query conditions, runs the member search and
 * emits the members found. Reset either empties everything or keeps the club and the number.
 */
#include "Mitgliedersuche.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "Mitglied.h"
#include "MitgliedAttributeWidgetFactory.h"
#include "MitgliedController.h"
#include "MitgliedersucheSearchModel.h"
#include "QueryConditionStrategy.h"
#include "Verein.h"
#include "VereinsSucheDialog.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Kriterium = MitgliedersucheSearchModel::Row;

} // namespace

Mitgliedersuche::Mitgliedersuche(DatabaseContext *ctx, Verein *verein)
    : SearchForm(nullptr, ctx, new MitgliedersucheSearchModel(),
                 {.ort = QStringLiteral("Mitgliedersuche"), .zuruecksetzenMeldet = true})
    , kriterien(suchModell<MitgliedersucheSearchModel>())
{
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
    // Only the criterion and the name field are set here; the number editor is created and bound
    // afterwards, and form()->load() runs last, after every field is bound.
    setzeVerein(verein);

    grid->addWidget(F::createMitgliedsNummerKomplettLabel(), 1, 0);
    mitgliedsnummer = feld(F::createMitgliedsNummerKomplettSuchEditor(true), Kriterium::mitgliedsNummerKomplett);
    mitgliedsnummer->setObjectName(QStringLiteral("mitgliedsNummerKomplett"));
    // Typing a number by hand clears the shown club name, because the name no longer has to match
    // the number.
    connect(mitgliedsnummer, &QLineEdit::textEdited, this, &Mitgliedersuche::resetVereinsname);
    grid->addWidget(mitgliedsnummer, 1, 1);
    grid->addWidget(F::createNachnameLabel(), 1, 2);
    QLineEdit *nachname = feld(F::createNachnameEditor(true), Kriterium::nachname);
    nachname->setObjectName(QStringLiteral("nachname"));
    grid->addWidget(nachname, 1, 3);

    grid->addWidget(F::createMitgliedsArtLabel(), 2, 0);
    CodeValueComboBox *mitgliedsArt = feld(F::createMitgliedsArtEditor(ctx, true), Kriterium::mitgliedsArt);
    mitgliedsArt->setObjectName(QStringLiteral("mitgliedsArt"));
    grid->addWidget(mitgliedsArt, 2, 1);
    grid->addWidget(F::createJugendLabel(), 2, 2);
    CodeValueComboBox *jugend = feld(F::createJugendEditor(ctx, true), Kriterium::jugend);
    jugend->setObjectName(QStringLiteral("jugend"));
    grid->addWidget(jugend, 2, 3);

    grid->addWidget(F::createAusgetreteneAusblendenLabel(), 3, 0);
    ausgetreteneAusblenden = F::createAusgetreteneAusblendenEditor(true);
    ausgetreteneAusblenden->setObjectName(QStringLiteral("ausgetreteneAusblenden"));
    // Members who have left are hidden unless the user unticks this.
    ausgetreteneAusblenden->setChecked(true);
    grid->addWidget(ausgetreteneAusblenden, 3, 1);

    auto *suchen = new QPushButton(tr("&Suchen"));
    // Enter starts a search; the reset button is kept from becoming the default when it has focus.
    suchen->setDefault(true);
    connect(suchen, &QPushButton::clicked, this, &Mitgliedersuche::suche);
    grid->addWidget(suchen, 4, 0);
    auto *zuruecksetzen = new QPushButton(tr("Felder &zuruecksetzen"));
    zuruecksetzen->setAutoDefault(false);
    // qOverload<> picks the base class's parameterless reset, not the bool slot of this class.
    connect(zuruecksetzen, &QPushButton::clicked, this, qOverload<>(&Mitgliedersuche::setzeSuchfelderZurueck));
    grid->addWidget(zuruecksetzen, 4, 3);

    form()->load();
}

void Mitgliedersuche::setzeVerein(Verein *verein)
{
    if (!verein) {
        vereinsname->clear();
        kriterien->setVereinNull();
        return;
    }
    // A club without a name or full number puts an empty string into the field or criterion.
    vereinsname->setText(verein->hasName() ? verein->getName() : QString());
    kriterien->setMitgliedsNummerKomplett(verein->hasVereinsNummerKomplett() ? verein->getVereinsNummerKomplett()
                                                                                : QString());
}

void Mitgliedersuche::waehleVereinAus()
{
    log(QStringLiteral("Aufruf von Waehle Verein Aus"));
    // The result is null when the choice was cancelled; every chosen club is wrapped below so all
    // are deleted on return, though only the first is used. An empty choice behaves like null.
    std::unique_ptr<std::vector<Verein *>> gewaehlt(VereinsSucheDialog::waehleVerein(this, context, true));
    if (!gewaehlt)
        return;
    std::vector<std::unique_ptr<Verein>> vereine(gewaehlt->begin(), gewaehlt->end());
    setzeVerein(vereine.empty() ? nullptr : vereine.front().get());
}

void Mitgliedersuche::setzeFokus()
{
    mitgliedsnummer->setFocus(Qt::OtherFocusReason);
}

void Mitgliedersuche::sucheAus()
{
    // Member number and last name match as prefixes.
    std::map<int, QueryConditionStrategy *> strategien =
        praefixStrategien({Kriterium::mitgliedsNummerKomplett, Kriterium::nachname});
    // With the box ticked, the exit-date criterion is today's date, checked by a null-or-compare
    // condition with ">"; otherwise the exit date adds no restriction.
    if (ausgetreteneAusblenden->isChecked()) {
        kriterien->setDatumAustritt(QDate::currentDate());
        strategien[Kriterium::datumAustritt] = new DateNullQueryConditionStrategy(QStringLiteral(">"));
    } else {
        strategien[Kriterium::datumAustritt] = new TrueQueryConditionStrategy();
    }
    std::vector<Mitglied *> gefunden = MitgliedController().search(context, kriterien, strategien);
    emit sucheErfolgreich(gefunden);
}

void Mitgliedersuche::leereKriterien()
{
    // The club name is not a criterion, so the base reset does not reach it.
    SearchForm::leereKriterien();
    vereinsname->clear();
}

void Mitgliedersuche::setzeSuchfelderZurueck(bool vereinUndNummerBehalten)
{
    if (!vereinUndNummerBehalten) {
        setzeSuchfelderZurueck();
        return;
    }
    log(QStringLiteral("Aufruf von Setze Suchfelder Zurueck"));
    // Writing the model directly bypasses the editors, so the number criterion, the hide-left box
    // and the shown club name stay as they are; the edit is then announced by hand.
    for (int kriterium : {Kriterium::id, Kriterium::vorname, Kriterium::nachname, Kriterium::mitgliedsArt,
                          Kriterium::jugend, Kriterium::datumAustritt})
        kriterien->setData(kriterien->index(kriterium), QVariant(), Qt::EditRole);
    emit searchFieldsEdited();
}

void Mitgliedersuche::resetVereinsname()
{
    vereinsname->clear();
}
