// The join controllers against the test server: each member's statement as it runs and as the
// query log keeps it, the rows it makes from seeded data, the read filter, the spent strategy map,
// the masked password column and a refused statement.
#include "ControllerDbTest.h"
#include "JoinProbes.h"

#include "BenutzerListeJoinController.h"
#include "BenutzerListeJoinModel.h"
#include "BenutzerListeJoinSearchModel.h"
#include "BerechtigungsPruefer.h"
#include "BilderListeJoinController.h"
#include "BilderListeJoinModel.h"
#include "BilderListeJoinSearchModel.h"
#include "BilderNachWettbewerbJoinController.h"
#include "BilderNachWettbewerbJoinModel.h"
#include "BilderNachWettbewerbJoinSearchModel.h"
#include "BilderSucheJoinController.h"
#include "BilderSucheJoinModel.h"
#include "BilderSucheJoinSearchModel.h"
#include "Bild.h"
#include "EinzelwertungenMitgliederJoinController.h"
#include "EinzelwertungsAnzeigeJoinModel.h"
#include "EinzelwertungsAnzeigeJoinSearchModel.h"
#include "EinzelWertung.h"
#include "Mitglied.h"
#include "Person.h"
#include "Verein.h"
#include "DurchgangsListeJoinController.h"
#include "DurchgangsListeJoinModel.h"
#include "DurchgangsListeJoinSearchModel.h"
#include "JoinSupport.h"
#include "PermissionChecker.h"
#include "PersistenceException.h"
#include "Wettbewerb.h"
#include "QueryConditionStrategy.h"
#include "SQLText.h"
#include "Session.h"
#include "StatementContext.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

// Lets googletest print a QString in a failed expectation as quoted UTF-8 text rather than as raw
// bytes, so mismatched statements and names can be read in the output.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The session of a test, recording every query-log entry it is given (the full text; QueryLog
// keeps the first 255 characters).
class RecordingContext : public StatementContext
{
public:
    // One logQuery call with its arguments exactly as the controller passed them, before any
    // shortening or unescaping that the query log applies.
    struct Entry
    {
        QString location;
        // The row count the controller reported for the statement, compared with the number of
        // rows the search returned.
        int rows;
        // The query text here still carries the controller's escaping (quotes as backslash-quote),
        // unlike the unescaped texts in kLogged.
        QString type, info, query, entities;
        // Whether the controller asked for a QueryLog row; compared with the view's intoQueryLog
        // flag.
        bool writeToDatabase;
    };

    // The wrapped session is not owned and must outlive this object; every other call is forwarded
    // to it.
    explicit RecordingContext(DatabaseContext *session) : session(session) {}
    // Statements run on the wrapped session's own connection, so received() can find them in the
    // general log by that connection's thread id.
    mysqlpp::Connection *getConnection() override { return session->getConnection(); }
    // Records the call and then forwards it, so the real QueryLog still gets its row and
    // logSince() can see what the session kept.
    void logQuery(QString location, int numberOfRows, QString queryType, QString info, QString query,
                  QString entities, bool writeToDatabase) override
    {
        // Recording comes first, so the entry exists even if the forwarded call throws.
        entries.push_back({location, numberOfRows, queryType, info, query, entities, writeToDatabase});
        session->logQuery(location, numberOfRows, queryType, info, query, entities, writeToDatabase);
    }
    // Forwarded unchanged here; FailingCheckContext overrides this and the next method to force
    // its own checker.
    PermissionChecker *getPermissionChecker() override { return session->getPermissionChecker(); }
    bool permissionChecksApply() override { return session->permissionChecksApply(); }
    TransactionState &transactionState() override { return session->transactionState(); }

    // Public so a test can inspect the calls after the search has returned; one entry per logQuery
    // call, in call order.
    std::vector<Entry> entries;

private:
    // Borrowed pointer to the test's session; never deleted here.
    DatabaseContext *session;
};

