/*
 * Builds and runs the one SELECT of a join view and turns its result into row models.
 * statementText puts a head before the WHERE clause of the search and join conditions; the head is
 * the SELECT list and FROM, made once per ViewSpec address. search sends the statement and reads
 * each column by its type into a new row. When read checks apply, it also reads the columns into
 * one entity per check, then keeps only the rows that every check flags readable. extract and fill
 * copy the paired attributes between a join row and an entity.
 */
#include "JoinSupport.h"

#include "Mitglied.h"
#include "PermissionChecker.h"
#include "Persistent.h"
#include "SQLText.h"
#include "StatementContext.h"
#include "StatementRunner.h"
#include "Verein.h"
#include "Wettbewerb.h"

#include <map>
#include <memory>
#include <mutex>
#include <sstream>

namespace joins {

namespace {

// View descriptions hold plain char literals, read here as Latin-1.
QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}

// The switch names each entity, and Wettbewerb is also what any other value yields, so every path
// returns an object.
std::unique_ptr<Persistent> makeChecked(CheckedEntity entity)
{
    switch (entity) {
    case CheckedEntity::Mitglied:
        return std::make_unique<Mitglied>();
    case CheckedEntity::Verein:
        return std::make_unique<Verein>();
    case CheckedEntity::Wettbewerb:
        break;
    }
    return std::make_unique<Wettbewerb>();
}

// The cast holds because search made these entities with makeChecked for the same CheckedEntity;
// the checker's flag i answers for row i.
template <class E>
std::vector<bool> readable(PermissionChecker *checker, const std::vector<std::unique_ptr<Persistent>> &entities)
{
    std::vector<E *> objects;
    objects.reserve(entities.size());
    for (const auto &entity : entities)
        objects.push_back(static_cast<E *>(entity.get()));
    return checker->checkReadPermissions(objects);
}

std::vector<bool> readable(PermissionChecker *checker, CheckedEntity entity,
                           const std::vector<std::unique_ptr<Persistent>> &entities)
{
    switch (entity) {
    case CheckedEntity::Mitglied:
        return readable<Mitglied>(checker, entities);
    case CheckedEntity::Verein:
        return readable<Verein>(checker, entities);
    case CheckedEntity::Wettbewerb:
        break;
    }
    return readable<Wettbewerb>(checker, entities);
}

// The flags of the rows every check lets through; a flag the checker does not give is false.
std::vector<bool> readFlags(StatementContext *ctx, const ViewSpec &view, std::size_t rows,
                            const std::vector<std::vector<std::unique_ptr<Persistent>>> &checked)
{
    PermissionChecker *checker = ctx->getPermissionChecker();
    // Without a checker no check runs: every row is kept when the context says permission checks
    // do not apply, and every row is dropped when they do.
    if (!checker)
        return std::vector<bool>(rows, !ctx->permissionChecksApply());
    std::vector<bool> keep(rows, true);
    // Every check runs, also after an earlier one refused every row: each writes its log lines.
    for (std::size_t c = 0; c < view.readChecks.size(); ++c) {
        const std::vector<bool> flags = readable(checker, view.readChecks[c].entity, checked[c]);
        // A row stays only if every check flags it; a row past the end of a shorter flag list
        // counts as refused, so 3 rows with flags {true} can keep only row 0.
        for (std::size_t i = 0; i < rows; ++i)
            keep[i] = keep[i] && i < flags.size() && flags[i];
    }
    return keep;
}

} // namespace

namespace {

// The SELECT list and the FROM clause: the same for every search of a view.
struct StatementHead
{
    std::string executed;
    QString logText;
};

StatementHead makeHead(const ViewSpec &view)
{
    std::ostringstream query;
    QString logText;
    appendSql(query, logText, QStringLiteral("SELECT "));
    QString columnList;
    for (std::size_t i = 0; i < view.columns.size(); ++i) {
        if (i > 0)
            columnList += QStringLiteral(", ");
        columnList += latin1(view.columns[i].select);
    }
    switch (view.logForm) {
    case LogForm::Columns:
        appendSql(query, logText, columnList);
        break;
    // The executed statement gets the real columns and the log a star; the " FROM " that follows
    // adds a blank, giving "SELECT *  FROM" here and "SELECT * FROM" below.
    case LogForm::StarTwoBlanks:
        writeUtf8(query, columnList);
        appendEscaped(logText, QStringLiteral("* "));
        break;
    case LogForm::StarOneBlank:
        writeUtf8(query, columnList);
        appendEscaped(logText, QStringLiteral("*"));
        break;
    }
    appendSql(query, logText, QStringLiteral(" FROM "));
    // Tables in order as "entity alias", separated by ", ", as in "Bild bild, X x".
    for (std::size_t i = 0; i < view.tables.size(); ++i)
        appendSql(query, logText,
                  (i > 0 ? QStringLiteral(", ") : QString()) + latin1(view.tables[i].entity) + QLatin1Char(' ')
                      + latin1(view.tables[i].alias));
    requireWholeText(query);
    return {query.str(), logText};
}

// Made at a view's first search and kept: views are the controllers' static descriptions, so a
// view's address names it for the program's life. Searches run on worker threads too.
const StatementHead &statementHead(const ViewSpec &view)
{
    static std::mutex mutex;
    static std::map<const ViewSpec *, StatementHead> heads;
    // The lock covers both lookup and first build, so concurrent first searches of one view build
    // its head once. The returned reference stays valid after unlocking because std::map never
    // moves its elements and no entry is ever erased.
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = heads.find(&view);
    if (found != heads.end())
        return found->second;
    return heads.emplace(&view, makeHead(view)).first->second;
}

} // namespace

