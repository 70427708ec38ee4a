// Files as users bring them: saved in another encoding, with long fields of quotes and separators.
#include "ExportHelper.h"
#include "ImportTestSupport.h"
#include "Verein.h"
#include "VereinController.h"

#include <algorithm>
#include <gtest/gtest.h>

using ImportFilesTest = ImportDbTest;

namespace {

const QByteArray kClubSchema = "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n";

} // namespace

// Every byte must be UTF-8 unless a byte-order mark says UTF-16 or UTF-32; the first line that is
// not is named, and nothing is written.
TEST_F(ImportFilesTest, AFileNotInUtf8IsRefusedNamingItsFirstBadLine)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
        int badLine; // 0: read
    } cases[] = {
        {"umlauts and a 4-byte character", kClubSchema + "Daten;Verein;81;81;Gr\xc3\xbc\xc3\x9f" "e \xf0\x9f\x98\x80;false\n", 0},
        {"the same behind a byte-order mark", "\xef\xbb\xbf" + kClubSchema + "Daten;Verein;82;82;Gr\xc3\xbc\xc3\x9f" "e;false\n", 0},
        {"Windows-1252 umlaut", "# Vereine\n\n" + kClubSchema + "Daten;Verein;83;83;Gr\xfc\xdf" "e;false\n", 4},
        {"behind a byte-order mark, in line 1", "\xef\xbb\xbf# \xe4\n" + kClubSchema, 1},
        {"line ends of Windows", "#\r\n#\r\n" + kClubSchema + "Daten;Verein;84;84;\x80;false\r\n", 4},
        {"continuation byte alone", kClubSchema + "Daten;Verein;85;85;a\xbf;false\n", 2},
        {"overlong form of a slash", kClubSchema + "Daten;Verein;86;86;\xc0\xaf;false\n", 2},
        {"overlong form of three bytes", kClubSchema + "Daten;Verein;86;86;\xe0\x80\xaf;false\n", 2},
        {"overlong form of four bytes", kClubSchema + "Daten;Verein;86;86;\xf0\x80\x80\x80;false\n", 2},
        {"overlong four-byte form of U+FFFF", kClubSchema + "Daten;Verein;86;86;\xf0\x8f\xbf\xbf;false\n", 2},
        {"smallest four-byte character", kClubSchema + "Daten;Verein;80;80;\xf0\x90\x80\x80;false\n", 0},
        {"surrogate", kClubSchema + "Daten;Verein;87;87;\xed\xa0\x80;false\n", 2},
        {"beyond U+10FFFF", kClubSchema + "Daten;Verein;88;88;\xf4\x90\x80\x80;false\n", 2},
        {"byte that never starts a character", kClubSchema + "Daten;Verein;89;89;\xf8;false\n", 2},
        {"sequence cut by the line end", kClubSchema + "Daten;Verein;90;90;x;false\xe2\x82\n#\n", 2},
        {"sequence cut by the end of the file", kClubSchema + "Daten;Verein;90;90;x;false\n#\xe2\x82", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = checksums();
        const Outcome outcome = run(bytes(QStringLiteral("e.csv"), c.bytes));
        if (!c.badLine) {
            EXPECT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
            continue;
        }
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.title, QStringLiteral("Datei nicht im Format UTF-8"));
        EXPECT_EQ(outcome.text,
                  QStringLiteral("Die Datei ist nicht im Format UTF-8 gespeichert: Zeile %1 enthaelt Zeichen, die in "
                                 "UTF-8 nicht gueltig sind.  Bitte speichern Sie die Datei im Format UTF-8 (in einer "
                                 "Tabellenkalkulation: \"CSV UTF-8\") und importieren Sie sie dann nochmals.")
                      .arg(c.badLine));
        EXPECT_EQ(checksums(), before);
    }
    EXPECT_EQ(value("SELECT name FROM Verein WHERE vereinsNummerKomplett = '81'"), QStringLiteral("Grüße 😀"));
}

