/*
 * Writes a data set as UTF-8 CSV with a byte-order mark: optional meta lines, then per schema in
 * map-key order a header line and its rows. initializeExportColumns builds each entity's columns
 * from chosen paths or from the schema's exported attributes, plus optional constant columns.
 * writeWholeTable tries to stream a complete table straight from the server's text rows. Otherwise
 * fetchData fills the columns by row index, writing longblob values as files beside the output,
 * then convertColumns and writeBlock finish the block. madePaths and madeConverters own one
 * entity's paths and converters, while blobFileNames lasts for a whole writeData call so no two
 * files share a name.
 */
#include "CSVDataExporter.h"

#include "ArchiveHelper.h"
#include "AttributeDescription.h"
#include "AttributePathController.h"
#include "DataModelDescription.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "EntityDescription.h"
#include "Exception.h"
#include "ExportAttributePath.h"
#include "ExportBlock.h"
#include "ExportColumn.h"
#include "ExportConverter.h"
#include "ExportOptions.h"
#include "ExportStrategy.h"
#include "ExportTokenTable.h"
#include "ImpExpSchema.h"
#include "MySQLSettingController.h"
#include "SQLToQtConverter.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("CSVDataExporter");
// Room in a packet beside the statement text.
const qlonglong kPacketReserve = 1024;

// A token as the line writer makes it, from UTF-8 bytes: each quote after a backslash, line feeds
// dropped, enclosed in quotes when it holds the separator. The bytes of these characters never
// occur inside a multi-byte UTF-8 sequence.
void appendToken(QByteArray &line, const char *data, std::size_t length)
{
    // The whole token is searched for ';' before escaping, just as writeLine checks after its
    // replacements, because neither a quote nor a line feed is a ';'.
    const bool quoted = std::memchr(data, ';', length) != nullptr;
    if (quoted)
        line += '"';
    const char *end = data + length;
    // Copies the runs between special bytes, writing a quote as backslash and quote and skipping a
    // line feed. Setting run to stop + 1 steps over the special byte, or past the end once stop
    // reached it. a"b, line feed, c becomes a\"bc.
    for (const char *run = data; run < end;) {
        const char *stop = run;
        while (stop < end && *stop != '"' && *stop != '\n')
            ++stop;
        line.append(run, stop - run);
        if (stop < end && *stop == '"')
            line += "\\\"";
        run = stop + 1;
    }
    if (quoted)
        line += '"';
}

void appendToken(QByteArray &line, const QString &text)
{
    // Encoded to UTF-8 first, so both overloads put the same bytes into the line.
    const QByteArray bytes = text.toUtf8();
    appendToken(line, bytes.constData(), std::size_t(bytes.size()));
}

// Digits of a canonical integer ("0", "-12", no leading zero) within the range of int when asked.
bool canonicalInteger(const char *text, std::size_t length, bool intRange)
{
    // An optional leading minus is skipped before the digits are checked.
    std::size_t i = text[0] == '-' ? 1 : 0;
    // Refuses no digits at all, more than 10 digits (int) or 19 (long), and a leading zero such as
    // "007".
    if (length == i || length - i > (intRange ? 10 : 19) || (text[i] == '0' && length > i + 1))
        return false;
    for (std::size_t k = i; k < length; ++k)
        if (text[k] < '0' || text[k] > '9')
            return false;
    // Fewer than 10 digits always fit an int. Exactly 10 are checked by toInt, so "2147483647"
    // passes and "2147483648" goes the QVariant way.
    if (!intRange || length - i < 10)
        return true;
    bool ok = false;
    QByteArray(text, qsizetype(length)).toInt(&ok);
    return ok;
}

// How one value of a path becomes its token, straight from the server's text where that gives
// the same text as the way over QVariant.
enum class ValueKind { Text, Integer, LongInteger, Bool, Date, Other };

