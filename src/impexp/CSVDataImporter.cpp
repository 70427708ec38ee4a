#include "CSVDataImporter.h"

#include "AttributeDescription.h"
#include "DataModelDescription.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "EntityDescription.h"
#include "Exception.h"
#include "ImpExpSchema.h"
#include "ImportException.h"
#include "ImportStrategy.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QStringConverter>
#include <QTextStream>
#include <memory>
#include <new>
#include <optional>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("CSVDataImporter");

// Leading and trailing blanks of a word as the text type counts them.
bool blank(const QString &word)
{
    return word.trimmed().isEmpty();
}

int freeQuotes(const QString &part)
{
    return int(part.count(QLatin1Char('"')) - part.count(QStringLiteral("\\\"")));
}

// The word built anew in one pass (removing in place would move the rest of a long word for every
// quote): every double quote not directly after a backslash goes; a backslash-quote pair stays,
// or becomes the quote alone when unescaped.
QString withoutFreeQuotes(const QString &text, bool unescape)
{
    const QChar quote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    if (!text.contains(quote))
        return text;
    QString word;
    word.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == backslash && i + 1 < n && text[i + 1] == quote) {
            if (!unescape)
                word += backslash;
            word += quote;
            ++i;
        } else if (c != quote) {
            word += c;
        }
    }
    return word;
}

// The line (from 1) that holds the first byte sequence that is not UTF-8, or 0 when every byte
// from the device's position to its end is. The device is put back where it was.
int firstLineNotUtf8(QIODevice *device)
{
    const qint64 start = device->pos();
    int line = 1;
    int bad = 0;
    int pending = 0; // continuation bytes still to come
    unsigned char low = 0x80, high = 0xbf; // the range of the next one (no overlong form, no surrogate)
    char buffer[1 << 16];
    qint64 n;
    while (!bad && (n = device->read(buffer, sizeof buffer)) > 0) {
        for (qint64 i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(buffer[i]);
            if (pending) {
                if (b < low || b > high) {
                    bad = line;
                    break;
                }
                low = 0x80;
                high = 0xbf;
                --pending;
            } else if (b == '\n') {
                ++line;
            } else if (b < 0x80) {
            } else if (b >= 0xc2 && b <= 0xdf) {
                pending = 1;
            } else if (b >= 0xe0 && b <= 0xef) {
                pending = 2;
                low = b == 0xe0 ? 0xa0 : 0x80;
                high = b == 0xed ? 0x9f : 0xbf;
            } else if (b >= 0xf0 && b <= 0xf4) {
                pending = 3;
                low = b == 0xf0 ? 0x90 : 0x80;
                high = b == 0xf4 ? 0x8f : 0xbf;
            } else {
                bad = line;
                break;
            }
        }
    }
    if (!bad && pending)
        bad = line;
    device->seek(start);
    return bad;
}

// The first bytes of a file, in which the window looks for its meta lines: they stand at the top.
constexpr qint64 kHeadBytes = qint64(1) << 20;

// The whole lines of a head cut from a longer file: the line it cuts is left out. The newline is
// looked for in the unit of the encoding that a byte-order mark names.
QByteArray wholeLines(const QByteArray &head, bool cut)
{
    if (!cut)
        return head;
    int unit = 1;
    int newlineAt = 0; // the byte of the unit that holds '\n'
    switch (QStringConverter::encodingForData(head).value_or(QStringConverter::Utf8)) {
    case QStringConverter::Utf16LE:
        unit = 2;
        break;
    case QStringConverter::Utf16BE:
        unit = 2;
        newlineAt = 1;
        break;
    case QStringConverter::Utf32LE:
        unit = 4;
        break;
    case QStringConverter::Utf32BE:
        unit = 4;
        newlineAt = 3;
        break;
    default:
        break;
    }
    for (qsizetype at = (head.size() / unit - 1) * unit; at >= 0; at -= unit) {
        bool newline = true;
        for (int b = 0; b < unit && newline; ++b)
            newline = head[at + b] == (b == newlineAt ? '\n' : '\0');
        if (newline)
            return head.left(at + unit);
    }
    return QByteArray();
}

} // namespace

CSVDataImporter::CSVDataImporter() = default;
CSVDataImporter::~CSVDataImporter() = default;

QString CSVDataImporter::removeQuotes(QString word)
{
    return withoutFreeQuotes(word, false);
}

