// The database tests' own fixture: what a test that ended without its TearDown left behind is put
// back by the next test's SetUp, unless the test that kept it still runs.
#include "CoreDbTest.h"

#include <gtest/gtest.h>

namespace {

class FixtureTest : public CoreDbTest
{
protected:
    qlonglong copies()
    {
        return count("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'mirol_test_saved'");
    }
    qlonglong rows() { return count("SELECT COUNT(*) FROM EventLogSettings"); }
    // What an aborted test leaves: its copy of the table, and the table changed.
    void leaveCopyBehind()
    {
        sql("CREATE DATABASE IF NOT EXISTS mirol_test_saved");
        sql("CREATE TABLE mirol_test_saved.EventLogSettings AS SELECT * FROM EventLogSettings");
        sql("DELETE FROM EventLogSettings");
    }
};

} // namespace

TEST_F(FixtureTest, LeftoversOfAnAbortedTestAreRestoredByTheNextSetUp)
{
    const qlonglong before = rows();
    ASSERT_GT(before, 0);
    ASSERT_EQ(copies(), 0);

    // A test that still runs (its root connection holds the lock) keeps its copies.
    {
        std::unique_ptr<mysqlpp::Connection> running = TestDatabase::connectRoot();
        running->query("SELECT GET_LOCK('mirol_test_saved', 0)").store();
        leaveCopyBehind();
        restoreLeftovers();
        EXPECT_EQ(copies(), 1);
        EXPECT_EQ(rows(), 0);
        // The server frees a closed connection's lock only some time after the close.
        running->query("SELECT RELEASE_LOCK('mirol_test_saved')").store();
    }
    // Once it has gone, the next SetUp puts the table back and drops the copy.
    CoreDbTest::SetUp();
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(rows(), before);
    // And the table can be kept again.
    keep("EventLogSettings");
    EXPECT_EQ(copies(), 1);
}

// An account left by an aborted test does not stop the next one from creating it.
TEST_F(FixtureTest, LeftoverAccountsAreReplaced)
{
    sql("CREATE USER IF NOT EXISTS 'mdb_fx_rest'@'localhost' IDENTIFIED BY 'alt'");
    createAccount(QStringLiteral("fx_rest"), QStringLiteral("neu"));
    std::unique_ptr<DatabaseContext> context = openContext(QStringLiteral("fx_rest"), QStringLiteral("neu"));
    EXPECT_NE(context->getConnection(), nullptr);
}
