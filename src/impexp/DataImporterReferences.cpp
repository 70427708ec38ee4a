// Reference resolution: every reference of the file, written as the import keys of the row it
// points at, becomes a reference to a database row, to another row of the file, or NULL. A key
// cell that is NULL asks for NULL in that column (as a lookup by identity must); a reference whose
// key cells are all NULL or absent is NULL itself. The database lookups a pass needs are known
// when it starts and made together per table; the rows of the file are found through an index of
// their plain key values.
#include "DataImporter.h"

#include "AttributeData.h"
#include "AttributeDescription.h"
#include "ControllerDispatcher.h"
#include "ControllerSupport.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "ForeignKeyGraph.h"
#include "ImpExpSchema.h"
#include "ImportException.h"
#include "ImportLookups.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace {

const QString kLocation = QStringLiteral("DataImporter");
const QString kCategory = QStringLiteral("ImportExport");

QString address(const DataTuple *tuple)
{
    return DataTuple::addressText(tuple);
}

using Criteria = ImportLookups::Criteria;

} // namespace

const DataImporter::NodeInfo &DataImporter::nodeInfo(ForeignKeyNode *node)
{
    // Looks the node up first in recentNodes, a small cache with one slot per bucket: the pointer
    // shifted right by 4, modulo the slot count, picks the slot (with 8 slots, 0x1230 gives 0x123
    // = 291, slot 3). On a miss it falls back to nodeInfos and refreshes the slot. The pointer
    // kept there must stay valid as long as the entry lives in nodeInfos.
    auto &recent = recentNodes[(reinterpret_cast<quintptr>(node) >> 4) % recentNodes.size()];
    if (recent.first == node)
        return *recent.second;
    auto it = nodeInfos.find(node);
    if (it != nodeInfos.end()) {
        recent = {node, &it->second};
        return it->second;
    }
    // Built once per node. edges, edgeKeys and edgeAttributes are parallel, so index i means the
    // same out-edge in each; attributeKeys and attributeNames are parallel in the same way.
    NodeInfo info;
    info.edges = node->getOutEdges();
    for (ForeignKeyEdge *edge : info.edges) {
        info.edgeKeys.push_back(edge->getPathKey());
        info.edgeAttributes.push_back(edge->getAttributeDBName());
    }
    for (AttributeDescription *attribute : node->getAttributes()) {
        // A plain attribute's cell key in a tuple is the node's path key, the schema's path
        // separator, and the attribute's database name.
        info.attributeKeys.push_back(node->getPathKey() + ImpExpSchema::getPathSeparator() + attribute->getDbName());
        info.attributeNames.push_back(attribute->getDbName());
    }
    // A freshly built entry is not put into recentNodes; its slot is filled on the next call,
    // through the nodeInfos branch.
    return nodeInfos.emplace(node, std::move(info)).first->second;
}

// Returns, per table, the root node of each of its schema's foreign key graphs together with the
// graph name. The result is cached in rootsByTable, so later callers can hold the reference it
// returns.
const std::vector<std::pair<QString, ForeignKeyNode *>> &DataImporter::roots(DataSet *dataSet, const QString &table)
{
    // The rows of one table come one after another, and share their table name's text.
    if (lastRoots && table.constData() == lastRootsTable.constData() && table.size() == lastRootsTable.size())
        return *lastRoots;
    // An equal string with different storage falls through to here, so the pointer test only saves
    // time and never changes the result.
    auto it = rootsByTable.find(table);
    if (it != rootsByTable.end()) {
        lastRootsTable = table;
        lastRoots = &it->second;
        return it->second;
    }
    // A table with no schema gets an empty list, and that list is cached too. Such tuples have no
    // roots, so isTupleFinished reports them finished at once.
    std::vector<std::pair<QString, ForeignKeyNode *>> found;
    if (ImpExpSchema *schema = dataSet->getSchema(table))
        for (const auto &[name, graph] : schema->getForeignKeyGraphs())
            found.emplace_back(name, graph->getRootNode());
    return rootsByTable.emplace(table, std::move(found)).first->second;
}

// Every out-edge of the node holds a cell in the tuple.
bool DataImporter::nodeDone(ForeignKeyNode *node, DataTuple *tuple)
{
    // A node with no out-edges has nothing to wait for and always counts as done, even when its
    // plain cells are all absent.
    for (const QString &key : nodeInfo(node).edgeKeys)
        if (!tuple->hasAttributeData(key))
            return false;
    return true;
}