bool CSVDataImporter::allTokensEmpty(const std::vector<QString> &words)
{
    for (const QString &word : words)
        if (!word.isEmpty())
            return false;
    return true;
}

std::vector<QString> CSVDataImporter::splitLineIntoTokens(int lineNumber, QString line, QString separator)
{
    const QStringList parts = line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    std::vector<QString> words;
    words.reserve(std::size_t(parts.size()));
    bool inside = false;
    QString collected;
    // A word as the rest of the import sees it: the export's backslash before a double quote only
    // protected the quote in the line; the value holds the quote alone.
    auto add = [&words](const QString &text) {
        QString word = withoutFreeQuotes(text.trimmed(), true);
        // An empty field is an empty word, never a null text.
        words.push_back(word.isNull() ? QStringLiteral("") : word);
    };
    for (const QString &part : parts) {
        const bool odd = freeQuotes(part) % 2 != 0;
        if (inside) {
            collected += separator;
            collected += part;
        }
        if (odd && !inside) {
            inside = true;
            collected = part;
        } else if (odd && inside) {
            inside = false;
            add(collected);
            collected.clear();
        } else if (!inside) {
            add(part);
        }
    }
    if (inside)
        throw ImportException(
            tr("Fehlerhafte Anfuehrungszeichen in Zeile %1").arg(lineNumber),
            tr("Beim Einlesen der Zeile %1 der CSV-Datei: Es ist eine ungerade Zahl an Anfuehrungszeichen "
               "vorhanden.Alles innerhalb eines Paares von Anfuehrungszeichen wird als ein Wort angesehen, daher ist "
               "diese Zeile fehlerhaft.")
                .arg(lineNumber));
    return words;
}

void CSVDataImporter::walkLines(DatabaseContext *ctx, QIODevice *device, bool reportProgress,
                                const std::function<void(int, std::vector<QString> &)> &onLine)
{
    // The fixed words also serve a new importer that never read a file (the meta lines).
    const ImpExpFormat words;
    const QString separator = words.getSeparator();
    const QString comment = words.getCommentPrefix();
    const QStringList keywords{words.getSchemaKeyword(), words.getDataKeyword(), words.getDataModelVersionKeyword(),
                               words.getGeneratorVersionKeyword(), words.getWrittenAtKeyword()};
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Starting to split csv file into tokens"));

    // A byte-order mark of UTF-16 or UTF-32 decides the encoding; anything else must be UTF-8,
    // else a file saved in a Windows code page would be read with its umlauts replaced.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(device->peek(4));
    if (!marked || *marked == QStringConverter::Utf8) {
        if (const int bad = firstLineNotUtf8(device))
            throw ImportException(
                kCategory, kLocation, tr("Datei nicht im Format UTF-8"),
                tr("Die Datei ist nicht im Format UTF-8 gespeichert: Zeile %1 enthaelt Zeichen, die in UTF-8 nicht "
                   "gueltig sind.  Bitte speichern Sie die Datei im Format UTF-8 (in einer Tabellenkalkulation: "
                   "\"CSV UTF-8\") und importieren Sie sie dann nochmals.")
                    .arg(bad),
                bad);
    }
    QTextStream stream(device);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setAutoDetectUnicode(true);
    int n = 1;
    QString line;
    while (!stream.atEnd()) {
        if (reportProgress && n % 50 == 0)
            emit statusChanged(tr("%1 Datensaetze gelesen").arg(n));
        stream.readLineInto(&line);
        if (line.isEmpty() || line.startsWith(comment)) {
            ++n;
            continue;
        }
        std::vector<QString> tokens = splitLineIntoTokens(n, line, separator);
        if (allTokensEmpty(tokens)) {
            ++n;
            continue;
        }
        if (tokens.size() < 2)
            throw ImportException(
                kCategory, kLocation, tr("Zeile %1 der CSV-Datei ist zu kurz").arg(n),
                tr("Das erste Wort jeder Zeile der CSV-Datei muss angeben, ob es sich um Schema-Information (%1) oder "
                   "um Daten (%2) handelt. Das zweite muss den Entitaetsnamen angeben, die restlichen Woerter "
                   "enthalten Attributnamen bzw. Daten.  Zeile %3 enthaelt weniger als zwei Woerter.")
                    .arg(words.getSchemaKeyword(), words.getDataKeyword(), QString::number(n)));
        if (!keywords.contains(tokens[0]))
            throw ImportException(
                kCategory, kLocation, tr("Zeile %1 der CSV-Datei ist weder Schema- noch Datenzeile").arg(n),
                tr("Das erste Wort jeder Zeile der CSV-Datei muss die Art der in der Zeile gespeicherten Information "
                   "angeben. Erlaubt sind Schema, Daten, DatenmodellVersion, GeneratorVersion und GeschriebenAm. Das "
                   "erste Wort von Zeile %1 ist aber keines dieser Schluesselwoerter!")
                    .arg(n));
        onLine(n, tokens);
        ++n;
    }
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Finished splitting file up into tokens"));
}

