// The list-model side of Persistent, the same for every entity class; its attributes and
// accessors are generated from the model like those of every other class.
#include "Persistent.h"

QVariant Persistent::data(const QModelIndex &index, int role) const
{
    return attributeRowData(index, role, [this](int row) { return attributeValue(row); });
}

QVariant Persistent::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

Qt::ItemFlags Persistent::flags(const QModelIndex &index) const
{
    // QAbstractListModel::flags would add ItemNeverHasChildren.
    return QAbstractItemModel::flags(index) | Qt::ItemIsEditable;
}

void Persistent::notifyAttributeChanged(int row)
{
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed);
}

const QVariant *Persistent::mapValue(const std::map<QString, QVariant> &map, const QString &key)
{
    auto it = map.find(key);
    return it != map.end() && it->second.isValid() ? &it->second : nullptr;
}

QDate Persistent::mapDate(const QVariant &value)
{
    return mapAttribute<QDate>(value);
}
