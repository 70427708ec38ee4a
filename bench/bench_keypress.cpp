// The keypress of live judging: one EinzelWertung changed and saved (an UPDATE of its row) under
// the seeded query-log settings, which add a QueryLog row to every write. Beside it the plain
// client sends the same UPDATE and the same log row INSERT, texts and all, over the same
// connection: both meet the same server thread, so a connection the machine happens to serve
// slowly weighs on both alike.
//   bench_keypress                      1,000 saves of each, interleaved: p50 and p99
//   bench_keypress --callgrind ours|plain N
//                                       N saves of one variant with callgrind's instrumentation on
//                                       around the loop only (see scripts/bench.sh)
#include "BenchSupport.h"
#include "DatabaseContext.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "Process.h"
#include "Session.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

const char *const kProgram = "bench_keypress";
const char *const kPlainName = "same UPDATE + same QueryLog INSERT";

int score(int i)
{
    return 1 + (i % 20 + 20) % 20;
}

// The plain client's row: what it read once and sends back with every keypress.
struct PlainRow
{
    std::string id;
    std::string created;
    std::string wertung;
    std::string juror;
};

PlainRow readRow(mysqlpp::Connection &c, qlonglong id)
{
    mysqlpp::Query q = c.query();
    q << "SELECT id, DATE_FORMAT(create_tist, '%Y-%m-%dT%H:%i:%s'), wertung, juror FROM EinzelWertung WHERE id = "
      << id;
    const mysqlpp::Row row = q.store().at(0);
    return {row[0].c_str(), row[1].c_str(), row[2].c_str(), row[3].c_str()};
}

qlonglong newRow(mysqlpp::Connection &c, int wertung, int juror)
{
    mysqlpp::Query q = c.query();
    q << "INSERT INTO EinzelWertung SET create_tist = NOW(), mut_tist = NOW(), wertung = " << wertung
      << ", juror = " << juror << ", bewertung = 0";
    return qlonglong(q.execute().insert_id());
}

class Keypress
{
public:
    Keypress()
        : ctx(bench::openContext()), plain(bench::plainConnection()),
          sessionId(std::to_string(ctx->getSession()->getId()))
    {
        ours.reset(controller.findById(ctx.get(), newRow(*plain, 710001, 720001)));
        plainRow = readRow(*plain, newRow(*plain, 710002, 720002));
        updateType = bench::queryTypeId(*plain, "UPDATE");
    }

    void saveOurs(int i)
    {
        ours->setBewertung(score(i));
        controller.save(ctx.get(), ours.get());
    }

    void savePlain(int i)
    {
        savePlainRow(plainRow, i);
    }

    // Both variants once under the server's general log: same texts, or the program stops.
    void checkTexts()
    {
        const PlainRow oursAsPlain = readRow(*plain, ours->getId());
        std::vector<std::string> sent;
        {
            bench::StatementCapture capture;
            saveOurs(0);
            savePlainRow(oursAsPlain, 0);
            sent = capture.statementsOf(ctx->getConnection()->thread_id());
        }
        if (sent.size() != 4)
            throw std::runtime_error("a save should send two statements");
        for (std::size_t k = 0; k < 2; ++k)
            bench::expectSameText("one EinzelWertung save", sent[k], sent[k + 2]);
    }

private:
    void savePlainRow(const PlainRow &row, int i)
    {
        const std::string now = bench::plainNow();
        const std::string update = "UPDATE EinzelWertung set create_tist = \"" + row.created + "\",mut_tist = \"" + now
                                   + "\",wertung = " + row.wertung + ",juror = " + row.juror
                                   + ",bewertung = " + std::to_string(score(i)) + " WHERE id = " + row.id;
        mysqlpp::Query q = ctx->getConnection()->query();
        const mysqlpp::SimpleResult result = q.execute(update.data(), update.size());
        const std::string log = bench::plainQueryLogInsert(now, sessionId, result.rows(), update, updateType,
                                                           "EinzelWertung", "EinzelWertungController");
        q.execute(log.data(), log.size());
    }

    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<mysqlpp::Connection> plain;
    EinzelWertungController controller;
    std::unique_ptr<EinzelWertung> ours;
    PlainRow plainRow;
    std::string sessionId;
    std::string updateType;
};

void timed()
{
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    settings.seed("QueryLogSettings");
    Keypress keypress;
    keypress.checkTexts();
    const bench::PairTiming timing = bench::interleave(
        1000, 50, 50, [&](int i) { keypress.saveOurs(i); }, [&](int i) { keypress.savePlain(i); });
    bench::report(kProgram, "EinzelWertung save, seeded query log", kPlainName, timing);
}

void underCallgrind(bool ours, int n)
{
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    settings.seed("QueryLogSettings");
    Keypress keypress;
    // Warm: every lazy table and cache of both paths is built before the count starts.
    for (int i = 0; i < 20; ++i)
        ours ? keypress.saveOurs(i) : keypress.savePlain(i);
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < n; ++i)
        ours ? keypress.saveOurs(i) : keypress.savePlain(i);
    CALLGRIND_STOP_INSTRUMENTATION;
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    if (argc == 4 && std::strcmp(argv[1], "--callgrind") == 0)
        return bench::run(kProgram, [&] { underCallgrind(std::strcmp(argv[2], "ours") == 0, std::atoi(argv[3])); });
    return bench::run(kProgram, timed);
}
