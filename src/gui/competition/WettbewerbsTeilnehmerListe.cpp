/*
 * A list of a competition's participants, built on join rows that combine member, club and
 * participation. It sets the columns and sort keys, and reads the member or the participation out
 * of a row through the join controller.
 */
#include "WettbewerbsTeilnehmerListe.h"

#include "Converters.h"
#include "Mitglied.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeJoinController.h"

using Row = WettbewerbsTeilnahmeJoinModel::Row;

WettbewerbsTeilnehmerListe::WettbewerbsTeilnehmerListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("WettbewerbsTeilnahmeJoinModel"))
{
    // The list name also names the row type the list holds.
    initialize(context);
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(static_cast<WettbewerbsTeilnahmeJoinModel *>(row), attribute);
    });
}

std::vector<ListColumn> WettbewerbsTeilnehmerListe::columns(DatabaseContext *context)
{
    // Column titles are fixed strings here, not passed through tr.
    return {{Row::mitgliedVorname, QStringLiteral("Vorname"), 105},
            {Row::mitgliedNachname, QStringLiteral("Nachname"), 120},
            {Row::mitgliedMitgliedsNummerKomplett, QStringLiteral("Mitgliedsnummer"), 135},
            {Row::vereinName, QStringLiteral("Verein"), 120},
            {Row::mitgliedMitgliedsArt, QStringLiteral("Mitgliedsart"), 135, 0,
             new CodeValueKurzTextVariantConverter(context, QStringLiteral("Mitgliedsart"))},
            {Row::mitgliedJugend, QStringLiteral("Jugend"), 90, 0,
             new CodeValueKurzTextVariantConverter(context, QStringLiteral("Jugend"))},
            {Row::mitgliedDatumGeburt, QStringLiteral("Geburtsdatum"), 105}};
}

std::vector<ListSortKey> WettbewerbsTeilnehmerListe::defaultSort() const
{
    // Two keys in this order: first name, then last name.
    return {{Row::mitgliedVorname}, {Row::mitgliedNachname}};
}

Mitglied *WettbewerbsTeilnehmerListe::erzeugeMitglied(int row)
{
    // The member comes from the join row at that index through the join controller.
    return WettbewerbsTeilnahmeJoinController::extractMitglied(getListenzeile(row));
}

Mitglied *WettbewerbsTeilnehmerListe::getMarkiertesMitglied()
{
    // Gives null unless exactly one row is selected, so callers check for null.
    return isOneRowSelected() ? erzeugeMitglied(getSelectedRow()) : nullptr;
}

WettbewerbsTeilnahme *WettbewerbsTeilnehmerListe::erzeugeWettbewerbsTeilnahme(int row)
{
    return WettbewerbsTeilnahmeJoinController::extractWettbewerbsTeilnahme(getListenzeile(row));
}

WettbewerbsTeilnahme *WettbewerbsTeilnehmerListe::getMarkierteWettbewerbsTeilnahme()
{
    // Same rule as for the member: null unless exactly one row is selected.
    return isOneRowSelected() ? erzeugeWettbewerbsTeilnahme(getSelectedRow()) : nullptr;
}
