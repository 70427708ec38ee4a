// What a competition export holds, and the reduced member of the export with member data.
#include "ExportHelper.h"

#include "Bild.h"
#include "BildController.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "ExportStrategy.h"
#include "ExportSupport.h"
#include "JuriertBei.h"
#include "JuriertBeiController.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Mitglied.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteController.h"
#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerKombinationsWertungController.h"
#include "TeilnehmerWertung.h"
#include "TeilnehmerWertungController.h"
#include "VereinsKombinationsWertung.h"
#include "VereinsKombinationsWertungController.h"
#include "VereinsWertung.h"
#include "VereinsWertungController.h"
#include "Wertung.h"
#include "WertungController.h"
#include "Wettbewerb.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <memory>
#include <set>

using controllers::Owned;
using controllers::own;

using exportsupport::idText;
using exportsupport::kCategory;

namespace {

// The rows gathered so far; on a failure they go, the caller's competition excepted.
class Sammlung
{
public:
    // Takes ownership of every object in the list. The caller's vector still holds the same
    // pointers, and they stay valid while this collection lives, so the caller can go on reading
    // them.
    template <class E>
    void append(std::vector<E *> objects)
    {
        for (std::unique_ptr<E> &object : own(std::move(objects)))
            rows.push_back(std::move(object));
    }
    // Takes a single object; the caller must already have given up its own hold on it, as the
    // release() calls below do.
    void append(Persistent *object) { rows.emplace_back(object); }
    // Hands the gathered rows out as plain pointers, ending this collection's hold on them.
    std::vector<Persistent *> release() { return controllers::release(rows); }

private:
    Owned<Persistent> rows;
};

// The picture data row without its bytes; null when it cannot be read.
BildDaten *ladeBildDaten(DatabaseContext *ctx, qlonglong id)
{
    // Looks the row up by its id, with the daten column left out of the read.
    Owned<BildDaten> rows = own(BildDatenController().find(ctx, {{QStringLiteral("id"), id}}, false,
                                                           {QStringLiteral("daten")}, false, false));
    // Only exactly one match counts. With none or with several, every row read is freed when rows
    // goes out of scope, and the caller gets null.
    return rows.size() == 1 ? rows.front().release() : nullptr;
}

} // namespace

