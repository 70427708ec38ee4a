/*
 * Shows the judging rounds found by the search widget in a list with a column of action buttons.
 * The buttons generate and save a picture order, start or continue judging in the full-screen
 * dialog, and view or edit a round's settings and results. Each search result refills the list,
 * and selection changes as well as the order and judging actions end in updateWidgets, which
 * derives the button states from the competition status and the marked round. Actions read the
 * round, and where needed its category, out of the marked join row. They refuse with a message
 * when the round's state does not allow them and write their changes inside a transaction.
 */
#include "WettbewerbWertungsWidget.h"

#include "ArchiveExportDialog.h"
#include "BilderWertungsDialog.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Durchgang.h"
#include "DurchgangBearbeitenDialog.h"
#include "DurchgangsListe.h"
#include "DurchgangsListeJoinController.h"
#include "DurchgangsListeJoinModel.h"
#include "DurchgangsSucheWidget.h"
#include "GuardedCall.h"
#include "ListExportCallStrategies.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Transaktion.h"
#include "VollbildWertungsDialog.h"
#include "WertungsHelper.h"
#include "Wettbewerb.h"
#include "WettbewerbsCache.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>
#include <memory>

namespace {

// Source name passed to every log line, error message log and transaction of this widget.
const QString kOrt = QStringLiteral("WettbewerbWertungsWidget");

} // namespace

// The search widget is built for the cache's Jurierung. The button column is created before the
// signals are connected, and updateWidgets at the end sets the first button states.
WettbewerbWertungsWidget::WettbewerbWertungsWidget(DatabaseContext *context, WettbewerbsCache *cache,
                                                   BilderCache *bilderCache, KeyboardManager *keyboardManager,
                                                   bool editierbar)
    : context(context)
    , cache(cache)
    , bilderCache(bilderCache)
    , liste(new DurchgangsListe(context))
    , suche(new DurchgangsSucheWidget(context, cache->getJurierung()))
    , keyboardManager(keyboardManager)
    , editierbar(editierbar)
{
    auto *links = new QVBoxLayout();
    links->addWidget(suche);
    links->addWidget(liste);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(links);
    layout->addWidget(erzeugeButtonLeiste());

    connect(suche, &DurchgangsSucheWidget::sucheErfolgreich, this, &WettbewerbWertungsWidget::sucheErfolgreich);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WettbewerbWertungsWidget::durchgangSelectionChanged);
    connect(liste, &DurchgangsListe::doubleClicked, this, &WettbewerbWertungsWidget::doubleClick);
    updateWidgets();
    context->log(QStringLiteral("Wettbewerb"), kOrt, 3, QStringLiteral("Finished creating WettbewerbWertungsWidget"));
}

// Without editierbar only the view button is created and the method returns early. The other
// buttons are not built in that case, which is why updateWidgets returns right after setting
// ansehenButton when the widget is not editable.
QWidget *WettbewerbWertungsWidget::erzeugeButtonLeiste()
{
    auto *leiste = new QWidget();
    auto *layout = new QVBoxLayout(leiste);
    ansehenButton = new QPushButton(tr("Einstellungen Anse&hen"));
    connect(ansehenButton, &QPushButton::clicked, this, &WettbewerbWertungsWidget::oeffneEinstellungenAnsehenDialog);
    if (!editierbar) {
        layout->addWidget(ansehenButton, 0, Qt::AlignTop);
        layout->addStretch(0);
        return leiste;
    }
    generierenButton = new QPushButton(tr("Reihen&folge Generieren"));
    speichernButton = new QPushButton(tr("Reihe&nfolge Speichern"));
    beginnenButton = new QPushButton(tr("Wertung &beginnen\n bzw. fortsetzen"));
    bearbeitenButton = new QPushButton(tr("&Einstellungen bearbeiten"));
    wertungenButton = new QPushButton(tr("Wertungen &ansehen"));
    layout->addWidget(generierenButton);
    layout->addWidget(speichernButton);
    // Stretch factors 1, 1 and 6 separate the order buttons, the start button and the settings
    // buttons, with most of the free space below the last group.
    layout->addStretch(1);
    layout->addWidget(beginnenButton);
    layout->addStretch(1);
    layout->addWidget(ansehenButton, 0, Qt::AlignTop);
    layout->addWidget(bearbeitenButton);
    layout->addWidget(wertungenButton);
    layout->addStretch(6);
    layout->addStretch(0);
    connect(generierenButton, &QPushButton::clicked, this, &WettbewerbWertungsWidget::reihenfolgeGenerieren);
    connect(speichernButton, &QPushButton::clicked, this, &WettbewerbWertungsWidget::reihenfolgeExportieren);
    connect(beginnenButton, &QPushButton::clicked, this, &WettbewerbWertungsWidget::oeffneWertungBeginnenDialog);
    connect(bearbeitenButton, &QPushButton::clicked, this, &WettbewerbWertungsWidget::oeffneEinstellungenBearbeitenDialog);
    connect(wertungenButton, &QPushButton::clicked, this, &WettbewerbWertungsWidget::oeffneBilderAnsehenDialog);
    return leiste;
}

