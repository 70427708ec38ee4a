/*
 * Tests that run without a server and cover the text the statement layer builds. toSqlLiteral
 * yields QString literals and appendSqlLiteral yields the same bytes into a std::string. appendSql
 * and its relatives write the sent statement and a log text side by side, and unescapeLogText
 * turns the log text back. Query condition strategies add WHERE fragments to a vector.
 * SQLToQtConverter parses server text, and key conditions and timestamps are checked on Persistent
 * objects.
 */
#include "KeyCondition.h"
#include "Persistent.h"
#include "QueryConditionStrategy.h"
#include "SQLText.h"
#include "SQLToQtConverter.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

TEST(SqlLiteral, Scalars)
{
    // Booleans become SQL keywords, integers plain decimal, and 64-bit values outside the 32-bit
    // range come through whole.
    EXPECT_EQ(toSqlLiteral(true), QStringLiteral("TRUE"));
    EXPECT_EQ(toSqlLiteral(false), QStringLiteral("FALSE"));
    EXPECT_EQ(toSqlLiteral(-42), QStringLiteral("-42"));
    EXPECT_EQ(toSqlLiteral(qlonglong(9876543210123LL)), QStringLiteral("9876543210123"));
    EXPECT_EQ(toSqlLiteral(qlonglong(-5000000000LL)), QStringLiteral("-5000000000"));
}

TEST(SqlLiteral, DoublesIgnoreTheLocale)
{
    // The German locale uses a decimal comma; making it the default shows that the formatting does
    // not read the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Six significant digits in the style of %g: 12.3456789 becomes 12.3457, 1000000.0 becomes
    // 1e+06 and 0.00001 becomes 1e-05.
    const struct {
        double value;
        const char *literal;
    } cases[] = {{0.5, "0.5"}, {12.3456789, "12.3457"}, {1000000.0, "1e+06"}, {0.00001, "1e-05"},
                 {0.1, "0.1"}, {1234.5, "1234.5"}, {-2.25, "-2.25"}};
    for (const auto &c : cases)
        EXPECT_EQ(toSqlLiteral(c.value), QLatin1String(c.literal)) << c.value;
    // Restores the C locale so later tests are not affected.
    QLocale::setDefault(QLocale::c());
}

TEST(SqlLiteral, DatesAndNull)
{
    // Dates are wrapped in double quotes in ISO year-month-day form.
    EXPECT_EQ(toSqlLiteral(QDate(2015, 4, 13)), QStringLiteral("\"2015-04-13\""));
    // A T separates date and time, and milliseconds are dropped.
    EXPECT_EQ(toSqlLiteral(QDateTime(QDate(2015, 4, 13), QTime(22, 15, 30, 250))),
              QStringLiteral("\"2015-04-13T22:15:30\""));
    // Under the strict sql_mode an empty string would make every such save fail.
    EXPECT_EQ(toSqlLiteral(QDate()), QStringLiteral("NULL"));
    EXPECT_EQ(toSqlLiteral(QDateTime()), QStringLiteral("NULL"));

    // The literals are written without Qt's formatter; they must still read as Qt's ISO text.
    const QTime time(7, 5, 9, 999);
    // Year 1, a three-digit year, the last four-digit year, a five-digit year and a negative year,
    // plus UTC and fixed-offset values.
    const QDateTime dateTimes[] = {
        QDateTime(QDate(1, 1, 1), QTime(0, 0)),
        QDateTime(QDate(999, 12, 31), time),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
        QDateTime(QDate(10000, 1, 1), time),
        QDateTime(QDate(-44, 3, 15), time),
        QDateTime(QDate(2015, 3, 29), QTime(2, 30), Qt::UTC),
        QDateTime(QDate(2015, 3, 29), QTime(2, 30), Qt::OffsetFromUTC, -9000),
    };
    for (const QDateTime &value : dateTimes) {
        // left(19) keeps Qt's ISO text up to the seconds and cuts milliseconds and any zone
        // suffix, so UTC and offset values must be written with their own clock time, unconverted.
        EXPECT_EQ(toSqlLiteral(value), QLatin1Char('"') + value.toString(Qt::ISODate).left(19) + QLatin1Char('"'))
            << value.toString().toStdString();
        EXPECT_EQ(toSqlLiteral(value.date()), QLatin1Char('"') + value.date().toString(Qt::ISODate) + QLatin1Char('"'))
            << value.toString().toStdString();
    }
}

