/*
 * Lists each participant's picture count per category in five columns. The rows are sorted by
 * category name, then first name, then last name. The count is shown in the bildId column, which
 * is headed "Anzahl Bilder".
 */
#include "TeilnehmerStatusListe.h"

using Row = BilderListeJoinModel::Row;

TeilnehmerStatusListe::TeilnehmerStatusListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("BilderListeJoinModel"))
{
    initialize(context);
}

std::vector<ListColumn> TeilnehmerStatusListe::columns(DatabaseContext *)
{
    return {{Row::mitgliedVorname, QStringLiteral("Vorname"), 105},
            {Row::mitgliedNachname, QStringLiteral("Nachname"), 120},
            {Row::mitgliedMitgliedsNummerKomplett, QStringLiteral("Mitgliedsnummer"), 135},
            {Row::sparteName, QStringLiteral("Sparte"), 120},
            {Row::bildId, QStringLiteral("Anzahl Bilder"), 105}};
}

std::vector<ListSortKey> TeilnehmerStatusListe::defaultSort() const
{
    return {{Row::sparteName}, {Row::mitgliedVorname}, {Row::mitgliedNachname}};
}
