#pragma once

// How many pictures each participant has entered in each category: one count row per member and
// category, the count in the row's bildId. Every column sorts as text (10 before 9).

#include "BilderListeJoinModel.h"
#include "ListWidget.h"

class TeilnehmerStatusListe : public TypedListWidget<BilderListeJoinModel>
{
    Q_OBJECT
public:
    explicit TeilnehmerStatusListe(DatabaseContext *context);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
    std::vector<ListSortKey> defaultSort() const override;
};
