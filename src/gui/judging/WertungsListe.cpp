/*
 * Lists pictures joined with member, club, division, round and score, one row each, in a typed
 * list widget. Double clicks are passed on with the row cast to its join type. When a picture has
 * been edited, its row is fetched again from the database and put back at the same index. The
 * column set and the default order are fixed here.
 */
#include "WertungsListe.h"

#include "Bild.h"
#include "BilderSucheJoinController.h"
#include "BilderSucheJoinSearchModel.h"
#include "Converters.h"
#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "Owned.h"

#include <memory>

using controllers::Owned;
using controllers::own;

namespace {

using Row = BilderSucheJoinModel::Row;

} // namespace

WertungsListe::WertungsListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("BilderSucheJoinModel"))
{
    initialize(context);
    // qobject_cast gives null when the clicked row is not a BilderSucheJoinModel, so receivers may
    // get a null row.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attributeIndex) {
        emit doubleClicked(qobject_cast<BilderSucheJoinModel *>(row), attributeIndex);
    });
}

void WertungsListe::setzeListe(std::vector<BilderSucheJoinModel *> rows)
{
    TypedListWidget::setzeListe(std::move(rows));
}

void WertungsListe::fuegeBildHinzu(BilderSucheJoinModel *row)
{
    fuegeHinzu(row);
}

void WertungsListe::bildWurdeBearbeitet(Bild *bild, int row)
{
    // The round id is taken before the row is removed, because after removeRow the old row can no
    // longer be read.
    BilderSucheJoinModel *alt = getListenzeile(row);
    const bool mitDurchgang = alt && alt->hasDurchgangId();
    const qlonglong durchgang = mitDurchgang ? alt->getDurchgangId() : 0;
    tableModel->removeRow(row);
    runGuarded(this, [&] {
        BilderSucheJoinSearchModel suche;
        suche.setBildId(bild->getId());
        // The picture's row of the same round, not any of its rounds.
        if (mitDurchgang)
            suche.setDurchgangId(durchgang);
        Owned<BilderSucheJoinModel> gefunden = own(BilderSucheJoinController().search(context, &suche));
        // Only exactly one match is put back; with none or several, the row stays removed and
        // nothing is selected.
        if (gefunden.size() == 1) {
            tableModel->insertRow(gefunden.front().release(), row);
            selectRow(row);
        }
    });
}

std::vector<ListColumn> WertungsListe::columns(DatabaseContext *context)
{
    return {
        {Row::mitgliedVorname, tr("Vorname"), 110},
        {Row::mitgliedNachname, tr("Nachname"), 110},
        {Row::mitgliedMitgliedsNummerKomplett, tr("Mitgliedsnr."), 100},
        {Row::vereinName, tr("Verein"), 120},
        {Row::sparteName, tr("Sparte"), 90},
        {Row::durchgangArt, tr("Durchgang"), 100, 0, new DurchgangsNameVariantConverter(context)},
        {Row::wertungBewertung, tr("Pkt."), 50, 1},
        {Row::bildThemenbereich, tr("Themenbereich"), 115},
        {Row::bildTitel, tr("Titel"), 145},
    };
}

std::vector<ListSortKey> WertungsListe::defaultSort() const
{
    // Stable: the last key is the main order.
    return {{Row::bildTitel},
            {Row::wertungBewertung},
            {Row::durchgangArt},
            {Row::mitgliedMitgliedsNummerKomplett},
            {Row::mitgliedVorname},
            {Row::mitgliedNachname}};
}
