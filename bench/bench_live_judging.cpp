// A juror's key press in live judging, end to end: the keypad signal reaches the real judging
// dialog, which stores the juror's single score and, with the last juror's score, the total of
// the score row and of the picture, committed together; the log settings as seeded. Beside it
// two plain clients, each over a connection of its own:
//   - one single-row UPDATE (a floor, not a like-for-like comparison);
//   - the same statements as the dialog sends for that press, texts and all (the event-log rows,
//     the single score's UPDATE with its query-log row, the two reads of the picture's single
//     scores, and with the last juror the UPDATEs of total and picture with their query-log
//     rows), in the same transaction with its commit; the program stops when the texts differ.
//   bench_live_judging      1,000 key presses with three jurors, then 1,000 with five: p50, p99
//   bench_live_judging --callgrind ours|plain N JURORS
//                           N key presses of one variant with callgrind collecting around the
//                           presses only (see scripts/bench.sh)
#include "BenchRound.h"
#include "BenchSupport.h"
#include "BilderCache.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "FakeKeyboardManager.h"
#include "Process.h"
#include "Session.h"
#include "VollbildWertungsDialog.h"
#include "Wertung.h"
#include "WertungsHelper.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

const char *const kProgram = "bench_live_judging";
const char *const kLikeForLike = "same statements, one transaction";
constexpr int kDruecke = 1000;
constexpr qlonglong kErstesGeraet = 7001;

using bench::insert;

std::string n(qlonglong value)
{
    return std::to_string(value);
}

// The score a juror's pad sends with the i-th press.
int zahl(int i)
{
    return 1 + (i * 7) % 10;
}

// A competition with one category and member jurors, each on a pad of its own; its rounds of
// pictures whose order exists are made by the plain client and deleted again at the end.
struct Wettbewerbsdaten
{
    Wettbewerbsdaten(mysqlpp::Connection &c, int anzahlJuroren)
        : c(c)
    {
        verein = insert(c, "INSERT INTO Verein (name) VALUES ('Bench-Klub')");
        wettbewerb = insert(c, "INSERT INTO Wettbewerb (verein, name, nummer, status) VALUES (" + n(verein) +
                                   ", 'Bench', 'BENCH-LIVE', 104)");
        jurierung = insert(c, "INSERT INTO Jurierung (wettbewerb) VALUES (" + n(wettbewerb) + ")");
        sparte = insert(c, "INSERT INTO Sparte (wettbewerb, name) VALUES (" + n(wettbewerb) + ", 'Farbe')");
        for (int j = 0; j < anzahlJuroren; ++j) {
            const qlonglong m = insert(c, "INSERT INTO Mitglied (verein, vorname, nachname) VALUES (" + n(verein) +
                                              ", 'Juror', 'J" + n(j) + "')");
            juroren.push_back(insert(c, "INSERT INTO JuriertBei (wettbewerb, art, mitglied, alleSparten) VALUES (" +
                                            n(wettbewerb) + ", 1001, " + n(m) + ", TRUE)"));
        }
        ziel = insert(c, "INSERT INTO Wertung (durchgang, positionImDurchgang, bewertung) VALUES (NULL, 0, 0)");
    }
    ~Wettbewerbsdaten()
    {
        try {
            for (qlonglong durchgang : durchgaenge) {
                bench::exec(c, "DELETE e FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE "
                               "w.durchgang = " + n(durchgang));
                bench::exec(c, "DELETE FROM Wertung WHERE durchgang = " + n(durchgang));
                bench::exec(c, "DELETE FROM Durchgang WHERE id = " + n(durchgang));
            }
            bench::exec(c, "DELETE FROM Wertung WHERE id = " + n(ziel));
            bench::exec(c, "DELETE b FROM Bild b JOIN WettbewerbsTeilnahme t ON t.id = b.wettbewerbsTeilnahme WHERE "
                           "t.wettbewerb = " + n(wettbewerb));
            bench::exec(c, "DELETE FROM WettbewerbsTeilnahme WHERE wettbewerb = " + n(wettbewerb));
            bench::exec(c, "DELETE FROM JuriertBei WHERE wettbewerb = " + n(wettbewerb));
            bench::exec(c, "DELETE FROM Mitglied WHERE verein = " + n(verein));
            bench::exec(c, "DELETE FROM Sparte WHERE id = " + n(sparte));
            bench::exec(c, "DELETE FROM Jurierung WHERE id = " + n(jurierung));
            bench::exec(c, "DELETE FROM Wettbewerb WHERE id = " + n(wettbewerb));
            bench::exec(c, "DELETE FROM Verein WHERE id = " + n(verein));
        } catch (...) {
        }
    }

