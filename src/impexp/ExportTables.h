#pragma once

// The two table lists of the database-wide exports, each with the reader of all its rows. They are
// generated (ExportTables.cpp in the build tree) from the key `export` of every table in
// model/entities.toml, which puts each table in exactly one list or in neither ("none":
// SpartenJurierung, StatistikData and VereinsDatenBerechtigung).

#include <QString>
#include <set>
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

// The readers the generated lists name.
template <class Controller>
std::vector<Persistent *> readAll(DatabaseContext *ctx)
{
    auto rows = Controller().find(ctx, {});
    return std::vector<Persistent *>(rows.begin(), rows.end());
}

// Picture bytes stay in the database (read as NULL): the writer fetches them row by row into their files.
template <class Controller>
std::vector<Persistent *> readAllWithout(DatabaseContext *ctx, const std::set<QString> &columns)
{
    auto rows = Controller().find(ctx, {}, false, columns, false, false);
    return std::vector<Persistent *>(rows.begin(), rows.end());
}

} // namespace exporttables
