// The event logger and the query logger behind DatabaseContext::log and logQuery.
#include "CoreDbTest.h"
#include "SQLText.h"
#include "Session.h"

#include <sstream>

namespace {

// Its helpers restrict every query to the session of one context. Rows that other sessions leave
// in the shared log tables therefore do not disturb the counts.
class LoggerTest : public CoreDbTest
{
protected:
    // Starts with a space and ends without one, so callers append it directly after " AND".
    std::string sessionCondition(DatabaseContext *ctx)
    {
        return " session = " + std::to_string(ctx->getSession()->getId());
    }
    // Ordered by id, so the parts of a split message come back in order.
    std::vector<QString> eventTexts(DatabaseContext *ctx, const std::string &location)
    {
        return column("SELECT text FROM EventLog WHERE location = '" + location + "' AND" + sessionCondition(ctx)
                      + " ORDER BY id");
    }
    qlonglong queryRows(DatabaseContext *ctx, const std::string &location)
    {
        return count("SELECT COUNT(*) FROM QueryLog WHERE location = '" + location + "' AND" + sessionCondition(ctx));
    }
};

// Builds n characters cycling through a to z; for example, letters(28) ends in "zab". Because the
// content depends on position, a comparison shows exactly where a text was cut.
QString letters(int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar(u'a' + i % 26);
    return text;
}

} // namespace

TEST_F(LoggerTest, EventLineOnStandardOutput)
{
    // The last two flags, TRUE and FALSE, make every message print to standard output and none get
    // stored.
    eventLogSettings("(NULL, NULL, NULL, NULL, TRUE, FALSE)");
    auto ctx = openRoot();
    testing::internal::CaptureStdout();
    // Each line has the form "[category][level] location says: text".
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("MainWindow"), 7, QStringLiteral("Aufruf von Schliessen"));
    // A category unknown to the logger is printed as NoCategory.
    ctx->log(QStringLiteral("Unbekannt"), QStringLiteral("X"), 3, QStringLiteral("t"));
    // A null location is printed as "Some module".
    ctx->log(QStringLiteral("Dialog"), QString(), 9, QStringLiteral("ohne Ort"));
    ctx->log(QString(), QStringLiteral("Y"), 1, QStringLiteral("ohne Kategorie"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Dialog][7] MainWindow says: Aufruf von Schliessen\n"
              "[NoCategory][3] X says: t\n"
              "[Dialog][9] Some module says: ohne Ort\n"
              "[NoCategory][1] Y says: ohne Kategorie\n");
}