TEST(SqlLiteral, TextsAreEscapedByTheClientLibrary)
{
    // Texts go in double quotes: quotes, backslash, CR, LF, NUL and Ctrl-Z get backslash escapes,
    // while % and _ stay as they are. A null QString gives an empty quoted string, not NULL.
    const struct {
        QString text;
        const char *literal;
    } cases[] = {
        {QString(), "\"\""},
        {QStringLiteral("plain"), "\"plain\""},
        {QStringLiteral("a\"b"), "\"a\\\"b\""},
        {QStringLiteral("it's"), "\"it\\'s\""},
        {QStringLiteral("back\\"), "\"back\\\\\""},
        {QStringLiteral("cr\rlf\n"), "\"cr\\rlf\\n\""},
        {QString(QStringLiteral("nul")) + QChar(0) + QStringLiteral("x"), "\"nul\\0x\""},
        {QStringLiteral("ctrl\x1aZ"), "\"ctrl\\ZZ\""},
        {QStringLiteral("50%_"), "\"50%_\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toSqlLiteral(c.text), QString::fromLatin1(c.literal)) << c.literal;
    // Non-ASCII characters, including one outside the BMP, pass through without escaping.
    EXPECT_EQ(toSqlLiteral(QStringLiteral("Grüße 😀")), QStringLiteral("\"Grüße 😀\""));
}

// A save writes its literals straight into the UTF-8 bytes it sends: the same text as the QString
// form, whether the client library escapes the text or the text is left as it is.
TEST(SqlLiteral, StatementBytesCarryTheSameLiterals)
{
    // The "x = " prefix checks that appendSqlLiteral appends instead of replacing, and toStdString
    // gives the UTF-8 form of the QString literal.
    const auto same = [](const auto &value) {
        std::string bytes = "x = ";
        appendSqlLiteral(bytes, value);
        EXPECT_EQ(bytes, "x = " + toSqlLiteral(value).toStdString());
    };
    same(true);
    same(-42);
    same(qlonglong(-5000000000LL));
    same(12.3456789);
    // The list ends with a lone high surrogate, where both paths must still produce the same
    // bytes.
    const QString texts[] = {QString(),
                             QStringLiteral("EinzelWertungController"),
                             QStringLiteral("a\"b'c\\"),
                             QStringLiteral("cr\rlf\n"),
                             QStringLiteral("nul") + QChar(0) + QStringLiteral("\x1a"),
                             QStringLiteral("Grüße 😀"),
                             QStringLiteral("halb ") + QChar(0xd800)};
    for (const QString &text : texts)
        same(text);
    same(QDateTime(QDate(2015, 4, 13), QTime(22, 15, 30, 250)));
    same(QDateTime(QDate(10000, 1, 1), QTime(7, 5)));
    same(QDateTime());
    same(QDate(2015, 4, 13));
    same(QDate(-44, 3, 15));
    same(QDate());
}

TEST(StatementText, BothSidesAndMasking)
{
    // appendSql writes the same text to both sides; writeUtf8 writes only to the statement and
    // appendEscaped only to the log, so the log can show * in place of the column list.
    std::ostringstream query;
    QString log;
    appendSql(query, log, QStringLiteral("SELECT "));
    writeUtf8(query, QStringLiteral("verein.id, verein.name "));
    appendEscaped(log, QStringLiteral("* "));
    appendSql(query, log, QStringLiteral("FROM Verein verein"));
    // An empty condition list adds nothing at all, not even WHERE.
    appendWhereClause(query, log, {});
    EXPECT_EQ(query.str(), "SELECT verein.id, verein.name FROM Verein verein");
    EXPECT_EQ(log, QStringLiteral("SELECT * FROM Verein verein"));

    // One WHERE, then the conditions joined by AND in the given order; each keeps only the
    // parentheses it brings.
    appendWhereClause(query, log,
                      {QStringLiteral("verein.name LIKE \"Fotoklub Süd\""), QStringLiteral("(a IS NULL OR a > 1)"),
                       QStringLiteral("c = 2")});
    // The stream holds UTF-8 bytes, so it is decoded before comparing with the ü.
    EXPECT_EQ(QString::fromUtf8(query.str().c_str()),
              QStringLiteral("SELECT verein.id, verein.name FROM Verein verein WHERE verein.name LIKE \"Fotoklub "
                             "Süd\" AND (a IS NULL OR a > 1) AND c = 2"));
    // In the log every double quote gets a backslash in front of it, which unescapeLogText removes
    // again.
    EXPECT_EQ(log, QStringLiteral("SELECT * FROM Verein verein WHERE verein.name LIKE \\\"Fotoklub Süd\\\" AND (a "
                                  "IS NULL OR a > 1) AND c = 2"));
    EXPECT_EQ(unescapeLogText(log),
              QStringLiteral("SELECT * FROM Verein verein WHERE verein.name LIKE \"Fotoklub Süd\" AND (a IS NULL OR "
                             "a > 1) AND c = 2"));

    std::ostringstream masked;
    QString maskedLog;
    // The real statement is sent, while the log gets only the replacement text.
    appendSqlMasked(masked, QStringLiteral("SET PASSWORD = PASSWORD(\"geheim\")"), maskedLog,
                    QStringLiteral("SET PASSWORD = password replaced"));
    EXPECT_EQ(masked.str(), "SET PASSWORD = PASSWORD(\"geheim\")");
    EXPECT_EQ(maskedLog, QStringLiteral("SET PASSWORD = password replaced"));
}

// The log text turned back into the statement for every hostile literal.
TEST(StatementText, LogTextGivesBackTheStatement)
{
    // Backslashes and quotes next to each other, where unescaping must not take a backslash of the
    // text for one added by the log.
    const QString texts[] = {QStringLiteral("a\"b\\c'd\\"), QStringLiteral("\\\""), QStringLiteral("\"\"\\\\\"")};
    for (const QString &text : texts) {
        std::ostringstream query;
        QString log;
        appendSql(query, log, QStringLiteral("x = ") + toSqlLiteral(text));
        // The unescaped log, as UTF-8, must equal the bytes that were sent.
        EXPECT_EQ(unescapeLogText(log).toUtf8().toStdString(), query.str());
    }
    // A backslash that ends the text has no quote to undo.
    EXPECT_EQ(unescapeLogText(QStringLiteral("a\\\"b\\")), QStringLiteral("a\"b\\"));
}

TEST(StatementText, ByteDataKeepsZeroBytes)
{
    // A zero byte in the middle and a 0xff byte: anything that went through a C string would stop
    // at the zero.
    const QByteArray data("a\0b\xff", 4);
    const std::string s = toStdString(data);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1], '\0');
    // toQByteArray is given the length, so the zero byte comes back too.
    EXPECT_EQ(SQLToQtConverter::toQByteArray(s.data(), int(s.size())), data);
}

