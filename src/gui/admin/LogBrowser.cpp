#include "LogBrowser.h"

#include "DatabaseContext.h"
#include "EventLog.h"
#include "EventLogController.h"
#include "EventLogListeJoinController.h"
#include "EventLogListeJoinModel.h"
#include "EventLogSearchWidget.h"
#include "LogEintragViewer.h"
#include "LogListen.h"
#include "QueryLog.h"
#include "QueryLogController.h"
#include "QueryLogListeJoinController.h"
#include "QueryLogListeJoinModel.h"
#include "QueryLogSearchWidget.h"
#include "Session.h"
#include "SessionSearchWidget.h"
#include "TransactionGuard.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// Removes the entries of the rows (the rows are taken over) in one transaction: all or none.
template <class Controller, class Entity, class Row>
void loescheEintraege(DatabaseContext *ctx, std::vector<Row *> zeilen, Entity *(*extrahiere)(const Row *))
{
    std::vector<std::unique_ptr<Row>> eigeneZeilen(zeilen.begin(), zeilen.end());
    std::vector<std::unique_ptr<Entity>> eintraege;
    std::vector<Entity *> zuLoeschen;
    for (const auto &zeile : eigeneZeilen) {
        eintraege.emplace_back(extrahiere(zeile.get()));
        zuLoeschen.push_back(eintraege.back().get());
    }
    TransactionGuard guard(ctx);
    Controller().removeAll(ctx, zuLoeschen);
    guard.commit();
}

// The log browsers: the search form above the list and its button column.
void baueLogBrowser(QWidget *browser, QWidget *suche, BrowserKern &kern, const QString &ansehen)
{
    auto *layout = new QVBoxLayout(browser);
    layout->addWidget(suche);
    layout->addWidget(kern.erzeugePanel(ansehen));
}

} // namespace

BrowserKern::BrowserKern(DatabaseContext *ctx, ListWidget *liste, QString ansehenOrt, QString ansehenText)
    : ctx(ctx)
    , liste(liste)
    , ansehenOrt(std::move(ansehenOrt))
    , ansehenText(std::move(ansehenText))
{
}

QWidget *BrowserKern::erzeugePanel(const QString &ansehenBeschriftung)
{
    auto *panel = new QWidget();
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(liste);
    auto *spalte = new QWidget();
    auto *knoepfe = new QVBoxLayout(spalte);
    ansehen = new QPushButton(ansehenBeschriftung);
    knoepfe->addWidget(ansehen);
    knoepfe->addStretch();
    layout->addWidget(spalte);
    return panel;
}

QPushButton *BrowserKern::ansehenButton() const
{
    return ansehen;
}

void BrowserKern::nachSuche(const std::function<void()> &fuelle)
{
    const int markiert = liste->isOneRowSelected() ? liste->getSelectedRow() : 0;
    fuelle();
    liste->selectRowOrLast(markiert);
    // A reset of the list's model clears the selection without a signal.
    updateButtons();
}

void BrowserKern::updateButtons()
{
    ansehen->setEnabled(liste->isOneRowSelected());
}

bool BrowserKern::ansehenAufruf()
{
    ctx->log(QStringLiteral("Dialog"), ansehenOrt, 7, ansehenText);
    return liste->isOneRowSelected();
}

bool BrowserKern::taste(QKeyEvent *event, const std::function<void()> &suche)
{
    const bool genommen = liste->handleNavigationKey(event);
    if (event->key() == Qt::Key_Return) {
        suche();
        return true;
    }
    return genommen;
}

EventLogWidget::EventLogWidget(DatabaseContext *ctx)
    : ctx(ctx)
    , suche(new EventLogSearchWidget(this, ctx))
    , liste(new EventLogList(ctx))
    , kern(ctx, liste, QStringLiteral("EventLogWidget"), QStringLiteral("Aufruf von openEventLogViewDialog"))
{
    baueLogBrowser(this, suche, kern, tr("&Ansehen"));
    connect(suche, &EventLogSearchWidget::sucheErfolgreich, this, &EventLogWidget::sucheErfolgreich);
    connect(suche, &EventLogSearchWidget::deleteSubmitted, this, &EventLogWidget::deleteSubmitted);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EventLogWidget::settingSelectionChanged);
    connect(liste, &EventLogList::doubleClicked, this, &EventLogWidget::doubleClick);
    connect(kern.ansehenButton(), &QPushButton::clicked, this, &EventLogWidget::openEventLogViewDialog);
    kern.updateButtons();
}

void EventLogWidget::setzeFokus()
{
    suche->setzeFokus();
}

EventLogSearchWidget *EventLogWidget::getSuchFormular() const
{
    return suche;
}

EventLogList *EventLogWidget::getListe() const
{
    return liste;
}

void EventLogWidget::sucheErfolgreich(std::vector<EventLogListeJoinModel *> rows)
{
    kern.nachSuche([&] { liste->setEventLogList(std::move(rows)); });
}

void EventLogWidget::deleteSubmitted(std::vector<EventLogListeJoinModel *> rows)
{
    loescheEintraege<EventLogController>(ctx, std::move(rows), &EventLogListeJoinController::extractEventLog);
    liste->setEventLogList({});
    kern.updateButtons();
}

void EventLogWidget::openEventLogViewDialog()
{
    if (!kern.ansehenAufruf())
        return;
    // The viewer works on a copy of its own.
    auto *viewer = new EventLogViewDialog(this, ctx, liste->getSelectedListRow()->clone(), liste);
    viewer->exec();
}

