// Opening and closing a context (the login's work: data-model check, session row, user, every code
// list, both log configurations, the permission mode) under the seeded log settings, beside the
// plain client connecting, sending the very statements the context sent (taken from the server's
// general log) and fetching their rows.
#include "BenchSupport.h"
#include "DatabaseContext.h"
#include "Process.h"

#include <cstdio>
#include <stdexcept>

namespace {

const char *const kProgram = "bench_context";

void timed()
{
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    settings.seed("QueryLogSettings");

    std::vector<std::string> statements;
    {
        bench::StatementCapture capture;
        unsigned long threadId = 0;
        {
            auto ctx = bench::openContext();
            threadId = ctx->getConnection()->thread_id();
        }
        statements = capture.statementsOf(threadId);
    }
    if (statements.size() < 10)
        throw std::runtime_error("a context sent only " + std::to_string(statements.size()) + " statements");

    const bench::PairTiming timing = bench::interleave(
        100, 10, 3, [](int) { bench::openContext(); },
        [&](int) {
            auto c = bench::plainConnection();
            for (const std::string &statement : statements)
                bench::replay(*c, statement);
            c->disconnect();
        });
    bench::report(kProgram, "open + close a context, seeded logs",
                  "connect + the same " + std::to_string(statements.size()) + " statements", timing);
}

} // namespace

int main()
{
    platform::initialiseProcess();
    return bench::run(kProgram, timed);
}
