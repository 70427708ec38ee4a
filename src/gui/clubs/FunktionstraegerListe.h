#pragma once

// The office holders of one club while the club dialog is open, with what changed since they
// were loaded: rows without funktionstraegerId are new, changed stored rows are remembered by id,
// removed stored rows are kept as copies by id. Nothing here writes to the database.

#include "Funktionstraeger.h"
#include "Mitglied.h"
#include "FunktionstraegerJoinModel.h"
#include "ListWidget.h"

#include <map>
#include <memory>
#include <vector>


class FunktionstraegerListe : public TypedListWidget<FunktionstraegerJoinModel>
{
    Q_OBJECT
public:
    explicit FunktionstraegerListe(DatabaseContext *context);
    ~FunktionstraegerListe() override;

    // The rows never stored, in list order; they stay the list's.
    std::vector<FunktionstraegerJoinModel *> getNeueFunktionstraeger();
    // Copies of the maps by funktionstraegerId; the rows stay the list's.
    std::map<qlonglong, FunktionstraegerJoinModel *> getGeaenderteFunktionstraeger();
    std::map<qlonglong, FunktionstraegerJoinModel *> getGeloeschteFunktionstraeger();

public slots:
    // The office holder (taken over and deleted here: the dialogs send a copy) and its member
    // (only read) become a new last row, which is selected.
    void fuegeFunktionstraegerHinzu(Funktionstraeger *funktionstraeger, Mitglied *mitglied);
    // A copy of row becomes the new last row; the caller keeps row.
    void fuegeFunktionstraegerHinzu(FunktionstraegerJoinModel *row);
    // The row at index is replaced (funktionstraeger taken over and deleted here) and selected.
    void funktionstraegerWurdeBearbeitet(Funktionstraeger *funktionstraeger, Mitglied *mitglied, int index);
    // row is taken over and replaces the row at index.
    void funktionstraegerWurdeBearbeitet(FunktionstraegerJoinModel *row, int index);
    // Only reads the two objects.
    void loescheFunktionstraeger(Funktionstraeger *funktionstraeger, Mitglied *mitglied, int index);
    // row may be the very object shown at index.
    void loescheFunktionstraeger(FunktionstraegerJoinModel *row, int index);
    // Takes the rows over; selection and the two maps stay.
    void setzeListe(std::vector<FunktionstraegerJoinModel *> rows);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;

private:
    static FunktionstraegerJoinModel *baueZeile(const Funktionstraeger *funktionstraeger, const Mitglied *mitglied);

    std::map<qlonglong, std::unique_ptr<FunktionstraegerJoinModel>> geloeschteFunktionstraeger;
    std::map<qlonglong, FunktionstraegerJoinModel *> geaenderteFunktionstraeger;
};
