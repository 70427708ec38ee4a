/*
 * Computes and stores a competition's results in four kinds: each member's score per category,
 * each member's combination score, each club's score per category and each club's combination
 * score, all for adults and youth. berechneUndSchreibeErgebnisse runs them in one transaction in a
 * fixed order; per kind the old rows are deleted, adults and youth are computed and then written,
 * and the member rows feed the member combination and the club rows, which in turn feed the club
 * combination. Last, each category gets acceptance thresholds from its pictures' ratings, and
 * every rated picture taking part is marked accepted or not.
 */
#include "ErgebnisHelper.h"

#include "BildController.h"
#include "Bild.h"
#include "BilderNachWettbewerbJoinController.h"
#include "BilderNachWettbewerbJoinModel.h"
#include "BilderNachWettbewerbJoinSearchModel.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "Exception.h"
#include "Mitglied.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteController.h"
#include "TeilnehmerErgebnisJoinController.h"
#include "TeilnehmerErgebnisJoinModel.h"
#include "TeilnehmerErgebnisJoinSearchModel.h"
#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerKombinationsWertungController.h"
#include "TeilnehmerWertung.h"
#include "TeilnehmerWertungController.h"
#include "Transaktion.h"
#include "VereinsKombinationsWertung.h"
#include "VereinsKombinationsWertungController.h"
#include "VereinsWertung.h"
#include "VereinsWertungController.h"
#include "WettbewerbHelper.h"
#include "Wettbewerb.h"

#include <QObject>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

using controllers::Owned;
using controllers::own;
using controllers::raw;
using controllers::release;

namespace {

// Category and origin of this file's own log lines; the results-tab lines in ersetze use their own
// pair.
const QString kKategorie = QStringLiteral("Ergebnisse");
const QString kOrt = QStringLiteral("ErgebnisHelper");

// level passes straight to DatabaseContext::log; this file uses 1 for the finest trace up to 9 for
// missing data.
void log(DatabaseContext *context, int level, const QString &text)
{
    context->log(kKategorie, kOrt, level, text);
}

QString zahl(qlonglong wert)
{
    return QString::number(wert);
}

// The codes the computation decides by. A missing one stops it before anything is written.
struct ErgebnisCodes
{
    // Built anew by each computation below; the one in berechneUndSchreibeErgebnisse is made
    // before inEinerTransaktion is entered.
    explicit ErgebnisCodes(DatabaseContext *context)
    {
        CodeManager *codes = context->getCodeManager();
        jugendJa = requiredCodeValueId(codes, QStringLiteral("Jugend"), QStringLiteral("Ja"));
        jugendNein = requiredCodeValueId(codes, QStringLiteral("Jugend"), QStringLiteral("Nein"));
        nurJugend = requiredCodeValueId(codes, QStringLiteral("DurchgangsModus"), QStringLiteral("NUR_JUGEND"));
        nurErwachsene = requiredCodeValueId(codes, QStringLiteral("DurchgangsModus"), QStringLiteral("NUR_ERWACHSENE"));
        jugendAlsErwachsene =
            requiredCodeValueId(codes, QStringLiteral("DurchgangsModus"), QStringLiteral("JUGEND_ALS_ERWACHSENE"));
        erwachseneUndJugend =
            requiredCodeValueId(codes, QStringLiteral("DurchgangsModus"), QStringLiteral("ERWACHSENE_UND_JUGEND"));
        abrundenJa = requiredCodeValueId(codes, QStringLiteral("AbrundungPunkteBeiAnnahmen"), QStringLiteral("JA"));
    }

