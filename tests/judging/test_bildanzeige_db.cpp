// The picture cache, the picture display and the full-screen viewer.
#include "JudgingGuiTest.h"

#include "Bild.h"
#include "BildAnzeigeWidget.h"
#include "BildDatei.h"
#include "BildDaten.h"
#include "BilderCache.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "GuiTestSupport.h"
#include "HaltenderProxy.h"
#include "VollbildAnsehenDialog.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mysql++.h>
#include <thread>
#include <vector>

namespace {

BildDaten *daten(qlonglong id)
{
    auto *d = new BildDaten();
    d->setId(id);
    return d;
}

// Statements of one kind the context's own connection has sent so far.
qlonglong statements(DatabaseContext *ctx, const char *kind)
{
    mysqlpp::StoreQueryResult r =
        ctx->getConnection()->query(std::string("SHOW SESSION STATUS LIKE '") + kind + "'").store();
    return r.num_rows() ? qlonglong(r[0][1]) : -1;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage rendered(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

class BildAnzeigeTest : public JudgingGuiTest
{
protected:
    // A context of an account of its own whose connection goes through the relay.
    std::unique_ptr<DatabaseContext> ueberRelais(const HaltenderProxy &proxy, const QString &benutzer)
    {
        createAccount(benutzer, QStringLiteral("pw"));
        auto *verbindung = new DatenbankVerbindung();
        verbindung->setBenutzername(benutzer);
        verbindung->setPassword(QStringLiteral("pw"));
        verbindung->setConnectionURL(QStringLiteral("127.0.0.1:%1").arg(proxy.port()));
        return std::make_unique<DatabaseContext>(verbindung, nullptr);
    }

    static void warteBisGehalten(HaltenderProxy &proxy)
    {
        for (int i = 0; i < 600 && proxy.gehalten() == 0; ++i)
            QThread::msleep(20);
    }
};

// Camera originals of 36 and 100 megapixels: decoded whole, each is above the 128 MB Qt allows.
const QSize kKleinbild(7360, 4912);
const QSize kMittelformat(11648, 8736);

} // namespace

TEST(BilderCacheBound, SmallestIdMakesRoomAndReplacedObjectsGo)
{
    BilderCache cache(nullptr);
    for (qlonglong id = 1; id <= 50; ++id)
        cache.aktualisiere(daten(id));
    cache.aktualisiere(daten(51));
    EXPECT_TRUE(cache.enthaelt(1));
    EXPECT_TRUE(cache.enthaelt(51));

    QPointer<BildDaten> alt30 = cache.gibBildDaten(30);
    cache.aktualisiere(daten(100));
    EXPECT_FALSE(cache.enthaelt(1));
    EXPECT_TRUE(cache.enthaelt(100));
    int gehalten = 0;
    for (qlonglong id = 1; id <= 100; ++id)
        gehalten += cache.enthaelt(id);
    EXPECT_EQ(gehalten, 51);

    BildDaten *neu30 = daten(30);
    cache.aktualisiere(neu30);
    EXPECT_TRUE(alt30.isNull());
    EXPECT_EQ(cache.gibBildDaten(30), neu30);
    // Storing the object it holds again keeps it.
    cache.aktualisiere(neu30);
    EXPECT_EQ(cache.gibBildDaten(30), neu30);
    EXPECT_EQ(cache.gibBildDaten(999), nullptr);
}

// Picture files of the given size whose bytes are never touched: the bound counts sizes.
BildDaten *datenMitBytes(qlonglong id, qint64 bytes)
{
    static char nullen[BilderCache::kHoechstBytes + 1];
    auto *d = daten(id);
    d->setDaten(QByteArray::fromRawData(nullen, bytes));
    return d;
}

TEST(BilderCacheBound, BytesMakeRoomSmallestIdFirst)
{
    const qint64 viertel = BilderCache::kHoechstBytes / 4;
    BilderCache cache(nullptr);
    for (qlonglong id : {20, 30, 40, 50})
        cache.aktualisiere(datenMitBytes(id, viertel));
    EXPECT_EQ(cache.gehalteneBytes(), BilderCache::kHoechstBytes);
    const auto gehalten = [&] {
        std::vector<qlonglong> ids;
        for (qlonglong id = 1; id <= 200; ++id)
            if (cache.enthaelt(id))
                ids.push_back(id);
        return ids;
    };
    // A new id, even the smallest, makes room by the smallest ids held.
    cache.aktualisiere(datenMitBytes(10, 1));
    EXPECT_EQ(gehalten(), (std::vector<qlonglong>{10, 30, 40, 50}));
    // A larger object under an id held keeps that id and pushes the smallest others out.
    cache.aktualisiere(datenMitBytes(40, 2 * viertel));
    EXPECT_EQ(gehalten(), (std::vector<qlonglong>{30, 40, 50}));
    EXPECT_EQ(cache.gehalteneBytes(), BilderCache::kHoechstBytes);
    // One picture above the bound is still held, alone, until the next one comes.
    cache.aktualisiere(datenMitBytes(60, BilderCache::kHoechstBytes + 1));
    EXPECT_EQ(gehalten(), (std::vector<qlonglong>{60}));
    // The count bound holds beside the byte bound.
    for (qlonglong id = 61; id <= 130; ++id)
        cache.aktualisiere(datenMitBytes(id, 1));
    const std::vector<qlonglong> zuletzt = gehalten();
    ASSERT_EQ(zuletzt.size(), BilderCache::kGroesse);
    EXPECT_EQ(zuletzt.front(), 80);
    EXPECT_EQ(cache.gehalteneBytes(), 51);
}

TEST_F(BildAnzeigeTest, CacheHandsOutCopiesAndReadsEachPictureOnce)
{
    auto ctx = openRoot();
    const QByteArray datei = jpeg(1200, 800);
    const qlonglong id = neueBildDaten(QStringLiteral("1"), QString::fromStdString(marke() + "-1"), datei);
    BilderCache cache(ctx.get());
    Bild ohne;
    const qlonglong vorher = statements(ctx.get(), "Com_select");
    EXPECT_EQ(cache.ladeBildDaten(&ohne), nullptr);
    EXPECT_EQ(statements(ctx.get(), "Com_select"), vorher);

    Bild bild;
    bild.setBildDaten(id);
    std::unique_ptr<BildDaten> erste(cache.ladeBildDaten(&bild));
    const qlonglong nachErster = statements(ctx.get(), "Com_select");
    const qlonglong gesendet = statements(ctx.get(), "Bytes_sent");
    std::unique_ptr<BildDaten> zweite(cache.ladeBildDaten(&bild));
    // From memory, after one short statement that tells the file is still the stored one.
    EXPECT_EQ(statements(ctx.get(), "Com_select"), nachErster + 1);
    EXPECT_LT(statements(ctx.get(), "Bytes_sent") - gesendet, datei.size() / 10);
    ASSERT_TRUE(erste && zweite);
    EXPECT_NE(erste.get(), zweite.get());
    EXPECT_NE(zweite.get(), cache.gibBildDaten(id));
    EXPECT_EQ(erste->getDaten(), zweite->getDaten());

    Bild fehlt;
    fehlt.setBildDaten(id + 1000000);
    EXPECT_EQ(cache.ladeBildDaten(&fehlt), nullptr);
    EXPECT_FALSE(cache.enthaelt(id + 1000000));
}

// What the worker reads ahead is what the database holds, decoded as the display would decode it;
// ladeBildDaten takes it without a read of its own, and data the cache holds stay as they were.
TEST_F(BildAnzeigeTest, PicturesPreparedAheadAreTheStoredOnesDecoded)
{
    auto ctx = openRoot();
    const QByteArray datei = kamerabild(kKleinbild);
    const qlonglong datenId = neueBildDaten(QStringLiteral("4"), QString::fromStdString(marke() + "-4"), datei);
    const qlonglong bildId = neuesBild(0, 0, QStringLiteral("Vorbereitet"), true, n(datenId));
    sql("UPDATE Bild SET anzahlRotierSchritte = 1 WHERE id = " + n(bildId));
    Bild bild;
    bild.setId(bildId);
    bild.setBildDaten(datenId);
    const QSize flaeche(1920, 1080);

    BilderCache direkt(ctx.get());
    std::unique_ptr<BildDaten> erwartet(direkt.ladeBildDaten(&bild));
    ASSERT_TRUE(erwartet);

    BilderCache cache(ctx.get());
    cache.bereiteVor(bildId, flaeche);
    cache.warteAufVorbereitung();
    const qlonglong vorher = statements(ctx.get(), "Com_select");
    const qlonglong gesendet = statements(ctx.get(), "Bytes_sent");
    std::unique_ptr<BildDaten> geladen(cache.ladeBildDaten(&bild));
    // The check alone: the file came with the worker.
    EXPECT_EQ(statements(ctx.get(), "Com_select"), vorher + 1);
    EXPECT_LT(statements(ctx.get(), "Bytes_sent") - gesendet, datei.size() / 10);
    ASSERT_TRUE(geladen);
    EXPECT_NE(geladen.get(), cache.gibBildDaten(datenId));
    EXPECT_EQ(geladen->getDaten(), erwartet->getDaten());
    EXPECT_EQ(geladen->getNummerProWettbewerb(), QStringLiteral("4"));
    const bilddatei::Vorbereitet vorbereitet = cache.nimmVorbereitetesBild(datenId);
    EXPECT_TRUE(vorbereitet.passt(1, flaeche));
    EXPECT_EQ(vorbereitet.anzeige.bild, bilddatei::dekodiere(datei, 1, flaeche).bild);
    EXPECT_TRUE(cache.nimmVorbereitetesBild(datenId).anzeige.bild.isNull());

    // A picture that has no data row is read directly and stays missing.
    const qlonglong ohneDaten = neuesBild(0, 0, QStringLiteral("Ohne"), true, n(datenId + 1000000));
    Bild fehlt;
    fehlt.setId(ohneDaten);
    fehlt.setBildDaten(datenId + 1000000);
    cache.bereiteVor(ohneDaten, flaeche);
    cache.warteAufVorbereitung();
    EXPECT_EQ(cache.ladeBildDaten(&fehlt), nullptr);
    EXPECT_FALSE(cache.enthaelt(datenId + 1000000));
}

// Held or prepared, data are handed out only while they are what is stored: another user has
// replaced the file in between (by one of the same length, within the same second), deleted it or
// its row, or pointed the picture at another row (one holding the same file too: the row counts,
// not only the checksum). What is handed out then is read anew and is what the cache holds
// afterwards, for every other tab; an image decoded ahead goes with it.
TEST_F(BildAnzeigeTest, HeldAndPreparedDataAreHandedOutOnlyWhileTheyAreStored)
{
    auto ctx = openRoot();
    const auto [alt, neu] = gleichLang(1200, 800, Qt::darkGreen, Qt::darkRed);
    ASSERT_EQ(alt.size(), neu.size());
    const QByteArray andere = jpeg(1200, 800, Qt::darkBlue);
    const QSize flaeche(800, 600);
    enum Erwartet { Alt, Neu, OhneDatei, Andere, Nichts };
    struct Fall
    {
        const char *name;
        // Another user's step: {B} the picture, {D} its data row, {A} another data row.
        std::string schritt;
        // The caller's picture names the row it pointed at before (else the one it points at now).
        bool altesBild;
        Erwartet erwartet;
        // The other row holds the same file.
        bool gleicheDatei = false;
    };
    const Fall faelle[] = {
        {"unchanged", "", false, Alt},
        {"file replaced by one of the same length", "neu", false, Neu},
        {"file deleted", "ohne", false, OhneDatei},
        {"row deleted", "DELETE FROM BildDaten WHERE id = {D}", false, Nichts},
        {"picture points at another row", "UPDATE Bild SET bildDaten = {A} WHERE id = {B}", false, Andere},
        {"picture points at another row, caller's picture read before",
         "UPDATE Bild SET bildDaten = {A} WHERE id = {B}", true, Andere},
        {"picture points at no row", "UPDATE Bild SET bildDaten = NULL WHERE id = {B}", true, Nichts},
        {"picture points at another row holding the same file", "UPDATE Bild SET bildDaten = {A} WHERE id = {B}",
         false, Andere, true},
    };
    int nummer = 0;
    for (const bool vorbereitet : {false, true}) {
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (vorbereitet ? ", prepared" : ", held"));
            const std::string kennung = marke() + "-s" + n(++nummer);
            const qlonglong d = neueBildDaten(QStringLiteral("8"), QString::fromStdString(kennung), alt);
            const QByteArray &inAndererZeile = fall.gleicheDatei ? alt : andere;
            const qlonglong a =
                neueBildDaten(QStringLiteral("9"), QString::fromStdString(kennung + "a"), inAndererZeile);
            const qlonglong b = neuesBild(0, 0, QStringLiteral("Ersetzt"), true, n(d));
            BilderCache cache(ctx.get());
            Bild bild;
            bild.setId(b);
            bild.setBildDaten(d);
            if (vorbereitet) {
                cache.bereiteVor(b, flaeche);
                cache.warteAufVorbereitung();
            } else {
                std::unique_ptr<BildDaten> erste(cache.ladeBildDaten(&bild));
                ASSERT_TRUE(erste && erste->getDaten() == alt);
            }
            if (fall.schritt == "neu" || fall.schritt == "ohne") {
                ersetzeDatei(d, fall.schritt == "neu" ? neu : QByteArray());
            } else if (!fall.schritt.empty()) {
                QString schritt = QString::fromStdString(fall.schritt);
                schritt.replace(QStringLiteral("{A}"), QString::number(a))
                    .replace(QStringLiteral("{B}"), QString::number(b))
                    .replace(QStringLiteral("{D}"), QString::number(d));
                sql(schritt.toStdString());
            }
            if (!fall.altesBild && fall.erwartet == Andere)
                bild.setBildDaten(a);

            const qlonglong gesendet = statements(ctx.get(), "Bytes_sent");
            std::unique_ptr<BildDaten> geladen(cache.ladeBildDaten(&bild));
            if (fall.erwartet == Nichts) {
                EXPECT_FALSE(geladen);
                // A row that is gone is not held either.
                if (fall.schritt.rfind("DELETE", 0) == 0) {
                    EXPECT_FALSE(cache.enthaelt(d));
                }
                continue;
            }
            ASSERT_TRUE(geladen);
            const QByteArray erwartet[] = {alt, neu, QByteArray(), inAndererZeile};
            EXPECT_EQ(geladen->hasDaten(), fall.erwartet != OhneDatei);
            if (geladen->hasDaten()) {
                EXPECT_EQ(geladen->getDaten(), erwartet[fall.erwartet]);
            }
            EXPECT_EQ(geladen->getId(), fall.erwartet == Andere ? a : d);
            ASSERT_TRUE(cache.enthaelt(geladen->getId()));
            EXPECT_EQ(cache.gibBildDaten(geladen->getId())->hasDaten(), geladen->hasDaten());
            if (geladen->hasDaten()) {
                EXPECT_EQ(cache.gibBildDaten(geladen->getId())->getDaten(), geladen->getDaten());
            }
            const bilddatei::Vorbereitet bildVorab = cache.nimmVorbereitetesBild(geladen->getId());
            EXPECT_EQ(!bildVorab.anzeige.bild.isNull(), vorbereitet && fall.erwartet == Alt);
            if (fall.erwartet == Alt) {
                EXPECT_LT(statements(ctx.get(), "Bytes_sent") - gesendet, alt.size() / 10);
            }
        }
    }
}