TEST(QueryConditionStrategy, Conditions)
{
    const QDate date(2015, 4, 13);
    // An optional first argument is appended to the value (" Mei " with "%" gives " Mei %"), and a
    // second replaces LIKE. For LIKE, backslashes are doubled before the literal escaping doubles
    // them again, so a\b gives four backslashes there but two with "=". A value of whitespace
    // alone adds nothing.
    const struct {
        QueryConditionStrategy *strategy;
        QVariant value;
        const char *condition; // null: no condition
    } cases[] = {
        {new LongQueryConditionStrategy(), QVariant(qlonglong(17)), "t.c = 17"},
        {new LongQueryConditionStrategy(QStringLiteral(">=")), QVariant(qlonglong(5000000000LL)), "t.c >= 5000000000"},
        {new IntQueryConditionStrategy(QStringLiteral("<=")), QVariant(3), "t.c <= 3"},
        {new BoolQueryConditionStrategy(), QVariant(true), "t.c = TRUE"},
        {new DoubleQueryConditionStrategy(QStringLiteral(">")), QVariant(1000000.0), "t.c > 1e+06"},
        {new DateQueryConditionStrategy(QStringLiteral(">=")), QVariant(date), "t.c >= \"2015-04-13\""},
        {new DateTimeQueryConditionStrategy(), QVariant(QDateTime(date, QTime(1, 2, 3))),
         "t.c = \"2015-04-13T01:02:03\""},
        {new DateNullQueryConditionStrategy(QStringLiteral(">")), QVariant(date),
         "(t.c IS NULL OR t.c > \"2015-04-13\")"},
        {new StringQueryConditionStrategy(), QVariant(QStringLiteral("Mei")), "t.c LIKE \"Mei\""},
        {new StringQueryConditionStrategy(QStringLiteral("%")), QVariant(QStringLiteral(" Mei ")),
         "t.c LIKE \" Mei %\""},
        {new StringQueryConditionStrategy(QString(), QStringLiteral("=")), QVariant(QStringLiteral("a\"b")),
         "t.c = \"a\\\"b\""},
        {new StringQueryConditionStrategy(), QVariant(QStringLiteral("a\\b")), "t.c LIKE \"a\\\\\\\\b\""},
        {new StringQueryConditionStrategy(QString(), QStringLiteral("=")), QVariant(QStringLiteral("a\\b")),
         "t.c = \"a\\\\b\""},
        {new StringQueryConditionStrategy(QStringLiteral("%")), QVariant(QStringLiteral(" \t ")), nullptr},
        {new TrueQueryConditionStrategy(), QVariant(QStringLiteral("x")), nullptr},
    };
    for (const auto &c : cases) {
        // Takes ownership of the strategy the case table allocated.
        std::unique_ptr<QueryConditionStrategy> strategy(c.strategy);
        std::vector<QString> conditions{QStringLiteral("first")};
        // The list already holds "first", so the check proves the strategy appends after existing
        // entries and leaves them alone.
        strategy->appendCondition(conditions, QStringLiteral("t.c"), c.value);
        ASSERT_EQ(conditions.size(), c.condition ? 2u : 1u) << (c.condition ? c.condition : "none");
        if (c.condition) {
            EXPECT_EQ(conditions[1], QString::fromUtf8(c.condition));
        }
        // A null attribute never adds a condition.
        std::vector<QString> none;
        strategy->appendCondition(none, QStringLiteral("t.c"), QVariant());
        EXPECT_TRUE(none.empty());
    }
}

