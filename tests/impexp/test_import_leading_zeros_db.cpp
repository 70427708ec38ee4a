// Club and member lists edited in a spreadsheet that read the numbers as numbers: "007" comes back
// as "7", "031" as "31", the postcode "01067" as "1067". A new row whose number is an existing one
// without its leading zeros, a new member's number of fewer than three characters and a matched
// row's text that is the stored one without its zeros are refused, every such line in one
// refusal, and nothing is written; rows matched by their keys and numbers that are really new are
// imported as before.
#include "ExportHelper.h"
#include "ImportTestSupport.h"
#include "Verein.h"
#include "VereinController.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// What a spreadsheet writes back for every cell it took for a number: the digits without their
// leading zeros.
QString asASpreadsheetSavesIt(const QString &csv)
{
    // Matches a cell of digits only that begins with one or more zeros, at the start of a line or
    // after a semicolon, and drops those zeros while keeping the separator and at least one digit.
    // The lookahead requires digits only up to the next semicolon or line end. Traced: ";007;"
    // becomes ";7;", "01067" becomes "1067" and "000" becomes "0", while "0" alone and "0031a"
    // stay as they are. MultilineOption lets ^ and $ match at every line of the file.
    static const QRegularExpression number(QStringLiteral("(^|;)0+(\\d)(?=\\d*(;|$))"),
                                           QRegularExpression::MultilineOption);
    // The copy is needed because csv is const and QString::replace changes the string it is called
    // on; the result is that changed copy.
    return QString(csv).replace(number, QStringLiteral("\\1\\2"));
}

// Schema line of a member file; member() writes its data rows in the same column order, so the two
// must change together.
const QString kMemberSchema = QStringLiteral(
    "Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;mitgliedsNummerImVerein;jugend.type.name;"
    "jugend.name;nachname\n");

QString member(const QString &club, const QString &number, const QString &name)
{
    // Member type, youth type and youth value are fixed, so rows differ only in club, number and
    // name. The multi-argument arg fills %1 to %3 in one pass, so a value holding "%2" is not
    // substituted again.
    return QStringLiteral("Daten;Mitglied;%1;Club;%2;Jugend;Nein;%3\n").arg(club, number, name);
}

