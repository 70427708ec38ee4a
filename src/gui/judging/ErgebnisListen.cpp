/*
 * Gives each of the four result lists its columns, its default sort keys and its typed
 * double-click signal. setzeListe forwards to the shared ErgebnisListe::setzeErgebnisse, which
 * sorts the rows and ranks them. Each constructor first calls initialize(ctx) and then connects
 * the base's untyped double click to its typed signal through leiteDoppelklickWeiter. A user of
 * the list can then connect to the signal of its exact row class. Rang is the first column and
 * Punkte the last in every list, while the columns between them differ from list to list.
 */
#include "ErgebnisListen.h"

namespace {

// The typed double-click signal of a list: the base relays the row and the clicked attribute.
template <class Liste, class Row>
void leiteDoppelklickWeiter(Liste *liste, void (Liste::*signal)(Row *, int))
{
    // The lambda is bound to the list as its context, so it goes when the list goes. qobject_cast
    // turns the base row into the list's row class; a row of any other class is ignored and no
    // signal is sent.
    QObject::connect(liste, &ListWidget::rowDoubleClicked, liste, [liste, signal](QAbstractListModel *row, int attribut) {
        if (auto *typed = qobject_cast<Row *>(row))
            emit(liste->*signal)(typed, attribut);
    });
}

} // namespace

TeilnehmerWertungsListe::TeilnehmerWertungsListe(DatabaseContext *ctx)
    : ErgebnisListe(QStringLiteral("TeilnehmerWertungsListeJoinModel"))
{
    initialize(ctx);
    leiteDoppelklickWeiter(this, &TeilnehmerWertungsListe::doubleClicked);
}

void TeilnehmerWertungsListe::setzeListe(std::vector<TeilnehmerWertungsListeJoinModel *> rows)
{
    // The vector is moved on, not copied; after this call the rows carry the ranks set for this
    // fill.
    setzeErgebnisse(std::move(rows));
}

std::vector<ListColumn> TeilnehmerWertungsListe::columns(DatabaseContext *)
{
    using R = TeilnehmerWertungsListeJoinModel::Row;
    // Rang shows the value setzeErgebnisse writes into each row on every fill, which overwrites
    // what the row held before.
    return {{R::wertungRang, tr("Rang"), 60, 1},
            {R::mitgliedVorname, tr("Vorname"), 105},
            {R::mitgliedNachname, tr("Nachname"), 105},
            {R::mitgliedMitgliedsNummerKomplett, tr("Mitgliedsnummer"), 110},
            {R::vereinName, tr("Verein"), 150},
            {R::sparteName, tr("Sparte"), 100},
            {R::wertungPunkte, tr("Punkte"), 80, 1}};
}

std::vector<ListSortKey> TeilnehmerWertungsListe::defaultSort() const
{
    using R = TeilnehmerWertungsListeJoinModel::Row;
    // Punkte is the only key sorted in descending order; this per-category list also keys on
    // Sparte.
    return {{R::mitgliedVorname}, {R::mitgliedNachname}, {R::sparteName}, {R::wertungPunkte, Qt::DescendingOrder}};
}

TeilnehmerKombinationsWertungsListe::TeilnehmerKombinationsWertungsListe(DatabaseContext *ctx)
    : ErgebnisListe(QStringLiteral("TeilnehmerKombinationsWertungsListeJoinModel"))
{
    initialize(ctx);
    leiteDoppelklickWeiter(this, &TeilnehmerKombinationsWertungsListe::doubleClicked);
}

void TeilnehmerKombinationsWertungsListe::setzeListe(std::vector<TeilnehmerKombinationsWertungsListeJoinModel *> rows)
{
    setzeErgebnisse(std::move(rows));
}

std::vector<ListColumn> TeilnehmerKombinationsWertungsListe::columns(DatabaseContext *)
{
    using R = TeilnehmerKombinationsWertungsListeJoinModel::Row;
    // Here Verein and Mitgliedsnummer come before the names, and there is no Sparte column.
    return {{R::wertungRang, tr("Rang"), 60, 1},
            {R::vereinName, tr("Verein"), 150},
            {R::mitgliedMitgliedsNummerKomplett, tr("Mitgliedsnummer"), 110},
            {R::mitgliedVorname, tr("Vorname"), 105},
            {R::mitgliedNachname, tr("Nachname"), 105},
            {R::wertungPunkte, tr("Punkte"), 80, 1}};
}

std::vector<ListSortKey> TeilnehmerKombinationsWertungsListe::defaultSort() const
{
    using R = TeilnehmerKombinationsWertungsListeJoinModel::Row;
    // These are the same keys as in the per-category list, without Sparte.
    return {{R::mitgliedVorname}, {R::mitgliedNachname}, {R::wertungPunkte, Qt::DescendingOrder}};
}

VereinsWertungsListe::VereinsWertungsListe(DatabaseContext *ctx)
    : ErgebnisListe(QStringLiteral("VereinsWertungsListeJoinModel"))
{
    initialize(ctx);
    leiteDoppelklickWeiter(this, &VereinsWertungsListe::doubleClicked);
}

void VereinsWertungsListe::setzeListe(std::vector<VereinsWertungsListeJoinModel *> rows)
{
    setzeErgebnisse(std::move(rows));
}

std::vector<ListColumn> VereinsWertungsListe::columns(DatabaseContext *)
{
    using R = VereinsWertungsListeJoinModel::Row;
    // Clubs are shown by number and name, together with their category.
    return {{R::wertungRang, tr("Rang"), 60, 1},
            {R::vereinVereinsNummerKomplett, tr("Vereinsnummer"), 110},
            {R::vereinName, tr("Vereinsname"), 150},
            {R::sparteName, tr("Sparte"), 100},
            {R::wertungPunkte, tr("Punkte"), 80, 1}};
}

std::vector<ListSortKey> VereinsWertungsListe::defaultSort() const
{
    using R = VereinsWertungsListeJoinModel::Row;
    // Keys: club name, Sparte, and Punkte in descending order.
    return {{R::vereinName}, {R::sparteName}, {R::wertungPunkte, Qt::DescendingOrder}};
}

VereinsKombinationsWertungsListe::VereinsKombinationsWertungsListe(DatabaseContext *ctx)
    : ErgebnisListe(QStringLiteral("VereinsKombinationsWertungsListeJoinModel"))
{
    initialize(ctx);
    leiteDoppelklickWeiter(this, &VereinsKombinationsWertungsListe::doubleClicked);
}

void VereinsKombinationsWertungsListe::setzeListe(std::vector<VereinsKombinationsWertungsListeJoinModel *> rows)
{
    setzeErgebnisse(std::move(rows));
}

std::vector<ListColumn> VereinsKombinationsWertungsListe::columns(DatabaseContext *)
{
    using R = VereinsKombinationsWertungsListeJoinModel::Row;
    // This is the club list without the Sparte column.
    return {{R::wertungRang, tr("Rang"), 60, 1},
            {R::vereinVereinsNummerKomplett, tr("Vereinsnummer"), 110},
            {R::vereinName, tr("Vereinsname"), 150},
            {R::wertungPunkte, tr("Punkte"), 80, 1}};
}

std::vector<ListSortKey> VereinsKombinationsWertungsListe::defaultSort() const
{
    using R = VereinsKombinationsWertungsListeJoinModel::Row;
    // These are the keys of the per-category club list, without Sparte.
    return {{R::vereinName}, {R::wertungPunkte, Qt::DescendingOrder}};
}
