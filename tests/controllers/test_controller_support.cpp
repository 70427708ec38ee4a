#include "ControllerSupport.h"
#include "QueryConditionStrategy.h"

#include <QDate>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const TableSpec &table()
{
    static const TableSpec spec{"Bild", "bild", "BildController", true,
                                {{"id", ColumnType::LongLong},
                                 {"create_tist", ColumnType::DateTime},
                                 {"mut_tist", ColumnType::DateTime},
                                 {"titel", ColumnType::String},
                                 {"bewertung", ColumnType::Int},
                                 {"gueltig", ColumnType::Bool},
                                 {"daten", ColumnType::ByteArray}}};
    return spec;
}

// Counts its deletions, so a test sees what the search released.
struct CountingStrategy : TrueQueryConditionStrategy
{
    explicit CountingStrategy(int &deleted) : deleted(deleted) {}
    ~CountingStrategy() override { ++deleted; }
    int &deleted;
};

TEST(FindConditions, EqualityInKeyOrderNullAsIsNullTextsBinary)
{
    struct Case
    {
        std::map<QString, QVariant> attrs;
        std::vector<QString> expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{{"unknown", 1}, {"daten", QByteArray("x")}}, {}},
        {{{"gueltig", true}, {"bewertung", 23}},
         {"bild.bewertung = 23", "bild.gueltig = TRUE"}},
        {{{"titel", QStringLiteral("a_b")}}, {"bild.titel = BINARY \"a_b\""}},
        {{{"titel", QVariant()}, {"id", QVariant(qlonglong(5))}}, {"bild.id = 5", "bild.titel IS NULL"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(controllers::findConditions(table(), c.attrs), c.expected);
}

TEST(WantedColumns, LeaveOutOrOnlyListed)
{
    EXPECT_EQ(controllers::wantedColumns(table(), false, {"daten"}),
              std::vector<bool>({true, true, true, true, true, true, false}));
    EXPECT_EQ(controllers::wantedColumns(table(), true, {"id", "nothing"}),
              std::vector<bool>({true, false, false, false, false, false, false}));
    EXPECT_EQ(controllers::wantedColumns(table(), true, {}), std::vector<bool>(7, false));
}

TEST(SearchConditions, DefaultsInIndexOrderAndTheMapIsSpent)
{
    const std::vector<SearchColumn> criteria{
        {0, "bild.id", StrategyKind::LongLong, ">="},
        {1, "bild.titel", StrategyKind::String, "="},
        {2, "bild.datum", StrategyKind::Date, "<="},
        {3, "bild.gueltig", StrategyKind::Bool, "="},
        {4, "bild.ende", StrategyKind::NoneUnlessGiven, "="},
    };
    std::map<int, QVariant> values{{0, qlonglong(7)}, {1, QStringLiteral("  ")}, {2, QDate(2020, 1, 31)},
                                   {3, false}, {4, QDate(2020, 1, 1)}};
    int deleted = 0;
    controllers::Strategies strategies{{9, new CountingStrategy(deleted)}};
    std::vector<QString> conditions =
        controllers::searchConditions(strategies, criteria, [&](int i) { return values.count(i) ? values[i] : QVariant(); });
    EXPECT_EQ(conditions, std::vector<QString>({"bild.id >= 7", "bild.datum <= \"2020-01-31\"", "bild.gueltig = FALSE"}));
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(strategies.size(), 6u);
    for (const auto &[key, strategy] : strategies)
        EXPECT_EQ(strategy, nullptr) << key;
}

TEST(SearchConditions, TheCallersStrategyReplacesTheDefault)
{
    const std::vector<SearchColumn> criteria{{0, "benutzer.benutzername", StrategyKind::String, "="},
                                             {1, "benutzer.guiBenutzer", StrategyKind::Bool, "="}};
    controllers::Strategies strategies{{0, new StringQueryConditionStrategy(QStringLiteral("%"))},
                                       {1, new TrueQueryConditionStrategy()}};
    std::vector<QString> conditions = controllers::searchConditions(strategies, criteria, [](int i) {
        return i == 0 ? QVariant(QStringLiteral("an")) : QVariant(true);
    });
    EXPECT_EQ(conditions, std::vector<QString>({"benutzer.benutzername LIKE \"an%\""}));
}

// A strategy that fails while it builds its condition.
struct ThrowingStrategy : CountingStrategy
{
    using CountingStrategy::CountingStrategy;
    void appendCondition(std::vector<QString> &, QString, QVariant) override { throw std::runtime_error("kaputt"); }
};

// Whatever fails in the condition loop, the map is spent as after a search that ran: the caller's
// strategies, the defaults made so far and those behind the failing one all deleted, every entry null.
TEST(SearchConditions, AThrowingStrategyStillSpendsTheMap)
{
    const std::vector<SearchColumn> criteria{{0, "bild.id", StrategyKind::LongLong, "="},
                                             {1, "bild.titel", StrategyKind::String, "="},
                                             {2, "bild.gueltig", StrategyKind::Bool, "="}};
    int deleted = 0;
    controllers::Strategies strategies{{1, new ThrowingStrategy(deleted)},
                                       {2, new CountingStrategy(deleted)},
                                       {7, new CountingStrategy(deleted)}};
    EXPECT_THROW(controllers::searchConditions(strategies, criteria, [](int) { return QVariant(qlonglong(1)); }),
                 std::runtime_error);
    EXPECT_EQ(deleted, 3);
    ASSERT_EQ(strategies.size(), 4u);
    for (const auto &[key, strategy] : strategies)
        EXPECT_EQ(strategy, nullptr) << key;
}

} // namespace