// Repeated texts of one column held once: a word met before becomes the text kept for it. A
// column whose texts seldom repeat (phone numbers, names) stops being looked up.
class CSVDataImporter::TextPool
{
public:
    QString share(QString word)
    {
        if (!active)
            return word;
        const auto kept = texts.constFind(word);
        if (kept != texts.constEnd()) {
            ++hits;
            return *kept;
        }
        if (texts.size() < kKept)
            texts.insert(word);
        else if (++misses > 8 * hits + 4096) {
            active = false;
            texts = QSet<QString>();
        }
        return word;
    }

private:
    static constexpr qsizetype kKept = 1024;
    QSet<QString> texts;
    qint64 hits = 0;
    qint64 misses = 0;
    bool active = true;
};

// The rows of one file as they are read: the schema lines' checks and schemas, and each data
// line's checks and row. The rows of a table share the columns of its schema line.
class CSVDataImporter::Reading
{
public:
    Reading(CSVDataImporter *importer, DatabaseContext *ctx)
        : importer(importer), ctx(ctx), schemaKeyword(importer->format->getSchemaKeyword()),
          dataKeyword(importer->format->getDataKeyword()),
          // Twice the longest key column of the data model: room for columns a later model may add.
          longestPath(2 * ImpExpSchema::getLongestKeyPath(ctx)), traceTuples(importer->traced(kLocation, 5)),
          dataSet(std::make_unique<DataSet>())
    {
    }

    bool isSchemaLine(const std::vector<QString> &words) const { return words[0] == schemaKeyword; }
    bool isDataLine(const std::vector<QString> &words) const { return words[0] == dataKeyword; }
    bool hasSchema(const QString &table) const { return tables.count(table) > 0; }

    void addSchema(int n, std::vector<QString> &words)
    {
        const QString table = words[1];
        ctx->log(kCategory, kLocation, 4, QStringLiteral("Inspecting schema line for entity") + table);
        if (tables.count(table))
            throw Exception(kCategory, kLocation,
                            CSVDataImporter::tr("CSV-Datei enthaelt mehrfache Schemainformation zur Entitaet %1").arg(table),
                            CSVDataImporter::tr("Die Schemainformation zur Entitaet %1 ist mehrfach vorhanden, u.a. in "
                                                "Zeile %2.  Sie darf nur genau einmal vorkommen.")
                                .arg(table, QString::number(n)));
        while (words.size() > 2 && blank(words.back()))
            words.pop_back();
        std::vector<QStringList> paths;
        QStringList tableColumns;
        for (std::size_t position = 2; position < words.size(); ++position) {
            if (words[position].isEmpty())
                throw Exception(kCategory, kLocation, CSVDataImporter::tr("Leeres Datenwort in Schemabeschreibung"),
                                CSVDataImporter::tr("Die Schemabeschreibung zur Tabelle %1 enthaelt an Position %2 ein "
                                                    "leeres Datenwort.  Dies ist nicht erlaubt.")
                                    .arg(table, QString::number(position)));
            // Refused before its links are split and walked: a hostile chain of references would
            // cost work and memory that grow with its square.
            const qsizetype links = words[position].count(ImpExpSchema::getPathSeparator()) + 1;
            if (links > longestPath)
                throw ImportException(
                    kCategory, kLocation, CSVDataImporter::tr("Fehlerhafte Verweiskette"),
                    CSVDataImporter::tr("In Zeile %2, der Schemazeile zur Tabelle %3, ist die Spaltenueberschrift an "
                                        "Position %1 eine Kette von %4 Gliedern.  Erlaubt sind hoechstens %5 Glieder: "
                                        "keine Spalte des Datenmodells ist laenger.  Bitte ueberpruefen Sie diese "
                                        "Zeile.")
                        .arg(QString::number(position), QString::number(n), table, QString::number(links),
                             QString::number(longestPath)),
                    n);
            paths.push_back(words[position].split(ImpExpSchema::getPathSeparator(), Qt::KeepEmptyParts));
            tableColumns.append(words[position]);
        }
        std::unique_ptr<ImpExpSchema> schema(ImpExpSchema::constructFromAttributePaths(ctx, table, paths));
        Table &reading = tables[table];
        reading.abstract = schema->isAbstract();
        reading.keys = tableColumns;
        reading.columns = new TupleColumns(table);
        for (const QString &key : tableColumns) {
            reading.columns->add(key);
            reading.masked.push_back(importstrategies::isMaskedColumn(table, key));
        }
        reading.pools.resize(std::size_t(tableColumns.size()));
        reading.room = std::size_t(tableColumns.size()) + cellsAdded(table);
    }

