// The judging logic that reads the views: jurors of a category, the youth rule, the picture order
// of first and second rounds, starting a round and the single scores of a picture.
#include "JudgingDbTest.h"

#include "BilderNachWettbewerbJoinModel.h"
#include "Bild.h"
#include "BildController.h"
#include "Durchgang.h"
#include "EinzelwertungsAnzeigeJoinModel.h"
#include "Exception.h"
#include "JuriertBeiPersonJoinModel.h"
#include "Owned.h"
#include "PersistenceException.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Tastendruck.h"
#include "Wertung.h"
#include "WertungController.h"
#include "WertungsHelper.h"
#include "Wettbewerb.h"

#include <QDate>
#include <algorithm>
#include <mysql++.h>
#include <set>

namespace {

// Statements of one kind the context's connection has sent so far.
qlonglong statements(DatabaseContext *ctx, const char *kind)
{
    // Reads the named per-session counter from the server status; tests take the value before and
    // after one call on the same connection and subtract, so only the statements sent in between
    // count.
    mysqlpp::StoreQueryResult r =
        ctx->getConnection()->query(std::string("SHOW SESSION STATUS LIKE '") + kind + "'").store();
    // The status result has the counter's name in the first column and its value in the second.
    return qlonglong(r[0][1]);
}

// Fixture giving each test a root connection, one club, one competition in state wertungLaeuft,
// one judging and the category "Farbe". The competition is also loaded as an object through that
// connection.
class ReihenfolgeTest : public JudgingDbTest
{
protected:
    void SetUp() override
    {
        JudgingDbTest::SetUp();
        // The connection is opened first because the competition object at the end of SetUp is
        // loaded through it, after its rows have been inserted.
        ctx = openRoot();
        verein = neuerVerein(QStringLiteral("Fotoklub Nord"));
        wettbewerbId = neuerWettbewerb(verein, QStringLiteral("Landesmeisterschaft"), QString::fromStdString(marke()),
                                       code::wertungLaeuft);
        jurierung = neueJurierung(wettbewerbId);
        sparte = neueSparte(wettbewerbId, QStringLiteral("Farbe"));
        wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
    }
    void TearDown() override
    {
        // Some tests create this trigger on Wertung or Bild. It is dropped here, with IF EXISTS
        // for tests that never made it, so it cannot fail inserts or updates in later tests.
        sql("DROP TRIGGER IF EXISTS mirol_test_wertung_fehler");
        // The competition object is released before the context that loaded it.
        wettbewerb.reset();
        ctx.reset();
        JudgingDbTest::TearDown();
    }

    // n pictures of n members of the category; member numbers as given (cycled).
    std::vector<qlonglong> bilder(int anzahl, std::vector<std::string> nummern = {}, qlonglong inSparte = 0)
    {
        // Returns the picture ids in creation order, one new member and one participation per
        // picture.
        std::vector<qlonglong> ids;
        for (int i = 0; i < anzahl; ++i) {
            // Without numbers, each member gets marke() plus "-i", so all differ. Otherwise
            // numbers are cycled by i % size: three pictures with {"a","b"} get a, b, a.
            const std::string nummer =
                nummern.empty() ? marke() + "-" + std::to_string(i) : nummern[std::size_t(i) % nummern.size()];
            const qlonglong m = neuesMitglied(verein, QStringLiteral("V%1").arg(i), QStringLiteral("N%1").arg(i), nummer);
            // inSparte 0 selects the fixture's category.
            ids.push_back(neuesBild(neueTeilnahme(m, wettbewerbId), inSparte ? inSparte : sparte,
                                    QStringLiteral("Bild %1").arg(i)));
        }
        return ids;
    }

    // One picture of a round being judged, with a member juror and an external juror whose single
    // scores are given ("NULL" for none).
    struct BildMitJuroren
    {
        // Field order matters: the tests unpack this struct with structured bindings in this
        // order.
        qlonglong mitgliedJuror, externerJuror, bild, wertung;
    };
    BildMitJuroren bildMitZweiJuroren(const std::string &bewertung1, const std::string &bewertung2)
    {
        BildMitJuroren b{};
        // The member juror gets its own member number. The external juror is made without a
        // member.
        b.mitgliedJuror = neuerJuror(wettbewerbId, neuesMitglied(verein, "J1", "J1", marke() + "-j1"));
        b.externerJuror = neuerExternerJuror(wettbewerbId, "J2", "J2");
        b.bild = bilder(1).front();
        // The round starts in state wirdJuriert, and its single score row sits at position 1.
        const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::wirdJuriert);
        b.wertung = neueWertung(runde, b.bild, "1");
        // Both scores are spliced into the SQL text unquoted, so "NULL" leaves that juror without
        // a score. The member juror's row is inserted before the external juror's.
        sql("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(b.wertung) + ", " + n(b.mitgliedJuror) +
            ", " + bewertung1 + "), (" + n(b.wertung) + ", " + n(b.externerJuror) + ", " + bewertung2 + ")");
        return b;
    }

