// The rounds a new category gets: one per age group its mode asks for, three more each for a
// second round.
#include "CompetitionDbTest.h"
#include "Jurierung.h"
#include "Sparte.h"
#include "WertungsFactory.h"

#include <QStringList>
#include <memory>

namespace {

// Fixture whose SetUp creates a competition and keeps its judging's id. legeWettbewerbAn also
// fills w and j, which SetUp asserts.
class RoundsTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Rundenklub", "ctRN1");
        jurierungId = jurierungVon(wettbewerbId);
        ASSERT_TRUE(w && j);
    }

    qlonglong jurierungId = 0;
};

} // namespace

TEST_F(RoundsTest, RoundsFollowTheModeAndTheNumberOfRounds)
{
    const struct {
        const char *modus;
        const char *anzahl;
        const char *jugend; // the youth codes of the rounds in order (801 Ja, 802 Nein)
    } cases[] = {
        {"NUR_ERWACHSENE", "EINS", "802"},
        {"NUR_JUGEND", "ZWEI", "801 801 801 801"},
        {"ERWACHSENE_UND_JUGEND", "EINS", "801 802"},
        {"JUGEND_ALS_ERWACHSENE", "ZWEI", "802 802 802 802"},
    };
    int i = 0;
    for (const auto &c : cases) {
        // A counter gives each case its own category name, "Modus0" to "Modus3".
        const qlonglong sparteId = sparte(wettbewerbId, "Modus" + std::to_string(i++), c.modus);
        // Only the id and round mode are set on the category, and only the id and number of rounds
        // on the judging; that is all legeDurchgaengeAn is given.
        std::unique_ptr<Sparte> s(new Sparte());
        s->setId(sparteId);
        s->setDurchgangsModus(code("DurchgangsModus", c.modus));
        Jurierung judging;
        judging.setId(jurierungId);
        judging.setAnzahlDurchgaenge(code("DurchgangsAnzahl", c.anzahl));
        WertungsFactory::legeDurchgaengeAn(context.get(), &judging, s.get());
        const std::vector<QString> jugend =
            column("SELECT jugend FROM Durchgang WHERE sparte = " + n(sparteId) + " ORDER BY id");
        QStringList texte;
        for (const QString &t : jugend)
            texte << t;
        // For example, ERWACHSENE_UND_JUGEND with EINS gives two rounds with different age-group
        // codes, and NUR_JUGEND with ZWEI gives four rounds with the same code.
        EXPECT_EQ(texte.join(' '), QString::fromLatin1(c.jugend)) << c.modus << " " << c.anzahl;
    }
    // A category with an empty mode gets no rounds, even though two rounds are asked for.
    Sparte ohneModus;
    ohneModus.setId(sparte(wettbewerbId, "OhneModus", ""));
    Jurierung judging;
    judging.setId(jurierungId);
    judging.setAnzahlDurchgaenge(code("DurchgangsAnzahl", "ZWEI"));
    WertungsFactory::legeDurchgaengeAn(context.get(), &judging, &ohneModus);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang WHERE sparte = " + n(ohneModus.getId())), 0);
}
