#include "TransactionGuard.h"

#include "ConnectionOptions.h"
#include "PersistenceException.h"
#include "SQLText.h"
#include "StatementContext.h"
#include "StatementRunner.h"

#include <QObject>
#include <dbdriver.h>
#include <mysql++.h>
#include <sys/socket.h>

namespace {

// Transaction control is not a statement of the user's data: it goes past the query log.
void send(StatementContext *context, const char *statement)
{
    try {
        mysqlpp::Query query = context->getConnection()->query(statement);
        requireWholeText(query);
        query.execute();
    } catch (const mysqlpp::Exception &e) {
        throw databaseError(e.what());
    }
}

// A guard ends uncommitted mostly because the heap ran out: the rollback is a text kept ready,
// sent through the client library's plain call, so that it needs no heap.
constexpr char kRollback[] = "ROLLBACK";

bool rollBack(mysqlpp::Connection &connection)
{
    return connection.driver()->execute(kRollback, sizeof kRollback - 1);
}

// Where not even that reached the server, the connection ends, without allocating and with the
// handle left valid for its owner: the server rolls back, and every later statement fails with the
// connection gone instead of running inside the refused transaction.
void dropConnection(mysqlpp::Connection &connection)
{
    const my_socket socket = mysql_get_socket(clientHandle(connection));
    if (socket != MARIADB_INVALID_SOCKET)
        shutdown(socket, SHUT_RDWR);
}

// The server commits an open transaction at BEGIN: one that no guard opened (a rollback that never
// reached the server, a BEGIN whose answer was lost) must not be committed so.
bool inTransaction(mysqlpp::Connection &connection)
{
    unsigned int status = 0;
    mariadb_get_infov(clientHandle(connection), MARIADB_CONNECTION_SERVER_STATUS, &status);
    return (status & SERVER_STATUS_IN_TRANS) != 0;
}

} // namespace

TransactionGuard::TransactionGuard(StatementContext *context)
    : context(context), outermost(context->transactionState().openGuards == 0)
{
    if (outermost) {
        mysqlpp::Connection &connection = *context->getConnection();
        if (inTransaction(connection) && !rollBack(connection))
            throw databaseError(connection.driver()->error());
        send(context, "BEGIN");
        context->transactionState().rollbackOnly = false;
    }
    ++context->transactionState().openGuards;
}

TransactionGuard::~TransactionGuard()
{
    TransactionState &state = context->transactionState();
    --state.openGuards;
    if (finished)
        return;
    if (!outermost) {
        state.rollbackOnly = true;
        return;
    }
    mysqlpp::Connection &connection = *context->getConnection();
    if (!rollBack(connection))
        dropConnection(connection);
    state.rollbackOnly = false;
}

void TransactionGuard::commit()
{
    if (finished)
        return;
    if (!outermost) {
        finished = true;
        return;
    }
    TransactionState &state = context->transactionState();
    if (state.rollbackOnly)
        throw PersistenceException(QObject::tr("Interner Fehler"),
                                   QObject::tr("Ein Teil der Aenderungen ist fehlgeschlagen, daher wurde keine "
                                               "davon gespeichert."));
    send(context, "COMMIT");
    finished = true;
}

bool transactionOpen(StatementContext *context)
{
    return context->transactionState().openGuards > 0;
}

void requireNoTransaction(StatementContext *context)
{
    if (transactionOpen(context))
        throw PersistenceException(QObject::tr("Interner Fehler"),
                                   QObject::tr("Eine Anweisung zur Benutzerverwaltung kann nicht innerhalb einer "
                                               "Transaktion ausgefuehrt werden, da der Server sie sofort "
                                               "festschreibt."));
}

void executeAccountStatement(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                             const LoggedStatement &statement)
{
    requireNoTransaction(context);
    storeLogged(context, query, logText, statement);
}

int executeAccountStatement(StatementContext *context, mysqlpp::Query &query)
{
    requireNoTransaction(context);
    return executeQuery(query);
}
