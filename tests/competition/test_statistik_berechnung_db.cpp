// The statistics of a competition: the stored tree of figures, computed by everybody alike.
#include "JudgingDbTest.h"

#include "BilderListeJoinController.h"
#include "BilderListeJoinModel.h"
#include "BilderListeJoinSearchModel.h"
#include "Wettbewerb.h"
#include "WettbewerbStatistik.h"

#include <QThread>
#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <mysql++.h>
#include <thread>

namespace {

// Fixture with one finished competition in the club "Lesbarer Klub". It has two categories and
// three participants from two clubs; Otto has no pictures. Anna has three pictures, one of them
// invalid, and Jan has two, so the expected figures can be traced by hand.
class StatistikBerechnungTest : public JudgingDbTest
{
protected:
    void SetUp() override
    {
        JudgingDbTest::SetUp();
        lesbar = neuerVerein(QStringLiteral("Lesbarer Klub"));
        fremd = neuerVerein(QStringLiteral("Fremder Klub"));
        wettbewerbId = neuerWettbewerb(lesbar, QStringLiteral("Staatsmeisterschaft"), QString::fromStdString(marke()),
                                       code::wertungAbgeschlossen);
        farbe = neueSparte(wettbewerbId, QStringLiteral("Farbe"));
        // Only Farbe gets an adult acceptance limit. A limit that is not set appears as -1 in the
        // figures and as "Annahmegrenze: -" in the text.
        sql("UPDATE Sparte SET annahmeGrenzeErwachsene = 20 WHERE id = " + n(farbe));
        // Natur judges youth as adults, so Jan's picture there counts on the adult side.
        natur = neueSparte(wettbewerbId, QStringLiteral("Natur"), n(code::jugendAlsErwachsene));
        const qlonglong anna = neuesMitglied(lesbar, "Anna", "Alt", marke() + "-a");
        // Jan belongs to the other club, and the extra ja code makes him the youth participant in
        // the figures below.
        const qlonglong jan = neuesMitglied(fremd, "Jan", "Jung", marke() + "-j", n(code::ja));
        const qlonglong ohne = neuesMitglied(lesbar, "Otto", "Ohne", marke() + "-o");
        const qlonglong t1 = neueTeilnahme(anna, wettbewerbId);
        const qlonglong t2 = neueTeilnahme(jan, wettbewerbId);
        neueTeilnahme(ohne, wettbewerbId);
        // The boolean marks a valid picture. The expected figures count a1, a2, j1 and j2 as the
        // four pictures and never a3. Only a1 and j1 carry "1" in the last column among valid
        // pictures, giving two acceptances; a2 has 0 and j2 has NULL.
        neuesBild(t1, farbe, "a1", true, "NULL", "22", "1");
        neuesBild(t1, farbe, "a2", true, "NULL", "18", "0");
        neuesBild(t1, farbe, "a3", false, "NULL", "25", "1");
        neuesBild(t2, farbe, "j1", true, "NULL", "21", "1");
        neuesBild(t2, natur, "j2", true, "NULL", "19", "NULL");
    }

    // label -> intData of the stored tree ("null" for none).
    std::map<QString, QString> figuren()
    {
        std::map<QString, QString> result;
        // Each row arrives as "label=value"; the label is what stands before the first '='.
        for (const QString &zeile : column("SELECT CONCAT(label, '=', IFNULL(intData, 'null')) FROM StatistikData "
                                           "WHERE wettbewerb = " + n(wettbewerbId)))
            result[zeile.section(QLatin1Char('='), 0, 0)] = zeile.section(QLatin1Char('='), 1);
        return result;
    }

    // Filled in by SetUp; the tests use them to build labels and conditions.
    qlonglong lesbar = 0, fremd = 0, wettbewerbId = 0, farbe = 0, natur = 0;
};

} // namespace

