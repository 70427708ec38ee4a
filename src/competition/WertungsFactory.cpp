/*
 * Creates the rounds of a category. erzeugeDurchgang builds one unsaved Durchgang, turning code
 * names into ids through the CodeManager. legeDurchgaengeAn uses the category's round mode and the
 * judging's round count to choose the rounds. It looks up every code they need first, then saves
 * one first round per age group. With two rounds it adds three second rounds per saved first
 * round, each referring to that first round. The table zweiteDurchgaenge holds each second round's
 * kind, position, rank range and score range.
 */
#include "WertungsFactory.h"

#include "CodeManager.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "Jurierung.h"
#include "Sparte.h"

#include <memory>
#include <utility>

namespace {

const QString ja = QStringLiteral("Ja");
const QString nein = QStringLiteral("Nein");

// One second round: its kind code name, its position in the judging, its rank range in percent of
// the reference round's ranking, and its allowed scores.
struct ZweiterDurchgang
{
    const char *art;
    int position;
    double minRang;
    double maxRang;
    int minBewertung;
    int maxBewertung;
};

// The second rounds in the order they are made; each age group's round follows the youth's.
const ZweiterDurchgang zweiteDurchgaenge[] = {
    {"ZWEITER_DURCHGANG_SCHLECHTE", 2, 0.0, 33.3, 1, 5},
    {"ZWEITER_DURCHGANG_MITTLERE", 3, 33.3, 66.6, 4, 8},
    {"ZWEITER_DURCHGANG_BESTE", 4, 66.6, 100.0, 6, 10},
};

} // namespace

Durchgang *WertungsFactory::erzeugeDurchgang(DatabaseContext *context, qlonglong jurierungId, Sparte *sparte,
                                             const QString &jugend, const QString &art, const QString &status,
                                             int position, double minRang, double maxRang, int minBewertung,
                                             int maxBewertung, Durchgang *referenz)
{
    CodeManager *codes = context->getCodeManager();
    // Held by unique_ptr until the end, so a lookup below that throws frees the round; release
    // hands ownership to the caller.
    auto durchgang = std::make_unique<Durchgang>();
    durchgang->setJurierung(jurierungId);
    durchgang->setSparte(sparte->getId());
    durchgang->setJugend(requiredCodeValueId(codes, QStringLiteral("Jugend"), jugend));
    durchgang->setArt(requiredCodeValueId(codes, QStringLiteral("DurchgangsArt"), art));
    durchgang->setSortierModus(requiredCodeValueId(codes, QStringLiteral("SpartenSortierModus"), QStringLiteral("ZUFAELLIG")));
    durchgang->setAktuelleWertungNull();
    durchgang->setStatus(requiredCodeValueId(codes, QStringLiteral("DurchgangsStatus"), status));
    durchgang->setPositionInDerJurierung(position);
    // Without a reference the passed minRang and maxRang are ignored; first rounds pass 0, 0 and
    // nullptr here.
    if (referenz) {
        durchgang->setMinRang(minRang);
        durchgang->setMaxRang(maxRang);
        durchgang->setReferenzDurchgang(referenz->getId());
    } else {
        durchgang->setMinRangNull();
        durchgang->setMaxRangNull();
        durchgang->setReferenzDurchgangNull();
    }
    durchgang->setMinBewertung(minBewertung);
    durchgang->setMaxBewertung(maxBewertung);
    durchgang->setReihenfolgeGeneriert(false);
    return durchgang.release();
}

