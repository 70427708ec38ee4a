// The pure rules below the club and member windows: letters and composition of member numbers,
// the phone pattern and the column widths editors are cut to.
#include "ColumnWidth.h"
#include "MitgliedsPruefer.h"
#include "MitgliedsnummernManager.h"
#include "Mitglied.h"
#include "NummernGenerator.h"

#include <gtest/gtest.h>
#include <utility>

// Each row pairs a kind of membership, club number and club-internal number with the expected full
// number (flag false) and key number (flag true). Club and Landesverband append their letter, so
// "31"+"007" gives "31007C" and "31007L". Nichtmitglied puts "N" between the parts, so "31" and
// "1000" give "31N1000" as full number and "311000" as key. The key never carries a letter.
TEST(Mitgliedsnummern, LetterAndCompositionByKindOfMembership)
{
    struct Case
    {
        const char *art;
        const char *vereinsNummer;
        const char *nummerImVerein;
        const char *komplett;
        const char *schluessel;
    };
    const Case cases[] = {
        {"Club", "31", "007", "31007C", "31007"},
        {"Landesverband", "31", "007", "31007L", "31007"},
        {"Dachverband", "31", "007", "31007", "31007"},
        {"", "31", "007", "31007", "31007"},
        {"Nichtmitglied", "31", "1000", "31N1000", "311000"},
        // Names are compared exactly; texts are joined as they stand.
        {"club", "31", "007", "31007", "31007"},
        {"Club", "", "007", "007C", "007"},
        {"Club", "31", "", "31C", "31"},
        {"Club", " 3", "7 ", " 37 C", " 37 "},
    };
    for (const Case &c : cases) {
        // Labels each failure with the kind of membership. Several rows share a kind, so the trace
        // alone does not tell every row apart.
        SCOPED_TRACE(c.art);
        EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummer(c.vereinsNummer, c.nummerImVerein, c.art, false),
                  QString::fromUtf8(c.komplett));
        EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummer(c.vereinsNummer, c.nummerImVerein, c.art, true),
                  QString::fromUtf8(c.schluessel));
    }
    // The letter on its own: "N" for Nichtmitglied and an empty text for Dachverband, which is why
    // Dachverband rows add nothing to the number.
    EXPECT_EQ(MitgliedsnummernManager::kuerzelFuerMitgliedsart("Nichtmitglied"), "N");
    EXPECT_EQ(MitgliedsnummernManager::kuerzelFuerMitgliedsart("Dachverband"), "");
}

// The form stores a club-internal number of one or two characters padded to three; the number
// generator and the import take "7", "07" and "007" for one number by the same rule.
TEST(Mitgliedsnummern, ShortClubInternalNumbersArePaddedToThree)
{
    // Input and expected text. Shorter inputs get leading zeros, so "42" becomes "042" and "a"
    // becomes "00a". Inputs of three or more characters stay as they are, so "0007" keeps four
    // characters. An empty input stays empty.
    const std::pair<const char *, const char *> cases[] = {
        {"7", "007"}, {"07", "007"}, {"007", "007"}, {"42", "042"}, {"0007", "0007"}, {"1000", "1000"},
        {"a", "00a"}, {"", ""},
    };
    for (const auto &[nummer, dreistellig] : cases)
        EXPECT_EQ(NummernGenerator::dreistelligeMitgliedsnummer(QString::fromUtf8(nummer)),
                  QString::fromUtf8(dreistellig))
            << nummer;
}

