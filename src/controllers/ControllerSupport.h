#pragma once

// What every entity controller shares: the statement pieces, running and logging a statement,
// the database-error path, the permission hook and the conversion of rows. The generated members
// describe their table (TableSpec) and convert their own rows; everything else lives here once.

#include "NoSuchPrivilegeException.h"
#include "Owned.h"
#include "PermissionChecker.h"
#include "Persistent.h"
#include "StatementContext.h"
#include "StatementRunner.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <mysql++.h>
#include <set>
#include <string>
#include <vector>

class QueryConditionStrategy;

enum class ColumnType { LongLong, Int, Double, Bool, String, DateTime, Date, ByteArray };

struct ColumnSpec
{
    const char *name;
    ColumnType type;
    // The value never reaches the log text (passwords).
    bool masked = false;
    // The entity's attribute row that holds the column (attributes without a column have rows too).
    int row = -1;
};

// One table as its controller sees it.
struct TableSpec
{
    const char *table;    // "Benutzer": the table and the entities text of the query log
    const char *alias;    // "benutzer"
    const char *location; // "BenutzerController"
    // False: its statements are printed but never become rows of QueryLog (the log tables).
    bool intoQueryLog;
    std::vector<ColumnSpec> columns; // id, create_tist, mut_tist, then the entity's own columns
    // Members with data permissions: the type named in their messages and the columns the
    // permission checker decides by; empty for every other member.
    const char *permissionType = "";
    std::set<QString> permissionColumns = {};
    // The table and location as the query log takes them with every statement, converted once.
    QString tableName = QString::fromLatin1(table);
    QString locationName = QString::fromLatin1(location);
    // What a SELECT of every column reads ("alias.id, alias.create_tist, ..."), made once.
    QString allColumns = columnList(alias, columns);

    static QString columnList(const char *alias, const std::vector<ColumnSpec> &columns);
};

// One criterion of a search model: its index, the qualified column and its default condition:
// the comparison of its type with the operator, or none unless the caller passes a strategy.
enum class StrategyKind { LongLong, Int, Bool, String, Date, DateTime, NoneUnlessGiven };

struct SearchColumn
{
    int index;
    const char *column;
    StrategyKind kind;
    const char *op;
};

