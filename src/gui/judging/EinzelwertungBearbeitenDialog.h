#pragma once

// One juror's single score of one picture in one round, set by hand within the range the caller
// gives; works on a copy of the single-score row and writes the score back to its EinzelWertung.

#include "EditDialog.h"

class EinzelwertungsAnzeigeJoinModel;

class EinzelwertungBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    // modus ANSEHEN or BEARBEITEN; the row stays the caller's.
    EinzelwertungBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                  EinzelwertungsAnzeigeJoinModel *einzelwertungsZeile, int minBewertung,
                                  int maxBewertung);

    // Edits modally; true exactly when the score was stored (the caller reads the scores again).
    static bool bearbeiteEinzelwertung(QWidget *parent, DatabaseContext *context,
                                       EinzelwertungsAnzeigeJoinModel *einzelwertungsZeile, int minBewertung,
                                       int maxBewertung);
    // Shows the score read-only, modally.
    static void seheEinzelwertungAn(QWidget *parent, DatabaseContext *context,
                                    EinzelwertungsAnzeigeJoinModel *einzelwertungsZeile);

    // The dialog's copy of the row.
    EinzelwertungsAnzeigeJoinModel *getEinzelwertungsZeile();

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    QWidget *erzeugeButtons(DialogModus modus) override;
    bool pruefeEingaben() override;
    void speichere() override;

private:
    int minBewertung;
    int maxBewertung;
};
