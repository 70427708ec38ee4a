/*
 * Runs one import of a file against a DatabaseContext and turns its failures into Exceptions.
 * import takes over the QFile and calls importFile, which resets the per-run caches, opens the
 * file, refuses a file too large for the memory, and reads it through the subclass's readContents.
 * It then preprocesses the data under an ImportLock and writes, fills references and
 * post-processes inside one transaction before committing. After the commit the lock is released,
 * the strategies' post-commit work runs and the codes are reloaded if a code table was imported.
 * The per-table ImportStrategy objects are owned here and do the table-specific work.
 */
#include "DataImporter.h"

#include "DataModelInfo.h"
#include "DataModelInfoController.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "Exception.h"
#include "ImportException.h"
#include "ImportLock.h"
#include "ImportLookups.h"
#include "ImportResult.h"
#include "ArchiveHelper.h"
#include "ImportStrategy.h"
#include "Memory.h"
#include "TransactionGuard.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace {

// Category and location of every log line and Exception raised here; traced gives kLocation its
// own fast path.
const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataImporter");
// Bytes the import holds per byte of its file, at most.
constexpr qint64 kBytesPerFileByte = 20;

} // namespace

// Each strategy createStrategies hands over is owned from here on and deleted by the destructor,
// as is the default one.
DataImporter::DataImporter() : defaultStrategy(new PersistentImportStrategy())
{
    for (auto &[table, strategy] : importstrategies::createStrategies())
        strategies[table] = strategy;
}

DataImporter::~DataImporter()
{
    for (auto &entry : strategies)
        delete entry.second;
    delete defaultStrategy;
}

// Tables without an entry share defaultStrategy, so the result is never null.
ImportStrategy *DataImporter::getImportStrategy(const QString &entityDBName)
{
    auto it = strategies.find(entityDBName);
    return it == strategies.end() ? defaultStrategy : it->second;
}

DatabaseContext *DataImporter::getDatabaseContext()
{
    return context;
}

void DataImporter::addError(const Exception &error)
{
    result->addError(error);
}

// Each decision is asked of the context once per import and then cached; forgetRun clears the
// caches, so a log setting changed between imports takes effect. Example: the first
// traced(kLocation, 3) asks isLogged and stores 1 or 0 in ownTraces[3], and later calls only read
// it. Other locations, and levels outside 0..9, go through the traceDecisions map instead.
bool DataImporter::traced(const QString &location, int level)
{
    // The importer's own location is asked most: one flag per level.
    if (location == kLocation && level >= 0 && level < 10) {
        // -1 marks a level not yet asked in this run.
        if (ownTraces[level] < 0)
            ownTraces[level] = context->isLogged(kCategory, location, level) ? 1 : 0;
        return ownTraces[level] == 1;
    }
    const auto key = std::make_pair(location, level);
    auto it = traceDecisions.find(key);
    if (it == traceDecisions.end())
        it = traceDecisions.emplace(key, context->isLogged(kCategory, location, level)).first;
    return it->second;
}

void DataImporter::log(int level, const QString &text)
{
    context->log(kCategory, kLocation, level, text);
}

// A masked cell shows as "***" whatever its text, so error texts and dumps never carry it.
QString DataImporter::shownValue(const DataTuple *tuple, const QString &pathKey, const QString &text)
{
    return tuple->isMasked(pathKey) ? QStringLiteral("***") : text;
}

// The new QFile is handed over, and the other overload deletes it.
ImportResult *DataImporter::import(DatabaseContext *ctx, const QString &fileName)
{
    return import(ctx, new QFile(fileName));
}

ImportResult *DataImporter::import(DatabaseContext *ctx, QFile *fileObject)
{
    // Deletes the file object on every exit, whether by return or by exception.
    std::unique_ptr<QFile> file(fileObject);
    // importFile sets this right after the commit, so the handler below can tell whether the data
    // were already written.
    bool committed = false;
    try {
        return importFile(ctx, file.get(), committed);
    } catch (const std::bad_alloc &) {
        // The run's data went with its stack; there is room again for the words of the refusal.
        // Once committed, the data are written: the failure says so.
        if (committed)
            throw Exception(kCategory, kLocation, tr("Zu wenig Arbeitsspeicher"),
                            memoryAfterCommit().arg(chosenName(file.get())));
        // Before the commit the transaction was never committed, so the refusal says nothing was
        // imported.
        throw outOfMemory(chosenName(file.get()));
    }
}

