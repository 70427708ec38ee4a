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

// Runs a statement that returns no rows as mysqlpp::Query::execute does (mysqlpp::BadQuery with
// the server's message when it fails), through the connection's driver: a save needs no query
// object of its own.
mysqlpp::SimpleResult executeStatement(mysqlpp::Connection &connection, const std::string &statement);

mysqlpp::StoreQueryResult storeLogged(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                                      const LoggedStatement &statement);
