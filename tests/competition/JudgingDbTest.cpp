/*
 * Fixture for the judging tests: it inserts rows with literal statements and records each made
 * row's table and id in angelegt through merke. TearDown first deletes the dependent rows that
 * were never recorded. It then deletes the recorded rows newest first, so each row goes before the
 * rows it points to. A random mark per test keeps club numbers and user names apart. Code values
 * are passed as literal numbers or raw SQL text.
 */
#include "JudgingDbTest.h"

#include "Durchgang.h"
#include "DurchgangController.h"
#include "Session.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QDateTime>
#include <QRandomGenerator>

void JudgingDbTest::SetUp()
{
    CoreDbTest::SetUp();
    // A fresh mark per test, "J" followed by a number below 100000000, for example "J4217".
    runMarke = "J" + std::to_string(QRandomGenerator::global()->bounded(100000000));
}

void JudgingDbTest::TearDown()
{
    // Rows that hang off the made rows without being made here (scores of a round, statistics,
    // results) go with their owners.
    for (const auto &[table, id] : angelegt) {
        if (table == "Durchgang") {
            sql("DELETE e FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.durchgang = " + n(id));
            sql("DELETE FROM Wertung WHERE durchgang = " + n(id));
        } else if (table == "Wettbewerb") {
            sql("DELETE FROM StatistikData WHERE wettbewerb = " + n(id));
            for (const char *ergebnis : {"TeilnehmerWertung", "TeilnehmerKombinationsWertung", "VereinsWertung",
                                         "VereinsKombinationsWertung"})
                sql(std::string("DELETE FROM ") + ergebnis + " WHERE wettbewerb = " + n(id));
        } else if (table == "JuriertBei") {
            sql("DELETE FROM SpartenJurierung WHERE juriertBei = " + n(id));
        } else if (table == "Bild") {
            sql("DELETE e FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.bild = " + n(id));
            sql("DELETE FROM Wertung WHERE bild = " + n(id));
            sql("DELETE d FROM BildDaten d JOIN Bild b ON b.bildDaten = d.id WHERE b.id = " + n(id));
        } else if (table == "WettbewerbsTeilnahme") {
            // Pictures saved through the dialogs belong to the test's entries too.
            sql("DELETE e FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung JOIN Bild b ON b.id = w.bild "
                "WHERE b.wettbewerbsTeilnahme = " + n(id));
            sql("DELETE w FROM Wertung w JOIN Bild b ON b.id = w.bild WHERE b.wettbewerbsTeilnahme = " + n(id));
            sql("DELETE d FROM BildDaten d JOIN Bild b ON b.bildDaten = d.id WHERE b.wettbewerbsTeilnahme = " + n(id));
            sql("DELETE FROM Bild WHERE wettbewerbsTeilnahme = " + n(id));
        }
    }
    // Reverse order of creation: a picture recorded after its entry is deleted before that entry.
    for (auto it = angelegt.rbegin(); it != angelegt.rend(); ++it)
        sql("DELETE FROM " + it->first + " WHERE id = " + n(it->second));
    angelegt.clear();
    CoreDbTest::TearDown();
}

