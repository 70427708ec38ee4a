// Matching the rows of the file with the database by their import keys, and the duplicates
// among the rows of the file. A NULL key cell asks for NULL in that column, so two rows that
// differ only there are different rows; a row whose key cells are all NULL or absent names no row
// and is inserted. The lookups of a pass go to the database together per table.
#include "DataImporter.h"

#include "AttributeData.h"
#include "AttributeDescription.h"
#include "ControllerDispatcher.h"
#include "ControllerSupport.h"
#include "DataModelDescription.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "EntityDescription.h"
#include "ImportException.h"
#include "ImportLookups.h"
#include "ImportStrategy.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Category and location are passed to every ImportException thrown here; kLocation also names the
// trace switch that the two passing loops read at level 3.
const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataImporter");

// Rows whose key lookups are gathered and answered at once while the rows are matched.
constexpr std::size_t kRowsPerWindow = 10 * ImportLookups::kLookupsPerStatement;

// Marked noreturn, so keyedEntity needs no return value on the failing branch.
[[noreturn]] void throwNoImpExpKey(const QString &table)
{
    throw ImportException(kCategory, kLocation, DataImporter::tr("Kein Import/Export-Schluessel vorhanden"),
                          DataImporter::tr("Fuer die Tabelle %1 ist kein Import/Export-Schluessel vorhanden.  \n\nDies "
                                           "ist hoechstwahrscheinlich ein Fehler im Datenmodell.  Bitte kontaktieren "
                                           "Sie den Administrator.")
                              .arg(table));
}

// Never returns null: a table unknown to the data model and a table without an import/export key
// both end in the same exception.
EntityDescription *keyedEntity(DatabaseContext *context, const DataTuple *tuple)
{
    EntityDescription *entity = context->getDataModelDescription()->getEntityByDbName(tuple->getEntityDBName());
    if (!entity || !entity->hasImpExpKey())
        throwNoImpExpKey(tuple->getEntityDBName());
    return entity;
}

} // namespace

// Builds the list of key column names once per table from the entity's import/export key, in the
// order getImpExpKey gives, and caches it in keyNamesByTable; later calls for the same table only
// do the map lookup.
const std::vector<QString> &DataImporter::keyNames(const DataTuple *tuple)
{
    const QString table = tuple->getEntityDBName();
    auto it = keyNamesByTable.find(table);
    if (it == keyNamesByTable.end()) {
        std::vector<QString> names;
        // On the first call for a table this throws if the table has no key, so every method below
        // that calls keyNames stops the import there.
        for (AttributeDescription *key : keyedEntity(context, tuple)->getImpExpKey())
            names.push_back(key->getDbName());
        it = keyNamesByTable.emplace(table, std::move(names)).first;
    }
    return it->second;
}

// True when a key cell points at a row of the file that has no database id yet; such a key cannot
// be turned into search criteria until the referenced row is mapped.
bool DataImporter::hasReferencesToUnprocessedTuples(DataTuple *tuple)
{
    for (const QString &name : keyNames(tuple)) {
        AttributeData *cell = tuple->getAttributeData(name);
        if (cell && cell->isForeignKeyToTuple() && !cell->getForeignKeyTuple()->getDatabaseId().isValid())
            return true;
    }
    return false;
}

// The criteria of the tuple's import key; searchable false when every key cell is NULL or absent.
bool DataImporter::impExpKeyCriteria(DataTuple *tuple, ImportLookups::Criteria &criteria, bool &searchable)
{
    // Criteria are appended, so callers pass an empty list; searchable becomes true only through a
    // cell that gives a non-NULL criterion.
    searchable = false;
    for (const QString &name : keyNames(tuple)) {
        AttributeData *cell = tuple->getAttributeData(name);
        // An absent cell adds no criterion at all, so the lookup does not restrict that column,
        // unlike a NULL cell.
        if (!cell)
            continue;
        if (cell->isForeignKeyToDatabaseId()) {
            criteria.emplace_back(name, cell->getForeignKeyDatabaseId());
            searchable = true;
        } else if (cell->isValue()) {
            criteria.emplace_back(name, cell->getValue());
            searchable = true;
        } else if (cell->isForeignKeyToTuple()) {
            const QVariant id = cell->getForeignKeyTuple()->getDatabaseId();
            if (!id.isValid())
                return false;
            criteria.emplace_back(name, id);
            searchable = true;
        } else {
            // A NULL cell adds a criterion with an invalid QVariant, which asks for NULL in that
            // column.
            criteria.emplace_back(name, QVariant());
        }
    }
    return true;
}