// True when no edge cell and no plain attribute cell of the node holds anything but NULL. Absent
// cells count as NULL, so a node with no cells at all is NULL too.
bool DataImporter::childrenNull(DataTuple *tuple, ForeignKeyNode *node)
{
    const NodeInfo &info = nodeInfo(node);
    for (const QString &key : info.edgeKeys) {
        AttributeData *cell = tuple->getAttributeData(key);
        if (cell && !cell->isNull())
            return false;
    }
    for (const QString &key : info.attributeKeys) {
        AttributeData *cell = tuple->getAttributeData(key);
        if (cell && !cell->isNull())
            return false;
    }
    return true;
}

// Appends the node's database search criteria to the caller's list. Edge cells holding a database
// id and plain values give equality criteria, and NULL cells give an invalid QVariant. It returns
// false as soon as an edge cell points at a row of the file, since no database row can match that.
bool DataImporter::databaseCriteria(DataTuple *tuple, ForeignKeyNode *node, Criteria &criteria)
{
    const NodeInfo &info = nodeInfo(node);
    for (std::size_t i = 0; i < info.edgeKeys.size(); ++i) {
        AttributeData *cell = tuple->getAttributeData(info.edgeKeys[i]);
        if (!cell)
            continue;
        if (cell->isForeignKeyToTuple())
            return false;
        if (cell->isForeignKeyToDatabaseId())
            criteria.emplace_back(info.edgeAttributes[i], cell->getForeignKeyDatabaseId());
        else if (cell->isNull())
            criteria.emplace_back(info.edgeAttributes[i], QVariant());
    }
    for (std::size_t i = 0; i < info.attributeKeys.size(); ++i) {
        AttributeData *cell = tuple->getAttributeData(info.attributeKeys[i]);
        if (!cell)
            continue;
        if (cell->isValue())
            criteria.emplace_back(info.attributeNames[i], cell->getValue());
        else if (cell->isNull())
            criteria.emplace_back(info.attributeNames[i], QVariant());
    }
    return true;
}

// Follows the same walk as processNode, without changing the tuple, to predict which database
// lookups resolveNode will ask for. Nodes that are done are the ones whose lookups are due, while
// nodes that are not done are walked through their open edges.
void DataImporter::collectLookups(DataTuple *tuple, ForeignKeyNode *node, bool root,
                                  std::map<QString, std::vector<Criteria>> &wanted,
                                  std::unordered_set<std::size_t> &wantedHashes)
{
    if (nodeDone(node, tuple)) {
        // A finished root means the whole tuple is finished. A node whose cells are all NULL is
        // settled by resolveNullChildren and needs no lookup.
        if (root || childrenNull(tuple, node))
            return;
        Criteria criteria;
        if (!databaseCriteria(tuple, node, criteria))
            return;
        // Each lookup once, and none already answered.
        const QString table = node->getEntityDBName();
        const std::size_t hash = ImportLookups::hashOf(table, criteria);
        // Duplicates are filtered by hash only. A different lookup that shares a hash is left out
        // of the batch, and findMatchesOnDatabase still asks for it on its own later.
        if (wantedHashes.insert(hash).second && !lookups->isKnown(table, criteria, hash))
            wanted[table].push_back(std::move(criteria));
        return;
    }
    const NodeInfo &info = nodeInfo(node);
    for (std::size_t i = 0; i < info.edges.size(); ++i)
        if (!tuple->hasAttributeData(info.edgeKeys[i]))
            collectLookups(tuple, info.edges[i]->getTargetNode(), false, wanted, wantedHashes);
}

// Collects the lookups of open[from] onwards and hands them to lookups->prefetch, one batch per
// table, in table name order.
void DataImporter::prefetchLookups(DataSet *dataSet, const std::vector<DataTuple *> &open, std::size_t from)
{
    std::map<QString, std::vector<Criteria>> wanted;
    std::unordered_set<std::size_t> wantedHashes;
    for (std::size_t i = from; i < open.size(); ++i)
        for (const auto &root : roots(dataSet, open[i]->getEntityDBName()))
            collectLookups(open[i], root.second, true, wanted, wantedHashes);
    for (const auto &[table, list] : wanted)
        lookups->prefetch(table, list);
}