    // The pictures of the round in position order, and whether the positions run 1..n.
    std::vector<qlonglong> reihenfolge(qlonglong durchgang)
    {
        // Each row is read as "position:picture", sorted by position, and split at the colon.
        std::vector<qlonglong> ids;
        int erwartet = 0;
        for (const QString &zeile : column("SELECT CONCAT(positionImDurchgang, ':', bild) FROM Wertung WHERE "
                                           "durchgang = " + n(durchgang) + " ORDER BY positionImDurchgang")) {
            // Positions must run 1, 2, 3 with no gap or duplicate. A mismatch is recorded but the
            // ids are still collected. A round without rows gives an empty vector.
            EXPECT_EQ(zeile.section(QLatin1Char(':'), 0, 0).toInt(), ++erwartet);
            ids.push_back(zeile.section(QLatin1Char(':'), 1, 1).toLongLong());
        }
        return ids;
    }

    void generiere(qlonglong durchgang)
    {
        // The round is loaded anew on each call, so the helper sees the round's current columns,
        // such as a sortierModus changed by SQL in between.
        auto d = durchgangObjekt(ctx.get(), durchgang);
        ::testing::internal::CaptureStdout();
        // Standard output is captured while the order is generated. On an exception the capture is
        // ended before rethrowing, so it is not left open when EXPECT_THROW catches the error.
        try {
            WertungsHelper::generiereReihenfolge(ctx.get(), wettbewerb.get(), d.get());
        } catch (...) {
            ::testing::internal::GetCapturedStdout();
            throw;
        }
        ::testing::internal::GetCapturedStdout();
    }

    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<Wettbewerb> wettbewerb;
    // Row ids made in SetUp; 0 until then.
    qlonglong verein = 0, wettbewerbId = 0, jurierung = 0, sparte = 0;
};

} // namespace

TEST_F(ReihenfolgeTest, TwoSeedsGiveTwoOrdersAndRegeneratingReplacesTheRows)
{
    // Eight pictures, so the chance that two seeds give the same order is small.
    const std::vector<qlonglong> ids = bilder(8);
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    WertungsHelper::setzeZufallsStartwert(4711);
    generiere(runde);
    const std::vector<qlonglong> erste = reihenfolge(runde);
    ASSERT_EQ(erste.size(), 8u);
    // The order must hold every picture exactly once, compared as sets.
    EXPECT_EQ(std::set<qlonglong>(erste.begin(), erste.end()), std::set<qlonglong>(ids.begin(), ids.end()));
    // count reads the first column of the first row, so a true flag reads as 1.
    EXPECT_EQ(count("SELECT reihenfolgeGeneriert FROM Durchgang WHERE id = " + n(runde)), 1);

    // Regenerating: the old rows go, eight new ones come.
    WertungsHelper::setzeZufallsStartwert(815);
    generiere(runde);
    const std::vector<qlonglong> zweite = reihenfolge(runde);
    EXPECT_EQ(zweite.size(), 8u);
    // Seeds 4711 and 815 must give different orders.
    EXPECT_NE(erste, zweite);
    // Exactly eight rows remain, not sixteen, so regenerating deleted the old rows instead of
    // adding to them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wertung WHERE durchgang = " + n(runde)), 8);

    // The same seed gives the same order again.
    WertungsHelper::setzeZufallsStartwert(4711);
    generiere(runde);
    // Seeding 4711 again must reproduce the first order exactly.
    EXPECT_EQ(reihenfolge(runde), erste);
}

