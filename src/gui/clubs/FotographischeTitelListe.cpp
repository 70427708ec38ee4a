/*
 * Shows a member's photographic titles and tracks changes to them in memory. The member dialog
 * asks for these changes when it saves the member. Which title is new comes from the absence of an
 * id. Edited stored titles are kept by id as row objects. Deleted stored titles are kept by id as
 * owned clones. Adding or editing a title flagged as highest clears the flag on every other row.
 */
#include "FotographischeTitelListe.h"

#include "Converters.h"

#include <QTableView>

namespace {

bool istHoechster(const FotographischerTitel *titel)
{
    // A title whose flag is unset counts as not highest.
    return titel->hasHoechsterTitel() && titel->getHoechsterTitel();
}

} // namespace

FotographischeTitelListe::FotographischeTitelListe(DatabaseContext *ctx)
    : TypedListWidget(QStringLiteral("FotographischerTitel"))
{
    initialize(ctx);
}

FotographischeTitelListe::~FotographischeTitelListe() = default;

std::vector<ListColumn> FotographischeTitelListe::columns(DatabaseContext *ctx)
{
    using R = FotographischerTitel::Row;
    return {
        {R::titel, tr("Titel"), 250},
        {R::art, tr("Art"), 200, 0, new CodeValueKurzTextVariantConverter(ctx, QStringLiteral("TitelArt"))},
        {R::datum, tr("Verleihungsdatum"), 150},
        {R::hoechsterTitel, tr("Höchster"), 80, 0, new BoolConverter()},
    };
}

std::vector<ListSortKey> FotographischeTitelListe::defaultSort() const
{
    // Newest award date first.
    return {{FotographischerTitel::Row::datum, Qt::DescendingOrder}};
}

std::vector<FotographischerTitel *> FotographischeTitelListe::getNeueTitel()
{
    std::vector<FotographischerTitel *> neue;
    // New titles are found by scanning the rows, in row order, so they need no separate
    // bookkeeping.
    for (FotographischerTitel *titel : getListenzeilen())
        if (!titel->hasId())
            neue.push_back(titel);
    return neue;
}

std::map<qlonglong, FotographischerTitel *> FotographischeTitelListe::getBearbeiteteTitel() const
{
    return bearbeiteteTitel;
}

// Returns raw pointers to the owned clones; they stay valid until vergesseGeloeschteTitel or the
// list's destruction.
std::map<qlonglong, FotographischerTitel *> FotographischeTitelListe::getGeloeschteTitel() const
{
    std::map<qlonglong, FotographischerTitel *> kopie;
    for (const auto &[id, titel] : geloeschteTitel)
        kopie[id] = titel.get();
    return kopie;
}

void FotographischeTitelListe::vergesseGeloeschteTitel()
{
    geloeschteTitel.clear();
}

void FotographischeTitelListe::setzeListe(std::vector<FotographischerTitel *> titel)
{
    TypedListWidget::setzeListe(std::move(titel));
}

void FotographischeTitelListe::fuegeTitelHinzu(FotographischerTitel *titel)
{
    tableModel->appendRow(titel);
    const int zeile = getRowCount() - 1;
    selectRow(zeile);
    aktualisiereHoechstenTitel(titel, zeile);
}

void FotographischeTitelListe::titelWurdeBearbeitet(FotographischerTitel *titel, int zeile)
{
    tableModel->removeRow(zeile);
    tableModel->insertRow(titel, zeile);
    selectRow(zeile);
    if (titel->hasId())
        bearbeiteteTitel[titel->getId()] = titel;
    aktualisiereHoechstenTitel(titel, zeile);
}

void FotographischeTitelListe::loescheTitel(FotographischerTitel *titel, int zeile)
{
    // The clone is taken before removeRow, since titel may be the row's own object.
    std::unique_ptr<FotographischerTitel> kopie(titel->clone());
    // With 3 rows, deleting row 2 selects row 1 and deleting row 1 selects the new row 1. Deleting
    // the only row gives -1, so nothing is selected.
    const int danach = zeile == getRowCount() - 1 ? zeile - 1 : zeile;
    removeRow(zeile);
    if (danach >= 0)
        selectRow(danach);
    if (kopie->hasId()) {
        // A deleted title must not also be reported as edited.
        bearbeiteteTitel.erase(kopie->getId());
        const qlonglong id = kopie->getId();
        geloeschteTitel[id] = std::move(kopie);
    }
}

void FotographischeTitelListe::aktualisiereHoechstenTitel(FotographischerTitel *titel, int zeile)
{
    if (!istHoechster(titel))
        return;
    // The edited titles are rows of the list, so the rows are all there is to unflag.
    for (int row = 0; row < getRowCount(); ++row)
        if (row != zeile)
            if (FotographischerTitel *anderer = getListenzeile(row))
                anderer->setHoechsterTitel(false);
    if (FotographischerTitel *eigener = getListenzeile(zeile))
        eigener->setHoechsterTitel(true);
    titel->setHoechsterTitel(true);
    // The flags were changed on the objects directly, not through the model, so the view is
    // repainted by hand.
    getTableView()->viewport()->update();
}
