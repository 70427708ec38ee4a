#pragma once

#include <QModelIndex>
#include <QString>
#include <QVariant>

// What every search model shares: the null-getter stop, the report of an unexpected setData,
// and the item-model face of its attribute rows.

// A getter on a null attribute is a program error: report it and end the process with -1.
[[noreturn]] void abortOnNullAttribute(const char *className, const char *attribute);

void reportSetDataElseCase(const QString &className, int role);

inline bool isValidSearchModelIndex(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model() != nullptr;
}

inline bool isEditIndex(const QModelIndex &index, int role)
{
    return isValidSearchModelIndex(index) && role == Qt::EditRole;
}

// Right-aligned rows whose display and edit value is the attribute's value.
template <class Value>
QVariant searchModelData(const QModelIndex &index, int role, Value attributeValue)
{
    if (!isValidSearchModelIndex(index))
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
