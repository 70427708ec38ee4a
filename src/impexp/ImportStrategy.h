#pragma once

// The rules of one table for the import: the checks and completions of a line before its
// references are resolved, whether its rows are always inserted, and the work after the write.
// Strategies keep nothing between calls; the importer makes one object per table and owns it.
// The table strategies (<Entity>ImportStrategy) are generated from model/imports.toml: each is an
// ImportStrategySpec (its mandatory columns, defaults, flags) over the run-time below.

#include <QObject>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class AttributeDescription;
class DataSet;
class DataTuple;
class DatabaseContext;
class ImportResult;
struct ImportStrategySpec;

class ImportStrategy : public QObject
{
    Q_OBJECT
public:
    ImportStrategy();
    ~ImportStrategy() override;

    // Before resolution: checks the line and completes it in place; refusals are ImportExceptions.
    virtual void checkAndConvertBeforeResolve(DatabaseContext *context, DataSet *dataSet, DataTuple *tuple,
                                              ImportResult *result);
    // The table's rows are inserted as new rows, never matched or compared.
    virtual bool insertAlways(DatabaseContext *context, DataSet *dataSet, DataTuple *tuple, ImportResult *result);
    // Inside the import's transaction, after every row was written.
    virtual void postProcessAfterWrite(DatabaseContext *context, DataSet *dataSet, DataTuple *tuple,
                                       ImportResult *result);
    virtual bool isTechnicalAttribute(AttributeDescription *attribute);
    // Extension points nothing calls.
    virtual QVariant valueHook();
    virtual bool flagHook();
    // A value converted by the attribute's Qt type ("int", "QString", "qlonglong", "QDate" in ISO
    // form, "QDateTime" in ISO form); null for a reference or a text that does not read. Another type
    // throws Exception "Nicht unterstützter Datentyp".
    virtual QVariant checkAndConvertValue(AttributeDescription *attribute, QVariant value, void *argument);
    virtual QVariant convertValue(AttributeDescription *attribute, QVariant value, void *argument);
    virtual void checkConvertedValue(AttributeDescription *attribute, QVariant convertedValue, void *argument);
    // After the import's commit: work whose statements commit by themselves (server accounts). A
    // failure is reported as a warning of the result; the data stay committed.
    virtual void postProcessAfterCommit(DatabaseContext *context, DataSet *dataSet, DataTuple *tuple,
                                        ImportResult *result);
    // The rules of a generated table strategy as data; null for the others.
    virtual const ImportStrategySpec *specification() const;

    // "Attribut nicht angegeben" unless the cell of the attribute holds a value.
    static void checkMandatoryAttribute(DataTuple *tuple, const QString &attributeName);
    // "Verweis nicht angegeben" when a cell of the reference's key columns (prefix "reference.") is NULL.
    static void checkMandatoryReference(DataTuple *tuple, const QString &referenceName);
};

// The behaviour every table shares ("id", "create_tist" and "mut_tist" are technical); the base of
// every table strategy and the importer's strategy for a table without one.
class PersistentImportStrategy : public ImportStrategy
{
public:
    bool isTechnicalAttribute(AttributeDescription *attribute) override;
};

// Drops the lines of its table: takes the tuple out of the data set and deletes it.
class IgnoreImportStrategy : public PersistentImportStrategy
{
public:
    void checkAndConvertBeforeResolve(DatabaseContext *context, DataSet *dataSet, DataTuple *tuple,
                                      ImportResult *result) override;
};

// One generated table strategy as data: what the family checks and completes.
struct ImportStrategySpec
{
    struct Mandatory
    {
        const char *column;
        bool reference; // checkMandatoryReference, else checkMandatoryAttribute
    };

    const char *table;    // "Wettbewerb"
    const char *location; // "WettbewerbImportStrategy"
    std::vector<Mandatory> mandatory;
    // Lines of the table only for "root" (refused before anything is written).
    bool rootOnly = false;
    // The import time goes into the column import_tist.
    bool importTist = false;
    // Values for columns the file does not have at all.
    std::vector<std::pair<const char *, QVariant>> defaults = {};
    // The reference to the owning club: a line matched to a row of another club is refused.
    const char *ownerReference = "";

    // The family's checks, in order: the table ("Technischer Fehler" for a line of another one),
    // the user for a root-only table, the mandatory columns.
    void check(DatabaseContext *context, DataTuple *tuple) const;
    // The family's completions: the defaults, the import time.
    void complete(DataTuple *tuple) const;
};

namespace importstrategies {

// One new strategy per table that has one ("DataModelInfo" and "DatenbankVerbindung": an
// IgnoreImportStrategy each); the caller owns them. Generated.
std::vector<std::pair<QString, ImportStrategy *>> createStrategies();
// Whether the column of the table holds a secret that no dump or message shows (generated from
// the controllers' masked columns).
bool isMaskedColumn(const QString &table, const QString &column);

} // namespace importstrategies
