// The CSV writer against the test server: the file's bytes, its tokens and values, the BLOB files
// beside it, the rows it writes, and a failed export that leaves the earlier file alone.
#include "ArchiveHelper.h"
#include "CSVDataExporter.h"
#include "CoreDbTest.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "Exception.h"
#include "ExportAttributePath.h"
#include "ExportCallStrategy.h"
#include "ExportBlock.h"
#include "ExportColumn.h"
#include "ExportOptions.h"
#include "ExportTestSupport.h"
#include "ExportTokenTable.h"
#include "ImpExpSchema.h"
#include "PersistenceException.h"
#include "ZipTestSupport.h"
#include "Session.h"
#include "DataModelDescription.h"
#include "EntityDescription.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <optional>
#include <sys/stat.h>

using namespace exporttest;

namespace {

// Fixture giving each test a fresh temporary directory and a root database context; the helpers
// build data sets and read back what the exporter wrote there.
class CsvExportTest : public CoreDbTest
{
protected:
    // Sets up the base fixture before openRoot is called; an invalid temporary directory stops the
    // test, since every export path below lies inside it.
    void SetUp() override
    {
        CoreDbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        ctx = openRoot();
    }
    // Turns ids into text for the SQL strings built by concatenation below.
    std::string str(qlonglong n) { return std::to_string(n); }
    // Every file name resolves inside the per-test temporary directory, so exports never touch the
    // working directory.
    QString path(const char *name) { return dir.filePath(QString::fromLatin1(name)); }
    // A row of the data set as the export makes it: the object's values and its id.
    DataTuple *row(DataSet &set, const char *table, qlonglong id, std::map<QString, QVariant> values = {})
    {
        // The tuple is created with new and handed to the set through addTuple; the pointer is
        // returned so a caller can still reach it.
        auto *tuple = new DataTuple(QString::fromLatin1(table), values, id);
        set.addTuple(QString::fromLatin1(table), tuple);
        return tuple;
    }
    // Every call writes the same export.csv, so a test that calls it twice reads only the second
    // result.
    QStringList exportLines(DataSet &set, ExportOptions *options = nullptr)
    {
        CSVDataExporter exporter;
        exporter.exportToFile(ctx.get(), path("export.csv"), &set, options);
        return lines(readAll(path("export.csv")));
    }
    // The token of the column in the first data line of the table (texts without ";").
    static QString cell(const QStringList &csv, const QString &table, const QString &column)
    {
        // The header is the last Schema line of the table and the data the first Daten line; split
        // on ';' ignores quoting, hence the restriction to texts without ';'.
        QStringList header, data;
        for (const QString &line : csv) {
            // The ';' after the table name keeps "Bild" from matching the lines of "BildDaten".
            if (line.startsWith(QStringLiteral("Schema;") + table + QLatin1Char(';')))
                header = line.split(QLatin1Char(';'));
            else if (data.isEmpty() && line.startsWith(QStringLiteral("Daten;") + table + QLatin1Char(';')))
                data = line.split(QLatin1Char(';'));
        }
        const qsizetype index = header.indexOf(column);
        return index >= 0 && index < data.size() ? data[index] : QStringLiteral("<none>");
    }
    // QTemporaryDir removes the directory and its contents when the fixture is destroyed.
    QTemporaryDir dir;
    // Some tests replace it with a new context, so that later exports run under changed settings.
    std::unique_ptr<DatabaseContext> ctx;
};

} // namespace

