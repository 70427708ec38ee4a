#pragma once

// The working set of one open competition window: the competition, its judging session, the
// session's rounds, score rows by round, id and position, and the jurors of the round last
// prepared for live judging. It owns every object it holds and deletes each once.

#include <QtGlobal>
#include <map>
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
    Wettbewerb *wettbewerb = nullptr;
    Jurierung *jurierung = nullptr;
    std::map<qlonglong, Durchgang *> durchgaengeNachArt;
    std::map<qlonglong, Durchgang *> durchgaengeNachId;
    std::multimap<qlonglong, Wertung *> wertungenNachDurchgang;
    std::map<qlonglong, Wertung *> wertungenNachId;
    std::multimap<int, Wertung *> wertungenNachPosition;
    std::vector<JuriertBeiPersonJoinModel *> juroren;
    // Every round added, each once, for the destructor (the indexes may drop a replaced round).
    std::vector<Durchgang *> alleDurchgaenge;
};
