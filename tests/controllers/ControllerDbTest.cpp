/*
 * Gives the controller tests one root connection and one root DatabaseContext for the whole suite,
 * whose query logger writes every statement to QueryLog. A test calls markLog, runs controller
 * calls, then logSince to get back only the rows its own session wrote after the mark.
 * SetUpTestSuite inserts the log setting before the context opens, and TearDownTestSuite closes
 * the context before deleting that setting and drops the root connection last, because sql still
 * needs it. sql and count run plain statements on the root connection beside the controllers.
 */
#include "ControllerDbTest.h"
#include "CoreDbTest.h"

#include "DatenbankVerbindung.h"
#include "Session.h"

std::unique_ptr<DatabaseContext> ControllerDbTest::context;
std::unique_ptr<mysqlpp::Connection> ControllerDbTest::rootConnection;
qlonglong ControllerDbTest::logSettingsId = 0;

void ControllerDbTest::SetUpTestSuite()
{
    rootConnection = TestDatabase::connectRoot();
    // Every statement of every table into QueryLog (query type ALL, no entity).
    mysqlpp::Query q = rootConnection->query();
    q << "INSERT INTO QueryLogSettings (create_tist, mut_tist, queryType, entity, toStdOut, toDB) "
         "VALUES (NOW(), NOW(), 1901, NULL, FALSE, TRUE)";
    logSettingsId = qlonglong(q.execute().insert_id());
    context = openContext(QStringLiteral("root"), TestDatabase::rootPassword());
}

void ControllerDbTest::TearDownTestSuite()
{
    context.reset();
    sql("DELETE FROM QueryLogSettings WHERE id = " + std::to_string(logSettingsId));
    rootConnection.reset();
}

std::unique_ptr<DatabaseContext> ControllerDbTest::openContext(const QString &user, const QString &password)
{
    auto opened = CoreDbTest::openContext(user, password);
    EXPECT_NE(opened->getConnection(), nullptr);
    return opened;
}

mysqlpp::Connection &ControllerDbTest::root()
{
    return *rootConnection;
}

void ControllerDbTest::markLog()
{
    // COALESCE turns an empty QueryLog into a mark of 0, so every row written later has an id
    // above the mark.
    mark = count("SELECT COALESCE(MAX(id), 0) FROM QueryLog");
}

std::vector<LogRow> ControllerDbTest::logSince()
{
    mysqlpp::Query q = rootConnection->query();
    q << "SELECT cv.name, q.numberOfRows, q.info, q.query, q.location, q.entities FROM QueryLog q "
         "LEFT JOIN CodeValue cv ON cv.id = q.queryType WHERE q.id > "
      << mark << " AND q.session = " << ctx()->getSession()->getId() << " ORDER BY q.id";
    std::vector<LogRow> rows;
    for (const mysqlpp::Row &r : q.store()) {
        // A NULL column becomes a null QString; the length is passed so bytes after a zero byte
        // are kept.
        auto text = [&](int i) { return r.at(i).is_null() ? QString() : QString::fromUtf8(r.at(i).data(), int(r.at(i).length())); };
        // A NULL row count reads as -1, which tells it apart from a real count of 0.
        rows.push_back({text(0), r.at(1).is_null() ? -1 : int(r.at(1)), text(2), text(3), text(4), text(5)});
    }
    return rows;
}

void ControllerDbTest::sql(const std::string &statement)
{
    mysqlpp::Query q = rootConnection->query();
    q << statement;
    q.execute();
}

qlonglong ControllerDbTest::count(const std::string &query)
{
    mysqlpp::Query q = rootConnection->query();
    q << query;
    mysqlpp::StoreQueryResult r = q.store();
    // An empty result or a NULL first value reads as 0; for example MAX(id) over an empty table
    // gives NULL and so 0.
    return r.empty() || r[0].at(0).is_null() ? 0 : qlonglong(r[0].at(0));
}