// Writes picture data, a picture, a user and the whole CodeType table, then checks the header
// bytes, line endings, hidden columns, block order and one schema line written on its own.
TEST_F(CsvExportTest, FullFormatBytesBlocksAndColumns)
{
    keep("Benutzer");
    keep("Bild");
    keep("BildDaten");
    // The picture data row is inserted first because Bild refers to it by id.
    const qlonglong daten = insert("INSERT INTO BildDaten (nummer, dateiname, daten) VALUES ('12', 'a.jpg', 'xyz')");
    const qlonglong bild = insert("INSERT INTO Bild (titel, bildDaten) VALUES ('See', " + str(daten) + ")");
    // The password value "geheim" is checked below to be absent from every byte of the file.
    const qlonglong benutzer =
        insert("INSERT INTO Benutzer (benutzername, password, guiBenutzer) VALUES ('eva', 'geheim', 1)");
    DataSet set;
    // Only nummer and dateiname are passed as tuple values; the BLOB file name 12_a.jpg expected
    // below is made of these two.
    row(set, "BildDaten", daten, {{QStringLiteral("nummer"), QStringLiteral("12")},
                                  {QStringLiteral("dateiname"), QStringLiteral("a.jpg")}});
    row(set, "Bild", bild);
    row(set, "Benutzer", benutzer);
    // CodeType is added with no tuples, so it is written as a whole table.
    set.addCompleteEntity(QStringLiteral("CodeType"));
    CSVDataExporter exporter;
    exporter.exportToFile(ctx.get(), path("export.csv"), &set);
    const QByteArray bytes = readAll(path("export.csv"));

    // The file opens with the UTF-8 byte-order mark, then the data model and generator versions,
    // then the write time.
    const QByteArray head("\xEF\xBB\xBF"
                          "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;");
    ASSERT_TRUE(bytes.startsWith(head)) << bytes.left(80).toStdString();
    // The 20 bytes after the header hold the time stamp and its line feed: "07.03.2015 09:05:01"
    // is 10 + 1 + 8 = 19 characters, plus the "\n".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\n"))
                    .match(QString::fromUtf8(bytes.mid(head.size(), 20)))
                    .hasMatch());
    // Lines end in a bare line feed, the file ends with one, and no blank line separates the
    // blocks.
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.endsWith("\n"));
    EXPECT_FALSE(bytes.contains("\n\n"));
    EXPECT_FALSE(bytes.contains("geheim"));

    const QStringList csv = lines(bytes);
    QStringList tables;
    // A schema line is "Schema;<table>;<columns>", so tokens[1] is the table name and the
    // collected names show the block order.
    for (const QString &line : linesOf(csv, QStringLiteral("Schema;"))) {
        const QStringList tokens = line.split(QLatin1Char(';'));
        tables.append(tokens[1]);
        for (const char *hidden : {"id", "create_tist", "mut_tist", "password"})
            EXPECT_FALSE(tokens.contains(QString::fromLatin1(hidden))) << line.toStdString();
    }
    // Rows were added as BildDaten, Bild, Benutzer, yet the blocks come in the order below,
    // alphabetical for these four.
    EXPECT_EQ(tables, (QStringList{QStringLiteral("Benutzer"), QStringLiteral("Bild"), QStringLiteral("BildDaten"),
                                   QStringLiteral("CodeType")}));
    // The mitglied reference is written as the referenced row's key path, not as an id column.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Schema;Benutzer;")),
              QStringList{QStringLiteral("Schema;Benutzer;benutzername;guiBenutzer;webBenutzer;"
                                         "mitglied.mitgliedsNummerSchluessel")});
    // guiBenutzer 1 becomes true; the unset webBenutzer and mitglied stay empty, giving the two
    // trailing ';'.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;Benutzer;")), QStringList{QStringLiteral("Daten;Benutzer;eva;true;;")});
    // The picture's reference to its data row is written as that row's nummer.
    EXPECT_EQ(cell(csv, QStringLiteral("Bild"), QStringLiteral("bildDaten.nummer")), QStringLiteral("12"));
    // The BLOB column holds the name of the file written beside the CSV: nummer, underscore,
    // dateiname.
    EXPECT_EQ(cell(csv, QStringLiteral("BildDaten"), QStringLiteral("daten")), QStringLiteral("12_a.jpg"));
    // A table written whole takes every row of the database table.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;CodeType;")).size(),
              count("SELECT COUNT(*) FROM CodeType"));

    // The schema line alone, as the block begins; not when the options leave it out.
    std::unique_ptr<ImpExpSchema> schema(ImpExpSchema::createSchemaForEntity(
        ctx.get(), ctx->getDataModelDescription()->getEntityByDbName(QStringLiteral("Benutzer"))));
    QString text;
    QTextStream stream(&text);
    // Null options write the schema line into the stream.
    exporter.writeSchemaLine(ctx.get(), &stream, schema.get(), nullptr);
    // With these options, four false flags and no attribute paths, the schema line is left out, so
    // the stream holds one line only.
    ExportOptions ohne(false, false, false, false, {});
    exporter.writeSchemaLine(ctx.get(), &stream, schema.get(), &ohne);
    stream.flush();
    // The line written alone equals the one in the full export, followed by its line feed.
    EXPECT_EQ(text, linesOf(csv, QStringLiteral("Schema;Benutzer;")).value(0) + QLatin1Char('\n'));
}

// Checks how quotes, ';' and line feeds are escaped, that NULL and '' both give empty tokens,
// references by key, date and time stamp formats, and valueToText on each kind of QVariant.
TEST_F(CsvExportTest, TokensAndValues)
{
    keep("Verein");
    keep("Mitglied");
    keep("Session");
    // The umbrella club is inserted first so the second can reference it; its number D-T1 is the
    // token expected in dachverband.
    const qlonglong oben = insert("INSERT INTO Verein (vereinsNummerKomplett) VALUES ('D-T1')");
    // A quote in name, ';' and quotes in strasse, an empty plz, ';' in ort, and in homepage an SQL
    // "\n" escape that stores a real line feed.
    const qlonglong verein = insert(
        "INSERT INTO Verein (vereinsNummerKomplett, name, inaktiv, strasse, plz, ort, homepage, dachverband) VALUES "
        "('V-T1', 'a\"b', 1, 'x;\"y\"', '', 'x;y', 'zwei\\nZeilen', " + str(oben) + ")");
    // vorname is the empty string and nachname NULL; both must come out as empty tokens.
    const qlonglong mitglied = insert("INSERT INTO Mitglied (datumGeburt, vorname, nachname, verein) VALUES "
                                      "('2015-03-07', '', NULL, " + str(verein) + ")");
    const qlonglong session = insert("INSERT INTO Session (start_tist, benutzername) VALUES "
                                     "('2015-03-07 09:05:01', 'eva')");
    DataSet set;
    row(set, "Verein", verein);
    row(set, "Mitglied", mitglied);
    row(set, "Session", session);
    const QStringList csv = exportLines(set);

    EXPECT_EQ(linesOf(csv, QStringLiteral("Schema;Verein;")),
              QStringList{QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv;strasse;"
                                         "plz;ort;staat.type.name;staat.name;email;homepage;"
                                         "dachverband.vereinsNummerKomplett")});
    // Quote escaped, ";" enclosed, line feed dropped, NULL and '' empty, a reference by its key.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;Verein;")),
              QStringList{QStringLiteral("Daten;Verein;;V-T1;a\\\"b;true;\"x;\\\"y\\\"\";;\"x;y\";;;;zweiZeilen;D-T1")});
    // A date is written day.month.year without leading zeros, 2015-03-07 giving 7.3.2015, while
    // the time stamp below keeps them.
    EXPECT_EQ(cell(csv, QStringLiteral("Mitglied"), QStringLiteral("datumGeburt")), QStringLiteral("7.3.2015"));
    EXPECT_EQ(cell(csv, QStringLiteral("Mitglied"), QStringLiteral("vorname")), QString());
    EXPECT_EQ(cell(csv, QStringLiteral("Mitglied"), QStringLiteral("nachname")), QString());
    EXPECT_EQ(cell(csv, QStringLiteral("Mitglied"), QStringLiteral("verein.vereinsNummerKomplett")),
              QStringLiteral("V-T1"));
    // start_tist is a time stamp, so it is written as dd.MM.yyyy HH:mm:ss.
    EXPECT_EQ(cell(csv, QStringLiteral("Session"), QStringLiteral("start_tist")),
              QStringLiteral("07.03.2015 09:05:01"));

    // Each value with the exact text valueToText must return; invalid dates and times and a null
    // QVariant give the empty text.
    const struct {
        QVariant value;
        const char *text;
    } values[] = {
        {QDate(2015, 3, 7), "7.3.2015"},
        {QDateTime(QDate(2015, 3, 7), QTime(9, 5, 1)), "07.03.2015 09:05:01"},
        {QDate(), ""},
        {QDateTime(), ""},
        {true, "true"},
        {false, "false"},
        {42LL, "42"},
        {QVariant(), ""},
    };
    // The expected text is streamed as the failure message so a failing case can be told apart.
    for (const auto &v : values)
        EXPECT_EQ(CSVDataExporter::valueToText(v.value), QString::fromLatin1(v.text)) << v.text;
}

