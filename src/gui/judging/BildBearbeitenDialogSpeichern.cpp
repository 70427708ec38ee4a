// Late entries, saving a picture and taking over its submitter.
#include "BildBearbeitenDialog.h"

#include "Bild.h"
#include "BildController.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "BilderCache.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Durchgang.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliederSucheDialog.h"
#include "Owned.h"
#include "PersistenceException.h"
#include "Sparte.h"
#include "Transaktion.h"
#include "WTNachWettbewerbSearchModel.h"
#include "Wertung.h"
#include "WertungController.h"
#include "WertungsHelper.h"
#include "Wettbewerb.h"
#include "WettbewerbHelper.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <algorithm>
#include <set>

using controllers::Owned;
using controllers::own;

namespace {

// Source name for this file's log entries and guarded calls.
const QString kOrt = QStringLiteral("BildBearbeitenDialog");

// Text for log lines: the id, or "(ohne Id)" for null or for an object not yet saved.
QString idText(Persistent *objekt)
{
    return objekt && objekt->hasId() ? QString::number(objekt->getId()) : QStringLiteral("(ohne Id)");
}

} // namespace

// Decides before a save whether the picture comes late (acceptance closed or judging under way)
// and, if so, whether its first round can still take it. It clears spaeteWertung first, so a round
// kept from an earlier call never reaches this save. Refusals are logged at level 7 and shown in a
// critical dialog instead of going through lehneAb.
bool BildBearbeitenDialog::pruefeUndVerarbeiteFuerSpaetenStatus()
{
    ctx->log(QStringLiteral("Bild"), kOrt, 3, QStringLiteral("Beginne pruefeUndVerarbeiteFuerSpaetenStatus"));
    const auto erfolg = [&] {
        ctx->log(QStringLiteral("Bild"), kOrt, 3, QStringLiteral("pruefeUndVerarbeiteFuerSpaetenStatus erfolgreich beendet"));
        return true;
    };
    const auto ablehnung = [&](const QString &titel, const QString &text) {
        ctx->log(QStringLiteral("Fehlermeldung"), QStringLiteral("MainWindow"), 7,
                 QStringLiteral("Short: ") + titel + QStringLiteral("; Long: ") + text);
        DialogSeam::critical(this, titel, text);
        return false;
    };
    CodeManager *codes = ctx->getCodeManager();
    const qlonglong verstrichen =
        requiredCodeValueId(codes, QStringLiteral("WettbewerbsStatus"), QStringLiteral("ANNAHMESCHLUSS_VERSTRICHEN"));
    const qlonglong laeuft = requiredCodeValueId(codes, QStringLiteral("WettbewerbsStatus"), QStringLiteral("WERTUNG_LAEUFT"));
    spaeteWertung.reset();
    // Without a competition, or in any other status, nothing more is checked and the call
    // succeeds.
    const bool spaet = wettbewerb && (wettbewerb->getStatus() == verstrichen || wettbewerb->getStatus() == laeuft);
    if (!spaet)
        return erfolg();
    if (!einreicher || !sparte)
        return ablehnung(tr("Bilddaten nicht vollstaendig"),
                         tr("Bitte fuellen Sie zunaechst die Bilddaten (insbesondere den Teilnehmer und die Sparte) "
                            "vollstaendig aus."));
    // The youth flag for this submitter selects which first round of the Sparte is looked up.
    const bool jugend = WettbewerbHelper::istJugend(ctx, wettbewerb, einreicher.get());
    std::unique_ptr<Durchgang> ersterDurchgang(WertungsHelper::findeErstenDurchgang(ctx, sparte.get(), jugend));
    if (!ersterDurchgang)
        return ablehnung(tr("Interner Fehler"),
                         tr("Es wurde kein Erster Durchgang zu diesem Bild gefunden.  Diesen sollte es aber bereits "
                            "geben.\n\nDies ist ein interner Fehler.  Bitte kontaktieren Sie den Administrator."));
    // A round that is no longer in its created state refuses the late picture.
    if (!WertungsHelper::istAngelegt(ctx, ersterDurchgang.get()))
        return ablehnung(tr("Wertung schon begonnen"),
                         tr("Die Wertung zu diesem Bild hat schon begonnen oder ist schon abgeschlossen.  Daher kann "
                            "das Bild nicht angelegt werden."));
    // The score row joins the existing order with the picture, in the save's transaction: a
    // refused check or a close writes nothing.
    if (ersterDurchgang->hasReihenfolgeGeneriert() && ersterDurchgang->getReihenfolgeGeneriert())
        spaeteWertung = std::move(ersterDurchgang);
    // A round whose order is not generated yet needs no score row, and the call still succeeds.
    return erfolg();
}

