/*
 * Lists the pictures with their ratings for a set of criteria: one set comes from a round, the
 * others from a row of one of four ranking lists. Every public constructor builds its criteria and
 * hands them to the private one, which runs the search before any widget is made. A change of
 * selection loads the marked picture's current data through the shared BilderCache into the small
 * view. The buttons open the details, the full view or the single ratings of the marked row, and
 * closing the dialog also deletes it.
 */
#include "BilderWertungsDialog.h"

#include "Bild.h"
#include "BildAnzeigeWidget.h"
#include "BildBearbeitenDialog.h"
#include "BildDaten.h"
#include "BilderCache.h"
#include "BilderSucheJoinController.h"
#include "BilderSucheJoinModel.h"
#include "BilderSucheJoinSearchModel.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "EinzelwertungsListenDialog.h"
#include "GuardedCall.h"
#include "TeilnehmerKombinationsWertungsListeJoinModel.h"
#include "TeilnehmerWertungsListeJoinModel.h"
#include "VereinsKombinationsWertungsListeJoinModel.h"
#include "VereinsWertungsListeJoinModel.h"
#include "VollbildAnsehenDialog.h"
#include "Wertung.h"
#include "WertungsListe.h"
#include "Wettbewerb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <memory>

namespace {

const QString kOrt = QStringLiteral("BilderWertungsDialog");

// The reference returned names the temporary passed in, which lives until the delegating
// constructor call has finished, so the target constructor may use it only while it runs.
BilderSucheJoinSearchModel &nachDurchgang(BilderSucheJoinSearchModel &&kriterien, Durchgang *durchgang)
{
    kriterien.setDurchgangId(durchgang->getId());
    return kriterien;
}

// The criteria of a ranking row: its competition, its member or club and, per category, its category.
template <class Zeile>
BilderSucheJoinSearchModel &nachErgebnis(BilderSucheJoinSearchModel &&kriterien, Zeile *zeile, bool mitglied,
                                         bool sparte)
{
    if (zeile->hasWettbewerbId())
        kriterien.setWettbewerbId(zeile->getWettbewerbId());
    // Row types without getMitgliedId still compile, because the branch is dropped for them; for
    // the others the flag decides as well.
    if constexpr (requires { zeile->getMitgliedId(); }) {
        if (mitglied && zeile->hasMitgliedId())
            kriterien.setMitgliedId(zeile->getMitgliedId());
    }
    // The club is set for any row that has one, whatever the flags say.
    if (zeile->hasVereinId())
        kriterien.setMitgliedVerein(zeile->getVereinId());
    if constexpr (requires { zeile->getSparteId(); }) {
        if (sparte && zeile->hasSparteId())
            kriterien.setSparteId(zeile->getSparteId());
    }
    return kriterien;
}

} // namespace

// Only this constructor takes a parent; the ones for ranking rows pass nullptr.
BilderWertungsDialog::BilderWertungsDialog(QWidget *parent, DatabaseContext *ctx, Durchgang *durchgang,
                                           Wettbewerb *wettbewerb, BilderCache *cache)
    : BilderWertungsDialog(parent, ctx, wettbewerb, cache, nachDurchgang(BilderSucheJoinSearchModel(), durchgang))
{
}

// A participant row narrows the search to its member and its category.
BilderWertungsDialog::BilderWertungsDialog(DatabaseContext *ctx, TeilnehmerWertungsListeJoinModel *zeile,
                                           Wettbewerb *wettbewerb, BilderCache *cache)
    : BilderWertungsDialog(nullptr, ctx, wettbewerb, cache, nachErgebnis(BilderSucheJoinSearchModel(), zeile, true, true))
{
}

// A combination row gives the member but no category, so the member's pictures from every category
// of the competition are listed.
BilderWertungsDialog::BilderWertungsDialog(DatabaseContext *ctx, TeilnehmerKombinationsWertungsListeJoinModel *zeile,
                                           Wettbewerb *wettbewerb, BilderCache *cache)
    : BilderWertungsDialog(nullptr, ctx, wettbewerb, cache, nachErgebnis(BilderSucheJoinSearchModel(), zeile, true, false))
{
}

