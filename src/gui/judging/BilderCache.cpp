#include "BilderCache.h"

#include "Bild.h"
#include "BildController.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "BildDatenStand.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "FormHelpers.h"
#include "PersistenceException.h"
#include "Session.h"
#include "StatementRunner.h"

#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <mysql++.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

qint64 groesse(const BildDaten *daten)
{
    return daten && daten->hasDaten() ? daten->getDaten().size() : 0;
}

std::optional<quint32> summeVonDaten(const BildDaten *daten)
{
    if (!daten->hasDaten())
        return std::nullopt;
    return bilddatei::pruefsumme(daten->getDaten());
}

// Seconds the worker's connect may take: a server whose greeting stalls (its name lookup of new
// clients hangs, say) would hold the worker in it for ever.
constexpr unsigned int kVerbindenHoechstens = 5;

// The client library's per-thread state for the worker's own connection.
struct ClientLibraryThread
{
    ClientLibraryThread() { mysqlpp::Connection::thread_start(); }
    ~ClientLibraryThread() { mysqlpp::Connection::thread_end(); }
};

// Workers of closed caches that were still making their connection: the connect has no time
// limit, so each ends by itself once it returns, and is joined here afterwards.
class Nachzuegler
{
public:
    static Nachzuegler &alle()
    {
        // Never destroyed: a worker may still hang in its connect while the program exits.
        static auto *alle = new Nachzuegler;
        return *alle;
    }

    void uebernimm(std::thread thread)
    {
        std::lock_guard<std::mutex> lock(mutex);
        raeumeAuf();
        laufend.push_back(std::move(thread));
    }

    // The worker's last step: nothing of its state is touched after it.
    void meldeEnde(std::thread::id id)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            zuEnde.push_back(id);
        }
        bewegt.notify_all();
    }

    bool warte(std::chrono::milliseconds hoechstens)
    {
        std::unique_lock<std::mutex> lock(mutex);
        bewegt.wait_for(lock, hoechstens, [&] {
            return std::all_of(laufend.begin(), laufend.end(), [&](const std::thread &thread) {
                return std::find(zuEnde.begin(), zuEnde.end(), thread.get_id()) != zuEnde.end();
            });
        });
        raeumeAuf();
        return laufend.empty();
    }

private:
    // Joins the workers that reported their end; a report may come before the thread is handed over.
    void raeumeAuf()
    {
        for (auto stelle = laufend.begin(); stelle != laufend.end();) {
            auto gemeldet = std::find(zuEnde.begin(), zuEnde.end(), stelle->get_id());
            if (gemeldet == zuEnde.end()) {
                ++stelle;
                continue;
            }
            zuEnde.erase(gemeldet);
            stelle->join();
            stelle = laufend.erase(stelle);
        }
    }

    std::mutex mutex;
    std::condition_variable bewegt;
    std::vector<std::thread> laufend;
    std::vector<std::thread::id> zuEnde;
};

} // namespace

// One request at a time: the one being worked on, at most one waiting (a newer one replaces it)
// and the last result, which waits for the GUI thread to take it. Everything the two threads
// share lies under the mutex; the map of the cache is the GUI thread's alone. The cache and the
// worker own this jointly: a worker closed while it connects outlives the cache.
class BilderCache::Vorbereiter
{
public:
    struct Ergebnis
    {
        qint64 bildId = 0;
        qint64 bildDatenId = 0;
        // Null when the picture has no data or the worker could not read it.
        std::unique_ptr<BildDaten> daten;
        // Of the file read (none: the row has none).
        std::optional<quint32> summe;
        bilddatei::Vorbereitet bild;
    };

    Vorbereiter(DatenbankVerbindung *verbindung, Session *session)
        : verbindung(verbindung)
        , session(session)
        , gui(QThread::currentThread())
    {
        // Freed by whichever of the two threads lets go last: no thread's events reach them.
        this->verbindung->moveToThread(nullptr);
        this->session->moveToThread(nullptr);
    }

    static std::shared_ptr<Vorbereiter> starte(DatenbankVerbindung *verbindung, Session *session)
    {
        auto vorbereiter = std::make_shared<Vorbereiter>(verbindung, session);
        vorbereiter->thread = std::thread([selbst = vorbereiter]() mutable {
            selbst->arbeite();
            const bool uebergeben = selbst->nachzuegler();
            // The last owner frees the state, here when the cache has gone meanwhile.
            selbst.reset();
            if (uebergeben)
                Nachzuegler::alle().meldeEnde(std::this_thread::get_id());
        });
        return vorbereiter;
    }

