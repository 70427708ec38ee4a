/*
 * Lists clubs under the type name "Verein" in three columns keyed by club row attributes, sorted
 * by the full number. A double-click on a club row is passed on as a typed signal.
 */
#include "VereinsListe.h"

VereinsListe::VereinsListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("Verein"))
{
    initialize(context);
    // The cast drops rows that are not clubs, so the signal never carries null.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attributeIndex) {
        if (auto *verein = qobject_cast<Verein *>(row))
            emit doubleClicked(verein, attributeIndex);
    });
}

void VereinsListe::setzeVereinsListe(std::vector<Verein *> vereine)
{
    setzeListe(std::move(vereine));
}

std::vector<ListColumn> VereinsListe::columns(DatabaseContext *)
{
    return {
        {Verein::Row::vereinsNummerKomplett, tr("Nummer"), 100},
        {Verein::Row::name, tr("Name"), 300},
        {Verein::Row::ort, tr("Ort"), 230},
    };
}

std::vector<ListSortKey> VereinsListe::defaultSort() const
{
    return {{Verein::Row::vereinsNummerKomplett}};
}
