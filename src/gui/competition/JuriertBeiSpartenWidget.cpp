/*
 * Lists the categories of one jury assignment and lets the user add, view and delete them. Each
 * category is a SpartenJurierung row linking the assignment's id to a category id. Adding and
 * deleting write to the database at once and then reload the whole list. Button states depend on
 * three things: the list selection, the editierbar flag, whether the assignment is stored, and its
 * alleSparten flag, whose changes arrive as a signal.
 */
#include "JuriertBeiSpartenWidget.h"

#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "EditDialog.h"
#include "GuardedCall.h"
#include "JuriertBei.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteAuswahlDialog.h"
#include "SparteBearbeitenDialog.h"
#include "SparteController.h"
#include "SpartenJurierung.h"
#include "SpartenJurierungController.h"
#include "SpartenListe.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using controllers::Owned;
using controllers::own;
using controllers::release;

namespace {

// The rows of one pair (assignment, category): exact, unfiltered.
std::vector<SpartenJurierung *> zuordnungen(DatabaseContext *context, qlonglong juriertBeiId, qlonglong sparteId)
{
    // Matches on both ids, so the result is empty when the pair does not exist. It is the basis of
    // the duplicate check when adding and the lookup when deleting.
    return SpartenJurierungController().findExact(
        context, {{QStringLiteral("juriertBei"), QVariant(juriertBeiId)}, {QStringLiteral("sparte"), QVariant(sparteId)}});
}

} // namespace

JuriertBeiSpartenWidget::JuriertBeiSpartenWidget(DatabaseContext *context, Wettbewerb *wettbewerb,
                                                 Jurierung *jurierung, JuriertBei *juriertBei, bool editierbar)
    : context(context)
    , wettbewerb(wettbewerb)
    , jurierung(jurierung)
    , juriertBei(juriertBei)
    , editierbar(editierbar)
{
    auto *layout = new QHBoxLayout(this);
    liste = new SpartenListe(context);
    layout->addWidget(liste);
    auto *buttons = new QWidget();
    auto *spalte = new QVBoxLayout(buttons);
    hinzufuegenButton = new QPushButton(tr("Hi&nzufuegen"));
    ansehenButton = new QPushButton(tr("&Ansehen"));
    loeschenButton = new QPushButton(tr("&Loeschen"));
    spalte->addWidget(hinzufuegenButton, 32);
    spalte->addWidget(ansehenButton, 0);
    spalte->addWidget(loeschenButton, 0);
    spalte->addStretch();
    layout->addWidget(buttons);
    connect(hinzufuegenButton, &QPushButton::clicked, this, &JuriertBeiSpartenWidget::oeffneNeueSparteDialog);
    connect(ansehenButton, &QPushButton::clicked, this, &JuriertBeiSpartenWidget::oeffneSparteAnsehenDialog);
    connect(loeschenButton, &QPushButton::clicked, this, &JuriertBeiSpartenWidget::loescheSpartenJurierung);

    // The first row is selected before the selection model is connected, so this selection sends
    // nothing here. The explicit aktualisiereButtons call that follows covers it.
    ladeSparten();
    if (liste->getRowCount() > 0)
        liste->selectRow(0);
    aktualisiereButtons();
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &JuriertBeiSpartenWidget::spartenSelectionChanged);
    // Toggling "all categories" in the assignment enables or disables the buttons right away.
    connect(juriertBei, &JuriertBei::alleSpartenChanged, this, &JuriertBeiSpartenWidget::aktualisiereButtons);
}

SpartenListe *JuriertBeiSpartenWidget::getSpartenListe() const
{
    return liste;
}

void JuriertBeiSpartenWidget::log(const QString &text, int level)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("JuriertBeiSpartenWidget"), level, text);
}

void JuriertBeiSpartenWidget::ladeSparten()
{
    runGuarded(this, [this] {
        // Holds the found categories until release hands them to the list. Link rows without a
        // category, or whose category is not found, are skipped. The own() around the link rows
        // frees them when the loop ends.
        Owned<Sparte> sparten;
        for (const auto &zeile : own(SpartenJurierungController().findByJuriertBei(context, juriertBei)))
            if (zeile->hasSparte())
                if (Sparte *sparte = SparteController().findById(context, zeile->getSparte()))
                    sparten.emplace_back(sparte);
        liste->setzeSpartenListe(release(sparten));
    });
    // A refill clears the selection without announcing it.
    aktualisiereButtons();
}