TEST(SQLToQtConverter, Conversions)
{
    // Only exactly "1" reads as true; "2" and "true" read as false.
    EXPECT_TRUE(SQLToQtConverter::toBool("1"));
    for (const char *text : {"0", "2", "", "true"})
        EXPECT_FALSE(SQLToQtConverter::toBool(text)) << text;
    // Text that does not start with digits reads as 0.
    EXPECT_EQ(SQLToQtConverter::toLongLong("x12"), 0);
    EXPECT_EQ(SQLToQtConverter::toLongLong("9876543210123"), 9876543210123LL);
    EXPECT_EQ(SQLToQtConverter::toDouble("2.5"), 2.5);
    // Both a space and a T are accepted between date and time.
    EXPECT_EQ(SQLToQtConverter::toQDateTime("2015-04-13 22:15:30"),
              QDateTime(QDate(2015, 4, 13), QTime(22, 15, 30)));
    EXPECT_EQ(SQLToQtConverter::toQDateTime("2015-04-13T22:15:30"),
              QDateTime(QDate(2015, 4, 13), QTime(22, 15, 30)));
    EXPECT_EQ(SQLToQtConverter::toQDate("2015-04-13"), QDate(2015, 4, 13));
    // Only the ISO order is read; day.month.year gives an invalid date.
    EXPECT_FALSE(SQLToQtConverter::toQDate("13.04.2015").isValid());
    // Zero dates, impossible calendar days, hours out of range and stray letters all give invalid
    // values.
    for (const char *text : {"0000-00-00 00:00:00", "2015-02-30 10:00:00", "2015-04-13 25:00:00", "2015-04-1x 22:15:30"})
        EXPECT_FALSE(SQLToQtConverter::toQDateTime(text).isValid()) << text;
    // A month without its leading zero is rejected too.
    for (const char *text : {"0000-00-00", "2015-02-30", "2015-4-13"})
        EXPECT_FALSE(SQLToQtConverter::toQDate(text).isValid()) << text;

    const QByteArray umlauts = QStringLiteral("Grüße").toUtf8();
    // convert picks the conversion by type name; the text is decoded as UTF-8 into a QString
    // variant.
    const QVariant text = SQLToQtConverter::convert(QStringLiteral("QString"), umlauts.constData());
    EXPECT_EQ(text.typeId(), QMetaType::QString);
    EXPECT_EQ(text.toString(), QStringLiteral("Grüße"));
    EXPECT_EQ(SQLToQtConverter::convert(QStringLiteral("qlonglong"), "42").typeId(), QMetaType::LongLong);
    EXPECT_EQ(SQLToQtConverter::convert(QStringLiteral("bool"), "1"), QVariant(true));
    EXPECT_EQ(SQLToQtConverter::convert(QStringLiteral("QDate"), "2015-04-13"), QVariant(QDate(2015, 4, 13)));

    // An unknown type name prints the fall-through notice and leaves the value as text.
    testing::internal::CaptureStdout();
    const QVariant other = SQLToQtConverter::convert(QStringLiteral("float"), "1.5");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SQLToQtConverter: Falling through when converting data\n");
    EXPECT_EQ(other, QVariant(QStringLiteral("1.5")));
}

