/*
 * Implements the base entity. Each of its three attributes is a value with a separate null flag,
 * reachable through typed accessors and as rows 0–2 of a one-column list model. Every setter first
 * updates the flag and value, then emits dataChanged for its row, then its own signal, so
 * listeners read the new value. setData, the map constructor, copyFrom and clear all write through
 * these setters, and attributeValue and toMap read through the getters, so row numbers stay those
 * of Persistent::Row.
 */
#include "Persistent.h"

#include "DatumsFormat.h"


Persistent::Persistent() = default;

// Example: {"id": 5} gives id 5 and leaves both time stamps null. The setters emit signals here
// too, before anyone can be connected.
Persistent::Persistent(std::map<QString, QVariant> map)
{
    if (auto *v = mapValue(map, QStringLiteral("id")))
        setId(v->toLongLong());
    else
        setIdNull();
    if (auto *v = mapValue(map, QStringLiteral("create_tist")))
        setCreate_tist(v->toDateTime());
    else
        setCreate_tistNull();
    if (auto *v = mapValue(map, QStringLiteral("mut_tist")))
        setMut_tist(v->toDateTime());
    else
        setMut_tistNull();
}

int Persistent::rowCount(const QModelIndex &) const
{
    // One model row per attribute of this class.
    return 3;
}

QVariant Persistent::data(const QModelIndex &index, int role) const
{
    return attributeRowData(index, role, [this](int row) { return attributeValue(row); });
}

bool Persistent::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only edit-role writes to a valid index change anything; every other call is reported and
    // refused.
    if (!index.isValid() || role != Qt::EditRole) {
        reportSetDataElseCase("Persistent", role);
        return false;
    }
    switch (index.row()) {
    case 0:
        // An invalid QVariant nulls the attribute. A valid one is converted, so text that is not a
        // number becomes id 0 rather than null.
        value.isValid() ? setId(value.toLongLong()) : setIdNull();
        return true;
    case 1:
        value.isValid() ? setCreate_tist(value.toDateTime()) : setCreate_tistNull();
        return true;
    case 2:
        value.isValid() ? setMut_tist(value.toDateTime()) : setMut_tistNull();
        return true;
    // Rows past 2 are refused without a report.
    default:
        return false;
    }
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

bool Persistent::hasId() const
{
    return !m_idNull;
}

qlonglong Persistent::getId() const
{
    // Reading a null attribute aborts, so callers check hasId first, as attributeValue does.
    if (m_idNull)
        abortOnNullAttribute("Persistent", "id");
    return m_id;
}

void Persistent::setIdNull()
{
    m_idNull = true;
    notifyAttributeChanged(0);
    emit idChanged(this);
}

void Persistent::setId(qlonglong value)
{
    m_idNull = false;
    m_id = value;
    notifyAttributeChanged(0);
    emit idChanged(this);
}

bool Persistent::hasCreate_tist() const
{
    return !m_create_tistNull;
}

QDateTime Persistent::getCreate_tist() const
{
    if (m_create_tistNull)
        abortOnNullAttribute("Persistent", "create_tist");
    return m_create_tist;
}

void Persistent::setCreate_tistNull()
{
    m_create_tistNull = true;
    notifyAttributeChanged(1);
    emit create_tistChanged(this);
}

void Persistent::setCreate_tist(const QDateTime &value)
{
    m_create_tistNull = false;
    m_create_tist = value;
    notifyAttributeChanged(1);
    emit create_tistChanged(this);
}

bool Persistent::hasMut_tist() const
{
    return !m_mut_tistNull;
}

QDateTime Persistent::getMut_tist() const
{
    if (m_mut_tistNull)
        abortOnNullAttribute("Persistent", "mut_tist");
    return m_mut_tist;
}

void Persistent::setMut_tistNull()
{
    m_mut_tistNull = true;
    notifyAttributeChanged(2);
    emit mut_tistChanged(this);
}

void Persistent::setMut_tist(const QDateTime &value)
{
    m_mut_tistNull = false;
    m_mut_tist = value;
    notifyAttributeChanged(2);
    emit mut_tistChanged(this);
}

QVariant Persistent::attributeValue(int row) const
{
    switch (row) {
    case 0:
        // Checks the null flag before the getter, so it never reaches the abort.
        return hasId() ? QVariant(getId()) : QVariant();
    case 1:
        return hasCreate_tist() ? QVariant(getCreate_tist()) : QVariant();
    case 2:
        return hasMut_tist() ? QVariant(getMut_tist()) : QVariant();
    default:
        return QVariant();
    }
}

QString Persistent::className() const
{
    return QStringLiteral("Persistent");
}

std::map<QString, QVariant> Persistent::toMap() const
{
    // Uses the keys the map constructor reads, so Persistent(p.toMap()) gives back the same values
    // and null flags.
    return {{QStringLiteral("id"), attributeValue(0)},
            {QStringLiteral("create_tist"), attributeValue(1)},
            {QStringLiteral("mut_tist"), attributeValue(2)}};
}

Persistent *Persistent::clone() const
{
    auto *copy = new Persistent();
    // The copy is filled through the setters and so emits its own change signals.
    copy->copyFrom(this);
    return copy;
}

void Persistent::copyFrom(const Persistent *other)
{
    // Each attribute is copied together with its null flag, and all three signals fire even where
    // nothing changes.
    other->hasId() ? setId(other->getId()) : setIdNull();
    other->hasCreate_tist() ? setCreate_tist(other->getCreate_tist()) : setCreate_tistNull();
    other->hasMut_tist() ? setMut_tist(other->getMut_tist()) : setMut_tistNull();
}

void Persistent::clear()
{
    setIdNull();
    setCreate_tistNull();
    setMut_tistNull();
}

void Persistent::notifyAttributeChanged(int row)
{
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed);
}

const QVariant *Persistent::mapValue(const std::map<QString, QVariant> &map, const QString &key)
{
    auto it = map.find(key);
    // A present but invalid entry counts as missing. The returned pointer points into the map and
    // is valid only while the map lives.
    return it != map.end() && it->second.isValid() ? &it->second : nullptr;
}

QDate Persistent::mapDate(const QVariant &value)
{
    // Text that does not parse in datumsFormat gives an invalid QDate.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return QDate::fromString(value.toString(), datumsFormat());
}
