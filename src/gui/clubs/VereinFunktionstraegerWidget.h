#pragma once

// The club dialog's tab "&Funktionstraeger": the club's office holders, added, edited and removed
// in memory through the office-holder dialog; the club dialog stores them with the club.

#include <QWidget>

class DatabaseContext;
class FunktionstraegerListe;
class QItemSelection;
class QPushButton;
class Verein;

class VereinFunktionstraegerWidget : public QWidget
{
    Q_OBJECT
public:
    // verein: the club dialog's working copy; editierbar: the user may write it and the dialog
    // does not just show it.
    VereinFunktionstraegerWidget(DatabaseContext *context, Verein *verein, bool editierbar);

    FunktionstraegerListe *getFunktionstraegerListe() const;

private slots:
    void oeffneNeuenFunktionstraegerDialog();
    void oeffneFunktionstraegerBearbeitenDialog();
    void loescheFunktionstraeger();
    void funktionstraegerSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void ladeFunktionstraeger();
    void aktualisiereButtons();
    void log(const QString &text);

    DatabaseContext *context;
    Verein *verein;
    bool editierbar;
    FunktionstraegerListe *liste;
    QPushButton *hinzufuegenButton;
    QPushButton *bearbeitenButton;
    QPushButton *loeschenButton;
};