// The query-log text of one criteria set per member (as the log keeps it: quotes without
// backslashes); %1, %2 stand for ids of the seeded rows.
const std::map<QString, QString> kLogged{
    {"BenutzerListeJoinController",
         "SELECT benutzer.id, benutzer.create_tist, benutzer.mut_tist, benutzer.benutzername, NULL, "
         "benutzer.guiBenutzer, benutzer.webBenutzer, benutzer.mitglied, mitglied.id, "
         "mitglied.create_tist, mitglied.mut_tist, mitglied.datumGeburt, mitglied.anrede, mitglied.titel, "
         "mitglied.vorname, mitglied.nachname, mitglied.email, mitglied.homepage, mitglied.skype, "
         "mitglied.telefon, mitglied.mobil, mitglied.strasse, mitglied.plz, mitglied.ort, mitglied.staat, "
         "mitglied.verein, mitglied.mitgliedsArt, mitglied.mitgliedsNummerImVerein, "
         "mitglied.mitgliedsNummerKomplett, mitglied.mitgliedsNummerSchluessel, mitglied.jugend, "
         "mitglied.datumEintritt, mitglied.datumAustritt, mitglied.beitragBezahltBis, "
         "mitglied.hoechsterTitel FROM Benutzer benutzer, "
         "Mitglied mitglied WHERE benutzer.benutzername LIKE \"%1\" AND benutzer.mitglied = mitglied.id"},
    {"BilderListeJoinController",
         "SELECT bild.id, bild.create_tist, bild.mut_tist, bild.wettbewerbsTeilnahme, bild.sparte, "
         "bild.titel, bild.themenbereich, bild.bewertung, bild.angenommen, bild.bewertungString, "
         "bild.anzahlRotierSchritte, bild.bildDaten, bild.gueltig, mitglied.id, mitglied.create_tist, "
         "mitglied.mut_tist, mitglied.datumGeburt, mitglied.anrede, mitglied.titel, mitglied.vorname, "
         "mitglied.nachname, mitglied.email, mitglied.homepage, mitglied.skype, mitglied.telefon, "
         "mitglied.mobil, mitglied.strasse, mitglied.plz, mitglied.ort, mitglied.staat, mitglied.verein, "
         "mitglied.mitgliedsArt, mitglied.mitgliedsNummerImVerein, mitglied.mitgliedsNummerKomplett, "
         "mitglied.mitgliedsNummerSchluessel, mitglied.jugend, mitglied.datumEintritt, "
         "mitglied.datumAustritt, mitglied.beitragBezahltBis, mitglied.hoechsterTitel, sparte.id, "
         "sparte.create_tist, sparte.mut_tist, sparte.wettbewerb, sparte.name, sparte.abkuerzung, "
         "sparte.sortierModus, sparte.inKombinationVerwendet, sparte.durchgangsModus, "
         "sparte.annahmeGrenzeJugend, sparte.annahmeGrenzeErwachsene, verein.id, verein.create_tist, "
         "verein.mut_tist, verein.vereinsNummerLokal, verein.vereinsNummerKomplett, verein.name, "
         "verein.inaktiv, verein.strasse, verein.plz, verein.ort, verein.staat, verein.email, "
         "verein.homepage, verein.dachverband, wettbewerb.id, wettbewerb.create_tist, "
         "wettbewerb.mut_tist, wettbewerb.verein, wettbewerb.berechtigterVerein, wettbewerb.status, "
         "wettbewerb.maximalStatus, wettbewerb.ort, wettbewerb.datum, wettbewerb.name, wettbewerb.nummer, "
         "wettbewerb.anzahlBilderFuerWertung, wettbewerb.anzahlSpartenFuerKombination, "
         "wettbewerb.anzahlTeilnehmerFuerVereinsW, wettbewerb.nurVollstaendigeKombination, "
         "wettbewerb.anzahlAuszustellendeBilder, wettbewerb.anteilAnnahmenGewuenscht, "
         "wettbewerb.abrundungPunkteBeiAnnahmen, wettbewerb.maxBildGroesse, wettbewerb.maxBildHoehe, "
         "wettbewerb.maxBildBreite, wettbewerb.maxDateigroesseString, wettbewerb.maxDateigroesse, "
         "wettbewerb.jugendAb, wettbewerbsTeilnahme.id, wettbewerbsTeilnahme.create_tist, "
         "wettbewerbsTeilnahme.mut_tist, wettbewerbsTeilnahme.mitglied, "
         "wettbewerbsTeilnahme.wettbewerb FROM Bild bild, Mitglied mitglied, Sparte sparte, "
         "Verein verein, Wettbewerb wettbewerb, "
         "WettbewerbsTeilnahme wettbewerbsTeilnahme WHERE wettbewerb.datum >= \"2010-05-01\" AND wettbewerbsTeilnahme.mitglied = mitglied.id AND mitglied.verein = verein.id AND wettbewerbsTeilnahme.wettbewerb = wettbewerb.id AND bild.wettbewerbsTeilnahme = wettbewerbsTeilnahme.id AND bild.sparte = sparte.id AND sparte.wettbewerb = wettbewerb.id"},
    {"BilderNachWettbewerbJoinController",
         "SELECT *  FROM Bild bild, Mitglied mitglied, Wettbewerb wettbewerb, "
         "WettbewerbsTeilnahme wettbewerbsTeilnahme WHERE wettbewerb.id = %1 AND wettbewerbsTeilnahme.wettbewerb = wettbewerb.id AND wettbewerbsTeilnahme.mitglied = mitglied.id AND bild.wettbewerbsTeilnahme = wettbewerbsTeilnahme.id"},
    {"BilderSucheJoinController",
         "SELECT *  FROM Bild bild, Durchgang durchgang, Mitglied mitglied, Sparte sparte, Verein verein, "
         "Wertung wertung, Wettbewerb wettbewerb, "
         "WettbewerbsTeilnahme wettbewerbsTeilnahme WHERE durchgang.id = %1 AND wettbewerbsTeilnahme.mitglied = mitglied.id AND mitglied.verein = verein.id AND wettbewerbsTeilnahme.wettbewerb = wettbewerb.id AND bild.wettbewerbsTeilnahme = wettbewerbsTeilnahme.id AND bild.sparte = sparte.id AND sparte.wettbewerb = wettbewerb.id AND wertung.bild = bild.id AND wertung.durchgang = durchgang.id"},
    {"DurchgangsListeJoinController",
         "SELECT * FROM Durchgang durchgang, "
         "Sparte sparte WHERE durchgang.jurierung = %1 AND durchgang.sparte = sparte.id"},
    {"EinzelwertungenMitgliederJoinController",
         "SELECT * FROM EinzelWertung einzelWertung, JuriertBei juriertBei, "
         "Mitglied person WHERE einzelWertung.wertung = %1 AND einzelWertung.juror = juriertBei.id AND juriertBei.mitglied = person.id"},
    {"EinzelwertungenExterneJurorenJoinController",
         "SELECT * FROM EinzelWertung einzelWertung, JuriertBei juriertBei, "
         "ExternerJuror person WHERE einzelWertung.wertung = %1 AND einzelWertung.juror = juriertBei.id AND juriertBei.externerJuror = person.id"},
    {"EinzelWertungsListeJoinController",
         "SELECT * FROM Bild bild, Durchgang durchgang, EinzelWertung einzelWertung, "
         "JuriertBei juriertBei, Mitglied mitglied, Sparte sparte, TeilnehmerWertung teilnehmerWertung, "
         "Verein verein, Wertung wertung, Wettbewerb wettbewerb, "
         "WettbewerbsTeilnahme wettbewerbsTeilnahme WHERE bild.sparte = %1 AND teilnehmerWertung.jugend = %2 AND wettbewerbsTeilnahme.mitglied = mitglied.id AND mitglied.verein = verein.id AND wettbewerbsTeilnahme.wettbewerb = wettbewerb.id AND bild.wettbewerbsTeilnahme = wettbewerbsTeilnahme.id AND bild.sparte = sparte.id AND sparte.wettbewerb = wettbewerb.id AND wertung.bild = bild.id AND wertung.durchgang = durchgang.id AND einzelWertung.wertung = wertung.id AND einzelWertung.juror = juriertBei.id AND teilnehmerWertung.wettbewerb = wettbewerb.id AND teilnehmerWertung.wettbewerbsTeilnahme = wettbewerbsTeilnahme.id AND teilnehmerWertung.sparte = sparte.id"},
    {"EventLogListeJoinController",
         "SELECT category.id, category.create_tist, category.mut_tist, category.name, eventLog.id, "
         "eventLog.create_tist, eventLog.mut_tist, eventLog.session, eventLog.import_tist, "
         "eventLog.execution_tist, eventLog.category, eventLog.location, eventLog.level, eventLog.text, "
         "session.id, session.create_tist, session.mut_tist, session.start_tist, session.end_tist, "
         "session.import_tist, session.dataModelVersion, session.ormicaVersion, session.programVersion, "
         "session.benutzername, session.hostname, session.connectionURL, session.ostype, "
         "session.osversion, session.retCode, session.retMessage FROM EventLogCategory category, "
         "EventLog eventLog, "
         "Session session WHERE eventLog.level >= 5 AND eventLog.level <= 9 AND eventLog.text LIKE \"Aufruf%\" AND eventLog.category = category.id AND eventLog.session = session.id"},
    {"EventLogSettingsListeJoinController",
         "SELECT category.id, category.create_tist, category.mut_tist, category.name, settings.id, "
         "settings.create_tist, settings.mut_tist, settings.category, settings.location, settings.level, "
         "settings.levelOperand, settings.toStdOut, settings.toDB FROM EventLogCategory category, "
         "EventLogSettings settings WHERE settings.category = category.id"},
    {"FunktionstraegerJoinController",
         "SELECT funktionstraeger.id, funktionstraeger.create_tist, funktionstraeger.mut_tist, "
         "funktionstraeger.funktion, funktionstraeger.mitglied, funktionstraeger.verein, "
         "funktionstraeger.funktionsCode, mitglied.id, mitglied.create_tist, mitglied.mut_tist, "
         "mitglied.datumGeburt, mitglied.anrede, mitglied.titel, mitglied.vorname, mitglied.nachname, "
         "mitglied.email, mitglied.homepage, mitglied.skype, mitglied.telefon, mitglied.mobil, "
         "mitglied.strasse, mitglied.plz, mitglied.ort, mitglied.staat, mitglied.verein, "
         "mitglied.mitgliedsArt, mitglied.mitgliedsNummerImVerein, mitglied.mitgliedsNummerKomplett, "
         "mitglied.mitgliedsNummerSchluessel, mitglied.jugend, mitglied.datumEintritt, "
         "mitglied.datumAustritt, mitglied.beitragBezahltBis, "
         "mitglied.hoechsterTitel FROM Funktionstraeger funktionstraeger, "
         "Mitglied mitglied WHERE funktionstraeger.verein = %1 AND funktionstraeger.mitglied = mitglied.id"},
    {"JuriertBeiMitgliedJoinController",
         "SELECT juriertBei.id, juriertBei.create_tist, juriertBei.mut_tist, juriertBei.wettbewerb, "
         "juriertBei.art, juriertBei.mitglied, juriertBei.externerJuror, juriertBei.alleSparten, "
         "juriertBei.spartenString, person.id, person.create_tist, person.mut_tist, person.datumGeburt, "
         "person.anrede, person.titel, person.vorname, person.nachname, person.email, person.homepage, "
         "person.skype, person.telefon, person.mobil, person.strasse, person.plz, person.ort, "
         "person.staat FROM JuriertBei juriertBei, "
         "Mitglied person WHERE juriertBei.wettbewerb = %1 AND juriertBei.mitglied = person.id"},
    {"JuriertBeiExternJoinController",
         "SELECT juriertBei.id, juriertBei.create_tist, juriertBei.mut_tist, juriertBei.wettbewerb, "
         "juriertBei.art, juriertBei.mitglied, juriertBei.externerJuror, juriertBei.alleSparten, "
         "juriertBei.spartenString, person.id, person.create_tist, person.mut_tist, person.datumGeburt, "
         "person.anrede, person.titel, person.vorname, person.nachname, person.email, person.homepage, "
         "person.skype, person.telefon, person.mobil, person.strasse, person.plz, person.ort, "
         "person.staat FROM JuriertBei juriertBei, "
         "ExternerJuror person WHERE juriertBei.wettbewerb = %1 AND juriertBei.externerJuror = person.id"},
    {"QueryLogListeJoinController",
         "SELECT *  FROM QueryLog queryLog, Session session WHERE queryLog.session = session.id"},
    {"TeilnehmerErgebnisJoinController",
         "SELECT *  FROM Bild bild, Mitglied mitglied, Sparte sparte, WettbewerbsTeilnahme teilnahme, "
         "Verein verein WHERE sparte.durchgangsModus = 7 AND teilnahme.wettbewerb = %1 AND bild.sparte = sparte.id AND bild.wettbewerbsTeilnahme = teilnahme.id AND teilnahme.mitglied = mitglied.id AND mitglied.verein = verein.id"},
    {"TeilnehmerWertungsListeJoinController",
         "SELECT *  FROM Mitglied mitglied, Sparte sparte, WettbewerbsTeilnahme teilnahme, Verein verein, "
         "TeilnehmerWertung wertung, "
         "Wettbewerb wettbewerb WHERE wertung.wettbewerb = %1 AND wertung.jugend = 3 AND wertung.wettbewerbsTeilnahme = teilnahme.id AND teilnahme.mitglied = mitglied.id AND wertung.verein = verein.id AND wertung.sparte = sparte.id AND wertung.wettbewerb = wettbewerb.id"},
    {"TeilnehmerKombinationsWertungsListeJoinController",
         "SELECT *  FROM Mitglied mitglied, WettbewerbsTeilnahme teilnahme, Verein verein, "
         "TeilnehmerKombinationsWertung wertung, "
         "Wettbewerb wettbewerb WHERE wertung.wettbewerb = %1 AND wertung.jugend = 3 AND wertung.wettbewerbsTeilnahme = teilnahme.id AND teilnahme.mitglied = mitglied.id AND wertung.verein = verein.id AND wertung.wettbewerb = wettbewerb.id"},
    {"VDBVereinJoinController",
         "SELECT *  FROM VereinsDatenBerechtigung berechtigung, "
         "Verein verein WHERE berechtigung.benutzer = %1 AND berechtigung.verein = verein.id"},
    {"VereinsWertungsListeJoinController",
         "SELECT *  FROM Sparte sparte, Verein verein, VereinsWertung wertung, "
         "Wettbewerb wettbewerb WHERE wertung.wettbewerb = %1 AND wertung.jugend = 3 AND wertung.verein = verein.id AND wertung.sparte = sparte.id AND wertung.wettbewerb = wettbewerb.id"},
    {"VereinsKombinationsWertungsListeJoinController",
         "SELECT *  FROM Verein verein, VereinsKombinationsWertung wertung, "
         "Wettbewerb wettbewerb WHERE wertung.wettbewerb = %1 AND wertung.jugend = 3 AND wertung.verein = verein.id AND wertung.wettbewerb = wettbewerb.id"},
    {"WettbewerbsTeilnahmeJoinController",
         "SELECT *  FROM Mitglied mitglied, Verein verein, "
         "WettbewerbsTeilnahme wettbewerbsTeilnahme WHERE wettbewerbsTeilnahme.wettbewerb = %1 AND wettbewerbsTeilnahme.mitglied = mitglied.id AND mitglied.verein = verein.id"},

};

// Finds the attribute-model description by class name with a linear scan; an unknown name throws,
// which fails the running test with the name in the message instead of reading past the list.
const AttributeModelProbe &modelProbe(const QString &name)
{
    for (const AttributeModelProbe &p : attributeModelProbes())
        if (p.className == name)
            return p;
    // Reached only when no probe matches the name.
    throw std::runtime_error("no such model: " + name.toStdString());
}

