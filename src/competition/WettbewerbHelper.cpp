/*
 * Answers whether a member counts as youth in a competition, and deletes a competition together
 * with every row that hangs off it. The deletion runs in one transaction. The write check comes
 * first. Then the dependent rows go from the leaves upward: jury links, categories with their
 * pictures, entries, judging sessions down to single scores, results and statistics. The
 * competition row goes last. The object passed in is freed only after the transaction has
 * returned.
 */
#include "WettbewerbHelper.h"

#include "Bild.h"
#include "BildController.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "CodeManager.h"
#include "ControllerSupport.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "JuriertBei.h"
#include "JuriertBeiController.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Mitglied.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteController.h"
#include "SpartenJurierung.h"
#include "SpartenJurierungController.h"
#include "StatistikData.h"
#include "StatistikDataController.h"
#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerKombinationsWertungController.h"
#include "TeilnehmerWertung.h"
#include "TeilnehmerWertungController.h"
#include "Transaktion.h"
#include "VereinsKombinationsWertung.h"
#include "VereinsKombinationsWertungController.h"
#include "VereinsWertung.h"
#include "VereinsWertungController.h"
#include "Wertung.h"
#include "WertungController.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <QObject>
#include <memory>
#include <set>
#include <vector>

using controllers::own;
using controllers::raw;

namespace {

// The deletion's write check, before its first statement: the competition's new values and its
// stored row must both be writable (the same rule and text as the controller's own check, which
// would come only after every dependent row is gone).
void pruefeSchreibrecht(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    // The first check is on the object as passed. The stored row is also checked, but only when
    // the object has an id and permission checks apply to this context. A stored row that cannot
    // be found does not block the deletion.
    bool erlaubt = controllers::mayWrite(context, wettbewerb);
    if (erlaubt && wettbewerb->hasId() && context->permissionChecksApply()) {
        std::unique_ptr<Wettbewerb> gespeichert(WettbewerbController().findById(context, wettbewerb->getId(), true));
        erlaubt = !gespeichert || controllers::mayWrite(context, gespeichert.get());
    }
    if (!erlaubt)
        throw NoSuchPrivilegeException(QObject::tr("Keine Berechtigung."),
                                       QObject::tr("Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die "
                                                   "Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.")
                                           .arg(QStringLiteral("Wettbewerb")));
}

// Pictures with their picture data (where it still exists).
void loescheBilder(DatabaseContext *context, const std::vector<Bild *> &bilder)
{
    BildDatenController bildDaten;
    for (Bild *bild : bilder) {
        // A picture without picture data, or whose data row can no longer be found, skips the data
        // step.
        if (!bild->hasBildDaten())
            continue;
        std::unique_ptr<BildDaten> daten(bildDaten.findById(context, bild->getBildDaten(), true));
        if (daten)
            bildDaten.remove(context, daten.get());
    }
    // The pictures go in one call, after all their data rows are gone.
    BildController().removeAll(context, bilder);
}

// Every child row is removed before the row it refers to, and the competition row comes last.
// Reordering the blocks would remove a parent while rows still point at it.
void loescheKaskade(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    // Jury assignments, with the categories they judge.
    JuriertBeiController juriertBeiController;
    SpartenJurierungController spartenJurierungController;
    const auto juroren = own(juriertBeiController.findByWettbewerb(context, wettbewerb));
    // The category links of each jury assignment go before the assignments themselves.
    for (JuriertBei *juror : raw(juroren))
        spartenJurierungController.removeAll(context,
                                             raw(own(spartenJurierungController.findByJuriertBei(context, juror))));
    juriertBeiController.removeAll(context, raw(juroren));

    // Categories with their pictures and picture data, and the juror links that point at them.
    SparteController sparteController;
    BildController bildController;
    const auto sparten = own(sparteController.findByWettbewerb(context, wettbewerb));
    for (Sparte *sparte : raw(sparten)) {
        loescheBilder(context, raw(own(bildController.findBySparte(context, sparte))));
        // Any remaining juror links of the category go before the category itself.
        spartenJurierungController.removeAll(context,
                                             raw(own(spartenJurierungController.findBySparte(context, sparte))));
    }
    sparteController.removeAll(context, raw(sparten));

    // Entries, with their pictures that belong to no category (the others went above).
    WettbewerbsTeilnahmeController teilnahmeController;
    const auto teilnahmen = own(teilnahmeController.findByWettbewerb(context, wettbewerb));
    for (WettbewerbsTeilnahme *teilnahme : raw(teilnahmen))
        loescheBilder(context, raw(own(bildController.findByWettbewerbsTeilnahme(context, teilnahme))));
    teilnahmeController.removeAll(context, raw(teilnahmen));

    // Judging sessions with their rounds, scores and single scores.
    JurierungController jurierungController;
    DurchgangController durchgangController;
    WertungController wertungController;
    EinzelWertungController einzelWertungController;
    const auto jurierungen = own(jurierungController.findByWettbewerb(context, wettbewerb));
    for (Jurierung *jurierung : raw(jurierungen)) {
        const auto durchgaenge = own(durchgangController.findByJurierung(context, jurierung));
        for (Durchgang *durchgang : raw(durchgaenge)) {
            const auto wertungen = own(wertungController.findByDurchgang(context, durchgang));
            // Single scores go before their score rows, score rows before their round, and rounds
            // before their session.
            for (Wertung *wertung : raw(wertungen))
                einzelWertungController.removeAll(
                    context, raw(own(einzelWertungController.findByWertung(context, wertung))));
            wertungController.removeAll(context, raw(wertungen));
        }
        durchgangController.removeAll(context, raw(durchgaenge));
    }
    jurierungController.removeAll(context, raw(jurierungen));

    // Results and statistics.
    TeilnehmerWertungController teilnehmerWertung;
    teilnehmerWertung.removeAll(context, raw(own(teilnehmerWertung.findByWettbewerb(context, wettbewerb))));
    TeilnehmerKombinationsWertungController teilnehmerKombination;
    teilnehmerKombination.removeAll(context, raw(own(teilnehmerKombination.findByWettbewerb(context, wettbewerb))));
    VereinsWertungController vereinsWertung;
    vereinsWertung.removeAll(context, raw(own(vereinsWertung.findByWettbewerb(context, wettbewerb))));
    VereinsKombinationsWertungController vereinsKombination;
    vereinsKombination.removeAll(context, raw(own(vereinsKombination.findByWettbewerb(context, wettbewerb))));
    StatistikDataController statistik;
    statistik.removeAll(context, raw(own(statistik.findByWettbewerb(context, wettbewerb))));

    // Only here, with every dependent row gone, is the competition row itself deleted.
    WettbewerbController().remove(context, wettbewerb);
}

} // namespace

