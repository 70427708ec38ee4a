#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class AttributeDescription;
class DataSet;
class DatabaseContext;
class EntityDescription;
class ForeignKeyGraph;
class ForeignKeyNode;

// The columns of one table in an import/export file: its attributes, and for each reference (or,
// for a schema line, for each column's first link) a foreign-key graph. Owns its graphs.
class ImpExpSchema : public QObject
{
    Q_OBJECT
public:
    explicit ImpExpSchema(EntityDescription *entity);
    ~ImpExpSchema() override;

    // From the data model: a graph per reference, following the referenced import/export keys.
    static ImpExpSchema *createSchemaForEntity(DatabaseContext *ctx, EntityDescription *entity);
    static ForeignKeyGraph *createForeignKeyGraph(DatabaseContext *ctx, AttributeDescription *reference);
    static void addForeignKeyLevel(DatabaseContext *ctx, ForeignKeyGraph *graph, ForeignKeyNode *source,
                                   AttributeDescription *reference, QString pathKey);
    // One schema per table of the data set (its tables with rows and its complete tables),
    // by ascending table name; the caller owns them.
    static std::map<QString, ImpExpSchema *> createSchemas(DatabaseContext *ctx, DataSet *dataSet);
    // From the column headers of one schema line, each split at "." with empty parts kept.
    // Throws Exception when the line does not fit the data model.
    static ImpExpSchema *constructFromAttributePaths(DatabaseContext *ctx, QString entityDBName,
                                                     std::vector<QStringList> paths);

    static QString getPathSeparator();
    // The most links a column of an import key has anywhere in the data model: the export writes
    // no longer column, and the import resolves none.
    static int getLongestKeyPath(DatabaseContext *ctx);
    // The SQL type of the plain attribute the path reaches; empty when the path is not valid.
    static QString getDBTypeOfPath(DatabaseContext *ctx, QString entityDBName, QString path);

    QString getEntityDBName() const;
    bool isAbstract() const;
    std::vector<AttributeDescription *> getAttributes() const;

    bool hasForeignKeyGraph(QString attributeDbName) const;
    ForeignKeyGraph *getForeignKeyGraph(QString attributeDbName) const;
    // Takes ownership (a graph held under that name is deleted).
    void setForeignKeyGraph(QString attributeDbName, ForeignKeyGraph *graph);
    // The graphs stay the schema's.
    std::map<QString, ForeignKeyGraph *> getForeignKeyGraphs() const;

    std::multimap<QString, QStringList> getAllPaths() const;
    std::vector<QStringList> getPathsOfAttribute(QString attributeDbName) const;
    void printStructure(DatabaseContext *ctx) const;

private:
    EntityDescription *entity;
    std::map<QString, ForeignKeyGraph *> graphs;
};
