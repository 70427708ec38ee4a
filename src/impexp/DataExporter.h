#pragma once

#include "ImpExpMetaInfo.h"

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class DataSet;
class DatabaseContext;
class ExportOptions;
class Persistent;
class ExportStrategy;
class ImpExpSchema;
class QIODevice;

// The driver of an export: opens the target, builds the schemas and the meta information and
// hands them to the writer. Holds the per-table export rules.
class DataExporter : public QObject
{
    Q_OBJECT
public:
    DataExporter();
    ~DataExporter() override;

    // Full format.
    virtual void exportToFile(DatabaseContext *ctx, QString fileName, DataSet *dataSet);
    // Written under a temporary name and put in place only when the whole export succeeded: a
    // failed export leaves an earlier file of that name as it was. Null options: full format.
    virtual void exportToFile(DatabaseContext *ctx, QString fileName, DataSet *dataSet, ExportOptions *options);
    virtual void exportToDevice(DatabaseContext *ctx, QIODevice *device, DataSet *dataSet);
    // Opens the device write-only and leaves it open; it stays the caller's.
    virtual void exportToDevice(DatabaseContext *ctx, QIODevice *device, DataSet *dataSet, ExportOptions *options);
    virtual void writeData(DatabaseContext *ctx, QIODevice *device, ImpExpMetaInfo meta,
                           std::map<QString, ImpExpSchema *> schemas, DataSet *dataSet, ExportOptions *options) = 0;
    // The table's own rules or the default ones; never null, owned by the exporter.
    virtual ExportStrategy *getExportStrategy(QString entityDBName);
    // Gives the table rules of its own (an export that writes fewer columns of it); takes the
    // strategy, one held for the table before is deleted.
    void setExportStrategy(QString entityDBName, ExportStrategy *strategy);

    // A new, empty data set; the caller owns it.
    DataSet *createDataSet();
    // One tuple of the object's entity: its attribute values less those its table's rules leave
    // out, its id as the database id. The object stays the caller's.
    void addInstance(DatabaseContext *ctx, DataSet *dataSet, Persistent *object);
    void addInstances(DatabaseContext *ctx, DataSet *dataSet, const std::vector<Persistent *> &objects);

    // From the database's one DataModelInfo row and the current time.
    ImpExpMetaInfo createMetaInformation(DatabaseContext *ctx);

private:
    std::unique_ptr<ExportStrategy> defaultExportStrategy;
    std::map<QString, std::unique_ptr<ExportStrategy>> exportStrategies;
};
