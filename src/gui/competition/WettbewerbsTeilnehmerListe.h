#pragma once

// The participants of a competition: one row per participation with the member and its club,
// ordered by last name, equal last names by first name.

#include "ListWidget.h"
#include "WettbewerbsTeilnahmeJoinModel.h"

class Mitglied;
class WettbewerbsTeilnahme;

class WettbewerbsTeilnehmerListe : public TypedListWidget<WettbewerbsTeilnahmeJoinModel>
{
    Q_OBJECT
public:
    explicit WettbewerbsTeilnehmerListe(DatabaseContext *context);

    // New objects of the caller's, built from the row.
    Mitglied *erzeugeMitglied(int row);
    Mitglied *getMarkiertesMitglied();
    WettbewerbsTeilnahme *erzeugeWettbewerbsTeilnahme(int row);
    WettbewerbsTeilnahme *getMarkierteWettbewerbsTeilnahme();

signals:
    void doubleClicked(WettbewerbsTeilnahmeJoinModel *row, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
    std::vector<ListSortKey> defaultSort() const override;
};
