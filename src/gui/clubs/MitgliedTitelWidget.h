#pragma once

// The titles tab of the member dialog: the member's photographic titles, added, edited and
// deleted in the list only; the member dialog stores them when it saves the member.

#include <QItemSelection>
#include <QWidget>

class DatabaseContext;
class FotographischeTitelListe;
class Mitglied;
class QPushButton;

class MitgliedTitelWidget : public QWidget
{
    Q_OBJECT
public:
    // The member is the member dialog's (neither copied nor owned).
    MitgliedTitelWidget(DatabaseContext *ctx, Mitglied *mitglied, bool editierbar);

    FotographischeTitelListe *getTitelListe() const;

private slots:
    void oeffneNeuenTitelDialog();
    void oeffneTitelBearbeitenDialog();
    void loescheTitel();
    void titelSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    void ladeTitel();
    void aktualisiereButtons();
    void log(const QString &text);

    DatabaseContext *ctx;
    Mitglied *mitglied;
    FotographischeTitelListe *liste;
    QPushButton *hinzufuegen;
    QPushButton *bearbeiten;
    QPushButton *loeschen;
    bool editierbar;
};
