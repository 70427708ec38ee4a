#pragma once

// Creates, shows or edits one external juror: person data and the juror's number, which must be
// present and unique. A new juror gets the country "AT" and the smallest free number proposed.

#include "ExternerJuror.h"
#include "EditDialog.h"

class QLineEdit;

class JurorBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    // juror is ignored in NEU (may be null), else cloned (the caller keeps it).
    JurorBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context, ExternerJuror *juror, int zeile);

    ExternerJuror *getJuror();

signals:
    // The dialog's own juror after it was stored; valid while the dialog lives.
    void jurorAngelegt(ExternerJuror *juror);
    void jurorBearbeitet(ExternerJuror *juror, int zeile);

public slots:
    // The save button: checks, stores the juror, announces it and closes.
    void schliessenMitSpeichern();

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    bool pruefeEingaben() override;
    void speichere() override;
    void nachDemSpeichern(bool warNeu) override;
    QString pruefungErfolgreichText(bool warNeu) override;

private:
    static ExternerJuror *arbeitsKopie(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                       ExternerJuror *juror);
    // The smallest whole number >= 0 that no stored juror's number equals.
    static QString schlageNummerVor(DatabaseContext *context);
    void setzeGeburtsdatumText();

    int zeile;
};
