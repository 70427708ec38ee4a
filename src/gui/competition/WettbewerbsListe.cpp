/*
 * A competition list whose column layout and sort keys are given here, and whose generic row
 * double-click is re-emitted as a typed signal.
 */
#include "WettbewerbsListe.h"

WettbewerbsListe::WettbewerbsListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("Wettbewerb"))
{
    initialize(context);
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        // The list holds only Wettbewerb rows, so the downcast holds.
        emit doubleClicked(static_cast<Wettbewerb *>(row), attribute);
    });
}

void WettbewerbsListe::setzeWettbewerbsListe(std::vector<Wettbewerb *> rows)
{
    setzeListe(std::move(rows));
}

std::vector<ListColumn> WettbewerbsListe::columns(DatabaseContext *)
{
    return {{Wettbewerb::Row::nummer, tr("Nummer"), 150},
            {Wettbewerb::Row::name, tr("Name"), 300},
            {Wettbewerb::Row::ort, tr("Ort"), 150},
            {Wettbewerb::Row::datum, tr("Datum"), 100}};
}

std::vector<ListSortKey> WettbewerbsListe::defaultSort() const
{
    // Two keys in this order: name in its default order, then date descending.
    return {{Wettbewerb::Row::name}, {Wettbewerb::Row::datum, Qt::DescendingOrder}};
}
