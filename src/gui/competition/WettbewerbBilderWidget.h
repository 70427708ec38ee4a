#pragma once

// The pictures tab of the competition window: the pictures that the search form finds, a preview
// of the marked one, and adding, viewing, editing and deleting pictures, also every invalid
// picture of the competition at once (pictures left incomplete by the web front end).

#include <QItemSelection>
#include <QWidget>
#include <vector>

class BildAnzeigeWidget;
class BildListe;
class BilderCache;
class BilderListeJoinModel;
class BilderSucheWidget;
class DatabaseContext;
class QPushButton;
class Wettbewerb;

class WettbewerbBilderWidget : public QWidget
{
    Q_OBJECT
public:
    WettbewerbBilderWidget(DatabaseContext *context, Wettbewerb *wettbewerb, BilderCache *cache, bool editierbar);

    // Keyboard focus into the search form (the window's first visit of the tab).
    void setzeFokus();
    BildListe *getListe() const;
    BilderSucheWidget *getSuche() const;

signals:
    void statusMessage(QString text);

public slots:
    void aktualisiereButtons();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void sucheErfolgreich(std::vector<BilderListeJoinModel *> zeilen);
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void fuegeBildHinzu();
    void seheBildDetailsAn();
    void seheVollbildAn();
    void bearbeiteBild();
    void loescheBild();
    void loescheUngueltigeBilder();
    void doubleClick(BilderListeJoinModel *zeile, int attributeIndex);

private:
    void aktualisiereMiniAnsicht();
    QWidget *erzeugeButtonLeiste();
    // The marked row, with the log line of a marked row.
    BilderListeJoinModel *markierteZeile();
    bool istStatus(const char *code) const;
    void log(const QString &text);

    DatabaseContext *context;
    BilderCache *cache;
    BildListe *liste;
    BilderSucheWidget *suche;
    BildAnzeigeWidget *vorschau;
    Wettbewerb *wettbewerb;
    bool editierbar;
    QPushButton *neuButton = nullptr;
    QPushButton *detailsButton = nullptr;
    QPushButton *vollbildButton = nullptr;
    QPushButton *bearbeitenButton = nullptr;
    QPushButton *loeschenButton = nullptr;
    QPushButton *ungueltigeButton = nullptr;
};
