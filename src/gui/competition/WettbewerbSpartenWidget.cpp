/*
 * Shows the competition's categories in a list with a column of buttons beside it, and opens the
 * category dialog to add, view or edit one. The list is loaded through the category controller and
 * reloaded after a dialog that was accepted. After each change the buttons are recomputed from
 * three things: the competition status, the editable flag and whether exactly one row is marked.
 * Deleting a category is refused while pictures, jurors or results in its rounds are attached to
 * it. Otherwise it asks for confirmation, then removes the rounds, the participant and club
 * results and the category in one transaction.
 */
#include "WettbewerbSpartenWidget.h"

#include "Bild.h"
#include "BildController.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "EditDialog.h"
#include "GuardedCall.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteBearbeitenDialog.h"
#include "SparteController.h"
#include "SpartenJurierung.h"
#include "SpartenJurierungController.h"
#include "SpartenListe.h"
#include "TeilnehmerWertung.h"
#include "TeilnehmerWertungController.h"
#include "Transaktion.h"
#include "VereinsWertung.h"
#include "VereinsWertungController.h"
#include "Wertung.h"
#include "WertungController.h"
#include "Wettbewerb.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using controllers::own;
using controllers::raw;

// The list is built in the initializer list so the layout below can take it. The categories are
// loaded and row 0 is marked before the selection signal is connected, so that first mark does not
// reach spartenSelectionChanged. For that reason aktualisiereButtons is called explicitly.
WettbewerbSpartenWidget::WettbewerbSpartenWidget(DatabaseContext *context, Wettbewerb *wettbewerb,
                                                 Jurierung *jurierung, bool editierbar)
    : context(context)
    , wettbewerb(wettbewerb)
    , jurierung(jurierung)
    , editierbar(editierbar)
    , liste(new SpartenListe(context))
{
    auto *buttons = new QWidget();
    auto *buttonLayout = new QVBoxLayout(buttons);
    hinzufuegenButton = new QPushButton(tr("Hi&nzufuegen"));
    ansehenButton = new QPushButton(tr("&Ansehen"));
    bearbeitenButton = new QPushButton(tr("&Bearbeiten"));
    loeschenButton = new QPushButton(tr("&Loeschen"));
    buttonLayout->addWidget(hinzufuegenButton, 0, Qt::AlignTop);
    buttonLayout->addWidget(ansehenButton);
    buttonLayout->addWidget(bearbeitenButton);
    buttonLayout->addWidget(loeschenButton);
    // The closing stretch keeps the four buttons together at the top of the column instead of
    // spreading them down its height.
    buttonLayout->addStretch(0);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(liste);
    layout->addWidget(buttons);
    connect(hinzufuegenButton, &QPushButton::clicked, this, &WettbewerbSpartenWidget::oeffneNeueSparteDialog);
    connect(ansehenButton, &QPushButton::clicked, this, &WettbewerbSpartenWidget::oeffneSparteAnsehenDialog);
    connect(bearbeitenButton, &QPushButton::clicked, this, &WettbewerbSpartenWidget::oeffneSparteBearbeitenDialog);
    connect(loeschenButton, &QPushButton::clicked, this, &WettbewerbSpartenWidget::loescheSparte);

    ladeSparten();
    if (liste->getRowCount() > 0)
        liste->selectRow(0);
    aktualisiereButtons();
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WettbewerbSpartenWidget::spartenSelectionChanged);
    connect(liste, &SpartenListe::doubleClicked, this, &WettbewerbSpartenWidget::doubleClick);
    context->log(QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbSpartenWidget"), 3,
                 QStringLiteral("Finished creating WettbewerbSpartenWidget"));
}

SpartenListe *WettbewerbSpartenWidget::getListe() const
{
    return liste;
}

void WettbewerbSpartenWidget::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("WettbewerbSpartenWidget"), 7, text);
}

void WettbewerbSpartenWidget::aktualisiereButtons()
{
    // A competition without a status counts as not ANGELEGT, so then nothing can be added, edited
    // or deleted.
    const bool neu = wettbewerb->hasStatus() &&
                     context->getCodeManager()->isCodeValue(wettbewerb->getStatus(), QStringLiteral("WettbewerbsStatus"),
                                                            QStringLiteral("ANGELEGT"));
    const bool eine = liste->isOneRowSelected();
    // Adding needs ANGELEGT and an editable widget, viewing needs only one marked row, and editing
    // and deleting need all three. Example: ANGELEGT, editierbar false, one row marked gives only
    // Ansehen enabled.
    hinzufuegenButton->setEnabled(neu && editierbar);
    ansehenButton->setEnabled(eine);
    bearbeitenButton->setEnabled(eine && neu && editierbar);
    loeschenButton->setEnabled(eine && neu && editierbar);
}

void WettbewerbSpartenWidget::ladeSparten()
{
    // Replaces the list content with the categories the controller finds for this competition,
    // guarded like the button actions.
    runGuarded(this, [this] { liste->setzeSpartenListe(SparteController().findByWettbewerb(context, wettbewerb)); });
}

Sparte *WettbewerbSpartenWidget::markierteSparte()
{
    Sparte *sparte = liste->getMarkierteListenzeile();
    if (sparte)
        log(QStringLiteral("==> Eine Zeile markiert"));
    return sparte;
}

