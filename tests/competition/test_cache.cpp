// The competition window's working set: rounds by id and kind, scores by round and position,
// jurors replaced as a whole, everything deleted once.
#include "CodeValue.h"
#include "Durchgang.h"
#include "JuriertBeiPersonJoinModel.h"
#include "Wertung.h"
#include "WettbewerbsCache.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Returns a heap-allocated round with only id and kind set; each test either hands it to a cache,
// whose destruction deletes it, or wraps it in a unique_ptr.
Durchgang *runde(qlonglong id, qlonglong art)
{
    auto *d = new Durchgang();
    d->setId(id);
    d->setArt(art);
    return d;
}

// Returns a heap-allocated score tied to a round id and a position in that round; the test hands
// it straight to fuegeWertungHinzu and keeps no other owner.
Wertung *wertung(qlonglong id, qlonglong durchgang, int position)
{
    auto *w = new Wertung();
    w->setId(id);
    w->setDurchgang(durchgang);
    w->setPositionImDurchgang(position);
    return w;
}

} // namespace

// The cache takes ownership of every round it receives: after cache.reset() each QPointer must
// read null. A lookup by id that was never added, here 4, gives nullptr.
TEST(WettbewerbsCache, RoundsByIdAndTheLastOfAKind)
{
    auto cache = std::make_unique<WettbewerbsCache>();
    QPointer<Durchgang> erste = runde(1, 301);
    QPointer<Durchgang> zweite = runde(2, 301);
    // An imported round without kind is held by its id alone.
    QPointer<Durchgang> ohneArt = new Durchgang();
    ohneArt->setId(3);
    cache->fuegeDurchgaengeHinzu({erste, zweite, ohneArt});
    EXPECT_EQ(cache->getDurchgang(3), ohneArt);
    EXPECT_EQ(cache->getDurchgang(1), erste);
    EXPECT_EQ(cache->getDurchgang(2), zweite);
    EXPECT_EQ(cache->getDurchgang(4), nullptr);
    CodeValue art;
    art.setId(301);
    // Rounds 1 and 2 both have kind 301, and the expected answer is zweite, the one added later;
    // kind 302 has no round and yields nullptr.
    EXPECT_EQ(cache->getDurchgangZuArt(&art), zweite);
    art.setId(302);
    EXPECT_EQ(cache->getDurchgangZuArt(&art), nullptr);
    // No judging was ever given to this cache, so getJurierung stays null.
    EXPECT_EQ(cache->getJurierung(), nullptr);
    cache.reset();
    EXPECT_TRUE(erste.isNull());
    EXPECT_TRUE(zweite.isNull());
    EXPECT_TRUE(ohneArt.isNull());
}

TEST(WettbewerbsCache, FirstScoreOfARoundFromAPosition)
{
    WettbewerbsCache cache;
    std::unique_ptr<Durchgang> a(runde(10, 301)), b(runde(20, 301));
    for (int p = 1; p <= 3; ++p) {
        // Interleaves the two rounds' scores: round 10 gets ids 101 to 103 and round 20 gets 201
        // to 203, at positions 1 to 3.
        cache.fuegeWertungHinzu(wertung(100 + p, 10, p));
        cache.fuegeWertungHinzu(wertung(200 + p, 20, p));
    }
    // The start position is inclusive: from 0 round 10 gives its position-1 score 101, from 2
    // round 20 gives 202, and from 4 round 10 has nothing left.
    EXPECT_EQ(cache.getErsteWertung(a.get(), 0)->getId(), 101);
    EXPECT_EQ(cache.getErsteWertung(b.get(), 2)->getId(), 202);
    EXPECT_EQ(cache.getErsteWertung(a.get(), 4), nullptr);
    EXPECT_EQ(cache.getWertung(999), nullptr);

    testing::internal::CaptureStdout();
    cache.entferneWertungen(a.get());
    // entferneWertungen writes the map size before and after to stdout; the captured text pins 6
    // scores before and 3 after removing round 10's scores.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "size before erase: 6\nsize after erase: 3\n");
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(cache.getWertung(100 + p), nullptr);
        EXPECT_EQ(cache.getWertung(200 + p)->getId(), 200 + p);
    }
    EXPECT_EQ(cache.getErsteWertung(a.get(), 0), nullptr);
    EXPECT_EQ(cache.getErsteWertung(b.get(), 0)->getId(), 201);

    // Gaps: A at 1 and 3, B at 2.
    WettbewerbsCache luecken;
    luecken.fuegeWertungHinzu(wertung(1, 10, 1));
    luecken.fuegeWertungHinzu(wertung(3, 10, 3));
    luecken.fuegeWertungHinzu(wertung(2, 20, 2));
    // From position 2 in round 10 the next score is at position 3 (id 3); round 20's score at
    // position 2 is never returned for round 10.
    EXPECT_EQ(luecken.getErsteWertung(a.get(), 2)->getId(), 3);
}

TEST(WettbewerbsCache, JurorsAreReplacedAsAWhole)
{
    WettbewerbsCache cache;
    QPointer<JuriertBeiPersonJoinModel> alt = new JuriertBeiPersonJoinModel();
    cache.setzeJuroren({alt});
    auto *neu = new JuriertBeiPersonJoinModel();
    // Replacing the juror list deletes the previous juror objects, which the QPointer alt observes
    // as null.
    cache.setzeJuroren({neu});
    EXPECT_TRUE(alt.isNull());
    EXPECT_EQ(cache.getJuroren(), std::vector<JuriertBeiPersonJoinModel *>{neu});
}