// Maps a Qt type name to its fast path. Every other name, such as "double", falls to Other and
// always goes through QVariant.
ValueKind valueKind(const QString &qtType)
{
    if (qtType == QLatin1String("QString"))
        return ValueKind::Text;
    if (qtType == QLatin1String("int"))
        return ValueKind::Integer;
    if (qtType == QLatin1String("qlonglong"))
        return ValueKind::LongInteger;
    if (qtType == QLatin1String("bool"))
        return ValueKind::Bool;
    if (qtType == QLatin1String("QDate"))
        return ValueKind::Date;
    return ValueKind::Other;
}

void appendNumber(QByteArray &line, int value)
{
    // Twelve chars hold any int with its sign and the terminator.
    char digits[12];
    const int n = std::snprintf(digits, sizeof digits, "%d", value);
    line.append(digits, n);
}

bool appendServerDate(QByteArray &line, const char *text, std::size_t length)
{
    // "YYYY-MM-DD" as the program's date form "d.M.yyyy".
    if (length != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int parts[3] = {0, 0, 0};
    const int offsets[3] = {0, 5, 8}, widths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < widths[p]; ++k) {
            const char c = text[offsets[p] + k];
            if (c < '0' || c > '9')
                return false;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    // A zero month or day, or a day past the month's end, returns false, leaving the decision to
    // the QVariant way.
    if (!QDate::isValid(parts[0], parts[1], parts[2]))
        return false;
    // Day and month lose their leading zero and the year is copied as its four digits, so 05 and
    // 03 become "5.3." followed by the year.
    appendNumber(line, parts[2]);
    line += '.';
    appendNumber(line, parts[1]);
    line += '.';
    line.append(text, 4);
    return true;
}

// A null pointer is SQL NULL and leaves an empty token. Every fast path falls back to the
// converter when the server's text does not fit it exactly.
void appendValue(QByteArray &line, ValueKind kind, const QString &qtType, const char *text, unsigned long length)
{
    if (!text)
        return;
    switch (kind) {
    case ValueKind::Text: {
        // The way over QString ends at a NUL and mends broken UTF-8; plain ASCII needs neither.
        std::size_t n = length;
        bool ascii = true;
        for (std::size_t k = 0; k < n; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[k]);
            if (c == 0) {
                n = k;
                break;
            }
            ascii = ascii && c < 0x80;
        }
        if (ascii)
            appendToken(line, text, n);
        else
            appendToken(line, QString::fromUtf8(text, qsizetype(n)));
        return;
    }
    case ValueKind::Integer:
    case ValueKind::LongInteger:
        if (canonicalInteger(text, length, kind == ValueKind::Integer)) {
            line.append(text, qsizetype(length));
            return;
        }
        break;
    case ValueKind::Bool:
        if (length == 1 && (text[0] == '0' || text[0] == '1')) {
            // The server's 1 and 0 become the same words valueToText writes for a bool.
            line += text[0] == '1' ? "true" : "false";
            return;
        }
        break;
    case ValueKind::Date:
        if (appendServerDate(line, text, length))
            return;
        break;
    case ValueKind::Other:
        break;
    }
    // The general way: the server text is converted to the column's Qt type, then to text, then to
    // a token.
    appendToken(line, CSVDataExporter::valueToText(SQLToQtConverter::convert(qtType, text)));
}

} // namespace

CSVDataExporter::CSVDataExporter() = default;

CSVDataExporter::~CSVDataExporter() = default;

