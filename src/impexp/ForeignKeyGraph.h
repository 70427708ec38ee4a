#pragma once

// The chains of import/export key attributes by which a file names the row behind a reference:
// a tree whose root stands for the row holding the attribute, whose edges are the references
// followed and whose further nodes record the plain attributes read at the row they reach.

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class AttributeDescription;
class DatabaseContext;
class EntityDescription;
class ForeignKeyGraph;
class ForeignKeyNode;

class ForeignKeyEdge
{
public:
    // The target belongs to the graph, not to the edge.
    ForeignKeyEdge(ForeignKeyNode *source, AttributeDescription *attribute, ForeignKeyNode *target, QString pathKey);

    QString getAttributeDBName() const;
    ForeignKeyNode *getSourceNode() const { return source; }
    ForeignKeyNode *getTargetNode() const { return target; }
    QString getTargetEntityDBName() const;
    QString getPathKey() const { return pathKey; }

private:
    AttributeDescription *attribute;
    ForeignKeyNode *source;
    ForeignKeyNode *target;
    QString pathKey;
};

class ForeignKeyNode
{
public:
    ForeignKeyNode(EntityDescription *entity, QString pathKey);
    ForeignKeyNode(const ForeignKeyNode &) = delete;
    ForeignKeyNode &operator=(const ForeignKeyNode &) = delete;

    EntityDescription *getEntityDescription() const { return entity; }
    QString getEntityDBName() const;
    // Empty (null) for a root.
    QString getPathKey() const { return pathKey; }

    // An entry of the same name is replaced.
    void addAttribute(AttributeDescription *attribute);
    bool hasAttribute(QString dbName) const;
    // By ascending db name.
    std::vector<AttributeDescription *> getAttributes() const;

    // Takes the edge (a former edge of that attribute is deleted) and hands its target to the graph.
    void addOutEdge(ForeignKeyGraph *graph, ForeignKeyEdge *edge);
    bool hasOutEdge(QString attributeDbName) const;
    ForeignKeyNode *getOutEdgeTarget(QString attributeDbName) const;
    // By ascending attribute db name.
    std::vector<ForeignKeyEdge *> getOutEdges() const;

    // Depth first, in the data-model order of the entity's attributes at every level.
    void collectPaths(std::vector<QStringList> &out, QStringList prefix) const;
    void printStructure(DatabaseContext *ctx) const;

private:
    EntityDescription *entity;
    QString pathKey;
    std::map<QString, std::unique_ptr<ForeignKeyEdge>> outEdges;
    std::map<QString, AttributeDescription *> attributes;
};

class ForeignKeyGraph
{
public:
    // For an export: the root stands for the entity that declares the attribute.
    explicit ForeignKeyGraph(AttributeDescription *attribute);
    // For a schema line: the root stands for the given entity.
    explicit ForeignKeyGraph(EntityDescription *entity);
    ~ForeignKeyGraph();
    ForeignKeyGraph(const ForeignKeyGraph &) = delete;
    ForeignKeyGraph &operator=(const ForeignKeyGraph &) = delete;

    ForeignKeyNode *getRootNode() const { return root.get(); }
    // Takes ownership; listed under its entity's db name (a later node of that entity takes the
    // entry, both are kept).
    void addNode(ForeignKeyNode *node);
    std::vector<QStringList> getAllPaths() const;
    void printStructure(DatabaseContext *ctx) const;

private:
    std::unique_ptr<ForeignKeyNode> root;
    std::map<QString, ForeignKeyNode *> nodes;
    std::vector<std::unique_ptr<ForeignKeyNode>> ownedNodes;
};
