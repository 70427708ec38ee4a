#include "TransactionGuard.h"

#include "PersistenceException.h"
#include "SQLText.h"
#include "StatementContext.h"
#include "StatementRunner.h"

#include <QObject>
#include <mysql++.h>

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

} // namespace

TransactionGuard::TransactionGuard(StatementContext *context)
    : context(context), outermost(context->transactionState().openGuards == 0)
{
    if (outermost) {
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
    try {
        send(context, "ROLLBACK");
    } catch (...) {
        // The server rolls back an open transaction when the connection ends.
    }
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
