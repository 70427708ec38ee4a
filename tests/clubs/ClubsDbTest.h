#pragma once

// Base of the club and member tests on the test server: clubs and members of the test's own,
// removed again with everything that hangs off them; a user "mdb_cm_pruefer" whose data
// permissions a test sets per club.

#include "CoreDbTest.h"

#include <string>

// Code ids of the seed rows.
enum : qlonglong {
    ART_CLUB = 1101,
    ART_LANDESVERBAND = 1102,
    ART_DACHVERBAND = 1103,
    ART_NICHTMITGLIED = 1104,
    RECHT_LESEN = 1501,
    RECHT_LESEN_UND_SCHREIBEN = 1502,
    TYP_WETTBEWERB = 1601,
    TYP_MITGLIED = 1602,
    TYP_VEREIN = 1603,
    AUSDEHNUNG_VEREIN = 1701,
    MODUS_PRUEFEN = 1802,
};

class ClubsDbTest : public CoreDbTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A club; "NULL" (unquoted) for a missing number; dachverband 0 for none.
    qlonglong verein(const std::string &name, const std::string &lokal, const std::string &komplett,
                     qlonglong dachverband = 0);
    qlonglong mitglied(qlonglong verein, qlonglong art, const std::string &imVerein, const std::string &komplett,
                       const std::string &schluessel, const std::string &nachname = "Muster");
    // Data permissions on; the user "cm_pruefer" with these grants (club, kind, object type).
    struct Recht
    {
        qlonglong verein;
        qlonglong art;
        qlonglong objektTyp;
    };
    std::unique_ptr<DatabaseContext> pruefer(const std::vector<Recht> &rechte);
    static std::string q(const std::string &text) { return "'" + text + "'"; }
    static std::string n(qlonglong id) { return std::to_string(id); }
};
