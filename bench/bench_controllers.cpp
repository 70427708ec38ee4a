// 10,000 members through MitgliedController::save (query log on and off) and one search over all
// of them, each beside the same work through the plain client library, as ratios.
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliedersucheSearchModel.h"
#include "TestDatabase.h"

#include <QDate>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mysql++.h>
#include "Process.h"

namespace {

// Both paths write this many rows, and each search round checks that it finds exactly this many
// for its club.
constexpr int kRows = 10000;
// A single search is at the mercy of the machine; the best of a few is what the path costs.
constexpr int kSearchRounds = 5;

// Seconds since the given point, as a double; the steady clock cannot jump if the wall clock is
// adjusted during a run.
double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Untimed setup statement: it is executed and any result is discarded.
void run(mysqlpp::Connection &c, const std::string &statement)
{
    mysqlpp::Query q = c.query();
    q << statement;
    q.execute();
}

// A context on the test server as root, database mdb; main opens a new one in each round, after
// that round's QueryLogSettings UPDATE.
std::unique_ptr<DatabaseContext> openContext()
{
    auto *v = new DatenbankVerbindung();
    v->setBenutzername(QStringLiteral("root"));
    v->setPassword(TestDatabase::rootPassword());
    v->setConnectionURL(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
    v->setDbName(QStringLiteral("mdb"));
    return std::make_unique<DatabaseContext>(v, nullptr);
}

// Both paths fill members through this, so they write identical column values. The nachname holds
// a double quote, so quoting is exercised. The entry date repeats every 3000 days: i = 9999 gives
// 999 days after 2001-01-01. The complete number is "<verein>-<i>", for example "900001-42".
void fill(Mitglied &m, qlonglong verein, int i)
{
    m.setVorname(QStringLiteral("Vorname %1").arg(i));
    m.setNachname(QStringLiteral("Nach\"name %1").arg(i));
    m.setOrt(QStringLiteral("Graz"));
    m.setVerein(verein);
    m.setMitgliedsNummerKomplett(QStringLiteral("%1-%2").arg(verein).arg(i));
    m.setDatumEintritt(QDate(2001, 1, 1).addDays(i % 3000));
}

// The controller's path: one INSERT per member, then one search.
std::pair<double, double> controllerPath(DatabaseContext *ctx, qlonglong verein)
{
    MitgliedController controller;
    // Only the save loop is inside this insert timing; the Mitglied objects are stack-local and
    // rebuilt for each row.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRows; ++i) {
        Mitglied m;
        fill(m, verein, i);
        controller.save(ctx, &m);
    }
    double insert = seconds(start);
    MitgliedersucheSearchModel model;
    model.setVerein(verein);
    // Starts far above any real duration, so the first round's time always replaces it and the
    // minimum of the rounds remains.
    double search = 1e9;
    for (int round = 0; round < kSearchRounds; ++round) {
        start = std::chrono::steady_clock::now();
        std::vector<Mitglied *> found = controller.search(ctx, &model);
        search = std::min(search, seconds(start));
        // A wrong count is only printed, so the timings are still reported.
        if (found.size() != std::size_t(kRows))
            std::fprintf(stderr, "search found %zu rows\n", found.size());
        // The search hands back heap objects that this loop deletes after every round.
        for (Mitglied *m : found)
            delete m;
    }
    return {insert, search};
}

// The same statements through the plain client library, escaping included.
std::pair<double, double> plainPath(mysqlpp::Connection &c, qlonglong verein)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRows; ++i) {
        Mitglied m;
        fill(m, verein, i);
        mysqlpp::Query q = c.query();
        // mysqlpp::quote quotes and escapes the string streamed right after it; verein is a number
        // and goes in unquoted.
        q << "INSERT INTO Mitglied set create_tist = NOW(),mut_tist = NOW(),vorname = " << mysqlpp::quote
          << m.getVorname().toStdString() << ",nachname = " << mysqlpp::quote << m.getNachname().toStdString()
          << ",ort = " << mysqlpp::quote << m.getOrt().toStdString() << ",verein = " << verein
          << ",mitgliedsNummerKomplett = " << mysqlpp::quote << m.getMitgliedsNummerKomplett().toStdString()
          << ",datumEintritt = " << mysqlpp::quote << m.getDatumEintritt().toString(Qt::ISODate).toStdString();
        q.execute();
    }
    double insert = seconds(start);
    double search = 1e9;
    for (int round = 0; round < kSearchRounds; ++round) {
        start = std::chrono::steady_clock::now();
        std::size_t rows = 0, fields = 0;
        {
            // Fetching and releasing the rows, as the controller does.
            mysqlpp::Query q = c.query();
            q << "SELECT * FROM Mitglied mitglied WHERE mitglied.verein = " << verein;
            mysqlpp::StoreQueryResult r = q.store();
            rows = r.num_rows();
            // Summing row sizes walks every stored row, so the fetch cost is paid as in the
            // controller path and not just the row count.
            for (const mysqlpp::Row &row : r)
                fields += row.size();
        }
        search = std::min(search, seconds(start));
        if (rows != std::size_t(kRows) || fields == 0)
            std::fprintf(stderr, "plain search found %zu rows\n", rows);
    }
    return {insert, search};
}

} // namespace

int main()
{
    platform::initialiseProcess();
    std::unique_ptr<mysqlpp::Connection> plain = TestDatabase::connectRoot();
    // Strict mode on the plain session, so a bad value fails the statement instead of being stored
    // altered.
    run(*plain, "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,"
                "ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'");
    std::printf("%d Mitglied rows: controller path / plain client library\n", kRows);
    // Each round takes two club numbers, plain first: 900000 and 900001 with the log off, 900002
    // and 900003 with it on. That is exactly the range the DELETE below clears.
    qlonglong verein = 900000;
    // A database kept from an earlier run holds these clubs' members already.
    run(*plain, "DELETE FROM Mitglied WHERE verein BETWEEN 900000 AND 900003");
    for (bool logOn : {false, true}) {
        // Turning the log on also sets queryType to 1901; turning it off changes only toDB.
        run(*plain, std::string("UPDATE QueryLogSettings SET toDB = ") + (logOn ? "TRUE, queryType = 1901" : "FALSE"));
        std::unique_ptr<DatabaseContext> ctx = openContext();
        std::pair<double, double> base = plainPath(*plain, verein++);
        std::pair<double, double> ours = controllerPath(ctx.get(), verein++);
        // Ratios are controller over plain: 3.0 s against 1.5 s prints 2.00x.
        std::printf("query log %-3s  save: %7.3f s / %7.3f s = %5.2fx   search: %6.3f s / %6.3f s = %5.2fx\n",
                    logOn ? "on" : "off", ours.first, base.first, ours.first / base.first, ours.second, base.second,
                    ours.second / base.second);
    }
    return 0;
}
