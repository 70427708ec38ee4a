/*
 * Builds the window for editing one competition. Construction loads the competition's single
 * judging session and its rounds into the working set, decides write permission once, builds the
 * tabs, and then adds a bottom row with a status field and a close button. The master data tab's
 * two status signals reach the dialog's own status field and, through connections, the refresh
 * slots of most other tabs. Each tab switch clears the context line, puts focus into the pictures
 * and scoring tabs on their first visit, and recomputes the statistics on every visit.
 */
#include "WettbewerbBearbeitenDialog.h"

#include "BerechtigungsPruefer.h"
#include "BilderCache.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "Exception.h"
#include "GuardedCall.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Owned.h"
#include "Wettbewerb.h"
#include "WettbewerbAttributeWidgetFactory.h"
#include "WettbewerbBilderWidget.h"
#include "WettbewerbErgebnisWidget.h"
#include "WettbewerbExportWidget.h"
#include "WettbewerbGrunddatenWidget.h"
#include "WettbewerbJurorenWidget.h"
#include "WettbewerbSpartenWidget.h"
#include "WettbewerbStatistikWidget.h"
#include "WettbewerbTeilnehmerWidget.h"
#include "WettbewerbWertungsWidget.h"
#include "WettbewerbsCache.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using controllers::Owned;
using controllers::own;

namespace {

const QString kOrt = QStringLiteral("WettbewerbBearbeitenDialog");

} // namespace

WettbewerbBearbeitenDialog::WettbewerbBearbeitenDialog(QWidget *parent, DatabaseContext *context,
                                                       Wettbewerb *wettbewerb, KeyboardManager *keyboardManager,
                                                       Verein *kontextVerein)
    : QDialog(parent)
    , context(context)
    , keyboardManager(keyboardManager)
    , cache(new WettbewerbsCache())
    , kontextVerein(kontextVerein)
{
    // The working set gets the competition first; the judging session and rounds are stored into
    // it next, and the rounds are looked up through the session it holds.
    cache->setzeWettbewerb(wettbewerb);
    bilderCache = std::make_unique<BilderCache>(context);

    // own() holds every session that was found. If there are zero or two or more, the throw frees
    // them all, and the caches already built are released by their unique_ptr members.
    Owned<Jurierung> jurierungen = own(JurierungController().findByWettbewerb(context, wettbewerb));
    if (jurierungen.size() != 1)
        throw Exception(QStringLiteral("Wettbewerb"), kOrt, tr("Interner Fehler"),
                        tr("Zum Wettbewerb muss es genau eine Jurierung geben."));
    // release() passes the single session to the working set, so the emptied element frees nothing
    // when jurierungen goes out of scope.
    cache->setzeJurierung(jurierungen.front().release());
    cache->fuegeDurchgaengeHinzu(DurchgangController().findByJurierung(context, cache->getJurierung()));

    resize(1000, 600);
    setModal(true);

    std::vector<bool> flags;
    // Without a permission checker, flags stays empty. Only a one-element result that is true
    // makes the window editable: {true} gives true, while {} or {false} give false.
    if (BerechtigungsPruefer *pruefer = context->getBerechtigungsPruefer())
        flags = pruefer->checkWritePermissions(std::vector<Wettbewerb *>{wettbewerb});
    // This has to be decided before baueTabs, because every editable tab receives the flag when it
    // is constructed.
    editierbar = flags.size() == 1 && flags.front();

    // A tab that fails while it is built takes the others with it before the working set goes.
    tabs = new QTabWidget(this);
    try {
        baueTabs(wettbewerb);
    } catch (...) {
        delete tabs;
        tabs = nullptr;
        throw;
    }
    // This is connected only after all tabs exist. Adding the first tab already moves the current
    // index from -1 to 0, which would otherwise call tabChanged on a half-built window.
    connect(tabs, &QTabWidget::currentChanged, this, &WettbewerbBearbeitenDialog::tabChanged);

    auto *zeile = new QHBoxLayout();
    zeile->addWidget(WettbewerbAttributeWidgetFactory::createStatusLabel());
    statusFeld = WettbewerbAttributeWidgetFactory::createStatusEditor();
    zeile->addWidget(statusFeld);
    // statusFeld must exist before this call, which fills it with the starting text.
    reagiereAufStatusAenderung();
    auto *schliessenButton = new QPushButton(tr("S&chliessen"));
    schliessenButton->setMinimumWidth(150);
    schliessenButton->setMaximumWidth(150);
    zeile->addWidget(schliessenButton, 2);
    connect(schliessenButton, &QPushButton::clicked, this, &WettbewerbBearbeitenDialog::schliessen);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(zeile);
    // A competition without a name gets the generic title.
    setWindowTitle(wettbewerb->hasName() ? wettbewerb->getName() : tr("Wettbewerb"));
    setMinimumWidth(950);
    context->log(QStringLiteral("Dialog"), kOrt, 7, QStringLiteral("Oeffne WettbewerbBearbeitenDialog"));
}

