/*
 * Holds one attribute's description as given to its constructor: code and database names and
 * types, key, hidden and index flags, modifiers and the name of a referenced entity. The owning
 * entity and the referenced entity start null and are linked afterwards through their setters, so
 * getEntity and getReferencedEntity return null until then.
 */
#pragma once

#include <QString>

class EntityDescription;

// One attribute of an entity: names, Qt and SQL type, key flags and reference.
class AttributeDescription
{
public:
    AttributeDescription(const QString &codename, const QString &dbname, const QString &codetype,
                         const QString &dbtype, bool primaryKey, bool foreignKey, bool hidden,
                         const QString &dbModifiers, const QString &referencedEntityName, bool index,
                         int indexPrefixLength);

    QString getCodeName() const { return codename; }
    QString getDbName() const { return dbname; }
    // For a reference: the types of the referenced entity's primary key.
    QString getCodeType() const;
    QString getDbType() const;
    bool isPrimaryKey() const { return primaryKey; }
    bool isForeignKey() const { return foreignKey; }
    bool isHidden() const { return hidden; }

    void setReferencedEntity(EntityDescription *entity) { referencedEntity = entity; }
    EntityDescription *getReferencedEntity() const { return referencedEntity; }
    void setEntity(EntityDescription *owner) { entity = owner; }
    EntityDescription *getEntity() const { return entity; }

    QString getDbModifiers() const { return dbModifiers; }
    // The name as given; the entity it names is linked separately through setReferencedEntity.
    QString getReferencedEntityName() const { return referencedEntityName; }
    bool getIndex() const { return index; }
    int getIndexPrefixLength() const { return indexPrefixLength; }

private:
    QString codename;
    QString dbname;
    QString codetype;
    QString dbtype;
    bool primaryKey;
    bool foreignKey;
    bool hidden;
    QString dbModifiers;
    QString referencedEntityName;
    // Only a pointer to another description; nothing here deletes it.
    EntityDescription *referencedEntity = nullptr;
    EntityDescription *entity = nullptr;
    bool index;
    int indexPrefixLength;
};