std::string JudgingDbTest::q(const QString &text)
{
    // An empty text becomes unquoted NULL, so an empty name is stored as NULL, not as an empty
    // string.
    if (text.isEmpty())
        return "NULL";
    std::string s = "'";
    for (QChar c : text) {
        // A quote or backslash gets a backslash in front: O'Neil becomes 'O\'Neil'.
        if (c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            s += '\\';
        s += QString(c).toUtf8().toStdString();
    }
    return s + "'";
}

qlonglong JudgingDbTest::merke(const std::string &table, qlonglong id)
{
    // Returns the id unchanged so that merke can wrap an insert call.
    angelegt.emplace_back(table, id);
    return id;
}

qlonglong JudgingDbTest::neuerVerein(const QString &name)
{
    // The number is the run mark, a dash and the count of recorded rows so far. That count grows
    // with each merke, for example "J4217-3", so numbers within one test differ.
    return merke("Verein", insert("INSERT INTO Verein (name, vereinsNummerKomplett) VALUES (" + q(name) + ", '"
                                  + marke() + "-" + std::to_string(angelegt.size()) + "')"));
}

qlonglong JudgingDbTest::neuerWettbewerb(qlonglong verein, const QString &name, const QString &nummer,
                                         qlonglong status, const std::string &jugendAb)
{
    // The status is used for both status and maximalStatus; jugendAb is raw SQL text such as NULL
    // or a number.
    return merke("Wettbewerb",
                 insert("INSERT INTO Wettbewerb (verein, berechtigterVerein, name, nummer, status, maximalStatus, "
                        "jugendAb, anzahlBilderFuerWertung, anteilAnnahmenGewuenscht) VALUES (" + n(verein) + ", "
                        + n(verein) + ", " + q(name) + ", " + q(nummer) + ", " + n(status) + ", " + n(status) + ", "
                        + jugendAb + ", 3, 30)"));
}

qlonglong JudgingDbTest::neueJurierung(qlonglong wettbewerb)
{
    return merke("Jurierung", insert("INSERT INTO Jurierung (wettbewerb, jurierungsModus, anzahlDurchgaenge) VALUES ("
                                     + n(wettbewerb) + ", 601, 502)"));
}

qlonglong JudgingDbTest::neueSparte(qlonglong wettbewerb, const QString &name, const std::string &modus)
{
    // modus is pasted as raw SQL, so callers pass a code id or NULL.
    return merke("Sparte", insert("INSERT INTO Sparte (wettbewerb, name, durchgangsModus) VALUES (" + n(wettbewerb)
                                  + ", " + q(name) + ", " + modus + ")"));
}

qlonglong JudgingDbTest::neuerDurchgang(qlonglong jurierung, qlonglong sparte, qlonglong jugend, qlonglong art,
                                        qlonglong status, const std::string &sortierModus,
                                        const std::string &referenz, const std::string &minRang,
                                        const std::string &maxRang, const std::string &minBewertung,
                                        const std::string &maxBewertung)
{
    // The optional columns are raw SQL text so that NULL can be passed; the order always starts as
    // not generated.
    return merke("Durchgang",
                 insert("INSERT INTO Durchgang (jurierung, sparte, jugend, art, status, sortierModus, "
                        "referenzDurchgang, minRang, maxRang, minBewertung, maxBewertung, reihenfolgeGeneriert) "
                        "VALUES (" + n(jurierung) + ", " + n(sparte) + ", " + n(jugend) + ", " + n(art) + ", "
                        + n(status) + ", " + sortierModus + ", " + referenz + ", " + minRang + ", " + maxRang + ", "
                        + minBewertung + ", " + maxBewertung + ", FALSE)"));
}

qlonglong JudgingDbTest::neuesMitglied(qlonglong verein, const QString &vorname, const QString &nachname,
                                       const std::string &nummer, const std::string &jugend,
                                       const std::string &geburt)
{
    // The literal "NULL" passes unquoted; any other number is quoted.
    return merke("Mitglied",
                 insert("INSERT INTO Mitglied (verein, mitgliedsArt, vorname, nachname, mitgliedsNummerKomplett, "
                        "jugend, datumGeburt) VALUES (" + n(verein) + ", 1101, " + q(vorname) + ", " + q(nachname)
                        + ", " + (nummer == "NULL" ? nummer : "'" + nummer + "'") + ", " + jugend + ", " + geburt
                        + ")"));
}

qlonglong JudgingDbTest::neueTeilnahme(qlonglong mitglied, qlonglong wettbewerb)
{
    return merke("WettbewerbsTeilnahme", insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES ("
                                                + n(mitglied) + ", " + n(wettbewerb) + ")"));
}

qlonglong JudgingDbTest::neueBildDaten(const QString &nummerProWettbewerb, const QString &nummer,
                                       const QByteArray &daten)
{
    // The bytes are quoted through mysqlpp::quote on the root connection instead of q(), which
    // handles text one QChar at a time. Empty data is stored as NULL.
    mysqlpp::Query query = root().query();
    query << "INSERT INTO BildDaten (nummerProWettbewerb, nummer, dateiname, daten) VALUES ("
          << q(nummerProWettbewerb) << ", " << q(nummer) << ", 'bild.jpg', ";
    if (daten.isEmpty())
        query << "NULL)";
    else
        query << mysqlpp::quote << std::string(daten.constData(), std::size_t(daten.size())) << ")";
    // The new id comes from the insert's result.
    return merke("BildDaten", qlonglong(query.execute().insert_id()));
}

qlonglong JudgingDbTest::neuesBild(qlonglong teilnahme, qlonglong sparte, const QString &titel, bool gueltig,
                                   const std::string &bildDaten, const std::string &bewertung,
                                   const std::string &angenommen)
{
    return merke("Bild", insert("INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, themenbereich, gueltig, "
                                "bildDaten, bewertung, angenommen, anzahlRotierSchritte) VALUES (" + n(teilnahme)
                                + ", " + n(sparte) + ", " + q(titel) + ", 'Thema', " + (gueltig ? "TRUE" : "FALSE")
                                + ", " + bildDaten + ", " + bewertung + ", " + angenommen + ", 0)"));
}

qlonglong JudgingDbTest::neueWertung(qlonglong durchgang, qlonglong bild, const std::string &position,
                                     const std::string &bewertung)
{
    // Not recorded: TearDown removes scores through their round or picture.
    return insert("INSERT INTO Wertung (durchgang, bild, positionImDurchgang, bewertung) VALUES (" + n(durchgang)
                  + ", " + n(bild) + ", " + position + ", " + bewertung + ")");
}

qlonglong JudgingDbTest::neuerJuror(qlonglong wettbewerb, qlonglong mitglied, const std::string &alleSparten)
{
    // Member jurors fill the mitglied column, and external ones fill externerJuror with a
    // different art code.
    return merke("JuriertBei", insert("INSERT INTO JuriertBei (wettbewerb, art, mitglied, alleSparten) VALUES ("
                                      + n(wettbewerb) + ", 1001, " + n(mitglied) + ", " + alleSparten + ")"));
}

qlonglong JudgingDbTest::neuerExternerJuror(qlonglong wettbewerb, const QString &vorname, const QString &nachname,
                                            const std::string &alleSparten)
{
    // The person is recorded before the JuriertBei row, so the reverse pass deletes the juror
    // entry before the person.
    const qlonglong person = merke("ExternerJuror", insert("INSERT INTO ExternerJuror (vorname, nachname) VALUES ("
                                                           + q(vorname) + ", " + q(nachname) + ")"));
    return merke("JuriertBei", insert("INSERT INTO JuriertBei (wettbewerb, art, externerJuror, alleSparten) VALUES ("
                                      + n(wettbewerb) + ", 1002, " + n(person) + ", " + alleSparten + ")"));
}

qlonglong JudgingDbTest::neueSpartenJurierung(qlonglong juror, qlonglong sparte)
{
    // Not recorded: removed through TearDown's JuriertBei branch.
    return insert("INSERT INTO SpartenJurierung (juriertBei, sparte) VALUES (" + n(juror) + ", " + n(sparte) + ")");
}

std::unique_ptr<Wettbewerb> JudgingDbTest::wettbewerbObjekt(DatabaseContext *ctx, qlonglong id)
{
    // Owns the object the controller returns.
    return std::unique_ptr<Wettbewerb>(WettbewerbController().findById(ctx, id));
}

std::unique_ptr<Durchgang> JudgingDbTest::durchgangObjekt(DatabaseContext *ctx, qlonglong id)
{
    return std::unique_ptr<Durchgang>(DurchgangController().findById(ctx, id));
}

qlonglong JudgingDbTest::sessionId(DatabaseContext *ctx)
{
    return ctx->getSession()->getId();
}

std::unique_ptr<DatabaseContext> JudgingDbTest::eingeschraenkterBenutzer(qlonglong verein)
{
    // The setting is kept before it is switched, so it is put back afterwards.
    keep("GlobaleEinstellung");
    sql("UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
    const std::string name = "p" + marke();
    const qlonglong benutzer = merke("Benutzer", insert("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('" + name
                                                         + "', TRUE)"));
    // One permission per object type, each recorded, so the reverse pass removes them before the
    // user.
    for (qlonglong objektTyp : {1601, 1602, 1603})
        merke("VereinsDatenBerechtigung",
              insert("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art, objektTyp, ausdehnung) VALUES ("
                     + n(benutzer) + ", " + n(verein) + ", 1501, " + n(objektTyp) + ", 1701)"));
    createAccount(QString::fromStdString(name), QStringLiteral("pw"));
    return openContext(QString::fromStdString(name), QStringLiteral("pw"));
}
