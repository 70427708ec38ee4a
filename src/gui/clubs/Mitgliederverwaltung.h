#pragma once

// The window in which club officers administer members: search fields, the members found, and
// new, view, edit and delete. The list is not searched again after a change: the window changes
// the listed rows itself.

#include "Mitglied.h"

#include <QDialog>
#include <QItemSelection>
#include <vector>

class DatabaseContext;
class Mitgliederliste;
class Mitgliedersuche;
class QKeyEvent;
class QPushButton;
class Verein;

class Mitgliederverwaltung : public QDialog
{
    Q_OBJECT
public:
    // verein: the main window's current club (not owned, may be null), preset in the search and
    // for a new member. The window deletes itself when closed.
    Mitgliederverwaltung(QWidget *parent, DatabaseContext *ctx, Verein *verein);

    Mitgliederliste *getMitgliederliste() const;
    Mitgliedersuche *getMitgliedersuche() const;

signals:
    void statusMessage(QString text);

public slots:
    void oeffneNeuesMitgliedDialog();
    void oeffneMitgliedAnsehenDialog();
    void oeffneMitgliedBearbeitenDialog();
    // Refused while a user, a jury assignment or a competition entry names the member; else,
    // after the user confirmed, the member with its titles and office-holder rows in one
    // transaction, the write permission checked before anything is deleted.
    void loescheMitglied();
    void speichereAdressdaten();
    void schliessen();
    void mitgliederSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void mitgliedDoubleClick(Mitglied *mitglied, int attributeIndex);
    void sucheErfolgreich(std::vector<Mitglied *> mitglieder);

private:
    void aktualisiereButtons();
    void log(const QString &text);
    // The common start of a button action: its log line and an empty status.
    void beginneAktion(const QString &aufruf);
    // The one marked member and its row (null unless exactly one row is marked); an action that
    // changes the list first keeps only the club and number of the search fields.
    Mitglied *markiertesMitglied(bool suchfelderZuruecksetzen, int &zeile);

    Verein *verein;
    Mitgliederliste *liste;
    Mitgliedersuche *suche;
    DatabaseContext *ctx;
    QPushButton *neu;
    QPushButton *ansehen;
    QPushButton *bearbeiten;
    QPushButton *adressdaten;
    QPushButton *loeschen;
    QPushButton *schliessenButton;
};