    // A round of n pictures in the state "WIRD_JURIERT"-to-be; with single scores (not yet
    // scored) when the plain client is to judge it, else the dialog's start makes them.
    qlonglong neueRunde(int bilder, bool mitEinzelwertungen)
    {
        const qlonglong durchgang =
            insert(c, "INSERT INTO Durchgang (jurierung, sparte, jugend, art, status, sortierModus, "
                      "reihenfolgeGeneriert) VALUES (" + n(jurierung) + ", " + n(sparte) + ", 802, 301, 201, 701, TRUE)");
        durchgaenge.push_back(durchgang);
        for (int i = 0; i < bilder; ++i) {
            const qlonglong m = insert(c, "INSERT INTO Mitglied (verein, vorname, nachname) VALUES (" + n(verein) +
                                              ", 'Foto', 'F" + n(i) + "')");
            const qlonglong t = insert(c, "INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(m) +
                                              ", " + n(wettbewerb) + ")");
            const qlonglong b = insert(c, "INSERT INTO Bild (wettbewerbsTeilnahme, sparte, titel, gueltig) VALUES (" +
                                              n(t) + ", " + n(sparte) + ", 'Bild " + n(i) + "', TRUE)");
            const qlonglong w = insert(c, "INSERT INTO Wertung (durchgang, bild, positionImDurchgang) VALUES (" +
                                              n(durchgang) + ", " + n(b) + ", " + n(i + 1) + ")");
            if (mitEinzelwertungen)
                for (qlonglong juror : juroren)
                    insert(c, "INSERT INTO EinzelWertung (create_tist, mut_tist, wertung, juror) VALUES (NOW(), NOW(), " +
                                  n(w) + ", " + n(juror) + ")");
        }
        return durchgang;
    }

    mysqlpp::Connection &c;
    qlonglong verein = 0, wettbewerb = 0, jurierung = 0, sparte = 0, ziel = 0;
    std::vector<qlonglong> juroren;
    std::vector<qlonglong> durchgaenge;
};

// A stored row as a plain client writes it back: one "column = literal" per column, the literals
// made once from what it read (n number, t time, s text, b boolean).
struct PlainZeile
{
    std::string id;
    std::vector<std::string> spalten;
    std::vector<std::string> literale;

    PlainZeile(mysqlpp::Connection &c, const std::string &tabelle, const std::vector<std::string> &namen,
               const char *typen, const std::string &id)
        : id(id), spalten(namen)
    {
        std::string liste;
        for (const std::string &name : namen)
            liste += (liste.empty() ? "" : ", ") + name;
        mysqlpp::Query q = c.query();
        q << "SELECT " << liste << " FROM " << tabelle << " WHERE id = " << id;
        const mysqlpp::Row row = q.store().at(0);
        for (std::size_t k = 0; k < namen.size(); ++k) {
            const mysqlpp::String &wert = row.at(k);
            std::string text(wert.data(), wert.length());
            if (wert.is_null())
                text = "NULL";
            else if (typen[k] == 't')
                text = "\"" + text.replace(10, 1, "T") + "\"";
            else if (typen[k] == 's')
                text = bench::plainQuoted(text);
            else if (typen[k] == 'b')
                text = text == "0" ? "FALSE" : "TRUE";
            literale.push_back(text);
        }
    }

    // The controller's UPDATE: every column as read, the time of change now and the score given.
    std::string update(const std::string &tabelle, const std::string &jetzt, int bewertung) const
    {
        std::string statement = "UPDATE " + tabelle + " set ";
        for (std::size_t k = 0; k < spalten.size(); ++k) {
            std::string literal = literale[k];
            if (spalten[k] == "mut_tist")
                literal = "\"" + jetzt + "\"";
            else if (spalten[k] == "bewertung")
                literal = std::to_string(bewertung);
            statement += (k ? "," : "") + spalten[k] + " = " + literal;
        }
        return statement + " WHERE id = " + id;
    }
};