// writeLine joins tokens with ';': a quote becomes backslash-quote, a token holding ';' is
// enclosed in quotes, line feeds are dropped, spaces and carriage returns kept, and a trailing
// backslash is written unchanged inside or outside quotes.
TEST_F(CsvExportTest, LineTokens)
{
    const struct {
        std::vector<const char *> tokens;
        const char *line;
    } cases[] = {
        {{"a\"b"}, "a\\\"b\n"},
        {{"x;y"}, "\"x;y\"\n"},
        {{"x;\"y\""}, "\"x;\\\"y\\\"\"\n"},
        {{"zwei\nZeilen\r"}, "zweiZeilen\r\n"},
        {{" a ", "", "b"}, " a ;;b\n"},
        {{"ends\\", "x;\\"}, "ends\\;\"x;\\\"\n"},
    };
    // One exporter serves every case; each case gets a fresh string and stream so output does not
    // pile up.
    CSVDataExporter exporter;
    for (const auto &c : cases) {
        QString text;
        QTextStream stream(&text);
        std::vector<QString> tokens;
        for (const char *t : c.tokens)
            tokens.push_back(QString::fromLatin1(t));
        exporter.writeLine(stream, tokens);
        // flush moves the buffered text into the QString before the comparison.
        stream.flush();
        EXPECT_EQ(text, QString::fromLatin1(c.line)) << c.line;
    }
}

// Six BLOB rows test file naming: umlauts replaced, path parts dropped, names equal but for case
// told apart by the id, empty and NULL BLOBs written as no file, ':' replaced.
TEST_F(CsvExportTest, BlobFilesStayInTheExportDirectory)
{
    keep("BildDaten");
    const struct {
        const char *nummer, *dateiname, *daten;
    } rows[] = {
        {"12", "Brücke.jpg", "X'FFD80001204272756563'"},
        {"12", "../../evil.jpg", "'boese'"},
        {"12", "brücke.JPG", "'anders'"},
        {"13", "leer.jpg", "''"},
        {"14", "null.jpg", "NULL"},
        {"15", "C:\\Bilder\\x:y.jpg", "'win'"},
    };
    DataSet set;
    std::vector<qlonglong> ids;
    for (const auto &r : rows) {
        // The raw query lets daten be a hex literal, a quoted text or NULL exactly as written,
        // while nummer and dateiname go through mysqlpp::quote.
        mysqlpp::Query query = root().query();
        query << "INSERT INTO BildDaten (nummer, dateiname, daten) VALUES (" << mysqlpp::quote << r.nummer << ", "
              << mysqlpp::quote << r.dateiname << ", " << r.daten << ")";
        // The insert id becomes the tuple's id, so the export reads this row.
        ids.push_back(qlonglong(query.execute().insert_id()));
        row(set, "BildDaten", ids.back(),
            {{QStringLiteral("nummer"), QString::fromUtf8(r.nummer)},
             {QStringLiteral("dateiname"), QString::fromUtf8(r.dateiname)}});
    }
    // A row added twice (a picture data row shared by two pictures) is written once.
    row(set, "BildDaten", ids.front(), {{QStringLiteral("nummer"), QStringLiteral("12")},
                                        {QStringLiteral("dateiname"), QStringLiteral("Brücke.jpg")}});
    // Exporting into the subdirectory d shows that nothing lands above it, such as a file for
    // "../../evil.jpg".
    const QString sub = dir.filePath(QStringLiteral("d"));
    ASSERT_TRUE(QDir().mkpath(sub));
    CSVDataExporter exporter;
    exporter.exportToFile(ctx.get(), sub + QStringLiteral("/export.csv"), &set);
    const QStringList data = linesOf(lines(readAll(sub + QStringLiteral("/export.csv"))), QStringLiteral("Daten;"));

    QStringList tokens;
    for (const QString &line : data)
        tokens.append(line.section(QLatin1Char(';'), -1));
    // 12_bruecke.JPG would differ from 12_Bruecke.jpg only in case, so the row id goes before the
    // suffix: with id 42 it would be 12_bruecke_42.JPG.
    const QString collided = QStringLiteral("12_bruecke_") + QString::number(ids[2]) + QStringLiteral(".JPG");
    // Six tokens for seven tuples: the repeated first row is written once; rows 13 and 14 give
    // empty tokens.
    EXPECT_EQ(tokens, (QStringList{QStringLiteral("12_Bruecke.jpg"), QStringLiteral("12_evil.jpg"), collided, QString(),
                                   QString(), QStringLiteral("15_x_y.jpg")}));
    EXPECT_EQ(readAll(sub + QStringLiteral("/12_Bruecke.jpg")), QByteArray("\xFF\xD8\x00\x01\x20\x42\x72\x75\x65\x63", 10));
    EXPECT_EQ(readAll(sub + QStringLiteral("/12_evil.jpg")), QByteArray("boese"));
    EXPECT_EQ(readAll(sub + QLatin1Char('/') + collided), QByteArray("anders"));
    // Only the four picture files and the CSV: the empty and the NULL BLOB leave no file.
    EXPECT_EQ(entries(sub), (QStringList{QStringLiteral("12_Bruecke.jpg"), collided, QStringLiteral("12_evil.jpg"),
                                         QStringLiteral("15_x_y.jpg"), QStringLiteral("export.csv")}));
    // The parent holds only d, so the ".." parts of the second name did not lead out of the export
    // directory.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("d")});
}

