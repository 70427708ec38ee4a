/*
 * Builds the results tab: a status line, an outer tab for each age class holding four inner result
 * lists, and a button bar to recompute and to save. The arrays teilnehmer, teilnehmerKombination,
 * vereine and vereinsKombination hold the lists by age-class index, 0 for adults and 1 for youth.
 * The loader, the status line, the export rows and the accessors all use that same index. A
 * recomputation stores the new results, reloads all eight lists from their views and then rewrites
 * the status line, which counts their rows. A double click on any list opens a picture dialog for
 * the clicked row.
 */
#include "WettbewerbErgebnisWidget.h"

#include "BilderWertungsDialog.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "ErgebnisHelper.h"
#include "ErgebnisListen.h"
#include "ErgebnisZeilen.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "TeilnehmerKombinationsWertungsListeJoinController.h"
#include "TeilnehmerKombinationsWertungsListeJoinSearchModel.h"
#include "TeilnehmerWertungsListeJoinController.h"
#include "TeilnehmerWertungsListeJoinSearchModel.h"
#include "VereinsKombinationsWertungsListeJoinController.h"
#include "VereinsKombinationsWertungsListeJoinSearchModel.h"
#include "VereinsWertungsListeJoinController.h"
#include "VereinsWertungsListeJoinSearchModel.h"
#include "Wettbewerb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The source name used for the log and for runGuarded.
const QString kOrt = QStringLiteral("WettbewerbErgebnisWidget");

// One list filled from its view: the rows of the competition and age class.
template <class Controller, class SearchModel, class Liste>
void fuelle(DatabaseContext *ctx, qlonglong wettbewerb, qlonglong jugend, Liste *liste)
{
    // Only two criteria are set, the competition id and the code-value id of the age class; the
    // controller's search result goes straight into the list.
    SearchModel kriterien;
    kriterien.setWertungWettbewerb(wettbewerb);
    kriterien.setWertungJugend(jugend);
    liste->setzeListe(Controller().search(ctx, &kriterien));
}

} // namespace

WettbewerbErgebnisWidget::WettbewerbErgebnisWidget(DatabaseContext *ctx, Wettbewerb *wettbewerb, BilderCache *cache,
                                                   bool editierbar)
    : ctx(ctx)
    , wettbewerb(wettbewerb)
    , cache(cache)
    , editierbar(editierbar)
{
    auto *layout = new QVBoxLayout(this);
    auto *statusReihe = new QHBoxLayout();
    // The status line is never editable; only aktualisiereStatusZeile writes its text.
    statusZeile = erzeugeLineEdit(false);
    statusReihe->addWidget(new QLabel(tr("Status")));
    statusReihe->addWidget(statusZeile);
    layout->addLayout(statusReihe, 0);
    tabs = erzeugeErgebnisTabs();
    layout->addWidget(tabs, 0);
    layout->addWidget(erzeugeButtonLeiste(), 0);
    // The lists must exist before ladeErgebnisse fills them. The button bar must exist before
    // aktualisiereStatusZeile, which enables berechnenButton outside its guarded block.
    ladeErgebnisse();
    aktualisiereStatusZeile();
    ctx->log(QStringLiteral("Wettbewerb"), kOrt, 3, QStringLiteral("Finished creating WettbewerbErgebnisWidget"));
}

void WettbewerbErgebnisWidget::log(const QString &text)
{
    ctx->log(QStringLiteral("Dialog"), kOrt, 7, text);
}

