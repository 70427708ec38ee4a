/*
 * Shows a club's office holders, each as a row that joins the office holder with its member.
 * Changes are held in memory for the club dialog to store. New rows are those without an
 * office-holder id. Edited stored rows are kept by id as the list's own row objects. Deleted
 * stored rows are kept by id as owned clones. The overloads taking a Funktionstraeger and a
 * Mitglied first build a join row with baueZeile and then go the same way as the row overloads.
 */
#include "FunktionstraegerListe.h"

#include "Converters.h"
#include "Funktionstraeger.h"
#include "FunktionstraegerJoinController.h"
#include "Mitglied.h"

FunktionstraegerListe::FunktionstraegerListe(DatabaseContext *context)
    : TypedListWidget(QStringLiteral("FunktionstraegerJoinModel"))
{
    initialize(context);
    setMinimumWidth(450);
}

FunktionstraegerListe::~FunktionstraegerListe() = default;

std::vector<ListColumn> FunktionstraegerListe::columns(DatabaseContext *context)
{
    using R = FunktionstraegerJoinModel::Row;
    return {
        {R::funktionstraegerFunktionsCode, tr("Funktion"), 150, 0,
         new CodeValueKurzTextVariantConverter(context, QStringLiteral("Funktionstraeger"))},
        {R::funktionstraegerFunktion, tr("Funktion (Freitext)"), 150},
        {R::mitgliedVorname, tr("Vorname"), 200},
        {R::mitgliedNachname, tr("Nachname"), 200},
    };
}

// Returns a new row that the caller owns. A null part leaves its columns unset.
FunktionstraegerJoinModel *FunktionstraegerListe::baueZeile(const Funktionstraeger *funktionstraeger,
                                                            const Mitglied *mitglied)
{
    auto *zeile = new FunktionstraegerJoinModel();
    if (funktionstraeger)
        FunktionstraegerJoinController::fillFunktionstraeger(zeile, funktionstraeger);
    if (mitglied)
        FunktionstraegerJoinController::fillMitglied(zeile, mitglied);
    return zeile;
}

std::vector<FunktionstraegerJoinModel *> FunktionstraegerListe::getNeueFunktionstraeger()
{
    std::vector<FunktionstraegerJoinModel *> neue;
    // Rows without an office-holder id have not been stored yet.
    for (int i = 0; i < getRowCount(); ++i)
        if (FunktionstraegerJoinModel *zeile = getListenzeile(i); zeile && !zeile->hasFunktionstraegerId())
            neue.push_back(zeile);
    return neue;
}

std::map<qlonglong, FunktionstraegerJoinModel *> FunktionstraegerListe::getGeaenderteFunktionstraeger()
{
    return geaenderteFunktionstraeger;
}

// Raw pointers to clones that the list keeps owning.
std::map<qlonglong, FunktionstraegerJoinModel *> FunktionstraegerListe::getGeloeschteFunktionstraeger()
{
    std::map<qlonglong, FunktionstraegerJoinModel *> kopie;
    for (const auto &[id, zeile] : geloeschteFunktionstraeger)
        kopie[id] = zeile.get();
    return kopie;
}

void FunktionstraegerListe::fuegeFunktionstraegerHinzu(Funktionstraeger *funktionstraeger, Mitglied *mitglied)
{
    // Takes over funktionstraeger and frees it once its values are in the new row; mitglied is
    // only read.
    std::unique_ptr<Funktionstraeger> kopie(funktionstraeger);
    tableModel->appendRow(baueZeile(kopie.get(), mitglied));
    selectRow(getRowCount() - 1);
}

void FunktionstraegerListe::fuegeFunktionstraegerHinzu(FunktionstraegerJoinModel *row)
{
    // fuegeHinzu comes from the base and receives the row as given.
    fuegeHinzu(row);
}

void FunktionstraegerListe::funktionstraegerWurdeBearbeitet(Funktionstraeger *funktionstraeger, Mitglied *mitglied,
                                                            int index)
{
    // Freed after the row has been built from it, as with adding.
    std::unique_ptr<Funktionstraeger> kopie(funktionstraeger);
    funktionstraegerWurdeBearbeitet(baueZeile(kopie.get(), mitglied), index);
}

void FunktionstraegerListe::funktionstraegerWurdeBearbeitet(FunktionstraegerJoinModel *row, int index)
{
    // Replaced by remove and insert at the same index.
    tableModel->removeRow(index);
    tableModel->insertRow(row, index);
    selectRow(index);
    if (row->hasFunktionstraegerId())
        geaenderteFunktionstraeger[row->getFunktionstraegerId()] = row;
}

void FunktionstraegerListe::loescheFunktionstraeger(Funktionstraeger *funktionstraeger, Mitglied *mitglied, int index)
{
    // The temporary row is freed on return; the row overload clones what it keeps.
    std::unique_ptr<FunktionstraegerJoinModel> zeile(baueZeile(funktionstraeger, mitglied));
    loescheFunktionstraeger(zeile.get(), index);
}

void FunktionstraegerListe::loescheFunktionstraeger(FunktionstraegerJoinModel *row, int index)
{
    // The clone comes before the removal, since row may be the list's own object. The selection
    // rule matches deleting a title: with 3 rows, deleting index 2 selects index 1.
    std::unique_ptr<FunktionstraegerJoinModel> kopie(row->clone());
    const int danach = index == getRowCount() - 1 ? index - 1 : index;
    tableModel->removeRow(index);
    if (danach >= 0)
        selectRow(danach);
    if (kopie->hasFunktionstraegerId()) {
        const qlonglong id = kopie->getFunktionstraegerId();
        // A deleted office holder is no longer reported as changed.
        geaenderteFunktionstraeger.erase(id);
        geloeschteFunktionstraeger[id] = std::move(kopie);
    }
}

void FunktionstraegerListe::setzeListe(std::vector<FunktionstraegerJoinModel *> rows)
{
    TypedListWidget::setzeListe(std::move(rows));
}
