#pragma once

// The rounds of a judging session, each joined with its category, ordered by category, age group
// and kind.

#include "DurchgangsListeJoinModel.h"
#include "ListWidget.h"

#include <vector>

class DurchgangsListe : public TypedListWidget<DurchgangsListeJoinModel>
{
    Q_OBJECT
public:
    explicit DurchgangsListe(DatabaseContext *context);

    // A copy of row becomes the new last row and is selected; the caller keeps row.
    void fuegeDurchgangHinzu(DurchgangsListeJoinModel *row);
    // row (taken over, not copied) replaces the row at index and is selected.
    void durchgangWurdeBearbeitet(DurchgangsListeJoinModel *row, int index);

signals:
    // A double click: the row (still the list's) and the attribute of the clicked column.
    void doubleClicked(DurchgangsListeJoinModel *row, int attributeIndex);

public slots:
    // Takes the rows over and orders them.
    void setzeListe(std::vector<DurchgangsListeJoinModel *> rows);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
    std::vector<ListSortKey> defaultSort() const override;
};