// Same lookup for the join controllers, keyed by controller name; every MemberCase and Case name
// must be one of these or the test aborts here.
const JoinControllerProbe &controllerProbe(const QString &name)
{
    for (const JoinControllerProbe &p : joinControllerProbes())
        if (p.controller == name)
            return p;
    throw std::runtime_error("no such controller: " + name.toStdString());
}

// Turns an attribute name into its row in the model, which is its position in the probe's
// attribute list; setData and data address an attribute as index(row, 0) with that number.
int attributeIndex(const QString &model, const QString &attribute)
{
    const AttributeModelProbe &p = modelProbe(model);
    // First match wins, so a duplicated attribute name would always resolve to its first position.
    for (std::size_t i = 0; i < p.attributes.size(); ++i)
        if (p.attributes[i].first == attribute)
            return int(i);
    // An unknown attribute throws with both names instead of returning a row that would silently
    // address the wrong attribute.
    throw std::runtime_error("no attribute " + attribute.toStdString() + " in " + model.toStdString());
}

// The statement as it runs: the star of the log text replaced by the SELECT list.
QString executedText(const joins::ViewSpec &view, const QString &logged)
{
    // The view's SELECT expressions in their declared order, which is the order the statement
    // sends them.
    QStringList columns;
    for (const joins::JoinColumn &c : view.columns)
        columns << QString::fromLatin1(c.select);
    // The log text is kept as is; only its star prefix, if it has one, is replaced.
    QString text = logged;
    // The match must be exact: members log either two blanks or one after the star, and a view
    // with any other log form already logs its explicit list, so its text is returned unchanged.
    // For example, a one-blank view with columns c1 and c2 turns "SELECT * FROM Durchgang ..."
    // into "SELECT c1, c2 FROM Durchgang ...".
    if (view.logForm == joins::LogForm::StarTwoBlanks)
        text.replace(QStringLiteral("SELECT *  FROM "), QStringLiteral("SELECT ") + columns.join(", ") + " FROM ");
    else if (view.logForm == joins::LogForm::StarOneBlank)
        text.replace(QStringLiteral("SELECT * FROM "), QStringLiteral("SELECT ") + columns.join(", ") + " FROM ");
    // The result is compared character for character with what the server's general log received.
    return text;
}

// Decimal text of an id, for splicing into the SQL strings built by hand in this file.
std::string id(qlonglong value)
{
    return std::to_string(value);
}

// Rows of every list view: two clubs, a member in each, a competition of club A with one
// category, both members' entries with two pictures each, a judging round with one score of
// A's first picture by a member juror and an external juror, results of every kind, an office,
// a user of member A with a permission row, and an event-log line.
struct Seed
{
    // Auto-increment ids of the seeded rows, as insert() returned them; teardown deletes by these.
    qlonglong clubA, clubB, memberA, memberB, user, competition, category, entryA, entryB;
    // Pictures 0 and 1 belong to member A's entry, pictures 2 and 3 to member B's.
    qlonglong pictures[4];
    // memberJury and externalJury are the two JuriertBei rows; memberScore and externalScore are
    // their EinzelWertung rows on the single Wertung.
    qlonglong judging, round, score, juror, memberJury, externalJury, memberScore, externalScore;
    qlonglong participantResult, participantCombination, clubResult, clubCombination, office, permission, event;
    // The event-log setting printed by the settings list; EventLogSettingsListe expects it among
    // its rows.
    qlonglong setting;
    // Both carry the process id, so concurrent test processes do not find each other's user or
    // event line.
    QString userName, eventText;
};

class JoinControllerTest : public ControllerDbTest
{
protected:
    // Seeds once per suite through the root connection, in foreign-key order: clubs, members,
    // user, competition, category, entries, pictures, judging, scores, results, office,
    // permissions and log rows.
    static void SetUpTestSuite()
    {
        // The base setup runs before any insert below.
        ControllerDbTest::SetUpTestSuite();
        // The process id makes names and numbers unique, so parallel runs against the same server
        // do not collide.
        const std::string pid = std::to_string(QCoreApplication::applicationPid());
        Seed &s = seed;
        s.clubA = insert("INSERT INTO Verein (name, vereinsNummerKomplett) VALUES ('Club A " + pid + "', 'A" + pid + "')");
        s.clubB = insert("INSERT INTO Verein (name, vereinsNummerKomplett) VALUES ('Club B " + pid + "', 'B" + pid + "')");
        // Member A has a full member number and is the one whose first name "Anna" and last name
        // "Adler" later tests read back.
        s.memberA = insert("INSERT INTO Mitglied (vorname, nachname, verein, mitgliedsNummerKomplett) VALUES ('Anna', "
                           "'Adler', " + id(s.clubA) + ", 'A-1')");
        s.memberB = insert("INSERT INTO Mitglied (vorname, nachname, verein) VALUES ('Bert', 'Berg', " + id(s.clubB) + ")");
        // The login name; JoinReadFilterTest creates a server account from it, and the user-list
        // case searches for it with LIKE.
        s.userName = QStringLiteral("joins%1").arg(QCoreApplication::applicationPid());
        // A stored password, so TheUserListNeverCarriesAPassword has a non-null value that the
        // view must still not carry.
        s.user = insert("INSERT INTO Benutzer (benutzername, password, guiBenutzer, webBenutzer, mitglied) VALUES ('" +
                        s.userName.toStdString() + "', 'geheim', TRUE, FALSE, " + id(s.memberA) + ")");
        // The date lies after 2010-05-01, so the picture list's date-from criterion finds it, and
        // the picture search reads it back as a QDate.
        s.competition = insert("INSERT INTO Wettbewerb (verein, name, nummer, datum) VALUES (" + id(s.clubA) +
                               ", 'Herbstsalon', 'W1', '2010-06-01')");
        // Mode 7 matches the "sparte.durchgangsModus = 7" of the participant-result view and the
        // value the picture search reads back.
        s.category = insert("INSERT INTO Sparte (wettbewerb, name, durchgangsModus) VALUES (" + id(s.competition) +
                            ", 'Natur', 7)");
        s.entryA = insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + id(s.memberA) + ", " +
                          id(s.competition) + ")");
        s.entryB = insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + id(s.memberB) + ", " +
                          id(s.competition) + ")");
        // Four pictures, titles "Bild 0" to "Bild 3", all valid; i < 2 assigns pictures 0 and 1 to
        // entry A and the rest to entry B.
        for (int i = 0; i < 4; ++i)
            s.pictures[i] = insert("INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, gueltig) VALUES (" +
                                   id(i < 2 ? s.entryA : s.entryB) + ", " + id(s.category) + ", 'Bild " +
                                   std::to_string(i) + "', TRUE)");
        s.judging = insert("INSERT INTO Jurierung (wettbewerb) VALUES (" + id(s.competition) + ")");
        // 1.5 and 3.25 are exact in binary, so the picture search can compare the doubles it reads
        // back with EXPECT_EQ.
        s.round = insert("INSERT INTO Durchgang (jurierung, sparte, minRang, maxRang) VALUES (" + id(s.judging) + ", " +
                         id(s.category) + ", 1.5, 3.25)");
        // Only picture 0 is scored in the round, so a search by the round finds exactly that
        // picture.
        s.score = insert("INSERT INTO Wertung (durchgang, bild, bewertung) VALUES (" + id(s.round) + ", " +
                         id(s.pictures[0]) + ", 12)");
        s.juror = insert("INSERT INTO ExternerJuror (vorname, nachname, nummer) VALUES ('Xaver', 'Extern', 'X1')");
        // The same competition has one member juror and one external juror; the two juror views
        // each find one of them.
        s.memberJury = insert("INSERT INTO JuriertBei (wettbewerb, mitglied, alleSparten) VALUES (" +
                              id(s.competition) + ", " + id(s.memberA) + ", TRUE)");
        s.externalJury = insert("INSERT INTO JuriertBei (wettbewerb, externerJuror, alleSparten) VALUES (" +
                                id(s.competition) + ", " + id(s.juror) + ", FALSE)");
        // Two single scores on the one score, one per juror, so each juror view finds its own row.
        s.memberScore = insert("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + id(s.score) + ", " +
                               id(s.memberJury) + ", 5)");
        s.externalScore = insert("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + id(s.score) +
                                 ", " + id(s.externalJury) + ", 7)");
        // Youth value 3 on every result row matches the criterion that the result lists are
        // searched with.
        s.participantResult = insert(
            "INSERT INTO TeilnehmerWertung (wettbewerb, wettbewerbsTeilnahme, jugend, sparte, verein, punkte) VALUES (" +
            id(s.competition) + ", " + id(s.entryA) + ", 3, " + id(s.category) + ", " + id(s.clubA) + ", 20)");
        s.participantCombination = insert(
            "INSERT INTO TeilnehmerKombinationsWertung (wettbewerb, wettbewerbsTeilnahme, jugend, verein, punkte) "
            "VALUES (" + id(s.competition) + ", " + id(s.entryA) + ", 3, " + id(s.clubA) + ", 30)");
        s.clubResult = insert("INSERT INTO VereinsWertung (wettbewerb, jugend, verein, sparte, punkte) VALUES (" +
                              id(s.competition) + ", 3, " + id(s.clubA) + ", " + id(s.category) + ", 40)");
        s.clubCombination = insert("INSERT INTO VereinsKombinationsWertung (wettbewerb, jugend, verein, punkte) VALUES (" +
                                   id(s.competition) + ", 3, " + id(s.clubA) + ", 50)");
        // The office's function "Kassier" is the criterion the read-filter case for offices
        // searches by.
        s.office = insert("INSERT INTO Funktionstraeger (funktion, mitglied, verein) VALUES ('Kassier', " +
                          id(s.memberA) + ", " + id(s.clubA) + ")");
        // Read on club A: its competitions, members and the club itself.
        s.permission = insert("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, ausdehnung, art, objektTyp) "
                              "VALUES (" + id(s.user) + ", " + id(s.clubA) + ", 1701, 1501, 1601)");
        // Two more permission rows of the same user and club; the VDBVerein case expects them at
        // permission + 1 and permission + 2, and teardown removes all three by user rather than by
        // id.
        sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, ausdehnung, art, objektTyp) VALUES (" +
            id(s.user) + ", " + id(s.clubA) + ", 1701, 1501, 1602), (" + id(s.user) + ", " + id(s.clubA) +
            ", 1701, 1501, 1603)");
        // A log setting of one category, printed only: the settings list shows it.
        s.setting = insert("INSERT INTO EventLogSettings (category, location, level, levelOperand, toStdOut, toDB) "
                           "VALUES (13, 'JoinControllerTest', 9, '>=', FALSE, FALSE)");
        // Begins with "Aufruf" so the text criterion with a trailing "%" matches; the process id
        // keeps other runs' lines apart.
        s.eventText = QStringLiteral("Aufruf der Listen %1").arg(QCoreApplication::applicationPid());
        // Level 6 lies within the 5 to 9 range of the event-list criteria; the row belongs to the
        // test session.
        s.event = insert("INSERT INTO EventLog (session, category, location, level, text) VALUES (" +
                         id(ctx()->getSession()->getId()) + ", 1, 'JoinControllerTest', 6, '" +
                         s.eventText.toStdString() + "')");
    }

    // Deletes the seeded rows children first, in the reverse of the insert order, so no row is
    // deleted while another seeded row still refers to it.
    static void TearDownTestSuite()
    {
        const Seed &s = seed;
        for (const auto &[table, ids] : std::vector<std::pair<std::string, std::vector<qlonglong>>>{
                 {"EventLog", {s.event}},
                 {"EventLogSettings", {s.setting}},
                 {"Funktionstraeger", {s.office}},
                 {"VereinsKombinationsWertung", {s.clubCombination}},
                 {"VereinsWertung", {s.clubResult}},
                 {"TeilnehmerKombinationsWertung", {s.participantCombination}},
                 {"TeilnehmerWertung", {s.participantResult}},
                 {"EinzelWertung", {s.memberScore, s.externalScore}},
                 {"JuriertBei", {s.memberJury, s.externalJury}},
                 {"ExternerJuror", {s.juror}},
                 {"Wertung", {s.score}},
                 {"Durchgang", {s.round}},
                 {"Jurierung", {s.judging}},
                 {"Bild", {s.pictures[0], s.pictures[1], s.pictures[2], s.pictures[3]}},
                 {"WettbewerbsTeilnahme", {s.entryA, s.entryB}},
                 {"Sparte", {s.category}},
                 {"Wettbewerb", {s.competition}},
                 {"Benutzer", {s.user}},
                 {"Mitglied", {s.memberA, s.memberB}},
                 {"Verein", {s.clubA, s.clubB}},
             }) {
            // One DELETE per id, each on the root connection.
            for (qlonglong row : ids)
                sql("DELETE FROM " + table + " WHERE id = " + id(row));
        }
        // Removes all three permission rows of the user, including the two that Seed holds no id
        // for.
        sql("DELETE FROM VereinsDatenBerechtigung WHERE benutzer = " + id(s.user));
        // The base teardown runs last, after every seeded row is gone.
        ControllerDbTest::TearDownTestSuite();
    }

    // Runs the statement on the root connection and returns the new row's auto-increment id.
    static qlonglong insert(const std::string &statement)
    {
        mysqlpp::Query q = root().query(statement);
        return qlonglong(q.execute().insert_id());
    }

    // The first column of every result row as text, with SQL NULL turned into the string "NULL"
    // and other values decoded as UTF-8 with their stored length.
    std::vector<QString> column(const std::string &query)
    {
        std::vector<QString> values;
        for (const mysqlpp::Row &row : root().query(query).store())
            values.push_back(row[0].is_null() ? QStringLiteral("NULL")
                                              : QString::fromUtf8(row[0].data(), int(row[0].length())));
        return values;
    }

    // What the server received on a connection, from its general log.
    void startGeneralLog()
    {
        // Writing the general log into a table lets it be queried; these settings are server-wide,
        // so received() must filter by connection.
        sql("SET GLOBAL log_output = 'TABLE'");
        // Emptied first, so only statements of the coming search are found.
        sql("TRUNCATE TABLE mysql.general_log");
        sql("SET GLOBAL general_log = 'ON'");
    }
    // Turns logging off before reading, so the reading statement itself is not logged, then
    // returns the Query commands of that one connection in time order.
    std::vector<QString> received(mysqlpp::Connection *connection)
    {
        sql("SET GLOBAL general_log = 'OFF'");
        // argument is converted to utf8mb4 so that it can be read back as text.
        std::vector<QString> lines =
            column("SELECT CONVERT(argument USING utf8mb4) FROM mysql.general_log WHERE command_type = 'Query' AND "
                   "thread_id = " + std::to_string(connection->thread_id()) + " ORDER BY event_time");
        // Leaves the table empty for the next search.
        sql("TRUNCATE TABLE mysql.general_log");
        return lines;
    }

    // Shared by every test of the suite; JoinReadFilterTest seeds its own suite through the same
    // setup and so overwrites it with fresh ids.
    static Seed seed;
};

