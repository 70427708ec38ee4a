#pragma once

// Files as a spreadsheet saves them back, each imported once through the window and once through
// the command line: both must give the same answer.

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

struct SpreadsheetFile
{
    const char *name;
    QByteArray bytes;
    QString title;    // empty: imported
    QString textPart; // a part of the refusal's text
    std::string club; // vereinsNummerKomplett of the club the file holds
};

inline std::vector<SpreadsheetFile> spreadsheetFiles()
{
    return {
        // Every line padded to the width of the sheet, with the line ends of Windows.
        {"tabelle_aufgefuellt",
         "\xef\xbb\xbf"
         "DatenmodellVersion;1.37;;;;;;;;;\r\nGeneratorVersion;0.8;;;;;;;;;\r\n"
         "GeschriebenAm;01.02.2026 10:00:00;;;;;;;;;\r\n"
         "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv;;;;;\r\n"
         "Daten;Verein;66;66;Sechsundsechzig;false;;;;;\r\n;;;;;;;;;;\r\n",
         {}, {}, "66"},
        // A meta line with a value of its own too many is refused by both.
        {"tabelle_metazeile_zu_lang",
         "DatenmodellVersion;1.37\nGeneratorVersion;0.8;x\nGeschriebenAm;01.02.2026 10:00:00\n"
         "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\nDaten;Verein;67;67;Siebenundsechzig;false\n",
         QStringLiteral("Falsche Zeilenlaenge"),
         QStringLiteral("Die Zeile, die mit dem Schluesselwort GeneratorVersion beginnt muss inklusive des "
                        "Schluesselworts genau zwei Datenworte haben.  Sie hat aber 3 Datenworte."),
         "67"},
        // Saved in the Windows code page: the umlaut is one byte.
        {"tabelle_windows_1252",
         "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n"
         "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\nDaten;Verein;68;68;Fotoklub M\xfc"
         "nchen;false\n",
         QStringLiteral("Datei nicht im Format UTF-8"),
         QStringLiteral("Zeile 5 enthaelt Zeichen, die in UTF-8 nicht gueltig sind.  Bitte speichern Sie die Datei im "
                        "Format UTF-8"),
         "68"},
    };
}

// The rows the files below were exported from: clubs 031 and 32, each with its member 007 as the
// member form stores it, in the town of the postcode 01067.
inline std::vector<std::string> clubsWithMember007()
{
    std::vector<std::string> statements{
        "INSERT INTO Verein (vereinsNummerLokal, vereinsNummerKomplett, name, inaktiv) VALUES "
        "('031', '031', 'Fotoklub Einunddreissig', 0), ('32', '32', 'Fotoklub Zweiunddreissig', 0)"};
    for (const std::string club : {"031", "32"})
        statements.push_back("INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, "
                             "mitgliedsNummerKomplett, mitgliedsNummerSchluessel, jugend, nachname, plz) SELECT id, 1101, "
                             "'007', '" + club + "007C', '" + club + "007', 802, 'Sieben', '01067' FROM Verein WHERE "
                             "vereinsNummerKomplett = '" + club + "'");
    return statements;
}

struct SpreadsheetNumberFile
{
    const char *name;
    QByteArray bytes;
    QString title;    // empty: imported
    QString textPart; // the start of the refusal's text
    int line;         // the line the refusal names first; 0 for none
    int addedMembers; // no file adds a club
};

