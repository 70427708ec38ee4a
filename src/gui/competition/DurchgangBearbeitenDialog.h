#pragma once

// The settings of one round: the part of the reference round's ranking it takes (in percent), the
// scores the keypads may give, the picture order. Category, age group, kind and status are shown
// only. Works on clones; the caller's objects stay as they are.

#include "EditDialog.h"

#include <memory>

class Durchgang;
class Sparte;

class DurchgangBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    DurchgangBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context, Durchgang *durchgang,
                              Sparte *sparte);
    ~DurchgangBearbeitenDialog() override;

    // Shows the round read-only, modally.
    static void seheDurchgangAn(QWidget *parent, DatabaseContext *context, Durchgang *durchgang, Sparte *sparte);
    // Edits the round modally; true exactly when it was stored (the caller reads it again).
    static bool bearbeiteDurchgang(QWidget *parent, DatabaseContext *context, Durchgang *durchgang, Sparte *sparte);

    // The dialog's clone of the round.
    Durchgang *getDurchgang();

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    QWidget *erzeugeButtons(DialogModus modus) override;
    bool pruefeEingaben() override;
    void speichere() override;

private:
    std::unique_ptr<Sparte> sparte;
    EntityForm *sparteForm = nullptr;
};
