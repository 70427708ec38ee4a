#pragma once

#include <QString>

class DatabaseContext;
class Mitglied;
class Wettbewerb;

// Proposes free numbers; reads with one SELECT, reserves nothing.
class NummernGenerator
{
public:
    // The smallest n >= 1 whose text is no picture number of the competition (needs its id).
    static QString generiereBildnummer(DatabaseContext *context, Wettbewerb *wettbewerb);
    // The smallest free club-internal number in the member's group: non-members from 1000,
    // every other kind from 1 (needs verein and mitgliedsArt).
    static QString generiereMitgliedsnummer(DatabaseContext *context, Mitglied *mitglied);

    // A club-internal number of one or two characters padded with leading zeros to three ("7" and
    // "07" become "007"), as the member form stores it; any other as it is. Two numbers that pad
    // alike are one number of the club.
    static QString dreistelligeMitgliedsnummer(const QString &nummerImVerein);
};
