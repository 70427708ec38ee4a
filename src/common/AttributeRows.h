#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QModelIndex>
#include <QString>
#include <QVariant>

// What entity objects and search models share as item models whose rows are their attributes.

// Takes one attribute's value in the type the object keeps it in, with no QVariant between: the
// write path of a save reads every column through this (readAttribute).
class AttributeReader
{
public:
    virtual void null() = 0;
    virtual void value(qlonglong value) = 0;
    virtual void value(int value) = 0;
    virtual void value(double value) = 0;
    virtual void value(bool value) = 0;
    virtual void value(const QString &value) = 0;
    virtual void value(QDate value) = 0;
    virtual void value(const QDateTime &value) = 0;
    virtual void value(const QByteArray &value) = 0;

protected:
    ~AttributeReader() = default;
};

// A getter on a null attribute is a program error: report it and end the process with -1.
[[noreturn]] void abortOnNullAttribute(const char *className, const char *attribute);

// setData with a role other than Qt::EditRole, or an invalid index.
void reportSetDataElseCase(const char *className, int role);

// Right-aligned rows whose display and edit value is the attribute's value.
template <class Value>
QVariant attributeRowData(const QModelIndex &index, int role, Value attributeValue)
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::DisplayRole:
    case Qt::EditRole:
        return attributeValue(index.row());
    default:
        return QVariant();
    }
}

// A value of an attribute map (toMap, the import) in the attribute's type. Dates may come as
// text in the program's date format.
template <class T>
T mapAttribute(const QVariant &value)
{
    return value.value<T>();
}

template <>
QDate mapAttribute<QDate>(const QVariant &value);
