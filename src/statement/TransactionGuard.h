#pragma once

// One transaction on the context's connection for a user action that writes several rows.
// The outermost guard sends BEGIN when made and ROLLBACK when destroyed uncommitted; a guard made
// while another is open joins it: its commit sends nothing, and its destruction uncommitted
// dooms the whole transaction (the outermost commit then rolls back and throws).
// No later statement runs inside a transaction that was not committed: where the ROLLBACK cannot
// be sent, the guard drops the connection (the server rolls back; what follows fails with the
// connection gone), and a BEGIN finding the connection inside a transaction rolls that back first.

#include <QString>

class StatementContext;
struct LoggedStatement;
namespace mysqlpp {
class Query;
}

// The transaction state of one connection, kept by its context.
struct TransactionState
{
    int openGuards = 0;
    // A joined guard ended without commit: nothing of the transaction may be committed.
    bool rollbackOnly = false;
};

class TransactionGuard
{
public:
    // Throws the database-error PersistenceException when BEGIN fails.
    explicit TransactionGuard(StatementContext *context);
    // Never throws.
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // Outermost: COMMIT; throws the database-error PersistenceException when it fails, and
    // "Interner Fehler" without sending it after a joined guard ended uncommitted (the
    // destruction then rolls back). Joined: nothing sent.
    void commit();

private:
    StatementContext *context;
    bool outermost;
    bool finished = false;
};

bool transactionOpen(StatementContext *context);

// Throws "Interner Fehler" while a guard is open: an account statement would commit the open
// transaction. An operation of several account statements asks this before it sends anything.
void requireNoTransaction(StatementContext *context);

// Runs an account statement (CREATE USER, GRANT, REVOKE, SET PASSWORD, DROP USER, FLUSH) as the
// statement runner does. The server commits such a statement implicitly, so it refuses to run
// while a guard is open ("Interner Fehler", nothing sent): it belongs after the data commit.
void executeAccountStatement(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                             const LoggedStatement &statement);
// The same refusal, for a caller that reports the statement itself (a statement that reaches only
// the event log, or one whose error text must lose a password first): the number of result rows;
// the client library's exception passes unchanged.
int executeAccountStatement(StatementContext *context, mysqlpp::Query &query);
