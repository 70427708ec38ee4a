// Literals and statement helpers against the real server, on a connection with the program's
// options (utf8mb4, strict sql_mode, found rows).
#include "ConnectionOptions.h"
#include "HostileTexts.h"
#include "KeyCondition.h"
#include "Persistent.h"
#include "SQLText.h"
#include "SQLToQtConverter.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <mysql++.h>

namespace {

// Each call opens a new connection to database mdb on the local test server, using the program's
// own options; the true argument makes mysql++ throw on errors rather than return them.
std::unique_ptr<mysqlpp::Connection> connect()
{
    auto c = std::make_unique<mysqlpp::Connection>(true);
    setConnectionOptions(*c);
    c->connect("mdb", "127.0.0.1", "root", TestDatabase::rootPassword().toUtf8().constData(), TestDatabase::port());
    return c;
}

class Literals : public testing::Test
{
protected:
    void SetUp() override
    {
        c = connect();
        // A TEMPORARY table belongs to this connection alone and disappears with it, so each test
        // starts with an empty lit and leaves nothing behind.
        c->query("CREATE TEMPORARY TABLE lit (id bigint AUTO_INCREMENT PRIMARY KEY, s varchar(255), "
                 "d date NULL DEFAULT NULL, t timestamp NULL DEFAULT NULL, n double)")
            .execute();
    }

    // Returns what executeQuery reports for the SELECT, which these tests take as the number of
    // matching rows.
    int count(const QString &where)
    {
        mysqlpp::Query q = c->query();
        writeUtf8(q, QStringLiteral("SELECT id FROM lit WHERE ") + where);
        return executeQuery(q);
    }

    std::unique_ptr<mysqlpp::Connection> c;
};

} // namespace

TEST_F(Literals, SessionRunsStrictUtf8mb4)
{
    mysqlpp::StoreQueryResult r = c->query("SELECT @@SESSION.sql_mode, @@character_set_client").store();
    // The whole flag list must match exactly, so adding or dropping any option in
    // setConnectionOptions fails here.
    EXPECT_EQ(std::string(r[0][0].data()),
              "STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,ERROR_FOR_DIVISION_BY_ZERO,NO_AUTO_CREATE_USER,"
              "NO_ENGINE_SUBSTITUTION");
    EXPECT_EQ(std::string(r[0][1].data()), "utf8mb4");
}

// Hostile texts go in and come back byte-identical; nothing in them changes the statement.
TEST_F(Literals, HostileTextsRoundTrip)
{
    const std::vector<QString> texts = hostileTexts();
    for (const QString &text : texts) {
        mysqlpp::Query q = c->query();
        QString log;
        // appendSql also fills log, but only the statement is checked here.
        appendSql(q, log, QStringLiteral("INSERT INTO lit SET s = ") + toSqlLiteral(text));
        mysqlpp::SimpleResult result = q.execute();
        ASSERT_EQ(result.rows(), 1u);

        mysqlpp::Query read = c->query();
        // The row is read back through the key the insert reported, so only this text's row is
        // compared.
        writeUtf8(read, QStringLiteral("SELECT s FROM lit WHERE id = ") + toSqlLiteral(qlonglong(result.insert_id())));
        mysqlpp::StoreQueryResult rows = read.store();
        ASSERT_EQ(rows.num_rows(), 1u);
        const mysqlpp::String &field = rows[0][0];
        // Compares raw stored bytes, so any escape character left in the stored value would show
        // up here.
        EXPECT_EQ(QByteArray(field.data(), int(field.length())), text.toUtf8());
        // toQString ends at the first zero character, so the expected length is the whole text
        // when it holds no NUL and otherwise the index of the first one; for example "ab\0c" gives
        // 2.
        EXPECT_EQ(SQLToQtConverter::toQString(std::string(field.data(), field.length()).c_str()).size(),
                  text.toUtf8().indexOf('\0') < 0 ? text.size() : text.indexOf(QChar(0)));
        // An exact match finds exactly that row.
        EXPECT_EQ(count(QStringLiteral("s = ") + toSqlLiteral(text)), 1) << text.toStdString();
    }
    // Every hostile text must have added exactly one row, no more.
    EXPECT_EQ(count(QStringLiteral("TRUE")), int(texts.size()));
}