Seed JoinControllerTest::seed;

// One criteria set per member, the placeholders of its log text, and the rows it must find: the
// values of one row attribute among the rows (of the seeded competition where a scope is given).
struct MemberCase
{
    // Names both the kLogged entry and the probe to run.
    QString controller;
    // Search-model attribute names with the values set through setData before the search.
    std::vector<std::pair<QString, QVariant>> criteria;
    // Filled into the log text in order, since each QString::arg call replaces the lowest
    // remaining placeholder: for the single-score list the category id goes to %1 and "3" to %2.
    QStringList arguments;
    // The join-model attribute whose values are collected from the found rows.
    QString key;
    std::set<qlonglong> keys;
    // When set, only rows whose scope attribute equals scopeValue are counted, which keeps rows of
    // other competitions or other event lines out.
    QString scope = QString();
    QVariant scopeValue = QVariant();
    // Lets the log lists, whose rows depend on what else is in the database, take their expected
    // keys from a root query run just before the search.
    std::string keysQuery = std::string(); // the keys, read right before the search
};

// For every member: the exact statement sent, its single logQuery call, its QueryLog row, the
// strategy map afterwards and the rows found.
TEST_F(JoinControllerTest, EveryMemberRunsAndLogsItsStatementAndMakesItsRows)
{
    const Seed &s = seed;
    // The competition id as text, the %1 of most log texts.
    const QString W = QString::number(s.competition);
    // All four seeded pictures, the expected set of the competition-wide picture views.
    const std::set<qlonglong> allPictures(std::begin(s.pictures), std::end(s.pictures));
    // The rows of the log lists as the root connection sees them right before the search.
    const std::string settings = "SELECT s.id FROM EventLogSettings s, EventLogCategory c WHERE s.category = c.id";
    // The QueryLog rows of the test session, the expected keys of the query-log list.
    const std::string queryLogs = "SELECT id FROM QueryLog WHERE session = " + id(ctx()->getSession()->getId());

    // One case per member; BilderListe and EventLogListe have scopes because their criteria also
    // match rows of other runs.
    const std::vector<MemberCase> cases{
        {"BenutzerListeJoinController", {{"benutzerBenutzername", s.userName}}, {s.userName}, "benutzerId", {s.user}},
        {"BilderListeJoinController", {{"wettbewerbDatumFrom", QDate(2010, 5, 1)}}, {}, "bildId", allPictures,
         "wettbewerbId", s.competition},
        {"BilderNachWettbewerbJoinController", {{"wettbewerbId", s.competition}}, {W}, "bildId", allPictures},
        {"BilderSucheJoinController", {{"durchgangId", s.round}}, {QString::number(s.round)}, "bildId", {s.pictures[0]}},
        {"DurchgangsListeJoinController", {{"durchgangJurierung", s.judging}}, {QString::number(s.judging)},
         "durchgangId", {s.round}},
        {"EinzelwertungenMitgliederJoinController", {{"einzelWertungWertung", s.score}}, {QString::number(s.score)},
         "einzelWertungId", {s.memberScore}},
        {"EinzelwertungenExterneJurorenJoinController", {{"einzelWertungWertung", s.score}},
         {QString::number(s.score)}, "einzelWertungId", {s.externalScore}},
        {"EinzelWertungsListeJoinController", {{"bildSparte", s.category}, {"teilnehmerWertungJugend", qlonglong(3)}},
         {QString::number(s.category), "3"}, "einzelWertungId", {s.memberScore, s.externalScore}},
        {"EventLogListeJoinController",
         {{"eventLogLevelFrom", 5}, {"eventLogLevelTo", 9}, {"eventLogText", QStringLiteral("Aufruf")}}, {},
         "eventLogId", {s.event}, "eventLogText", s.eventText},
        {"EventLogSettingsListeJoinController", {}, {}, "settingsId", {s.setting}, {}, {}, settings},
        {"FunktionstraegerJoinController", {{"funktionstraegerVerein", s.clubA}}, {QString::number(s.clubA)},
         "funktionstraegerId", {s.office}},
        {"JuriertBeiMitgliedJoinController", {{"juriertBeiWettbewerb", s.competition}}, {W}, "juriertBeiId",
         {s.memberJury}},
        {"JuriertBeiExternJoinController", {{"juriertBeiWettbewerb", s.competition}}, {W}, "juriertBeiId",
         {s.externalJury}},
        {"QueryLogListeJoinController", {}, {}, "queryLogId", {}, "queryLogSession", ctx()->getSession()->getId(),
         queryLogs},
        {"TeilnehmerErgebnisJoinController", {{"teilnahmeWettbewerb", s.competition}, {"sparteDurchgangsModus", qlonglong(7)}},
         {W}, "bildId", allPictures},
        {"TeilnehmerWertungsListeJoinController", {{"wertungWettbewerb", s.competition}, {"wertungJugend", qlonglong(3)}},
         {W}, "wertungId", {s.participantResult}},
        {"TeilnehmerKombinationsWertungsListeJoinController",
         {{"wertungWettbewerb", s.competition}, {"wertungJugend", qlonglong(3)}}, {W}, "wertungId",
         {s.participantCombination}},
        {"VDBVereinJoinController", {{"berechtigungBenutzer", s.user}}, {QString::number(s.user)}, "berechtigungId",
         {s.permission, s.permission + 1, s.permission + 2}},
        {"VereinsWertungsListeJoinController", {{"wertungWettbewerb", s.competition}, {"wertungJugend", qlonglong(3)}},
         {W}, "wertungId", {s.clubResult}},
        {"VereinsKombinationsWertungsListeJoinController",
         {{"wertungWettbewerb", s.competition}, {"wertungJugend", qlonglong(3)}}, {W}, "wertungId", {s.clubCombination}},
        {"WettbewerbsTeilnahmeJoinController", {{"wettbewerbsTeilnahmeWettbewerb", s.competition}}, {W},
         "wettbewerbsTeilnahmeId", {s.entryA, s.entryB}},
    };
    // One case for each probe, so a new member without a case fails here.
    ASSERT_EQ(cases.size(), joinControllerProbes().size());

    // Each iteration builds its own criteria, map and recording context, so nothing carries over
    // between members.
    for (const MemberCase &c : cases) {
        SCOPED_TRACE(c.controller.toStdString());
        // Throws for a name missing from the probes.
        const JoinControllerProbe &probe = controllerProbe(c.controller);
        const joins::ViewSpec &view = *probe.view();
        // The probe hands over a new search model; the unique_ptr deletes it.
        std::unique_ptr<QAbstractListModel> criteria(probe.makeSearchModel());
        // setData returning false means the name or value was not accepted, which would make the
        // search run on other criteria than the log text expects.
        for (const auto &[name, value] : c.criteria)
            ASSERT_TRUE(criteria->setData(criteria->index(attributeIndex(probe.searchModel, name), 0), value));
        // The strategy map is filled by the search with one key per criterion; it starts empty
        // except for the event list.
        std::map<int, QueryConditionStrategy *> strategies;
        // The event list's text criterion gets a strategy with "%", which gives the LIKE "Aufruf%"
        // of its log text; the search deletes it like any other.
        if (c.controller == "EventLogListeJoinController")
            strategies[attributeIndex(probe.searchModel, "eventLogText")] =
                new StringQueryConditionStrategy(QStringLiteral("%"));

        // at() throws if a member has no log text.
        QString logged = kLogged.at(c.controller);
        for (const QString &argument : c.arguments)
            logged = logged.arg(argument);
        // The fixed keys plus, for the log lists, those read just before the search.
        std::set<qlonglong> keys = c.keys;
        if (!c.keysQuery.empty())
            for (const QString &v : column(c.keysQuery))
                keys.insert(v.toLongLong());
        // Marks the query log so logSince() returns only rows written after this point.
        markLog();
        // Started right before the search, so the general log holds only its statements and the
        // setup queries of this iteration are not there.
        startGeneralLog();
        // Wraps the test session, so statements still go to its connection and its QueryLog.
        RecordingContext recording(ctx());
        // The last argument false means permission checks are not skipped; the root session's own
        // settings decide whether they apply.
        std::vector<QAbstractListModel *> made = probe.search(&recording, criteria.get(), strategies, false);
        // Owned takes the returned rows and deletes them at the end of the iteration.
        Owned<QAbstractListModel> rows(made);
        // The connection passed is the one that RecordingContext forwards to, so the thread id
        // matches.
        const std::vector<QString> statements = received(ctx()->getConnection());

        // The log text with its star turned into the view's column list, which is what the server
        // must have received.
        const QString executed = executedText(view, logged);
        // On a miss the expected text is printed, so a wrong column or condition shows in full.
        EXPECT_NE(std::find(statements.begin(), statements.end(), executed), statements.end()) << executed.toStdString();
        // Every QueryLog row since the mark, narrowed to those of this controller on the next
        // line.
        const std::vector<LogRow> log = logSince();
        std::vector<LogRow> own;
        std::copy_if(log.begin(), log.end(), std::back_inserter(own), [&](const LogRow &r) { return r.location == c.controller; });
        // Exactly one logQuery call per search, whether or not the view writes to the query log.
        ASSERT_EQ(recording.entries.size(), 1u);
        const RecordingContext::Entry &entry = recording.entries[0];
        EXPECT_EQ(entry.location, c.controller);
        // Unescaped, the text equals the kLogged form.
        EXPECT_EQ(unescapeLogText(entry.query), logged);
        // As passed, each double quote is preceded by a backslash: LIKE "joins123" is passed as
        // LIKE \"joins123\".
        EXPECT_EQ(entry.query, QString(logged).replace("\"", "\\\""));
        EXPECT_EQ(entry.type, "SELECT");
        // The count given to the log equals the rows returned here, since these searches run under
        // the root session.
        EXPECT_EQ(entry.rows, int(rows.size()));
        EXPECT_EQ(entry.info, "");
        // The entity list logged is the view's own, comma-separated.
        EXPECT_EQ(entry.entities, QString::fromLatin1(view.entities));
        // The juror views name the person, whichever table holds it.
        if (c.controller.startsWith("Einzelwertungen") || c.controller.startsWith("JuriertBei")) {
            EXPECT_TRUE(entry.entities == "EinzelWertung,JuriertBei,Person" || entry.entities == "JuriertBei,Person");
        }
        // The view decides whether its search writes a QueryLog row.
        EXPECT_EQ(entry.writeToDatabase, view.intoQueryLog);
        if (view.intoQueryLog) {
            // The QueryLog keeps only the first 255 characters of the text; most select lists here
            // are longer.
            ASSERT_EQ(own.size(), 1u);
            EXPECT_EQ(own[0].query, logged.left(255));
            EXPECT_EQ(own[0].rows, int(rows.size()));
        } else {
            // The log lists never log reading the log.
            EXPECT_TRUE(own.empty());
        }
        // The map is spent: every strategy deleted, its key kept with a null value.
        for (const auto &[index, strategy] : strategies)
            EXPECT_EQ(strategy, nullptr) << index;
        // Every criterion of the view left a key in the map; the event list's pre-set key is one
        // of them.
        EXPECT_EQ(strategies.size(), view.criteria.size());

        // Row of the key attribute in the join model.
        const int key = attributeIndex(probe.joinModel, c.key);
        // -1 stands for no scope, so every row counts.
        const int scope = c.scope.isEmpty() ? -1 : attributeIndex(probe.joinModel, c.scope);
        std::set<qlonglong> found;
        for (QAbstractListModel *row : rows.objects) {
            // EditRole yields the stored value, compared as a QVariant with the scope value; rows
            // of other competitions or event lines are skipped.
            if (scope >= 0 && row->data(row->index(scope, 0), Qt::EditRole) != c.scopeValue)
                continue;
            // Only the key values are compared; duplicates collapse in the set.
            found.insert(row->data(row->index(key, 0), Qt::EditRole).toLongLong());
        }
        // Exactly the expected keys: a lost seeded row or a stray match within the scope both
        // fail.
        EXPECT_EQ(found, keys);
        // Guards against a case that would pass by finding nothing, for instance a keys query that
        // returned no rows.
        EXPECT_FALSE(keys.empty());
    }
}

