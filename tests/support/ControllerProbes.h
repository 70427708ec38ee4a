#pragma once

#include "DatabaseContext.h"
#include "Persistent.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <set>
#include <vector>

// Criteria of a search model by attribute index.
using Criteria = std::vector<std::pair<int, QVariant>>;

// Every entity controller, its operations reached through Persistent (generated from the model),
// for tests that walk the whole family.
struct ControllerProbe
{
    struct Reader
    {
        QString attribute;
        std::function<std::vector<Persistent *>(DatabaseContext *, qlonglong)> find;
    };
    struct Search
    {
        QString model;
        // Attribute index and the column it restricts, for the criteria a search applies by default.
        std::vector<std::pair<int, QString>> criteria;
        std::function<std::vector<Persistent *>(DatabaseContext *, const Criteria &)> search;
        // Every attribute of the model, by index.
        std::vector<QString> attributes;
    };

    QString entity;
    QString controller;
    std::function<void(DatabaseContext *, Persistent *)> save;
    std::function<void(DatabaseContext *, Persistent *)> remove;
    std::function<Persistent *(DatabaseContext *, qlonglong)> findById;
    std::function<std::vector<Persistent *>(DatabaseContext *, std::map<QString, QVariant>, bool, std::set<QString>,
                                            bool, bool)>
        find;
    std::vector<Reader> readers;
    std::vector<Search> searches;
};

const std::vector<ControllerProbe> &controllerProbes();
