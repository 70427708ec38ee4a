/*
 * Creates, through one borrowed connection, the rows of a one-category competition that is ready
 * for judging, and removes them again when the object is destroyed. The constructor inserts
 * parents before children and passes each returned id into the next INSERT. The destructor uses
 * the stored ids to delete children before parents. The connection must outlive the object.
 */
#include "BenchRound.h"

#include "BenchSupport.h"

namespace bench {

namespace {

// Decimal text of an id or count, for splicing into the statements below.
std::string n(qlonglong value)
{
    return std::to_string(value);
}

} // namespace

// Executes the statement on a fresh query of c and returns the id the server assigned to the
// inserted row.
qlonglong insert(mysqlpp::Connection &c, const std::string &statement)
{
    mysqlpp::Query q = c.query();
    return qlonglong(q.execute(statement).insert_id());
}

BenchRound::BenchRound(mysqlpp::Connection &c, const std::string &nummer, int jurorCount,
                       const std::vector<qlonglong> &bildDaten)
    : c(c)
{
    // Each id feeds the next INSERT, so the order club, competition, judging, category, round must
    // stay as it is.
    verein = insert(c, "INSERT INTO Verein (name) VALUES ('Bench-Klub')");
    wettbewerb = insert(c, "INSERT INTO Wettbewerb (verein, name, nummer, status) VALUES (" + n(verein) +
                               ", 'Bench', '" + nummer + "', 104)");
    jurierung = insert(c, "INSERT INTO Jurierung (wettbewerb) VALUES (" + n(wettbewerb) + ")");
    sparte = insert(c, "INSERT INTO Sparte (wettbewerb, name) VALUES (" + n(wettbewerb) + ", 'Farbe')");
    durchgang = insert(c, "INSERT INTO Durchgang (jurierung, sparte, jugend, art, status, sortierModus, "
                          "reihenfolgeGeneriert) VALUES (" + n(jurierung) + ", " + n(sparte) +
                              ", 802, 301, 201, 701, TRUE)");
    // Each juror is a new member of the bench club; juroren keeps the JuriertBei ids, not the
    // member ids.
    for (int j = 0; j < jurorCount; ++j) {
        const qlonglong m = insert(c, "INSERT INTO Mitglied (verein, vorname, nachname) VALUES (" + n(verein) +
                                          ", 'Juror', 'J" + n(j) + "')");
        juroren.push_back(insert(c, "INSERT INTO JuriertBei (wettbewerb, art, mitglied, alleSparten) VALUES (" +
                                        n(wettbewerb) + ", 1001, " + n(m) + ", TRUE)"));
    }
    for (std::size_t i = 0; i < bildDaten.size(); ++i) {
        const qlonglong m = insert(c, "INSERT INTO Mitglied (verein, vorname, nachname) VALUES (" + n(verein) +
                                          ", 'Foto', 'F" + n(qlonglong(i)) + "')");
        const qlonglong t = insert(c, "INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(m) +
                                          ", " + n(wettbewerb) + ")");
        // A zero entry becomes SQL NULL: bildDaten {7, 0} gives a first picture pointing at data
        // row 7 and a second picture without data.
        const std::string daten = bildDaten[i] ? n(bildDaten[i]) : "NULL";
        bilder.push_back(insert(c, "INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, gueltig, bildDaten) VALUES (" +
                                       n(t) + ", " + n(sparte) + ", 'Bild " + n(qlonglong(i)) + "', TRUE, " + daten +
                                       ")"));
        // Positions start at 1, so the picture at index 0 gets positionImDurchgang 1.
        insert(c, "INSERT INTO Wertung (durchgang, bild, positionImDurchgang) VALUES (" + n(durchgang) + ", " +
                      n(bilder.back()) + ", " + n(qlonglong(i) + 1) + ")");
    }
}

// Deletes against the direction of the references. EinzelWertung rows, which judging adds, go
// before their Wertung, and pictures before their participations. Members go only after JuriertBei
// and WettbewerbsTeilnahme no longer name them.
BenchRound::~BenchRound()
{
    // Any failure is swallowed, because an exception leaving a destructor during unwinding ends
    // the program; the statements after the failing one are then skipped.
    try {
        exec(c, "DELETE e FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.durchgang = " +
                    n(durchgang));
        exec(c, "DELETE FROM Wertung WHERE durchgang = " + n(durchgang));
        exec(c, "DELETE b FROM Bild b JOIN WettbewerbsTeilnahme t ON t.id = b.wettbewerbsTeilnahme WHERE "
                "t.wettbewerb = " + n(wettbewerb));
        exec(c, "DELETE FROM WettbewerbsTeilnahme WHERE wettbewerb = " + n(wettbewerb));
        exec(c, "DELETE FROM JuriertBei WHERE wettbewerb = " + n(wettbewerb));
        exec(c, "DELETE FROM Mitglied WHERE verein = " + n(verein));
        exec(c, "DELETE FROM Durchgang WHERE id = " + n(durchgang));
        exec(c, "DELETE FROM Sparte WHERE id = " + n(sparte));
        exec(c, "DELETE FROM Jurierung WHERE id = " + n(jurierung));
        exec(c, "DELETE FROM Wettbewerb WHERE id = " + n(wettbewerb));
        exec(c, "DELETE FROM Verein WHERE id = " + n(verein));
    } catch (...) {
    }
}

} // namespace bench