// Gathers the competition and its dependent rows in a fixed order: jury assignments, entries and
// categories, then pictures with their data, then judgings with their rounds, scores and single
// scores, and last the four result tables. Every row read is held by a Sammlung, so a throw part
// way frees all of them. The competition passed in is never in that collection.
std::vector<Persistent *> ExportHelper::sammleWettbewerbsdaten(DatabaseContext *ctx, Wettbewerb *wettbewerb)
{
    // Log suffix such as "(keiner) mit der ID 7"; a missing name gives "(keiner)" and a missing id
    // gives "(keine)".
    const QString text = (wettbewerb->hasName() ? wettbewerb->getName() : QStringLiteral("(keiner)"))
                         + QStringLiteral(" mit der ID ") + idText(wettbewerb, QStringLiteral("(keine)"));
    // Logs one count at level 6. For example, 3 with " Sparten des Wettbewerbs " gives "Exportiere
    // 3 Sparten des Wettbewerbs " followed by the suffix.
    auto meldung = [&](qsizetype anzahl, const char *art) {
        ctx->log(kCategory, QStringLiteral("ExportHelper"), 6,
                 QStringLiteral("Exportiere ") + QString::number(anzahl) + QString::fromUtf8(art) + text);
    };
    Sammlung sammlung;

    std::vector<JuriertBei *> juroren = JuriertBeiController().findByWettbewerb(ctx, wettbewerb);
    sammlung.append(juroren);
    meldung(qsizetype(juroren.size()), " JuriertBei-Instanzen des Wettbewerbs ");
    std::vector<WettbewerbsTeilnahme *> teilnahmen = WettbewerbsTeilnahmeController().findByWettbewerb(ctx, wettbewerb);
    // From here on the collection owns the entries. The loop below still walks the pointers in
    // teilnahmen, which stay alive with the collection.
    sammlung.append(teilnahmen);
    meldung(qsizetype(teilnahmen.size()), " WettbewerbsTeilnahme-Instanzen des Wettbewerbs ");
    std::vector<Sparte *> sparten = SparteController().findByWettbewerb(ctx, wettbewerb);
    sammlung.append(sparten);
    meldung(qsizetype(sparten.size()), " Sparten des Wettbewerbs ");

    // A picture data row that several pictures share enters once; the scores of a picture left
    // out stay out too.
    std::set<qlonglong> ausgelasseneBilder;
    std::set<qlonglong> bildDatenIds;
    // Counts every picture found, skipped ones included, so the logged number can exceed the
    // pictures exported.
    qsizetype bilder = 0;
    for (WettbewerbsTeilnahme *teilnahme : teilnahmen) {
        std::vector<Bild *> gefunden = BildController().findByWettbewerbsTeilnahme(ctx, teilnahme);
        bilder += qsizetype(gefunden.size());
        for (Bild *b : gefunden) {
            // Owned at once, so a skipped picture, or a throw while its data loads, frees it.
            std::unique_ptr<Bild> bild(b);
            // A picture with no valid flag, or with a false one, is left out and remembered so its
            // scores are dropped too.
            if (!bild->hasGueltig() || !bild->getGueltig()) {
                ausgelasseneBilder.insert(bild->getId());
                continue;
            }
            // A picture without a data reference is treated like one whose data cannot be read.
            std::unique_ptr<BildDaten> daten(bild->hasBildDaten() ? ladeBildDaten(ctx, bild->getBildDaten()) : nullptr);
            if (!daten) {
                ctx->log(kCategory, QStringLiteral("ExportHelper"), 9,
                         QStringLiteral("Bild mit der ID ") + QString::number(bild->getId())
                             + QStringLiteral(" hat keine lesbaren Bilddaten und wird mit seinen Wertungen nicht "
                                              "exportiert."));
                ausgelasseneBilder.insert(bild->getId());
                continue;
            }
            // True only the first time a data id is seen. If two pictures share data id 5, both
            // pictures go in, but the second copy of row 5 is freed by daten at the end of its
            // pass.
            const bool neu = bildDatenIds.insert(daten->getId()).second;
            sammlung.append(bild.release());
            if (neu)
                sammlung.append(daten.release());
        }
    }
    meldung(bilder, " Bilder des Wettbewerbs ");

    std::vector<Jurierung *> jurierungen = JurierungController().findByWettbewerb(ctx, wettbewerb);
    // This list owns each judging until it is moved into the collection, so a throw frees the
    // judgings not yet reached.
    Owned<Jurierung> jurierungenBesitz = own(jurierungen);
    meldung(qsizetype(jurierungen.size()), " Jurierungen des Wettbewerbs ");
    qsizetype durchgaenge = 0, wertungen = 0, einzelWertungen = 0;
    for (auto &jurierung : jurierungenBesitz) {
        Jurierung *j = jurierung.release();
        sammlung.append(j);
        // The rounds join the collection before their scores are read; their pointers stay valid
        // for the inner loop.
        std::vector<Durchgang *> runden = DurchgangController().findByJurierung(ctx, j);
        sammlung.append(runden);
        durchgaenge += qsizetype(runden.size());
        for (Durchgang *durchgang : runden) {
            std::vector<Wertung *> gefunden = WertungController().findByDurchgang(ctx, durchgang);
            // Counts the scores found, dropped ones included.
            wertungen += qsizetype(gefunden.size());
            // Scores that are not released here are freed at the end of this round's pass.
            Owned<Wertung> besitz = own(gefunden);
            for (auto &w : besitz) {
                // A score without a picture, or for a picture left out above, is dropped; its
                // single scores are then never read.
                if (!w->hasBild() || ausgelasseneBilder.count(w->getBild()))
                    continue;
                Wertung *wertung = w.release();
                sammlung.append(wertung);
                std::vector<EinzelWertung *> einzeln = EinzelWertungController().findByWertung(ctx, wertung);
                sammlung.append(einzeln);
                einzelWertungen += qsizetype(einzeln.size());
            }
        }
    }
    meldung(durchgaenge, " Durchgänge des Wettbewerbs ");
    meldung(wertungen, " Wertungen des Wettbewerbs ");
    meldung(einzelWertungen, " EinzelWertungen des Wettbewerbs ");

    // The four result tables go in whole, with no check against the pictures left out.
    std::vector<TeilnehmerWertung *> tw = TeilnehmerWertungController().findByWettbewerb(ctx, wettbewerb);
    sammlung.append(tw);
    meldung(qsizetype(tw.size()), " Teilnehmer-Wertungen des Wettbewerbs ");
    std::vector<TeilnehmerKombinationsWertung *> tkw =
        TeilnehmerKombinationsWertungController().findByWettbewerb(ctx, wettbewerb);
    sammlung.append(tkw);
    meldung(qsizetype(tkw.size()), " Teilnehmer-Kombinations-Wertungen des Wettbewerbs ");
    std::vector<VereinsWertung *> vw = VereinsWertungController().findByWettbewerb(ctx, wettbewerb);
    sammlung.append(vw);
    meldung(qsizetype(vw.size()), " Vereins-Wertungen des Wettbewerbs ");
    std::vector<VereinsKombinationsWertung *> vkw =
        VereinsKombinationsWertungController().findByWettbewerb(ctx, wettbewerb);
    sammlung.append(vkw);
    meldung(qsizetype(vkw.size()), " Vereins-Kombinationswertungen des Wettbewerbs ");

    // The competition leads the list, followed by the gathered rows in the order they were
    // appended.
    std::vector<Persistent *> liste{wettbewerb};
    for (Persistent *row : sammlung.release())
        liste.push_back(row);
    return liste;
}

// Builds a new member from only the attributes the member extract keeps; the given member is only
// read, and ctx is not used. For example, a map holding "vorname" and "password" yields a member
// holding just "vorname".
Mitglied *ExportHelper::filtereMitgliedsdaten(DatabaseContext *ctx, Mitglied *mitglied)
{
    const QStringList &behalten = MitgliedsauszugExportStrategy::behalteneAttribute();
    std::map<QString, QVariant> werte;
    for (const auto &entry : mitglied->toMap())
        if (behalten.contains(entry.first))
            werte.insert(entry);
    return new Mitglied(werte);
}
