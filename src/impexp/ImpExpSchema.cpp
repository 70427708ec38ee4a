/*
 * Describes the columns of one table for import and export. A schema is built in one of two ways.
 * From the data model, createSchemaForEntity gives each reference a graph that follows the
 * referenced table's import/export key down to plain attributes. From the headers of a schema
 * line, constructFromAttributePaths checks every link against the data model and merges the
 * headers into graphs keyed by their first link. getAllPaths and getPathsOfAttribute read the
 * graphs back as column paths, and the schema deletes its graphs with itself or when
 * setForeignKeyGraph replaces one.
 */
#include "ImpExpSchema.h"

#include "AttributeDescription.h"
#include "DataModelDescription.h"
#include "DataSet.h"
#include "DatabaseContext.h"
#include "EntityDescription.h"
#include "Exception.h"
#include "ForeignKeyGraph.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("ImpExpSchema");

void log(DatabaseContext *ctx, int level, const QString &text)
{
    ctx->log(kCategory, kLocation, level, text);
}

} // namespace

ImpExpSchema::ImpExpSchema(EntityDescription *entity) : entity(entity)
{
}

ImpExpSchema::~ImpExpSchema()
{
    for (auto &entry : graphs)
        delete entry.second;
}

QString ImpExpSchema::getPathSeparator()
{
    return QStringLiteral(".");
}

QString ImpExpSchema::getEntityDBName() const
{
    return entity->getDbName();
}

bool ImpExpSchema::isAbstract() const
{
    return entity->isAbstract();
}

std::vector<AttributeDescription *> ImpExpSchema::getAttributes() const
{
    return entity->getAttributes();
}

bool ImpExpSchema::hasForeignKeyGraph(QString attributeDbName) const
{
    return graphs.count(attributeDbName) > 0;
}

ForeignKeyGraph *ImpExpSchema::getForeignKeyGraph(QString attributeDbName) const
{
    auto it = graphs.find(attributeDbName);
    return it == graphs.end() ? nullptr : it->second;
}

void ImpExpSchema::setForeignKeyGraph(QString attributeDbName, ForeignKeyGraph *graph)
{
    // operator[] makes a null entry for a new name, and deleting null does nothing. The check
    // stops a graph that is set again under the same name from being deleted while it stays
    // stored.
    ForeignKeyGraph *&slot = graphs[attributeDbName];
    if (slot != graph)
        delete slot;
    slot = graph;
}

std::map<QString, ForeignKeyGraph *> ImpExpSchema::getForeignKeyGraphs() const
{
    return graphs;
}

ImpExpSchema *ImpExpSchema::createSchemaForEntity(DatabaseContext *ctx, EntityDescription *entity)
{
    log(ctx, 5, QStringLiteral("Starting to construct ImpExpSchema for entity ") + entity->getDbName());
    auto *schema = new ImpExpSchema(entity);
    // Only references get a graph; getAllPaths reads plain attributes straight from the entity.
    for (AttributeDescription *attribute : entity->getAttributes())
        if (attribute->isForeignKey())
            schema->setForeignKeyGraph(attribute->getDbName(), createForeignKeyGraph(ctx, attribute));
    log(ctx, 5, QStringLiteral("Finished constructing ImpExpSchema for entity ") + entity->getDbName());
    return schema;
}

ForeignKeyGraph *ImpExpSchema::createForeignKeyGraph(DatabaseContext *ctx, AttributeDescription *reference)
{
    log(ctx, 5, QStringLiteral("Starting to construct ForeignKeyGraph for attribute ") + reference->getDbName());
    auto *graph = new ForeignKeyGraph(reference);
    // The reference's own name is the first pathKey, so every edge carries its full dotted path,
    // for example owner and then owner.address.
    addForeignKeyLevel(ctx, graph, graph->getRootNode(), reference, reference->getDbName());
    log(ctx, 5, QStringLiteral("Finished constructing ForeignKeyGraph for attribute ") + reference->getDbName());
    return graph;
}