// One picture of a round as the plain client holds it.
struct PlainBild
{
    PlainZeile wertung;
    PlainZeile bild;
    std::vector<PlainZeile> einzelWertungen; // in the order of the jurors

    static PlainBild lies(mysqlpp::Connection &c, const std::string &wertungId, const std::vector<qlonglong> &juroren)
    {
        PlainZeile wertung(c, "Wertung", {"create_tist", "mut_tist", "durchgang", "bild", "positionImDurchgang", "bewertung"},
                           "ttnnnn", wertungId);
        PlainZeile bild(c, "Bild", {"create_tist", "mut_tist", "wettbewerbsTeilnahme", "sparte", "titel", "themenbereich",
                                    "bewertung", "angenommen", "bewertungString", "anzahlRotierSchritte", "bildDaten",
                                    "gueltig"},
                        "ttnnssnbsnnb", wertung.literale[3]);
        PlainBild result{std::move(wertung), std::move(bild), {}};
        for (qlonglong juror : juroren) {
            mysqlpp::Query q = c.query();
            q << "SELECT id FROM EinzelWertung WHERE wertung = " << wertungId << " AND juror = " << juror;
            result.einzelWertungen.emplace_back(c, "EinzelWertung",
                                                std::vector<std::string>{"create_tist", "mut_tist", "wertung", "juror",
                                                                         "bewertung"},
                                                "ttnnn", q.store().at(0).at(0).c_str());
        }
        return result;
    }
};

// What the dialog's list reads of a picture's single scores, member jurors and external ones.
std::string einzelwertungenLesen(const std::string &wertungId, const char *personTabelle, const char *personSpalte)
{
    return std::string("SELECT einzelWertung.id, einzelWertung.create_tist, einzelWertung.mut_tist, "
                       "einzelWertung.wertung, einzelWertung.juror, einzelWertung.bewertung, juriertBei.id, "
                       "juriertBei.create_tist, juriertBei.mut_tist, juriertBei.wettbewerb, juriertBei.art, "
                       "juriertBei.mitglied, juriertBei.externerJuror, juriertBei.alleSparten, "
                       "juriertBei.spartenString, person.id, person.create_tist, person.mut_tist, person.datumGeburt, "
                       "person.anrede, person.titel, person.vorname, person.nachname, person.email, person.homepage, "
                       "person.skype, person.telefon, person.mobil, person.strasse, person.plz, person.ort, "
                       "person.staat FROM EinzelWertung einzelWertung, JuriertBei juriertBei, ") +
           personTabelle + " person WHERE einzelWertung.wertung = " + wertungId +
           " AND einzelWertung.juror = juriertBei.id AND juriertBei." + personSpalte + " = person.id";
}

// The plain client of live judging: it read the round once and sends, per key press, what the
// dialog sends, over a connection of its own.
class PlainJurierung
{
public:
    PlainJurierung(mysqlpp::Connection &c, const std::string &sessionId, const std::vector<qlonglong> &juroren)
        : c(c), sessionId(sessionId), juroren(juroren)
    {
        updateTyp = bench::queryTypeId(c, "UPDATE");
        mysqlpp::Query q = c.query("SELECT id FROM EventLogCategory WHERE name = 'Dialog'");
        dialogKategorie = q.store().at(0).at(0).c_str();
    }

    void lieseRunde(qlonglong durchgang)
    {
        mysqlpp::Query q = c.query();
        q << "SELECT id FROM Wertung WHERE durchgang = " << durchgang << " ORDER BY positionImDurchgang";
        for (const mysqlpp::Row &row : q.store())
            bilder.push_back(PlainBild::lies(c, row.at(0).c_str(), juroren));
    }

