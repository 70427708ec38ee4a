/*
 * Stores one juror's key press. The juror's row among the shown single scores takes the score, and
 * a single score extracted from that row is saved. The picture's single scores are then reloaded,
 * and when every juror has scored the totals are written, all inside one inEinerTransaktion call.
 * The totals of the score row and the picture are remembered by GemerkteBewertung before the
 * transaction. On any exception they are put back and the exception is rethrown.
 */
#include "Tastendruck.h"

#include "Bild.h"
#include "DatabaseContext.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "EinzelwertungenMitgliederJoinController.h"
#include "JudgingSupport.h"
#include "Transaktion.h"
#include "Wertung.h"
#include "WertungsHelper.h"

#include <cstdio>
#include <memory>

std::optional<Tastendruck> speichereTastendruck(DatabaseContext *ctx, const QString &ort,
                                                const std::vector<EinzelwertungsAnzeigeJoinModel *> &einzelWertungen,
                                                qlonglong juror, int bewertung, Wertung *wertung, Bild *bild)
{
    // Only the first row whose JuriertBei id equals the juror is handled: that iteration always
    // returns, so any later row of the same juror stays untouched.
    for (EinzelwertungsAnzeigeJoinModel *zeile : einzelWertungen) {
        if (zeile->getJuriertBeiId() != juror)
            continue;
        std::printf("  gleichheit\n");
        // Set on the shown row before the transaction, so this row keeps the score even when the
        // transaction fails.
        zeile->setEinzelWertungBewertung(bewertung);
        // The extracted single score is owned here and freed when the function leaves, on success
        // or on a throw.
        std::unique_ptr<EinzelWertung> einzelWertung(EinzelwertungenMitgliederJoinController::extractEinzelWertung(zeile));
        // A rolled-back key press leaves the totals as they are stored.
        const GemerkteBewertung<Wertung> wertungVorher(wertung);
        const GemerkteBewertung<Bild> bildVorher(bild);
        Tastendruck gespeichert;
        try {
            // The juror's score, the picture's total and the picture are stored together or not at all.
            inEinerTransaktion(ctx, QStringLiteral("Wertung"), ort, [&] {
                EinzelWertungController().save(ctx, einzelWertung.get());
                ctx->log(QStringLiteral("Dialog"), ort, 7, QStringLiteral("Aufruf von Reagiere Auf EinzelWertung"));
                ctx->log(QStringLiteral("Dialog"), ort, 7, QStringLiteral("Aufruf von AktualisiereEinzelwertungsListe"));
                gespeichert.einzelWertungen = controllers::own(WertungsHelper::ladeEinzelWertungen(ctx, wertung));
                const std::vector<EinzelwertungsAnzeigeJoinModel *> zeilen = controllers::raw(gespeichert.einzelWertungen);
                gespeichert.alleBewertet = WertungsHelper::sindAlleBewertet(zeilen);
                if (gespeichert.alleBewertet)
                    WertungsHelper::aktualisiereGesamtwertung(ctx, wertung, bild, zeilen);
            });
        } catch (...) {
            // Only the objects in memory are restored here; what was written is taken back by the
            // failed transaction.
            wertungVorher.zurueck();
            bildVorher.zurueck();
            throw;
        }
        return gespeichert;
    }
    return std::nullopt;
}