// Every picture can come last: the draw takes its index from all that are left.
TEST_F(ReihenfolgeTest, EveryPictureCanComeLast)
{
    const std::vector<qlonglong> ids = bilder(3);
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    std::set<qlonglong> letzte;
    // Twenty seeds on three pictures. Each run replaces the rows, so every order has three
    // entries.
    for (quint32 startwert = 1; startwert <= 20; ++startwert) {
        WertungsHelper::setzeZufallsStartwert(startwert);
        generiere(runde);
        const std::vector<qlonglong> folge = reihenfolge(runde);
        ASSERT_EQ(folge.size(), 3u);
        letzte.insert(folge.back());
    }
    // At least two different pictures came last across the runs.
    EXPECT_GT(letzte.size(), 1u);
}

TEST_F(ReihenfolgeTest, AFailedGenerationWritesNothing)
{
    bilder(8);
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    // The trigger fails the insert of this round's fifth position, but only while its sortierModus
    // is 701. Four rows are therefore inserted before the error.
    sql("CREATE TRIGGER mirol_test_wertung_fehler BEFORE INSERT ON Wertung FOR EACH ROW BEGIN IF NEW.durchgang = " +
        n(runde) + " AND NEW.positionImDurchgang = 5 AND (SELECT COUNT(*) FROM Durchgang WHERE id = NEW.durchgang AND "
        "sortierModus = 701) = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'erzwungen'; END IF; END");
    EXPECT_THROW(generiere(runde), PersistenceException);
    // No rows remain, so the four rows written before the failure were undone together with it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wertung WHERE durchgang = " + n(runde)), 0);
    // The generated flag stays false after the failed run.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang WHERE reihenfolgeGeneriert = FALSE AND id = " + n(runde)), 1);

    // An order that exists stays whole when its replacement fails.
    sql("UPDATE Durchgang SET sortierModus = 702 WHERE id = " + n(runde));
    generiere(runde);
    const std::vector<qlonglong> alt = reihenfolge(runde);
    ASSERT_EQ(alt.size(), 8u);
    // Back to 701, the replacement fails at position 5. The old eight rows must still be there in
    // the same order, so the delete of the old order was undone as well.
    sql("UPDATE Durchgang SET sortierModus = 701 WHERE id = " + n(runde));
    EXPECT_THROW(generiere(runde), PersistenceException);
    EXPECT_EQ(reihenfolge(runde), alt);
}

TEST_F(ReihenfolgeTest, OnlyANewRoundIsOrderedAndOnlyItsValidPicturesOfItsAgeGroup)
{
    const std::vector<qlonglong> gueltig = bilder(3);
    const qlonglong ungueltigesMitglied = neuesMitglied(verein, "U", "U", marke() + "-u");
    // The last argument false makes this picture invalid, so it must not appear in any round.
    neuesBild(neueTeilnahme(ungueltigesMitglied, wettbewerbId), sparte, "ungueltig", false);
    // A member born in 2010, whose picture must land only in the youth round.
    const qlonglong jung = neuesMitglied(verein, "J", "J", marke() + "-j", "801", "'2010-05-05'");
    const qlonglong jugendBild = neuesBild(neueTeilnahme(jung, wettbewerbId), sparte, "jugend");
    const qlonglong andereSparte = neueSparte(wettbewerbId, QStringLiteral("Schwarzweiss"));
    // A picture in another category, which no round of "Farbe" may take.
    bilder(1, {}, andereSparte);

    const qlonglong erwachsene = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    const qlonglong jugend = neuerDurchgang(jurierung, sparte, code::ja, code::ersterDurchgang, code::angelegt);
    // This round is already being judged, so generating must leave it untouched.
    const qlonglong laufend = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::wirdJuriert);
    generiere(erwachsene);
    generiere(jugend);
    generiere(laufend);
    std::vector<qlonglong> e = reihenfolge(erwachsene);
    // Sorted so the random order drops out before comparing with the three valid pictures.
    std::sort(e.begin(), e.end());
    EXPECT_EQ(e, gueltig);
    EXPECT_EQ(reihenfolge(jugend), std::vector<qlonglong>{jugendBild});
    EXPECT_TRUE(reihenfolge(laufend).empty());
    // The running round's generated flag stays 0.
    EXPECT_EQ(count("SELECT reihenfolgeGeneriert FROM Durchgang WHERE id = " + n(laufend)), 0);
}

