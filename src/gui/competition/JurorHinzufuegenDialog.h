#pragma once

// The choice of a new juror for a competition: a member or an external juror found by name.
// Made for the keyboard: Return searches or takes the selected row, the arrow keys move in the
// active list while the cursor stays in a search field, Alt+M and Alt+E switch the list.
// Deletes itself when closed; the objects of its signals belong to its lists.

#include "ExternerJuror.h"
#include "Mitglied.h"
#include <QDialog>
#include <vector>

class DatabaseContext;
class ExterneJurorenListe;
class JurorSuchenWidget;
class Mitgliederliste;
class QItemSelection;
class QKeyEvent;
class Wettbewerb;

class JurorHinzufuegenDialog : public QDialog
{
    Q_OBJECT
public:
    JurorHinzufuegenDialog(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb);

    JurorSuchenWidget *getSuchWidget() const;
    Mitgliederliste *getMitgliederliste() const;
    ExterneJurorenListe *getExterneJurorenListe() const;

signals:
    void mitgliedAusgewaehlt(Mitglied *mitglied);
    void externerJurorAusgewaehlt(ExternerJuror *juror);

public slots:
    void aktiviereMitgliederListe();
    void aktiviereExterneJurorenListe();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void sucheErfolgreich(std::vector<Mitglied *> mitglieder);
    void sucheErfolgreich(std::vector<ExternerJuror *> juroren);
    void mitgliedSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void externerJurorSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void schliessenMitAuswahl();
    void schliessenOhneAuswahl();
    void doubleClick(Mitglied *mitglied, int attributeIndex);
    void doubleClick(ExternerJuror *juror, int attributeIndex);
    void searchFieldsEdited();

private:
    void log(const QString &text);

    DatabaseContext *context;
    Wettbewerb *wettbewerb;
    JurorSuchenWidget *suchWidget;
    Mitgliederliste *mitgliederliste;
    ExterneJurorenListe *externeListe;
    bool mitgliederAktiv = false;
    bool externeAktiv = false;
    int gemerkteMitgliedZeile = -1;
    int gemerkteExterneZeile = -1;
};