    // jugendJa and jugendNein are the Jugend values written into ratings; the next four are a
    // category's run modes, and abrundenJa the competition's round-down setting.
    qlonglong jugendJa;
    qlonglong jugendNein;
    qlonglong nurJugend;
    qlonglong nurErwachsene;
    qlonglong jugendAlsErwachsene;
    qlonglong erwachseneUndJugend;
    qlonglong abrundenJa;
};

// What tells the four kinds apart: their controller, the word of their own log lines and the
// word of the results tab's lines.
template <class Entity, class Controller>
struct Art
{
    using Objekt = Entity;
    using Steuerung = Controller;
    const char *wort;
    const char *tabWort;
};

// wort goes into the Loesche and Schreibe log lines, tabWort into the results tab's lines; for the
// member kind the two spellings differ.
const Art<TeilnehmerWertung, TeilnehmerWertungController> kTeilnehmer{"Teilnehmer-Wertungen", "Teilnehmerwertungen"};
const Art<TeilnehmerKombinationsWertung, TeilnehmerKombinationsWertungController> kTeilnehmerKombination{
    "TeilnehmerKombinationsWertungen", "TeilnehmerKombinationsWertungen"};
const Art<VereinsWertung, VereinsWertungController> kVereine{"Vereins-Wertungen", "VereinsWertungen"};
const Art<VereinsKombinationsWertung, VereinsKombinationsWertungController> kVereinsKombination{
    "VereinsKombinationsWertungen", "VereinsKombinationsWertungen"};

template <class A>
bool existieren(DatabaseContext *context, Wettbewerb *wettbewerb, const A &)
{
    // The rows found are held only for the emptiness test and freed on return.
    return !own(typename A::Steuerung().findByWettbewerb(context, wettbewerb)).empty();
}

template <class A>
int loesche(DatabaseContext *context, Wettbewerb *wettbewerb, const A &art)
{
    const QString wort = QString::fromLatin1(art.wort);
    log(context, 8, QStringLiteral("Loesche alle ") + wort + QStringLiteral("..."));
    // All rows are fetched first and removed one by one; the count returned is the number of rows
    // found.
    const Owned<typename A::Objekt> zeilen = own(typename A::Steuerung().findByWettbewerb(context, wettbewerb));
    typename A::Steuerung steuerung;
    for (const auto &zeile : zeilen)
        steuerung.remove(context, zeile.get());
    const int anzahl = int(zeilen.size());
    log(context, 8, QStringLiteral("Loeschen von ") + zahl(anzahl) + QStringLiteral(" ") + wort + QStringLiteral(" beendet."));
    return anzahl;
}

template <class A>
void schreibe(DatabaseContext *context, const std::vector<typename A::Objekt *> &objekte, const A &art)
{
    const QString wort = QString::fromLatin1(art.wort);
    const QString anzahl = zahl(qlonglong(objekte.size()));
    log(context, 8, QStringLiteral("Schreibe ") + anzahl + QStringLiteral(" ") + wort + QStringLiteral(" auf die Datenbank..."));
    typename A::Steuerung steuerung;
    // Saved in the given order; the objects stay with the caller.
    for (typename A::Objekt *objekt : objekte)
        steuerung.save(context, objekt);
    log(context, 8, QStringLiteral("... Schreiben von ") + anzahl + QStringLiteral(" ") + wort + QStringLiteral(" beendet."));
}

// One kind as the results tab runs it: the competition's old rows go, the new ones of both age
// classes are computed (the later kinds from the rows just written) and written, adults first.
template <class A, class Berechne>
void ersetze(DatabaseContext *context, Wettbewerb *wettbewerb, const A &art,
             Owned<typename A::Objekt> &erwachsene, Owned<typename A::Objekt> &jugend, Berechne berechne)
{
    const QString wort = QString::fromLatin1(art.tabWort);
    auto tabLog = [context](const QString &text) {
        context->log(QStringLiteral("Wertung"), QStringLiteral("WettbewerbErgebnisWidget"), 5, text);
    };
    // Deletion happens only when rows exist, so the tab line about removing them is written only
    // then.
    if (existieren(context, wettbewerb, art)) {
        tabLog(QStringLiteral("Es sind bereits ") + wort + QStringLiteral(" auf der Datenbank, diese werden vorher gelöscht"));
        loesche(context, wettbewerb, art);
    }
    // Both age classes are computed before either is written; the computed rows stay in the
    // caller's lists, which the later kinds read.
    erwachsene = own(berechne(false));
    jugend = own(berechne(true));
    tabLog(QStringLiteral("Es wurden ") + zahl(qlonglong(erwachsene.size())) + QStringLiteral(" ") + wort +
           QStringLiteral(" fuer Erwachsene neu berechnet"));
    tabLog(QStringLiteral("Es wurden ") + zahl(qlonglong(jugend.size())) + QStringLiteral(" ") + wort +
           QStringLiteral(" fuer Jugendliche neu berechnet"));
    schreibe(context, raw(erwachsene), art);
    schreibe(context, raw(jugend), art);
}

// Whether the category counts in the combination: one of the competition's, flagged so.
bool zaehltInKombination(const std::map<qlonglong, std::unique_ptr<Sparte>> &sparten, qlonglong sparte)
{
    // A category missing from the map counts as not flagged.
    const auto it = sparten.find(sparte);
    return it != sparten.end() && it->second->hasInKombinationVerwendet() && it->second->getInKombinationVerwendet();
}

// Sum of the best n of the values (all when there are fewer); 0 when n is below 1.
int summeDerBesten(std::vector<int> werte, int n)
{
    // Example: values 7, 9, 5 with n 2 sort to 9, 7, 5 and sum 16; with n 5 all three give 21; an
    // empty list gives 0.
    if (n < 1)
        return 0;
    std::sort(werte.begin(), werte.end(), std::greater<int>());
    int summe = 0;
    for (std::size_t i = 0; i < werte.size() && i < std::size_t(n); ++i)
        summe += werte[i];
    return summe;
}

qlonglong floorDiv(qlonglong a, qlonglong b)
{
    // Example: -7 by 2 truncates to -3; the remainder is not 0 and the signs differ, so q becomes
    // -4, the floor. b must not be 0.
    qlonglong q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

qlonglong ceilDiv(qlonglong a, qlonglong b)
{
    // Example: 7 by 2 gives -floorDiv(-7, 2) = 4, and -7 by 2 gives -floorDiv(7, 2) = -3.
    return -floorDiv(-a, b);
}

// An attribute of a row as trace text, or the fallback when it is null.
template <class Row, class Value>
QString text(const Row *row, bool (Row::*has)() const, Value (Row::*get)() const, const char *ohne)
{
    // Used only for trace lines: a null attribute prints the given fallback, a number goes through
    // QString::number.
    if (!(row->*has)())
        return QString::fromLatin1(ohne);
    if constexpr (std::is_same_v<Value, QString>)
        return (row->*get)();
    else
        return QString::number((row->*get)());
}

} // namespace

// The public wrappers bind each kind's controller and log words through its Art constant.
bool ErgebnisHelper::existierenTeilnehmerWertungen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    return existieren(context, wettbewerb, kTeilnehmer);
}

bool ErgebnisHelper::existierenTeilnehmerKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    return existieren(context, wettbewerb, kTeilnehmerKombination);
}

bool ErgebnisHelper::existierenVereinsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    return existieren(context, wettbewerb, kVereine);
}

bool ErgebnisHelper::existierenVereinsKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    return existieren(context, wettbewerb, kVereinsKombination);
}

int ErgebnisHelper::loescheTeilnehmerWertungen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    return loesche(context, wettbewerb, kTeilnehmer);
}