// Repeats passes over the tuples not yet finished until none are left, or until a pass makes no
// progress; in the second case it throws an ImportException that describes the first unresolved
// references.
void DataImporter::resolveReferences(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting to resolve references"));
    emit statusChanged(tr("Beginne mit Fremdschluesselaufloesung..."));
    // The tuples by ascending number (of two with one number the later one).
    std::vector<DataTuple *> open = dataSet->getAllTuples();
    std::stable_sort(open.begin(), open.end(),
                     [](DataTuple *a, DataTuple *b) { return a->getTupleNumber() < b->getTupleNumber(); });
    // Collapses runs of equal tuple numbers in place, keeping the last of each run. For the
    // numbers 3, 5a, 5b, 7, the entry 5a is skipped because 5b follows it, which leaves 3, 5b, 7.
    std::size_t unique = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (i + 1 < open.size() && open[i + 1]->getTupleNumber() == open[i]->getTupleNumber())
            continue;
        open[unique++] = open[i];
    }
    open.resize(unique);
    open.shrink_to_fit();
    log(2, QStringLiteral("Set all tuples to state unfinished"));
    std::size_t finishedCount = 0;
    int pass = 1;
    // The trace levels are read once per call, outside the loop over tuples.
    const bool trace3 = traced(kLocation, 3);
    const bool trace4 = traced(kLocation, 4);
    for (;;) {
        log(5, QStringLiteral("Starting iteration ") + QString::number(pass) + QStringLiteral(", ") +
                   QString::number(open.size()) + QStringLiteral(" unfinished tuples are left."));
        // A pass's first few lookups go one by one; should more follow, the lookups of the rest of
        // the pass are gathered and sent together (see findMatchesOnDatabase).
        passDataSet = dataSet;
        // These members let findMatchesOnDatabase, which runs deep inside resolveTuple, start a
        // prefetch over the rest of this pass. passOpen is cleared after the pass, so calls
        // outside a pass never prefetch.
        passOpen = &open;
        passMisses = 0;
        passPrefetched = false;
        bool progress = false;
        int position = 1;
        // The tuples still open after this pass, kept in place.
        std::size_t stillOpen = 0;
        const std::size_t size = open.size();
        for (std::size_t visited = 0; visited < size; ++visited) {
            // Each tuple is resolved as far as this pass allows before it is checked for
            // completion. processNode moves up at most one level of a graph per call, so a deep
            // reference can take several passes.
            DataTuple *tuple = open[visited];
            passTuple = visited;
            const bool resolved = resolveTuple(dataSet, tuple);
            const bool finished = isTupleFinished(dataSet, tuple);
            if (resolved || finished) {
                if (trace4)
                    log(4, QStringLiteral("There was progress for tuple ") + address(tuple) + QStringLiteral(" of type ") +
                               tuple->getEntityDBName());
            } else if (trace3) {
                log(3, QStringLiteral("There was no progress for tuple ") + address(tuple) +
                           QStringLiteral(" of type ") + tuple->getEntityDBName());
            }
            if (finished) {
                if (trace4)
                    log(4, QStringLiteral("Tuple ") + address(tuple) + QStringLiteral(" was finished."));
            } else {
                // Before the visit's position: a later prefetch in this pass starts behind it.
                open[stillOpen++] = tuple;
            }
            if (resolved || finished)
                progress = true;
            if (visited + 1 < size) {
                ++position;
                if (position % 50 == 0)
                    emit statusChanged(tr("Loese Fremdschluesselbeziehungen auf: Durchlauf %1,  %2 von %3 Datensaetzen "
                                          "des Durchlaufs verarbeitet")
                                           .arg(pass)
                                           .arg(position)
                                           .arg(size));
            }
        }
        passOpen = nullptr;
        // The difference is the number of tuples this pass finished. The vector then shrinks to
        // the open tuples, which keeps their order.
        finishedCount += size - stillOpen;
        open.resize(stillOpen);
        log(5, QStringLiteral("There was ") + (progress ? QString() : QStringLiteral("no ")) +
                   QStringLiteral("progress. Unfinished: ") + QString::number(open.size()) +
                   QStringLiteral(". Finished: ") + QString::number(finishedCount));
        dataSet->printData(context);
        emit statusChanged(
            tr("Loese Fremdschluesselbeziehungen auf: Durchlauf %1, noch %2 Datensaetze offen").arg(pass).arg(open.size()));
        if (open.empty()) {
            log(7, QStringLiteral("Finished resolving references"));
            return;
        }
        // Nothing changed in a whole pass, so further passes would change nothing either.
        if (!progress)
            break;
        ++pass;
    }
    log(7, QStringLiteral("There are unfinished tuples left, starting to generate error information..."));
    // The first five, each with a hint where the database holds its key with the leading zeros
    // the file's value lacks (a member list whose club column a spreadsheet shortened).
    const std::vector<std::pair<DataTuple *, ForeignKeyEdge *>> unresolved = unresolvedReferences(dataSet, open);
    // Only the first five unresolved references are listed in the message, and only those are
    // checked for dropped zeros.
    const std::vector<std::pair<DataTuple *, ForeignKeyEdge *>> listed(
        unresolved.begin(), unresolved.begin() + std::ptrdiff_t(std::min<std::size_t>(unresolved.size(), 5)));
    const std::map<std::pair<const DataTuple *, QString>, QString> hints = droppedZerosOfReferences(listed);
    QString joined;
    for (const auto &[tuple, edge] : listed) {
        const auto hint = hints.find(std::make_pair(static_cast<const DataTuple *>(tuple), edge->getPathKey()));
        joined += unresolvedMessage(tuple, edge) + (hint == hints.end() ? QString() : hint->second) + QLatin1Char('\n');
    }
    // The general spreadsheet advice is appended only when at least one hint was found.
    throw ImportException(kCategory, kLocation, tr("Import nicht moeglich"),
                          tr("Der Import ist nicht moeglich, da nicht alle Querverweise zwischen (a) Datensaetzen der "
                             "Importdatei untereinander und (b) Datensaetzen der Importdatei und der Datenbank aufgeloest "
                             "werden konnten.\n\nIm Detail gab es folgende Probleme: \n%1")
                                  .arg(joined) +
                              (hints.empty() ? QString() : QLatin1Char('\n') + spreadsheetAdvice()));
}