void EventLogWidget::doubleClick(EventLogListeJoinModel *, int)
{
    openEventLogViewDialog();
}

void EventLogWidget::settingSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    kern.updateButtons();
}

void EventLogWidget::keyPressEvent(QKeyEvent *event)
{
    if (!kern.taste(event, [this] { suche->suche(); }))
        QWidget::keyPressEvent(event);
}

QueryLogWidget::QueryLogWidget(DatabaseContext *ctx)
    : ctx(ctx)
    , suche(new QueryLogSearchWidget(this, ctx))
    , liste(new QueryLogList(ctx))
    , kern(ctx, liste, QStringLiteral("QueryLogWidget"), QStringLiteral("Aufruf von openQueryLogViewDialog"))
{
    baueLogBrowser(this, suche, kern, tr("&Ansehen"));
    connect(suche, &QueryLogSearchWidget::sucheErfolgreich, this, &QueryLogWidget::sucheErfolgreich);
    connect(suche, &QueryLogSearchWidget::deleteSubmitted, this, &QueryLogWidget::deleteSubmitted);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QueryLogWidget::settingSelectionChanged);
    connect(liste, &QueryLogList::doubleClicked, this, &QueryLogWidget::doubleClick);
    connect(kern.ansehenButton(), &QPushButton::clicked, this, &QueryLogWidget::openQueryLogViewDialog);
    kern.updateButtons();
}

void QueryLogWidget::setzeFokus()
{
    suche->setzeFokus();
}

QueryLogSearchWidget *QueryLogWidget::getSuchFormular() const
{
    return suche;
}

QueryLogList *QueryLogWidget::getListe() const
{
    return liste;
}

void QueryLogWidget::sucheErfolgreich(std::vector<QueryLogListeJoinModel *> rows)
{
    kern.nachSuche([&] { liste->setQueryLogList(std::move(rows)); });
}

void QueryLogWidget::deleteSubmitted(std::vector<QueryLogListeJoinModel *> rows)
{
    loescheEintraege<QueryLogController>(ctx, std::move(rows), &QueryLogListeJoinController::extractQueryLog);
    liste->setQueryLogList({});
    kern.updateButtons();
}

void QueryLogWidget::openQueryLogViewDialog()
{
    if (!kern.ansehenAufruf())
        return;
    auto *viewer = new QueryLogViewDialog(this, ctx, liste->getSelectedListRow(), liste);
    viewer->exec();
}

void QueryLogWidget::doubleClick(QueryLogListeJoinModel *, int)
{
    openQueryLogViewDialog();
}

void QueryLogWidget::settingSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    kern.updateButtons();
}

void QueryLogWidget::keyPressEvent(QKeyEvent *event)
{
    if (!kern.taste(event, [this] { suche->suche(); }))
        QWidget::keyPressEvent(event);
}

SessionAdminDialog::SessionAdminDialog(QWidget *parent, DatabaseContext *ctx)
    : QDialog(parent)
    , ctx(ctx)
    , suche(new SessionSearchWidget(this, ctx))
    , liste(new SessionList(ctx))
    // The view call logs under the query-log browser's name.
    , kern(ctx, liste, QStringLiteral("QueryLogWidget"), QStringLiteral("Aufruf von openSessionViewDialog"))
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(suche);
    layout->addWidget(kern.erzeugePanel(tr("&Ansehen")));
    auto *leiste = new QHBoxLayout();
    auto *schliessenButton = new QPushButton(tr("S&chliessen"));
    leiste->addStretch();
    leiste->addWidget(schliessenButton, 0, Qt::AlignRight);
    layout->addLayout(leiste);
    connect(schliessenButton, &QPushButton::clicked, this, &SessionAdminDialog::schliessen);
    connect(suche, &SessionSearchWidget::sucheErfolgreich, this, &SessionAdminDialog::sucheErfolgreich);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SessionAdminDialog::settingSelectionChanged);
    connect(liste, &SessionList::doubleClicked, this, &SessionAdminDialog::doubleClick);
    connect(kern.ansehenButton(), &QPushButton::clicked, this, &SessionAdminDialog::openSessionViewDialog);
    setWindowTitle(tr("Sessions"));
    setMinimumSize(1000, 350);
    suche->setzeFokus();
    kern.updateButtons();
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("SessionAdminDialog"), 7, QStringLiteral("Oeffne SessionAdminDialog"));
}

SessionSearchWidget *SessionAdminDialog::getSuchFormular() const
{
    return suche;
}

SessionList *SessionAdminDialog::getListe() const
{
    return liste;
}

void SessionAdminDialog::sucheErfolgreich(std::vector<Session *> rows)
{
    kern.nachSuche([&] { liste->setSessionList(std::move(rows)); });
}

void SessionAdminDialog::openSessionViewDialog()
{
    if (!kern.ansehenAufruf())
        return;
    auto *viewer = new SessionViewDialog(this, ctx, liste->getSelectedListRow(), liste);
    viewer->exec();
}

void SessionAdminDialog::doubleClick(Session *, int)
{
    openSessionViewDialog();
}

void SessionAdminDialog::settingSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    kern.updateButtons();
}

void SessionAdminDialog::schliessen()
{
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("SessionAdminDialog"), 7, QStringLiteral("Aufruf von Schliessen"));
    accept();
}

void SessionAdminDialog::keyPressEvent(QKeyEvent *event)
{
    // The plain widget handling: Escape does not close the window.
    if (!kern.taste(event, [this] { suche->suche(); }))
        QWidget::keyPressEvent(event);
}