    // The press of pad "geraet" (juror j) with the number on the picture.
    void druecke(PlainBild &bild, std::size_t j, qlonglong geraet, int nummer)
    {
        const std::string jetzt = bench::plainNow();
        exec(ereignis(jetzt, "Aufruf von Numeric Key Pressed mit number " + n(nummer) + " fuer Device " + n(geraet)));
        exec("BEGIN");
        schreibe(jetzt, bild.einzelWertungen[j].update("EinzelWertung", jetzt, nummer), "EinzelWertung",
                 "EinzelWertungController");
        exec(ereignis(jetzt, "Aufruf von Reagiere Auf EinzelWertung"));
        exec(ereignis(jetzt, "Aufruf von AktualisiereEinzelwertungsListe"));
        int summe = 0;
        bool alle = true;
        for (const auto &[tabelle, spalte] : {std::pair{"Mitglied", "mitglied"}, std::pair{"ExternerJuror", "externerJuror"}}) {
            const std::string lesen = einzelwertungenLesen(bild.wertung.id, tabelle, spalte);
            mysqlpp::Query q = c.query();
            q.write(lesen.data(), std::streamsize(lesen.size()));
            for (const mysqlpp::Row &row : q.store()) {
                alle = alle && !row.at(5).is_null();
                summe += row.at(5).is_null() ? 0 : int(row.at(5));
            }
        }
        if (alle) {
            schreibe(jetzt, bild.wertung.update("Wertung", jetzt, summe), "Wertung", "WertungController");
            schreibe(jetzt, bild.bild.update("Bild", jetzt, summe), "Bild", "BildController");
        }
        exec("COMMIT");
    }

    std::vector<PlainBild> bilder;

private:
    void exec(const std::string &statement)
    {
        mysqlpp::Query q = c.query();
        q.execute(statement.data(), statement.size());
    }

    void schreibe(const std::string &jetzt, const std::string &update, const std::string &tabelle, const std::string &ort)
    {
        mysqlpp::Query q = c.query();
        const mysqlpp::SimpleResult result = q.execute(update.data(), update.size());
        exec(bench::plainQueryLogInsert(jetzt, sessionId, result.rows(), update.substr(0, 255), updateTyp, tabelle, ort));
    }

    std::string ereignis(const std::string &jetzt, const std::string &text) const
    {
        return "INSERT INTO EventLog set create_tist = \"" + jetzt + "\",mut_tist = \"" + jetzt + "\",session = " +
               sessionId + ",import_tist = NULL,execution_tist = \"" + jetzt + "\",category = " + dialogKategorie +
               ",location = \"VollbildWertungsDialog\",level = 7,text = " + bench::plainQuoted(text);
    }

    mysqlpp::Connection &c;
    std::string sessionId;
    std::vector<qlonglong> juroren;
    std::string updateTyp;
    std::string dialogKategorie;
};

