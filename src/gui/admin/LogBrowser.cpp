/*
 * Implements the event-log, query-log and session browsers as one template LogBrowser<Art>. Art
 * supplies the base class, the viewer type, the log texts and two compile-time flags: whether
 * deletion is on and whether the viewer gets a copy. The search form's sucheErfolgreich fills the
 * list; its deleteSubmitted removes the entries in one transaction and empties the list. A double
 * click or the view button opens a modal viewer on the one selected row. BrowserKern holds what
 * does not depend on Art: the button panel, the button's enabling and the key handling.
 */
#include "LogBrowser.h"

#include "DatabaseContext.h"
#include "EventLog.h"
#include "EventLogController.h"
#include "EventLogListeJoinController.h"
#include "EventLogListeJoinModel.h"
#include "EventLogSearchWidget.h"
#include "LogEintragViewer.h"
#include "LogListen.h"
#include "Owned.h"
#include "QueryLog.h"
#include "QueryLogController.h"
#include "QueryLogListeJoinController.h"
#include "QueryLogListeJoinModel.h"
#include "QueryLogSearchWidget.h"
#include "Session.h"
#include "SessionSearchWidget.h"
#include "TransactionGuard.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

// Only marked for translation here; the constructor translates it under the same context.
const char *const kAnsehen = QT_TRANSLATE_NOOP("LogBrowser", "&Ansehen");

// Removes the entries of the rows (the rows are taken over) in one transaction: all or none.
template <class Controller, class Entity, class Row>
void loescheAlle(DatabaseContext *ctx, std::vector<Row *> zeilen, Entity *(*extrahiere)(const Row *))
{
    // The rows are taken over and freed on return; each one is turned into an entity by extrahiere
    // before the removal starts.
    const Owned<Row> eigeneZeilen = own(std::move(zeilen));
    Owned<Entity> eintraege;
    for (const auto &zeile : eigeneZeilen)
        eintraege.emplace_back(extrahiere(zeile.get()));
    TransactionGuard guard(ctx);
    // All entities go to one removeAll call, and commit is reached only after it returns.
    Controller().removeAll(ctx, raw(eintraege));
    guard.commit();
}

// The two overloads are picked by row type; a browser whose Art has deletion off never calls them.
void loescheEintraege(DatabaseContext *ctx, std::vector<EventLogListeJoinModel *> zeilen)
{
    loescheAlle<EventLogController>(ctx, std::move(zeilen), &EventLogListeJoinController::extractEventLog);
}

void loescheEintraege(DatabaseContext *ctx, std::vector<QueryLogListeJoinModel *> zeilen)
{
    loescheAlle<QueryLogController>(ctx, std::move(zeilen), &QueryLogListeJoinController::extractQueryLog);
}

} // namespace

BrowserKern::BrowserKern(DatabaseContext *ctx, ListWidget *liste, QString ansehenOrt, QString ansehenText)
    : ctx(ctx)
    , liste(liste)
    , ansehenOrt(std::move(ansehenOrt))
    , ansehenText(std::move(ansehenText))
{
}

// liste is placed into the panel. This must run once before ansehenButton or updateButtons, which
// use the button it creates.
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
    liste->refillKeepingMark(fuelle);
    // A reset of the list's model clears the selection without a signal.
    updateButtons();
}

void BrowserKern::updateButtons()
{
    // The view button is on only with exactly one row selected.
    ansehen->setEnabled(liste->isOneRowSelected());
}

bool BrowserKern::ansehenAufruf()
{
    // The view call is logged even when no single row is selected and nothing opens.
    ctx->log(QStringLiteral("Dialog"), ansehenOrt, 7, ansehenText);
    return liste->isOneRowSelected();
}

bool BrowserKern::taste(QKeyEvent *event, const std::function<void()> &suche)
{
    // The list sees every key first; Return then also runs the search and counts as handled
    // whatever the list did.
    const bool genommen = liste->handleNavigationKey(event);
    if (event->key() == Qt::Key_Return) {
        suche();
        return true;
    }
    return genommen;
}

