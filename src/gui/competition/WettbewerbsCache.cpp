/*
 * Holds the objects of one open competition window and indexes them: rounds by kind and by id, and
 * scores by round id, by score id and by position in the round. Adding a round or a score enters
 * it into each of its indexes at once. entferneWertungen takes a round's scores out of all three
 * score indexes before deleting them. The destructor deletes each held object once: rounds through
 * the list of all added rounds, scores through a set built from the round index.
 */
#include "WettbewerbsCache.h"

#include "CodeValue.h"
#include "Durchgang.h"
#include "JuriertBeiPersonJoinModel.h"
#include "Jurierung.h"
#include "Wertung.h"
#include "Wettbewerb.h"

#include <iostream>
#include <set>

WettbewerbsCache::WettbewerbsCache() = default;

WettbewerbsCache::~WettbewerbsCache()
{
    // Either pointer may still be null when nothing was set, and deleting null does nothing.
    delete wettbewerb;
    delete jurierung;
    // Rounds are deleted from this list, not from the maps: a round with both kind and id sits in
    // two maps, and a round replaced under its kind or id may sit in neither.
    for (Durchgang *durchgang : alleDurchgaenge)
        delete durchgang;
    // A score held twice under one round key is still one object.
    std::set<Wertung *> wertungen;
    // Every score added is in the round index, because fuegeWertungHinzu always fills it, so
    // gathering from it reaches them all.
    for (const auto &[durchgang, wertung] : wertungenNachDurchgang)
        wertungen.insert(wertung);
    for (Wertung *wertung : wertungen)
        delete wertung;
    for (JuriertBeiPersonJoinModel *juror : juroren)
        delete juror;
}

void WettbewerbsCache::setzeWettbewerb(Wettbewerb *neu)
{
    wettbewerb = neu;
}

Wettbewerb *WettbewerbsCache::getWettbewerb() const
{
    return wettbewerb;
}

void WettbewerbsCache::setzeJurierung(Jurierung *neu)
{
    jurierung = neu;
}

Jurierung *WettbewerbsCache::getJurierung() const
{
    return jurierung;
}

void WettbewerbsCache::fuegeDurchgangHinzu(Durchgang *durchgang)
{
    // An imported round may lack its kind or id: it is then found by what it has.
    if (durchgang->hasArt())
        durchgaengeNachArt[durchgang->getArt()] = durchgang;
    if (durchgang->hasId())
        durchgaengeNachId[durchgang->getId()] = durchgang;
    // Appended even when neither index took the round, so the destructor still reaches it.
    alleDurchgaenge.push_back(durchgang);
}

void WettbewerbsCache::fuegeDurchgaengeHinzu(std::vector<Durchgang *> durchgaenge)
{
    for (Durchgang *durchgang : durchgaenge)
        fuegeDurchgangHinzu(durchgang);
}

Durchgang *WettbewerbsCache::getDurchgang(qlonglong id) const
{
    const auto it = durchgaengeNachId.find(id);
    return it == durchgaengeNachId.end() ? nullptr : it->second;
}

Durchgang *WettbewerbsCache::getDurchgangZuArt(CodeValue *art) const
{
    // Keyed by the id of the kind's code value, so art must not be null.
    const auto it = durchgaengeNachArt.find(art->getId());
    return it == durchgaengeNachArt.end() ? nullptr : it->second;
}

void WettbewerbsCache::setzeJuroren(std::vector<JuriertBeiPersonJoinModel *> neu)
{
    // The old jurors are deleted before the new vector is taken, so the new vector must not
    // contain any juror already held.
    for (JuriertBeiPersonJoinModel *juror : juroren)
        delete juror;
    juroren = std::move(neu);
}

std::vector<JuriertBeiPersonJoinModel *> WettbewerbsCache::getJuroren() const
{
    return juroren;
}

void WettbewerbsCache::fuegeWertungHinzu(Wertung *wertung)
{
    // The multimaps keep every score even when the round or position repeats; the id map keeps
    // only the object added last for an id.
    wertungenNachDurchgang.emplace(wertung->getDurchgang(), wertung);
    wertungenNachId[wertung->getId()] = wertung;
    wertungenNachPosition.emplace(wertung->getPositionImDurchgang(), wertung);
}

Wertung *WettbewerbsCache::getWertung(qlonglong id) const
{
    const auto it = wertungenNachId.find(id);
    return it == wertungenNachId.end() ? nullptr : it->second;
}

Wertung *WettbewerbsCache::getErsteWertung(Durchgang *durchgang, int position) const
{
    const qlonglong id = durchgang->getId();
    // lower_bound starts at the first position not below the one asked for, and the scan skips
    // scores of other rounds. Example: round 5 has scores at positions 1 and 3, and round 7 has
    // one at 2. Asking for round 5 from position 2 starts at 2, skips round 7's score and returns
    // the score at 3. When nothing matches, the result is nullptr.
    for (auto it = wertungenNachPosition.lower_bound(position); it != wertungenNachPosition.end(); ++it)
        if (it->second->getDurchgang() == id)
            return it->second;
    return nullptr;
}

void WettbewerbsCache::entferneWertungen(Durchgang *durchgang)
{
    const qlonglong id = durchgang->getId();
    const auto [anfang, ende] = wertungenNachDurchgang.equal_range(id);
    // Each score of the round is first taken out of the id and position indexes while the pointer
    // is still valid.
    for (auto it = anfang; it != ende; ++it) {
        Wertung *wertung = it->second;
        wertungenNachId.erase(wertung->getId());
        const auto [von, bis] = wertungenNachPosition.equal_range(wertung->getPositionImDurchgang());
        // Several rounds can share a position, so the matching entry is found by score id.
        for (auto p = von; p != bis; ++p)
            if (p->second->getId() == wertung->getId()) {
                wertungenNachPosition.erase(p);
                // Only that one entry is removed; erasing invalidates p.
                break;
            }
        delete wertung;
    }
    std::cout << "size before erase: " << wertungenNachDurchgang.size() << std::endl;
    // Erasing by key drops all entries of the round; they now point at deleted scores but are not
    // read again.
    wertungenNachDurchgang.erase(id);
    std::cout << "size after erase: " << wertungenNachDurchgang.size() << std::endl;
}