    void addRow(int n, std::vector<QString> &words)
    {
        const QString &table = words[1];
        auto found = tables.find(table);
        if (found == tables.end())
            throw Exception(kCategory, kLocation, CSVDataImporter::tr("Fehlende Schemainformation"),
                            CSVDataImporter::tr("Zur Tabelle %1 ist keine Schemainformation vorhanden. Bitte ergaenzen "
                                                "Sie eine Schema-Zeile fuer diese Tabelle.")
                                .arg(table));
        Table &reading = found->second;
        if (reading.abstract)
            throw ImportException(kCategory, kLocation, CSVDataImporter::tr("Import in abstrakte Entitaet nicht moeglich."),
                                  CSVDataImporter::tr("Die in den zu importierenden Daten angegebene Tabelle %1 existiert "
                                                      "nicht im Datenmodell.  Wohl aber existiert eine abstrakte Entitaet "
                                                      "gleichen Namens.  Diese dient aber nur der programminternen "
                                                      "Organisation und hat keine Entsprechung auf der Datenbank.")
                                      .arg(table));
        const std::size_t c = std::size_t(reading.keys.size());
        const std::size_t dataWords = words.size() - 2;
        if (dataWords < c)
            throw ImportException(
                kCategory, kLocation, CSVDataImporter::tr("Datenzeile zu kurz"),
                CSVDataImporter::tr("Die Datenzeile %1 zur Tabelle %2 ist zu kurz.  Sie muss Datenworte zu allen "
                                    "Eintraegen in der dazugehoerigen Schemazeile enthalten.  Die Schemazeile enthaelt %3 "
                                    "Datenworte, die Datenzeile aber %4 Datenworte. \n\nFalls die Importdatei von Hand "
                                    "erstellt wurde, korrigieren Sie bitte Schema- oder Datenzeile.  Falls sie "
                                    "automatisch erzeugt wurde, kontaktieren Sie bitte den Administrator.")
                    .arg(QString::number(n), table, QString::number(c), QString::number(dataWords)));
        while (words.size() > c + 2) {
            if (!blank(words.back()))
                throw ImportException(
                    kCategory, kLocation, CSVDataImporter::tr("Datenwort ohne Entsprechung im Schema"),
                    CSVDataImporter::tr("In der Datenzeile %1 zur Tabelle %2 steht an Position %3 ein Datenwort, das "
                                        "keine Entsprechung in der Schemazeile zur Tabelle %2 hat. \n\nFalls die "
                                        "Importdatei von Hand erstellt wurde, korrigieren Sie bitte Schema- oder "
                                        "Datenzeile.  Falls sie automatisch erzeugt wurde, kontaktieren Sie bitte den "
                                        "Administrator.")
                        .arg(QString::number(n), table, QString::number(words.size() - 1)));
            words.pop_back();
        }
        auto row = std::make_unique<DataTuple>(reading.columns.data(), n, n);
        row->cells().reserve(reading.room);
        dataSet->addTuple(table, row.get());
        DataTuple *tuple = row.release();
        for (std::size_t column = 0; column < c; ++column) {
            const QString &key = reading.keys[qsizetype(column)];
            QString &word = words[column + 2];
            if (word.isEmpty())
                tuple->setNull(key);
            else
                tuple->setValue(key, QVariant(reading.pools[column].share(std::move(word))));
            if (reading.masked[column])
                tuple->setMasked(key);
        }
        if (traceTuples)
            ctx->log(kCategory, kLocation, 5, QStringLiteral("Finished reading a DataTuple of entity db name ") + table);
    }

