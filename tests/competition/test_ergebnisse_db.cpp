// The result computation: the four kinds of result, the age classes, the acceptance limits and the
// whole computation as one transaction, also for a user whose reading is restricted.
#include "CompetitionDbTest.h"
#include "ErgebnisHelper.h"
#include "FehlerTrigger.h"
#include "PersistenceException.h"
#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerWertung.h"
#include "VereinsKombinationsWertung.h"
#include "VereinsWertung.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QDate>
#include <cmath>
#include <memory>

namespace {

// Each test gets a competition in state WERTUNG_LAEUFT in club "ErgA" with the best 3 pictures per
// category, the best 3 participants per club, 2 categories per combination and youth from
// 2000-01-01, plus a second club klubB and the code ids for youth Ja and Nein.
class ErgebnisTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("ErgA", "ctERG", "WERTUNG_LAEUFT");
        klubB = verein("ErgB");
        sql("UPDATE Wettbewerb SET anzahlBilderFuerWertung = 3, anzahlTeilnehmerFuerVereinsW = 3, "
            "anzahlSpartenFuerKombination = 2, jugendAb = '2000-01-01' WHERE id = " + n(wettbewerbId));
        jaId = code("Jugend", "Ja");
        neinId = code("Jugend", "Nein");
    }
    std::unique_ptr<Wettbewerb> laden(DatabaseContext *ctx)
    {
        return std::unique_ptr<Wettbewerb>(WettbewerbController().findById(ctx, wettbewerbId, true));
    }
    // A participant with pictures in one category.
    qlonglong teilnehmer(qlonglong verein, const std::string &name, const std::string &jugend,
                         const std::string &geburt)
    {
        // Creates a member with the given youth flag and birth date and enters them in this
        // competition.
        return teilnahme(mitglied(verein, "Vorname", name, jugend, geburt), wettbewerbId);
    }
    // One picture per score; the tests use -1 for a picture without a score.
    void bilder(qlonglong teilnahmeId, qlonglong sparteId, std::initializer_list<int> bewertungen)
    {
        for (int b : bewertungen)
            bild(teilnahmeId, sparteId, b);
    }
    // Every result row of the competition without ids, sorted, so that two computations compare.
    std::vector<QString> ergebnisZeilen()
    {
        // Collects every result row and every picture's acceptance mark as text without the result
        // rows' own ids, sorted, so two computations can be compared regardless of write order.
        std::vector<QString> alle;
        for (const char *sql : {
                 "SELECT CONCAT_WS('|', 'TW', wettbewerbsTeilnahme, sparte, verein, jugend, punkte) FROM TeilnehmerWertung",
                 "SELECT CONCAT_WS('|', 'TKW', wettbewerbsTeilnahme, verein, jugend, punkte) FROM TeilnehmerKombinationsWertung",
                 "SELECT CONCAT_WS('|', 'VW', verein, sparte, jugend, punkte) FROM VereinsWertung",
                 "SELECT CONCAT_WS('|', 'VKW', verein, jugend, punkte) FROM VereinsKombinationsWertung",
                 "SELECT CONCAT_WS('|', 'S', id, COALESCE(annahmeGrenzeJugend, '-'), COALESCE(annahmeGrenzeErwachsene, '-')) FROM Sparte",
             }) {
            // The filter is appended to each query, so every query must end at its FROM clause.
            for (const QString &zeile : column(std::string(sql) + " WHERE wettbewerb = " + n(wettbewerbId)))
                alle.push_back(zeile);
        }
        // Pictures are selected through their entry's competition.
        for (const QString &zeile : column("SELECT CONCAT_WS('|', 'B', b.id, COALESCE(b.angenommen, '-'), "
                                           "COALESCE(b.bewertungString, '-')) FROM Bild b JOIN WettbewerbsTeilnahme t "
                                           "ON t.id = b.wettbewerbsTeilnahme WHERE t.wettbewerb = " + n(wettbewerbId)))
            alle.push_back(zeile);
        std::sort(alle.begin(), alle.end());
        return alle;
    }
    qlonglong zeilen(const std::string &table)
    {
        return count("SELECT COUNT(*) FROM " + table + " WHERE wettbewerb = " + n(wettbewerbId));
    }

    qlonglong klubB = 0, jaId = 0, neinId = 0;
};

} // namespace

