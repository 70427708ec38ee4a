// The picture order of a round: which pictures it judges and in which order.
#include "Owned.h"
#include "WertungsHelper.h"
#include "WertungsHelperLog.h"

#include "BilderNachWettbewerbJoinController.h"
#include "BilderNachWettbewerbJoinModel.h"
#include "BilderNachWettbewerbJoinSearchModel.h"
#include "BilderSucheJoinController.h"
#include "BilderSucheJoinModel.h"
#include "BilderSucheJoinSearchModel.h"
#include "Bild.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "Exception.h"
#include "Mitglied.h"
#include "Sorting.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Transaktion.h"
#include "Wertung.h"
#include "WertungController.h"
#include "Wettbewerb.h"
#include "WettbewerbsTeilnahme.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <map>
#include <memory>

using controllers::Owned;
using controllers::own;
using controllers::raw;
using controllers::release;

namespace {

using wertungshelper::kKategorie;
using wertungshelper::kOrt;
using wertungshelper::log;

// The pictures of the round by picture id; a later row of a picture replaces the earlier one.
using Arbeitsmenge = std::map<qlonglong, std::unique_ptr<BilderNachWettbewerbJoinModel>>;

// A first round: the valid pictures of its category that fit its youth setting.
void bilderDerSparte(DatabaseContext *ctx, Wettbewerb *wettbewerb, Sparte *sparte, Durchgang *durchgang,
                     Arbeitsmenge &menge)
{
    log(ctx, 4, QStringLiteral("  Durchgang hat keinen Referenzdurchgang"));
    BilderNachWettbewerbJoinSearchModel kriterien;
    // Only valid pictures of the round's category in this competition are read; the youth test
    // below thins them further.
    kriterien.setWettbewerbId(wettbewerb->getId());
    kriterien.setBildSparte(durchgang->getSparte());
    kriterien.setBildGueltig(true);
    std::map<int, QueryConditionStrategy *> strategien;
    // The order is stored for everybody: the user's read permissions must not thin it out.
    for (std::unique_ptr<BilderNachWettbewerbJoinModel> &zeile :
         own(BilderNachWettbewerbJoinController().search(ctx, &kriterien, strategien, true))) {
        // Pictures outside the round's age group, as passtJugendEinstellung decides it, never
        // enter the working set.
        if (WertungsHelper::passtJugendEinstellung(ctx, wettbewerb, sparte, durchgang, zeile.get())) {
            const qlonglong bildId = zeile->getBildId();
            menge[bildId] = std::move(zeile);
        }
    }
    log(ctx, 4, QStringLiteral("  %1 Bilder haben die richtige Sparte und die richtige Jugend-Einstellung.")
                    .arg(menge.size()));
}

// A second round: the pictures of the reference round whose total lies in its rank range.
void bilderDesReferenzdurchgangs(DatabaseContext *ctx, Durchgang *durchgang, Arbeitsmenge &menge)
{
    log(ctx, 4, QStringLiteral("  Durchgang hat einen Referenz-Durchgang"));
    BilderSucheJoinSearchModel kriterien;
    // The pictures are read from the reference round and not from the category, so only pictures
    // judged there can reach this round.
    kriterien.setDurchgangId(durchgang->getReferenzDurchgang());
    std::map<int, QueryConditionStrategy *> strategien;
    const Owned<BilderSucheJoinModel> zeilen =
        own(BilderSucheJoinController().search(ctx, &kriterien, strategien, true));
    log(ctx, 4, QStringLiteral("  Referenzdurchgang hat %1 Bilder").arg(zeilen.size()));

    // Maps each picture id to its row, so every relevant score row found below can be traced back
    // to its picture's data.
    std::map<qlonglong, BilderSucheJoinModel *> nachBild;
    Owned<Wertung> wertungen;
    for (BilderSucheJoinModel *zeile : raw(zeilen)) {
        nachBild[zeile->getBildId()] = zeile;
        // There is one score row per picture row. Ownership of the whole list passes to
        // filtereWertungen through release, and the relevant rows come back owned here.
        wertungen.emplace_back(BilderSucheJoinController::extractWertung(zeile));
    }
    const Owned<Wertung> relevante = own(WertungsHelper::filtereWertungen(ctx, release(wertungen), durchgang));
    log(ctx, 4, QStringLiteral("  %1 Wertungen des Referenzdurchgangs sind relevant fuer diesen Durchgang")
                    .arg(relevante.size()));

    for (Wertung *wertung : raw(relevante)) {
        // at looks up the score row's picture among the rows read above, which are the rows each
        // relevant score row was extracted from.
        BilderSucheJoinModel *quelle = nachBild.at(wertung->getBild());
        // The reference round's row is rebuilt part by part as the row type of a first round, so
        // sorting and saving treat both sources alike. The four extracted parts live only for this
        // pass.
        auto zeile = std::make_unique<BilderNachWettbewerbJoinModel>();
        std::unique_ptr<WettbewerbsTeilnahme> teilnahme(BilderSucheJoinController::extractWettbewerbsTeilnahme(quelle));
        BilderNachWettbewerbJoinController::fillWettbewerbsTeilnahme(zeile.get(), teilnahme.get());
        std::unique_ptr<Wettbewerb> wettbewerb(BilderSucheJoinController::extractWettbewerb(quelle));
        BilderNachWettbewerbJoinController::fillWettbewerb(zeile.get(), wettbewerb.get());
        std::unique_ptr<Mitglied> mitglied(BilderSucheJoinController::extractMitglied(quelle));
        BilderNachWettbewerbJoinController::fillMitglied(zeile.get(), mitglied.get());
        std::unique_ptr<Bild> bild(BilderSucheJoinController::extractBild(quelle));
        BilderNachWettbewerbJoinController::fillBild(zeile.get(), bild.get());
        // Keyed by picture id like the first-round set, so later rows for the same picture replace
        // earlier ones here too.
        menge[wertung->getBild()] = std::move(zeile);
    }
    log(ctx, 4, QStringLiteral("  Joinergebnisse kopiert."));
}

// Turns the working set into the round's order: random when the round has no sort mode or has the
// random one, and by ascending membership number for VEREIN_MITGLIED. The returned pointers stay
// owned by the working set.
std::vector<BilderNachWettbewerbJoinModel *> sortiere(DatabaseContext *ctx, Durchgang *durchgang,
                                                      const Arbeitsmenge &menge)
{
    std::vector<BilderNachWettbewerbJoinModel *> eingabe;
    // The map yields its pictures in ascending id order, so each sort starts from the same list
    // for the same set.
    for (const auto &eintrag : menge)
        eingabe.push_back(eintrag.second.get());

    const bool zufaellig = !durchgang->hasSortierModus()
                           || ctx->getCodeManager()->isCodeValue(durchgang->getSortierModus(),
                                                                 QStringLiteral("SpartenSortierModus"),
                                                                 QStringLiteral("ZUFAELLIG"));
    if (zufaellig) {
        log(ctx, 4, QStringLiteral("    Sortiere zufaellig."));
        // The seed is written to the log next to the order it produced.
        log(ctx, 4, QStringLiteral("    Startwert des Zufallsgenerators: %1").arg(WertungsHelper::zufallsStartwert()));
        std::vector<BilderNachWettbewerbJoinModel *> reihenfolge;
        // Each step draws an index below the remaining count, which needs zufallsZahl(n) to lie in
        // 0..n-1. It appends that picture to the order and closes the gap. Example: from A, B, C,
        // drawing 1 takes B; then from A, C, drawing 0 takes A, and C comes last.
        while (!eingabe.empty()) {
            const int i = WertungsHelper::zufallsZahl(int(eingabe.size()));
            reihenfolge.push_back(eingabe[std::size_t(i)]);
            eingabe.erase(eingabe.begin() + i);
        }
        return reihenfolge;
    }
    if (ctx->getCodeManager()->isCodeValue(durchgang->getSortierModus(), QStringLiteral("SpartenSortierModus"),
                                           QStringLiteral("VEREIN_MITGLIED"))) {
        log(ctx, 4, QStringLiteral("    Sortiere nach Mitgliedsnummer aufsteigend."));
        sortiereListe(eingabe, BilderNachWettbewerbJoinModel::Row::mitgliedMitgliedsNummerKomplett, 0, 0);
        for (BilderNachWettbewerbJoinModel *zeile : eingabe) {
            const QString nummer =
                zeile->hasMitgliedMitgliedsNummerKomplett() ? zeile->getMitgliedMitgliedsNummerKomplett() : QString();
            std::printf("Ergaenze Mitgliedsnr %s\n", nummer.toUtf8().constData());
        }
        return eingabe;
    }
    return {};
}

} // namespace

