// Deleting a competition with everything that hangs off it: all or nothing.
#include "CompetitionDbTest.h"
#include "FehlerTrigger.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "WettbewerbHelper.h"

#include <map>
#include <memory>

namespace {

// The tables below a competition and how their rows of competition <w> are found.
const std::map<std::string, std::string> abhaengige = {
    {"JuriertBei", "SELECT id FROM JuriertBei WHERE wettbewerb = <w>"},
    {"SpartenJurierung", "SELECT sj.id FROM SpartenJurierung sj LEFT JOIN JuriertBei jb ON jb.id = sj.juriertBei "
                         "LEFT JOIN Sparte s ON s.id = sj.sparte WHERE jb.wettbewerb = <w> OR s.wettbewerb = <w>"},
    {"Sparte", "SELECT id FROM Sparte WHERE wettbewerb = <w>"},
    {"Bild", "SELECT b.id FROM Bild b LEFT JOIN Sparte s ON s.id = b.sparte LEFT JOIN WettbewerbsTeilnahme t "
             "ON t.id = b.wettbewerbsTeilnahme WHERE s.wettbewerb = <w> OR t.wettbewerb = <w>"},
    {"BildDaten", "SELECT d.id FROM BildDaten d WHERE d.nummer LIKE 'W<w>-%'"},
    {"WettbewerbsTeilnahme", "SELECT id FROM WettbewerbsTeilnahme WHERE wettbewerb = <w>"},
    {"Jurierung", "SELECT id FROM Jurierung WHERE wettbewerb = <w>"},
    {"Durchgang", "SELECT d.id FROM Durchgang d JOIN Jurierung j ON j.id = d.jurierung WHERE j.wettbewerb = <w>"},
    {"Wertung", "SELECT x.id FROM Wertung x JOIN Durchgang d ON d.id = x.durchgang JOIN Jurierung j "
                "ON j.id = d.jurierung WHERE j.wettbewerb = <w>"},
    {"EinzelWertung", "SELECT e.id FROM EinzelWertung e JOIN Wertung x ON x.id = e.wertung JOIN Durchgang d "
                      "ON d.id = x.durchgang JOIN Jurierung j ON j.id = d.jurierung WHERE j.wettbewerb = <w>"},
    {"TeilnehmerWertung", "SELECT id FROM TeilnehmerWertung WHERE wettbewerb = <w>"},
    {"TeilnehmerKombinationsWertung", "SELECT id FROM TeilnehmerKombinationsWertung WHERE wettbewerb = <w>"},
    {"VereinsWertung", "SELECT id FROM VereinsWertung WHERE wettbewerb = <w>"},
    {"VereinsKombinationsWertung", "SELECT id FROM VereinsKombinationsWertung WHERE wettbewerb = <w>"},
    {"StatistikData", "SELECT id FROM StatistikData WHERE wettbewerb = <w>"},
};

// Builds two full competitions, a and b, in the club "Loeschklub"; the tests delete a and require
// b to stay unchanged.
class DeletionTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        klub = verein("Loeschklub");
        // Taken before the competitions exist, so log() sees only entries written after this
        // point.
        marke = logMarke();
        a = volleWettbewerb("ctLOA");
        b = volleWettbewerb("ctLOB");
    }

    // A competition with rows in every dependent table: two categories with two pictures each
    // (one without picture data), an entry's picture without category, two jurors, two rounds.
    qlonglong volleWettbewerb(const std::string &nummer)
    {
        const qlonglong w = wettbewerb(klub, nummer);
        // The competition id as SQL text, reused in every statement below.
        const std::string W = n(w);
        const qlonglong j = jurierungVon(w);
        const qlonglong t = teilnahme(mitglied(klub, "Eva", "Bild" + nummer), w);
        // Two juror rows of kind 1002: the first gets category links, the second the link with a
        // NULL category.
        const qlonglong juror1 = insert("INSERT INTO JuriertBei (wettbewerb, art) VALUES (" + W + ", 1002)");
        const qlonglong juror2 = insert("INSERT INTO JuriertBei (wettbewerb, art) VALUES (" + W + ", 1002)");
        int bildNummer = 0;
        // Optionally stores picture data numbered "W<id>-<k>", which the BildDaten query finds
        // through LIKE 'W<w>-%'; the counter keeps the numbers distinct within one competition.
        // The category is passed as SQL text so "NULL" can be given.
        const auto bild = [&](const std::string &sparteId, bool mitDaten) {
            std::string daten = "NULL";
            if (mitDaten)
                daten = n(insert("INSERT INTO BildDaten (nummer, daten) VALUES ('W" + W + "-" +
                                 std::to_string(++bildNummer) + "', 'jpg')"));
            return insert("INSERT INTO Bild (wettbewerbsTeilnahme, sparte, bildDaten) VALUES (" + n(t) + ", " +
                          sparteId + ", " + daten + ")");
        };
        for (const char *spartenName : {"Farbe", "Mono"}) {
            const qlonglong s = sparte(w, spartenName);
            // Each category gets one round in the competition's judging.
            const qlonglong d = insert("INSERT INTO Durchgang (jurierung, sparte) VALUES (" + n(j) + ", " + n(s) + ")");
            sql("INSERT INTO SpartenJurierung (juriertBei, sparte) VALUES (" + n(juror1) + ", " + n(s) + ")");
            // The loop values are {true, name starts with 'F'}: Farbe gets two pictures with data,
            // and Mono gets one with data and one without.
            for (bool mitDaten : {true, spartenName[0] == 'F'}) {
                const qlonglong x = insert("INSERT INTO Wertung (durchgang, bild) VALUES (" + n(d) + ", " +
                                           n(bild(n(s), mitDaten)) + ")");
                // Every score gets a single score of 7 from each of the two jurors.
                for (qlonglong juror : {juror1, juror2})
                    sql("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(x) + ", " + n(juror) + ", 7)");
            }
        }
        // A juror link to a category of no competition, reached only through the juror.
        sql("INSERT INTO SpartenJurierung (juriertBei, sparte) VALUES (" + n(juror2) + ", NULL)");
        // A picture with no category, found only through its entry's competition.
        bild("NULL", true);
        for (const char *tabelle : {"TeilnehmerWertung", "TeilnehmerKombinationsWertung", "VereinsWertung",
                                    "VereinsKombinationsWertung"})
            sql(std::string("INSERT INTO ") + tabelle + " (wettbewerb, punkte) VALUES (" + W + ", 26)");
        // One top-level statistics row and one child row pointing at it through parent.
        const qlonglong info = insert("INSERT INTO StatistikData (wettbewerb, topLevel, label) VALUES (" + W + ", TRUE, 'WettbewerbsInfo')");
        sql("INSERT INTO StatistikData (wettbewerb, parent, topLevel, label) VALUES (" + W + ", " + n(info) + ", FALSE, 'x')");
        return w;
    }

    // Rows per dependent table (and the competition's own row).
    std::map<std::string, qlonglong> zeilen(qlonglong w)
    {
        std::map<std::string, qlonglong> result;
        // Each query in abhaengige is run with its <w> placeholders filled in and the rows it
        // returns are counted.
        for (const auto &[tabelle, abfrage] : abhaengige) {
            std::string q = abfrage;
            // pos is set in the loop condition; each pass replaces one placeholder, and since the
            // id text holds no "<w>", the loop ends once none is left.
            for (size_t pos; (pos = q.find("<w>")) != std::string::npos;)
                q.replace(pos, 3, n(w));
            result[tabelle] = qlonglong(column(q).size());
        }
        // Adds the competition's own row, making 16 entries in all, 15 dependent tables plus
        // Wettbewerb.
        result["Wettbewerb"] = count("SELECT COUNT(*) FROM Wettbewerb WHERE id = " + n(w));
        return result;
    }

    std::unique_ptr<Wettbewerb> laden(DatabaseContext *ctx, qlonglong w)
    {
        // The caller owns the loaded competition; the unique_ptr deletes it.
        return std::unique_ptr<Wettbewerb>(WettbewerbController().findById(ctx, w, true));
    }

    std::vector<QString> log(int level)
    {
        // Texts of WettbewerbHelper at one level, after the mark, in the order they were written.
        return column("SELECT text FROM EventLog WHERE id > " + n(marke) +
                      " AND location = 'WettbewerbHelper' AND level = " + n(level) + " ORDER BY id");
    }
    qlonglong deletes()
    {
        // Counts every DELETE recorded in QueryLog, not just this test's, so it is only useful as
        // a before-and-after difference.
        return count("SELECT COUNT(*) FROM QueryLog WHERE query LIKE 'DELETE%'");
    }

    qlonglong a = 0, b = 0, marke = 0;
};

} // namespace

