// The result computation of a competition with 1,000 participants in 4 categories and 6,000 scored
// pictures: the four kinds of result deleted and written anew and every picture's acceptance
// saved, in one transaction. Beside it the plain client sends the same statements over the same
// connection in one transaction: the texts ours sent (read from the server's general log) again,
// where each DELETE takes the id that the plain client's own reading of the same SELECT gave, so
// that each variant deletes the rows the other wrote. Once with the query log off, once seeded.
#include "BenchSupport.h"
#include "DatabaseContext.h"
#include "ErgebnisHelper.h"
#include "Process.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <deque>
#include <map>
#include <regex>
#include <stdexcept>

namespace {

const char *const kProgram = "bench_results";
const char *const kNummer = "bench-ergebnisse";
// 1,000 participants with 6 pictures each give the 6,000 scored pictures.
constexpr int kTeilnehmer = 1000;
constexpr int kBilderJe = 6;
constexpr int kVereine = 50;

std::string n(qlonglong value)
{
    return std::to_string(value);
}

// Returns the auto-increment id of the row the statement inserted; only single-row INSERTs call
// it.
qlonglong insert(mysqlpp::Connection &c, const std::string &statement)
{
    mysqlpp::Query q = c.query();
    return qlonglong(q.execute(statement.data(), statement.size()).insert_id());
}

// Looks up a code value's id by its type name and value name; at(0) throws when no such code
// exists.
qlonglong codeId(mysqlpp::Connection &c, const std::string &type, const std::string &name)
{
    mysqlpp::Query q = c.query();
    q << "SELECT v.id FROM CodeValue v JOIN CodeType t ON t.id = v.type WHERE t.name = '" << type
      << "' AND v.name = '" << name << "'";
    return qlonglong(q.store().at(0).at(0));
}

// Rows of the statements that many: one INSERT of many rows.
void inserts(mysqlpp::Connection &c, const std::string &head, const std::vector<std::string> &rows)
{
    // Sends at most 1,000 rows per statement: 6,000 pictures become six INSERTs and 1,000 members
    // one; head must end where the first row's text follows.
    for (std::size_t from = 0; from < rows.size(); from += 1000) {
        std::string statement = head;
        for (std::size_t i = from; i < rows.size() && i < from + 1000; ++i)
            statement += (i == from ? "" : ",") + rows[i];
        bench::exec(c, statement);
    }
}

// The competition and what it is computed from; an earlier run's rows go first.
qlonglong legeWettbewerbAn(mysqlpp::Connection &c)
{
    // Removes an earlier run's rows, each table before the rows it points at; members go through
    // their participations before those are deleted, since the join would find nothing afterwards.
    const std::string alt = "(SELECT id FROM Wettbewerb WHERE nummer = '" + std::string(kNummer) + "')";
    for (const char *table : {"TeilnehmerWertung", "TeilnehmerKombinationsWertung", "VereinsWertung",
                              "VereinsKombinationsWertung", "Sparte"})
        bench::exec(c, std::string("DELETE FROM ") + table + " WHERE wettbewerb IN " + alt);
    bench::exec(c, "DELETE b FROM Bild b JOIN WettbewerbsTeilnahme t ON t.id = b.wettbewerbsTeilnahme WHERE "
                   "t.wettbewerb IN " + alt);
    bench::exec(c, "DELETE m FROM Mitglied m JOIN WettbewerbsTeilnahme t ON t.mitglied = m.id WHERE t.wettbewerb IN " + alt);
    bench::exec(c, "DELETE FROM WettbewerbsTeilnahme WHERE wettbewerb IN " + alt);
    bench::exec(c, "DELETE FROM Verein WHERE name LIKE 'bench ergebnisse %'");
    bench::exec(c, "DELETE FROM Wettbewerb WHERE nummer = '" + std::string(kNummer) + "'");

    const qlonglong ja = codeId(c, "Jugend", "Ja"), nein = codeId(c, "Jugend", "Nein");
    std::vector<qlonglong> vereine;
    // Fifty clubs named so the LIKE above finds them on the next run.
    for (int v = 0; v < kVereine; ++v)
        vereine.push_back(insert(c, "INSERT INTO Verein (name) VALUES ('bench ergebnisse " + n(v) + "')"));
    const qlonglong w = insert(c, "INSERT INTO Wettbewerb (verein, berechtigterVerein, name, nummer, status, "
                                  "anzahlBilderFuerWertung, anzahlSpartenFuerKombination, anzahlTeilnehmerFuerVereinsW, "
                                  "anteilAnnahmenGewuenscht, jugendAb) VALUES (" + n(vereine[0]) + ", " + n(vereine[0]) +
                                  ", 'Bench', '" + kNummer + "', " + n(codeId(c, "WettbewerbsStatus", "WERTUNG_LAEUFT")) +
                                  ", 4, 2, 5, 30, '2000-01-01')");
    std::vector<qlonglong> sparten;
    for (const char *modus : {"ERWACHSENE_UND_JUGEND", "ERWACHSENE_UND_JUGEND", "JUGEND_ALS_ERWACHSENE", "NUR_ERWACHSENE"})
        sparten.push_back(insert(c, "INSERT INTO Sparte (wettbewerb, name, durchgangsModus, inKombinationVerwendet) "
                                    "VALUES (" + n(w) + ", 'Sparte " + n(qlonglong(sparten.size())) + "', " +
                                    n(codeId(c, "DurchgangsModus", modus)) + ", TRUE)"));
    // Inserts and deletes a throwaway member only to learn the next id, so the 1,000 members can
    // take explicit ids from ersterMitglied + 1 and participations can name them without reading
    // ids back.
    const qlonglong ersterMitglied = insert(c, "INSERT INTO Mitglied (vorname) VALUES ('bench')");
    bench::exec(c, "DELETE FROM Mitglied WHERE id = " + n(ersterMitglied));
    std::vector<std::string> mitglieder, teilnahmen, bilder;
    for (int i = 0; i < kTeilnehmer; ++i) {
        // Every fifth participant, 200 in all, is young: youth code Ja and born 2005.
        const bool jung = i % 5 == 0;
        mitglieder.push_back("(" + n(ersterMitglied + 1 + i) + ", " + n(vereine[std::size_t(i % kVereine)]) + ", 'V" +
                             n(i) + "', 'N" + n(i) + "', '" + n(i) + "', " + n(jung ? ja : nein) + ", '" +
                             (jung ? "2005-05-05" : "1970-01-01") + "')");
    }
    inserts(c, "INSERT INTO Mitglied (id, verein, vorname, nachname, mitgliedsNummerKomplett, jugend, datumGeburt) VALUES ",
            mitglieder);
    // The same id trick for participations, which then use ids from ersteTeilnahme + 1.
    const qlonglong ersteTeilnahme = insert(c, "INSERT INTO WettbewerbsTeilnahme (wettbewerb) VALUES (NULL)");
    bench::exec(c, "DELETE FROM WettbewerbsTeilnahme WHERE id = " + n(ersteTeilnahme));
    for (int i = 0; i < kTeilnehmer; ++i)
        teilnahmen.push_back("(" + n(ersteTeilnahme + 1 + i) + ", " + n(ersterMitglied + 1 + i) + ", " + n(w) + ")");
    inserts(c, "INSERT INTO WettbewerbsTeilnahme (id, mitglied, wettbewerb) VALUES ", teilnahmen);
    for (int i = 0; i < kTeilnehmer; ++i)
        for (int k = 0; k < kBilderJe; ++k)
            bilder.push_back("(" + n(ersteTeilnahme + 1 + i) + ", " + n(sparten[std::size_t((i + k) % 4)]) + ", 'Bild " +
                             n(i) + "-" + n(k) + "', " + n(5 + (i * 7 + k * 13) % 26) + ", TRUE)");
    inserts(c, "INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, bewertung, gueltig) VALUES ", bilder);
    return w;
}

// What the plain client sends for one computation: ours' statements, each DELETE by id with the
// id its own reading of the preceding SELECT on that table gave.
class Wiederholung
{
public:
    explicit Wiederholung(std::vector<std::string> statements) : statements(std::move(statements)) {}

