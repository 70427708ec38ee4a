// The judging logic against the test server: kinds and states of a round, first rounds, the
// selection from a reference round, the random index, clearing and deleting a round's scores.
#include "JudgingDbTest.h"

#include "Durchgang.h"
#include "DurchgangController.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Wertung.h"
#include "WertungsHelper.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

// Fixture for the WertungsHelper tests. SetUp creates a club, then a competition in state
// wertungLaeuft, then its Jurierung and one Sparte; each insert takes the id made by the one
// before, and the tests hang their rounds, pictures and scores on these ids.
class WertungsHelperTest : public JudgingDbTest
{
protected:
    void SetUp() override
    {
        JudgingDbTest::SetUp();
        // A root context, passed to every WertungsHelper call and every loaded object in these
        // tests.
        ctx = openRoot();
        verein = neuerVerein(QStringLiteral("Fotoklub"));
        // The competition's number comes from marke(), and its status is set to wertungLaeuft.
        wettbewerb = neuerWettbewerb(verein, QStringLiteral("Staatsmeisterschaft"), QString::fromStdString(marke()),
                                     code::wertungLaeuft);
        jurierung = neueJurierung(wettbewerb);
        sparte = neueSparte(wettbewerb, QStringLiteral("Farbe"));
    }
    void TearDown() override
    {
        // The context is released before the base fixture's TearDown runs.
        ctx.reset();
        JudgingDbTest::TearDown();
    }

    // A round object, not stored, with the given attributes (0: null).
    static std::unique_ptr<Durchgang> runde(qlonglong art, qlonglong jugend, qlonglong status)
    {
        auto d = std::make_unique<Durchgang>();
        if (art)
            d->setArt(art);
        if (jugend)
            d->setJugend(jugend);
        if (status)
            d->setStatus(status);
        return d;
    }

    // Builds unstored score rows: a negative total leaves bewertung unset, which gives an unjudged
    // row. The caller owns the raw pointers, and they are handed on to filtereWertungen.
    static std::vector<Wertung *> wertungen(std::initializer_list<int> summen)
    {
        std::vector<Wertung *> result;
        for (int summe : summen) {
            auto *w = new Wertung();
            if (summe >= 0)
                w->setBewertung(summe);
            result.push_back(w);
        }
        return result;
    }

    // Takes the rows by value, reads each total in order and deletes the row, so a vector passed
    // here must not be used again; it is fed the vector that filtereWertungen returns.
    static std::vector<int> summen(std::vector<Wertung *> rows)
    {
        std::vector<int> result;
        for (Wertung *w : rows) {
            result.push_back(w->getBewertung());
            delete w;
        }
        return result;
    }

    std::vector<int> filtere(std::initializer_list<int> eingabe, qlonglong art, const char *minRang,
                             const char *maxRang)
    {
        auto d = runde(art, 0, 0);
        if (minRang)
            d->setMinRang(QString::fromLatin1(minRang).toDouble());
        if (maxRang)
            d->setMaxRang(QString::fromLatin1(maxRang).toDouble());
        return summen(WertungsHelper::filtereWertungen(ctx.get(), wertungen(eingabe), d.get()));
    }

    // Created anew in each SetUp and released in TearDown.
    std::unique_ptr<DatabaseContext> ctx;
    // Ids of the rows SetUp inserts; they are 0 only before SetUp runs.
    qlonglong verein = 0, wettbewerb = 0, jurierung = 0, sparte = 0;
};

} // namespace