// Tuples are written in the order of the data set, a missing id included; whole tables come in
// ascending id order.
TEST_F(CsvExportTest, RowsFollowTheDataSetOrWholeTablesTheirIds)
{
    keep("ExternerJuror");
    keep("StatistikData");
    // Emptying both tables makes the counts exact; StatistikData stays empty to test a whole table
    // with no rows.
    sql("DELETE FROM ExternerJuror");
    sql("DELETE FROM StatistikData");
    sql("INSERT INTO ExternerJuror (id, nummer) VALUES (7, 'sieben'), (3, 'drei'), (5, 'fuenf')");
    DataSet byRows;
    // 99999 has no row; it stays in the set to show what a missing row writes.
    for (qlonglong id : {7, 99999, 3, 5})
        row(byRows, "ExternerJuror", id);
    QStringList csv = exportLines(byRows);
    QStringList numbers;
    // The missing row's line ends after "Daten;ExternerJuror", so its last token is the table name
    // itself.
    for (const QString &line : linesOf(csv, QStringLiteral("Daten;ExternerJuror")))
        numbers.append(line.section(QLatin1Char(';'), -1));
    // A row gone from the database gets no values: its line holds the fixed columns only.
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("sieben"), QStringLiteral("ExternerJuror"), QStringLiteral("drei"),
                                    QStringLiteral("fuenf")}));

    DataSet whole;
    whole.addCompleteEntity(QStringLiteral("ExternerJuror"));
    whole.addCompleteEntity(QStringLiteral("StatistikData"));
    csv = exportLines(whole);
    numbers.clear();
    for (const QString &line : linesOf(csv, QStringLiteral("Daten;ExternerJuror;")))
        numbers.append(line.section(QLatin1Char(';'), -1));
    // Ids 3, 5, 7 give drei, fuenf, sieben, though the rows were inserted as 7, 3, 5.
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("drei"), QStringLiteral("fuenf"), QStringLiteral("sieben")}));
    // An empty whole table still writes its schema line but no data line.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Schema;StatistikData;")).size(), 1);
    EXPECT_TRUE(linesOf(csv, QStringLiteral("Daten;StatistikData;")).isEmpty());
}

// Adds every non-abstract entity as a whole table plus two tuples with deep reference chains; each
// table must be read and give its block.
TEST_F(CsvExportTest, EveryTableTakesItsStatements)
{
    // The deepest key chains (Durchgang, EinzelWertung) join many tables in one statement.
    keep("Durchgang");
    keep("EinzelWertung");
    keep("Wertung");
    // Wertung and Durchgang refer to each other, so Wertung gets its durchgang by an update once
    // both rows exist.
    const qlonglong wertung = insert("INSERT INTO Wertung (bewertung) VALUES (7)");
    const qlonglong durchgang = insert("INSERT INTO Durchgang (aktuelleWertung) VALUES (" + str(wertung) + ")");
    sql("UPDATE Wertung SET durchgang = " + str(durchgang) + " WHERE id = " + str(wertung));
    const qlonglong einzel = insert("INSERT INTO EinzelWertung (wertung) VALUES (" + str(wertung) + ")");
    DataSet set;
    row(set, "Durchgang", durchgang);
    row(set, "EinzelWertung", einzel);
    for (EntityDescription *entity : ctx->getDataModelDescription()->getEntities())
        if (!entity->isAbstract())
            set.addCompleteEntity(entity->getDbName());
    const QStringList csv = exportLines(set);
    // One schema line per block; 33 is the number of blocks this data model gives.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Schema;")).size(), 33);
    // Durchgang was added both as a tuple and whole; its line count equals the table's row count,
    // so the tuple row is not written twice.
    EXPECT_EQ(linesOf(csv, QStringLiteral("Daten;Durchgang;")).size(), count("SELECT COUNT(*) FROM Durchgang"));
}