    void run(mysqlpp::Connection &c) const
    {
        // Captures the table named right after FROM.
        static const std::regex select(R"(^SELECT .* FROM (\w+) )");
        static const std::regex remove(R"(^DELETE FROM (\w+) WHERE id = \d+$)");
        std::map<std::string, std::deque<std::string>> ids;
        for (const std::string &statement : statements) {
            std::smatch m;
            // A DELETE by id is replayed with the oldest unused id that this connection's latest
            // plain SELECT on that table returned; running out of ids throws.
            if (std::regex_search(statement, m, remove)) {
                std::deque<std::string> &frei = ids[m[1]];
                if (frei.empty())
                    throw std::runtime_error("the plain variant has no row left to delete in " + m[1].str());
                bench::exec(c, "DELETE FROM " + m[1].str() + " WHERE id = " + frei.front());
                frei.pop_front();
            } else if (statement.rfind("SELECT", 0) == 0) {
                mysqlpp::Query q = c.query();
                q.write(statement.data(), std::streamsize(statement.size()));
                const mysqlpp::StoreQueryResult rows = q.store();
                // Only single-table SELECTs with no JOIN and no comma after FROM refill the queue,
                // taking each row's first column as its id; clear makes the newest read replace
                // the older one.
                if (std::regex_search(statement, m, select) && statement.find(" JOIN ") == std::string::npos &&
                    statement.find(',', statement.find(" FROM ")) == std::string::npos) {
                    std::deque<std::string> &gelesen = ids[m[1]];
                    gelesen.clear();
                    for (const mysqlpp::Row &row : rows)
                        gelesen.push_back(row.at(0).c_str());
                }
            } else {
                // BEGIN, COMMIT, INSERTs and UPDATEs go out verbatim.
                bench::exec(c, statement);
            }
        }
    }

private:
    std::vector<std::string> statements;
};

void timed()
{
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    std::unique_ptr<mysqlpp::Connection> plain = bench::plainConnection();
    // The competition is built once over a separate plain connection and shared by both passes.
    const qlonglong wettbewerbId = legeWettbewerbAn(*plain);
    for (bool logged : {false, true}) {
        if (logged)
            settings.seed("QueryLogSettings");
        else
            settings.empty("QueryLogSettings");
        // The context reads the log settings when it opens.
        std::unique_ptr<DatabaseContext> ctx = bench::openContext();
        std::unique_ptr<Wettbewerb> w(WettbewerbController().findById(ctx.get(), wettbewerbId, true));
        // A first computation leaves the rows that every later one deletes.
        ErgebnisHelper::berechneUndSchreibeErgebnisse(ctx.get(), w.get());
        std::vector<std::string> sent;
        {
            // The capture ends with this block, before the transaction check, and keeps only
            // statements from the context's own connection thread.
            bench::StatementCapture capture;
            ErgebnisHelper::berechneUndSchreibeErgebnisse(ctx.get(), w.get());
            sent = capture.statementsOf(ctx->getConnection()->thread_id());
        }
        if (sent.empty() || sent.front() != "BEGIN" || sent.back() != "COMMIT")
            throw std::runtime_error("the computation should run in one transaction");
        const Wiederholung wiederholung(sent);
        // The plain replay runs over the context's own connection, so both variants share one
        // session and one transaction setting.
        const bench::PairTiming timing = bench::interleave(
            4, 1, 1, [&](int) { ErgebnisHelper::berechneUndSchreibeErgebnisse(ctx.get(), w.get()); },
            [&](int) { wiederholung.run(*ctx->getConnection()); });
        bench::report(kProgram,
                      logged ? "results of 6,000 pictures, seeded query log" : "results of 6,000 pictures, no query log",
                      "same " + std::to_string(sent.size()) + " statements, one transaction", timing);
    }
}

} // namespace

int main()
{
    platform::initialiseProcess();
    return bench::run(kProgram, timed);
}
