/*
 * Builds the two log windows on one modal tab dialog that deletes itself when closed. The base
 * adds the event-log and query-log widgets as tabs, logs the close call and forwards each tab
 * switch to tabGewechselt, where each subclass decides where the focus goes. The subclasses build
 * their tab widgets inside the base-constructor call, then fetch them back by tab index.
 */
#include "LogFenster.h"

#include "DatabaseContext.h"
#include "EventLogSettingsWidget.h"
#include "LogBrowser.h"
#include "QueryLogSettingsWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

LogTabFenster::LogTabFenster(QWidget *parent, DatabaseContext *ctx, const QString &klasse, const QString &titel,
                             QWidget *ereignisse, QWidget *datenbankzugriffe)
    : QDialog(parent)
    , ctx(ctx)
    , klasse(klasse)
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    tabs = new QTabWidget();
    tabs->addTab(ereignisse, tr("&Ereignisse"));
    tabs->addTab(datenbankzugriffe, tr("&Datenbankzugriffe"));
    // Connected only after both tabs are added, so the switches that adding them causes never
    // reach tabGewechselt while the subclass is still being built.
    connect(tabs, &QTabWidget::currentChanged, this, &LogTabFenster::tabChanged);
    layout->addWidget(tabs);
    auto *leiste = new QWidget();
    auto *leistenLayout = new QHBoxLayout(leiste);
    auto *schliessenButton = new QPushButton(tr("S&chliessen"));
    leistenLayout->addStretch();
    leistenLayout->addWidget(schliessenButton, 0, Qt::AlignRight);
    connect(schliessenButton, &QPushButton::clicked, this, &LogTabFenster::schliessen);
    layout->addWidget(leiste);
    setWindowTitle(titel);
    setMinimumSize(1000, 350);
}

QTabWidget *LogTabFenster::getTabs() const
{
    return tabs;
}

void LogTabFenster::logOeffnen()
{
    ctx->log(QStringLiteral("Dialog"), klasse, 7, QStringLiteral("Oeffne ") + klasse);
}

void LogTabFenster::schliessen()
{
    ctx->log(QStringLiteral("Dialog"), klasse, 7, QStringLiteral("Aufruf von Schliessen"));
    accept();
}

void LogTabFenster::tabChanged(int index)
{
    // currentChanged reports -1 when no tab is current; that case is skipped.
    if (index >= 0 && tabs->currentWidget())
        tabGewechselt(tabs->currentWidget());
}

// The static_cast on tab 0 relies on the base adding the ereignisse widget first.
LogSettingsAdminDialog::LogSettingsAdminDialog(QWidget *parent, DatabaseContext *ctx)
    : LogTabFenster(parent, ctx, QStringLiteral("LogSettingsAdminDialog"), tr("Log-Einstellungen"),
                    new EventLogSettingsWidget(ctx), new QueryLogSettingsWidget(ctx))
    , ereignisTab(static_cast<EventLogSettingsWidget *>(getTabs()->widget(0)))
{
    ereignisTab->setFocus(Qt::OtherFocusReason);
    logOeffnen();
}

EventLogSettingsWidget *LogSettingsAdminDialog::getEreignisTab() const
{
    return ereignisTab;
}

void LogSettingsAdminDialog::tabGewechselt(QWidget *tab)
{
    tab->setFocus(Qt::OtherFocusReason);
}

LogViewDialog::LogViewDialog(QWidget *parent, DatabaseContext *ctx)
    : LogTabFenster(parent, ctx, QStringLiteral("LogViewDialog"), tr("Log-Meldungen"), new EventLogWidget(ctx),
                    new QueryLogWidget(ctx))
    , ereignisTab(static_cast<EventLogWidget *>(getTabs()->widget(0)))
    , datenbankTab(static_cast<QueryLogWidget *>(getTabs()->widget(1)))
{
    // The first tab gets its cursor here, and setting the flag keeps a later switch back to it
    // from moving the cursor again.
    ereignisFokus = true;
    ereignisTab->setzeFokus();
    logOeffnen();
}

EventLogWidget *LogViewDialog::getEreignisTab() const
{
    return ereignisTab;
}

QueryLogWidget *LogViewDialog::getDatenbankTab() const
{
    return datenbankTab;
}

void LogViewDialog::tabGewechselt(QWidget *tab)
{
    if (tab == ereignisTab && !ereignisFokus) {
        ereignisFokus = true;
        ereignisTab->setzeFokus();
    } else if (tab == datenbankTab && !datenbankFokus) {
        datenbankFokus = true;
        datenbankTab->setzeFokus();
    }
}
