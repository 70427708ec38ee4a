/*
 * Lists the jury assignments of a competition, one JuriertBeiPersonJoinModel row each. The columns
 * are defined here, and code values and keypad status are shown through converters. Generic
 * double-clicks are passed on as a typed signal.
 */
#include "JuriertBeiListe.h"

#include "Converters.h"
#include "TastaturZuordnungsDialog.h"

using Row = JuriertBeiPersonJoinModel::Row;

JuriertBeiListe::JuriertBeiListe(DatabaseContext *context, WettbewerbsCache *cache)
    : TypedListWidget(QStringLiteral("JuriertBeiPersonJoinModel"))
    , cache(cache)
{
    initialize(context);
    // The static_cast relies on every row being a JuriertBeiPersonJoinModel, which is the type
    // this typed list is filled with through setzeJuriertBeiListe.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(static_cast<JuriertBeiPersonJoinModel *>(row), attribute);
    });
}

void JuriertBeiListe::setzeJuriertBeiListe(std::vector<JuriertBeiPersonJoinModel *> rows)
{
    setzeListe(std::move(rows));
}

std::vector<ListColumn> JuriertBeiListe::columns(DatabaseContext *context)
{
    // Art and Staat hold code-value ids and are shown as the short text of their code list. The
    // Hat Tastatur column reads the assignment id, and its converter turns that id into the keypad
    // display.
    return {{Row::juriertBeiArt, tr("Art"), 100, 0,
             new CodeValueKurzTextVariantConverter(context, QStringLiteral("JuriertBeiArt"))},
            {Row::personVorname, tr("Vorname"), 110},
            {Row::personNachname, tr("Nachname"), 110},
            {Row::personOrt, tr("Ort"), 105},
            {Row::personStaat, tr("Staat"), 100, 0, new CodeValueKurzTextVariantConverter(context, QStringLiteral("Staat"))},
            {Row::juriertBeiSpartenString, tr("Sparten"), 100},
            {Row::juriertBeiId, tr("Hat Tastatur"), 120, 0, new TastaturZuordnungVariantConverter(context)}};
}

std::vector<ListSortKey> JuriertBeiListe::defaultSort() const
{
    // Two keys, in this order: first name, then last name.
    return {{Row::personVorname}, {Row::personNachname}};
}
