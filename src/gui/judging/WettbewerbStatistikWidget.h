#pragma once

// The tab "Statistik" of the competition window: the stored statistics tree of a competition in
// one tree view. Computing the tree (berechneStatistik, that of WettbewerbStatistik) replaces the
// stored rows.

#include <QString>
#include <QWidget>

class DatabaseContext;
class QTreeWidget;
class StatistikData;
class Wettbewerb;

class WettbewerbStatistikWidget : public QWidget
{
    Q_OBJECT
public:
    WettbewerbStatistikWidget(DatabaseContext *ctx, Wettbewerb *wettbewerb);

    // WettbewerbStatistik::berechne and WettbewerbStatistik::legeStatistikDataAn under the names
    // the competition window knows them by.
    static void berechneStatistik(DatabaseContext *ctx, Wettbewerb *wettbewerb);
    static StatistikData *legeStatistikDataAn(DatabaseContext *ctx, StatistikData *parent, Wettbewerb *wettbewerb,
                                              const QString &text, const QString &label);
    static StatistikData *legeStatistikDataAn(DatabaseContext *ctx, StatistikData *parent, Wettbewerb *wettbewerb,
                                              const QString &text, const QString &label, int wert);

    QTreeWidget *gibBaum() const;

public slots:
    // Shows the stored tree anew, read with one statement.
    void setup();

private:
    DatabaseContext *ctx;
    Wettbewerb *wettbewerb;
    QTreeWidget *baum;
};