int ErgebnisHelper::loescheTeilnehmerKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    return loesche(context, wettbewerb, kTeilnehmerKombination);
}

int ErgebnisHelper::loescheVereinsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    return loesche(context, wettbewerb, kVereine);
}

int ErgebnisHelper::loescheVereinsKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    return loesche(context, wettbewerb, kVereinsKombination);
}

void ErgebnisHelper::schreibeTeilnehmerWertungen(DatabaseContext *context, std::vector<TeilnehmerWertung *> wertungen)
{
    schreibe(context, wertungen, kTeilnehmer);
}

void ErgebnisHelper::schreibeTeilnehmerKombinationsWertungen(DatabaseContext *context,
                                                             std::vector<TeilnehmerKombinationsWertung *> wertungen)
{
    schreibe(context, wertungen, kTeilnehmerKombination);
}

void ErgebnisHelper::schreibeVereinsWertungen(DatabaseContext *context, std::vector<VereinsWertung *> wertungen)
{
    schreibe(context, wertungen, kVereine);
}

void ErgebnisHelper::schreibeVereinsKombinationsWertungen(DatabaseContext *context,
                                                          std::vector<VereinsKombinationsWertung *> wertungen)
{
    schreibe(context, wertungen, kVereinsKombination);
}

ErgebnisZeilen ErgebnisHelper::berechneUndSchreibeErgebnisse(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    const ErgebnisCodes codes(context);
    ErgebnisZeilen e;
    // klasse maps the age flag of ersetze to the Jugend code: true to jugendJa, false to
    // jugendNein.
    auto klasse = [&codes](bool jugend) { return jugend ? codes.jugendJa : codes.jugendNein; };
    // Deleting, computing and writing all four kinds and the acceptances happen inside this one
    // inEinerTransaktion call.
    inEinerTransaktion(context, kKategorie, kOrt, [&] {
        // Order matters: e.teilnehmer is filled here and read by the next two kinds, and e.vereine
        // feeds the club combination. Index 0 is adults, 1 youth, and each later kind reads the
        // list of its own age class.
        ersetze(context, wettbewerb, kTeilnehmer, e.teilnehmer[0], e.teilnehmer[1], [&](bool jugend) {
            return berechneTeilnehmerWertungen(context, wettbewerb, klasse(jugend));
        });
        ersetze(context, wettbewerb, kTeilnehmerKombination, e.teilnehmerKombination[0], e.teilnehmerKombination[1],
                [&](bool jugend) {
                    return berechneTeilnehmerKombinationsWertungen(context, wettbewerb, raw(e.teilnehmer[jugend ? 1 : 0]),
                                                                   klasse(jugend));
                });
        ersetze(context, wettbewerb, kVereine, e.vereine[0], e.vereine[1], [&](bool jugend) {
            return berechneVereinsWertungen(context, wettbewerb, raw(e.teilnehmer[jugend ? 1 : 0]), klasse(jugend));
        });
        ersetze(context, wettbewerb, kVereinsKombination, e.vereinsKombination[0], e.vereinsKombination[1],
                [&](bool jugend) {
                    return berechneVereinsKombinationsWertungen(context, wettbewerb, raw(e.vereine[jugend ? 1 : 0]),
                                                                klasse(jugend));
                });
        // Acceptances run last and read the pictures' stored ratings, not the rows computed above.
        berechneAnnahmen(context, wettbewerb);
    });
    // e keeps the computed rows, which the four writes have saved.
    return e;
}

bool ErgebnisHelper::istJugend(DatabaseContext *context, Wettbewerb *wettbewerb, TeilnehmerErgebnisJoinModel *zeile)
{
    // The extracted member is owned here and freed after WettbewerbHelper decides.
    std::unique_ptr<Mitglied> mitglied(TeilnehmerErgebnisJoinController::extractMitglied(zeile));
    return WettbewerbHelper::istJugend(context, wettbewerb, mitglied.get());
}

bool ErgebnisHelper::istErwachsen(DatabaseContext *context, Wettbewerb *wettbewerb, TeilnehmerErgebnisJoinModel *zeile)
{
    return !istJugend(context, wettbewerb, zeile);
}

