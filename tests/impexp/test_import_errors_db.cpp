// A file the import refuses: the message of the step that found the fault, and no table changed.
#include "ImpExpSchema.h"
#include "ImportTestSupport.h"

#include <gtest/gtest.h>

namespace {

// One expected refusal: the file text to import, the exact title of the message and, optionally,
// how much of the message text must match.
struct Case
{
    // Label passed to SCOPED_TRACE, so a failing expectation names the case it came from.
    const char *what;
    // Whole text of the file the case imports, written to f.csv before each run.
    QString contents;
    // Compared with the outcome's title for equality, so it must match character for character.
    QString title;
    // Checked with startsWith, so a case may give only the opening sentence of a long message.
    QString textStart; // empty: not compared
    // With wholeText set, the test compares the text for equality and also runs the startsWith
    // check. Such a case therefore needs a non-empty textStart to say anything.
    bool wholeText = false; // the text is textStart, nothing after it
};

// Six column headings after the table name, so a Daten;Verein line built on it needs six words.
// The last heading reaches the parent club through dachverband by its vereinsNummerKomplett.
const QString kVereinSchema =
    QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv;dachverband.vereinsNummerKomplett\n");

// The message of an office holder's club number that names no club.
QString unresolved(int line, int club)
{
    // Builds one detail line of the unresolved-reference message. The double blank and the
    // trailing " \n" are part of it, because a case compares five of these joined with the whole
    // text. For example, unresolved(2, 991) gives "Zeile 2: ... verein.vereinsNummerKomplett=991
    // \n".
    return QStringLiteral("Zeile %1: Der Verweis verein auf die Tabelle Verein konnte nicht aufgeloest werden.  In der "
                          "Importdatei steht folgendes: verein.vereinsNummerKomplett=%2 \n")
        .arg(line)
        .arg(club);
}

} // namespace

using ImportErrorsTest = ImportDbTest;