// A result that waits for the GUI thread is not kept when the same picture is asked for again:
// the file may have changed since it was read.
TEST_F(BildAnzeigeTest, ARepeatedRequestReplacesTheResultThatWaits)
{
    auto ctx = openRoot();
    const auto [alt, neu] = gleichLang(1200, 800, Qt::darkGreen, Qt::darkRed);
    const qlonglong d = neueBildDaten(QStringLiteral("8"), QString::fromStdString(marke() + "-w"), alt);
    const qlonglong b = neuesBild(0, 0, QStringLiteral("Wieder"), true, n(d));
    const QSize flaeche(800, 600);
    BilderCache cache(ctx.get());
    cache.bereiteVor(b, flaeche);
    cache.warteAufVorbereitung();
    ersetzeDatei(d, neu);
    cache.bereiteVor(b, flaeche);
    cache.warteAufVorbereitung();

    Bild bild;
    bild.setId(b);
    bild.setBildDaten(d);
    const qlonglong gesendet = statements(ctx.get(), "Bytes_sent");
    std::unique_ptr<BildDaten> geladen(cache.ladeBildDaten(&bild));
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->getDaten(), neu);
    EXPECT_LT(statements(ctx.get(), "Bytes_sent") - gesendet, neu.size() / 10);
    const bilddatei::Vorbereitet vorbereitet = cache.nimmVorbereitetesBild(d);
    EXPECT_EQ(vorbereitet.anzeige.bild, bilddatei::dekodiere(neu, 0, flaeche).bild);
}

