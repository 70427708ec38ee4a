/*
 * Builds the one DispatchRow for an entity class E and its controller C. Each slot is filled by a
 * lambda that captures nothing: it gets its types from the template arguments, casts the
 * Persistent it receives back to E and calls a newly constructed C.
 */
#pragma once

// The one definition of what a dispatch row does with its table's entity class and controller;
// the generated dispatch table makes one row per table with it.

#include "ControllerDispatcher.h"
#include "ControllerSupport.h"

#include <memory>

template <class E, class C>
DispatchRow makeDispatchRow(const char *name, bool generalSave)
{
    DispatchRow row;
    row.name = QString::fromLatin1(name);
    row.table = &C::table();
    row.generalSave = generalSave;
    row.privilegesChecked = controllers::PermissionChecked<E>;
    // Because the lambdas capture nothing, they convert to the plain function pointers that
    // DispatchRow declares.
    row.create = [](const std::map<QString, QVariant> &map) -> Persistent * { return new E(map); };
    // Only columns whose name appears in the map are loaded, each by its column's row. Keys that
    // name no column are ignored, and columns that are absent keep the values of a
    // default-constructed E.
    row.load = [](const std::map<QString, QVariant> &columns) -> Persistent * {
        auto *object = new E();
        for (const ColumnSpec &column : C::table().columns) {
            auto it = columns.find(QLatin1StringView(column.name));
            if (it != columns.end())
                object->loadAttribute(column.row, it->second);
        }
        return object;
    };
    // The static_cast relies on the object being an E, as one made by this row's create or load
    // is.
    row.save = [](StatementContext *context, Persistent *object) { C().save(context, static_cast<E *>(object)); };
    row.findIdsOnly = [](StatementContext *context, std::map<QString, QVariant> criteria) {
        std::vector<E *> found =
            C().find(context, std::move(criteria), true, std::set<QString>{QStringLiteral("id")}, false, true);
        return std::vector<Persistent *>(found.begin(), found.end());
    };
    row.checkWritable = [](StatementContext *context, const std::vector<Persistent *> &objects) {
        // For an entity without permission checks this compiles to an empty body, so any batch
        // passes.
        if constexpr (controllers::PermissionChecked<E>) {
            std::vector<E *> typed;
            typed.reserve(objects.size());
            for (Persistent *object : objects)
                typed.push_back(static_cast<E *>(object));
            bool allowed;
            // With a checker, every object in the batch must pass the write check. Without one,
            // the batch is allowed only when the context says permission checks do not apply.
            if (PermissionChecker *checker = context->getPermissionChecker())
                allowed = allTrue(checker->checkWritePermissions(typed));
            else
                allowed = !context->permissionChecksApply();
            if (!allowed)
                controllers::throwWriteRefused(C::table());
        }
    };
    row.readableIds = [](StatementContext *context, std::vector<Persistent *> objects) {
        std::vector<E *> typed;
        typed.reserve(objects.size());
        for (Persistent *object : objects)
            typed.push_back(static_cast<E *>(object));
        // The ids are taken from whatever filterReadable leaves in typed. own holds those objects
        // while their ids are read.
        controllers::filterReadable(context, C::table(), typed, false);
        std::set<qlonglong> ids;
        for (const auto &object : controllers::own(std::move(typed)))
            ids.insert(object->getId());
        return ids;
    };
    return row;
}
