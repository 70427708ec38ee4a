/*
 * Each strategy appends at most one condition for a column, with the value written through the SQL
 * literal helpers. The date variant also keeps rows without a date, and the text variant skips
 * blank input and protects backslashes under LIKE.
 */
#include "QueryConditionStrategy.h"

#include <utility>

namespace {

void appendComparison(std::vector<QString> &conditions, const QString &column, const QString &sqlOperator,
                      const QString &literal)
{
    conditions.push_back(column + QLatin1Char(' ') + sqlOperator + QLatin1Char(' ') + literal);
}

} // namespace

void DateNullQueryConditionStrategy::appendCondition(std::vector<QString> &conditions, QString column, QVariant value)
{
    if (!value.isValid())
        return;
    // With the operator "<=" this gives (c IS NULL OR c <= "yyyy-MM-dd") for a column c.
    conditions.push_back(QLatin1Char('(') + column + QStringLiteral(" IS NULL OR ") + column + QLatin1Char(' ')
                         + sqlOperator + QLatin1Char(' ') + toSqlLiteral(value.toDate()) + QLatin1Char(')'));
}

StringQueryConditionStrategy::StringQueryConditionStrategy()
    : sqlOperator(QStringLiteral("LIKE"))
{
}

StringQueryConditionStrategy::StringQueryConditionStrategy(QString suffix)
    : suffix(std::move(suffix)), sqlOperator(QStringLiteral("LIKE"))
{
}

StringQueryConditionStrategy::StringQueryConditionStrategy(QString suffix, QString sqlOperator)
    : suffix(std::move(suffix)), sqlOperator(std::move(sqlOperator))
{
}

void StringQueryConditionStrategy::appendCondition(std::vector<QString> &conditions, QString column, QVariant value)
{
    if (!value.isValid())
        return;
    QString text = value.toString();
    // Whitespace-only input adds nothing, but text that is not blank keeps its spaces in the
    // pattern.
    if (text.trimmed().isEmpty())
        return;
    // "%" and "_" stay wildcards, but a backslash is LIKE's escape character: doubled, the
    // text still finds itself.
    if (sqlOperator.compare(QLatin1String("LIKE"), Qt::CaseInsensitive) == 0)
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    // The suffix is added after the doubling, so a % suffix stays a wildcard.
    appendComparison(conditions, column, sqlOperator, toSqlLiteral(text + suffix));
}

void TrueQueryConditionStrategy::appendCondition(std::vector<QString> &, QString, QVariant)
{
}
