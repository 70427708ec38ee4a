#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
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
    // The values of several paths of one table in one statement per id batch: one LEFT JOIN per
    // distinct chain of references, shared by the paths that follow it. Keyed by the start row's
    // id, one value per path in the given order (an invalid QVariant where a path reaches NULL).
    // No ids: every row. A batch's statement stays within maxStatementBytes (one id at least),
    // and paths that need more tables than one join may hold go to further statements.
    // Throws as getByPath does; paths must not be empty.
    std::map<qlonglong, std::vector<QVariant>> getByPaths(DatabaseContext *ctx, QString entityDBName,
                                                          std::vector<QStringList> paths,
                                                          std::vector<qlonglong> ids, qlonglong maxStatementBytes);
    // Every row of the table in ascending id, each handed to visit as it arrives: values[p] the
    // raw text of path p's value as the server sends it (a null pointer for NULL), lengths[p] its
    // length. start gets each path's value type before the statement runs. False, and nothing
    // called or read, when the paths need more tables than one statement may join. visit must
    // not use the connection.
    using RawValuesVisitor = std::function<void(const char *const *values, const unsigned long *lengths)>;
    bool visitAllByPaths(DatabaseContext *ctx, QString entityDBName, std::vector<QStringList> paths,
                         const std::function<void(const std::vector<QString> &qtTypes)> &start,
                         const RawValuesVisitor &visit);
    static QString getAlias(int index);
};
