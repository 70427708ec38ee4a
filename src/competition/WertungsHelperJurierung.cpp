// The youth rule, the jurors of a category, starting a round, the single scores of a picture and
// the picture's total.
#include "Owned.h"
#include "WertungsHelper.h"
#include "WertungsHelperLog.h"

#include "Bild.h"
#include "BildController.h"
#include "BilderNachWettbewerbJoinModel.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "EinzelWertungsAuswahlSearchModel.h"
#include "EinzelwertungenExterneJurorenJoinController.h"
#include "EinzelwertungenMitgliederJoinController.h"
#include "EinzelwertungsAnzeigeJoinModel.h"
#include "EinzelwertungsAnzeigeJoinSearchModel.h"
#include "Exception.h"
#include "JudgingSupport.h"
#include "JuriertBeiExternJoinController.h"
#include "JuriertBeiMitgliedJoinController.h"
#include "JuriertBeiPersonJoinModel.h"
#include "JuriertBeiPersonJoinSearchModel.h"
#include "Sparte.h"
#include "SparteController.h"
#include "SpartenJurierung.h"
#include "SpartenJurierungController.h"
#include "Transaktion.h"
#include "Wertung.h"
#include "WertungController.h"
#include "Wettbewerb.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <memory>
#include <set>
#include <utility>

using controllers::Owned;
using controllers::own;
using controllers::raw;
using controllers::release;

namespace {

using wertungshelper::kKategorie;
using wertungshelper::kOrt;
using wertungshelper::log;

// The juror's single score for the picture's score row, not scored yet.
void legeEinzelWertungAn(DatabaseContext *ctx, EinzelWertungController &controller, qlonglong wertung, qlonglong juror)
{
    // The row gets only its score row and its juror and no score value, which is what
    // sindAlleBewertet later treats as unscored.
    EinzelWertung neu;
    neu.setWertung(wertung);
    neu.setJuror(juror);
    controller.save(ctx, &neu);
}

// Looks up the id of a code value by its type and its name; both are plain literals everywhere in
// this file.
qlonglong codeId(DatabaseContext *ctx, const char *typ, const char *name)
{
    return requiredCodeValueId(ctx->getCodeManager(), QString::fromLatin1(typ), QString::fromLatin1(name));
}

} // namespace

// Decides whether a picture belongs in a round by its youth status. In a youth round only youth
// pictures fit, and in any other round only the rest; in a category whose mode treats youth as
// adults, every picture fits. Example: the cut-off is 1 Jan 2005 and the member was born 3 Mar
// 2006 and is flagged Ja, so the picture is youth. It then fits a round flagged Ja and no other
// round.
bool WertungsHelper::passtJugendEinstellung(DatabaseContext *ctx, Wettbewerb *wettbewerb, Sparte *sparte,
                                            Durchgang *durchgang, BilderNachWettbewerbJoinModel *bild)
{
    const qlonglong ja = codeId(ctx, "Jugend", "Ja");
    const qlonglong nein = codeId(ctx, "Jugend", "Nein");
    const qlonglong erwachseneUndJugend = codeId(ctx, "DurchgangsModus", "ERWACHSENE_UND_JUGEND");
    const qlonglong jugendAlsErwachsene = codeId(ctx, "DurchgangsModus", "JUGEND_ALS_ERWACHSENE");

    // Without a cut-off every member with a birth date counts; without a birth date nobody does.
    const QDate stichtag = wettbewerb->hasJugendAb() ? wettbewerb->getJugendAb()
                                                     : QDate::fromString(QStringLiteral("02.01.1000"), QStringLiteral("dd.MM.yyyy"));
    // A category without a mode behaves as if adults and youth were judged apart.
    const qlonglong modus = sparte->hasDurchgangsModus() ? sparte->getDurchgangsModus() : erwachseneUndJugend;
    if (modus == jugendAlsErwachsene)
        return true;
    const QDate geburt = bild->hasMitgliedDatumGeburt()
                             ? bild->getMitgliedDatumGeburt()
                             : QDate::fromString(QStringLiteral("01.01.1000"), QStringLiteral("dd.MM.yyyy"));
    // A member without a youth flag counts as Nein, so only an explicit Ja together with a late
    // enough birth date makes a youth picture.
    const qlonglong jugendFlag = bild->hasMitgliedJugend() ? bild->getMitgliedJugend() : nein;
    const bool jugendBild = geburt >= stichtag && jugendFlag == ja;
    // A round without a youth flag, or with any value other than Ja, is treated as an adult round.
    const bool jugendDurchgang = durchgang->hasJugend() && durchgang->getJugend() == ja;
    // Example: in an adult round with a youth picture, jugendDurchgang is false and jugendBild is
    // true, so the result is false.
    return jugendDurchgang ? jugendBild : !jugendBild;
}