void WettbewerbWertungsWidget::setzeFokus()
{
    suche->setzeFokus();
}

DurchgangsSucheWidget *WettbewerbWertungsWidget::getSuche() const
{
    return suche;
}

DurchgangsListe *WettbewerbWertungsWidget::getListe() const
{
    return liste;
}

void WettbewerbWertungsWidget::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), kOrt, 7, text);
}

DurchgangsListeJoinModel *WettbewerbWertungsWidget::markierteZeile()
{
    DurchgangsListeJoinModel *zeile = liste->getMarkierteListenzeile();
    if (zeile)
        log(QStringLiteral("==> Eine Zeile markiert"));
    return zeile;
}

void WettbewerbWertungsWidget::verweigere(const QString &logText, const QString &titel, const QString &text)
{
    // An empty logText skips the log line; the message box is shown in every case.
    if (!logText.isEmpty())
        context->log(QStringLiteral("Fehlermeldung"), kOrt, 7, logText);
    DialogSeam::critical(this, titel, text);
}

void WettbewerbWertungsWidget::updateWidgets()
{
    runGuarded(this, [this] {
        Wettbewerb *wettbewerb = cache->getWettbewerb();
        CodeManager *codes = context->getCodeManager();
        const bool hatStatus = wettbewerb->hasStatus();
        // geschlossen means ANNAHMESCHLUSS_VERSTRICHEN and laufend means WERTUNG_LAEUFT. Without a
        // status both stay false.
        const bool geschlossen = hatStatus && codes->isCodeValue(wettbewerb->getStatus(), QStringLiteral("WettbewerbsStatus"),
                                                                 QStringLiteral("ANNAHMESCHLUSS_VERSTRICHEN"));
        const bool laufend = hatStatus && codes->isCodeValue(wettbewerb->getStatus(), QStringLiteral("WettbewerbsStatus"),
                                                             QStringLiteral("WERTUNG_LAEUFT"));
        DurchgangsListeJoinModel *zeile = liste->getMarkierteListenzeile();
        bool neu = false;
        bool geordnet = false;
        if (zeile) {
            // The round is extracted as a separate object, owned by the unique_ptr and freed at
            // the end of this block.
            std::unique_ptr<Durchgang> durchgang(DurchgangsListeJoinController::extractDurchgang(zeile));
            neu = WertungsHelper::istAngelegt(context, durchgang.get());
            // A missing order flag counts as no order.
            geordnet = durchgang->hasReihenfolgeGeneriert() && durchgang->getReihenfolgeGeneriert();
        }
        const bool mitZeile = zeile != nullptr;
        ansehenButton->setEnabled(mitZeile);
        if (!editierbar)
            return;
        // Example: status WERTUNG_LAEUFT and a marked round that is not started and has no order.
        // Generieren is on; Speichern, Beginnen, Wertungen and Bearbeiten are off.
        bearbeitenButton->setEnabled(mitZeile && geschlossen);
        generierenButton->setEnabled(mitZeile && laufend && neu);
        speichernButton->setEnabled(mitZeile && geordnet);
        beginnenButton->setEnabled(mitZeile && geordnet && laufend);
        wertungenButton->setEnabled(mitZeile && !neu);
    });
}

void WettbewerbWertungsWidget::sucheErfolgreich(std::vector<DurchgangsListeJoinModel *> zeilen)
{
    // The list is refilled with the search result through refillKeepingMark, and the buttons then
    // follow whatever row is marked afterwards.
    liste->refillKeepingMark([&] { liste->setzeListe(zeilen); });
    updateWidgets();
}

void WettbewerbWertungsWidget::oeffneEinstellungenAnsehenDialog()
{
    runGuarded(this, [this] {
        DurchgangsListeJoinModel *zeile = markierteZeile();
        if (!zeile)
            return;
        std::unique_ptr<Durchgang> durchgang(DurchgangsListeJoinController::extractDurchgang(zeile));
        std::unique_ptr<Sparte> sparte(DurchgangsListeJoinController::extractSparte(zeile));
        DurchgangBearbeitenDialog::seheDurchgangAn(this, context, durchgang.get(), sparte.get());
    });
}