void CSVDataExporter::writeData(DatabaseContext *ctx, QIODevice *device, ImpExpMetaInfo meta,
                                std::map<QString, ImpExpSchema *> schemas, DataSet *dataSet, ExportOptions *options)
{
    // Per-call state is reset, so the class can be reused for another file.
    madePaths.clear();
    madeConverters.clear();
    blobFileNames.clear();
    // Zero means not yet read; maxStatementBytes asks the server once per call.
    statementLimit = 0;
    // A picture file must not take the name of the file being written.
    if (auto *file = qobject_cast<QFileDevice *>(device))
        blobFileNames.insert(QFileInfo(file->fileName()).fileName().toLower());

    QTextStream stream(device);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(true);
    ctx->log(kCategory, kLocation, 7, QStringLiteral("Starting to write data..."));
    // Without options every optional part is written.
    if (!options || options->getMetaLines())
        writeMetaInformation(ctx, &stream, meta, options);
    for (auto &entry : schemas) {
        ImpExpSchema *schema = entry.second;
        ctx->log(kCategory, kLocation, 6, QStringLiteral("Writing data for entity ") + schema->getEntityDBName());
        auto block = std::make_unique<ExportBlock>();
        const std::vector<ExportAttributePath *> paths = initializeExportColumns(block.get(), ctx, schema, options);
        // The streaming path goes first. Only when it declines does the entity go the general way
        // of fetch, convert and write.
        if (!writeWholeTable(ctx, block.get(), schema, dataSet, device, &stream)) {
            fetchData(block.get(), ctx, schema, dataSet, paths, device);
            convertColumns(block.get(), ctx, schema);
            writeBlock(ctx, block.get(), &stream, options);
        }
        // The block goes first because its columns point at paths in madePaths, which are cleared
        // right after.
        block.reset();
        madePaths.clear();
        madeConverters.clear();
    }
    ctx->log(kCategory, kLocation, 7, QStringLiteral("Finished writing data."));
    stream.flush();
}

// Returns the columns' paths in column order, constant columns first. Paths made here are owned by
// madePaths and madeConverters; chosen paths stay with the options.
std::vector<ExportAttributePath *> CSVDataExporter::initializeExportColumns(ExportBlock *block, DatabaseContext *ctx,
                                                                            ImpExpSchema *schema,
                                                                            ExportOptions *options)
{
    const QString name = schema->getEntityDBName();
    ctx->log(kCategory, kLocation, 5, QStringLiteral("Starting to initialize export columns for entity ") + name);
    std::vector<ExportAttributePath *> result;
    bool chosen = false;
    std::vector<ExportAttributePath *> chosenPaths;
    if (options) {
        const auto columns = options->getColumns();
        auto it = columns.find(name);
        if (it != columns.end()) {
            chosen = true;
            chosenPaths = it->second;
        }
    }

    // A constant column has a path with no links and a converter that fills in its value.
    // fetchData skips such paths, and the block's conversion fills them.
    auto addFillColumn = [&](const QString &header, const QString &value) {
        madeConverters.push_back(std::make_unique<ConstantValueFillConverter>(value));
        madePaths.push_back(std::make_unique<ExportAttributePath>(QStringList(), header, madeConverters.back().get()));
        block->addColumn(header, new DataExportColumn(header, madePaths.back().get()));
        result.push_back(madePaths.back().get());
    };
    if (!options || options->getLineSpecifiers()) {
        ctx->log(kCategory, kLocation, 1, QStringLiteral("Adding line specifiers."));
        // Every data line then starts with the data keyword under the schema keyword's header.
        addFillColumn(format.getSchemaKeyword(), format.getDataKeyword());
    }
    if (!options || options->getEntityColumn()) {
        ctx->log(kCategory, kLocation, 1, QStringLiteral("Adding entity db names."));
        addFillColumn(name, name);
    }

    ExportStrategy *strategy = getExportStrategy(name);
    // Chosen columns are keyed by path text but headed by the path's own header.
    if (chosen) {
        for (ExportAttributePath *path : chosenPaths) {
            result.push_back(path);
            block->addColumn(path->getPathText(), new DataExportColumn(path->getHeader(), path));
        }
    } else {
        for (AttributeDescription *attribute : schema->getAttributes()) {
            // The strategy can leave an attribute out. An attribute reached by several paths gets
            // one column per path, keyed and headed by the joined path text.
            if (!strategy->exportAttribute(name, attribute->getDbName()))
                continue;
            for (const QStringList &links : schema->getPathsOfAttribute(attribute->getDbName())) {
                const QString text = links.join(ImpExpSchema::getPathSeparator());
                madePaths.push_back(std::make_unique<ExportAttributePath>(links, text, nullptr));
                block->addColumn(text, new DataExportColumn(text, madePaths.back().get()));
                result.push_back(madePaths.back().get());
            }
        }
    }
    ctx->log(kCategory, kLocation, 5, QStringLiteral("Finished initializing export columns for entity ") + name);
    return result;
}