// Returns the jurors of the competition, member jurors before external ones. A juror is kept for
// the category only when he judges all categories or is assigned to it; with no category, every
// juror is kept. The caller owns the returned objects.
std::vector<JuriertBeiPersonJoinModel *> WertungsHelper::ladeJuroren(DatabaseContext *ctx, Wettbewerb *wettbewerb,
                                                                    Sparte *sparte)
{
    log(ctx, 7, QStringLiteral("Lade Juroren..."));
    JuriertBeiPersonJoinSearchModel kriterien;
    kriterien.setJuriertBeiWettbewerb(wettbewerb->getId());
    Owned<JuriertBeiPersonJoinModel> mitglieder = own(JuriertBeiMitgliedJoinController().search(ctx, &kriterien));
    Owned<JuriertBeiPersonJoinModel> externe = own(JuriertBeiExternJoinController().search(ctx, &kriterien));

    // The assignments that judge the category, read once for all jurors.
    std::set<qlonglong> jurorenDerSparte;
    if (sparte) {
        // The assignment rows live only for this loop; just their JuriertBei ids are kept.
        for (const auto &zuordnung : own(SpartenJurierungController().findBySparte(ctx, sparte))) {
            if (zuordnung->hasJuriertBei())
                jurorenDerSparte.insert(zuordnung->getJuriertBei());
        }
    }

    Owned<JuriertBeiPersonJoinModel> juroren;
    // Rows taken over are moved out of their list; the ones left behind are freed with their lists
    // when the method ends.
    for (Owned<JuriertBeiPersonJoinModel> *zeilen : {&mitglieder, &externe}) {
        for (std::unique_ptr<JuriertBeiPersonJoinModel> &zeile : *zeilen) {
            const bool alleSparten = zeile->hasJuriertBeiAlleSparten() && zeile->getJuriertBeiAlleSparten();
            // Example: a juror assigned only to another category and without the all-categories
            // flag is dropped here; with the flag set, he is kept.
            if (!sparte || alleSparten || jurorenDerSparte.count(zeile->getJuriertBeiId()))
                juroren.push_back(std::move(zeile));
        }
    }
    log(ctx, 7, QString::number(juroren.size()) + QStringLiteral(" Juroren geladen."));
    return release(juroren);
}

// Creates the missing single score of every juror for every score row of the round, then marks the
// round as being judged, all in one transaction. A round that istAngelegt rejects is left
// untouched. Throws when the round's category cannot be read or when the round has no jurors.
void WertungsHelper::starteDurchgang(DatabaseContext *ctx, Wettbewerb *wettbewerb, Durchgang *durchgang)
{
    if (!istAngelegt(ctx, durchgang))
        return;
    codeId(ctx, "DurchgangsStatus", "WIRD_JURIERT");
    std::unique_ptr<Sparte> sparte(SparteController().findById(ctx, durchgang->getSparte()));
    if (!sparte)
        throw Exception(kKategorie, kOrt, QCoreApplication::translate("WertungsHelper", "Interner Fehler"),
                        QCoreApplication::translate("WertungsHelper", "Die Sparte des Durchgangs wurde nicht gefunden."));

    // The jurors and the single scores that exist already, each read once for the whole round.
    const Owned<JuriertBeiPersonJoinModel> juroren = own(ladeJuroren(ctx, wettbewerb, sparte.get()));
    if (juroren.empty())
        throw Exception(kKategorie, kOrt, QCoreApplication::translate("WertungsHelper", "Keine Juroren"),
                        QCoreApplication::translate("WertungsHelper", "Dem Durchgang sind keine Juroren zugeordnet."));
    const Owned<Wertung> wertungen = own(WertungController().findByDurchgang(ctx, durchgang));
    // Keyed by score row and juror, so a second start only adds the single scores that are missing
    // and never doubles the ones already there.
    std::set<std::pair<qlonglong, qlonglong>> vorhanden;
    for (const auto &einzelWertung : own(einzelWertungenDesDurchgangs(ctx, durchgang))) {
        if (einzelWertung->hasWertung() && einzelWertung->hasJuror())
            vorhanden.insert({einzelWertung->getWertung(), einzelWertung->getJuror()});
    }

    // Kept so the object's status in memory can be put back if the transaction fails after
    // setzeWirdJuriert has run.
    const qlonglong alterStatus = durchgang->getStatus();
    try {
        inEinerTransaktion(ctx, kKategorie, kOrt, [&] {
            EinzelWertungController controller;
            for (Wertung *wertung : raw(wertungen)) {
                log(ctx, 6, QStringLiteral("Lege EinzelWertungen fuer Wertung mit ID %1 an.").arg(wertung->getId()));
                for (JuriertBeiPersonJoinModel *juror : raw(juroren)) {
                    if (vorhanden.count({wertung->getId(), juror->getJuriertBeiId()}))
                        continue;
                    legeEinzelWertungAn(ctx, controller, wertung->getId(), juror->getJuriertBeiId());
                }
                log(ctx, 6, QStringLiteral("EinzelWertungen angelegt."));
            }
            setzeWirdJuriert(ctx, durchgang);
        });
    } catch (...) {
        // Restores the remembered status before the exception goes on, so a failed start leaves
        // the object's status as it was before the call.
        durchgang->setStatus(alterStatus);
        throw;
    }
    log(ctx, 8, QStringLiteral("Durchgang wurde nun auf Gestartet gesetzt."));
}