// A new dialog is built for each call and run modally. Callers compare the exec result with 1, the
// accepted result, before they reload anything.
int WettbewerbSpartenWidget::oeffneDialog(int modus, Sparte *sparte)
{
    auto *dialog = new SparteBearbeitenDialog(this, DialogModus(modus), context, sparte, wettbewerb, jurierung, 0);
    letzterDialog = dialog;
    return dialog->exec();
}

void WettbewerbSpartenWidget::oeffneNeueSparteDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Neue Sparte"));
        // Only an accepted dialog reloads the list. The last row of the reloaded list is then
        // marked.
        if (oeffneDialog(NEU, nullptr) != 1)
            return;
        ladeSparten();
        liste->selectRow(liste->getRowCount() - 1);
    });
}

void WettbewerbSpartenWidget::oeffneSparteAnsehenDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Sparte Ansehen"));
        if (Sparte *sparte = markierteSparte())
            oeffneDialog(ANSEHEN, sparte);
    });
}

void WettbewerbSpartenWidget::oeffneSparteBearbeitenDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Sparte Bearbeiten"));
        Sparte *sparte = markierteSparte();
        if (!sparte)
            return;
        // A double click edits only where the button would: otherwise it shows.
        if (!bearbeitenButton->isEnabled()) {
            oeffneDialog(ANSEHEN, sparte);
            return;
        }
        // Reloads only when the dialog was accepted; a cancelled edit leaves the list untouched.
        if (oeffneDialog(BEARBEITEN, sparte) == 1)
            ladeSparten();
    });
}

// The row and column from the signal are ignored: the action works on the currently marked row.
void WettbewerbSpartenWidget::doubleClick(Sparte *, int)
{
    oeffneSparteBearbeitenDialog();
}

void WettbewerbSpartenWidget::loescheSparte()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Sparte Loeschen"));
        Sparte *sparte = markierteSparte();
        if (!sparte)
            return;
        // The row index is taken before anything is removed, so the mark can be placed again near
        // the same position afterwards.
        const int zeile = liste->getSelectedRow();
        const QString name = sparte->hasName() ? sparte->getName() : QString();
        const QString titel = tr("Loeschen nicht moeglich");
        // Checks run in this order: pictures, jurors, then results in any of the category's
        // rounds. The first hit shows its message and returns without changing anything.
        if (!own(BildController().findBySparte(context, sparte)).empty()) {
            DialogSeam::critical(this, titel,
                                 tr("Der Sparte %1 ist noch mindestens ein Bild zugeordnet. Sie kann daher nicht "
                                    "geloescht werden.")
                                     .arg(name));
            return;
        }
        if (!own(SpartenJurierungController().findBySparte(context, sparte)).empty()) {
            DialogSeam::critical(this, titel,
                                 tr("Der Sparte %1 ist noch mindestens ein Juror zugeordnet. Sie kann daher nicht "
                                    "geloescht werden.")
                                     .arg(name));
            return;
        }
        // The rounds are fetched once and used twice: for the result check below and for the
        // removal inside the transaction.
        const auto durchgaenge = own(DurchgangController().findBySparte(context, sparte));
        for (Durchgang *durchgang : raw(durchgaenge)) {
            if (!own(WertungController().findByDurchgang(context, durchgang)).empty()) {
                DialogSeam::critical(this, titel,
                                     tr("Einer der Durchgaenge der Sparte %1 enthaelt noch mindestens ein "
                                        "Wertungs-Objekt.  Dieser Fehler ist vermutlich interner Natur.  Bitte "
                                        "kontaktieren Sie den Administrator. ")
                                         .arg(name));
                return;
            }
        }
        // Only an explicit Yes goes on; any other answer returns with everything unchanged.
        if (DialogSeam::question(this, tr("Sparte wirklich loeschen?"),
                                 tr("Wollen Sie die Sparte %1 wirklich loeschen? \n\n").arg(name)) != QMessageBox::Yes)
            return;
        // The category, its rounds and its results go together or not at all.
        inEinerTransaktion(context, QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbSpartenWidget"), [&] {
            // Participant and club results are looked up inside the transaction. Then the rounds
            // and these results are removed, and the category itself goes last.
            const auto teilnehmer = own(TeilnehmerWertungController().findBySparte(context, sparte));
            const auto vereine = own(VereinsWertungController().findBySparte(context, sparte));
            DurchgangController().removeAll(context, raw(durchgaenge));
            TeilnehmerWertungController().removeAll(context, raw(teilnehmer));
            VereinsWertungController().removeAll(context, raw(vereine));
            SparteController().remove(context, sparte);
        });
        // The row is removed from the list directly instead of reloading it. selectRowOrLast then
        // places the mark starting from the old index.
        liste->removeRow(zeile);
        liste->selectRowOrLast(zeile);
        aktualisiereButtons();
    });
}

void WettbewerbSpartenWidget::spartenSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void WettbewerbSpartenWidget::keyPressEvent(QKeyEvent *event)
{
    // Navigation keys go to the list first; keys it does not handle fall through to the default
    // QWidget handling.
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
