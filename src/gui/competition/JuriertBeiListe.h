#pragma once

// The jury of a competition on the jurors tab: one row per jury assignment with the juror's
// person data, the categories judged and whether a keypad is bound.

#include "JuriertBeiPersonJoinModel.h"
#include "ListWidget.h"

class WettbewerbsCache;

class JuriertBeiListe : public TypedListWidget<JuriertBeiPersonJoinModel>
{
    Q_OBJECT
public:
    // cache: the window's working set; kept, not read.
    JuriertBeiListe(DatabaseContext *context, WettbewerbsCache *cache);

signals:
    void doubleClicked(JuriertBeiPersonJoinModel *row, int attributeIndex);

public slots:
    // Takes the rows over; ordered by last name, equal last names by first name.
    void setzeJuriertBeiListe(std::vector<JuriertBeiPersonJoinModel *> rows);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
    std::vector<ListSortKey> defaultSort() const override;

private:
    WettbewerbsCache *cache;
};
