/*
 * Maps an application user onto a MySQL account and that account's table privileges: it derives
 * and checks the account name, creates the account or sets its password, drops it, and grants or
 * revokes per-table privileges. Every public method derives the account name through
 * getDatenbankBenutzername, which refuses names that may not become account names, and most
 * require that no transaction is open before any account statement is sent. Statements go out one
 * at a time; each success is written to the query log by melde, and a failed group is reported
 * again by meldeFehler with the password masked before a database error is thrown. The grants come
 * from kProfile, one column per profile, which setzeProfil selects through a pointer to a member.
 */
#include "BenutzerHelper.h"

#include "AccountPassword.h"
#include "Benutzer.h"
#include "BenutzerController.h"
#include "DatabaseContext.h"
#include "Owned.h"
#include "PersistenceException.h"
#include "SQLText.h"
#include "TransactionGuard.h"
#include "VereinsDatenBerechtigung.h"
#include "VereinsDatenBerechtigungController.h"

#include <QObject>
#include <iterator>
#include <memory>
#include <mysql++.h>
#include <vector>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

// Category and location for every event log line written by log(); kQueryType tags each query log
// entry.
const QString kCategory = QStringLiteral("Benutzer");
const QString kLocation = QStringLiteral("BenutzerHelper");
const QString kQueryType = QStringLiteral("USER");
// The only user name used as the account name as it stands; it is never deleted, and
// aktualisiereDatenbankBenutzer never gives it a password.
const QString kRoot = QStringLiteral("root");
// Bounds the user name, not the account name, which also carries the database name prefix: a
// 50-character name passes and 51 characters are refused.
constexpr int kLongestName = 50;
// The server's "Can't find any matching row in the user table".
constexpr int kNoSuchAccount = 1133;

// The kinds of table privilege: what each sends and logs.
enum class Zugriff { Keiner, Voll, Lesen, Einfuegen, EinfuegenUndAendern, LesenUndEinfuegen, Entzug };

// The text parts of one privilege statement: anweisung + db.table + richtung + account is sent,
// logText + table + logRichtung + account is logged. For example, Lesen on Verein for db_anna
// sends "GRANT SELECT ON db.Verein TO db_anna".
struct ZugriffsArt
{
    const char *anweisung;
    const char *logText;
    const char *richtung;
    const char *logRichtung;
};

// Indexed by Zugriff.
const ZugriffsArt kArten[] = {
    {"", "", "", ""},
    {"GRANT INSERT, UPDATE, SELECT, DELETE ON ", "==> Granting full table access for table ", " TO ", " to user "},
    {"GRANT SELECT ON ", "==> Granting read only table access for table ", " TO ", " to user "},
    {"GRANT INSERT ON ", "==> Granting insert only table access for table ", " TO ", " to user "},
    {"GRANT INSERT, UPDATE ON ", "==> Granting insert and update table access for table ", " TO ", " to user "},
    {"GRANT SELECT, INSERT ON ", "==> Granting read and insert table access for table ", " TO ", " to user "},
    {"REVOKE all ON ", "==> Revoking all privileges for table ", " FROM ", " from user "},
};

// The four privilege profiles, one row per table in the order the grants are sent.
struct TabellenPrivilegien
{
    // The table name without its database, then what each of the four profiles grants on it;
    // Keiner means that profile sends nothing for the table.
    const char *tabelle;
    Zugriff standard;
    Zugriff web;
    Zugriff minimal;
    Zugriff root;
};

// Short aliases that keep the columns of the table below aligned; no stands for Keiner.
constexpr Zugriff no = Zugriff::Keiner;
constexpr Zugriff V = Zugriff::Voll;
constexpr Zugriff L = Zugriff::Lesen;
constexpr Zugriff E = Zugriff::Einfuegen;
constexpr Zugriff EA = Zugriff::EinfuegenUndAendern;
constexpr Zugriff LE = Zugriff::LesenUndEinfuegen;