// Expected results: Farbe splits adults and youth; Mono puts the youth participant among the
// adults; Natur gives an adult result and Schwarz a youth result; "Ohne" has no mode and gives no
// row at all. A "Ja" flag with a birth date before the cut-off counts as adult.
TEST_F(ErgebnisTest, AgeClassesFollowTheCategoryModeAndTheYouthRule)
{
    const qlonglong farbe = sparte(wettbewerbId, "Farbe", "ERWACHSENE_UND_JUGEND", true);
    const qlonglong mono = sparte(wettbewerbId, "Mono", "JUGEND_ALS_ERWACHSENE", true);
    const qlonglong natur = sparte(wettbewerbId, "Natur", "NUR_JUGEND");
    const qlonglong schwarz = sparte(wettbewerbId, "Schwarz", "NUR_ERWACHSENE");
    const qlonglong ohne = sparte(wettbewerbId, "Ohne", "");
    const qlonglong erwachsen = teilnehmer(klub, "Erwachsen", "Nein", "1970-01-01");
    const qlonglong jung = teilnehmer(klub, "Jung", "Ja", "2005-06-01");
    // Flagged youth but born before the cut-off: an adult.
    const qlonglong zuAlt = teilnehmer(klub, "ZuAlt", "Ja", "1990-01-01");
    bilder(erwachsen, farbe, {7, 9, 9, 4, 8});
    bilder(erwachsen, natur, {4});
    bilder(erwachsen, ohne, {9});
    bilder(jung, farbe, {6});
    bilder(jung, mono, {8});
    bilder(jung, schwarz, {5, -1});
    bilder(zuAlt, farbe, {3});
    std::unique_ptr<Wettbewerb> w = laden(context.get());

    auto zeilenVon = [&](qlonglong jugend) {
        std::vector<std::string> result;
        // The caller owns each returned result and deletes it here.
        for (TeilnehmerWertung *t : ErgebnisHelper::berechneTeilnehmerWertungen(context.get(), w.get(), jugend)) {
            result.push_back(std::to_string(t->getWettbewerbsTeilnahme()) + "/" + std::to_string(t->getSparte()) + "/" +
                             std::to_string(t->getJugend()) + "/" + std::to_string(t->getPunkte()));
            delete t;
        }
        std::sort(result.begin(), result.end());
        return result;
    };
    auto zeile = [&](qlonglong t, qlonglong s, qlonglong j, int p) {
        return std::to_string(t) + "/" + std::to_string(s) + "/" + std::to_string(j) + "/" + std::to_string(p);
    };
    // Worked number: Erwachsen in Farbe scores 7, 9, 9, 4, 8, and the best 3, 9+9+8, give 26.
    std::vector<std::string> erwachsene = {zeile(erwachsen, farbe, neinId, 26), zeile(erwachsen, natur, neinId, 4),
                                           zeile(jung, mono, neinId, 8), zeile(zuAlt, farbe, neinId, 3)};
    std::vector<std::string> jugend = {zeile(jung, farbe, jaId, 6), zeile(jung, schwarz, jaId, 5)};
    std::sort(erwachsene.begin(), erwachsene.end());
    std::sort(jugend.begin(), jugend.end());
    // Best 3 of 7, 9, 9, 4, 8 is 26; an unscored picture counts nothing; no mode, no result.
    EXPECT_EQ(zeilenVon(neinId), erwachsene);
    EXPECT_EQ(zeilenVon(jaId), jugend);
    // An id that is not a youth code (a judging mode) yields an empty list.
    EXPECT_TRUE(zeilenVon(code("JurierungsModus", "NORMAL")).empty());
}