// Lowers max_allowed_packet to 65536 bytes and exports 7000 clubs by id, so the id list must be
// split over several statements, counted in the query log.
TEST_F(CsvExportTest, IdListsStayUnderThePacketLimit)
{
    keep("Verein");
    keep("QueryLogSettings");
    queryLogSettings("(NULL, NULL, FALSE, TRUE)");
    // The old limit is kept so it can be restored after the export, whether it fails or not.
    const qlonglong previous = count("SELECT @@GLOBAL.max_allowed_packet");
    sql("SET GLOBAL max_allowed_packet = 65536");
    // seq_1_to_7000 is a MariaDB sequence table yielding 1 to 7000, giving ids 1000000001 to
    // 1000007000 and numbers P-1 to P-7000.
    sql("INSERT INTO Verein (id, vereinsNummerKomplett) SELECT 1000000000 + seq, CONCAT('P-', seq) FROM "
        "seq_1_to_7000");
    // A global max_allowed_packet applies to new connections, so a context opened after the change
    // runs under the lowered limit.
    std::unique_ptr<DatabaseContext> lowered = openRoot();
    DataSet set;
    // Ids are added in descending order; P-7000 first and P-1 last shows the split keeps the set's
    // order.
    for (qlonglong n = 7000; n >= 1; --n)
        row(set, "Verein", 1000000000 + n);
    CSVDataExporter exporter;
    std::optional<QString> failed;
    // The exception is caught, not passed on, so the packet limit is restored before any assertion
    // can end the test.
    try {
        exporter.exportToFile(lowered.get(), path("export.csv"), &set);
    } catch (const PersistenceException &e) {
        failed = e.getText();
    }
    sql("SET GLOBAL max_allowed_packet = " + str(previous));
    ASSERT_FALSE(failed) << failed->toStdString();
    const QStringList data = linesOf(lines(readAll(path("export.csv"))), QStringLiteral("Daten;Verein;"));
    ASSERT_EQ(data.size(), 7000);
    EXPECT_TRUE(data.first().contains(QStringLiteral(";P-7000;")));
    EXPECT_TRUE(data.last().contains(QStringLiteral(";P-1;")));
    // 7000 ids of eleven bytes: more than one statement, each under the limit.
    const qlonglong statements = count("SELECT COUNT(*) FROM QueryLog WHERE location = 'AttributePathController' "
                                       "AND session = " + str(lowered->getSession()->getId()));
    // An id of ten digits plus a comma is 11 bytes; 7000 × 11 = 77000 exceeds 65536, so at least
    // two statements are needed, and three at most allows slack per statement.
    EXPECT_GE(statements, 2);
    EXPECT_LE(statements, 3);
}

// With these options only the listed attribute paths are written: a line of display names and a
// line of values, with no version or schema lines.
TEST_F(CsvExportTest, ListFormatAndEmptyExports)
{
    keep("ExternerJuror");
    sql("DELETE FROM ExternerJuror");
    sql("INSERT INTO ExternerJuror (id, nummer, vorname) VALUES (3, 'drei', 'Ida')");
    // The display name "Vor;name" holds ';', so the header token is quoted like any value.
    ExportAttributePath nummer({QStringLiteral("nummer")}, QStringLiteral("Nummer"));
    ExportAttributePath vorname({QStringLiteral("vorname")}, QStringLiteral("Vor;name"));
    ExportOptions options(false, false, false, true,
                          {{QStringLiteral("ExternerJuror"), {&vorname, &nummer}}});
    DataSet set;
    row(set, "ExternerJuror", 3);
    EXPECT_EQ(exportLines(set, &options), (QStringList{QStringLiteral("\"Vor;name\";Nummer"),
                                                       QStringLiteral("Ida;drei")}));
    // umask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(path("export.csv")).constData(), &status), 0);
    // The file gets 0666 less the umask bits, e.g. 0644 under umask 022.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);

    // Nothing to write: the file is empty, not even a byte-order mark.
    DataSet empty;
    // The empty set replaces the earlier file with an empty one.
    exportLines(empty, &options);
    EXPECT_EQ(QFileInfo(path("export.csv")).size(), 0);
}

