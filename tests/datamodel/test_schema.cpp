/*
 * Compares the live MariaDB schema `mdb` with the data-model description, then checks that NULL
 * time stamps stay NULL after an insert. The first test reads column types, nullability and
 * non-primary index columns from information_schema. It then checks them table by table against
 * every non-abstract entity. The second test inserts a Session row under a strict session
 * sql_mode, reads back whether each time stamp is NULL, and deletes the row again.
 */
#include "DataModelBuilder.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

// How MariaDB reports a column type declared in the model.
std::string liveType(const QString &declared)
{
    // Only these three declared types come back from the server in another spelling; any other
    // declared type must come back exactly as declared.
    static const std::map<QString, std::string> mapped = {
        {"bigint", "bigint(20)"}, {"int", "int(11)"}, {"bool", "tinyint(1)"}};
    auto it = mapped.find(declared);
    return it != mapped.end() ? it->second : declared.toStdString();
}

} // namespace

TEST(Schema, LiveTablesMatchTheDescription)
{
    std::unique_ptr<DataModelDescription> d(DataModelBuilder().build());
    auto conn = TestDatabase::connectRoot();

    // The map is keyed by table, then column, and holds the pair (COLUMN_TYPE, IS_NULLABLE);
    // COLUMN_KEY and EXTRA are selected but never stored.
    std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>> live;
    auto columns = conn->query("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_KEY, EXTRA "
                               "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = 'mdb'").store();
    for (const auto &row : columns)
        live[std::string(row[0])][std::string(row[1])] = {std::string(row[2]), std::string(row[3])};

    std::set<std::pair<std::string, std::string>> liveIndexes;
    // Rows of the PRIMARY index are excluded, so the set holds only (table, column) pairs of
    // secondary indexes, which is what attributes with getIndex() are compared against.
    auto stats = conn->query("SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.STATISTICS "
                             "WHERE TABLE_SCHEMA = 'mdb' AND INDEX_NAME <> 'PRIMARY'").store();
    for (const auto &row : stats)
        liveIndexes.insert({std::string(row[0]), std::string(row[1])});

    std::set<std::string> tables;
    std::set<std::pair<std::string, std::string>> indexes;
    for (auto *e : d->getEntities()) {
        // An abstract entity has no table of its own, so it is neither looked up nor counted among
        // the 33.
        if (e->isAbstract())
            continue;
        std::string table = e->getDbName().toStdString();
        tables.insert(table);
        ASSERT_TRUE(live.count(table)) << table;
        // The ASSERT above leaves the test when the table is absent, so this operator[] never
        // inserts an empty entry that would change live.size().
        const auto &cols = live[table];
        auto attributes = e->getAttributes();
        EXPECT_EQ(cols.size(), attributes.size()) << table;
        for (auto *a : attributes) {
            std::string column = a->getDbName().toStdString();
            auto it = cols.find(column);
            ASSERT_NE(it, cols.end()) << table << "." << column;
            EXPECT_EQ(it->second.first, liveType(a->getDbType())) << table << "." << column;
            // The nullability rule: primary-key columns are NOT NULL, every other column is
            // nullable.
            EXPECT_EQ(it->second.second, a->isPrimaryKey() ? "NO" : "YES") << table << "." << column;
            if (a->getIndex())
                indexes.insert({table, column});
        }
    }
    EXPECT_EQ(tables.size(), 33u);
    // Both counts must be 33: every concrete entity has a table, and the schema holds no table
    // beyond them.
    EXPECT_EQ(live.size(), 33u);
    EXPECT_EQ(indexes, liveIndexes);
}

TEST(Schema, NullTimestampStaysNull)
{
    auto conn = TestDatabase::connectRoot();
    // The strict, no-zero-date mode is set for this session, so the result does not depend on the
    // server's default mode.
    conn->query("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,"
                "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'").execute();
    auto q = conn->query("INSERT INTO Session (start_tist, end_tist, create_tist) VALUES (NULL, NULL, NULL)");
    auto res = q.execute();
    auto id = res.insert_id();
    // mut_tist is not named in the INSERT, so its check covers the column's default rather than an
    // explicit NULL.
    auto row = conn->query("SELECT start_tist IS NULL, end_tist IS NULL, mut_tist IS NULL FROM Session WHERE id = " +
                           std::to_string(id)).store();
    ASSERT_EQ(row.num_rows(), 1u);
    EXPECT_EQ(int(row[0][0]), 1);
    EXPECT_EQ(int(row[0][1]), 1);
    EXPECT_EQ(int(row[0][2]), 1);
    // The row is removed so that reruns start from the same table, but only when no ASSERT above
    // has ended the test first.
    conn->query("DELETE FROM Session WHERE id = " + std::to_string(id)).execute();
}