// Club 500 has five participants in Farbe; club 600 has one participant in Farbe, Mono and Natur,
// where Natur is the category not used in combination. The input results carry no youth value; the
// output takes it from the argument.
TEST_F(ErgebnisTest, ClubPointsAreTheBestNParticipantsAndCombinationsAddUp)
{
    const qlonglong farbe = sparte(wettbewerbId, "Farbe", "ERWACHSENE_UND_JUGEND", true);
    const qlonglong mono = sparte(wettbewerbId, "Mono", "ERWACHSENE_UND_JUGEND", true);
    const qlonglong natur = sparte(wettbewerbId, "Natur", "ERWACHSENE_UND_JUGEND", false);
    std::unique_ptr<Wettbewerb> w = laden(context.get());
    std::vector<std::unique_ptr<TeilnehmerWertung>> eingabe;
    auto wertung = [&](qlonglong teilnahme, qlonglong verein, qlonglong sparte, int punkte) {
        auto t = std::make_unique<TeilnehmerWertung>();
        t->setWettbewerbsTeilnahme(teilnahme);
        t->setVerein(verein);
        t->setSparte(sparte);
        t->setPunkte(punkte);
        eingabe.push_back(std::move(t));
    };
    int teilnahme = 1;
    for (int punkte : {31, 28, 28, 25, 19})
        wertung(teilnahme++, 500, farbe, punkte);
    // One participant: 40, 55 and 35 in three combination categories... two of them here plus Natur.
    wertung(10, 600, farbe, 40);
    wertung(10, 600, mono, 55);
    wertung(10, 600, natur, 35);
    std::vector<TeilnehmerWertung *> roh;
    for (const auto &t : eingabe)
        roh.push_back(t.get());

    const struct {
        int n;
        int punkte500;
    } faelle[] = {{3, 87}, {10, 131}, {0, 0}};
    for (const auto &fall : faelle) {
        w->setAnzahlTeilnehmerFuerVereinsW(fall.n);
        std::vector<std::unique_ptr<VereinsWertung>> vereine;
        for (VereinsWertung *v : ErgebnisHelper::berechneVereinsWertungen(context.get(), w.get(), roh, neinId))
            vereine.emplace_back(v);
        // Four club rows: club 500 in Farbe, and club 600 in Farbe, Mono and Natur, with club 500
        // first.
        ASSERT_EQ(vereine.size(), 4u);
        EXPECT_EQ(vereine[0]->getVerein(), 500);
        EXPECT_EQ(vereine[0]->getPunkte(), fall.punkte500) << fall.n;
        EXPECT_EQ(vereine[0]->getJugend(), neinId);
        // The club combination is only checked with n = 3.
        if (fall.n != 3)
            continue;
        // Club combination: every combination category counts, Natur does not.
        std::vector<VereinsWertung *> vroh;
        for (const auto &v : vereine)
            vroh.push_back(v.get());
        std::vector<std::unique_ptr<VereinsKombinationsWertung>> kombination;
        for (VereinsKombinationsWertung *k :
             ErgebnisHelper::berechneVereinsKombinationsWertungen(context.get(), w.get(), vroh, neinId))
            kombination.emplace_back(k);
        ASSERT_EQ(kombination.size(), 2u);
        // Club 500 has only Farbe, 87; club 600 adds Farbe 40 and Mono 55 to 95, and Natur's 35 is
        // left out.
        EXPECT_EQ(kombination[0]->getPunkte(), 87);
        EXPECT_EQ(kombination[1]->getPunkte(), 95);
    }

    // Participant combination: the best anzahl of the combination categories' sums.
    const struct {
        int anzahl;
        bool vollstaendig;
        int punkte; // -1: no row
    } kombinationen[] = {{2, false, 95}, {3, false, 95}, {3, true, -1}, {1, true, 55}};
    for (const auto &fall : kombinationen) {
        w->setAnzahlSpartenFuerKombination(fall.anzahl);
        w->setNurVollstaendigeKombination(fall.vollstaendig);
        std::vector<std::unique_ptr<TeilnehmerKombinationsWertung>> zeilen;
        for (TeilnehmerKombinationsWertung *k :
             ErgebnisHelper::berechneTeilnehmerKombinationsWertungen(context.get(), w.get(), roh, jaId))
            zeilen.emplace_back(k);
        int gefunden = -1;
        for (const auto &k : zeilen)
            if (k->getWettbewerbsTeilnahme() == 10) {
                gefunden = k->getPunkte();
                // The youth value comes from the argument jaId, since the input rows never set
                // one.
                EXPECT_EQ(k->getJugend(), jaId);
                EXPECT_EQ(k->getVerein(), 600);
            }
        EXPECT_EQ(gefunden, fall.punkte) << fall.anzahl << fall.vollstaendig;
    }
}