// Fixture with two stored clubs and their members; expectRefused, exported, lineOf and members
// serve every test below.
class ImportLeadingZerosTest : public ImportDbTest
{
protected:
    void SetUp() override
    {
        // The base fixture runs first so that the inserts below have its database.
        ImportDbTest::SetUp();
        // Club 031 and its members as the member form stores them, club 32 beside it.
        club031 = insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv) VALUES "
                         "('031', '031', 'Fotoklub Einunddreissig', 0)");
        club32 = insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv) VALUES "
                        "('32', '32', 'Fotoklub Zweiunddreissig', 0)");
        // Both clubs get 007 and 012, so a number can exist in one club without clashing with the
        // same number in the other.
        for (const auto &[club, number] : {std::pair{club031, "007"}, std::pair{club031, "012"},
                                           std::pair{club32, "007"}, std::pair{club32, "012"}})
            storeMember(club, number);
    }

    // A member row of club 031 or 32 with that club-internal number, as it is stored.
    void storeMember(qlonglong club, const std::string &number)
    {
        // Any club other than club031 is written with "32", so this helper fits only the two clubs
        // of SetUp.
        const std::string vereinsNummer = club == club031 ? "031" : "32";
        // The full number is club number, member number and "C", and the key is club and member
        // number. For club031 and "007" that gives "031007C" and "031007"; for club32 and "7" it
        // gives "327C" and "327". The tests' file lines repeat the surname "Nachname <number>" so
        // that only the column under test differs.
        sql("INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, mitgliedsNummerKomplett, "
            "mitgliedsNummerSchluessel, jugend, vorname, nachname) VALUES (" + std::to_string(club) +
            ", 1101, '" + number + "', '" + vereinsNummer + number + "C', '" + vereinsNummer + number +
            "', 802, 'Vorname', 'Nachname " + number + "')");
    }

    // The file is refused with the title and text, and nothing is written.
    void expectRefused(const QString &csv, const QString &title, const QString &text)
    {
        // Checksums are taken before the run; equal checksums afterwards are how the test shows
        // that nothing was written.
        const auto before = checksums();
        const Outcome outcome = run(file(QStringLiteral("tabelle.csv"), csv));
        EXPECT_FALSE(outcome.ok);
        // Comparing std::string makes a failing expectation print both texts in full.
        EXPECT_EQ(outcome.title.toStdString(), title.toStdString());
        EXPECT_EQ(outcome.text.toStdString(), text.toStdString());
        EXPECT_EQ(checksums(), before);
    }

    // Writes the club with its members (withClub) or only its members to export.csv in the test
    // directory. It returns the file as text, the form a user would open in a spreadsheet.
    QString exported(qlonglong club, bool withClub)
    {
        std::unique_ptr<Verein> verein(VereinController().findById(ctx.get(), club));
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        if (withClub)
            ExportHelper::exportiereVerein(ctx.get(), verein.get(), path);
        else
            ExportHelper::exportiereVereinsMitglieder(ctx.get(), verein.get(), path);
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        // The first three bytes are dropped before decoding, so the returned text starts with what
        // asASpreadsheetSavesIt and lineOf treat as the first line.
        return QString::fromUtf8(in.readAll().mid(3));
    }

    // The line of the file that holds the text.
    static int lineOf(const QString &csv, const QString &text)
    {
        // Lines count from 1, like the refusal's "Zeile" numbers. The first line holding the text
        // wins and 0 means no line does; ";7;" on the fifth line gives 5.
        const QStringList lines = csv.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i + 1;
        return 0;
    }

    // Counts one club's members; the success test compares this count before and after each
    // import.
    qlonglong members(qlonglong club) { return count("SELECT COUNT(*) FROM Mitglied WHERE verein = " + std::to_string(club)); }

    // Set in SetUp to the keys of the two clubs; zero only before that.
    qlonglong club031 = 0;
    qlonglong club32 = 0;
};

// Appended after the listed lines whenever a shortened value is blamed on a spreadsheet; the
// reference test reuses its part from "Bitte" on.
const QString kCause = QStringLiteral(
    "\n\nWahrscheinlich hat eine Tabellenkalkulation die fuehrenden Nullen entfernt, weil sie die Werte als Zahlen "
    "gelesen hat.  Bitte oeffnen Sie die exportierte Datei noch einmal und legen Sie im Import-Dialog der "
    "Tabellenkalkulation alle Spalten als Text fest, bevor Sie sie bearbeiten und speichern: Dann behalten Werte wie "
    "007, 031 und 01067 ihre Nullen.  Tippen Sie eine Nummer in eine Zelle, die nicht als Text festgelegt ist, so "
    "setzen Sie einen Apostroph davor ('031).");

// Where the file's value is the longer one: the stored row lost its zeros, the form corrects it.
QString storedShorter(const char *form)
{
    // Used instead of, or after, kCause when the file's value is the longer one. The form argument
    // names where the stored value is corrected: kMemberForm or kClubForm.
    return QStringLiteral("\n\nWo die Datei den laengeren Wert hat, fehlen dem Wert auf der Datenbank fuehrende "
                          "Nullen, wahrscheinlich seit einem frueheren Import.  Korrigieren Sie ihn %1, danach laesst "
                          "sich die Datei importieren.")
        .arg(QLatin1String(form));
}
const char *const kMemberForm = "im Formular \"Mitglied bearbeiten\" der Mitgliederverwaltung";
const char *const kClubForm = "im Formular \"Verein bearbeiten\"";

