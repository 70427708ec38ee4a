/*
 * Shows the member's photographic titles in a FotographischeTitelListe, with add, edit and delete
 * buttons in a column to its right. The titles are loaded once at construction, each marked as the
 * member's highest title or not. Adding and editing go through a modal TitelBearbeitenDialog whose
 * signals feed the new or changed title into the list; deleting asks first and then removes it
 * from the list. The buttons follow editierbar and the list's selection, recomputed on every
 * selection change.
 */
#include "MitgliedTitelWidget.h"

#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "FotographischeTitelListe.h"
#include "FotographischerTitelController.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "TitelBearbeitenDialog.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// Location tag passed to ctx->log for this file's log lines.
const QString kLocation = QStringLiteral("MitgliedTitelWidget");

} // namespace

MitgliedTitelWidget::MitgliedTitelWidget(DatabaseContext *ctx, Mitglied *mitglied, bool editierbar)
    : ctx(ctx)
    , mitglied(mitglied)
    , liste(new FotographischeTitelListe(ctx))
    , hinzufuegen(new QPushButton(tr("&Hinzufuegen")))
    , bearbeiten(new QPushButton(tr("&Bearbeiten")))
    , loeschen(new QPushButton(tr("&Loeschen")))
    , editierbar(editierbar)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(liste, 1);
    auto *knoepfe = new QWidget();
    auto *spalte = new QVBoxLayout(knoepfe);
    spalte->addWidget(hinzufuegen);
    spalte->addWidget(bearbeiten);
    spalte->addWidget(loeschen);
    spalte->addStretch(1);
    layout->addWidget(knoepfe);
    connect(hinzufuegen, &QPushButton::clicked, this, &MitgliedTitelWidget::oeffneNeuenTitelDialog);
    connect(bearbeiten, &QPushButton::clicked, this, &MitgliedTitelWidget::oeffneTitelBearbeitenDialog);
    connect(loeschen, &QPushButton::clicked, this, &MitgliedTitelWidget::loescheTitel);

    // Loads before setting the buttons, so the first enable state reflects the filled list.
    ladeTitel();
    aktualisiereButtons();
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MitgliedTitelWidget::titelSelectionChanged);
}

FotographischeTitelListe *MitgliedTitelWidget::getTitelListe() const
{
    return liste;
}

void MitgliedTitelWidget::ladeTitel()
{
    runGuarded(this, [this] {
        // A title is marked only when the member has a highest title and the title has an id equal
        // to it; titles without an id are never marked.
        std::vector<FotographischerTitel *> titel = FotographischerTitelController().findByMitglied(ctx, mitglied);
        for (FotographischerTitel *t : titel)
            t->setHoechsterTitel(mitglied->hasHoechsterTitel() && t->hasId()
                                 && t->getId() == mitglied->getHoechsterTitel());
        liste->setzeListe(titel);
    });
}

void MitgliedTitelWidget::aktualisiereButtons()
{
    hinzufuegen->setEnabled(editierbar);
    // Edit and delete need exactly one selected row as well as an editable tab.
    bearbeiten->setEnabled(editierbar && liste->isOneRowSelected());
    loeschen->setEnabled(editierbar && liste->isOneRowSelected());
}

void MitgliedTitelWidget::titelSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void MitgliedTitelWidget::oeffneNeuenTitelDialog()
{
    log(QStringLiteral("Aufruf von Oeffne Neuen Titel"));
    // NEU mode with no title and row 0; the unique_ptr destroys the dialog when this method
    // returns after exec.
    std::unique_ptr<TitelBearbeitenDialog> dialog(new TitelBearbeitenDialog(this, NEU, ctx, nullptr, mitglied, 0));
    connect(dialog.get(), &TitelBearbeitenDialog::neuerTitelHinzugefuegt, liste,
            &FotographischeTitelListe::fuegeTitelHinzu);
    // Runs modally; a title added during it reaches the list through the connected signal.
    dialog->exec();
}

void MitgliedTitelWidget::oeffneTitelBearbeitenDialog()
{
    log(QStringLiteral("Aufruf von Titel Bearbeiten"));
    if (!liste->isOneRowSelected())
        return;
    // The row goes to the dialog so that its titelWurdeBearbeitet signal can tell the list which
    // row changed.
    const int zeile = liste->getSelectedRow();
    std::unique_ptr<TitelBearbeitenDialog> dialog(
        new TitelBearbeitenDialog(this, BEARBEITEN, ctx, liste->getMarkierteListenzeile(), mitglied, zeile));
    connect(dialog.get(), &TitelBearbeitenDialog::titelWurdeBearbeitet, liste,
            &FotographischeTitelListe::titelWurdeBearbeitet);
    dialog->exec();
}

void MitgliedTitelWidget::loescheTitel()
{
    log(QStringLiteral("Aufruf von Loesche Titel"));
    if (!liste->isOneRowSelected())
        return;
    log(QStringLiteral("==> Eine Zeile markiert"));
    FotographischerTitel *titel = liste->getMarkierteListenzeile();
    const int zeile = liste->getSelectedRow();
    // No title behind the selected row ends the deletion without asking.
    if (!titel)
        return;
    // One pass: a "%2" inside the title stays as typed.
    const QString frage = tr("Wollen Sie den fotographischen Titel %1 des Mitglieds %2 %3 wirklich loeschen?")
                              .arg(titel->hasTitel() ? titel->getTitel() : QString(),
                                   mitglied->hasVorname() ? mitglied->getVorname() : QString(),
                                   mitglied->hasNachname() ? mitglied->getNachname() : QString());
    // Only an answer of Yes removes the title, from the list at the remembered row.
    if (DialogSeam::question(this, tr("Titel wirklich loeschen?"), frage) == QMessageBox::Yes)
        liste->loescheTitel(titel, zeile);
}

void MitgliedTitelWidget::log(const QString &text)
{
    // Category "Dialog" at level 7, tagged with this file's location.
    ctx->log(QStringLiteral("Dialog"), kLocation, 7, text);
}