TEST_F(ErgebnisTest, AcceptanceLimitIsExactForEveryShareTheFormAllows)
{
    // The limit is max - share% of the range, rounded up (or down); counted exactly, where the
    // floating point of 0.1 * 30 would make 28 of 31 - 3 and round it down to 27.
    EXPECT_EQ(ErgebnisHelper::annahmeGrenze(1, 31, 10, true), 28);
    // 27 - 30% of 15 = 22.5, which gives 23 when rounded up and 22 when rounded down; a share of
    // 100 gives the minimum, and a share of 0 gives the maximum.
    EXPECT_EQ(ErgebnisHelper::annahmeGrenze(12, 27, 30, false), 23);
    EXPECT_EQ(ErgebnisHelper::annahmeGrenze(12, 27, 30, true), 22);
    EXPECT_EQ(ErgebnisHelper::annahmeGrenze(12, 27, 100, false), 12);
    EXPECT_EQ(ErgebnisHelper::annahmeGrenze(12, 27, 0, true), 27);
    for (int anteil = 10; anteil <= 50; ++anteil)
        for (int minimum = 0; minimum <= 30; ++minimum)
            for (int maximum = minimum; maximum <= 30; ++maximum) {
                // max - anteil * range / 100 in hundredths: whole when the remainder is 0.
                const int hundertstel = maximum * 100 - anteil * (maximum - minimum);
                const int ab = hundertstel / 100;
                const int auf = ab + (hundertstel % 100 != 0 ? 1 : 0);
                ASSERT_EQ(ErgebnisHelper::annahmeGrenze(minimum, maximum, anteil, false), auf);
                ASSERT_EQ(ErgebnisHelper::annahmeGrenze(minimum, maximum, anteil, true), ab);
            }
}

