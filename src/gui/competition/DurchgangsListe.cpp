/*
 * Shows a judging session's rounds, each joined with its category, as a typed list. This class
 * defines only the columns and the default order. The base TypedListWidget stores, adds and sorts
 * the rows. Row is the join model's attribute enum, and it names the attribute each column shows
 * and sorts by.
 */
#include "DurchgangsListe.h"

#include "Converters.h"

namespace {

using Row = DurchgangsListeJoinModel::Row;

} // namespace

DurchgangsListe::DurchgangsListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("Durchgang"))
{
    initialize(context);
    // Narrows the base signal's generic row to the join model. qobject_cast yields nullptr for a
    // row of any other type.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attributeIndex) {
        emit doubleClicked(qobject_cast<DurchgangsListeJoinModel *>(row), attributeIndex);
    });
}

void DurchgangsListe::setzeListe(std::vector<DurchgangsListeJoinModel *> rows)
{
    TypedListWidget::setzeListe(std::move(rows));
}

void DurchgangsListe::fuegeDurchgangHinzu(DurchgangsListeJoinModel *row)
{
    fuegeHinzu(row);
}

void DurchgangsListe::durchgangWurdeBearbeitet(DurchgangsListeJoinModel *row, int index)
{
    // Removing and then inserting at the same index keeps the edited row where it was, instead of
    // moving it to the end.
    tableModel->removeRow(index);
    tableModel->insertRow(row, index);
    selectRow(index);
}

std::vector<ListColumn> DurchgangsListe::columns(DatabaseContext *context)
{
    // Code columns hold code ids. Each converter shows the short text of the code for its own code
    // type in place of the id.
    const auto kurzText = [context](const char *codeType) {
        return new CodeValueKurzTextVariantConverter(context, QString::fromLatin1(codeType));
    };
    // Each entry names the attribute, the header text and a width. The code columns add 0 and
    // their converter.
    return {
        {Row::sparteName, tr("Sparte"), 90},
        {Row::durchgangJugend, tr("Jugend"), 70, 0, kurzText("Jugend")},
        {Row::durchgangArt, tr("Art"), 200, 0, kurzText("DurchgangsArt")},
        {Row::durchgangStatus, tr("Status"), 120, 0, kurzText("DurchgangsStatus")},
        {Row::durchgangSortierModus, tr("SortierModus"), 120, 0, kurzText("SpartenSortierModus")},
        {Row::durchgangMinBewertung, tr("Min. erlaubte\n Bewertung"), 90},
        {Row::durchgangMaxBewertung, tr("Max. erlaubte\n Bewertung"), 90},
    };
}

std::vector<ListSortKey> DurchgangsListe::defaultSort() const
{
    // Stable: the last key is the main order.
    return {{Row::durchgangArt}, {Row::durchgangJugend}, {Row::sparteName}};
}
