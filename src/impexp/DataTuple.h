#pragma once

#include "AttributeData.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <set>

class DatabaseContext;

// One row of an import/export file or one database row that an export writes: its cells by path
// key (an attribute's db name, or reference names and an attribute joined by "."). Owns its cells
// and the copies saved as read; never the rows its reference cells point to.
class DataTuple : public QObject
{
    Q_OBJECT
public:
    // The import's row: no cells, the line of the file it came from.
    DataTuple(QString entityDBName, int lineNumber, int tupleNumber);
    // The export's row: one value cell per entry (an invalid value too), line and tuple number 0.
    DataTuple(QString entityDBName, std::map<QString, QVariant> values, QVariant databaseId);
    ~DataTuple() override;

    QString getEntityDBName() const { return entityDBName; }
    int getLineNumber() const { return lineNumber; }
    int getTupleNumber() const { return tupleNumber; }
    void setDatabaseId(QVariant id) { databaseId = std::move(id); }
    QVariant getDatabaseId() const { return databaseId; }
    void setDuplicateChecked(bool checked) { duplicateChecked = checked; }
    bool isDuplicateChecked() const { return duplicateChecked; }

    std::set<QString> getPathKeys() const;
    bool hasAttributeData(QString pathKey) const;
    // The row's own cell (the caller may change it, never delete it); null when there is none.
    AttributeData *getAttributeData(QString pathKey) const;
    // Each puts a new cell under the path key in place of the one held there.
    void setValue(QString pathKey, QVariant value);
    void setNull(QString pathKey);
    void setForeignKeyToDatabaseId(QString pathKey, QVariant id);
    void setForeignKeyToTuple(QString pathKey, DataTuple *target);
    void removeAttributeData(QString pathKey);

    // Replaces the contents as read by copies of the current cells.
    void saveOriginalContents();
    // The value cells as read, as text; empty before saveOriginalContents.
    std::map<QString, QString> getOriginalValues() const;
    // Value cells and database-id references: what a database row is built from.
    std::map<QString, QVariant> getValueMap() const;

    void print(DatabaseContext *ctx, int level) const;
    void print(DatabaseContext *ctx) const { print(ctx, 1); }

    // The row's address as the log shows it.
    static QString addressText(const DataTuple *tuple);

private:
    void put(const QString &pathKey, AttributeData *cell);

    std::map<QString, std::unique_ptr<AttributeData>> cells;
    std::map<QString, std::unique_ptr<AttributeData>> contentsAsRead;
    QString entityDBName;
    int lineNumber = 0;
    int tupleNumber = 0;
    QVariant databaseId;
    bool duplicateChecked = false;
};