void WertungsFactory::legeDurchgaengeAn(DatabaseContext *context, Jurierung *jurierung, Sparte *sparte)
{
    context->log(QStringLiteral("Debug"), QStringLiteral("WertungsFactory"), 6, QStringLiteral("Lege Durchgänge an."));
    CodeManager *codes = context->getCodeManager();
    // True only when the category has a round mode and it is the named DurchgangsModus code; a
    // null mode matches no name.
    const auto modusIst = [&](const char *name) {
        return sparte->hasDurchgangsModus()
               && codes->isCodeValue(sparte->getDurchgangsModus(), QStringLiteral("DurchgangsModus"),
                                     QString::fromLatin1(name));
    };
    // NUR_JUGEND gives youth rounds only; NUR_ERWACHSENE and JUGEND_ALS_ERWACHSENE give adult
    // rounds only; ERWACHSENE_UND_JUGEND gives both. A null or other mode gives none and the
    // function returns below.
    const bool jugendDurchgaenge = modusIst("NUR_JUGEND") || modusIst("ERWACHSENE_UND_JUGEND");
    const bool erwachsenenDurchgaenge =
        modusIst("NUR_ERWACHSENE") || modusIst("ERWACHSENE_UND_JUGEND") || modusIst("JUGEND_ALS_ERWACHSENE");
    // Second rounds only when the round count is set and is the code ZWEI.
    const bool zweiDurchgaenge =
        jurierung->hasAnzahlDurchgaenge()
        && codes->isCodeValue(jurierung->getAnzahlDurchgaenge(), QStringLiteral("DurchgangsAnzahl"), QStringLiteral("ZWEI"));
    if (!jugendDurchgaenge && !erwachsenenDurchgaenge)
        return;

    // Every code the rounds carry, before the first of them is written.
    for (const QString &jugend : {ja, nein})
        requiredCodeValueId(codes, QStringLiteral("Jugend"), jugend);
    // Both Jugend codes are checked even when only one age group gets rounds, so a missing code
    // fails before the first save.
    requiredCodeValueId(codes, QStringLiteral("DurchgangsArt"), QStringLiteral("ERSTER_DURCHGANG"));
    if (zweiDurchgaenge)
        for (const ZweiterDurchgang &zweiter : zweiteDurchgaenge)
            requiredCodeValueId(codes, QStringLiteral("DurchgangsArt"), QString::fromLatin1(zweiter.art));
    requiredCodeValueId(codes, QStringLiteral("SpartenSortierModus"), QStringLiteral("ZUFAELLIG"));
    requiredCodeValueId(codes, QStringLiteral("DurchgangsStatus"), QStringLiteral("ANGELEGT"));

    DurchgangController controller;
    const qlonglong jurierungId = jurierung->getId();
    const QString erster = QStringLiteral("ERSTER_DURCHGANG");
    const QString angelegt = QStringLiteral("ANGELEGT");
    // Kept alive and saved before the second rounds are made, because erzeugeDurchgang reads a
    // reference's id with getId().
    std::unique_ptr<Durchgang> jugendErster;
    std::unique_ptr<Durchgang> erwachsenenErster;
    if (jugendDurchgaenge) {
        // Each first round takes position 1, scores 1 to 10, no rank range and no reference.
        jugendErster.reset(erzeugeDurchgang(context, jurierungId, sparte, ja, erster, angelegt, 1, 0, 0, 1, 10, nullptr));
        controller.save(context, jugendErster.get());
    }
    if (erwachsenenDurchgaenge) {
        erwachsenenErster.reset(
            erzeugeDurchgang(context, jurierungId, sparte, nein, erster, angelegt, 1, 0, 0, 1, 10, nullptr));
        controller.save(context, erwachsenenErster.get());
    }
    if (!zweiDurchgaenge)
        return;
    // Kinds form the outer loop and age groups the inner one. With both groups, the saves run:
    // youth first, adult first, youth worst, adult worst, youth middle, adult middle, youth best,
    // adult best. That makes eight rounds.
    for (const ZweiterDurchgang &zweiter : zweiteDurchgaenge) {
        const std::pair<const QString *, Durchgang *> gruppen[] = {{&ja, jugendErster.get()},
                                                                    {&nein, erwachsenenErster.get()}};
        for (const auto &[jugend, referenz] : gruppen) {
            // An age group without a first round gets no second rounds.
            if (!referenz)
                continue;
            std::unique_ptr<Durchgang> durchgang(erzeugeDurchgang(
                context, jurierungId, sparte, *jugend, QString::fromLatin1(zweiter.art), angelegt, zweiter.position,
                zweiter.minRang, zweiter.maxRang, zweiter.minBewertung, zweiter.maxBewertung, referenz));
            // Each second round is freed right after its save; nothing made here outlives the
            // call.
            controller.save(context, durchgang.get());
        }
    }
}
