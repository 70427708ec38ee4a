/*
 * Checks, without a server, the helpers controllers build statements from. findConditions turns an
 * attribute map into equality conditions, wantedColumns marks the columns a projection reads,
 * searchConditions joins the caller's strategies with defaults chosen by each criterion's kind,
 * and FieldReader must give exactly what readField gives. The strategy map handed to
 * searchConditions is spent by the call: each entry ends up null and its strategy deleted,
 * defaults included, also when a strategy throws. CountingStrategy and ThrowingStrategy let the
 * tests count those deletions and force that failure.
 */
#include "ControllerSupport.h"
#include "QueryConditionStrategy.h"

#include <QDate>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const TableSpec &table()
{
    // The column order fixes the positions in wantedColumns' result: id is the first entry, daten
    // the seventh.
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
    // The counter is held by reference, so it must outlive every strategy made with it; each test
    // keeps it as a local beside the map.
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
    // Unknown keys and the ByteArray column give no condition; the others come in key order
    // (bewertung before gueltig, id before titel), texts compared with BINARY, a null QVariant as
    // IS NULL and a bool as TRUE.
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
    // With false the listed columns are left out, so only daten, the seventh, is false.
    EXPECT_EQ(controllers::wantedColumns(table(), false, {"daten"}),
              std::vector<bool>({true, true, true, true, true, true, false}));
    // With true only listed columns are read; an unknown name such as "nothing" selects nothing
    // and fails nothing.
    EXPECT_EQ(controllers::wantedColumns(table(), true, {"id", "nothing"}),
              std::vector<bool>({true, false, false, false, false, false, false}));
    EXPECT_EQ(controllers::wantedColumns(table(), true, {}), std::vector<bool>(7, false));
}

TEST(SearchConditions, DefaultsInIndexOrderAndTheMapIsSpent)
{
    // Criterion 4 is NoneUnlessGiven and no caller strategy is given for it, so its value must
    // give no condition.
    const std::vector<SearchColumn> criteria{
        {0, "bild.id", StrategyKind::LongLong, ">="},
        {1, "bild.titel", StrategyKind::String, "="},
        {2, "bild.datum", StrategyKind::Date, "<="},
        {3, "bild.gueltig", StrategyKind::Bool, "="},
        {4, "bild.ende", StrategyKind::NoneUnlessGiven, "="},
    };
    // The blank text at index 1 must give no condition, unlike the date at index 2, which comes
    // out quoted.
    std::map<int, QVariant> values{{0, qlonglong(7)}, {1, QStringLiteral("  ")}, {2, QDate(2020, 1, 31)},
                                   {3, false}, {4, QDate(2020, 1, 1)}};
    int deleted = 0;
    controllers::Strategies strategies{{9, new CountingStrategy(deleted)}};
    std::vector<QString> conditions =
        controllers::searchConditions(strategies, criteria, [&](int i) { return values.count(i) ? values[i] : QVariant(); });
    EXPECT_EQ(conditions, std::vector<QString>({"bild.id >= 7", "bild.datum <= \"2020-01-31\"", "bild.gueltig = FALSE"}));
    // Only the caller's unused strategy under key 9 counts as deleted; the defaults made for the
    // criteria are of other types and are not counted here.
    EXPECT_EQ(deleted, 1);
    // Six entries: key 9 and one per criterion index 0 to 4, criterion 4 included, every one of
    // them null after the call.
    ASSERT_EQ(strategies.size(), 6u);
    for (const auto &[key, strategy] : strategies)
        EXPECT_EQ(strategy, nullptr) << key;
}

