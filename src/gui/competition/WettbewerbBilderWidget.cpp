/*
 * Provides the pictures tab. The search form fills the list; marking one row shows a preview and
 * refreshes the buttons, and the buttons open dialogs for adding, viewing, full-screen viewing and
 * editing pictures. Which buttons are enabled follows from the competition's status code, the
 * write permission and whether exactly one row is marked. Deleting removes a picture together with
 * its scores, single scores and picture data inside inEinerTransaktion; rounds that point at a
 * removed score are detached. After adding, editing or deleting, the list is updated row by row
 * without a new search.
 */
#include "WettbewerbBilderWidget.h"

#include "Bild.h"
#include "BildAnzeigeWidget.h"
#include "BildBearbeitenDialog.h"
#include "BildController.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "BildListe.h"
#include "BilderCache.h"
#include "BilderListeJoinController.h"
#include "BilderListeJoinModel.h"
#include "BilderListeJoinSearchModel.h"
#include "BilderSucheSearchModel.h"
#include "BilderSucheWidget.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "GuardedCall.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Transaktion.h"
#include "VollbildAnsehenDialog.h"
#include "WTNachWettbewerbSearchModel.h"
#include "Wertung.h"
#include "WertungController.h"
#include "Wettbewerb.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <set>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

const QString kOrt = QStringLiteral("WettbewerbBilderWidget");

// A picture with what hangs on it: its scores with their single scores (a round standing on one
// of them forgets its position), its picture data, and the picture itself.
void loescheBildMitWertungen(DatabaseContext *context, Bild *bild)
{
    // Rows are removed from the dependents upward: for each score its single scores, then the
    // rounds' links to it, then all scores, then the picture data and last the picture.
    const Owned<Wertung> wertungen = own(WertungController().findByBild(context, bild));
    for (const auto &wertung : wertungen) {
        auto einzelWertungen = own(EinzelWertungController().findByWertung(context, wertung.get()));
        EinzelWertungController().removeAll(context, raw(einzelWertungen));
        // Every round whose current score is this one is set to null and saved before that score
        // is removed below.
        for (const auto &durchgang : own(DurchgangController().findByAktuelleWertung(context, wertung.get()))) {
            durchgang->setAktuelleWertungNull();
            DurchgangController().save(context, durchgang.get());
        }
    }
    // The scores go only after all of their single scores and round links are gone.
    WertungController().removeAll(context, raw(wertungen));
    if (bild->hasBildDaten()) {
        // Picture data that is gone already needs no deleting.
        std::unique_ptr<BildDaten> daten(BildDatenController().findById(context, bild->getBildDaten()));
        if (daten)
            BildDatenController().remove(context, daten.get());
    }
    // The picture itself is removed last, after everything found through it.
    BildController().remove(context, bild);
}

} // namespace

WettbewerbBilderWidget::WettbewerbBilderWidget(DatabaseContext *context, Wettbewerb *wettbewerb, BilderCache *cache,
                                               bool editierbar)
    : context(context)
    , cache(cache)
    , wettbewerb(wettbewerb)
    , editierbar(editierbar)
{
    suche = new BilderSucheWidget(this, context, wettbewerb);
    vorschau = new BildAnzeigeWidget();
    // The preview has a fixed size of 227 by 170.
    vorschau->setMinimumSize(227, 170);
    vorschau->setMaximumSize(227, 170);
    liste = new BildListe(context);
    auto *oben = new QHBoxLayout();
    oben->addWidget(suche);
    oben->addWidget(vorschau);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(liste);
    layout->addWidget(erzeugeButtonLeiste());

    connect(suche, &BilderSucheWidget::sucheErfolgreich, this, &WettbewerbBilderWidget::sucheErfolgreich);
    // A change of the marked row drives both the preview and the button states.
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WettbewerbBilderWidget::selectionChanged);
    connect(liste, &BildListe::doubleClicked, this, &WettbewerbBilderWidget::doubleClick);
    // Starting state: no row is marked, so only the buttons that need no marked row can be
    // enabled.
    aktualisiereButtons();
    context->log(QStringLiteral("Wettbewerb"), kOrt, 3, QStringLiteral("Finished creating WettbewerbBilderWidget"));
}

