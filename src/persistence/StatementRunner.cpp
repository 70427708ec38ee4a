/*
 * Runs a stored query and logs it through the context with its row count, both on success and on
 * failure.
 */
#include "StatementRunner.h"

#include "DatabaseContext.h"
#include "PersistenceException.h"

mysqlpp::StoreQueryResult storeLogged(DatabaseContext *context, mysqlpp::Query &query, const QString &logText,
                                      const LoggedStatement &statement)
{
    mysqlpp::StoreQueryResult result;
    try {
        result = query.store();
        context->logQuery(statement.location, int(result.num_rows()), statement.queryType, QString(), logText,
                          statement.entities, statement.writeToDatabase);
    } catch (const mysqlpp::Exception &e) {
        const QString error = QString::fromUtf8(e.what());
        // The result was never assigned, so the failure is logged with zero rows before
        // databaseError is thrown.
        context->logQuery(statement.location, int(result.num_rows()), statement.queryType,
                          QStringLiteral("Database error: ") + error, logText, statement.entities,
                          statement.writeToDatabase);
        throw databaseError(error);
    }
    return result;
}