// Runs processNode on the root of every graph of the tuple's table. It reports progress when any
// graph resolved at least one node, and every graph is visited even after one has made progress.
bool DataImporter::resolveTuple(DataSet *dataSet, DataTuple *tuple)
{
    const bool trace = traced(kLocation, 3);
    if (trace)
        log(3, QStringLiteral("  resolveTuple called for tuple ") + address(tuple) + QStringLiteral(" of type ") +
                   tuple->getEntityDBName());
    bool progress = false;
    for (const auto &[name, root] : roots(dataSet, tuple->getEntityDBName())) {
        if (trace)
            log(3, QStringLiteral("    resolveTuple will call processNode for the root node of attribute ") + name);
        const bool graphProgress = !processNode(dataSet, tuple, root, true).empty();
        if (trace)
            log(3, (graphProgress ? QStringLiteral("      There was progress regarding the graph for attribute ")
                                  : QStringLiteral("      There was no progress regarding the graph for attribute ")) +
                       name);
        progress |= graphProgress;
    }
    if (trace)
        log(3, QStringLiteral("  resolveTuple finished for tuple ") + address(tuple) + QStringLiteral(" of type ") +
                   tuple->getEntityDBName());
    return progress;
}

// The tuple is finished once every root has a cell for each of its out-edges, which means every
// top-level reference is resolved or NULL.
bool DataImporter::isTupleFinished(DataSet *dataSet, DataTuple *tuple)
{
    for (const auto &root : roots(dataSet, tuple->getEntityDBName()))
        if (!nodeDone(root.second, tuple))
            return false;
    return true;
}

// Returns the nodes resolved in this call. A node that is done (all its out-edges hold cells) is
// resolved through resolveNode, unless it is the root. Otherwise the call descends into each
// out-edge that still has no cell.
std::vector<ForeignKeyNode *> DataImporter::processNode(DataSet *dataSet, DataTuple *tuple, ForeignKeyNode *node,
                                                        bool root)
{
    const bool trace = traced(kLocation, 3);
    if (trace)
        log(3, QStringLiteral("        processNode started for node ") + node->getPathKey());
    if (isNodeFinished(node, tuple)) {
        if (root) {
            if (trace)
                log(3, QStringLiteral("        processNode considers the root node for entity ") +
                           node->getEntityDBName() + QStringLiteral(" finished"));
            return {};
        }
        if (trace)
            log(3, QStringLiteral("        processNode considers node ") + node->getPathKey() +
                       QStringLiteral(" finished, calls resolveNode"));
        return resolveNode(dataSet, tuple, node);
    }
    // The node was found not done before the descent. A child resolved below it therefore does not
    // lead to this node being resolved in the same call, and the node waits for a later pass.
    std::vector<ForeignKeyNode *> resolved;
    const NodeInfo &info = nodeInfo(node);
    for (std::size_t i = 0; i < info.edges.size(); ++i) {
        if (trace)
            log(3, QStringLiteral("        processNode considers recursive call for edge ") + info.edgeKeys[i] +
                       QStringLiteral(" to node ") + info.edges[i]->getTargetNode()->getPathKey());
        if (!tuple->hasAttributeData(info.edgeKeys[i])) {
            std::vector<ForeignKeyNode *> below = processNode(dataSet, tuple, info.edges[i]->getTargetNode(), false);
            resolved.insert(resolved.end(), below.begin(), below.end());
        }
    }
    return resolved;
}