TEST_F(ReihenfolgeTest, MemberNumberOrderComparesTexts)
{
    // Member numbers are 999, 1000, NULL and 1000 for pictures 0 to 3.
    const std::vector<qlonglong> ids = bilder(4, {"999", "1000", "NULL", "1000"});
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt, "702");
    generiere(runde);
    // Mode 702 compares numbers as text, so "1000" comes before "999" because '1' < '9'. The
    // picture given a NULL number comes first, and the two "1000" pictures keep creation order:
    // ids[2], ids[1], ids[3], ids[0].
    EXPECT_EQ(reihenfolge(runde), (std::vector<qlonglong>{ids[2], ids[1], ids[3], ids[0]}));
}

TEST_F(ReihenfolgeTest, SecondRoundsTakeTheirShareOfTheReferenceRanking)
{
    // Sorted, the sums read 12, 14, 15, 15, 17, 18, 18, 20, 22, 25.
    const int summen[] = {22, 12, 18, 15, 25, 14, 17, 18, 20, 15};
    const std::vector<qlonglong> ids = bilder(10);
    const qlonglong erster = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::beendet);
    for (int i = 0; i < 10; ++i)
        neueWertung(erster, ids[std::size_t(i)], n(i + 1), n(summen[i]));
    struct Runde
    {
        qlonglong art;
        const char *min, *max;
        std::multiset<int> erwartet;
    };
    // The bands split the ten pictures 2 + 3 + 5, so every picture falls in exactly one band. Both
    // 15s go to the middle band and both 18s to the best band.
    const Runde runden[] = {{code::zweiterSchlechte, "0.0", "33.3", {12, 14}},
                            {code::zweiterMittlere, "33.3", "66.6", {15, 15, 17}},
                            {code::zweiterBeste, "66.6", "100.0", {18, 18, 20, 22, 25}}};
    for (const Runde &r : runden) {
        const qlonglong zweiter =
            neuerDurchgang(jurierung, sparte, code::nein, r.art, code::angelegt, "701", n(erster), r.min, r.max);
        generiere(zweiter);
        std::multiset<int> gewaehlt;
        for (qlonglong bild : reihenfolge(zweiter))
            gewaehlt.insert(summen[std::find(ids.begin(), ids.end(), bild) - ids.begin()]);
        EXPECT_EQ(gewaehlt, r.erwartet);
    }
}

TEST_F(ReihenfolgeTest, JurorsOfACategoryMembersFirst)
{
    const qlonglong m1 = neuesMitglied(verein, "Ada", "Alle", marke() + "-a");
    const qlonglong m2 = neuesMitglied(verein, "Bea", "Farbe", marke() + "-b");
    const qlonglong m3 = neuesMitglied(verein, "Cid", "Andere", marke() + "-c");
    const qlonglong andere = neueSparte(wettbewerbId, QStringLiteral("Natur"));
    // The external juror gets no category assignment below, yet is expected among the jurors of
    // "Farbe".
    const qlonglong extern1 = neuerExternerJuror(wettbewerbId, "Eva", "Extern", "1");
    const qlonglong alle = neuerJuror(wettbewerbId, m1, "1");
    const qlonglong farbe = neuerJuror(wettbewerbId, m2, "0");
    const qlonglong natur = neuerJuror(wettbewerbId, m3, "NULL");
    neueSpartenJurierung(farbe, sparte);
    // Assigned in reverse of creation order, so the test cannot pass just by creation order.
    neueSpartenJurierung(alle, sparte);
    neueSpartenJurierung(natur, andere);

    // The helper returns heap rows. This lambda takes each row's juror id and deletes the row.
    const auto ids = [](std::vector<JuriertBeiPersonJoinModel *> rows) {
        std::vector<qlonglong> result;
        for (JuriertBeiPersonJoinModel *row : rows) {
            result.push_back(row->getJuriertBeiId());
            delete row;
        }
        return result;
    };
    std::unique_ptr<Sparte> s(SparteController().findById(ctx.get(), sparte));
    std::vector<qlonglong> inSparte = ids(WertungsHelper::ladeJuroren(ctx.get(), wettbewerb.get(), s.get()));
    // Juror natur is assigned only to "Natur", so three of the four jurors remain.
    ASSERT_EQ(inSparte.size(), 3u);
    EXPECT_EQ(inSparte.back(), extern1);
    // Members come before the external juror. Their order among themselves is not checked, so they
    // are compared as a set.
    EXPECT_EQ(std::set<qlonglong>(inSparte.begin(), inSparte.end() - 1), (std::set<qlonglong>{alle, farbe}));
    // With no category given, all four jurors are returned.
    EXPECT_EQ(ids(WertungsHelper::ladeJuroren(ctx.get(), wettbewerb.get(), nullptr)).size(), 4u);
}