void CSVDataExporter::convertColumns(ExportBlock *block, DatabaseContext *ctx, ImpExpSchema *schema)
{
    const QString name = schema->getEntityDBName();
    ctx->log(kCategory, kLocation, 5, QStringLiteral("Starting to convert columns for entity ") + name);
    block->convert(ctx);
    ctx->log(kCategory, kLocation, 5, QStringLiteral("Finished column conversions for entity ") + name);
}

qlonglong CSVDataExporter::maxStatementBytes(DatabaseContext *ctx)
{
    // Read once and kept for the call. It is at least 1 even when the setting is smaller than the
    // reserve.
    if (statementLimit == 0)
        statementLimit = std::max<qlonglong>(
            MySQLSettingController::getSetting(ctx, QStringLiteral("max_allowed_packet")) - kPacketReserve, 1);
    return statementLimit;
}

void CSVDataExporter::fetchData(ExportBlock *block, DatabaseContext *ctx, ImpExpSchema *schema, DataSet *dataSet,
                                std::vector<ExportAttributePath *> paths, QIODevice *file)
{
    const QString name = schema->getEntityDBName();
    ctx->log(kCategory, kLocation, 5, QStringLiteral("Starting to fetch data for entity ") + name);
    EntityDescription *entity = ctx->getDataModelDescription()->getEntityByDbName(name);

    // Row i belongs to the i-th distinct id of the table's rows: a row added twice is written once.
    std::map<qlonglong, int> rowIndex;
    std::vector<qlonglong> ids;
    std::vector<DataTuple *> rowTuples;
    // For a complete table ids stays empty, and the row indexes come from the query result further
    // down.
    const bool complete = dataSet->isCompleteEntity(name);
    if (!complete) {
        for (DataTuple *tuple : dataSet->getTuples(name)) {
            const qlonglong id = tuple->getDatabaseId().toLongLong();
            if (!rowIndex.emplace(id, int(ids.size())).second)
                continue;
            ids.push_back(id);
            rowTuples.push_back(tuple);
        }
    }
    auto *fileDevice = qobject_cast<QFileDevice *>(file);
    // Blob files go into the output file's directory. A device that is no file gives QDir(), the
    // current directory.
    const QDir blobDirectory = fileDevice ? QFileInfo(fileDevice->fileName()).dir() : QDir();

    std::vector<QStringList> valueLinks;
    std::vector<DataExportColumn *> valueColumns;
    std::vector<std::pair<QString, DataExportColumn *>> blobColumns;
    for (ExportAttributePath *path : paths) {
        const QStringList links = path->getPath();
        // Constant columns have no links and get their values from their converter.
        if (links.isEmpty())
            continue;
        const QString text = path->getPathText();
        ctx->log(kCategory, kLocation, 1, QStringLiteral("Processing path ") + text);
        auto *column = dynamic_cast<DataExportColumn *>(block->getColumn(text));
        if (!column)
            throw Exception(kCategory, kLocation, tr("Interner Fehler"),
                            tr("Erwartete Spalte nicht vorhanden: %1").arg(text));
        // Only a one-step path to a longblob attribute becomes a blob column. Longer paths are
        // read as values.
        AttributeDescription *attribute = links.size() == 1 && entity ? entity->getAttributeByDbName(links.first())
                                                                      : nullptr;
        if (attribute && attribute->getDbType() == QLatin1String("longblob")) {
            blobColumns.emplace_back(links.first(), column);
        } else {
            valueLinks.push_back(links);
            valueColumns.push_back(column);
        }
    }

    // Nothing is queried when there are no value columns, or when a partial table has no rows.
    if (!valueLinks.empty() && (complete || !ids.empty())) {
        // Each result maps an id to one value per entry of valueLinks, in that order, so index p
        // matches valueColumns[p].
        const std::map<qlonglong, std::vector<QVariant>> values =
            AttributePathController().getByPaths(ctx, name, valueLinks, ids, maxStatementBytes(ctx));
        // A table written whole takes its rows in ascending id.
        if (complete) {
            // A std::map iterates in ascending id, so the row numbers follow the ids.
            int n = 0;
            for (const auto &entry : values)
                rowIndex[entry.first] = n++;
        }
        // Each result row's data row, looked up once for all columns.
        std::vector<std::pair<int, const std::pair<const qlonglong, std::vector<QVariant>> *>> rows;
        rows.reserve(values.size());
        for (const auto &entry : values) {
            auto index = rowIndex.find(entry.first);
            // Ids the data set did not ask for have no row and are dropped.
            if (index != rowIndex.end())
                rows.emplace_back(index->second, &entry);
        }
        // Read once, so each value's log text is built only when level 1 is logged.
        const bool trace = ctx->isLogged(kCategory, kLocation, 1);
        for (std::size_t p = 0; p < valueColumns.size(); ++p) {
            ctx->log(kCategory, kLocation, 1,
                     QStringLiteral("Found ") + QString::number(values.size()) + QStringLiteral(" values"));
            for (const auto &row : rows) {
                const QVariant &value = row.second->second[p];
                // NULL becomes empty text, the same token as an empty string.
                const QString text = value.isValid() ? valueToText(value) : QString();
                if (trace) {
                    const QString prefix = QStringLiteral("Setting index ") + QString::number(row.first)
                                           + QStringLiteral(" for primary key ") + QString::number(row.second->first);
                    ctx->log(kCategory, kLocation, 1,
                             value.isValid() ? prefix + QStringLiteral(" to value ") + text
                                             : prefix + QStringLiteral(" to null."));
                }
                valueColumns[p]->setValue(row.first, text);
            }
        }
    }

    // Each blob is read in its own query for one id, so at most one blob value is held at a time.
    for (const auto &blob : blobColumns) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::map<qlonglong, QVariant> read =
                AttributePathController().getByPath(ctx, name, QStringList{blob.first}, {ids[i]});
            auto found = read.find(ids[i]);
            // A row the server did not return leaves its cell unset.
            if (found == read.end())
                continue;
            ctx->log(kCategory, kLocation, 1,
                     QStringLiteral("Loaded a vector of length 1 with a BLOB value of size ")
                         + QString::number(found->second.toByteArray().size()) + QStringLiteral(" for attribute ")
                         + blob.first + QStringLiteral(" and primary key ") + QString::number(ids[i]));
            const QVariant fileName = writeBlobFile(blobDirectory, ctx, rowTuples[i], blob.first, found->second);
            // writeBlobFile gives an invalid variant for NULL or empty data, so such a cell
            // becomes empty text; otherwise it holds the file name.
            blob.second->setValue(int(i), valueToText(fileName));
        }
    }
    ctx->log(kCategory, kLocation, 5, QStringLiteral("Finished fetching data for entity ") + name);
}