// clang-format off
const TabellenPrivilegien kProfile[] = {
    // table                        standard, web, minimal, root
    {"Benutzer",                      L,  L,  L,  V},
    {"Bild",                          V,  V,  no, V},
    {"BildDaten",                     V,  V,  no, V},
    {"CodeType",                      L,  L,  L,  V},
    {"CodeValue",                     L,  L,  L,  V},
    {"DataModelInfo",                 L,  L,  L,  V},
    {"Durchgang",                     V,  no, no, V},
    {"EinzelWertung",                 V,  no, no, V},
    {"EventLog",                      E,  E,  E,  LE},
    {"EventLogCategory",              L,  L,  L,  V},
    {"EventLogSettings",              L,  L,  L,  V},
    {"ExternerJuror",                 V,  no, no, V},
    {"FotographischerTitel",          V,  L,  no, V},
    {"Funktionstraeger",              V,  L,  no, V},
    {"GlobaleEinstellung",            L,  L,  L,  V},
    {"JuriertBei",                    V,  no, no, V},
    {"Jurierung",                     V,  no, no, V},
    {"SpartenJurierung",              V,  no, no, V},
    {"Mitglied",                      V,  V,  no, V},
    {"QueryLog",                      E,  E,  E,  LE},
    {"QueryLogSettings",              L,  L,  L,  V},
    {"Session",                       EA, EA, EA, V},
    {"Sparte",                        V,  L,  no, V},
    {"StatistikData",                 V,  L,  no, V},
    {"TeilnehmerKombinationsWertung", V,  no, no, V},
    {"TeilnehmerWertung",             V,  no, no, V},
    {"Verein",                        V,  L,  no, V},
    {"VereinsDatenBerechtigung",      L,  L,  L,  V},
    {"VereinsKombinationsWertung",    V,  no, no, V},
    {"VereinsWertung",                V,  no, no, V},
    {"Wertung",                       V,  no, no, V},
    {"Wettbewerb",                    V,  L,  no, V},
    {"WettbewerbsTeilnahme",          V,  V,  no, V},
};
// clang-format on
static_assert(std::size(kProfile) == 33, "one row per table of the data model");

// spalte picks one column of kProfile, read as zeile.*spalte; eroeffnung is the log line that
// opens the profile.
struct Profil
{
    Zugriff TabellenPrivilegien::*spalte;
    const char *eroeffnung;
};

// One Profil per public setze...Privilegien method.
const Profil kStandard{&TabellenPrivilegien::standard, "Setting privileges for standard user..."};
const Profil kWeb{&TabellenPrivilegien::web, "Setting privileges for web only user..."};
const Profil kMinimal{&TabellenPrivilegien::minimal, "Setting privileges for nothing user..."};
const Profil kRootProfil{&TabellenPrivilegien::root, "Setting privileges for root..."};

// Writes to the event log under this file's category and location at the level the caller passes.
void log(DatabaseContext *ctx, int level, const QString &text)
{
    ctx->log(kCategory, kLocation, level, text);
}

// In ASCII only letters, digits and _ pass, so '-', ' ' and the quote character are refused; above
// ASCII any Qt letter or digit passes, for example 'ü'. This matters because the account name is
// spliced unquoted into GRANT and REVOKE text.
bool istErlaubtesZeichen(QChar c)
{
    if (c == QLatin1Char('_'))
        return true;
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
               || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    // A surrogate is half of a character above U+FFFF.
    return !c.isSurrogate() && (c.isLetter() || c.isDigit());
}

// A GRANT or REVOKE: only the event log sees it, on the line before it is sent.
void sendePrivileg(DatabaseContext *ctx, const QString &anweisung, const QString &logText)
{
    requireNoTransaction(ctx);
    // Written at level 3 before the statement is sent, so the line is in the log even when the
    // server then refuses the statement.
    log(ctx, 3, logText);
    mysqlpp::Query query = ctx->getConnection()->query();
    writeUtf8(query, anweisung);
    executeAccountStatement(ctx, query);
}

void tabellenZugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle, Zugriff zugriff)
{
    // The name is derived again on every call, so each grant checks the user name again and throws
    // on an invalid one.
    const QString konto = BenutzerHelper::getDatenbankBenutzername(ctx, benutzer);
    // kArten is indexed by the enum's value, so the order of its rows must follow the order of
    // Zugriff.
    const ZugriffsArt &art = kArten[int(zugriff)];
    sendePrivileg(ctx,
                  QLatin1String(art.anweisung) + ctx->getDbName() + QLatin1Char('.') + tabelle
                      + QLatin1String(art.richtung) + konto,
                  QLatin1String(art.logText) + tabelle + QLatin1String(art.logRichtung) + konto);
}