// Builds the picture order of a new round. It gathers the pictures from the category or from the
// reference round and sorts them. Then, in one transaction, it replaces the round's score rows
// with one per picture at positions 1, 2, 3 and so on, and sets the order flag. Throws when the
// category cannot be read.
void WertungsHelper::generiereReihenfolge(DatabaseContext *ctx, Wettbewerb *wettbewerb, Durchgang *durchgang)
{
    QString artName = QStringLiteral("(ohne Durchgangs-Art)");
    if (durchgang->hasArt()) {
        std::unique_ptr<CodeValue> art(ctx->getCodeManager()->getCodeValueById(durchgang->getArt()));
        if (art && art->hasName())
            artName = art->getName();
    }
    log(ctx, 8,
        QStringLiteral("Beginne Wertung fuer Durchgang mit Namen ") + artName + QStringLiteral(" des Wettbewerbs ")
            + (wettbewerb->hasName() ? wettbewerb->getName() : QStringLiteral("(ohne Name)"))
            + QStringLiteral(" mit Nummer ")
            + (wettbewerb->hasNummer() ? wettbewerb->getNummer() : QStringLiteral("(ohne Nummer)")));
    // A round that istAngelegt rejects keeps its order; only the opening log line is written for
    // it.
    if (!istAngelegt(ctx, durchgang))
        return;
    log(ctx, 4, QStringLiteral("  Durchgang ist im Status Neu"));
    std::unique_ptr<Sparte> sparte(SparteController().findById(ctx, durchgang->getSparte()));
    if (!sparte)
        throw Exception(kKategorie, kOrt, QCoreApplication::translate("WertungsHelper", "Interner Fehler"),
                        QCoreApplication::translate("WertungsHelper", "Die Sparte des Durchgangs wurde nicht gefunden."));

    Arbeitsmenge menge;
    if (!durchgang->hasReferenzDurchgang())
        bilderDerSparte(ctx, wettbewerb, sparte.get(), durchgang, menge);
    else
        bilderDesReferenzdurchgangs(ctx, durchgang, menge);

    log(ctx, 4, QStringLiteral("  Beginne mit Sortierung der Bilder gemaess Einstellung..."));
    // Sorting only reads, so it runs before the transaction begins; nothing is written until then.
    const std::vector<BilderNachWettbewerbJoinModel *> reihenfolge = sortiere(ctx, durchgang, menge);

    // Both the presence and the value of the flag are kept, so a failure can restore an unset flag
    // as unset and not as false.
    const bool hatteFlag = durchgang->hasReihenfolgeGeneriert();
    const bool altesFlag = hatteFlag && durchgang->getReihenfolgeGeneriert();
    try {
        inEinerTransaktion(ctx, kKategorie, kOrt, [&] {
            // A new order replaces the old one: its score rows never stay beside the new ones.
            loescheWertungen(ctx, durchgang);
            log(ctx, 4, QStringLiteral("  Sortierung beendet, lege nun Wertungen und Einzelwertungen an..."));
            WertungController controller;
            int position = 0;
            for (BilderNachWettbewerbJoinModel *bild : reihenfolge) {
                Wertung wertung;
                wertung.setDurchgang(durchgang->getId());
                wertung.setBild(bild->getBildId());
                // The pre-increment makes positions start at 1: the first picture in the order
                // gets 1, the third gets 3.
                wertung.setPositionImDurchgang(++position);
                const QString titel = bild->hasBildTitel() ? bild->getBildTitel()
                                                          : QCoreApplication::translate("WertungsHelper", "(kein Titel)");
                std::printf("Setze Bild %s an Position %d\n", titel.toUtf8().constData(), position);
                controller.save(ctx, &wertung);
            }
            log(ctx, 4, QStringLiteral("  ... Anlegen beendet."));
            // The flag is set only after every score row is saved, within the same transaction.
            durchgang->setReihenfolgeGeneriert(true);
            DurchgangController().save(ctx, durchgang);
        });
    } catch (...) {
        // Puts the flag back to its exact earlier state, value or unset, before the exception goes
        // on.
        if (hatteFlag)
            durchgang->setReihenfolgeGeneriert(altesFlag);
        else
            durchgang->setReihenfolgeGeneriertNull();
        throw;
    }
}
