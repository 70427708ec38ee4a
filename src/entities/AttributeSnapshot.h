#pragma once

// The values of chosen attribute rows of some objects, put back on request without change
// signals: for a save of several rows whose transaction rolled back, so that the objects lose
// the ids and time stamps the statements gave them and can be saved again.
//
//   AttributeSnapshot vorher;
//   vorher.keep(mitglied, {Persistent::Row::id, Persistent::Row::create_tist, Persistent::Row::mut_tist});
//   try { ...save under a TransactionGuard... } catch (...) { vorher.restore(); throw; }

#include "Persistent.h"

#include <QVariant>
#include <initializer_list>
#include <vector>

class AttributeSnapshot
{
public:
    // The object must outlive restore().
    void keep(Persistent *object, std::initializer_list<int> rows)
    {
        for (int row : rows)
            values.push_back({object, row, object->attributeValue(row)});
    }
    // The kept values, latest first (a row kept twice ends with its first value).
    void restore()
    {
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            it->object->loadAttribute(it->row, it->value);
    }

private:
    struct Value
    {
        Persistent *object;
        int row;
        QVariant value;
    };
    std::vector<Value> values;
};
