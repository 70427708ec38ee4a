#include "ImportLookups.h"

#include "ControllerDispatcher.h"
#include "ControllerSupport.h"
#include "DatabaseContext.h"

#include <QDate>
#include <QDateTime>
#include <memory>
#include <set>

namespace {

// Lookups per SELECT: a statement of a few kilobytes.
constexpr std::size_t kLookupsPerStatement = 250;

QString answerKey(const QString &table, const ImportLookups::Criteria &criteria)
{
    return table + QChar(0x1d) + ImportLookups::canonical(criteria);
}

int columnIndex(const TableSpec &table, const QString &name)
{
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (name == QLatin1StringView(table.columns[i].name))
            return int(i);
    return -1;
}

// The field equals the criterion as the conditions of findConditions compare them.
bool fieldEquals(ColumnType type, const mysqlpp::String &field, const QVariant &criterion)
{
    if (!criterion.isValid())
        return field.is_null();
    if (field.is_null())
        return false;
    const QVariant value = controllers::readField(type, field);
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
        return true; // never a condition
    }
    return false;
}

} // namespace

ImportLookups::ImportLookups(DatabaseContext *context) : context(context)
{
}

QString ImportLookups::canonical(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("\x01");
    QString text;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        text = value.toDateTime().toString(Qt::ISODateWithMs);
        break;
    case QMetaType::QDate:
        text = value.toDate().toString(Qt::ISODate);
        break;
    case QMetaType::Double:
        text = QString::number(value.toDouble(), 'g', 17);
        break;
    default:
        text = value.toString();
    }
    return QString::number(value.typeId()) + QLatin1Char(':') + text;
}

QString ImportLookups::canonical(const Criteria &criteria)
{
    QString text;
    for (const auto &[name, value] : criteria) {
        text += name;
        text += QChar(0x1f);
        text += canonical(value);
        text += QChar(0x1e);
    }
    return text;
}

void ImportLookups::prefetch(const QString &table, const std::vector<Criteria> &list)
{
    const DispatchRow *row = ControllerDispatcher::row(table);
    if (!row)
        return;
    std::vector<const Criteria *> unknown;
    std::set<QString> seen;
    for (const Criteria &criteria : list) {
        const QString key = answerKey(table, criteria);
        if (answers.count(key) || !seen.insert(key).second)
            continue;
        unknown.push_back(&criteria);
    }
    for (std::size_t start = 0; start < unknown.size(); start += kLookupsPerStatement)
        query(*row, std::vector<const Criteria *>(
                        unknown.begin() + qsizetype(start),
                        unknown.begin() + qsizetype(std::min(unknown.size(), start + kLookupsPerStatement))));
}

std::vector<QVariant> ImportLookups::findIds(const QString &table, const Criteria &criteria)
{
    const DispatchRow *row = ControllerDispatcher::row(table);
    if (!row)
        return {};
    const QString key = answerKey(table, criteria);
    auto it = answers.find(key);
    if (it == answers.end()) {
        query(*row, {&criteria});
        it = answers.find(key);
    }
    if (it->second.refused)
        controllers::throwReadRefused(*row->table);
    return it->second.ids;
}

void ImportLookups::query(const DispatchRow &row, const std::vector<const Criteria *> &list)
{
    const TableSpec &table = *row.table;
    std::vector<bool> wanted(table.columns.size(), false);
    wanted[0] = true; // id
    // Per lookup: the columns it compares (index, value); names outside the table compare nothing.
    std::vector<std::vector<std::pair<int, QVariant>>> compared;
    QString condition;
    for (const Criteria *criteria : list) {
        std::vector<std::pair<int, QVariant>> columns;
        for (const auto &[name, value] : *criteria) {
            const int index = columnIndex(table, name);
            if (index < 0 || table.columns[std::size_t(index)].type == ColumnType::ByteArray)
                continue;
            wanted[std::size_t(index)] = true;
            columns.emplace_back(index, value);
        }
        compared.push_back(std::move(columns));
        const std::vector<QString> conditions = controllers::findConditions(table, *criteria);
        if (!condition.isEmpty())
            condition += QStringLiteral(" OR ");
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
    if (row.privilegesChecked)
        controllers::addPermissionColumns(table, wanted);

    const mysqlpp::StoreQueryResult rows =
        controllers::select(context, table, wanted, {QLatin1Char('(') + condition + QLatin1Char(')')});

    std::set<qlonglong> readable;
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
        Answer answer;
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
            if (row.privilegesChecked && !readable.count(id))
                answer.refused = true;
            answer.ids.push_back(QVariant(id));
        }
        answers[answerKey(row.name, *list[k])] = std::move(answer);
    }
}