// The checksum of held bytes is the one the server computes over the stored file.
TEST_F(BildAnzeigeTest, TheChecksumOfHeldBytesIsTheServers)
{
    QByteArray jedesByte;
    for (int i = 0; i < 256; ++i)
        jedesByte.append(char(i));
    const QByteArray faelle[] = {QByteArray(), QByteArray(1, '\0'), QByteArray("a"), jedesByte,
                                 QByteArray(3 * 1024 * 1024 + 7, '\xff'), jpeg(1200, 800)};
    for (const QByteArray &bytes : faelle) {
        SCOPED_TRACE(bytes.size());
        mysqlpp::Query query = root().query();
        query << "SELECT CRC32(" << mysqlpp::quote << std::string(bytes.constData(), std::size_t(bytes.size()))
              << ")";
        EXPECT_EQ(qlonglong(bilddatei::pruefsumme(bytes)), qlonglong(query.store().at(0).at(0)));
    }
}

// The cache goes while its worker reads and decodes a camera original: it waits for the worker,
// and nothing of the read stays behind.
TEST_F(BildAnzeigeTest, ACacheGoesWhileItsWorkerReads)
{
    auto ctx = openRoot();
    const qlonglong datenId =
        neueBildDaten(QStringLiteral("5"), QString::fromStdString(marke() + "-5"), kamerabild(kMittelformat));
    const qlonglong bildId = neuesBild(0, 0, QStringLiteral("Unterwegs"), true, n(datenId));
    auto cache = std::make_unique<BilderCache>(ctx.get());
    cache->bereiteVor(bildId, QSize(1920, 1080));
    cache.reset();
    SUCCEED();
}

