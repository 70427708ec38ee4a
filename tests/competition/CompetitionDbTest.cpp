#include "CompetitionDbTest.h"

namespace {

const char *const tabellen[] = {
    "Verein", "Wettbewerb", "Jurierung", "Sparte", "Durchgang", "Wertung", "EinzelWertung", "Bild", "BildDaten",
    "WettbewerbsTeilnahme", "JuriertBei", "SpartenJurierung", "StatistikData", "TeilnehmerWertung",
    "TeilnehmerKombinationsWertung", "VereinsWertung", "VereinsKombinationsWertung", "Mitglied", "ExternerJuror",
    "Benutzer", "VereinsDatenBerechtigung", "EventLog", "QueryLog",
};

} // namespace

void CompetitionDbTest::SetUp()
{
    CoreDbTest::SetUp();
    for (const char *tabelle : tabellen)
        maxIds.emplace_back(tabelle, count(std::string("SELECT COALESCE(MAX(id), 0) FROM ") + tabelle));
    keep("GlobaleEinstellung");
    context = openRoot();
}

void CompetitionDbTest::TearDown()
{
    context.reset();
    for (const std::string &trigger : triggers)
        sql("DROP TRIGGER IF EXISTS " + trigger);
    for (const auto &[tabelle, id] : maxIds)
        sql("DELETE FROM " + tabelle + " WHERE id > " + n(id));
    CoreDbTest::TearDown();
}

qlonglong CompetitionDbTest::verein(const std::string &name)
{
    return insert("INSERT INTO Verein (name) VALUES ('" + name + "')");
}

qlonglong CompetitionDbTest::wettbewerb(qlonglong vereinId, const std::string &nummer, const std::string &name)
{
    return insert("INSERT INTO Wettbewerb (verein, berechtigterVerein, status, name, nummer, anteilAnnahmenGewuenscht) "
                  "VALUES (" + n(vereinId) + ", " + n(vereinId) + ", 101, '" + name + "', '" + nummer + "', 30)");
}

qlonglong CompetitionDbTest::jurierung(qlonglong wettbewerbId, qlonglong anzahlDurchgaenge)
{
    return insert("INSERT INTO Jurierung (wettbewerb, jurierungsModus, anzahlDurchgaenge) VALUES (" + n(wettbewerbId) +
                  ", 601, " + n(anzahlDurchgaenge) + ")");
}

qlonglong CompetitionDbTest::sparte(qlonglong wettbewerbId, const std::string &name, qlonglong durchgangsModus)
{
    return insert("INSERT INTO Sparte (wettbewerb, name, inKombinationVerwendet, durchgangsModus) VALUES (" +
                  n(wettbewerbId) + ", '" + name + "', TRUE, " + (durchgangsModus ? n(durchgangsModus) : "NULL") + ")");
}

void CompetitionDbTest::fehlerTrigger(const std::string &table, const std::string &event, const std::string &condition)
{
    const std::string name = "mirol_test_fehler_" + table + "_" + event;
    triggers.push_back(name);
    sql("CREATE TRIGGER " + name + " BEFORE " + event + " ON " + table + " FOR EACH ROW BEGIN IF " + condition +
        " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'erzwungener Fehler'; END IF; END");
}

std::unique_ptr<DatabaseContext> CompetitionDbTest::eingeschraenkterBenutzer(const QString &name, qlonglong vereinId,
                                                                            qlonglong art)
{
    sql("UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
    const qlonglong benutzer =
        insert("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES (" + q(name) + ", TRUE)");
    sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art, objektTyp, ausdehnung) VALUES (" + n(benutzer) +
        ", " + n(vereinId) + ", " + n(art) + ", 1601, 1701)");
    createAccount(name, QStringLiteral("pw"));
    return openContext(name, QStringLiteral("pw"));
}

std::vector<QString> CompetitionDbTest::logTexte(const std::string &location, int level)
{
    qlonglong seit = 0;
    for (const auto &[tabelle, id] : maxIds)
        if (tabelle == "EventLog")
            seit = id;
    return column("SELECT text FROM EventLog WHERE id > " + n(seit) + " AND location = '" + location +
                  "' AND level = " + std::to_string(level) + " ORDER BY id");
}

qlonglong CompetitionDbTest::statements(const std::string &prefix)
{
    qlonglong seit = 0;
    for (const auto &[tabelle, id] : maxIds)
        if (tabelle == "QueryLog")
            seit = id;
    return count("SELECT COUNT(*) FROM QueryLog WHERE id > " + n(seit) + " AND query LIKE '" + prefix + "%'");
}
