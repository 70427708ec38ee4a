/*
 * Builds the juror choice: a search widget on top, a member list and an external juror list below
 * it, and buttons to choose or cancel. Search results come in through the two sucheErfolgreich
 * overloads, members first, and fill the lists. mitgliederAktiv and externeAktiv name the list
 * that takes arrow keys and Return; when neither is set, Return starts a search. Selecting a row
 * in one list clears the other, so at most one list has a marked row. The gemerkte rows hold a
 * list's row while the other list is active, so switching back restores it.
 */
#include "JurorHinzufuegenDialog.h"

#include "DatabaseContext.h"
#include "ExterneJurorenListe.h"
#include "JurorSuchenWidget.h"
#include "Mitglied.h"
#include "Mitgliederliste.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The remembered row when the list still has it, else its first row, else nothing.
void waehleZeile(ListWidget *liste, int gemerkt)
{
    if (gemerkt >= 0 && gemerkt < liste->getRowCount())
        liste->selectRow(gemerkt);
    else if (liste->getRowCount() > 0)
        liste->selectRow(0);
}

// Returns -1 unless exactly one row is marked; waehleZeile treats -1 as nothing remembered and
// falls back to the first row.
int markierteZeile(ListWidget *liste)
{
    return liste->isOneRowSelected() ? liste->getSelectedRow() : -1;
}

} // namespace

JurorHinzufuegenDialog::JurorHinzufuegenDialog(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb)
    : QDialog(parent)
    , context(context)
    , wettbewerb(wettbewerb)
{
    setWindowTitle(tr("Juror hinzufuegen"));
    setModal(true);
    // The lists are children of the dialog and go with it. The choice signals are emitted before
    // accept(), so a directly connected receiver sees their objects while the lists still hold
    // them.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(920);
    auto *layout = new QVBoxLayout(this);

    auto *suchGruppe = new QGroupBox(tr("Suche nach vorhandenen Mitgliedern und externen Juroren"));
    auto *suchLayout = new QVBoxLayout(suchGruppe);
    suchWidget = new JurorSuchenWidget(context);
    suchLayout->addWidget(suchWidget);
    connect(suchWidget, &JurorSuchenWidget::mitgliederListePressed, this, &JurorHinzufuegenDialog::aktiviereMitgliederListe);
    connect(suchWidget, &JurorSuchenWidget::externeJurorenListePressed, this,
            &JurorHinzufuegenDialog::aktiviereExterneJurorenListe);
    layout->addWidget(suchGruppe);

    auto *mitgliederGruppe = new QGroupBox(tr("Gefundene Mitglieder"));
    auto *mitgliederLayout = new QVBoxLayout(mitgliederGruppe);
    mitgliederliste = new Mitgliederliste(context);
    mitgliederLayout->addWidget(mitgliederliste);
    layout->addWidget(mitgliederGruppe);

    auto *externeGruppe = new QGroupBox(tr("Gefundene externe Juroren"));
    auto *externeLayout = new QVBoxLayout(externeGruppe);
    externeListe = new ExterneJurorenListe(context);
    externeLayout->addWidget(externeListe);
    layout->addWidget(externeGruppe);

    auto *knoepfe = new QHBoxLayout();
    auto *auswaehlen = new QPushButton(tr("Aus&waehlen"));
    auto *abbrechen = new QPushButton(tr("Abbre&chen"));
    knoepfe->addWidget(auswaehlen);
    knoepfe->addWidget(abbrechen);
    connect(auswaehlen, &QPushButton::clicked, this, &JurorHinzufuegenDialog::schliessenMitAuswahl);
    connect(abbrechen, &QPushButton::clicked, this, &JurorHinzufuegenDialog::schliessenOhneAuswahl);
    layout->addLayout(knoepfe);

    // qOverload is needed because both the widget's signal and the dialog's slot are overloaded by
    // vector type; each overload is wired to its twin.
    connect(suchWidget, qOverload<std::vector<Mitglied *>>(&JurorSuchenWidget::sucheErfolgreich), this,
            qOverload<std::vector<Mitglied *>>(&JurorHinzufuegenDialog::sucheErfolgreich));
    connect(suchWidget, qOverload<std::vector<ExternerJuror *>>(&JurorSuchenWidget::sucheErfolgreich), this,
            qOverload<std::vector<ExternerJuror *>>(&JurorHinzufuegenDialog::sucheErfolgreich));
    connect(suchWidget, &JurorSuchenWidget::searchFieldsEdited, this, &JurorHinzufuegenDialog::searchFieldsEdited);
    // These two connections keep the rule that only one list has a marked row, which lets
    // schliessenMitAuswahl simply try the members first.
    connect(mitgliederliste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JurorHinzufuegenDialog::mitgliedSelectionChanged);
    connect(externeListe->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JurorHinzufuegenDialog::externerJurorSelectionChanged);
    connect(mitgliederliste, &Mitgliederliste::doubleClicked, this,
            qOverload<Mitglied *, int>(&JurorHinzufuegenDialog::doubleClick));
    connect(externeListe, &ExterneJurorenListe::doubleClicked, this,
            qOverload<ExternerJuror *, int>(&JurorHinzufuegenDialog::doubleClick));
    log(QStringLiteral("Oeffne JurorHinzufuegenDialog"));
}

JurorSuchenWidget *JurorHinzufuegenDialog::getSuchWidget() const
{
    return suchWidget;
}

Mitgliederliste *JurorHinzufuegenDialog::getMitgliederliste() const
{
    return mitgliederliste;
}

