#pragma once

// One import from the opened file to the commit: the file is read into a DataSet, its values
// converted to their types, its picture files checked, every line handed to its table's strategy,
// its references resolved, every row matched to the database row it overwrites, duplicates looked
// for; then, in one transaction of the import's own context, every row is written, references to
// new rows filled in, the strategies' post-processing run and the whole committed. Work whose
// statements commit by themselves (server accounts) runs after the commit; its failures become
// warnings of the result. The first error ends the import as an exception; nothing is written then.
// Database reads are made in batches per table (ImportLookups), rows inserted in multi-row
// statements per table (ImportWriter). Abstract in reading: CSVDataImporter reads the exchange file.

#include "ImpExpMetaInfo.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class DataSet;
class DataTuple;
class DatabaseContext;
class Exception;
class ForeignKeyNode;
class ImportLookups;
class ImportResult;
class ImportStrategy;
class QFile;

class DataImporter : public QObject
{
    Q_OBJECT
public:
    DataImporter();
    ~DataImporter() override;

    // Takes the file name; the returned result belongs to the caller.
    virtual ImportResult *import(DatabaseContext *context, const QString &fileName);
    // Takes the file object over (deleted when the call ends, also by an exception).
    virtual ImportResult *import(DatabaseContext *context, QFile *file);
    // The meta lines of a file it opens itself; the caller keeps the file object.
    virtual ImpExpMetaInfo extractMetaInformation(DatabaseContext *context, QFile *file) = 0;
    // The whole opened file as a new data set with a schema per table (the caller owns it).
    virtual DataSet *readContents(QFile *file) = 0;

    // The strategy of the table, or the default one; never null.
    ImportStrategy *getImportStrategy(const QString &entityDBName);
    DatabaseContext *getDatabaseContext();
    void addError(const Exception &error);

    // The steps, in the order of the import.
    void preprocess(DataSet *dataSet, QFile *file);
    void checkAndConvertRawTypes(DataSet *dataSet);
    void checkAndConvertRawTypesOfTuple(DataTuple *tuple);
    QVariant checkAndConvertRawValue(DataTuple *tuple, QString path, QString sqlType, QVariant raw);
    void checkBLOBs(DataSet *dataSet, QFile *importFile);
    void loadBLOBs(DataTuple *tuple, QFile *importFile);
    void unloadBLOBs(DataTuple *tuple);
    void checkAndConvertBeforeResolve(DataSet *dataSet);
    // A code-value reference given by name alone gets the code type's name.
    static void fillCodeTypeName(DataTuple *tuple, QString attributePath, QString codeTypeName);
    void resolveReferences(DataSet *dataSet);
    bool resolveTuple(DataSet *dataSet, DataTuple *tuple);
    bool isTupleFinished(DataSet *dataSet, DataTuple *tuple);
    std::vector<ForeignKeyNode *> processNode(DataSet *dataSet, DataTuple *tuple, ForeignKeyNode *node, bool root);
    bool isNodeFinished(ForeignKeyNode *node, DataTuple *tuple);
    std::vector<QString> generateErrorInformation(DataSet *dataSet, std::vector<DataTuple *> tuples);
    std::vector<ForeignKeyNode *> resolveNode(DataSet *dataSet, DataTuple *tuple, ForeignKeyNode *node);
    bool resolveNullChildren(DataTuple *tuple, ForeignKeyNode *node);
    std::vector<QVariant> findMatchesOnDatabase(DataTuple *tuple, ForeignKeyNode *node);
    std::vector<DataTuple *> findMatchesInImportData(DataSet *dataSet, DataTuple *tuple, ForeignKeyNode *node);
    void deleteChildren(DataTuple *tuple, ForeignKeyNode *node);
    void mapToDatabaseTuples(DataSet *dataSet);
    bool hasReferencesToUnprocessedTuples(DataTuple *tuple);
    std::vector<QVariant> searchByImpExpKey(DatabaseContext *context, DataTuple *tuple);
    void checkForDuplicatesInImportData(DataSet *dataSet);
    bool hasReferencesToUncheckedTuples(DataTuple *tuple);
    std::vector<DataTuple *> findEqualTuples(DataSet *dataSet, DataTuple *tuple);
    void writeToDatabase(DataSet *dataSet, QFile *importFile, ImportResult *result);
    void updateForeignReferences(DataSet *dataSet);
    void postProcessAfterWrite(DataSet *dataSet);
    void postProcessAfterWrite(DataSet *dataSet, DataTuple *tuple);
    void postProcessAfterCommit(DataSet *dataSet);

    // The file's data-model version against the database's; Exception when they differ or one is missing.
    static void checkDataModelVersion(DatabaseContext *context, ImpExpMetaInfo metaInfo);

    // The value of a cell as error texts and dumps show it: a secret column's value hidden.
    static QString shownValue(const DataTuple *tuple, const QString &pathKey, const QString &text);

signals:
    void statusChanged(QString status);

protected:
    // Whether a message of the location and level would be written anywhere (asked once per
    // import): traces of single rows are built only when someone reads them.
    bool traced(const QString &location, int level);
    void log(int level, const QString &text);
    void logAt(const QString &location, int level, const QString &text);

    ImportResult *result = nullptr;
    DatabaseContext *context = nullptr;

private:
    // The rows of one table by the texts of some of their plain cells (reference resolution).
    struct KeyIndex
    {
        std::unordered_map<QString, std::vector<DataTuple *>> rows;
    };
    void prefetchLookups(DataSet *dataSet, const std::map<int, DataTuple *> &open);
    void collectLookups(DataTuple *tuple, ForeignKeyNode *node, bool root,
                        std::map<QString, std::vector<std::map<QString, QVariant>>> &wanted);
    bool databaseCriteria(DataTuple *tuple, ForeignKeyNode *node, std::map<QString, QVariant> &criteria);
    bool impExpKeyCriteria(DataTuple *tuple, std::map<QString, QVariant> &criteria, bool &searchable);
    QString keySignature(DataTuple *tuple, bool &comparable);
    std::vector<QString> writeOrder(DataSet *dataSet);
    void checkOwners(DataSet *dataSet);

    ImportStrategy *defaultStrategy;
    std::map<QString, ImportStrategy *> strategies;
    std::unique_ptr<ImportLookups> lookups;
    std::map<std::pair<QString, int>, bool> traceDecisions;
    // The SQL type of a column path, by table and path.
    std::map<std::pair<QString, QString>, QString> pathTypes;
    // Per table, the tuples by the values of their plain key cells (import-data lookups).
    std::map<QString, std::unique_ptr<KeyIndex>> keyIndexes;
};