// Walks kProfile from top to bottom and sends one statement per entry that is not Keiner: the
// minimal profile sends 12 and the standard profile 33. Nothing is rolled back, so a failure
// partway leaves the earlier grants in place.
void setzeProfil(DatabaseContext *ctx, Benutzer *benutzer, const Profil &profil)
{
    requireNoTransaction(ctx);
    log(ctx, 4, QLatin1String(profil.eroeffnung));
    for (const TabellenPrivilegien &zeile : kProfile)
        if (zeile.*profil.spalte != Zugriff::Keiner)
            tabellenZugriff(ctx, benutzer, QLatin1String(zeile.tabelle), zeile.*profil.spalte);
    log(ctx, 4, QStringLiteral("Setting privileges finished."));
}

// One statement of the query log: its log text, and the rows it is reported with again when its
// group fails.
struct Bericht
{
    // Stays empty until appendSql builds the statement, and meldeFehler skips entries that are
    // still empty, so statements that were never built are not reported.
    QString text;
    // The row count logged for this statement when its group fails.
    int zeilenBeiFehler;
};

void melde(DatabaseContext *ctx, int zeilen, const QString &logText)
{
    // A successful statement: no error text and no table name.
    ctx->logQuery(kLocation, zeilen, kQueryType, QString(), logText, QString(), true);
}

// A group of statements failed: each statement of it that was built is reported again with the
// server's message (without the password), then the database error is thrown.
[[noreturn]] void meldeFehler(DatabaseContext *ctx, const mysqlpp::Exception &e,
                              std::initializer_list<const Bericht *> gruppe, const QString &passwortSql = QString())
{
    // The server may quote the statement text; the escaped password is replaced before the message
    // reaches the log or the exception.
    const QString fehler = maskPassword(QString::fromUtf8(e.what()), passwortSql);
    for (const Bericht *bericht : gruppe)
        if (!bericht->text.isEmpty())
            ctx->logQuery(kLocation, bericht->zeilenBeiFehler, kQueryType, QStringLiteral("Database error: ") + fehler,
                          bericht->text, QStringLiteral("mysql.user"), true);
    // Thrown only after every built statement of the group has been logged again.
    throw databaseError(fehler);
}

void sendeFlush(DatabaseContext *ctx, Bericht &flush)
{
    mysqlpp::Query query = ctx->getConnection()->query();
    // appendSql fills both the query and flush.text, so the entry is no longer empty and
    // meldeFehler will report it if it fails.
    appendSql(query, flush.text, QStringLiteral("FLUSH PRIVILEGES"));
    executeAccountStatement(ctx, query);
    // Logged only once the statement has run; a failed flush is reported by the caller's
    // meldeFehler instead.
    melde(ctx, 0, flush.text);
}

// The number of rows of the account in mysql.user (one per host).
int sucheKonto(DatabaseContext *ctx, const QString &konto)
{
    // On failure the lookup is reported with one row.
    Bericht suche{QString(), 1};
    try {
        mysqlpp::Query query = ctx->getConnection()->query();
        appendSql(query, suche.text,
                  QStringLiteral("SELECT user from mysql.user WHERE user = '") + konto + QLatin1Char('\''));
        // One row per host, so an account with rows for two hosts gives 2.
        const int zeilen = executeQuery(query);
        melde(ctx, zeilen, suche.text);
        return zeilen;
    } catch (const mysqlpp::Exception &e) {
        // meldeFehler never returns, so no value has to follow.
        meldeFehler(ctx, e, {&suche});
    }
}

void pruefeNichtRoot(Benutzer *benutzer)
{
    // Refuses only the exact name "root"; a user without a name passes this check.
    if (benutzer->hasBenutzername() && benutzer->getBenutzername() == kRoot)
        throw PersistenceException(QObject::tr("Root darf nicht geloescht werden"),
                                   QObject::tr("Der root-Benutzer kann nicht geloescht werden."));
}

} // namespace

bool BenutzerHelper::kannKontonameSein(const QString &benutzername)
{
    // The loop keeps ANDing after the first bad character, so the result is false as soon as any
    // character fails: "anna_1" is accepted and "anna-1" or "" is refused.
    bool gueltig = !benutzername.isEmpty() && benutzername.size() <= kLongestName;
    for (QChar c : benutzername)
        gueltig = gueltig && istErlaubtesZeichen(c);
    return gueltig;
}

