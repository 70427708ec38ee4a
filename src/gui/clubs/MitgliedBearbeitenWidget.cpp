/*
 * Builds the edit form for one member: three titled groups of labelled editors made by
 * MitgliedAttributeWidgetFactory, each bound through an EntityForm to one Row attribute of the
 * member and loaded from it at the end. The date editors are bound to text attributes, not to the
 * stored dates, so the four dates are copied into those inputs before anything is loaded. The club
 * is not bound: it shows as a name looked up by the member's club id, and choosing a club writes
 * only the id. Database lookups and number computations run inside runGuarded, whose result tells
 * whether the step completed.
 */
#include "MitgliedBearbeitenWidget.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "DialogSeam.h"
#include "EntityForm.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliedAttributeWidgetFactory.h"
#include "MitgliedsnummernManager.h"
#include "NummernGenerator.h"
#include "Owned.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinNachIdSearchModel.h"
#include "VereinsSucheDialog.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <vector>

using controllers::Owned;
using controllers::own;

namespace {

// Location tag passed to ctx->log with every log line this file writes.
const QString kLocation = QStringLiteral("MitgliedBearbeitenWidget");

// Adds a titled group box to the end of layout and returns the grid inside it, so each call starts
// a new section below the previous one.
QGridLayout *gruppe(QVBoxLayout *layout, const QString &titel)
{
    auto *box = new QGroupBox(titel);
    auto *grid = new QGridLayout(box);
    layout->addWidget(box);
    return grid;
}

} // namespace