QString DataImporter::memoryAfterCommit()
{
    return tr("Die Daten der Datei %1 wurden importiert.  Danach reichte der Arbeitsspeicher nicht aus, um die "
              "Arbeiten nach dem Import abzuschliessen (die Datenbankkonten importierter Benutzer anlegen, die Codes "
              "neu laden).");
}

void DataImporter::setChosenFileName(const QString &name)
{
    chosenFileName = name;
}

// Falls back to the QFile's own name while setChosenFileName was never given a non-empty name.
QString DataImporter::chosenName(const QFile *file) const
{
    return chosenFileName.isEmpty() ? file->fileName() : chosenFileName;
}

// Clamps instead of overflowing: sizes above max/20 give the largest qint64. Example: a
// 100,000,000-byte file needs 2,000,000,000 bytes.
qint64 DataImporter::memoryNeeded(qint64 fileSize)
{
    return fileSize > std::numeric_limits<qint64>::max() / kBytesPerFileByte ? std::numeric_limits<qint64>::max()
                                                                             : fileSize * kBytesPerFileByte;
}

// -1 passes on "no bound known" from memoryLeft; otherwise, for example, 4,000,000,000 bytes left
// allow a file of 200,000,000 bytes.
qint64 DataImporter::largestFileThatFits()
{
    const qint64 left = platform::memoryLeft();
    return left < 0 ? -1 : left / kBytesPerFileByte;
}

void DataImporter::refuseWhatTheMemoryCannotHold(const QFile *file)
{
    const qint64 need = memoryNeeded(file->size());
    const qint64 left = platform::memoryLeft();
    log(6, QStringLiteral("Memory: the import needs up to ") + QString::number(need) + QStringLiteral(" bytes, ")
               + QString::number(left) + QStringLiteral(" bytes are left"));
    // Refused only when a bound is known. Example: a 300,000,000-byte file needs 6,000,000,000
    // bytes, so with 4,000,000,000 left it is refused before a line is read.
    if (left >= 0 && need > left)
        throw Exception(kCategory, kLocation, tr("Zu wenig Arbeitsspeicher"),
                        tr("Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Ihr Import braucht bis "
                           "zu %2, verfuegbar sind %3.  Es wurde nichts importiert.  Schliessen Sie andere Programme "
                           "oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.")
                            .arg(chosenName(file), ArchiveHelper::readableSize(need),
                                 ArchiveHelper::readableSize(left)));
}

// Only builds the Exception; the caller throws it.
Exception DataImporter::outOfMemory(const QString &fileName)
{
    return Exception(kCategory, kLocation, tr("Zu wenig Arbeitsspeicher"),
                     tr("Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Beim Import reichte der "
                        "Speicher nicht aus.  Es wurde nichts importiert.  Schliessen Sie andere Programme oder "
                        "importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.")
                         .arg(fileName));
}