TEST_F(DeletionTest, EveryDependentRowGoesAndOnlyThem)
{
    const std::map<std::string, qlonglong> vorher = zeilen(a);
    ASSERT_EQ(vorher.size(), 16u);
    // Checks that every dependent table really has rows, so the zero counts after deletion prove
    // something.
    for (const auto &[tabelle, anzahl] : vorher)
        EXPECT_GT(anzahl, 0) << tabelle;
    const std::map<std::string, qlonglong> andere = zeilen(b);

    // The loaded object is released and passed as a raw pointer; the test keeps no handle to it
    // afterwards.
    WettbewerbHelper::loescheWettbewerb(context.get(), laden(context.get(), a).release());
    for (const auto &[tabelle, anzahl] : zeilen(a))
        EXPECT_EQ(anzahl, 0) << tabelle;
    // The juror link with a NULL category hung only off juror2 and must go with its juror.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SpartenJurierung WHERE sparte IS NULL AND juriertBei NOT IN "
                    "(SELECT id FROM JuriertBei)"), 0);
    // Competition b must be unchanged, table by table.
    EXPECT_EQ(zeilen(b), andere);
    // Exactly two level-8 entries, one when the deletion starts and one when it ends.
    EXPECT_EQ(log(8), std::vector<QString>({"Loesche Wettbewerb Wettbewerb ctLOA mit Nummer ctLOA",
                                            "Loeschen des Wettbewerb Wettbewerb ctLOA mit der Nummer ctLOA beendet."}));
    // Every WettbewerbHelper entry written during the deletion falls under the single event
    // category "Wettbewerb".
    EXPECT_EQ(column("SELECT DISTINCT c.name FROM EventLog e JOIN EventLogCategory c ON c.id = e.category "
                     "WHERE e.location = 'WettbewerbHelper' AND e.id > " + n(marke)),
              std::vector<QString>({"Wettbewerb"}));
}