std::vector<QVariant> DataImporter::searchByImpExpKey(DatabaseContext *ctx, DataTuple *tuple)
{
    ImportLookups::Criteria criteria;
    bool searchable = false;
    // mapToDatabaseTuples defers rows with unmapped references before calling this, so reaching
    // this throw means that order was not kept.
    if (!impExpKeyCriteria(tuple, criteria, searchable))
        throw ImportException(tr("Interner Fehler"),
                              tr("Suchkriterien fuer Suche auf der Datenbank enthalten Verweis auf Tupel in den "
                                 "Importdaten. \n\nDies ist ein interner Fehler.  Bitte kontaktieren Sie den "
                                 "Administrator."));
    // A key of only NULL or absent cells matches nothing, and the empty result makes the caller
    // insert the row.
    if (!searchable)
        return {};
    // Another context gets a fresh ImportLookups without the prefetched answers; only the
    // importer's own context uses the shared lookups filled by gather.
    if (ctx != context)
        return ImportLookups(ctx).findIds(tuple->getEntityDBName(), criteria);
    return lookups->findIds(tuple->getEntityDBName(), criteria);
}

void DataImporter::mapToDatabaseTuples(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting mapToDatabaseTuples(DataSet*)"));
    // Clearing every id first matters because hasReferencesToUnprocessedTuples reads an invalid id
    // as not yet mapped.
    std::vector<DataTuple *> waiting = dataSet->getAllTuples();
    for (DataTuple *tuple : waiting)
        tuple->setDatabaseId(QVariant());
    std::vector<DataTuple *> current;
    const bool trace = traced(kLocation, 3);
    int pass = 1;
    // Passes repeat while they make progress: with 100 rows and 20 deferred, pass 2 handles the
    // 20; if all are mapped, pass 3 starts with none and the check at the end breaks out. An empty
    // data set skips the loop.
    while (!waiting.empty() || pass > 1) {
        log(5, QStringLiteral("Step ") + QString::number(pass) + QStringLiteral(", unfinished tuples last time: ") +
                   QString::number(current.size()) + QStringLiteral(", this time: ") + QString::number(waiting.size()));
        // Moved, not copied: a pass holds its tuples once.
        current = std::move(waiting);
        waiting = {};
        // The lookups of this pass whose criteria are known now go to the database together, a
        // statement's worth at a time, for a window of rows: the answers of the rows before it are
        // let go, so that a file of a million rows never holds a million answers. At the end of
        // each table the keys that refer to rows of the file may have become complete.
        std::size_t window = 0; // the rows up to here are gathered
        // Prefetches the lookups for rows from..until, grouped by table. With referringOnly set,
        // only rows whose key refers to another row of the file are gathered again, since their
        // criteria may have become complete.
        auto gather = [&](std::size_t from, std::size_t until, bool referringOnly) {
            std::map<QString, std::vector<ImportLookups::Criteria>> wanted;
            std::size_t gathered = 0;
            auto send = [&] {
                for (const auto &[table, list] : wanted)
                    lookups->prefetch(table, list);
                wanted.clear();
                gathered = 0;
            };
            for (std::size_t k = from; k < until; ++k) {
                DataTuple *tuple = current[k];
                // Rows that are always inserted are never searched, so their lookups are not sent.
                if (getImportStrategy(tuple->getEntityDBName())->insertAlways(context, dataSet, tuple, result))
                    continue;
                if (referringOnly) {
                    bool refers = false;
                    for (const QString &name : keyNames(tuple)) {
                        AttributeData *cell = tuple->getAttributeData(name);
                        refers |= cell && cell->isForeignKeyToTuple();
                    }
                    if (!refers)
                        continue;
                }
                ImportLookups::Criteria criteria;
                bool searchable = false;
                // Rows whose criteria are incomplete or unsearchable are left out;
                // searchByImpExpKey later handles them without a prefetched answer or returns
                // empty.
                if (impExpKeyCriteria(tuple, criteria, searchable) && searchable) {
                    wanted[tuple->getEntityDBName()].push_back(std::move(criteria));
                    // The count spans all tables of the batch, so one statement's worth of lookups
                    // is sent as soon as it is reached, whatever the mix of tables.
                    if (++gathered == ImportLookups::kLookupsPerStatement)
                        send();
                }
            }
            // Sends whatever remains below a full statement at the end of the range.
            send();
        };
        int counter = 0;
        for (std::size_t k = 0; k < current.size(); ++k) {
            // Entering a new window: the answers for the previous rows are dropped first, then the
            // next kRowsPerWindow rows (fewer at the end) are gathered before the first of them is
            // matched.
            if (k == window) {
                lookups->forget();
                window = std::min(current.size(), k + kRowsPerWindow);
                gather(k, window, false);
            }
            DataTuple *tuple = current[k];
            ++counter;
            const bool always =
                getImportStrategy(tuple->getEntityDBName())->insertAlways(context, dataSet, tuple, result);
            if (trace)
                log(3, QStringLiteral("Verarbeite Tupel ") + QString::number(counter) + QStringLiteral(" vom Typ ") +
                           tuple->getEntityDBName() + QStringLiteral(", insertAlways = ") +
                           QString::number(always ? 1 : 0));
            // The strategy may ask for an insert without any search; the row keeps no id.
            if (always) {
                tuple->setDatabaseId(QVariant());
            } else if (hasReferencesToUnprocessedTuples(tuple)) {
                if (trace)
                    log(3, QStringLiteral("Tupel enthaelt Referenzen zu noch nicht verarbeiteten Tupeln, stelle es "
                                          "zurueck."));
                waiting.push_back(tuple);
            } else {
                // No match means insert, one match means overwrite that row, and several matches
                // abort the whole import.
                const std::vector<QVariant> ids = searchByImpExpKey(context, tuple);
                if (ids.empty()) {
                    if (trace)
                        log(3, QStringLiteral("Kein passendes Tupel auf der Datenbank gefunden, daher wird es neu "
                                              "eingefuegt."));
                    tuple->setDatabaseId(QVariant());
                } else if (ids.size() == 1) {
                    if (trace)
                        log(3, QStringLiteral("Genau ein passendes Tupel auf der Datenbank gefunden, id ") +
                                   ids.front().toString() + QStringLiteral(", ueberschreibe es."));
                    tuple->setDatabaseId(ids.front());
                } else {
                    // At most ten ids are put into the log and the message, even when more rows
                    // match.
                    QStringList shown;
                    for (std::size_t i = 0; i < ids.size() && i < 10; ++i)
                        shown << ids[i].toString();
                    const QString list = shown.join(QStringLiteral(", "));
                    log(7, QStringLiteral("Mehr als ein passendes Tupel auf der Datenbank gefunden, ids ") + list);
                    throw ImportException(
                        kCategory, kLocation, tr("Datensatz nicht eindeutig"),
                        tr("Es gibt mehrere Datensaetze auf der Datenbank, die in Bezug auf den Importschluessel gleich "
                           "sind.  Im einzelnen sind die Datensaetze mit den IDs %1 in der Tabelle %2 problematisch "
                           "(maximal 10 werden ausgegeben). Daher ist keine Entscheidung moeglich, welcher dieser "
                           "Datensaetze ueberschrieben werden muss.\n\nEs koennte sich hierbei um eine Dateninkonsistenz "
                           "handeln.  Bitte kontaktieren Sie den Administrator.")
                            .arg(list, tuple->getEntityDBName()));
                }
            }
            if (counter % 50 == 0)
                emit statusChanged(tr("Abbildung auf Datenbank bei %1 Datensaetzen hergestellt").arg(counter));
            // When the next row in the window belongs to another table, the rows of this table are
            // done and their ids may now complete keys that refer to them. The rest of the window
            // is gathered again for those rows.
            if (k + 1 < window && current[k + 1]->getEntityDBName() != tuple->getEntityDBName())
                gather(k + 1, window, true);
        }
        // A pass that defers every row it was given made no progress. The remaining rows keep no
        // id, so they are inserted.
        if (current.size() == waiting.size())
            break;
        ++pass;
    }
    // Owners are checked only after all passes, when every id this run can assign has been
    // assigned.
    checkOwners(dataSet);
    log(7, QStringLiteral("Finishing mapToDatabaseTuples(DataSet*)"));
}

