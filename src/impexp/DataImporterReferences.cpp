// Reference resolution: every reference of the file, written as the import keys of the row it
// points at, becomes a reference to a database row, to another row of the file, or NULL. A key
// cell that is NULL asks for NULL in that column (as a lookup by identity must); a reference whose
// key cells are all NULL or absent is NULL itself. The database lookups a pass needs are known
// when it starts and made together per table; the rows of the file are found through an index of
// their plain key values.
#include "DataImporter.h"

#include "AttributeData.h"
#include "AttributeDescription.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "ForeignKeyGraph.h"
#include "ImpExpSchema.h"
#include "ImportException.h"
#include "ImportLookups.h"

#include <unordered_map>

namespace {

const QString kLocation = QStringLiteral("DataImporter");
const QString kCategory = QStringLiteral("ImportExport");

QString address(const DataTuple *tuple)
{
    return DataTuple::addressText(tuple);
}

QString attributeKey(ForeignKeyNode *node, AttributeDescription *attribute)
{
    return node->getPathKey() + ImpExpSchema::getPathSeparator() + attribute->getDbName();
}

// Every out-edge of the node holds a cell in the tuple.
bool nodeFinished(ForeignKeyNode *node, DataTuple *tuple)
{
    for (ForeignKeyEdge *edge : node->getOutEdges())
        if (!tuple->hasAttributeData(edge->getPathKey()))
            return false;
    return true;
}

bool childrenNull(DataTuple *tuple, ForeignKeyNode *node)
{
    for (ForeignKeyEdge *edge : node->getOutEdges()) {
        AttributeData *cell = tuple->getAttributeData(edge->getPathKey());
        if (cell && !cell->isNull())
            return false;
    }
    for (AttributeDescription *attribute : node->getAttributes()) {
        AttributeData *cell = tuple->getAttributeData(attributeKey(node, attribute));
        if (cell && !cell->isNull())
            return false;
    }
    return true;
}

const QString kNull = ImportLookups::canonical(QVariant());
const QString kNoValue = QStringLiteral("\x02");

} // namespace

bool DataImporter::databaseCriteria(DataTuple *tuple, ForeignKeyNode *node, std::map<QString, QVariant> &criteria)
{
    for (ForeignKeyEdge *edge : node->getOutEdges()) {
        AttributeData *cell = tuple->getAttributeData(edge->getPathKey());
        if (!cell)
            continue;
        if (cell->isForeignKeyToTuple())
            return false;
        if (cell->isForeignKeyToDatabaseId())
            criteria[edge->getAttributeDBName()] = cell->getForeignKeyDatabaseId();
        else if (cell->isNull())
            criteria[edge->getAttributeDBName()] = QVariant();
    }
    for (AttributeDescription *attribute : node->getAttributes()) {
        AttributeData *cell = tuple->getAttributeData(attributeKey(node, attribute));
        if (!cell)
            continue;
        if (cell->isValue())
            criteria[attribute->getDbName()] = cell->getValue();
        else if (cell->isNull())
            criteria[attribute->getDbName()] = QVariant();
    }
    return true;
}

void DataImporter::collectLookups(DataTuple *tuple, ForeignKeyNode *node, bool root,
                                  std::map<QString, std::vector<std::map<QString, QVariant>>> &wanted)
{
    if (nodeFinished(node, tuple)) {
        if (root || childrenNull(tuple, node))
            return;
        std::map<QString, QVariant> criteria;
        if (databaseCriteria(tuple, node, criteria))
            wanted[node->getEntityDBName()].push_back(std::move(criteria));
        return;
    }
    for (ForeignKeyEdge *edge : node->getOutEdges())
        if (!tuple->hasAttributeData(edge->getPathKey()))
            collectLookups(tuple, edge->getTargetNode(), false, wanted);
}

void DataImporter::prefetchLookups(DataSet *dataSet, const std::map<int, DataTuple *> &open)
{
    std::map<QString, std::vector<std::map<QString, QVariant>>> wanted;
    for (const auto &entry : open) {
        ImpExpSchema *schema = dataSet->getSchema(entry.second->getEntityDBName());
        if (!schema)
            continue;
        for (const auto &graph : schema->getForeignKeyGraphs())
            collectLookups(entry.second, graph.second->getRootNode(), true, wanted);
    }
    for (const auto &[table, list] : wanted)
        lookups->prefetch(table, list);
}

