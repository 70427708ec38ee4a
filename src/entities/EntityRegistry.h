#pragma once

#include "Persistent.h"

#include <QStringList>
#include <map>

// The entity classes by name, for code that knows a class only from the data model
// (the import, the export, generic lists).
namespace EntityRegistry {

// Every entity class, in the order of the data model; Persistent first.
QStringList classNames();

// A new object of the class, made by its default constructor, or null for an unknown name.
// The caller owns it.
Persistent *create(const QString &className);

// A new object of the class, made by its map constructor, or null for an unknown name.
Persistent *create(const QString &className, const std::map<QString, QVariant> &map);

} // namespace EntityRegistry
