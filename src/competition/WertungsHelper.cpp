// The kinds and states of a round, its status changes, its first round, the random index, the
// selection from a reference round, and clearing or deleting a round's scores.
#include "WertungsHelper.h"
#include "WertungsHelperLog.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "JudgingSupport.h"
#include "Owned.h"
#include "Sparte.h"
#include "Transaktion.h"
#include "Wertung.h"
#include "WertungController.h"

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <random>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

using wertungshelper::kKategorie;
using wertungshelper::kOrt;
using wertungshelper::log;

// Whether a code attribute holds one of the named codes of the type; null holds none.
bool istCode(DatabaseContext *ctx, bool gesetzt, qlonglong wert, const QString &typ,
             std::initializer_list<const char *> namen)
{
    // Every name is looked up through requiredCodeValueId, even after a match. A missing code
    // therefore fails even when an earlier name already matched. A match also needs gesetzt, so a
    // null attribute passed as 0 never matches. Example: istWertungsDurchgang on a round of kind
    // ZWEITER_DURCHGANG_MITTLERE makes four lookups, matches at the third and returns true.
    bool treffer = false;
    for (const char *name : namen) {
        // Every named code is required, also when an earlier one matched already.
        if (requiredCodeValueId(ctx->getCodeManager(), typ, QString::fromLatin1(name)) == wert && gesetzt)
            treffer = true;
    }
    return treffer;
}

bool istArt(DatabaseContext *ctx, Durchgang *durchgang, std::initializer_list<const char *> namen)
{
    return istCode(ctx, durchgang->hasArt(), durchgang->hasArt() ? durchgang->getArt() : 0,
                   QStringLiteral("DurchgangsArt"), namen);
}

bool istStatus(DatabaseContext *ctx, Durchgang *durchgang, const char *name)
{
    return istCode(ctx, durchgang->hasStatus(), durchgang->hasStatus() ? durchgang->getStatus() : 0,
                   QStringLiteral("DurchgangsStatus"), {name});
}

bool istJugend(DatabaseContext *ctx, Durchgang *durchgang, const char *name)
{
    return istCode(ctx, durchgang->hasJugend(), durchgang->hasJugend() ? durchgang->getJugend() : 0,
                   QStringLiteral("Jugend"), {name});
}

// The status is set on the object before the save, so a failing save leaves the new status in
// memory.
void setzeStatus(DatabaseContext *ctx, Durchgang *durchgang, const char *name)
{
    durchgang->setStatus(
        requiredCodeValueId(ctx->getCodeManager(), QStringLiteral("DurchgangsStatus"), QString::fromLatin1(name)));
    DurchgangController().save(ctx, durchgang);
}

// One generator for the process. startwert keeps the seed so zufallsStartwert can report it, and
// gestartet tells whether a seed was given yet.
struct Zufall
{
    std::mt19937 generator;
    quint32 startwert = 0;
    bool gestartet = false;

    void starte(quint32 wert)
    {
        generator.seed(wert);
        startwert = wert;
        gestartet = true;
    }
};

Zufall &zufall()
{
    // A function-local static, built on first call and shared by zufallsZahl, zufallsStartwert and
    // setzeZufallsStartwert.
    static Zufall instanz;
    return instanz;
}

// Up to six significant digits, for log lines only.
QString zahl(double wert)
{
    return QString::number(wert, 'g', 6);
}

} // namespace

bool WertungsHelper::istErsterDurchgang(DatabaseContext *ctx, Durchgang *durchgang)
{
    return istArt(ctx, durchgang, {"ERSTER_DURCHGANG"});
}

bool WertungsHelper::istZweiterDurchgang(DatabaseContext *ctx, Durchgang *durchgang)
{
    return istArt(ctx, durchgang,
                  {"ZWEITER_DURCHGANG_SCHLECHTE", "ZWEITER_DURCHGANG_MITTLERE", "ZWEITER_DURCHGANG_BESTE"});
}

bool WertungsHelper::istZweiterDurchgangBeste(DatabaseContext *ctx, Durchgang *durchgang)
{
    return istArt(ctx, durchgang, {"ZWEITER_DURCHGANG_BESTE"});
}

bool WertungsHelper::istWertungsDurchgang(DatabaseContext *ctx, Durchgang *durchgang)
{
    return istArt(ctx, durchgang,
                  {"ERSTER_DURCHGANG", "ZWEITER_DURCHGANG_SCHLECHTE", "ZWEITER_DURCHGANG_MITTLERE",
                   "ZWEITER_DURCHGANG_BESTE"});
}

bool WertungsHelper::istJugendDurchgang(DatabaseContext *ctx, Durchgang *durchgang)
{
    return istJugend(ctx, durchgang, "Ja");
}

bool WertungsHelper::istErwachsenenDurchgang(DatabaseContext *ctx, Durchgang *durchgang)
{
    return istJugend(ctx, durchgang, "Nein");
}