// Every case runs against one database seeded once. Since each case must leave every table as it
// was, no case can change what a later one sees.
TEST_F(ImportErrorsTest, AFaultyFileIsRefusedWithItsMessageAndNothingIsWritten)
{
    // Clubs 9 and 10 share vereinsNummerKomplett 'X'. A reference to X therefore finds two rows
    // ("2 Treffer auf der Datenbank"), and a Verein line keyed X matches two rows. Both refusals
    // need those rows.
    sql("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv) VALUES ('8', '8', 'Acht', 0), "
        "('9', 'X', 'Neun', 0), ('10', 'X', 'Zehn', 0)");
    // The expected numbers follow from the case texts. In "data line too short", the schema names
    // 2 columns and the data line gives 1 word. Positions count the keyword as 0, so the first
    // column heading is at position 2. "dachverband." repeated 100 times, followed by name, is a
    // chain of 101 links. In the Mitglied case, verein, 1000 dachverband links and name make 1002.
    const std::vector<Case> cases = {
        // Lines and words
        {"short line after a comment and an empty line", QStringLiteral("# x\n\nDaten\n"),
         QStringLiteral("Zeile 3 der CSV-Datei ist zu kurz"),
         QStringLiteral("Das erste Wort jeder Zeile der CSV-Datei muss angeben, ob es sich um Schema-Information (Schema) "
                        "oder um Daten (Daten) handelt.")},
        {"no keyword", QStringLiteral("Datn;Verein\n"), QStringLiteral("Zeile 1 der CSV-Datei ist weder Schema- noch Datenzeile"), {}},
        {"keyword in other case", QStringLiteral("daten;Verein\n"),
         QStringLiteral("Zeile 1 der CSV-Datei ist weder Schema- noch Datenzeile"), {}},
        {"blank before the comment sign", QStringLiteral(" # x\n"), QStringLiteral("Zeile 1 der CSV-Datei ist zu kurz"), {}},
        {"odd quotes", kVereinSchema + QStringLiteral("Daten;Verein;1;1;\"a;false;\n"),
         QStringLiteral("Fehlerhafte Anfuehrungszeichen in Zeile 2"),
         QStringLiteral("Beim Einlesen der Zeile 2 der CSV-Datei: Es ist eine ungerade Zahl an Anfuehrungszeichen "
                        "vorhanden.Alles")},
        {"quoted field ending with a backslash", kVereinSchema + QStringLiteral("Daten;Verein;1;1;\"a;b\\\";false;\n"),
         QStringLiteral("Fehlerhafte Anfuehrungszeichen in Zeile 2"), {}},
        // Schema and data lines
        {"second schema line", kVereinSchema + kVereinSchema,
         QStringLiteral("CSV-Datei enthaelt mehrfache Schemainformation zur Entitaet Verein"),
         QStringLiteral("Die Schemainformation zur Entitaet Verein ist mehrfach vorhanden, u.a. in Zeile 2.")},
        {"empty column word", QStringLiteral("Schema;Verein;name;;inaktiv\n"),
         QStringLiteral("Leeres Datenwort in Schemabeschreibung"),
         QStringLiteral("Die Schemabeschreibung zur Tabelle Verein enthaelt an Position 3 ein leeres Datenwort.")},
        {"unknown table", QStringLiteral("Schema;Vereine;name\n"), QStringLiteral("Die Entitaet ist nicht bekannt."), {}},
        {"unknown column", QStringLiteral("Schema;Verein;nam\n"), QStringLiteral("Attribut nicht vorhanden"), {}},
        {"reference without its key column", QStringLiteral("Schema;Verein;dachverband\n"),
         QStringLiteral("Fehlerhafte Verweiskette"), {}},
        {"data without schema", QStringLiteral("Daten;Verein;x\n"), QStringLiteral("Fehlende Schemainformation"), {}},
        {"abstract table", QStringLiteral("Schema;Person;vorname\nDaten;Person;x\n"),
         QStringLiteral("Import in abstrakte Entitaet nicht moeglich."), {}},
        {"data line too short", QStringLiteral("Schema;Verein;name;inaktiv\nDaten;Verein;x\n"),
         QStringLiteral("Datenzeile zu kurz"),
         QStringLiteral("Die Datenzeile 2 zur Tabelle Verein ist zu kurz.  Sie muss Datenworte zu allen Eintraegen in "
                        "der dazugehoerigen Schemazeile enthalten.  Die Schemazeile enthaelt 2 Datenworte, die "
                        "Datenzeile aber 1 Datenworte.")},
        {"word beyond the columns", QStringLiteral("Schema;Verein;name;inaktiv\nDaten;Verein;x;false;;y\n"),
         QStringLiteral("Datenwort ohne Entsprechung im Schema"),
         QStringLiteral("In der Datenzeile 2 zur Tabelle Verein steht an Position 5 ein Datenwort")},
        {"reference chain longer than any column of the data model",
         QStringLiteral("Schema;Verein;") + QStringLiteral("dachverband.").repeated(100) +
             QStringLiteral("name\nDaten;Verein;x\n"),
         QStringLiteral("Fehlerhafte Verweiskette"),
         QStringLiteral("In Zeile 1, der Schemazeile zur Tabelle Verein, ist die Spaltenueberschrift an Position 2 eine "
                        "Kette von 101 Gliedern.  Erlaubt sind hoechstens ")},
        {"long chain in a schema line without data",
         metaLines() + QStringLiteral("Schema;Verein;name\nSchema;Mitglied;nachname;verein.") +
             QStringLiteral("dachverband.").repeated(1000) + QStringLiteral("name\n"),
         QStringLiteral("Fehlerhafte Verweiskette"),
         QStringLiteral("In Zeile 5, der Schemazeile zur Tabelle Mitglied, ist die Spaltenueberschrift an Position 3 "
                        "eine Kette von 1002 Gliedern.")},
        // Meta lines: the import checks them as the window does before it
        {"meta line with a value too many",
         QStringLiteral("DatenmodellVersion;1.37\nGeneratorVersion;0.8;;x;;\n"), QStringLiteral("Falsche Zeilenlaenge"),
         QStringLiteral("Die Zeile, die mit dem Schluesselwort GeneratorVersion beginnt muss inklusive des "
                        "Schluesselworts genau zwei Datenworte haben.  Sie hat aber 4 Datenworte."),
         true},
        {"second data-model version", QStringLiteral("DatenmodellVersion;1.37\nDatenmodellVersion;1.37;;\n"),
         QStringLiteral("Doppelte Zeile"),
         QStringLiteral("Es darf in der CSV-Datei nur genau eine Zeile geben, die mit dem Schluesselwort "
                        "DatenmodellVersion beginnt."),
         true},
        {"time stamp in another form", QStringLiteral("GeschriebenAm;2015-04-13 22:15:00\n"),
         QStringLiteral("Ungueltiger Zeitstempel"), {}},
        // The order of the checks: the words of every line, the meta lines, every schema line, then
        // the data lines from the first; a data line may come before its schema line.
        {"faulty data line before a line of odd quotes",
         QStringLiteral("Schema;Verein;name;inaktiv\nDaten;Verein;x\nDaten;Verein;\"a;false\n"),
         QStringLiteral("Fehlerhafte Anfuehrungszeichen in Zeile 3"), {}},
        {"faulty data line before a second schema line",
         QStringLiteral("Schema;Verein;name;inaktiv\nDaten;Verein;x\nSchema;Verein;name\n"),
         QStringLiteral("CSV-Datei enthaelt mehrfache Schemainformation zur Entitaet Verein"), {}},
        {"faulty data line before a faulty meta line",
         QStringLiteral("Schema;Verein;name;inaktiv\nDaten;Verein;x\nGeschriebenAm;gestern\n"),
         QStringLiteral("Ungueltiger Zeitstempel"), {}},
        {"faulty data line before its schema line and another after it",
         QStringLiteral("Daten;Verein;x\nSchema;Verein;name;inaktiv\nDaten;Verein;y;false;;z\n"),
         QStringLiteral("Datenzeile zu kurz"), QStringLiteral("Die Datenzeile 1 zur Tabelle Verein ist zu kurz.")},
        // Values
        {"integer with decimals", QStringLiteral("Schema;Durchgang;maxBewertung\nDaten;Durchgang;3.0\n"),
         QStringLiteral("Zahl falsch angegeben"),
         QStringLiteral("Fuer den Pfad maxBewertung der Tabelle Durchgang wird eine Ganzzahl ohne Nachkommastellen "
                        "erwartet. \n\nDer angegebene Text \"3.0\" kann nicht als solche erkannt werden.")},
        {"date", QStringLiteral("Schema;Wettbewerb;datum\nDaten;Wettbewerb;31.2.2015\n"),
         QStringLiteral("Datum falsch angegeben"), {}},
        {"time stamp in the date's second form", QStringLiteral("Schema;Session;start_tist\nDaten;Session;2015-04-13 22:15:00\n"),
         QStringLiteral("Zeitstempel falsch angegeben"), {}},
        {"flag", QStringLiteral("Schema;Verein;inaktiv\nDaten;Verein;True\n"),
         QStringLiteral("Wahrheitswert falsch angegeben"), {}},
        {"double with a comma", QStringLiteral("Schema;Durchgang;minRang\nDaten;Durchgang;2,125\n"),
         QStringLiteral("Zahl falsch angegeben"), {}},
        // Strategies and paths
        {"mandatory attribute empty", kVereinSchema + QStringLiteral("Daten;Verein;1;1;;false;\n"),
         QStringLiteral("Attribut nicht angegeben"),
         QStringLiteral("Im Datensatz in Zeile 2 ist fuer das Attribut name  der Tabelle Verein kein Wert angegeben.")},
        {"mandatory reference empty",
         QStringLiteral("Schema;Wettbewerb;verein.vereinsNummerKomplett;name\nDaten;Wettbewerb;;x\n"),
         QStringLiteral("Verweis nicht angegeben"),
         QStringLiteral("Im Datensatz in Zeile 2 der Tabelle Wettbewerb fehlt ein Wert fuer den Verweis mit Praefix verein.")},
        {"a column the import keys do not allow",
         QStringLiteral("Schema;StatistikData;wettbewerb.name\nDaten;StatistikData;x\n"),
         QStringLiteral("Unbekannter Pfad gefunden"),
         QStringLiteral("In der Importdatei ist ein Pfad wettbewerb.name fuer Datensaetze der Tabelle StatistikData "
                        "angegeben.")},
        {"phone number with blanks",
         QStringLiteral("Schema;ExternerJuror;nummer;telefon\nDaten;ExternerJuror;J1;+43 512 123456\n"),
         QStringLiteral("Telefonnummer falsch angegeben."),
         QStringLiteral("Die Telefonnummer +43 512 123456 wurde falsch angegeben. Die Telefonnummer muss nach dem Muster "
                        "+43-512-123456 aufgebaut sein")},
        {"jury assignment naming a juror of the other kind",
         QStringLiteral("Schema;JuriertBei;art.type.name;art.name;mitglied.mitgliedsNummerSchluessel;externerJuror.nummer\n"
                        "Daten;JuriertBei;JuriertBeiArt;MITGLIED;742;J1\n"),
         QStringLiteral("Verweis nicht erlaubt"),
         QStringLiteral("Im Datensatz in Zeile 2 der Tabelle JuriertBei ist der Verweis externerJuror angegeben, der zur "
                        "Art MITGLIED nicht passt.")},
        {"jury assignment of an external juror naming a member",
         QStringLiteral("Schema;JuriertBei;art.type.name;art.name;externerJuror.nummer;mitglied.mitgliedsNummerSchluessel\n"
                        "Daten;JuriertBei;JuriertBeiArt;EXTERNER_JUROR;J1;742\n"),
         QStringLiteral("Verweis nicht erlaubt"),
         QStringLiteral("Im Datensatz in Zeile 2 der Tabelle JuriertBei ist der Verweis mitglied angegeben, der zur "
                        "Art EXTERNER_JUROR nicht passt.")},
        {"user name no database account may have",
         QStringLiteral("Schema;Benutzer;benutzername;guiBenutzer;webBenutzer\nDaten;Benutzer;imp-x;true;false\n"),
         QStringLiteral("Ungueltiger Benutzername"), {}},
        {"picture file that climbs out of the import's folder",
         QStringLiteral("Schema;BildDaten;nummer;nummerProWettbewerb;daten\nDaten;BildDaten;1;1;../x.jpg\n"),
         QStringLiteral("Kann Datei nicht oeffnen"), {}},
        {"picture file named by a path, though it exists",
         QStringLiteral("Schema;BildDaten;nummer;nummerProWettbewerb;daten\nDaten;BildDaten;1;1;") +
             dir.filePath(QStringLiteral("f.csv")) + QStringLiteral("\n"),
         QStringLiteral("Kann Datei nicht oeffnen"), {}},
        {"picture file missing",
         QStringLiteral("Schema;BildDaten;nummer;nummerProWettbewerb;daten\nDaten;BildDaten;1;1;fehlt.jpg\n"),
         QStringLiteral("Kann Datei nicht oeffnen"),
         QStringLiteral("Binaerdaten werden nicht aus der Importdatei selbst, sondern aus separaten Dateien importiert.")},
        // References, keys and duplicates
        {"reference that resolves nowhere",
         QStringLiteral("# a\n# b\n\nSchema;Funktionstraeger;funktion;verein.vereinsNummerKomplett\n# c\n# d\n"
                        "Daten;Funktionstraeger;Obmann;999\n"),
         QStringLiteral("Import nicht moeglich"),
         QStringLiteral("Der Import ist nicht moeglich, da nicht alle Querverweise zwischen (a) Datensaetzen der "
                        "Importdatei untereinander und (b) Datensaetzen der Importdatei und der Datenbank aufgeloest "
                        "werden konnten.\n\nIm Detail gab es folgende Probleme: \nZeile 7: Der Verweis verein auf die "
                        "Tabelle Verein konnte nicht aufgeloest werden.  In der Importdatei steht folgendes: "
                        "verein.vereinsNummerKomplett=999 \n")},
        {"more references that resolve nowhere than are shown",
         QStringLiteral("Schema;Funktionstraeger;funktion;verein.vereinsNummerKomplett\nDaten;Funktionstraeger;A;991\n"
                        "Daten;Funktionstraeger;A;992\nDaten;Funktionstraeger;A;993\nDaten;Funktionstraeger;A;994\n"
                        "Daten;Funktionstraeger;A;995\nDaten;Funktionstraeger;A;996\n"),
         QStringLiteral("Import nicht moeglich"),
         QStringLiteral("Der Import ist nicht moeglich, da nicht alle Querverweise zwischen (a) Datensaetzen der "
                        "Importdatei untereinander und (b) Datensaetzen der Importdatei und der Datenbank aufgeloest "
                        "werden konnten.\n\nIm Detail gab es folgende Probleme: \n%1%2%3%4%5")
             .arg(unresolved(2, 991), unresolved(3, 992), unresolved(4, 993), unresolved(5, 994), unresolved(6, 995)),
         true},
        {"reference to two rows of the database",
         QStringLiteral("Schema;Funktionstraeger;funktion;verein.vereinsNummerKomplett\nDaten;Funktionstraeger;Obmann;X\n"),
         QStringLiteral("Verweis nicht eindeutig aufloesbar."),
         QStringLiteral("Der Verweis verein ist fuer einen Datensatz der Tabelle Funktionstraeger nicht eindeutig "
                        "aufloesbar. "
                        "Es gibt 2 Treffer auf der Datenbank und 0 Treffer")},
        {"key of two rows of the database", kVereinSchema + QStringLiteral("Daten;Verein;x;X;Neu;false;\n"),
         QStringLiteral("Datensatz nicht eindeutig"),
         QStringLiteral("Es gibt mehrere Datensaetze auf der Datenbank, die in Bezug auf den Importschluessel gleich "
                        "sind.")},
        {"two lines of one key",
         kVereinSchema + QStringLiteral("Daten;Verein;5;5;Fuenf;false;\nDaten;Verein;5;5;Auch fuenf;true;\n"),
         QStringLiteral("Datensatz nicht eindeutig"),
         QStringLiteral("Es gibt mehrere Datensaetze in dem Importdaten, die in Bezug auf den Importschluessel gleich "
                        "sind.  Einer davon gehoert zur Tabelle Verein und hat den folgenden Inhalt: \n\ninaktiv = "
                        "false\nname = Fuenf\nvereinsNummerKomplett = 5\nvereinsNummerLokal = 5\n\nDaher")},
        {"member numbers of another club",
         QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\nDaten;Verein;7;7;Sieben;false\n"
                        "Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;mitgliedsNummerImVerein;"
                        "jugend.type.name;jugend.name\nDaten;Mitglied;7;Club;42;Jugend;Nein\n"),
         QStringLiteral("Datensatz nicht eindeutig"),
         QStringLiteral("Der Datensatz der Tabelle Mitglied in Zeile 4 hat den Importschluessel 742, der auf der "
                        "Datenbank einem Datensatz eines anderen Vereins gehoert.")},
        {"club numbers of another parent",
         kVereinSchema + QStringLiteral("Daten;Verein;7;7;Sieben;false;\nDaten;Verein;4;;Vier;false;7\n"),
         QStringLiteral("Datensatz nicht eindeutig"),
         QStringLiteral("Der Datensatz der Tabelle Verein in Zeile 3 hat den Importschluessel 74, der auf der "
                        "Datenbank einem Datensatz eines anderen Vereins gehoert.")},
    };
    // Club 74 with member 2 holds the key "742" that club 7's member 42 would make.
    const qlonglong club74 = insert("INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv) "
                                    "VALUES ('74', '74', 'Vierundsiebzig', 0)");
    // Club 74 is also the key 74 that the last case produces for local number 4 under parent 7.
    // That case is refused against this same row, so one club serves both "another club" cases.
    sql("INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, mitgliedsNummerKomplett, "
        "mitgliedsNummerSchluessel, jugend) VALUES (" + std::to_string(club74) + ", 1101, '2', '742C', '742', 802)");
    // The baseline is taken once, after all seeding. A case that writes fails its own check and
    // every later one too, so the first trace that fails points at the writer.
    const auto before = checksums();
    // Each case imports through the default context `ctx`. The root-only test below is the one
    // that passes a different context to run.
    for (const Case &c : cases) {
        // The trace lasts for one loop pass, so it labels only that case's failures.
        SCOPED_TRACE(c.what);
        // Every case uses the name f.csv. The case that gives dir.filePath("f.csv") as picture
        // data therefore names a file that exists and still expects "Kann Datei nicht oeffnen".
        const Outcome outcome = run(file(QStringLiteral("f.csv"), c.contents));
        // Every case is a refusal, whatever check produced it.
        EXPECT_FALSE(outcome.ok);
        // The title alone identifies the failing step; cases with an empty textStart rely on it
        // entirely.
        EXPECT_EQ(outcome.title, c.title);
        // Exact comparison, for messages whose end matters: the count of detail lines, or the word
        // count of a meta line.
        if (c.wholeText) {
            EXPECT_EQ(outcome.text, c.textStart);
        }
        // Runs for wholeText cases as well. On failure it streams the actual text, which the
        // EXPECT_EQ above already shows only as a QString.
        if (!c.textStart.isEmpty()) {
            EXPECT_TRUE(outcome.text.startsWith(c.textStart)) << outcome.text.toStdString();
        }
        // Checked after each case, so a write is caught in the case that made it, under its trace
        // label.
        EXPECT_EQ(checksums(), before);
    }
}