WettbewerbBearbeitenDialog::~WettbewerbBearbeitenDialog()
{
    // The tabs hold pointers into the working set and picture cache: they go first.
    delete tabs;
    tabs = nullptr;
}

// The order of addTab is the order of the tabs. The pictures, scoring and statistics tabs are kept
// as members because tabChanged compares against them.
void WettbewerbBearbeitenDialog::baueTabs(Wettbewerb *wettbewerb)
{
    Jurierung *jurierung = cache->getJurierung();
    auto *grunddaten = new WettbewerbGrunddatenWidget(context, wettbewerb, jurierung, editierbar);
    tabs->addTab(grunddaten, tr("&Grunddaten"));
    // The dialog's status field is connected before any tab, so it is refreshed first on each
    // status step.
    connect(grunddaten, &WettbewerbGrunddatenWidget::statusWechselWeiter, this,
            &WettbewerbBearbeitenDialog::reagiereAufStatusAenderung);
    connect(grunddaten, &WettbewerbGrunddatenWidget::statusWechselZurueck, this,
            &WettbewerbBearbeitenDialog::reagiereAufStatusAenderung);

    // Each tab that follows the status is told of both steps, in the order of the tabs.
    auto folgt = [grunddaten](auto *tab, auto slot) {
        connect(grunddaten, &WettbewerbGrunddatenWidget::statusWechselWeiter, tab, slot);
        connect(grunddaten, &WettbewerbGrunddatenWidget::statusWechselZurueck, tab, slot);
    };
    auto *sparten = new WettbewerbSpartenWidget(context, wettbewerb, jurierung, editierbar);
    tabs->addTab(sparten, tr("S&parten"));
    folgt(sparten, &WettbewerbSpartenWidget::aktualisiereButtons);
    auto *teilnehmer = new WettbewerbTeilnehmerWidget(context, wettbewerb, kontextVerein, editierbar);
    tabs->addTab(teilnehmer, tr("&Teilnehmer"));
    folgt(teilnehmer, &WettbewerbTeilnehmerWidget::aktualisiereButtons);
    // One picture cache is shared by the pictures, scoring and results tabs.
    bilderTab = new WettbewerbBilderWidget(context, wettbewerb, bilderCache.get(), editierbar);
    tabs->addTab(bilderTab, tr("B&ilder"));
    folgt(bilderTab, &WettbewerbBilderWidget::aktualisiereButtons);
    connect(bilderTab, &WettbewerbBilderWidget::statusMessage, this, &WettbewerbBearbeitenDialog::setzeStatus);
    // The jurors and scoring tabs get the whole working set instead of the bare competition.
    auto *juroren = new WettbewerbJurorenWidget(context, cache.get(), keyboardManager, editierbar);
    tabs->addTab(juroren, tr("&Juroren"));
    folgt(juroren, &WettbewerbJurorenWidget::aktualisiereButtons);
    wertungsTab = new WettbewerbWertungsWidget(context, cache.get(), bilderCache.get(), keyboardManager, editierbar);
    tabs->addTab(wertungsTab, tr("&Wertung"));
    folgt(wertungsTab, &WettbewerbWertungsWidget::updateWidgets);
    auto *ergebnisse = new WettbewerbErgebnisWidget(context, wettbewerb, bilderCache.get(), editierbar);
    tabs->addTab(ergebnisse, tr("E&rgebnisse"));
    // The results tab has separate slots for stepping forward and stepping back, so it is wired
    // directly and not through folgt.
    connect(grunddaten, &WettbewerbGrunddatenWidget::statusWechselWeiter, ergebnisse,
            &WettbewerbErgebnisWidget::statusWechselWeiter);
    connect(grunddaten, &WettbewerbGrunddatenWidget::statusWechselZurueck, ergebnisse,
            &WettbewerbErgebnisWidget::statusWechselZurueck);
    // The statistics tab does not follow the status signals; tabChanged refreshes it instead.
    statistikTab = new WettbewerbStatistikWidget(context, wettbewerb);
    tabs->addTab(statistikTab, tr("Statistik"));
    tabs->addTab(new WettbewerbExportWidget(context, wettbewerb, editierbar), tr("E&xport"));
}