bool WertungsHelper::istAngelegt(DatabaseContext *ctx, Durchgang *durchgang)
{
    return istStatus(ctx, durchgang, "ANGELEGT");
}

bool WertungsHelper::istBeendet(DatabaseContext *ctx, Durchgang *durchgang)
{
    return istStatus(ctx, durchgang, "BEENDET");
}

bool WertungsHelper::istReferenzDurchgangBeendet(DatabaseContext *ctx, Durchgang *durchgang)
{
    if (!durchgang->hasReferenzDurchgang())
        return true;
    // findById gives a new object or null; it is owned here.
    std::unique_ptr<Durchgang> referenz(DurchgangController().findById(ctx, durchgang->getReferenzDurchgang()));
    // A reference that names no round can never be finished.
    return referenz && istBeendet(ctx, referenz.get());
}

void WertungsHelper::setzeWirdJuriert(DatabaseContext *ctx, Durchgang *durchgang)
{
    setzeStatus(ctx, durchgang, "WIRD_JURIERT");
}

void WertungsHelper::setzeBeendet(DatabaseContext *ctx, Durchgang *durchgang)
{
    setzeStatus(ctx, durchgang, "BEENDET");
}

void WertungsHelper::oeffneBeendetenDurchgang(DatabaseContext *ctx, Durchgang *durchgang)
{
    // Looked up before the transaction, so a missing code fails before any score is cleared.
    requiredCodeValueId(ctx->getCodeManager(), QStringLiteral("DurchgangsStatus"), QStringLiteral("WIRD_JURIERT"));
    // The status as it stands, to put back on the object when the transaction throws.
    const qlonglong alterStatus = durchgang->hasStatus() ? durchgang->getStatus() : 0;
    const bool hatteStatus = durchgang->hasStatus();
    try {
        inEinerTransaktion(ctx, kKategorie, kOrt, [&] {
            // Scores are cleared before the status changes, and both run inside one
            // inEinerTransaktion call.
            setzeBewertungenZurueck(ctx, durchgang);
            setzeWirdJuriert(ctx, durchgang);
        });
    } catch (...) {
        // The rolled-back status is the stored one again.
        if (hatteStatus)
            durchgang->setStatus(alterStatus);
        else
            durchgang->setStatusNull();
        throw;
    }
}

Durchgang *WertungsHelper::findeErstenDurchgang(DatabaseContext *ctx, Sparte *sparte, bool jugend)
{
    CodeManager *codes = ctx->getCodeManager();
    // With JUGEND_ALS_ERWACHSENE a youth picture goes to the adult first round. Example: jugend
    // true under that mode searches for the round whose Jugend is Nein.
    const qlonglong jugendAlsErwachsene =
        requiredCodeValueId(codes, QStringLiteral("DurchgangsModus"), QStringLiteral("JUGEND_ALS_ERWACHSENE"));
    const bool modusJugendAlsErwachsene =
        sparte->hasDurchgangsModus() && sparte->getDurchgangsModus() == jugendAlsErwachsene;
    const bool jugendDurchgang = jugend && !modusJugendAlsErwachsene;

    // own takes every found round. The matching one is released to the caller, and the rest are
    // freed when the loop ends.
    for (std::unique_ptr<Durchgang> &durchgang : own(DurchgangController().findBySparte(ctx, sparte))) {
        const bool passt = istErsterDurchgang(ctx, durchgang.get())
                           && (jugendDurchgang ? istJugendDurchgang(ctx, durchgang.get())
                                               : istErwachsenenDurchgang(ctx, durchgang.get()));
        if (passt)
            return durchgang.release();
    }
    // Null when the group has no first round, as for an adult picture in a category with
    // NUR_JUGEND.
    return nullptr;
}

int WertungsHelper::zufallsZahl(int n)
{
    // For n < 1 the generator is neither seeded nor advanced.
    if (n < 1)
        return 0;
    zufallsStartwert();
    // Both bounds are inclusive: for n = 3 the result is 0, 1 or 2.
    std::uniform_int_distribution<int> verteilung(0, n - 1);
    return verteilung(zufall().generator);
}

quint32 WertungsHelper::zufallsStartwert()
{
    Zufall &z = zufall();
    // Seeded from random_device only once. Later calls return that same seed until
    // setzeZufallsStartwert gives another.
    if (!z.gestartet)
        z.starte(std::random_device{}());
    return z.startwert;
}

void WertungsHelper::setzeZufallsStartwert(quint32 startwert)
{
    // Reseeding resets the mt19937 state, so the numbers that follow repeat those after any
    // earlier start with this seed.
    zufall().starte(startwert);
}