double seitMikros(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Alternates which of the two goes first, so neither always finds the server warm.
template <class Ours, class Plain>
void abwechselnd(int i, const Ours &ours, const Plain &plain)
{
    if (i % 2) {
        ours();
        plain();
    } else {
        plain();
        ours();
    }
}

// One round judged live by the real dialog beside the same round judged by the plain client.
class LiveJurierung
{
public:
    LiveJurierung(mysqlpp::Connection &plain, int anzahlJuroren, int druecke)
        : plain(plain), daten(plain, anzahlJuroren), anzahlJuroren(anzahlJuroren), ctx(bench::openContext()),
          plainJurierung(plain, n(ctx->getSession()->getId()), daten.juroren)
    {
        // One picture more for the comparison of the texts.
        const int bilder = druecke / anzahlJuroren + 2;
        const qlonglong unsere = daten.neueRunde(bilder, false);
        plainJurierung.lieseRunde(daten.neueRunde(bilder, true));
        for (int j = 0; j < anzahlJuroren; ++j)
            ctx->assignKeyboard(daten.juroren[std::size_t(j)], kErstesGeraet + j);
        std::unique_ptr<Wettbewerb> wettbewerb(WettbewerbController().findById(ctx.get(), daten.wettbewerb));
        durchgang.reset(DurchgangController().findById(ctx.get(), unsere));
        WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), durchgang.get());
        cache = std::make_unique<BilderCache>(ctx.get());
        dialog = new VollbildWertungsDialog(ctx.get(), nullptr, cache.get(), nullptr, durchgang.get(), &tastaturen);
        bench::QuietStdout still;
        dialog->setup();
        QApplication::processEvents();
    }
    ~LiveJurierung()
    {
        delete dialog;
    }

    __attribute__((noipa)) void druecke(int i)
    {
        tastaturen.press(kErstesGeraet + i % anzahlJuroren, zahl(i));
    }
    // After a press: the screen shows what the press left; the operator confirms a complete
    // picture, and the screen shows the next one.
    __attribute__((noipa)) void zeigeDruck()
    {
        QApplication::processEvents();
    }
    __attribute__((noipa)) void bestaetige(int i)
    {
        if (!letzterJuror(i))
            return;
        QMetaObject::invokeMethod(dialog, "bewertungBestaetigen");
        QApplication::processEvents();
    }
    void nachDemDruck(int i)
    {
        zeigeDruck();
        bestaetige(i);
    }
    __attribute__((noipa)) void drueckePlain(int i)
    {
        plainJurierung.druecke(plainJurierung.bilder[std::size_t(i / anzahlJuroren)], std::size_t(i % anzahlJuroren),
                               kErstesGeraet + i % anzahlJuroren, zahl(i));
    }
    void updatePlain(int i)
    {
        bench::exec(plain, "UPDATE Wertung SET bewertung = " + n(i % 30) + " WHERE id = " + n(daten.ziel));
    }
    bool letzterJuror(int i) const
    {
        return i % anzahlJuroren == anzahlJuroren - 1;
    }

    // The dialog judges its first picture under the server's general log, then the plain client
    // judges the same picture, unscored again, with the same numbers: the same texts, or the
    // program stops. Both then stand at their second picture.
    void vergleicheTexte()
    {
        const std::string wertung = n(dialog->gibGezeigteWertung()->getId());
        PlainBild bild = PlainBild::lies(plain, wertung, daten.juroren);
        std::vector<std::string> unsere, ihre;
        {
            bench::QuietStdout still;
            bench::StatementCapture capture;
            for (int i = 0; i < anzahlJuroren; ++i)
                druecke(i);
            unsere = capture.statementsOf(ctx->getConnection()->thread_id());
            // The plain client finds the picture as the dialog found it; it stores the same numbers.
            std::unique_ptr<mysqlpp::Connection> zurueck = bench::plainConnection();
            bench::exec(*zurueck, "UPDATE EinzelWertung SET bewertung = NULL WHERE wertung = " + wertung);
            bench::exec(*zurueck, "UPDATE Wertung w JOIN Bild b ON b.id = w.bild SET w.bewertung = NULL, "
                                  "b.bewertung = NULL WHERE w.id = " + wertung);
            for (int i = 0; i < anzahlJuroren; ++i)
                plainJurierung.druecke(bild, std::size_t(i), kErstesGeraet + i, zahl(i));
            ihre = capture.statementsOf(plain.thread_id());
            nachDemDruck(anzahlJuroren - 1);
        }
        plainJurierung.bilder.erase(plainJurierung.bilder.begin());
        if (unsere.size() != ihre.size())
            throw std::runtime_error("the plain key presses send " + n(qlonglong(ihre.size())) + " statements, the "
                                     "dialog's " + n(qlonglong(unsere.size())));
        for (std::size_t k = 0; k < unsere.size(); ++k)
            bench::expectSameText("a key press", unsere[k], ihre[k]);
    }

    // Every key press of the dialog stored its score (those of the comparison included).
    void pruefe(int druecke)
    {
        mysqlpp::Query q = plain.query();
        q << "SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE e.bewertung IS NOT NULL "
             "AND w.durchgang = " << durchgang->getId();
        if (int(q.store().at(0).at(0)) != druecke + anzahlJuroren)
            throw std::runtime_error("not every key press stored its single score");
    }

private:
    mysqlpp::Connection &plain;
    Wettbewerbsdaten daten;
    int anzahlJuroren;
    std::unique_ptr<DatabaseContext> ctx;
    PlainJurierung plainJurierung;
    std::unique_ptr<Durchgang> durchgang;
    std::unique_ptr<BilderCache> cache;
    FakeKeyboardManager tastaturen;
    VollbildWertungsDialog *dialog = nullptr;
};