TEST_F(ReihenfolgeTest, YouthRule)
{
    struct Case
    {
        const char *jugendAb;     // of the competition, null: none
        qlonglong modus;          // of the category, 0: none
        const char *geburt;       // of the member, null: none
        qlonglong flag;           // of the member, 0: none
        qlonglong rundeJugend;    // of the round, 0: none
        bool passt;
    };
    // In-memory objects only; a null or 0 field means its setter is never called. Rows 4 and 5 put
    // the boundary on the day itself: born on 2000-01-01 fits, one day earlier does not. Row 2
    // shows a youth round rejects a member without a birth date, while row 3 accepts the same
    // member for a non-youth round.
    const Case cases[] = {
        {nullptr, 0, "1950-01-01", code::ja, code::ja, true},
        {nullptr, 0, nullptr, code::ja, code::ja, false},
        {nullptr, 0, nullptr, code::ja, code::nein, true},
        {"2000-01-01", 0, "2000-01-01", code::ja, code::ja, true},
        {"2000-01-01", 0, "1999-12-31", code::ja, code::ja, false},
        {"2000-01-01", 0, "2005-01-01", 0, code::ja, false},
        {"2000-01-01", code::erwachseneUndJugend, "2005-01-01", code::ja, 0, false},
        {"2000-01-01", code::jugendAlsErwachsene, "2005-01-01", code::ja, code::nein, true},
        {"2000-01-01", code::jugendAlsErwachsene, "1905-01-01", code::nein, code::ja, true},
    };
    for (const Case &c : cases) {
        // Labels a failing case by birth date and category mode.
        SCOPED_TRACE(std::string(c.geburt ? c.geburt : "-") + " " + std::to_string(c.modus));
        Wettbewerb w;
        if (c.jugendAb)
            w.setJugendAb(QDate::fromString(QString::fromLatin1(c.jugendAb), Qt::ISODate));
        Sparte s;
        if (c.modus)
            s.setDurchgangsModus(c.modus);
        Durchgang d;
        if (c.rundeJugend)
            d.setJugend(c.rundeJugend);
        BilderNachWettbewerbJoinModel zeile;
        if (c.geburt)
            zeile.setMitgliedDatumGeburt(QDate::fromString(QString::fromLatin1(c.geburt), Qt::ISODate));
        if (c.flag)
            zeile.setMitgliedJugend(c.flag);
        EXPECT_EQ(WertungsHelper::passtJugendEinstellung(ctx.get(), &w, &s, &d, &zeile), c.passt);
    }
}

TEST_F(ReihenfolgeTest, StartingARoundWritesEverySingleScoreOnceAndItsReadsDoNotGrow)
{
    // Three jurors in all, two members and one external, so every picture gets three single
    // scores.
    const qlonglong j1 = neuerJuror(wettbewerbId, neuesMitglied(verein, "J1", "J1", marke() + "-j1"));
    neuerJuror(wettbewerbId, neuesMitglied(verein, "J2", "J2", marke() + "-j2"));
    neuerExternerJuror(wettbewerbId, "J3", "J3");
    struct Lauf
    {
        qlonglong select, update, del;
    };
    // Builds a fresh round with the given number of pictures at positions 1..n, starts it, and
    // returns how many reads, updates and deletes the start sent.
    const auto starte = [&](int bilderAnzahl) {
        const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
        int position = 0;
        for (qlonglong bild : bilder(bilderAnzahl))
            neueWertung(runde, bild, n(++position));
        auto d = durchgangObjekt(ctx.get(), runde);
        // Sampled after the round is loaded, so only the start's own statements are counted.
        const Lauf vorher{statements(ctx.get(), "Com_select"), statements(ctx.get(), "Com_update"),
                          statements(ctx.get(), "Com_delete")};
        WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), d.get());
        const Lauf lauf{statements(ctx.get(), "Com_select") - vorher.select,
                        statements(ctx.get(), "Com_update") - vorher.update,
                        statements(ctx.get(), "Com_delete") - vorher.del};
        EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE e.bewertung IS "
                        "NULL AND w.durchgang = " + n(runde)), 3 * bilderAnzahl);
        EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(runde)), code::wirdJuriert);
        // A second start changes nothing.
        WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), d.get());
        // After the second start the count is still 3 * n, so no duplicates were added.
        EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.durchgang = "
                        + n(runde)), 3 * bilderAnzahl);
        return lauf;
    };
    const Lauf zwei = starte(2);
    const Lauf fuenf = starte(5);
    // Reads, updates and deletes are equal for 2 and 5 pictures, so their number does not grow
    // with the picture count.
    EXPECT_EQ(zwei.select, fuenf.select);
    EXPECT_EQ(zwei.update, fuenf.update);
    EXPECT_EQ(zwei.del, fuenf.del);

    // A juror's scores are never made twice when a start was interrupted.
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    const qlonglong w = neueWertung(runde, bilder(1).front(), "1");
    // Juror j1 already has a row, as if an earlier start had stopped midway.
    sql("INSERT INTO EinzelWertung (wertung, juror) VALUES (" + n(w) + ", " + n(j1) + ")");
    auto d = durchgangObjekt(ctx.get(), runde);
    WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), d.get());
    // Only the two missing jurors are added, giving 3 rows rather than 4.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung WHERE wertung = " + n(w)), 3);
}

