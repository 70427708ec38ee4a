// The statistics tab: the stored tree shown in one view, read with one statement.
#include "JudgingDbTest.h"

#include "GuiTestSupport.h"
#include "StatistikData.h"
#include "Wettbewerb.h"
#include "WettbewerbStatistikWidget.h"

#include <QTreeWidget>
#include <mysql++.h>

namespace {

// Com_select counts this session's SELECT statements, so two readings bracket the statements run
// between them.
qlonglong selects(DatabaseContext *ctx)
{
    mysqlpp::StoreQueryResult r = ctx->getConnection()->query("SHOW SESSION STATUS LIKE 'Com_select'").store();
    return qlonglong(r[0][1]);
}

// The tree as text: one line per item, indented by depth.
QStringList baumText(QTreeWidget *baum)
{
    QStringList zeilen;
    // A std::function is used because the lambda calls itself for each child.
    const std::function<void(QTreeWidgetItem *, int)> gehe = [&](QTreeWidgetItem *item, int tiefe) {
        zeilen << QString(tiefe * 2, QLatin1Char(' ')) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            gehe(item->child(i), tiefe + 1);
    };
    for (int i = 0; i < baum->topLevelItemCount(); ++i)
        gehe(baum->topLevelItem(i), 0);
    return zeilen;
}

class StatistikTabTest : public JudgingDbTest
{
};

} // namespace

TEST_F(StatistikTabTest, ShowsTheStoredTreeOnceFromOneStatement)
{
    auto ctx = openRoot();
    const qlonglong verein = neuerVerein(QStringLiteral("Klub"));
    auto wettbewerb = wettbewerbObjekt(ctx.get(), neuerWettbewerb(verein, QStringLiteral("Landes"), QString::fromStdString(marke()),
                                                                  code::wertungLaeuft));
    using W = WettbewerbStatistikWidget;
    // With no parent the new node is top-level; with one it records the parent's id and the
    // optional number.
    std::unique_ptr<StatistikData> wurzel(W::legeStatistikDataAn(ctx.get(), nullptr, wettbewerb.get(), "Wurzel", "A"));
    EXPECT_TRUE(wurzel->getTopLevel());
    std::unique_ptr<StatistikData> kind(W::legeStatistikDataAn(ctx.get(), wurzel.get(), wettbewerb.get(), "Kind", "B", 4));
    EXPECT_FALSE(kind->getTopLevel());
    EXPECT_EQ(kind->getParent(), wurzel->getId());
    EXPECT_EQ(kind->getIntData(), 4);
    // Only the object is deleted; the row it stored stays and shows in the tree.
    delete W::legeStatistikDataAn(ctx.get(), wurzel.get(), wettbewerb.get(), "Zweites Kind", "C");
    // Two rows with no text, one under Kind and one at the top level, to show the tab's fallback
    // texts.
    sql("INSERT INTO StatistikData (wettbewerb, parent, topLevel, text, label) VALUES (" + n(wettbewerb->getId()) + ", "
        + n(kind->getId()) + ", FALSE, NULL, 'D')");
    sql("INSERT INTO StatistikData (wettbewerb, parent, topLevel, text, label) VALUES (" + n(wettbewerb->getId())
        + ", NULL, TRUE, NULL, 'E')");

    // Building the tab reads all five rows, at every depth, with one statement.
    const qlonglong vorher = selects(ctx.get());
    W tab(ctx.get(), wettbewerb.get());
    EXPECT_EQ(selects(ctx.get()) - vorher, 1);
    // Column 0 shows the text, not the label; rows without text show a fallback, worded
    // differently for the child and for the top-level row.
    const QStringList erwartet{"Wurzel", "  Kind", "    ohne Text)", "  Zweites Kind", "ohne Text"};
    EXPECT_EQ(baumText(tab.gibBaum()), erwartet);
    // Calling setup again neither doubles the items nor adds a second tree widget.
    tab.setup();
    EXPECT_EQ(baumText(tab.gibBaum()), erwartet);
    EXPECT_EQ(tab.findChildren<QTreeWidget *>().size(), 1);

    Wettbewerb neu;
    const qlonglong davor = selects(ctx.get());
    // A default-built competition gives an empty tree and runs no SELECT at all.
    W leer(ctx.get(), &neu);
    EXPECT_EQ(leer.gibBaum()->topLevelItemCount(), 0);
    EXPECT_EQ(selects(ctx.get()), davor);
}

// The tab on a computed tree: the competition's figures, then one node per category.
TEST_F(StatistikTabTest, ShowsTheComputedTreeOfTheCompetition)
{
    auto ctx = openRoot();
    const qlonglong verein = neuerVerein(QStringLiteral("Klub"));
    const qlonglong id = neuerWettbewerb(verein, QStringLiteral("Staatsmeisterschaft"), QString::fromStdString(marke()),
                                         code::wertungAbgeschlossen);
    const qlonglong farbe = neueSparte(id, QStringLiteral("Farbe"));
    neueSparte(id, QStringLiteral("Natur"), n(code::jugendAlsErwachsene));
    const qlonglong teilnahme = neueTeilnahme(neuesMitglied(verein, "Anna", "Alt", marke() + "-a"), id);
    neuesBild(teilnahme, farbe, "a1", true, "NULL", "22", "1");
    neuesBild(teilnahme, farbe, "a2", true, "NULL", "18", "0");
    auto wettbewerb = wettbewerbObjekt(ctx.get(), id);
    // Computes and stores the statistics, which the tab built next reads back.
    WettbewerbStatistikWidget::berechneStatistik(ctx.get(), wettbewerb.get());

    WettbewerbStatistikWidget tab(ctx.get(), wettbewerb.get());
    tab.resize(500, 600);
    // Expanded so the screenshot shows the nodes.
    tab.gibBaum()->expandAll();
    ASSERT_EQ(tab.gibBaum()->topLevelItemCount(), 1);
    // Three nodes for the competition's figures plus one per category, Natur included though it
    // has no pictures.
    EXPECT_EQ(tab.gibBaum()->topLevelItem(0)->childCount(), 3 + 2);
    saveScreenshot(&tab, QStringLiteral("statistik_tab"));
}