// A member export opened in a spreadsheet on Windows and saved as CSV: the same lines in
// Windows-1252, without a byte-order mark. It would overwrite the member's name and address with
// replacement characters; it is refused at the first line with an umlaut.
TEST_F(ImportFilesTest, AMemberExportSavedInWindows1252ChangesNothing)
{
    const qlonglong club = insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv, ort) "
                                  "VALUES ('31', '31', 'Fotoklub Zürich', 0, 'Zürich')");
    sql("INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, mitgliedsNummerKomplett, "
        "mitgliedsNummerSchluessel, jugend, vorname, nachname, strasse, ort, datumGeburt) VALUES (" +
        std::to_string(club) + ", 1101, '007', '31007C', '31007', 802, 'Jürgen', 'Müller', 'Hauptstraße 1', "
        "'Zürich', '1970-03-04')");
    std::unique_ptr<Verein> verein(VereinController().findById(ctx.get(), club));
    const QString exported = dir.filePath(QStringLiteral("mitglieder.csv"));
    ExportHelper::exportiereVereinsMitglieder(ctx.get(), verein.get(), exported);
    QFile in(exported);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray utf8 = in.readAll();
    ASSERT_TRUE(utf8.startsWith("\xef\xbb\xbf"));
    const QString text = QString::fromUtf8(utf8.mid(3));
    // Windows-1252 agrees with Latin-1 on every character of this file.
    for (const QChar c : text)
        ASSERT_TRUE(c.unicode() < 0x80 || (c.unicode() >= 0xa0 && c.unicode() <= 0xff)) << text.toStdString();
    const QByteArray windows = text.toLatin1();
    ASSERT_TRUE(windows.contains("J\xfcrgen"));
    int firstUmlaut = 1;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() > 0x7f; }))
            break;
        ++firstUmlaut;
    }

    const auto before = checksums();
    const Outcome outcome = run(bytes(QStringLiteral("mitglieder-windows.csv"), windows));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.title, QStringLiteral("Datei nicht im Format UTF-8"));
    EXPECT_TRUE(outcome.text.contains(QStringLiteral("Zeile %1 enthaelt Zeichen").arg(firstUmlaut)))
        << outcome.text.toStdString();
    EXPECT_EQ(checksums(), before);
    EXPECT_EQ(value("SELECT CONCAT(vorname, '|', nachname, '|', strasse) FROM Mitglied WHERE mitgliedsNummerKomplett "
                    "= '31007C'"),
              QStringLiteral("Jürgen|Müller|Hauptstraße 1"));

    // The export as written reads back with every umlaut.
    const Outcome again = run(exported);
    ASSERT_TRUE(again.ok) << again.title.toStdString() << ": " << again.text.toStdString();
    EXPECT_EQ(value("SELECT CONCAT(vorname, '|', nachname, '|', strasse) FROM Mitglied WHERE mitgliedsNummerKomplett "
                    "= '31007C'"),
              QStringLiteral("Jürgen|Müller|Hauptstraße 1"));
}

// A line may come before the schema line of its table (a file put together by hand): it is read as
// any other, and the rows are written in the file's order.
TEST_F(ImportFilesTest, ALineBeforeItsSchemaLineIsImported)
{
    const Outcome outcome = run(bytes(QStringLiteral("vorher.csv"), "Daten;Verein;91;91;Einundneunzig;false\n" +
                                                                         kClubSchema +
                                                                         "Daten;Verein;92;92;Zweiundneunzig;false\n"));
    ASSERT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
    EXPECT_EQ(value("SELECT GROUP_CONCAT(name ORDER BY id) FROM Verein WHERE vereinsNummerKomplett IN ('91', '92')"),
              QStringLiteral("Einundneunzig,Zweiundneunzig"));
}

// The word rules on fields far longer than any real value: the same words as on short ones.
TEST(ImportWords, LongFieldsOfQuotesAndSeparatorsGiveTheirWords)
{
    const QString quotes = QString(200000, QLatin1Char('"'));
    const QString separators = QStringLiteral("y;").repeated(50000);
    const struct
    {
        const char *what;
        QString line;
        std::vector<QString> words;
    } cases[] = {
        {"a letter and an even number of quotes", QStringLiteral("Daten;Verein;a") + quotes,
         {QStringLiteral("Daten"), QStringLiteral("Verein"), QStringLiteral("a")}},
        {"quotes around separators", QStringLiteral("Daten;\" x;") + separators + QStringLiteral("z \";1"),
         {QStringLiteral("Daten"), QStringLiteral(" x;") + separators + QStringLiteral("z "), QStringLiteral("1")}},
        {"escaped quotes", QStringLiteral("Daten;a\\\"b;\\\\\";\\\"") + QStringLiteral("\\\"").repeated(1000),
         {QStringLiteral("Daten"), QStringLiteral("a\"b"), QStringLiteral("\\\""),
          QStringLiteral("\"").repeated(1001)}},
        {"doubled quotes are no escape", QStringLiteral("Daten;a\"\"b;\"\"\"\""),
         {QStringLiteral("Daten"), QStringLiteral("ab"), QStringLiteral("")}},
    };
    CSVDataImporter reader;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reader.splitLineIntoTokens(1, c.line, QStringLiteral(";")), c.words);
    }
    EXPECT_EQ(CSVDataImporter::removeQuotes(QStringLiteral("\"a\\\"b\"\\\"") + quotes),
              QStringLiteral("a\\\"b\\\""));
}
