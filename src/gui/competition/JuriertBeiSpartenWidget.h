#pragma once

// The categories one jury assignment judges, one SpartenJurierung row each. Adding and deleting
// write at once; an assignment judging all categories keeps its rows but offers no action.

#include <QWidget>

class DatabaseContext;
class JuriertBei;
class Jurierung;
class QItemSelection;
class QPushButton;
class SpartenListe;
class Wettbewerb;

class JuriertBeiSpartenWidget : public QWidget
{
    Q_OBJECT
public:
    // None of the objects is owned; juriertBei must outlive the widget.
    JuriertBeiSpartenWidget(DatabaseContext *context, Wettbewerb *wettbewerb, Jurierung *jurierung,
                            JuriertBei *juriertBei, bool editierbar);

    SpartenListe *getSpartenListe() const;

private slots:
    void oeffneNeueSparteDialog();
    void oeffneSparteAnsehenDialog();
    void loescheSpartenJurierung();
    void aktualisiereButtons();
    void spartenSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void ladeSparten();
    void log(const QString &text, int level = 7);

    DatabaseContext *context;
    Wettbewerb *wettbewerb;
    Jurierung *jurierung;
    JuriertBei *juriertBei;
    bool editierbar;
    SpartenListe *liste;
    QPushButton *hinzufuegenButton;
    QPushButton *ansehenButton;
    QPushButton *loeschenButton;
};