// Gives the same answer as nodeDone. Only when level 3 is traced does it walk the edges itself so
// that it can log each one.
bool DataImporter::isNodeFinished(ForeignKeyNode *node, DataTuple *tuple)
{
    if (!traced(kLocation, 3))
        return nodeDone(node, tuple);
    log(3, QStringLiteral("        Calling isNodeFinished"));
    for (ForeignKeyEdge *edge : node->getOutEdges()) {
        if (tuple->hasAttributeData(edge->getPathKey())) {
            log(3, QStringLiteral("          Inspecting pathKey ") + edge->getPathKey() +
                       QStringLiteral(" ... there is AttributeData available"));
            continue;
        }
        log(3, QStringLiteral("          Inspecting pathKey ") + edge->getPathKey() +
                   QStringLiteral(" ... no AttributeData available, thus node is not finished"));
        return false;
    }
    log(3, QStringLiteral("        Node is finished."));
    return true;
}

// Gives a message for each unresolved top-level reference of the given tuples, without the
// leading-zero hints that resolveReferences adds.
std::vector<QString> DataImporter::generateErrorInformation(DataSet *dataSet, std::vector<DataTuple *> tuples)
{
    std::vector<QString> messages;
    for (const auto &[tuple, edge] : unresolvedReferences(dataSet, tuples))
        messages.push_back(unresolvedMessage(tuple, edge));
    return messages;
}

// Lists each out-edge of a root node that still has no cell in the tuple; deeper edges are not
// listed. Tuples whose table has no schema are skipped.
std::vector<std::pair<DataTuple *, ForeignKeyEdge *>>
DataImporter::unresolvedReferences(DataSet *dataSet, const std::vector<DataTuple *> &tuples)
{
    std::vector<std::pair<DataTuple *, ForeignKeyEdge *>> unresolved;
    for (DataTuple *tuple : tuples) {
        ImpExpSchema *schema = dataSet->getSchema(tuple->getEntityDBName());
        if (!schema)
            continue;
        for (const auto &graph : schema->getForeignKeyGraphs())
            for (ForeignKeyEdge *edge : graph.second->getRootNode()->getOutEdges())
                if (!tuple->hasAttributeData(edge->getPathKey()))
                    unresolved.emplace_back(tuple, edge);
    }
    return unresolved;
}

QString DataImporter::unresolvedMessage(DataTuple *tuple, ForeignKeyEdge *edge)
{
    QString listing;
    // Collects every original cell of the file whose key begins with the reference's path key,
    // which shows what the row wrote for that reference.
    for (const auto &[key, text] : tuple->getOriginalValues())
        if (key.startsWith(edge->getPathKey()))
            listing += key + QLatin1Char('=') + shownValue(tuple, key, text) + QLatin1Char(' ');
    return tr("Zeile %1: Der Verweis %2 auf die Tabelle %3 konnte nicht aufgeloest werden.  In der Importdatei steht "
              "folgendes: %4")
        .arg(QString::number(tuple->getLineNumber()), edge->getPathKey(), edge->getTargetEntityDBName(), listing);
}