// The full select list of the picture search is sent, and each column lands in its attribute.
TEST_F(JoinControllerTest, ThePictureSearchRunsTheWholeSelectListAndFillsEveryColumn)
{
    // With id 42 the log text has a fixed length, well beyond the 255 characters QueryLog keeps.
    const QString logged = kLogged.at("BilderSucheJoinController").arg(42);
    EXPECT_EQ(logged.size(), 519);
    // The executed form with its whole column list is longer still; a column added or removed
    // changes this count.
    EXPECT_EQ(executedText(BilderSucheJoinController::view(), logged).size(), 3094);

    BilderSucheJoinSearchModel criteria;
    // Searched by the round, whose single score is on picture 0.
    criteria.setDurchgangId(seed.round);
    std::map<int, QueryConditionStrategy *> strategies;
    // The map is filled by the search; it is inspected at the end.
    Owned<BilderSucheJoinModel> rows(BilderSucheJoinController().search(ctx(), &criteria, strategies));
    // One row: only picture 0 has a score in the round.
    ASSERT_EQ(rows.size(), 1u);
    BilderSucheJoinModel *row = rows[0];
    EXPECT_EQ(row->getBildId(), seed.pictures[0]);
    EXPECT_EQ(row->getBildTitel(), "Bild 0");
    EXPECT_TRUE(row->getBildGueltig());
    // No picture score was inserted, so the value is null.
    EXPECT_FALSE(row->hasBildBewertung());
    // Exact doubles as seeded, read back through the join.
    EXPECT_EQ(row->getDurchgangMinRang(), 1.5);
    EXPECT_EQ(row->getDurchgangMaxRang(), 3.25);
    EXPECT_EQ(row->getMitgliedVorname(), "Anna");
    EXPECT_EQ(row->getVereinId(), seed.clubA);
    // The round's score of 12 on picture 0.
    EXPECT_EQ(row->getWertungBewertung(), 12);
    EXPECT_EQ(row->getWettbewerbDatum(), QDate(2010, 6, 1));
    EXPECT_EQ(row->getSparteDurchgangsModus(), 7);
    // Attributes without a column stay null.
    EXPECT_FALSE(row->hasWettbewerbJugendAbInput());
    // No birth date column either, so the member's birth date stays null.
    EXPECT_FALSE(row->hasMitgliedDatumGeburtInput());
    // Every criterion with a column got its default strategy: 0-33 and 36-39.
    std::vector<int> keys;
    for (const auto &[key, strategy] : strategies) {
        keys.push_back(key);
        EXPECT_EQ(strategy, nullptr);
    }
    std::vector<int> expected;
    for (int k = 0; k < 40; ++k)
        if (k != 34 && k != 35)
            expected.push_back(k);
    // The two criteria without a column get no key.
    EXPECT_EQ(keys, expected);
}

