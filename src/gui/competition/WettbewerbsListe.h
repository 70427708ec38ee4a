#pragma once

// The competitions found by the competition search: number, name, place and date, newest first.

#include "ListWidget.h"
#include "Wettbewerb.h"

class WettbewerbsListe : public TypedListWidget<Wettbewerb>
{
    Q_OBJECT
public:
    explicit WettbewerbsListe(DatabaseContext *context);

signals:
    // The row's competition (still the list's) and the attribute of the clicked column.
    void doubleClicked(Wettbewerb *wettbewerb, int attributeIndex);

public slots:
    // Takes the rows over; sorted by date descending, equal dates by name. Nothing is selected.
    void setzeWettbewerbsListe(std::vector<Wettbewerb *> rows);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
    std::vector<ListSortKey> defaultSort() const override;
};