// The worker's connection is killed on the server (as a restart would end it): the worker
// connects again at its next request and prepares that picture, for an ordinary user of the
// program as for root.
TEST_F(BildAnzeigeTest, AWorkerWhoseConnectionDiedConnectsAgainAtItsNextRequest)
{
    auto ctx = eingeschraenkterBenutzer(neuerVerein(QStringLiteral("Fotoklub Nord")));
    const std::string konto = "mdb_p" + marke();
    const QSize flaeche(800, 600);
    std::vector<std::pair<qlonglong, qlonglong>> bilder;
    for (int i = 0; i < 3; ++i) {
        const qlonglong d = neueBildDaten(QString::number(i), QString::fromStdString(marke() + "-k" + n(i)),
                                          jpeg(1200, 800, i % 2 ? Qt::darkRed : Qt::darkGreen));
        bilder.emplace_back(neuesBild(0, 0, QStringLiteral("Neu verbunden"), true, n(d)), d);
    }
    BilderCache cache(ctx.get());
    for (const auto &[b, d] : bilder) {
        SCOPED_TRACE(b);
        if (b != bilder.front().first) {
            // The worker's connection: the account's one beside the window's.
            const std::vector<QString> worker =
                column("SELECT ID FROM information_schema.PROCESSLIST WHERE USER = '" + konto
                       + "' AND COMMAND = 'Sleep' AND ID <> " + n(qlonglong(ctx->getConnection()->thread_id())));
            ASSERT_EQ(worker.size(), 1u);
            sql("KILL CONNECTION " + worker.front().toStdString());
        }
        cache.bereiteVor(b, flaeche);
        cache.warteAufVorbereitung();
        Bild bild;
        bild.setId(b);
        bild.setBildDaten(d);
        std::unique_ptr<BildDaten> geladen(cache.ladeBildDaten(&bild));
        ASSERT_TRUE(geladen);
        EXPECT_FALSE(cache.nimmVorbereitetesBild(d).anzeige.bild.isNull());
    }
}

