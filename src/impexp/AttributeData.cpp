#include "AttributeData.h"

const QVariant &AttributeData::none()
{
    static const QVariant empty;
    return empty;
}

AttributeData::AttributeData() = default;

AttributeData::AttributeData(QVariant value) : kind(Kind::Value), held(std::move(value))
{
}

void AttributeData::setValue(QVariant newValue)
{
    kind = Kind::Value;
    held = std::move(newValue);
    tuple = nullptr;
}

void AttributeData::setForeignKeyToDatabaseId(QVariant id)
{
    kind = Kind::DatabaseId;
    held = std::move(id);
    tuple = nullptr;
}

void AttributeData::setForeignKeyToTuple(DataTuple *target)
{
    kind = Kind::Tuple;
    held = QVariant();
    tuple = target;
}

void AttributeData::setNull()
{
    kind = Kind::Null;
    held = QVariant();
    tuple = nullptr;
}
