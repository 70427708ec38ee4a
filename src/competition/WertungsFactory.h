#pragma once

// The rounds a new category gets: a first round per age group its round mode asks for and, when
// the judging has two rounds, the three second rounds of each (worst, middle and best third of
// the first round's ranking). Static functions only.

#include <QString>

class DatabaseContext;
class Durchgang;
class Jurierung;
class Sparte;

class WertungsFactory
{
public:
    WertungsFactory() = delete;

    // Makes and stores every round of the stored category in the stored judging session. Writes
    // nothing when a code the rounds need is missing; a failure passes on (the caller's
    // transaction takes the category and its rounds back together). Changes and keeps nothing passed.
    static void legeDurchgaengeAn(DatabaseContext *context, Jurierung *jurierung, Sparte *sparte);

    // A new round, not stored (the caller owns it). With a reference round it carries the rank
    // range and the reference; without one these three stay null.
    static Durchgang *erzeugeDurchgang(DatabaseContext *context, qlonglong jurierungId, Sparte *sparte,
                                       const QString &jugend, const QString &art, const QString &status, int position,
                                       double minRang, double maxRang, int minBewertung, int maxBewertung,
                                       Durchgang *referenz);
};
