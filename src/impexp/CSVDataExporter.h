#pragma once

#include "DataExporter.h"
#include "ImpExpFormat.h"

#include <QDir>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <set>
#include <vector>

class DataExportColumn;
class DataTuple;
class ExportAttributePath;
class ExportBlock;
class ExportConverter;
class ExportTokenTable;
class QTextStream;

// Writes the import/export CSV file: UTF-8 with byte-order mark, lines ending in one LF; the
// meta lines, then one block per table in ascending table name (full format), or the chosen
// columns of a list export. Values are read fresh from the database; BLOB values go into files
// beside the CSV file. Serves one export at a time.
class CSVDataExporter : public DataExporter
{
    Q_OBJECT
public:
    CSVDataExporter();
    ~CSVDataExporter() override;

    // The device stays open and the caller's; so do the schemas.
    void writeData(DatabaseContext *ctx, QIODevice *device, ImpExpMetaInfo meta,
                   std::map<QString, ImpExpSchema *> schemas, DataSet *dataSet, ExportOptions *options) override;

    // Columns of one table's block: line specifier and table name as the options say, then the
    // chosen columns or one per path of each exported attribute. Returns their paths in order.
    std::vector<ExportAttributePath *> initializeExportColumns(ExportBlock *block, DatabaseContext *ctx,
                                                               ImpExpSchema *schema, ExportOptions *options);
    void convertColumns(ExportBlock *block, DatabaseContext *ctx, ImpExpSchema *schema);
    // Fills the data columns: every value path of the table in one statement per id batch, each
    // BLOB one row at a time into its file in the directory of the file being written.
    void fetchData(ExportBlock *block, DatabaseContext *ctx, ImpExpSchema *schema, DataSet *dataSet,
                   std::vector<ExportAttributePath *> paths, QIODevice *file);
    static QString valueToText(QVariant value);
    // Writes the BLOB into its file and gives the file name; an invalid QVariant (empty token, no
    // file) for NULL and for zero bytes. A name taken earlier in this export (without regard to
    // case) gets "_" and the row's id before its suffix. Throws when the file cannot be written.
    QVariant writeBlobFile(QDir directory, DatabaseContext *ctx, DataTuple *row, QString attributeDBName,
                           QVariant value);

    void writeMetaInformation(DatabaseContext *ctx, QTextStream *stream, ImpExpMetaInfo meta, ExportOptions *options);
    // The header line of the schema's table as its block would begin (in the full format the
    // schema line), when there are no options or their schema line is asked for.
    void writeSchemaLine(DatabaseContext *ctx, QTextStream *stream, ImpExpSchema *schema, ExportOptions *options);
    // The finished block of the schema's table; the caller owns it.
    ExportBlock *createExportBlock(DatabaseContext *ctx, ImpExpSchema *schema, DataSet *dataSet,
                                   ExportOptions *options, QIODevice *file);
    void writeBlock(DatabaseContext *ctx, ExportBlock *block, QTextStream *stream, ExportOptions *options);
    void writeTokenTable(DatabaseContext *ctx, ExportTokenTable *table, QTextStream *stream);
    void writeLine(QTextStream &stream, std::vector<QString> tokens);

private:
    // A table written whole whose columns are plain values (or the writer's fixed texts) goes
    // from the server's rows straight into the file, row by row, to the bytes the block would
    // give. False, nothing written, when the block needs the general way.
    bool writeWholeTable(DatabaseContext *ctx, ExportBlock *block, ImpExpSchema *schema, DataSet *dataSet,
                         QIODevice *device, QTextStream *stream);
    void writeFlatBlock(DatabaseContext *ctx, const std::vector<DataExportColumn *> &columns, int lastRow,
                        QTextStream *stream);
    qlonglong maxStatementBytes(DatabaseContext *ctx);
    QString uniqueBlobFileName(QString name, DataTuple *row);

    ImpExpFormat format;
    // What the column set-up makes for a block; released when the next export starts or the
    // exporter goes.
    std::vector<std::unique_ptr<ExportAttributePath>> madePaths;
    std::vector<std::unique_ptr<ExportConverter>> madeConverters;
    // Per export: the BLOB file names taken (lower case), the server's statement limit.
    std::set<QString> blobFileNames;
    qlonglong statementLimit = 0;
};
