/*
 * Builds the member table on top of the generic typed list: the columns and their widths, the
 * default sort keys, and thin slots that hand rows to the base list's replace, append and exchange
 * operations. The generic row double-click is turned into a typed member signal. The table never
 * queries members itself; its owner passes them in.
 */
#include "Mitgliederliste.h"

#include "Converters.h"

Mitgliederliste::Mitgliederliste(DatabaseContext *ctx)
    : TypedListWidget(QStringLiteral("Mitglied"))
{
    initialize(ctx);
    // A row that is not a Mitglied makes qobject_cast return null, so no signal is emitted for it.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        if (auto *mitglied = qobject_cast<Mitglied *>(row))
            emit doubleClicked(mitglied, attribute);
    });
}

// Only the two code-value columns get converters, built with ctx, that show a code value's short
// text; the other columns show the attribute as stored.
std::vector<ListColumn> Mitgliederliste::columns(DatabaseContext *ctx)
{
    using R = Mitglied::Row;
    return {
        {R::mitgliedsNummerKomplett, tr("Mitgliedsnummer"), 150},
        {R::vorname, tr("Vorname"), 135},
        {R::nachname, tr("Nachname"), 135},
        {R::mitgliedsArt, tr("Mitgliedsart"), 135, 0,
         new CodeValueKurzTextVariantConverter(ctx, QStringLiteral("Mitgliedsart"))},
        {R::jugend, tr("Jugend"), 105, 0, new CodeValueKurzTextVariantConverter(ctx, QStringLiteral("Jugend"))},
        {R::datumGeburt, tr("Geburtsdatum"), 120},
        {R::beitragBezahltBis, tr("Beitrag bezahlt bis"), 135},
    };
}

std::vector<ListSortKey> Mitgliederliste::defaultSort() const
{
    // The sort keys in this order: first name, then last name.
    return {{Mitglied::Row::vorname}, {Mitglied::Row::nachname}};
}

void Mitgliederliste::setzeMitgliederliste(std::vector<Mitglied *> mitglieder)
{
    setzeListe(std::move(mitglieder));
    clearSelection();
}

void Mitgliederliste::fuegeMitgliedHinzu(Mitglied *mitglied)
{
    fuegeHinzu(mitglied);
}

void Mitgliederliste::mitgliedWurdeBearbeitet(Mitglied *mitglied, int zeile)
{
    ersetze(mitglied, zeile);
}