void JuriertBeiSpartenWidget::aktualisiereButtons()
{
    // An unset flag counts as false, so an assignment that was never given the flag still offers
    // the actions.
    const bool alle = juriertBei->hasAlleSparten() && juriertBei->getAlleSparten();
    const bool eine = liste->isOneRowSelected();
    // Rows of an assignment are only written once it is stored.
    hinzufuegenButton->setEnabled(!alle && editierbar && juriertBei->hasId());
    // Viewing needs only a single selected row, not editierbar.
    ansehenButton->setEnabled(!alle && eine);
    loeschenButton->setEnabled(!alle && editierbar && eine);
}

void JuriertBeiSpartenWidget::spartenSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void JuriertBeiSpartenWidget::oeffneNeueSparteDialog()
{
    log(QStringLiteral("Aufruf von Neue SpartenJurierung"));
    runGuarded(this, [this] {
        // A null result means the selection was cancelled; the unique_ptr frees only the vector
        // itself.
        std::unique_ptr<std::vector<Sparte *>> gewaehlt(SparteAuswahlDialog::waehleSparte(this, context, wettbewerb, false));
        if (!gewaehlt)
            return;
        log(QStringLiteral("Sparte ausgewaehlt"), 4);
        const Owned<Sparte> sparten = own(*gewaehlt);
        // Only the first chosen category is used, and any others are freed along with sparten. An
        // empty choice or an unstored assignment ends here without a message.
        if (sparten.empty() || !juriertBei->hasId())
            return;
        const qlonglong sparteId = sparten.front()->getId();
        // This check is what keeps each (assignment, category) pair unique, and the delete step
        // relies on that.
        if (!own(zuordnungen(context, juriertBei->getId(), sparteId)).empty()) {
            context->log(QStringLiteral("Fehlermeldung"), QStringLiteral("JuriertBeiSparteWidget"), 7,
                         QStringLiteral("Sparte schon Juror zugeordnet"));
            DialogSeam::critical(this, tr("Zuordnung schon vorhanden"), tr("Die Sparte ist dem Juror bereits zugeordnet."));
            return;
        }
        SpartenJurierung neu;
        neu.setJuriertBei(juriertBei->getId());
        neu.setSparte(sparteId);
        SpartenJurierungController().save(context, &neu);
        ladeSparten();
        // After the reload the selection is empty, so the last row is selected.
        if (liste->getRowCount() > 0)
            liste->selectRow(liste->getRowCount() - 1);
    });
}

void JuriertBeiSpartenWidget::oeffneSparteAnsehenDialog()
{
    log(QStringLiteral("Aufruf von Sparte Ansehen"));
    if (!liste->isOneRowSelected())
        return;
    log(QStringLiteral("==> Eine Zeile markiert"));
    // The index is read before the dialog opens. The lambda captures it by reference, which is
    // valid because it runs within this call.
    const int zeile = liste->getSelectedRow();
    runGuarded(this, [&] {
        // The dialog deletes itself when it closes.
        auto *dialog = new SparteBearbeitenDialog(this, ANSEHEN, context, liste->getListenzeile(zeile), wettbewerb,
                                                  jurierung, zeile);
        dialog->exec();
    });
}

void JuriertBeiSpartenWidget::loescheSpartenJurierung()
{
    log(QStringLiteral("Aufruf von Loesche SpartenJurierung"));
    if (!liste->isOneRowSelected())
        return;
    log(QStringLiteral("==> Eine Zeile markiert"));
    const int zeile = liste->getSelectedRow();
    runGuarded(this, [&] {
        Sparte *sparte = liste->getListenzeile(zeile);
        // If the row has no category or the assignment has no id, nothing is deleted and the list
        // is left unchanged.
        if (!sparte || !juriertBei->hasId())
            return;
        const Owned<SpartenJurierung> vorhanden = own(zuordnungen(context, juriertBei->getId(), sparte->getId()));
        // Only the first match is removed. Because adding blocks duplicates, that is at most one
        // row.
        if (!vorhanden.empty())
            SpartenJurierungController().remove(context, vorhanden.front().get());
        ladeSparten();
        // The same index is asked for again, so the next category takes the deleted one's place.
        // For example, deleting index 2 of 3 leaves only indexes 0 and 1, so the last row is
        // chosen instead.
        liste->selectRowOrLast(zeile);
    });
}