// The server's plain digits are read directly; every text must read as the general path reads it.
TEST(SQLToQtConverter, IntegersAsTheGeneralPath)
{
    // The inputs cover the edges of int and long long, overflow, signs, whitespace, empty text,
    // hex, exponents and fullwidth digits. Wherever QString's base-10 parsing fails or overflows
    // and gives 0, the direct reading must give 0 too.
    for (const char *text : {"0", "-0", "7", "-42", "007", "2147483647", "2147483648", "-2147483648", "-2147483649",
                             "999999999", "1000000000", "-999999999", "999999999999999999", "-999999999999999999",
                             "1000000000000000000", "9223372036854775807", "-9223372036854775808",
                             "9223372036854775808", "99999999999999999999", "+5", " 5", "5 ", "", "-", "--5", "x12",
                             "12a", "1e3", "1.5", "0x1F", "１２"}) {
        EXPECT_EQ(SQLToQtConverter::toLongLong(text), QString::fromUtf8(text).toLongLong(nullptr, 10)) << text;
        EXPECT_EQ(SQLToQtConverter::toInt(text), QString::fromUtf8(text).toInt(nullptr, 10)) << text;
    }
}

TEST(KeyCondition, NewAndStoredObjects)
{
    Persistent fresh;
    // An object without an id gives kind 0, an empty attribute and value 0, the form for an
    // insert.
    KeyCondition insert = getKeyCondition(&fresh);
    EXPECT_EQ(insert.getKind(), 0);
    EXPECT_TRUE(insert.getAttribute().isEmpty());
    EXPECT_EQ(insert.getValue(), 0);
    // On a new object, setTimestamps gives creation and mutation the same time.
    setTimestamps(&fresh);
    ASSERT_TRUE(fresh.hasCreate_tist());
    EXPECT_EQ(fresh.getCreate_tist(), fresh.getMut_tist());

    Persistent stored;
    stored.setId(5000000005LL);
    const QDateTime created(QDate(2001, 2, 3), QTime(4, 5, 6));
    stored.setCreate_tist(created);
    // Once the object has an id, the key is kind 1 on attribute "id" with that value.
    KeyCondition update = getKeyCondition(&stored);
    EXPECT_EQ(update.getKind(), 1);
    EXPECT_EQ(update.getAttribute(), QStringLiteral("id"));
    EXPECT_EQ(update.getValue(), 5000000005LL);
    // A stored object keeps its creation time and id, and only the mutation time moves past the
    // creation time.
    setTimestamps(&stored);
    EXPECT_EQ(stored.getCreate_tist(), created);
    EXPECT_GT(stored.getMut_tist(), created);
    EXPECT_EQ(stored.getId(), 5000000005LL);
}
