/*
 * Implements the lookups of the model description. Entities and attributes are found by a linear
 * search for the first match in owned vectors. An entity's attribute list is built anew on each
 * call from its base chain, with inherited attributes first. A foreign key's types come from the
 * primary key of the entity it references, and further references are followed. programDataModel
 * builds the single description on its first call through a function-local static, which C++
 * initialises once even when several threads call at the same time.
 */
#include "DataModelDescription.h"

#include "DataModelBuilder.h"

AttributeDescription::AttributeDescription(const QString &codename, const QString &dbname,
                                           const QString &codetype, const QString &dbtype, bool primaryKey,
                                           bool foreignKey, bool hidden, const QString &dbModifiers,
                                           const QString &referencedEntityName, bool index,
                                           int indexPrefixLength)
    : codename(codename), dbname(dbname), codetype(codetype), dbtype(dbtype), primaryKey(primaryKey),
      foreignKey(foreignKey), hidden(hidden), dbModifiers(dbModifiers),
      referencedEntityName(referencedEntityName), index(index), indexPrefixLength(indexPrefixLength)
{
}

// The answer when a reference cannot be resolved: no target entity, a target without a primary
// key, or a chain deeper than the bound.
static const QString noType = QStringLiteral("<no type specified>");

// A chain of primary keys that are references could in principle loop; the depth
// bound keeps a broken model from recursing forever.
static QString typeOf(const AttributeDescription *a, bool code, int depth = 0)
{
    // Example: attribute a refers to A, A's key refers to B, and B's key is a plain bigint. The
    // call goes depth 0 → 1 → 2 and returns B's key type.
    if (!a->isForeignKey())
        return code ? a->getCodeType() : a->getDbType();
    const EntityDescription *target = a->getReferencedEntity();
    if (!target || depth > 32)
        return noType;
    const AttributeDescription *pk = target->getPrimaryKeyAttribute();
    if (!pk)
        return noType;
    return typeOf(pk, code, depth + 1);
}

QString AttributeDescription::getCodeType() const
{
    // For a foreign key the stored codetype is ignored; the type always follows the referenced
    // primary key.
    return foreignKey ? typeOf(this, true) : codetype;
}

QString AttributeDescription::getDbType() const
{
    return foreignKey ? typeOf(this, false) : dbtype;
}

EntityDescription::EntityDescription(const QString &codename, const QString &dbname, bool abstract,
                                     bool privilegesChecked)
    : codename(codename), dbname(dbname), abstract(abstract), privilegesChecked(privilegesChecked)
{
}

EntityDescription::~EntityDescription() = default;

void EntityDescription::addAttribute(AttributeDescription *attribute)
{
    // Either way the entity owns the attribute. Hidden ones go to their own list, so getAttributes
    // cannot return them.
    if (attribute->isHidden())
        hiddenAttributes.emplace_back(attribute);
    else
        attributes.emplace_back(attribute);
    attribute->setEntity(this);
}

std::vector<AttributeDescription *> EntityDescription::getAttributes() const
{
    std::vector<AttributeDescription *> result;
    // The base's list comes first, recursively up the chain. The result is a new vector of
    // borrowed pointers on every call.
    if (baseEntity)
        result = baseEntity->getAttributes();
    for (const auto &a : attributes)
        result.push_back(a.get());
    return result;
}

void EntityDescription::collectHidden(std::vector<AttributeDescription *> &into) const
{
    // Same base-first order as getAttributes, so hidden attributes follow the visible ones in
    // getAttribute's search.
    if (baseEntity)
        baseEntity->collectHidden(into);
    for (const auto &a : hiddenAttributes)
        into.push_back(a.get());
}

AttributeDescription *EntityDescription::getAttribute(const QString &name, bool includeHidden) const
{
    // The first match wins, and the order is base before derived, visible before hidden. A derived
    // attribute with a base attribute's name is never returned.
    std::vector<AttributeDescription *> all = getAttributes();
    if (includeHidden)
        collectHidden(all);
    for (AttributeDescription *a : all)
        if (a->getCodeName() == name)
            return a;
    return nullptr;
}

AttributeDescription *EntityDescription::getAttributeByDbName(const QString &name) const
{
    // Searches visible attributes only, inherited ones included; a hidden attribute is never found
    // by its db name.
    for (AttributeDescription *a : getAttributes())
        if (a->getDbName() == name)
            return a;
    return nullptr;
}

AttributeDescription *EntityDescription::getPrimaryKeyAttribute() const
{
    // The first key in inheritance order, so a base entity's key is returned before any key the
    // derived entity declares.
    for (AttributeDescription *a : getAttributes())
        if (a->isPrimaryKey())
            return a;
    return nullptr;
}

EntityDescription *DataModelDescription::getEntityByName(const QString &name) const
{
    // With duplicate names, the entity added first is the one returned.
    for (const auto &e : entities)
        if (e->getCodeName() == name)
            return e.get();
    return nullptr;
}

EntityDescription *DataModelDescription::getEntityByDbName(const QString &name) const
{
    for (const auto &e : entities)
        if (e->getDbName() == name)
            return e.get();
    return nullptr;
}

std::vector<EntityDescription *> DataModelDescription::getEntities() const
{
    std::vector<EntityDescription *> result;
    for (const auto &e : entities)
        result.push_back(e.get());
    return result;
}

const DataModelDescription &programDataModel()
{
    // Built on the first call. The unique_ptr keeps it until program exit, and every later call
    // returns the same object.
    static const std::unique_ptr<DataModelDescription> built(DataModelBuilder().build());
    return *built;
}