void ImpExpSchema::addForeignKeyLevel(DatabaseContext *ctx, ForeignKeyGraph *graph, ForeignKeyNode *source,
                                      AttributeDescription *reference, QString pathKey)
{
    log(ctx, 4, QStringLiteral("addForeignKeyLevel called for pathKey ") + pathKey + QStringLiteral(" and attribute ")
                    + reference->getDbName());
    EntityDescription *target = reference->getReferencedEntity();
    // Each call makes a new node, even when another chain already reaches the same table; addNode
    // then lists the later node under that table's name.
    auto *node = new ForeignKeyNode(target, pathKey);
    // The source node takes ownership of the edge, and the graph takes ownership of its target.
    source->addOutEdge(graph, new ForeignKeyEdge(source, reference, node, pathKey));
    log(ctx, 4, QStringLiteral("addForeignKeyLevel adds edge for pathKey ") + pathKey + QStringLiteral(" to out node ")
                    + target->getDbName());
    // The model's key references never lead back to an entity on the chain, so this ends.
    for (AttributeDescription *key : target->getImpExpKey()) {
        // A key part that is a reference recurses with its name appended, for example
        // owner.address. A plain key part is recorded at this node and ends that branch.
        if (key->isForeignKey())
            addForeignKeyLevel(ctx, graph, node, key, pathKey + getPathSeparator() + key->getDbName());
        else
            node->addAttribute(key);
    }
}

int ImpExpSchema::getLongestKeyPath(DatabaseContext *ctx)
{
    // Links below an entity along its key, each entity once (the key references form no cycle).
    std::map<EntityDescription *, int> below;
    // Returns how many header parts a reference to the entity needs beyond its own link: 1 when
    // the entity's key is all plain, plus one for each level of referencing key. Example:
    // Car.owner references Person, whose key includes address, which references Address with a
    // plain key. Address gives 1 and Person gives 2, so the result is 1 + 2 = 3, matching the
    // header owner.address.street.
    std::function<int(EntityDescription *)> keyLinks = [&](EntityDescription *entity) {
        auto known = below.find(entity);
        if (known != below.end())
            return known->second;
        // The entry is stored before the recursion, so a table met again while its own value is
        // still being worked out gives 1 instead of recursing further. The entry is then replaced
        // by the real maximum.
        below[entity] = 1;
        int most = 1;
        for (AttributeDescription *key : entity->getImpExpKey())
            if (key->isForeignKey() && key->getReferencedEntity())
                most = std::max(most, 1 + keyLinks(key->getReferencedEntity()));
        below[entity] = most;
        return most;
    };
    // Starts at 1, the single part of a plain column, so a model without references yields 1.
    int longest = 1;
    for (EntityDescription *entity : ctx->getDataModelDescription()->getEntities())
        for (AttributeDescription *attribute : entity->getAttributes())
            if (attribute->isForeignKey() && attribute->getReferencedEntity())
                longest = std::max(longest, 1 + keyLinks(attribute->getReferencedEntity()));
    return longest;
}

std::map<QString, ImpExpSchema *> ImpExpSchema::createSchemas(DatabaseContext *ctx, DataSet *dataSet)
{
    // Tables with rows and complete tables are merged in a set, so a table that is in both gets
    // only one schema.
    std::set<QString> names = dataSet->getEntityDBNames();
    for (const QString &name : dataSet->getCompleteEntities())
        names.insert(name);
    std::map<QString, ImpExpSchema *> schemas;
    for (const QString &name : names)
        if (EntityDescription *entity = ctx->getDataModelDescription()->getEntityByDbName(name))
            schemas[name] = createSchemaForEntity(ctx, entity);
    return schemas;
}