TEST_F(StatistikBerechnungTest, TreeOfFiguresStoredOnceForEverybody)
{
    auto ctx = openRoot();
    auto wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
    WettbewerbStatistik::berechne(ctx.get(), wettbewerb.get());
    // The second run must replace the first tree, not add to it: four competition rows plus
    // fourteen for each of the two categories gives 32 either way.
    WettbewerbStatistik::berechne(ctx.get(), wettbewerb.get());
    const std::string alle = "SELECT COUNT(*) FROM StatistikData WHERE wettbewerb = " + n(wettbewerbId);
    EXPECT_EQ(count(alle), 4 + 14 * 2);
    // The tree has a single root, the WettbewerbsInfo row without a parent, and every other row
    // has a parent.
    EXPECT_EQ(count(alle + " AND topLevel = TRUE"), 1);
    EXPECT_EQ(count(alle + " AND topLevel = TRUE AND label = 'WettbewerbsInfo' AND parent IS NULL"), 1);
    EXPECT_EQ(count(alle + " AND topLevel = FALSE AND parent IS NULL"), 0);

    const std::map<QString, QString> root = figuren();
    // Per-category labels end in the category id, for example "BildAnzahlSparte" followed by
    // Farbe's id.
    const QString f = QString::number(farbe);
    const QString nat = QString::number(natur);
    const std::map<QString, QString> erwartet{
        {"TeilnehmerAnzahlWettbewerb", "3"}, {"BilderAnzahlWettbewerb", "4"}, {"AnnahmenAnzahlWettbewerb", "2"},
        {"TeilnehmerAnzahlSparte" + f, "2"}, {"BildAnzahlSparte" + f, "3"}, {"AnnahmenAnzahlSparte" + f, "2"},
        {"ErwachseneTeilnehmerAnzahlSparte" + f, "1"}, {"ErwachseneBildAnzahlSparte" + f, "2"},
        {"ErwachseneAnnahmenAnzahlSparte" + f, "1"}, {"ErwachseneAnnahmeGrenzeSparte" + f, "20"},
        {"JugendTeilnehmerAnzahlSparte" + f, "1"}, {"JugendBildAnzahlSparte" + f, "1"},
        {"JugendAnnahmenAnzahlSparte" + f, "1"}, {"JugendAnnahmeGrenzeSparte" + f, "-1"},
        // Youth judged as adults counts as adults.
        {"ErwachseneTeilnehmerAnzahlSparte" + nat, "1"}, {"JugendTeilnehmerAnzahlSparte" + nat, "0"},
        {"AnnahmenAnzahlSparte" + nat, "0"}, {"SpartenInfo", "null"}, {"WettbewerbsInfo", "null"}};
    for (const auto &[label, wert] : erwartet)
        EXPECT_EQ(root.at(label), wert) << label.toStdString();
    EXPECT_EQ(column("SELECT text FROM StatistikData WHERE label = 'JugendAnnahmeGrenzeSparte" + n(farbe) + "'"),
              std::vector<QString>{QStringLiteral("Annahmegrenze: -")});
    EXPECT_EQ(column("SELECT text FROM StatistikData WHERE label = 'WettbewerbsInfo' AND wettbewerb = " +
                     n(wettbewerbId)),
              std::vector<QString>{QStringLiteral("Statistik zu Wettbewerb Staatsmeisterschaft mit der Nummer ") +
                                   QString::fromStdString(marke())});

    // A user who may read one club only stores the same figures.
    auto eingeschraenkt = eingeschraenkterBenutzer(lesbar);
    // This search shows that the restricted user sees only Anna's two valid pictures.
    BilderListeJoinSearchModel kriterien;
    kriterien.setWettbewerbId(wettbewerbId);
    kriterien.setBildGueltig(true);
    std::vector<BilderListeJoinModel *> sichtbar = BilderListeJoinController().search(eingeschraenkt.get(), &kriterien);
    EXPECT_EQ(sichtbar.size(), 2u); // the other club's pictures are hidden from this user
    // The search hands out raw pointers that the caller deletes.
    for (auto *zeile : sichtbar)
        delete zeile;
    // Computing as the restricted user must still store the complete figures, identical to root's,
    // and must still replace the tree rather than add a second one.
    WettbewerbStatistik::berechne(eingeschraenkt.get(), wettbewerb.get());
    EXPECT_EQ(count(alle), 4 + 14 * 2);
    EXPECT_EQ(count(alle + " AND topLevel = TRUE"), 1);
    EXPECT_EQ(figuren(), root);

}