void BenutzerHelper::pruefeBenutzername(const QString &benutzername)
{
    if (!kannKontonameSein(benutzername))
        throw PersistenceException(QObject::tr("Ungueltiger Benutzername"),
                                   QObject::tr("Der Benutzername %1 ist fuer ein Datenbankkonto nicht erlaubt.  "
                                               "Erlaubt sind 1 bis 50 Buchstaben, Ziffern und _.")
                                       .arg(benutzername));
}

QString BenutzerHelper::getDatenbankBenutzername(DatabaseContext *ctx, Benutzer *benutzer)
{
    // A user without a name yields an empty string, which pruefeBenutzername refuses with an
    // exception.
    const QString name = benutzer->hasBenutzername() ? benutzer->getBenutzername() : QString();
    pruefeBenutzername(name);
    if (name == kRoot)
        return name;
    // Every account except root is prefixed with the database name: database db and user anna give
    // db_anna.
    return ctx->getDbName() + QLatin1Char('_') + name;
}

void BenutzerHelper::gewaehreVollzugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle)
{
    tabellenZugriff(ctx, benutzer, tabelle, Zugriff::Voll);
}

void BenutzerHelper::gewaehreLesezugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle)
{
    tabellenZugriff(ctx, benutzer, tabelle, Zugriff::Lesen);
}

void BenutzerHelper::gewaehreEinfuegezugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle)
{
    tabellenZugriff(ctx, benutzer, tabelle, Zugriff::Einfuegen);
}

void BenutzerHelper::gewaehreEinfuegeUndAenderungszugriff(DatabaseContext *ctx, Benutzer *benutzer,
                                                          const QString &tabelle)
{
    tabellenZugriff(ctx, benutzer, tabelle, Zugriff::EinfuegenUndAendern);
}

void BenutzerHelper::gewaehreLeseUndEinfuegezugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle)
{
    tabellenZugriff(ctx, benutzer, tabelle, Zugriff::LesenUndEinfuegen);
}

// Sends "REVOKE all ON db.table FROM account" for this one table.
void BenutzerHelper::entzieheTabellenzugriff(DatabaseContext *ctx, Benutzer *benutzer, const QString &tabelle)
{
    tabellenZugriff(ctx, benutzer, tabelle, Zugriff::Entzug);
}

void BenutzerHelper::entzieheAllePrivilegien(DatabaseContext *ctx, Benutzer *benutzer)
{
    const QString konto = getDatenbankBenutzername(ctx, benutzer);
    // Also removes GRANT OPTION, and applies to every object the account holds rights on, not only
    // this database's tables.
    sendePrivileg(ctx, QStringLiteral("REVOKE ALL PRIVILEGES, GRANT OPTION FROM ") + konto,
                  QStringLiteral("==> Revoking all privileges from user ") + konto);
}

void BenutzerHelper::setzeStandardPrivilegien(DatabaseContext *ctx, Benutzer *benutzer)
{
    setzeProfil(ctx, benutzer, kStandard);
}

void BenutzerHelper::setzeWebPrivilegien(DatabaseContext *ctx, Benutzer *benutzer)
{
    setzeProfil(ctx, benutzer, kWeb);
}

void BenutzerHelper::setzeMinimalPrivilegien(DatabaseContext *ctx, Benutzer *benutzer)
{
    setzeProfil(ctx, benutzer, kMinimal);
}

void BenutzerHelper::setzeRootPrivilegien(DatabaseContext *ctx, Benutzer *benutzer)
{
    setzeProfil(ctx, benutzer, kRootProfil);
}

void BenutzerHelper::entzieheStandardPrivilegien(DatabaseContext *ctx, Benutzer *benutzer)
{
    requireNoTransaction(ctx);
    log(ctx, 4, QStringLiteral("Revoking all privileges for standard user..."));
    // The standard column has no Keiner entry, so every one of the 33 tables receives its own
    // REVOKE.
    for (const TabellenPrivilegien &zeile : kProfile)
        if (zeile.standard != Zugriff::Keiner)
            entzieheTabellenzugriff(ctx, benutzer, QLatin1String(zeile.tabelle));
    log(ctx, 4, QStringLiteral("Revoking privileges finished."));
}

