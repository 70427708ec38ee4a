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