namespace {

// A computation on a thread of its own (with the client library's thread set-up); what it throws
// is kept for the test.
class Rechner
{
public:
    // The thread starts at construction. The field fehler is declared before thread, so it exists
    // before the thread can write to it.
    Rechner(DatabaseContext *ctx, Wettbewerb *wettbewerb)
        : thread([this, ctx, wettbewerb] {
            // MySQL++ needs this per-thread set-up before any query on a new thread; it is paired
            // with thread_end, which also runs after a caught exception.
            mysqlpp::Connection::thread_start();
            try {
                WettbewerbStatistik::berechne(ctx, wettbewerb);
            } catch (...) {
                // Kept for the test to check after warte; an exception escaping the thread
                // function would call std::terminate.
                fehler = std::current_exception();
            }
            mysqlpp::Connection::thread_end();
        })
    {
    }
    // Joining here matters because destroying a joinable std::thread terminates the program. This
    // also covers leaving the test early through a failed ASSERT.
    ~Rechner() { warte(); }
    void warte()
    {
        // The joinable check makes a second call, such as the destructor's after an explicit
        // warte, do nothing.
        if (thread.joinable())
            thread.join();
    }
    std::exception_ptr fehler;

private:
    std::thread thread;
};

qlonglong verbindung(DatabaseContext *ctx)
{
    // The server-side connection id, which the trigger, the process list and the InnoDB report all
    // use to tell the two computations apart.
    return qlonglong(ctx->getConnection()->query("SELECT CONNECTION_ID()").store()[0][0]);
}

} // namespace