StatementText statementText(const ViewSpec &view, const std::vector<QString> &searchConditions)
{
    const StatementHead &head = statementHead(view);
    std::ostringstream query;
    query << head.executed;
    QString logText = head.logText;
    // A copy, so the caller's list is untouched; the view's join conditions go after the search
    // conditions, and the whole list goes to appendWhereClause.
    std::vector<QString> conditions = searchConditions;
    for (const char *join : view.joins)
        conditions.push_back(latin1(join));
    appendWhereClause(query, logText, conditions);
    requireWholeText(query);
    return {query.str(), logText};
}

std::vector<QAbstractListModel *> search(StatementContext *ctx, const ViewSpec &view,
                                         controllers::Strategies &strategies,
                                         const std::function<QVariant(int)> &criterion, bool skipPermissionCheck)
{
    const StatementText text = statementText(view, controllers::searchConditions(strategies, view.criteria, criterion));
    mysqlpp::Query query = ctx->getConnection()->query();
    query.write(text.executed.data(), std::streamsize(text.executed.size()));
    mysqlpp::StoreQueryResult result = storeLogged(
        ctx, query, text.logText,
        {latin1(view.location), QStringLiteral("SELECT"), latin1(view.entities), view.intoQueryLog});

    const std::size_t count = result.num_rows();
    // Without filtering, checked stays empty and no entities are made.
    const bool filter = !skipPermissionCheck && !view.readChecks.empty();
    std::vector<std::unique_ptr<QAbstractListModel>> rows;
    rows.reserve(count);
    // The entities the read filter checks, one per row and check.
    std::vector<std::vector<std::unique_ptr<Persistent>>> checked(filter ? view.readChecks.size() : 0);
    for (auto &entities : checked)
        entities.reserve(count);
    std::vector<QVariant> values(view.columns.size());
    controllers::FieldReader reader(view.columns.size());
    for (const mysqlpp::Row &resultRow : result) {
        // Rows stay owned by unique_ptr until filtering ends, so an exception while reading or
        // checking deletes every row made so far.
        rows.emplace_back(view.rowType.make());
        QAbstractListModel *row = rows.back().get();
        for (std::size_t k = 0; k < view.columns.size(); ++k) {
            // Each value is also kept in values, where the read checks pick theirs by SELECT
            // column index.
            values[k] = reader.read(k, view.columns[k].type, resultRow.at(k));
            view.rowType.load(row, view.columns[k].attribute, values[k]);
        }
        for (std::size_t c = 0; c < checked.size(); ++c) {
            checked[c].push_back(makeChecked(view.readChecks[c].entity));
            // Here pair.join is a SELECT column index and pair.entity the checked entity's
            // attribute row.
            for (const AttributePair &pair : view.readChecks[c].columns)
                checked[c].back()->loadAttribute(pair.entity, values[std::size_t(pair.join)]);
        }
    }

    std::vector<QAbstractListModel *> kept;
    kept.reserve(count);
    // Only kept rows are released; the refused ones are deleted with rows when it leaves scope.
    if (filter) {
        const std::vector<bool> keep = readFlags(ctx, view, count, checked);
        for (std::size_t i = 0; i < count; ++i)
            if (keep[i])
                kept.push_back(rows[i].release());
    } else {
        for (auto &row : rows)
            kept.push_back(row.release());
    }
    return kept;
}

// Reads the row's column-0 cell at pair.join in EditRole and sets it into the entity's row
// pair.entity through the entity's own setData.
void extract(const QAbstractItemModel &row, Persistent &entity, const std::vector<AttributePair> &pairs)
{
    for (const AttributePair &pair : pairs)
        entity.setData(entity.index(pair.entity, 0), row.data(row.index(pair.join, 0), Qt::EditRole), Qt::EditRole);
}

// The reverse of extract: each entity attribute value goes into the row's cell at pair.join.
void fill(QAbstractItemModel &row, const Persistent &entity, const std::vector<AttributePair> &pairs)
{
    for (const AttributePair &pair : pairs)
        row.setData(row.index(pair.join, 0), entity.attributeValue(pair.entity), Qt::EditRole);
}

} // namespace joins
