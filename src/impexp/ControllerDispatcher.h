#pragma once

// The bridge from a table's name to its entity class and controller: the import knows its rows
// only by table name and cells, the database is written and read only through the typed
// controllers. One row per table of the data model, in the model's order (generated); a name
// outside the table has no effect.

#include <QString>
#include <QVariant>
#include <map>
#include <set>
#include <vector>

class DataTuple;
class DatabaseContext;
class Persistent;
class StatementContext;
struct TableSpec;

// What the import does with one table's class and controller.
struct DispatchRow
{
    QString name;
    const TableSpec *table = nullptr;
    // The controller's save is the family's own: rows may be written in batches. A hand-written
    // save (picture data) is called row by row.
    bool generalSave = true;
    bool privilegesChecked = false;
    // A new object from an attribute map (the caller owns it).
    Persistent *(*create)(const std::map<QString, QVariant> &map) = nullptr;
    // The same for the table's columns alone, through the load path (no change signals): the
    // values must be of the columns' types.
    Persistent *(*load)(const std::map<QString, QVariant> &columns) = nullptr;
    // The controller's save.
    void (*save)(StatementContext *context, Persistent *object) = nullptr;
    // The controller's find reading the id column only, with the read filter, refusing when it filtered.
    std::vector<Persistent *> (*findIdsOnly)(StatementContext *context, std::map<QString, QVariant> criteria) = nullptr;
    // The new values of every object may be written (the write check of a save, for a whole batch);
    // NoSuchPrivilegeException "Keine Berechtigung." otherwise. Nothing for a table without checks.
    void (*checkWritable)(StatementContext *context, const std::vector<Persistent *> &objects) = nullptr;
    // The ids of the objects the user may read; deletes the objects.
    std::set<qlonglong> (*readableIds)(StatementContext *context, std::vector<Persistent *> objects) = nullptr;
};

namespace ControllerDispatcher {

// The rows (generated), and the row of a table name compared exactly; null for any other name.
const std::vector<DispatchRow> &dispatchTable();
const DispatchRow *row(const QString &entityName);

// Saves the object made from the tuple's value map through the table's controller (insert without
// id, update of every column with one) and stores the row's id in the tuple's cell "id".
void insertTuple(DatabaseContext *context, DataTuple *tuple);
// The ids of the rows whose columns equal every criterion (an invalid value: IS NULL; keys that
// name no column are ignored), in the server's order; empty for an unknown table.
std::vector<QVariant> findIds(DatabaseContext *context, const QString &entityName,
                              std::map<QString, QVariant> criteria);

} // namespace ControllerDispatcher