QString CSVDataExporter::valueToText(QVariant value)
{
    // Dates and time stamps use the program's formats, with invalid ones empty. A bool gives true
    // or false, and everything else takes QVariant's own text.
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        return date.isValid() ? date.toString(datumsFormat()) : QString();
    }
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        return time.isValid() ? time.toString(zeitstempelFormat()) : QString();
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return value.toString();
    }
}

QString CSVDataExporter::uniqueBlobFileName(QString name, DataTuple *row)
{
    // Umlauts replaced, a name differing only in case is the same file on some systems.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 does not split the name, so ".jpg" stays whole as the stem.
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    const QString id = row->getDatabaseId().toString();
    // Names are compared lowercased. For id 42, a taken "bild.jpg" becomes "bild_42.jpg", then
    // "bild_42_2.jpg", "bild_42_3.jpg" and so on until one is free.
    for (int attempt = 1; blobFileNames.count(name.toLower()); ++attempt)
        name = stem + QLatin1Char('_') + id + (attempt > 1 ? QLatin1Char('_') + QString::number(attempt) : QString())
               + suffix;
    blobFileNames.insert(name.toLower());
    return name;
}

QVariant CSVDataExporter::writeBlobFile(QDir directory, DatabaseContext *ctx, DataTuple *row, QString attributeDBName,
                                        QVariant value)
{
    if (!value.isValid())
        return QVariant();
    const QByteArray bytes = value.toByteArray();
    // The import refuses an empty picture file: such a value travels as NULL.
    if (bytes.isEmpty())
        return QVariant();
    const QString name = uniqueBlobFileName(
        ArchiveHelper::replaceUmlauts(getExportStrategy(row->getEntityDBName())->getBlobFileName(row, attributeDBName)),
        row);
    const QString path = directory.absoluteFilePath(name);
    ctx->log(kCategory, kLocation, 1, QStringLiteral("Writing BLOB to file ") + path);
    // QSaveFile writes aside and commits in one step. A failed open, a short write or a failed
    // commit all throw, and no partial file is left under the name.
    QSaveFile blobFile(path);
    if (!blobFile.open(QIODevice::WriteOnly) || blobFile.write(bytes) != bytes.size() || !blobFile.commit())
        throw Exception(kCategory, kLocation, tr("Kann Datei nicht oeffnen"),
                        tr("Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.").arg(path));
    // The bare name is returned, relative to the CSV file's directory.
    return QVariant(name);
}