void DataImporter::resolveReferences(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting to resolve references"));
    emit statusChanged(tr("Beginne mit Fremdschluesselaufloesung..."));
    std::map<int, DataTuple *> open;
    for (DataTuple *tuple : dataSet->getAllTuples())
        open[tuple->getTupleNumber()] = tuple;
    log(2, QStringLiteral("Set all tuples to state unfinished"));
    std::size_t finishedCount = 0;
    int pass = 1;
    const bool trace3 = traced(kLocation, 3);
    const bool trace4 = traced(kLocation, 4);
    for (;;) {
        log(5, QStringLiteral("Starting iteration ") + QString::number(pass) + QStringLiteral(", ") +
                   QString::number(open.size()) + QStringLiteral(" unfinished tuples are left."));
        prefetchLookups(dataSet, open);
        bool progress = false;
        int position = 1;
        std::map<int, DataTuple *> finishedNow;
        const std::size_t size = open.size();
        std::size_t visited = 0;
        for (const auto &[number, tuple] : open) {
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
                finishedNow[number] = tuple;
                if (trace4)
                    log(4, QStringLiteral("Tuple ") + address(tuple) + QStringLiteral(" was finished."));
            }
            if (resolved || finished)
                progress = true;
            if (++visited < size) {
                ++position;
                if (position % 50 == 0)
                    emit statusChanged(tr("Loese Fremdschluesselbeziehungen auf: Durchlauf %1,  %2 von %3 Datensaetzen "
                                          "des Durchlaufs verarbeitet")
                                           .arg(pass)
                                           .arg(position)
                                           .arg(size));
            }
        }
        for (const auto &entry : finishedNow)
            open.erase(entry.first);
        finishedCount += finishedNow.size();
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
        if (!progress)
            break;
        ++pass;
    }
    log(7, QStringLiteral("There are unfinished tuples left, starting to generate error information..."));
    std::vector<DataTuple *> left;
    for (const auto &entry : open)
        left.push_back(entry.second);
    const std::vector<QString> messages = generateErrorInformation(dataSet, left);
    QString joined;
    for (std::size_t i = 0; i < messages.size() && i < 5; ++i)
        joined += messages[i] + QLatin1Char('\n');
    throw ImportException(kCategory, kLocation, tr("Import nicht moeglich"),
                          tr("Der Import ist nicht moeglich, da nicht alle Querverweise zwischen (a) Datensaetzen der "
                             "Importdatei untereinander und (b) Datensaetzen der Importdatei und der Datenbank aufgeloest "
                             "werden konnten.\n\nIm Detail gab es folgende Probleme: \n%1")
                              .arg(joined));
}

bool DataImporter::resolveTuple(DataSet *dataSet, DataTuple *tuple)
{
    const bool trace = traced(kLocation, 3);
    if (trace)
        log(3, QStringLiteral("  resolveTuple called for tuple ") + address(tuple) + QStringLiteral(" of type ") +
                   tuple->getEntityDBName());
    bool progress = false;
    ImpExpSchema *schema = dataSet->getSchema(tuple->getEntityDBName());
    if (schema) {
        for (const auto &[name, graph] : schema->getForeignKeyGraphs()) {
            if (trace)
                log(3, QStringLiteral("    resolveTuple will call processNode for the root node of attribute ") + name);
            const bool graphProgress = !processNode(dataSet, tuple, graph->getRootNode(), true).empty();
            if (trace)
                log(3, (graphProgress ? QStringLiteral("      There was progress regarding the graph for attribute ")
                                      : QStringLiteral("      There was no progress regarding the graph for attribute ")) +
                           name);
            progress |= graphProgress;
        }
    }
    if (trace)
        log(3, QStringLiteral("  resolveTuple finished for tuple ") + address(tuple) + QStringLiteral(" of type ") +
                   tuple->getEntityDBName());
    return progress;
}

bool DataImporter::isTupleFinished(DataSet *dataSet, DataTuple *tuple)
{
    ImpExpSchema *schema = dataSet->getSchema(tuple->getEntityDBName());
    if (!schema)
        return true;
    for (const auto &entry : schema->getForeignKeyGraphs())
        if (!nodeFinished(entry.second->getRootNode(), tuple))
            return false;
    return true;
}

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
    std::vector<ForeignKeyNode *> resolved;
    for (ForeignKeyEdge *edge : node->getOutEdges()) {
        if (trace)
            log(3, QStringLiteral("        processNode considers recursive call for edge ") + edge->getPathKey() +
                       QStringLiteral(" to node ") + edge->getTargetNode()->getPathKey());
        if (!tuple->hasAttributeData(edge->getPathKey())) {
            std::vector<ForeignKeyNode *> below = processNode(dataSet, tuple, edge->getTargetNode(), false);
            resolved.insert(resolved.end(), below.begin(), below.end());
        }
    }
    return resolved;
}