std::vector<TeilnehmerWertung *> ErgebnisHelper::berechneTeilnehmerWertungen(DatabaseContext *context,
                                                                             Wettbewerb *wettbewerb,
                                                                             qlonglong jugendFilter)
{
    log(context, 8, QStringLiteral("Berechne TeilnehmerWertungen mit jugendFilter ") + zahl(jugendFilter));
    // An unset count is 0, and summeDerBesten then gives 0 for every category.
    const int n = wettbewerb->hasAnzahlBilderFuerWertung() ? wettbewerb->getAnzahlBilderFuerWertung() : 0;
    log(context, 4, QStringLiteral("  Parameter Anzahl Bilder fuer Wertung ist ") + zahl(n));
    const ErgebnisCodes codes(context);

    using Filter = std::function<bool(TeilnehmerErgebnisJoinModel *)>;
    // The filters capture context and wettbewerb by reference and are used only inside this call.
    const Filter jugend = [&](TeilnehmerErgebnisJoinModel *zeile) { return istJugend(context, wettbewerb, zeile); };
    const Filter erwachsen = [&](TeilnehmerErgebnisJoinModel *zeile) { return istErwachsen(context, wettbewerb, zeile); };
    const Filter alle = [](TeilnehmerErgebnisJoinModel *) { return true; };
    struct Suche
    {
        qlonglong modus;
        const Filter *filter;
        const char *text;
    };
    std::vector<Suche> suchen;
    // Which run modes are searched and which rows kept: for youth, youth members of NUR_JUGEND,
    // ERWACHSENE_UND_JUGEND and NUR_ERWACHSENE categories; for adults, adult members of
    // NUR_ERWACHSENE, ERWACHSENE_UND_JUGEND and NUR_JUGEND categories plus every member of
    // JUGEND_ALS_ERWACHSENE categories. Youth in that last mode are thus rated only with adults.
    // Any other jugendFilter leaves the list empty and returns no ratings.
    if (jugendFilter == codes.jugendJa)
        suchen = {{codes.nurJugend, &jugend, " Ergebnistupel fuer NUR_JUGEND bei Jugend"},
                  {codes.erwachseneUndJugend, &jugend, " Ergebnistupel fuer ERWACHSENE_UND_JUGEND bei Jugend"},
                  {codes.nurErwachsene, &jugend, " Ergebnistupel fuer NUR_ERWACHSENE bei Jugendlichen"}};
    else if (jugendFilter == codes.jugendNein)
        suchen = {{codes.nurErwachsene, &erwachsen, " Ergebnistupel fuer NUR_ERWACHSENE bei Erwachsenen"},
                  {codes.erwachseneUndJugend, &erwachsen, " Ergebnistupel fuer ERWACHSENE_UND_JUGEND bei Erwachsenen"},
                  {codes.jugendAlsErwachsene, &alle, " Ergebnistupel fuer JUGEND_ALS_ERW bei Erwachsenen"},
                  {codes.nurJugend, &erwachsen, " Ergebnistupel fuer NUR_JUGEND bei Erwachsenen"}};

    Owned<TeilnehmerErgebnisJoinModel> ausgewaehlt;
    TeilnehmerErgebnisJoinSearchModel suchModell;
    // One search model: the competition stays fixed and each pass changes only the run mode.
    suchModell.setTeilnahmeWettbewerb(wettbewerb->getId());
    for (const Suche &suche : suchen) {
        suchModell.setSparteDurchgangsModus(suche.modus);
        // An empty strategy map is passed to each search.
        std::map<int, QueryConditionStrategy *> strategien;
        Owned<TeilnehmerErgebnisJoinModel> zeilen =
            own(TeilnehmerErgebnisJoinController().search(context, &suchModell, strategien, true));
        log(context, 6, QStringLiteral("  TeilnehmerErgebnisJoin lieferte ") + zahl(qlonglong(zeilen.size())) +
                            QString::fromLatin1(suche.text));
        // Rows that pass move into ausgewaehlt, which keeps them alive to the end of the function
        // so the raw pointers stored below stay valid; the others are freed with zeilen when the
        // pass ends.
        for (auto &zeile : zeilen)
            if ((*suche.filter)(zeile.get()))
                ausgewaehlt.push_back(std::move(zeile));
    }
    log(context, 7, QStringLiteral("  TeilnehmerErgebnisJoin lieferte ") + zahl(qlonglong(ausgewaehlt.size())) +
                        QStringLiteral(" Ergebnistupel"));

    // Indexes over the kept rows by member id: the rows, the member set, and each member's club
    // and participation.
    std::multimap<qlonglong, TeilnehmerErgebnisJoinModel *> zeilenNachMitglied;
    std::set<qlonglong> mitglieder;
    std::map<qlonglong, qlonglong> vereinNachMitglied;
    std::map<qlonglong, qlonglong> teilnahmeNachMitglied;
    for (const auto &eintrag : ausgewaehlt) {
        TeilnehmerErgebnisJoinModel *z = eintrag.get();
        using Z = TeilnehmerErgebnisJoinModel;
        const QString vorname = text(z, &Z::hasMitgliedVorname, &Z::getMitgliedVorname, "(ohne Vorname)");
        const QString nachname = text(z, &Z::hasMitgliedNachname, &Z::getMitgliedNachname, "(ohne Nachname)");
        const QString titel = text(z, &Z::hasBildTitel, &Z::getBildTitel, "(ohne Titel)");
        log(context, 6,
            QStringLiteral("    Untersuche Bewertung fuer Mitglied ") + vorname + QStringLiteral(" ") + nachname +
                QStringLiteral(" mit Mitgliedsnr. ") +
                text(z, &Z::hasMitgliedMitgliedsNummerKomplett, &Z::getMitgliedMitgliedsNummerKomplett,
                     "(ohne Mitgliedsnr)") +
                QStringLiteral(" , Mitglieds-ID ") + text(z, &Z::hasMitgliedId, &Z::getMitgliedId, "(ohne Mitglieds-ID)") +
                QStringLiteral(" sowie Teilnahme-ID ") + text(z, &Z::hasTeilnahmeId, &Z::getTeilnahmeId, "(ohne Teilnahme-Id)"));
        log(context, 6,
            QStringLiteral("    ... Mitglied ist im Verein ") +
                text(z, &Z::hasVereinName, &Z::getVereinName, "(ohne Vereins-Name)") + QStringLiteral(" mit der ID ") +
                text(z, &Z::hasVereinId, &Z::getVereinId, "(ohne Vereins-ID)"));
        log(context, 6,
            QStringLiteral("    ... Bewertung fuer das Bild ") + titel + QStringLiteral(" in Sparte ") +
                text(z, &Z::hasSparteName, &Z::getSparteName, "(ohne Sparten-Name)") + QStringLiteral(" mit id ") +
                text(z, &Z::hasSparteId, &Z::getSparteId, "(ohne Sparten-Id)") + QStringLiteral(" ist ") +
                text(z, &Z::hasBildBewertung, &Z::getBildBewertung, "(ohne Bewertung)"));
        // A row that cannot be tied to a member, club and participation ends the whole computation
        // with an exception.
        if (!z->hasTeilnahmeMitglied() || !z->hasMitgliedVerein() || !z->hasTeilnahmeId())
            throw Exception(kKategorie, kOrt, 9, QObject::tr("Interner Fehler"),
                            QObject::tr("Konnte die Bildbewertung fuer das Bild %1 nicht dem Mitglied %2 %3 zuordnen.")
                                .arg(titel, vorname, nachname));
        log(context, 1, QStringLiteral("      Ordne es dem Mitglied zu."));
        const qlonglong mitglied = z->getTeilnahmeMitglied();
        // A member's club and participation come from that member's last row, later rows
        // overwriting earlier ones.
        zeilenNachMitglied.emplace(mitglied, z);
        mitglieder.insert(mitglied);
        vereinNachMitglied[mitglied] = z->getMitgliedVerein();
        teilnahmeNachMitglied[mitglied] = z->getTeilnahmeId();
    }
    log(context, 7, QStringLiteral("  Sortiere die Bilder pro Mitglied nach Sparten..."));

    // Categories loaded across all members, owned here until return.
    std::map<qlonglong, std::unique_ptr<Sparte>> sparten;
    Owned<TeilnehmerWertung> ergebnis;
    // The set walks members by ascending id, so the ratings come out in that order.
    for (qlonglong mitglied : mitglieder) {
        log(context, 4, QStringLiteral("    Untersuche Mitglied mit id ") + zahl(mitglied));
        std::multimap<qlonglong, TeilnehmerErgebnisJoinModel *> zeilenNachSparte;
        std::set<qlonglong> spartenDesMitglieds;
        const auto [von, bis] = zeilenNachMitglied.equal_range(mitglied);
        for (auto it = von; it != bis; ++it) {
            TeilnehmerErgebnisJoinModel *z = it->second;
            // Rows without a category count nowhere.
            if (!z->hasSparteId())
                continue;
            const qlonglong sparte = z->getSparteId();
            zeilenNachSparte.emplace(sparte, z);
            spartenDesMitglieds.insert(sparte);
            // Each category is fetched once for all members; the stored pointer may be null, which
            // the check below reports.
            if (sparten.find(sparte) == sparten.end())
                sparten[sparte].reset(SparteController().findById(context, sparte));
        }
        for (qlonglong sparte : spartenDesMitglieds) {
            log(context, 4, QStringLiteral("      Untersuche Sparte ") + zahl(sparte));
            std::vector<int> bewertungen;
            const auto [svon, sbis] = zeilenNachSparte.equal_range(sparte);
            // Rows without a rating are left out of the sum.
            for (auto it = svon; it != sbis; ++it)
                if (it->second->hasBildBewertung())
                    bewertungen.push_back(it->second->getBildBewertung());
            // Example: n 3 and ratings 12, 15, 9, 14 give 15 + 14 + 12 = 41.
            const int summe = summeDerBesten(bewertungen, n);
            log(context, 5, QStringLiteral("      Lege neue TeilnehmerWertung fuer Mitglied ") + zahl(mitglied) +
                                QStringLiteral(", Sparte ") + zahl(sparte) + QStringLiteral(" mit Punktesumme ") +
                                zahl(summe) + QStringLiteral(" an."));
            // One rating per member and category, tied to that member's participation and club.
            auto wertung = std::make_unique<TeilnehmerWertung>();
            wertung->setWettbewerb(wettbewerb->getId());
            wertung->setWettbewerbsTeilnahme(teilnahmeNachMitglied[mitglied]);
            wertung->setSparte(sparte);
            wertung->setVerein(vereinNachMitglied[mitglied]);
            wertung->setPunkte(summe);
            Sparte *geladen = sparten[sparte].get();
            // A category that could not be loaded is logged, and its rating gets no Jugend value
            // from this code.
            if (!geladen)
                log(context, 9, QStringLiteral("      Sparten-Instanz ") + zahl(sparte) + QStringLiteral(" nicht gefunden."));
            else if (geladen->hasDurchgangsModus() && geladen->getDurchgangsModus() == codes.jugendAlsErwachsene)
                wertung->setJugend(codes.jugendNein);
            else
                wertung->setJugend(jugendFilter);
            ergebnis.push_back(std::move(wertung));
        }
    }
    log(context, 8, zahl(qlonglong(ergebnis.size())) + QStringLiteral(" TeilnehmerWertungen mit jugendFilter ") +
                        zahl(jugendFilter) + QStringLiteral(" berechnet."));
    // release turns the owned ratings into the plain pointers this method returns, in the order
    // built.
    return release(ergebnis);
}

