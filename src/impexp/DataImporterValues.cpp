// The values of an import before its references are resolved: typed values from the texts of the
// file, the picture files beside it, the strategies' checks and the allowed column paths.
#include "DataImporter.h"

#include "ArchiveHelper.h"
#include "AttributeData.h"
#include "AttributeDescription.h"
#include "BildDatenControllerSave.h"
#include "DataModelDescription.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "DatumsFormat.h"
#include "EntityDescription.h"
#include "ImpExpSchema.h"
#include "ImportException.h"
#include "ImportStrategy.h"
#include "MySQLSettingController.h"
#include "SQLText.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>

namespace {

// Category and location passed to every ImportException thrown in this file; the location is also
// the key given to traced() when deciding whether to log.
const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataImporter");

// The database type that marks an attribute as binary: hasBinaryAttribute and binaryAttribute
// compare getDbType() with it, and only such attributes take their bytes from separate files.
const QString kLongblob = QStringLiteral("longblob");

// QT_TRANSLATE_NOOP only marks the text for translation; each use calls tr(kBinaryLeadIn) at run
// time and puts the translated lead-in in front of the specific message about a binary file.
const char *const kBinaryLeadIn =
    QT_TRANSLATE_NOOP("DataImporter", "Binaerdaten werden nicht aus der Importdatei selbst, sondern aus separaten "
                                      "Dateien importiert.  In der Importdatei befinden sich nur Verweise auf die zu "
                                      "importierenden separaten Binaerdateien. \n\n");

// "d.M.yyyy" (day and month of one or two digits, four-digit year) read directly: the common
// form of the file's dates, without the general parser; anything else is left to it.
QDate parseDay(const QString &text)
{
    const qsizetype n = text.size();
    // Day, month and year are collected as they are read, with a digit count per part, so the
    // shape can be checked after the loop.
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Only the first two dots move to the next part; a third dot falls through to the
        // rejecting branch, so "1.2.3.2024" is invalid.
        if (c == QLatin1Char('.') && part < 2) {
            ++part;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits[part] < 4) {
            // Digits are accepted only while the part has fewer than four, so a part never exceeds
            // 9999 and the int cannot overflow; a fifth digit rejects the text at once.
            parts[part] = parts[part] * 10 + (c.unicode() - '0');
            ++digits[part];
        } else {
            return QDate();
        }
    }
    // Example: "3.12.2024" ends with part 2 and digit counts 1, 2, 4, and is accepted; "03.12.24"
    // fails on the two-digit year and "3.12" on the missing part.
    if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
        return QDate();
    // Day and month are checked only here: QDate gives an invalid date for "31.2.2024", and the
    // caller then tries its other formats.
    return QDate(parts[2], parts[1], parts[0]);
}

// At most limit bytes of the open file, the memory taken by what is there rather than by the limit
// (QIODevice::read(n) takes n bytes at once). Empty when the reading fails.
QByteArray readAtMost(QFile &file, qint64 limit)
{
    const qint64 block = qint64(1) << 20;
    // Sized to the reported file size plus one, so a file that did not grow is read in one call,
    // and a second read returning 0 ends the loop without a resize. Example: limit 1001, 10-byte
    // file: buffer 11, read 10, then read 0, result 10 bytes.
    QByteArray bytes(qsizetype(std::min(file.size() + 1, limit)), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        // A full buffer grows by one block up to the limit. Example: limit 1001 and a 5000-byte
        // file: buffer 1001, one read fills it, got reaches the limit and the loop stops with 1001
        // bytes.
        if (got == bytes.size()) {
            if (got >= limit)
                break;
            bytes.resize(qsizetype(std::min(limit, got + block)));
        }
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        // A read error discards what was read; the caller cannot tell this empty result from an
        // empty file.
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(qsizetype(got));
    return bytes;
}

// True when any attribute of the table is binary; a table unknown to the data model (null) has
// none. Lets checkBLOBs skip whole tuples before looking at their keys.
bool hasBinaryAttribute(EntityDescription *entity)
{
    if (!entity)
        return false;
    for (AttributeDescription *attribute : entity->getAttributes())
        if (attribute->getDbType() == kLongblob)
            return true;
    return false;
}

// A path key counts only when it is exactly the database name of a binary attribute; a key naming
// no attribute, or a null entity, gives false.
bool binaryAttribute(EntityDescription *entity, const QString &pathKey)
{
    if (!entity)
        return false;
    AttributeDescription *attribute = entity->getAttributeByDbName(pathKey);
    return attribute && attribute->getDbType() == kLongblob;
}

} // namespace