// Searches the database for rows whose single string key equals, once leading zeros are removed, a
// value that one of the given unresolved references asked for. It returns a hint text keyed by
// tuple and reference path key.
std::map<std::pair<const DataTuple *, QString>, QString>
DataImporter::droppedZerosOfReferences(const std::vector<std::pair<DataTuple *, ForeignKeyEdge *>> &unresolved)
{
    // The rows looked up and not found whose key is one plain value ("verein.vereinsNummerKomplett"),
    // by table and column: the value without its leading zeros, and who asked for it.
    struct Asked
    {
        const DataTuple *tuple;
        QString reference;
        QString value;
    };
    std::map<std::pair<QString, QString>, std::map<QString, std::vector<Asked>>> wanted;
    // A std::function is needed because the lambda calls itself.
    std::function<void(DataTuple *, ForeignKeyNode *, const QString &)> walk;
    walk = [&](DataTuple *tuple, ForeignKeyNode *node, const QString &reference) {
        // A node that already holds its own cell was resolved, so nothing below it was looked up
        // and missed.
        if (tuple->hasAttributeData(node->getPathKey()))
            return;
        const NodeInfo &info = nodeInfo(node);
        if (!nodeDone(node, tuple)) {
            for (std::size_t i = 0; i < info.edges.size(); ++i)
                if (!tuple->hasAttributeData(info.edgeKeys[i]))
                    walk(tuple, info.edges[i]->getTargetNode(), reference);
            return;
        }
        // Only a node with no references and exactly one plain key attribute qualifies, because
        // only a single plain value can have lost its leading zeros in a way a query on one column
        // can find.
        if (!info.edgeKeys.empty() || info.attributeKeys.size() != 1)
            return;
        const AttributeData *cell = tuple->getAttributeData(info.attributeKeys.front());
        const QString value = cell && cell->isValue() ? cell->getValue().toString() : QString();
        const QString bare = withoutLeadingZeros(value);
        // Values whose bare form is empty are not asked for.
        if (!bare.isEmpty())
            wanted[{node->getEntityDBName(), info.attributeNames.front()}][bare].push_back({tuple, reference, value});
    };
    for (const auto &[tuple, edge] : unresolved)
        walk(tuple, edge->getTargetNode(), edge->getPathKey());

    std::map<std::pair<const DataTuple *, QString>, QString> hints;
    for (const auto &[where, values] : wanted) {
        const DispatchRow *dispatch = ControllerDispatcher::row(where.first);
        // When there is no dispatch row, column is -1, so the test below stops before dispatch is
        // dereferenced. Columns that are not strings, and masked columns, are skipped.
        const int column = dispatch ? controllers::columnIndex(*dispatch->table, where.second) : -1;
        if (column < 0 || dispatch->table->columns[std::size_t(column)].type != ColumnType::String ||
            dispatch->table->columns[std::size_t(column)].masked)
            continue;
        const TableSpec &table = *dispatch->table;
        // Only the key column is read; the condition built from the bare values selects the
        // candidate rows.
        std::vector<bool> read(table.columns.size(), false);
        read[std::size_t(column)] = true;
        std::vector<QString> bare;
        for (const auto &entry : values)
            bare.push_back(entry.first);
        const QString condition = withoutLeadingZerosIn(table, where.second, bare);
        for (const mysqlpp::Row &r : controllers::select(context, table, read, {condition})) {
            const QString stored = controllers::readField(ColumnType::String, r.at(std::size_t(column))).toString();
            // The stored value is mapped back to its bare form to find the file values that asked
            // for it.
            const auto asked = values.find(withoutLeadingZeros(stored));
            if (asked == values.end())
                continue;
            // Said once, at the first line that asks for it: the lines of a member list all name one club.
            const auto row = std::find_if(asked->second.begin(), asked->second.end(),
                                          [&](const Asked &a) { return a.value != stored; });
            // hints.emplace keeps the first hint for a reference, so a second matching stored
            // value does not replace it.
            if (row != asked->second.end())
                hints.emplace(std::make_pair(row->tuple, row->reference),
                              tr(" Auf der Datenbank gibt es in der Tabelle %1 den Datensatz mit %2 \"%3\": "
                                 "Vielleicht hat eine Tabellenkalkulation dessen fuehrende Nullen entfernt.")
                                  .arg(where.first, where.second, stored));
        }
    }
    return hints;
}

