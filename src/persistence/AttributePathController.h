#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <vector>

class DatabaseContext;

// Reads the value an attribute path reaches, for many rows of one table, with one SELECT and one
// LEFT JOIN per foreign key followed.
class AttributePathController
{
public:
    // Keyed by the start row's id; an invalid QVariant where the path reaches NULL. No ids: every
    // row. Throws Exception for an illegal path, PersistenceException for a database error.
    std::map<qlonglong, QVariant> getByPath(DatabaseContext *ctx, QString entityDBName, QStringList path,
                                            std::vector<qlonglong> ids);
    static QString getAlias(int index);
};