// Converts every tuple of the set in place; the first failing value throws and ends the pass.
void DataImporter::checkAndConvertRawTypes(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting checkAndConvertRawTypes"));
    for (DataTuple *tuple : dataSet->getAllTuples())
        checkAndConvertRawTypesOfTuple(tuple);
    log(7, QStringLiteral("Finishing checkAndConvertRawTypes"));
}

void DataImporter::checkAndConvertRawTypesOfTuple(DataTuple *tuple)
{
    // The type of a column path depends only on the table and the path; the rows of one schema
    // line hold their paths in the same order. Text columns need no conversion.
    std::vector<std::pair<QString, QString>> &types = pathTypes[tuple->getEntityDBName()];
    // Position of the cell among all the tuple's cells, counted also for cells that are skipped,
    // so it tracks the row's key order.
    std::size_t position = 0;
    for (auto [key, cell] : tuple->cells()) {
        const std::size_t at = position++;
        if (!cell.isValue())
            continue;
        const QString *type = nullptr;
        // Fast path: the cached entry at the same position is checked first, since rows of one
        // schema line repeat their key order; otherwise the whole cache for the table is searched.
        if (at < types.size() && types[at].first == key)
            type = &types[at].second;
        for (std::size_t i = 0; !type && i < types.size(); ++i)
            if (types[i].first == key)
                type = &types[i].second;
        // First time this path is seen for the table: its type is asked once and cached. Types
        // outside the converted list are cached as an empty string, so later rows skip them
        // without another lookup.
        if (!type) {
            QString sqlType = ImpExpSchema::getDBTypeOfPath(context, tuple->getEntityDBName(), key);
            static const QStringList converted = {QStringLiteral("date"), QStringLiteral("timestamp"),
                                                  QStringLiteral("int"),  QStringLiteral("bigint"),
                                                  QStringLiteral("double"), QStringLiteral("bool")};
            if (!converted.contains(sqlType))
                sqlType.clear();
            // The pointer is taken after emplace_back, which may reallocate the vector; no pointer
            // into it is kept across cells.
            types.emplace_back(key, sqlType);
            type = &types.back().second;
        }
        // Example: a cache of [("name", ""), ("inaktiv", "bool")] leaves "name" as text and turns
        // "inaktiv" = "true" into a bool.
        if (!type->isEmpty())
            cell.setValue(checkAndConvertRawValue(tuple, key, *type, cell.getValue()));
    }
}

