// The transaction guard and the statement runners against the real server, on the statement
// layer alone: a plain connection behind the StatementContext interface, and a second connection
// that sees only what was committed.
#include "ConnectionOptions.h"
#include "PersistenceException.h"
#include "SQLText.h"
#include "StatementContext.h"
#include "StatementRunner.h"
#include "TestDatabase.h"
#include "TransactionGuard.h"

#include <chrono>
#include <dbdriver.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mysql++.h>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

class PlainContext : public StatementContext
{
public:
    PlainContext() : connection(std::make_unique<mysqlpp::Connection>(true))
    {
        setConnectionOptions(*connection);
        connection->connect("mdb", "127.0.0.1", "root", TestDatabase::rootPassword().toUtf8().constData(),
                            TestDatabase::port());
    }
    mysqlpp::Connection *getConnection() override { return connection.get(); }
    void logQuery(QString, int, QString, QString, QString query, QString, bool) override { logged.push_back(query); }
    PermissionChecker *getPermissionChecker() override { return nullptr; }
    bool permissionChecksApply() override { return false; }
    TransactionState &transactionState() override { return state; }

    std::vector<QString> logged;

private:
    std::unique_ptr<mysqlpp::Connection> connection;
    TransactionState state;
};

// Its own database and table, so no other test sees or disturbs the rows.
class Transactions : public testing::Test
{
protected:
    void SetUp() override
    {
        observer = TestDatabase::connectRoot("");
        observer->query("CREATE DATABASE IF NOT EXISTS mirol_tx").execute();
        observer->query("CREATE TABLE IF NOT EXISTS mirol_tx.probe (id bigint PRIMARY KEY) ENGINE=InnoDB").execute();
        observer->query("DELETE FROM mirol_tx.probe").execute();
        observer->query("DROP USER IF EXISTS 'mirol_tx_account'@'localhost'").execute();
        ctx = std::make_unique<PlainContext>();
    }
    void TearDown() override
    {
        ctx.reset();
        observer->query("DROP DATABASE IF EXISTS mirol_tx").execute();
        observer->query("DROP USER IF EXISTS 'mirol_tx_account'@'localhost'").execute();
    }

    void insert(int id) { executeSql(ctx.get(), QStringLiteral("INSERT INTO mirol_tx.probe VALUES (%1)").arg(id)); }
    // Committed rows, as another connection sees them.
    long long committed()
    {
        return (long long)observer->query("SELECT COUNT(*) FROM mirol_tx.probe").store()[0][0];
    }
    long long accounts()
    {
        return (long long)observer->query("SELECT COUNT(*) FROM mysql.user WHERE User = 'mirol_tx_account'")
            .store()[0][0];
    }
    void createAccount()
    {
        mysqlpp::Query query = ctx->getConnection()->query();
        QString logText;
        appendSql(query, logText, QStringLiteral("CREATE USER 'mirol_tx_account'@'localhost'"));
        executeAccountStatement(ctx.get(), query, logText, {QStringLiteral("Test"), QStringLiteral("USER"), {}});
    }

    // Transactions the server holds open for the context's connection. A connection that its
    // client dropped ends a moment later: counted until 0, for a while (bounded). INNODB_TRX is a
    // copy that the server refreshes only when it was not read for 0.1 s, so every count waits
    // longer than that.
    long long openTransactions()
    {
        const std::string query = "SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_mysql_thread_id = "
                                  + std::to_string(ctx->getConnection()->thread_id());
        long long counted = 0;
        for (int i = 0; i < 25; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if ((counted = (long long)observer->query(query).store()[0][0]) == 0)
                break;
        }
        return counted;
    }

    std::unique_ptr<mysqlpp::Connection> observer;
    std::unique_ptr<PlainContext> ctx;
};

using StatementRunners = Transactions;

} // namespace

TEST_F(Transactions, CommitMakesEveryRowVisibleAtOnce)
{
    {
        TransactionGuard guard(ctx.get());
        EXPECT_TRUE(transactionOpen(ctx.get()));
        insert(1);
        insert(2);
        EXPECT_EQ(committed(), 0);
        guard.commit();
        EXPECT_EQ(committed(), 2);
    }
    EXPECT_EQ(committed(), 2);
    EXPECT_FALSE(transactionOpen(ctx.get()));
}

TEST_F(Transactions, AnExceptionRollsBackAndTheConnectionWorksOnWithoutTransaction)
{
    try {
        TransactionGuard guard(ctx.get());
        insert(1);
        insert(1); // duplicate key: the second write of the action fails
        guard.commit();
        FAIL() << "the duplicate key was accepted";
    } catch (const mysqlpp::BadQuery &e) {
        EXPECT_NE(std::string(e.what()).find("Duplicate entry"), std::string::npos);
    }
    EXPECT_EQ(committed(), 0);
    EXPECT_FALSE(transactionOpen(ctx.get()));
    insert(3); // autocommit again
    EXPECT_EQ(committed(), 1);
}