// Failures while creating a BLOB file, reading the data model information, reading the values and
// opening the target must each leave the earlier export.csv and no stray files.
TEST_F(CsvExportTest, AFailedExportLeavesTheEarlierFile)
{
    keep("BildDaten");
    const qlonglong daten = insert("INSERT INTO BildDaten (nummer, dateiname, daten) VALUES ('12', 'a.jpg', 'xyz')");
    // An earlier export whose content must survive every failed attempt below.
    ASSERT_TRUE(writeAll(path("export.csv"), "frueher\n"));
    // The picture's file cannot be made: a folder has its name.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("12_a.jpg")));
    DataSet set;
    row(set, "BildDaten", daten, {{QStringLiteral("nummer"), QStringLiteral("12")},
                                  {QStringLiteral("dateiname"), QStringLiteral("a.jpg")}});
    std::optional<Exception> thrown;
    try {
        // The exception's text names the full path of the picture file that could not be opened.
        CSVDataExporter().exportToFile(ctx.get(), path("export.csv"), &set);
    } catch (const Exception &e) {
        thrown = e;
    }
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->getTitle(), QStringLiteral("Kann Datei nicht oeffnen"));
    EXPECT_EQ(thrown->getText(), QStringLiteral("Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.")
                                     .arg(path("12_a.jpg")));
    // The earlier content is intact, and only the blocking folder and export.csv remain.
    EXPECT_EQ(readAll(path("export.csv")), QByteArray("frueher\n"));
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("12_a.jpg"), QStringLiteral("export.csv")}));

    // A broken data-model row, and a database error while the values are read.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("12_a.jpg")));
    keep("DataModelInfo");
    keep("ExternerJuror");
    // A second DataModelInfo row is refused with the title checked below.
    sql("INSERT INTO DataModelInfo (version, generatorVersion) VALUES ('1.37', '0.8')");
    try {
        CSVDataExporter().exportToFile(ctx.get(), path("export.csv"), &set);
        // Reached only if no exception was thrown.
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.getTitle(), QStringLiteral("Datenmodell-Information fehlerhaft"));
    }
    // Deletes every DataModelInfo row but the one whose id is the lowest in the saved schema,
    // leaving a single model row.
    sql("DELETE FROM DataModelInfo WHERE id <> (SELECT MIN(id) FROM mirol_test_saved.DataModelInfo)");
    DataSet jurors;
    jurors.addCompleteEntity(QStringLiteral("ExternerJuror"));
    // Renaming a column the export selects makes reading the values fail in the database.
    sql("ALTER TABLE ExternerJuror RENAME COLUMN nummer TO nummer_weg");
    bool failed = false;
    try {
        // Standard output is captured during the failing export and discarded afterwards.
        testing::internal::CaptureStdout();
        CSVDataExporter().exportToFile(ctx.get(), path("export.csv"), &jurors);
    } catch (const PersistenceException &e) {
        failed = e.getTitle() == QStringLiteral("Interner Datenbankfehler");
    }
    testing::internal::GetCapturedStdout();
    // The column is renamed back before the assertions, so a failed expectation does not leave the
    // table changed.
    sql("ALTER TABLE ExternerJuror RENAME COLUMN nummer_weg TO nummer");
    EXPECT_TRUE(failed);
    EXPECT_EQ(readAll(path("export.csv")), QByteArray("frueher\n"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("export.csv")});

    // A directory that cannot take the file at all.
    try {
        // The directory "fehlt" does not exist, so the target file cannot be opened.
        CSVDataExporter().exportToFile(ctx.get(), path("fehlt/export.csv"), &set);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.getTitle(), QStringLiteral("Kann Datei nicht oeffnen"));
    }
}

// A block whose column B holds nested blocks writes one header line per nesting level, then its
// data rows by row index.
TEST_F(CsvExportTest, NestedHeaderLines)
{
    // A plain column A, a block column B over B1{B11, B12} and B2{B21}, a plain column C.
    ExportBlock block;
    // A data column with values at the given row indices and no attribute path.
    auto data = [](const char *header, std::map<int, QString> values = {}) {
        auto *column = new DataExportColumn(QString::fromLatin1(header), nullptr);
        for (auto &v : values)
            column->setValue(v.first, v.second);
        return column;
    };
    // A block column whose inner block takes the given columns; an unnamed column would be keyed
    // by its address.
    auto nested = [](const char *header, std::vector<ExportColumn *> columns) {
        auto *column = new BlockExportColumn(QString::fromLatin1(header));
        column->setBlock(new ExportBlock());
        for (ExportColumn *c : columns)
            column->getBlock()->addColumn(c->getName().isEmpty() ? QString::number(quintptr(c)) : c->getName(), c);
        return column;
    };
    block.addColumn(QStringLiteral("A"), data("A", {{0, QStringLiteral("a0")}}));
    block.addColumn(QStringLiteral("B"),
                    nested("B", {nested("B1", {data("B11"), data("B12", {{1, QStringLiteral("x")}})}),
                                 nested("B2", {data("B21", {{0, QStringLiteral("y")}})})}));
    block.addColumn(QStringLiteral("C"), data("C", {{1, QStringLiteral("c1")}}));
    // setPosition from row 0, column 0 returns 5, the number of leaf columns: A, B11, B12, B21 and
    // C.
    EXPECT_EQ(block.setPosition(ctx.get(), 0, 0), 5);
    // getRow then gives 2, the row of the deepest header line, where B11, B12 and B21 stand.
    EXPECT_EQ(block.getRow(), 2);

    QString text;
    QTextStream stream(&text);
    CSVDataExporter exporter;
    exporter.writeBlock(ctx.get(), &block, &stream, nullptr);
    // B spans its three leaves and B1 its two; A and C stand only on the first header line. Data
    // row 0 holds a0 and y under B21, row 1 holds x under B12 and c1.
    EXPECT_EQ(text, QStringLiteral("A;B;;;C\n;B1;;B2\n;B11;B12;B21\na0;;;y\n;;x;;c1\n"));
}

namespace {

// Writes one picture data row in the full format, as the export strategies do, and notes the mode
// of the directory it writes into; or fails with an Exception of its own.
class PictureExport : public ExportCallStrategy
{
public:
    PictureExport(qlonglong id, bool fail) : id(id), fail(fail) {}
    void execute(DatabaseContext *ctx, QString fileName) override
    {
        struct stat status;
        const QString folder = QFileInfo(fileName).absolutePath();
        // The mode is read before anything is written, so it shows how the caller made the folder;
        // a failed stat leaves 0.
        if (::stat(QFile::encodeName(folder).constData(), &status) == 0)
            folderMode = status.st_mode & 07777;
        writtenTo = fileName;
        // The failing branch first writes a partial file, which the caller must not keep.
        if (fail) {
            ASSERT_TRUE(writeAll(fileName, "halb"));
            // Category, location, level, title and text, in that order, each checked after the
            // call.
            throw Exception(QStringLiteral("Kat"), QStringLiteral("Ort"), 7, QStringLiteral("Titel"),
                            QStringLiteral("Es ging schief."));
        }
        DataSet set;
        set.addTuple(QStringLiteral("BildDaten"),
                     new DataTuple(QStringLiteral("BildDaten"),
                                   {{QStringLiteral("nummer"), QStringLiteral("12")},
                                    {QStringLiteral("dateiname"), QStringLiteral("a.jpg")}},
                                   id));
        // A full-format export of the one row, which also writes 12_a.jpg beside fileName.
        CSVDataExporter().exportToFile(ctx, fileName, &set);
    }
    qlonglong id;
    bool fail;
    // Stays 0 until a stat in execute succeeds.
    mode_t folderMode = 0;
    QString writtenTo;
};

} // namespace

