#pragma once

// Creates, shows or changes one category of a competition. A new category is stored together
// with its rounds, in one transaction. The dialog deletes itself when it closes.

#include "EditDialog.h"

class Jurierung;
class Sparte;
class Wettbewerb;

class SparteBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    // sparte: null in NEU, else the category to show or change (it stays the caller's). jurierung:
    // the competition's judging session, used in NEU. zeile comes back with sparteWurdeBearbeitet.
    SparteBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context, Sparte *sparte,
                           Wettbewerb *wettbewerb, Jurierung *jurierung, int zeile);

signals:
    // The dialog's category (receivers that keep it take a clone).
    void neueSparteHinzugefuegt(Sparte *sparte);
    void sparteWurdeBearbeitet(Sparte *sparte, int zeile);

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    bool pruefeEingaben() override;
    void speichere() override;
    void nachDemSpeichern(bool warNeu) override;
    QString pruefungErfolgreichText(bool warNeu) override;

private:
    Sparte *sparte();

    int zeile;
    Wettbewerb *wettbewerb;
    Jurierung *jurierung;
};