QTabWidget *WettbewerbErgebnisWidget::erzeugeErgebnisTabs()
{
    auto *aussen = new QTabWidget();
    // Page 0 is adults and page 1 youth; ladeErgebnisse pairs these same indexes with the Jugend
    // codes Nein and Ja.
    const QString seiten[2] = {tr("&Erwachsene"), tr("J&ugend")};
    for (int j = 0; j < 2; ++j) {
        auto *seite = new QWidget();
        auto *seitenLayout = new QVBoxLayout(seite);
        auto *innen = new QTabWidget();
        teilnehmer[j] = new TeilnehmerWertungsListe(ctx);
        teilnehmerKombination[j] = new TeilnehmerKombinationsWertungsListe(ctx);
        vereine[j] = new VereinsWertungsListe(ctx);
        vereinsKombination[j] = new VereinsKombinationsWertungsListe(ctx);
        innen->addTab(teilnehmer[j], tr("Tei&lnehmer"));
        innen->addTab(teilnehmerKombination[j], tr("Teilnehmer-&Kombination"));
        innen->addTab(vereine[j], tr("&Vereine"));
        innen->addTab(vereinsKombination[j], tr("Vereins-K&ombination"));
        // doubleClicked has four overloads, one for each row type. qOverload picks the one that
        // matches each list's signal, and the row type then decides which BilderWertungsDialog
        // constructor runs.
        connect(teilnehmer[j], &TeilnehmerWertungsListe::doubleClicked, this,
                qOverload<TeilnehmerWertungsListeJoinModel *, int>(&WettbewerbErgebnisWidget::doubleClicked));
        connect(teilnehmerKombination[j], &TeilnehmerKombinationsWertungsListe::doubleClicked, this,
                qOverload<TeilnehmerKombinationsWertungsListeJoinModel *, int>(&WettbewerbErgebnisWidget::doubleClicked));
        connect(vereine[j], &VereinsWertungsListe::doubleClicked, this,
                qOverload<VereinsWertungsListeJoinModel *, int>(&WettbewerbErgebnisWidget::doubleClicked));
        connect(vereinsKombination[j], &VereinsKombinationsWertungsListe::doubleClicked, this,
                qOverload<VereinsKombinationsWertungsListeJoinModel *, int>(&WettbewerbErgebnisWidget::doubleClicked));
        seitenLayout->addWidget(innen);
        aussen->addTab(seite, seiten[j]);
    }
    return aussen;
}

QWidget *WettbewerbErgebnisWidget::erzeugeButtonLeiste()
{
    auto *leiste = new QWidget();
    auto *layout = new QHBoxLayout(leiste);
    // The stretch comes first, so both buttons sit at the right end.
    layout->addStretch();
    berechnenButton = new QPushButton(tr("&Berechne Ergebnisse"));
    // Only the compute button is a member, because aktualisiereStatusZeile switches it; the save
    // button always stays enabled.
    auto *speichernButton = new QPushButton(tr("Ergebni&sse Speichern"));
    for (QPushButton *button : {berechnenButton, speichernButton}) {
        // The minimum and maximum widths are equal, so both buttons keep exactly 150 pixels.
        button->setMinimumWidth(150);
        button->setMaximumWidth(150);
        layout->addWidget(button);
    }
    connect(berechnenButton, &QPushButton::clicked, this, &WettbewerbErgebnisWidget::berechneErgebnisse);
    connect(speichernButton, &QPushButton::clicked, this, &WettbewerbErgebnisWidget::exportiereErgebnisse);
    return leiste;
}

void WettbewerbErgebnisWidget::ladeErgebnisse()
{
    runGuarded(this, [&] {
        CodeManager *codes = ctx->getCodeManager();
        // Both code ids are looked up before the id check, so the two codes are required even for
        // a competition that has not been stored yet.
        const qlonglong jugend[2] = {requiredCodeValueId(codes, QStringLiteral("Jugend"), QStringLiteral("Nein")),
                                     requiredCodeValueId(codes, QStringLiteral("Jugend"), QStringLiteral("Ja"))};
        // A competition without an id has no stored results, and the lists keep what they held.
        if (!wettbewerb->hasId())
            return;
        const qlonglong id = wettbewerb->getId();
        for (int j = 0; j < 2; ++j) {
            fuelle<TeilnehmerWertungsListeJoinController, TeilnehmerWertungsListeJoinSearchModel>(ctx, id, jugend[j],
                                                                                                 teilnehmer[j]);
            fuelle<TeilnehmerKombinationsWertungsListeJoinController,
                   TeilnehmerKombinationsWertungsListeJoinSearchModel>(ctx, id, jugend[j], teilnehmerKombination[j]);
            fuelle<VereinsWertungsListeJoinController, VereinsWertungsListeJoinSearchModel>(ctx, id, jugend[j],
                                                                                           vereine[j]);
            fuelle<VereinsKombinationsWertungsListeJoinController, VereinsKombinationsWertungsListeJoinSearchModel>(
                ctx, id, jugend[j], vereinsKombination[j]);
        }
    });
}