// exportToChosenFile runs the strategy into a temporary folder and packs the files into a zip
// beside the chosen name; a .csv name is exported directly.
TEST_F(CsvExportTest, ExportIntoAnArchiveBesideTheChosenFile)
{
    keep("BildDaten");
    const qlonglong daten = insert("INSERT INTO BildDaten (nummer, dateiname, daten) VALUES ('12', 'a.jpg', 'xyz')");
    const QString d = dir.path();
    PictureExport good(daten, false);
    // The chosen name Mitglieder.2011.zip yields Mitglieder.zip and, inside it, Mitglieder.csv:
    // the part after the first dot is dropped.
    const QVariant seconds =
        ArchiveHelper::exportToChosenFile(ctx.get(), &good, d + QStringLiteral("/Mitglieder.2011.zip"));
    EXPECT_EQ(seconds.typeId(), QMetaType::Int);
    // The temporary folder is created with mode 0700.
    EXPECT_EQ(good.folderMode, mode_t(0700));
    // The strategy writes into a folder named tmp, eight digits, underscore, six digits, under the
    // base name with .csv.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/tmp\\d{8}_\\d{6}/Mitglieder\\.csv$")).match(good.writtenTo).hasMatch())
        << good.writtenTo.toStdString();
    // Only the zip remains; the temporary folder is gone.
    EXPECT_EQ(entries(d), QStringList{QStringLiteral("Mitglieder.zip")});
    // The chosen file's folder becomes the context's import/export directory.
    EXPECT_EQ(ctx->getImportExportDirectory().absolutePath(), QDir(d).absolutePath());
    const auto packed = ziptest::readZip(d + QStringLiteral("/Mitglieder.zip"));
    // Two entries, the picture first and the CSV second.
    ASSERT_EQ(packed.size(), 2u);
    EXPECT_EQ(packed[0].first, QStringLiteral("12_a.jpg"));
    EXPECT_EQ(packed[0].second, QByteArray("xyz"));
    EXPECT_EQ(packed[1].first, QStringLiteral("Mitglieder.csv"));
    EXPECT_TRUE(packed[1].second.startsWith("\xEF\xBB\xBF" "DatenmodellVersion;1.37\n"));

    // A failing strategy: its message framed, the earlier archive untouched, nothing left over.
    const QByteArray earlier = readAll(d + QStringLiteral("/Mitglieder.zip"));
    PictureExport bad(daten, true);
    const QString chosen = d + QStringLiteral("/Mitglieder.zip");
    std::optional<Exception> thrown;
    try {
        ArchiveHelper::exportToChosenFile(ctx.get(), &bad, chosen);
    } catch (const Exception &e) {
        thrown = e;
    }
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->getTitle(), QStringLiteral("Titel"));
    EXPECT_EQ(thrown->getCategory(), QStringLiteral("Kat"));
    EXPECT_EQ(thrown->getLocation(), QStringLiteral("Ort"));
    EXPECT_EQ(thrown->getLevel(), 7);
    // The strategy's text is framed by the chosen path and a closing request; title, category,
    // location and level pass through unchanged.
    EXPECT_EQ(thrown->getText(), QStringLiteral("Fehler beim Exportieren in die Datei ") + chosen
                                     + QStringLiteral(": \n\nEs ging schief.\n\nDaher konnten die Daten NICHT "
                                                      "exportiert werden.Bitte beheben Sie den Fehler und versuchen "
                                                      "Sie es nochmals."));
    // The earlier archive is unchanged byte for byte and the partial file is not left.
    EXPECT_EQ(readAll(chosen), earlier);
    EXPECT_EQ(entries(d), QStringList{QStringLiteral("Mitglieder.zip")});

    // Umlauts leave the names; the suffix decides, case-sensitively.
    ArchiveHelper::exportToChosenFile(ctx.get(), &good, d + QStringLiteral("/Prüfung.zip"));
    EXPECT_EQ(ziptest::readZip(d + QStringLiteral("/Pruefung.zip")).at(1).first, QStringLiteral("Pruefung.csv"));
    // The directory is reset so the next check shows it is set even when the export is refused.
    ctx->setImportExportDirectory(QDir());
    std::optional<Exception> refused;
    try {
        // The suffix is matched case-sensitively, so ".CSV" is refused.
        ArchiveHelper::exportToChosenFile(ctx.get(), &good, d + QStringLiteral("/sub/Liste.CSV"));
    } catch (const Exception &e) {
        refused = e;
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->getTitle(), QStringLiteral("Dateiformat nicht unterstuetzt"));
    // Though refused, the folder of the chosen name, d/sub, is stored.
    EXPECT_EQ(ctx->getImportExportDirectory().absolutePath(), d + QStringLiteral("/sub"));

    // A CSV file: the strategy's own message.
    try {
        // For a .csv name the strategy's exception arrives unframed.
        ArchiveHelper::exportToChosenFile(ctx.get(), &bad, d + QStringLiteral("/Liste.csv"));
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.getText(), QStringLiteral("Es ging schief."));
    }
}

