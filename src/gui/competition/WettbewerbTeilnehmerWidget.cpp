/*
 * Builds a tab widget with a participant list page and a status page, and gives its owner access
 * to the tab widget and to both pages. The list page is added first, so it is the first tab.
 * aktualisiereButtons forwards only to the list page, since the status page has no buttons of its
 * own here.
 */
#include "WettbewerbTeilnehmerWidget.h"

#include "DatabaseContext.h"
#include "TeilnehmerListenWidget.h"
#include "TeilnehmerStatusWidget.h"

#include <QTabWidget>
#include <QVBoxLayout>

WettbewerbTeilnehmerWidget::WettbewerbTeilnehmerWidget(DatabaseContext *context, Wettbewerb *wettbewerb,
                                                       Verein *kontextVerein, bool editierbar)
    : seiten(new QTabWidget(this))
    , context(context)
    , editierbar(editierbar)
    , wettbewerb(wettbewerb)
    , kontextVerein(kontextVerein)
{
    // The status page first: the list page hands it the participants it loads.
    statusSeite = new TeilnehmerStatusWidget(context, wettbewerb);
    listenSeite = new TeilnehmerListenWidget(context, wettbewerb, kontextVerein, editierbar, statusSeite);
    seiten->addTab(listenSeite, tr("Liste"));
    seiten->addTab(statusSeite, tr("Status"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(seiten);
    context->log(QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbTeilnehmerWidget"), 3,
                 QStringLiteral("Finished creating WettbewerbTeilnehmerWidget"));
}

QTabWidget *WettbewerbTeilnehmerWidget::getSeiten() const
{
    return seiten;
}

TeilnehmerListenWidget *WettbewerbTeilnehmerWidget::getListenSeite() const
{
    return listenSeite;
}

TeilnehmerStatusWidget *WettbewerbTeilnehmerWidget::getStatusSeite() const
{
    return statusSeite;
}

void WettbewerbTeilnehmerWidget::aktualisiereButtons()
{
    // Only the list page's buttons depend on the state, so the call is passed on to it alone.
    listenSeite->aktualisiereButtons();
}