QWidget *WettbewerbBilderWidget::erzeugeButtonLeiste()
{
    auto *leiste = new QWidget(this);
    auto *layout = new QHBoxLayout(leiste);
    neuButton = new QPushButton(tr("&Neu"));
    detailsButton = new QPushButton(tr("Details &Ansehen"));
    vollbildButton = new QPushButton(tr("&Vollbild Ansehen"));
    bearbeitenButton = new QPushButton(tr("&Bearbeiten"));
    loeschenButton = new QPushButton(tr("&Loeschen"));
    ungueltigeButton = new QPushButton(tr("Alle ungueltigen Loeschen"));
    for (QPushButton *button :
         {neuButton, detailsButton, vollbildButton, bearbeitenButton, loeschenButton, ungueltigeButton})
        layout->addWidget(button);
    connect(neuButton, &QPushButton::clicked, this, &WettbewerbBilderWidget::fuegeBildHinzu);
    connect(detailsButton, &QPushButton::clicked, this, &WettbewerbBilderWidget::seheBildDetailsAn);
    connect(vollbildButton, &QPushButton::clicked, this, &WettbewerbBilderWidget::seheVollbildAn);
    connect(bearbeitenButton, &QPushButton::clicked, this, &WettbewerbBilderWidget::bearbeiteBild);
    connect(loeschenButton, &QPushButton::clicked, this, &WettbewerbBilderWidget::loescheBild);
    connect(ungueltigeButton, &QPushButton::clicked, this, &WettbewerbBilderWidget::loescheUngueltigeBilder);
    return leiste;
}

void WettbewerbBilderWidget::setzeFokus()
{
    suche->setzeFokus();
}

BildListe *WettbewerbBilderWidget::getListe() const
{
    return liste;
}

BilderSucheWidget *WettbewerbBilderWidget::getSuche() const
{
    return suche;
}

void WettbewerbBilderWidget::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), kOrt, 7, text);
}

// Is false for every code when the competition has no status, which disables the add, edit and
// delete buttons.
bool WettbewerbBilderWidget::istStatus(const char *code) const
{
    return wettbewerb->hasStatus() &&
           context->getCodeManager()->isCodeValue(wettbewerb->getStatus(), QStringLiteral("WettbewerbsStatus"),
                                                  QString::fromLatin1(code));
}

BilderListeJoinModel *WettbewerbBilderWidget::markierteZeile()
{
    BilderListeJoinModel *zeile = liste->getMarkierteListenzeile();
    if (zeile)
        log(QStringLiteral("==> Eine Zeile markiert"));
    return zeile;
}

// Example: with status ANNAHMESCHLUSS_VERSTRICHEN, one marked row and write permission, add and
// delete are enabled but edit is not. Details and full screen need only the marked row, and the
// invalid-pictures button needs only the permission.
void WettbewerbBilderWidget::aktualisiereButtons()
{
    const bool annahme = istStatus("BILDERANNAHME");
    const bool schluss = istStatus("ANNAHMESCHLUSS_VERSTRICHEN");
    const bool laeuft = istStatus("WERTUNG_LAEUFT");
    const bool markiert = liste->isOneRowSelected();
    neuButton->setEnabled((annahme || schluss || laeuft) && editierbar);
    detailsButton->setEnabled(markiert);
    vollbildButton->setEnabled(markiert);
    bearbeitenButton->setEnabled(annahme && markiert && editierbar);
    loeschenButton->setEnabled((annahme || schluss) && markiert && editierbar);
    ungueltigeButton->setEnabled(editierbar);
}

void WettbewerbBilderWidget::sucheErfolgreich(std::vector<BilderListeJoinModel *> zeilen)
{
    liste->refillKeepingMark([&] {
        // The status line reports the number of rows handed in by the search.
        const int anzahl = int(zeilen.size());
        liste->setzeListe(zeilen);
        emit statusMessage(tr("%1 Bilder gefunden").arg(anzahl));
    });
}

void WettbewerbBilderWidget::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereMiniAnsicht();
    aktualisiereButtons();
}

