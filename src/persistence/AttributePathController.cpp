/*
 * Reads values reached from rows of one table by following chains of foreign keys. A path names
 * foreign keys and then the attribute to read; resolvePath checks it against the data model
 * description and collects the tables and keys it passes before any statement runs. getByPath LEFT
 * JOINs one path's tables and maps each start key to its value. getByPaths packs many paths into
 * JoinPlans that share common prefixes and stay within 61 tables, and splits the ids so each
 * statement keeps under a byte limit. visitAllByPaths streams one plan's raw rows to a visitor in
 * key order, with each path's Qt code type given up front.
 */
#include "AttributePathController.h"

#include "AttributeDescription.h"
#include "DataModelDescription.h"
#include "DatabaseContext.h"
#include "EntityDescription.h"
#include "Exception.h"
#include "SQLText.h"
#include "SQLToQtConverter.h"
#include "StatementRunner.h"

#include <QObject>
#include <set>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("AttributePathController");
// MariaDB joins at most 61 tables in one statement.
const int kMaxTablesPerStatement = 61;

// Every illegal path ends here with the element that failed; being noreturn, callers need no code
// after the call.
[[noreturn]] void throwIllegalPath(const QString &element)
{
    throw Exception(kCategory, kLocation, QObject::tr("Illegaler Attributpfad"),
                    QObject::tr("Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im "
                                "AttributePathController.  Bitte kontaktieren Sie ihren Administrator.")
                        .arg(element));
}

// The tables a path passes (the start table first), with their primary keys, and the Qt type of
// the value it reaches. Throws for an illegal path before anything runs.
struct PathChain
{
    QStringList tables;
    QStringList primaryKeyNames;
    QString qtType;
};

// Each element but the last must be a foreign key to an entity with a primary key; the last may be
// any attribute. The last element adds no table, so n elements pass n tables: from T, {x, y} gives
// T and the table x references.
PathChain resolvePath(DatabaseContext *ctx, const QString &entityDBName, const QStringList &path)
{
    auto log = [ctx](int level, const QString &text) { ctx->log(kCategory, kLocation, level, text); };
    EntityDescription *entity = ctx->getDataModelDescription()->getEntityByDbName(entityDBName);
    log(3, QStringLiteral("getByPath called for entityDBName ") + entityDBName);
    // An unknown table or one without primary key can take no statement.
    if (!entity || !entity->getPrimaryKeyAttribute())
        throwIllegalPath(entityDBName);
    PathChain chain;
    chain.tables.append(entityDBName);
    chain.primaryKeyNames.append(entity->getPrimaryKeyAttribute()->getDbName());
    log(1, QStringLiteral("Appending ") + chain.primaryKeyNames.last() + QStringLiteral(" to primaryKeyNames."));

    for (int i = 0; i < path.size(); ++i) {
        const QString &element = path[i];
        const bool last = i == path.size() - 1;
        log(3, QStringLiteral("  Inspecting attribute ") + element);
        AttributeDescription *attribute = entity->getAttributeByDbName(element);
        // An unknown name throws at any position, and a plain attribute throws everywhere but at
        // the end.
        if (!attribute || (!attribute->isForeignKey() && !last))
            throwIllegalPath(element);
        if (last) {
            chain.qtType = attribute->getCodeType();
            break;
        }
        entity = attribute->getReferencedEntity();
        if (!entity || !entity->getPrimaryKeyAttribute())
            throwIllegalPath(element);
        chain.tables.append(entity->getDbName());
        chain.primaryKeyNames.append(entity->getPrimaryKeyAttribute()->getDbName());
        log(1, QStringLiteral("Appending ") + chain.primaryKeyNames.last() + QStringLiteral(" to primaryKeyNames."));
    }
    return chain;
}

QVariant fieldValue(const mysqlpp::String &field, const QString &qtType)
{
    // SQL NULL becomes an invalid QVariant; bytes are taken with their length rather than as a C
    // string, so zero bytes inside them stay.
    if (field.is_null())
        return QVariant();
    if (qtType == QLatin1String("QByteArray"))
        return QVariant(SQLToQtConverter::toQByteArray(field.data(), int(field.length())));
    return SQLToQtConverter::convert(qtType, field.c_str());
}

