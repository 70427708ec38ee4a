// A juror's key press in live judging, end to end: the keypad signal reaches the real judging
// dialog, which stores the juror's single score and, with the third juror's score, the total of
// the score row and of the picture, committed together; the log settings as seeded. Beside it
// the plain client sends one single-row UPDATE over a connection of its own.
//   bench_live_judging      1,000 key presses, every third one completing a picture: p50 and p99
#include "BenchRound.h"
#include "BenchSupport.h"
#include "BilderCache.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "FakeKeyboardManager.h"
#include "Process.h"
#include "VollbildWertungsDialog.h"
#include "WertungsHelper.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

const char *const kProgram = "bench_live_judging";
constexpr int kDruecke = 1000;
constexpr int kJuroren = 3;
constexpr int kBilder = kDruecke / kJuroren + 2;

std::string n(qlonglong value)
{
    return std::to_string(value);
}

double seitMikros(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void timed()
{
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    settings.seed("QueryLogSettings");
    std::unique_ptr<mysqlpp::Connection> plain = bench::plainConnection();
    bench::BenchRound daten(*plain, "BENCH-LIVE", kJuroren, std::vector<qlonglong>(kBilder, 0));
    // The target of the plain UPDATE: a score row of no round.
    const qlonglong ziel =
        bench::insert(*plain, "INSERT INTO Wertung (durchgang, positionImDurchgang, bewertung) VALUES (NULL, 0, 0)");

    std::unique_ptr<DatabaseContext> ctx = bench::openContext();
    const qlonglong geraete[kJuroren] = {7001, 7002, 7003};
    for (int j = 0; j < kJuroren; ++j)
        ctx->assignKeyboard(daten.juroren[j], geraete[j]);
    std::unique_ptr<Wettbewerb> wettbewerb(WettbewerbController().findById(ctx.get(), daten.wettbewerb));
    std::unique_ptr<Durchgang> durchgang(DurchgangController().findById(ctx.get(), daten.durchgang));
    WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), durchgang.get());

    FakeKeyboardManager tastaturen;
    BilderCache cache(ctx.get());
    auto *dialog = new VollbildWertungsDialog(ctx.get(), nullptr, &cache, nullptr, durchgang.get(), &tastaturen);
    dialog->setup();

    auto stumm = std::make_unique<bench::QuietStdout>();
    bench::PairTiming timing;
    const auto druecke = [&](int i) {
        const auto start = std::chrono::steady_clock::now();
        tastaturen.press(geraete[i % kJuroren], 1 + (i * 7) % 10);
        timing.ours.micros.push_back(seitMikros(start));
        // The operator confirms a complete picture: outside the measured key press.
        if (i % kJuroren == kJuroren - 1)
            QMetaObject::invokeMethod(dialog, "bewertungBestaetigen");
    };
    const auto update = [&](int i) {
        const std::string statement = "UPDATE Wertung SET bewertung = " + n(i % 30) + " WHERE id = " + n(ziel);
        const auto start = std::chrono::steady_clock::now();
        plain->query().execute(statement);
        timing.plain.micros.push_back(seitMikros(start));
    };
    for (int i = 0; i < kDruecke; ++i) {
        // The variant that goes first alternates, so drift falls on both alike.
        if (i % 2) {
            druecke(i);
            update(i);
        } else {
            update(i);
            druecke(i);
        }
    }
    stumm.reset();
    delete dialog;
    bench::exec(*plain, "DELETE FROM Wertung WHERE id = " + n(ziel));

    mysqlpp::Query q = plain->query();
    q << "SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE e.bewertung IS NOT NULL AND "
         "w.durchgang = " << daten.durchgang;
    if (int(q.store().at(0).at(0)) != kDruecke)
        throw std::runtime_error("not every key press stored its single score");
    bench::report(kProgram, "key press to committed scores and total", "single-row UPDATE", timing);
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return bench::run(kProgram, timed);
}
