#pragma once

// What a statement needs of the session it runs in: the connection with its transaction state,
// the query log and the data-permission checker. The controllers and the statement helpers reach the session only
// through this; DatabaseContext implements it.

#include <QString>

class PermissionChecker;
struct TransactionState;
namespace mysqlpp {
class Connection;
}

class StatementContext
{
public:
    virtual ~StatementContext() = default;

    virtual mysqlpp::Connection *getConnection() = 0;
    // query is the statement's log text (each double quote as \"); writeToDatabase false keeps
    // it out of QueryLog. Never throws for a failed log write.
    virtual void logQuery(QString location, int numberOfRows, QString queryType, QString info, QString query,
                          QString entities, bool writeToDatabase) = 0;
    // The same for the statement as the log shows it (plain quotes, secrets replaced), as the
    // statement writer has it: a log that stores and prints that text needs no escaped text to
    // undo. By default it goes to logQuery as a log text.
    virtual void logStatement(QString location, int numberOfRows, QString queryType, QString info,
                              QString statement, QString entities, bool writeToDatabase);
    // Null when there is no user row: checks then fail closed.
    virtual PermissionChecker *getPermissionChecker() = 0;
    // False when the data-permission mode is off or the login is "root".
    virtual bool permissionChecksApply() = 0;
    // The transaction guards open on the connection (see TransactionGuard).
    virtual TransactionState &transactionState() = 0;
};