ImpExpSchema *ImpExpSchema::constructFromAttributePaths(DatabaseContext *ctx, QString entityDBName,
                                                        std::vector<QStringList> paths)
{
    log(ctx, 2, QStringLiteral("constructFromAttributePaths: Started for entity ") + entityDBName);
    EntityDescription *schemaEntity = ctx->getDataModelDescription()->getEntityByDbName(entityDBName);
    if (!schemaEntity)
        throw Exception(kCategory, kLocation, tr("Die Entitaet ist nicht bekannt."),
                        tr("Eine Entitaet (Tabelle) namens %1 gibt es im Datenmodell nicht.").arg(entityDBName));
    // Held in a unique_ptr until the end, so a throw from any check frees the schema together with
    // the graphs already set in it.
    auto schema = std::make_unique<ImpExpSchema>(schemaEntity);

    const QString chainTitle = tr("Fehlerhafte Verweiskette");
    for (const QStringList &path : paths) {
        log(ctx, 1, QStringLiteral("  Processing path "));
        EntityDescription *current = schemaEntity;
        ForeignKeyGraph *graph = nullptr;
        ForeignKeyNode *node = nullptr;
        QString pathKey;
        // Each link is checked in order: the attribute must exist on the current table, every link
        // but the last must be a reference, and the last must be plain. A header with one link is
        // therefore a plain column.
        for (int i = 0; i < path.size(); ++i) {
            const QString &link = path[i];
            const bool last = i == path.size() - 1;
            log(ctx, 1, QStringLiteral("    Processing path attribute ") + link);
            AttributeDescription *attribute = current->getAttributeByDbName(link);
            if (!attribute)
                throw Exception(kCategory, kLocation, tr("Attribut nicht vorhanden"),
                                tr("In der Tabelle %1 gibt es kein Attribut namens %2.Bitte pruefen Sie Ihre "
                                   "Spaltenueberschriften in der Schemazeile.")
                                    .arg(current->getDbName(), link));
            if (!last && !attribute->isForeignKey())
                throw Exception(kCategory, kLocation, chainTitle,
                                tr("Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf "
                                   "andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Nur "
                                   "das letzte Glied einer solchen Kette darf ein Attribut bezeichnen, das keinen "
                                   "Verweis darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das "
                                   "Glied %1 in der Schemazeile zur Tabelle %2.")
                                    .arg(link, current->getDbName()));
            if (last && attribute->isForeignKey())
                throw Exception(kCategory, kLocation, chainTitle,
                                tr("Eine Spaltenueberschrift der Form a.b.c kennzeichnet eine Kette von Verweisen auf "
                                   "andere Tabelle, um das Ziel eines Verweises eindeutig bestimmen zu koennen. Das "
                                   "letzte Glied einer solchen Kette muss ein Attribut bezeichnen, das keinen Verweis "
                                   "darstellt.  Diese Regel wurde hier verletzt.Bitte ueberpruefen Sie das Glied %1 in "
                                   "der Schemazeile zur Tabelle %2.")
                                    .arg(link, current->getDbName()));
            // The first link picks the graph, and the graph's root stands for the schema's table.
            // Headers that share a first link, such as owner.name and owner.birth, extend one
            // graph. A plain one-link header like name gets a graph of its own whose root holds
            // that attribute.
            if (i == 0) {
                graph = schema->getForeignKeyGraph(link);
                if (!graph) {
                    graph = new ForeignKeyGraph(current);
                    schema->setForeignKeyGraph(link, graph);
                }
                node = graph->getRootNode();
                current = node->getEntityDescription();
                pathKey = link;
            } else {
                // pathKey grows one link at a time, so the node reached by owner.address carries
                // the pathKey owner.address.
                pathKey += getPathSeparator() + link;
            }
            if (attribute->isForeignKey()) {
                // An edge made by an earlier header is reused, so headers with a shared prefix
                // reach the same node and no new node or edge is made.
                if (ForeignKeyNode *target = node->getOutEdgeTarget(link)) {
                    node = target;
                    current = target->getEntityDescription();
                    continue;
                }
                EntityDescription *targetEntity = attribute->getReferencedEntity();
                if (!targetEntity)
                    throw Exception(kCategory, kLocation, tr("Interner Fehler"),
                                    tr("FK-Attribute %1 without Entity").arg(link));
                // The new node's pathKey is the whole chain up to this link, the same as its
                // edge's.
                auto *target = new ForeignKeyNode(targetEntity, pathKey);
                node->addOutEdge(graph, new ForeignKeyEdge(node, attribute, target, pathKey));
                node = target;
                current = targetEntity;
            } else {
                // Reached only at the last link. When the same full header is given twice, both
                // reach the same node, and the second one is refused here.
                if (node->hasAttribute(link))
                    throw Exception(kCategory, kLocation, tr("Attribut doppelt angegeben"),
                                    tr("In der Schemazeile zur Tabelle %1 gibt es einen doppelten Eintrag.  Bitte "
                                       "ueberpruefen Sie diese Zeile.")
                                        .arg(current->getDbName()));
                node->addAttribute(attribute);
            }
        }
    }
    // Ownership of the schema passes to the caller.
    return schema.release();
}