// A joined guard commits nothing itself; one that ends uncommitted dooms the outer transaction.
TEST_F(Transactions, NestedGuardsJoinTheOutermost)
{
    struct Case
    {
        const char *name;
        bool innerCommits;
        bool outerCommits;
        long long rows;
        bool outerCommitThrows;
    };
    const Case cases[] = {
        {"both commit", true, true, 2, false},
        {"outer ends uncommitted", true, false, 0, false},
        {"inner ends uncommitted", false, true, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        observer->query("DELETE FROM mirol_tx.probe").execute();
        bool thrown = false;
        {
            TransactionGuard outer(ctx.get());
            insert(1);
            {
                TransactionGuard inner(ctx.get());
                insert(2);
                if (c.innerCommits)
                    inner.commit();
            }
            EXPECT_EQ(committed(), 0);
            EXPECT_TRUE(transactionOpen(ctx.get()));
            if (c.outerCommits) {
                try {
                    outer.commit();
                } catch (const PersistenceException &e) {
                    thrown = true;
                    EXPECT_EQ(e.getTitle(), QStringLiteral("Interner Fehler"));
                }
            }
        }
        EXPECT_EQ(thrown, c.outerCommitThrows);
        EXPECT_EQ(committed(), c.rows);
        EXPECT_FALSE(transactionOpen(ctx.get()));
    }
    // A new transaction after a doomed one starts clean.
    observer->query("DELETE FROM mirol_tx.probe").execute();
    TransactionGuard next(ctx.get());
    insert(4);
    next.commit();
    EXPECT_EQ(committed(), 1);
}

// The server would commit the open transaction before an account statement: it is refused before
// anything is sent, and runs (logged) once the guard is gone.
TEST_F(Transactions, AccountStatementsRefuseToRunInsideAGuard)
{
    {
        TransactionGuard guard(ctx.get());
        insert(1);
        try {
            createAccount();
            FAIL() << "the account statement ran inside a transaction";
        } catch (const PersistenceException &e) {
            EXPECT_EQ(e.getTitle(), QStringLiteral("Interner Fehler"));
        }
        EXPECT_EQ(accounts(), 0);
        EXPECT_EQ(committed(), 0);
        EXPECT_TRUE(ctx->logged.empty());
    }
    EXPECT_EQ(committed(), 0);
    createAccount();
    EXPECT_EQ(accounts(), 1);
    ASSERT_EQ(ctx->logged.size(), 1u);
    EXPECT_EQ(ctx->logged[0], QStringLiteral("CREATE USER 'mirol_tx_account'@'localhost'"));
}

// A connection may be inside a transaction that no guard opened (a rollback that never reached the
// server, a BEGIN whose answer was lost): the next guard rolls it back instead of letting its BEGIN
// commit it.
TEST_F(Transactions, ABeginNeverCommitsATransactionItDidNotOpen)
{
    executeSql(ctx.get(), QStringLiteral("START TRANSACTION"));
    insert(1);
    {
        TransactionGuard guard(ctx.get());
        insert(2);
        guard.commit();
    }
    EXPECT_EQ(committed(), 1);
    EXPECT_EQ((long long)observer->query("SELECT id FROM mirol_tx.probe").store()[0][0], 2);
}

// A guard whose rollback cannot be sent (here the client library refuses every statement while a
// result is left unread) drops the connection: the server rolls back, and the next guard fails
// instead of running inside the transaction.
TEST_F(Transactions, AGuardWhoseRollbackFailsDropsTheConnection)
{
    {
        TransactionGuard guard(ctx.get());
        insert(1);
        ASSERT_TRUE(ctx->getConnection()->driver()->execute("SELECT 1", 8));
    }
    EXPECT_EQ(openTransactions(), 0);
    EXPECT_THROW(TransactionGuard(ctx.get()), PersistenceException);
    EXPECT_EQ(committed(), 0);
}

// A statement whose stream failed (as one whose buffer could not grow leaves it) is refused for
// memory by every runner, and not a byte of it reaches the server.
TEST_F(StatementRunners, ATextWhoseStreamFailedNeverReachesTheServer)
{
    const LoggedStatement statement{QStringLiteral("Test"), QStringLiteral("SELECT"), {}};
    const std::pair<const char *, std::function<void(mysqlpp::Query &)>> runners[] = {
        {"storeLogged", [&](mysqlpp::Query &query) { storeLogged(ctx.get(), query, QString(), statement); }},
        {"visitLogged",
         [&](mysqlpp::Query &query) {
             visitLogged(ctx.get(), query, QString(), statement, [](const char *const *, const unsigned long *) {});
         }},
        {"executeQuery", [](mysqlpp::Query &query) { executeQuery(query); }},
    };
    for (const auto &[name, run] : runners) {
        SCOPED_TRACE(name);
        executeSql(ctx.get(), QStringLiteral("SET @sent = NULL"));
        mysqlpp::Query query = ctx->getConnection()->query();
        query << "SELECT @sent := 1";
        query.setstate(std::ios::badbit);
        EXPECT_THROW(run(query), std::bad_alloc);
        EXPECT_EQ(executeSql(ctx.get(), QStringLiteral("SELECT 1 FROM DUAL WHERE @sent IS NULL")), 1);
    }
}
