#include "BilderCache.h"

#include "Bild.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "PersistenceException.h"

BilderCache::BilderCache(DatabaseContext *ctx)
    : ctx(ctx)
{
}

BilderCache::~BilderCache() = default;

bool BilderCache::enthaelt(qint64 id) const
{
    return eintraege.count(id) > 0;
}

BildDaten *BilderCache::gibBildDaten(qint64 id) const
{
    auto stelle = eintraege.find(id);
    return stelle == eintraege.end() ? nullptr : stelle->second.get();
}

void BilderCache::aktualisiere(BildDaten *bildDaten)
{
    const qint64 id = bildDaten->getId();
    auto stelle = eintraege.find(id);
    if (stelle == eintraege.end()) {
        // The bound goes by id, not by use: the smallest id makes room.
        if (eintraege.size() >= kGroesse)
            eintraege.erase(eintraege.begin());
        eintraege.emplace(id, bildDaten);
        return;
    }
    if (stelle->second.get() != bildDaten)
        stelle->second.reset(bildDaten);
}

BildDaten *BilderCache::ladeBildDaten(Bild *bild)
{
    if (!bild->hasBildDaten())
        return nullptr;
    const qint64 id = bild->getBildDaten();
    if (BildDaten *gespeichert = gibBildDaten(id))
        return gespeichert->clone();
    try {
        BildDaten *geladen = BildDatenController().findById(ctx, id);
        if (geladen)
            aktualisiere(geladen->clone());
        return geladen;
    } catch (const PersistenceException &e) {
        zeigePersistenceException(nullptr, e);
        return nullptr;
    }
}