// A strategy of the caller, also one under a key the member never reads, is deleted by the search.
class CountedStrategy : public TrueQueryConditionStrategy
{
public:
    // Counts into a caller-owned int, which must outlive every strategy.
    explicit CountedStrategy(int &deleted) : deleted(deleted) {}
    // Each deletion by the search adds one, so the test sees how many strategies were deleted.
    ~CountedStrategy() override { ++deleted; }

private:
    int &deleted;
};

// Strategies the caller supplies, even under keys that the view has no criterion for, are deleted
// by the search, and their keys stay in the map with null values.
TEST_F(JoinControllerTest, TheSearchSpendsEveryStrategyOfTheMapAndKeepsTheKeys)
{
    int deleted = 0;
    DurchgangsListeJoinSearchModel criteria;
    criteria.setDurchgangJurierung(seed.judging);
    // Key 1 is used by the view; key 999 lies beyond any criterion.
    std::map<int, QueryConditionStrategy *> strategies{{1, new CountedStrategy(deleted)},
                                                       {999, new CountedStrategy(deleted)}};
    // The caller's strategy for the judging criterion restricts nothing: every round is found.
    Owned<DurchgangsListeJoinModel> rows(DurchgangsListeJoinController().search(ctx(), &criteria, strategies));
    // Both were deleted, including the one under the unused key.
    EXPECT_EQ(deleted, 2);
    // The unused key was not erased from the map.
    ASSERT_TRUE(strategies.count(999));
    for (const auto &[key, strategy] : strategies)
        EXPECT_EQ(strategy, nullptr) << key;
    // With the judging condition replaced by a strategy that restricts nothing, the search returns
    // every round that has a category, which is what the root count gives.
    EXPECT_EQ(qlonglong(rows.size()), count("SELECT COUNT(*) FROM Durchgang d, Sparte s WHERE d.sparte = s.id"));
}

TEST_F(JoinControllerTest, TheUserListNeverCarriesAPassword)
{
    BenutzerListeJoinSearchModel criteria;
    // Empty criteria list every user.
    Owned<BenutzerListeJoinModel> rows(BenutzerListeJoinController().search(ctx(), &criteria));
    ASSERT_GE(rows.size(), 1u);
    bool seen = false;
    for (BenutzerListeJoinModel *row : rows.objects) {
        // Neither the accessor nor the model's data shows a password, although the seeded user has
        // one stored.
        EXPECT_FALSE(row->hasBenutzerPassword());
        EXPECT_FALSE(row->data(row->index(BenutzerListeJoinModel::Row::benutzerPassword, 0)).isValid());
        // The seeded user must be among the rows, so the check above did run on a row with a
        // stored password.
        seen = seen || row->getBenutzerId() == seed.user;
    }
    EXPECT_TRUE(seen);
}

