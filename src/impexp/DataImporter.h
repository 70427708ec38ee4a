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
#include <array>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class DataSet;
class DataTuple;
class DatabaseContext;
class Exception;
class ForeignKeyEdge;
class ForeignKeyNode;
class ImportLookups;
class ImportResult;
class ImportStrategy;
class QFile;
struct TableSpec;

class DataImporter : public QObject
{
    Q_OBJECT
public:
    DataImporter();
    ~DataImporter() override;

    // Takes the file name; the returned result belongs to the caller.
    virtual ImportResult *import(DatabaseContext *context, const QString &fileName);
    // Takes the file object over (deleted when the call ends, also by an exception). Running out
    // of memory before the commit is refused as outOfMemory says, with nothing written.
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
    // Values a spreadsheet shortened are refused, every such line in one refusal: a new club or
    // member whose number is another's without its leading zeros ("31" beside "031", member "7"
    // beside "007" of the same club), a new member's club-internal number of fewer than three
    // characters, a matched row's text that is the stored one without its zeros ("1067" for "01067").
    void checkDroppedLeadingZeros(DataSet *dataSet);
    void writeToDatabase(DataSet *dataSet, QFile *importFile, ImportResult *result);
    void updateForeignReferences(DataSet *dataSet);
    void postProcessAfterWrite(DataSet *dataSet);
    void postProcessAfterWrite(DataSet *dataSet, DataTuple *tuple);
    void postProcessAfterCommit(DataSet *dataSet);

    // The refusal of a file the memory does not hold: nothing was imported.
    static Exception outOfMemory(const QString &fileName);
    // What the import of a file of that size holds at most (the benchmarks measure 13 to 18 times
    // its size), and the largest file whose import fits in what the process may still take (-1:
    // nothing bounds it).
    static qint64 memoryNeeded(qint64 fileSize);
    static qint64 largestFileThatFits();
    // The name the memory refusals give the file: the one the user chose (the archive of a CSV
    // file unpacked from it). The file's own name unless set.
    void setChosenFileName(const QString &name);

    // The file's data-model version against the database's; Exception when they differ or one is missing.
    static void checkDataModelVersion(DatabaseContext *context, ImpExpMetaInfo metaInfo);

    // The value of a cell as error texts and dumps show it: a secret column's value hidden.
    static QString shownValue(const DataTuple *tuple, const QString &pathKey, const QString &text);

    // How to keep a spreadsheet from dropping the leading zeros of a file's values.
    static QString spreadsheetAdvice();

signals:
    void statusChanged(QString status);

protected:
    // Whether a message of the location and level would be written anywhere (asked once per
    // import): traces of single rows are built only when someone reads them.
    bool traced(const QString &location, int level);
    void log(int level, const QString &text);
    // The file as the memory refusals name it (setChosenFileName).
    QString chosenName(const QFile *file) const;
    // The text of running out of memory after the commit (%1: the file).
    static QString memoryAfterCommit();

