// The export of all data imported into an empty database (schema and seed rows) gives the same
// database: a second export equals the first, the log tables and sessions hold every row
// exported, the pictures are the same bytes. Importing the file again changes no id.
#include "ExportHelper.h"
#include "ExportTestSupport.h"
#include "ImportTestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

using exporttest::readAll;

namespace {

// Texts the exchange format carries unchanged: quotes, backslashes, separators, umlauts, 4-byte
// characters, placeholders (a line feed, a leading or trailing blank or an empty text it cannot).
const char *const kHostile[] = {
    "a\"b\\c'd", "x;y \"z\"", "trailing\\", "Grüße aus Österreich", "emoji 😀 𝄞", "\"; DELETE FROM Verein; --",
    "' OR '1'='1", "100% _sure_ %1 %2",
};

// The file's lines by table ("" for the meta lines) as their words (read as the import reads
// them), each data line without the columns named.
std::map<QString, QStringList> blocks(const QString &path, const QStringList &leaveOut = {})
{
    // The whole export file is read as UTF-8; the import's own reader is used below only to split
    // lines, not to decode the file.
    QString text = QString::fromUtf8(readAll(path));
    // A leading byte order mark is dropped, so the first line's first word compares equal to the
    // markers checked below.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    // byTable holds each table's lines, keyed by table name. dropped holds, for each table, the
    // word positions to remove from its lines.
    std::map<QString, QStringList> byTable;
    std::map<QString, std::vector<int>> dropped;
    // Lines are split by the same tokenizer the import uses. A quoted separator or an escaped
    // quote then yields the same word, however the export wrote it.
    CSVDataImporter reader;
    // SkipEmptyParts drops the empty piece after the final line feed, and any blank lines.
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList words;
        for (const QString &word : reader.splitLineIntoTokens(0, line, QStringLiteral(";")))
            words << word;
        // A Schema line names columns from word 2 on. Positions to leave out are recorded from the
        // last to the first. Removing them in that order in the loop below keeps the earlier
        // indices valid. For example, left-out words at 3 and 5 are stored as [5, 3]: removing 5
        // first leaves 3 still pointing at its word.
        if (words[0] == QLatin1String("Schema")) {
            for (int i = int(words.size()) - 1; i >= 2; --i)
                if (leaveOut.contains(words[i]))
                    dropped[words[1]].push_back(i);
        }
        // Schema and data lines of a table lose the same positions. The bound check keeps a data
        // line shorter than its schema from being indexed past its end.
        if (words[0] == QLatin1String("Schema") || words[0] == QLatin1String("Daten")) {
            for (int i : dropped[words[1]])
                if (i < words.size())
                    words.removeAt(i);
            // The words are rejoined with U+001F, a control character none of the test's texts
            // holds. Two lines then compare equal exactly when their words do, independent of
            // quoting.
            byTable[words[1]] << words.join(QChar(0x1f));
        } else if (words[0] != QLatin1String("GeschriebenAm")) {
            byTable[QString()] << line;
        }
    }
    // Sorting makes the comparison independent of the order in which an export writes the rows.
    for (auto &entry : byTable)
        entry.second.sort();
    return byTable;
}

// Builds a single-quoted SQL literal, putting a backslash before each quote and backslash. For
// example, a"b\c'd becomes 'a"b\\c\'d'. The loop works byte by byte, so UTF-8 sequences of umlauts
// and 4-byte characters pass unchanged.
std::string q(const char *text)
{
    std::string quoted = "'";
    for (const char *c = text; *c; ++c) {
        if (*c == '\'' || *c == '\\')
            quoted += '\\';
        quoted += *c;
    }
    return quoted + "'";
}

} // namespace

class ImportRoundTripTest : public ImportDbTest
{
protected:
    void TearDown() override
    {
        // The server account mdb_rt_nutzer is dropped before the base teardown, so an account made
        // for the Benutzer row rt_nutzer does not reach other tests.
        sql("DROP USER IF EXISTS mdb_rt_nutzer");
        ImportDbTest::TearDown();
    }
    // Formats an id as text for concatenation into the statements.
    std::string n(qlonglong id) { return std::to_string(id); }