TEST_F(Literals, DatesNullsAndNumbers)
{
    mysqlpp::Query q = c->query();
    // Invalid QDate and QDateTime must be written as NULL; the double is written with six
    // significant digits and is read back as 12.3457.
    writeUtf8(q, QStringLiteral("INSERT INTO lit SET d = ") + toSqlLiteral(QDate()) + QStringLiteral(", t = ")
                     + toSqlLiteral(QDateTime()) + QStringLiteral(", n = ") + toSqlLiteral(12.3456789));
    q.execute();
    mysqlpp::Query q2 = c->query();
    writeUtf8(q2, QStringLiteral("INSERT INTO lit SET d = ") + toSqlLiteral(QDate(2015, 4, 13))
                      + QStringLiteral(", t = ") + toSqlLiteral(QDateTime(QDate(2015, 4, 13), QTime(22, 15, 30, 250))));
    q2.execute();

    mysqlpp::StoreQueryResult r = c->query("SELECT d, t, n FROM lit ORDER BY id").store();
    ASSERT_EQ(r.num_rows(), 2u);
    EXPECT_TRUE(r[0][0].is_null());
    EXPECT_TRUE(r[0][1].is_null());
    EXPECT_DOUBLE_EQ(SQLToQtConverter::toDouble(r[0][2].data()), 12.3457);
    EXPECT_EQ(SQLToQtConverter::toQDate(r[1][0].data()), QDate(2015, 4, 13));
    // The literal carries only whole seconds, so the 250 ms are gone when the value is read back.
    EXPECT_EQ(SQLToQtConverter::toQDateTime(r[1][1].data()), QDateTime(QDate(2015, 4, 13), QTime(22, 15, 30)));
}

// An UPDATE that changes nothing still reports the row it matched.
TEST_F(Literals, UpdateReportsMatchedRows)
{
    c->query("INSERT INTO lit SET s = 'x'").execute();
    // The count is the matched row even though nothing changed; this relies on the found-rows
    // option that setConnectionOptions sets.
    EXPECT_EQ(c->query("UPDATE lit SET s = 'x'").execute().rows(), 1u);
}

TEST_F(Literals, InsertIdKeepsAll64Bits)
{
    // Starting above 2^32 (4294967296) makes any cut of the id to 32 bits show in the comparison.
    c->query("ALTER TABLE lit AUTO_INCREMENT = 5000000000").execute();
    Persistent object;
    // The key is taken while the object has no id, so afterInsertOrUpdate takes the id from the
    // insert result.
    KeyCondition key = getKeyCondition(&object);
    setTimestamps(&object);
    mysqlpp::SimpleResult result = c->query("INSERT INTO lit SET s = 'big'").execute();
    afterInsertOrUpdate(&object, key, result);
    ASSERT_TRUE(object.hasId());
    EXPECT_EQ(object.getId(), 5000000000LL);

    // An update keeps the id it has.
    KeyCondition update = getKeyCondition(&object);
    // The key now names the existing id, and the UPDATE result must not replace it.
    afterInsertOrUpdate(&object, update, c->query("UPDATE lit SET s = 'big'").execute());
    EXPECT_EQ(object.getId(), 5000000000LL);
}

// The length that binary data take in a statement is known before the statement is written: the
// connection's own escaping agrees with escapedLength for every byte value, alone and in the
// sequences a JPEG holds (lead bytes of UTF-8 without their continuation, valid sequences).
TEST_F(Literals, EscapedLengthIsWhatTheConnectionsEscapingWrites)
{
    std::vector<QByteArray> cases;
    QByteArray all;
    // Each byte value alone, plus all 256 in one buffer.
    for (int b = 0; b < 256; ++b) {
        cases.push_back(QByteArray(1, char(b)));
        all.append(char(b));
    }
    cases.push_back(all);
    QByteArray noise;
    quint32 x = 12345;
    // A linear congruential generator with a fixed seed gives 100000 repeatable bytes, taking the
    // top byte of each state.
    for (int i = 0; i < 100000; ++i) {
        x = x * 1103515245u + 12345u;
        noise.append(char(x >> 24));
    }
    cases.push_back(noise);
    cases.push_back(QByteArray("\xc3\x27\xe2\x82\x22\xf0\x9f\x93\x5c\xc3\xa4\xff\xd8", 13));
    for (const QByteArray &bytes : cases) {
        mysqlpp::Query escaped = c->query();
        // The escape manipulator makes the query escape the next value through the connection, so
        // the length of str() is what escapedLength must predict.
        escaped << mysqlpp::escape << mysqlpp::SQLTypeAdapter(toStdString(bytes), false);
        EXPECT_EQ(qint64(escaped.str().size()), escapedLength(bytes.constData(), std::size_t(bytes.size())))
            << bytes.toHex().left(64).constData();
    }
}
