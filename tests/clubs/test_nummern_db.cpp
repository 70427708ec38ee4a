// Member and club numbers against the test server: numbers of a member by its club, the unique
// full and key numbers (also against members the user cannot read), the club number rule and the
// renumbering below a club in one transaction.
#include "ClubsDbTest.h"
#include "Exception.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliedsPruefer.h"
#include "MitgliedsnummernManager.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinsNummernManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Every test works through a root context opened after the base setup. A test that renames the
// Mitglied table sets tabelleUmbenannt so that teardown renames it back.
class NummernTest : public ClubsDbTest
{
protected:
    void SetUp() override
    {
        ClubsDbTest::SetUp();
        ctx = openRoot();
    }
    void TearDown() override
    {
        // The root context is dropped before the base cleanup runs. TearDown runs even after a
        // failed expectation, so the renamed table is restored for later tests.
        ctx.reset();
        if (tabelleUmbenannt)
            sql("RENAME TABLE Mitglied_weg TO Mitglied");
        ClubsDbTest::TearDown();
    }
    std::unique_ptr<Verein> ladeVerein(qlonglong id)
    {
        // The caller owns the club loaded through the root context.
        return std::unique_ptr<Verein>(VereinController().findById(ctx.get(), id, true));
    }

    std::unique_ptr<DatabaseContext> ctx;
    // Set by the uniqueness test immediately after it renames Mitglied.
    bool tabelleUmbenannt = false;
};

} // namespace

TEST_F(NummernTest, MemberNumbersFromTheStoredClubNumber)
{
    // The club is stored with local number "1" and full number "31". The member numbers below come
    // out as "31...", so they use the stored full number, not the local one.
    const qlonglong v31 = verein("Klub 31", "1", "31");
    Mitglied m;
    m.setVerein(v31);
    m.setMitgliedsNummerImVerein(QStringLiteral("007"));
    struct Case { qlonglong art; const char *komplett; };
    for (const Case &c : {Case{ART_CLUB, "31007C"}, Case{ART_LANDESVERBAND, "31007L"},
                          Case{ART_DACHVERBAND, "31007"}, Case{0, "31007"}}) {
        if (c.art)
            m.setMitgliedsArt(c.art);
        else
            m.setMitgliedsArtNull();
        EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummerKomplett(ctx.get(), &m), c.komplett);
        EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummerSchluessel(ctx.get(), &m), "31007");
    }
    m.setMitgliedsArt(ART_NICHTMITGLIED);
    m.setMitgliedsNummerImVerein(QStringLiteral("1000"));
    EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummerKomplett(ctx.get(), &m), "31N1000");
    EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummerSchluessel(ctx.get(), &m), "311000");

    // A club id that names no club: the line on standard error, and no number without the club.
    m.setMitgliedsArt(ART_CLUB);
    m.setMitgliedsNummerImVerein(QStringLiteral("007"));
    // An id 100000 past an existing club names no club. Each of the two functions then throws
    // Exception with the title and text below and writes one line to standard error.
    m.setVerein(v31 + 100000);
    for (auto berechne : {&MitgliedsnummernManager::berechneMitgliedsnummerKomplett,
                          &MitgliedsnummernManager::berechneMitgliedsnummerSchluessel}) {
        // Capturing per call checks that each function writes its own line.
        testing::internal::CaptureStderr();
        try {
            berechne(ctx.get(), &m);
            ADD_FAILURE() << "a number without the club";
        } catch (const Exception &e) {
            EXPECT_EQ(e.getTitle(), "Verein nicht vorhanden");
            EXPECT_EQ(e.getText(), "Den Verein mit der Id " + QString::number(v31 + 100000) +
                                       ", dem das Mitglied angehoert, gibt es nicht.  Ohne ihn werden die "
                                       "Mitgliedsnummern nicht berechnet.");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "MitgliedsnummernManager - Dateninkonsistenz: Kein Verein mit Id " + std::to_string(v31 + 100000) +
                      " gefunden.\n");
    }
    // The lookup of the club's number gives an empty optional here instead of throwing.
    EXPECT_FALSE(MitgliedsnummernManager::vereinsNummerDesMitglieds(ctx.get(), &m).has_value());
    // A member with no club at all raises no error. The club part is simply empty, so the result
    // is "007C".
    m.setVereinNull();
    EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummerKomplett(ctx.get(), &m), "007C");

    // A failed lookup yields no number at all.
    sql("RENAME TABLE Verein TO Verein_weg");
    m.setVerein(v31);
    EXPECT_THROW(MitgliedsnummernManager::berechneMitgliedsnummerKomplett(ctx.get(), &m), PersistenceException);
    sql("RENAME TABLE Verein_weg TO Verein");
}