// What the member form makes of a club-internal number of one or two characters.
QString tooShort(int line, const QString &number)
{
    return QStringLiteral("Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch eine Mitgliedsnummer im Verein hat "
                          "mindestens drei Stellen: Mit ihren fuehrenden Nullen lautet sie %3.")
        .arg(line)
        .arg(number, QString(3 - number.size(), QLatin1Char('0')) + number);
}

QString storedMember(int line, const QString &number, const QString &stored)
{
    // %3 occurs twice, and the two-string arg fills both places with stored; number "7" with
    // stored "007" names 007 twice.
    return QStringLiteral("Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch sein Verein hat auf der Datenbank "
                          "schon ein Mitglied mit der Nummer %3.  Auf drei Stellen aufgefuellt ist das dieselbe Nummer "
                          "%3.")
        .arg(line)
        .arg(number, stored);
}

// The lines after the first, in a few words each.
const QString kMore = QStringLiteral("Weitere Werte ohne ihre fuehrenden Nullen:");

QString brief(int line, const char *column, const QString &value, const QString &stored)
{
    // The line number goes through QString::number because this arg overload takes only strings.
    return QStringLiteral("Zeile %1, %2: %3 statt %4").arg(QString::number(line), QLatin1String(column), value, stored);
}

} // namespace

