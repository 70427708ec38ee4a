/*
 * Deletes a competition together with every row that depends on it, and decides whether a member
 * counts as youth for a competition. loescheWettbewerb runs, in one transaction, a write check on
 * the competition and then loescheKaskade. loescheKaskade removes each kind of dependent row
 * before the rows it references, and the competition row last. Search results are wrapped in Rows,
 * so the objects they return are deleted once the step that uses them is done.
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

namespace {

// The rows a search returns, owned here until the end of the deletion.
template <class E>
class Rows
{
public:
    // Takes the vector by value and moves it in, so every pointer in it is owned here from now on.
    explicit Rows(std::vector<E *> rows)
        : rows(std::move(rows))
    {
    }
    // Deletes each row once; a null entry is harmless, since deleting null does nothing.
    ~Rows()
    {
        for (E *row : rows)
            delete row;
    }
    // Copying is disabled, so no pointer can be deleted twice.
    Rows(const Rows &) = delete;
    Rows &operator=(const Rows &) = delete;
    // The moved-from object is left empty, so its destructor deletes nothing.
    Rows(Rows &&other) noexcept
        : rows(std::move(other.rows))
    {
        other.rows.clear();
    }
    const std::vector<E *> &get() const { return rows; }

private:
    std::vector<E *> rows;
};

// Deduces E from the vector. A Rows temporary used as rowsOf(...).get() lives until the end of the
// full expression, so removeAll sees valid rows and they are deleted right after it.
template <class E>
Rows<E> rowsOf(std::vector<E *> rows)
{
    return Rows<E>(std::move(rows));
}


// The deletion's write check, before its first statement: the competition's new values and its
// stored row must both be writable (the same rule and text as the controller's own check, which
// would come only after every dependent row is gone).
void pruefeSchreibrecht(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    bool erlaubt = controllers::mayWrite(context, wettbewerb);
    // The stored row is loaded only for a competition with an id and only when permission checks
    // apply; a stored row that is not found counts as allowed.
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
    // Each picture's data row is removed before the picture. A picture without a data reference,
    // or whose data row is not found, is skipped here but still removed at the end.
    BildDatenController bildDaten;
    for (Bild *bild : bilder) {
        if (!bild->hasBildDaten())
            continue;
        std::unique_ptr<BildDaten> daten(bildDaten.findById(context, bild->getBildDaten(), true));
        if (daten)
            bildDaten.remove(context, daten.get());
    }
    BildController().removeAll(context, bilder);
}

void loescheKaskade(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    // Jury assignments, with the categories they judge.
    JuriertBeiController juriertBeiController;
    SpartenJurierungController spartenJurierungController;
    // juroren is kept until its own removeAll, so each juror's category links can be removed
    // first.
    const auto juroren = rowsOf(juriertBeiController.findByWettbewerb(context, wettbewerb));
    for (JuriertBei *juror : juroren.get())
        spartenJurierungController.removeAll(context,
                                             rowsOf(spartenJurierungController.findByJuriertBei(context, juror)).get());
    juriertBeiController.removeAll(context, juroren.get());

    // Categories with their pictures and picture data, and the juror links that point at them.
    SparteController sparteController;
    BildController bildController;
    const auto sparten = rowsOf(sparteController.findByWettbewerb(context, wettbewerb));
    for (Sparte *sparte : sparten.get()) {
        loescheBilder(context, rowsOf(bildController.findBySparte(context, sparte)).get());
        // Any link still pointing at this category is removed before the category itself.
        spartenJurierungController.removeAll(context,
                                             rowsOf(spartenJurierungController.findBySparte(context, sparte)).get());
    }
    sparteController.removeAll(context, sparten.get());

    // Entries, with their pictures that belong to no category (the others went above).
    WettbewerbsTeilnahmeController teilnahmeController;
    const auto teilnahmen = rowsOf(teilnahmeController.findByWettbewerb(context, wettbewerb));
    // Each entry's remaining pictures and their data are removed before the entry.
    for (WettbewerbsTeilnahme *teilnahme : teilnahmen.get())
        loescheBilder(context, rowsOf(bildController.findByWettbewerbsTeilnahme(context, teilnahme)).get());
    teilnahmeController.removeAll(context, teilnahmen.get());

    // Judging sessions with their rounds, scores and single scores.
    JurierungController jurierungController;
    DurchgangController durchgangController;
    WertungController wertungController;
    EinzelWertungController einzelWertungController;
    const auto jurierungen = rowsOf(jurierungController.findByWettbewerb(context, wettbewerb));
    // Innermost rows go first: single scores, then scores, then rounds, then the judging session.
    for (Jurierung *jurierung : jurierungen.get()) {
        const auto durchgaenge = rowsOf(durchgangController.findByJurierung(context, jurierung));
        for (Durchgang *durchgang : durchgaenge.get()) {
            const auto wertungen = rowsOf(wertungController.findByDurchgang(context, durchgang));
            for (Wertung *wertung : wertungen.get())
                einzelWertungController.removeAll(context,
                                                  rowsOf(einzelWertungController.findByWertung(context, wertung)).get());
            wertungController.removeAll(context, wertungen.get());
        }
        durchgangController.removeAll(context, durchgaenge.get());
    }
    jurierungController.removeAll(context, jurierungen.get());

    // Results and statistics.
    TeilnehmerWertungController teilnehmerWertung;
    teilnehmerWertung.removeAll(context, rowsOf(teilnehmerWertung.findByWettbewerb(context, wettbewerb)).get());
    TeilnehmerKombinationsWertungController teilnehmerKombination;
    teilnehmerKombination.removeAll(context, rowsOf(teilnehmerKombination.findByWettbewerb(context, wettbewerb)).get());
    VereinsWertungController vereinsWertung;
    vereinsWertung.removeAll(context, rowsOf(vereinsWertung.findByWettbewerb(context, wettbewerb)).get());
    VereinsKombinationsWertungController vereinsKombination;
    vereinsKombination.removeAll(context, rowsOf(vereinsKombination.findByWettbewerb(context, wettbewerb)).get());
    StatistikDataController statistik;
    statistik.removeAll(context, rowsOf(statistik.findByWettbewerb(context, wettbewerb)).get());

    // The competition row goes last, once nothing shown here still refers to it.
    WettbewerbController().remove(context, wettbewerb);
}

} // namespace

bool WettbewerbHelper::istJugend(DatabaseContext *context, Wettbewerb *wettbewerb, Mitglied *mitglied)
{
    // With no cutoff the date is 1000-01-02, and with no birth date it is 1000-01-01, so a member
    // without a birth date falls below the default cutoff and any later one. Without a cutoff, any
    // later birth date passes the date test. Example: with cutoff 2005-01-01, born 2004-12-31
    // gives false, while born 2005-01-01 goes on to the flag.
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
    // Name and number are read up front for both log lines, since the object is deleted at the
    // end.
    const QString name = wettbewerb->hasName() ? wettbewerb->getName() : QStringLiteral("(ohne Name)");
    const QString nummer = wettbewerb->hasNummer() ? wettbewerb->getNummer() : QStringLiteral("(ohne Nummer)");
    const QString kategorie = QStringLiteral("Wettbewerb");
    const QString ort = QStringLiteral("WettbewerbHelper");
    context->log(kategorie, ort, 8, QStringLiteral("Loesche Wettbewerb ") + name + QStringLiteral(" mit Nummer ") + nummer);
    // If the transaction call throws, neither the closing log nor the delete runs, and the
    // caller's object is not deleted.
    inEinerTransaktion(context, kategorie, ort, [&] {
        pruefeSchreibrecht(context, wettbewerb);
        loescheKaskade(context, wettbewerb);
    });
    context->log(kategorie, ort, 8,
                 QStringLiteral("Loeschen des Wettbewerb ") + name + QStringLiteral(" mit der Nummer ") + nummer +
                     QStringLiteral(" beendet."));
    // The caller's object is deleted here, so the caller must not use its pointer after a normal
    // return.
    delete wettbewerb;
}