    // The worker's statement under way, if any, is killed through the given connection (the
    // same account's: no privilege is needed), then the worker is waited for. A worker still
    // making its connection is not: it drops that connection unread and ends by itself.
    void beende(DatabaseContext *fenster)
    {
        unsigned long laufend = 0;
        bool verbindetNoch = false;
        // Goes here, on the thread it belongs to.
        std::unique_ptr<Ergebnis> ungenommen;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (beendet)
                return;
            beendet = true;
            ende = true;
            wartend.reset();
            ungenommen = std::move(fertig);
            if (inArbeit != 0)
                laufend = verbindungsId;
            verbindetNoch = verbindet;
            uebergeben = verbindet;
        }
        bewegt.notify_all();
        if (verbindetNoch) {
            Nachzuegler::alle().uebernimm(std::move(thread));
            return;
        }
        // The whole connection, not its query: a worker between two statements would start the
        // next one unhindered. The worker has ended it meanwhile, or its connection is gone: the
        // refusal is no news to anybody.
        if (laufend != 0 && fenster && fenster->getConnection()) {
            try {
                executeStatement(*fenster->getConnection(), "KILL CONNECTION " + std::to_string(laufend));
            } catch (...) {
            }
        }
        thread.join();
    }

    void beauftrage(qint64 bildId, QSize flaeche)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (wartend && wartend->bildId == bildId && wartend->flaeche == flaeche)
                return;
            // The file may have changed since that was read: a new request reads it anew.
            if (fertig && fertig->bildId == bildId)
                fertig.reset();
            wartend = Auftrag{bildId, flaeche};
        }
        bewegt.notify_all();
    }

    // The result for the picture: at once when it is there; while the worker reads it on a
    // connection of its own and warten is set, once it is done. Null when the worker has nothing
    // for it: a request not yet begun is dropped (reading it here is as fast), and so is the result
    // of one under way that is not waited for (a connect may take seconds).
    std::unique_ptr<Ergebnis> nimm(qint64 bildId, bool warten)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (warten)
            bewegt.wait(lock, [&] { return inArbeit != bildId || !hatVerbindung; });
        if (wartend && wartend->bildId == bildId)
            wartend.reset();
        if (inArbeit == bildId)
            verworfen = bildId;
        if (fertig && fertig->bildId == bildId)
            return std::move(fertig);
        return nullptr;
    }

    void warteBisFrei()
    {
        std::unique_lock<std::mutex> lock(mutex);
        bewegt.wait(lock, [&] { return !wartend && inArbeit == 0; });
    }

