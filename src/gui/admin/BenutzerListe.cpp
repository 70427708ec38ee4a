/*
 * Lists application users for the admin windows. columns() and defaultSort() give the base list
 * six columns and an order by user name. The three public slots hand rows straight to the base's
 * fill, append and replace.
 */
#include "BenutzerListe.h"

#include "Converters.h"

namespace {

using BL = BenutzerListeJoinModel::Row;

} // namespace

BenutzerListe::BenutzerListe(DatabaseContext *ctx)
    : TypedListWidget(QStringLiteral("BenutzerListJoinModel"))
{
    initialize(ctx);
    // The base signal carries a plain list model; qobject_cast turns it into a user row, or into
    // null for a row of another type.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(qobject_cast<BenutzerListeJoinModel *>(row), attribute);
    });
}

std::vector<ListColumn> BenutzerListe::columns(DatabaseContext *)
{
    return {{BL::benutzerBenutzername, tr("Benutzername"), 150},
            {BL::benutzerGuiBenutzer, tr("GUI"), 50, 0, new BoolConverter()},
            {BL::benutzerWebBenutzer, tr("Web"), 50, 0, new BoolConverter()},
            {BL::mitgliedMitgliedsNummerKomplett, tr("Mitgliedsnummer"), 150},
            {BL::mitgliedVorname, tr("Vorname"), 150},
            {BL::mitgliedNachname, tr("Nachname"), 150}};
}

std::vector<ListSortKey> BenutzerListe::defaultSort() const
{
    return {{BL::benutzerBenutzername}};
}

void BenutzerListe::setzeBenutzerListe(std::vector<BenutzerListeJoinModel *> rows)
{
    setzeListe(std::move(rows));
}

void BenutzerListe::fuegeBenutzerHinzu(BenutzerListeJoinModel *row)
{
    fuegeHinzu(row);
}

void BenutzerListe::benutzerWurdeBearbeitet(BenutzerListeJoinModel *row, int zeile)
{
    ersetze(row, zeile);
}