// A row matched by an import key made of joined numbers ("742": club 7, member 42, or club 74,
// member 2) must belong to the club the line names; else the line would overwrite another club's row.
void DataImporter::checkOwners(DataSet *dataSet)
{
    for (const QString &table : dataSet->getEntityDBNames()) {
        const ImportStrategySpec *spec = getImportStrategy(table)->specification();
        const DispatchRow *row = ControllerDispatcher::row(table);
        // Skips tables whose strategy has no specification or names no owner reference, and tables
        // the dispatcher has no row for.
        if (!spec || !*spec->ownerReference || !row)
            continue;
        const QString reference = QString::fromLatin1(spec->ownerReference);
        std::vector<DataTuple *> mapped;
        // Only rows matched to an existing database row and carrying the owner attribute are
        // checked; inserted rows cannot overwrite anyone.
        for (DataTuple *tuple : dataSet->getTuples(table))
            if (tuple->getDatabaseId().isValid() && tuple->hasAttributeData(reference))
                mapped.push_back(tuple);
        const TableSpec &columns = *row->table;
        std::vector<bool> wanted(columns.columns.size(), false);
        int referenceColumn = -1;
        // Column 0 is always read and used as the row's id below; referenceColumn is the last
        // later column named like the owner reference, or -1 if none.
        for (std::size_t i = 0; i < columns.columns.size(); ++i)
            if (i == 0 || reference == QLatin1StringView(columns.columns[i].name)) {
                wanted[i] = true;
                if (i > 0)
                    referenceColumn = int(i);
            }
        // Ids are queried a thousand at a time; without an owner column the loop does not run and
        // the table is not checked.
        for (std::size_t start = 0; start < mapped.size() && referenceColumn > 0; start += 1000) {
            const std::size_t end = std::min(mapped.size(), start + 1000);
            std::vector<QVariant> ids;
            for (std::size_t i = start; i < end; ++i)
                ids.push_back(mapped[i]->getDatabaseId());
            const QString condition = controllers::inCondition(columns, QStringLiteral("id"), ids);
            std::map<qlonglong, QVariant> owners;
            // Maps each matched id to its stored owner.
            for (const mysqlpp::Row &r : controllers::select(context, columns, wanted, {condition}))
                owners[controllers::readField(ColumnType::LongLong, r.at(0)).toLongLong()] =
                    controllers::readField(ColumnType::LongLong, r.at(std::size_t(referenceColumn)));
            for (std::size_t i = start; i < end; ++i) {
                DataTuple *tuple = mapped[i];
                AttributeData *cell = tuple->getAttributeData(reference);
                QVariant fileOwner;
                bool newOwner = false;
                // The file's owner is a database id, or the id given to a referenced row of the
                // file. A referenced row without an id is new and cannot own an existing row.
                if (cell->isForeignKeyToDatabaseId())
                    fileOwner = cell->getForeignKeyDatabaseId();
                else if (cell->isForeignKeyToTuple()) {
                    fileOwner = cell->getForeignKeyTuple()->getDatabaseId();
                    newOwner = !fileOwner.isValid();
                }
                // An id that the select did not return reads as an invalid owner, because
                // operator[] inserts a default QVariant.
                const QVariant stored = owners[tuple->getDatabaseId().toLongLong()];
                // Both owners NULL counts as the same; otherwise both must be set and equal. File
                // owner 7 against stored 9, or a new owner, aborts.
                const bool same = !newOwner && fileOwner.isValid() == stored.isValid() &&
                                  (!stored.isValid() || fileOwner.toLongLong() == stored.toLongLong());
                if (same)
                    continue;
                QStringList key;
                // Only plain value cells go into the message; references in the key are not shown.
                for (const QString &name : keyNames(tuple)) {
                    AttributeData *keyCell = tuple->getAttributeData(name);
                    if (keyCell && keyCell->isValue())
                        key << keyCell->getValue().toString();
                }
                throw ImportException(kCategory, kLocation, tr("Datensatz nicht eindeutig"),
                                      tr("Der Datensatz der Tabelle %1 in Zeile %2 hat den Importschluessel %3, der auf "
                                         "der Datenbank einem Datensatz eines anderen Vereins gehoert.")
                                          .arg(table, QString::number(tuple->getLineNumber()),
                                               key.join(QStringLiteral(", "))));
            }
        }
    }
}