// The preview shows a picture only when a row is marked and the cache yields its data. Otherwise
// it is cleared, the same as with no marked row.
void WettbewerbBilderWidget::aktualisiereMiniAnsicht()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Aktualisiere Mini-Ansicht"));
        BilderListeJoinModel *zeile = liste->getMarkierteListenzeile();
        if (zeile) {
            std::unique_ptr<Bild> bild(BilderListeJoinController::extractBild(zeile));
            // Held data only while they are the stored ones.
            std::unique_ptr<BildDaten> daten(cache->ladeBildDaten(bild.get()));
            if (daten) {
                // release() passes both objects to the preview; on the paths that clear it, the
                // unique_ptrs free them.
                vorschau->setzeBild(bild.release(), daten.release());
                return;
            }
        }
        vorschau->entferneBild();
    });
}

void WettbewerbBilderWidget::seheBildDetailsAn()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Sehe Bild Details An"));
        emit statusMessage(QString());
        BilderListeJoinModel *zeile = markierteZeile();
        if (!zeile)
            return;
        // The extracted picture lives only until the dialog returns.
        std::unique_ptr<Bild> bild(BilderListeJoinController::extractBild(zeile));
        BildBearbeitenDialog::seheBildAn(this, context, bild.get(), wettbewerb, cache);
    });
}

void WettbewerbBilderWidget::doubleClick(BilderListeJoinModel *, int)
{
    // Row and column of the double click are ignored; the marked row decides.
    seheBildDetailsAn();
}

void WettbewerbBilderWidget::seheVollbildAn()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Sehe Vollbild An"));
        emit statusMessage(QString());
        BilderListeJoinModel *zeile = markierteZeile();
        if (!zeile)
            return;
        std::unique_ptr<Bild> bild(BilderListeJoinController::extractBild(zeile));
        auto *viewer = new VollbildAnsehenDialog(context, this, bild.get(), cache);
        viewer->setup();
        // exec() blocks until the viewer is closed, so bild stays alive while it is shown.
        viewer->exec();
    });
}

void WettbewerbBilderWidget::fuegeBildHinzu()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Fuege Bild Hinzu"));
        emit statusMessage(QString());
        // The question is asked only after the acceptance deadline or while judging runs; during
        // BILDERANNAHME no question is asked.
        if ((istStatus("ANNAHMESCHLUSS_VERSTRICHEN") || istStatus("WERTUNG_LAEUFT")) &&
            DialogSeam::question(this, tr("Annahmeschluss eigentlich schon verstrichen"),
                                 tr("Der Annahmeschluss fuer Bilder ist eigentlich schon verstrichen.  Sofern die "
                                    "Wertung noch nicht zu weit vorangeschritten ist, kann Mirol trotzdem versuchen, ein "
                                    "neues Bild anzulegen.  Falls bereits eine Reihenfolge generiert ist, wuerde dieses "
                                    "als letztes einsortiert.  \n\nWollen Sie fortfahren?")) != QMessageBox::Yes)
            return;
        // Each new picture is looked up again by its id in the joined search, and only a result of
        // exactly one row is appended to the list.
        for (const auto &bild : own(BildBearbeitenDialog::legeBildAn(this, context, wettbewerb, cache))) {
            BilderListeJoinSearchModel suchModell;
            suchModell.setBildId(bild->getId());
            auto zeilen = own(BilderListeJoinController().search(context, &suchModell));
            if (zeilen.size() == 1)
                liste->fuegeBildHinzu(zeilen.front().get());
        }
    });
}

void WettbewerbBilderWidget::bearbeiteBild()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Bearbeite Bild"));
        emit statusMessage(QString());
        BilderListeJoinModel *zeile = markierteZeile();
        if (!zeile)
            return;
        // The row index is taken before the dialog opens, and each edited result replaces the row
        // at that index. Empty results are skipped.
        const int index = liste->getSelectedRow();
        std::unique_ptr<Bild> bild(BilderListeJoinController::extractBild(zeile));
        for (const auto &bearbeitet : own(BildBearbeitenDialog::bearbeiteBild(this, context, bild.get(), wettbewerb,
                                                                              cache)))
            if (bearbeitet)
                liste->bildWurdeBearbeitet(bearbeitet.get(), index);
    });
}

