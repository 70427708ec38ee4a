// The next picture on the screen in live judging: from the operator's "Wertung bestaetigen" to the
// next picture painted by the real full-screen judging dialog on a 1920 x 1080 screen (offscreen).
// Measured: the confirmation's writes (the total of score row and picture, the round's position),
// reading the next picture's row and its jurors' scores, getting its data and image, and every
// paint the confirmation causes, into the window's backing store (what a real screen adds after
// that, the transfer to the display, is not measured). The juror has scored before; the jurors then
// look at the picture for seconds, here a pause of 400 ms with the event loop running.
// Beside it Qt's reader decodes the same file to the screen's size (QImageReader::setScaledSize):
// the floor of showing a picture that is not yet decoded; and at full size.
//   bench_next_picture   pictures of 24 MP (6000 x 4000) and 45 MP (8256 x 5504) with photo-like
//                        content: p50 and p99 of 40 confirmations, the scaled decode beside each,
//                        the whole decode beside every fifth; the check that a prepared or held
//                        picture is still the stored one (its row and the server's checksum of
//                        the file) beside reading the whole row; then, for 45 MP, the longest of
//                        five closes of the cache while its worker's read waits for a table
//                        another connection holds locked, the same while the worker's connection
//                        is being opened and one of its start-up reads waits, and the peak resident memory of a
//                        process judging a round of 300 pictures, 150 ms apart
#include "BenchRound.h"
#include "BenchSupport.h"
#include "BildAnzeigeWidget.h"
#include "BildDatei.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "BildDatenStand.h"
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
#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

const char *const kProgram = "bench_next_picture";
const QSize kSchirm(1920, 1080);
constexpr qlonglong kTastatur = 7001;
// Confirmations timed per picture size; the round has one picture more, so it never ends.
constexpr int kBestaetigungen = 40;
constexpr int kSpeicherBilder = 300;
// Distinct files per size, stored as many rows.
constexpr int kDateien = 4;
// A whole decode takes seconds on a busy machine: timed before every fifth confirmation.
constexpr int kGanzJede = 5;
constexpr int kPauseMs = 400;
constexpr int kSpeicherPauseMs = 150;
// Checks and whole reads of the row, alternating.
constexpr int kPruefungen = 20;
constexpr int kSchliessen = 5;

std::string n(qlonglong value)
{
    return std::to_string(value);
}