// A club row gives the club and its category, but no member.
BilderWertungsDialog::BilderWertungsDialog(DatabaseContext *ctx, VereinsWertungsListeJoinModel *zeile,
                                           Wettbewerb *wettbewerb, BilderCache *cache)
    : BilderWertungsDialog(nullptr, ctx, wettbewerb, cache, nachErgebnis(BilderSucheJoinSearchModel(), zeile, false, true))
{
}

// A club combination row gives only the competition and the club.
BilderWertungsDialog::BilderWertungsDialog(DatabaseContext *ctx, VereinsKombinationsWertungsListeJoinModel *zeile,
                                           Wettbewerb *wettbewerb, BilderCache *cache)
    : BilderWertungsDialog(nullptr, ctx, wettbewerb, cache, nachErgebnis(BilderSucheJoinSearchModel(), zeile, false, false))
{
}

BilderWertungsDialog::BilderWertungsDialog(QWidget *parent, DatabaseContext *ctx, Wettbewerb *wettbewerb,
                                           BilderCache *cache, BilderSucheJoinSearchModel &kriterien)
    : QDialog(parent)
    , ctx(ctx)
    , wettbewerb(wettbewerb)
    , cache(cache)
{
    // A failing search reaches the caller before anything is shown.
    std::vector<BilderSucheJoinModel *> zeilen = BilderSucheJoinController().search(ctx, &kriterien);

    setModal(true);
    // The dialog deletes itself when it closes, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Wertungen"));
    resize(1000, 600);
    auto *layout = new QGridLayout();
    miniAnsicht = new BildAnzeigeWidget();
    miniAnsicht->setFixedSize(227, 170);
    layout->addWidget(miniAnsicht, 0, 1);
    liste = new WertungsListe(ctx);
    layout->addWidget(liste, 1, 0, 1, 2);
    // The first row is selected before the selectionChanged connection exists; the call to
    // aktualisiereMiniAnsicht at the end of the constructor shows its picture.
    runGuarded(this, [&] {
        liste->setzeListe(zeilen);
        if (liste->getRowCount() >= 1)
            liste->selectRow(0);
    });

    auto *knoepfe = new QWidget();
    auto *knopfLayout = new QHBoxLayout(knoepfe);
    knopfLayout->addStretch();
    // Each button is connected to a member slot of this dialog, and its width is the larger of 150
    // and what its caption needs.
    const auto knopf = [&](const QString &text, void (BilderWertungsDialog::*slot)()) {
        auto *button = new QPushButton(text);
        // 150 pixels, or what the caption needs in the font at hand.
        button->setFixedWidth(std::max(150, button->sizeHint().width()));
        knopfLayout->addWidget(button, 2);
        connect(button, &QPushButton::clicked, this, slot);
    };
    knopf(tr("Bilddetails &ansehen"), &BilderWertungsDialog::bildDetailsAnsehen);
    knopf(tr("&Vollbild ansehen"), &BilderWertungsDialog::vollbildAnsehen);
    knopf(tr("&Einzelwertungen ansehen"), &BilderWertungsDialog::wertungenAnsehen);
    knopf(tr("S&chliessen"), &BilderWertungsDialog::schliessen);
    layout->addWidget(knoepfe, 2, 0, 1, 2);

    // qOverload is needed because aktualisiereMiniAnsicht has an overload without arguments.
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            qOverload<const QItemSelection &, const QItemSelection &>(&BilderWertungsDialog::aktualisiereMiniAnsicht));
    connect(liste, &WertungsListe::doubleClicked, this, &BilderWertungsDialog::doubleClick);
    log(7, QStringLiteral("Oeffne BilderWertungsDialog"));
    setLayout(layout);
    aktualisiereMiniAnsicht();
}

BilderWertungsDialog::~BilderWertungsDialog()
{
    // The list empties itself as it goes, after the mini view: it must not update it then.
    disconnect(liste->getSelectionModel(), nullptr, this, nullptr);
}

// Every entry is logged under "Dialog" with kOrt as its place.
void BilderWertungsDialog::log(int level, const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), kOrt, level, text);
}