ImportResult *DataImporter::importFile(DatabaseContext *ctx, QFile *file, bool &committed)
{
    // The importer's indexes of this file go on every way out (they point into its data set).
    struct Forget
    {
        DataImporter *importer;
        ~Forget()
        {
            importer->lookups.reset();
            importer->forgetRun();
        }
    };
    // The log settings decide once per import which traces are built.
    forgetRun();
    Forget forget{this};
    ctx->log(kCategory, kLocation, 8, QStringLiteral("Started import for file ") + file->fileName());
    // Owns the result until the final release, so an exception on the way deletes it and the
    // caller never sees it.
    auto ownResult = std::make_unique<ImportResult>();
    result = ownResult.get();
    context = ctx;
    lookups = std::make_unique<ImportLookups>(ctx);
    // Failing to open ends the import before anything is read or locked.
    if (!file->open(QIODevice::ReadOnly))
        throw Exception(kCategory, kLocation, tr("Datei nicht lesbar"),
                        tr("Kann die Datei %1 nicht oeffnen.").arg(file->fileName()));
    log(3, QStringLiteral("Successful opened the import file."));
    refuseWhatTheMemoryCannotHold(file);
    emit statusChanged(tr("Import begonnen"));
    // The data set is owned here and freed on every exit.
    std::unique_ptr<DataSet> dataSet(readContents(file));
    dataSet->saveOriginalContents();
    emit statusChanged(tr("Daten aus Datei geladen"));
    // From the first lookup to the commit no other import may write what this one matches against.
    ImportLock importLock(ctx, [this](const QString &status) { emit statusChanged(status); });
    // All checks and matching run before the transaction opens; an error here throws before any
    // write.
    preprocess(dataSet.get(), file);
    dataSet->printData(ctx);
    {
        // Leaving this block by an exception skips commit() and leaves committed false, so the
        // memory handler in import reports that nothing was written.
        TransactionGuard transaction(ctx);
        writeToDatabase(dataSet.get(), file, result);
        updateForeignReferences(dataSet.get());
        emit statusChanged(tr("Daten geschrieben, beginne mit Nachbearbeitungen"));
        postProcessAfterWrite(dataSet.get());
        transaction.commit();
        // Set immediately after commit(), so any later bad_alloc is reported as happening after
        // the commit.
        committed = true;
    }
    // The lookups are done with; of the rows only the users' are needed any more.
    lookups.reset();
    forgetRun();
    // Only bad_alloc is caught here, as a warning on a result that is still returned; any other
    // exception leaves importFile even though the data stay committed.
    try {
        importLock.release();
        bool codesWritten = false;
        // Reads the table names before the data set is freed below.
        for (const QString &table : dataSet->getEntityDBNames())
            codesWritten |= table == QLatin1String("CodeType") || table == QLatin1String("CodeValue");
        postProcessAfterCommit(dataSet.get());
        // Codes and log settings change only with the data committed: a rolled-back import leaves
        // the context's caches as they were. The rows go first: a file of many codes and the codes
        // loaded from it need not be held at once.
        dataSet.reset();
        if (codesWritten) {
            log(7, QStringLiteral("Codes changed during import, reloading cached code values"));
            ctx->reloadCodes();
        }
        emit statusChanged(tr("Import erfolgreich beendet"));
        log(8, QStringLiteral("Finished import for file ") + file->fileName());
    } catch (const std::bad_alloc &) {
        // The data stay committed: what could not be done after it is said as the other work
        // after the commit is.
        dataSet.reset();
        // The data set is freed first so that building the warning text has memory to work with.
        result->addToWarning(tr("Zu wenig Arbeitsspeicher"), memoryAfterCommit(), chosenName(file));
    }
    // Ownership of the result passes to the caller.
    return ownResult.release();
}

// The indexes and caches of one file: an importer may import again.
void DataImporter::forgetRun()
{
    traceDecisions.clear();
    std::fill(std::begin(ownTraces), std::end(ownTraces), -1);
    passOpen = nullptr;
    keyIndexes.clear();
    pathTypes.clear();
    nodeInfos.clear();
    // Must be emptied along with nodeInfos, since its pointers point into that map's entries.
    recentNodes.fill({});
    rootsByTable.clear();
    lastRoots = nullptr;
    lastRootsTable.clear();
    keyNamesByTable.clear();
    // -1 means largestPicture has not been asked yet in this run.
    pictureBound = -1;
}