QString ImpExpSchema::getDBTypeOfPath(DatabaseContext *ctx, QString entityDBName, QString path)
{
    EntityDescription *current = ctx->getDataModelDescription()->getEntityByDbName(entityDBName);
    if (!current)
        return QString();
    const QStringList links = path.split(getPathSeparator(), Qt::KeepEmptyParts);
    // Walks the links from the named table. Each inner link must be a reference with a known
    // target, and the last link must be plain; for example, owner.name from Car gives the SQL type
    // of Person's name. Any other case gives a null string.
    for (int i = 0; i < links.size(); ++i) {
        AttributeDescription *attribute = current->getAttributeByDbName(links[i]);
        if (!attribute)
            return QString();
        if (i == links.size() - 1)
            return attribute->isForeignKey() ? QString() : attribute->getDbType();
        if (!attribute->isForeignKey() || !attribute->getReferencedEntity())
            return QString();
        current = attribute->getReferencedEntity();
    }
    return QString();
}

std::multimap<QString, QStringList> ImpExpSchema::getAllPaths() const
{
    std::multimap<QString, QStringList> paths;
    // Goes through every attribute of the table, not only those a schema line named. A plain
    // attribute always yields its one-part path, and a reference yields the paths of its graph, or
    // nothing when it has no graph. The multimap orders entries by attribute name, and the paths
    // of one reference stay in the order collectPaths gives them.
    for (AttributeDescription *attribute : entity->getAttributes()) {
        const QString name = attribute->getDbName();
        if (!attribute->isForeignKey()) {
            paths.emplace(name, QStringList{name});
        } else if (ForeignKeyGraph *graph = getForeignKeyGraph(name)) {
            for (const QStringList &path : graph->getAllPaths())
                paths.emplace(name, path);
        }
    }
    return paths;
}

std::vector<QStringList> ImpExpSchema::getPathsOfAttribute(QString attributeDbName) const
{
    // Applies the same rules as getAllPaths to a single attribute; an unknown name, or a reference
    // without a graph, gives an empty list.
    AttributeDescription *attribute = entity->getAttributeByDbName(attributeDbName);
    if (!attribute)
        return {};
    if (!attribute->isForeignKey())
        return {QStringList{attributeDbName}};
    if (ForeignKeyGraph *graph = getForeignKeyGraph(attributeDbName))
        return graph->getAllPaths();
    return {};
}

void ImpExpSchema::printStructure(DatabaseContext *ctx) const
{
    log(ctx, 4, QStringLiteral("ImpExpSchema for entity ") + getEntityDBName() + QStringLiteral(" containing"));
    // Graphs print in ascending order of attribute name.
    for (const auto &entry : graphs)
        entry.second->printStructure(ctx);
}