    // The rows read so far are let go (the file is read again in the order of its checks).
    void forgetRows()
    {
        dataSet = std::make_unique<DataSet>();
        tables.clear();
    }

    std::unique_ptr<DataSet> finish()
    {
        dataSet->setSchemas(ImpExpSchema::createSchemas(ctx, dataSet.get()));
        return std::move(dataSet);
    }

private:
    // The cells a row of the table is given after it is read, at most: one per reference (where
    // the file's key columns of it go), the strategy's completions, the id. Room for them at once
    // spares moving every row again and again.
    std::size_t cellsAdded(const QString &table)
    {
        std::size_t added = 1;
        if (EntityDescription *entity = ctx->getDataModelDescription()->getEntityByDbName(table))
            for (AttributeDescription *attribute : entity->getAttributes())
                added += attribute->isForeignKey() ? 1 : 0;
        if (const ImportStrategySpec *spec = importer->getImportStrategy(table)->specification())
            added += spec->defaults.size() + (spec->importTist ? 1 : 0);
        return added;
    }

    struct Table
    {
        QStringList keys; // the schema line's columns
        QExplicitlySharedDataPointer<TupleColumns> columns;
        std::vector<bool> masked;
        std::vector<TextPool> pools;
        std::size_t room = 0; // cells a row has room for when it is read
        bool abstract = false;
    };

    CSVDataImporter *importer;
    DatabaseContext *ctx;
    const QString schemaKeyword;
    const QString dataKeyword;
    const int longestPath;
    const bool traceTuples;
    std::map<QString, Table> tables;
    std::unique_ptr<DataSet> dataSet;
};

DataSet *CSVDataImporter::readContents(QFile *file)
{
    format = std::make_unique<ImpExpFormat>();
    DatabaseContext *ctx = getDatabaseContext();
    ctx->log(kCategory, kLocation, 7, QStringLiteral("Starting with to read file") + file->fileName());
    emit statusChanged(tr("Beginne mit dem Lesen der Daten"));
    const qint64 start = file->pos();
    Reading reading(this, ctx);
    // The rows are built as their lines come. The checks refuse a file in their own order (the
    // lines' words, the meta lines, every schema line, then the data lines): a line that would
    // be refused, or a data line before its schema line, lets go of the rows; the file is then
    // read again in that order once its words and meta lines are found sound.
    CSVFileContents metaLines;
    std::vector<std::pair<int, std::vector<QString>>> schemaLines;
    bool asRead = true;
    walkLines(ctx, file, true, [&](int n, std::vector<QString> &words) {
        const bool schemaLine = reading.isSchemaLine(words);
        if (!schemaLine && !reading.isDataLine(words)) {
            metaLines.push_back(std::move(words));
            return;
        }
        if (schemaLine)
            schemaLines.emplace_back(n, words);
        if (!asRead)
            return;
        try {
            if (schemaLine)
                reading.addSchema(n, words);
            else if (reading.hasSchema(words[1]))
                reading.addRow(n, words);
            else
                asRead = false;
        } catch (const Exception &) {
            asRead = false;
        }
        if (!asRead)
            reading.forgetRows();
    });
    // The window has read the meta lines before; the command line has not: both check them here.
    readMetaLines(ctx, metaLines);
    emit statusChanged(tr("Beginne mit dem Vorverarbeiten der Daten"));
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Starting to parse csv file contents"));
    if (!asRead) {
        ctx->log(kCategory, kLocation, 4, QStringLiteral("Starting to inspect schema lines"));
        for (auto &[n, words] : schemaLines)
            reading.addSchema(n, words);
        ctx->log(kCategory, kLocation, 4, QStringLiteral("Starting to inspect data lines"));
        if (!file->seek(start))
            throw Exception(kCategory, kLocation, tr("Datei nicht lesbar"),
                            tr("Kann die Datei %1 nicht oeffnen.").arg(file->fileName()));
        walkLines(ctx, file, false, [&](int n, std::vector<QString> &words) {
            if (reading.isDataLine(words))
                reading.addRow(n, words);
        });
    }
    std::unique_ptr<DataSet> dataSet = reading.finish();
    ctx->log(QStringLiteral("Import"), kLocation, 6, QStringLiteral("Finished parseContents(CSVFileContents)"));
    dataSet->printStructure(ctx);
    dataSet->printData(ctx);
    ctx->log(kCategory, kLocation, 7, QStringLiteral("Finished reading file"));
    format.reset();
    return dataSet.release();
}

