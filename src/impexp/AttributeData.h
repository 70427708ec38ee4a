#pragma once

#include <QVariant>

class DataTuple;

// One cell of an import/export row: a plain value, a reference to a database row by id, a
// reference to another row of the same data set, or NULL. A value cell may hold an invalid
// QVariant and is still no NULL cell. A row keeps its cells side by side, so a cell is small: one
// variant (the value, the database id, or the referenced row's address) and its kind.
class AttributeData
{
public:
    // A NULL cell.
    AttributeData() = default;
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
    const QVariant &getValue() const { return kind == Kind::Value ? held : none(); }
    const QVariant &getForeignKeyDatabaseId() const { return kind == Kind::DatabaseId ? held : none(); }
    DataTuple *getForeignKeyTuple() const
    {
        return kind == Kind::Tuple ? reinterpret_cast<DataTuple *>(held.value<quintptr>()) : nullptr;
    }

private:
    friend class DataTuple;
    enum class Kind : quint8 { Null, Value, DatabaseId, Tuple };
    static const QVariant &none();

    QVariant held; // the value, the database id or the referenced row, by the kind
    Kind kind = Kind::Null;
    // In a row: the column of the row's table the cell is held under.
    quint32 column = 0;
};
