#pragma once

// How one search attribute becomes at most one SQL condition. A search owns every strategy of
// the map it is given and destroys them through this base.

#include "SQLText.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class QueryConditionStrategy
{
public:
    virtual ~QueryConditionStrategy() = default;
    // column is qualified by the table alias; an invalid value (null attribute) appends nothing.
    virtual void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) = 0;
};

// column, operator and the literal of the value converted to the strategy's type ("=" unless
// another operator is given).
template <class T>
class ComparisonQueryConditionStrategy : public QueryConditionStrategy
{
public:
    explicit ComparisonQueryConditionStrategy(QString sqlOperator = QStringLiteral("="))
        : sqlOperator(std::move(sqlOperator))
    {
    }
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override
    {
        if (value.isValid())
            conditions.push_back(column + QLatin1Char(' ') + sqlOperator + QLatin1Char(' ')
                                 + toSqlLiteral(value.value<T>()));
    }

protected:
    QString sqlOperator;
};

class BoolQueryConditionStrategy : public ComparisonQueryConditionStrategy<bool>
{
public:
    using ComparisonQueryConditionStrategy::ComparisonQueryConditionStrategy;
};

class IntQueryConditionStrategy : public ComparisonQueryConditionStrategy<int>
{
public:
    using ComparisonQueryConditionStrategy::ComparisonQueryConditionStrategy;
};

class LongQueryConditionStrategy : public ComparisonQueryConditionStrategy<qlonglong>
{
public:
    using ComparisonQueryConditionStrategy::ComparisonQueryConditionStrategy;
};

class DoubleQueryConditionStrategy : public ComparisonQueryConditionStrategy<double>
{
public:
    using ComparisonQueryConditionStrategy::ComparisonQueryConditionStrategy;
};

class DateQueryConditionStrategy : public ComparisonQueryConditionStrategy<QDate>
{
public:
    using ComparisonQueryConditionStrategy::ComparisonQueryConditionStrategy;
};

class DateTimeQueryConditionStrategy : public ComparisonQueryConditionStrategy<QDateTime>
{
public:
    using ComparisonQueryConditionStrategy::ComparisonQueryConditionStrategy;
};

// "(column IS NULL OR column op date)": keeps the rows without a date too.
class DateNullQueryConditionStrategy : public ComparisonQueryConditionStrategy<QDate>
{
public:
    using ComparisonQueryConditionStrategy::ComparisonQueryConditionStrategy;
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;
};

// LIKE by default; the suffix ("%") goes inside the literal after the text. A blank text
// appends nothing.
class StringQueryConditionStrategy : public QueryConditionStrategy
{
public:
    StringQueryConditionStrategy();
    explicit StringQueryConditionStrategy(QString suffix);
    StringQueryConditionStrategy(QString suffix, QString sqlOperator);
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;

private:
    QString suffix;
    QString sqlOperator;
};

// Never restricts the search.
class TrueQueryConditionStrategy : public QueryConditionStrategy
{
public:
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;
};