void CSVDataImporter::throwDuplicateLine(const QString &keyword)
{
    throw Exception(kCategory, kLocation, tr("Doppelte Zeile"),
                    tr("Es darf in der CSV-Datei nur genau eine Zeile geben, die mit dem Schluesselwort %1 beginnt.")
                        .arg(keyword));
}

ImpExpMetaInfo CSVDataImporter::extractMetaInformation(DatabaseContext *ctx, QFile *file)
{
    ctx->log(kCategory, kLocation, 6, QStringLiteral("Starting to extract meta information"));
    if (!file->open(QIODevice::ReadOnly))
        throw Exception(kCategory, kLocation, tr("Datei nicht lesbar"),
                        tr("Kann die Datei %1 nicht oeffnen.").arg(file->fileName()));
    // Only the meta lines are kept; every line's words are checked as the import checks them.
    CSVFileContents metaLines;
    try {
        QBuffer head;
        head.setData(wholeLines(file->read(kHeadBytes), file->size() > kHeadBytes));
        head.open(QIODevice::ReadOnly);
        const ImpExpFormat words;
        walkLines(ctx, &head, false, [&](int, std::vector<QString> &line) {
            if (line[0] != words.getDataKeyword() && line[0] != words.getSchemaKeyword())
                metaLines.push_back(std::move(line));
        });
    } catch (const std::bad_alloc &) {
        throw outOfMemory(chosenName(file));
    }
    return readMetaLines(ctx, metaLines);
}

ImpExpMetaInfo CSVDataImporter::readMetaLines(DatabaseContext *ctx, const CSVFileContents &contents)
{
    const ImpExpFormat words;
    QString dataModelVersion;
    QString generatorVersion;
    QDateTime writtenAt;
    for (const std::vector<QString> &line : contents) {
        if (line.empty() || line[0] == words.getDataKeyword() || line[0] == words.getSchemaKeyword())
            continue;
        // A spreadsheet pads every line to the width of its sheet; the empty cells carry nothing.
        std::size_t size = line.size();
        while (size > 2 && blank(line[size - 1]))
            --size;
        if (size != 2)
            throw Exception(kCategory, kLocation, tr("Falsche Zeilenlaenge"),
                            tr("Die Zeile, die mit dem Schluesselwort %1 beginnt muss inklusive des Schluesselworts "
                               "genau zwei Datenworte haben.  Sie hat aber %2 Datenworte.")
                                .arg(line[0], QString::number(size)));
        if (line[0] == words.getDataModelVersionKeyword()) {
            if (!dataModelVersion.isNull())
                throwDuplicateLine(line[0]);
            dataModelVersion = line[1];
            ctx->log(kCategory, kLocation, 6, QStringLiteral("Data model version is ") + dataModelVersion);
        } else if (line[0] == words.getGeneratorVersionKeyword()) {
            if (!generatorVersion.isNull())
                throwDuplicateLine(line[0]);
            generatorVersion = line[1];
            ctx->log(kCategory, kLocation, 6, QStringLiteral("Generator version is ") + generatorVersion);
        } else if (line[0] == words.getWrittenAtKeyword()) {
            if (writtenAt.isValid())
                throwDuplicateLine(line[0]);
            writtenAt = QDateTime::fromString(line[1], zeitstempelFormat());
            ctx->log(kCategory, kLocation, 6,
                     QStringLiteral("Written at ") + writtenAt.toString(zeitstempelFormat()));
            if (!writtenAt.isValid())
                throw Exception(kCategory, kLocation, tr("Ungueltiger Zeitstempel"),
                                tr("Der Zeitstempel %1 ist nicht gueltig.  Zeitstempel in csv-Dateien muessen das Format "
                                   "dd.MM.yyyy hh:mm:ss haben.")
                                    .arg(line[1]));
        }
    }
    return ImpExpMetaInfo(dataModelVersion, generatorVersion, writtenAt);
}