// Every shortened line of the file is named in one refusal: the first in a sentence, up to nineteen
// more in a few words, and how many are left.
TEST_F(ImportLeadingZerosTest, ANumberThatLostItsLeadingZerosIsRefusedWithEveryLine)
{
    // The club's export passes through the spreadsheet, so the club row's "031;031" must now read
    // "31;31". The assertion stops the test if the export or the shortening did not produce that.
    const QString clubFile = asASpreadsheetSavesIt(exported(club031, true));
    ASSERT_TRUE(clubFile.contains(QStringLiteral("Daten;Verein;31;31;Fotoklub Einunddreissig"))) << clubFile.toStdString();
    // Only the members of club 32 are exported here, and its 007 must have become 7.
    const QString memberFile = asASpreadsheetSavesIt(exported(club32, false));
    ASSERT_TRUE(memberFile.contains(QStringLiteral(";7;"))) << memberFile.toStdString();
    const QString members32 = metaLines() + kMemberSchema;
    const QString clubSchema = QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n");
    QString twentyOne = members32;
    QStringList twentyListed{tooShort(5, QStringLiteral("13")), kMore};
    for (int n = 13; n <= 33; ++n) {
        twentyOne += member(QStringLiteral("32"), QString::number(n), QStringLiteral("x"));
        if (n > 13 && n < 33)
            twentyListed << brief(n - 8, "mitgliedsNummerImVerein", QString::number(n), QStringLiteral("0%1").arg(n));
    }
    // Twenty lines are the most one refusal lists; the rest are only counted.
    twentyListed << QStringLiteral("und 1 weitere");
    const QString clubs = QStringLiteral("Vereinsnummer ohne fuehrende Nullen");
    const QString members = QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen");
    // Each case is a file, the title it must be refused with, the refusal's lines in order and the
    // cause appended after them.
    const struct
    {
        const char *what;
        QString csv;
        QString title;
        QStringList lines; // the refusal's lines, the cause after them
        // Most cases blame a spreadsheet; those where the stored value is the shorter one pass
        // storedShorter instead.
        QString cause = kCause;
    } cases[] = {
        {"the club's export with every number shortened", clubFile, QStringLiteral("Werte ohne fuehrende Nullen"),
         // By line: the export writes the members before their club.
         {tooShort(lineOf(clubFile, QStringLiteral(";7;")), QStringLiteral("7")), kMore,
          brief(lineOf(clubFile, QStringLiteral(";12;")), "mitgliedsNummerImVerein", QStringLiteral("12"),
                QStringLiteral("012")),
          brief(lineOf(clubFile, QStringLiteral("Daten;Verein;")), "vereinsNummerKomplett", QStringLiteral("31"),
                QStringLiteral("031"))}},
        {"a club with two zeros more", metaLines() + clubSchema + QStringLiteral("Daten;Verein;0031;0031;Neu;false\n"),
         clubs,
         {QStringLiteral("Zeile 5: Der Verein mit der Nummer 0031 ist neu, doch auf der Datenbank gibt es schon den "
                         "Verein mit der Nummer 031.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.")},
         storedShorter(kClubForm)},
        {"two new clubs of one number",
         metaLines() + clubSchema +
             QStringLiteral("Daten;Verein;40;40;Vierzig;false\nDaten;Verein;040;040;Auch vierzig;false\n"),
         clubs,
         {QStringLiteral("Zeile 6: Der Verein mit der Nummer 040 ist neu, doch in Zeile 5 steht schon ein neuer Verein "
                         "mit der Nummer 40.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.")}},
        {"the members' export with the member numbers shortened", memberFile, members,
         {storedMember(lineOf(memberFile, QStringLiteral(";7;")), QStringLiteral("7"), QStringLiteral("007")), kMore,
          brief(lineOf(memberFile, QStringLiteral(";12;")), "mitgliedsNummerImVerein", QStringLiteral("12"),
                QStringLiteral("012"))}},
        {"one zero of two dropped", members32 + member(QStringLiteral("32"), QStringLiteral("07"), QStringLiteral("x")),
         members, {storedMember(5, QStringLiteral("07"), QStringLiteral("007"))}},
        {"two new members of one number",
         members32 + member(QStringLiteral("32"), QStringLiteral("009"), QStringLiteral("x")) +
             member(QStringLiteral("32"), QStringLiteral("9"), QStringLiteral("y")),
         members,
         {QStringLiteral("Zeile 6: Das Mitglied mit der Nummer 9 ist neu, doch in Zeile 5 steht schon ein neues "
                         "Mitglied desselben Vereins mit der Nummer 009.  Auf drei Stellen aufgefuellt ist das dieselbe "
                         "Nummer 009.")}},
        {"two new members of a new club",
         metaLines() + clubSchema + QStringLiteral("Daten;Verein;41;41;x;false\n") + kMemberSchema +
             member(QStringLiteral("41"), QStringLiteral("1"), QStringLiteral("x")) +
             member(QStringLiteral("41"), QStringLiteral("01"), QStringLiteral("y")),
         members,
         {tooShort(7, QStringLiteral("1")), kMore,
          QStringLiteral("Zeile 8, mitgliedsNummerImVerein: 01 wie 1 in Zeile 7")}},
        // The member form never stores such a number: it pads it to three characters.
        {"a new member of one character",
         members32 + member(QStringLiteral("32"), QStringLiteral("8"), QStringLiteral("x")), members,
         {tooShort(5, QStringLiteral("8"))}},
        {"a new member of two characters",
         members32 + member(QStringLiteral("32"), QStringLiteral("10"), QStringLiteral("x")), members,
         {tooShort(5, QStringLiteral("10"))}},
        {"twenty-one shortened lines", twentyOne, members, twentyListed},
    };
    // SCOPED_TRACE labels failures with the case. The expected text is the lines joined by
    // newlines, with the cause directly after the last one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(c.csv, c.title, c.lines.join(QLatin1Char('\n')) + c.cause);
    }
}

