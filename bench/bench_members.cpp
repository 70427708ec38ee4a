// 10,000 new members through MitgliedController::save, under the seeded query-log settings (every
// INSERT adds a QueryLog row) and with no query log, then a search of one club's 10,000 members;
// beside each the plain client sending the same texts (and the same log row where ours writes one)
// over the context's own connection, so both meet the same server thread.
#include "BenchSupport.h"
#include "DatabaseContext.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliedersucheSearchModel.h"
#include "Process.h"
#include "Session.h"

#include <QDate>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace {

const char *const kProgram = "bench_members";
constexpr int kRows = 10000;
// Clubs of this program's own members; rows of an earlier run are removed first.
constexpr qlonglong kCheckClub = 910000;
constexpr qlonglong kFirstClub = 910001;
constexpr int kLogWidth = 255;

QDate joined(int i)
{
    return QDate(2001, 1, 1).addDays(i % 3000);
}

void fill(Mitglied &m, qlonglong verein, int i)
{
    m.setVorname(QStringLiteral("Vorname %1").arg(i));
    m.setNachname(QStringLiteral("Nach\"name %1").arg(i));
    m.setOrt(QStringLiteral("Graz"));
    m.setVerein(verein);
    m.setMitgliedsNummerKomplett(QStringLiteral("%1-%2").arg(verein).arg(i));
    m.setDatumEintritt(joined(i));
}

std::string plainDate(int i)
{
    using namespace std::chrono;
    const year_month_day day{sys_days{year{2001} / January / 1} + days{i % 3000}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
    return text;
}

class Members
{
public:
    Members() : ctx(bench::openContext()), plain(bench::plainConnection())
    {
        bench::exec(*plain, "DELETE FROM Mitglied WHERE verein BETWEEN " + std::to_string(kCheckClub) + " AND "
                                + std::to_string(kFirstClub + 9));
        sessionId = std::to_string(ctx->getSession()->getId());
        insertType = bench::queryTypeId(*plain, "INSERT");
    }

    void saveOurs(qlonglong verein, int i)
    {
        Mitglied m;
        fill(m, verein, i);
        controller.save(ctx.get(), &m);
    }

    // What a hand-written client sends for the same member: every column named, NULL where unset.
    void savePlain(qlonglong verein, int i, bool logRow)
    {
        const std::string now = bench::plainNow();
        const std::string v = std::to_string(verein);
        const std::string n = std::to_string(i);
        const std::string insert =
            "INSERT INTO Mitglied set create_tist = \"" + now + "\",mut_tist = \"" + now
            + "\",datumGeburt = NULL,anrede = NULL,titel = NULL,vorname = " + bench::plainQuoted("Vorname " + n)
            + ",nachname = " + bench::plainQuoted("Nach\"name " + n)
            + ",email = NULL,homepage = NULL,skype = NULL,telefon = NULL,mobil = NULL,strasse = NULL,plz = NULL,ort = "
            + bench::plainQuoted("Graz") + ",staat = NULL,verein = " + v
            + ",mitgliedsArt = NULL,mitgliedsNummerImVerein = NULL,mitgliedsNummerKomplett = "
            + bench::plainQuoted(v + "-" + n) + ",mitgliedsNummerSchluessel = NULL,jugend = NULL,datumEintritt = \""
            + plainDate(i) + "\",datumAustritt = NULL,beitragBezahltBis = NULL,hoechsterTitel = NULL";
        mysqlpp::Query q = ctx->getConnection()->query();
        const mysqlpp::SimpleResult result = q.execute(insert.data(), insert.size());
        if (!logRow)
            return;
        // The statement is ASCII: its first 255 bytes are its first 255 characters.
        const std::string log = bench::plainQueryLogInsert(now, sessionId, result.rows(), insert.substr(0, kLogWidth),
                                                           insertType, "Mitglied", "MitgliedController");
        q.execute(log.data(), log.size());
    }

    // Both variants once under the server's general log: same texts, or the program stops.
    void checkSaveTexts(bool logRow)
    {
        std::vector<std::string> sent;
        {
            bench::StatementCapture capture;
            saveOurs(kCheckClub, 0);
            savePlain(kCheckClub, 0, logRow);
            sent = capture.statementsOf(ctx->getConnection()->thread_id());
        }
        const std::size_t statements = logRow ? 2 : 1;
        if (sent.size() != 2 * statements)
            throw std::runtime_error("a member's save should send " + std::to_string(statements) + " statements");
        for (std::size_t k = 0; k < statements; ++k)
            bench::expectSameText("one Mitglied save", sent[k], sent[k + statements]);
    }

    std::size_t searchOurs(qlonglong verein)
    {
        MitgliedersucheSearchModel model;
        model.setVerein(verein);
        std::vector<Mitglied *> rows = controller.search(ctx.get(), &model);
        for (Mitglied *m : rows)
            delete m;
        return rows.size();
    }

    // The text of ours' search, to send it as it is.
    std::string searchText(qlonglong verein)
    {
        bench::StatementCapture capture;
        searchOurs(verein);
        const std::vector<std::string> sent = capture.statementsOf(ctx->getConnection()->thread_id());
        if (sent.size() != 1)
            throw std::runtime_error("a search should send one statement");
        return sent.front();
    }

    // Fetches the rows and reads every field once.
    std::size_t searchPlain(const std::string &statement) { return bench::fetchAll(*ctx->getConnection(), statement); }

private:
    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<mysqlpp::Connection> plain;
    MitgliedController controller;
    std::string sessionId;
    std::string insertType;
};

void timed()
{
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    qlonglong club = kFirstClub;
    for (bool logged : {true, false}) {
        if (logged)
            settings.seed("QueryLogSettings");
        else
            settings.empty("QueryLogSettings");
        // The context reads the log settings when it opens.
        Members members;
        members.checkSaveTexts(logged);
        const qlonglong oursClub = club++, plainClub = club++;
        const bench::PairTiming saves = bench::interleave(
            kRows, 500, 20, [&](int i) { members.saveOurs(i < 0 ? kCheckClub : oursClub, i); },
            [&](int i) { members.savePlain(i < 0 ? kCheckClub : plainClub, i, logged); });
        bench::report(kProgram, logged ? "Mitglied save (INSERT), seeded query log" : "Mitglied save (INSERT), no query log",
                      logged ? "same INSERT + same QueryLog INSERT" : "same INSERT", saves);
        if (!logged)
            continue;
        const std::string text = members.searchText(oursClub);
        const bench::PairTiming search = bench::interleave(
            10, 1, 1,
            [&](int) {
                if (members.searchOurs(oursClub) != std::size_t(kRows))
                    throw std::runtime_error("the search missed rows");
            },
            [&](int) {
                if (members.searchPlain(text) != std::size_t(kRows))
                    throw std::runtime_error("the plain search missed rows");
            });
        bench::report(kProgram, "search 10,000 Mitglied rows", "same SELECT, rows fetched", search);
    }
}

} // namespace

int main()
{
    platform::initialiseProcess();
    return bench::run(kProgram, timed);
}