std::vector<TeilnehmerKombinationsWertung *>
ErgebnisHelper::berechneTeilnehmerKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb,
                                                        std::vector<TeilnehmerWertung *> teilnehmerWertungen,
                                                        qlonglong jugendFilter)
{
    log(context, 8, QStringLiteral("Berechne TeilnehmerKombinationsWertungen mit jugendFilter ") + zahl(jugendFilter) +
                        QStringLiteral(" auf Basis von ") + zahl(qlonglong(teilnehmerWertungen.size())) +
                        QStringLiteral(" TeilnehmerWertungen"));
    // An unset count is 0: with nurVollstaendige every participant then qualifies, and
    // summeDerBesten gives 0.
    const int anzahl = wettbewerb->hasAnzahlSpartenFuerKombination() ? wettbewerb->getAnzahlSpartenFuerKombination() : 0;
    log(context, 4, QStringLiteral("  Parameter Anzahl Sparten fuer Kombination ist ") + zahl(anzahl));

    std::map<qlonglong, std::unique_ptr<Sparte>> sparten;
    // Categories without an id are only logged and never enter the map, so their ratings do not
    // count.
    for (std::unique_ptr<Sparte> &besessen : own(SparteController().findByWettbewerb(context, wettbewerb))) {
        Sparte *sparte = besessen.get();
        QString verwendet;
        // verwendet stays empty for a flagged category, which makes the log line read as used.
        if (!sparte->hasInKombinationVerwendet())
            verwendet = QStringLiteral("(keine Info)");
        else if (!sparte->getInKombinationVerwendet())
            verwendet = QStringLiteral("nicht");
        log(context, 2,
            QStringLiteral("  Sparte ") + text(sparte, &Sparte::hasName, &Sparte::getName, "(ohne Sparten-Name)") +
                QStringLiteral(" mit ID ") + text(static_cast<const Persistent *>(sparte), &Persistent::hasId, &Persistent::getId, "(ohne Sparten-Id)") +
                QStringLiteral(" registriert.  Wird in Kombination ") + verwendet + QStringLiteral(" verwendet."));
        if (sparte->hasId())
            sparten[sparte->getId()] = std::move(besessen);
    }

    // Ratings grouped by participation id; teilnehmer gives each participation once, in ascending
    // order.
    std::multimap<qlonglong, TeilnehmerWertung *> kombinationsErgebnisse;
    std::set<qlonglong> teilnehmer;
    for (TeilnehmerWertung *wertung : teilnehmerWertungen) {
        // Only ratings in categories counted in the combination are grouped.
        if (!wertung->hasSparte() || !zaehltInKombination(sparten, wertung->getSparte()))
            continue;
        kombinationsErgebnisse.emplace(wertung->getWettbewerbsTeilnahme(), wertung);
        teilnehmer.insert(wertung->getWettbewerbsTeilnahme());
    }

    const bool nurVollstaendige =
        wettbewerb->hasNurVollstaendigeKombination() && wettbewerb->getNurVollstaendigeKombination();
    Owned<TeilnehmerKombinationsWertung> ergebnis;
    for (qlonglong teilnahme : teilnehmer) {
        log(context, 4, QStringLiteral("    Inspiziere WettbewerbsTeilnahme-Id ") + zahl(teilnahme));
        std::set<qlonglong> spartenDesTeilnehmers;
        std::vector<int> punkte;
        std::optional<qlonglong> verein;
        const auto [von, bis] = kombinationsErgebnisse.equal_range(teilnahme);
        for (auto it = von; it != bis; ++it) {
            TeilnehmerWertung *wertung = it->second;
            if (wertung->hasPunkte()) {
                punkte.push_back(wertung->getPunkte());
                log(context, 1, QStringLiteral("      Registriere Punktesumme ") + zahl(wertung->getPunkte()));
            }
            // The club comes from the participation's last rating; a last rating without club
            // empties it, and the participation gets no combination row.
            verein = wertung->hasVerein() ? std::optional<qlonglong>(wertung->getVerein()) : std::nullopt;
            spartenDesTeilnehmers.insert(wertung->getSparte());
        }
        log(context, 4, QStringLiteral("    Es liegt in ") + zahl(qlonglong(spartenDesTeilnehmers.size())) +
                            QStringLiteral(" Sparten des Mitglieds eine Einreichung vor."));
        // Example: with nurVollstaendige set and anzahl 3, a participant rated in 2 counted
        // categories is skipped; without the flag any number passes.
        const bool genugSparten = !nurVollstaendige || int(spartenDesTeilnehmers.size()) >= anzahl;
        if (!genugSparten || !verein) {
            log(context, 4, QStringLiteral("    Es liegt in nicht genug Sparten eine Einreichung vor."));
            continue;
        }
        // Only the best anzahl category sums count: sums 40, 35, 20 with anzahl 2 give 75.
        const int summe = summeDerBesten(punkte, anzahl);
        log(context, 4, QStringLiteral("    Punktesumme ist ") + zahl(summe));
        auto kombination = std::make_unique<TeilnehmerKombinationsWertung>();
        kombination->setWettbewerb(wettbewerb->getId());
        kombination->setWettbewerbsTeilnahme(teilnahme);
        kombination->setVerein(*verein);
        kombination->setPunkte(summe);
        kombination->setJugend(jugendFilter);
        ergebnis.push_back(std::move(kombination));
    }
    log(context, 8, zahl(qlonglong(ergebnis.size())) + QStringLiteral(" TeilnehmerKombinationsWertungen mit jugendFilter ") +
                        zahl(jugendFilter) + QStringLiteral(" berechnet."));
    return release(ergebnis);
}