// The same test as hasReferencesToUnprocessedTuples, but against the duplicate-checked flag of the
// referenced row.
bool DataImporter::hasReferencesToUncheckedTuples(DataTuple *tuple)
{
    for (const QString &name : keyNames(tuple)) {
        AttributeData *cell = tuple->getAttributeData(name);
        if (cell && cell->isForeignKeyToTuple() && !cell->getForeignKeyTuple()->isDuplicateChecked())
            return true;
    }
    return false;
}

// The hash of the tuple's import key: values by type and value, database ids, rows by identity,
// NULL as NULL. comparable false when every key cell is NULL or absent.
std::size_t DataImporter::keyHash(DataTuple *tuple, bool &comparable)
{
    comparable = false;
    // Mixes one part per key column with h = h * 31 + part. Absent, NULL, value, database id and
    // row reference get different base parts, so kinds that sameKey tells apart seldom collide.
    // Absent then NULL gives 17*31+2 = 529, then 529*31+3 = 16402.
    std::size_t h = 17;
    for (const QString &name : keyNames(tuple)) {
        AttributeData *cell = tuple->getAttributeData(name);
        std::size_t part = 1;
        if (!cell)
            part = 2;
        else if (cell->isNull())
            part = 3;
        else if (cell->isValue())
            part = 5 + ImportLookups::hashOf(cell->getValue());
        else if (cell->isForeignKeyToDatabaseId())
            part = 7 + 3 * ImportLookups::hashOf(cell->getForeignKeyDatabaseId());
        else
            part = 11 + std::hash<const void *>()(cell->getForeignKeyTuple());
        // Comparable needs at least one present, non-NULL cell; an all-NULL or absent key names no
        // row and is never a duplicate.
        if (cell && !cell->isNull())
            comparable = true;
        h = h * 31u + part;
    }
    return h;
}