void CSVDataExporter::writeMetaInformation(DatabaseContext *ctx, QTextStream *stream, ImpExpMetaInfo meta,
                                           ExportOptions *options)
{
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Writing meta information"));
    // Without line specifiers each meta line holds only its value.
    const bool keywords = !options || options->getLineSpecifiers();
    auto line = [&](const QString &keyword, const QString &value) {
        std::vector<QString> tokens;
        if (keywords)
            tokens.push_back(keyword);
        tokens.push_back(value);
        writeLine(*stream, tokens);
    };
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Data model version: ") + meta.getDataModelVersion());
    line(format.getDataModelVersionKeyword(), meta.getDataModelVersion());
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Generator version: ") + meta.getGeneratorVersion());
    line(format.getGeneratorVersionKeyword(), meta.getGeneratorVersion());
    // The time stamp uses the same format as time stamps in the data.
    const QString writtenAt = meta.getWrittenAt().toString(zeitstempelFormat());
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Time stamp:") + writtenAt);
    line(format.getWrittenAtKeyword(), writtenAt);
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Finished writing meta information."));
}

// A throwaway block is built only for its headers. The paths and converters made for it stay in
// madePaths and madeConverters until they are next cleared.
void CSVDataExporter::writeSchemaLine(DatabaseContext *ctx, QTextStream *stream, ImpExpSchema *schema,
                                      ExportOptions *options)
{
    if (options && !options->getSchemaLine())
        return;
    ExportBlock block;
    initializeExportColumns(&block, ctx, schema, options);
    std::vector<QString> tokens;
    for (ExportColumn *column : block.getColumns())
        tokens.push_back(column->getHeader());
    writeLine(*stream, std::move(tokens));
}

// Runs the general way of writeData for one entity. The caller owns the returned block, whose
// columns refer to paths held in madePaths, which writeData clears.
ExportBlock *CSVDataExporter::createExportBlock(DatabaseContext *ctx, ImpExpSchema *schema, DataSet *dataSet,
                                                ExportOptions *options, QIODevice *file)
{
    auto block = std::make_unique<ExportBlock>();
    const std::vector<ExportAttributePath *> paths = initializeExportColumns(block.get(), ctx, schema, options);
    fetchData(block.get(), ctx, schema, dataSet, paths, file);
    convertColumns(block.get(), ctx, schema);
    return block.release();
}

