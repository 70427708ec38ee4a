#pragma once

// Runs one SELECT of the core's own services the way every statement runner does: report it to
// the query log, and on a client-library error report it with "Database error: " and throw the
// database-error PersistenceException.

#include <QString>
#include <mysql++.h>

class StatementContext;

struct LoggedStatement
{
    QString location;
    QString queryType;
    QString entities;
    bool writeToDatabase = true;
};

mysqlpp::StoreQueryResult storeLogged(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                                      const LoggedStatement &statement);