std::vector<VereinsWertung *> ErgebnisHelper::berechneVereinsWertungen(DatabaseContext *context,
                                                                       Wettbewerb *wettbewerb,
                                                                       std::vector<TeilnehmerWertung *> teilnehmerWertungen,
                                                                       qlonglong jugendFilter)
{
    log(context, 8, QStringLiteral("Berechne VereinsWertungen mit jugendFilter ") + zahl(jugendFilter));
    // An unset count is 0, making every club sum 0 while the rows are still written.
    const int n = wettbewerb->hasAnzahlTeilnehmerFuerVereinsW() ? wettbewerb->getAnzahlTeilnehmerFuerVereinsW() : 0;
    log(context, 4, QStringLiteral("  Parameter Anzahl Teilnehmer fuer Vereinswertung ist ") + zahl(n));
    const Owned<Sparte> sparten = own(SparteController().findByWettbewerb(context, wettbewerb));

    std::map<qlonglong, std::multimap<qlonglong, TeilnehmerWertung *>> nachVereinUndSparte;
    // Grouped by club, then by category; ratings of every category are grouped here, counted in
    // the combination or not.
    for (TeilnehmerWertung *wertung : teilnehmerWertungen)
        nachVereinUndSparte[wertung->getVerein()].emplace(wertung->getSparte(), wertung);

    Owned<VereinsWertung> ergebnis;
    for (const auto &[verein, nachSparte] : nachVereinUndSparte) {
        log(context, 4, QStringLiteral("  Untersuche Verein mit ID ") + zahl(verein));
        // Walks the competition's categories, so ratings in other categories are ignored and a
        // club without a rating in a category gets no row for it.
        for (const auto &sparte : sparten) {
            const qlonglong sparteId = sparte->getId();
            log(context, 4, QStringLiteral("    Untersuche Sparte mit ID ") + zahl(sparteId));
            std::vector<int> punkte;
            const auto [von, bis] = nachSparte.equal_range(sparteId);
            for (auto it = von; it != bis; ++it)
                punkte.push_back(it->second->getPunkte());
            log(context, 4, QStringLiteral("    ") + zahl(qlonglong(punkte.size())) +
                                QStringLiteral(" Teilnehmer-Wertungen extrahiert."));
            if (punkte.empty())
                continue;
            // The best n participants' sums: with n 2 and sums 41, 38, 30 the club scores 79.
            const int summe = summeDerBesten(punkte, n);
            log(context, 4, QStringLiteral("    ") + zahl(summe) + QStringLiteral(" Punkte fuer Verein mit der ID ") +
                                zahl(verein) + QStringLiteral(" in Sparte ") + zahl(sparteId) +
                                QStringLiteral(" registriert."));
            auto vereinsWertung = std::make_unique<VereinsWertung>();
            vereinsWertung->setWettbewerb(wettbewerb->getId());
            vereinsWertung->setVerein(verein);
            vereinsWertung->setSparte(sparteId);
            vereinsWertung->setPunkte(summe);
            vereinsWertung->setJugend(jugendFilter);
            ergebnis.push_back(std::move(vereinsWertung));
        }
    }
    log(context, 8, zahl(qlonglong(ergebnis.size())) + QStringLiteral(" VereinsWertungen mit jugendFilter ") +
                        zahl(jugendFilter) + QStringLiteral(" berechnet."));
    return release(ergebnis);
}

