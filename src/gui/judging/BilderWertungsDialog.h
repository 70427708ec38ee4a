#pragma once

// "Wertungen": pictures with the score each got in a round, the selected one shown small, and
// its details, the full-screen viewer and the jurors' single scores a click away. Opened for a
// round or for a row of a ranking; modal, it deletes itself when closed.

#include <QDialog>
#include <QItemSelection>
#include <vector>

class BildAnzeigeWidget;
class BilderCache;
class BilderSucheJoinModel;
class BilderSucheJoinSearchModel;
class DatabaseContext;
class Durchgang;
class TeilnehmerKombinationsWertungsListeJoinModel;
class TeilnehmerWertungsListeJoinModel;
class VereinsKombinationsWertungsListeJoinModel;
class VereinsWertungsListeJoinModel;
class WertungsListe;
class Wettbewerb;

class BilderWertungsDialog : public QDialog
{
    Q_OBJECT
public:
    // Every score row of the round.
    BilderWertungsDialog(QWidget *parent, DatabaseContext *ctx, Durchgang *durchgang, Wettbewerb *wettbewerb,
                         BilderCache *cache);
    // The score rows of a member's pictures in the row's category.
    BilderWertungsDialog(DatabaseContext *ctx, TeilnehmerWertungsListeJoinModel *zeile, Wettbewerb *wettbewerb,
                         BilderCache *cache);
    // The score rows of a member's pictures in every category.
    BilderWertungsDialog(DatabaseContext *ctx, TeilnehmerKombinationsWertungsListeJoinModel *zeile,
                         Wettbewerb *wettbewerb, BilderCache *cache);
    // The score rows of the pictures of the club's members in the row's category.
    BilderWertungsDialog(DatabaseContext *ctx, VereinsWertungsListeJoinModel *zeile, Wettbewerb *wettbewerb,
                         BilderCache *cache);
    // The score rows of the pictures of the club's members.
    BilderWertungsDialog(DatabaseContext *ctx, VereinsKombinationsWertungsListeJoinModel *zeile,
                         Wettbewerb *wettbewerb, BilderCache *cache);
    ~BilderWertungsDialog() override;

    WertungsListe *gibListe() const;
    BildAnzeigeWidget *gibMiniAnsicht() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void aktualisiereMiniAnsicht(const QItemSelection &, const QItemSelection &);
    void bildDetailsAnsehen();
    void vollbildAnsehen();
    void wertungenAnsehen();
    void schliessen();
    void doubleClick(BilderSucheJoinModel *zeile, int attributeIndex);

private:
    BilderWertungsDialog(QWidget *parent, DatabaseContext *ctx, Wettbewerb *wettbewerb, BilderCache *cache,
                         BilderSucheJoinSearchModel &kriterien);
    void aktualisiereMiniAnsicht();
    void log(int level, const QString &text);

    DatabaseContext *ctx;
    Wettbewerb *wettbewerb;
    BilderCache *cache;
    BildAnzeigeWidget *miniAnsicht = nullptr;
    WertungsListe *liste = nullptr;
};