// The numbers are the member's: a user who may read and write the club's members but not the
// club itself still gets the club's number in them.
TEST_F(NummernTest, MemberNumbersTakeTheClubTheUserMayNotRead)
{
    const qlonglong v31 = verein("Klub 31", "1", "31");
    // This context holds read and write rights on the members of club 31 only. findById returning
    // null shows the club itself stays hidden.
    std::unique_ptr<DatabaseContext> nurMitglieder = pruefer({{v31, RECHT_LESEN_UND_SCHREIBEN, TYP_MITGLIED}});
    EXPECT_EQ(std::unique_ptr<Verein>(VereinController().findById(nurMitglieder.get(), v31)), nullptr);
    Mitglied m;
    m.setVerein(v31);
    m.setMitgliedsArt(ART_CLUB);
    m.setMitgliedsNummerImVerein(QStringLiteral("007"));
    // value_or turns an empty result into "keine", so a missing number would show as a mismatch.
    // The result "31" shows the club number is found without the user's club rights.
    EXPECT_EQ(MitgliedsnummernManager::vereinsNummerDesMitglieds(nurMitglieder.get(), &m).value_or("keine"), "31");
    EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummerKomplett(nurMitglieder.get(), &m), "31007C");
    EXPECT_EQ(MitgliedsnummernManager::berechneMitgliedsnummerSchluessel(nurMitglieder.get(), &m), "31007");
}

TEST_F(NummernTest, FullAndKeyNumbersAreUniqueExactlyAndAcrossUnreadableClubs)
{
    const qlonglong v3 = verein("Klub 3", "3", "3");
    const qlonglong v31 = verein("Klub 31", "31", "31");
    // The Nichtmitglied of club 3 has key "3"+"1007" = "31007". That is the same key as a Club
    // member "007" of club 31 ("31"+"007"), although the full numbers differ.
    const qlonglong fremd = mitglied(v3, ART_NICHTMITGLIED, "1007", "3N1007", "31007", "Fremd");
    const qlonglong eigen = mitglied(v31, ART_CLUB, "005", "31005C", "31005", "Eigen");

    Mitglied neu;
    neu.setVerein(v31);
    neu.setMitgliedsArt(ART_CLUB);
    neu.setMitgliedsNummerImVerein(QStringLiteral("007"));
    neu.setMitgliedsNummerKomplett(QStringLiteral("31007C"));
    neu.setMitgliedsNummerSchluessel(QStringLiteral("31007"));
    // The key collides with the Nichtmitglied of club 3.
    EXPECT_FALSE(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(ctx.get(), &neu));
    // Also for a user who may read club 31 but not club 3.
    std::unique_ptr<DatabaseContext> nurKlub31 = pruefer({{v31, RECHT_LESEN_UND_SCHREIBEN, TYP_MITGLIED},
                                                           {v31, RECHT_LESEN_UND_SCHREIBEN, TYP_VEREIN}});
    {
        // This user cannot load the member of club 3, yet the next check still finds the
        // collision. So uniqueness is judged against all members, not only the visible ones.
        std::unique_ptr<Mitglied> sichtbar(MitgliedController().findById(nurKlub31.get(), fremd));
        EXPECT_EQ(sichtbar, nullptr);
    }
    EXPECT_FALSE(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(nurKlub31.get(), &neu));

    // The member finds only itself; a full number taken by another member fails.
    Mitglied selbst;
    // With the stored member's own id, the only match is itself and the numbers count as unique.
    // With another id the same numbers collide, and with the key null the full number alone still
    // collides.
    selbst.setId(eigen);
    selbst.setMitgliedsNummerKomplett(QStringLiteral("31005C"));
    selbst.setMitgliedsNummerSchluessel(QStringLiteral("31005"));
    EXPECT_TRUE(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(ctx.get(), &selbst));
    selbst.setId(eigen + 1000000);
    EXPECT_FALSE(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(ctx.get(), &selbst));
    selbst.setMitgliedsNummerSchluesselNull();
    EXPECT_FALSE(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(ctx.get(), &selbst));

    // Compared exactly: wildcards, case and trailing blanks name no other member.
    for (const char *aehnlich : {"3100_C", "3100%", "31005c", "31005C ", "31005"}) {
        // None of these full numbers matches the stored "31005C". LIKE wildcards, a lower-case
        // letter and a trailing blank are all compared literally. "31005" equals only the stored
        // key, so full numbers are compared against full numbers.
        Mitglied m;
        m.setMitgliedsNummerKomplett(QString::fromUtf8(aehnlich));
        EXPECT_TRUE(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(ctx.get(), &m)) << aehnlich;
    }
    Mitglied ohneNummern;
    // A member with neither number set is unique.
    EXPECT_TRUE(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(ctx.get(), &ohneNummern));

    // A database error is neither unique nor taken: it passes to the caller.
    sql("RENAME TABLE Mitglied TO Mitglied_weg");
    // The flag is set right after the rename, so the table comes back even if the expectation
    // below fails.
    tabelleUmbenannt = true;
    EXPECT_THROW(MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(ctx.get(), &neu), PersistenceException);
}