// A matched row overwrites its stored values: a text that is the stored one without its leading
// zeros, or with more of them, is refused with its line, its column and both values.
TEST_F(ImportLeadingZerosTest, AStoredTextThatLostItsLeadingZerosIsRefused)
{
    // Every stored member, in both clubs, now has the postcode 01067.
    sql("UPDATE Mitglied SET plz = '01067'");
    const QString schema = QStringLiteral("Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;"
                                          "mitgliedsNummerImVerein;jugend.type.name;jugend.name;nachname;plz\n");
    // The surname "Nachname <number>" equals what storeMember stored, so a matched row differs
    // from the database only in plz.
    const auto line = [](const char *club, const char *number, const char *plz) {
        return QStringLiteral("Daten;Mitglied;%1;Club;%2;Jugend;Nein;Nachname %2;%3\n")
            .arg(QLatin1String(club), QLatin1String(number), QLatin1String(plz));
    };
    const QString title = QStringLiteral("Wert ohne fuehrende Nullen");
    // Full sentence for the first damaged line; further lines use brief, as the third case shows.
    const auto damaged = [](int line, const char *column, const char *value, const char *stored) {
        return QStringLiteral("Zeile %1: In der Spalte %2 steht %3, auf der Datenbank aber %4.  Die beiden Werte "
                              "unterscheiden sich nur in fuehrenden Nullen.")
            .arg(QString::number(line), QLatin1String(column), QLatin1String(value), QLatin1String(stored));
    };
    // A case with no lines must be imported; the others must be refused with the shared title and
    // with their lines plus cause.
    const struct
    {
        const char *what;
        QString csv;
        QStringList lines; // empty: imported
        QString cause = kCause;
    } cases[] = {
        {"a postcode saved back without its zero", metaLines() + schema + line("32", "007", "1067"),
         {damaged(5, "plz", "1067", "01067")}},
        {"a postcode with a zero more", metaLines() + schema + line("32", "007", "001067"),
         {damaged(5, "plz", "001067", "01067")}, storedShorter(kMemberForm)},
        {"the postcodes of two clubs", metaLines() + schema + line("32", "012", "1067") + line("031", "007", "1067"),
         {damaged(5, "plz", "1067", "01067"), kMore, brief(6, "plz", QStringLiteral("1067"), QStringLiteral("01067"))}},
        {"a club's own number without its zero",
         metaLines() + QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                      "Daten;Verein;31;031;Fotoklub Einunddreissig;false\n"),
         {damaged(5, "vereinsNummerLokal", "31", "031")}},
        {"another postcode", metaLines() + schema + line("32", "007", "01069"), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = checksums();
        const Outcome outcome = run(file(QStringLiteral("tabelle.csv"), c.csv));
        // A successful case writes, so its checksums are not compared.
        if (c.lines.isEmpty()) {
            EXPECT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
            continue;
        }
        EXPECT_EQ(outcome.title.toStdString(), title.toStdString());
        EXPECT_EQ(outcome.text.toStdString(), (c.lines.join(QLatin1Char('\n')) + c.cause).toStdString());
        EXPECT_EQ(checksums(), before);
    }
    // The one imported case, 01069 against 01067, differs in more than zeros; it must leave that
    // value in the row of club 32's member 007.
    EXPECT_EQ(value("SELECT plz FROM Mitglied WHERE verein = " + std::to_string(club32) +
                    " AND mitgliedsNummerImVerein = '007'"),
              QStringLiteral("01069"));
}