TEST_F(ReihenfolgeTest, ARoundWithoutJurorsIsNotStarted)
{
    // The fixture itself creates no jurors, so this round has none.
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    neueWertung(runde, bilder(1).front(), "1");
    auto d = durchgangObjekt(ctx.get(), runde);
    try {
        WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), d.get());
        // Reached only if the start did not throw.
        FAIL() << "started without jurors";
    } catch (const Exception &e) {
        EXPECT_EQ(e.getTitle(), QStringLiteral("Keine Juroren"));
        EXPECT_EQ(e.getText(), QStringLiteral("Dem Durchgang sind keine Juroren zugeordnet."));
    }
    // The status stays angelegt and no single scores are written.
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(runde)), code::angelegt);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.durchgang = "
                    + n(runde)), 0);
}

TEST_F(ReihenfolgeTest, TotalsOfAPicture)
{
    // Juror j1 scored 7; the external juror has no score yet.
    const auto [j1, j2, bildId, w] = bildMitZweiJuroren("7", "NULL");
    std::unique_ptr<Wertung> wertung(WertungController().findById(ctx.get(), w));
    std::unique_ptr<Bild> bild(BildController().findById(ctx.get(), bildId));

    std::vector<EinzelwertungsAnzeigeJoinModel *> zeilen = WertungsHelper::ladeEinzelWertungen(ctx.get(), wertung.get());
    ASSERT_EQ(zeilen.size(), 2u);
    // The rows come back with the member juror first, then the external juror.
    EXPECT_EQ(zeilen[0]->getJuriertBeiId(), j1);
    EXPECT_EQ(zeilen[1]->getJuriertBeiId(), j2);
    EXPECT_FALSE(WertungsHelper::sindAlleBewertet(zeilen));
    WertungsHelper::aktualisiereGesamtwertung(ctx.get(), wertung.get(), bild.get(), zeilen);
    // With one score missing, the stored total is the sum of the scores present: 7.
    EXPECT_EQ(count("SELECT bewertung FROM Wertung WHERE id = " + n(w)), 7);
    // Only the row in memory changes. The total 16 = 7 + 9 that follows is built from the rows
    // handed in, written to both the score row and the picture.
    zeilen[1]->setEinzelWertungBewertung(9);
    EXPECT_TRUE(WertungsHelper::sindAlleBewertet(zeilen));
    WertungsHelper::aktualisiereGesamtwertung(ctx.get(), wertung.get(), bild.get(), zeilen);
    EXPECT_EQ(count("SELECT bewertung FROM Wertung WHERE id = " + n(w)), 16);
    EXPECT_EQ(count("SELECT bewertung FROM Bild WHERE id = " + n(bildId)), 16);
    for (auto *z : zeilen)
        delete z;
    // An empty list counts as fully scored.
    EXPECT_TRUE(WertungsHelper::sindAlleBewertet({}));
}

