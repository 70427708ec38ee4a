#pragma once

// The tab "Statistik" of the competition window: the stored statistics tree of a competition in
// one tree view. Computing the tree (berechneStatistik) replaces the stored rows.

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

    // The competition's tree computed anew and stored in place of the old one, in one transaction.
    // The picture counts cover every picture, whatever the user may read.
    static void berechneStatistik(DatabaseContext *ctx, Wettbewerb *wettbewerb);
    // One row, saved at once (the caller owns the object); a parent with an id makes it a child.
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