// The steps run in a fixed order, and each status is emitted only after its step returns, so a
// status a user sees means the step passed; the first error throws past the remaining steps.
void DataImporter::preprocess(DataSet *dataSet, QFile *file)
{
    log(7, QStringLiteral("Starting to preprocess data"));
    checkAndConvertRawTypes(dataSet);
    emit statusChanged(tr("Pruefung auf korrekte Syntax der Basistypen erfolgreich abgeschlossen."));
    checkBLOBs(dataSet, file);
    emit statusChanged(tr("Alle aus der Eingabedatei referenzierten Dateien sind vorhanden."));
    checkAndConvertBeforeResolve(dataSet);
    emit statusChanged(tr("Pruefungen und Konvertierungen erfolgreich abgeschlossen"));
    resolveReferences(dataSet);
    emit statusChanged(tr("Fremdschluesselbeziehungen erfolgreich aufgeloest"));
    mapToDatabaseTuples(dataSet);
    // Every row is matched: nothing asks the database by its values any more, and an answer per
    // row of a large file would stay held through the writing.
    lookups = std::make_unique<ImportLookups>(context);
    emit statusChanged(tr("Zuordnung zu Tupeln auf der Datenbank erfolgreich hergestellt"));
    checkForDuplicatesInImportData(dataSet);
    emit statusChanged(tr("Duplikaterkennung erfolgreich abgeschlossen"));
    // Runs after mapToDatabaseTuples, because it tells new rows from matched ones by whether they
    // carry a database id.
    checkDroppedLeadingZeros(dataSet);
    log(7, QStringLiteral("Finished preprocessing data"));
}

void DataImporter::postProcessAfterWrite(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting postProcessAfterWrite(DataSet*)"));
    for (DataTuple *tuple : dataSet->getAllTuples())
        postProcessAfterWrite(dataSet, tuple);
    log(7, QStringLiteral("Finishing postProcessAfterWrite(DataSet*)"));
}

void DataImporter::postProcessAfterWrite(DataSet *dataSet, DataTuple *tuple)
{
    // Decided once per tuple, so the trace strings are built only when that level is logged.
    const bool trace = traced(kLocation, 3);
    if (trace)
        log(3, QStringLiteral("Starting postProcessAfterWrite(DataTuple*)"));
    getImportStrategy(tuple->getEntityDBName())->postProcessAfterWrite(context, dataSet, tuple, result);
    if (trace)
        log(3, QStringLiteral("Finishing postProcessAfterWrite(DataTuple*)"));
}

// No tracing here, unlike postProcessAfterWrite; each tuple goes to its table's strategy.
void DataImporter::postProcessAfterCommit(DataSet *dataSet)
{
    for (DataTuple *tuple : dataSet->getAllTuples())
        getImportStrategy(tuple->getEntityDBName())->postProcessAfterCommit(context, dataSet, tuple, result);
}

void DataImporter::checkDataModelVersion(DatabaseContext *ctx, ImpExpMetaInfo metaInfo)
{
    // Empty criteria select every row; owned takes over the returned objects, so they are deleted
    // on every exit, including the throws below.
    std::vector<DataModelInfo *> rows = DataModelInfoController().find(ctx, std::map<QString, QVariant>());
    std::vector<std::unique_ptr<DataModelInfo>> owned(rows.begin(), rows.end());
    if (owned.size() != 1 || !owned.front()->hasVersion())
        throw Exception(kCategory, kLocation, tr("Datenmodell-Information fehlerhaft"),
                        tr("Die Datenmodell-Informationen (Version etc.) konnten nicht sauber geladen werden. \n\nBitte "
                           "kontaktieren Sie den Administrator."));
    const QString databaseVersion = owned.front()->getVersion();
    const QString fileVersion = metaInfo.getDataModelVersion();
    // A null version gets the hint on the line format; any other text is compared with the
    // database's version. For example, "3.2" on the database against "3.1" in the file names both
    // in the message.
    if (fileVersion.isNull())
        throw Exception(kCategory, kLocation, tr("Keine Datenmodellversion angegeben"),
                        tr("Es wurde keine Datenmodellversion in der Importdatei angegeben. Diese kann in einer Zeile "
                           "der Format \"DatenmodellVersion;version\" angegeben werden, wobei statt \"version\" die "
                           "Datenmodellversion angegeben wird. "));
    if (fileVersion != databaseVersion)
        throw Exception(kCategory, kLocation, tr("Abweichende Datenmodellversion erkannt"),
                        tr("Die Datenmodellversion des Programms ist %1, die in der Importdatei aber %2.")
                            .arg(databaseVersion, fileVersion));
}