TEST_F(LoggerTest, EventRowsAndLongTexts)
{
    eventLogSettings("(NULL, NULL, NULL, NULL, FALSE, TRUE)");
    auto ctx = openRoot();
    // 256 characters do not fit the 255-character column. The text is split into parts of 225
    // characters, each behind the 24-character "Multi-Line Msg, Part n: " prefix, 249 characters
    // in all.
    const QString text256 = letters(256);
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("Split256"), 7, text256);
    EXPECT_EQ(eventTexts(ctx.get(), "Split256"),
              (std::vector<QString>{QStringLiteral("Multi-Line Msg, Part 1: ") + text256.left(225),
                                    QStringLiteral("Multi-Line Msg, Part 2: ") + text256.mid(225)}));
    // Exactly 255 characters fit, so the text stays a single row with no prefix.
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("Split255"), 7, letters(255));
    EXPECT_EQ(eventTexts(ctx.get(), "Split255"), std::vector<QString>{letters(255)});
    // 450 characters fill exactly two parts of 225. 451 characters need a third part holding one
    // character.
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("Split450"), 7, letters(450));
    EXPECT_EQ(eventTexts(ctx.get(), "Split450").size(), 2u);
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("Split451"), 7, letters(451));
    EXPECT_EQ(eventTexts(ctx.get(), "Split451").size(), 3u);
    // Counted in characters: 255 four-byte characters fit the column.
    QString emoji;
    // Each emoji is two UTF-16 units. The string is 510 units long but only 255 characters.
    for (int i = 0; i < 255; ++i)
        emoji += QStringLiteral("😀");
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("Emoji"), 7, emoji);
    EXPECT_EQ(eventTexts(ctx.get(), "Emoji"), std::vector<QString>{emoji});
    // One more is split after 225 characters, the pair at the border kept whole.
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("EmojiSplit"), 7, QStringLiteral("a") + emoji);
    EXPECT_EQ(eventTexts(ctx.get(), "EmojiSplit"),
              (std::vector<QString>{QStringLiteral("Multi-Line Msg, Part 1: a") + emoji.left(2 * 224),
                                    QStringLiteral("Multi-Line Msg, Part 2: ") + emoji.mid(2 * 224)}));

    // The row: category id, null location for none, level, session.
    ctx->log(QStringLiteral("Unbekannt"), QString(), 4, QStringLiteral("ohne"));
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("RowCheck"), 6, QStringLiteral("mit"));
    // The expected rows show that the seeded category "Dialog" has id 1.
    EXPECT_EQ(column("SELECT CONCAT_WS('|', IFNULL(category, 'null'), IFNULL(location, 'null'), level, text) FROM "
                     "EventLog WHERE text IN ('ohne', 'mit') AND"
                     + sessionCondition(ctx.get()) + " ORDER BY id"),
              (std::vector<QString>{QStringLiteral("null|null|4|ohne"), QStringLiteral("1|RowCheck|6|mit")}));

    // A location longer than its column is cut to 255 characters, not 255 UTF-16 units.
    const QString longLocation = emoji + QStringLiteral("Rest");
    ctx->log(QStringLiteral("Dialog"), longLocation, 6, QStringLiteral("langer Ort"));
    EXPECT_EQ(column("SELECT location FROM EventLog WHERE text = 'langer Ort' AND" + sessionCondition(ctx.get())),
              std::vector<QString>{emoji});
}

