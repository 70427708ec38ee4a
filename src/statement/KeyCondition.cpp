/*
 * Decides how a save addresses its row, stamps the object's times and, once the statement has run,
 * gives a new object its insert id. getKeyCondition and setTimestamps both test hasId, so both
 * must run before afterInsertOrUpdate sets the id; otherwise a new object loses its create_tist
 * and is treated as an update.
 */
#include "KeyCondition.h"

#include "LocalClock.h"
#include "Persistent.h"

#include <iostream>
#include <mysql++.h>
#include <utility>

// Kind-only condition: empty attribute and value 0, as an insert uses it.
KeyCondition::KeyCondition(int kind) : kind(kind), value(0)
{
}

KeyCondition::KeyCondition(int kind, QString attribute, qlonglong value)
    : kind(kind), attribute(std::move(attribute)), value(value)
{
}

int KeyCondition::getKind() const
{
    return kind;
}

QString KeyCondition::getAttribute() const
{
    return attribute;
}

qlonglong KeyCondition::getValue() const
{
    return value;
}

bool hasId(Persistent *object)
{
    return object->hasId();
}

KeyCondition getKeyCondition(Persistent *object)
{
    if (!object->hasId())
        return KeyCondition(0);
    return KeyCondition(1, QStringLiteral("id"), object->getId());
}

void setTimestamps(Persistent *object)
{
    // One reading, so a new object's create_tist and mut_tist are equal.
    const QDateTime now = currentLocalSecond();
    if (!object->hasId())
        object->setCreate_tist(now);
    object->setMut_tist(now);
}

void afterInsertOrUpdate(Persistent *object, KeyCondition keyCondition, mysqlpp::SimpleResult result)
{
    // A failed result is only reported on stderr; nothing throws here.
    if (!result)
        std::cerr << "afterInsertOrUpdate says: Query not successful." << std::endl;
    // Decided by the kind fixed before the statement ran, not by hasId at this point.
    if (keyCondition.getKind() == 0)
        object->setId(qlonglong(result.insert_id()));
}
