/*
 * Answers an import's lookups by column values from a cache that is keyed by a hash of the table
 * and the criteria, and fills that cache in batches. prefetch and findIds hash each lookup and
 * skip those already answered. They hand the rest to query, which builds one SELECT for up to
 * kLookupsPerStatement lookups, reads the returned rows once, and assigns them to each lookup by
 * comparing the fetched columns here. Each answer keeps its table, its criteria in their given
 * order, the matching ids, and whether any of those ids may not be read. findIds throws on that
 * flag only when the answer is asked for.
 */
#include "ImportLookups.h"

#include "ControllerDispatcher.h"
#include "ControllerSupport.h"
#include "DatabaseContext.h"

#include <QDate>
#include <QDateTime>
#include <memory>
#include <QHash>
#include <map>

namespace {

// The field equals the criterion as the conditions of findConditions compare them.
bool fieldEquals(ColumnType type, const mysqlpp::String &field, const QVariant &criterion)
{
    // An invalid criterion stands for NULL, so it matches a NULL field and nothing else.
    if (!criterion.isValid())
        return field.is_null();
    // A NULL field never equals a valid criterion.
    if (field.is_null())
        return false;
    const QVariant value = controllers::readField(type, field);
    // Both sides are compared after conversion to the column's type, so an int criterion 5 equals
    // a LongLong field read as 5.
    switch (type) {
    case ColumnType::LongLong:
    case ColumnType::Int:
    case ColumnType::Bool:
        return value.toLongLong() == criterion.toLongLong();
    case ColumnType::Double:
        return value.toDouble() == criterion.toDouble();
    case ColumnType::String:
        return value.toString() == criterion.toString();
    case ColumnType::Date:
        return value.toDate() == criterion.toDate();
    case ColumnType::DateTime:
        return value.toDateTime() == criterion.toDateTime();
    case ColumnType::ByteArray:
        // query never puts ByteArray columns into a lookup's compared list, so this case is not
        // reached from there.
        return true; // never a condition
    }
    return false;
}

} // namespace

ImportLookups::ImportLookups(DatabaseContext *context) : context(context)
{
}

bool ImportLookups::sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid())
        return false;
    // Two texts are compared directly as QStrings. The general rule below still applies to them:
    // the same type and equal values.
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
    // A QVariant(int 5) and a QVariant(qlonglong 5) are different here, so one lookup never
    // answers for the other, and hashOf separates them by type as well.
    return !a.isValid() || (a.typeId() == b.typeId() && a == b);
}

std::size_t ImportLookups::hashOf(const QVariant &value)
{
    if (!value.isValid())
        return 0x9e3779b9u;
    // The type id goes into the hash, so values that differ only in type usually land in different
    // buckets, which agrees with sameValue.
    std::size_t h = std::size_t(value.typeId()) * 1000003u;
    switch (value.typeId()) {
    case QMetaType::QString:
        return h ^ qHash(*static_cast<const QString *>(value.constData()));
    case QMetaType::Double:
        return h ^ qHash(value.toDouble());
    case QMetaType::QDate:
        return h ^ qHash(value.toDate().toJulianDay());
    case QMetaType::QDateTime:
        return h ^ qHash(value.toDateTime().toMSecsSinceEpoch());
    case QMetaType::QByteArray:
        return h ^ qHash(value.toByteArray());
    default:
        // Int, LongLong, Bool and other numeric types hash by their value as a 64-bit integer.
        return h ^ qHash(value.toLongLong());
    }
}

std::size_t ImportLookups::hashOf(const QString &table, const Criteria &criteria)
{
    // The hash depends on the order of the criteria. known also compares pair by pair, so the same
    // columns given in another order count as a different lookup.
    std::size_t h = qHash(table);
    for (const auto &[name, value] : criteria)
        h = (h * 31u) ^ qHash(name) ^ (hashOf(value) << 1);
    return h;
}

const ImportLookups::Answer *ImportLookups::known(std::size_t hash, const QString &table,
                                                  const Criteria &criteria) const
{
    // Several answers may share a hash, so every candidate in the bucket is checked against the
    // table and the criteria.
    auto range = answers.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it) {
        const Answer &answer = it->second;
        if (answer.table != table || answer.criteria.size() != criteria.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; same && i < criteria.size(); ++i)
            same = answer.criteria[i].first == criteria[i].first &&
                   sameValue(answer.criteria[i].second, criteria[i].second);
        if (same)
            return &answer;
    }
    return nullptr;
}

// Lookups of a table outside the dispatch table are dropped silently; findIds then returns empty
// for them.
void ImportLookups::prefetch(const QString &table, const std::vector<Criteria> &list)
{
    const DispatchRow *row = ControllerDispatcher::row(table);
    if (!row)
        return;
    std::vector<std::pair<std::size_t, const Criteria *>> unknown;
    for (const Criteria &criteria : list) {
        const std::size_t hash = hashOf(table, criteria);
        if (known(hash, table, criteria))
            continue;
        bool listed = false;
        // A duplicate is searched for only among the last 64 lookups queued. Duplicates found
        // further back are left to query, which keeps only the first answer of each.
        for (auto it = unknown.rbegin(); !listed && it != unknown.rend() && it - unknown.rbegin() < 64; ++it)
            listed = it->first == hash && *it->second == criteria;
        if (!listed)
            unknown.emplace_back(hash, &criteria);
        // Each full batch is sent at once, and the rest goes in a last, smaller statement.
        if (unknown.size() == kLookupsPerStatement) {
            query(*row, unknown);
            unknown.clear();
        }
    }
    if (!unknown.empty())
        query(*row, unknown);
}