// Each row lists a round's art, jugend and status code, then the expected answer of the eight
// checks in the order they are called below.
TEST_F(WertungsHelperTest, KindsStatesAndYouthOfARound)
{
    struct Case
    {
        qlonglong art, jugend, status;
        bool erster, zweiter, beste, wertung, jugendD, erwachsen, angelegt, beendet;
    };
    // The all-null row answers false to every check. jugend ja counts as youth and nein as adult,
    // while a null jugend is neither. Only angelegt and beendet set their flags, so wirdJuriert is
    // neither. gesamtwertung is neither a scoring round nor a second round.
    const Case cases[] = {
        {0, 0, 0, false, false, false, false, false, false, false, false},
        {code::ersterDurchgang, code::ja, code::angelegt, true, false, false, true, true, false, true, false},
        {code::zweiterSchlechte, code::nein, code::wirdJuriert, false, true, false, true, false, true, false, false},
        {code::zweiterMittlere, 0, code::beendet, false, true, false, true, false, false, false, true},
        {code::zweiterBeste, code::nein, 0, false, true, true, true, false, true, false, false},
        {code::gesamtwertung, code::ja, code::beendet, false, false, false, false, true, false, false, true},
    };
    for (const Case &c : cases) {
        // Labels a failing expectation with the row's art code, so the failing row can be found.
        SCOPED_TRACE(c.art);
        auto d = runde(c.art, c.jugend, c.status);
        EXPECT_EQ(WertungsHelper::istErsterDurchgang(ctx.get(), d.get()), c.erster);
        EXPECT_EQ(WertungsHelper::istZweiterDurchgang(ctx.get(), d.get()), c.zweiter);
        EXPECT_EQ(WertungsHelper::istZweiterDurchgangBeste(ctx.get(), d.get()), c.beste);
        EXPECT_EQ(WertungsHelper::istWertungsDurchgang(ctx.get(), d.get()), c.wertung);
        EXPECT_EQ(WertungsHelper::istJugendDurchgang(ctx.get(), d.get()), c.jugendD);
        EXPECT_EQ(WertungsHelper::istErwachsenenDurchgang(ctx.get(), d.get()), c.erwachsen);
        EXPECT_EQ(WertungsHelper::istAngelegt(ctx.get(), d.get()), c.angelegt);
        EXPECT_EQ(WertungsHelper::istBeendet(ctx.get(), d.get()), c.beendet);
    }
}

TEST_F(WertungsHelperTest, StatusChangesAreSavedAndReferenceRoundsChecked)
{
    const qlonglong erster =
        neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    // The last argument names erster as zweiter's reference round.
    const qlonglong zweiter = neuerDurchgang(jurierung, sparte, code::nein, code::zweiterBeste, code::angelegt,
                                             "701", n(erster));
    auto ersterObjekt = durchgangObjekt(ctx.get(), erster);
    auto zweiterObjekt = durchgangObjekt(ctx.get(), zweiter);
    // A round with no reference round passes this check, while zweiter fails it as long as its
    // reference erster is only angelegt.
    EXPECT_TRUE(WertungsHelper::istReferenzDurchgangBeendet(ctx.get(), ersterObjekt.get()));
    EXPECT_FALSE(WertungsHelper::istReferenzDurchgangBeendet(ctx.get(), zweiterObjekt.get()));

    WertungsHelper::setzeWirdJuriert(ctx.get(), ersterObjekt.get());
    // count returns the query's single value, which here is the stored status code rather than a
    // count.
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(erster)), code::wirdJuriert);
    WertungsHelper::setzeBeendet(ctx.get(), ersterObjekt.get());
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(erster)), code::beendet);
    // zweiter now reports its reference as finished, because erster was stored as beendet by
    // setzeBeendet.
    EXPECT_TRUE(WertungsHelper::istReferenzDurchgangBeendet(ctx.get(), zweiterObjekt.get()));
    // The position stays untouched by a status change.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang WHERE aktuelleWertung IS NULL AND id = " + n(erster)), 1);
}

TEST_F(WertungsHelperTest, FirstRoundOfACategoryForYouthAndAdults)
{
    // A second round in the same Sparte, which must never be picked as the first round.
    neuerDurchgang(jurierung, sparte, code::nein, code::zweiterBeste, code::angelegt);
    // Inserted by plain SQL, so that its jugend column stays null.
    const qlonglong ohneJugend = insert("INSERT INTO Durchgang (jurierung, sparte, art, status) VALUES (" +
                                        n(jurierung) + ", " + n(sparte) + ", 301, 201)");
    const qlonglong erwachsene = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    const qlonglong jugend = neuerDurchgang(jurierung, sparte, code::ja, code::ersterDurchgang, code::angelegt);

    std::unique_ptr<Sparte> s(SparteController().findById(ctx.get(), sparte));
    // false asks for the adults' first round, and true asks for the youth round.
    std::unique_ptr<Durchgang> d(WertungsHelper::findeErstenDurchgang(ctx.get(), s.get(), false));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getId(), erwachsene);
    d.reset(WertungsHelper::findeErstenDurchgang(ctx.get(), s.get(), true));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getId(), jugend);

    // Youth judged as adults goes to the adults' first round.
    s->setDurchgangsModus(code::jugendAlsErwachsene);
    d.reset(WertungsHelper::findeErstenDurchgang(ctx.get(), s.get(), true));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getId(), erwachsene);

    // A first round without youth setting is never found.
    sql("DELETE FROM Durchgang WHERE id IN (" + n(erwachsene) + ", " + n(jugend) + ")");
    // After the delete, only the second round and the first round without a youth setting remain.
    // With the Sparte's mode cleared, the search returns null.
    s->setDurchgangsModusNull();
    EXPECT_EQ(WertungsHelper::findeErstenDurchgang(ctx.get(), s.get(), false), nullptr);
    // Removes the directly inserted row before the test ends.
    sql("DELETE FROM Durchgang WHERE id = " + n(ohneJugend));
}

