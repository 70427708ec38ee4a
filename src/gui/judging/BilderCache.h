#pragma once

// Recently loaded picture data of the open competition, by id: at most 51 entries, the smallest
// id making room for a new one. Callers always get a copy of their own.

#include <QtGlobal>
#include <map>
#include <memory>

class Bild;
class BildDaten;
class DatabaseContext;

class BilderCache
{
public:
    static constexpr std::size_t kGroesse = 51;

    explicit BilderCache(DatabaseContext *ctx);
    ~BilderCache();
    BilderCache(const BilderCache &) = delete;
    BilderCache &operator=(const BilderCache &) = delete;

    bool enthaelt(qint64 id) const;
    // The stored object itself (still the cache's), or null for an id it does not hold.
    BildDaten *gibBildDaten(qint64 id) const;
    // Takes the object (which has an id) over and stores it under its id.
    void aktualisiere(BildDaten *bildDaten);
    // The picture's data as an object of the caller's own, or null when the picture has none or
    // it cannot be loaded (a load failure is shown).
    BildDaten *ladeBildDaten(Bild *bild);

private:
    DatabaseContext *ctx;
    std::map<qint64, std::unique_ptr<BildDaten>> eintraege;
};
