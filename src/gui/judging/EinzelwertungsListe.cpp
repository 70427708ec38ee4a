/*
 * Lists a picture's single scores with first name, last name and score per row; the one-argument
 * constructor delegates with the scores shown, and columns() turns the score column into a yes/no
 * column when the scores are hidden.
 */
#include "EinzelwertungsListe.h"

#include "Converters.h"

namespace {

using Row = EinzelwertungsAnzeigeJoinModel::Row;

} // namespace

EinzelwertungsListe::EinzelwertungsListe(DatabaseContext *context)
    : EinzelwertungsListe(context, true)
{
}

EinzelwertungsListe::EinzelwertungsListe(DatabaseContext *context, bool zeigeBewertungen)
    : TypedListWidget(QStringLiteral("EinzelwertungsAnzeigeJoinModel"))
    , zeigeBewertungen(zeigeBewertungen)
{
    // The flag is set before initialize() runs, so anything initialize() asks of columns() already
    // sees it.
    initialize(context);
}

std::vector<EinzelwertungsAnzeigeJoinModel *> EinzelwertungsListe::getListenzeilen()
{
    std::vector<EinzelwertungsAnzeigeJoinModel *> zeilen;
    // Walks the rows by index, so the vector comes back in the list's display order.
    for (int zeile = 0; zeile < getRowCount(); ++zeile)
        zeilen.push_back(getListenzeile(zeile));
    return zeilen;
}

void EinzelwertungsListe::setzeEinzelwertungsListe(std::vector<EinzelwertungsAnzeigeJoinModel *> rows)
{
    // Mostly the same jurors again, one of them with a new score: the list repaints that cell only.
    refreshListContents(std::vector<QAbstractListModel *>(rows.begin(), rows.end()));
}

std::vector<ListColumn> EinzelwertungsListe::columns(DatabaseContext *)
{
    ListColumn bewertung{Row::einzelWertungBewertung, tr("Bewertung"), 90, 1};
    // Hidden scores: sort strategy 0, and a converter that shows "Ja" or "Nein" in place of the
    // number.
    if (!zeigeBewertungen) {
        bewertung.sortStrategy = 0;
        bewertung.converter = new JaNeinVariantConverter();
    }
    return {
        {Row::personVorname, tr("Vorname"), 90},
        {Row::personNachname, tr("Nachname"), 90},
        bewertung,
    };
}