// Two computations of one competition at once: the second waits for the first and replaces its
// tree. The first is held inside its transaction (a trigger waits for a user lock of the test's
// before the first figure row) until the second is seen waiting for a lock of its own.
TEST_F(StatistikBerechnungTest, TwoComputationsAtOnceLeaveOneTree)
{
    auto ctx = openRoot();
    auto wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
    // A tree already exists before the two concurrent runs, so both of them have rows to replace.
    WettbewerbStatistik::berechne(ctx.get(), wettbewerb.get());

    // Separate contexts give separate connections, so the two computations run in separate
    // transactions.
    auto ersterCtx = openRoot();
    auto zweiterCtx = openRoot();
    auto ersterWettbewerb = wettbewerbObjekt(ersterCtx.get(), wettbewerbId);
    auto zweiterWettbewerb = wettbewerbObjekt(zweiterCtx.get(), wettbewerbId);
    const qlonglong ersterId = verbindung(ersterCtx.get());
    const qlonglong zweiterId = verbindung(zweiterCtx.get());
    const std::string sperre = "'mirol_test_statistik_" + marke() + "'";
    // With a timeout of 0, GET_LOCK answers 1 only if the test's connection gets the lock at once.
    // While the test holds it, the trigger below blocks.
    ASSERT_EQ(count("SELECT GET_LOCK(" + sperre + ", 0)"), 1);
    sql("DROP TRIGGER IF EXISTS mirol_test_statistik_halt");
    // The trigger fires only on the first computation's connection and only for the
    // TeilnehmerAnzahlWettbewerb row. It waits up to 120 s for the test's lock and releases it at
    // once, so the lock is free again afterwards.
    sql("CREATE TRIGGER mirol_test_statistik_halt BEFORE INSERT ON StatistikData FOR EACH ROW BEGIN "
        "IF CONNECTION_ID() = " + n(ersterId) + " AND NEW.label = 'TeilnehmerAnzahlWettbewerb' THEN "
        "DO GET_LOCK(" + sperre + ", 120); DO RELEASE_LOCK(" + sperre + "); END IF; END");
    // Runs on every way out of the test, including a failed ASSERT. IFNULL turns RELEASE_LOCK's
    // NULL into 0 for a lock that no longer exists.
    struct Aufraeumen
    {
        std::function<void()> f;
        ~Aufraeumen() { f(); }
    } aufraeumen{[&] {
        count("SELECT IFNULL(RELEASE_LOCK(" + sperre + "), 0)");
        sql("DROP TRIGGER IF EXISTS mirol_test_statistik_halt");
    }};
    // Waits until the server shows the state; a run that never gets there fails.
    auto bis = [](const std::function<bool()> &zustand) {
        // Up to 6000 polls of 10 ms each, about a minute in all.
        for (int i = 0; i < 6000; ++i) {
            if (zustand())
                return true;
            QThread::msleep(10);
        }
        return false;
    };
    // The engine's own report: the connection's transaction waits for a row lock.
    auto wartetAufSperre = [&](qlonglong id) {
        // The report is a single row whose third column holds the whole status text.
        const mysqlpp::StoreQueryResult r = root().query("SHOW ENGINE INNODB STATUS").store();
        const QString status = QString::fromUtf8(r[0][2].data(), qsizetype(r[0][2].length()));
        for (const QString &transaktion : status.split(QStringLiteral("---TRANSACTION")))
            if (transaktion.contains(QStringLiteral("thread id %1,").arg(id)) && transaktion.contains("LOCK WAIT"))
                return true;
        return false;
    };

    Rechner erster(ersterCtx.get(), ersterWettbewerb.get());
    // The "User lock" state means the first run is blocked in the trigger, inside its transaction.
    ASSERT_TRUE(bis([&] {
        return count("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + n(ersterId) +
                     " AND STATE = 'User lock'") > 0;
    }));
    // Started only now, so the second computation has to run into the first one's row locks.
    Rechner zweiter(zweiterCtx.get(), zweiterWettbewerb.get());
    ASSERT_TRUE(bis([&] { return wartetAufSperre(zweiterId); }));
    // Returns 1 because the test still holds the lock; releasing it lets the first run go on, and
    // the second follows once the first commits.
    EXPECT_EQ(count("SELECT RELEASE_LOCK(" + sperre + ")"), 1);
    erster.warte();
    zweiter.warte();
    EXPECT_FALSE(erster.fehler);
    EXPECT_FALSE(zweiter.fehler);

    const std::string alle = "SELECT COUNT(*) FROM StatistikData WHERE wettbewerb = " + n(wettbewerbId);
    // After both runs there is still exactly one tree of 32 rows.
    EXPECT_EQ(count(alle), 4 + 14 * 2);
    EXPECT_EQ(count(alle + " AND label = 'WettbewerbsInfo'"), 1);
    // One whole tree: no row hangs under a row that is gone.
    EXPECT_EQ(count(alle + " AND parent IS NOT NULL AND parent NOT IN (SELECT id FROM StatistikData)"), 0);
}

TEST_F(StatistikBerechnungTest, ACompetitionWithoutCategoriesHasFourRows)
{
    auto ctx = openRoot();
    // No name, no number and no categories: only the four competition rows are written, with
    // placeholder texts. Ordering by id gives them in the order they were inserted.
    const qlonglong leer = neuerWettbewerb(lesbar, QString(), QString(), code::wbAngelegt);
    auto wettbewerb = wettbewerbObjekt(ctx.get(), leer);
    WettbewerbStatistik::berechne(ctx.get(), wettbewerb.get());
    EXPECT_EQ(column("SELECT CONCAT(label, ':', text) FROM StatistikData WHERE wettbewerb = " + n(leer) + " ORDER BY id"),
              (std::vector<QString>{"WettbewerbsInfo:Statistik zu Wettbewerb (ohne Name) mit der Nummer (ohne Nummer)",
                                    "TeilnehmerAnzahlWettbewerb:Anzahl Teilnehmer: 0",
                                    "BilderAnzahlWettbewerb:Anzahl Bilder: 0",
                                    "AnnahmenAnzahlWettbewerb:Anzahl Annahmen: 0"}));
}