QVariant DataImporter::checkAndConvertRawValue(DataTuple *tuple, QString path, QString sqlType, QVariant raw)
{
    // An invalid raw value passes through unconverted and never throws.
    if (!raw.isValid())
        return raw;
    const QString text = raw.toString();
    const QString table = tuple->getEntityDBName();
    bool ok = false;
    // Three readings in order: the fast d.M.yyyy form, datumsFormat(), then ISO-like "yyyy-M-d".
    // Example: "3.12.2024" is taken by parseDay, "2024-12-3" only by the last.
    if (sqlType == QLatin1String("date")) {
        QDate date = parseDay(text);
        if (!date.isValid())
            date = QDate::fromString(text, datumsFormat());
        if (!date.isValid())
            date = QDate::fromString(text, QStringLiteral("yyyy-M-d"));
        if (date.isValid())
            return QVariant(date);
        throw ImportException(kCategory, kLocation, tr("Datum falsch angegeben"),
                              tr("Fuer den Pfad %1 der Tabelle %2 wird ein Datumswert erwartet.  Datumswerte werden im "
                                 "Format dd.mm.yyyy erwartet, wobei fuehrende Nullen weggelassen werden duerfen.\n\nDer "
                                 "angegebene Text %3 kann daher nicht als Datum erkannt werden.  Bitte korrigieren Sie "
                                 "ihn.")
                                  .arg(path, table, text));
    }
    if (sqlType == QLatin1String("timestamp")) {
        // Timestamps have a single accepted form, zeitstempelFormat(); there is no fallback as for
        // dates.
        const QDateTime time = QDateTime::fromString(text, zeitstempelFormat());
        if (time.isValid())
            return QVariant(time);
        throw ImportException(kCategory, kLocation, tr("Zeitstempel falsch angegeben"),
                              tr("Fuer den Pfad %1 der Tabelle %2 wird ein Zeitstempel erwartet.  Zeitstempel werden im "
                                 "Format Datumswerte werden im Format dd.mm.yyyy hh:mm:ss erwartet, wobei fuehrende "
                                 "Nullen beim Datum weggelassen werden duerfen.\n\nDer angegebene Text \"%3\" kann daher "
                                 "nicht als Zeitstempel erkannt werden.  Bitte korrigieren Sie ihn.")
                                  .arg(path, table, text));
    }
    if (sqlType == QLatin1String("int")) {
        // Base 10 only; an empty text, any non-digit such as "12a", or a value outside the int
        // range leaves ok false and throws.
        const int number = text.toInt(&ok, 10);
        if (ok)
            return QVariant(number);
        throw ImportException(kCategory, kLocation, tr("Zahl falsch angegeben"),
                              tr("Fuer den Pfad %1 der Tabelle %2 wird eine Ganzzahl ohne Nachkommastellen erwartet. "
                                 "\n\nDer angegebene Text \"%3\" kann nicht als solche erkannt werden.  Bitte "
                                 "korrigieren Sie ihn.")
                                  .arg(path, table, text));
    }
    if (sqlType == QLatin1String("bigint")) {
        // The same as for int, with the wider 64-bit range.
        const qlonglong number = text.toLongLong(&ok, 10);
        if (ok)
            return QVariant(number);
        throw ImportException(kCategory, kLocation, tr("Zahl falsch angegeben"),
                              tr("Fuer den Pfad %1 der Tabelle %2 wird eine Ganzzahl ohne Nachkommastellen "
                                 "erwartet.\n\nDer angegebene Text \"%3\" kann nicht als solche erkannt werden.  Bitte "
                                 "korrigieren Sie ihn.")
                                  .arg(path, table, text));
    }
    if (sqlType == QLatin1String("double")) {
        // The file's numbers have "." as their decimal point, whatever the user's locale.
        QLocale c = QLocale::c();
        // The C locale uses "." as decimal point and "," as group separator; rejecting group
        // separators makes "1,5" and "1,000.5" fail instead of being read as thousands, while
        // "1.5" gives 1.5.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        const double number = c.toDouble(text, &ok);
        if (ok)
            return QVariant(number);
        throw ImportException(kCategory, kLocation, tr("Zahl falsch angegeben"),
                              tr("Fuer den Pfad %1 der Tabelle %2 wird eine Fliesskommazahl (mit oder ohne "
                                 "Nachkommastellen) erwartet.\n\nDer angegebene Text \"%3\" kann nicht als solche "
                                 "erkannt werden.  Bitte korrigieren Sie ihn.")
                                  .arg(path, table, text));
    }
    if (sqlType == QLatin1String("bool")) {
        // Exact, case-sensitive matches only: "True", "1" or "yes" throw.
        if (text == QLatin1String("true"))
            return QVariant(true);
        if (text == QLatin1String("false"))
            return QVariant(false);
        throw ImportException(kCategory, kLocation, tr("Wahrheitswert falsch angegeben"),
                              tr("Fuer den Pfad %1 der Tabelle %2 wird ein Wahrheitswert erwartet.  Der Text \"true\" "
                                 "steht dabei fuer \"wahr\", der Text \"false\" fuer falsch.  Beispiel: Bei einem "
                                 "inaktiven Verein sollte unter \"inaktiv\"der Text \"true\" stehen, bei einem aktiven "
                                 "der Text \"false\".\n\nDer angegebene Text \"%3\" kann nicht als Wahrheitswert erkannt "
                                 "werden.  Bitte korrigieren Sie ihn.")
                                  .arg(path, table, text));
    }
    // Any other type returns the raw value unchanged; checkAndConvertRawTypesOfTuple only calls
    // with the converted types.
    return raw;
}

