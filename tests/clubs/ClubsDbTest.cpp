/*
 * Base fixture for the club and member database tests. SetUp keeps every table these tests write
 * to so it comes back afterwards, but unlike ClubTest it empties none of them. verein and mitglied
 * insert rows through literal SQL. pruefer switches permission checks on and opens a context for
 * one user who holds exactly the given grants.
 */
#include "ClubsDbTest.h"

void ClubsDbTest::SetUp()
{
    CoreDbTest::SetUp();
    // Every row these tests touch comes back as it was.
    for (const char *table : {"Verein", "Mitglied", "FotographischerTitel", "Funktionstraeger", "Benutzer",
                              "VereinsDatenBerechtigung", "GlobaleEinstellung", "JuriertBei",
                              "WettbewerbsTeilnahme", "Wettbewerb", "CodeValue"})
        keep(table);
}

void ClubsDbTest::TearDown()
{
    CoreDbTest::TearDown();
}

qlonglong ClubsDbTest::verein(const std::string &name, const std::string &lokal, const std::string &komplett,
                              qlonglong dachverband)
{
    // The literal NULL is passed through unquoted so the column stays empty, while any other value
    // is quoted. For example, lokal "NULL" with komplett "5" gives NULL, '5'.
    const auto text = [](const std::string &v) { return v == "NULL" ? v : q(v); };
    return insert("INSERT INTO Verein (name, vereinsNummerLokal, vereinsNummerKomplett, dachverband) VALUES (" +
                  q(name) + ", " + text(lokal) + ", " + text(komplett) + ", " +
                  (dachverband ? n(dachverband) : std::string("NULL")) + ")");
}

qlonglong ClubsDbTest::mitglied(qlonglong verein, qlonglong art, const std::string &imVerein,
                                const std::string &komplett, const std::string &schluessel, const std::string &nachname)
{
    // vorname is always 'Max'; every number column is quoted as given, with no NULL case.
    return insert("INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, mitgliedsNummerKomplett, "
                  "mitgliedsNummerSchluessel, vorname, nachname) VALUES (" +
                  n(verein) + ", " + n(art) + ", " + q(imVerein) + ", " + q(komplett) + ", " + q(schluessel) +
                  ", 'Max', " + q(nachname) + ")");
}

std::unique_ptr<DatabaseContext> ClubsDbTest::pruefer(const std::vector<Recht> &rechte)
{
    // The mode is set, the Benutzer row and all grants are written, and only then are the account
    // and context opened, so the context sees the complete set of grants.
    sql("UPDATE GlobaleEinstellung SET codeValue = " + n(MODUS_PRUEFEN) + " WHERE name = 'DatenBerechtigungsModus'");
    const qlonglong benutzer = insert("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('cm_pruefer', TRUE)");
    // Each Recht gives one row with ausdehnung AUSDEHNUNG_VEREIN; an empty list leaves the user
    // with no grant at all.
    for (const Recht &r : rechte)
        sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art, objektTyp, ausdehnung) VALUES (" +
            n(benutzer) + ", " + n(r.verein) + ", " + n(r.art) + ", " + n(r.objektTyp) + ", " +
            n(AUSDEHNUNG_VEREIN) + ")");
    createAccount(QStringLiteral("cm_pruefer"), QStringLiteral("pw"));
    return openContext(QStringLiteral("cm_pruefer"), QStringLiteral("pw"));
}