    ImportResult *result = nullptr;
    DatabaseContext *context = nullptr;

private:
    ImportResult *importFile(DatabaseContext *context, QFile *file, bool &committed);
    void forgetRun();
    // Refuses, before a line is read, a file whose import would need more than the process may
    // still take.
    void refuseWhatTheMemoryCannotHold(const QFile *file);
    // The largest picture the save stores under the server's max_allowed_packet, asked once per
    // import; counted as escapedLength counts the bytes.
    qint64 largestPicture();
    [[noreturn]] void refusePictureSize(const QString &path, qint64 size, qint64 bound);
    // The rows of one table by the values of some of their plain cells (reference resolution).
    struct KeyIndex
    {
        std::vector<QString> names;
        std::unordered_map<std::size_t, std::vector<DataTuple *>> rows;
    };
    // A node of a reference graph as resolution walks it, taken from the graph once per import.
    struct NodeInfo
    {
        std::vector<ForeignKeyEdge *> edges;
        std::vector<QString> edgeKeys;       // the edges' path keys
        std::vector<QString> edgeAttributes; // the reference attributes they follow
        std::vector<QString> attributeKeys;  // node path key + "." + attribute
        std::vector<QString> attributeNames; // the plain key attributes' db names
    };
    const NodeInfo &nodeInfo(ForeignKeyNode *node);
    // The root nodes of the schema's graphs, by ascending attribute db name.
    const std::vector<std::pair<QString, ForeignKeyNode *>> &roots(DataSet *dataSet, const QString &table);
    bool nodeDone(ForeignKeyNode *node, DataTuple *tuple);
    bool childrenNull(DataTuple *tuple, ForeignKeyNode *node);
    // The database lookups the open tuples (by ascending tuple number) from the given position on
    // will need in this pass.
    void prefetchLookups(DataSet *dataSet, const std::vector<DataTuple *> &open, std::size_t from);
    void collectLookups(DataTuple *tuple, ForeignKeyNode *node, bool root,
                        std::map<QString, std::vector<std::vector<std::pair<QString, QVariant>>>> &wanted,
                        std::unordered_set<std::size_t> &wantedHashes);
    bool databaseCriteria(DataTuple *tuple, ForeignKeyNode *node, std::vector<std::pair<QString, QVariant>> &criteria);
    bool impExpKeyCriteria(DataTuple *tuple, std::vector<std::pair<QString, QVariant>> &criteria, bool &searchable);
    std::size_t keyHash(DataTuple *tuple, bool &comparable);
    // The db names of the table's import-key attributes; "Kein Import/Export-Schluessel vorhanden"
    // for a table without.
    const std::vector<QString> &keyNames(const DataTuple *tuple);
    bool sameKey(DataTuple *a, DataTuple *b);
    std::vector<QString> writeOrder(DataSet *dataSet);
    void checkOwners(DataSet *dataSet);
    static QString withoutLeadingZeros(const QString &text);
    // The condition that the table's column without its leading zeros is one of the texts (given
    // without theirs); the server drops any number of them.
    static QString withoutLeadingZerosIn(const TableSpec &table, const QString &column,
                                         const std::vector<QString> &texts);
    // One line a spreadsheet shortened, as the refusal tells it: in a sentence, and in a few words
    // for the list of the lines after the first.
    struct DroppedZeros
    {
        int line;
        QString title;
        QString text;
        QString brief;
        // Where the database holds the shorter value (stored before these checks): the form that
        // corrects the stored row; empty where the file's value is the shorter one.
        QString correctedIn = {};
    };
    void checkDroppedLeadingZerosOfClubs(DataSet *dataSet, std::vector<DroppedZeros> &found);
    void checkDroppedLeadingZerosOfMembers(DataSet *dataSet, std::vector<DroppedZeros> &found);
    void checkDroppedLeadingZerosOfMatchedRows(DataSet *dataSet, std::vector<DroppedZeros> &found);
    // The reference attributes of the rows that are not resolved, in the rows' order.
    std::vector<std::pair<DataTuple *, ForeignKeyEdge *>> unresolvedReferences(DataSet *dataSet,
                                                                              const std::vector<DataTuple *> &tuples);
    static QString unresolvedMessage(DataTuple *tuple, ForeignKeyEdge *edge);
    // The references of the unresolved rows that the database holds with leading zeros the file's
    // value lacks ("31" for club "031"), by row and reference path key: the hint to add to their messages.
    std::map<std::pair<const DataTuple *, QString>, QString>
    droppedZerosOfReferences(const std::vector<std::pair<DataTuple *, ForeignKeyEdge *>> &unresolved);

    ImportStrategy *defaultStrategy;
    std::map<QString, ImportStrategy *> strategies;
    std::unique_ptr<ImportLookups> lookups;
    std::map<std::pair<QString, int>, bool> traceDecisions;
    int ownTraces[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The pass under way: its open tuples, the tuple visited, the lookups it sent one by one.
    DataSet *passDataSet = nullptr;
    const std::vector<DataTuple *> *passOpen = nullptr;
    std::size_t passTuple = 0;
    int passMisses = 0;
    bool passPrefetched = false;
    // The SQL type of a column path, by table and path.
    // Per table the SQL type of each path met (empty: no conversion), in the order met.
    std::map<QString, std::vector<std::pair<QString, QString>>> pathTypes;
    // Per node and set of plain key cells given, the node's table's tuples by those cells' values.
    std::map<std::pair<const ForeignKeyNode *, quint64>, std::unique_ptr<KeyIndex>> keyIndexes;
    std::unordered_map<const ForeignKeyNode *, NodeInfo> nodeInfos;
    // The nodes last asked for, by a few bits of their address, in front of nodeInfos.
    std::array<std::pair<const ForeignKeyNode *, const NodeInfo *>, 64> recentNodes{};
    std::map<QString, std::vector<std::pair<QString, ForeignKeyNode *>>> rootsByTable;
    QString lastRootsTable; // and its entry of rootsByTable, asked for last
    const std::vector<std::pair<QString, ForeignKeyNode *>> *lastRoots = nullptr;
    std::map<QString, std::vector<QString>> keyNamesByTable;
    qint64 pictureBound = -1;
    QString chosenFileName;
};