WertungsListe *BilderWertungsDialog::gibListe() const
{
    return liste;
}

BildAnzeigeWidget *BilderWertungsDialog::gibMiniAnsicht() const
{
    return miniAnsicht;
}

void BilderWertungsDialog::aktualisiereMiniAnsicht(const QItemSelection &, const QItemSelection &)
{
    aktualisiereMiniAnsicht();
}

void BilderWertungsDialog::aktualisiereMiniAnsicht()
{
    runGuarded(this, [&] {
        // With no row selected, or with several, the view is emptied rather than left showing an
        // earlier picture.
        if (!liste->isOneRowSelected()) {
            miniAnsicht->entferneBild();
            return;
        }
        std::unique_ptr<Bild> bild(BilderSucheJoinController::extractBild(liste->getMarkierteListenzeile()));
        // Held data only while they are the stored ones; data that name no row show nothing.
        std::unique_ptr<BildDaten> daten(cache->ladeBildDaten(bild.get()));
        // Without data the Bild is deleted here by its unique_ptr.
        if (!daten) {
            miniAnsicht->entferneBild();
            return;
        }
        // Both objects are released only after the data have loaded, so neither is deleted here
        // once setzeBild has them.
        miniAnsicht->setzeBild(bild.release(), daten.release());
    });
}

void BilderWertungsDialog::bildDetailsAnsehen()
{
    // Unlike the selection update and closing, these actions pass ctx and kOrt to runGuarded.
    runGuarded(this, ctx, kOrt, [&] {
        log(7, QStringLiteral("Aufruf von Bild Details Ansehen"));
        BilderSucheJoinModel *zeile = liste->getMarkierteListenzeile();
        // With no marked row the button does nothing.
        if (!zeile)
            return;
        log(4, QStringLiteral("==> Eine Zeile markiert."));
        std::unique_ptr<Bild> bild(BilderSucheJoinController::extractBild(zeile));
        // The Bild taken from the row is deleted once the details dialog has returned.
        BildBearbeitenDialog::seheBildAn(this, ctx, bild.get(), wettbewerb, cache);
    });
}

void BilderWertungsDialog::vollbildAnsehen()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(7, QStringLiteral("Aufruf von Vollbild Ansehen"));
        BilderSucheJoinModel *zeile = liste->getMarkierteListenzeile();
        if (!zeile)
            return;
        log(4, QStringLiteral("==> Eine Zeile markiert."));
        std::unique_ptr<Bild> bild(BilderSucheJoinController::extractBild(zeile));
        auto *dialog = new VollbildAnsehenDialog(ctx, this, bild.get(), cache);
        dialog->setup();
        // exec blocks until the full view closes, so the Bild stays alive for as long as that
        // dialog runs.
        dialog->exec();
    });
}

void BilderWertungsDialog::wertungenAnsehen()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(7, QStringLiteral("Aufruf von Wertungen Ansehen"));
        BilderSucheJoinModel *zeile = liste->getMarkierteListenzeile();
        if (!zeile)
            return;
        log(4, QStringLiteral("==> Eine Zeile markiert."));
        // The Wertung taken from the row is deleted after the list of single ratings has been
        // shown.
        std::unique_ptr<Wertung> wertung(BilderSucheJoinController::extractWertung(zeile));
        EinzelwertungsListenDialog::zeigeEinzelwertungen(this, ctx, wertung.get());
    });
}

void BilderWertungsDialog::schliessen()
{
    runGuarded(this, [&] {
        log(7, QStringLiteral("Aufruf von Schliessen"));
        // accept closes the dialog, and the close deletes it.
        accept();
    });
}

void BilderWertungsDialog::doubleClick(BilderSucheJoinModel *, int)
{
    // A double click does what the details button does; the row and column are not used.
    bildDetailsAnsehen();
}

// Keys that the list does not take skip QDialog::keyPressEvent and go to QWidget's, so Escape does
// not reject the dialog and Return does not press a default button.
void BilderWertungsDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape and Return belong to the list, not to the dialog's default handling.
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
