/*
 * Shows a table of joined picture rows in fixed columns, sorted by title, first name and last
 * name, then by score with the best first. The constructor binds the widget to a context and
 * relays row double-clicks as the typed doubleClicked signal, dropping rows of any other model
 * type. Rows are added, removed or read anew in place, and a selection is set afterwards.
 */
#include "BildListe.h"

#include "Bild.h"
#include "BilderListeJoinController.h"
#include "BilderListeJoinSearchModel.h"
#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "Owned.h"

using controllers::Owned;
using controllers::own;

BildListe::BildListe(DatabaseContext *ctx)
    : TypedListWidget(QStringLiteral("BilderListeJoinModel"))
{
    initialize(ctx);
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribut) {
        if (auto *zeile = qobject_cast<BilderListeJoinModel *>(row))
            emit doubleClicked(zeile, attribut);
    });
}

std::vector<ListColumn> BildListe::columns(DatabaseContext *)
{
    using R = BilderListeJoinModel::Row;
    return {{R::mitgliedVorname, tr("Vorname"), 120},
            {R::mitgliedNachname, tr("Nachname"), 120},
            {R::mitgliedMitgliedsNummerKomplett, tr("Mitgliedsnr."), 90},
            {R::vereinName, tr("Verein"), 120},
            {R::sparteName, tr("Sparte"), 90},
            {R::bildBewertungString, tr("Bewertung"), 90, 4},
            {R::bildThemenbereich, tr("Themenbereich"), 120},
            {R::bildTitel, tr("Titel"), 150}};
}

std::vector<ListSortKey> BildListe::defaultSort() const
{
    using R = BilderListeJoinModel::Row;
    return {{R::bildTitel}, {R::mitgliedVorname}, {R::mitgliedNachname}, {R::bildBewertungString, Qt::DescendingOrder}};
}

void BildListe::setzeListe(std::vector<BilderListeJoinModel *> zeilen)
{
    TypedListWidget::setzeListe(std::move(zeilen));
}

void BildListe::fuegeBildHinzu(BilderListeJoinModel *zeile)
{
    fuegeHinzu(zeile);
}

void BildListe::entferneListenzeile(int zeile)
{
    removeRow(zeile);
    selectRowOrLast(zeile);
}

// The old row is removed first. It returns at the same index, selected, only when the search by
// picture id finds exactly one row, whose ownership passes to the table model. Zero or several
// matches leave the row out and nothing selected.
void BildListe::bildWurdeBearbeitet(Bild *bild, int zeile)
{
    removeRow(zeile);
    clearSelection();
    runGuarded(this, [&] {
        BilderListeJoinSearchModel kriterien;
        kriterien.setBildId(bild->getId());
        Owned<BilderListeJoinModel> gefunden = own(BilderListeJoinController().search(context, &kriterien));
        if (gefunden.size() == 1) {
            getTableModel()->insertRow(gefunden.front().release(), zeile);
            selectRow(zeile);
        }
    });
}