// Closing the window while the worker waits: its read for a table another connection has locked;
// its connection's start-up reads, before the context stands, for such a table; or the worker held
// between its two reads, the second one's table locked (ending only the statement under way would
// let it start that read). The close ends the worker's connection on the server and returns while
// the lock is still held, and tells the user nothing. For root and for an ordinary user, who may
// end connections of its own account.
TEST_F(BildAnzeigeTest, ClosingEndsAWorkerReadThatWaitsForALock)
{
    struct Fall
    {
        const char *name;
        const char *gesperrt;
        bool zwischenDenLesungen;
    };
    const Fall faelle[] = {
        {"the read of the file waits", "BildDaten", false},
        {"a start-up read of the worker's connection waits", "DataModelInfo", false},
        {"held between the two reads", "BildDaten", true},
    };
    const qlonglong verein = neuerVerein(QStringLiteral("Fotoklub West"));
    int nummer = 0;
    for (const Fall &fall : faelle) {
        for (const bool alsRoot : {true, false}) {
            SCOPED_TRACE(std::string(fall.name) + (alsRoot ? ", root" : ", user"));
            auto ctx = alsRoot ? openRoot() : eingeschraenkterBenutzer(verein);
            const std::string kennung = marke() + "-l" + n(++nummer);
            const qlonglong d =
                neueBildDaten(QStringLiteral("1"), QString::fromStdString(kennung), jpeg(1200, 800));
            const qlonglong b = neuesBild(0, 0, QStringLiteral("Gesperrt"), true, n(d));
            RecordingDialogs boxen;

            std::atomic<bool> gesperrt{false}, geschlossen{false}, geschlossenVorher{false};
            std::thread halter([&] {
                mysqlpp::Connection::thread_start();
                {
                    std::unique_ptr<mysqlpp::Connection> c = TestDatabase::connectRoot();
                    c->query(std::string("LOCK TABLES ") + fall.gesperrt + " WRITE").execute();
                    gesperrt = true;
                    // Released once the close has returned; should it not return, after a long while.
                    for (int i = 0; i < 600 && !geschlossen; ++i)
                        QThread::msleep(50);
                    geschlossenVorher = geschlossen.load();
                    c->query("UNLOCK TABLES").execute();
                }
                mysqlpp::Connection::thread_end();
            });
            while (!gesperrt)
                QThread::msleep(10);

            // The worker, held between its reads, goes on once the close has ended its connection
            // (or after a long while).
            std::atomic<unsigned long> angehalten{0};
            std::atomic<bool> weiter{false};
            if (fall.zwischenDenLesungen)
                BilderCache::zwischenDenLesungen = [&](unsigned long verbindung) {
                    angehalten = verbindung;
                    for (int i = 0; i < 600 && !weiter; ++i)
                        QThread::msleep(50);
                };
            auto cache = std::make_unique<BilderCache>(ctx.get());
            cache->bereiteVor(b, QSize(800, 600));
            bool wartet = false;
            for (int i = 0; i < 600 && !wartet; ++i) {
                wartet = fall.zwischenDenLesungen
                             ? angehalten != 0
                             : count(std::string("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE STATE = "
                                                 "'Waiting for table metadata lock' AND INFO LIKE '%FROM ")
                                     + fall.gesperrt + "%'") == 1;
                if (!wartet)
                    QThread::msleep(20);
            }
            EXPECT_TRUE(wartet);

            std::thread schliesser([&] {
                mysqlpp::Connection::thread_start();
                cache.reset();
                geschlossen = true;
                mysqlpp::Connection::thread_end();
            });
            if (fall.zwischenDenLesungen) {
                const std::string lebt = "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE COMMAND <> "
                                         "'Killed' AND ID = " + n(qlonglong(angehalten.load()));
                for (int i = 0; i < 200 && count(lebt) != 0; ++i)
                    QThread::msleep(50);
                weiter = true;
            }
            schliesser.join();
            halter.join();
            BilderCache::zwischenDenLesungen = nullptr;
            EXPECT_TRUE(geschlossenVorher);
            EXPECT_TRUE(boxen.messages.empty());
        }
    }
}

// The close while the worker's connection is being made and the server's handshake stalls: the
// window's own connection, made before, goes on working. The close returns while the connect
// still hangs; the worker ends by itself once it returns (when the server answers, or at the
// connect's time limit when it never does), and its connection does not stay.
TEST_F(BildAnzeigeTest, ClosingDoesNotWaitForAWorkerWhoseConnectStalls)
{
    for (const bool antwortet : {true, false}) {
        SCOPED_TRACE(antwortet ? "the server answers after the close" : "the server never answers");
        HaltenderProxy proxy;
        const QString benutzer = QString::fromStdString((antwortet ? "v" : "w") + marke());
        const std::unique_ptr<DatabaseContext> ctx = ueberRelais(proxy, benutzer);
        ASSERT_TRUE(ctx->getConnection());
        const qlonglong d = neueBildDaten(QStringLiteral("1"), QString::fromStdString(marke() + "-v"), jpeg(1200, 800));
        const qlonglong b = neuesBild(0, 0, QStringLiteral("Verbindet"), true, n(d));
        const std::string fremde = "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE USER = 'mdb_"
                                   + benutzer.toStdString() + "' AND ID <> "
                                   + n(qlonglong(ctx->getConnection()->thread_id()));

        proxy.halteNeue();
        auto cache = std::make_unique<BilderCache>(ctx.get());
        cache->bereiteVor(b, QSize(800, 600));
        warteBisGehalten(proxy);
        ASSERT_EQ(proxy.gehalten(), 1u);

        // Released once the close has returned; should it not return, after three seconds.
        std::atomic<bool> geschlossen{false}, geschlossenVorher{false};
        std::thread freigabe([&] {
            for (int i = 0; i < 60 && !geschlossen; ++i)
                QThread::msleep(50);
            geschlossenVorher = geschlossen.load();
            if (antwortet)
                proxy.gibFrei();
        });
        cache.reset();
        // What the program's exit waits for: the worker still hangs in its connect.
        const bool zuEndeVorDerFreigabe = BilderCache::warteAufGeschlosseneVorbereiter(std::chrono::milliseconds(0));
        geschlossen = true;
        freigabe.join();
        EXPECT_TRUE(geschlossenVorher);
        EXPECT_FALSE(zuEndeVorDerFreigabe);

        bool zuEnde = false;
        for (int i = 0; i < 600 && !zuEnde; ++i)
            zuEnde = BilderCache::warteAufGeschlosseneVorbereiter(std::chrono::milliseconds(50));
        EXPECT_TRUE(zuEnde);
        EXPECT_EQ(proxy.gehalten(), antwortet ? 0u : 1u);
        for (int i = 0; i < 600 && count(fremde) != 0; ++i)
            QThread::msleep(20);
        EXPECT_EQ(count(fremde), 0);
    }
}