// Which settings row lets which message through (stdout only).
TEST_F(LoggerTest, EventFilter)
{
    auto ctx = openRoot();
    const QString dialog = QStringLiteral("Dialog");
    const QString benutzer = QStringLiteral("Benutzer");
    const QString unbekannt = QStringLiteral("Unbekannt");
    const QString mainWindow = QStringLiteral("MainWindow");
    // Each settings row reads as category id, location, level, operator, print and store. Without
    // an operator a message passes at or above the level: 8 passes, 7 does not.
    const struct {
        const char *settings;
        QString category;
        QString location;
        int level;
        bool printed;
    } cases[] = {
        {"(NULL, NULL, 8, NULL, TRUE, FALSE)", dialog, mainWindow, 8, true},
        {"(NULL, NULL, 8, NULL, TRUE, FALSE)", dialog, mainWindow, 7, false},
        {"(NULL, NULL, 8, '<', TRUE, FALSE)", dialog, mainWindow, 7, true},
        {"(NULL, NULL, 8, '<', TRUE, FALSE)", dialog, mainWindow, 8, false},
        {"(NULL, NULL, 8, '=', TRUE, FALSE)", dialog, mainWindow, 8, true},
        {"(NULL, NULL, 8, '>', TRUE, FALSE)", dialog, mainWindow, 8, false},
        {"(NULL, NULL, 8, '<=', TRUE, FALSE)", dialog, mainWindow, 8, true},
        {"(NULL, NULL, 8, '~', TRUE, FALSE)", dialog, mainWindow, 1, true},
        {"(1, 'MainWindow', NULL, NULL, TRUE, FALSE)", dialog, mainWindow, 1, true},
        {"(1, 'MainWindow', NULL, NULL, TRUE, FALSE)", dialog, QStringLiteral("Other"), 1, false},
        {"(1, 'MainWindow', NULL, NULL, TRUE, FALSE)", benutzer, mainWindow, 1, false},
        {"(1, 'MainWindow', NULL, NULL, TRUE, FALSE)", dialog, QString(), 1, true},
        {"(1, 'MainWindow', NULL, NULL, TRUE, FALSE)", unbekannt, mainWindow, 1, true},
        {"(NULL, 'mainwindow', NULL, NULL, TRUE, FALSE)", dialog, mainWindow, 1, false},
        {"(1, '   ', NULL, NULL, TRUE, FALSE)", dialog, QStringLiteral("Anywhere"), 1, true},
        {"(NULL, '   ', NULL, NULL, TRUE, FALSE)", dialog, QStringLiteral("Anywhere"), 1, false},
        {"(NULL, '   ', NULL, NULL, TRUE, FALSE)", dialog, QStringLiteral("   "), 1, true},
        {"(NULL, NULL, NULL, NULL, FALSE, FALSE)", dialog, mainWindow, 9, false},
        {"", dialog, mainWindow, 9, false},
        {"(NULL, NULL, 5, NULL, FALSE, TRUE), (NULL, NULL, 9, NULL, TRUE, FALSE)", dialog, mainWindow, 9, true},
    };
    // The cases show several rules. Location matches are case-sensitive. A message with no
    // location, or with a category the logger does not know, passes a row that names them. With
    // two rows, the row that prints decides the output.
    for (const auto &c : cases) {
        eventLogSettings(c.settings);
        // The settings are changed in the table, and the logger sees them only after this reload.
        ctx->reloadEventLogSettings();
        testing::internal::CaptureStdout();
        ctx->log(c.category, c.location, c.level, QStringLiteral("probe"));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("probe") != std::string::npos, c.printed)
            << c.settings << " " << c.category.toStdString() << "/" << c.location.toStdString() << "/" << c.level;
    }
    // Changed settings reach the logger only through a reload.
    eventLogSettings("");
    testing::internal::CaptureStdout();
    ctx->log(dialog, mainWindow, 9, QStringLiteral("old settings"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Dialog][9] MainWindow says: old settings\n");
    // reloadCodes also reloads the event log settings, since the next message is no longer
    // printed.
    ctx->reloadCodes();
    testing::internal::CaptureStdout();
    ctx->log(dialog, mainWindow, 9, QStringLiteral("new settings"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Category rows: a nameless one is skipped with a visible level-9 message, never stops a login;
// of two rows with one name the one read last counts.
TEST_F(LoggerTest, FaultyCategoryRows)
{
    keep("EventLogCategory");
    sql("INSERT INTO EventLogCategory (name) VALUES (NULL)");
    // The second row named "Dialog" is inserted after the seeded one. Its id is the one the stored
    // row must carry.
    const qlonglong later = insert("INSERT INTO EventLogCategory (name) VALUES ('Dialog')");
    // Stores everything but prints only level 9 and above. The level-9 warning about the nameless
    // row therefore shows on standard output.
    eventLogSettings("(NULL, NULL, NULL, NULL, FALSE, TRUE), (NULL, NULL, 9, NULL, TRUE, FALSE)");
    // Opening reads the nameless row too and must still succeed.
    auto ctx = openRoot();
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("Doppelt"), 5, QStringLiteral("welche"));
    EXPECT_EQ(column("SELECT category FROM EventLog WHERE location = 'Doppelt' AND" + sessionCondition(ctx.get())),
              std::vector<QString>{QString::number(later)});

    testing::internal::CaptureStdout();
    ctx->reloadEventLogSettings();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Log][9] EventLogger says: Found EventLogCategory without name.  Ignoring it.  Maybe there is some "
              "inconsistency.\n");
}

// The account administration's GRANT and REVOKE statements run unlogged.
TEST_F(LoggerTest, ExecuteSqlLeavesNoTrace)
{
    createAccount(QStringLiteral("granted"), QStringLiteral("pw"));
    // Prints and stores every statement, so any logging of the GRANT would show in standard output
    // or in QueryLog.
    queryLogSettings("(NULL, NULL, TRUE, TRUE)");
    auto ctx = openRoot();
    const std::string rows = "SELECT COUNT(*) FROM QueryLog WHERE" + sessionCondition(ctx.get());
    const qlonglong before = count(rows);
    testing::internal::CaptureStdout();
    // The GRANT must really take effect; the privilege count below checks it.
    EXPECT_EQ(executeSql(ctx.get(), QStringLiteral("GRANT SELECT ON mdb.Verein TO 'mdb_granted'@'localhost'")), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(count(rows), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM information_schema.TABLE_PRIVILEGES WHERE GRANTEE = "
                    "\"'mdb_granted'@'localhost'\" AND TABLE_NAME = 'Verein'"),
              1);
}