template <class Art>
LogBrowser<Art>::LogBrowser(QWidget *parent, DatabaseContext *ctx)
    : Art::Basis(parent)
    , ctx(ctx)
    , suche(new Suche(this, ctx))
    , liste(new Liste(ctx))
    , kern(ctx, liste, QLatin1String(Art::ansehenOrt), QLatin1String(Art::ansehenLog))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(suche);
    layout->addWidget(kern.erzeugePanel(QCoreApplication::translate("LogBrowser", kAnsehen)));
    QObject::connect(suche, &Suche::sucheErfolgreich, this, [this](std::vector<Zeile *> rows) { sucheErfolgreich(rows); });
    // The deletion signal is connected only when Art::loescht is true, decided at compile time.
    if constexpr (Art::loescht)
        QObject::connect(suche, &Suche::deleteSubmitted, this,
                         [this](std::vector<Zeile *> rows) { deleteSubmitted(rows); });
    QObject::connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this] { kern.updateButtons(); });
    // A double click has selected its row already.
    QObject::connect(liste, &Liste::doubleClicked, this, [this] { ansehen(); });
    QObject::connect(kern.ansehenButton(), &QPushButton::clicked, this, [this] { ansehen(); });
    // Sets the button state once before any selection change arrives.
    kern.updateButtons();
}

template <class Art>
void LogBrowser<Art>::setzeFokus()
{
    suche->setzeFokus();
}

template <class Art>
void LogBrowser<Art>::sucheErfolgreich(std::vector<Zeile *> rows)
{
    // The rows are moved into the list inside nachSuche, which then updates the button.
    kern.nachSuche([&] { liste->setzeListe(std::move(rows)); });
}

template <class Art>
void LogBrowser<Art>::deleteSubmitted(std::vector<Zeile *> rows)
{
    // Without deletion this body compiles to nothing. Otherwise the list is emptied instead of
    // searched again, since its rows are gone.
    if constexpr (Art::loescht) {
        loescheEintraege(ctx, std::move(rows));
        liste->setzeListe({});
        kern.updateButtons();
    }
}

template <class Art>
void LogBrowser<Art>::ansehen()
{
    // The selected row is read only when exactly one row is selected.
    if (!kern.ansehenAufruf())
        return;
    Zeile *zeile = liste->getSelectedListRow();
    // With viewerKopie the viewer gets a clone of the row, otherwise the list's own row object.
    auto *viewer = new typename Art::Viewer(this, ctx, Art::viewerKopie ? zeile->clone() : zeile, liste);
    viewer->exec();
}

template <class Art>
void LogBrowser<Art>::keyPressEvent(QKeyEvent *event)
{
    // The plain widget handling, also for the session window: Escape does not close it.
    if (!kern.taste(event, [this] { suche->suche(); }))
        QWidget::keyPressEvent(event);
}

// The template's members are defined only in this file, so these instantiations supply the code
// for the three browsers.
template class LogBrowser<EventLogBrowserArt>;
template class LogBrowser<QueryLogBrowserArt>;
template class LogBrowser<SessionBrowserArt>;

EventLogWidget::EventLogWidget(DatabaseContext *ctx)
    : LogBrowser(nullptr, ctx)
{
}

QueryLogWidget::QueryLogWidget(DatabaseContext *ctx)
    : LogBrowser(nullptr, ctx)
{
}

SessionAdminDialog::SessionAdminDialog(QWidget *parent, DatabaseContext *ctx)
    : LogBrowser(parent, ctx)
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *leiste = new QHBoxLayout();
    auto *schliessenButton = new QPushButton(tr("S&chliessen"));
    leiste->addStretch();
    leiste->addWidget(schliessenButton, 0, Qt::AlignRight);
    // The LogBrowser constructor gave this widget a QVBoxLayout, so the cast holds and the close
    // row is added under the panel.
    static_cast<QVBoxLayout *>(layout())->addLayout(leiste);
    connect(schliessenButton, &QPushButton::clicked, this, &SessionAdminDialog::schliessen);
    setWindowTitle(tr("Sessions"));
    setMinimumSize(1000, 350);
    suche->setzeFokus();
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("SessionAdminDialog"), 7, QStringLiteral("Oeffne SessionAdminDialog"));
}

void SessionAdminDialog::schliessen()
{
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("SessionAdminDialog"), 7, QStringLiteral("Aufruf von Schliessen"));
    accept();
}