// A non-root account may not import into any of the listed tables, and each refusal leaves the
// data and the database accounts untouched.
TEST_F(ImportErrorsTest, TechnicalTablesAndDataPermissionsOnlyForRoot)
{
    // Creates a database login for the test. The import then runs with that login's rights rather
    // than the fixture's.
    createAccount(QStringLiteral("imp_user"), QStringLiteral("pw"));
    // The login is also a GUI user in Benutzer, so the refusal is about the tables, not about an
    // unknown user.
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('imp_user', TRUE, FALSE)");
    // A second context logged in as imp_user. run(user.get(), ...) below imports through it, while
    // checksums() and count() keep using the fixture's own context.
    std::unique_ptr<DatabaseContext> user = openContext(QStringLiteral("imp_user"), QStringLiteral("pw"));
    // Taken after the account and its Benutzer row exist, so those are part of the baseline.
    const auto before = checksums();
    // Importing Benutzer rows could create database logins, which table checksums would not show.
    // The server's account count is compared as well.
    const qlonglong accounts = count("SELECT COUNT(*) FROM mysql.user");
    // Eleven tables, each imported in its own file with one schema line and one data line.
    for (const QString &table :
         {QStringLiteral("Benutzer"), QStringLiteral("CodeType"), QStringLiteral("GlobaleEinstellung"),
          QStringLiteral("Session"), QStringLiteral("EventLogCategory"), QStringLiteral("VereinsDatenBerechtigung"),
          QStringLiteral("CodeValue"), QStringLiteral("EventLog"), QStringLiteral("EventLogSettings"),
          QStringLiteral("QueryLog"), QStringLiteral("QueryLogSettings")}) {
        SCOPED_TRACE(table.toStdString());
        // Tables without an entry here use the column "name": CodeType, GlobaleEinstellung,
        // EventLogCategory and CodeValue.
        const std::map<QString, QString> columns{{QStringLiteral("Benutzer"), QStringLiteral("benutzername")},
                                                 {QStringLiteral("Session"), QStringLiteral("hostname")},
                                                 {QStringLiteral("VereinsDatenBerechtigung"),
                                                  QStringLiteral("verein.vereinsNummerKomplett")},
                                                 {QStringLiteral("EventLog"), QStringLiteral("text")},
                                                 {QStringLiteral("EventLogSettings"), QStringLiteral("location")},
                                                 {QStringLiteral("QueryLog"), QStringLiteral("query")},
                                                 {QStringLiteral("QueryLogSettings"), QStringLiteral("entity")}};
        // Rebuilt on every pass. Lookup by table name: an end iterator means the table is not in
        // the map.
        const auto named = columns.find(table);
        // For example, Session gives hostname and CodeType falls back to name.
        const QString column = named == columns.end() ? QStringLiteral("name") : named->second;
        // For Session the file is the meta lines, then "Schema;Session;hostname" and
        // "Daten;Session;neu_Session". The value is unique per table, so a write would show as a
        // new row.
        const Outcome outcome = run(user.get(), file(QStringLiteral("t.csv"), metaLines() + QStringLiteral("Schema;") +
                                                                            table + ";" + column + "\nDaten;" + table +
                                                                            ";neu_" + table + "\n"));
        // Same title for all eleven tables.
        EXPECT_EQ(outcome.title, QStringLiteral("Keine Berechtigung."));
        // The text names the table, so a message about another table fails here.
        EXPECT_EQ(outcome.text, QStringLiteral("Datensaetze der Tabelle %1 duerfen nur vom root-Benutzer importiert "
                                               "werden.")
                                    .arg(table));
    }
    // Compared once, after all tables. A write shows here without a table in the trace.
    EXPECT_EQ(checksums(), before);
    // The count includes imp_user, so it must stay exactly as it was before the loop.
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user"), accounts);
    // Drops the imp_user context here, at the end of the test body.
    user.reset();
}

