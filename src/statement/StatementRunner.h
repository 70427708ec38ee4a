#pragma once

// Runs one SELECT of the core's own services the way every statement runner does: report it to
// the query log, and on a client-library error report it with "Database error: " and throw the
// database-error PersistenceException.

#include <QString>
#include <functional>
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

// Runs a SELECT and hands its rows, as the server sends them, to visit: each field's raw text (a
// null pointer for NULL) and length, without a copy. Reported to the query log with the number of
// rows once all are read; a client-library error as storeLogged reports it. visit must not use
// the connection; an exception it throws leaves the rest of the rows unread and passes on.
using RawRowVisitor = std::function<void(const char *const *fields, const unsigned long *lengths)>;
qlonglong visitLogged(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                      const LoggedStatement &statement, const RawRowVisitor &visit);
