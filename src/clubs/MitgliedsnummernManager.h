#pragma once

// The derived numbers of a member: the full member number (club number, club-internal number,
// letter of the kind of membership) and the key number (the same without letter), by which the
// import and export identify a member. The composition itself is pure and runs on any thread
// (the import calls it on its worker); the functions that take a context read the database on
// the caller's thread and throw its errors: a failed computation yields no number, so callers
// keep the numbers they had.

#include <QString>
#include <optional>

class DatabaseContext;
class Mitglied;
class Verein;

class MitgliedsnummernManager
{
public:
    MitgliedsnummernManager() = delete;

    // "C" for "Club", "L" for "Landesverband", "N" for "Nichtmitglied"; nothing for "Dachverband"
    // and any other name (compared exactly, case included).
    static QString kuerzelFuerMitgliedsart(const QString &mitgliedsArtName);

    // Key number: club number + club-internal number. Full number: club number + "N" + internal
    // number for a Nichtmitglied, else club number + internal number + letter. Texts joined as
    // they stand.
    static QString berechneMitgliedsnummer(const QString &vereinsNummer, const QString &nummerImVerein,
                                           const QString &mitgliedsArtName, bool schluessel);

    // The same with the kind and the internal number taken from the member (empty when null or
    // unknown).
    static QString berechneMitgliedsnummerFuerMitglied(DatabaseContext *ctx, const Mitglied *mitglied,
                                                       const QString &vereinsNummer, bool schluessel);

    // The full number of the member's club, looked up by id without the read filter: the
    // member's numbers are the member's, whether or not the user may read its club. Empty
    // without club (or for a club without number); none when the lookup finds no club or
    // several (a line on standard error). Throws PersistenceException.
    static std::optional<QString> vereinsNummerDesMitglieds(DatabaseContext *ctx, const Mitglied *mitglied);

    // With the club number of the member's club (above). A member whose club is missing gets no
    // number: Exception "Verein nicht vorhanden". Throw PersistenceException.
    static QString berechneMitgliedsnummerKomplett(DatabaseContext *ctx, const Mitglied *mitglied);
    static QString berechneMitgliedsnummerSchluessel(DatabaseContext *ctx, const Mitglied *mitglied);

    // After the club was saved with a new full number (read from the object): every club below it
    // gets its full number from its superior's and is saved, depth first, then every member of
    // each club gets both numbers and is saved. Runs in one transaction (joining the caller's).
    // Sub-clubs and members are read without the read filter, so a row the user may not write
    // refuses the whole walk (NoSuchPrivilegeException); a club met twice ends its branch. The
    // first error ends the walk and passes on; a number longer than its column is refused with
    // Exception ("Mitgliedsnummer zu lang" / "Vereinsnummer zu lang").
    static void aktualisiereVereinsMitglieder(DatabaseContext *ctx, Verein *verein);

    // The characters a full or key member number may have (its column's width).
    static int maximaleNummernLaenge();
};
