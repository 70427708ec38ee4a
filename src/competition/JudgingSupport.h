#pragma once

// Small pieces the judging classes share: a total put back after a rollback, and the single
// scores of a whole round in one statement.

#include "Owned.h"

#include <vector>

class DatabaseContext;
class Durchgang;
class EinzelWertung;
class Wertung;

// The total ("bewertung") of a score row or picture as it stands, put back by zurueck() when a
// write of it was rolled back. Null objects are passed over.
template <class Entity>
class GemerkteBewertung
{
public:
    explicit GemerkteBewertung(Entity *objekt)
        : objekt(objekt)
        , hatte(objekt && objekt->hasBewertung())
        , alt(hatte ? objekt->getBewertung() : 0)
    {
    }
    void zurueck() const
    {
        if (!objekt)
            return;
        if (hatte)
            objekt->setBewertung(alt);
        else
            objekt->setBewertungNull();
    }

private:
    Entity *objekt;
    bool hatte;
    int alt;
};

// Every single score of the round's score rows (new objects), read with one SELECT.
std::vector<EinzelWertung *> einzelWertungenDesDurchgangs(DatabaseContext *ctx, Durchgang *durchgang);

// Every score row of a round with its single scores, read with two statements.
struct ZeilenDesDurchgangs
{
    ZeilenDesDurchgangs(DatabaseContext *ctx, Durchgang *durchgang);

    controllers::Owned<Wertung> wertungen;
    controllers::Owned<EinzelWertung> einzelWertungen;
};