// Equal in the import key: the same kind of cell (or none) in every key attribute, values by type
// and value, database ids by value, rows by identity; two NULL cells are equal.
bool DataImporter::sameKey(DataTuple *a, DataTuple *b)
{
    // Uses a's key names, so both tuples are expected to belong to the same table.
    for (const QString &name : keyNames(a)) {
        AttributeData *x = a->getAttributeData(name);
        AttributeData *y = b->getAttributeData(name);
        // A cell absent in one row but present in the other makes the keys differ; absent in both
        // counts as equal.
        if (!x || !y) {
            if (x != y)
                return false;
            continue;
        }
        // The kinds must agree first, so a value and a database id with the same number are
        // different keys.
        if (x->isNull() != y->isNull() || x->isValue() != y->isValue() ||
            x->isForeignKeyToDatabaseId() != y->isForeignKeyToDatabaseId())
            return false;
        if (x->isValue() && !ImportLookups::sameValue(x->getValue(), y->getValue()))
            return false;
        if (x->isForeignKeyToDatabaseId() && !ImportLookups::sameValue(x->getForeignKeyDatabaseId(), y->getForeignKeyDatabaseId()))
            return false;
        if (x->isForeignKeyToTuple() && x->getForeignKeyTuple() != y->getForeignKeyTuple())
            return false;
    }
    return true;
}

std::vector<DataTuple *> DataImporter::findEqualTuples(DataSet *dataSet, DataTuple *tuple)
{
    bool comparable = false;
    // Only the comparable flag is used; the hash value is discarded.
    keyHash(tuple, comparable);
    if (!comparable)
        return {};
    std::vector<DataTuple *> equal;
    // Scans every row of the table; the tuple itself is returned too if it belongs to the data
    // set.
    for (DataTuple *candidate : dataSet->getTuples(tuple->getEntityDBName()))
        if (sameKey(candidate, tuple))
            equal.push_back(candidate);
    return equal;
}