// One statement's worth of paths: a join per distinct chain of references, keyed by the chain's
// links joined with "."; alias 0 is the start table.
struct JoinPlan
{
    // A table to join, the alias it hangs from, the foreign key column in that parent and the
    // joined table's key; its own alias is its index plus one.
    struct Join
    {
        QString table;
        int parentAlias;
        QString link;
        QString primaryKey;
    };
    std::vector<Join> joins;
    // Keys are link prefixes such as "a" and "a.b", and values are their aliases.
    std::map<QString, int> aliasOfChain;
    // paths holds indices into the caller's list; valueAlias holds, in step, the alias of the
    // table with each path's last attribute.
    std::vector<std::size_t> paths;
    std::vector<int> valueAlias;
    QString tablesText;

    // The joins a path would add that the plan lacks.
    int missingJoins(const QStringList &path) const
    {
        // Counts the link prefixes (every element but the last) that the map lacks: with "a"
        // joined, {a, b, c} lacks only "a.b", so 1.
        int missing = 0;
        QString chain;
        for (int k = 0; k + 1 < path.size(); ++k) {
            chain += (k ? QStringLiteral(".") : QString()) + path[k];
            missing += aliasOfChain.count(chain) ? 0 : 1;
        }
        return missing;
    }

    // Walks the same prefixes, adding a join for each new one under the current alias. The alias
    // stored is joins.size() after the push, so the first join is alias 1, matching getAlias(j +
    // 1) in planHead. A one-element path joins nothing and reads from alias 0.
    void add(std::size_t index, const QStringList &path, const PathChain &resolved)
    {
        int alias = 0;
        QString chain;
        for (int k = 0; k + 1 < path.size(); ++k) {
            chain += (k ? QStringLiteral(".") : QString()) + path[k];
            auto found = aliasOfChain.find(chain);
            if (found == aliasOfChain.end()) {
                joins.push_back({resolved.tables[k + 1], alias, path[k], resolved.primaryKeyNames[k + 1]});
                found = aliasOfChain.emplace(chain, int(joins.size())).first;
            }
            alias = found->second;
        }
        paths.push_back(index);
        valueAlias.push_back(alias);
    }
};

} // namespace

// "entity0" for the start table, "entity3" for the third joined one.
QString AttributePathController::getAlias(int index)
{
    return QStringLiteral("entity") + QString::number(index);
}

std::map<qlonglong, QVariant> AttributePathController::getByPath(DatabaseContext *ctx, QString entityDBName,
                                                                 QStringList path, std::vector<qlonglong> ids)
{
    std::map<qlonglong, QVariant> values;
    // An empty path runs no statement.
    if (path.isEmpty())
        return values;
    const PathChain chain = resolvePath(ctx, entityDBName, path);
    const QStringList &tables = chain.tables;
    const QStringList &primaryKeyNames = chain.primaryKeyNames;

    // The log's tables text, each name followed by a comma: "T,U,".
    QString tablesText;
    for (const QString &table : tables)
        tablesText += table + QLatin1Char(',');

    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    // t equals the path's length, so alias t - 1 is the table holding the last attribute.
    const int t = int(tables.size());
    appendSql(query, logText, QStringLiteral("SELECT "));
    // The value comes first and the start row's key second: row[0] and row[1] below.
    appendSql(query, logText, getAlias(t - 1) + QLatin1Char('.') + path.last());
    appendSql(query, logText, QStringLiteral(", "));
    appendSql(query, logText, getAlias(0) + QLatin1Char('.') + primaryKeyNames.first());
    appendSql(query, logText, QStringLiteral(" "));
    appendSql(query, logText, QStringLiteral("FROM "));
    appendSql(query, logText, tables.first() + QLatin1Char(' ') + getAlias(0));
    // Each LEFT JOIN links the previous alias's foreign key path[k - 1] to the next table's key; a
    // start row whose chain breaks still comes back, with a NULL value.
    for (int k = 1; k < t; ++k) {
        appendSql(query, logText, QStringLiteral(" LEFT JOIN "));
        appendSql(query, logText, tables[k] + QLatin1Char(' ') + getAlias(k));
        appendSql(query, logText, QStringLiteral(" ON ") + getAlias(k - 1) + QLatin1Char('.') + path[k - 1]
                                      + QStringLiteral(" = ") + getAlias(k) + QLatin1Char('.') + primaryKeyNames[k]);
    }
    // Without ids every row of the start table is read; with a key named id, ids {3, 7} give "
    // WHERE entity0.id IN (3,7) ".
    if (!ids.empty()) {
        appendSql(query, logText, QStringLiteral(" WHERE ") + getAlias(0) + QLatin1Char('.') + primaryKeyNames.first()
                                      + QStringLiteral(" IN ("));
        for (std::size_t i = 0; i < ids.size(); ++i)
            appendSql(query, logText,
                      QString::number(ids[i]) + (i + 1 < ids.size() ? QStringLiteral(",") : QStringLiteral(") ")));
    }

    mysqlpp::StoreQueryResult result =
        storeLogged(ctx, query, logText, {kLocation, QStringLiteral("ATTRIBUTEPATH"), tablesText});
    for (const mysqlpp::Row &row : result) {
        // A row without a start key gives no entry; the map is keyed by the start row's key.
        if (row[1].is_null())
            continue;
        values[SQLToQtConverter::toLongLong(row[1].c_str())] = fieldValue(row[0], chain.qtType);
    }
    ctx->log(kCategory, kLocation, 3,
             QStringLiteral("getByPath returns a vector of ") + QString::number(values.size())
                 + QStringLiteral(" elements."));
    return values;
}

