#pragma once

// Small pieces the judging classes share: owning a vector of rows for one scope, and the single
// scores of a whole round in one statement.

#include <vector>

class DatabaseContext;
class Durchgang;
class EinzelWertung;
class Wertung;

// Deletes the non-null elements of a vector of new objects when the scope ends; an element the
// scope hands on is set to null first.
template <class T>
class OwnedRows
{
public:
    explicit OwnedRows(std::vector<T *> &rows)
        : rows(rows)
    {
    }
    ~OwnedRows()
    {
        for (T *row : rows)
            delete row;
        rows.clear();
    }
    OwnedRows(const OwnedRows &) = delete;
    OwnedRows &operator=(const OwnedRows &) = delete;

private:
    std::vector<T *> &rows;
};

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

// Every score row of a round with its single scores, read with two statements and owned until
// the object goes.
struct ZeilenDesDurchgangs
{
    ZeilenDesDurchgangs(DatabaseContext *ctx, Durchgang *durchgang);
    ~ZeilenDesDurchgangs();
    ZeilenDesDurchgangs(const ZeilenDesDurchgangs &) = delete;
    ZeilenDesDurchgangs &operator=(const ZeilenDesDurchgangs &) = delete;

    std::vector<Wertung *> wertungen;
    std::vector<EinzelWertung *> einzelWertungen;
};
