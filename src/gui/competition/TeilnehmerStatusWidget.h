#pragma once

// The page "Status" of the participants tab: for every participant and every category of the
// competition the number of pictures entered, zero included, worked out anew at every show.

#include "Owned.h"

#include <QWidget>
#include <memory>
#include <vector>

class DatabaseContext;
class TeilnehmerStatusListe;
class Wettbewerb;
class WettbewerbsTeilnahmeJoinModel;

class TeilnehmerStatusWidget : public QWidget
{
    Q_OBJECT
public:
    TeilnehmerStatusWidget(DatabaseContext *context, Wettbewerb *wettbewerb);
    ~TeilnehmerStatusWidget() override;

    // Keeps clones of the participant rows; the rows stay the caller's.
    void setzeTeilnehmer(const std::vector<WettbewerbsTeilnahmeJoinModel *> &teilnehmer);
    void aktualisiereStatus();
    TeilnehmerStatusListe *getListe() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    controllers::Owned<WettbewerbsTeilnahmeJoinModel> teilnehmer;
    DatabaseContext *context;
    Wettbewerb *wettbewerb;
    TeilnehmerStatusListe *liste;
};
