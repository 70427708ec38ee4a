/*
 * Base for the competition tests: rows are inserted with literal statements through the base
 * class's insert, sql and count helpers, and each helper returns the new id. Names start with "ct"
 * so that aufraeumen can find every made row by pattern and delete its dependants first. SetUp
 * clears leftovers before it opens the root context. TearDown releases the loaded objects and the
 * context before it clears the rows again. legeWettbewerbAn chains verein and wettbewerb (which
 * also makes the judging session) and reads both through the controllers.
 */
#include "CompetitionDbTest.h"

#include "JurierungController.h"
#include "WettbewerbController.h"

namespace {

const char *const kWettbewerbe = "(SELECT id FROM Wettbewerb WHERE nummer LIKE 'ct%')";

} // namespace

void CompetitionDbTest::SetUp()
{
    CoreDbTest::SetUp();
    // Clearing before the test as well removes "ct" rows that an earlier run left behind.
    aufraeumen();
    context = openRoot();
}

void CompetitionDbTest::TearDown()
{
    // The objects go before the context they were read through, and the rows go only after both
    // are released.
    w.reset();
    j.reset();
    context.reset();
    aufraeumen();
    CoreDbTest::TearDown();
}

std::string CompetitionDbTest::q(const std::string &text)
{
    // Wraps in single quotes without escaping, so text given here must not contain a quote.
    return "'" + text + "'";
}

std::string CompetitionDbTest::n(qlonglong value)
{
    return std::to_string(value);
}

qlonglong CompetitionDbTest::code(const std::string &type, const std::string &name)
{
    // count returns the single selected value, here the code value's id. For example
    // code("JurierungsModus", "NORMAL") reads that mode's id.
    return count("SELECT v.id FROM CodeValue v JOIN CodeType t ON t.id = v.type WHERE t.name = " + q(type) +
                 " AND v.name = " + q(name));
}

qlonglong CompetitionDbTest::verein(const std::string &name)
{
    // The "ct " prefix matches aufraeumen's LIKE 'ct %', so the club and its members are removed
    // after the test.
    return insert("INSERT INTO Verein (name, vereinsNummerKomplett) VALUES (" + q("ct " + name) + ", '99')");
}

qlonglong CompetitionDbTest::wettbewerb(qlonglong verein, const std::string &nummer, const std::string &status)
{
    // The club is both owner and entitled club; the status name is turned into its code id first.
    const qlonglong id = insert("INSERT INTO Wettbewerb (verein, berechtigterVerein, status, name, nummer, "
                                "anteilAnnahmenGewuenscht) VALUES (" +
                                n(verein) + ", " + n(verein) + ", " + n(code("WettbewerbsStatus", status)) + ", " +
                                q("Wettbewerb " + nummer) + ", " + q(nummer) + ", 30)");
    // Every competition made here gets one judging session in NORMAL mode with ZWEI rounds;
    // legeWettbewerbAn and jurierungVon rely on it.
    insert("INSERT INTO Jurierung (wettbewerb, jurierungsModus, anzahlDurchgaenge) VALUES (" + n(id) + ", " +
           n(code("JurierungsModus", "NORMAL")) + ", " + n(code("DurchgangsAnzahl", "ZWEI")) + ")");
    return id;
}

void CompetitionDbTest::legeWettbewerbAn(const std::string &vereinName, const std::string &nummer,
                                         const std::string &status)
{
    klub = verein(vereinName);
    wettbewerbId = wettbewerb(klub, nummer, status);
    w.reset(WettbewerbController().findById(context.get(), wettbewerbId));
    j.reset(JurierungController().findById(context.get(), jurierungVon(wettbewerbId)));
}

qlonglong CompetitionDbTest::jurierungVon(qlonglong wettbewerb)
{
    // Reads the session's id through count, which relies on one session per competition as
    // wettbewerb() makes it.
    return count("SELECT id FROM Jurierung WHERE wettbewerb = " + n(wettbewerb));
}

