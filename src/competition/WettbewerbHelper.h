#pragma once

// What is decided about a competition as a whole: whether a member counts as youth in it, and the
// deletion of a competition with everything that hangs off it. Static functions only.

class DatabaseContext;
class Mitglied;
class Wettbewerb;

class WettbewerbHelper
{
public:
    WettbewerbHelper() = delete;

    // Youth: born on the competition's cut-off day or later (a competition without one lets
    // every member with a date of birth pass, a member without one never passes) and flagged
    // "Ja". Reads only.
    static bool istJugend(DatabaseContext *context, Wettbewerb *wettbewerb, Mitglied *mitglied);

    // Deletes the competition, its jury assignments with their categories, its categories with
    // their pictures and picture data, its entries with their pictures, its judging sessions
    // with their rounds, scores and single scores, its results and statistics, in one
    // transaction after the write check; then deletes the object passed. A failure leaves every
    // row and the object as they were and passes its exception on.
    static void loescheWettbewerb(DatabaseContext *context, Wettbewerb *wettbewerb);
};