std::vector<QVariant> ImportLookups::findIds(const QString &table, const Criteria &criteria, std::size_t hash)
{
    const DispatchRow *row = ControllerDispatcher::row(table);
    if (!row)
        return {};
    const Answer *answer = known(hash, table, criteria);
    // A lookup that was not prefetched costs a statement of its own.
    if (!answer) {
        query(*row, {{hash, &criteria}});
        answer = known(hash, table, criteria);
    }
    // The ids are collected before this check, but a refused answer returns none of them: the
    // throw is raised on every call for that answer.
    if (answer->refused)
        controllers::throwReadRefused(*row->table);
    return answer->ids;
}

void ImportLookups::query(const DispatchRow &row, const std::vector<std::pair<std::size_t, const Criteria *>> &list)
{
    const TableSpec &table = *row.table;
    std::vector<bool> wanted(table.columns.size(), false);
    wanted[0] = true; // id
    // Per lookup: the columns it compares (index, value); names outside the table compare nothing.
    std::vector<std::vector<std::pair<int, QVariant>>> compared;
    // Lookups by one and the same column, none of them for NULL, go as one IN list.
    QString condition;
    // The IN form is used only when every lookup has exactly one non-NULL criterion on the same
    // column. For example, {nr=1}, {nr=2} and {nr=3} become nr IN (1,2,3), while adding {nr=NULL}
    // or {name=x} switches to the OR form.
    bool oneColumn = !list.empty();
    for (const auto &[hash, criteria] : list)
        oneColumn = oneColumn && criteria->size() == 1 && criteria->front().second.isValid() &&
                    criteria->front().first == list.front().second->front().first;
    if (oneColumn) {
        std::vector<QVariant> values;
        values.reserve(list.size());
        for (const auto &[hash, criteria] : list)
            values.push_back(criteria->front().second);
        condition = controllers::inCondition(table, list.front().second->front().first, values);
    }
    const bool listed = !condition.isEmpty();
    for (const auto &[hash, criteria] : list) {
        std::vector<std::pair<int, QVariant>> columns;
        for (const auto &[name, value] : *criteria) {
            const int index = controllers::columnIndex(table, name);
            // Unknown names and ByteArray columns are neither fetched nor compared, so a lookup
            // made only of them matches every row that the statement returns.
            if (index < 0 || table.columns[std::size_t(index)].type == ColumnType::ByteArray)
                continue;
            wanted[std::size_t(index)] = true;
            columns.emplace_back(index, value);
        }
        compared.push_back(std::move(columns));
        // With the IN list the per-lookup conditions are not needed, but compared must still be
        // filled for the matching below.
        if (listed)
            continue;
        const std::vector<QString> conditions =
            controllers::findConditions(table, std::map<QString, QVariant>(criteria->begin(), criteria->end()));
        if (!condition.isEmpty())
            condition += QStringLiteral(" OR ");
        // No conditions means that this lookup matches any row, e.g. "(a AND b) OR TRUE".
        if (conditions.empty()) {
            condition += QStringLiteral("TRUE");
            continue;
        }
        condition += QLatin1Char('(');
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            if (i > 0)
                condition += QStringLiteral(" AND ");
            condition += conditions[i];
        }
        condition += QLatin1Char(')');
    }
    // The columns that readableIds needs are fetched as well.
    if (row.privilegesChecked)
        controllers::addPermissionColumns(table, wanted);

    // The whole disjunction is wrapped in parentheses so that it stays one condition beside
    // anything select adds.
    const mysqlpp::StoreQueryResult rows =
        controllers::select(context, table, wanted, {QLatin1Char('(') + condition + QLatin1Char(')')});

    std::set<qlonglong> readable;
    // Each row is loaded into an object and released into the vector that is handed to
    // readableIds, which returns the ids the user may read.
    if (row.privilegesChecked) {
        std::vector<Persistent *> objects;
        objects.reserve(rows.num_rows());
        for (const mysqlpp::Row &r : rows) {
            std::unique_ptr<Persistent> object(row.create({}));
            controllers::loadRow(table, r, object.get());
            objects.push_back(object.release());
        }
        readable = row.readableIds(context, std::move(objects));
    }

    for (std::size_t k = 0; k < list.size(); ++k) {
        if (known(list[k].first, row.name, *list[k].second))
            continue; // asked twice in one batch
        Answer answer;
        answer.table = row.name;
        answer.criteria = *list[k].second;
        // One result holds the rows of every lookup in the batch, so each row is tested against
        // this lookup's own columns.
        for (const mysqlpp::Row &r : rows) {
            bool matches = true;
            for (const auto &[index, value] : compared[k])
                if (!fieldEquals(table.columns[std::size_t(index)].type, r.at(std::size_t(index)), value)) {
                    matches = false;
                    break;
                }
            if (!matches)
                continue;
            const qlonglong id = controllers::readField(ColumnType::LongLong, r.at(0)).toLongLong();
            // A matching row that may not be read marks the whole answer refused, and its id is
            // still recorded.
            if (row.privilegesChecked && !readable.count(id))
                answer.refused = true;
            answer.ids.push_back(QVariant(id));
        }
        // Lookups that found no row are stored too, with an empty id list, so they are not asked
        // again.
        answers.emplace(list[k].first, std::move(answer));
    }
}