    // Rows in every table of the all-data export, with the texts above and pictures with umlauts.
    void fill()
    {
        // The log tables and sessions are emptied first, so the export holds only the rows written
        // here.
        for (const char *table : {"EventLog", "QueryLog", "Session"})
            sql(std::string("DELETE FROM ") + table);
        // s1 is the session the log rows below belong to.
        const qlonglong s1 = insert("INSERT INTO Session (start_tist, benutzername, hostname, connectionURL, "
                                    "dataModelVersion, retCode) VALUES ('2020-01-01 10:00:00', 'root', " +
                                    q(kHostile[0]) + ", 'u', '1.37', 0)");
        insert("INSERT INTO Session (start_tist, end_tist, benutzername, hostname, connectionURL) VALUES "
               "('2020-01-02 10:00:00', '2020-01-02 11:00:00', 'anna', 'h', " + q(kHostile[3]) + ")");
        sql("INSERT INTO EventLog (session, execution_tist, category, location, level, text) VALUES (" + n(s1) +
            ", '2020-01-01 10:00:01', 2, " + q(kHostile[1]) + ", 7, " + q(kHostile[5]) + "), (" + n(s1) +
            ", '2020-01-01 10:00:02', NULL, 'x', 9, " + q(kHostile[4]) + ")");
        sql("INSERT INTO QueryLog (session, execution_tist, numberOfRows, info, query, queryType, entities, location) "
            "VALUES (" + n(s1) + ", '2020-01-01 10:00:03', 1, '', " + q(kHostile[6]) + ", 1905, 'Verein', " +
            q(kHostile[7]) + ")");
        // titelArt is the CodeValue used as the title's art below.
        const qlonglong titelArt = insert("INSERT INTO CodeValue (type, name, kurzText, globalText, reihenfolge) "
                                          "VALUES (14, 'FIAP', " + q(kHostile[2]) + ", 'g', 1)");
        // A row is added here so that this table, like every other, has at least one data line
        // (checked at 287).
        sql("INSERT INTO EventLogCategory (name) VALUES ('Rundreise')");

        const qlonglong v1 = insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv, "
                                    "strasse, staat) VALUES ('1', '1', " + q(kHostile[0]) + ", 0, " + q(kHostile[2]) +
                                    ", 1201)");
        // v2 refers to v1 through dachverband, so the import must resolve a reference between two
        // rows of the same table.
        const qlonglong v2 = insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv, "
                                    "ort, dachverband) VALUES ('2', '12', " + q(kHostile[1]) + ", 1, " +
                                    q(kHostile[3]) + ", " + n(v1) + ")");
        const qlonglong m1 = insert(
            "INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, mitgliedsNummerKomplett, "
            "mitgliedsNummerSchluessel, jugend, vorname, nachname, telefon, datumGeburt, datumEintritt, staat) VALUES (" +
            n(v2) + ", 1101, '005', '12005C', '12005', 802, " + q(kHostile[4]) + ", " + q(kHostile[5]) +
            ", '+43-512-1', '1970-03-04', '2001-01-01', 1201)");
        const qlonglong m2 = insert("INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, "
                                    "mitgliedsNummerKomplett, mitgliedsNummerSchluessel, jugend, nachname) VALUES (" +
                                    n(v1) + ", 1104, '007', '1N007', '1007', 801, " + q(kHostile[6]) + ")");
        const qlonglong t1 = insert("INSERT INTO FotographischerTitel (mitglied, titel, art, datum) VALUES (" + n(m1) +
                                    ", 'AFIAP', " + n(titelArt) + ", '2010-05-06')");
        // Member and title refer to each other. The title needs the member's id, so the member's
        // hoechsterTitel can only be set afterwards. The check at 305 shows the cycle survives the
        // round trip.
        sql("UPDATE Mitglied SET hoechsterTitel = " + n(t1) + " WHERE id = " + n(m1));
        sql("INSERT INTO Funktionstraeger (funktion, mitglied, verein, funktionsCode) VALUES (" + q(kHostile[7]) +
            ", " + n(m1) + ", " + n(v2) + ", 1301)");
        const qlonglong w1 = insert(
            "INSERT INTO Wettbewerb (verein, status, maximalStatus, name, nummer, datum, anzahlBilderFuerWertung, "
            "anzahlSpartenFuerKombination, anzahlTeilnehmerFuerVereinsW, nurVollstaendigeKombination, jugendAb) "
            "VALUES (" + n(v1) + ", 101, 102, " + q(kHostile[1]) + ", 'W1', '2021-02-03', 4, 2, 3, 1, '2003-01-01')");
        const qlonglong wt1 = insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(m1) +
                                     ", " + n(w1) + ")");
        const qlonglong e1 = insert("INSERT INTO ExternerJuror (nummer, vorname, nachname, mobil, staat) VALUES "
                                    "('E1', " + q(kHostile[3]) + ", 'Extern', '+1-2-3', 1201)");
        // One juror is a member (m2) and the other an external juror (e1), so both kinds of
        // JuriertBei reference are exported.
        const qlonglong j1 = insert("INSERT INTO JuriertBei (wettbewerb, art, mitglied, alleSparten) VALUES (" + n(w1) +
                                    ", 1001, " + n(m2) + ", 1)");
        const qlonglong j2 = insert("INSERT INTO JuriertBei (wettbewerb, art, externerJuror, spartenString) VALUES (" +
                                    n(w1) + ", 1002, " + n(e1) + ", " + q(kHostile[0]) + ")");
        const qlonglong s = insert("INSERT INTO Sparte (wettbewerb, name, abkuerzung, sortierModus, "
                                   "inKombinationVerwendet, durchgangsModus) VALUES (" + n(w1) + ", " +
                                   q(kHostile[2]) + ", 'N', 701, 1, 401)");
        // The file names carry umlauts and ß. The check at 301 expects the exported names
        // BD1_Baer.jpg and BD2_Oel ss.png.
        const qlonglong bd1 = insert("INSERT INTO BildDaten (nummer, nummerProWettbewerb, dateiname, daten) VALUES "
                                     "('BD1', '1', 'Bär.jpg', X'FFD8FF00E0010203')");
        const qlonglong bd2 = insert("INSERT INTO BildDaten (nummer, nummerProWettbewerb, dateiname, daten) VALUES "
                                     "('BD2', '2', 'Öl ß.png', X'89504E470D0A1A0A000D')");
        const qlonglong b1 = insert("INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, themenbereich, bewertung, "
                                    "angenommen, anzahlRotierSchritte, bildDaten, gueltig) VALUES (" + n(wt1) + ", " +
                                    n(s) + ", " + q(kHostile[4]) + ", " + q(kHostile[7]) + ", 20, 1, 0, " + n(bd1) +
                                    ", 1)");
        const qlonglong b2 = insert("INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, anzahlRotierSchritte, "
                                    "bildDaten, gueltig) VALUES (" + n(wt1) + ", " + n(s) + ", 'Zwei', 1, " + n(bd2) +
                                    ", 0)");
        const qlonglong ju = insert("INSERT INTO Jurierung (wettbewerb, jurierungsModus, anzahlDurchgaenge) VALUES (" +
                                    n(w1) + ", 601, 502)");
        const qlonglong d1 = insert("INSERT INTO Durchgang (jurierung, sparte, jugend, art, sortierModus, status, "
                                    "positionInDerJurierung, minRang, maxRang, minBewertung, maxBewertung, "
                                    "reihenfolgeGeneriert) VALUES (" + n(ju) + ", " + n(s) +
                                    ", 802, 301, 701, 201, 1, 2.125, 7.5, 1, 10, 1)");
        // d2 refers to d1 through referenzDurchgang.
        const qlonglong d2 = insert("INSERT INTO Durchgang (jurierung, sparte, jugend, art, sortierModus, status, "
                                    "minBewertung, maxBewertung, referenzDurchgang) VALUES (" + n(ju) + ", " + n(s) +
                                    ", 802, 302, 701, 201, 1, 10, " + n(d1) + ")");
        const qlonglong we1 = insert("INSERT INTO Wertung (durchgang, bild, positionImDurchgang, bewertung) VALUES (" +
                                     n(d1) + ", " + n(b1) + ", 1, 7)");
        insert("INSERT INTO Wertung (durchgang, bild, positionImDurchgang) VALUES (" + n(d2) + ", " + n(b2) + ", 1)");
        // aktuelleWertung points back at a Wertung of the same Durchgang, a second cycle set after
        // both rows exist.
        sql("UPDATE Durchgang SET aktuelleWertung = " + n(we1) + " WHERE id = " + n(d1));
        sql("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(we1) + ", " + n(j1) + ", 4), (" +
            n(we1) + ", " + n(j2) + ", 3)");
        sql("INSERT INTO TeilnehmerWertung (wettbewerb, wettbewerbsTeilnahme, jugend, sparte, verein, punkte) VALUES (" +
            n(w1) + ", " + n(wt1) + ", 802, " + n(s) + ", " + n(v2) + ", 7)");
        sql("INSERT INTO TeilnehmerKombinationsWertung (wettbewerb, wettbewerbsTeilnahme, jugend, verein, punkte) "
            "VALUES (" + n(w1) + ", " + n(wt1) + ", 802, " + n(v2) + ", 7)");
        sql("INSERT INTO VereinsWertung (wettbewerb, jugend, verein, sparte, punkte) VALUES (" + n(w1) + ", 802, " +
            n(v2) + ", " + n(s) + ", 7)");
        sql("INSERT INTO VereinsKombinationsWertung (wettbewerb, verein, jugend, punkte) VALUES (" + n(w1) + ", " +
            n(v2) + ", 802, 7)");
        // This Benutzer row is the one whose server account TearDown drops.
        sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer, mitglied) VALUES ('rt_nutzer', 1, 0, " +
            n(m1) + ")");
    }

    // Every table empty, then the seed rows of a new database.
    void emptyDatabase()
    {
        // Every table listed by tables() is emptied before the seed statements run.
        for (const std::string &table : tables())
            sql("DELETE FROM " + table);
        QString seed = QString::fromUtf8(readAll(QStringLiteral(MIROL_SEED_SQL)));
        // Whole-line SQL comments are removed. MultilineOption makes ^ match at each line start,
        // so a comment on any line is dropped with its line feed.
        seed.remove(QRegularExpression(QStringLiteral("^\\s*--[^\n]*\n"), QRegularExpression::MultilineOption));
        // Statements are split where a semicolon ends a line. A semicolon elsewhere in a line
        // stays inside its statement, and the blank piece after the last statement is skipped.
        for (const QString &statement : seed.split(QStringLiteral(";\n")))
            if (!statement.trimmed().isEmpty())
                sql(statement.toStdString());
    }

    // Lists the id and creation time ('-' when none) of every row of every table except the log
    // tables and sessions, in id order. Equal strings before and after an import mean no row was
    // added, removed, renumbered or given a new creation time.
    std::string idsAndTimes()
    {
        std::string all;
        for (const std::string &table : tables())
            if (table != "EventLog" && table != "QueryLog" && table != "Session")
                for (const QString &row : column("SELECT CONCAT(id, '@', IFNULL(create_tist, '-')) FROM " + table +
                                                 " ORDER BY id"))
                    all += table + ":" + row.toStdString() + " ";
        return all;
    }
};

