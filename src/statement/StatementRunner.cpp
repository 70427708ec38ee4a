#include "StatementRunner.h"

#include "StatementContext.h"
#include "PersistenceException.h"
#include "SQLText.h"

#include <dbdriver.h>
#include <errmsg.h>
#include <memory>
#include <new>

namespace {

// The client library ran out of memory: it says so (CR_OUT_OF_MEMORY), or a call fails without an
// error number when not even that could be recorded. Told as any allocation that failed.
void throwWhenOutOfMemory(unsigned int errnum)
{
    if (errnum == CR_OUT_OF_MEMORY || errnum == 0)
        throw std::bad_alloc();
}

// Returned as a temporary, so the rows are never copied (copying a StoreQueryResult copies
// every row, and a named result inside a try block is not elided).
mysqlpp::StoreQueryResult storeOrThrow(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                                       const LoggedStatement &statement)
{
    requireWholeText(query);
    try {
        return query.store();
    } catch (const mysqlpp::Exception &e) {
        if (const auto *failed = dynamic_cast<const mysqlpp::BadQuery *>(&e))
            throwWhenOutOfMemory(unsigned(failed->errnum()));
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

qlonglong visitLogged(StatementContext *context, mysqlpp::Query &query, const QString &logText,
                      const LoggedStatement &statement, const RawRowVisitor &visit)
{
    mysqlpp::DBDriver *driver = context->getConnection()->driver();
    auto fail = [&] {
        throwWhenOutOfMemory(driver->errnum());
        const QString error = QString::fromUtf8(driver->error());
        context->logQuery(statement.location, 0, statement.queryType, QStringLiteral("Database error: ") + error,
                          logText, statement.entities, statement.writeToDatabase);
        throw databaseError(error);
    };
    requireWholeText(query);
    const std::string text = query.str();
    if (!driver->execute(text.data(), text.size()))
        fail();
    // Streamed, not stored: a large table never sits in memory twice.
    std::unique_ptr<MYSQL_RES, std::function<void(MYSQL_RES *)>> result(
        driver->use_result(), [driver](MYSQL_RES *r) { driver->free_result(r); });
    if (!result)
        fail();
    qlonglong rows = 0;
    while (MYSQL_ROW row = driver->fetch_row(result.get())) {
        visit(row, driver->fetch_lengths(result.get()));
        ++rows;
    }
    if (driver->errnum() != 0)
        fail();
    result.reset();
    context->logQuery(statement.location, int(rows), statement.queryType, QString(), logText, statement.entities,
                      statement.writeToDatabase);
    return rows;
}
