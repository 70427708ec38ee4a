#pragma once

// The back end of DatabaseContext::logQuery: filters each statement by table and query type and
// writes it as a QueryLog row, a line on standard output, both or neither.

#include <QString>
#include <map>
#include <vector>

class CodeManager;
class CodeValue;
class DatabaseContext;
class QueryLogSettings;

class QueryLogger
{
public:
    QueryLogger();
    ~QueryLogger();
    QueryLogger(const QueryLogger &) = delete;
    QueryLogger &operator=(const QueryLogger &) = delete;

    void logQuery(QString location, int numberOfRows, QString queryType, QString info, QString query,
                  QString entities, bool writeToDatabase);
    // Reads the settings anew through the context, then enables the logger.
    void reload(DatabaseContext *context);
    void disable();

private:
    void schreibeLog(QString location, int numberOfRows, CodeValue *queryType, QString info, QString query,
                     QString entities, bool writeToDatabase);
    bool sollLoggen(CodeManager *codeManager, QueryLogSettings *settings, CodeValue *queryType);
    void clear();

    DatabaseContext *context = nullptr;
    std::map<qlonglong, QueryLogSettings *> settingsById;
    std::multimap<QString, QueryLogSettings *> settingsByEntity;
    std::vector<QueryLogSettings *> unspecificSettings;
    bool enabled = false;
};
