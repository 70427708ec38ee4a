#pragma once

// Recently loaded picture data of the open competition, by id: at most 51 entries and at most
// kHoechstBytes of picture files, the smallest id making room for a new one. Callers always get a
// copy of their own.
//
// Live judging asks for the next picture ahead while the jurors score the one shown:
//
//     cache->bereiteVor(naechstesBild->getId(), anzeige->flaeche());   // returns at once
//     ...                                                              // seconds later:
//     BildDaten *daten = cache->ladeBildDaten(bild);                   // no read of the file
//     anzeige->setzeVorbereitetesBild(cache->nimmVorbereitetesBild(daten->getId()));
//
// A worker thread with a connection of its own reads the picture's data and decodes it to the
// area it will be shown in; ladeBildDaten takes the result over (or waits for it while it is being
// read on the worker's connection, which is never longer than reading it anew) and goes to the
// database itself whenever the worker has nothing for the picture, failed, or is still making its
// connection (whose result is then dropped).
//
// What is shown is what is stored when it is shown: data held or prepared are handed out only
// after one short statement (BildDatenStand, no file read) has found that the picture still points
// at their row and the server's checksum of the stored file is that of the held bytes; otherwise
// they are dropped and the row is read again.

#include "BildDatei.h"

#include <QSize>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class Bild;
class BildDaten;
class DatabaseContext;

class BilderCache
{
public:
    static constexpr std::size_t kGroesse = 51;
    // Camera originals of 24 to 45 MP are files of 10 to 25 MB: 51 of them would keep a gigabyte.
    // 192 MB still holds eight or more such originals (the pictures around the one being judged,
    // going back included) or all 51 of the usual club pictures of 2 to 3 MB.
    static constexpr qint64 kHoechstBytes = qint64(192) * 1024 * 1024;

    explicit BilderCache(DatabaseContext *ctx);
    // Ends the worker: a statement of it still running (one that waits for a lock, say) is ended
    // on the server from the cache's own connection; a decode under way is finished first. A
    // worker still making its connection is not waited for.
    ~BilderCache();
    BilderCache(const BilderCache &) = delete;
    BilderCache &operator=(const BilderCache &) = delete;

    bool enthaelt(qint64 id) const;
    // The stored object itself (still the cache's), or null for an id it does not hold.
    BildDaten *gibBildDaten(qint64 id) const;
    // Takes the object (which has an id) over and stores it under its id.
    void aktualisiere(BildDaten *bildDaten);
    // The picture's data as they are stored now, as an object of the caller's own, or null when
    // the picture has none or they cannot be loaded (a load failure is shown).
    BildDaten *ladeBildDaten(Bild *bild);
    // The bytes of the picture files the entries hold.
    qint64 gehalteneBytes() const;

    // Has the data of the picture (Bild id) read and decoded for an area of that size (device
    // pixels) on the worker thread. Replaces a request whose work has not begun, and a result
    // for the same picture that waits: the file may have changed since it was read. The worker
    // connects at the first request, and again at the next request after its connection failed.
    void bereiteVor(qint64 bildId, QSize flaeche);
    // The image decoded ahead for the data the last ladeBildDaten returned, if that call took it
    // from the worker (once); otherwise an empty one.
    bilddatei::Vorbereitet nimmVorbereitetesBild(qint64 bildDatenId);
    // Returns once the worker has nothing left to do.
    void warteAufVorbereitung();

    // The workers of caches that went while their connection was being made end by themselves
    // once their connect returns. Waits at most that long for them; true when none is left.
    static bool warteAufGeschlosseneVorbereiter(std::chrono::milliseconds hoechstens);

    // Called on the worker's thread between its read of the picture's row and that of its data,
    // with the server's id of the worker's connection. Empty but in tests, which hold the worker
    // there.
    static std::function<void(unsigned long verbindungsId)> zwischenDenLesungen;
    // Called on the worker's thread right before it makes its connection. Empty but in tests.
    static std::function<void()> vorDerVerbindung;

private:
    struct Eintrag
    {
        std::unique_ptr<BildDaten> daten;
        qint64 bytes = 0;
        // The held file's checksum (none: no file), computed when it is first needed.
        bool summeBekannt = false;
        std::optional<quint32> summe;
    };
    class Vorbereiter;

    // Takes the object over and returns its entry.
    Eintrag &speichere(BildDaten *bildDaten);
    // Smallest ids first, other than behalten, until another `bytes` fit.
    void machePlatz(qint64 bytes, qint64 behalten);
    void entferne(std::map<qint64, Eintrag>::iterator stelle);
    static std::optional<quint32> summeVon(Eintrag &eintrag);

    DatabaseContext *ctx;
    std::map<qint64, Eintrag> eintraege;
    qint64 bytes = 0;
    // Made with the first request; its thread shares it and may outlive the cache.
    std::shared_ptr<Vorbereiter> vorbereiter;
    qint64 vorbereitetFuer = 0;
    bilddatei::Vorbereitet vorbereitet;
};
