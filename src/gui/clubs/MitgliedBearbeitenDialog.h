#pragma once

// Creates, shows or edits one member with its photographic titles (and, for "root", its web
// user). Saving checks the entries in a fixed order, then stores the member with its titles in
// one transaction: on an error nothing is written, the dialog stays open and the member and its
// titles are as before the attempt. The member is the dialog's own (a new one or a copy of the
// caller's) and goes with the dialog: receivers that keep it keep a copy.

#include "EditDialog.h"
#include "Mitglied.h"

class MitgliedBearbeitenWidget;
class MitgliedTitelWidget;
class MitgliedWebWidget;
class QTabWidget;
class Verein;

class MitgliedBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    // NEU: a new member (mitglied ignored), in verein when given, youth "Nein", country "AT".
    // ANSEHEN, BEARBEITEN: a copy of the stored member (verein ignored).
    MitgliedBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx, Mitglied *mitglied, int zeile,
                             Verein *verein);

    Mitglied *getMitglied();
    MitgliedBearbeitenWidget *getForm() const;
    MitgliedTitelWidget *getTitelWidget() const;
    // Null unless the login is "root".
    MitgliedWebWidget *getWebWidget() const;

signals:
    void neuesMitgliedHinzugefuegt(Mitglied *mitglied);
    void mitgliedWurdeBearbeitet(Mitglied *mitglied, int zeile);

public slots:
    // The save button: checks, stores the member with its titles, announces it and closes.
    void writeMitgliedToDatabaseAndClose();

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    bool pruefeEingaben() override;
    void speichere() override;
    void nachDemSpeichern(bool warNeu) override;
    bool abbrechenBestaetigt() override;

private:
    QTabWidget *erzeugeReiterWidget(bool editierbar);
    // Stores the titles of the titles tab and moves the member's highest title; inside the save's
    // transaction, after the member has its id.
    void speichereTitel();
    bool datumRegel(int eingabeRow, int datumRow, const QString &logText, const QString &titel, const QString &text);

    MitgliedBearbeitenWidget *form = nullptr;
    MitgliedTitelWidget *titelWidget = nullptr;
    MitgliedWebWidget *webWidget = nullptr;
    int zeile;
};
