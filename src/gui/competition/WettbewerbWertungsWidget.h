#pragma once

// The rounds tab of the competition window: the rounds of the competition's judging session,
// their settings, their picture order (generated, and saved as a file) and the start, resumption
// or reopening of live judging.

#include <QItemSelection>
#include <QWidget>
#include <vector>

class BilderCache;
class DatabaseContext;
class DurchgangsListe;
class DurchgangsListeJoinModel;
class DurchgangsSucheWidget;
class KeyboardManager;
class QPushButton;
class WettbewerbsCache;

class WettbewerbWertungsWidget : public QWidget
{
    Q_OBJECT
public:
    WettbewerbWertungsWidget(DatabaseContext *context, WettbewerbsCache *cache, BilderCache *bilderCache,
                             KeyboardManager *keyboardManager, bool editierbar);

    // Keyboard focus into the search form (the window's first visit of the tab).
    void setzeFokus();
    DurchgangsSucheWidget *getSuche() const;
    DurchgangsListe *getListe() const;

public slots:
    void updateWidgets();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void sucheErfolgreich(std::vector<DurchgangsListeJoinModel *> zeilen);
    void oeffneEinstellungenAnsehenDialog();
    void oeffneEinstellungenBearbeitenDialog();
    void reihenfolgeGenerieren();
    void reihenfolgeExportieren();
    void oeffneBilderAnsehenDialog();
    void oeffneWertungBeginnenDialog();
    void doubleClick(DurchgangsListeJoinModel *zeile, int attributeIndex);
    void durchgangSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    QWidget *erzeugeButtonLeiste();
    // The marked row, with the log line of a marked row.
    DurchgangsListeJoinModel *markierteZeile();
    void log(const QString &text);
    void verweigere(const QString &logText, const QString &titel, const QString &text);

    DatabaseContext *context;
    WettbewerbsCache *cache;
    BilderCache *bilderCache;
    DurchgangsListe *liste;
    DurchgangsSucheWidget *suche;
    KeyboardManager *keyboardManager;
    bool editierbar;
    QPushButton *ansehenButton = nullptr;
    QPushButton *bearbeitenButton = nullptr;
    QPushButton *generierenButton = nullptr;
    QPushButton *speichernButton = nullptr;
    QPushButton *beginnenButton = nullptr;
    QPushButton *wertungenButton = nullptr;
};
