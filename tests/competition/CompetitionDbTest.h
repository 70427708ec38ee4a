#pragma once

#include "CoreDbTest.h"
#include "Jurierung.h"
#include "Wettbewerb.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

// Base of the competition tests: clubs named "ct ..." and competitions numbered "ct..." with
// everything that hangs off them, made by plain statements and removed again before and after
// each test; a context as "root".
class CompetitionDbTest : public CoreDbTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string q(const std::string &text);
    static std::string n(qlonglong value);
    // The id of a seeded code value.
    qlonglong code(const std::string &type, const std::string &name);

    qlonglong verein(const std::string &name);
    // A competition of the club in the given status, with one judging session (jurierung).
    qlonglong wettbewerb(qlonglong verein, const std::string &nummer, const std::string &status = "ANGELEGT");
    qlonglong jurierungVon(qlonglong wettbewerb);
    // How many competitions carry the number.
    qlonglong wettbewerbeMitNummer(const std::string &nummer);
    // jugend: "Ja", "Nein" or "" (null); geburt: "YYYY-MM-DD" or "" (null).
    qlonglong mitglied(qlonglong verein, const std::string &vorname, const std::string &nachname,
                       const std::string &jugend = "Nein", const std::string &geburt = "1970-01-01");
    qlonglong teilnahme(qlonglong mitglied, qlonglong wettbewerb);
    // modus: a "DurchgangsModus" code name, or "" for none.
    qlonglong sparte(qlonglong wettbewerb, const std::string &name, const std::string &modus = "ERWACHSENE_UND_JUGEND",
                     bool inKombination = false);
    // bewertung < 0: unscored.
    qlonglong bild(qlonglong teilnahme, qlonglong sparte, int bewertung, bool gueltig = true,
                   const std::string &titel = "Bild");

    // Event-log texts written since the mark, oldest first, of the location ("" any).
    qlonglong logMarke();
    std::vector<QString> logTexte(qlonglong marke, const std::string &location = "");

    // A user "ct_<name>" with data-permission checks switched on (for every session, put back
    // afterwards) holding the right (art "LESEN" or "LESEN_UND_SCHREIBEN") on the club's objects of
    // the given types ("Wettbewerb", "Mitglied", "Verein").
    std::unique_ptr<DatabaseContext> eingeschraenkt(const std::string &name, qlonglong verein, const std::string &art,
                                                    const std::vector<std::string> &objektTypen);

    // The competition most tests work on: a club "ct <vereinName>" (klub) and its competition in
    // the status (wettbewerbId), with the competition (w) and its judging session (j) as "root"
    // reads them.
    void legeWettbewerbAn(const std::string &vereinName, const std::string &nummer,
                          const std::string &status = "ANGELEGT");

    void aufraeumen();

    std::unique_ptr<DatabaseContext> context;
    qlonglong klub = 0;
    qlonglong wettbewerbId = 0;
    std::unique_ptr<Wettbewerb> w;
    std::unique_ptr<Jurierung> j;
};