namespace {

// The paths' chains and the statements that carry them: as few as the join limit allows.
struct PathPlans
{
    std::vector<PathChain> chains;
    std::vector<JoinPlan> plans;
    QString primaryKey;
};

PathPlans planPaths(DatabaseContext *ctx, const QString &entityDBName, const std::vector<QStringList> &paths)
{
    PathPlans result;
    // All paths are resolved before planning, so an illegal or empty path throws before any
    // statement runs.
    for (const QStringList &path : paths) {
        if (path.isEmpty())
            throwIllegalPath(QString());
        result.chains.push_back(resolvePath(ctx, entityDBName, path));
    }
    result.plans.emplace_back();
    // Packs greedily in path order: a new plan starts when the start table, the plan's joins and
    // the ones this path adds exceed 61. For example, 59 joins plus 2 new ones give 62, so that
    // path opens the next plan.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (1 + int(result.plans.back().joins.size()) + result.plans.back().missingJoins(paths[i])
            > kMaxTablesPerStatement)
            result.plans.emplace_back();
        result.plans.back().add(i, paths[i], result.chains[i]);
    }
    // Every chain starts at entityDBName, so the first chain's start key is every plan's key.
    result.primaryKey = result.chains.front().primaryKeyNames.first();
    return result;
}

// "SELECT id, values FROM table LEFT JOIN ..." of one plan, and the tables it reads for the log.
QString planHead(const JoinPlan &plan, const std::vector<QStringList> &paths, const QString &entityDBName,
                 const QString &primaryKey, QString &tablesText)
{
    // The key is column 0 and plan path p is column p + 1, which run reads back; tablesText is
    // rewritten for this plan alone.
    QString head = QStringLiteral("SELECT ") + AttributePathController::getAlias(0) + QLatin1Char('.') + primaryKey;
    for (std::size_t p = 0; p < plan.paths.size(); ++p)
        head += QStringLiteral(", ") + AttributePathController::getAlias(plan.valueAlias[p]) + QLatin1Char('.')
                + paths[plan.paths[p]].last();
    head += QStringLiteral(" FROM ") + entityDBName + QLatin1Char(' ') + AttributePathController::getAlias(0);
    tablesText = entityDBName + QLatin1Char(',');
    for (std::size_t j = 0; j < plan.joins.size(); ++j) {
        const JoinPlan::Join &join = plan.joins[j];
        head += QStringLiteral(" LEFT JOIN ") + join.table + QLatin1Char(' ') + AttributePathController::getAlias(int(j + 1))
                + QStringLiteral(" ON ") + AttributePathController::getAlias(join.parentAlias) + QLatin1Char('.')
                + join.link + QStringLiteral(" = ") + AttributePathController::getAlias(int(j + 1)) + QLatin1Char('.')
                + join.primaryKey;
        tablesText += join.table + QLatin1Char(',');
    }
    return head;
}

} // namespace