// The bound of a column's chain of references is twice the longest column of the data model's
// import keys (Durchgang's aktuelleWertung.durchgang.jurierung.wettbewerb.nummer, 5 links): a
// chain of exactly the bound is read, one link more is refused.
TEST_F(ImportErrorsTest, AReferenceChainOfTheBoundIsReadAndOneLinkMoreIsRefused)
{
    // The expected text below fixes the bound at 10. The ASSERT stops the test before the chain
    // runs if the longest key path is no longer 5.
    ASSERT_EQ(ImpExpSchema::getLongestKeyPath(ctx.get()), 5) << "the data model's longest key column changed";
    // A chain of `links` links: links - 1 times "dachverband." and then vereinsNummerKomplett.
    // schemaLine(10) has nine dachverband links plus one.
    auto schemaLine = [&](int links) {
        return metaLines() + QStringLiteral("Schema;Verein;") + QStringLiteral("dachverband.").repeated(links - 1) +
               QStringLiteral("vereinsNummerKomplett\n");
    };
    // A file with a schema line and no data lines. At the bound it must be accepted, and it writes
    // no Verein row.
    const Outcome taken = run(file(QStringLiteral("zehn.csv"), schemaLine(10)));
    // On failure, prints the title and text of the refusal.
    EXPECT_TRUE(taken.ok) << taken.title.toStdString() << ": " << taken.text.toStdString();

    // Taken after the accepted run, so the refused run is compared only against its own effect.
    const auto before = checksums();
    // Eleven links, one more than the bound.
    const Outcome refused = run(file(QStringLiteral("elf.csv"), schemaLine(11)));
    EXPECT_FALSE(refused.ok);
    // Compared as std::string so a mismatch prints readable text.
    EXPECT_EQ(refused.title.toStdString(), "Fehlerhafte Verweiskette");
    EXPECT_EQ(refused.text.toStdString(),
              "In Zeile 4, der Schemazeile zur Tabelle Verein, ist die Spaltenueberschrift an Position 2 eine Kette von "
              "11 Gliedern.  Erlaubt sind hoechstens 10 Glieder: keine Spalte des Datenmodells ist laenger.  Bitte "
              "ueberpruefen Sie diese Zeile.");
    // The refused file leaves every table as the accepted one left it.
    EXPECT_EQ(checksums(), before);
}