TEST(MitgliedsPruefer, PhonePatternMatchesTheWholeText)
{
    // Accepted texts are a plus sign followed by digit groups joined by hyphens. Two groups
    // ("+43-512") fail, while five single digits pass. A missing plus, blanks or slashes between
    // groups, a blank or newline at either end, an empty text and a letter inside a group all
    // fail, so the pattern must cover the whole text.
    for (const char *gut : {"+43-512-123456", "+43-512-12-34", "+1-2-3-4-5"})
        EXPECT_TRUE(MitgliedsPruefer::pruefeTelefonnummernFormat(QString::fromUtf8(gut))) << gut;
    for (const char *schlecht : {"+43-512", "43-512-123456", "+43 512 123456", "+43/512/123456", " +43-512-123456",
                                 "+43-512-123456 ", "", "+43-512-123456\n", "+43-5a2-123456"})
        EXPECT_FALSE(MitgliedsPruefer::pruefeTelefonnummernFormat(QString::fromUtf8(schlecht))) << schlecht;

    Mitglied m;
    // Both a fresh member and one whose phone was set to a null string pass. A single blank is
    // checked against the pattern and fails.
    EXPECT_TRUE(MitgliedsPruefer::pruefeTelefonnummer(&m));
    m.setTelefon(QString());
    EXPECT_TRUE(MitgliedsPruefer::pruefeTelefonnummer(&m));
    m.setTelefon(QStringLiteral(" "));
    EXPECT_FALSE(MitgliedsPruefer::pruefeTelefonnummer(&m));
    m.setMobil(QStringLiteral("+43-676-123456"));
    // The mobile number has its own check. The hyphenated number with a plus passes, and a local
    // number with a blank fails.
    EXPECT_TRUE(MitgliedsPruefer::pruefeMobilnummer(&m));
    m.setMobil(QStringLiteral("0676 123456"));
    EXPECT_FALSE(MitgliedsPruefer::pruefeMobilnummer(&m));
}

TEST(MitgliedsPruefer, NumbersMustFitTheirColumns)
{
    Mitglied m;
    // The check asks whether the club-internal number was set at all. A fresh member fails it, and
    // setting even a null string makes it pass.
    EXPECT_FALSE(MitgliedsPruefer::pruefeMitgliedsnummerAusgefuellt(&m));
    m.setMitgliedsNummerImVerein(QString());
    EXPECT_TRUE(MitgliedsPruefer::pruefeMitgliedsnummerAusgefuellt(&m));

    // The limit of 20 holds for the full and the key number alike. Twenty characters in both pass,
    // but a key of 21 fails even though the full number fits.
    EXPECT_EQ(MitgliedsnummernManager::maximaleNummernLaenge(), 20);
    EXPECT_TRUE(MitgliedsPruefer::pruefeNummernLaenge(&m));
    m.setMitgliedsNummerKomplett(QString(20, QLatin1Char('1')));
    m.setMitgliedsNummerSchluessel(QString(20, QLatin1Char('1')));
    EXPECT_TRUE(MitgliedsPruefer::pruefeNummernLaenge(&m));
    m.setMitgliedsNummerSchluessel(QString(21, QLatin1Char('1')));
    EXPECT_FALSE(MitgliedsPruefer::pruefeNummernLaenge(&m));
}

TEST(ColumnWidth, TextColumnsFromTheDataModel)
{
    // The width is that of the property's text column and depends on the type: titel is 20 in
    // Mitglied but 40 in FotographischerTitel. A date, an input property, an unknown property and
    // an unknown type all give -1.
    EXPECT_EQ(textColumnWidth("Mitglied", "titel"), 20);
    EXPECT_EQ(textColumnWidth("FotographischerTitel", "titel"), 40);
    EXPECT_EQ(textColumnWidth("Mitglied", "mitgliedsNummerImVerein"), 10);
    EXPECT_EQ(textColumnWidth("Verein", "vereinsNummerKomplett"), 20);
    EXPECT_EQ(textColumnWidth("Mitglied", "datumGeburt"), -1);
    EXPECT_EQ(textColumnWidth("Mitglied", "datumGeburtInput"), -1);
    EXPECT_EQ(textColumnWidth("Mitglied", "gibtEsNicht"), -1);
    EXPECT_EQ(textColumnWidth("GibtEsNicht", "titel"), -1);
    // In these rows the result is the smaller of the editor's own limit and the column width. For
    // example, 40 against 20 gives 20, and 32767 against 10 gives 10. Without a width (-1) the
    // editor's limit stays.
    EXPECT_EQ(editorLimit(40, "Mitglied", "titel"), 20);
    EXPECT_EQ(editorLimit(32767, "Mitglied", "mitgliedsNummerImVerein"), 10);
    EXPECT_EQ(editorLimit(10, "Mitglied", "email"), 10);
    EXPECT_EQ(editorLimit(32767, "Mitglied", "datumGeburtInput"), 32767);
}
