#pragma once

// The full number of a club: its superior club's stored full number followed by its own number.
// Texts joined as they stand, nothing added.

#include <QString>

class DatabaseContext;
class Verein;

class VereinsNummernManager
{
public:
    VereinsNummernManager() = delete;

    // Without superior club: the own number (empty when null). With one: the superior is read by
    // id without the read filter (the number is the club's, whether or not the user may read its
    // superior); exactly one found: its full number (empty when null) followed by the own number;
    // none (missing): the club's current full number; several: a line on standard error and the
    // current full number. Neither changes nor saves the club. Throws
    // PersistenceException: a failed computation yields no number.
    static QString berechneVereinsNummerKomplett(DatabaseContext *ctx, const Verein *verein);

    // prefix followed by the club's own number, or prefix alone when that is null.
    static QString haengeLokaleNummerAn(const Verein *verein, const QString &prefix);

    // The characters a full club number may have (its column's width).
    static int maximaleNummernLaenge();
    // "Vereinsnummer zu lang" (context "QObject"); the text is MitgliedsPruefer::getNummerZuLangFehlertext.
    static QString getVereinsnummerZuLangFehlertitel();
};