// Settles one node that is done: it becomes NULL if all its cells are NULL, and otherwise a
// reference to the single matching row, found either in the database or in the file. Two or more
// matches on either side throw.
std::vector<ForeignKeyNode *> DataImporter::resolveNode(DataSet *dataSet, DataTuple *tuple, ForeignKeyNode *node)
{
    if (resolveNullChildren(tuple, node))
        return {node};
    const std::vector<QVariant> ids = findMatchesOnDatabase(tuple, node);
    const std::vector<DataTuple *> rows = findMatchesInImportData(dataSet, tuple, node);
    const std::size_t d = ids.size();
    const std::size_t i = rows.size();
    if (d >= 2 || i >= 2) {
        QString contents;
        // Lists the tuple's plain values to help find the ambiguous row. Every path key is
        // expected to have a cell.
        for (const QString &key : tuple->getPathKeys()) {
            AttributeData *cell = tuple->getAttributeData(key);
            if (cell->isValue())
                contents += key + QStringLiteral(" = ") + shownValue(tuple, key, cell->getValue().toString()) +
                            QLatin1Char('\n');
        }
        throw ImportException(
            kCategory, kLocation, tr("Verweis nicht eindeutig aufloesbar."),
            tr("Der Verweis %1 ist fuer einen Datensatz der Tabelle %4 nicht eindeutig aufloesbar. Es gibt %2 Treffer "
               "auf der Datenbank und %3 Treffer in den gerade importierten Daten. \n\nIst der Import/Export-Schluessel "
               "der entsprechenden Tabelle wirklich in allen Faellen eindeutig?  Enthalten die Import-Daten eventuell "
               "Duplikat-Datensaetze (z.B. mehrere gleiche Zeilen)? \n\nBitte pruefen Sie ihre Import-Daten oder "
               "kontaktieren Sie Ihren Administrator. \n\nDer Inhalt einiger Felder des Datensatzes: \n %5")
                .arg(node->getPathKey(), QString::number(d), QString::number(i), tuple->getEntityDBName(), contents));
    }
    // No match yet. Rows of the file can become matches in a later pass, once their own references
    // resolve to the same targets.
    if (d == 0 && i == 0)
        return {};
    const bool trace = traced(kLocation, 3);
    // When both the database and the file have exactly one match, the database row wins.
    if (d == 1) {
        tuple->setForeignKeyToDatabaseId(node->getPathKey(), ids.front());
        if (trace)
            log(3, QStringLiteral("resolveNode resolves node ") + node->getPathKey() +
                       (i == 1 ? QStringLiteral(" both on db and in the input file") : QStringLiteral(" on db")));
    } else {
        tuple->setForeignKeyToTuple(node->getPathKey(), rows.front());
        if (trace)
            log(3, QStringLiteral("resolveNode resolves node ") + node->getPathKey() + QStringLiteral(" in the input data"));
    }
    // The node's cells are replaced by the single reference or NULL cell just written. This is
    // what makes the parent's edge show as done.
    deleteChildren(tuple, node);
    return {node};
}

// Sets the node's own cell to NULL and removes its child cells when every child is NULL or absent.
// It returns whether it did so.
bool DataImporter::resolveNullChildren(DataTuple *tuple, ForeignKeyNode *node)
{
    if (!childrenNull(tuple, node))
        return false;
    tuple->setNull(node->getPathKey());
    deleteChildren(tuple, node);
    if (traced(kLocation, 3))
        log(3, QStringLiteral("resolveNode considers node ") + node->getPathKey() + QStringLiteral(" a NULL node"));
    return true;
}

std::vector<QVariant> DataImporter::findMatchesOnDatabase(DataTuple *tuple, ForeignKeyNode *node)
{
    Criteria criteria;
    // A child that points at a row of the file means this node can only match rows of the file.
    if (!databaseCriteria(tuple, node, criteria))
        return {};
    constexpr int kLookupsOneByOne = 16;
    const QString table = node->getEntityDBName();
    const std::size_t hash = ImportLookups::hashOf(table, criteria);
    // passMisses grows only for lookups that are not already known, because of short-circuiting.
    // The first 16 go one by one; the 17th triggers a single prefetch from the current tuple to
    // the end of the pass, and passPrefetched keeps that to once per pass.
    if (passOpen && !passPrefetched && !lookups->isKnown(table, criteria, hash) && ++passMisses > kLookupsOneByOne) {
        passPrefetched = true;
        prefetchLookups(passDataSet, *passOpen, passTuple);
    }
    if (traced(kLocation, 2))
        log(2, QStringLiteral("findMatchesOnDatabase searches ") + table + QStringLiteral(" by ") +
                   QString::number(criteria.size()) + QStringLiteral(" criteria"));
    return lookups->findIds(table, criteria, hash);
}

