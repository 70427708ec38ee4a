#pragma once

// The checks on a member's or a person's data that several places need, with the texts that
// report a failed check (translated in the context "MitgliedsPruefer"). The format test and the
// texts also run on the import's worker thread: nothing here keeps state.

#include <QObject>
#include <QString>

class DatabaseContext;
class Mitglied;
class Person;

class MitgliedsPruefer : QObject
{
    Q_OBJECT
public:
    MitgliedsPruefer() = delete;

    // The club-internal number is not null (an empty text passes).
    static bool pruefeMitgliedsnummerAusgefuellt(const Mitglied *mitglied);

    // No other member carries the member's full number or its key number: both looked up exactly
    // and without the read filter (a member of a club the user cannot read counts too). A null
    // number is not looked up. Throws PersistenceException (the caller shows it; the number is
    // then neither unique nor taken).
    static bool pruefeMitgliedsnummerEindeutig(DatabaseContext *ctx, const Mitglied *mitglied);

    // The full and the key number fit their columns.
    static bool pruefeNummernLaenge(const Mitglied *mitglied);

    // Null or empty passes; else the whole text must match the phone pattern.
    static bool pruefeTelefonnummer(const Person *person);
    static bool pruefeMobilnummer(const Person *person);
    // "+", digits, "-", digits, then one or more groups of "-" and digits; nothing else.
    static bool pruefeTelefonnummernFormat(const QString &nummer);

    static QString getMussfeldFehlertitel();
    static QString getMussfeldFehlertext();
    static QString getMitgliedsnummerVorhandenFehlertitel();
    static QString getMitgliedsnummerVorhandenFehlertext();
    static QString getTelefonFormatFehlertitel();
    static QString getTelefonFormatFehlertext();
    static QString getMobilFormatFehlertitel();
    static QString getMobilFormatFehlertext();
    // A composed member or club number longer than its column.
    static QString getMitgliedsnummerZuLangFehlertitel();
    static QString getNummerZuLangFehlertext();
};
