// The member administration's search of 10,000 members into the member list (offscreen), beside
// the plain client sending the same SELECT and reading every field; and the renumbering of a
// club of 2,000 members, beside the plain client sending the same statements in one transaction.
#include "BenchSupport.h"
#include "DatabaseContext.h"
#include "Mitglied.h"
#include "Mitgliederliste.h"
#include "Mitgliedersuche.h"
#include "MitgliedsnummernManager.h"
#include "Process.h"
#include "Verein.h"
#include "VereinController.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <memory>
#include <stdexcept>

namespace {

const char *const kProgram = "bench_mitgliederliste";
constexpr int kSearchRows = 10000;
constexpr int kClubRows = 2000;

std::string n(long long value)
{
    return std::to_string(value);
}

// Members of a club of this program's own; rows of an earlier run are removed first.
long long club(mysqlpp::Connection &c, const std::string &name, const std::string &nummer, int members)
{
    // Members are found through their club's name, so they are deleted before the club itself; a
    // rerun then starts from an empty club.
    bench::exec(c, "DELETE m FROM Mitglied m JOIN Verein v ON v.id = m.verein WHERE v.name = '" + name + "'");
    bench::exec(c, "DELETE FROM Verein WHERE name = '" + name + "'");
    mysqlpp::Query q = c.query();
    // insert_id() returns the new club's id, which every member row below refers to.
    const long long id = q.execute("INSERT INTO Verein (name, vereinsNummerLokal, vereinsNummerKomplett) VALUES ('" +
                                   name + "', '" + nummer + "', '" + nummer + "')")
                             .insert_id();
    // Members go in batches of up to 1000 rows per INSERT: 2,000 members take two statements (rows
    // 0–999 and 1000–1999), 10,000 take ten.
    for (int from = 0; from < members; from += 1000) {
        std::string insert = "INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein, "
                             "mitgliedsNummerKomplett, mitgliedsNummerSchluessel, vorname, nachname, ort, "
                             "datumGeburt, beitragBezahltBis, jugend) VALUES ";
        for (int i = from; i < std::min(members, from + 1000); ++i) {
            // Numbers start at 1000, so for club "A1" member 0 gets "1000" in the club, "A1N1000"
            // as complete number and "A11000" as key.
            const std::string nr = n(1000 + i);
            // The comma goes before every row but the first of a batch. The surname text reaches
            // the server as Nach\"name, which it stores with a double quote.
            insert += std::string(i == from ? "" : ",") + "(" + n(id) + ", 1104, '" + nr + "', '" + nummer + "N" + nr +
                      "', '" + nummer + nr + "', 'Vorname " + n(i % 97) + "', 'Nach\\\"name " + n(i % 1013) +
                      "', 'Graz', '1970-03-05', '2030-12-31', 802)";
        }
        bench::exec(c, insert);
    }
    return id;
}

void timed()
{
    // Both settings are seeded, so the query log is active for the search and the renumbering
    // alike.
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    settings.seed("QueryLogSettings");
    std::unique_ptr<mysqlpp::Connection> plain = bench::plainConnection();
    club(*plain, "Bench Suche", "Q9", kSearchRows);
    std::unique_ptr<DatabaseContext> ctx = bench::openContext();

    // The search: the form's SELECT, the rows into the list (one reset, sorted by name).
    {
        Mitgliedersuche suche(ctx.get(), nullptr);
        Mitgliederliste liste(ctx.get());
        // The list is filled only through this signal, so after each search its row count shows
        // what the search delivered.
        QObject::connect(&suche, &Mitgliedersuche::sucheErfolgreich, &liste, &Mitgliederliste::setzeMitgliederliste);
        // The number field gets the search club's number "Q9", the start of each of its members'
        // complete numbers.
        suche.findChild<QLineEdit *>(QStringLiteral("mitgliedsNummerKomplett"))->setText(QStringLiteral("Q9"));
        suche.findChild<QCheckBox *>(QStringLiteral("ausgetreteneAusblenden"))->setChecked(false);
        std::string text;
        {
            bench::StatementCapture capture;
            suche.suche();
            const std::vector<std::string> sent = capture.statementsOf(ctx->getConnection()->thread_id());
            // rfind with position 0 is a prefix test. Of the statements the search sends, only the
            // last one starting with SELECT is kept for the plain side.
            for (const std::string &s : sent)
                if (s.rfind("SELECT", 0) == 0)
                    text = s;
        }
        // An empty capture or a short list stops the program before any timing.
        if (liste.getRowCount() != kSearchRows || text.empty())
            throw std::runtime_error("the search should list every member of the club");
        const bench::PairTiming timing = bench::interleave(
            10, 1, 1,
            [&](int) {
                suche.suche();
                if (liste.getRowCount() != kSearchRows)
                    throw std::runtime_error("the search missed rows");
            },
            [&](int) {
                mysqlpp::Query q = plain->query();
                // The plain side sends the captured SELECT over its own connection, not the
                // context's.
                q.write(text.data(), std::streamsize(text.size()));
                const mysqlpp::StoreQueryResult result = q.store();
                std::size_t bytes = 0;
                // Every field's length is summed, so each value is read. A result whose fields are
                // all empty fails the check below.
                for (const mysqlpp::Row &row : result)
                    for (std::size_t f = 0; f < row.size(); ++f)
                        bytes += row[f].length();
                if (result.num_rows() != std::size_t(kSearchRows) || bytes == 0)
                    throw std::runtime_error("the plain search missed rows");
            });
        bench::report(kProgram, "search 10,000 members into the list", "same SELECT, rows fetched", timing);
    }

    // The renumbering: ours on one club, the captured statements of the same walk on another, each
    // switching between two club numbers so that every statement changes its row.
    const long long unserer = club(*plain, "Bench Nummern A", "A1", kClubRows);
    const long long andere = club(*plain, "Bench Nummern B", "B1", kClubRows);
    VereinController vereine;
    // Loads the club, sets its complete number, saves it, then lets the manager rewrite the
    // members' numbers from that club.
    const auto neuNummeriert = [&](long long id, const QString &nummer) {
        std::unique_ptr<Verein> v(vereine.findById(ctx.get(), id, true));
        v->setVereinsNummerKomplett(nummer);
        vereine.save(ctx.get(), v.get());
        MitgliedsnummernManager::aktualisiereVereinsMitglieder(ctx.get(), v.get());
    };
    // The club starts as "B1". Walk 0 renumbers it to "B2" and walk 1 back to "B1", leaving it
    // where it began, so the replay can alternate the walks.
    std::vector<std::string> walks[2];
    for (int k = 0; k < 2; ++k) {
        bench::StatementCapture capture;
        neuNummeriert(andere, k ? QStringLiteral("B1") : QStringLiteral("B2"));
        // BEGIN and COMMIT are dropped because the replay wraps the whole walk in one transaction
        // of its own.
        for (const std::string &s : capture.statementsOf(ctx->getConnection()->thread_id()))
            if (s != "BEGIN" && s != "COMMIT")
                walks[k].push_back(s);
    }
    // Fewer statements than members means some member kept its old number.
    if (walks[0].size() < std::size_t(kClubRows))
        throw std::runtime_error("the walk should update every member");
    const bench::PairTiming timing = bench::interleave(
        6, 1, 1, [&](int i) { neuNummeriert(unserer, (i & 1) ? QStringLiteral("A1") : QStringLiteral("A2")); },
        [&](int i) {
            bench::exec(*plain, "BEGIN");
            for (const std::string &s : walks[(i & 1) ? 1 : 0])
                bench::replay(*plain, s);
            bench::exec(*plain, "COMMIT");
        });
    bench::report(kProgram, "renumber a club of 2,000 members", "same statements, one transaction", timing);
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return bench::run(kProgram, timed);
}