TEST_F(ImportRoundTripTest, AllDataComeBackIntoAnEmptyDatabase)
{
    // Settings that log nothing: the log tables hold only the rows the test writes.
    const std::string silentEvents = "(NULL, NULL, 7, '>=', FALSE, FALSE)";
    const std::string silentQueries = "(1903, NULL, FALSE, FALSE)";
    // The settings are written before fill, and the root context is opened anew after them.
    eventLogSettings(silentEvents);
    queryLogSettings(silentQueries);
    fill();
    ctx = openRoot();
    // Each export gets its own folder. The picture files sit beside the CSV file, so both exports
    // can use the same names.
    QDir().mkpath(dir.filePath(QStringLiteral("eins")));
    QDir().mkpath(dir.filePath(QStringLiteral("zwei")));
    const QString first = dir.filePath(QStringLiteral("eins/alle.csv"));
    const QString second = dir.filePath(QStringLiteral("zwei/alle.csv"));
    ExportHelper::exportiereAlleDaten(ctx.get(), first);

    // emptyDatabase also clears the settings, so they are written again before the importing
    // context is opened.
    emptyDatabase();
    eventLogSettings(silentEvents);
    queryLogSettings(silentQueries);
    ctx = openRoot();
    Outcome imported = run(first);
    ASSERT_TRUE(imported.ok) << imported.title.toStdString() << ": " << imported.text.toStdString();
    ExportHelper::exportiereAlleDaten(ctx.get(), second);

    // The column import_tist is removed from both files' lines, so it takes no part in the
    // comparison.
    const QStringList logged{QStringLiteral("import_tist")};
    const auto before = blocks(first, logged);
    const auto after = blocks(second, logged);
    // The meta lines and every table of the export, each with rows.
    ASSERT_EQ(before.size(), 31u);
    ASSERT_EQ(before.size(), after.size());
    for (const auto &[table, lines] : before) {
        SCOPED_TRACE(table.toStdString());
        // Two lines at least: a schema line and one data line. Fewer would mean fill left the
        // table empty.
        EXPECT_GE(lines.size(), 2);
        ASSERT_TRUE(after.count(table));
        // For the log tables and sessions, each row of the first export need only appear in the
        // second. The importing context writes rows of its own (see 321 to 323).
        if (table == QLatin1String("EventLog") || table == QLatin1String("QueryLog") || table == QLatin1String("Session")) {
            for (const QString &line : lines)
                EXPECT_TRUE(after.at(table).contains(line)) << line.toStdString();
        } else {
            // Every other table must come back with exactly the same lines.
            EXPECT_EQ(after.at(table), lines);
        }
    }
    // The pictures are the same bytes, in files of the same names.
    const QStringList pictures = QDir(dir.filePath(QStringLiteral("eins"))).entryList({QStringLiteral("*.jpg"),
                                                                                       QStringLiteral("*.png")});
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("zwei"))).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}),
              pictures);
    EXPECT_EQ(pictures, (QStringList{QStringLiteral("BD1_Baer.jpg"), QStringLiteral("BD2_Oel ss.png")}));
    for (const QString &name : pictures)
        EXPECT_EQ(readAll(dir.filePath(QStringLiteral("zwei/") + name)), readAll(dir.filePath(QStringLiteral("eins/") + name)))
            << name.toStdString();
    // The member–title cycle written by fill holds after the import.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied m JOIN FotographischerTitel t ON t.id = m.hoechsterTitel AND "
                    "t.mitglied = m.id"),
              1);

    // Again: every row is matched, none is new; only the log rows are always new.
    const std::string ids = idsAndTimes();
    const qlonglong sessions = count("SELECT COUNT(*) FROM Session");
    const qlonglong events = count("SELECT COUNT(*) FROM EventLog");
    const qlonglong queries = count("SELECT COUNT(*) FROM QueryLog");
    // A session is known by its user, host, server and start to the second: the next context's
    // own must not start in the second of one in the file.
    QThread::msleep(1100);
    ctx = openRoot();
    Outcome again = run(first);
    ASSERT_TRUE(again.ok) << again.title.toStdString() << ": " << again.text.toStdString();
    EXPECT_EQ(idsAndTimes(), ids);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Session"), sessions + 1); // the importing context's own
    // The second import adds two EventLog rows and one QueryLog row even with the silent settings.
    // The counts are exact, so any further logging fails the test.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLog"), events + 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QueryLog"), queries + 1);
    // Counts the file's data lines: each table's lines less its schema line. The meta lines and
    // DataModelInfo are left out, since the import does not count them (compare 413 in the writing
    // tests).
    int dataLines = 0;
    for (const auto &[table, lines] : blocks(first))
        if (!table.isEmpty() && table != QLatin1String("DataModelInfo"))
            dataLines += int(lines.size()) - 1;
    // Every data line counts as imported, although all of them matched existing rows.
    EXPECT_EQ(again.result->getImportedCount(), dataLines);
}