// Saves the data, the picture and, for a late entry, its score row in one transaction. After a
// persistence error it shows the error and returns false. Only after the commit is the cache
// refreshed with a clone of the data and a clone of the picture appended to gespeicherteBilder.
bool BildBearbeitenDialog::speichereBild()
{
    log(QStringLiteral("Aufruf von Speichere Bild, Bild schon in DB: ") + (bild->hasId() ? QStringLiteral("1")
                                                                                         : QStringLiteral("0")));
    std::unique_ptr<Wertung> wertung;
    // A rolled-back save forgets the ids it gave, so that the next attempt inserts again.
    std::vector<Persistent *> neu{bild.get()};
    if (bildDaten)
        neu.push_back(bildDaten.get());
    try {
        inEinerTransaktion(ctx, QStringLiteral("Bild"), kOrt, neu, [&] {
            // The data row is saved first so that its new id can be set on the picture before the
            // picture is saved.
            if (bildDaten) {
                BildDatenController().save(ctx, bildDaten.get());
                ctx->log(QStringLiteral("Bild"), kOrt, 3, QStringLiteral("BildDaten eingefuegt, mit id ") + idText(bildDaten.get()));
                bild->setBildDaten(bildDaten->getId());
            }
            BildController().save(ctx, bild.get());
            ctx->log(QStringLiteral("Bild"), kOrt, 3, QStringLiteral("Bild eingefuegt, mit id ") + idText(bild.get()));
            if (spaeteWertung) {
                // Appended behind the highest position of the round; a row without one counts as -1.
                int hoechste = -1;
                for (const auto &w : own(WertungController().findByDurchgang(ctx, spaeteWertung.get())))
                    hoechste = std::max(hoechste, w->hasPositionImDurchgang() ? w->getPositionImDurchgang() : -1);
                wertung = std::make_unique<Wertung>();
                wertung->setDurchgang(spaeteWertung->getId());
                // Example: existing positions 0, 1 and 4 give 5; a round with no rows gives 0.
                wertung->setPositionImDurchgang(hoechste + 1);
                wertung->setBild(bild->getId());
                WertungController().save(ctx, wertung.get());
                // The individual scores of the new row are created inside the same transaction, so
                // a failure there rolls back the picture as well.
                WertungsHelper::legeEinzelWertungenAn(ctx, wertung.get(), wettbewerb, sparte.get());
            }
            // Logged on every save; without a late entry the id reads "(ohne Id)".
            ctx->log(QStringLiteral("Bild"), kOrt, 3, QStringLiteral("Wertung eingefuegt, mit id ") + idText(wertung.get()));
        });
    } catch (const PersistenceException &e) {
        // Shown with the dialog as parent; cache and gespeicherteBilder stay untouched.
        zeigePersistenceException(this, e);
        return false;
    }
    if (bildDaten && bilderCache) {
        bilderCache->aktualisiere(bildDaten->clone());
        ctx->log(QStringLiteral("Bild"), kOrt, 3, QStringLiteral("BilderCache aktualisiert."));
    }
    gespeicherteBilder.emplace_back(bild->clone());
    return true;
}

// Lets the user pick a submitter among the members that hold a participation in this competition,
// then hands the choice to uebernehmeEinreicher.
void BildBearbeitenDialog::waehleEinreicher()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Waehle Einreicher"));
        // Only the competition's participants are offered.
        std::set<qlonglong> teilnehmer;
        if (wettbewerb) {
            // Participations without a member are skipped, and the set drops duplicate members.
            for (const auto &teilnahme : own(WettbewerbsTeilnahmeController().findByWettbewerb(ctx, wettbewerb))) {
                if (teilnahme->hasMitglied())
                    teilnehmer.insert(teilnahme->getMitglied());
            }
        }
        uebernehmeEinreicher(MitgliederSucheDialog::waehleMitglied(this, ctx, nullptr, teilnehmer));
    });
}

// Takes ownership of the chosen member at once, so it is freed whenever it is not kept. It is kept
// only when it has an id, a competition is set and the member participates in it; the first
// participation found then becomes the picture's. A null member changes nothing, and the display
// is refreshed in every case.
void BildBearbeitenDialog::uebernehmeEinreicher(Mitglied *mitglied)
{
    std::unique_ptr<Mitglied> gewaehlt(mitglied);
    runGuarded(this, ctx, kOrt, [&] {
        if (gewaehlt && wettbewerb && gewaehlt->hasId()) {
            WTNachWettbewerbSearchModel kriterien;
            kriterien.setMitglied(gewaehlt->getId());
            kriterien.setWettbewerb(wettbewerb->getId());
            Owned<WettbewerbsTeilnahme> teilnahmen = own(WettbewerbsTeilnahmeController().search(ctx, &kriterien));
            // A member outside the competition is refused, and the previous submitter stays.
            if (teilnahmen.empty()) {
                lehneAb(QStringLiteral("Keinen Teilnehmer ausgewaehlt"), tr("Keinen Teilnehmer ausgewaehlt"),
                        tr("Nur Wettbewerbsteilnehmer koennen ein Bild fuer einen Wettbewerb einreichen. Bitte nehmen "
                           "Sie die gewuenschte Person zunaechst als Teilnehmer in den Wettbewerb auf. Danach koennen "
                           "Sie die Zuordnung des Einreichers wiederholen."));
            } else {
                ctx->log(QStringLiteral("Bild"), kOrt, 4, QStringLiteral("Mitglied als Einreicher ausgewaehlt."));
                wettbewerbsTeilnahme = std::move(teilnahmen.front());
                einreicher = std::move(gewaehlt);
                bild->setWettbewerbsTeilnahme(wettbewerbsTeilnahme->getId());
            }
        }
        aktualisiereAnzeige();
    });
}