std::vector<VereinsKombinationsWertung *>
ErgebnisHelper::berechneVereinsKombinationsWertungen(DatabaseContext *context, Wettbewerb *wettbewerb,
                                                     std::vector<VereinsWertung *> vereinsWertungen,
                                                     qlonglong jugendFilter)
{
    log(context, 8, QStringLiteral("Berechne VereinsKombinationsWertungen mit jugendFilter ") + zahl(jugendFilter));
    std::map<qlonglong, std::unique_ptr<Sparte>> sparten;
    // Indexed by id for zaehltInKombination.
    for (std::unique_ptr<Sparte> &sparte : own(SparteController().findByWettbewerb(context, wettbewerb))) {
        const qlonglong id = sparte->getId();
        sparten[id] = std::move(sparte);
    }

    // Club rows grouped by club, each club's rows in the given order.
    std::map<qlonglong, std::vector<VereinsWertung *>> nachVerein;
    for (VereinsWertung *wertung : vereinsWertungen)
        nachVerein[wertung->getVerein()].push_back(wertung);

    Owned<VereinsKombinationsWertung> ergebnis;
    for (const auto &[verein, wertungen] : nachVerein) {
        log(context, 4, QStringLiteral("  Untersuche Verein mit ID ") + zahl(verein));
        int summe = 0;
        int anzahl = 0;
        // Unlike the member combination, every counted category adds in without a best-of limit,
        // and a row without points adds 0 but still counts.
        for (VereinsWertung *wertung : wertungen) {
            if (!wertung->hasSparte() || !zaehltInKombination(sparten, wertung->getSparte()))
                continue;
            summe += wertung->hasPunkte() ? wertung->getPunkte() : 0;
            ++anzahl;
        }
        log(context, 6, QStringLiteral("  ") + zahl(summe) + QStringLiteral(" Punkte fuer Verein mit ID ") + zahl(verein) +
                            QStringLiteral(" registriert."));
        // A club with no rating in a counted category gets no combination row.
        if (anzahl == 0)
            continue;
        auto kombination = std::make_unique<VereinsKombinationsWertung>();
        kombination->setWettbewerb(wettbewerb->getId());
        kombination->setVerein(verein);
        kombination->setPunkte(summe);
        kombination->setJugend(jugendFilter);
        ergebnis.push_back(std::move(kombination));
    }
    log(context, 8, zahl(qlonglong(ergebnis.size())) + QStringLiteral(" VereinsKombinationsWertungen mit jugendFilter ") +
                        zahl(jugendFilter) + QStringLiteral(" berechnet."));
    return release(ergebnis);
}

// Example: minimum 10, maximum 20, anteil 25: abstand is 250; rounding down takes the ceiling 3
// and gives 17, otherwise the floor 2 gives 18. anteil 100 gives the minimum, 0 the maximum.
int ErgebnisHelper::annahmeGrenze(int minimum, int maximum, int anteil, bool abrunden)
{
    // maximum - anteil/100 * (maximum - minimum), rounded, without floating point.
    const qlonglong abstand = qlonglong(anteil) * (qlonglong(maximum) - minimum);
    return int(abrunden ? maximum - ceilDiv(abstand, 100) : maximum - floorDiv(abstand, 100));
}