void WettbewerbErgebnisWidget::aktualisiereStatusZeile()
{
    runGuarded(this, [&] {
        const bool abgeschlossen = ctx->getCodeManager()->isCodeValue(
            wettbewerb->getStatus(), QStringLiteral("WettbewerbsStatus"), QStringLiteral("WERTUNG_ABGESCHLOSSEN"));
        // There are three texts, and a closed competition takes precedence. Otherwise, any row in
        // one of the adults' four lists (index 0) means an interim state; the youth lists are not
        // checked.
        if (abgeschlossen) {
            statusZeile->setText(tr("Der Wettbewerb ist abgeschlossen mit den untenstehenden Ergebnissen."));
        } else if (teilnehmer[0]->getRowCount() >= 1 || teilnehmerKombination[0]->getRowCount() >= 1
                   || vereine[0]->getRowCount() >= 1 || vereinsKombination[0]->getRowCount() >= 1) {
            statusZeile->setText(tr("Der Wettbewerb ist noch nicht abgeschlossen.  Daher ist unten lediglich ein auf "
                                    "Basis der bereits durchgefuehrten Wertungen berechneter Zwischenstand "
                                    "dargestellt."));
        } else {
            statusZeile->setText(tr("Es sind noch keine Ergebnisse verfuegbar."));
        }
        // A long line is read from its start.
        statusZeile->setCursorPosition(0);
    });
    // The button depends only on editierbar, not on the status, and is set outside the guarded
    // block.
    berechnenButton->setEnabled(editierbar);
}

void WettbewerbErgebnisWidget::statusWechselWeiter()
{
    runGuarded(this, ctx, kOrt, [&] {
        // Any other new status changes nothing here.
        if (!ctx->getCodeManager()->isCodeValue(wettbewerb->getStatus(), QStringLiteral("WettbewerbsStatus"),
                                                QStringLiteral("WERTUNG_ABGESCHLOSSEN")))
            return;
        ctx->log(QStringLiteral("Debug"), QStringLiteral("WettbewerbErgebnisWidget.cpp"), 6,
                 QStringLiteral("Statusuebergang nach Wertung abgeschlossen, berechne Ergebnisse neu"));
        // The results are stored first, then reloaded, then the status text is rewritten.
        // Reloading first would show the old results, and the status text counts the reloaded
        // rows.
        berechneUndUeberschreibeErgebnisse();
        ladeErgebnisse();
        aktualisiereStatusZeile();
    });
}

void WettbewerbErgebnisWidget::statusWechselZurueck()
{
    aktualisiereStatusZeile();
}

void WettbewerbErgebnisWidget::berechneErgebnisse()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Berechne Ergebnisse"));
        const QMessageBox::StandardButton antwort = DialogSeam::question(
            this, tr("Wirklich Ergebnisse berechnen?"),
            tr("Wollen Sie die Wettbewerbsergebnisse wirklich jetzt berechnen? \n\nBitte beachten Sie: Eventuell "
               "bereits berechnete Ergebnisse werden dabei ueberschrieben!"));
        // Any answer other than Yes leaves the stored results untouched.
        if (antwort != QMessageBox::Yes)
            return;
        berechneUndUeberschreibeErgebnisse();
        ladeErgebnisse();
        aktualisiereStatusZeile();
    });
}