void WettbewerbWertungsWidget::oeffneEinstellungenBearbeitenDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Einstellungen Bearbeiten"));
        DurchgangsListeJoinModel *zeile = markierteZeile();
        if (!zeile)
            return;
        std::unique_ptr<Durchgang> durchgang(DurchgangsListeJoinController::extractDurchgang(zeile));
        std::unique_ptr<Sparte> sparte(DurchgangsListeJoinController::extractSparte(zeile));
        // The search is rerun only when the dialog reports a saved change.
        if (DurchgangBearbeitenDialog::bearbeiteDurchgang(this, context, durchgang.get(), sparte.get()))
            suche->suche();
    });
}

void WettbewerbWertungsWidget::reihenfolgeGenerieren()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Reihenfolge Generieren"));
        DurchgangsListeJoinModel *zeile = markierteZeile();
        // Without a marked row the buttons are recomputed before returning.
        if (!zeile) {
            updateWidgets();
            return;
        }
        std::unique_ptr<Durchgang> durchgang(DurchgangsListeJoinController::extractDurchgang(zeile));
        // Checks run in this order: the round is not yet started, its reference round is finished,
        // and a sort mode is set. Each failure refuses with its own message.
        if (!WertungsHelper::istAngelegt(context, durchgang.get())) {
            verweigere(QStringLiteral("Reihenfolge fuer gestarteten Durchgang kann nicht generiert werden."),
                       tr("Generierung nicht moeglich"),
                       tr("Die Reihenfolge kann nur generiert werden, solange der Durchgang noch nicht gestartet ist."));
            return;
        }
        if (!WertungsHelper::istReferenzDurchgangBeendet(context, durchgang.get())) {
            verweigere(QStringLiteral("Reihenfolge kann nur generiert werden wenn der Basisdurchgang abgeschlossen ist."),
                       tr("Generierung nicht moeglich"),
                       tr("Die Reihenfolge kann erst generiert werden, wenn der Basisdurchgang abgeschlossen ist."));
            return;
        }
        // Without a sort mode no order can be made: asked before the old order is deleted.
        if (!durchgang->hasSortierModus()) {
            verweigere(QString(), tr("Keine Sortierung angegeben"), tr("Bitte geben Sie eine Sortierung an."));
            return;
        }
        // If an order exists already, the user is asked before it is overwritten. The old results
        // are then deleted in the same transaction that generates the new order.
        const bool vorhanden = durchgang->hasReihenfolgeGeneriert() && durchgang->getReihenfolgeGeneriert();
        if (vorhanden && DialogSeam::question(this, tr("Reihenfolge war bereits generiert"),
                                              tr("Die Reihenfolge war bereits generiert.  Soll sie ueberschrieben "
                                                 "werden?")) != QMessageBox::Yes)
            return;
        inEinerTransaktion(context, QStringLiteral("Wertung"), kOrt, [&] {
            if (vorhanden)
                WertungsHelper::loescheWertungen(context, durchgang.get());
            WertungsHelper::generiereReihenfolge(context, cache->getWettbewerb(), durchgang.get());
        });
        // Only the row already in the list is flagged as ordered; nothing is reloaded.
        // updateWidgets then enables Speichern, since geordnet is read from this row.
        zeile->setDurchgangReihenfolgeGeneriert(true);
        updateWidgets();
    });
}

void WettbewerbWertungsWidget::reihenfolgeExportieren()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Reihenfolge Speichern"));
        DurchgangsListeJoinModel *zeile = markierteZeile();
        if (!zeile)
            return;
        std::unique_ptr<Durchgang> durchgang(DurchgangsListeJoinController::extractDurchgang(zeile));
        // The export strategy writes the picture numbers of this round. exportiereMitRahmen offers
        // CSV and ZIP as the file types.
        BildNummernExportCallStrategy strategie(durchgang.get());
        // A list to read: the plain file first. No message follows, also not after a cancelled choice.
        exportiereMitRahmen(this, context, &strategie,
                            {QObject::tr("CSV-Dateien *.csv"), QObject::tr("ZIP-Archive *.zip")});
    });
}

void WettbewerbWertungsWidget::oeffneBilderAnsehenDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Bilder Ansehen"));
        DurchgangsListeJoinModel *zeile = markierteZeile();
        if (!zeile)
            return;
        std::unique_ptr<Durchgang> durchgang(DurchgangsListeJoinController::extractDurchgang(zeile));
        auto *dialog = new BilderWertungsDialog(this, context, durchgang.get(), cache->getWettbewerb(), bilderCache);
        // The dialog is modeless; WA_DeleteOnClose makes Qt delete it when it is closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
}

void WettbewerbWertungsWidget::doubleClick(DurchgangsListeJoinModel *, int)
{
    oeffneBilderAnsehenDialog();
}

