/*
 * Shows a competition's categories in a typed list. The constructor builds the list from the
 * columns below and passes each row double click on as the typed doubleClicked signal.
 * setzeSpartenListe hands new rows to the base list.
 */
#include "SpartenListe.h"

#include "Converters.h"

SpartenListe::SpartenListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("Sparte"))
{
    initialize(context);
    // The base signal carries the row as a plain list model. qobject_cast turns it back into the
    // category, or into null if the row is of another type.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attributeIndex) {
        emit doubleClicked(qobject_cast<Sparte *>(row), attributeIndex);
    });
}

void SpartenListe::setzeSpartenListe(std::vector<Sparte *> sparten)
{
    setzeListe(std::move(sparten));
}

std::vector<ListColumn> SpartenListe::columns(DatabaseContext *context)
{
    return {
        {Sparte::Row::name, tr("Name"), 160},
        {Sparte::Row::durchgangsModus, tr("Durchgaenge fuer"), 160, 0,
         new CodeValueKurzTextVariantConverter(context, QStringLiteral("DurchgangsModus"))},
        {Sparte::Row::inKombinationVerwendet, tr("In Kombination verwendet"), 200, 0, new BoolConverter()},
        {Sparte::Row::abkuerzung, tr("Abkuerzung"), 100},
    };
}

std::vector<ListSortKey> SpartenListe::defaultSort() const
{
    return {{Sparte::Row::name}};
}
