#pragma once

// The server account of every application user: "mdb_" + user name ("root" for root), its
// password and its table privileges by the user's kind, created and dropped by the client.
// Account statements commit implicitly, so every operation that sends one refuses to run while a
// transaction guard is open on the context (nothing sent); callers write their rows under their
// own guard before or after. A user name that cannot be an account name is refused before
// anything is sent (the deletion of such a user's rows aside).

#include <QString>

class Benutzer;
class DatabaseContext;

class BenutzerHelper
{
public:
    BenutzerHelper() = delete;

    // Throws PersistenceException "Ungueltiger Benutzername" unless the name has 1 to 50
    // characters, each "_", an ASCII letter or digit, or a letter or digit of another alphabet
    // below U+10000: then "mdb_" + name needs neither quotes as an identifier nor escaping as a
    // literal.
    static void pruefeBenutzername(const QString &benutzername);
    // The same rule as a question.
    static bool kannKontonameSein(const QString &benutzername);

    // "root" for root, else the context's database name, "_" and the user name (checked).
    static QString getDatenbankBenutzername(DatabaseContext *ctx, Benutzer *benutzer);

    // One GRANT (or REVOKE) on one table of the database for the user's account. A refused
    // statement throws mysqlpp::Exception; the line of the event log is written before.
    static void gewaehreVollzugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle);
    static void gewaehreLesezugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle);
    static void gewaehreEinfuegezugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle);
    static void gewaehreEinfuegeUndAenderungszugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle);
    static void gewaehreLeseUndEinfuegezugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle);
    static void entzieheTabellenzugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle);
    static void entzieheAllePrivilegien(DatabaseContext *ctx, Benutzer *benutzer);

    // One privilege profile, table by table, without revoking anything first.
    static void setzeStandardPrivilegien(DatabaseContext *ctx, Benutzer *benutzer);
    static void setzeWebPrivilegien(DatabaseContext *ctx, Benutzer *benutzer);
    static void setzeMinimalPrivilegien(DatabaseContext *ctx, Benutzer *benutzer);
    static void setzeRootPrivilegien(DatabaseContext *ctx, Benutzer *benutzer);
    // Revokes the tables of the standard profile one by one.
    static void entzieheStandardPrivilegien(DatabaseContext *ctx, Benutzer *benutzer);

    // Exactly the profile of the user's kind: root's for "root"; else everything revoked, then
    // standard (gui), web (web only) or minimal (neither). No FLUSH PRIVILEGES; a refused
    // statement throws mysqlpp::Exception.
    static void setzePrivilegien(DatabaseContext *ctx, Benutzer *benutzer);
    // setzePrivilegien, then FLUSH PRIVILEGES; a refused statement throws the database-error
    // PersistenceException.
    static void aktualisierePrivilegien(DatabaseContext *ctx, Benutzer *benutzer);

    // The lookup of the account alone (every host counts): true when it exists.
    static bool existiertDatenbankBenutzer(DatabaseContext *ctx, Benutzer *benutzer);

    // Without onlyPassword: looks the account up; creates a missing one with the user's password
    // and privilege profile, else sets the password. With onlyPassword: sets the password of the
    // account, which must exist. A null password sets nothing on an existing account, and a
    // missing one gets a random password nobody knows (the administrator then resets it). Nothing
    // beyond the lookup for "root". True when this call created the account; angelegt, when
    // given, turns true as soon as it is created, also when a later statement fails. Throws
    // PersistenceException on a database error.
    static bool aktualisiereDatenbankBenutzer(DatabaseContext *ctx, Benutzer *benutzer, bool onlyPassword,
                                              bool *angelegt = nullptr);

    // Drops the user's account if it exists (lookup, DROP USER, FLUSH PRIVILEGES); the rows stay.
    // True when an account was dropped. Refuses "root".
    static bool loescheDatenbankKonto(DatabaseContext *ctx, Benutzer *benutzer);

    // Deletes a stored user: first the account (loescheDatenbankKonto), then the user's data
    // permissions and its Benutzer row in one transaction. Refuses "root". A user whose name
    // cannot be an account name has no account: only its rows go. A failure leaves the rows, so
    // the deletion can be repeated. The Benutzer stays the caller's.
    static void loescheDatenbankBenutzer(DatabaseContext *ctx, Benutzer *benutzer);
};