double seitMikros(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The event loop runs meanwhile, as while jurors look at a picture.
void pause(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// kDateien files stored as `anzahl` BildDaten rows (row i holds file i % kDateien); deleted again
// at destruction.
struct Bilddaten
{
    Bilddaten(mysqlpp::Connection &c, const std::vector<QByteArray> &dateien, int anzahl)
        : c(c)
    {
        for (int i = 0; i < anzahl; ++i) {
            const std::size_t datei = std::size_t(i) % dateien.size();
            if (i < int(dateien.size())) {
                mysqlpp::Query q = c.query();
                std::string escaped;
                q.escape_string(&escaped, dateien[datei].constData(), std::size_t(dateien[datei].size()));
                ids.push_back(bench::insert(c, "INSERT INTO BildDaten (nummer, nummerProWettbewerb, daten) VALUES "
                                               "('BENCH-N" + n(i) + "', '" + n(i + 1) + "', '" + escaped + "')"));
            } else {
                // Copied on the server: the file crosses the network once.
                ids.push_back(bench::insert(c, "INSERT INTO BildDaten (nummer, nummerProWettbewerb, daten) SELECT 'BENCH-N"
                                                   + n(i) + "', '" + n(i + 1) + "', daten FROM BildDaten WHERE id = "
                                                   + n(ids[datei])));
            }
            datei_.push_back(datei);
        }
    }
    ~Bilddaten()
    {
        try {
            for (qlonglong id : ids)
                bench::exec(c, "DELETE FROM BildDaten WHERE id = " + n(id));
        } catch (...) {
        }
    }
    std::vector<qlonglong> erste(int anzahl) const { return {ids.begin(), ids.begin() + anzahl}; }

    mysqlpp::Connection &c;
    std::vector<qlonglong> ids;
    // The file each row holds.
    std::vector<std::size_t> datei_;
};

// Counts the paints of the picture display.
class Malzaehler : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
    int anzahl = 0;
};

// A judging dialog on a started round, its one juror on a pad.
struct Jurierung
{
    Jurierung(qlonglong durchgangId, qlonglong juror)
        : ctx(bench::openContext())
        , cache(ctx.get())
    {
        ctx->assignKeyboard(juror, kTastatur);
        std::unique_ptr<Durchgang> durchgang(DurchgangController().findById(ctx.get(), durchgangId));
        std::unique_ptr<Wettbewerb> wettbewerb(WettbewerbController().findById(ctx.get(), wettbewerbVon(durchgangId)));
        WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), durchgang.get());
        dialog = new VollbildWertungsDialog(ctx.get(), nullptr, &cache, nullptr, durchgang.get(), &tastaturen);
        bench::QuietStdout stumm;
        dialog->setup();
        QCoreApplication::processEvents();
        if (dialog->size() != kSchirm)
            throw std::runtime_error("the dialog is not full screen at 1920 x 1080");
        dialog->gibBildAnzeigeWidget()->installEventFilter(&maler);
    }
    ~Jurierung() { delete dialog; }

    qlonglong wettbewerbVon(qlonglong durchgangId)
    {
        mysqlpp::Query q = ctx->getConnection()->query(
            "SELECT s.wettbewerb FROM Durchgang d JOIN Sparte s ON s.id = d.sparte WHERE d.id = " + n(durchgangId));
        return qlonglong(q.store().at(0).at(0));
    }

    // The juror scores the picture shown; it is complete.
    void wertet()
    {
        bench::QuietStdout stumm;
        tastaturen.press(kTastatur, 7);
    }

    // The operator confirms; returns once every paint it caused is done.
    void bestaetigt()
    {
        QMetaObject::invokeMethod(dialog, "bewertungBestaetigen");
        QCoreApplication::processEvents();
    }

    qlonglong gezeigteBildDaten() const
    {
        const BildDaten *daten = dialog->gibBildDaten();
        return daten && !dialog->gibBildAnzeigeWidget()->gibBildImage().isNull() ? daten->getId() : 0;
    }

    std::unique_ptr<DatabaseContext> ctx;
    BilderCache cache;
    FakeKeyboardManager tastaturen;
    VollbildWertungsDialog *dialog = nullptr;
    Malzaehler maler;
};

