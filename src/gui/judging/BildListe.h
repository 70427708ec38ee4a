#pragma once

// The pictures found by the search of the pictures tab, best score first.

#include "BilderListeJoinModel.h"
#include "ListWidget.h"

class Bild;

class BildListe : public TypedListWidget<BilderListeJoinModel>
{
    Q_OBJECT
public:
    explicit BildListe(DatabaseContext *ctx);

    // A copy of the row becomes the new last row and is selected.
    void fuegeBildHinzu(BilderListeJoinModel *zeile);
    // Removes the row and selects the row that moved into its place, else the new last one.
    void entferneListenzeile(int zeile);
    // The edited picture's row read anew in place, or gone when it can no longer be read.
    void bildWurdeBearbeitet(Bild *bild, int zeile);

public slots:
    void setzeListe(std::vector<BilderListeJoinModel *> zeilen);

signals:
    void doubleClicked(BilderListeJoinModel *zeile, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *ctx) override;
    std::vector<ListSortKey> defaultSort() const override;
};