void WettbewerbWertungsWidget::oeffneWertungBeginnenDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Wertung Beginnen"));
        DurchgangsListeJoinModel *zeile = markierteZeile();
        if (!zeile) {
            updateWidgets();
            return;
        }
        std::unique_ptr<Durchgang> durchgang(DurchgangsListeJoinController::extractDurchgang(zeile));
        const QString nichtMoeglich = tr("Wertung nicht moeglich");
        // A row that is not a real judging round, such as a total row, is refused before anything
        // else is checked.
        if (!WertungsHelper::istWertungsDurchgang(context, durchgang.get())) {
            verweigere(QString(), nichtMoeglich,
                       tr("Eine Wertung kann nur fuer \"echte\" Durchgaenge durchgefuehrt werden, nicht etwa fuer eine "
                          "Gesamtwertungszeile."));
            return;
        }
        if (WertungsHelper::istBeendet(context, durchgang.get())) {
            const QString titel = tr("Wirklich zur Wertung zurueckkehren?");
            // Reopening a finished round needs two separate Yes answers; any other answer returns
            // with nothing changed. Then the ratings are reset and the round is set back to being
            // judged, both in one transaction.
            if (DialogSeam::question(
                    this, titel,
                    tr("Dieser Durchgang wurde bereits abgeschlossen.  Wollen Sie wirklich zur Wertung zurueckkehren?  "
                       "Da einmal jurierte Durchgaenge nie mehr angetastet werden, sollten Sie dies nur tun, wenn Sie "
                       "wissen was Sie tun. \n\n In diesem Sinn ist diese Moeglichkeit nur vorhanden, um eventuelle "
                       "Bedienfehler korrigieren zu koennen. \n\nWollen Sie wirklich zur Wertung zurueckkehren?")) !=
                    QMessageBox::Yes ||
                DialogSeam::question(this, titel, tr("Wollen Sie dies wirklich tun?  Bestaetigen Sie bitte nochmals.")) !=
                    QMessageBox::Yes)
                return;
            inEinerTransaktion(context, QStringLiteral("Wertung"), kOrt, [&] {
                WertungsHelper::setzeBewertungenZurueck(context, durchgang.get());
                WertungsHelper::setzeWirdJuriert(context, durchgang.get());
            });
        }
        // This is checked after a possible reopening, so a reopened second round still needs its
        // first round to be finished.
        if (!WertungsHelper::istReferenzDurchgangBeendet(context, durchgang.get())) {
            verweigere(QString(), nichtMoeglich,
                       tr("Der zweite Durchgang kann erst gestartet werden, nachdem der erste abgeschlossen wurde."));
            return;
        }
        // Cancel is the default button, so pressing Enter without a choice does not start judging.
        if (DialogSeam::question(this, tr("Mit der Jurierung beginnen?"),
                                 tr("Sobald Sie diese Frage mit Ja beantworten, wird das erste bzw. naechste Bild dieses "
                                    "Jurierungsdurchgangs gezeigt.\n\n Wollen Sie jetzt mit der Jurierung beginnen bzw. "
                                    "mit ihr fortfahren?"),
                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Yes)
            return;
        // Only a round still in the created state is started. A round already running or just
        // reopened goes straight on to the juror list and the dialog.
        if (WertungsHelper::istAngelegt(context, durchgang.get())) {
            std::cout << "Beginne jetzt Wertung" << std::endl;
            WertungsHelper::starteDurchgang(context, cache->getWettbewerb(), durchgang.get());
        }
        // A round without category (imported so) is judged by every juror of the competition.
        std::unique_ptr<Sparte> sparte(durchgang->hasSparte() ? SparteController().findById(context, durchgang->getSparte())
                                                              : nullptr);
        std::cout << "Lade jetzt die Jurorenliste" << std::endl;
        // The cache receives the jurors for the round's category, or for the whole competition
        // when there is no category, before the dialog is built with that cache.
        cache->setzeJuroren(WertungsHelper::ladeJuroren(context, cache->getWettbewerb(), sparte.get()));
        std::cout << "Lege jetzt den VollbildWertungsDialog an" << std::endl;
        // The dialog is owned by a unique_ptr and runs modally. reset deletes it right after exec
        // returns, before the search and the buttons are refreshed.
        std::unique_ptr<VollbildWertungsDialog> dialog(
            new VollbildWertungsDialog(context, this, bilderCache, cache, durchgang.get(), keyboardManager));
        std::cout << "Fuehre jetzt VollbildWertungsDialog::setup aus" << std::endl;
        dialog->setup();
        dialog->exec();
        dialog.reset();
        // The search is rerun so the list shows the round's new state; then the buttons follow it.
        suche->suche();
        updateWidgets();
    });
}

void WettbewerbWertungsWidget::durchgangSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    updateWidgets();
}

void WettbewerbWertungsWidget::keyPressEvent(QKeyEvent *event)
{
    // Navigation keys go to the list first; unhandled keys fall through to the default QWidget
    // handling.
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
