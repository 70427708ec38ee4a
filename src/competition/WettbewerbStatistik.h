#pragma once

// The statistics of a competition: counts of entries, pictures and acceptances per competition,
// category and age group, stored as a tree of StatistikData rows of the competition. The
// statistics tab shows the stored tree; the tab and the results export compute it here first.
// Static operations only.

#include <QString>

class DatabaseContext;
class StatistikData;
class Wettbewerb;

class WettbewerbStatistik
{
public:
    WettbewerbStatistik() = delete;

    // The competition's tree computed anew and stored in place of the old one, in one transaction.
    // The picture counts cover every picture, whatever the user may read.
    static void berechne(DatabaseContext *ctx, Wettbewerb *wettbewerb);
    // One row, saved at once (the caller owns the object); a parent with an id makes it a child.
    static StatistikData *legeStatistikDataAn(DatabaseContext *ctx, StatistikData *parent, Wettbewerb *wettbewerb,
                                              const QString &text, const QString &label);
    static StatistikData *legeStatistikDataAn(DatabaseContext *ctx, StatistikData *parent, Wettbewerb *wettbewerb,
                                              const QString &text, const QString &label, int wert);
};