void WettbewerbBilderWidget::loescheBild()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Loesche Bild"));
        emit statusMessage(QString());
        BilderListeJoinModel *zeile = markierteZeile();
        if (!zeile)
            return;
        // Up to two confirmations may be asked: this late-status question, then the deletion
        // question below.
        if ((istStatus("ANNAHMESCHLUSS_VERSTRICHEN") || istStatus("WERTUNG_LAEUFT")) &&
            DialogSeam::question(this, tr("Annahmeschluss eigentlich schon verstrichen"),
                                 tr("Der Annahmeschluss fuer Bilder ist eigentlich schon verstrichen.  Sofern die "
                                    "Wertung noch nicht zu weit vorangeschritten ist, kann Mirol trotzdem versuchen, "
                                    "das Bild zu loeschen.\n\nWollen Sie fortfahren?")) != QMessageBox::Yes)
            return;
        const int index = liste->getSelectedRow();
        std::unique_ptr<Bild> bild(BilderListeJoinController::extractBild(zeile));
        // The scores are looked up only to choose the warning text and are freed at once.
        const bool mitWertungen = !own(WertungController().findByBild(context, bild.get())).empty();
        const QString titel = bild->hasTitel() ? bild->getTitel() : QString();
        const QString text =
            mitWertungen ? tr("Wollen Sie das Bild %1 wirklich loeschen? \n\nVORSICHT: Zu diesem Bild liegen "
                              "Wertungs-Informationen vor. Falls Sie fortfahren, gehen diese unwiederbringlich verloren!")
                               .arg(titel)
                         : tr("Wollen Sie das Bild %1 wirklich loeschen?").arg(titel);
        if (DialogSeam::question(this, tr("Bild wirklich entfernen?"), text) != QMessageBox::Yes)
            return;
        // All deletions for this one picture happen inside a single inEinerTransaktion call.
        inEinerTransaktion(context, QStringLiteral("Bild"), kOrt, [&] { loescheBildMitWertungen(context, bild.get()); });
        // The list row is removed only after the deletion call has returned. Buttons and preview
        // are refreshed because the marked row is gone.
        liste->entferneListenzeile(index);
        aktualisiereButtons();
        aktualisiereMiniAnsicht();
    });
}

void WettbewerbBilderWidget::loescheUngueltigeBilder()
{
    runGuarded(this, [this] {
        // This asks no status question; only the write permission that enables the button stands
        // in front of it.
        if (DialogSeam::question(this, tr("Ungültige Bilder loeschen?"),
                                 tr("Wollen Sie wirklich alle ungueltigen Bilder (d.h. die nicht vollständig über die "
                                    "Webschnittstelle eingegebenen) löschen?")) != QMessageBox::Yes)
            return;
        // Only this competition's pictures: those of its entries or of its categories.
        std::set<qlonglong> teilnahmen;
        WTNachWettbewerbSearchModel teilnahmeSuche;
        teilnahmeSuche.setWettbewerb(wettbewerb->getId());
        for (const auto &teilnahme : own(WettbewerbsTeilnahmeController().search(context, &teilnahmeSuche)))
            teilnahmen.insert(teilnahme->getId());
        std::set<qlonglong> sparten;
        for (const auto &sparte : own(SparteController().findByWettbewerb(context, wettbewerb)))
            sparten.insert(sparte->getId());
        BilderSucheSearchModel bildSuche;
        // The search finds invalid pictures of every competition; the two id sets below narrow
        // them to this one. Example: a picture whose entry id is in teilnahmen is deleted, and one
        // that matches neither set is kept.
        bildSuche.setGueltig(false);
        Owned<Bild> ungueltige;
        for (auto &bild : own(BildController().search(context, &bildSuche))) {
            const bool eigenes = (bild->hasWettbewerbsTeilnahme() && teilnahmen.count(bild->getWettbewerbsTeilnahme())) ||
                                 (bild->hasSparte() && sparten.count(bild->getSparte()));
            // Matching pictures are moved out of the search result; the others are freed when the
            // loop ends.
            if (eigenes)
                ungueltige.push_back(std::move(bild));
        }
        // All matching pictures are deleted inside one inEinerTransaktion call.
        inEinerTransaktion(context, QStringLiteral("Bild"), kOrt, [&] {
            for (const auto &bild : ungueltige)
                loescheBildMitWertungen(context, bild.get());
        });
    });
}

void WettbewerbBilderWidget::keyPressEvent(QKeyEvent *event)
{
    // Navigation keys go to the list first; every other key gets the default handling.
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
