#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>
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
    std::function<QAbstractListModel *()> make;
    std::function<QString(QAbstractListModel *)> name; // its className()
    std::function<QAbstractListModel *(QAbstractListModel *)> clone;
    std::function<void(QAbstractListModel *)> clear;
    // The silent load path of a join model (rows of a result); null for criteria.
    std::function<void(QAbstractListModel *, int, const QVariant &)> load;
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