MitgliedBearbeitenWidget::MitgliedBearbeitenWidget(Mitglied *mitglied, DatabaseContext *ctx, bool editierbar)
    : mitglied(mitglied)
    , form(new EntityForm(mitglied, editierbar, this))
    , ctx(ctx)
{
    using F = MitgliedAttributeWidgetFactory;
    using R = Mitglied::Row;
    // Must run before form->load() at the end, so the bound date editors find their text inputs
    // already filled.
    initialisiereDatumsEingaben();
    auto *layout = new QVBoxLayout(this);

    QGridLayout *grid = gruppe(layout, tr("Mitglied"));
    grid->addWidget(F::createVereinLabel(), 0, 0);
    // Not bound to the form; only zeigeVereinDesMitglieds and waehleVereinAus set its text.
    vereinsname = F::createVereinEditor();
    vereinsname->setObjectName(QStringLiteral("verein"));
    grid->addWidget(vereinsname, 0, 1);
    vereinButton = F::createVereinWaehlenButton();
    // Disabled on a read-only form; its click is also connected only when editierbar is true.
    vereinButton->setEnabled(editierbar);
    grid->addWidget(vereinButton, 0, 3);
    // Needs vereinsname to exist, so it comes after the editor is created.
    zeigeVereinDesMitglieds();

    grid->addWidget(F::createMitgliedsNummerKomplettLabel(), 1, 0);
    QLineEdit *komplett = F::createMitgliedsNummerKomplettEditor(editierbar);
    komplett->setObjectName(QStringLiteral("mitgliedsNummerKomplett"));
    form->bind(komplett, R::mitgliedsNummerKomplett);
    grid->addWidget(komplett, 1, 1);
    grid->addWidget(F::createMitgliedsArtLabel(), 1, 2);
    CodeValueComboBox *art = F::createMitgliedsArtEditor(ctx, editierbar);
    art->setObjectName(QStringLiteral("mitgliedsArt"));
    // "codeValueId" names the combo-box property bound to the attribute; plain line edits pass no
    // property.
    form->bind(art, R::mitgliedsArt, "codeValueId");
    grid->addWidget(art, 1, 3);

    grid->addWidget(F::createMitgliedsNummerImVereinLabel(), 2, 0);
    QLineEdit *nummer = F::createMitgliedsNummerImVereinEditor(editierbar);
    nummer->setObjectName(QStringLiteral("mitgliedsNummerImVerein"));
    form->bind(nummer, R::mitgliedsNummerImVerein);
    grid->addWidget(nummer, 2, 1);
    QPushButton *vorschlagen = F::createNummerVorschlagenButton();
    vorschlagen->setEnabled(editierbar);
    grid->addWidget(vorschlagen, 2, 3);

    // Each editor is named after its attribute.
    const auto paar = [&](QGridLayout *g, int zeile, int spalte, QLabel *label, QWidget *editor, const char *name,
                          int row, const char *property = "") {
        // Each editor's object name is the attribute name, e.g. "datumGeburtInput", which makes it
        // findable by findChild.
        editor->setObjectName(QString::fromLatin1(name));
        g->addWidget(label, zeile, spalte);
        g->addWidget(editor, zeile, spalte + 1);
        // An empty property, the default, binds the editor's own default property.
        form->bind(editor, row, property);
    };
    paar(grid, 3, 0, F::createAnredeLabel(), F::createAnredeEditor(editierbar), "anrede", R::anrede);
    paar(grid, 3, 2, F::createTitelLabel(), F::createTitelEditor(editierbar), "titel", R::titel);
    paar(grid, 4, 0, F::createVornameLabel(), F::createVornameEditor(editierbar), "vorname", R::vorname);
    paar(grid, 4, 2, F::createNachnameLabel(), F::createNachnameEditor(editierbar), "nachname", R::nachname);
    // Bound to the text input, not the date: the form edits the text that
    // initialisiereDatumsEingaben filled.
    paar(grid, 5, 0, F::createDatumGeburtLabel(), F::createDatumGeburtEditor(editierbar), "datumGeburtInput",
         R::datumGeburtInput);
    paar(grid, 5, 2, F::createJugendLabel(), F::createJugendEditor(ctx, editierbar), "jugend", R::jugend, "codeValueId");

    grid = gruppe(layout, tr("Mitgliedschaft"));
    paar(grid, 0, 0, F::createDatumEintrittLabel(), F::createDatumEintrittEditor(editierbar), "datumEintrittInput",
         R::datumEintrittInput);
    paar(grid, 0, 2, F::createDatumAustrittLabel(), F::createDatumAustrittEditor(editierbar), "datumAustrittInput",
         R::datumAustrittInput);
    paar(grid, 1, 0, F::createBeitragBezahltBisLabel(), F::createBeitragBezahltBisEditor(editierbar),
         "beitragBezahltBisInput", R::beitragBezahltBisInput);
    // Sits in column 3 of the row holding the paid-until date, beside that field.
    QPushButton *jahr = F::createAktuellesJahrEintragenButton();
    jahr->setEnabled(editierbar);
    grid->addWidget(jahr, 1, 3);

    grid = gruppe(layout, tr("Adresse und Erreichbarkeit"));
    paar(grid, 0, 0, F::createStrasseLabel(), F::createStrasseEditor(editierbar), "strasse", R::strasse);
    paar(grid, 1, 0, F::createPlzLabel(), F::createPlzEditor(editierbar), "plz", R::plz);
    paar(grid, 1, 2, F::createOrtLabel(), F::createOrtEditor(editierbar), "ort", R::ort);
    paar(grid, 2, 0, F::createStaatLabel(), F::createStaatEditor(ctx, editierbar), "staat", R::staat, "codeValueId");
    paar(grid, 3, 0, F::createEmailLabel(), F::createEmailEditor(editierbar), "email", R::email);
    paar(grid, 3, 2, F::createHomepageLabel(), F::createHomepageEditor(editierbar), "homepage", R::homepage);
    paar(grid, 4, 0, F::createTelefonLabel(), F::createTelefonEditor(editierbar), "telefon", R::telefon);
    paar(grid, 4, 2, F::createMobilLabel(), F::createMobilEditor(editierbar), "mobil", R::mobil);
    paar(grid, 5, 0, F::createSkypeLabel(), F::createSkypeEditor(editierbar), "skype", R::skype);
    // The stretch takes up spare height, so the groups stay at the top instead of spreading out.
    layout->addStretch(1);

    // Read-only forms leave the three action buttons unconnected as well as disabled.
    if (editierbar) {
        connect(vereinButton, &QPushButton::clicked, this, &MitgliedBearbeitenWidget::waehleVereinAus);
        connect(vorschlagen, &QPushButton::clicked, this, &MitgliedBearbeitenWidget::schlageMitgliedsNummerVor);
        connect(jahr, &QPushButton::clicked, this, &MitgliedBearbeitenWidget::trageBeitragBisAktuellesJahrEin);
    }
    // Loads only after every bind, so each editor gets the member's current value.
    form->load();
}

