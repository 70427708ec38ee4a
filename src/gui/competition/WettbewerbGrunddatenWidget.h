#pragma once

// The first tab of the competition window: the master data read-only, the one way to edit them
// (while the competition is "ANGELEGT") and the two buttons that move the competition one status
// forward or back. Each step is stored at once and announced to the window and the other tabs.

#include <QWidget>

class DatabaseContext;
class GrunddatenBearbeitenWidget;
class Jurierung;
class QPushButton;
class Wettbewerb;

class WettbewerbGrunddatenWidget : public QWidget
{
    Q_OBJECT
public:
    // wettbewerb and jurierung stay the window's; the tab changes the competition's status.
    WettbewerbGrunddatenWidget(DatabaseContext *context, Wettbewerb *wettbewerb, Jurierung *jurierung, bool editierbar);

signals:
    void statusWechselWeiter();
    void statusWechselZurueck();

private slots:
    void oeffneGrunddatenBearbeitenDialog();
    void geheZumVorherigenStatus();
    void geheZumNaechstenStatus();

private:
    void aktualisiereButtons();
    // One status step, +1 forward or -1 back, stored at once; a failed store puts status and
    // maximalStatus back.
    void gehe(int richtung);

    QPushButton *zurueckButton;
    QPushButton *weiterButton;
    QPushButton *bearbeitenButton;
    GrunddatenBearbeitenWidget *anzeige;
    bool editierbar;
    DatabaseContext *context;
    Wettbewerb *wettbewerb;
    Jurierung *jurierung;
};