// The next picture asked while the worker's connect stalls (the first picture after the window
// opened): it is read on the window's own connection at once, never waiting for the worker; the
// worker's result, once its connection stood, is not handed out afterwards.
TEST_F(BildAnzeigeTest, TheNextPictureNeverWaitsForTheWorkersConnect)
{
    HaltenderProxy proxy;
    const std::unique_ptr<DatabaseContext> ctx = ueberRelais(proxy, QString::fromStdString("n" + marke()));
    ASSERT_TRUE(ctx->getConnection());
    const QByteArray datei = jpeg(1200, 800);
    const qlonglong d = neueBildDaten(QStringLiteral("1"), QString::fromStdString(marke() + "-n"), datei);
    const qlonglong b = neuesBild(0, 0, QStringLiteral("Naechstes"), true, n(d));
    Bild bild;
    bild.setId(b);
    bild.setBildDaten(d);

    proxy.halteNeue();
    BilderCache cache(ctx.get());
    cache.bereiteVor(b, QSize(800, 600));
    warteBisGehalten(proxy);
    ASSERT_EQ(proxy.gehalten(), 1u);

    // Released once the picture is there; should it wait for the worker, after two seconds.
    std::atomic<bool> geladen{false}, geladenVorher{false};
    std::thread freigabe([&] {
        for (int i = 0; i < 40 && !geladen; ++i)
            QThread::msleep(50);
        geladenVorher = geladen.load();
        proxy.gibFrei();
    });
    QElapsedTimer uhr;
    uhr.start();
    std::unique_ptr<BildDaten> daten(cache.ladeBildDaten(&bild));
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    geladen = true;
    freigabe.join();
    std::printf("ladeBildDaten while the worker's connect stalls: %.1f ms\n", ms);
    EXPECT_TRUE(geladenVorher);
    ASSERT_TRUE(daten);
    EXPECT_EQ(daten->getDaten(), datei);

    cache.warteAufVorbereitung();
    std::unique_ptr<BildDaten> wieder(cache.ladeBildDaten(&bild));
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->getDaten(), datei);
    EXPECT_TRUE(cache.nimmVorbereitetesBild(d).anzeige.bild.isNull());
}

// The close comes while the worker is about to make its connection (held there) and returns at
// once; the worker goes on while a start-up table is locked, and ends by itself as soon as its
// connection stands, reading nothing of the start-up.
TEST_F(BildAnzeigeTest, AWorkerClosedBeforeItsConnectionStoodReadsNothing)
{
    auto ctx = eingeschraenkterBenutzer(neuerVerein(QStringLiteral("Fotoklub Ost")));
    const std::string konto = "mdb_p" + marke();
    const qlonglong d = neueBildDaten(QStringLiteral("1"), QString::fromStdString(marke() + "-o"), jpeg(1200, 800));
    const qlonglong b = neuesBild(0, 0, QStringLiteral("Vor der Verbindung"), true, n(d));
    const std::string fremde = "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE USER = '" + konto
                               + "' AND ID <> " + n(qlonglong(ctx->getConnection()->thread_id()));
    const std::string liest = "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE USER = '" + konto
                              + "' AND INFO LIKE '%FROM DataModelInfo%'";
    std::unique_ptr<mysqlpp::Connection> sperre = TestDatabase::connectRoot();
    sperre->query("LOCK TABLES DataModelInfo WRITE").execute();

    // Held until the close has returned; should it not return, for a long while.
    std::atomic<bool> angehalten{false}, geschlossen{false}, geschlossenVorher{false};
    BilderCache::vorDerVerbindung = [&] {
        angehalten = true;
        for (int i = 0; i < 600 && !geschlossen; ++i)
            QThread::msleep(50);
        geschlossenVorher = geschlossen.load();
    };
    auto cache = std::make_unique<BilderCache>(ctx.get());
    cache->bereiteVor(b, QSize(800, 600));
    for (int i = 0; i < 600 && !angehalten; ++i)
        QThread::msleep(20);
    ASSERT_TRUE(angehalten);
    cache.reset();
    geschlossen = true;

    // Until the worker has ended, or one of its statements reads a start-up table.
    bool zuEnde = false;
    qlonglong lesend = 0;
    for (int i = 0; i < 600 && !zuEnde && lesend == 0; ++i) {
        zuEnde = BilderCache::warteAufGeschlosseneVorbereiter(std::chrono::milliseconds(50));
        lesend = count(liest);
    }
    EXPECT_TRUE(geschlossenVorher);
    EXPECT_TRUE(zuEnde);
    EXPECT_EQ(lesend, 0);
    for (int i = 0; i < 600 && count(fremde) != 0; ++i)
        QThread::msleep(20);
    EXPECT_EQ(count(fremde), 0);

    sperre->query("UNLOCK TABLES").execute();
    BilderCache::warteAufGeschlosseneVorbereiter(std::chrono::seconds(30));
    BilderCache::vorDerVerbindung = nullptr;
}