private:
    struct Auftrag
    {
        qint64 bildId;
        QSize flaeche;
    };

    void arbeite()
    {
        ClientLibraryThread clientThread;
        std::unique_ptr<DatabaseContext> ctx;
        for (;;) {
            Auftrag auftrag;
            {
                std::unique_lock<std::mutex> lock(mutex);
                bewegt.wait(lock, [&] { return ende || wartend; });
                if (ende)
                    break;
                auftrag = *wartend;
                wartend.reset();
                inArbeit = auftrag.bildId;
            }
            auto ergebnis = std::make_unique<Ergebnis>();
            ergebnis->bildId = auftrag.bildId;
            try {
                // One attempt per request: a connection that died (a server restart, a killed
                // connection) is replaced now, one that cannot be made at the next request.
                if (ctx && !antwortet(ctx.get()))
                    trenne(ctx);
                if (!ctx)
                    oeffne(ctx);
                if (ctx)
                    lese(ctx.get(), auftrag, *ergebnis);
            } catch (...) {
                // The GUI thread reads it itself and shows what fails.
                ergebnis->daten.reset();
                trenne(ctx);
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                inArbeit = 0;
                if (!ende && verworfen != auftrag.bildId) {
                    if (ergebnis->daten)
                        ergebnis->daten->moveToThread(gui);
                    fertig = std::move(ergebnis);
                }
                verworfen = 0;
            }
            bewegt.notify_all();
        }
        trenne(ctx);
    }

    // The close left the worker to end by itself.
    bool nachzuegler()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return uebergeben;
    }

    // The worker's own context, logged in as the GUI thread's; null when that fails or the
    // cache is going meanwhile.
    void oeffne(std::unique_ptr<DatabaseContext> &ctx)
    {
        struct Geschlossen
        {
        };
        {
            std::lock_guard<std::mutex> lock(mutex);
            // From here on the close does not wait for the worker: a connect may hang.
            if (ende)
                return;
            verbindet = true;
        }
        if (vorDerVerbindung)
            vorDerVerbindung();
        std::unique_ptr<DatabaseContext> neu;
        try {
            neu = std::make_unique<DatabaseContext>(
                static_cast<DatenbankVerbindung *>(verbindung->clone()), session.get(),
                [this](mysqlpp::Connection &verbunden) {
                    std::lock_guard<std::mutex> lock(mutex);
                    verbindet = false;
                    // The close came before the id was known: nothing of the start-up is read.
                    if (ende)
                        throw Geschlossen();
                    // Known before the context's first read, so that the close can end the
                    // connection while that read waits (a lock on a start-up table).
                    verbindungsId = verbunden.thread_id();
                },
                kVerbindenHoechstens);
        } catch (...) {
            vergiss();
            return;
        }
        if (!neu->getConnection()) {
            vergiss();
            return;
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (ende)
            return;
        ctx = std::move(neu);
        hatVerbindung = true;
    }

    static bool antwortet(DatabaseContext *ctx)
    {
        try {
            return ctx->getConnection()->ping();
        } catch (...) {
            return false;
        }
    }

    void trenne(std::unique_ptr<DatabaseContext> &ctx)
    {
        vergiss();
        ctx.reset();
    }

    // The worker has no connection the close could end, and is making none.
    void vergiss()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            verbindungsId = 0;
            verbindet = false;
            hatVerbindung = false;
        }
        bewegt.notify_all();
    }

    static void lese(DatabaseContext *ctx, const Auftrag &auftrag, Ergebnis &ergebnis)
    {
        std::unique_ptr<Bild> bild(BildController().findById(ctx, auftrag.bildId));
        if (!bild || !bild->hasBildDaten())
            return;
        ergebnis.bildDatenId = bild->getBildDaten();
        if (zwischenDenLesungen)
            zwischenDenLesungen(ctx->getConnection()->thread_id());
        std::unique_ptr<BildDaten> daten(BildDatenController().findById(ctx, ergebnis.bildDatenId));
        if (!daten)
            return;
        const int schritte = bild->hasAnzahlRotierSchritte() ? bild->getAnzahlRotierSchritte() : 0;
        if (daten->hasDaten())
            ergebnis.bild = {bilddatei::dekodiere(daten->getDaten(), schritte, auftrag.flaeche), schritte,
                             auftrag.flaeche};
        ergebnis.summe = summeVonDaten(daten.get());
        ergebnis.daten = std::move(daten);
    }

    // The worker's copies, each connection made with a clone of its own.
    std::unique_ptr<DatenbankVerbindung> verbindung;
    std::unique_ptr<Session> session;
    QThread *gui;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable bewegt;
    bool ende = false;
    bool beendet = false;
    // From the worker's decision to connect until its connection stands or failed.
    bool verbindet = false;
    // The close found it connecting and left it to end by itself.
    bool uebergeben = false;
    // The worker's connection stands: only then is a read under way waited for.
    bool hatVerbindung = false;
    // The picture whose result under way nobody waits for any more.
    qint64 verworfen = 0;
    std::optional<Auftrag> wartend;
    qint64 inArbeit = 0;
    // The server's id of the worker's connection; 0 while it has none.
    unsigned long verbindungsId = 0;
    std::unique_ptr<Ergebnis> fertig;
};

std::function<void(unsigned long)> BilderCache::zwischenDenLesungen;
std::function<void()> BilderCache::vorDerVerbindung;

BilderCache::BilderCache(DatabaseContext *ctx)
    : ctx(ctx)
{
}

BilderCache::~BilderCache()
{
    // The worker first: what it still hands over goes with it.
    if (vorbereiter)
        vorbereiter->beende(ctx);
    vorbereiter.reset();
}

bool BilderCache::enthaelt(qint64 id) const
{
    return eintraege.count(id) > 0;
}

BildDaten *BilderCache::gibBildDaten(qint64 id) const
{
    auto stelle = eintraege.find(id);
    return stelle == eintraege.end() ? nullptr : stelle->second.daten.get();
}

qint64 BilderCache::gehalteneBytes() const
{
    return bytes;
}

void BilderCache::entferne(std::map<qint64, Eintrag>::iterator stelle)
{
    bytes -= stelle->second.bytes;
    eintraege.erase(stelle);
}

void BilderCache::machePlatz(qint64 neu, qint64 behalten)
{
    for (auto stelle = eintraege.begin(); stelle != eintraege.end() && bytes + neu > kHoechstBytes;) {
        if (stelle->first == behalten)
            ++stelle;
        else
            entferne(stelle++);
    }
}