void BenutzerHelper::setzePrivilegien(DatabaseContext *ctx, Benutzer *benutzer)
{
    const QString konto = getDatenbankBenutzername(ctx, benutzer);
    requireNoTransaction(ctx);
    if (konto == kRoot) {
        // Granting to the host-independent "root" would create that account without a password
        // where the server has none; the connection refuses that, and the root of each host
        // keeps the privileges the server gave it.
        try {
            // Only the server error for a missing account is tolerated; any other BadQuery, and
            // any other exception type, propagates.
            setzeRootPrivilegien(ctx, benutzer);
        } catch (const mysqlpp::BadQuery &e) {
            if (e.errnum() != kNoSuchAccount)
                throw;
            log(ctx, 4, QStringLiteral("No account root for every host, its privileges stay as they are."));
        }
        return;
    }
    // When both flags are set, the gui flag wins and the user gets the standard profile.
    const bool web = benutzer->hasWebBenutzer() && benutzer->getWebBenutzer();
    const bool gui = benutzer->hasGuiBenutzer() && benutzer->getGuiBenutzer();
    // Everything is revoked first, so the chosen profile replaces earlier grants instead of adding
    // to them.
    entzieheAllePrivilegien(ctx, benutzer);
    if (gui) {
        log(ctx, 5, QStringLiteral("Setting privileges for guiBenutzer..."));
        setzeStandardPrivilegien(ctx, benutzer);
    } else if (web) {
        log(ctx, 5, QStringLiteral("Setting privileges for webBenutzer /!guiBenutzer..."));
        setzeWebPrivilegien(ctx, benutzer);
    } else {
        log(ctx, 5, QStringLiteral("Setting no privileges as neither gui nor webBenutzer..."));
        setzeMinimalPrivilegien(ctx, benutzer);
    }
}

void BenutzerHelper::aktualisierePrivilegien(DatabaseContext *ctx, Benutzer *benutzer)
{
    const QString konto = getDatenbankBenutzername(ctx, benutzer);
    requireNoTransaction(ctx);
    log(ctx, 7, QStringLiteral("Updating only privileges of db user with name ") + konto);
    // This flush entry is never passed to meldeFehler: a failure here is thrown as a database
    // error without the failed statements being reported again in the query log.
    Bericht flush{QString(), 0};
    try {
        setzePrivilegien(ctx, benutzer);
        // Sent only after all privileges have gone out.
        sendeFlush(ctx, flush);
    } catch (const mysqlpp::Exception &e) {
        throw databaseError(e.what());
    }
    log(ctx, 7, QStringLiteral("Updating only privileges of db user with name ") + konto + QStringLiteral(" done."));
}

bool BenutzerHelper::existiertDatenbankBenutzer(DatabaseContext *ctx, Benutzer *benutzer)
{
    return sucheKonto(ctx, getDatenbankBenutzername(ctx, benutzer)) > 0;
}

