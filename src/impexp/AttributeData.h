#pragma once

#include <QVariant>

class DataTuple;

// One cell of an import/export row: a plain value, a reference to a database row by id, a
// reference to another row of the same data set, or NULL. A value cell may hold an invalid
// QVariant and is still no NULL cell.
class AttributeData
{
public:
    // A NULL cell.
    AttributeData();
    explicit AttributeData(QVariant value);

    void setValue(QVariant value);
    void setForeignKeyToDatabaseId(QVariant id);
    // Not owned.
    void setForeignKeyToTuple(DataTuple *target);
    void setNull();

    bool isValue() const { return kind == Kind::Value; }
    bool isNull() const { return kind == Kind::Null; }
    bool isForeignKeyToDatabaseId() const { return kind == Kind::DatabaseId; }
    bool isForeignKeyToTuple() const { return kind == Kind::Tuple; }

    // Each getter returns its field whatever the kind: the empty state for the other kinds.
    QVariant getValue() const { return value; }
    QVariant getForeignKeyDatabaseId() const { return databaseId; }
    DataTuple *getForeignKeyTuple() const { return tuple; }

private:
    enum class Kind { Null, Value, DatabaseId, Tuple };
    void reset(Kind newKind);

    Kind kind = Kind::Null;
    QVariant databaseId;
    DataTuple *tuple = nullptr;
    QVariant value;
};
