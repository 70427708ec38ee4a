#pragma once

// The categories of a competition, sorted by name.

#include "ListWidget.h"
#include "Sparte.h"

#include <vector>

class SpartenListe : public TypedListWidget<Sparte>
{
    Q_OBJECT
public:
    explicit SpartenListe(DatabaseContext *context);

signals:
    // A double click: the row's category (still the list's) and the attribute of the clicked column.
    void doubleClicked(Sparte *sparte, int attributeIndex);

public slots:
    // Takes the categories over and shows them sorted by name.
    void setzeSpartenListe(std::vector<Sparte *> sparten);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
    std::vector<ListSortKey> defaultSort() const override;
};
