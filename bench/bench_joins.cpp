// The picture search of a judging round over a competition with 5,000 pictures, read filter on (a
// user who may read one of the two clubs) and off (skipPermissionCheck), beside the plain client
// library sending the same SELECT text and reading every field of its rows, in the same run.
#include "BenchSupport.h"
#include "BilderSucheJoinController.h"
#include "BilderSucheJoinModel.h"
#include "BilderSucheJoinSearchModel.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Process.h"
#include "QueryConditionStrategy.h"
#include "TestDatabase.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mysql++.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char *const kProgram = "bench_joins";
// Odd member numbers go to club B and even ones to club A, so each club gets 50 members and 2,500
// pictures, the half that the filtered search must keep.
constexpr int kMembers = 100;          // half in each club
constexpr int kPicturesPerMember = 50; // 5,000 pictures
// Each comparison times this many runs of each variant.
constexpr int kRuns = 15;
// The Benutzer row stores this bare name and openUserContext logs in with it, while the server
// account is created as this name prefixed with mdb_.
const char *const kUser = "benchjoins";

// Connects to the local test server on TestDatabase's port with the given credentials, so the
// context acts as that user rather than as the default bench context.
std::unique_ptr<DatabaseContext> openUserContext(const QString &user, const QString &password)
{
    auto *verbindung = new DatenbankVerbindung();
    verbindung->setBenutzername(user);
    verbindung->setPassword(password);
    verbindung->setConnectionURL(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
    return std::make_unique<DatabaseContext>(verbindung, nullptr);
}

void exec(mysqlpp::Connection &c, const std::string &statement)
{
    bench::exec(c, statement);
}

// Returns the key the server gave the new row; the seeding only passes single-row INSERTs here and
// feeds each key into the next statement.
qlonglong insert(mysqlpp::Connection &c, const std::string &statement)
{
    return qlonglong(c.query(statement).execute().insert_id());
}

std::string id(qlonglong value)
{
    return std::to_string(value);
}

// Two clubs, a competition of the first with one category and one round, 100 members with an
// entry each and 50 pictures per entry, each with its score of the round; a user who may read the
// first club, its members and competitions; the permission mode on.
struct Competition
{
    // Parent rows are inserted before the rows that reference their keys.
    explicit Competition(mysqlpp::Connection &c) : c(c)
    {
        clubA = insert(c, "INSERT INTO Verein (name) VALUES ('Bench A')");
        clubB = insert(c, "INSERT INTO Verein (name) VALUES ('Bench B')");
        competition = insert(c, "INSERT INTO Wettbewerb (verein, name, nummer, datum) VALUES (" + id(clubA) +
                                    ", 'Bench', 'B1', '2020-01-01')");
        category = insert(c, "INSERT INTO Sparte (wettbewerb, name) VALUES (" + id(competition) + ", 'Natur')");
        judging = insert(c, "INSERT INTO Jurierung (wettbewerb) VALUES (" + id(competition) + ")");
        round = insert(c, "INSERT INTO Durchgang (jurierung, sparte, minRang, maxRang) VALUES (" + id(judging) + ", " +
                              id(category) + ", 1, 3)");
        for (int m = 0; m < kMembers; ++m) {
            const qlonglong club = m % 2 ? clubB : clubA;
            const qlonglong member = insert(
                c, "INSERT INTO Mitglied (create_tist, mut_tist, vorname, nachname, verein, mitgliedsNummerKomplett, ort) "
                   "VALUES (NOW(), NOW(), 'Vorname', 'Nachname " + std::to_string(m) + "', " + id(club) + ", '" +
                       id(club) + "-" + std::to_string(m) + "', 'Graz')");
            const qlonglong entry = insert(c, "INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" +
                                                  id(member) + ", " + id(competition) + ")");
            // Sends one multi-row INSERT per member, 50 value tuples joined by commas.
            std::string pictures = "INSERT INTO Bild (create_tist, mut_tist, wettbewerbsTeilnahme, sparte, titel, "
                                   "themenbereich, gueltig, anzahlRotierSchritte) VALUES ";
            for (int p = 0; p < kPicturesPerMember; ++p)
                pictures += std::string(p ? ", " : "") + "(NOW(), NOW(), " + id(entry) + ", " + id(category) +
                            ", 'Titel " + std::to_string(p) + "', 'Landschaft', TRUE, 0)";
            exec(c, pictures);
        }
        // Gives each picture of the competition one score in the round, using the picture's id as
        // its position so positions stay distinct.
        exec(c, "INSERT INTO Wertung (create_tist, mut_tist, durchgang, bild, positionImDurchgang) SELECT NOW(), NOW(), " +
                    id(round) + ", b.id, b.id FROM Bild b, WettbewerbsTeilnahme t WHERE b.wettbewerbsTeilnahme = t.id "
                    "AND t.wettbewerb = " + id(competition));
        user = insert(c, std::string("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('") + kUser + "', TRUE)");
        // Only club A is granted, which is why the filtered search expects half the rows.
        exec(c, "INSERT INTO VereinsDatenBerechtigung (benutzer, verein, ausdehnung, art, objektTyp) VALUES (" +
                    id(user) + ", " + id(clubA) + ", 1701, 1501, 1601), (" + id(user) + ", " + id(clubA) +
                    ", 1701, 1501, 1602), (" + id(user) + ", " + id(clubA) + ", 1701, 1501, 1603)");
        // The password matches the one timed passes to openUserContext.
        exec(c, std::string("CREATE USER 'mdb_") + kUser + "'@'%' IDENTIFIED BY 'pw'");
        exec(c, std::string("GRANT ALL ON mdb.* TO 'mdb_") + kUser + "'@'%'");
        // The destructor restores this setting before anything else.
        exec(c, "UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
    }

    // Deletes children before parents; scores go before pictures, and pictures and members are
    // found through the entries, so those deletes must run while the entries still exist.
    ~Competition()
    {
        exec(c, "UPDATE GlobaleEinstellung SET codeValue = 1801 WHERE name = 'DatenBerechtigungsModus'");
        exec(c, std::string("DROP USER IF EXISTS 'mdb_") + kUser + "'@'%'");
        exec(c, "DELETE FROM VereinsDatenBerechtigung WHERE benutzer = " + id(user));
        exec(c, "DELETE FROM Benutzer WHERE id = " + id(user));
        exec(c, "DELETE FROM Wertung WHERE durchgang = " + id(round));
        exec(c, "DELETE b FROM Bild b, WettbewerbsTeilnahme t WHERE b.wettbewerbsTeilnahme = t.id AND t.wettbewerb = " +
                    id(competition));
        exec(c, "DELETE m FROM Mitglied m, WettbewerbsTeilnahme t WHERE t.mitglied = m.id AND t.wettbewerb = " +
                    id(competition));
        exec(c, "DELETE FROM WettbewerbsTeilnahme WHERE wettbewerb = " + id(competition));
        exec(c, "DELETE FROM Durchgang WHERE id = " + id(round));
        exec(c, "DELETE FROM Jurierung WHERE id = " + id(judging));
        exec(c, "DELETE FROM Sparte WHERE id = " + id(category));
        exec(c, "DELETE FROM Wettbewerb WHERE id = " + id(competition));
        exec(c, "DELETE FROM Verein WHERE id IN (" + id(clubA) + ", " + id(clubB) + ")");
    }

    mysqlpp::Connection &c;
    qlonglong clubA, clubB, competition, category, judging, round, user;
};

// Searches with an empty strategy map; the caller owns the returned rows, so each is deleted and
// only the count is kept.
std::size_t searchOurs(DatabaseContext *ctx, qlonglong round, bool skipPermissionCheck)
{
    BilderSucheJoinSearchModel criteria;
    criteria.setDurchgangId(round);
    std::map<int, QueryConditionStrategy *> strategies;
    std::vector<BilderSucheJoinModel *> rows =
        BilderSucheJoinController().search(ctx, &criteria, strategies, skipPermissionCheck);
    for (BilderSucheJoinModel *row : rows)
        delete row;
    return rows.size();
}

// The search's SELECT as the server got it (the query log's INSERT and the checker's reads left out).
std::string searchText(DatabaseContext *ctx, qlonglong round)
{
    std::vector<std::string> sent;
    {
        bench::StatementCapture capture;
        searchOurs(ctx, round, true);
        sent = capture.statementsOf(ctx->getConnection()->thread_id());
    }
    // Passing 0 as the start to rfind makes this a prefix test.
    for (const std::string &statement : sent)
        if (statement.rfind("SELECT bild.id, ", 0) == 0)
            return statement;
    throw std::runtime_error("the picture search sent no SELECT");
}

void compare(const char *what, DatabaseContext *ctx, qlonglong round, bool skipPermissionCheck, std::size_t kept,
             const std::string &statement)
{
    // The plain client always sends the statement captured with the filter off, so it must fetch
    // all 5,000 rows even when the filtered search keeps 2,500.
    const std::size_t all = kMembers * kPicturesPerMember;
    // A count that differs from the expected one throws and stops the program instead of timing a
    // wrong result.
    const bench::PairTiming timing = bench::interleave(
        kRuns, 1, 1,
        [&](int) {
            if (searchOurs(ctx, round, skipPermissionCheck) != kept)
                throw std::runtime_error(std::string(what) + ": rows missing");
        },
        [&](int) {
            if (bench::fetchAll(*ctx->getConnection(), statement) != all)
                throw std::runtime_error(std::string(what) + ": plain rows missing");
        });
    bench::report(kProgram, what, "same SELECT, rows fetched", timing);
}

void timed()
{
    auto admin = bench::plainConnection();
    // The seeded data holds a reference to the admin connection, which is declared first so it is
    // destroyed after the data's destructor has used it for the cleanup.
    Competition seeded(*admin);
    auto root = bench::openContext();
    auto restricted = openUserContext(QString::fromLatin1(kUser), QStringLiteral("pw"));
    // Without a permission checker the filtered run would not filter, and the 2,500-row check
    // would fail.
    if (!restricted->getBerechtigungsPruefer())
        throw std::runtime_error("the restricted user has no permission checker");
    const std::size_t all = kMembers * kPicturesPerMember;
    // The SELECT is captured once from the restricted context with the filter off and reused for
    // every comparison.
    const std::string statement = searchText(restricted.get(), seeded.round);

    compare("BilderSuche 5,000 rows, no read filter", restricted.get(), seeded.round, true, all, statement);
    // The expected count is 5,000 / 2 = 2,500, the pictures of club A's members.
    compare("BilderSuche 5,000 rows, filter keeps 2,500", restricted.get(), seeded.round, false, all / 2, statement);
    // With the filter on, the root context is expected to see all 5,000 pictures.
    compare("BilderSuche 5,000 rows, as root", root.get(), seeded.round, false, all, statement);
}

} // namespace

int main()
{
    platform::initialiseProcess();
    return bench::run(kProgram, timed);
}
