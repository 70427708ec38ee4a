#include "AttributeData.h"

AttributeData::AttributeData() = default;

AttributeData::AttributeData(QVariant value) : kind(Kind::Value), value(std::move(value))
{
}

void AttributeData::reset(Kind newKind)
{
    kind = newKind;
    databaseId = QVariant();
    tuple = nullptr;
    value = QVariant();
}

void AttributeData::setValue(QVariant newValue)
{
    reset(Kind::Value);
    value = std::move(newValue);
}

void AttributeData::setForeignKeyToDatabaseId(QVariant id)
{
    reset(Kind::DatabaseId);
    databaseId = std::move(id);
}

void AttributeData::setForeignKeyToTuple(DataTuple *target)
{
    reset(Kind::Tuple);
    tuple = target;
}

void AttributeData::setNull()
{
    reset(Kind::Null);
}