// Three jurors: the dialog beside the single-row UPDATE and beside the same statements; the
// variant that goes first alternates, so drift falls on all alike.
void dreiJuroren(mysqlpp::Connection &plain)
{
    LiveJurierung live(plain, 3, kDruecke);
    live.vergleicheTexte();
    bench::PairTiming update, gleich;
    bench::PairTiming letzte; // the presses that complete a picture, beside the same statements
    {
        bench::QuietStdout still;
        for (int i = 0; i < kDruecke; ++i) {
            const auto unsere = [&] {
                const auto start = std::chrono::steady_clock::now();
                live.druecke(i);
                const double mikros = seitMikros(start);
                update.ours.micros.push_back(mikros);
                gleich.ours.micros.push_back(mikros);
                if (live.letzterJuror(i))
                    letzte.ours.micros.push_back(mikros);
                live.nachDemDruck(i);
            };
            const auto ihre = [&] {
                auto start = std::chrono::steady_clock::now();
                live.updatePlain(i);
                update.plain.micros.push_back(seitMikros(start));
                start = std::chrono::steady_clock::now();
                live.drueckePlain(i);
                gleich.plain.micros.push_back(seitMikros(start));
                if (live.letzterJuror(i))
                    letzte.plain.micros.push_back(gleich.plain.micros.back());
            };
            abwechselnd(i, unsere, ihre);
        }
    }
    live.pruefe(kDruecke);
    bench::report(kProgram, "key press to committed scores and total", "single-row UPDATE", update);
    bench::report(kProgram, "key press, 3 jurors", kLikeForLike, gleich);
    bench::report(kProgram, "key press of the last of 3 jurors", kLikeForLike, letzte);
}

void fuenfJuroren(mysqlpp::Connection &plain)
{
    LiveJurierung live(plain, 5, kDruecke);
    live.vergleicheTexte();
    bench::PairTiming gleich;
    {
        bench::QuietStdout still;
        for (int i = 0; i < kDruecke; ++i) {
            const auto unsere = [&] {
                const auto start = std::chrono::steady_clock::now();
                live.druecke(i);
                gleich.ours.micros.push_back(seitMikros(start));
                live.nachDemDruck(i);
            };
            const auto ihre = [&] {
                const auto start = std::chrono::steady_clock::now();
                live.drueckePlain(i);
                gleich.plain.micros.push_back(seitMikros(start));
            };
            abwechselnd(i, unsere, ihre);
        }
    }
    live.pruefe(kDruecke);
    bench::report(kProgram, "key press, 5 jurors", kLikeForLike, gleich);
}

struct SeededLogs
{
    SeededLogs()
    {
        settings.seed("EventLogSettings");
        settings.seed("QueryLogSettings");
    }
    bench::SettingsGuard settings{{"EventLogSettings", "QueryLogSettings"}};
};

void timed()
{
    SeededLogs logs;
    std::unique_ptr<mysqlpp::Connection> plain = bench::plainConnection();
    dreiJuroren(*plain);
    fuenfJuroren(*plain);
}

// scripts/bench.sh has callgrind collect inside druecke and drueckePlain (the press to its commit)
// and, for the dialog, zeigeDruck (the screen that follows a press); the operator's confirmation
// and the next picture on the screen are left out.
void underCallgrind(bool ours, int druecke, int juroren)
{
    SeededLogs logs;
    std::unique_ptr<mysqlpp::Connection> plain = bench::plainConnection();
    LiveJurierung live(*plain, juroren, druecke + juroren);
    // Warm: the first picture of each variant builds every lazy table and cache before the count.
    live.vergleicheTexte();
    bench::QuietStdout still;
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < druecke; ++i) {
        if (ours) {
            live.druecke(i);
            live.nachDemDruck(i);
        } else {
            live.drueckePlain(i);
        }
    }
    CALLGRIND_STOP_INSTRUMENTATION;
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--callgrind") == 0)
        return bench::run(kProgram, [&] {
            underCallgrind(std::strcmp(argv[2], "ours") == 0, std::atoi(argv[3]), std::atoi(argv[4]));
        });
    return bench::run(kProgram, timed);
}