// Files of those clubs whose numbers a spreadsheet read as numbers and wrote back without their
// leading zeros; the last adds a member whose number is new.
inline std::vector<SpreadsheetNumberFile> spreadsheetNumberFiles()
{
    const QByteArray meta = "\xef\xbb\xbf"
                            "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n";
    const QByteArray members = "Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;"
                               "mitgliedsNummerImVerein;jugend.type.name;jugend.name;nachname\n";
    // Twenty-one new members whose numbers lost their zeros: the refusal lists twenty.
    QByteArray twentyOne = meta + members;
    for (int number = 13; number <= 33; ++number)
        twentyOne += "Daten;Mitglied;32;Club;" + QByteArray::number(number) + ";Jugend;Nein;Neu\n";
    return {
        {"mitglieder_ohne_nullen", meta + members + "Daten;Mitglied;32;Club;7;Jugend;Nein;Sieben\n",
         QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile 5: Das Mitglied mit der Nummer 7 ist neu, doch sein Verein hat auf der Datenbank schon "
                        "ein Mitglied mit der Nummer 007."),
         5, 0},
        {"verein_ohne_nullen",
         meta + "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                "Daten;Verein;31;31;Fotoklub Einunddreissig;false\n" +
             members + "Daten;Mitglied;31;Club;7;Jugend;Nein;Sieben\n",
         QStringLiteral("Werte ohne fuehrende Nullen"),
         QStringLiteral("Zeile 5: Der Verein mit der Nummer 31 ist neu, doch auf der Datenbank gibt es schon den "
                        "Verein mit der Nummer 031."),
         5, 0},
        // The number columns kept as text, the postcode not.
        {"postleitzahl_ohne_null",
         meta + "Schema;Mitglied;verein.vereinsNummerKomplett;mitgliedsArt.name;mitgliedsNummerImVerein;"
                "jugend.type.name;jugend.name;nachname;plz\nDaten;Mitglied;32;Club;007;Jugend;Nein;Sieben;1067\n",
         QStringLiteral("Wert ohne fuehrende Nullen"),
         QStringLiteral("Zeile 5: In der Spalte plz steht 1067, auf der Datenbank aber 01067.  Die beiden Werte "
                        "unterscheiden sich nur in fuehrenden Nullen."),
         5, 0},
        {"mitglied_zweistellig", meta + members + "Daten;Mitglied;32;Club;10;Jugend;Nein;Zehn\n",
         QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile 5: Das Mitglied mit der Nummer 10 ist neu, doch eine Mitgliedsnummer im Verein hat "
                        "mindestens drei Stellen: Mit ihren fuehrenden Nullen lautet sie 010."),
         5, 0},
        // Six lines: the refusal names five.
        {"verein_ohne_null_in_der_mitgliederliste",
         meta + members + "Daten;Mitglied;31;Club;001;Jugend;Nein;Eins\nDaten;Mitglied;31;Club;002;Jugend;Nein;Zwei\n"
                          "Daten;Mitglied;31;Club;003;Jugend;Nein;Drei\nDaten;Mitglied;31;Club;004;Jugend;Nein;Vier\n"
                          "Daten;Mitglied;31;Club;005;Jugend;Nein;Fuenf\nDaten;Mitglied;31;Club;006;Jugend;Nein;Sechs\n",
         QStringLiteral("Import nicht moeglich"),
         QStringLiteral("Der Import ist nicht moeglich, da nicht alle Querverweise zwischen (a) Datensaetzen der "
                        "Importdatei untereinander und (b) Datensaetzen der Importdatei und der Datenbank aufgeloest "
                        "werden konnten.\n\nIm Detail gab es folgende Probleme: \nZeile 5: Der Verweis verein auf die "
                        "Tabelle Verein konnte nicht aufgeloest werden.  In der Importdatei steht folgendes: "
                        "verein.vereinsNummerKomplett=31  Auf der Datenbank gibt es in der Tabelle Verein den "
                        "Datensatz mit vereinsNummerKomplett \"031\": Vielleicht hat eine Tabellenkalkulation dessen "
                        "fuehrende Nullen entfernt.\nZeile 6: "),
         0, 0},
        {"einundzwanzig_zeilen_ohne_nullen", twentyOne, QStringLiteral("Mitgliedsnummer ohne fuehrende Nullen"),
         QStringLiteral("Zeile 5: Das Mitglied mit der Nummer 13 ist neu, doch eine Mitgliedsnummer im Verein hat "
                        "mindestens drei Stellen: Mit ihren fuehrenden Nullen lautet sie 013.\nWeitere Werte ohne ihre "
                        "fuehrenden Nullen:\nZeile 6, mitgliedsNummerImVerein: 14 statt 014\n"),
         5, 0},
        {"neues_mitglied",
         meta + members + "Daten;Mitglied;32;Club;007;Jugend;Nein;Sieben\nDaten;Mitglied;32;Club;008;Jugend;Nein;Acht\n",
         {}, {}, 0, 1},
    };
}