TEST_F(ErgebnisTest, AcceptancesMarkThePicturesOfEachCategoryAndClass)
{
    // Farbe uses the default mode; the "Ohne" category has no mode and is given a preset limit of
    // 77.
    const qlonglong farbe = sparte(wettbewerbId, "Farbe");
    const qlonglong ohne = sparte(wettbewerbId, "Ohne", "");
    sql("UPDATE Sparte SET annahmeGrenzeErwachsene = 77 WHERE id = " + n(ohne));
    std::map<int, qlonglong> bildNach;
    // Sixteen adults, one picture each, scored 12 to 27, so the adult range is 12 to 27.
    for (int b = 12; b <= 27; ++b) {
        const qlonglong t = teilnehmer(klub, "Punkte" + std::to_string(b), "Nein", "1970-01-01");
        bildNach[b] = bild(t, farbe, b);
    }
    bild(teilnehmer(klub, "Ohnesparte", "Nein", "1970-01-01"), ohne, 20);
    auto bildZeile = [&](int b) {
        return column("SELECT CONCAT_WS('|', angenommen, bewertungString) FROM Bild WHERE id = " + n(bildNach[b])).at(0);
    };
    sql("UPDATE Wettbewerb SET anteilAnnahmenGewuenscht = 30 WHERE id = " + n(wettbewerbId));
    const qlonglong marke = logMarke();
    std::unique_ptr<Wettbewerb> w = laden(context.get());
    ErgebnisHelper::berechneAnnahmen(context.get(), w.get());
    // The adult limit is 23, as annahmeGrenze(12, 27, 30, false) gives; with no youth pictures the
    // youth limit is stored as 0.
    EXPECT_EQ(column("SELECT CONCAT_WS('|', annahmeGrenzeJugend, annahmeGrenzeErwachsene) FROM Sparte WHERE id = " + n(farbe)),
              std::vector<QString>{QStringLiteral("0|23")});
    // An accepted picture gets 1 and a "*" after its score text; 22 is below the limit and gets 0
    // with the plain score.
    EXPECT_EQ(bildZeile(23), QStringLiteral("1|23*"));
    EXPECT_EQ(bildZeile(22), QStringLiteral("0|22"));
    EXPECT_EQ(bildZeile(27), QStringLiteral("1|27*"));
    // A category without mode keeps its limits and says so.
    EXPECT_EQ(column("SELECT annahmeGrenzeErwachsene FROM Sparte WHERE id = " + n(ohne)),
              std::vector<QString>{QStringLiteral("77")});
    EXPECT_EQ(logTexte(marke, "ErgebnisHelper"),
              std::vector<QString>{QStringLiteral("Sparte %1 ohne Durchgangsmodus, keine Annahmen berechnet.").arg(ohne)});

    // Setting rounding down to "JA" makes the limit 22, as annahmeGrenze(12, 27, 30, true) gives.
    sql("UPDATE Wettbewerb SET abrundungPunkteBeiAnnahmen = " + n(code("AbrundungPunkteBeiAnnahmen", "JA")) +
        " WHERE id = " + n(wettbewerbId));
    // Reloaded so the competition object carries the new rounding setting.
    w = laden(context.get());
    ErgebnisHelper::berechneAnnahmen(context.get(), w.get());
    EXPECT_EQ(column("SELECT annahmeGrenzeErwachsene FROM Sparte WHERE id = " + n(farbe)),
              std::vector<QString>{QStringLiteral("22")});
    EXPECT_EQ(bildZeile(22), QStringLiteral("1|22*"));
    EXPECT_EQ(bildZeile(21), QStringLiteral("0|21"));
}