ExterneJurorenListe *JurorHinzufuegenDialog::getExterneJurorenListe() const
{
    return externeListe;
}

void JurorHinzufuegenDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("JurorHinzufuegenDialog"), 7, text);
}

void JurorHinzufuegenDialog::aktiviereMitgliederListe()
{
    mitgliederAktiv = true;
    externeAktiv = false;
    // The row is read before the member list is selected, because that selection fires
    // mitgliedSelectionChanged, which clears the external list. Example: external row 2 marked,
    // Alt+M: gemerkteExterneZeile becomes 2, and the member list gets its remembered row, or row 0
    // when none is remembered.
    gemerkteExterneZeile = markierteZeile(externeListe);
    waehleZeile(mitgliederliste, gemerkteMitgliedZeile);
}

void JurorHinzufuegenDialog::aktiviereExterneJurorenListe()
{
    externeAktiv = true;
    mitgliederAktiv = false;
    // Same order as in aktiviereMitgliederListe: read the member row before selecting in the
    // external list clears it.
    gemerkteMitgliedZeile = markierteZeile(mitgliederliste);
    waehleZeile(externeListe, gemerkteExterneZeile);
}

void JurorHinzufuegenDialog::mitgliedSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    // clearSelection on this list, called from the other list's handler, also lands here;
    // returning when no single row is marked stops the two handlers from clearing each other.
    if (!mitgliederliste->isOneRowSelected())
        return;
    externeListe->clearSelection();
    mitgliederAktiv = true;
    externeAktiv = false;
    // The live selection replaces the remembered row; it is stored again when the user switches to
    // the other list.
    gemerkteMitgliedZeile = -1;
}

void JurorHinzufuegenDialog::externerJurorSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    if (!externeListe->isOneRowSelected())
        return;
    mitgliederliste->clearSelection();
    externeAktiv = true;
    mitgliederAktiv = false;
    gemerkteExterneZeile = -1;
}

void JurorHinzufuegenDialog::sucheErfolgreich(std::vector<Mitglied *> mitglieder)
{
    // Read before the vector is moved away.
    const bool gefunden = !mitglieder.empty();
    mitgliederliste->setzeMitgliederliste(std::move(mitglieder));
    if (gefunden) {
        mitgliederAktiv = true;
        externeAktiv = false;
        if (mitgliederliste->getRowCount() > 0)
            mitgliederliste->selectRow(0);
    } else {
        externeAktiv = true;
        // With no members found, keys go to the external list, which sucheAus fills right after
        // this.
        mitgliederAktiv = false;
    }
}

void JurorHinzufuegenDialog::sucheErfolgreich(std::vector<ExternerJuror *> juroren)
{
    externeListe->setzeListe(std::move(juroren));
    // Members arrive first, so a member list with rows keeps its selection and the jurors are only
    // shown. Otherwise row 0 of the jurors is selected, and its selection handler makes that list
    // active.
    if (mitgliederliste->getRowCount() > 0)
        return;
    if (externeListe->getRowCount() > 0)
        externeListe->selectRow(0);
}

void JurorHinzufuegenDialog::searchFieldsEdited()
{
    // With no list active, Return in keyPressEvent runs a new search instead of taking a row.
    mitgliederAktiv = false;
    externeAktiv = false;
}

void JurorHinzufuegenDialog::schliessenMitAuswahl()
{
    // Members take precedence; if neither list yields a marked row, nothing is emitted and the
    // dialog stays open.
    if (Mitglied *mitglied = mitgliederliste->getMarkierteListenzeile()) {
        log(QStringLiteral("Aufruf von Schliessen Mit Auswahl fuer Mitglied"));
        emit mitgliedAusgewaehlt(mitglied);
        accept();
    } else if (ExternerJuror *juror = externeListe->getMarkierteListenzeile()) {
        log(QStringLiteral("Aufruf von Schliessen Mit Auswahl fuer Externen Juror"));
        emit externerJurorAusgewaehlt(juror);
        accept();
    }
}

void JurorHinzufuegenDialog::schliessenOhneAuswahl()
{
    log(QStringLiteral("Aufruf von Schliessen Ohne Auswahl"));
    reject();
}

void JurorHinzufuegenDialog::doubleClick(Mitglied *, int)
{
    schliessenMitAuswahl();
}

void JurorHinzufuegenDialog::doubleClick(ExternerJuror *, int)
{
    schliessenMitAuswahl();
}

void JurorHinzufuegenDialog::keyPressEvent(QKeyEvent *event)
{
    bool genutzt = false;
    // The active list sees the key first, so the arrow keys move in it while the focus stays in a
    // search field.
    if (mitgliederAktiv)
        genutzt = mitgliederliste->handleNavigationKey(event);
    else if (externeAktiv)
        genutzt = externeListe->handleNavigationKey(event);
    // Alt+M and Alt+E reaching the dialog itself (not through a search field) are handled here; a
    // plain M or E is dropped.
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_M:
        if (alt)
            aktiviereMitgliederListe();
        return;
    case Qt::Key_E:
        if (alt)
            aktiviereExterneJurorenListe();
        return;
    case Qt::Key_Return:
        // Return takes the marked row of the active list, or searches when no list is active.
        if (mitgliederAktiv || externeAktiv)
            schliessenMitAuswahl();
        else
            suchWidget->suche();
        return;
    default:
        if (!genutzt)
            QWidget::keyPressEvent(event);
    }
}