// Adds, for one score row, a single score for each juror of the category who has none yet. Jurors
// who already have one are skipped, so the call can be repeated without doubling rows.
void WertungsHelper::legeEinzelWertungenAn(DatabaseContext *ctx, Wertung *wertung, Wettbewerb *wettbewerb,
                                           Sparte *sparte)
{
    log(ctx, 6, QStringLiteral("Lege EinzelWertungen fuer Wertung mit ID %1 an.").arg(wertung->getId()));
    const Owned<JuriertBeiPersonJoinModel> juroren = own(ladeJuroren(ctx, wettbewerb, sparte));
    EinzelWertungsAuswahlSearchModel kriterien;
    kriterien.setWertung(wertung->getId());
    EinzelWertungController controller;
    std::set<qlonglong> vorhandeneJuroren;
    for (const auto &einzelWertung : own(controller.search(ctx, &kriterien))) {
        if (einzelWertung->hasJuror())
            vorhandeneJuroren.insert(einzelWertung->getJuror());
    }
    inEinerTransaktion(ctx, kKategorie, kOrt, [&] {
        for (JuriertBeiPersonJoinModel *juror : raw(juroren)) {
            // insert reports false for a juror already present, whether from the stored rows or
            // from earlier in this loop, so each juror gets at most one new row.
            if (!vorhandeneJuroren.insert(juror->getJuriertBeiId()).second)
                continue;
            legeEinzelWertungAn(ctx, controller, wertung->getId(), juror->getJuriertBeiId());
        }
    });
    log(ctx, 6, QStringLiteral("EinzelWertungen angelegt."));
}

// Collects the display rows of one score row's single scores, those of member jurors first and
// those of external jurors after; the caller owns the result.
std::vector<EinzelwertungsAnzeigeJoinModel *> WertungsHelper::ladeEinzelWertungen(DatabaseContext *ctx,
                                                                                  Wertung *wertung)
{
    log(ctx, 6, QStringLiteral("Lade EinzelWertungen zu Wertung %1").arg(wertung->getId()));
    EinzelwertungsAnzeigeJoinSearchModel kriterien;
    kriterien.setEinzelWertungWertung(wertung->getId());
    Owned<EinzelwertungsAnzeigeJoinModel> zeilen = own(EinzelwertungenMitgliederJoinController().search(ctx, &kriterien));
    for (std::unique_ptr<EinzelwertungsAnzeigeJoinModel> &externer :
         own(EinzelwertungenExterneJurorenJoinController().search(ctx, &kriterien)))
        zeilen.push_back(std::move(externer));
    log(ctx, 6, QString::number(zeilen.size()) + QStringLiteral(" EinzelWertungen geladen."));
    return release(zeilen);
}

// An empty list counts as fully scored. A row counts as scored as soon as it has a value, and zero
// counts as a value.
bool WertungsHelper::sindAlleBewertet(const std::vector<EinzelwertungsAnzeigeJoinModel *> &einzelWertungen)
{
    for (EinzelwertungsAnzeigeJoinModel *zeile : einzelWertungen) {
        if (!zeile->hasEinzelWertungBewertung())
            return false;
    }
    return true;
}

// Sums the single scores that have a value and writes the sum in one transaction to the score row
// and, when a picture is given, to the picture too. Example: values 7 and 9 plus one unscored row
// give 16.
void WertungsHelper::aktualisiereGesamtwertung(DatabaseContext *ctx, Wertung *wertung, Bild *bild,
                                               const std::vector<EinzelwertungsAnzeigeJoinModel *> &einzelWertungen)
{
    // A picture that could not be read keeps no total, the score row all the same.
    const QString bildId = bild && bild->hasId() ? QString::number(bild->getId()) : QStringLiteral("(ohne Id)");
    log(ctx, 6, QStringLiteral("Aktualisiere Gesamtwertung von Bild ") + bildId);
    int summe = 0;
    for (EinzelwertungsAnzeigeJoinModel *zeile : einzelWertungen) {
        // Unscored rows add nothing and do not stop the update, so a partial sum can be stored.
        if (zeile->hasEinzelWertungBewertung())
            summe += zeile->getEinzelWertungBewertung();
    }
    // A failed write leaves the objects as they are stored.
    const GemerkteBewertung<Wertung> wertungVorher(wertung);
    const GemerkteBewertung<Bild> bildVorher(bild);
    try {
        inEinerTransaktion(ctx, kKategorie, kOrt, [&] {
            wertung->setBewertung(summe);
            WertungController().save(ctx, wertung);
            if (bild) {
                bild->setBewertung(summe);
                BildController().save(ctx, bild);
            }
        });
    } catch (...) {
        // The setters changed both objects before the save that failed, so each gets its earlier
        // score back before the exception goes on.
        wertungVorher.zurueck();
        bildVorher.zurueck();
        throw;
    }
    log(ctx, 6, QStringLiteral("Gesamtwertung von Bild ") + bildId + QStringLiteral(" aktualisiert, neue Summe ist ")
                    + QString::number(summe));
}