bool CSVDataExporter::writeWholeTable(DatabaseContext *ctx, ExportBlock *block, ImpExpSchema *schema,
                                      DataSet *dataSet, QIODevice *device, QTextStream *stream)
{
    const QString name = schema->getEntityDBName();
    // Used only for a complete table with column tracing off, because the streaming writes no
    // per-cell log lines.
    if (!dataSet->isCompleteEntity(name) || ctx->isLogged(kCategory, kLocation, 1)
        || ctx->isLogged(kCategory, QStringLiteral("DataExportColumn"), 1))
        return false;
    EntityDescription *entity = ctx->getDataModelDescription()->getEntityByDbName(name);
    // Per column: its fixed text, or the index of its value path.
    struct Cell
    {
        int path = -1;
        QByteArray fixed;
    };
    std::vector<Cell> cells;
    std::vector<QStringList> links;
    std::vector<QString> header;
    // Every column must be a data column with a path. Constant columns become pre-encoded text,
    // and any converter or blob column makes the method decline.
    for (ExportColumn *column : block->getColumns()) {
        auto *data = dynamic_cast<DataExportColumn *>(column);
        ExportAttributePath *path = data ? data->getAttributePath() : nullptr;
        if (!path)
            return false;
        header.push_back(data->getHeader());
        const QStringList steps = path->getPath();
        if (steps.isEmpty()) {
            auto *fill = dynamic_cast<ConstantValueFillConverter *>(path->getConverter());
            if (!fill)
                return false;
            Cell cell;
            appendToken(cell.fixed, fill->getValue());
            cells.push_back(cell);
            continue;
        }
        AttributeDescription *attribute = steps.size() == 1 && entity ? entity->getAttributeByDbName(steps.first()) : nullptr;
        if (path->getConverter() || (attribute && attribute->getDbType() == QLatin1String("longblob")))
            return false;
        cells.push_back(Cell{int(links.size()), {}});
        links.push_back(steps);
    }
    // A table of constant columns only has no query to stream.
    if (links.empty())
        return false;

    std::vector<QString> qtTypes;
    std::vector<ValueKind> kinds;
    QByteArray out;
    // Called with one Qt type name per path, before the first row.
    auto start = [&](const std::vector<QString> &types) {
        ctx->log(kCategory, kLocation, 5, QStringLiteral("Starting to fetch data for entity ") + name);
        ctx->log(kCategory, kLocation, 2, QStringLiteral("Starting to write csv file data to file"));
        qtTypes = types;
        for (const QString &type : qtTypes)
            kinds.push_back(valueKind(type));
        // The header through the stream (which writes the byte-order mark first), the rows beside it.
        writeLine(*stream, header);
        stream->flush();
        out.reserve(1 << 17);
    };
    // values and lengths are indexed by path, and a null pointer is NULL.
    auto row = [&](const char *const *values, const unsigned long *lengths) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0)
                out += ';';
            const Cell &cell = cells[c];
            if (cell.path < 0)
                out += cell.fixed;
            else
                appendValue(out, kinds[std::size_t(cell.path)], qtTypes[std::size_t(cell.path)], values[cell.path],
                            lengths[cell.path]);
        }
        out += '\n';
        // Rows collect in a buffer of 128 KiB reserved, which is handed to the device once it
        // reaches 64 KiB.
        if (out.size() >= (1 << 16)) {
            device->write(out);
            out.clear();
        }
    };
    // Paths too many for one statement go the general way.
    if (!AttributePathController().visitAllByPaths(ctx, name, links, start, row))
        return false;
    // Whatever is left of the last partial buffer.
    device->write(out);
    ctx->log(kCategory, kLocation, 2, QStringLiteral("Finished writing csv file data to file"));
    ctx->log(kCategory, kLocation, 5, QStringLiteral("Finished fetching data for entity ") + name);
    return true;
}

