#pragma once

#include <QAbstractListModel>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QueryConditionStrategy;
class StatementContext;
namespace joins {
struct ViewSpec;
}

// Every join search model and join model (generated from the model), for tests that walk the
// whole families.
struct AttributeModelProbe
{
    QString className;
    int count;
    bool joinModel; // a result row (with the silent load path), else criteria
    std::function<QAbstractListModel *()> make;
    std::vector<std::pair<QString, QString>> attributes; // name and Qt type, by row
};

// Every join controller, its search reached through QAbstractListModel.
struct JoinControllerProbe
{
    QString controller;
    QString searchModel;
    QString joinModel;
    std::function<QAbstractListModel *()> makeSearchModel;
    std::function<std::vector<QAbstractListModel *>(StatementContext *, QAbstractListModel *,
                                                    std::map<int, QueryConditionStrategy *> &, bool)>
        search;
    std::function<const joins::ViewSpec *()> view;
};

const std::vector<AttributeModelProbe> &attributeModelProbes();
const std::vector<JoinControllerProbe> &joinControllerProbes();