void WertungsHelper::setzeBewertungenZurueck(DatabaseContext *ctx, Durchgang *durchgang)
{
    // The rows are read before the transaction, with two statements; zeilen owns them and frees
    // them on return.
    ZeilenDesDurchgangs zeilen(ctx, durchgang);
    inEinerTransaktion(ctx, kKategorie, kOrt, [&] {
        EinzelWertungController einzelController;
        // Single scores are cleared and saved one by one, before the totals of the score rows.
        for (EinzelWertung *einzelWertung : raw(zeilen.einzelWertungen)) {
            einzelWertung->setBewertungNull();
            einzelController.save(ctx, einzelWertung);
        }
        WertungController wertungController;
        for (Wertung *wertung : raw(zeilen.wertungen)) {
            wertung->setBewertungNull();
            wertungController.save(ctx, wertung);
        }
    });
}

void WertungsHelper::loescheWertungen(DatabaseContext *ctx, Durchgang *durchgang)
{
    ZeilenDesDurchgangs zeilen(ctx, durchgang);
    inEinerTransaktion(ctx, kKategorie, kOrt, [&] {
        // The single scores are removed before the score rows they were selected through.
        EinzelWertungController().removeAll(ctx, raw(zeilen.einzelWertungen));
        WertungController().removeAll(ctx, raw(zeilen.wertungen));
    });
}

std::vector<Wertung *> WertungsHelper::filtereWertungen(DatabaseContext *ctx, std::vector<Wertung *> wertungen,
                                                        Durchgang *durchgang)
{
    // Ownership of every input row moves here; rows not chosen are freed when eingabe leaves
    // scope.
    Owned<Wertung> eingabe = own(std::move(wertungen));
    log(ctx, 4, QStringLiteral("  Filtere Wertungen gemaess Durchgangseinstellungen..."));
    // Percent to fraction: a minRang of 33.3 gives 0.333. Without a range the whole ranking, 0 to
    // 1, is used.
    const double lo = durchgang->hasMinRang() ? durchgang->getMinRang() / 100 : 0.0;
    const double hi = durchgang->hasMaxRang() ? durchgang->getMaxRang() / 100 : 1.0;
    log(ctx, 4, QStringLiteral("  MinRang = %1; MaxRang = %2").arg(zahl(lo), zahl(hi)));

    std::vector<double> rangliste;
    // Only rows with a total enter the ranking; it is sorted ascending below.
    for (Wertung *wertung : raw(eingabe)) {
        if (!wertung->hasBewertung())
            continue;
        log(ctx, 2, QStringLiteral("    Registiere Bewertung ") + QString::number(wertung->getBewertung()));
        rangliste.push_back(wertung->getBewertung());
    }
    std::sort(rangliste.begin(), rangliste.end());
    const int n = int(rangliste.size());
    log(ctx, 1, QStringLiteral("    Nach Sortieren liegen %1 Bewertungen vor.").arg(n));
    for (double wert : rangliste)
        log(ctx, 1, QStringLiteral("      Bewertung ") + zahl(wert));

    // Without any total the result is empty and every input row is freed.
    if (n == 0) {
        log(ctx, 4, QStringLiteral("    Keine Bewertung vorhanden, also leerer Rueckgabevektor."));
        return {};
    }

    // The fraction of the last index, rounded half up; a range beyond 0 to 100 % stays inside the ranking.
    const auto index = [n](double anteil) { return std::clamp(int(anteil * (n - 1) + 0.5), 0, n - 1); };
    const int iMin = index(lo);
    const int iMax = index(hi);
    log(ctx, 4, QStringLiteral("    MinIndex = %1; MaxIndex = %2").arg(iMin).arg(iMax));
    const double untere = rangliste[std::size_t(iMin)];
    const double obere = rangliste[std::size_t(iMax)];
    log(ctx, 4, QStringLiteral("    MinAbsoluteRang = %1; MaxAbsoluteRang = %2").arg(zahl(untere), zahl(obere)));

    const bool beste = istZweiterDurchgangBeste(ctx, durchgang);
    std::vector<Wertung *> gewaehlt;
    for (std::unique_ptr<Wertung> &wertung : eingabe) {
        if (!wertung->hasBewertung())
            continue;
        const double summe = wertung->getBewertung();
        // The lower bound is inclusive and the upper one exclusive, except in the best round. So a
        // total equal to the upper bound of the worst or middle range falls to the next range,
        // where the same index is the lower bound. The top total lands only in the best round.
        const bool passt = summe >= untere && (beste ? summe <= obere : summe < obere);
        if (!passt)
            continue;
        log(ctx, 4, QStringLiteral("    Waehle Bewertung ") + zahl(summe) + QStringLiteral(" aus."));
        gewaehlt.push_back(wertung.get());
        // Released after push_back, so the chosen row outlives eingabe; the result keeps input
        // order.
        wertung.release(); // handed back, no longer the input's
    }
    log(ctx, 4, QStringLiteral("    Ausgewaehlte Bewerungen:"));
    for (Wertung *wertung : gewaehlt)
        log(ctx, 4, QStringLiteral("      Bewertung ") + QString::number(wertung->getBewertung()));
    log(ctx, 4, QStringLiteral("    filtereWertungen gibt %1 Wertungen zurueck.").arg(gewaehlt.size()));
    return gewaehlt;
}
