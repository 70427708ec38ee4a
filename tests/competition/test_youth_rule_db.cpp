// Whether a member counts as youth in a competition: cut-off day and flag together.
#include "CompetitionDbTest.h"
#include "Mitglied.h"
#include "Wettbewerb.h"
#include "WettbewerbHelper.h"

namespace {

class YouthRuleTest : public CompetitionDbTest
{
};

} // namespace

// The cases walk the rule's edges: a birth on the cut-off day counts and one day earlier does not,
// a Ja flag alone suffices when no cut-off day is set, and a missing date of birth gives false
// whatever else is set.
TEST_F(YouthRuleTest, CutOffDayAndFlagDecideTogether)
{
    const qlonglong JA = code("Jugend", "Ja"), NEIN = code("Jugend", "Nein");
    const QDate stichtag(1995, 1, 1);
    const struct {
        const char *name;
        QDate jugendAb;
        QDate geboren;
        // A flag of 0 means setJugend is never called, so the member keeps an unset flag rather
        // than a code.
        qlonglong flag; // 0: none
        bool jugend;
    } cases[] = {
        {"born on the cut-off day, Ja", stichtag, stichtag, JA, true},
        {"born the day before, Ja", stichtag, QDate(1994, 12, 31), JA, false},
        {"born later, Nein", stichtag, QDate(2000, 1, 1), NEIN, false},
        {"born later, no flag", stichtag, QDate(2000, 1, 1), 0, false},
        {"no cut-off day, Ja", QDate(), QDate(1920, 5, 5), JA, true},
        {"no date of birth, Ja", stichtag, QDate(), JA, false},
        {"no date of birth, no cut-off day", QDate(), QDate(), JA, false},
    };
    for (const auto &c : cases) {
        // New objects for each case, so no date or flag set by one case carries into the next.
        Wettbewerb wettbewerb;
        if (c.jugendAb.isValid())
            wettbewerb.setJugendAb(c.jugendAb);
        Mitglied mitglied;
        if (c.geboren.isValid())
            mitglied.setDatumGeburt(c.geboren);
        if (c.flag)
            mitglied.setJugend(c.flag);
        EXPECT_EQ(WettbewerbHelper::istJugend(context.get(), &wettbewerb, &mitglied), c.jugend) << c.name;
        // The check only reads: the member is never saved, so it must come out without an id.
        EXPECT_FALSE(mitglied.hasId()) << c.name;
    }
}