TEST_F(NummernTest, ClubNumberFromTheSuperiorsStoredNumber)
{
    const qlonglong sieben = verein("Sieben", "7", "7");
    // The club passed "NULL" as its stored full number contributes nothing as a superior: local
    // "12" under it gives "12".
    const qlonglong ohneNummer = verein("Ohne", "5", "NULL");
    struct Case
    {
        const char *name;
        qlonglong dachverband;
        const char *lokal; // null: none
        const char *bisher;
        const char *erwartet;
    };
    // Each row gives name, superior id (0 for none), local number (null for none), the object's
    // previous full number (null for none) and the expected result. Under club 7 the local "12"
    // gives "712". Without a superior only the local number remains. A superior id that names no
    // club returns the previous number "alt", or an empty text if there is none.
    const Case cases[] = {
        {"kein Dachverband", 0, "7", "alt", "7"},
        {"kein Dachverband, keine Nummer", 0, nullptr, "alt", ""},
        {"unter 7", sieben, "12", nullptr, "712"},
        {"unter 7 ohne eigene Nummer", sieben, nullptr, nullptr, "7"},
        {"Dachverband ohne Nummer", ohneNummer, "12", nullptr, "12"},
        {"Dachverband fehlt", sieben + 100000, "12", "alt", "alt"},
        {"Dachverband fehlt, keine Nummer", sieben + 100000, "12", nullptr, ""},
    };
    for (const Case &c : cases) {
        Verein v;
        if (c.dachverband)
            v.setDachverband(c.dachverband);
        if (c.lokal)
            v.setVereinsNummerLokal(QString::fromUtf8(c.lokal));
        if (c.bisher)
            v.setVereinsNummerKomplett(QString::fromUtf8(c.bisher));
        EXPECT_EQ(VereinsNummernManager::berechneVereinsNummerKomplett(ctx.get(), &v), c.erwartet) << c.name;
        // The calculation leaves the object's own full number as it was: it is present afterwards
        // exactly when a previous one was given.
        EXPECT_EQ(v.hasVereinsNummerKomplett(), c.bisher != nullptr);
    }
    // A superior the user may not read still gives its number.
    const qlonglong unten = verein("Unten", "3", "99", sieben);
    std::unique_ptr<DatabaseContext> nurUnten = pruefer({{unten, RECHT_LESEN, TYP_VEREIN}});
    EXPECT_EQ(std::unique_ptr<Verein>(VereinController().findById(nurUnten.get(), sieben)), nullptr);
    std::unique_ptr<Verein> v(ladeVerein(unten));
    EXPECT_EQ(VereinsNummernManager::berechneVereinsNummerKomplett(nurUnten.get(), v.get()), "73");
}