void DataImporter::checkForDuplicatesInImportData(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting checkForDuplicatesInImportData(DataSet*)"));
    std::vector<DataTuple *> waiting = dataSet->getAllTuples();
    // Clearing the flags makes every row count as unchecked for hasReferencesToUncheckedTuples.
    for (DataTuple *tuple : waiting)
        tuple->setDuplicateChecked(false);
    // The comparable tuples of each table by the hash of their key, in data-set order within one
    // hash; the cells do not change during the check.
    using Hashed = std::pair<std::size_t, DataTuple *>;
    // Filled lazily, one table at a time, the first time a row of that table is compared.
    std::map<QString, std::vector<Hashed>> groups;
    // The tuples of the table equal to the tuple in the key, in data-set order.
    auto equalTuples = [&](DataTuple *tuple) {
        std::vector<DataTuple *> equal;
        bool comparable = false;
        const std::size_t hash = keyHash(tuple, comparable);
        if (!comparable)
            return equal;
        const QString table = tuple->getEntityDBName();
        auto it = groups.find(table);
        if (it == groups.end()) {
            std::vector<Hashed> hashed;
            for (DataTuple *candidate : dataSet->getTuples(table)) {
                bool candidateComparable = false;
                const std::size_t candidateHash = keyHash(candidate, candidateComparable);
                if (candidateComparable)
                    hashed.emplace_back(candidateHash, candidate);
            }
            // A stable sort keeps rows with the same hash in data-set order, so the first equal
            // row reported is the earliest.
            std::stable_sort(hashed.begin(), hashed.end(),
                             [](const Hashed &a, const Hashed &b) { return a.first < b.first; });
            it = groups.emplace(table, std::move(hashed)).first;
        }
        // Finds all rows with the same hash by binary search; the null tuple in the probe is never
        // compared.
        auto range = std::equal_range(it->second.begin(), it->second.end(), Hashed(hash, nullptr),
                                      [](const Hashed &a, const Hashed &b) { return a.first < b.first; });
        // sameKey weeds out rows that only share the hash.
        for (auto candidate = range.first; candidate != range.second; ++candidate)
            if (sameKey(candidate->second, tuple))
                equal.push_back(candidate->second);
        return equal;
    };
    std::vector<DataTuple *> current;
    const bool trace = traced(kLocation, 3);
    int pass = 1;
    while (!waiting.empty() || pass > 1) {
        log(5, QStringLiteral("Step ") + QString::number(pass) + QStringLiteral(", unfinished tuples last time: ") +
                   QString::number(current.size()) + QStringLiteral(", this time: ") + QString::number(waiting.size()));
        // Moved, not copied: a pass holds its tuples once.
        current = std::move(waiting);
        waiting = {};
        int counter = 0;
        for (DataTuple *tuple : current) {
            ++counter;
            const bool always =
                getImportStrategy(tuple->getEntityDBName())->insertAlways(context, dataSet, tuple, result);
            if (trace)
                log(3, QStringLiteral("Verarbeite Tupel ") + QString::number(counter) + QStringLiteral(" vom Typ ") +
                           tuple->getEntityDBName() + QStringLiteral(", insertAlways = ") +
                           QString::number(always ? 1 : 0));
            if (always) {
                // not compared
            } else if (hasReferencesToUncheckedTuples(tuple)) {
                if (trace)
                    log(3, QStringLiteral("Tupel enthaelt Referenzen zu noch nicht geprueften Tupeln, stelle es "
                                          "zurueck."));
                // References are compared by identity, so a referenced row must be checked first;
                // a duplicate among referenced rows is then reported at its own table.
                waiting.push_back(tuple);
            } else {
                const std::vector<DataTuple *> equal = equalTuples(tuple);
                // The tuple itself is among the equal rows, so more than one means another row of
                // the file has the same key.
                if (equal.size() > 1) {
                    log(7, QStringLiteral("Es wurden ") + QString::number(equal.size()) +
                               QStringLiteral(" Tupel gefunden."));
                    DataTuple *first = equal.front();
                    QString contents;
                    for (const auto &[key, text] : first->getOriginalValues())
                        contents += key + QStringLiteral(" = ") + shownValue(first, key, text) + QLatin1Char('\n');
                    throw ImportException(
                        kCategory, kLocation, tr("Datensatz nicht eindeutig"),
                        tr("Es gibt mehrere Datensaetze in dem Importdaten, die in Bezug auf den Importschluessel "
                           "gleich sind.  Einer davon gehoert zur Tabelle %1 und hat den folgenden Inhalt: \n\n%2\nDaher "
                           "ist keine Entscheidung moeglich, welcher dieser Datensaetze gelten soll. \n\nBitte korrigieren "
                           "Sie die Importdaten oder kontaktieren Sie den Administrator.")
                            .arg(first->getEntityDBName(), contents));
                }
                // Marking the row lets rows that refer to it be compared in this or a later pass.
                tuple->setDuplicateChecked(true);
            }
            if (counter % 50 == 0)
                emit statusChanged(tr("Duplikaterkennung auf %1 Datensaetzen durchgefuehrt").arg(counter));
        }
        // Rows that still wait after a pass without progress stay unchecked and raise no error.
        if (current.size() == waiting.size())
            break;
        ++pass;
    }
    log(7, QStringLiteral("Finishing checkForDuplicatesInImportData(DataSet*)"));
}