bool DataImporter::isNodeFinished(ForeignKeyNode *node, DataTuple *tuple)
{
    if (!traced(kLocation, 3))
        return nodeFinished(node, tuple);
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

std::vector<QString> DataImporter::generateErrorInformation(DataSet *dataSet, std::vector<DataTuple *> tuples)
{
    std::vector<QString> messages;
    for (DataTuple *tuple : tuples) {
        ImpExpSchema *schema = dataSet->getSchema(tuple->getEntityDBName());
        if (!schema)
            continue;
        const std::map<QString, QString> original = tuple->getOriginalValues();
        for (const auto &graph : schema->getForeignKeyGraphs()) {
            for (ForeignKeyEdge *edge : graph.second->getRootNode()->getOutEdges()) {
                if (tuple->hasAttributeData(edge->getPathKey()))
                    continue;
                QString listing;
                for (const auto &[key, text] : original)
                    if (key.startsWith(edge->getPathKey()))
                        listing += key + QLatin1Char('=') + shownValue(tuple, key, text) + QLatin1Char(' ');
                messages.push_back(tr("Zeile %1: Der Verweis %2 auf die Tabelle %3 konnte nicht aufgeloest werden.  In "
                                      "der Importdatei steht folgendes: %4")
                                       .arg(QString::number(tuple->getLineNumber()), edge->getPathKey(),
                                            edge->getTargetEntityDBName(), listing));
            }
        }
    }
    return messages;
}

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
    if (d == 0 && i == 0)
        return {};
    const bool trace = traced(kLocation, 3);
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
    deleteChildren(tuple, node);
    return {node};
}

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
    std::map<QString, QVariant> criteria;
    if (!databaseCriteria(tuple, node, criteria))
        return {};
    if (traced(kLocation, 2))
        log(2, QStringLiteral("findMatchesOnDatabase searches ") + node->getEntityDBName() + QStringLiteral(" by ") +
                   QString::number(criteria.size()) + QStringLiteral(" criteria"));
    return lookups->findIds(node->getEntityDBName(), criteria);
}

std::vector<DataTuple *> DataImporter::findMatchesInImportData(DataSet *dataSet, DataTuple *tuple, ForeignKeyNode *node)
{
    std::map<QString, QString> plain; // attribute -> canonical value (NULL included)
    std::map<QString, QVariant> databaseIds;
    std::map<QString, DataTuple *> rows;
    std::set<QString> nullReferences;
    for (ForeignKeyEdge *edge : node->getOutEdges()) {
        AttributeData *cell = tuple->getAttributeData(edge->getPathKey());
        if (!cell)
            continue;
        if (cell->isForeignKeyToTuple())
            rows[edge->getAttributeDBName()] = cell->getForeignKeyTuple();
        else if (cell->isForeignKeyToDatabaseId())
            databaseIds[edge->getAttributeDBName()] = cell->getForeignKeyDatabaseId();
        else if (cell->isNull())
            nullReferences.insert(edge->getAttributeDBName());
    }
    for (AttributeDescription *attribute : node->getAttributes()) {
        AttributeData *cell = tuple->getAttributeData(attributeKey(node, attribute));
        if (!cell)
            continue;
        if (cell->isValue())
            plain[attribute->getDbName()] = ImportLookups::canonical(cell->getValue());
        else if (cell->isNull())
            plain[attribute->getDbName()] = kNull;
    }

    const QString table = node->getEntityDBName();
    QString indexKey = table;
    QString signature;
    for (const auto &[name, text] : plain) {
        indexKey += QChar(0x1d) + name;
        signature += text + QChar(0x1e);
    }
    std::unique_ptr<KeyIndex> &index = keyIndexes[indexKey];
    if (!index) {
        // The plain cells of a row do not change while references are resolved.
        index = std::make_unique<KeyIndex>();
        for (DataTuple *candidate : dataSet->getTuples(table)) {
            QString text;
            for (const auto &entry : plain) {
                AttributeData *cell = candidate->getAttributeData(entry.first);
                if (!cell || cell->isNull())
                    text += kNull;
                else if (cell->isValue())
                    text += ImportLookups::canonical(cell->getValue());
                else
                    text += kNoValue;
                text += QChar(0x1e);
            }
            index->rows[text].push_back(candidate);
        }
    }
    std::vector<DataTuple *> found;
    auto bucket = index->rows.find(signature);
    if (bucket == index->rows.end())
        return found;
    for (DataTuple *candidate : bucket->second) {
        bool matches = true;
        for (const auto &[name, id] : databaseIds) {
            AttributeData *cell = candidate->getAttributeData(name);
            if (!cell || !cell->isForeignKeyToDatabaseId() || !(cell->getForeignKeyDatabaseId() == id)) {
                matches = false;
                break;
            }
        }
        for (const auto &[name, target] : rows) {
            AttributeData *cell = matches ? candidate->getAttributeData(name) : nullptr;
            if (!cell || !cell->isForeignKeyToTuple() || cell->getForeignKeyTuple() != target) {
                matches = false;
                break;
            }
        }
        for (const QString &name : nullReferences) {
            AttributeData *cell = matches ? candidate->getAttributeData(name) : nullptr;
            if (!cell || !cell->isNull()) {
                matches = false;
                break;
            }
        }
        if (matches)
            found.push_back(candidate);
    }
    if (found.size() > 1 && traced(QStringLiteral("DataSet"), 7))
        context->log(kCategory, QStringLiteral("DataSet"), 7,
                     QStringLiteral("Called getTuplesByContent for entityDBName = ") + table +
                         QStringLiteral(" and found more than one tuple:"));
    return found;
}

void DataImporter::deleteChildren(DataTuple *tuple, ForeignKeyNode *node)
{
    for (ForeignKeyEdge *edge : node->getOutEdges())
        tuple->removeAttributeData(edge->getPathKey());
    for (AttributeDescription *attribute : node->getAttributes())
        tuple->removeAttributeData(attributeKey(node, attribute));
}