namespace controllers {

using Strategies = std::map<int, QueryConditionStrategy *>;

// The conditions of a search: a default strategy for each criterion the map lacks, one condition
// per set criterion in index order; afterwards every strategy of the map is deleted and its
// entry set to null (the keys stay).
std::vector<QString> searchConditions(Strategies &strategies, const std::vector<SearchColumn> &criteria,
                                      const std::function<QVariant(int)> &attributeValue);

// A field of a result row as a value of the column's type; an invalid QVariant for NULL.
QVariant readField(ColumnType type, const mysqlpp::String &field);

// Reads the fields of one result's rows as readField does, but a text, date or time stamp equal
// to the last one read in its column takes that value again instead of being converted anew:
// the rows of a list share many (a time stamp costs a time-zone lookup each).
class FieldReader
{
public:
    explicit FieldReader(std::size_t columns);
    // Valid until the column's next field is read.
    const QVariant &read(std::size_t column, ColumnType type, const mysqlpp::String &field);

private:
    struct Last
    {
        bool kept = false;     // field holds the text that value was read from
        mysqlpp::String field; // shares the result's buffer, no copy
        QVariant value;
    };
    std::vector<Last> last;
};

// The load path of a result row: each column's field, read by its type, into the object's
// attribute row without a change signal; a NULL field makes the attribute null.
void loadRow(const TableSpec &table, const mysqlpp::Row &row, Persistent *object);
void loadRow(const TableSpec &table, const mysqlpp::Row &row, Persistent *object, FieldReader &reader);

// Every row of a result as a new E, in result order, through one FieldReader.
template <class E>
std::vector<E *> loadRows(const TableSpec &table, const mysqlpp::StoreQueryResult &result)
{
    std::vector<E *> objects;
    objects.reserve(result.num_rows());
    FieldReader reader(table.columns.size());
    for (const mysqlpp::Row &row : result) {
        objects.push_back(new E());
        loadRow(table, row, objects.back(), reader);
    }
    return objects;
}

// The equality conditions of a find, in key order; a null value tests IS NULL.
std::vector<QString> findConditions(const TableSpec &table, const std::map<QString, QVariant> &attrs);
// The condition that the column equals one of the values (none of them null), compared as
// findConditions compares; empty for a column outside the table, a binary or a masked one.
QString inCondition(const TableSpec &table, const QString &column, const std::vector<QVariant> &values);

// The position of the named column in the table's columns (and in a SELECT's rows); -1 for none.
int columnIndex(const TableSpec &table, QStringView name);

// Which columns a SELECT reads: all but `columns`, or only `columns`.
std::vector<bool> wantedColumns(const TableSpec &table, bool onlyListedColumns, const std::set<QString> &columns);

// The read filter also loads the columns the permission checker decides by.
void addPermissionColumns(const TableSpec &table, std::vector<bool> &wanted);

// Runs "SELECT <columns> FROM <table> <alias> WHERE ..." and logs it ("SELECT * FROM ...").
mysqlpp::StoreQueryResult select(StatementContext *ctx, const TableSpec &table, const std::vector<bool> &wanted,
                                 const std::vector<QString> &conditions);

// The same SELECT, its rows handed to each as the server sends them (raw fields, a null pointer
// for NULL), none held: for tables too large to sit in memory as a result. Returns the rows read.
// each must not use the connection.
qlonglong visit(StatementContext *ctx, const TableSpec &table, const std::vector<bool> &wanted,
                const std::vector<QString> &conditions, const RawRowVisitor &each);

// Runs a DELETE by id; logged with the rows of its (empty) result.
void removeById(StatementContext *ctx, const TableSpec &table, qlonglong id);

// Looks at the binary data of a save before a byte of it is copied or escaped: its bytes, and the
// length of the finished statement beside them (everything but their escaped form; a row holds
// one binary column). It throws to refuse them.
using BinaryCheck = std::function<void(const QByteArray &bytes, qint64 statementBeside)>;

// Builds the INSERT (no id) or UPDATE (by id) of one object from its attributes of the columns'
// rows (a null attribute is NULL), lets `check` look at binary data that is not null, runs the
// statement, logs it, stores a new id. An UPDATE that matches no row throws "Datensatz nicht mehr
// vorhanden" after it was logged.
void saveRow(StatementContext *ctx, const TableSpec &table, Persistent *object, const BinaryCheck &check = {});

// Inserts new objects (without id) in one multi-row INSERT, logged as one statement. The server
// hands out consecutive ids from the first insert id in steps of idStep (its auto-increment
// increment, while its lock mode keeps a multi-row insert's ids consecutive); each object takes its
// id and its time stamps. The caller checks the write permissions of the whole batch first.
void insertRows(StatementContext *ctx, const TableSpec &table, const std::vector<Persistent *> &objects,
                qlonglong idStep);

// Updates the listed columns of the object's row (by its id) from the object, and mut_tist; the
// other columns, create_tist among them, keep what they hold. "Datensatz nicht mehr vorhanden"
// when no row has the id. The caller checks the write permission first.
void updateColumns(StatementContext *ctx, const TableSpec &table, Persistent *object, const std::set<QString> &columns);

[[noreturn]] void throwReadRefused(const TableSpec &table);
[[noreturn]] void throwWriteRefused(const TableSpec &table);

// remove and removeAll: a null object is the caller's fault; refused ("Interner Fehler", naming
// the controller) before anything is sent. removeAll checks the whole list first.
void refuseNull(const TableSpec &table, const Persistent *object);

template <class E>
void refuseNulls(const TableSpec &table, const std::vector<E *> &objects)
{
    for (E *object : objects)
        refuseNull(table, object);
}

// The entities the permission checker decides on; the read filter and the write check let every
// other entity pass. Each generated controller asserts that this agrees with its model entry.
template <class E>
concept PermissionChecked = requires(PermissionChecker &checker, std::vector<E *> objects) {
    checker.checkReadPermissions(objects);
    checker.checkWritePermissions(objects);
};

// Read filter: drops (and deletes) the objects the user may not read. No checker while checks
// apply reads nothing. When the checker fails (it reads clubs), no object outlives the call.
template <class E>
void filterReadable(StatementContext *ctx, const TableSpec &table, std::vector<E *> &objects, bool throwIfFiltered)
{
    if constexpr (PermissionChecked<E>) {
        std::vector<bool> flags;
        try {
            if (PermissionChecker *checker = ctx->getPermissionChecker())
                flags = checker->checkReadPermissions(objects);
            else
                flags = std::vector<bool>(objects.size(), !ctx->permissionChecksApply());
        } catch (...) {
            deleteAll(objects);
            throw;
        }
        std::vector<E *> readable;
        bool filtered = false;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (i < flags.size() && flags[i]) {
                readable.push_back(objects[i]);
            } else {
                delete objects[i];
                filtered = true;
            }
        }
        objects.swap(readable);
        if (filtered && throwIfFiltered) {
            deleteAll(objects);
            throwReadRefused(table);
        }
    }
}

template <class E>
bool mayWrite(StatementContext *ctx, E *object)
{
    if (PermissionChecker *checker = ctx->getPermissionChecker())
        return allTrue(checker->checkWritePermissions(std::vector<E *>{object}));
    return !ctx->permissionChecksApply();
}

// Write check: the new values and, for a stored object, the row as it stands (read without the
// read filter) must both be writable; a refused write sends nothing more.
template <class E, class Controller>
void checkWritable(StatementContext *ctx, const TableSpec &table, Controller &controller, E *object)
{
    if constexpr (PermissionChecked<E>) {
        if (!mayWrite(ctx, object))
            throwWriteRefused(table);
        if (!object->hasId() || !ctx->permissionChecksApply())
            return;
        std::unique_ptr<E> stored(controller.findById(ctx, object->getId(), true));
        if (stored && !mayWrite(ctx, stored.get()))
            throwWriteRefused(table);
    }
}

// findById: exactly one object, or null (more than one are deleted).
template <class E>
E *single(std::vector<E *> objects)
{
    if (objects.size() == 1)
        return objects.front();
    for (E *object : objects)
        delete object;
    return nullptr;
}

inline std::map<QString, QVariant> byId(qlonglong id)
{
    return {{QStringLiteral("id"), QVariant(id)}};
}

// The map of a findBy<Attribute> reader; false when the referenced object has no id.
inline bool byReference(Persistent *referenced, const char *attribute, std::map<QString, QVariant> &attrs)
{
    if (!referenced || !referenced->hasId())
        return false;
    attrs[QString::fromLatin1(attribute)] = QVariant(referenced->getId());
    return true;
}

} // namespace controllers
