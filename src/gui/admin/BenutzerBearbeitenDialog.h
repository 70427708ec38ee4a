#pragma once

// Creates, shows or edits an application user, or changes a user's password. Saving brings the
// user's server account up to date first (created with its password and profile, given the new
// password, its privileges granted anew), then writes the Benutzer row with a null password (not
// when only the password changes): the password lives only in the account. A row written for a
// new account that fails takes the account away again.

#include "BenutzerListeJoinModel.h"
#include "EditDialog.h"

class QLineEdit;

// The user dialog's modes, scoped: its BEARBEITEN (3) differs from the edit dialogs' DialogModus.
enum class BenutzerDialogModus { NEU = 0, ANSEHEN = 1, BEARBEITEN_PASSWORT = 2, BEARBEITEN = 3 };

class BenutzerBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    // row is copied (ignored in NEU); the caller's row is never changed.
    BenutzerBearbeitenDialog(QWidget *parent, BenutzerDialogModus modus, DatabaseContext *ctx,
                             BenutzerListeJoinModel *row, int zeile);

signals:
    // The dialog's own row, valid during the call: a receiver copies it.
    void neuerBenutzerHinzugefuegt(BenutzerListeJoinModel *row);
    void benutzerWurdeBearbeitet(BenutzerListeJoinModel *row, int zeile);

protected:
    // Its own four modes: the argument is not one of them.
    QWidget *erzeugeFelder(DialogModus) override;
    bool pruefeEingaben() override;
    void speichere() override;

private slots:
    void waehleMitglied();
    void entferneMitglied();

private:
    BenutzerListeJoinModel *zeilenModell();
    // Logs kurz (category "Fehlermeldung") when given, then shows the box; false.
    bool verweigere(const QString &kurz, const QString &titel, const QString &text);

    QLineEdit *passwort = nullptr;
    QLineEdit *passwortWiederholung = nullptr;
    int zeile;
    BenutzerDialogModus modus;
    // The login flags as the dialog found them: a change grants the account's privileges anew.
    bool warGui;
    bool warWeb;
};