bool BenutzerHelper::aktualisiereDatenbankBenutzer(DatabaseContext *ctx, Benutzer *benutzer, bool onlyPassword,
                                                   bool *angelegt)
{
    const QString konto = getDatenbankBenutzername(ctx, benutzer);
    requireNoTransaction(ctx);
    const bool passwortGegeben = benutzer->hasPassword();
    log(ctx, 7,
        QStringLiteral("Updating db user with name ") + konto
            + (passwortGegeben ? QStringLiteral(" (password given)") : QStringLiteral(" (no password given)")));

    // With onlyPassword the lookup is skipped and the account is taken to exist; the -1 only shows
    // up in the log line.
    const int gefunden = onlyPassword ? -1 : sucheKonto(ctx, konto);
    const bool vorhanden = onlyPassword || gefunden > 0;
    log(ctx, 4,
        QStringLiteral("User currently is ") + (vorhanden ? QString() : QStringLiteral(" not "))
            + QStringLiteral(" in database, found ") + QString::number(gefunden) + QStringLiteral(" entries. ")
            + QStringLiteral("Setting onlyPassword is ")
            + (onlyPassword ? QStringLiteral("true") : QStringLiteral("false")));
    // Root returns after the log line but before any password statement is sent.
    if (konto == kRoot)
        return false;
    // Without a password an existing account keeps its own.
    if (vorhanden && !passwortGegeben)
        return false;

    // Only a new account reaches this line without a given password, and it then gets a random
    // password that nobody learns.
    const QString passwortSql = escapeSqlText(passwortGegeben ? benutzer->getPassword() : randomPassword());
    if (!vorhanden) {
        Bericht create{QString(), 1};
        Bericht flush{QString(), 0};
        try {
            mysqlpp::Query query = ctx->getConnection()->query();
            appendSql(query, create.text, QStringLiteral("CREATE USER ") + konto + QStringLiteral(" IDENTIFIED BY '"));
            // The query receives the escaped password while create.text receives
            // kPasswordReplaced, so the password never appears in the log text.
            appendSqlMasked(query, passwortSql, create.text, kPasswordReplaced);
            appendSql(query, create.text, QStringLiteral("'"));
            melde(ctx, executeAccountStatement(ctx, query), create.text);
            // Set as soon as CREATE succeeds, before the privileges are sent, so it is already
            // true when a later step throws.
            if (angelegt)
                *angelegt = true;
            log(ctx, 4, QStringLiteral("Created db user ") + konto + QStringLiteral(", will now set privileges..."));
            setzePrivilegien(ctx, benutzer);
            sendeFlush(ctx, flush);
        } catch (const mysqlpp::Exception &e) {
            // Covers every step of the block, privilege grants included: create is reported again,
            // and flush only if its text was built.
            meldeFehler(ctx, e, {&create, &flush}, passwortSql);
        }
        return true;
    }

    // The account exists and a password was given: only its password changes.
    Bericht setPassword{QString(), 1};
    try {
        mysqlpp::Query query = ctx->getConnection()->query();
        appendSql(query, setPassword.text,
                  QStringLiteral("SET PASSWORD FOR ") + konto + QStringLiteral(" = PASSWORD('"));
        appendSqlMasked(query, passwortSql, setPassword.text, kPasswordReplaced);
        appendSql(query, setPassword.text, QStringLiteral("');"));
        melde(ctx, executeAccountStatement(ctx, query), setPassword.text);
    } catch (const mysqlpp::Exception &e) {
        meldeFehler(ctx, e, {&setPassword}, passwortSql);
    }
    log(ctx, 4,
        QStringLiteral("User ") + konto + QStringLiteral(" was already in database, we have set his password."));
    // False means no account was created.
    return false;
}

bool BenutzerHelper::loescheDatenbankKonto(DatabaseContext *ctx, Benutzer *benutzer)
{
    pruefeNichtRoot(benutzer);
    const QString konto = getDatenbankBenutzername(ctx, benutzer);
    requireNoTransaction(ctx);
    // No row in mysql.user: nothing is sent and false is returned.
    if (sucheKonto(ctx, konto) == 0)
        return false;
    Bericht drop{QString(), 1};
    Bericht flush{QString(), 0};
    try {
        mysqlpp::Query query = ctx->getConnection()->query();
        // Unlike the grant statements, the account name is quoted here.
        appendSql(query, drop.text, QStringLiteral("DROP USER '") + konto + QStringLiteral("';"));
        melde(ctx, executeAccountStatement(ctx, query), drop.text);
        log(ctx, 7,
            QStringLiteral("Deleted user mdb_") + benutzer->getBenutzername() + QStringLiteral(" from database."));
        sendeFlush(ctx, flush);
    } catch (const mysqlpp::Exception &e) {
        meldeFehler(ctx, e, {&drop, &flush});
    }
    return true;
}

void BenutzerHelper::loescheDatenbankBenutzer(DatabaseContext *ctx, Benutzer *benutzer)
{
    pruefeNichtRoot(benutzer);
    // A user that was never saved has no rows to remove.
    if (!benutzer->hasId())
        throw PersistenceException(
            QObject::tr("Interner Fehler"),
            QObject::tr("Ein Benutzer, der nicht gespeichert ist, kann nicht geloescht werden."));
    // No account can exist under a name that cannot be an account name (older data, SQL, the web
    // front end): only the rows go.
    if (kannKontonameSein(benutzer->hasBenutzername() ? benutzer->getBenutzername() : QString()))
        loescheDatenbankKonto(ctx, benutzer);

    // The rows go together, after the account: a failure leaves them for another attempt.
    TransactionGuard guard(ctx);
    // This user's club data permissions are removed first, then the user's own row, both inside
    // the guard's transaction.
    VereinsDatenBerechtigungController berechtigungen;
    const Owned<VereinsDatenBerechtigung> eigene = own(berechtigungen.findByBenutzer(ctx, benutzer));
    berechtigungen.removeAll(ctx, raw(eigene));
    BenutzerController().remove(ctx, benutzer);
    // Reached only when both removals succeeded.
    guard.commit();
}
