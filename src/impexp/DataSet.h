#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <set>
#include <vector>

class DataTuple;
class DatabaseContext;
class ImpExpSchema;

// The contents of one import/export file in memory: the rows of every table in the order added,
// the tables an export writes with all their database rows, and the schemas of an import's tables.
// Owns its rows (each once, however often it was added) and the schemas handed to it; destroying
// it allocates nothing, so it may go while an allocation failure unwinds. Every walk runs in
// ascending table name.
class DataSet
{
public:
    DataSet();
    ~DataSet();
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    // Takes the row; a row added twice is held twice (and deleted once). When it throws, the row
    // stays the caller's.
    void addTuple(QString entityDBName, DataTuple *tuple);
    std::vector<DataTuple *> getTuples(QString entityDBName) const;
    std::vector<DataTuple *> getAllTuples() const;
    // Takes every occurrence of the row out and hands it back to the caller; a table left without
    // rows is forgotten with its schema.
    void removeTuple(DataTuple *tuple);
    std::set<QString> getEntityDBNames() const { return entityDBNames; }

    void addCompleteEntity(QString entityDBName);
    bool isCompleteEntity(QString entityDBName) const;
    std::set<QString> getCompleteEntities() const { return completeEntities; }

    // Replaces the whole map and takes the schemas; those no longer held are deleted.
    void setSchemas(std::map<QString, ImpExpSchema *> schemas);
    ImpExpSchema *getSchema(QString entityDBName) const;

    void saveOriginalContents();
    void printStructure(DatabaseContext *ctx) const;
    void printData(DatabaseContext *ctx) const;

    // The table's rows whose cells hold every value, database id and row the three maps name.
    std::vector<DataTuple *> getTuplesByContent(DatabaseContext *ctx, QString entityDBName,
                                                std::map<QString, QVariant> pathKeyToValue,
                                                std::map<QString, QVariant> pathKeyToForeignKey,
                                                std::map<QString, DataTuple *> pathKeyToTuple) const;

private:
    void deleteSchema(ImpExpSchema *schema);
    bool owns(const DataTuple *tuple) const;

    // The one owner of every row held; a row handed back leaves a null entry.
    std::vector<std::unique_ptr<DataTuple>> rows;
    std::set<QString> entityDBNames;
    std::map<QString, std::vector<DataTuple *>> tuplesByEntity;
    std::set<QString> completeEntities;
    std::map<QString, ImpExpSchema *> schemas;
};
