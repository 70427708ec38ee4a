/*
 * Declares an entity description. It owns its visible and hidden attributes in two separate lists
 * and only points to its base entity and to the attributes of its import/export key. Every lookup
 * combines the base chain with the entity's own lists at call time, so a base entity set after the
 * attributes were added is still taken into account. The destructor is defined out of line because
 * unique_ptr needs the complete AttributeDescription type where it deletes.
 */
#pragma once

#include <QString>
#include <memory>
#include <vector>

class AttributeDescription;

// One entity: names, flags, base entity, own attributes and import key.
class EntityDescription
{
public:
    EntityDescription(const QString &codename, const QString &dbname, bool abstract, bool privilegesChecked);
    ~EntityDescription();
    EntityDescription(const EntityDescription &) = delete;
    EntityDescription &operator=(const EntityDescription &) = delete;

    QString getCodeName() const { return codename; }
    QString getDbName() const { return dbname; }
    bool isAbstract() const { return abstract; }
    bool getPrivilegesChecked() const { return privilegesChecked; }

    void setBaseEntity(EntityDescription *base) { baseEntity = base; }
    EntityDescription *getBaseEntity() const { return baseEntity; }

    // Takes ownership.
    void addAttribute(AttributeDescription *attribute);
    // Inherited attributes first; never the hidden ones.
    std::vector<AttributeDescription *> getAttributes() const;
    AttributeDescription *getAttribute(const QString &codename, bool includeHidden = false) const;
    AttributeDescription *getAttributeByDbName(const QString &dbname) const;
    AttributeDescription *getPrimaryKeyAttribute() const;
    // Walks the whole base chain on each call, like getPrimaryKeyAttribute.
    bool hasPrimaryKey() const { return getPrimaryKeyAttribute() != nullptr; }

    void setImpExpKey(const std::vector<AttributeDescription *> &key) { impExpKey = key; }
    std::vector<AttributeDescription *> getImpExpKey() const { return impExpKey; }
    bool hasImpExpKey() const { return !impExpKey.empty(); }

private:
    void collectHidden(std::vector<AttributeDescription *> &into) const;

    QString codename;
    QString dbname;
    bool abstract;
    // Not owned; null for an entity without a base, which ends the recursion in the lookups.
    EntityDescription *baseEntity = nullptr;
    std::vector<std::unique_ptr<AttributeDescription>> attributes;
    std::vector<std::unique_ptr<AttributeDescription>> hiddenAttributes;
    // Borrowed pointers, kept exactly as given; an empty vector means no import/export key.
    std::vector<AttributeDescription *> impExpKey;
    bool privilegesChecked;
};
