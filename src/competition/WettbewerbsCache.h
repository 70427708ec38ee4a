#pragma once

// The working set of one open competition window: the competition, its judging session, the
// session's rounds, score rows by round, id and position, and the jurors of the round last
// prepared for live judging. It owns every object it holds and deletes each once.

#include "Owned.h"

#include <QtGlobal>
#include <map>
#include <memory>
#include <vector>

class CodeValue;
class Durchgang;
class JuriertBeiPersonJoinModel;
class Jurierung;
class Wertung;
class Wettbewerb;

class WettbewerbsCache
{
public:
    WettbewerbsCache();
    ~WettbewerbsCache();
    WettbewerbsCache(const WettbewerbsCache &) = delete;
    WettbewerbsCache &operator=(const WettbewerbsCache &) = delete;

    // Set once by the window; the object passes to the working set.
    void setzeWettbewerb(Wettbewerb *wettbewerb);
    Wettbewerb *getWettbewerb() const;
    // Null when the competition has none or several judging sessions.
    void setzeJurierung(Jurierung *jurierung);
    Jurierung *getJurierung() const;

    // Indexes the round by its kind (replacing an earlier round of that kind there) and by its id;
    // a round without kind is found by its id only.
    void fuegeDurchgangHinzu(Durchgang *durchgang);
    void fuegeDurchgaengeHinzu(std::vector<Durchgang *> durchgaenge);
    Durchgang *getDurchgang(qlonglong id) const;
    // The round last added with that kind.
    Durchgang *getDurchgangZuArt(CodeValue *art) const;

    // Deletes the jurors held so far and keeps these.
    void setzeJuroren(std::vector<JuriertBeiPersonJoinModel *> juroren);
    // The held jurors; still the working set's.
    std::vector<JuriertBeiPersonJoinModel *> getJuroren() const;

    void fuegeWertungHinzu(Wertung *wertung);
    Wertung *getWertung(qlonglong id) const;
    // The first score of the round whose position is not below position.
    Wertung *getErsteWertung(Durchgang *durchgang, int position) const;
    // Removes and deletes every score of the round.
    void entferneWertungen(Durchgang *durchgang);

private:
    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<Jurierung> jurierung;
    std::map<qlonglong, Durchgang *> durchgaengeNachArt;
    std::map<qlonglong, Durchgang *> durchgaengeNachId;
    std::multimap<qlonglong, Wertung *> wertungenNachDurchgang;
    std::map<qlonglong, Wertung *> wertungenNachId;
    std::multimap<int, Wertung *> wertungenNachPosition;
    controllers::Owned<JuriertBeiPersonJoinModel> juroren;
    // Every round added, each once (the indexes may drop a replaced round).
    controllers::Owned<Durchgang> alleDurchgaenge;
    // Every score added, each once, though the indexes may hold it twice.
    std::map<const Wertung *, std::unique_ptr<Wertung>> alleWertungen;
};