// A refused log insert is reported on standard output and never reaches the caller.
TEST_F(LoggerTest, RefusedLogInsertsDoNotFail)
{
    createAccount(QStringLiteral("nolog"), QStringLiteral("pw"), true);
    eventLogSettings("(NULL, NULL, NULL, NULL, TRUE, TRUE)");
    queryLogSettings("(NULL, NULL, TRUE, TRUE)");
    // The account may insert while the context opens. The REVOKE statements below take effect only
    // after the login.
    auto ctx = openContext(QStringLiteral("nolog"), QStringLiteral("pw"));
    // Revoked for both host forms of the account, since the client may connect as either.
    for (const char *host : {"localhost", "127.0.0.1"}) {
        sql(std::string("REVOKE INSERT ON mdb.EventLog FROM 'mdb_nolog'@'") + host + "'");
        sql(std::string("REVOKE INSERT ON mdb.QueryLog FROM 'mdb_nolog'@'") + host + "'");
    }

    testing::internal::CaptureStdout();
    // This call must return normally. The refused INSERT is only reported on standard output, and
    // the message line is still printed.
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("MainWindow"), 7, QStringLiteral("Aufruf von Schliessen"));
    std::string out = testing::internal::GetCapturedStdout();
    // The controller reports its refused INSERT first (the query log prints every statement here).
    EXPECT_NE(out.find("\nUnable to write the log.  Reason: Interner Datenbankfehler; Details: Es ist ein interner "
                       "Datenbankfehler aufgetreten: \n\nINSERT command denied"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\n[Dialog][7] MainWindow says: Aufruf von Schliessen\n"), std::string::npos) << out;

    testing::internal::CaptureStdout();
    // The query logger reports the failure and the refused query's text, then still prints the
    // statement's own line.
    ctx->logQuery(QStringLiteral("Probe"), 1, QStringLiteral("SELECT"), QString(), QStringLiteral("SELECT 1"),
                  QStringLiteral("Verein"), true);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unable to write the log.  Reason: Interner Datenbankfehler; Details: "), std::string::npos)
        << out;
    EXPECT_NE(out.find("Info: queryText was: SELECT 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nProbe executed query: SELECT 1 --- Affected rows: 1\n"), std::string::npos) << out;
    // The refused write leaves no row.
    EXPECT_EQ(queryRows(ctx.get(), "Probe"), 0);
}

// Which settings rows let which statements into QueryLog.
TEST_F(LoggerTest, QueryFilterByTypeAndTable)
{
    auto ctx = openRoot();
    // Each settings row reads as type code, entities, print and store. writeToDatabase is the
    // call's own flag, and stored is whether a row must appear.
    const struct {
        const char *settings;
        const char *type;
        const char *entities;
        bool writeToDatabase;
        bool stored;
    } cases[] = {
        {"(1902, NULL, FALSE, TRUE)", "SELECT", "Verein", true, true},   // READ
        {"(1902, NULL, FALSE, TRUE)", "INSERT", "Verein", true, false},
        {"(1903, NULL, FALSE, TRUE)", "INSERT", "Verein", true, true},   // WRITE
        {"(1903, NULL, FALSE, TRUE)", "UPDATE", "Verein", true, true},
        {"(1903, NULL, FALSE, TRUE)", "DELETE", "Verein", true, true},
        {"(1903, NULL, FALSE, TRUE)", "SELECT", "Verein", true, false},
        {"(1901, NULL, FALSE, TRUE)", "SELECT", "Verein", true, true},   // ALL
        {"(1901, NULL, FALSE, TRUE)", "DELETE", "Verein", true, true},
        {"(1901, NULL, FALSE, TRUE)", "USER", "mysql.user", true, false},
        {"(1901, NULL, FALSE, TRUE)", "ATTRIBUTEPATH", "Verein,", true, false},
        {"(1901, NULL, FALSE, TRUE)", "MYSQLSETTINGS", "none", true, false},
        {"(1908, NULL, FALSE, TRUE)", "USER", "mysql.user", true, true}, // USER
        {"(1904, NULL, FALSE, TRUE)", "SELECT", "Verein", true, true},   // SELECT itself
        {"(1911, NULL, FALSE, TRUE)", "MYSQLSETTINGS", "none", true, false},
        {"(NULL, NULL, FALSE, TRUE)", "MYSQLSETTINGS", "none", true, true},
        {"(NULL, NULL, FALSE, TRUE)", "NOSUCHTYPE", "Verein", true, true},
        {"(1901, NULL, FALSE, TRUE)", "NOSUCHTYPE", "Verein", true, false},
        {"(NULL, 'Verein', FALSE, TRUE)", "SELECT", "Verein", true, true},
        {"(NULL, 'Verein', FALSE, TRUE)", "SELECT", "VereinsDatenBerechtigung,Verein", true, true},
        {"(NULL, 'Verein', FALSE, TRUE)", "SELECT", "VereinsWertung", true, false},
        {"(NULL, 'Verein', FALSE, TRUE)", "SELECT", "Mitglied, Verein", true, false},
        {"(NULL, 'Verein', FALSE, TRUE)", "SELECT", "verein", true, false},
        {"(1902, 'Verein', FALSE, TRUE)", "INSERT", "Verein", true, false},
        {"(NULL, 'none', FALSE, TRUE)", "MYSQLSETTINGS", "none", true, true},
        {"(NULL, '', FALSE, TRUE)", "SELECT", "Verein,", true, true},
        {"(NULL, '', FALSE, TRUE)", "SELECT", "Verein", true, false},
        {"(NULL, NULL, FALSE, TRUE)", "SELECT", "QueryLogSettings", true, false},
        {"(NULL, NULL, FALSE, TRUE)", "SELECT", "QueryLog,Session", true, false},
        {"(NULL, NULL, FALSE, TRUE)", "SELECT", "Verein", false, false},
        {"(NULL, NULL, TRUE, FALSE)", "SELECT", "Verein", true, false},
        {"(NULL, NULL, FALSE, FALSE)", "SELECT", "Verein", true, false},
        {"", "SELECT", "Verein", true, false},
    };
    // Numbers the cases so that each call gets its own location, CaseN. Case15 is the NOSUCHTYPE
    // case under a null type, which the check after the loop reads.
    int n = 0;
    for (const auto &c : cases) {
        queryLogSettings(c.settings);
        ctx->reloadQueryLogSettings();
        const QString location = QStringLiteral("Case%1").arg(n++);
        testing::internal::CaptureStdout();
        ctx->logQuery(location, 1, QString::fromLatin1(c.type), QString(), QStringLiteral("SELECT 1"),
                      QString::fromLatin1(c.entities), c.writeToDatabase);
        // Captured only to keep the test's output quiet; the text is discarded.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(queryRows(ctx.get(), location.toStdString()), c.stored ? 1 : 0)
            << c.settings << " " << c.type << " " << c.entities;
    }
    // A statement without a code value is stored with a null queryType.
    EXPECT_EQ(column("SELECT IFNULL(queryType, 'null') FROM QueryLog WHERE location = 'Case15' AND"
                     + sessionCondition(ctx.get())),
              std::vector<QString>{QStringLiteral("null")});
}

TEST_F(LoggerTest, QueryLineAndStoredRow)
{
    queryLogSettings("(NULL, NULL, TRUE, TRUE)");
    auto ctx = openRoot();
    std::ostringstream statement;
    QString logText;
    // appendSql fills the statement as sent and logText at the same time. The literal holds a
    // double quote and a backslash, so the escaping toSqlLiteral adds must appear in both.
    appendSql(statement, logText,
              QStringLiteral("SELECT * FROM Verein verein WHERE verein.name LIKE ")
                  + toSqlLiteral(QStringLiteral("a\"b\\c")));
    const QString asSent = QString::fromUtf8(statement.str().c_str());

    testing::internal::CaptureStdout();
    ctx->logQuery(QStringLiteral("Probe"), 3, QStringLiteral("SELECT"), QString(), logText, QStringLiteral("Verein"),
                  true);
    // The second call has no location, an info text and writeToDatabase false, so it prints a line
    // but stores nothing.
    ctx->logQuery(QString(), 0, QStringLiteral("SELECT"), QStringLiteral("Database error: kaputt"),
                  QStringLiteral("SELECT x"), QStringLiteral("Verein"), false);
    std::istringstream lines(testing::internal::GetCapturedStdout());
    std::string line;
    // The first call's INSERT into QueryLog is printed before that call's own line. The second
    // call prints no INSERT, because it writes nothing.
    std::getline(lines, line);
    // The log row's own INSERT comes first.
    EXPECT_EQ(line.rfind("QueryLogController executed query: INSERT INTO QueryLog", 0), 0u) << line;
    std::getline(lines, line);
    // fromLocal8Bit turns the captured bytes back into a QString, so the line can be compared with
    // the statement as sent.
    EXPECT_EQ(QString::fromLocal8Bit(line),
              QStringLiteral("Probe executed query: ") + asSent + QStringLiteral(" --- Affected rows: 3"));
    std::getline(lines, line);
    EXPECT_EQ(line, "Some module executed query: SELECT x (info: Database error: kaputt) --- Affected rows: 0");

    // The row holds the statement as the server got it.
    EXPECT_EQ(column("SELECT query FROM QueryLog WHERE location = 'Probe' AND" + sessionCondition(ctx.get())),
              std::vector<QString>{asSent});
    // CONCAT_WS skips null values. The trailing "|" therefore shows that info was stored as an
    // empty string, not as null. 1904 is the SELECT code from the filter table above.
    EXPECT_EQ(column("SELECT CONCAT_WS('|', numberOfRows, queryType, entities, info) FROM QueryLog WHERE location "
                     "= 'Probe' AND"
                     + sessionCondition(ctx.get())),
              std::vector<QString>{QStringLiteral("3|1904|Verein|")});

    // Each row has only its own statement's values: none of an earlier row's is left in it.
    testing::internal::CaptureStdout();
    // Unlike the earlier "Probe" row, this call gives no location and an unknown type. Both must
    // be stored as null, and the row count as 0.
    ctx->logQuery(QString(), 0, QStringLiteral("NOSUCHTYPE"), QStringLiteral("ohne Ort"), QStringLiteral("SELECT y"),
                  QStringLiteral("Verein"), true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(column("SELECT CONCAT_WS('|', IFNULL(location, 'null'), IFNULL(queryType, 'null'), numberOfRows, query) "
                     "FROM QueryLog WHERE info = 'ohne Ort' AND"
                     + sessionCondition(ctx.get())),
              std::vector<QString>{QStringLiteral("null|null|0|SELECT y")});

    // Texts longer than their columns are cut, the write does not fail.
    const QString longText = QStringLiteral("SELECT ") + letters(400);
    testing::internal::CaptureStdout();
    // "SELECT " plus 400 letters is 407 characters, so the query column keeps the first 255. Info
    // and entities are also over 300 characters long.
    ctx->logQuery(QStringLiteral("LongProbe"), 1, QStringLiteral("SELECT"), letters(300), longText,
                  QStringLiteral("Verein,") + letters(300), true);
    const std::string out = testing::internal::GetCapturedStdout();
    // Cutting the texts must not cause a failed write, so no failure report may be printed.
    EXPECT_EQ(out.find("Unable to write"), std::string::npos) << out;
    EXPECT_EQ(column("SELECT query FROM QueryLog WHERE location = 'LongProbe' AND" + sessionCondition(ctx.get())),
              std::vector<QString>{longText.left(255)});

    // Counted in characters: four-byte characters are not cut at half the width.
    QString emoji;
    // 300 emoji are 600 UTF-16 units. The info column keeps 255 characters, which is 510 units.
    for (int i = 0; i < 300; ++i)
        emoji += QStringLiteral("😀");
    testing::internal::CaptureStdout();
    ctx->logQuery(QStringLiteral("EmojiProbe"), 1, QStringLiteral("SELECT"), emoji, QStringLiteral("SELECT 1"),
                  QStringLiteral("Verein"), true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(column("SELECT info FROM QueryLog WHERE location = 'EmojiProbe' AND" + sessionCondition(ctx.get())),
              std::vector<QString>{emoji.left(2 * 255)});
}