// An older version stored "1067", "32" or "5" where the file has the right "01067", "032" or "005":
// the refusal blames the stored row and names the form that corrects it, not a spreadsheet.
TEST_F(ImportLeadingZerosTest, AValueStoredWithoutItsZerosIsCorrectedInItsForm)
{
    // Stored postcodes: 1067 for member 007 of club 32, shorter than the file's 01067, and 01069
    // for its member 012, so that "1069" in a file is the shorter one.
    sql("UPDATE Mitglied SET plz = '1067' WHERE verein = " + std::to_string(club32) +
        " AND mitgliedsNummerImVerein = '007'");
    sql("UPDATE Mitglied SET plz = '01069' WHERE verein = " + std::to_string(club32) +
        " AND mitgliedsNummerImVerein = '012'");
    // A stored member number "5" of club 32, which a file's "005" equals once padded to three
    // characters.
    storeMember(club32, "5");
    const QString schema = QStringLiteral("Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;"
                                          "mitgliedsNummerImVerein;jugend.type.name;jugend.name;nachname;plz\n");
    // Every line names a member of club 32 with the surname storeMember stored, so only plz
    // differs.
    const auto line = [](const char *number, const char *plz) {
        return QStringLiteral("Daten;Mitglied;32;Club;%1;Jugend;Nein;Nachname %1;%2\n")
            .arg(QLatin1String(number), QLatin1String(plz));
    };
    // The first line's full sentence, shared by the first and the last case.
    const QString postcode =
        QStringLiteral("Zeile 5: In der Spalte plz steht 01067, auf der Datenbank aber 1067.  Die beiden Werte "
                       "unterscheiden sich nur in fuehrenden Nullen.");
    const struct
    {
        const char *what;
        QString csv;
        QString title;
        QString text;
    } cases[] = {
        {"a postcode", metaLines() + schema + line("007", "01067"), QStringLiteral("Wert ohne fuehrende Nullen"),
         postcode + storedShorter(kMemberForm)},
        {"a club's number",
         metaLines() + QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                      "Daten;Verein;032;032;Fotoklub Zweiunddreissig;false\n"),
         QStringLiteral("Vereinsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile 5: Der Verein mit der Nummer 032 ist neu, doch auf der Datenbank gibt es schon den "
                        "Verein mit der Nummer 32.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.") +
             storedShorter(kClubForm)},
        {"a member's number", metaLines() + kMemberSchema + member(QStringLiteral("32"), QStringLiteral("005"), QStringLiteral("x")),
         QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile 5: Das Mitglied mit der Nummer 005 ist neu, doch sein Verein hat auf der Datenbank "
                        "schon ein Mitglied mit der Nummer 5.  Auf drei Stellen aufgefuellt ist das dieselbe Nummer "
                        "005.") +
             storedShorter(kMemberForm)},
        // Each kind of line keeps its own cause, the first line's first.
        {"both ways in one file", metaLines() + schema + line("007", "01067") + line("012", "1069"),
         QStringLiteral("Wert ohne fuehrende Nullen"),
         postcode + QLatin1Char('\n') + kMore + QLatin1Char('\n') +
             brief(6, "plz", QStringLiteral("1069"), QStringLiteral("01069")) + storedShorter(kMemberForm) + kCause},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(c.csv, c.title, c.text);
    }
}

// A member list whose club column lost its zeros names a club that does not exist: the refusal
// says which club the database holds with them.
TEST_F(ImportLeadingZerosTest, AReferenceThatLostItsLeadingZerosNamesTheStoredRow)
{
    const QString members32 = metaLines() + kMemberSchema;
    // Heading of the refusal for references the import could not resolve; each failing line
    // follows it.
    const QString unresolved =
        QStringLiteral("Der Import ist nicht moeglich, da nicht alle Querverweise zwischen (a) Datensaetzen der "
                       "Importdatei untereinander und (b) Datensaetzen der Importdatei und der Datenbank aufgeloest "
                       "werden konnten.\n\nIm Detail gab es folgende Probleme: \n");
    // Each unresolved reference is one line of the refusal, and the space after the value is part
    // of the expected text.
    const auto line = [](int line, const char *club) {
        return QStringLiteral("Zeile %1: Der Verweis verein auf die Tabelle Verein konnte nicht aufgeloest werden.  In "
                              "der Importdatei steht folgendes: verein.vereinsNummerKomplett=%2 ")
            .arg(QString::number(line), QLatin1String(club));
    };
    // Hint that follows a line only when the file's club number and the stored 031 differ in
    // leading zeros alone; "33" gets none.
    const QString club031 = QStringLiteral(" Auf der Datenbank gibt es in der Tabelle Verein den Datensatz mit "
                                           "vereinsNummerKomplett \"031\": Vielleicht hat eine Tabellenkalkulation "
                                           "dessen fuehrende Nullen entfernt.");
    // The advice is kCause without its first sentence, cut from "Bitte" on.
    const QString advice = kCause.mid(kCause.indexOf(QStringLiteral("Bitte")));
    const struct
    {
        const char *what;
        QString csv;
        QString text;
    } cases[] = {
        {"the club without its zero",
         members32 + member(QStringLiteral("31"), QStringLiteral("007"), QStringLiteral("x")) +
             member(QStringLiteral("31"), QStringLiteral("012"), QStringLiteral("y")),
         // Said once: the lines name one club.
         unresolved + line(5, "31") + club031 + QLatin1Char('\n') + line(6, "31") + QStringLiteral("\n\n") + advice},
        {"the club with a zero more", members32 + member(QStringLiteral("0031"), QStringLiteral("007"), QStringLiteral("x")),
         unresolved + line(5, "0031") + club031 + QStringLiteral("\n\n") + advice},
        {"a club that no zeros make", members32 + member(QStringLiteral("33"), QStringLiteral("007"), QStringLiteral("x")),
         unresolved + line(5, "33") + QLatin1Char('\n')},
    };
    // Taken once, because each case must leave the database as it was, so one baseline serves all
    // three.
    const auto before = checksums();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run(file(QStringLiteral("tabelle.csv"), c.csv));
        EXPECT_EQ(outcome.title.toStdString(), "Import nicht moeglich");
        EXPECT_EQ(outcome.text.toStdString(), c.text.toStdString());
        EXPECT_EQ(checksums(), before);
    }
}