TEST_F(JoinControllerTest, RowsConvertToAndFromTheirEntities)
{
    BilderNachWettbewerbJoinSearchModel criteria;
    criteria.setBildId(seed.pictures[1]);
    // Searched by picture 1 alone, which gives one row.
    Owned<BilderNachWettbewerbJoinModel> rows(BilderNachWettbewerbJoinController().search(ctx(), &criteria));
    ASSERT_EQ(rows.size(), 1u);
    // extractBild returns a new entity; the unique_ptr deletes it.
    std::unique_ptr<Bild> bild(BilderNachWettbewerbJoinController::extractBild(rows[0]));
    EXPECT_EQ(bild->getId(), seed.pictures[1]);
    EXPECT_EQ(bild->getTitel(), "Bild 1");
    EXPECT_EQ(bild->getWettbewerbsTeilnahme(), seed.entryA);
    // The null picture score stays null in the entity.
    EXPECT_FALSE(bild->hasBewertung());
    std::unique_ptr<Mitglied> mitglied(BilderNachWettbewerbJoinController::extractMitglied(rows[0]));
    EXPECT_EQ(mitglied->getVorname(), "Anna");
    EXPECT_EQ(mitglied->getVerein(), seed.clubA);
    // No birth date was seeded, so the extracted member has none.
    EXPECT_FALSE(mitglied->hasDatumGeburtInput());

    // fill writes its table's attributes only, each once, nulls included.
    BilderNachWettbewerbJoinModel target;
    // Member club 99 belongs to another table and must survive fillBild.
    target.setMitgliedVerein(99);
    // The picture score 3 must be overwritten with the entity's null.
    target.setBildBewertung(3);
    int changes = 0;
    // Counts every dataChanged the fill emits.
    QObject::connect(&target, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    BilderNachWettbewerbJoinController::fillBild(&target, bild.get());
    // 13 is one signal per picture attribute, matching the thirteen bild columns of the
    // picture-list select: id, create_tist, mut_tist, wettbewerbsTeilnahme, sparte, titel,
    // themenbereich, bewertung, angenommen, bewertungString, anzahlRotierSchritte, bildDaten,
    // gueltig.
    EXPECT_EQ(changes, 13);
    EXPECT_EQ(target.getBildId(), seed.pictures[1]);
    // The previous 3 was replaced by null.
    EXPECT_FALSE(target.hasBildBewertung());
    EXPECT_EQ(target.getMitgliedVerein(), 99);

    // The juror seen as a person: a plain Person.
    EinzelwertungsAnzeigeJoinSearchModel scores;
    // The one score has one member-juror single score.
    scores.setEinzelWertungWertung(seed.score);
    Owned<EinzelwertungsAnzeigeJoinModel> scoreRows(EinzelwertungenMitgliederJoinController().search(ctx(), &scores));
    ASSERT_EQ(scoreRows.size(), 1u);
    // The juror row extracted as a person entity, owned by the unique_ptr.
    std::unique_ptr<Person> person(EinzelwertungenMitgliederJoinController::extractPerson(scoreRows[0]));
    // The class name is Person even though the row came from the Mitglied table.
    EXPECT_EQ(person->className(), "Person");
    EXPECT_EQ(person->getId(), seed.memberA);
    EXPECT_EQ(person->getNachname(), "Adler");
}

TEST_F(JoinControllerTest, ARefusedStatementIsLoggedWithTheServersMessageAndThrows)
{
    DurchgangsListeJoinSearchModel criteria;
    criteria.setDurchgangJurierung(seed.judging);
    std::map<int, QueryConditionStrategy *> strategies;
    // Marked before the failure so that exactly the error's log row follows.
    markLog();
    // Hiding the category table makes the server refuse the joined statement.
    sql("RENAME TABLE Sparte TO Sparte_hidden");
    QString title, text;
    // The rows object, if any, is destroyed inside the try block.
    try {
        Owned<DurchgangsListeJoinModel> rows(DurchgangsListeJoinController().search(ctx(), &criteria, strategies));
    } catch (const PersistenceException &e) {
        title = e.getTitle();
        text = e.getText();
    }
    // The table is restored before any expectation runs.
    sql("RENAME TABLE Sparte_hidden TO Sparte");
    EXPECT_EQ(title, "Interner Datenbankfehler");
    // A fixed German text, then two line breaks, then the server's message, which names the
    // missing table.
    EXPECT_TRUE(text.startsWith("Es ist ein interner Datenbankfehler aufgetreten: \n\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Sparte")) << text.toStdString();
    std::vector<LogRow> log = logSince();
    // One log row even though the search failed.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].location, "DurchgangsListeJoinController");
    // A refused statement is logged with zero rows.
    EXPECT_EQ(log[0].rows, 0);
    // The server's error is recorded in the log's info field.
    EXPECT_TRUE(log[0].info.startsWith("Database error: ")) << log[0].info.toStdString();
    EXPECT_TRUE(log[0].info.contains("Sparte"));
    // The logged query is the plain log form with the judging id, unchanged by the failure.
    EXPECT_EQ(log[0].query, kLogged.at("DurchgangsListeJoinController").arg(seed.judging));
    for (const auto &[key, strategy] : strategies)
        EXPECT_EQ(strategy, nullptr) << key;
    // Even on failure the map holds the view's ten criterion keys, each with a null strategy.
    EXPECT_EQ(strategies.size(), 10u);
}

// A checker that fails (it reads clubs from the database): the rows and entities made so far are
// destroyed before the exception leaves (the memory-check run of this test sees any that is not).
class FailingChecker : public PermissionChecker
{
public:
    // Only reading members passes; every other check throws through fail().
    std::vector<bool> checkReadPermissions(std::vector<Wettbewerb *>) override { return fail(); }
    std::vector<bool> checkWritePermissions(std::vector<Wettbewerb *>) override { return fail(); }
    std::vector<bool> checkReadPermissions(std::vector<Mitglied *> objects) override
    {
        // Records how many member rows the check received.
        seen = objects.size();
        // Every member is allowed, so the search goes on to the next check, which throws.
        return std::vector<bool>(objects.size(), true);
    }
    std::vector<bool> checkWritePermissions(std::vector<Mitglied *>) override { return fail(); }
    std::vector<bool> checkReadPermissions(std::vector<Verein *>) override { return fail(); }
    std::vector<bool> checkWritePermissions(std::vector<Verein *>) override { return fail(); }
    // 0 until the member check runs.
    std::size_t seen = 0;

private:
    // Declared with the checks' return type so that it can be returned from them; it always
    // throws.
    static std::vector<bool> fail() { throw PersistenceException(QStringLiteral("Fehler"), QStringLiteral("gelesen")); }
};

class FailingCheckContext : public RecordingContext
{
public:
    using RecordingContext::RecordingContext;
    // The test's own checker replaces the session's.
    PermissionChecker *getPermissionChecker() override { return &checker; }
    // Checks apply whatever the wrapped session says.
    bool permissionChecksApply() override { return true; }
    FailingChecker checker;
};

// A failing check throws out of the search, and every row and entity made so far is gone by then.
TEST_F(JoinControllerTest, AFailingCheckLeavesNoRowBehind)
{
    FailingCheckContext failing(ctx());
    BilderNachWettbewerbJoinSearchModel criteria;
    criteria.setWettbewerbId(seed.competition);
    QString text;
    try {
        // The search is expected to throw before it returns any rows.
        BilderNachWettbewerbJoinController().search(&failing, &criteria);
    } catch (const PersistenceException &e) {
        text = e.getText();
    }
    // The text of the exception thrown by fail().
    EXPECT_EQ(text, "gelesen");
    // The member check ran first, over every row; the competition check failed after it.
    EXPECT_EQ(failing.checker.seen, 4u);
    ASSERT_EQ(failing.entries.size(), 1u);
    // The statement was logged with its four rows before the checks ran.
    EXPECT_EQ(failing.entries[0].rows, 4);
}

// Mode PRUEFEN and the seeded user, who may read club A, its members and its competitions only.
class JoinReadFilterTest : public JoinControllerTest
{
protected:
    // Seeds as the base, then adds two server accounts, a setting that writes the checker's lines
    // into EventLog, the permission mode, and two sessions.
    static void SetUpTestSuite()
    {
        JoinControllerTest::SetUpTestSuite();
        const std::string pid = std::to_string(QCoreApplication::applicationPid());
        // The two accounts are named with the prefix mdb_ before the names that openContext is
        // given below, and both get all rights on mdb.
        sql("CREATE USER 'mdb_" + seed.userName.toStdString() + "'@'%' IDENTIFIED BY 'pw'");
        sql("GRANT ALL ON mdb.* TO 'mdb_" + seed.userName.toStdString() + "'@'%'");
        // An account whose login has no Benutzer row.
        sql("CREATE USER 'mdb_nouser" + pid + "'@'%' IDENTIFIED BY 'pw'");
        sql("GRANT ALL ON mdb.* TO 'mdb_nouser" + pid + "'@'%'");
        // The checker's lines into the database.
        permissionLog = insert("INSERT INTO EventLogSettings (category, location, level, levelOperand, toStdOut, toDB) "
                               "VALUES (7, NULL, 1, '>=', FALSE, TRUE)");
        // Switches to the mode named in the class comment before the sessions are opened; teardown
        // sets it back to 1801.
        sql("UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
        // Opened after the mode switch.
        restricted = openContext(seed.userName, QStringLiteral("pw"));
        // Logs in with the name that has no Benutzer row, the case where no checker is made.
        withoutUserRow = openContext(QStringLiteral("nouser%1").arg(QCoreApplication::applicationPid()), "pw");
    }

    // Sessions are closed first, then the mode, the setting and the accounts are removed, and the
    // base teardown runs last.
    static void TearDownTestSuite()
    {
        restricted.reset();
        withoutUserRow.reset();
        sql("UPDATE GlobaleEinstellung SET codeValue = 1801 WHERE name = 'DatenBerechtigungsModus'");
        sql("DELETE FROM EventLogSettings WHERE id = " + id(permissionLog));
        sql("DROP USER 'mdb_" + seed.userName.toStdString() + "'@'%'");
        sql("DROP USER 'mdb_nouser" + std::to_string(QCoreApplication::applicationPid()) + "'@'%'");
        JoinControllerTest::TearDownTestSuite();
    }

    // The restricted session's query-log rows of a location since the mark, and its checker lines.
    std::vector<QString> queryLogRows(const char *location)
    {
        // Row counts as text, in id order, of the restricted session's log rows for one location
        // since the mark.
        return column("SELECT numberOfRows FROM QueryLog WHERE id > " + std::to_string(mark) + " AND session = " +
                      id(restricted->getSession()->getId()) + " AND location = '" + location + "' ORDER BY id");
    }
    std::vector<QString> checkerLines()
    {
        // The checker's level-5 lines since the mark, in the order they were written.
        return column("SELECT text FROM EventLog WHERE id > " + std::to_string(eventMark) + " AND session = " +
                      id(restricted->getSession()->getId()) + " AND location = 'BerechtigungsPruefer' AND level = 5 "
                      "ORDER BY id");
    }
    void markBoth()
    {
        // COALESCE gives 0 on an empty table, so every later row counts.
        mark = count("SELECT COALESCE(MAX(id), 0) FROM QueryLog");
        eventMark = count("SELECT COALESCE(MAX(id), 0) FROM EventLog");
    }

    // Id of the EventLogSettings row added in setup.
    static qlonglong permissionLog;
    // Opened once per suite and shared by its tests.
    static std::unique_ptr<DatabaseContext> restricted, withoutUserRow;
    // Set by markBoth before each search that is checked.
    qlonglong mark = 0, eventMark = 0;
};

// Defined here, since static members declared in the class need a definition.
qlonglong JoinReadFilterTest::permissionLog = 0;
// Empty until the suite setup opens them.
std::unique_ptr<DatabaseContext> JoinReadFilterTest::restricted, JoinReadFilterTest::withoutUserRow;

TEST_F(JoinReadFilterTest, RowsTheUserMayNotReadAreDroppedAfterTheyWereCounted)
{
    // The restricted user has a Benutzer row, so a checker exists.
    ASSERT_NE(restricted->getBerechtigungsPruefer(), nullptr);
    BilderNachWettbewerbJoinSearchModel criteria;
    criteria.setWettbewerbId(seed.competition);

    markBoth();
    Owned<BilderNachWettbewerbJoinModel> rows(BilderNachWettbewerbJoinController().search(restricted.get(), &criteria));
    std::set<qlonglong> found;
    for (BilderNachWettbewerbJoinModel *row : rows.objects)
        found.insert(row->getBildId());
    // Only member A's pictures (club A) stay.
    EXPECT_EQ(found, (std::set<qlonglong>{seed.pictures[0], seed.pictures[1]}));
    // The log counts all four rows, fetched before the filter dropped any.
    EXPECT_EQ(queryLogRows("BilderNachWettbewerbJoinController"), std::vector<QString>{"4"});
    // Members first, then competitions, each over all four rows.
    EXPECT_EQ(checkerLines(), (std::vector<QString>{"Checking permissions for reading 4 instances of type Mitglied",
                                                    "Checking permissions for reading 4 instances of type Wettbewerb"}));

    // The stored computations see every row: the same statement and log entry, no check.
    markBoth();
    std::map<int, QueryConditionStrategy *> strategies;
    Owned<BilderNachWettbewerbJoinModel> all(
        BilderNachWettbewerbJoinController().search(restricted.get(), &criteria, strategies, true));
    EXPECT_EQ(all.size(), 4u);
    // Still a single log row with four rows.
    EXPECT_EQ(queryLogRows("BilderNachWettbewerbJoinController"), std::vector<QString>{"4"});
    // No check ran, so no line was written.
    EXPECT_TRUE(checkerLines().empty());

    // Three checks, the club's among them; each runs and writes its line.
    BilderListeJoinSearchModel list;
    // Searched by competition id.
    list.setWettbewerbId(seed.competition);
    markBoth();
    Owned<BilderListeJoinModel> listed(BilderListeJoinController().search(restricted.get(), &list));
    // Club B's two pictures are dropped.
    EXPECT_EQ(listed.size(), 2u);
    // The picture list checks members, clubs and competitions, in that order, each over all four
    // rows.
    EXPECT_EQ(checkerLines(), (std::vector<QString>{"Checking permissions for reading 4 instances of type Mitglied",
                                                    "Checking permissions for reading 4 instances of type Verein",
                                                    "Checking permissions for reading 4 instances of type Wettbewerb"}));
}

// Every member with read checks, searched by the user who may read club A only, over rows of club
// A and club B: the rows of B go, A's stay, and the checker is asked for each entity the view
// checks. Stray rows of other tests are left out of the comparison (only the seeded keys count).
TEST_F(JoinReadFilterTest, EveryMemberWithReadChecksKeepsOnlyTheReadableClubsRows)
{
    // The seeded rows of the suite.
    const Seed &s = seed;
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    // Club B's side of the lists that the shared rows give club A only, and a second user
    // (without account) whose permission rows name both clubs.
    std::vector<std::pair<std::string, qlonglong>> made;
    // Inserts on the root connection, records the table and id for cleanup, and returns the id.
    auto add = [&](const std::string &table, const std::string &values) {
        made.emplace_back(table, insert("INSERT INTO " + table + " " + values));
        return made.back().second;
    };
    // Deletes the added rows in reverse order of insertion, so that rows referring to others go
    // first; as a destructor it also runs when an ASSERT returns early from the test.
    struct Remove
    {
        std::vector<std::pair<std::string, qlonglong>> &rows;
        ~Remove()
        {
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                sql("DELETE FROM " + it->first + " WHERE id = " + id(it->second));
        }
    } remove{made};
    // Its name begins with the seeded user's name, so the LIKE criterion "name%" finds both users.
    const qlonglong userB = add("Benutzer", "(benutzername, guiBenutzer, webBenutzer, mitglied) VALUES ('" +
                                                s.userName.toStdString() + "b', TRUE, FALSE, " + id(s.memberB) + ")");
    // A score of picture 2 (member B) in the seeded round.
    const qlonglong scoreB = add("Wertung", "(durchgang, bild, bewertung) VALUES (" + id(s.round) + ", " +
                                                id(s.pictures[2]) + ", 9)");
    // A single score on that score by the member juror.
    const qlonglong singleB = add("EinzelWertung", "(wertung, juror, bewertung) VALUES (" + id(scoreB) + ", " +
                                                       id(s.memberJury) + ", 4)");
    const qlonglong resultB =
        add("TeilnehmerWertung", "(wettbewerb, wettbewerbsTeilnahme, jugend, sparte, verein, punkte) VALUES (" +
                                     id(s.competition) + ", " + id(s.entryB) + ", 3, " + id(s.category) + ", " +
                                     id(s.clubB) + ", 10)");
    const qlonglong combinationB =
        add("TeilnehmerKombinationsWertung", "(wettbewerb, wettbewerbsTeilnahme, jugend, verein, punkte) VALUES (" +
                                                 id(s.competition) + ", " + id(s.entryB) + ", 3, " + id(s.clubB) +
                                                 ", 15)");
    const qlonglong clubResultB = add("VereinsWertung", "(wettbewerb, jugend, verein, sparte, punkte) VALUES (" +
                                                            id(s.competition) + ", 3, " + id(s.clubB) + ", " +
                                                            id(s.category) + ", 25)");
    const qlonglong clubCombinationB = add("VereinsKombinationsWertung", "(wettbewerb, jugend, verein, punkte) VALUES (" +
                                                                            id(s.competition) + ", 3, " + id(s.clubB) +
                                                                            ", 35)");
    const qlonglong officeB = add("Funktionstraeger", "(funktion, mitglied, verein) VALUES ('Kassier', " +
                                                          id(s.memberB) + ", " + id(s.clubB) + ")");
    // A user with no member, whose permission rows are listed by the VDBVerein view.
    const qlonglong otherUser = add("Benutzer", "(benutzername, guiBenutzer, webBenutzer) VALUES ('vdb" + pid +
                                                    "', TRUE, FALSE)");
    // Permission rows of the other user, one per club.
    const qlonglong permissionA = add("VereinsDatenBerechtigung", "(benutzer, verein, ausdehnung, art, objektTyp) "
                                                                  "VALUES (" + id(otherUser) + ", " + id(s.clubA) +
                                                                  ", 1701, 1501, 1602)");
    const qlonglong permissionB = add("VereinsDatenBerechtigung", "(benutzer, verein, ausdehnung, art, objektTyp) "
                                                                  "VALUES (" + id(otherUser) + ", " + id(s.clubB) +
                                                                  ", 1701, 1501, 1602)");

    struct Case
    {
        // Controller to run.
        QString controller;
        // Search-model attribute names and values.
        std::vector<std::pair<QString, QVariant>> criteria;
        // Join-model attribute whose values are compared.
        QString key;
        // Expected keys of club A, which must stay, and of club B, which must go.
        std::set<qlonglong> clubA, clubB;
        // Entity types expected in the checker's lines, in order.
        QStringList checked;
    };
    // The three types that the widest views check.
    const QStringList all{"Mitglied", "Verein", "Wettbewerb"};
    const std::vector<Case> cases{
        {"BenutzerListeJoinController", {{"benutzerBenutzername", s.userName + "%"}}, "benutzerId", {s.user}, {userB},
         {"Mitglied"}},
        {"BilderListeJoinController", {{"wettbewerbId", s.competition}}, "bildId", {s.pictures[0], s.pictures[1]},
         {s.pictures[2], s.pictures[3]}, all},
        {"BilderNachWettbewerbJoinController", {{"wettbewerbId", s.competition}}, "bildId",
         {s.pictures[0], s.pictures[1]}, {s.pictures[2], s.pictures[3]}, {"Mitglied", "Wettbewerb"}},
        {"BilderSucheJoinController", {{"durchgangId", s.round}}, "bildId", {s.pictures[0]}, {s.pictures[2]}, all},
        {"EinzelWertungsListeJoinController", {{"bildSparte", s.category}, {"teilnehmerWertungJugend", qlonglong(3)}},
         "einzelWertungId", {s.memberScore, s.externalScore}, {singleB}, all},
        {"FunktionstraegerJoinController", {{"funktionstraegerFunktion", QStringLiteral("Kassier")}},
         "funktionstraegerId", {s.office}, {officeB}, {"Mitglied"}},
        {"TeilnehmerErgebnisJoinController",
         {{"teilnahmeWettbewerb", s.competition}, {"sparteDurchgangsModus", qlonglong(7)}}, "bildId",
         {s.pictures[0], s.pictures[1]}, {s.pictures[2], s.pictures[3]}, {"Mitglied", "Verein"}},
        {"TeilnehmerWertungsListeJoinController",
         {{"wertungWettbewerb", s.competition}, {"wertungJugend", qlonglong(3)}}, "wertungId", {s.participantResult},
         {resultB}, all},
        {"TeilnehmerKombinationsWertungsListeJoinController",
         {{"wertungWettbewerb", s.competition}, {"wertungJugend", qlonglong(3)}}, "wertungId",
         {s.participantCombination}, {combinationB}, all},
        {"VDBVereinJoinController", {{"berechtigungBenutzer", otherUser}}, "berechtigungId", {permissionA},
         {permissionB}, {"Verein"}},
        {"VereinsWertungsListeJoinController",
         {{"wertungWettbewerb", s.competition}, {"wertungJugend", qlonglong(3)}}, "wertungId", {s.clubResult},
         {clubResultB}, {"Verein", "Wettbewerb"}},
        {"VereinsKombinationsWertungsListeJoinController",
         {{"wertungWettbewerb", s.competition}, {"wertungJugend", qlonglong(3)}}, "wertungId", {s.clubCombination},
         {clubCombinationB}, {"Verein", "Wettbewerb"}},
        {"WettbewerbsTeilnahmeJoinController", {{"wettbewerbsTeilnahmeWettbewerb", s.competition}},
         "wettbewerbsTeilnahmeId", {s.entryA}, {s.entryB}, {"Mitglied", "Verein"}},
    };
    // The table covers every member whose view has read checks, and no other.
    std::set<QString> withChecks, covered;
    // Only views with read checks are covered by this test.
    for (const JoinControllerProbe &probe : joinControllerProbes())
        if (!probe.view()->readChecks.empty())
            withChecks.insert(probe.controller);
    for (const Case &c : cases)
        covered.insert(c.controller);
    // A new member with read checks and no case, or a case for a view without them, fails here.
    EXPECT_EQ(covered, withChecks);

    for (const Case &c : cases) {
        SCOPED_TRACE(c.controller.toStdString());
        const JoinControllerProbe &probe = controllerProbe(c.controller);
        // A fresh search model per case, deleted at the end of the iteration.
        std::unique_ptr<QAbstractListModel> criteria(probe.makeSearchModel());
        for (const auto &[name, value] : c.criteria)
            ASSERT_TRUE(criteria->setData(criteria->index(attributeIndex(probe.searchModel, name), 0), value));
        // Row of the key attribute in the join model.
        const int key = attributeIndex(probe.joinModel, c.key);
        // The seeded keys of both clubs; other rows are ignored.
        std::set<qlonglong> seeded = c.clubA;
        seeded.insert(c.clubB.begin(), c.clubB.end());
        // Runs the search and keeps only the seeded key values it finds.
        auto keys = [&](bool skipPermissionCheck) {
            std::map<int, QueryConditionStrategy *> strategies;
            // The rows are deleted when the lambda returns.
            Owned<QAbstractListModel> rows(probe.search(restricted.get(), criteria.get(), strategies, skipPermissionCheck));
            std::set<qlonglong> found;
            for (QAbstractListModel *row : rows.objects) {
                const qlonglong value = row->data(row->index(key, 0), Qt::EditRole).toLongLong();
                // Rows of other tests or earlier runs fall out here.
                if (seeded.count(value))
                    found.insert(value);
            }
            return found;
        };
        // Unfiltered, both clubs' rows are there.
        EXPECT_EQ(keys(true), seeded);
        // Marked just before the checked run, so only its lines are read.
        markBoth();
        // With checks, club B's rows are dropped and all of club A's stay.
        EXPECT_EQ(keys(false), c.clubA);
        QStringList checked;
        for (const QString &line : checkerLines())
            checked << line.section(QLatin1Char(' '), -1);
        // The same types in the same order as the view checks them.
        EXPECT_EQ(checked, c.checked);
    }
}

TEST_F(JoinReadFilterTest, TheCheckerIsAskedAlsoForNoRows)
{
    BilderNachWettbewerbJoinSearchModel criteria;
    // No competition has id -1, so the statement finds nothing.
    criteria.setWettbewerbId(-1);
    markBoth();
    Owned<BilderNachWettbewerbJoinModel> rows(BilderNachWettbewerbJoinController().search(restricted.get(), &criteria));
    // An empty result.
    EXPECT_EQ(rows.size(), 0u);
    // The checks still run and write their lines, each over 0 rows.
    EXPECT_EQ(checkerLines(), (std::vector<QString>{"Checking permissions for reading 0 instances of type Mitglied",
                                                    "Checking permissions for reading 0 instances of type Wettbewerb"}));
}

TEST_F(JoinReadFilterTest, WithoutAUserRowNothingIsReadWhileChecksApply)
{
    // No Benutzer row means no checker.
    ASSERT_EQ(withoutUserRow->getBerechtigungsPruefer(), nullptr);
    BilderNachWettbewerbJoinSearchModel criteria;
    criteria.setWettbewerbId(seed.competition);
    // With checks applying and no checker, nothing is returned.
    Owned<BilderNachWettbewerbJoinModel> rows(BilderNachWettbewerbJoinController().search(withoutUserRow.get(), &criteria));
    // No row at all, although four exist.
    EXPECT_EQ(rows.size(), 0u);
    std::map<int, QueryConditionStrategy *> strategies;
    Owned<BilderNachWettbewerbJoinModel> all(
        BilderNachWettbewerbJoinController().search(withoutUserRow.get(), &criteria, strategies, true));
    EXPECT_EQ(all.size(), 4u);
    // A view without read checks keeps its rows.
    DurchgangsListeJoinSearchModel rounds;
    // The judging has one round.
    rounds.setDurchgangJurierung(seed.judging);
    Owned<DurchgangsListeJoinModel> roundRows(DurchgangsListeJoinController().search(withoutUserRow.get(), &rounds));
    // The round view has no read checks, so its one row stays even without a checker.
    EXPECT_EQ(roundRows.size(), 1u);
}

} // namespace
