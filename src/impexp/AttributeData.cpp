/*
 * Each setter switches the cell's kind and replaces its variant together, so a getter never reads
 * one kind's data as another. A referenced row is held only as its address and is not owned.
 */
#include "AttributeData.h"

const QVariant &AttributeData::none()
{
    static const QVariant empty;
    return empty;
}

AttributeData::AttributeData(QVariant value) : held(std::move(value)), kind(Kind::Value)
{
}

void AttributeData::setValue(QVariant newValue)
{
    kind = Kind::Value;
    held = std::move(newValue);
}

void AttributeData::setForeignKeyToDatabaseId(QVariant id)
{
    kind = Kind::DatabaseId;
    held = std::move(id);
}

void AttributeData::setForeignKeyToTuple(DataTuple *target)
{
    kind = Kind::Tuple;
    held = QVariant::fromValue(reinterpret_cast<quintptr>(target));
}

void AttributeData::setNull()
{
    kind = Kind::Null;
    held = QVariant();
}