qlonglong CompetitionDbTest::wettbewerbeMitNummer(const std::string &nummer)
{
    return count("SELECT COUNT(*) FROM Wettbewerb WHERE nummer = " + q(nummer));
}

qlonglong CompetitionDbTest::mitglied(qlonglong verein, const std::string &vorname, const std::string &nachname,
                                      const std::string &jugend, const std::string &geburt)
{
    // The member number is "99-" plus the last name. An empty jugend or geburt is written as NULL
    // instead of being quoted.
    return insert("INSERT INTO Mitglied (verein, vorname, nachname, mitgliedsNummerKomplett, jugend, datumGeburt) "
                  "VALUES (" +
                  n(verein) + ", " + q(vorname) + ", " + q(nachname) + ", " + q("99-" + nachname) + ", " +
                  (jugend.empty() ? "NULL" : n(code("Jugend", jugend))) + ", " + (geburt.empty() ? "NULL" : q(geburt)) +
                  ")");
}

qlonglong CompetitionDbTest::teilnahme(qlonglong mitglied, qlonglong wettbewerb)
{
    return insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(mitglied) + ", " +
                  n(wettbewerb) + ")");
}

qlonglong CompetitionDbTest::sparte(qlonglong wettbewerb, const std::string &name, const std::string &modus,
                                    bool inKombination)
{
    // The abbreviation is the first character: "Farbe" gives "F", and an empty name gives an empty
    // abbreviation.
    return insert("INSERT INTO Sparte (wettbewerb, name, abkuerzung, durchgangsModus, inKombinationVerwendet) VALUES (" +
                  n(wettbewerb) + ", " + q(name) + ", " + q(name.substr(0, 1)) + ", " +
                  (modus.empty() ? "NULL" : n(code("DurchgangsModus", modus))) + ", " +
                  (inKombination ? "TRUE" : "FALSE") + ")");
}

qlonglong CompetitionDbTest::bild(qlonglong teilnahme, qlonglong sparte, int bewertung, bool gueltig,
                                  const std::string &titel)
{
    // A negative score, for example -1, is stored as NULL, meaning unscored.
    return insert("INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, bewertung, gueltig) VALUES (" + n(teilnahme) +
                  ", " + n(sparte) + ", " + q(titel) + ", " + (bewertung < 0 ? "NULL" : n(bewertung)) + ", " +
                  (gueltig ? "TRUE" : "FALSE") + ")");
}

qlonglong CompetitionDbTest::logMarke()
{
    // COALESCE turns an empty log into 0, so logTexte(0) returns every entry.
    return count("SELECT COALESCE(MAX(id), 0) FROM EventLog");
}

std::vector<QString> CompetitionDbTest::logTexte(qlonglong marke, const std::string &location)
{
    // The id comparison keeps only entries written after the mark; ORDER BY id returns them oldest
    // first.
    return column("SELECT text FROM EventLog WHERE id > " + n(marke) +
                  (location.empty() ? std::string() : " AND location = " + q(location)) + " ORDER BY id");
}

std::unique_ptr<DatabaseContext> CompetitionDbTest::eingeschraenkt(const std::string &name, qlonglong verein,
                                                                   const std::string &art,
                                                                   const std::vector<std::string> &objektTypen)
{
    // The setting is kept before it is changed so it can be put back after the test.
    keep("GlobaleEinstellung");
    sql("UPDATE GlobaleEinstellung SET codeValue = " + n(code("DatenBerechtigungsModus", "PRUEFEN")) +
        " WHERE name = 'DatenBerechtigungsModus'");
    // The "ct_" prefix matches aufraeumen's 'ct\_%', where the escaped underscore matches only a
    // literal underscore.
    const std::string benutzername = "ct_" + name;
    const qlonglong benutzer =
        insert("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES (" + q(benutzername) + ", TRUE, FALSE)");
    // One permission row per object type, all with extent VEREIN for the given club.
    for (const std::string &typ : objektTypen)
        sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art, objektTyp, ausdehnung) VALUES (" + n(benutzer) +
            ", " + n(verein) + ", " + n(code("DatenBerechtigungsArt", art)) + ", " +
            n(code("DatenBerechtigungsObjektTyp", typ)) + ", " + n(code("VereinsDatenBerechtigungsAusdehnung", "VEREIN")) +
            ")");
    createAccount(QString::fromStdString(benutzername), QStringLiteral("pw"));
    return openContext(QString::fromStdString(benutzername), QStringLiteral("pw"));
}

