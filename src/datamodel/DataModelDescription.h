#pragma once

#include "EntityDescription.h"
#include "AttributeDescription.h"

#include <QString>
#include <memory>
#include <vector>

// The run-time description of the data model: its version and its entities.
class DataModelDescription
{
public:
    DataModelDescription() = default;
    DataModelDescription(const DataModelDescription &) = delete;
    DataModelDescription &operator=(const DataModelDescription &) = delete;

    void setVersion(const QString &v) { version = v; }
    QString getVersion() const { return version; }
    void setGeneratorVersion(const QString &v) { generatorVersion = v; }
    QString getGeneratorVersion() const { return generatorVersion; }

    // Takes ownership.
    void addEntity(EntityDescription *entity) { entities.emplace_back(entity); }
    EntityDescription *getEntityByName(const QString &codename) const;
    EntityDescription *findEntityByName(const QString &codename) const { return getEntityByName(codename); }
    EntityDescription *getEntityByDbName(const QString &dbname) const;
    std::vector<EntityDescription *> getEntities() const;

private:
    std::vector<std::unique_ptr<EntityDescription>> entities;
    QString version;
    QString generatorVersion;
};

// The description of this program's data model, built once for the whole process. Nothing
// changes a description after its build, so every context and thread reads this one.
const DataModelDescription &programDataModel();