MitgliedBearbeitenWidget::~MitgliedBearbeitenWidget()
{
    // The mapper lets go of the member first: the member may go before the form's children.
    delete form;
}

// For each of the four dates, a present date becomes its text via datumZuText and an absent one
// sets the input to null, so every input matches its stored date.
void MitgliedBearbeitenWidget::initialisiereDatumsEingaben()
{
    if (mitglied->hasDatumGeburt())
        mitglied->setDatumGeburtInput(datumZuText(mitglied->getDatumGeburt()));
    else
        mitglied->setDatumGeburtInputNull();
    if (mitglied->hasDatumEintritt())
        mitglied->setDatumEintrittInput(datumZuText(mitglied->getDatumEintritt()));
    else
        mitglied->setDatumEintrittInputNull();
    if (mitglied->hasDatumAustritt())
        mitglied->setDatumAustrittInput(datumZuText(mitglied->getDatumAustritt()));
    else
        mitglied->setDatumAustrittInputNull();
    if (mitglied->hasBeitragBezahltBis())
        mitglied->setBeitragBezahltBisInput(datumZuText(mitglied->getBeitragBezahltBis()));
    else
        mitglied->setBeitragBezahltBisInputNull();
}

void MitgliedBearbeitenWidget::zeigeVereinDesMitglieds()
{
    // Cleared first, so a member without a club or a failed lookup leaves the field empty rather
    // than showing an earlier name.
    vereinsname->clear();
    if (!mitglied->hasVerein())
        return;
    runGuarded(this, [this] {
        VereinNachIdSearchModel kriterien;
        kriterien.setId(mitglied->getVerein());
        // own takes the returned pointers so that all found clubs are freed when the lambda ends.
        const Owned<Verein> vereine = own(VereinController().search(ctx, &kriterien));
        // Exactly one match with a name sets the text; one match without a name stays empty
        // silently; zero or several matches are reported on stderr.
        if (vereine.size() == 1 && vereine.front()->hasName())
            vereinsname->setText(vereine.front()->getName());
        else if (vereine.size() != 1)
            std::fprintf(stderr, "Fehler: Vereinsreferenz im Mitglied nicht auflösbar oder nicht eindeutig.\n");
    });
}

// Setting the club makes the member announce it: the dialog recomputes the derived numbers.
void MitgliedBearbeitenWidget::waehleVereinAus()
{
    log(QStringLiteral("Aufruf von Waehle Verein Aus"));
    // A null result returns with nothing changed; an empty vector clears the club.
    std::unique_ptr<std::vector<Verein *>> gewaehlt(VereinsSucheDialog::waehleVerein(this, ctx, false));
    if (!gewaehlt)
        return;
    const Owned<Verein> vereine = own(*gewaehlt);
    if (vereine.empty()) {
        log(QStringLiteral("==> Kein Verein ausgewaehlt"));
        mitglied->setVereinNull();
        vereinsname->clear();
        return;
    }
    // Only the first club in the vector is used.
    const Verein &verein = *vereine.front();
    log(QStringLiteral("==> Verein ") + (verein.hasName() ? verein.getName() : QStringLiteral("(ohne Name)")) +
        QStringLiteral(" ausgewaehlt."));
    mitglied->setVerein(verein.getId());
    vereinsname->setText(verein.hasName() ? verein.getName() : QString());
}