TEST_F(DeletionTest, AFailureHalfWayOrARefusedWriteDeletesNothing)
{
    const std::map<std::string, qlonglong> vorher = zeilen(a);

    // The rounds cannot be deleted: everything before them comes back.
    {
        // Every DELETE on Durchgang fails while this trigger exists; the block scope removes it
        // before the privilege check.
        FehlerTrigger fehler("Durchgang", "DELETE");
        std::unique_ptr<Wettbewerb> wettbewerb = laden(context.get(), a);
        EXPECT_THROW(WettbewerbHelper::loescheWettbewerb(context.get(), wettbewerb.get()), PersistenceException);
        // Every count, the competition's own row included, matches the state before the attempt.
        EXPECT_EQ(zeilen(a), vorher);
        // The competition object in memory keeps its id after the failed deletion.
        EXPECT_EQ(wettbewerb->getId(), a);
        EXPECT_EQ(log(9).size(), 1u);
    }

    // A user who may only read the club's competitions: refused before the first statement.
    const qlonglong geloeschtVorher = deletes();
    // A context for user "leser" with only LESEN on Wettbewerb for this club; it can still load
    // the competition.
    std::unique_ptr<DatabaseContext> leser = eingeschraenkt("leser", klub, "LESEN", {"Wettbewerb"});
    std::unique_ptr<Wettbewerb> gelesen = laden(leser.get(), a);
    ASSERT_TRUE(gelesen);
    // The missing privilege is raised as NoSuchPrivilegeException, not as a PersistenceException.
    EXPECT_THROW(WettbewerbHelper::loescheWettbewerb(leser.get(), gelesen.get()), NoSuchPrivilegeException);
    EXPECT_EQ(zeilen(a), vorher);
    // No DELETE reached QueryLog, so the refusal came before any statement was sent.
    EXPECT_EQ(deletes(), geloeschtVorher);
}