TEST(BildAnzeige, ShrinksToFitNeverEnlargesAndCentres)
{
    struct Case
    {
        int breite, hoehe;
        QRect erwartet;
    };
    const Case cases[] = {{4000, 3000, QRect(240, 0, 1440, 1080)}, {800, 600, QRect(560, 240, 800, 600)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.breite);
        auto *d = new BildDaten();
        d->setDaten(JudgingGuiTest::jpeg(c.breite, c.hoehe, Qt::green));
        BildAnzeigeWidget widget(true);
        widget.resize(1920, 1080);
        widget.setzeBild(new Bild(), d);
        const QImage bild = rendered(widget);
        const QRect r = c.erwartet;
        const auto gruen = [&](int x, int y) { return qGreen(bild.pixel(x, y)) > 200 && qRed(bild.pixel(x, y)) < 60; };
        const auto schwarz = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 20; };
        EXPECT_TRUE(gruen(r.left() + 1, r.center().y()));
        EXPECT_TRUE(gruen(r.right() - 1, r.center().y()));
        EXPECT_TRUE(gruen(r.center().x(), r.top() + 1));
        EXPECT_TRUE(gruen(r.center().x(), r.bottom() - 1));
        if (r.left() > 0) {
            EXPECT_TRUE(schwarz(r.left() - 2, r.center().y()));
            EXPECT_TRUE(schwarz(r.right() + 2, r.center().y()));
        }
        if (r.top() > 0) {
            EXPECT_TRUE(schwarz(r.center().x(), r.top() - 2));
        }
    }
}

TEST(BildAnzeige, QuarterTurnsFromTheStoredBytes)
{
    // A red top-left quarter on blue, as a lossless picture.
    QImage quelle(40, 20, QImage::Format_RGB32);
    quelle.fill(Qt::blue);
    QPainter(&quelle).fillRect(0, 0, 20, 10, Qt::red);
    const QByteArray bytes = png(quelle);

    struct Case
    {
        const char *schritte; // null: not set
        QSize groesse;
        QPoint rot;
    };
    const Case cases[] = {{nullptr, {40, 20}, {2, 2}},
                          {"1", {20, 40}, {17, 2}},
                          {"-1", {20, 40}, {2, 37}},
                          {"2", {40, 20}, {37, 17}},
                          {"4", {40, 20}, {2, 2}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.schritte ? c.schritte : "null");
        auto *b = new Bild();
        if (c.schritte)
            b->setAnzahlRotierSchritte(QByteArray(c.schritte).toInt());
        auto *d = new BildDaten();
        d->setDaten(bytes);
        BildAnzeigeWidget widget(b, d);
        const QImage image = widget.gibBildImage();
        EXPECT_EQ(image.size(), c.groesse);
        EXPECT_GT(qRed(image.pixel(c.rot)), 200);
    }
}

// An image decoded ahead is drawn only for the turns and the area it was made for; else the
// display decodes the bytes itself.
TEST(BildAnzeige, APreparedImageIsUsedOnlyForItsTurnsAndArea)
{
    const QByteArray bytes = JudgingGuiTest::jpeg(1200, 800, Qt::darkGreen);
    const QSize vorab(1920, 1080);
    struct Fall
    {
        int schritte;
        QSize flaeche;
        bool genommen;
    };
    const Fall faelle[] = {{0, vorab, true}, {4, vorab, true}, {1, vorab, false}, {-1, vorab, false},
                           {0, QSize(800, 600), false}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.schritte);
        SCOPED_TRACE(fall.flaeche.width());
        // Marked: a prepared image of one colour the file never shows.
        bilddatei::Vorbereitet vorbereitet{bilddatei::dekodiere(bytes, 0, vorab), 0, vorab};
        vorbereitet.anzeige.bild.fill(Qt::magenta);
        const QImage markiert = vorbereitet.anzeige.bild;
        auto *b = new Bild();
        b->setAnzahlRotierSchritte(fall.schritte);
        auto *d = new BildDaten();
        d->setDaten(bytes);
        BildAnzeigeWidget widget(true);
        widget.resize(fall.flaeche);
        widget.setzeVorbereitetesBild(std::move(vorbereitet));
        widget.setzeBild(b, d);
        if (fall.genommen) {
            EXPECT_EQ(widget.gibBildImage(), markiert);
        } else {
            EXPECT_EQ(widget.gibBildImage(), bilddatei::dekodiere(bytes, fall.schritte, fall.flaeche).bild);
        }
    }
}

