#pragma once

// How a save addresses its row: kind 0 inserts a new row, kind 1 updates the row of the
// object's id. Ids are 64-bit everywhere, the value included.

#include <QString>

class Persistent;
namespace mysqlpp {
class SimpleResult;
}

class KeyCondition
{
public:
    explicit KeyCondition(int kind);
    KeyCondition(int kind, QString attribute, qlonglong value);

    int getKind() const;
    QString getAttribute() const;
    qlonglong getValue() const;

private:
    int kind;
    QString attribute;
    qlonglong value;
};

bool hasId(Persistent *object);
// Decided before anything changes: kind 0 without id, else kind 1 on "id".
KeyCondition getKeyCondition(Persistent *object);
// One clock reading (to the second): create_tist for a new object, mut_tist always.
void setTimestamps(Persistent *object);
// After the statement ran: a new object takes the insert id (all 64 bits).
void afterInsertOrUpdate(Persistent *object, KeyCondition keyCondition, mysqlpp::SimpleResult result);