// A juror's key press: the score, then the rows read anew; the last juror's score brings the total
// of score row and picture. A failure takes the score back and leaves the totals as stored; a
// juror without a row changes nothing.
TEST_F(ReihenfolgeTest, AKeyPressStoresTheScoreAndOnceAllHaveScoredTheTotal)
{
    const auto [j1, j2, bildId, w] = bildMitZweiJuroren("NULL", "NULL");
    std::unique_ptr<Wertung> wertung(WertungController().findById(ctx.get(), w));
    std::unique_ptr<Bild> bild(BildController().findById(ctx.get(), bildId));
    // One string per single score as "single total/picture total", with '-' for NULL. ORDER BY
    // e.juror = j2 is 0 for j1 and 1 for j2, so j1's row comes first.
    const auto gespeichert = [&] {
        return column("SELECT CONCAT(IFNULL(e.bewertung, '-'), ' ', IFNULL(w.bewertung, '-'), '/', "
                      "IFNULL(b.bewertung, '-')) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung JOIN Bild b "
                      "ON b.id = w.bild WHERE w.id = " + n(w) + " ORDER BY e.juror = " + n(j2));
    };
    const QString ort = QStringLiteral("VollbildWertungsDialog");
    const controllers::Owned<EinzelwertungsAnzeigeJoinModel> gezeigt =
        controllers::own(WertungsHelper::ladeEinzelWertungen(ctx.get(), wertung.get()));

    // j1 + j2 matches neither juror, so no row is found and the call returns an empty result.
    EXPECT_FALSE(speichereTastendruck(ctx.get(), ort, controllers::raw(gezeigt), j1 + j2, 5, wertung.get(), bild.get()));
    std::optional<Tastendruck> erster =
        speichereTastendruck(ctx.get(), ort, controllers::raw(gezeigt), j1, 7, wertung.get(), bild.get());
    ASSERT_TRUE(erster);
    EXPECT_FALSE(erster->alleBewertet);
    ASSERT_EQ(erster->einzelWertungen.size(), 2u);
    EXPECT_EQ(erster->einzelWertungen[0]->getEinzelWertungBewertung(), 7);
    EXPECT_EQ(gespeichert(), (std::vector<QString>{"7 -/-", "- -/-"}));

    // The trigger makes every update of this picture fail, so the last juror's key press fails
    // when the picture total is written.
    sql("CREATE TRIGGER mirol_test_wertung_fehler BEFORE UPDATE ON Bild FOR EACH ROW BEGIN IF NEW.id = " + n(bildId) +
        " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'erzwungen'; END IF; END");
    EXPECT_THROW(speichereTastendruck(ctx.get(), ort, controllers::raw(erster->einzelWertungen), j2, 9, wertung.get(),
                                      bild.get()),
                 PersistenceException);
    // Dropped so the same key press can succeed next.
    sql("DROP TRIGGER mirol_test_wertung_fehler");
    // The 9 was taken back and no totals were stored. The in-memory score row and picture also
    // keep no total.
    EXPECT_EQ(gespeichert(), (std::vector<QString>{"7 -/-", "- -/-"}));
    EXPECT_FALSE(wertung->hasBewertung());
    EXPECT_FALSE(bild->hasBewertung());

    std::optional<Tastendruck> letzter =
        speichereTastendruck(ctx.get(), ort, controllers::raw(erster->einzelWertungen), j2, 9, wertung.get(), bild.get());
    ASSERT_TRUE(letzter);
    EXPECT_TRUE(letzter->alleBewertet);
    // Both jurors have now scored, so 7 + 9 = 16 is stored on the score row and on the picture.
    EXPECT_EQ(gespeichert(), (std::vector<QString>{"7 16/16", "9 16/16"}));
    EXPECT_EQ(wertung->getBewertung(), 16);
    // The in-memory objects passed in carry the new total too.
    EXPECT_EQ(bild->getBewertung(), 16);
}

TEST_F(ReihenfolgeTest, AMissingCodeStopsAStartBeforeAnyWrite)
{
    neuerJuror(wettbewerbId, neuesMitglied(verein, "J1", "J1", marke() + "-j1"));
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    neueWertung(runde, bilder(1).front(), "1");
    keep("CodeValue");
    // Renames the code of wirdJuriert, so the context can no longer resolve that code once it
    // reloads.
    sql("UPDATE CodeValue SET name = 'UMBENANNT' WHERE id = " + n(code::wirdJuriert));
    // Without the reload, the context would keep the code list it had already read.
    ctx->reloadCodes();
    auto d = durchgangObjekt(ctx.get(), runde);
    EXPECT_THROW(WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), d.get()), PersistenceException);
    // The start fails before writing any single score and leaves the status unchanged.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.durchgang = "
                    + n(runde)), 0);
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(runde)), code::angelegt);
}
