/*
 * Shows a competition's stored statistics rows as a tree in one QTreeWidget. The constructor
 * builds the view and calls setup. setup reads all rows of the competition in one query, splits
 * them into top-level rows and children keyed by parent id, and hangs the children in depth first.
 * The three static methods forward to WettbewerbStatistik and use no widget.
 */
#include "WettbewerbStatistikWidget.h"

#include "DatabaseContext.h"
#include "Owned.h"
#include "StatistikData.h"
#include "StatistikDataController.h"
#include "Wettbewerb.h"
#include "WettbewerbStatistik.h"

#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>

using controllers::Owned;
using controllers::own;
using controllers::raw;

WettbewerbStatistikWidget::WettbewerbStatistikWidget(DatabaseContext *ctx, Wettbewerb *wettbewerb)
    : ctx(ctx)
    , wettbewerb(wettbewerb)
    , baum(new QTreeWidget())
{
    // One column with an empty header label; each row's text goes in column 0.
    baum->setColumnCount(1);
    baum->setHeaderLabels({QString()});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(baum, 0);
    setup();
    ctx->log(QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbStatistikWidget"), 3,
             QStringLiteral("Finished creating WettbewerbStatistikWidget"));
}

QTreeWidget *WettbewerbStatistikWidget::gibBaum() const
{
    return baum;
}

void WettbewerbStatistikWidget::setup()
{
    baum->clear();
    // A competition without an id has no stored rows, so the tree stays empty; the clear above
    // still removes anything shown before.
    if (!wettbewerb->hasId())
        return;
    // The whole tree in one statement; children follow their parents in the order read.
    const Owned<StatistikData> zeilen = own(StatistikDataController().findByWettbewerb(ctx, wettbewerb));
    std::multimap<qlonglong, StatistikData *> kinder;
    std::vector<StatistikData *> oben;
    for (StatistikData *zeile : raw(zeilen)) {
        // A row flagged top level is never filed as a child, even if it also has a parent; a row
        // with neither the flag nor a parent is not shown at all.
        if (zeile->hasTopLevel() && zeile->getTopLevel())
            oben.push_back(zeile);
        else if (zeile->hasParent())
            kinder.emplace(zeile->getParent(), zeile);
    }
    // Depth first, to any depth; a row that is its own ancestor is shown once.
    std::vector<qlonglong> weg;
    // A std::function rather than auto, so the lambda can call itself through the reference it
    // captures.
    const std::function<void(QTreeWidgetItem *, StatistikData *)> haengeKinderAn =
        [&](QTreeWidgetItem *item, StatistikData *zeile) {
            if (!zeile->hasId() || std::find(weg.begin(), weg.end(), zeile->getId()) != weg.end())
                return;
            // weg holds only the current path and is popped again below, so a row reached through
            // two parents appears under both. For ids 1 → 2 → 1 the view shows 1, then 2 under it,
            // then 1 again with no children.
            weg.push_back(zeile->getId());
            auto [von, bis] = kinder.equal_range(zeile->getId());
            for (auto it = von; it != bis; ++it) {
                StatistikData *kind = it->second;
                auto *kindItem = new QTreeWidgetItem(item);
                kindItem->setText(0, kind->hasText() ? kind->getText() : tr("ohne Text)"));
                haengeKinderAn(kindItem, kind);
            }
            weg.pop_back();
        };
    for (StatistikData *zeile : oben) {
        auto *item = new QTreeWidgetItem(baum);
        item->setText(0, zeile->hasText() ? zeile->getText() : tr("ohne Text"));
        haengeKinderAn(item, zeile);
    }
}

void WettbewerbStatistikWidget::berechneStatistik(DatabaseContext *ctx, Wettbewerb *wettbewerb)
{
    WettbewerbStatistik::berechne(ctx, wettbewerb);
}

StatistikData *WettbewerbStatistikWidget::legeStatistikDataAn(DatabaseContext *ctx, StatistikData *parent,
                                                              Wettbewerb *wettbewerb, const QString &text,
                                                              const QString &label)
{
    return WettbewerbStatistik::legeStatistikDataAn(ctx, parent, wettbewerb, text, label);
}

StatistikData *WettbewerbStatistikWidget::legeStatistikDataAn(DatabaseContext *ctx, StatistikData *parent,
                                                              Wettbewerb *wettbewerb, const QString &text,
                                                              const QString &label, int wert)
{
    return WettbewerbStatistik::legeStatistikDataAn(ctx, parent, wettbewerb, text, label, wert);
}