bool WettbewerbBearbeitenDialog::istEditierbar() const
{
    return editierbar;
}

QTabWidget *WettbewerbBearbeitenDialog::getTabs() const
{
    return tabs;
}

WettbewerbsCache *WettbewerbBearbeitenDialog::getCache() const
{
    return cache.get();
}

// Gives the code's short text, or an empty string when the code has none. It gives the fallback
// text when the competition has no status or when no code value is found for its id.
QString WettbewerbBearbeitenDialog::statusText()
{
    Wettbewerb *wettbewerb = cache->getWettbewerb();
    if (wettbewerb->hasStatus()) {
        std::unique_ptr<CodeValue> code(context->getCodeManager()->getCodeValueById(wettbewerb->getStatus()));
        if (code)
            return code->hasKurzText() ? code->getKurzText() : QString();
    }
    return tr("Kein Status vorhanden");
}

void WettbewerbBearbeitenDialog::reagiereAufStatusAenderung()
{
    const QString text = statusText();
    context->log(QStringLiteral("Dialog"), kOrt, 5, QStringLiteral("Aufruf von reagiereAufStatusAenderung: ") + text);
    statusFeld->setText(text);
}

// The context line is cleared on every switch, even when no tab is current (index -1).
void WettbewerbBearbeitenDialog::tabChanged(int index)
{
    emit statusMessage(QString());
    if (index == -1 || !tabs->currentWidget())
        return;
    runGuarded(this, [this] {
        QWidget *aktuell = tabs->currentWidget();
        // The focus is set only on the first visit; the visited flags stay set for the lifetime of
        // the dialog.
        if (aktuell == wertungsTab && !wertungsTabBesucht) {
            wertungsTabBesucht = true;
            wertungsTab->setzeFokus();
        }
        if (aktuell == bilderTab && !bilderTabBesucht) {
            bilderTabBesucht = true;
            bilderTab->setzeFokus();
        }
        // The statistics are recomputed on every visit, so they include changes made in other tabs
        // since the last visit.
        if (aktuell == statistikTab) {
            WettbewerbStatistikWidget::berechneStatistik(context, cache->getWettbewerb());
            statistikTab->setup();
        }
    });
}

// Passes the pictures tab's messages on to the main window.
void WettbewerbBearbeitenDialog::setzeStatus(QString text)
{
    emit statusMessage(text);
}

void WettbewerbBearbeitenDialog::schliessen()
{
    emit statusMessage(QString());
    close();
}