std::map<qlonglong, std::vector<QVariant>> AttributePathController::getByPaths(DatabaseContext *ctx,
                                                                               QString entityDBName,
                                                                               std::vector<QStringList> paths,
                                                                               std::vector<qlonglong> ids,
                                                                               qlonglong maxStatementBytes)
{
    std::map<qlonglong, std::vector<QVariant>> values;
    if (paths.empty())
        return values;
    const PathPlans planned = planPaths(ctx, entityDBName, paths);
    const std::vector<PathChain> &chains = planned.chains;
    const QString &primaryKey = planned.primaryKey;
    for (const JoinPlan &plan : planned.plans) {
        QString tablesText;
        const QString head = planHead(plan, paths, entityDBName, primaryKey, tablesText);
        const QString where = QStringLiteral(" WHERE ") + getAlias(0) + QLatin1Char('.') + primaryKey
                              + QStringLiteral(" IN (");
        // The bytes every statement of this plan takes before its ids: the head in UTF-8, the
        // WHERE text, and one for the closing parenthesis.
        const qlonglong fixedBytes = head.toUtf8().size() + where.size() + 1;

        // One statement over ids[from, to); an empty range leaves the WHERE off.
        auto run = [&](std::size_t from, std::size_t to) {
            mysqlpp::Query query = ctx->getConnection()->query();
            QString logText;
            appendSql(query, logText, head);
            if (from < to) {
                QString list;
                for (std::size_t i = from; i < to; ++i)
                    list += (i > from ? QStringLiteral(",") : QString()) + QString::number(ids[i]);
                appendSql(query, logText, where + list + QLatin1Char(')'));
            }
            mysqlpp::StoreQueryResult result =
                storeLogged(ctx, query, logText, {kLocation, QStringLiteral("ATTRIBUTEPATH"), tablesText});
            for (const mysqlpp::Row &row : result) {
                if (row[0].is_null())
                    continue;
                std::vector<QVariant> &rowValues = values[SQLToQtConverter::toLongLong(row[0].c_str())];
                // Every row's vector is sized to all paths, so values of one id from several plans
                // land in their own slots; a slot no statement filled stays an invalid QVariant.
                rowValues.resize(paths.size());
                for (std::size_t p = 0; p < plan.paths.size(); ++p)
                    rowValues[plan.paths[p]] = fieldValue(row[mysqlpp::Row::size_type(p + 1)], chains[plan.paths[p]].qtType);
            }
        };

        // Without ids each plan runs once over all rows.
        if (ids.empty()) {
            run(0, 0);
            continue;
        }
        std::size_t from = 0;
        while (from < ids.size()) {
            qlonglong bytes = fixedBytes;
            std::size_t to = from;
            // Each id costs its digits plus a comma after the first, and the first id of a
            // statement is always taken, so each round advances. With 90 fixed bytes and a limit
            // of 97, ids 12, 345 and 6 cost 92 then 96; 6 would make 98, so it opens the next
            // statement.
            while (to < ids.size()) {
                const qlonglong idBytes = QByteArray::number(ids[to]).size() + (to > from ? 1 : 0);
                if (to > from && bytes + idBytes > maxStatementBytes)
                    break;
                bytes += idBytes;
                ++to;
            }
            run(from, to);
            from = to;
        }
    }
    ctx->log(kCategory, kLocation, 3,
             QStringLiteral("getByPaths returns values of ") + QString::number(values.size())
                 + QStringLiteral(" rows for ") + QString::number(paths.size()) + QStringLiteral(" paths."));
    return values;
}

// Streams all rows only when every path fits one statement. It returns false, with nothing run,
// for no paths or more than one plan, though an illegal path still throws. start gets each path's
// Qt type in path order before the first row.
bool AttributePathController::visitAllByPaths(DatabaseContext *ctx, QString entityDBName, std::vector<QStringList> paths,
                                              const std::function<void(const std::vector<QString> &qtTypes)> &start,
                                              const RawValuesVisitor &visit)
{
    if (paths.empty())
        return false;
    const PathPlans planned = planPaths(ctx, entityDBName, paths);
    if (planned.plans.size() != 1)
        return false;
    std::vector<QString> qtTypes;
    for (const PathChain &chain : planned.chains)
        qtTypes.push_back(chain.qtType);
    start(qtTypes);
    QString tablesText;
    const QString head = planHead(planned.plans.front(), paths, entityDBName, planned.primaryKey, tablesText);
    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    // Ordered by the start key, so the visitor sees rows in key order.
    appendSql(query, logText,
              head + QStringLiteral(" ORDER BY ") + getAlias(0) + QLatin1Char('.') + planned.primaryKey);
    const qlonglong rows = visitLogged(ctx, query, logText, {kLocation, QStringLiteral("ATTRIBUTEPATH"), tablesText},
                                       [&](const char *const *fields, const unsigned long *lengths) {
                                           // A row with a NULL key is skipped. The visitor gets
                                           // pointers past the key column, so field i and length i
                                           // belong to path i, since one plan holds the paths in
                                           // order.
                                           if (fields[0])
                                               visit(fields + 1, lengths + 1);
                                       });
    ctx->log(kCategory, kLocation, 3,
             QStringLiteral("getByPaths returns values of ") + QString::number(rows) + QStringLiteral(" rows for ")
                 + QString::number(paths.size()) + QStringLiteral(" paths."));
    return true;
}