void ErgebnisHelper::berechneAnnahmen(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    BilderNachWettbewerbJoinSearchModel suchModell;
    // All of the competition's pictures are read once and passed to each category.
    suchModell.setWettbewerbId(wettbewerb->getId());
    std::map<int, QueryConditionStrategy *> strategien;
    const Owned<BilderNachWettbewerbJoinModel> bilder =
        own(BilderNachWettbewerbJoinController().search(context, &suchModell, strategien, true));
    const std::vector<BilderNachWettbewerbJoinModel *> zeilen = raw(bilder);
    const ErgebnisCodes codes(context);

    const Owned<Sparte> sparten = own(SparteController().findByWettbewerb(context, wettbewerb));
    // Each category is handled by its run mode; one without a mode is logged and keeps its
    // thresholds.
    for (Sparte *sparte : raw(sparten)) {
        if (!sparte->hasDurchgangsModus()) {
            log(context, 9, QStringLiteral("Sparte ") + zahl(sparte->getId()) +
                                QStringLiteral(" ohne Durchgangsmodus, keine Annahmen berechnet."));
            continue;
        }
        const qlonglong modus = sparte->getDurchgangsModus();
        if (modus == codes.nurJugend) {
            // The unused class's threshold is set to 0 here and stored by the save inside
            // berechneAnnahmenInSparte.
            sparte->setAnnahmeGrenzeErwachsene(0);
            berechneAnnahmenInSparte(context, zeilen, wettbewerb, sparte, codes.jugendJa, false);
        } else if (modus == codes.nurErwachsene) {
            sparte->setAnnahmeGrenzeJugend(0);
            berechneAnnahmenInSparte(context, zeilen, wettbewerb, sparte, codes.jugendNein, false);
        } else if (modus == codes.jugendAlsErwachsene) {
            sparte->setAnnahmeGrenzeJugend(0);
            // true takes every rated picture of the category whatever the member's youth flag,
            // with the result stored as the adults' threshold.
            berechneAnnahmenInSparte(context, zeilen, wettbewerb, sparte, codes.jugendNein, true);
        } else {
            berechneAnnahmenInSparte(context, zeilen, wettbewerb, sparte, codes.jugendJa, false);
            berechneAnnahmenInSparte(context, zeilen, wettbewerb, sparte, codes.jugendNein, false);
        }
    }
}

void ErgebnisHelper::berechneAnnahmenInSparte(DatabaseContext *context, std::vector<BilderNachWettbewerbJoinModel *> bilder,
                                              Wettbewerb *wettbewerb, Sparte *sparte, qlonglong jugendFilter,
                                              bool jugendAlsErwachsene)
{
    const ErgebnisCodes codes(context);
    const qlonglong sparteId = sparte->getId();
    std::vector<BilderNachWettbewerbJoinModel *> teilnehmend;
    for (BilderNachWettbewerbJoinModel *zeile : bilder) {
        // Pictures lacking a rating, a category or the member's youth flag take no part and keep
        // their acceptance state.
        if (!zeile->hasBildBewertung() || !zeile->hasBildSparte() || !zeile->hasMitgliedJugend())
            continue;
        if (zeile->getBildSparte() != sparteId)
            continue;
        // A picture takes part when its member's youth value equals jugendFilter, or always when
        // jugendAlsErwachsene is set.
        if (zeile->getMitgliedJugend() == jugendFilter || jugendAlsErwachsene)
            teilnehmend.push_back(zeile);
    }
    int maximum = 0;
    // Start values that ratings between 0 and 10000 replace, so the loop leaves the actual lowest
    // and highest rating.
    int minimum = 10000;
    for (BilderNachWettbewerbJoinModel *zeile : teilnehmend) {
        maximum = std::max(maximum, zeile->getBildBewertung());
        minimum = std::min(minimum, zeile->getBildBewertung());
    }
    int grenze = 0;
    // With no picture taking part the threshold stays 0.
    if (!teilnehmend.empty()) {
        // The default anteil 100 puts the threshold at the lowest rating, so every participating
        // picture is accepted.
        const int anteil = wettbewerb->hasAnteilAnnahmenGewuenscht() ? wettbewerb->getAnteilAnnahmenGewuenscht() : 100;
        const bool abrunden = wettbewerb->hasAbrundungPunkteBeiAnnahmen() &&
                              wettbewerb->getAbrundungPunkteBeiAnnahmen() == codes.abrundenJa;
        grenze = annahmeGrenze(minimum, maximum, anteil, abrunden);
    }
    // A jugendFilter matching neither code sets no threshold, but the category is still saved.
    if (jugendFilter == codes.jugendJa)
        sparte->setAnnahmeGrenzeJugend(grenze);
    else if (jugendFilter == codes.jugendNein)
        sparte->setAnnahmeGrenzeErwachsene(grenze);
    // Saved even when nothing takes part, so a threshold of 0 is stored then.
    SparteController().save(context, sparte);

    BildController bildController;
    for (BilderNachWettbewerbJoinModel *zeile : teilnehmend) {
        // The extracted picture is owned here and freed after its save.
        std::unique_ptr<Bild> bild(BilderNachWettbewerbJoinController::extractBild(zeile));
        const int bewertung = zeile->getBildBewertung();
        // Example: with threshold 17, rating 17 is accepted and shown as "17*", rating 16 is not
        // and shown as "16".
        const bool angenommen = bewertung >= grenze;
        bild->setAngenommen(angenommen);
        bild->setBewertungString(angenommen ? QObject::tr("%1*").arg(bewertung) : QObject::tr("%1").arg(bewertung));
        // Each participating picture is saved, whether or not its acceptance changed.
        bildController.save(context, bild.get());
    }
}