// The three default second rounds share out a reference round of ten totals.
TEST_F(WertungsHelperTest, SecondRoundsShareOutTheReferenceRanking)
{
    // Sorted, the ten totals are 12 14 15 15 17 18 18 20 22 25, which gives nine steps above the
    // lowest. 33.3 % of 9 rounds to index 3 (15), and 66.6 % rounds to index 6 (18). So the worst
    // round takes totals below 15, the middle round takes totals from 15 up to but not including
    // 18, and the best round takes 18 and above, each in input order.
    const auto eingabe = {22, 12, 18, 15, 25, 14, 17, 18, 20, 15};
    EXPECT_EQ(filtere(eingabe, code::zweiterSchlechte, "0.0", "33.3"), (std::vector<int>{12, 14}));
    EXPECT_EQ(filtere(eingabe, code::zweiterMittlere, "33.3", "66.6"), (std::vector<int>{15, 17, 15}));
    EXPECT_EQ(filtere(eingabe, code::zweiterBeste, "66.6", "100.0"), (std::vector<int>{22, 18, 25, 18, 20}));
}

TEST_F(WertungsHelperTest, SelectionEdgeCases)
{
    struct Case
    {
        std::vector<int> eingabe;
        qlonglong art;
        const char *minRang, *maxRang;
        std::vector<int> erwartet;
    };
    // Same rule as above on small inputs. For {9,9,9} both middle bounds round to index 1, so the
    // middle range from 9 to below 9 is empty. The best round takes everything from 9 up.
    const Case cases[] = {
        // One scored picture: only the best round takes it; unjudged rows never count.
        {{7, -1}, code::zweiterSchlechte, "0", "33.3", {}},
        {{7, -1}, code::zweiterBeste, "66.6", "100", {7}},
        // Equal totals all go to the best round.
        {{9, 9, 9}, code::zweiterMittlere, "33.3", "66.6", {}},
        {{9, 9, 9}, code::zweiterBeste, "66.6", "100", {9, 9, 9}},
        // The share's last index is rounded half up: 50 % of the three steps above the lowest
        // of four totals is 1.5, so the bound is the third total.
        {{10, 20, 30, 40}, code::zweiterSchlechte, "0", "50", {10, 20}},
        // No range: every total but the highest in an ordinary round.
        {{3, 1, 2}, code::zweiterMittlere, nullptr, nullptr, {1, 2}},
        // Percentages beyond 0 to 100 stay inside the ranking.
        {{3, 1, 2}, code::zweiterBeste, "-50", "150", {3, 1, 2}},
        {{3, 1, 2}, code::zweiterMittlere, "120", "300", {}},
        // A minimum above the maximum takes nothing, in the best round only equal bounds.
        {{1, 2, 3}, code::zweiterBeste, "90", "10", {}},
        {{}, code::zweiterBeste, "0", "100", {}},
        {{-1, -1}, code::zweiterBeste, "0", "100", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.eingabe));
        auto d = runde(c.art, 0, 0);
        if (c.minRang)
            d->setMinRang(QString::fromLatin1(c.minRang).toDouble());
        if (c.maxRang)
            d->setMaxRang(QString::fromLatin1(c.maxRang).toDouble());
        // Built inline rather than with wertungen(), because the cases hold vectors and not
        // initializer lists.
        std::vector<Wertung *> rows;
        for (int summe : c.eingabe) {
            auto *w = new Wertung();
            if (summe >= 0)
                w->setBewertung(summe);
            rows.push_back(w);
        }
        EXPECT_EQ(summen(WertungsHelper::filtereWertungen(ctx.get(), rows, d.get())), c.erwartet);
    }
}

