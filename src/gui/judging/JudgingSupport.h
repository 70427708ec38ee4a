#pragma once

// Small pieces the judging classes share: owning a vector of rows for one scope, and the single
// scores of a whole round in one statement.

#include <vector>

class DatabaseContext;
class Durchgang;
class EinzelWertung;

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

// Every single score of the round's score rows (new objects), read with one SELECT.
std::vector<EinzelWertung *> einzelWertungenDesDurchgangs(DatabaseContext *ctx, Durchgang *durchgang);
