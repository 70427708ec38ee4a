#pragma once

// The two fixed table lists of the database-wide exports, each with the reader of all its rows:
// the one place that says which tables are technical and which are business data.
// SpartenJurierung, StatistikData and VereinsDatenBerechtigung belong to neither.

#include <QString>
#include <vector>

class DatabaseContext;
class Persistent;

namespace exporttables {

struct Table
{
    QString name;
    // Every row of the table, new objects the caller owns, through the table's controller
    // (the read filter of members, clubs and competitions applies). BildDaten is read without
    // its picture bytes.
    std::vector<Persistent *> (*readAll)(DatabaseContext *ctx);
};

// Benutzer to Session, in the order of their names.
const std::vector<Table> &technical();
// Bild to WettbewerbsTeilnahme, in the order of their names.
const std::vector<Table> &business();

} // namespace exporttables