TEST_F(WertungsHelperTest, RandomIndexIsUniformSeededAndInRange)
{
    // With one or no possible value, the only answer is 0.
    EXPECT_EQ(WertungsHelper::zufallsZahl(1), 0);
    EXPECT_EQ(WertungsHelper::zufallsZahl(0), 0);
    WertungsHelper::setzeZufallsStartwert(17);
    EXPECT_EQ(WertungsHelper::zufallsStartwert(), 17u);
    std::vector<int> erste;
    std::set<int> gesehen;
    // 400 draws over 8 values: each draw must lie in 0..7.
    for (int i = 0; i < 400; ++i) {
        const int z = WertungsHelper::zufallsZahl(8);
        ASSERT_GE(z, 0);
        ASSERT_LT(z, 8);
        erste.push_back(z);
        gesehen.insert(z);
    }
    // All eight values must appear within the 400 draws.
    EXPECT_EQ(gesehen.size(), 8u);
    // Reseeding with the same value must replay exactly the same 400 draws.
    WertungsHelper::setzeZufallsStartwert(17);
    std::vector<int> zweite;
    for (int i = 0; i < 400; ++i)
        zweite.push_back(WertungsHelper::zufallsZahl(8));
    EXPECT_EQ(erste, zweite);
}

TEST_F(WertungsHelperTest, ResettingAndDeletingTheScoresOfARound)
{
    const qlonglong verein2 = verein;
    // The member's tag is derived from marke().
    const qlonglong mitglied = neuesMitglied(verein2, QStringLiteral("Anna"), QStringLiteral("Berg"), marke() + "-1");
    const qlonglong teilnahme = neueTeilnahme(mitglied, wettbewerb);
    const qlonglong juror = neuerJuror(wettbewerb, mitglied);
    // Two finished rounds in the same Sparte: runde is the one reset and deleted, and andere must
    // stay untouched.
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::beendet);
    const qlonglong andere = neuerDurchgang(jurierung, sparte, code::ja, code::ersterDurchgang, code::beendet);
    std::vector<qlonglong> bilder;
    for (int i = 0; i < 3; ++i) {
        // Each picture is stored with the total 21.
        const qlonglong bild = neuesBild(teilnahme, sparte, QStringLiteral("Bild %1").arg(i), true, "NULL", "21");
        bilder.push_back(bild);
        // In runde, each picture has position i+1, total 21 and one single score of 7 from the
        // juror. In andere, it has total 19 and a single score of 6, so the checks below can tell
        // the rounds apart.
        const qlonglong w = neueWertung(runde, bild, n(i + 1), "21");
        sql("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(w) + ", " + n(juror) + ", 7)");
        const qlonglong w2 = neueWertung(andere, bild, n(i + 1), "19");
        sql("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(w2) + ", " + n(juror) + ", 6)");
    }
    auto d = durchgangObjekt(ctx.get(), runde);
    // Expected: the status goes back to wirdJuriert, and the round's totals and single scores
    // become null. The rows are kept, which is why exactly 3 null rows of each kind are counted.
    WertungsHelper::oeffneBeendetenDurchgang(ctx.get(), d.get());
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(runde)), code::wirdJuriert);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wertung WHERE bewertung IS NULL AND durchgang = " + n(runde)), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE e.bewertung IS "
                    "NULL AND w.durchgang = " + n(runde)), 3);
    // The pictures keep their totals, the other round its scores.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Bild WHERE bewertung = 21 AND wettbewerbsTeilnahme = " + n(teilnahme)), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE e.bewertung = 6 "
                    "AND w.durchgang = " + n(andere)), 3);

    // Removes runde's score rows, while andere keeps its 3 totals and 3 single scores.
    WertungsHelper::loescheWertungen(ctx.get(), d.get());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wertung WHERE durchgang = " + n(runde)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wertung WHERE durchgang = " + n(andere)), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.durchgang = "
                    + n(andere)), 3);
    // A round without rows: nothing happens.
    WertungsHelper::loescheWertungen(ctx.get(), d.get());
}
