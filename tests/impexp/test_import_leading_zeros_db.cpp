// Club and member lists edited in a spreadsheet that read the numbers as numbers: "007" comes back
// as "7", "031" as "31". A new row whose number is an existing one without its leading zeros is
// refused with its line and nothing is written; rows matched by their keys and numbers that are
// really new are imported as before.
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
    static const QRegularExpression number(QStringLiteral("(^|;)0+(\\d)(?=\\d*(;|$))"),
                                           QRegularExpression::MultilineOption);
    return QString(csv).replace(number, QStringLiteral("\\1\\2"));
}

const QString kMemberSchema = QStringLiteral(
    "Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;mitgliedsNummerImVerein;jugend.type.name;"
    "jugend.name;nachname\n");

QString member(const QString &club, const QString &number, const QString &name)
{
    return QStringLiteral("Daten;Mitglied;%1;Club;%2;Jugend;Nein;%3\n").arg(club, number, name);
}

class ImportLeadingZerosTest : public ImportDbTest
{
protected:
    void SetUp() override
    {
        ImportDbTest::SetUp();
        // Club 031 and its members as the member form stores them, club 32 beside it.
        club031 = insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv) VALUES "
                         "('031', '031', 'Fotoklub Einunddreissig', 0)");
        club32 = insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv) VALUES "
                        "('32', '32', 'Fotoklub Zweiunddreissig', 0)");
        for (const auto &[club, number] : {std::pair{club031, "007"}, std::pair{club031, "012"},
                                           std::pair{club32, "007"}, std::pair{club32, "012"}}) {
            const std::string vereinsNummer = club == club031 ? "031" : "32";
            sql("INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, mitgliedsNummerKomplett, "
                "mitgliedsNummerSchluessel, jugend, vorname, nachname) VALUES (" + std::to_string(club) +
                ", 1101, '" + number + "', '" + vereinsNummer + number + "C', '" + vereinsNummer + number +
                "', 802, 'Vorname', 'Nachname " + number + "')");
        }
    }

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
        return QString::fromUtf8(in.readAll().mid(3));
    }

    // The line of the file that holds the text.
    static int lineOf(const QString &csv, const QString &text)
    {
        const QStringList lines = csv.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i + 1;
        return 0;
    }

    qlonglong members(qlonglong club) { return count("SELECT COUNT(*) FROM Mitglied WHERE verein = " + std::to_string(club)); }

    qlonglong club031 = 0;
    qlonglong club32 = 0;
};

const QString kCause = QStringLiteral(
    "\n\nWahrscheinlich hat eine Tabellenkalkulation die fuehrenden Nullen entfernt, weil sie die Nummer als Zahl "
    "gelesen hat.  Bitte legen Sie beim Oeffnen der exportierten Datei in der Tabellenkalkulation alle "
    "Nummernspalten als Text fest, damit Nummern wie 007 und 031 ihre Nullen behalten, oder tragen Sie in dieser "
    "Zeile die Nummer mit ihren Nullen ein.");

} // namespace

