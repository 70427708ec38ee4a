/*
 * Finds a dispatch row by comparing the exact name against each row of the generated table in
 * turn. It then uses that row either to save a tuple or to look up ids. An unknown table name
 * makes insertTuple do nothing and makes findIds return an empty list.
 */
#include "ControllerDispatcher.h"

#include "DataTuple.h"
#include "DatabaseContext.h"
#include "Owned.h"
#include "Persistent.h"

#include <memory>

const DispatchRow *ControllerDispatcher::row(const QString &entityName)
{
    // This is a linear scan where the first equal name wins. The returned pointer points into the
    // table that dispatchTable returns.
    for (const DispatchRow &row : dispatchTable())
        if (row.name == entityName)
            return &row;
    return nullptr;
}

void ControllerDispatcher::insertTuple(DatabaseContext *context, DataTuple *tuple)
{
    const DispatchRow *dispatch = row(tuple->getEntityDBName());
    if (!dispatch)
        return;
    // The unique_ptr deletes the new object even when the controller's save throws.
    std::unique_ptr<Persistent> object(dispatch->create(tuple->getValueMap()));
    dispatch->save(context, object.get());
    // The id is read after the save, so an id given by an insert reaches the tuple's "id" cell.
    tuple->setValue(QStringLiteral("id"), QVariant(object->getId()));
}

std::vector<QVariant> ControllerDispatcher::findIds(DatabaseContext *context, const QString &entityName,
                                                    std::map<QString, QVariant> criteria)
{
    const DispatchRow *dispatch = row(entityName);
    if (!dispatch)
        return {};
    std::vector<QVariant> ids;
    // own takes the found objects so they are deleted once their ids are copied.
    for (const auto &object : controllers::own(dispatch->findIdsOnly(context, std::move(criteria))))
        ids.push_back(QVariant(object->getId()));
    return ids;
}