QImage dekodiert(const QByteArray &bytes, QSize ziel)
{
    QBuffer puffer;
    puffer.setData(bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    if (ziel.isValid())
        leser.setScaledSize(ziel);
    const QImage bild = leser.read();
    if (bild.isNull())
        throw std::runtime_error("the reference decode failed");
    return bild;
}

struct Zeiten
{
    bench::Timing unsere, ganz, skaliert;
};

Zeiten miss(const Bilddaten &daten, const std::vector<QByteArray> &dateien, qlonglong durchgang, qlonglong juror)
{
    Jurierung j(durchgang, juror);
    const QSize flaeche = j.dialog->gibBildAnzeigeWidget()->size();
    const QSize voll = bilddatei::leseKopf(dateien.front()).groesse;
    const QSize skaliert = bilddatei::passendeGroesse(voll, flaeche);
    // A whole picture of 45 MP is above Qt's 128 MB limit.
    const int grenze = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    Zeiten zeiten;
    for (int i = 0; i < kBestaetigungen; ++i) {
        j.wertet();
        pause(kPauseMs);
        const QByteArray &naechste = dateien[daten.datei_[std::size_t(i) + 1]];
        const auto referenzen = [&](bool ganzZuerst) {
            for (int k = 0; k < 2; ++k) {
                const auto start = std::chrono::steady_clock::now();
                if ((k == 0) == ganzZuerst) {
                    if (i % kGanzJede != 0)
                        continue;
                    dekodiert(naechste, QSize());
                    zeiten.ganz.micros.push_back(seitMikros(start));
                } else {
                    dekodiert(naechste, skaliert);
                    zeiten.skaliert.micros.push_back(seitMikros(start));
                }
            }
        };
        referenzen(i % (2 * kGanzJede) == 0);
        const int gemalt = j.maler.anzahl;
        const auto start = std::chrono::steady_clock::now();
        j.bestaetigt();
        zeiten.unsere.micros.push_back(seitMikros(start));
        if (j.gezeigteBildDaten() != daten.ids[std::size_t(i) + 1] || j.maler.anzahl == gemalt)
            throw std::runtime_error("the next picture was not painted");
    }
    QImageReader::setAllocationLimit(grenze);
    return zeiten;
}

// The check before a prepared or held picture is shown, beside the read of its whole row that the
// check spares: on a row read just before (the worker's, in live judging) and on rows not read for
// a while (a picture held since long), which the server reads from its disk to checksum them.
struct Pruefungen
{
    bench::PairTiming frisch, alt;
};

Pruefungen pruefung(const Bilddaten &daten, const bench::BenchRound &runde)
{
    auto ctx = bench::openContext();
    bench::QuietStdout stumm;
    const std::size_t anzahl = runde.bilder.size();
    const auto pruefe = [&](std::size_t i, bench::Timing &zeit) {
        const auto start = std::chrono::steady_clock::now();
        bilddatenstand::vonBild(ctx.get(), runde.bilder[i % anzahl]);
        zeit.micros.push_back(seitMikros(start));
    };
    const auto lies = [&](std::size_t i, bench::Timing *zeit) {
        const auto start = std::chrono::steady_clock::now();
        delete BildDatenController().findById(ctx.get(), daten.ids[i % anzahl]);
        if (zeit)
            zeit->micros.push_back(seitMikros(start));
    };
    Pruefungen p;
    for (int i = 0; i < kPruefungen; ++i) {
        const std::size_t k = std::size_t(i);
        lies(k, nullptr);
        // Alternating which comes first.
        if (i % 2) {
            pruefe(k, p.frisch.ours);
            lies(k, &p.frisch.plain);
        } else {
            lies(k, &p.frisch.plain);
            pruefe(k, p.frisch.ours);
        }
    }
    // Rows in turn, each last read a round ago: the round's files are more than the server keeps.
    for (int i = 0; i < kPruefungen; ++i) {
        const std::size_t k = std::size_t(kPruefungen + 2 * i);
        if (i % 2) {
            pruefe(k, p.alt.ours);
            lies(k + 1, &p.alt.plain);
        } else {
            lies(k, &p.alt.plain);
            pruefe(k + 1, p.alt.ours);
        }
    }
    return p;
}

// Closes the cache while its worker waits for the table, which another connection holds locked
// (BildDaten: its read of the picture; DataModelInfo: the start-up of its connection): the longest
// close in ms. The lock goes after the close, or after 30 s should the close not return.
double schliessenBeiSperre(qlonglong bildId, const std::string &tabelle)
{
    auto ctx = bench::openContext();
    std::unique_ptr<mysqlpp::Connection> beobachter = bench::plainConnection();
    double laengste = 0;
    for (int i = 0; i < kSchliessen; ++i) {
        std::atomic<bool> gesperrt{false}, geschlossen{false};
        std::thread halter([&] {
            mysqlpp::Connection::thread_start();
            {
                std::unique_ptr<mysqlpp::Connection> c = bench::plainConnection();
                bench::exec(*c, "LOCK TABLES " + tabelle + " WRITE");
                gesperrt = true;
                for (int k = 0; k < 3000 && !geschlossen; ++k)
                    QThread::msleep(10);
                bench::exec(*c, "UNLOCK TABLES");
            }
            mysqlpp::Connection::thread_end();
        });
        while (!gesperrt)
            QThread::msleep(5);
        auto cache = std::make_unique<BilderCache>(ctx.get());
        cache->bereiteVor(bildId, kSchirm);
        bool wartet = false;
        for (int k = 0; k < 1000 && !wartet; ++k) {
            wartet = bench::fetchAll(*beobachter,
                                     "SELECT ID FROM information_schema.PROCESSLIST WHERE STATE = 'Waiting for table "
                                     "metadata lock' AND INFO LIKE '%FROM " + tabelle + "%'") == 1;
            if (!wartet)
                QThread::msleep(10);
        }
        const auto start = std::chrono::steady_clock::now();
        cache.reset();
        laengste = std::max(laengste, seitMikros(start) / 1000.0);
        geschlossen = true;
        halter.join();
        if (!wartet)
            throw std::runtime_error("the worker never waited for the lock on " + tabelle);
    }
    return laengste;
}

// In a process of its own: judges the round picture by picture and prints the peak resident
// memory in MB, and what it was before the dialog opened.
int speicherLauf(qlonglong durchgang, qlonglong juror, int anzahl)
{
    const long vorher = bench::statusKilobytes("VmRSS");
    Jurierung j(durchgang, juror);
    for (int i = 0; i < anzahl; ++i) {
        j.wertet();
        pause(kSpeicherPauseMs);
        j.bestaetigt();
        if (!j.gezeigteBildDaten())
            return 1;
    }
    std::fprintf(stderr, "%.1f %.1f\n", double(bench::statusKilobytes("VmHWM")) / 1024.0, double(vorher) / 1024.0);
    return 0;
}

void timed()
{
    // Pictures of 45 MP are above the server's default packet limit: raised for the run, as an
    // installation storing such pictures has it.
    bench::PacketLimit paketGrenze(268435456);
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    settings.seed("QueryLogSettings");
    std::unique_ptr<mysqlpp::Connection> plain = bench::plainConnection();
    struct Groesse
    {
        const char *name;
        QSize pixel;
        int zeilen;
    };
    for (const Groesse &g : {Groesse{"24 MP", QSize(6000, 4000), kBestaetigungen + 1},
                             Groesse{"45 MP", QSize(8256, 5504), kSpeicherBilder + 1}}) {
        std::vector<QByteArray> dateien;
        qint64 bytes = 0;
        for (int k = 0; k < kDateien; ++k) {
            dateien.push_back(bench::photoLikeJpeg(g.pixel, 12345u + 7919u * quint32(k)));
            bytes += dateien.back().size();
        }
        std::printf("%s: %d files of %.1f MB on average, stored as %d rows\n", g.name, kDateien,
                    double(bytes) / kDateien / 1048576.0, g.zeilen);
        std::fflush(stdout);
        Bilddaten daten(*plain, dateien, g.zeilen);
        {
            bench::BenchRound runde(*plain, std::string("BENCH-NEXT-") + g.name, 1, daten.erste(kBestaetigungen + 1));
            const Zeiten zeiten = miss(daten, dateien, runde.durchgang, runde.juroren.front());
            bench::report(kProgram, g.name, "scaled decode (floor)", {zeiten.unsere, zeiten.skaliert});
            bench::report(kProgram, std::string(g.name) + ", whole decode", "scaled decode (floor)",
                          {zeiten.ganz, zeiten.skaliert});
            const Pruefungen p = pruefung(daten, runde);
            bench::report(kProgram, std::string(g.name) + ", check, row just read", "whole read of the row",
                          p.frisch);
            bench::report(kProgram, std::string(g.name) + ", check, row read long ago", "whole read of the row",
                          p.alt);
        }
        if (g.zeilen <= kSpeicherBilder)
            continue;
        bench::BenchRound runde(*plain, "BENCH-NEXT-RSS", 1, daten.erste(kSpeicherBilder + 1));
        bench::reportValue(kProgram, std::string(g.name) + ", close while a read waits for a lock", "goal", "ms",
                           schliessenBeiSperre(runde.bilder.front(), "BildDaten"), 1000.0);
        bench::reportValue(kProgram, std::string(g.name) + ", close while opening waits for a lock", "goal", "ms",
                           schliessenBeiSperre(runde.bilder.front(), "DataModelInfo"), 1000.0);
        QProcess kind;
        // The dialog traces to standard output: nobody reads it.
        kind.setStandardOutputFile(QProcess::nullDevice());
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--speicher"), QString::number(runde.durchgang),
                    QString::number(runde.juroren.front()), QString::number(kSpeicherBilder)});
        if (!kind.waitForFinished(-1) || kind.exitCode() != 0)
            throw std::runtime_error("the memory run failed: " + kind.readAllStandardError().toStdString());
        // The last line; Qt may warn before it.
        const QList<QByteArray> werte = kind.readAllStandardError().trimmed().split('\n').last().split(' ');
        if (werte.size() != 2)
            throw std::runtime_error("the memory run reported nothing");
        std::printf("resident before the dialog opened: %.1f MB\n", werte[1].toDouble());
        bench::reportValue(kProgram, std::string(g.name) + ", peak RSS, 300 pictures", "goal", "MB",
                           werte[0].toDouble(), 500.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    // A screen of 1920 x 1080 pixels for the full-screen dialog.
    QTemporaryFile schirm;
    if (!schirm.open())
        return 1;
    schirm.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    schirm.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + schirm.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() == 5 && argumente[1] == QStringLiteral("--speicher")) {
        int ergebnis = 1;
        bench::run(kProgram, [&] {
            ergebnis = speicherLauf(argumente[2].toLongLong(), argumente[3].toLongLong(), argumente[4].toInt());
        });
        return ergebnis;
    }
    return bench::run(kProgram, timed);
}
