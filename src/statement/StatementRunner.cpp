#include "StatementRunner.h"

#include "StatementContext.h"
#include "PersistenceException.h"

#include <dbdriver.h>

namespace {

// Returned as a temporary, so the rows are never copied (copying a StoreQueryResult copies
// every row, and a named result inside a try block is not elided).
mysqlpp::StoreQueryResult storeOrThrow(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                                       const LoggedStatement &statement)
{
    try {
        return query.store();
    } catch (const mysqlpp::Exception &e) {
        const QString error = QString::fromUtf8(e.what());
        context->logQuery(statement.location, 0, statement.queryType, QStringLiteral("Database error: ") + error,
                          logText, statement.entities, statement.writeToDatabase);
        throw databaseError(error);
    }
}

} // namespace

mysqlpp::SimpleResult executeStatement(mysqlpp::Connection &connection, const std::string &statement)
{
    mysqlpp::DBDriver *driver = connection.driver();
    if (!driver->execute(statement.data(), statement.size()))
        throw mysqlpp::BadQuery(driver->error(), driver->errnum());
    return mysqlpp::SimpleResult(true, driver->insert_id(), driver->affected_rows(), std::string());
}

mysqlpp::StoreQueryResult storeLogged(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                                      const LoggedStatement &statement)
{
    mysqlpp::StoreQueryResult result = storeOrThrow(context, query, logText, statement);
    context->logQuery(statement.location, int(result.num_rows()), statement.queryType, QString(), logText,
                      statement.entities, statement.writeToDatabase);
    return result;
}
