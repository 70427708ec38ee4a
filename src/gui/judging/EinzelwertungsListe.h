#pragma once

// The single scores of one picture in one round, one row per juror, in the order given (member
// jurors first, then external jurors). During judging the scores themselves stay hidden: the list
// shows only whether a juror has scored.

#include "EinzelwertungsAnzeigeJoinModel.h"
#include "ListWidget.h"

#include <vector>

class EinzelwertungsListe : public TypedListWidget<EinzelwertungsAnzeigeJoinModel>
{
    Q_OBJECT
public:
    // With the scores shown.
    explicit EinzelwertungsListe(DatabaseContext *context);
    // zeigeBewertungen false: "Ja" for a juror who has scored, "Nein" for one who has not.
    EinzelwertungsListe(DatabaseContext *context, bool zeigeBewertungen);

    // Every row in display order; the list keeps owning them.
    std::vector<EinzelwertungsAnzeigeJoinModel *> getListenzeilen();

public slots:
    // Takes the rows over and keeps their order.
    void setzeEinzelwertungsListe(std::vector<EinzelwertungsAnzeigeJoinModel *> rows);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;

private:
    bool zeigeBewertungen;
};