// Example: with a cut-off of 1 Jan 2008, a birth date of 5 May 2007 gives false at once, while a
// birth date of 1 Jan 2008 with flag Ja gives true. The code value is read only after the date
// test has passed.
bool WettbewerbHelper::istJugend(DatabaseContext *context, Wettbewerb *wettbewerb, Mitglied *mitglied)
{
    const QDate stichtag = wettbewerb->hasJugendAb() ? wettbewerb->getJugendAb() : QDate(1000, 1, 2);
    const QDate geboren = mitglied->hasDatumGeburt() ? mitglied->getDatumGeburt() : QDate(1000, 1, 1);
    if (geboren < stichtag)
        return false;
    // Only "Ja" decides; a member without a flag counts as "Nein".
    const qlonglong idJa = requiredCodeValueId(context->getCodeManager(), QStringLiteral("Jugend"), QStringLiteral("Ja"));
    return mitglied->hasJugend() && mitglied->getJugend() == idJa;
}

void WettbewerbHelper::loescheWettbewerb(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    // Name and number are copied first, so both log lines can use them.
    const QString name = wettbewerb->hasName() ? wettbewerb->getName() : QStringLiteral("(ohne Name)");
    const QString nummer = wettbewerb->hasNummer() ? wettbewerb->getNummer() : QStringLiteral("(ohne Nummer)");
    const QString kategorie = QStringLiteral("Wettbewerb");
    const QString ort = QStringLiteral("WettbewerbHelper");
    context->log(kategorie, ort, 8, QStringLiteral("Loesche Wettbewerb ") + name + QStringLiteral(" mit Nummer ") + nummer);
    inEinerTransaktion(context, kategorie, ort, [&] {
        // The check runs inside the transaction but before any delete, so a refusal removes
        // nothing.
        pruefeSchreibrecht(context, wettbewerb);
        loescheKaskade(context, wettbewerb);
    });
    context->log(kategorie, ort, 8,
                 QStringLiteral("Loeschen des Wettbewerb ") + name + QStringLiteral(" mit der Nummer ") + nummer +
                     QStringLiteral(" beendet."));
    // Reached only when the transaction returned normally; afterwards the caller's pointer no
    // longer refers to a live object. When an exception leaves the transaction, the object is not
    // deleted.
    delete wettbewerb;
}