void CSVDataExporter::writeBlock(DatabaseContext *ctx, ExportBlock *block, QTextStream *stream, ExportOptions *options)
{
    // Moves the block to row 0 and column 0 before it is written.
    block->setPosition(ctx, 0, 0);
    // A block of plain columns is written row by row, to the same bytes, unless every token is
    // to be traced on its way through the token table.
    std::vector<DataExportColumn *> flat;
    for (ExportColumn *column : block->getColumns())
        if (auto *data = dynamic_cast<DataExportColumn *>(column))
            flat.push_back(data);
    // The flat path needs every column to be a data column. When token-level tracing is asked for,
    // the token table is used instead.
    if (flat.size() == block->getColumns().size()
        && !ctx->isLogged(kCategory, QStringLiteral("DataExportColumn"), 1)) {
        writeFlatBlock(ctx, flat, block->getLastRow(), stream);
        stream->flush();
        return;
    }
    ExportTokenTable table;
    block->writeHeader(ctx, &table);
    // Contents start on the row after the header.
    block->calculateContents(ctx, &table, block->getRow() + 1);
    writeTokenTable(ctx, &table, stream);
    stream->flush();
}

// A row's cells carry their column index and empty tokens fill the gaps, so cells at 0 and 3 give
// "a;;;d" for ';'. The cells are expected in ascending order.
void CSVDataExporter::writeTokenTable(DatabaseContext *ctx, ExportTokenTable *table, QTextStream *stream)
{
    ctx->log(kCategory, kLocation, 2, QStringLiteral("Starting to write csv file data to file"));
    for (const auto &row : table->getRows()) {
        ctx->log(kCategory, kLocation, 1,
                 QStringLiteral("Writing line ") + QString::number(row.first) + QStringLiteral(" containing ")
                     + QString::number(row.second.size()) + QStringLiteral(" tokens"));
        std::vector<QString> tokens;
        for (const auto &cell : row.second) {
            while (int(tokens.size()) < cell.first)
                tokens.emplace_back();
            tokens.push_back(cell.second);
        }
        writeLine(*stream, std::move(tokens));
    }
    ctx->log(kCategory, kLocation, 2, QStringLiteral("Finished writing csv file data to file"));
}

void CSVDataExporter::writeFlatBlock(DatabaseContext *ctx, const std::vector<DataExportColumn *> &columns, int lastRow,
                                     QTextStream *stream)
{
    ctx->log(kCategory, kLocation, 2, QStringLiteral("Starting to write csv file data to file"));
    const bool trace = ctx->isLogged(kCategory, kLocation, 1);
    auto traceLine = [&](int row, int tokens) {
        if (trace)
            ctx->log(kCategory, kLocation, 1,
                     QStringLiteral("Writing line ") + QString::number(row) + QStringLiteral(" containing ")
                         + QString::number(tokens) + QStringLiteral(" tokens"));
    };
    if (!columns.empty()) {
        std::vector<QString> header;
        for (DataExportColumn *column : columns)
            header.push_back(column->getHeader());
        traceLine(0, int(header.size()));
        writeLine(*stream, std::move(header));
    }
    for (int row = 0; row <= lastRow; ++row) {
        int last = -1;
        int cells = 0;
        for (int c = 0; c < int(columns.size()); ++c)
            if (columns[std::size_t(c)]->hasRow(row)) {
                last = c;
                ++cells;
            }
        if (last < 0)
            continue;
        std::vector<QString> tokens;
        tokens.reserve(std::size_t(last) + 1);
        for (int c = 0; c <= last; ++c)
            tokens.push_back(columns[std::size_t(c)]->valueAt(row));
        traceLine(row + 1, cells);
        writeLine(*stream, std::move(tokens));
    }
    ctx->log(kCategory, kLocation, 2, QStringLiteral("Finished writing csv file data to file"));
}

void CSVDataExporter::writeLine(QTextStream &stream, std::vector<QString> tokens)
{
    // The separator is read once for the whole line.
    const QString separator = format.getSeparator();
    QString line;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        QString &token = tokens[i];
        // Quotes are escaped before the enclosing quotes are added, so these stay bare: x;"y"
        // becomes "x;\"y\"". Line feeds are dropped, and every line ends with one.
        token.replace(QLatin1Char('"'), QLatin1String("\\\""));
        token.remove(QLatin1Char('\n'));
        if (token.contains(separator))
            token = QLatin1Char('"') + token + QLatin1Char('"');
        if (i > 0)
            line += separator;
        line += token;
    }
    line += QLatin1Char('\n');
    stream << line;
}
