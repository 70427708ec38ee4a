#pragma once

// One photographic title of a member, entered or changed in memory: saving hands a copy of the
// title to the titles list (taken over by the receiver); nothing is written to the database here.

#include "EditDialog.h"
#include "FotographischerTitel.h"

class Mitglied;

class TitelBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    // titel: the title to edit (copied), null for NEU; zeile: its row in the list (0 for NEU).
    TitelBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx, FotographischerTitel *titel,
                          Mitglied *mitglied, int zeile);

signals:
    void neuerTitelHinzugefuegt(FotographischerTitel *titel);
    void titelWurdeBearbeitet(FotographischerTitel *titel, int zeile);

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    bool pruefeEingaben() override;
    void speichere() override;
    void nachDemSpeichern(bool warNeu) override;

private:
    FotographischerTitel *titel();

    int zeile;
    Mitglied *mitglied;
};