TEST(SearchConditions, TheCallersStrategyReplacesTheDefault)
{
    const std::vector<SearchColumn> criteria{{0, "benutzer.benutzername", StrategyKind::String, "="},
                                             {1, "benutzer.guiBenutzer", StrategyKind::Bool, "="}};
    // Under index 1 the caller's TrueQueryConditionStrategy takes the place of the Bool default,
    // and the expected result holds no condition for guiBenutzer although the value is true.
    controllers::Strategies strategies{{0, new StringQueryConditionStrategy(QStringLiteral("%"))},
                                       {1, new TrueQueryConditionStrategy()}};
    std::vector<QString> conditions = controllers::searchConditions(strategies, criteria, [](int i) {
        return i == 0 ? QVariant(QStringLiteral("an")) : QVariant(true);
    });
    // The caller's "%" strategy turns the criterion's "=" into LIKE and appends "%" to the value.
    EXPECT_EQ(conditions, std::vector<QString>({"benutzer.benutzername LIKE \"an%\""}));
}

// A strategy that fails while it builds its condition.
struct ThrowingStrategy : CountingStrategy
{
    using CountingStrategy::CountingStrategy;
    // Throws before it appends anything, so the condition list is never added to.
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
    // Key 7 matches no criterion, so it is never used, yet it must still be deleted.
    controllers::Strategies strategies{{1, new ThrowingStrategy(deleted)},
                                       {2, new CountingStrategy(deleted)},
                                       {7, new CountingStrategy(deleted)}};
    EXPECT_THROW(controllers::searchConditions(strategies, criteria, [](int) { return QVariant(qlonglong(1)); }),
                 std::runtime_error);
    // Three counted deletions: the throwing strategy and the caller's strategies at keys 2 and 7.
    // Criterion 0's default is deleted as well, but it does not count.
    EXPECT_EQ(deleted, 3);
    // Four entries: keys 0, 1, 2 and 7, all null after the exception.
    ASSERT_EQ(strategies.size(), 4u);
    for (const auto &[key, strategy] : strategies)
        EXPECT_EQ(strategy, nullptr) << key;
}

} // namespace

// A text, date or time stamp equal to its column's last one takes the value read then; every
// field must still read exactly as readField reads it: repeats, repeats across a NULL, a prefix
// of the last text, texts that differ only after a zero character, other forms of a time stamp.
TEST(FieldReader, ReadsAsReadField)
{
    const ColumnType types[] = {ColumnType::DateTime, ColumnType::String, ColumnType::Date, ColumnType::LongLong};
    // Beside the cases in the comment above, the rows hold an impossible day (2015-02-30), a text
    // that is no number, a number beyond 32 bits and an all-zero time stamp.
    const std::vector<std::vector<std::string>> rows = {
        {"2015-04-13 22:15:30", "Graz", "2015-04-13", "1"},
        {"2015-04-13 22:15:30", "Graz", "2015-04-13", "2"},
        {"", "", "", ""}, // NULL
        {"2015-04-13 22:15:30", "Gra", "2015-04-1", "2"},
        {"2015-04-13 22:15:3", std::string("a\0b", 3), "2015-04-14", "-3"},
        {"2015-04-13 22:15:31", std::string("a\0c", 3), "2015-04-14", "-3"},
        {"2015-04-13T22:15:31", "", "2015-02-30", "x"},
        {"2015-04-13T22:15:31", "Grüße", "2015-02-30", "x"},
        {"0000-00-00 00:00:00", "Grüße", "", "9876543210123"},
    };
    // One remembered value per column, so the reader must be sized to the number of columns it
    // reads.
    controllers::FieldReader reader(std::size(types));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < std::size(types); ++c) {
            // Row 2 is built with the null flag set, so every column is NULL there, whatever its
            // text.
            const bool null = r == 2;
            const mysqlpp::String field(rows[r][c].data(), rows[r][c].size(), mysqlpp::mysql_type_info::string_type,
                                        null);
            const QVariant expected = controllers::readField(types[c], field);
            const QVariant read = reader.read(c, types[c], field);
            // The type is checked on its own, so a value of another type that still compares equal
            // fails.
            EXPECT_EQ(read.typeId(), expected.typeId()) << r << ", " << c;
            EXPECT_EQ(read, expected) << r << ", " << c;
            // A NULL field must give an invalid QVariant, and every other field a valid one,
            // unreadable texts included.
            EXPECT_EQ(read.isValid(), !null) << r << ", " << c;
        }
}

