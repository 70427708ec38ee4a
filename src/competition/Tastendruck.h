#pragma once

// A juror's key press in live judging as one call: the juror's single score of the picture shown
// is stored, the picture's single scores are read anew and, once every juror has scored, the
// total goes to the score row and the picture, all in one transaction. The live judging dialog
// passes what it shows and shows what comes back:
//
//     std::optional<Tastendruck> gespeichert = speichereTastendruck(ctx, kOrt, liste->getListenzeilen(),
//                                                                   juror, zahl, wertung, bild);
//     if (gespeichert)
//         liste->setzeEinzelwertungsListe(controllers::release(gespeichert->einzelWertungen));

#include "EinzelwertungsAnzeigeJoinModel.h"
#include "Owned.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

class Bild;
class DatabaseContext;
class Wertung;

// What a stored key press leaves.
struct Tastendruck
{
    // The picture's single scores as they are stored now, member jurors first.
    controllers::Owned<EinzelwertungsAnzeigeJoinModel> einzelWertungen;
    // Every juror has scored: the total was written to the score row and the picture.
    bool alleBewertet = false;
};

// The score of the juror (a JuriertBei id) for the score row shown (not null) with its picture
// (null when it could not be read): the juror's row among the single scores shown takes the score
// and is saved, and what follows as above. The event-log lines name the caller's location. Nothing
// when no row shown belongs to the juror. A failure rolls every row back, puts the totals of the
// score row and the picture back and passes on; the juror's row keeps the score.
std::optional<Tastendruck> speichereTastendruck(DatabaseContext *ctx, const QString &ort,
                                                const std::vector<EinzelwertungsAnzeigeJoinModel *> &einzelWertungen,
                                                qlonglong juror, int bewertung, Wertung *wertung, Bild *bild);