TEST_F(ImportLeadingZerosTest, ANumberThatLostItsLeadingZerosIsRefusedWithItsLine)
{
    const QString clubFile = asASpreadsheetSavesIt(exported(club031, true));
    ASSERT_TRUE(clubFile.contains(QStringLiteral("Daten;Verein;31;31;Fotoklub Einunddreissig"))) << clubFile.toStdString();
    const QString memberFile = asASpreadsheetSavesIt(exported(club32, false));
    ASSERT_TRUE(memberFile.contains(QStringLiteral(";7;"))) << memberFile.toStdString();
    const QString members32 = metaLines() + kMemberSchema;
    const QString clubSchema = QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n");
    const struct
    {
        const char *what;
        QString csv;
        int line;
        QString title;
        QString text; // up to the cause
    } cases[] = {
        {"the club's export with every number shortened", clubFile, lineOf(clubFile, QStringLiteral("Daten;Verein;")),
         QStringLiteral("Vereinsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile %1: Der Verein mit der Nummer 31 ist neu, doch auf der Datenbank gibt es schon den "
                        "Verein mit der Nummer 031.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.")},
        {"a club with two zeros more", metaLines() + clubSchema + QStringLiteral("Daten;Verein;0031;0031;Neu;false\n"),
         5, QStringLiteral("Vereinsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile %1: Der Verein mit der Nummer 0031 ist neu, doch auf der Datenbank gibt es schon den "
                        "Verein mit der Nummer 031.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.")},
        {"two new clubs of one number", metaLines() + clubSchema +
             QStringLiteral("Daten;Verein;40;40;Vierzig;false\nDaten;Verein;040;040;Auch vierzig;false\n"),
         6, QStringLiteral("Vereinsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile %1: Der Verein mit der Nummer 040 ist neu, doch in Zeile 5 steht schon ein neuer Verein "
                        "mit der Nummer 40.  Die beiden Nummern unterscheiden sich nur in fuehrenden Nullen.")},
        {"the members' export with the member numbers shortened", memberFile,
         lineOf(memberFile, QStringLiteral(";7;")), QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile %1: Das Mitglied mit der Nummer 7 ist neu, doch sein Verein hat auf der Datenbank schon "
                        "ein Mitglied mit der Nummer 007.  Auf drei Stellen aufgefuellt ist das dieselbe Nummer 007.")},
        {"one zero of two dropped", members32 + member(QStringLiteral("32"), QStringLiteral("07"), QStringLiteral("x")),
         5, QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile %1: Das Mitglied mit der Nummer 07 ist neu, doch sein Verein hat auf der Datenbank "
                        "schon ein Mitglied mit der Nummer 007.  Auf drei Stellen aufgefuellt ist das dieselbe Nummer "
                        "007.")},
        {"two new members of one number", members32 + member(QStringLiteral("32"), QStringLiteral("009"),
                                                              QStringLiteral("x")) +
                                              member(QStringLiteral("32"), QStringLiteral("9"), QStringLiteral("y")),
         6, QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile %1: Das Mitglied mit der Nummer 9 ist neu, doch in Zeile 5 steht schon ein neues "
                        "Mitglied desselben Vereins mit der Nummer 009.  Auf drei Stellen aufgefuellt ist das dieselbe "
                        "Nummer 009.")},
        {"two new members of a new club", metaLines() + clubSchema + QStringLiteral("Daten;Verein;41;41;x;false\n") +
                                              kMemberSchema +
                                              member(QStringLiteral("41"), QStringLiteral("1"), QStringLiteral("x")) +
                                              member(QStringLiteral("41"), QStringLiteral("01"), QStringLiteral("y")),
         8, QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile %1: Das Mitglied mit der Nummer 01 ist neu, doch in Zeile 7 steht schon ein neues "
                        "Mitglied desselben Vereins mit der Nummer 1.  Auf drei Stellen aufgefuellt ist das dieselbe "
                        "Nummer 001.")},
    };
    const auto before = checksums();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run(file(QStringLiteral("tabelle.csv"), c.csv));
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.title.toStdString(), c.title.toStdString());
        EXPECT_EQ(outcome.text.toStdString(), (c.text.arg(c.line) + kCause).toStdString());
        EXPECT_EQ(checksums(), before);
    }
}

// The same club in the database and in the file is one club: matched, never compared.
TEST_F(ImportLeadingZerosTest, MatchedRowsAndNewNumbersAreImported)
{
    const QString unchanged = exported(club031, true);
    const QString members32 = metaLines() + kMemberSchema;
    const struct
    {
        const char *what;
        QString csv;
        qlonglong club;
        int added;
    } cases[] = {
        {"the club's export as written", unchanged, club031, 0},
        {"a new member beside 007", members32 + member(QStringLiteral("32"), QStringLiteral("007"), QStringLiteral("x")) +
                                        member(QStringLiteral("32"), QStringLiteral("8"), QStringLiteral("y")),
         club32, 1},
        // Padding to three leaves four characters as they are: another number of the club.
        {"a number of four characters", members32 + member(QStringLiteral("32"), QStringLiteral("0007"), QStringLiteral("x")),
         club32, 1},
        // Every club counts its own numbers.
        {"the same number in another club", members32 + member(QStringLiteral("031"), QStringLiteral("5"), QStringLiteral("x")) +
                                                member(QStringLiteral("32"), QStringLiteral("005"), QStringLiteral("y")),
         club031, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const qlonglong before = members(c.club);
        const Outcome outcome = run(file(QStringLiteral("tabelle.csv"), c.csv));
        EXPECT_TRUE(outcome.ok) << outcome.title.toStdString() << ": " << outcome.text.toStdString();
        EXPECT_EQ(members(c.club), before + c.added);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein"), count("SELECT COUNT(DISTINCT name) FROM Verein"));
    EXPECT_EQ(value("SELECT nachname FROM Mitglied WHERE verein = " + std::to_string(club32) +
                    " AND mitgliedsNummerImVerein = '007'"),
              QStringLiteral("x"));
}