// Writes the editors' contents into the member through the form's submit.
void MitgliedBearbeitenWidget::uebernehmeEingaben()
{
    form->submit();
}

void MitgliedBearbeitenWidget::aktualisiereMitgliedsnummerKomplett(Mitglied *m)
{
    using M = MitgliedsnummernManager;
    std::optional<QString> vereinsNummer;
    QString komplett;
    QString schluessel;
    // Both numbers are computed into locals and written only after both succeeded, so a failure in
    // the second leaves neither number changed.
    const bool berechnet = runGuarded(this, [&] {
        vereinsNummer = M::vereinsNummerDesMitglieds(ctx, m);
        if (vereinsNummer) {
            // The last argument picks the form: false gives the full number, true the key number
            // stored as Schluessel.
            komplett = M::berechneMitgliedsnummerFuerMitglied(ctx, m, *vereinsNummer, false);
            schluessel = M::berechneMitgliedsnummerFuerMitglied(ctx, m, *vereinsNummer, true);
        }
    });
    // A member whose club is missing keeps the numbers it has (the save refuses it): they are
    // never computed without the club.
    if (!berechnet || !vereinsNummer)
        return;
    m->setMitgliedsNummerKomplett(komplett);
    m->setMitgliedsNummerSchluessel(schluessel);
}

void MitgliedBearbeitenWidget::aktualisiereMitgliedsnummerImVerein(Mitglied *m)
{
    // Without a number there is nothing to pad.
    if (!m->hasMitgliedsNummerImVerein())
        return;
    const QString nummer = m->getMitgliedsNummerImVerein();
    const QString dreistellig = NummernGenerator::dreistelligeMitgliedsnummer(nummer);
    // Writing only on a difference means calling this again on an already padded number changes
    // nothing.
    if (dreistellig != nummer)
        m->setMitgliedsNummerImVerein(dreistellig);
}

void MitgliedBearbeitenWidget::schlageMitgliedsNummerVor()
{
    log(QStringLiteral("Aufruf von Schlage Mitgliedsnummer vor"));
    // Both a kind of membership and a club must be set first; each missing one is logged and shown
    // as an error dialog.
    if (!mitglied->hasMitgliedsArt()) {
        fehler(QStringLiteral("Noch keine Mitgliedsart ausgewaehlt."), tr("Noch keine Mitgliedsart ausgewaehlt"),
               tr("Bitte waehlen Sie zunaechst eine Mitgliedsart aus."));
        return;
    }
    if (!mitglied->hasVerein()) {
        fehler(QStringLiteral("Noch kein Verein ausgewaehlt."), tr("Noch kein Verein ausgewaehlt"),
               tr("Bitte waehlen Sie zunaechst einen Verein aus."));
        return;
    }
    QString vorschlag;
    // The proposal is written only if generation completed; on failure the existing number stays.
    if (runGuarded(this, [&] { vorschlag = NummernGenerator::generiereMitgliedsnummer(ctx, mitglied); }))
        mitglied->setMitgliedsNummerImVerein(vorschlag);
}

void MitgliedBearbeitenWidget::trageBeitragBisAktuellesJahrEin()
{
    log(QStringLiteral("Aufruf von Trage Beitrag bis aktuelles Jahr ein"));
    // Sets the text input, not the date: the 31 December of the current year, formatted
    // dd.MM.yyyy.
    mitglied->setBeitragBezahltBisInput(QDate(QDate::currentDate().year(), 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
}

void MitgliedBearbeitenWidget::log(const QString &text)
{
    // Category "Dialog" at level 7, tagged with this file's location.
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, text);
}

void MitgliedBearbeitenWidget::fehler(const QString &logText, const QString &titel, const QString &text)
{
    // Logs the short text under "Fehlermeldung" before showing the longer one in a critical
    // dialog.
    ctx->log(QStringLiteral("Fehlermeldung"), kLocation, 7, logText);
    DialogSeam::critical(this, titel, text);
}