// Checks before anything is written that every referenced binary file can be opened, without
// reading its bytes; loadBLOBs later reads them one tuple at a time.
void DataImporter::checkBLOBs(DataSet *dataSet, QFile *importFile)
{
    log(7, QStringLiteral("Starting checkBLOBs"));
    // File names in the import are resolved relative to the directory holding the import file.
    const QDir directory = QFileInfo(*importFile).dir();
    for (DataTuple *tuple : dataSet->getAllTuples()) {
        EntityDescription *entity = context->getDataModelDescription()->getEntityByDbName(tuple->getEntityDBName());
        if (!hasBinaryAttribute(entity))
            continue;
        for (const QString &key : tuple->getPathKeys()) {
            if (!binaryAttribute(entity, key))
                continue;
            log(3, QStringLiteral("checkBLOBs: Inspecting BLOB attribute ") + key);
            AttributeData *cell = tuple->getAttributeData(key);
            // A null binary cell means no file is given and is allowed.
            if (cell->isNull())
                continue;
            // A binary cell that is neither null nor a plain value (for example a reference)
            // cannot name a file and stops the import.
            if (!cell->isValue())
                throw ImportException(kCategory, kLocation, tr("Technischer Fehler"),
                                      tr(kBinaryLeadIn) +
                                          tr("Das Attribut %1 der Tabelle %2 scheint einen hierfuer nicht erlaubten "
                                             "Pfad zu haben. \n\nBitte kontaktieren Sie den Administrator.")
                                              .arg(key, tuple->getEntityDBName()));
            // The name is passed through ArchiveHelper::replaceUmlauts before being joined to the
            // directory, so the same transformed name is checked here and opened in loadBLOBs.
            const QString name = ArchiveHelper::replaceUmlauts(cell->getValue().toString());
            const QString path = directory.absoluteFilePath(name);
            QFile file(path);
            // Three tests in order: the name must pass isPlainFileName, the path must be a regular
            // file, and it must open read-only; any failure gives the same message. The file
            // closes when it leaves scope.
            if (!ArchiveHelper::isPlainFileName(name) || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
                throw ImportException(kCategory, kLocation, tr("Kann Datei nicht oeffnen"),
                                      tr(kBinaryLeadIn) +
                                          tr("Die Binaerdatei %1 ist entweder nicht vorhanden, oder konnte nicht "
                                             "geoeffnet werden.")
                                              .arg(path));
        }
    }
    log(7, QStringLiteral("Finishing checkBLOBs"));
}

// Replaces the file name in each non-null binary cell of the tuple with the file's bytes;
// unloadBLOBs sets those cells back to null after the write.
void DataImporter::loadBLOBs(DataTuple *tuple, QFile *importFile)
{
    const bool trace = traced(kLocation, 3);
    if (trace) {
        log(3, QStringLiteral("Starting loadBLOBs"));
        log(3, QStringLiteral("  Inspecting tuple of type ") + tuple->getEntityDBName());
    }
    const QDir directory = QFileInfo(*importFile).dir();
    // A table unknown to the data model gives a null entity, so binaryAttribute is false for every
    // key and nothing is loaded.
    EntityDescription *entity = context->getDataModelDescription()->getEntityByDbName(tuple->getEntityDBName());
    for (const QString &key : tuple->getPathKeys()) {
        if (trace)
            log(3, QStringLiteral("  Inspecting attribute ") + key);
        if (!binaryAttribute(entity, key))
            continue;
        AttributeData *cell = tuple->getAttributeData(key);
        if (cell->isNull())
            continue;
        if (!cell->isValue())
            throw ImportException(kCategory, kLocation, tr("Technischer Fehler"),
                                  tr("Das AttributeData zum Attribut %1 von Tabelle %2 ist kein Value.  \n\n Dies ist "
                                     "ein technischer Fehler. Bitte kontaktieren Sie den Administrator.")
                                      .arg(key, tuple->getEntityDBName()));
        const QString name = ArchiveHelper::replaceUmlauts(cell->getValue().toString());
        const QString path = directory.absoluteFilePath(name);
        QFile file(path);
        if (!ArchiveHelper::isPlainFileName(name) || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            throw ImportException(kCategory, kLocation, tr("Kann Datei nicht oeffnen"),
                                  tr(kBinaryLeadIn) +
                                      tr("Die Binaerdatei %1 konnte leider nicht geoeffnet werden.").arg(path));
        // Never more than the save stores: checked before reading, and read at most one byte past
        // it, since the file may grow in between; counted as the statement carries the bytes.
        const qint64 bound = largestPicture();
        // The size is checked before reading, so an oversized file is refused without being loaded
        // into memory.
        if (file.size() > bound)
            refusePictureSize(path, file.size(), bound);
        // Reading bound + 1 bytes lets a file that grew past the bound after the size check still
        // reach the comparison below with more than bound bytes.
        const QByteArray bytes = readAtMost(file, bound + 1);
        // The limit applies to the escapedLength of the bytes, not their raw size, so a file at or
        // under the bound by size can still be refused here.
        const qint64 sent = escapedLength(bytes.constData(), std::size_t(bytes.size()));
        if (sent > bound)
            refusePictureSize(path, sent, bound);
        // Checked after the size checks: an empty file and a failed read (readAtMost returns empty
        // for both) give this same error.
        if (bytes.isEmpty())
            throw ImportException(kCategory, kLocation, tr("Fehler beim Lesen der Datei"),
                                  tr(kBinaryLeadIn) +
                                      tr("Die Binaerdatei %1 ist entweder leer, oder konnte aus einem anderen Grund "
                                         "nicht gelesen werden.")
                                          .arg(path));
        // From here the cell holds the bytes rather than the file name, so the tuple carries the
        // whole file until unloadBLOBs clears it.
        cell->setValue(QVariant(bytes));
    }
    if (trace)
        log(3, QStringLiteral("Finishing loadBLOBs"));
}

qint64 DataImporter::largestPicture()
{
    // Computed on the first call while pictureBound is negative, from the server's
    // max_allowed_packet, and reused afterwards.
    if (pictureBound < 0)
        pictureBound =
            largestStoredPicture(MySQLSettingController::getSetting(context, QStringLiteral("max_allowed_packet")));
    return pictureBound;
}

void DataImporter::refusePictureSize(const QString &path, qint64 size, qint64 bound)
{
    // Always throws; both sizes are passed to readableSize, each with the other as second
    // argument.
    throw ImportException(kCategory, kLocation, tr("Bilddatei zu gross"),
                          tr(kBinaryLeadIn) +
                              tr("Die Binaerdatei %1 ist mit %2 groesser als %3. Mehr nimmt die Datenbank nicht an "
                                 "(Einstellung max_allowed_packet des Servers). Gezaehlt wird das Bild so, wie es zur "
                                 "Datenbank geht: ein Byte, das dabei maskiert werden muss, zaehlt doppelt.\n\nBitte "
                                 "verkleinern Sie das Bild, oder bitten Sie den Administrator, max_allowed_packet zu "
                                 "erhoehen. Es wurde nichts importiert.")
                                  .arg(path, ArchiveHelper::readableSize(size, bound),
                                       ArchiveHelper::readableSize(bound, size)));
}

// Sets every binary cell of the tuple to null, dropping the loaded bytes; a later loadBLOBs on the
// same tuple then skips these cells as null.
void DataImporter::unloadBLOBs(DataTuple *tuple)
{
    const bool trace = traced(kLocation, 3);
    EntityDescription *entity = context->getDataModelDescription()->getEntityByDbName(tuple->getEntityDBName());
    for (const QString &key : tuple->getPathKeys()) {
        if (trace)
            log(3, QStringLiteral("  Inspecting attribute ") + key);
        if (binaryAttribute(entity, key))
            tuple->getAttributeData(key)->setNull();
    }
}

void DataImporter::checkAndConvertBeforeResolve(DataSet *dataSet)
{
    // The data set is printed before any check, so it shows the values as read.
    dataSet->printData(context);
    log(7, QStringLiteral("Starting checkAndConvertBeforeResolve"));
    for (DataTuple *tuple : dataSet->getAllTuples())
        getImportStrategy(tuple->getEntityDBName())->checkAndConvertBeforeResolve(context, dataSet, tuple, result);

    // Per table the allowed paths, and the path keys of the row checked last: rows of one schema
    // line mostly hold the same keys in the same order.
    struct Allowed
    {
        std::set<QString> paths;
        // Key sequence of the last row of this table that passed the full check; empty until one
        // has.
        std::vector<QString> lastKeys;
    };
    std::map<QString, Allowed> allowedByTable;
    for (DataTuple *tuple : dataSet->getAllTuples()) {
        const QString table = tuple->getEntityDBName();
        auto allowed = allowedByTable.find(table);
        if (allowed == allowedByTable.end()) {
            // Every table in the data set must have a schema; its allowed paths are built once, on
            // the table's first row.
            ImpExpSchema *schema = dataSet->getSchema(table);
            if (!schema)
                throw ImportException(kCategory, kLocation, tr("Interner Fehler"),
                                      tr("Kein Schema fuer Entitaet %1 im DataSet").arg(table));
            Allowed paths;
            for (const auto &entry : schema->getAllPaths())
                paths.paths.insert(entry.second.join(ImpExpSchema::getPathSeparator()));
            allowed = allowedByTable.emplace(table, std::move(paths)).first;
        }
        std::vector<QString> &last = allowed->second.lastKeys;
        // Fast path: a row with exactly the same keys in the same order as the last checked row is
        // accepted without lookups, since each of those keys already passed.
        bool seen = tuple->cells().size() == last.size();
        std::size_t i = 0;
        for (auto entry = tuple->cells().begin(); seen && entry != tuple->cells().end(); ++entry, ++i)
            seen = entry->first == last[i];
        if (seen)
            continue;
        // Example: rows of one table with keys [inaktiv, name] are checked once; a later row with
        // only [name] differs in size and gets the full check. If a key throws, the map is local
        // and is discarded.
        last.clear();
        for (const auto &entry : tuple->cells()) {
            if (!allowed->second.paths.count(entry.first))
                throw ImportException(kCategory, kLocation, tr("Unbekannter Pfad gefunden"),
                                      tr("In der Importdatei ist ein Pfad %1 fuer Datensaetze der Tabelle %2 angegeben.  "
                                         "Dieser ist laut Datenmodell nicht erlaubt. Bitte beheben Sie den Fehler, oder "
                                         "kontaktieren Sie den Administrator.")
                                          .arg(entry.first, table));
            // Keys are recorded only after they pass, so lastKeys always holds a fully allowed
            // sequence.
            last.push_back(entry.first);
        }
    }
    log(7, QStringLiteral("Finishing checkAndConvertBeforeResolve"));
}

void DataImporter::fillCodeTypeName(DataTuple *tuple, QString attributePath, QString codeTypeName)
{
    // Example: attributePath "status" looks at "status.name" and "status.type.name".
    const QString nameKey = attributePath + QStringLiteral(".name");
    const QString typeKey = attributePath + QStringLiteral(".type.name");
    AttributeData *name = tuple->getAttributeData(nameKey);
    // A tuple without the name cell is left untouched.
    if (!name)
        return;
    if (name->isValue()) {
        AttributeData *type = tuple->getAttributeData(typeKey);
        // An existing non-null type name from the file is kept; only a missing or null one is
        // filled with codeTypeName.
        if (!type || type->isNull())
            tuple->setValue(typeKey, QVariant(codeTypeName));
    } else if (name->isNull()) {
        // A null name makes the type name null as well; a name cell that is neither value nor null
        // (such as a reference) changes nothing.
        tuple->setNull(typeKey);
    }
}