void WettbewerbErgebnisWidget::berechneUndUeberschreibeErgebnisse()
{
    log(QStringLiteral("Aufruf von Berechne und Ueberschreibe Ergebnisse"));
    // One transaction: a failure keeps the old results.
    ErgebnisHelper::berechneUndSchreibeErgebnisse(ctx, wettbewerb);
}

void WettbewerbErgebnisWidget::doubleClicked(TeilnehmerWertungsListeJoinModel *row, int)
{
    // The clicked column does not matter: every column opens the same dialog for the row.
    runGuarded(this, [&] { (new BilderWertungsDialog(ctx, row, wettbewerb, cache))->show(); });
}

void WettbewerbErgebnisWidget::doubleClicked(TeilnehmerKombinationsWertungsListeJoinModel *row, int)
{
    runGuarded(this, [&] { (new BilderWertungsDialog(ctx, row, wettbewerb, cache))->show(); });
}

void WettbewerbErgebnisWidget::doubleClicked(VereinsWertungsListeJoinModel *row, int)
{
    runGuarded(this, [&] { (new BilderWertungsDialog(ctx, row, wettbewerb, cache))->show(); });
}

void WettbewerbErgebnisWidget::doubleClicked(VereinsKombinationsWertungsListeJoinModel *row, int)
{
    runGuarded(this, [&] { (new BilderWertungsDialog(ctx, row, wettbewerb, cache))->show(); });
}

namespace {

// Walks the rows from 0 to getRowCount() - 1, so the export writes them in the order the list
// shows. zeilen owns each extracted entity.
template <class Entity, class Liste, class Extract>
void alsEntitaeten(Liste *liste, Extract extract, controllers::Owned<Entity> &zeilen)
{
    for (int i = 0; i < liste->getRowCount(); ++i)
        zeilen.emplace_back(extract(liste->getListenzeile(i)));
}

} // namespace

ErgebnisZeilen WettbewerbErgebnisWidget::gibErgebnisZeilen()
{
    ErgebnisZeilen zeilen;
    // Uses the same index order as the tabs, 0 for adults and 1 for youth, which matches the
    // export's _E_ and _J_ prefixes.
    for (int j = 0; j < 2; ++j) {
        alsEntitaeten(teilnehmer[j], &TeilnehmerWertungsListeJoinController::extractTeilnehmerWertung,
                      zeilen.teilnehmer[j]);
        alsEntitaeten(teilnehmerKombination[j],
                      &TeilnehmerKombinationsWertungsListeJoinController::extractTeilnehmerKombinationsWertung,
                      zeilen.teilnehmerKombination[j]);
        alsEntitaeten(vereine[j], &VereinsWertungsListeJoinController::extractVereinsWertung, zeilen.vereine[j]);
        alsEntitaeten(vereinsKombination[j],
                      &VereinsKombinationsWertungsListeJoinController::extractVereinsKombinationsWertung,
                      zeilen.vereinsKombination[j]);
    }
    return zeilen;
}

TeilnehmerWertungsListe *WettbewerbErgebnisWidget::gibTeilnehmerListe(int jugend) const
{
    // Any non-zero jugend gives the youth list; 2 or -1 both give index 1, and only 0 gives the
    // adults' list.
    return teilnehmer[jugend ? 1 : 0];
}

TeilnehmerKombinationsWertungsListe *WettbewerbErgebnisWidget::gibTeilnehmerKombinationsListe(int jugend) const
{
    return teilnehmerKombination[jugend ? 1 : 0];
}

VereinsWertungsListe *WettbewerbErgebnisWidget::gibVereinsListe(int jugend) const
{
    return vereine[jugend ? 1 : 0];
}

VereinsKombinationsWertungsListe *WettbewerbErgebnisWidget::gibVereinsKombinationsListe(int jugend) const
{
    return vereinsKombination[jugend ? 1 : 0];
}

QLineEdit *WettbewerbErgebnisWidget::gibStatusZeile() const
{
    return statusZeile;
}
