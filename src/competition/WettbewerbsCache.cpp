/*
 * Holds the objects of one competition window and indexes them so rounds and scores are found by
 * id, kind or position without a query. Ownership sits in the unique_ptr members, alleDurchgaenge
 * and alleWertungen, while the other maps only point into them. Scores leave through
 * entferneWertungen, which clears every index entry of a score before deleting it.
 */
#include "WettbewerbsCache.h"

#include "CodeValue.h"
#include "Durchgang.h"
#include "JuriertBeiPersonJoinModel.h"
#include "Jurierung.h"
#include "Wertung.h"
#include "Wettbewerb.h"

#include <algorithm>
#include <iostream>
#include <set>

WettbewerbsCache::WettbewerbsCache() = default;

WettbewerbsCache::~WettbewerbsCache() = default;

// reset deletes the competition held before, so nothing may keep using a pointer to it;
// setzeJurierung does the same for the judging session.
void WettbewerbsCache::setzeWettbewerb(Wettbewerb *neu)
{
    wettbewerb.reset(neu);
}

Wettbewerb *WettbewerbsCache::getWettbewerb() const
{
    return wettbewerb.get();
}

void WettbewerbsCache::setzeJurierung(Jurierung *neu)
{
    jurierung.reset(neu);
}

Jurierung *WettbewerbsCache::getJurierung() const
{
    return jurierung.get();
}

void WettbewerbsCache::fuegeDurchgangHinzu(Durchgang *durchgang)
{
    // Ownership is checked by pointer identity, so a round added twice gets one owner. It is still
    // indexed again, and a kind or id it had before stays in the maps beside the new one.
    const bool neu = std::none_of(alleDurchgaenge.begin(), alleDurchgaenge.end(),
                                  [durchgang](const auto &gehalten) { return gehalten.get() == durchgang; });
    if (neu)
        alleDurchgaenge.emplace_back(durchgang);
    // An imported round may lack its kind or id: it is then found by what it has.
    if (durchgang->hasArt())
        durchgaengeNachArt[durchgang->getArt()] = durchgang;
    if (durchgang->hasId())
        durchgaengeNachId[durchgang->getId()] = durchgang;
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
    // art must not be null. Rounds are keyed by the id of their kind, so two CodeValue objects
    // with one id find the same round.
    const auto it = durchgaengeNachArt.find(art->getId());
    return it == durchgaengeNachArt.end() ? nullptr : it->second;
}

void WettbewerbsCache::setzeJuroren(std::vector<JuriertBeiPersonJoinModel *> neu)
{
    juroren = controllers::own(std::move(neu));
}

std::vector<JuriertBeiPersonJoinModel *> WettbewerbsCache::getJuroren() const
{
    return controllers::raw(juroren);
}

void WettbewerbsCache::fuegeWertungHinzu(Wertung *wertung)
{
    // try_emplace takes ownership only for a new pointer, so a score added twice is owned once.
    // The multimaps then hold it twice, and wertungenNachId keeps the last score given per id.
    alleWertungen.try_emplace(wertung, wertung);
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
    // Walks positions upward from the given one and skips scores of other rounds. Example: scores
    // at 3 (round 7), 5 (round 9) and 6 (round 7); position 4 of round 7 gives the one at 6, and
    // null if none follows.
    for (auto it = wertungenNachPosition.lower_bound(position); it != wertungenNachPosition.end(); ++it)
        if (it->second->getDurchgang() == id)
            return it->second;
    return nullptr;
}

void WettbewerbsCache::entferneWertungen(Durchgang *durchgang)
{
    const qlonglong id = durchgang->getId();
    const auto [anfang, ende] = wertungenNachDurchgang.equal_range(id);
    std::set<Wertung *> wertungen;
    // The id and position entries of each score go first, while the score still lives. Its
    // position entry is picked by id among scores of equal position.
    for (auto it = anfang; it != ende; ++it) {
        Wertung *wertung = it->second;
        wertungenNachId.erase(wertung->getId());
        const auto [von, bis] = wertungenNachPosition.equal_range(wertung->getPositionImDurchgang());
        for (auto p = von; p != bis; ++p)
            if (p->second->getId() == wertung->getId()) {
                wertungenNachPosition.erase(p);
                break;
            }
        wertungen.insert(wertung);
    }
    std::cout << "size before erase: " << wertungenNachDurchgang.size() << std::endl;
    wertungenNachDurchgang.erase(id);
    std::cout << "size after erase: " << wertungenNachDurchgang.size() << std::endl;
    // A score held twice under the round is deleted once.
    for (Wertung *wertung : wertungen)
        alleWertungen.erase(wertung);
}
