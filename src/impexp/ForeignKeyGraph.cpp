/*
 * Builds and walks the trees that spell out how a reference is named in an import/export file. A
 * ForeignKeyGraph owns its root node, and through addNode it owns every node that an edge leads
 * to. Each node owns its outgoing edges, keyed by attribute db name, and records the plain
 * attributes read at the row it stands for. The schema code grows a tree with addOutEdge and
 * addAttribute, and getAllPaths turns it back into column paths by a depth-first walk from the
 * root.
 */
#include "ForeignKeyGraph.h"

#include "AttributeDescription.h"
#include "DatabaseContext.h"
#include "EntityDescription.h"

namespace {

const QString kCategory = QStringLiteral("ImportExport");

} // namespace

ForeignKeyEdge::ForeignKeyEdge(ForeignKeyNode *source, AttributeDescription *attribute, ForeignKeyNode *target,
                               QString pathKey)
    : attribute(attribute), source(source), target(target), pathKey(std::move(pathKey))
{
}

QString ForeignKeyEdge::getAttributeDBName() const
{
    return attribute->getDbName();
}

QString ForeignKeyEdge::getTargetEntityDBName() const
{
    return target->getEntityDBName();
}

ForeignKeyNode::ForeignKeyNode(EntityDescription *entity, QString pathKey) : entity(entity), pathKey(std::move(pathKey))
{
}

QString ForeignKeyNode::getEntityDBName() const
{
    return entity->getDbName();
}

void ForeignKeyNode::addAttribute(AttributeDescription *attribute)
{
    attributes[attribute->getDbName()] = attribute;
}

bool ForeignKeyNode::hasAttribute(QString dbName) const
{
    return attributes.count(dbName) > 0;
}

std::vector<AttributeDescription *> ForeignKeyNode::getAttributes() const
{
    std::vector<AttributeDescription *> result;
    for (const auto &entry : attributes)
        result.push_back(entry.second);
    return result;
}

void ForeignKeyNode::addOutEdge(ForeignKeyGraph *graph, ForeignKeyEdge *edge)
{
    // reset deletes any earlier edge stored under the same attribute name. Its target node is not
    // freed here, because the graph keeps owning that node.
    outEdges[edge->getAttributeDBName()].reset(edge);
    // The graph takes the new target here; the edge only points at it, so without this call
    // nothing would own the node.
    graph->addNode(edge->getTargetNode());
}

bool ForeignKeyNode::hasOutEdge(QString attributeDbName) const
{
    return outEdges.count(attributeDbName) > 0;
}

ForeignKeyNode *ForeignKeyNode::getOutEdgeTarget(QString attributeDbName) const
{
    auto it = outEdges.find(attributeDbName);
    // Null when no edge leaves this node for that attribute, which is how collectPaths tells a
    // followed reference from a plain attribute.
    return it == outEdges.end() ? nullptr : it->second->getTargetNode();
}

std::vector<ForeignKeyEdge *> ForeignKeyNode::getOutEdges() const
{
    std::vector<ForeignKeyEdge *> result;
    for (const auto &entry : outEdges)
        result.push_back(entry.second.get());
    return result;
}

void ForeignKeyNode::collectPaths(std::vector<QStringList> &out, QStringList prefix) const
{
    // Walks the entity's attributes rather than the maps, so paths come out in data-model order.
    // Example: a root on Car with an edge owner to a Person node holding name and birth yields
    // owner.name and owner.birth, in the order Person declares them. An attribute with neither an
    // edge nor an entry here adds nothing.
    for (AttributeDescription *attribute : entity->getAttributes()) {
        const QString name = attribute->getDbName();
        // The prefix was passed by value and is copied again per attribute, so sibling attributes
        // never see each other's links.
        QStringList path = prefix;
        path.append(name);
        if (ForeignKeyNode *target = getOutEdgeTarget(name))
            target->collectPaths(out, path);
        else if (hasAttribute(name))
            out.push_back(path);
    }
}

void ForeignKeyNode::printStructure(DatabaseContext *ctx) const
{
    const QString location = QStringLiteral("ForeignKeyNode");
    ctx->log(kCategory, location, 4,
             QStringLiteral("    Node for entity ") + getEntityDBName() + QStringLiteral(" with pathKey ") + pathKey
                 + QStringLiteral(" contains:"));
    for (const auto &entry : outEdges)
        ctx->log(kCategory, location, 4,
                 QStringLiteral("      Edge with pathKey ") + entry.second->getPathKey()
                     + QStringLiteral(" for attribute ") + entry.first + QStringLiteral(" to entity ")
                     + entry.second->getTargetEntityDBName());
    for (const auto &entry : attributes)
        ctx->log(kCategory, location, 4, QStringLiteral("      Attribute with name ") + entry.first);
}

ForeignKeyGraph::ForeignKeyGraph(AttributeDescription *attribute)
    : root(std::make_unique<ForeignKeyNode>(attribute->getEntity(), QString()))
{
}

ForeignKeyGraph::ForeignKeyGraph(EntityDescription *entity) : root(std::make_unique<ForeignKeyNode>(entity, QString()))
{
}

ForeignKeyGraph::~ForeignKeyGraph() = default;

void ForeignKeyGraph::addNode(ForeignKeyNode *node)
{
    // A node that is already owned is only listed again, so a node passed twice is neither owned
    // twice nor deleted twice.
    for (const auto &owned : ownedNodes)
        if (owned.get() == node) {
            nodes[node->getEntityDBName()] = node;
            return;
        }
    // ownedNodes decides lifetime; nodes is only the index by entity name that printStructure
    // reads.
    ownedNodes.emplace_back(node);
    nodes[node->getEntityDBName()] = node;
}

std::vector<QStringList> ForeignKeyGraph::getAllPaths() const
{
    std::vector<QStringList> paths;
    root->collectPaths(paths, QStringList());
    return paths;
}

void ForeignKeyGraph::printStructure(DatabaseContext *ctx) const
{
    ctx->log(kCategory, QStringLiteral("ForeignKeyGraph"), 4, QStringLiteral("  Graph containing"));
    root->printStructure(ctx);
    // Only the last node listed for each entity name is printed, because nodes keeps one entry per
    // name.
    for (const auto &entry : nodes)
        entry.second->printStructure(ctx);
}
