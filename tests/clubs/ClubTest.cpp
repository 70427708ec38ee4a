/*
 * Sets up the fixture for the club and juror window tests. SetUp saves the tables those windows
 * touch so they come back after the test, empties most of them, and only then opens the root
 * context that every test works through. TearDown drops that context before the base teardown
 * runs. The helpers write rows as SQL with values quoted over the root connection.
 * userWithPermissions adds a second user whose context sees only the clubs it was granted. button
 * and click find a push button by its text.
 */
#include "ClubTest.h"

#include <QTest>

void ClubTest::SetUp()
{
    CoreDbTest::SetUp();
    // Benutzer and GlobaleEinstellung are kept but not emptied: userWithPermissions adds a
    // Benutzer row and rewrites a GlobaleEinstellung row, and both must come back after the test
    // while the existing settings stay in force during it.
    for (const char *table : {"Verein", "Mitglied", "Funktionstraeger", "VereinsDatenBerechtigung", "Benutzer",
                              "GlobaleEinstellung", "Wettbewerb", "ExternerJuror", "JuriertBei", "SpartenJurierung",
                              "Sparte", "VereinsWertung", "TeilnehmerWertung"})
        keep(table);
    // Emptied so that every count, search result and uniqueness check a test asserts sees only the
    // rows that test created.
    for (const char *table : {"Verein", "Mitglied", "Funktionstraeger", "VereinsDatenBerechtigung", "Wettbewerb",
                              "ExternerJuror", "JuriertBei", "SpartenJurierung", "Sparte", "VereinsWertung",
                              "TeilnehmerWertung"})
        sql(std::string("DELETE FROM ") + table);
    context = openRoot();
}

void ClubTest::TearDown()
{
    // Released before the base teardown, so no open context is left while the base restores the
    // kept tables.
    context.reset();
    CoreDbTest::TearDown();
}

std::string ClubTest::q(const QString &text)
{
    // mysqlpp::quote escapes and single-quotes the text over the root connection, so a name like
    // Fotoklub "Blende" 1\2 is stored unchanged.
    mysqlpp::Query query = root().query();
    query << mysqlpp::quote << text.toStdString();
    return query.str();
}

qlonglong ClubTest::club(const std::string &name, const std::string &lokal, const std::string &komplett,
                         qlonglong dachverband, bool inaktiv)
{
    // dachverband 0 is written as NULL, meaning no superior club, and the id the insert returns is
    // the new club's id.
    return insert("INSERT INTO Verein (name, vereinsNummerLokal, vereinsNummerKomplett, dachverband, inaktiv) VALUES (" +
                  q(QString::fromStdString(name)) + ", " + q(QString::fromStdString(lokal)) + ", " +
                  q(QString::fromStdString(komplett)) + ", " + (dachverband ? std::to_string(dachverband) : "NULL") +
                  ", " + (inaktiv ? "TRUE" : "FALSE") + ")");
}

qlonglong ClubTest::member(qlonglong verein, const std::string &vorname, const std::string &nachname,
                           const std::string &nummerKomplett)
{
    // mitgliedsArt is always 1101, which ClubsDbTest.h names ART_CLUB; an empty full number is
    // stored as NULL rather than ''.
    return insert("INSERT INTO Mitglied (verein, vorname, nachname, mitgliedsArt, mitgliedsNummerKomplett) VALUES (" +
                  std::to_string(verein) + ", " + q(QString::fromStdString(vorname)) + ", " +
                  q(QString::fromStdString(nachname)) + ", 1101, " +
                  (nummerKomplett.empty() ? "NULL" : q(QString::fromStdString(nummerKomplett))) + ")");
}

std::unique_ptr<DatabaseContext> ClubTest::userWithPermissions(const QString &name, const std::vector<qlonglong> &writable,
                                                              const std::vector<qlonglong> &readable,
                                                              const std::vector<int> &objektTypen)
{
    createAccount(name, QStringLiteral("pw"));
    const qlonglong benutzer =
        insert("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES (" + q(name) + ", TRUE, FALSE)");
    // 1802 is MODUS_PRUEFEN in ClubsDbTest.h, the mode in which data permissions are checked.
    sql("UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
    // Writes one permission row per club and object type, with ausdehnung 1701
    // (AUSDEHNUNG_VEREIN). One writable club with the three default types gives three rows, while
    // objektTypen {1603} gives exactly one.
    const auto grant = [&](qlonglong verein, int art) {
        for (int typ : objektTypen)
            sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, ausdehnung, art, objektTyp) VALUES (" +
                std::to_string(benutzer) + ", " + std::to_string(verein) + ", 1701, " + std::to_string(art) + ", " +
                std::to_string(typ) + ")");
    };
    for (qlonglong verein : writable)
        grant(verein, 1502);
    for (qlonglong verein : readable)
        grant(verein, 1501);
    // The context is opened as the new user, so its reads and writes are bound by the grants
    // written above.
    return openContext(name, QStringLiteral("pw"));
}

QPushButton *button(QWidget *parent, const QString &text)
{
    return knopf<QPushButton>(parent, text);
}

void click(QWidget *parent, const QString &text)
{
    // Does nothing when no button with that text is found; the caller's expectations are what
    // report it.
    if (QPushButton *b = button(parent, text))
        b->click();
}
