#pragma once

// How one search attribute becomes at most one SQL condition. A search owns every strategy of
// the map it is given and destroys them through this base.

#include <QString>
#include <QVariant>
#include <vector>

class QueryConditionStrategy
{
public:
    virtual ~QueryConditionStrategy() = default;
    // column is qualified by the table alias; an invalid value (null attribute) appends nothing.
    virtual void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) = 0;
};

// column, operator and the literal of the value converted to the strategy's type.
class BoolQueryConditionStrategy : public QueryConditionStrategy
{
public:
    BoolQueryConditionStrategy();
    explicit BoolQueryConditionStrategy(QString sqlOperator);
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;

private:
    QString sqlOperator;
};

class IntQueryConditionStrategy : public QueryConditionStrategy
{
public:
    IntQueryConditionStrategy();
    explicit IntQueryConditionStrategy(QString sqlOperator);
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;

private:
    QString sqlOperator;
};

class LongQueryConditionStrategy : public QueryConditionStrategy
{
public:
    LongQueryConditionStrategy();
    explicit LongQueryConditionStrategy(QString sqlOperator);
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;

private:
    QString sqlOperator;
};

class DoubleQueryConditionStrategy : public QueryConditionStrategy
{
public:
    DoubleQueryConditionStrategy();
    explicit DoubleQueryConditionStrategy(QString sqlOperator);
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;

private:
    QString sqlOperator;
};

class DateQueryConditionStrategy : public QueryConditionStrategy
{
public:
    DateQueryConditionStrategy();
    explicit DateQueryConditionStrategy(QString sqlOperator);
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;

private:
    QString sqlOperator;
};

class DateTimeQueryConditionStrategy : public QueryConditionStrategy
{
public:
    DateTimeQueryConditionStrategy();
    explicit DateTimeQueryConditionStrategy(QString sqlOperator);
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;

private:
    QString sqlOperator;
};

// "(column IS NULL OR column op date)": keeps the rows without a date too.
class DateNullQueryConditionStrategy : public QueryConditionStrategy
{
public:
    DateNullQueryConditionStrategy();
    explicit DateNullQueryConditionStrategy(QString sqlOperator);
    void appendCondition(std::vector<QString> &conditions, QString column, QVariant value) override;

private:
    QString sqlOperator;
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
