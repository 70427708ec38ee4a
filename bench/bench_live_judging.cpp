// A juror's key press in live judging, end to end: the keypad signal reaches the real judging
// dialog, which stores the juror's single score and, with the third juror's score, the total of
// the score row and of the picture, committed together; the log settings as seeded. Beside it
// the plain client sends one single-row UPDATE over a connection of its own.
//   bench_live_judging      1,000 key presses, every third one completing a picture: p50 and p99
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
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

const char *const kProgram = "bench_live_judging";
constexpr int kDruecke = 1000;
constexpr int kJuroren = 3;
constexpr int kBilder = kDruecke / kJuroren + 2;

qlonglong insert(mysqlpp::Connection &c, const std::string &statement)
{
    mysqlpp::Query q = c.query();
    return qlonglong(q.execute(statement).insert_id());
}

std::string n(qlonglong value)
{
    return std::to_string(value);
}

// A competition with one category, three member jurors on three pads and a round of pictures
// whose order exists, made by the plain client; deleted again at the end.
struct Wettbewerbsdaten
{
    explicit Wettbewerbsdaten(mysqlpp::Connection &c)
        : c(c)
    {
        verein = insert(c, "INSERT INTO Verein (name) VALUES ('Bench-Klub')");
        wettbewerb = insert(c, "INSERT INTO Wettbewerb (verein, name, nummer, status) VALUES (" + n(verein) +
                                   ", 'Bench', 'BENCH-LIVE', 104)");
        jurierung = insert(c, "INSERT INTO Jurierung (wettbewerb) VALUES (" + n(wettbewerb) + ")");
        sparte = insert(c, "INSERT INTO Sparte (wettbewerb, name) VALUES (" + n(wettbewerb) + ", 'Farbe')");
        durchgang = insert(c, "INSERT INTO Durchgang (jurierung, sparte, jugend, art, status, sortierModus, "
                              "reihenfolgeGeneriert) VALUES (" + n(jurierung) + ", " + n(sparte) +
                                  ", 802, 301, 201, 701, TRUE)");
        for (int j = 0; j < kJuroren; ++j) {
            const qlonglong m = insert(c, "INSERT INTO Mitglied (verein, vorname, nachname) VALUES (" + n(verein) +
                                              ", 'Juror', 'J" + n(j) + "')");
            juroren[j] = insert(c, "INSERT INTO JuriertBei (wettbewerb, art, mitglied, alleSparten) VALUES (" +
                                       n(wettbewerb) + ", 1001, " + n(m) + ", TRUE)");
        }
        for (int i = 0; i < kBilder; ++i) {
            const qlonglong m = insert(c, "INSERT INTO Mitglied (verein, vorname, nachname) VALUES (" + n(verein) +
                                              ", 'Foto', 'F" + n(i) + "')");
            const qlonglong t = insert(c, "INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(m) +
                                              ", " + n(wettbewerb) + ")");
            const qlonglong b = insert(c, "INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, gueltig) VALUES (" +
                                              n(t) + ", " + n(sparte) + ", 'Bild " + n(i) + "', TRUE)");
            insert(c, "INSERT INTO Wertung (durchgang, bild, positionImDurchgang) VALUES (" + n(durchgang) + ", " +
                          n(b) + ", " + n(i + 1) + ")");
        }
        ziel = insert(c, "INSERT INTO Wertung (durchgang, positionImDurchgang, bewertung) VALUES (NULL, 0, 0)");
    }
    ~Wettbewerbsdaten()
    {
        try {
            bench::exec(c, "DELETE e FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.durchgang = " +
                               n(durchgang));
            bench::exec(c, "DELETE FROM Wertung WHERE durchgang = " + n(durchgang) + " OR id = " + n(ziel));
            bench::exec(c, "DELETE b FROM Bild b JOIN WettbewerbsTeilnahme t ON t.id = b.wettbewerbsTeilnahme WHERE "
                           "t.wettbewerb = " + n(wettbewerb));
            bench::exec(c, "DELETE FROM WettbewerbsTeilnahme WHERE wettbewerb = " + n(wettbewerb));
            bench::exec(c, "DELETE FROM JuriertBei WHERE wettbewerb = " + n(wettbewerb));
            bench::exec(c, "DELETE FROM Mitglied WHERE verein = " + n(verein));
            bench::exec(c, "DELETE FROM Durchgang WHERE id = " + n(durchgang));
            bench::exec(c, "DELETE FROM Sparte WHERE id = " + n(sparte));
            bench::exec(c, "DELETE FROM Jurierung WHERE id = " + n(jurierung));
            bench::exec(c, "DELETE FROM Wettbewerb WHERE id = " + n(wettbewerb));
            bench::exec(c, "DELETE FROM Verein WHERE id = " + n(verein));
        } catch (...) {
        }
    }

    mysqlpp::Connection &c;
    qlonglong verein = 0, wettbewerb = 0, jurierung = 0, sparte = 0, durchgang = 0, ziel = 0;
    qlonglong juroren[kJuroren] = {};
};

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
    Wettbewerbsdaten daten(*plain);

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

    // The judging dialog traces to standard output; the report should stand alone.
    std::fflush(stdout);
    const int ausgabe = dup(STDOUT_FILENO);
    const int nichts = open("/dev/null", O_WRONLY);
    dup2(nichts, STDOUT_FILENO);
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
        const std::string statement = "UPDATE Wertung SET bewertung = " + n(i % 30) + " WHERE id = " + n(daten.ziel);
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
    std::fflush(stdout);
    dup2(ausgabe, STDOUT_FILENO);
    close(ausgabe);
    close(nichts);
    delete dialog;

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