// The same row in the database and in the file is one row: matched, never compared by its number,
// even where an earlier import stored "7" beside "007".
TEST_F(ImportLeadingZerosTest, MatchedRowsAndNewNumbersAreImported)
{
    // Puts a stored "7" beside the stored 007 in club 32. Both rows must be matched by their keys,
    // not compared by number.
    storeMember(club32, "7");
    // The club 031 export as written, without the spreadsheet pass; importing it must add nothing.
    const QString unchanged = exported(club031, true);
    const QString members32 = exported(club32, false);
    ASSERT_TRUE(members32.contains(QStringLiteral(";7;")) && members32.contains(QStringLiteral(";007;")))
        << members32.toStdString();
    const QString newMembers = metaLines() + kMemberSchema;
    // Each case names the club whose members are counted and how many rows the import must add to
    // it.
    const struct
    {
        const char *what;
        QString csv;
        qlonglong club;
        int added;
    } cases[] = {
        {"the club's export as written", unchanged, club031, 0},
        {"the members' export as written, 7 beside 007", members32, club32, 0},
        {"a new member beside 007",
         newMembers + member(QStringLiteral("32"), QStringLiteral("007"), QStringLiteral("x")) +
             member(QStringLiteral("32"), QStringLiteral("008"), QStringLiteral("y")),
         club32, 1},
        // Padding to three leaves four characters as they are: another number of the club.
        {"a number of four characters", newMembers + member(QStringLiteral("32"), QStringLiteral("0007"), QStringLiteral("x")),
         club32, 1},
        // Every club counts its own numbers.
        {"the same number in another club",
         newMembers + member(QStringLiteral("031"), QStringLiteral("005"), QStringLiteral("x")) +
             member(QStringLiteral("32"), QStringLiteral("005"), QStringLiteral("y")),
         club031, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Counted per case because earlier cases may already have added members.
        const qlonglong before = members(c.club);
        const Outcome outcome = run(file(QStringLiteral("tabelle.csv"), c.csv));
        EXPECT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
        EXPECT_EQ(members(c.club), before + c.added);
    }
    // Equal counts mean no club name occurs twice, so importing the club export again did not
    // insert a copy of its club.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein"), count("SELECT COUNT(DISTINCT name) FROM Verein"));
    // The case "a new member beside 007" matched club 32's 007 and overwrote its surname with x;
    // the later "0007" row was a new member and left that row alone.
    EXPECT_EQ(value("SELECT nachname FROM Mitglied WHERE verein = " + std::to_string(club32) +
                    " AND mitgliedsNummerImVerein = '007'"),
              QStringLiteral("x"));
}