void BilderCache::aktualisiere(BildDaten *bildDaten)
{
    speichere(bildDaten);
}

BilderCache::Eintrag &BilderCache::speichere(BildDaten *bildDaten)
{
    const qint64 id = bildDaten->getId();
    const qint64 neu = groesse(bildDaten);
    auto stelle = eintraege.find(id);
    if (stelle == eintraege.end()) {
        // The bound goes by id, not by use: the smallest id makes room, for the count as for the
        // bytes. A single picture above the byte bound is still kept.
        if (eintraege.size() >= kGroesse)
            entferne(eintraege.begin());
        machePlatz(neu, id);
        bytes += neu;
        return eintraege.emplace(id, Eintrag{std::unique_ptr<BildDaten>(bildDaten), neu, false, std::nullopt})
            .first->second;
    }
    if (stelle->second.daten.get() == bildDaten)
        return stelle->second;
    bytes -= stelle->second.bytes;
    stelle->second = Eintrag{std::unique_ptr<BildDaten>(bildDaten), neu, false, std::nullopt};
    bytes += neu;
    machePlatz(0, id);
    return stelle->second;
}

std::optional<quint32> BilderCache::summeVon(Eintrag &eintrag)
{
    if (!eintrag.summeBekannt) {
        eintrag.summe = summeVonDaten(eintrag.daten.get());
        eintrag.summeBekannt = true;
    }
    return eintrag.summe;
}

BildDaten *BilderCache::ladeBildDaten(Bild *bild)
{
    vorbereitet = {};
    vorbereitetFuer = 0;
    if (!bild->hasBildDaten())
        return nullptr;
    qint64 id = bild->getBildDaten();
    const bool gehalten = enthaelt(id);
    // A read under way is waited for only when nothing is held: reading anew is no slower.
    std::unique_ptr<Vorbereiter::Ergebnis> ergebnis =
        vorbereiter && bild->hasId() ? vorbereiter->nimm(bild->getId(), !gehalten) : nullptr;
    if (ergebnis && !ergebnis->daten)
        ergebnis.reset();
    try {
        if (gehalten || ergebnis) {
            const BildDatenStand stand =
                bild->hasId() ? bilddatenstand::vonBild(ctx, bild->getId()) : bilddatenstand::vonDaten(ctx, id);
            if (!stand.vorhanden) {
                // The picture has no data now, or their row is gone (and leaves the cache).
                auto weg = eintraege.find(stand.bildDaten);
                if (weg != eintraege.end())
                    entferne(weg);
                return nullptr;
            }
            // The row the picture points at now.
            id = stand.bildDaten;
            if (ergebnis && stand.zeigtAuf(ergebnis->bildDatenId, ergebnis->summe)) {
                BildDaten *geladen = ergebnis->daten.release();
                Eintrag &eintrag = speichere(geladen);
                eintrag.summe = ergebnis->summe;
                eintrag.summeBekannt = true;
                vorbereitet = std::move(ergebnis->bild);
                vorbereitetFuer = id;
                return geladen->clone();
            }
            auto stelle = eintraege.find(id);
            if (stelle != eintraege.end()) {
                if (stand.zeigtAuf(id, summeVon(stelle->second)))
                    return stelle->second.daten->clone();
                entferne(stelle);
            }
        }
        BildDaten *geladen = BildDatenController().findById(ctx, id);
        if (geladen)
            aktualisiere(geladen->clone());
        return geladen;
    } catch (const PersistenceException &e) {
        zeigePersistenceException(nullptr, e);
        return nullptr;
    }
}

void BilderCache::bereiteVor(qint64 bildId, QSize flaeche)
{
    if (!ctx || !ctx->getDatenbankVerbindung() || !ctx->getSession())
        return;
    if (!vorbereiter)
        vorbereiter = Vorbereiter::starte(static_cast<DatenbankVerbindung *>(ctx->getDatenbankVerbindung()->clone()),
                                          static_cast<Session *>(ctx->getSession()->clone()));
    vorbereiter->beauftrage(bildId, flaeche);
}

bilddatei::Vorbereitet BilderCache::nimmVorbereitetesBild(qint64 bildDatenId)
{
    if (bildDatenId != vorbereitetFuer)
        return {};
    vorbereitetFuer = 0;
    return std::move(vorbereitet);
}

void BilderCache::warteAufVorbereitung()
{
    if (vorbereiter)
        vorbereiter->warteBisFrei();
}

bool BilderCache::warteAufGeschlosseneVorbereiter(std::chrono::milliseconds hoechstens)
{
    return Nachzuegler::alle().warte(hoechstens);
}