// Finds the rows of the file in the node's table whose plain key cells equal the given ones (with
// NULL matching NULL or absent), and whose reference cells point at the same database ids, at the
// same rows of the file, or are NULL where this tuple's are NULL.
std::vector<DataTuple *> DataImporter::findMatchesInImportData(DataSet *dataSet, DataTuple *tuple, ForeignKeyNode *node)
{
    Criteria plain; // the node's plain key attributes given: value, or invalid for NULL
    std::vector<std::pair<QString, QVariant>> databaseIds;
    std::vector<std::pair<QString, DataTuple *>> rows;
    std::vector<QString> nullReferences;
    const NodeInfo &info = nodeInfo(node);
    for (std::size_t i = 0; i < info.edgeKeys.size(); ++i) {
        AttributeData *cell = tuple->getAttributeData(info.edgeKeys[i]);
        if (!cell)
            continue;
        if (cell->isForeignKeyToTuple())
            rows.emplace_back(info.edgeAttributes[i], cell->getForeignKeyTuple());
        else if (cell->isForeignKeyToDatabaseId())
            databaseIds.emplace_back(info.edgeAttributes[i], cell->getForeignKeyDatabaseId());
        else if (cell->isNull())
            nullReferences.push_back(info.edgeAttributes[i]);
    }
    // Bit i marks that plain attribute i took part. Tuples that give different sets of attributes
    // need different indexes, so the mask is part of the index key.
    quint64 given = 0;
    for (std::size_t i = 0; i < info.attributeKeys.size(); ++i) {
        AttributeData *cell = tuple->getAttributeData(info.attributeKeys[i]);
        if (!cell || !(cell->isValue() || cell->isNull()))
            continue;
        given |= quint64(1) << i;
        plain.emplace_back(info.attributeNames[i], cell->isValue() ? cell->getValue() : QVariant());
    }

    // A candidate's plain cell as a criterion sees it: its value, or invalid for a NULL or absent
    // cell; a reference there matches nothing.
    auto candidateValue = [](DataTuple *candidate, const QString &name, bool &matchable) {
        AttributeData *cell = candidate->getAttributeData(name);
        if (cell && cell->isValue())
            return cell->getValue();
        matchable = !cell || cell->isNull();
        return QVariant();
    };
    // Combines per-value hashes in order: for two values a and b the result is (17 * 31 + a) * 31
    // + b. Equal hashes do not prove equal values, so the bucket is checked again below.
    auto hashOf = [](const std::vector<QVariant> &values) {
        std::size_t h = 17;
        for (const QVariant &value : values)
            h = h * 31u + ImportLookups::hashOf(value);
        return h;
    };

    // One index per node and attribute mask, built on first use and kept for later passes. It
    // groups the table's rows by the hash of the named plain values.
    std::unique_ptr<KeyIndex> &index = keyIndexes[std::make_pair(static_cast<const ForeignKeyNode *>(node), given)];
    if (!index) {
        // The plain cells of a row do not change while references are resolved.
        index = std::make_unique<KeyIndex>();
        for (const auto &entry : plain)
            index->names.push_back(entry.first);
        for (DataTuple *candidate : dataSet->getTuples(node->getEntityDBName())) {
            std::vector<QVariant> values;
            bool matchable = true;
            for (const QString &name : index->names)
                values.push_back(candidateValue(candidate, name, matchable));
            if (matchable)
                index->rows[hashOf(values)].push_back(candidate);
        }
    }
    std::vector<QVariant> wanted;
    for (const auto &entry : plain)
        wanted.push_back(entry.second);
    std::vector<DataTuple *> found;
    auto bucket = index->rows.find(hashOf(wanted));
    if (bucket == index->rows.end())
        return found;
    // The bucket only narrows the search. Each candidate is then compared exactly, first on plain
    // values with sameValue, then on each kind of reference.
    for (DataTuple *candidate : bucket->second) {
        bool matches = true;
        for (std::size_t i = 0; matches && i < plain.size(); ++i) {
            bool matchable = true;
            matches = ImportLookups::sameValue(candidateValue(candidate, plain[i].first, matchable), plain[i].second);
        }
        for (std::size_t i = 0; matches && i < databaseIds.size(); ++i) {
            AttributeData *cell = candidate->getAttributeData(databaseIds[i].first);
            matches = cell && cell->isForeignKeyToDatabaseId() && cell->getForeignKeyDatabaseId() == databaseIds[i].second;
        }
        for (std::size_t i = 0; matches && i < rows.size(); ++i) {
            AttributeData *cell = candidate->getAttributeData(rows[i].first);
            matches = cell && cell->isForeignKeyToTuple() && cell->getForeignKeyTuple() == rows[i].second;
        }
        // Unlike plain cells, a NULL reference matches only a candidate cell that is explicitly
        // NULL; an absent cell does not match.
        for (std::size_t i = 0; matches && i < nullReferences.size(); ++i) {
            AttributeData *cell = candidate->getAttributeData(nullReferences[i]);
            matches = cell && cell->isNull();
        }
        if (matches)
            found.push_back(candidate);
    }
    if (found.size() > 1 && traced(QStringLiteral("DataSet"), 7))
        context->log(kCategory, QStringLiteral("DataSet"), 7,
                     QStringLiteral("Called getTuplesByContent for entityDBName = ") + node->getEntityDBName() +
                         QStringLiteral(" and found more than one tuple:"));
    return found;
}

// Removes the node's direct edge cells and plain attribute cells from the tuple, once the node's
// own cell has taken their place.
void DataImporter::deleteChildren(DataTuple *tuple, ForeignKeyNode *node)
{
    const NodeInfo &info = nodeInfo(node);
    for (const QString &key : info.edgeKeys)
        tuple->removeAttributeData(key);
    for (const QString &key : info.attributeKeys)
        tuple->removeAttributeData(key);
}