// Tracing each token through the token table must not change the output; only the write time line
// may differ.
TEST_F(CsvExportTest, TracingEveryTokenWritesTheSameBytes)
{
    keep("ExternerJuror");
    sql("DELETE FROM ExternerJuror");
    // Row 7 holds a number needing quotes, a NULL vorname and an empty nachname; with 99999
    // missing, every kind of token is traced.
    sql("INSERT INTO ExternerJuror (id, nummer, vorname, nachname) VALUES (7, 'x;\"y\"', NULL, ''), (3, 'drei', "
        "'Ida', NULL)");
    DataSet set;
    for (qlonglong id : {7, 99999, 3})
        row(set, "ExternerJuror", id);
    const QStringList plain = exportLines(set);

    // Every token through the token table, each logged on standard output.
    eventLogSettings("(NULL, 'DataExportColumn', 1, '>=', TRUE, FALSE)");
    // The context is opened again after the settings change, so the export runs under them.
    ctx = openRoot();
    testing::internal::CaptureStdout();
    const QStringList traced = exportLines(set);
    const std::string out = testing::internal::GetCapturedStdout();
    // The log must report the token drei at row 3.
    EXPECT_NE(out.find("calculateContents: Setting token drei for row/column 3/"), std::string::npos);
    ASSERT_EQ(plain.size(), traced.size());
    for (int i = 0; i < plain.size(); ++i) {
        // GeschriebenAm carries the write time, which differs between the two runs.
        if (!plain[i].startsWith(QStringLiteral("GeschriebenAm;"))) {
            EXPECT_EQ(plain[i], traced[i]);
        }
    }
}

// Exports four whole tables once streamed and once through the token table, and requires identical
// lines.
TEST_F(CsvExportTest, WholeTablesStreamedToTheBytesOfTheGeneralWay)
{
    // Every kind of value a table written whole carries: texts with quotes, separators, line
    // feeds, umlauts and a NUL, empty and NULL texts, dates, time stamps, booleans, numbers,
    // references by their keys and references to nothing.
    keep("Verein");
    keep("Mitglied");
    keep("Session");
    keep("Durchgang");
    sql("DELETE FROM Mitglied");
    sql("DELETE FROM Verein");
    const qlonglong verein = insert("INSERT INTO Verein (vereinsNummerKomplett, name, inaktiv, plz, staat) VALUES "
                                    "('V-1', 'Fotoklub \"Linse\"; Graz', 1, '', 1201)");
    insert("INSERT INTO Verein (vereinsNummerKomplett, name, inaktiv, dachverband) VALUES ('V-2', 'Grün\\nWeiß', 0, " +
           str(verein) + ")");
    // CHAR(0) puts a NUL byte inside the number; dachverband 99999 refers to no row.
    insert("INSERT INTO Verein (vereinsNummerKomplett, name, dachverband) VALUES (CONCAT('N', CHAR(0), 'UL'), NULL, "
           "99999)");
    insert("INSERT INTO Mitglied (datumGeburt, datumEintritt, vorname, verein, mitgliedsArt) VALUES ('1961-03-05', "
           "'2001-12-31', 'Ida', " + str(verein) + ", 1101), ('0999-01-02', NULL, 'x;y\\\\', NULL, NULL)");
    insert("INSERT INTO Session (start_tist, benutzername) VALUES ('2015-03-07 09:05:01', 'eva')");
    // A fraction, a very large number and a negative one.
    insert("INSERT INTO Durchgang (minRang, maxRang, positionInDerJurierung, art) VALUES (0.1, 1e20, -3, 301)");
    DataSet set;
    for (const char *table : {"Verein", "Mitglied", "Session", "Durchgang"})
        set.addCompleteEntity(QString::fromLatin1(table));
    // With every token traced the block goes through its columns and the token table.
    eventLogSettings("(NULL, 'DataExportColumn', 1, '>=', FALSE, FALSE)");
    // The traced context is opened here but used only for the second export.
    std::unique_ptr<DatabaseContext> traced = openRoot();
    // Left with eva's row only after both contexts are open, the Session table is the same for the
    // two exports.
    sql("DELETE FROM Session WHERE benutzername <> 'eva'");
    const QStringList streamed = exportLines(set);
    ASSERT_GT(streamed.size(), 10);
    // The traced context replaces ctx, so the second exportLines goes through the token table.
    ctx = std::move(traced);
    const QStringList general = exportLines(set);
    ASSERT_EQ(streamed.size(), general.size()) << streamed.join(QLatin1Char('\n')).toStdString() << "\n----\n"
                                               << general.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < streamed.size(); ++i)
        if (!streamed[i].startsWith(QStringLiteral("GeschriebenAm;")))
            EXPECT_EQ(streamed[i], general[i]);
    // The name with quotes and ';' is quoted and escaped; staat 1201 appears as its two key
    // tokens, Staat and AT.
    EXPECT_TRUE(streamed.contains(QStringLiteral("Daten;Verein;;V-1;\"Fotoklub \\\"Linse\\\"; Graz\";true;;;;Staat;AT;;;")))
        << streamed.join(QLatin1Char('\n')).toStdString();
}