TEST_F(ErgebnisTest, ComputingTwiceLeavesOneSetAndARestrictedUserGetsTheSame)
{
    eventLogSettings("(NULL, NULL, 1, '>=', FALSE, TRUE)");
    // The changed event log settings only apply once the context reloads them.
    context->reloadEventLogSettings();
    const qlonglong farbe = sparte(wettbewerbId, "Farbe", "ERWACHSENE_UND_JUGEND", true);
    const qlonglong mono = sparte(wettbewerbId, "Mono", "JUGEND_ALS_ERWACHSENE", true);
    const qlonglong a1 = teilnehmer(klub, "A1", "Nein", "1970-01-01");
    const qlonglong a2 = teilnehmer(klub, "A2", "Ja", "2006-01-01");
    const qlonglong b1 = teilnehmer(klubB, "B1", "Nein", "1970-01-01");
    const qlonglong b2 = teilnehmer(klubB, "B2", "Nein", "1980-01-01");
    bilder(a1, farbe, {7, 9, 9, 4, 8});
    bilder(a1, mono, {6, 5});
    bilder(a2, farbe, {8, 8});
    bilder(a2, mono, {9});
    bilder(b1, farbe, {10, 3});
    bilder(b2, mono, {2, 7, 7});

    std::unique_ptr<Wettbewerb> w = laden(context.get());
    qlonglong marke = logMarke();
    ErgebnisZeilen erste = ErgebnisHelper::berechneUndSchreibeErgebnisse(context.get(), w.get());
    // Five adult rows: A1 Farbe 26, A1 Mono 11, A2 Mono 9 (Mono counts youth as adults), B1 Farbe
    // 13 and B2 Mono 14. One youth row: A2 Farbe 16.
    EXPECT_EQ(erste.teilnehmer[0].size(), 5u);
    EXPECT_EQ(erste.teilnehmer[1].size(), 1u);
    // The rows returned have been written and carry database ids.
    EXPECT_TRUE(erste.teilnehmer[0].front()->hasId());
    const std::vector<QString> stand = ergebnisZeilen();
    EXPECT_EQ(zeilen("TeilnehmerWertung"), 6);
    std::vector<QString> log = logTexte(marke, "WettbewerbErgebnisWidget");
    // On the first run no message about existing results is logged.
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         QStringLiteral("Es sind bereits Teilnehmerwertungen auf der Datenbank, diese werden vorher gelöscht")),
              0);

    marke = logMarke();
    ErgebnisHelper::berechneUndSchreibeErgebnisse(context.get(), w.get());
    // A second run gives the same rows, the old set replaced rather than added to, and logs the
    // "already there, deleted first" message once for each of the four kinds.
    EXPECT_EQ(ergebnisZeilen(), stand);
    log = logTexte(marke, "WettbewerbErgebnisWidget");
    for (const char *art : {"Teilnehmerwertungen", "TeilnehmerKombinationsWertungen", "VereinsWertungen",
                            "VereinsKombinationsWertungen"})
        EXPECT_EQ(std::count(log.begin(), log.end(),
                             QStringLiteral("Es sind bereits %1 auf der Datenbank, diese werden vorher gelöscht").arg(art)),
                  1) << art;

    // A user who may read only club A's data computes the same results over every club's pictures.
    std::unique_ptr<DatabaseContext> leser = eingeschraenkt("ergleser", klub, "LESEN", {"Wettbewerb", "Mitglied", "Verein"});
    std::unique_ptr<Wettbewerb> seiner(WettbewerbController().findById(leser.get(), wettbewerbId, true));
    // The restricted reader may read only club A's members, yet must write exactly the same rows,
    // club B's pictures included.
    ErgebnisHelper::berechneUndSchreibeErgebnisse(leser.get(), seiner.get());
    EXPECT_EQ(ergebnisZeilen(), stand);
}

TEST_F(ErgebnisTest, AFailureHalfWayKeepsTheOldResults)
{
    const qlonglong farbe = sparte(wettbewerbId, "Farbe", "ERWACHSENE_UND_JUGEND", true);
    bilder(teilnehmer(klub, "A1", "Nein", "1970-01-01"), farbe, {7, 9});
    bilder(teilnehmer(klubB, "B1", "Nein", "1970-01-01"), farbe, {5});
    std::unique_ptr<Wettbewerb> w = laden(context.get());
    // The first, successful run sets the state that must survive the failed run.
    ErgebnisHelper::berechneUndSchreibeErgebnisse(context.get(), w.get());
    const std::vector<QString> stand = ergebnisZeilen();
    // New pictures, then a computation that fails at the club results.
    bilder(teilnehmer(klubB, "B2", "Nein", "1970-01-01"), farbe, {10});
    // Every insert into VereinsWertung fails, so the second run breaks off at the club results.
    FehlerTrigger fehler("VereinsWertung", "INSERT");
    const qlonglong marke = logMarke();
    EXPECT_THROW(ErgebnisHelper::berechneUndSchreibeErgebnisse(context.get(), w.get()), PersistenceException);
    std::vector<QString> nachher = ergebnisZeilen();
    // The new picture is not marked, the old rows are all there.
    EXPECT_EQ(nachher.size(), stand.size() + 1);
    for (const QString &zeile : stand)
        EXPECT_NE(std::find(nachher.begin(), nachher.end(), zeile), nachher.end()) << zeile.toStdString();
    const std::vector<QString> log = logTexte(marke, "ErgebnisHelper");
    // The failure is logged once under ErgebnisHelper, carrying the trigger's error text.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].contains(QStringLiteral("erzwungener Fehler")));
}
