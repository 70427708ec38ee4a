#pragma once

// Pictures with their points in a round: one row per picture and round, ordered by entrant, round,
// points and title.

#include "BilderSucheJoinModel.h"
#include "ListWidget.h"

#include <vector>

class Bild;

class WertungsListe : public TypedListWidget<BilderSucheJoinModel>
{
    Q_OBJECT
public:
    explicit WertungsListe(DatabaseContext *context);

    // A copy of row becomes the new last row and is selected; the caller keeps row.
    void fuegeBildHinzu(BilderSucheJoinModel *row);
    // Reads the row of an edited picture again (the same picture in the same round); a picture
    // that is found no more, or more than once, leaves the list.
    void bildWurdeBearbeitet(Bild *bild, int row);

signals:
    // A double click: the row (still the list's) and the attribute of the clicked column.
    void doubleClicked(BilderSucheJoinModel *row, int attributeIndex);

public slots:
    // Takes the rows over and orders them.
    void setzeListe(std::vector<BilderSucheJoinModel *> rows);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
    std::vector<ListSortKey> defaultSort() const override;
};
