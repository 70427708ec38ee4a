#pragma once

// Creates, edits or shows one office holder of a club: the function as a code, as free text and
// the member who holds it. Nothing is stored here: a copy of the result goes to the opener with a
// signal (the receiving slot takes it over), and the club dialog stores it with the club.

#include "Funktionstraeger.h"
#include "Mitglied.h"
#include "EditDialog.h"

#include <memory>

class QLineEdit;
class Verein;

class FunktionstraegerBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    // funktionstraeger is ignored in NEU, else cloned (the caller keeps it); verein is the club
    // dialog's working copy; zeile comes back with the edit signal.
    FunktionstraegerBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                     Funktionstraeger *funktionstraeger, Verein *verein, int zeile);
    ~FunktionstraegerBearbeitenDialog() override;

    // The chosen or loaded member; null when there is none.
    Mitglied *getMitglied() const;

signals:
    // A new copy of the working office holder for the receiver to keep; mitglied stays the dialog's.
    void neuerFunktionstraegerHinzugefuegt(Funktionstraeger *funktionstraeger, Mitglied *mitglied);
    void funktionstraegerWurdeBearbeitet(Funktionstraeger *funktionstraeger, Mitglied *mitglied, int zeile);

private slots:
    void waehleMitglied();

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    bool pruefeEingaben() override;
    void speichere() override;
    void nachDemSpeichern(bool warNeu) override;
    QString pruefungErfolgreichText(bool warNeu) override;

private:
    static Funktionstraeger *arbeitsKopie(DialogModus modus, Funktionstraeger *funktionstraeger, Verein *verein);
    void ladeMitglied();
    void zeigeMitglied();

    QLineEdit *mitgliedFeld = nullptr;
    int zeile;
    Verein *verein;
    std::unique_ptr<Mitglied> mitglied;
};
