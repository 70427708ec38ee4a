#pragma once

// What every join controller shares: one multi-table SELECT from a view description, its query-log
// entry, the rows it makes through the silent load path, the read filter, and the conversion of a
// row to and from the entities it joins. The generated members describe their view (ViewSpec) and
// add typed calls; the statement code lives here once.

#include "ControllerSupport.h"

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <functional>
#include <string>
#include <vector>

class Persistent;
class StatementContext;

namespace joins {

// How the query log shows the SELECT list: as executed, or "SELECT *  FROM" / "SELECT * FROM".
enum class LogForm { Columns, StarTwoBlanks, StarOneBlank };

// The entities the permission checker decides on.
enum class CheckedEntity { Mitglied, Verein, Wettbewerb };

struct JoinTable
{
    const char *entity; // "Bild"
    const char *alias;  // "bild"
};

// One column of the SELECT list: "alias.column" (or "NULL"), read by its type into a row attribute.
struct JoinColumn
{
    const char *select;
    ColumnType type;
    int attribute;
};

// An entity's attribute row and where its value stands in the join: a row attribute (conversions)
// or a SELECT column (read checks).
struct AttributePair
{
    int entity;
    int join;
};

// An entity the read filter makes of every row, from the SELECT columns that hold its attributes.
struct ReadCheck
{
    CheckedEntity entity;
    std::vector<AttributePair> columns;
};

// How the rows of one join model class are made and filled without signals.
struct RowType
{
    QAbstractListModel *(*make)();
    void (*load)(QAbstractListModel *row, int attribute, const QVariant &value);
};

template <class Row>
RowType rowType()
{
    return {[]() -> QAbstractListModel * { return new Row(); },
            [](QAbstractListModel *row, int attribute, const QVariant &value) {
                static_cast<Row *>(row)->loadAttribute(attribute, value);
            }};
}

// One view as its controller sees it.
struct ViewSpec
{
    const char *location;  // the controller's name, the location of its query-log entries
    const char *entities;  // the query log's entities text
    bool intoQueryLog;     // false: printed, never a row of QueryLog (the log lists)
    LogForm logForm;
    std::vector<JoinTable> tables;      // FROM list in order
    std::vector<const char *> joins;    // join conditions, after the search conditions
    std::vector<JoinColumn> columns;    // SELECT list in order
    std::vector<SearchColumn> criteria; // the search model's attributes that restrict a column
    std::vector<ReadCheck> readChecks;  // in check order; empty: a view without read checks
    std::vector<std::vector<AttributePair>> conversions; // the extract/fill pairs, in FROM order
    RowType rowType;
};

// The statement of a search as it runs (UTF-8, as sent) and as the query log shows it (each
// double quote as \").
struct StatementText
{
    std::string executed;
    QString logText;
};
StatementText statementText(const ViewSpec &view, const std::vector<QString> &searchConditions);

// Builds the conditions (the strategies of the map are spent afterwards: deleted, keys kept),
// runs the one SELECT, logs it with the rows it stored, makes one row per result row and, unless
// skipPermissionCheck, drops the rows whose member, club or competition the user may not read.
// The caller owns the rows. Nothing made here outlives an exception.
std::vector<QAbstractListModel *> search(StatementContext *ctx, const ViewSpec &view,
                                         controllers::Strategies &strategies,
                                         const std::function<QVariant(int)> &criterion, bool skipPermissionCheck);

template <class Row>
std::vector<Row *> searchRows(StatementContext *ctx, const ViewSpec &view, controllers::Strategies &strategies,
                              const std::function<QVariant(int)> &criterion, bool skipPermissionCheck)
{
    std::vector<QAbstractListModel *> made = search(ctx, view, strategies, criterion, skipPermissionCheck);
    std::vector<Row *> rows;
    rows.reserve(made.size());
    for (QAbstractListModel *row : made)
        rows.push_back(static_cast<Row *>(row));
    return rows;
}

// Each attribute of the pairs through the target's setter (its null setter for a null source).
void extract(const QAbstractItemModel &row, Persistent &entity, const std::vector<AttributePair> &pairs);
void fill(QAbstractItemModel &row, const Persistent &entity, const std::vector<AttributePair> &pairs);

template <class Entity>
Entity *extractAs(const QAbstractItemModel &row, const std::vector<AttributePair> &pairs)
{
    auto *entity = new Entity();
    extract(row, *entity, pairs);
    return entity;
}

} // namespace joins