// Decoded straight to the size it is shown at: a screen's worth of pixels, never the whole original.
TEST(BildAnzeige, CameraOriginalsAreDecodedToTheSizeTheyAreShownAt)
{
    struct Case
    {
        QSize bild, widget;
        bool vollbild;
        int schritte;
        QSize gezeigt;
    };
    const Case cases[] = {{kKleinbild, {400, 400}, false, 0, {400, 266}},
                          {kMittelformat, {400, 400}, false, 1, {300, 400}},
                          {kKleinbild, {1920, 1080}, true, 0, {1618, 1080}},
                          {kMittelformat, {1920, 1080}, true, -1, {810, 1080}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bild.width());
        auto *b = new Bild();
        b->setAnzahlRotierSchritte(c.schritte);
        auto *d = new BildDaten();
        d->setDaten(JudgingGuiTest::kamerabild(c.bild));
        BildAnzeigeWidget widget(c.vollbild);
        widget.resize(c.widget);
        widget.setzeBild(b, d);
        EXPECT_EQ(widget.gibBildImage().size(), c.gezeigt);
        const QImage bild = rendered(widget);
        EXPECT_TRUE(JudgingGuiTest::inKamerabildFarbe(bild.pixel(c.widget.width() / 2, c.widget.height() / 2)));
        const int rand = (c.widget.width() - c.gezeigt.width()) / 2;
        EXPECT_TRUE(JudgingGuiTest::inKamerabildFarbe(bild.pixel(rand + 1, c.widget.height() / 2)));
        EXPECT_FALSE(JudgingGuiTest::inKamerabildFarbe(bild.pixel(rand - 2, c.widget.height() / 2)));
    }
}

TEST(BildAnzeige, PictureWithoutDataShowsCrossOrText)
{
    BildAnzeigeWidget klein(new Bild(), new BildDaten());
    klein.resize(90, 90);
    const QImage kreuz = rendered(klein);
    EXPECT_LT(qGray(kreuz.pixel(45, 45)), 128);
    EXPECT_LT(qGray(kreuz.pixel(10, 80)), 128);

    BildAnzeigeWidget gross(new Bild(), new BildDaten());
    gross.resize(300, 200);
    const QImage text = rendered(gross);
    // The text starts at (w/2 - 30, h/2 - 8) on its baseline; the rest stays background.
    const QRgb hintergrund = text.pixel(2, 2);
    bool geschrieben = false;
    for (int x = 120; x < 200; ++x)
        for (int y = 80; y < 92; ++y)
            geschrieben = geschrieben || qGray(text.pixel(x, y)) < 100;
    EXPECT_TRUE(geschrieben);
    EXPECT_EQ(text.pixel(150, 150), hintergrund);
    EXPECT_EQ(text.pixel(10, 100), hintergrund);
    saveScreenshot(&gross, QStringLiteral("bildanzeige_ohne_bild"));

    BildAnzeigeWidget leer;
    leer.resize(100, 100);
    const QImage nichts = rendered(leer);
    EXPECT_EQ(nichts.pixel(50, 50), nichts.pixel(2, 2));
}

TEST_F(BildAnzeigeTest, ViewerKeysAndButtons)
{
    auto ctx = openRoot();
    BilderCache cache(ctx.get());
    Bild bild;
    bild.setBildDaten(neueBildDaten(QStringLiteral("7"), QString::fromStdString(marke() + "-7"), jpeg(1200, 800)));
    QPointer<VollbildAnsehenDialog> dialog = new VollbildAnsehenDialog(ctx.get(), nullptr, &bild, &cache);
    dialog->setup();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QWidget *panel = dialog->gibKontrollWidget();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(dialog->gibBildDaten() && dialog->gibBildDaten()->hasDaten());
    saveScreenshot(dialog, QStringLiteral("vollbild_ansehen"));

    QTest::keyClick(dialog.data(), Qt::Key_V);
    EXPECT_FALSE(panel->isVisible());
    QTest::keyClick(dialog.data(), Qt::Key_X);
    EXPECT_TRUE(panel->isVisible());
    QTest::keyClick(dialog.data(), Qt::Key_V);
    QTest::mouseClick(dialog.data(), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());

    QTest::keyClick(dialog.data(), Qt::Key_C);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLog WHERE location = 'VollbildAnsehenDialog' AND text = 'Aufruf von "
                    "Schliessen' AND session = " + n(sessionId(ctx.get()))),
              1);
}

TEST_F(BildAnzeigeTest, CameraOriginalsFromTheDatabaseAreShownFullScreen)
{
    auto ctx = openRoot();
    BilderCache cache(ctx.get());
    for (const QSize groesse : {kKleinbild, kMittelformat}) {
        SCOPED_TRACE(groesse.width());
        Bild bild;
        bild.setBildDaten(neueBildDaten(QString::number(groesse.width()),
                                        QString::fromStdString(marke() + "-") + QString::number(groesse.width()),
                                        kamerabild(groesse)));
        QPointer<VollbildAnsehenDialog> dialog = new VollbildAnsehenDialog(ctx.get(), nullptr, &bild, &cache);
        dialog->setup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
        EXPECT_TRUE(zeigtKamerabild(dialog));
        saveScreenshot(dialog, QStringLiteral("vollbild_kamerabild_%1").arg(groesse.width()));
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
}
