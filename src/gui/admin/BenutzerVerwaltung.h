#pragma once

// The administrator's window of the application users: the user search above the list and the
// buttons to create, edit and delete a user, to reset a password and to open a user's data
// permissions. The account work goes through BenutzerHelper.

#include "BenutzerListeJoinModel.h"

#include <QDialog>
#include <vector>

class Benutzer;
class BenutzerListe;
class BenutzerSucheWidget;
class DatabaseContext;
class QKeyEvent;

class BenutzerVerwaltung : public QDialog
{
    Q_OBJECT
public:
    BenutzerVerwaltung(QWidget *parent, DatabaseContext *ctx);
    BenutzerListe *getListe() const;
    BenutzerSucheWidget *getSuchFormular() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void oeffneNeuenBenutzerDialog();
    // Adds a row for the user (taken over) with its member.
    void fuegeNeuenBenutzerHinzu(Benutzer *benutzer);
    void loescheBenutzer();
    void oeffneGrundDatenBearbeitenDialog();
    void oeffneDatenBerechtigungsBearbeitenDialog();
    void setzePasswortZurueck();
    void schliesse();
    void doubleClick(BenutzerListeJoinModel *row, int attributeIndex);
    void sucheErfolgreich(std::vector<BenutzerListeJoinModel *> rows);

private:
    void log(const QString &kategorie, const QString &text);
    static QString anzeigeName(const BenutzerListeJoinModel *row);

    DatabaseContext *ctx;
    BenutzerListe *liste;
    BenutzerSucheWidget *suche;
};