void CompetitionDbTest::aufraeumen()
{
    // Every statement below selects its rows through subqueries that start from the competitions
    // numbered "ct%".
    const std::string w = kWettbewerbe;
    const std::string teilnahmen = "(SELECT id FROM WettbewerbsTeilnahme WHERE wettbewerb IN " + w + ")";
    const std::string sparten = "(SELECT id FROM Sparte WHERE wettbewerb IN " + w + ")";
    const std::string bilder = "(SELECT id FROM Bild WHERE wettbewerbsTeilnahme IN " + teilnahmen + " OR sparte IN " +
                               sparten + ")";
    const std::string durchgaenge =
        "(SELECT id FROM Durchgang WHERE jurierung IN (SELECT id FROM Jurierung WHERE wettbewerb IN " + w + "))";
    const std::string juroren = "(SELECT id FROM JuriertBei WHERE wettbewerb IN " + w + ")";
    // Children go before their parents: single scores before scores, and scores before rounds and
    // pictures.
    sql("DELETE FROM EinzelWertung WHERE juror IN " + juroren + " OR wertung IN (SELECT id FROM Wertung WHERE bild IN " +
        bilder + " OR durchgang IN " + durchgaenge + ")");
    sql("DELETE FROM Wertung WHERE bild IN " + bilder + " OR durchgang IN " + durchgaenge);
    sql("DELETE FROM Durchgang WHERE id IN " + durchgaenge);
    sql("DELETE FROM SpartenJurierung WHERE juriertBei IN " + juroren + " OR sparte IN " + sparten);
    // Picture data goes before the pictures, because this subquery still reads Bild.bildDaten.
    sql("DELETE FROM BildDaten WHERE id IN (SELECT bildDaten FROM Bild WHERE id IN " + bilder + ")");
    sql("DELETE FROM Bild WHERE wettbewerbsTeilnahme IN " + teilnahmen + " OR sparte IN " + sparten);
    // Jurierung goes only after Durchgang, because the rounds subquery reads Jurierung.
    for (const char *table : {"Jurierung", "Sparte", "JuriertBei", "WettbewerbsTeilnahme", "StatistikData",
                              "TeilnehmerWertung", "TeilnehmerKombinationsWertung", "VereinsWertung",
                              "VereinsKombinationsWertung"})
        sql(std::string("DELETE FROM ") + table + " WHERE wettbewerb IN " + w);
    // Competitions go after everything that refers to them; then members, permissions and clubs
    // are removed by the club name pattern.
    sql("DELETE FROM Wettbewerb WHERE nummer LIKE 'ct%'");
    sql("DELETE FROM Mitglied WHERE verein IN (SELECT id FROM Verein WHERE name LIKE 'ct %')");
    sql("DELETE FROM VereinsDatenBerechtigung WHERE verein IN (SELECT id FROM Verein WHERE name LIKE 'ct %')");
    sql("DELETE FROM Verein WHERE name LIKE 'ct %'");
    sql("DELETE FROM ExternerJuror WHERE nachname LIKE 'ct%'");
    // The users' permissions go before the users themselves.
    sql("DELETE FROM VereinsDatenBerechtigung WHERE benutzer IN (SELECT id FROM Benutzer WHERE benutzername LIKE 'ct\\_%')");
    sql("DELETE FROM Benutzer WHERE benutzername LIKE 'ct\\_%'");
}