TEST_F(NummernTest, RenumberingWalksDownInOneTransaction)
{
    // Three levels: DV "7", LV "712" under DV, and Klub "7123" under LV. Member a belongs to LV, b
    // to Klub and c to DV.
    const qlonglong dv = verein("DV", "7", "7");
    const qlonglong lv = verein("LV", "12", "712", dv);
    const qlonglong klub = verein("Klub", "3", "7123", lv);
    const qlonglong a = mitglied(lv, ART_CLUB, "001", "712001C", "712001");
    const qlonglong b = mitglied(klub, ART_NICHTMITGLIED, "1000", "7123N1000", "71231000");
    const qlonglong c = mitglied(dv, ART_LANDESVERBAND, "002", "7002L", "7002");

    // DV's number is changed directly in SQL, then renumbered from DV. LV becomes "8"+"12" = "812"
    // and Klub "812"+"3" = "8123". Each member's numbers are rebuilt by the letter rules, for
    // example b becomes "8123N1000"/"81231000".
    sql("UPDATE Verein SET vereinsNummerLokal = '8', vereinsNummerKomplett = '8' WHERE id = " + n(dv));
    std::unique_ptr<Verein> oben(ladeVerein(dv));
    testing::internal::CaptureStdout();
    MitgliedsnummernManager::aktualisiereVereinsMitglieder(ctx.get(), oben.get());
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    // The walk prints a count of sub-clubs for the clubs it visits. Somewhere one club reports one
    // sub-club and another reports none.
    EXPECT_NE(ausgabe.find("1 Untervereine gefunden.\n"), std::string::npos);
    EXPECT_NE(ausgabe.find("0 Untervereine gefunden.\n"), std::string::npos);
    EXPECT_EQ(column("SELECT vereinsNummerKomplett FROM Verein WHERE id IN (" + n(lv) + ", " + n(klub) +
                     ") ORDER BY id"),
              std::vector<QString>({"812", "8123"}));
    EXPECT_EQ(column("SELECT CONCAT(mitgliedsNummerKomplett, '/', mitgliedsNummerSchluessel) FROM Mitglied "
                     "WHERE id IN (" + n(a) + ", " + n(b) + ", " + n(c) + ") ORDER BY id"),
              std::vector<QString>({"812001C/812001", "8123N1000/81231000", "8002L/8002"}));

    // A number too long for its column stops everything: the walk's earlier saves roll back.
    sql("UPDATE Verein SET vereinsNummerKomplett = '1234567890123456789' WHERE id = " + n(dv));
    // DV's full number now has 19 characters, so LV's would be 19+2 = 21, over the limit of 20.
    // The refusal below must leave LV at "812".
    oben = ladeVerein(dv);
    testing::internal::CaptureStdout();
    try {
        MitgliedsnummernManager::aktualisiereVereinsMitglieder(ctx.get(), oben.get());
        ADD_FAILURE() << "no refusal";
    } catch (const Exception &e) {
        EXPECT_EQ(e.getTitle(), "Vereinsnummer zu lang");
        EXPECT_EQ(e.getText(), "Die gesamte Nummer darf hoechstens 20 Zeichen lang sein.");
    }
    // Ends the capture begun before the refused call, so the next capture can start.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(column("SELECT vereinsNummerKomplett FROM Verein WHERE id = " + n(lv)), std::vector<QString>({"812"}));

    // A club that is its own superior through another ends its branch instead of looping.
    sql("UPDATE Verein SET dachverband = " + n(klub) + ", vereinsNummerKomplett = '9' WHERE id = " + n(dv));
    // DV now lies under Klub, which lies under LV under DV. Starting from DV with "9", Klub
    // becomes "9"+"12"+"3" = "9123", and the walk ends instead of going round again.
    oben = ladeVerein(dv);
    testing::internal::CaptureStdout();
    MitgliedsnummernManager::aktualisiereVereinsMitglieder(ctx.get(), oben.get());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(column("SELECT vereinsNummerKomplett FROM Verein WHERE id = " + n(klub)), std::vector<QString>({"9123"}));
}

TEST_F(NummernTest, RenumberingRefusesAMemberTheUserMayNotWriteAndChangesNothing)
{
    // DV's stored full number "8" differs from its local "7". Renumbering from DV would therefore
    // change LV from "712" to "812", so an unchanged "712" afterwards shows nothing was saved.
    const qlonglong dv = verein("DV", "7", "8");
    const qlonglong lv = verein("LV", "12", "712", dv);
    mitglied(dv, ART_CLUB, "001", "7001C", "7001");
    mitglied(lv, ART_CLUB, "001", "712001C", "712001");
    // May write both clubs and the members of the top club only.
    std::unique_ptr<DatabaseContext> user = pruefer({{dv, RECHT_LESEN_UND_SCHREIBEN, TYP_VEREIN},
                                                     {lv, RECHT_LESEN_UND_SCHREIBEN, TYP_VEREIN},
                                                     {dv, RECHT_LESEN_UND_SCHREIBEN, TYP_MITGLIED}});
    // Loaded through the user's own context. ASSERT stops the test if this user cannot see DV.
    std::unique_ptr<Verein> oben(VereinController().findById(user.get(), dv));
    ASSERT_NE(oben, nullptr);
    testing::internal::CaptureStdout();
    EXPECT_THROW(MitgliedsnummernManager::aktualisiereVereinsMitglieder(user.get(), oben.get()),
                 NoSuchPrivilegeException);
    testing::internal::GetCapturedStdout();
    // The user may write both clubs and DV's members but not LV's member. The
    // NoSuchPrivilegeException leaves LV's number and both members' full numbers as they were.
    EXPECT_EQ(column("SELECT vereinsNummerKomplett FROM Verein WHERE id = " + n(lv)), std::vector<QString>({"712"}));
    EXPECT_EQ(column("SELECT mitgliedsNummerKomplett FROM Mitglied WHERE verein IN (" + n(dv) + ", " + n(lv) +
                     ") ORDER BY id"),
              std::vector<QString>({"7001C", "712001C"}));
}
