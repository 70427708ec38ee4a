#pragma once

// The tab "E&rgebnisse" of the competition window: the four rankings of a competition for adults
// and for youth, a status line, and the recomputation of all results (on request, or when the
// competition's judging is closed). A double click on a row shows the pictures behind it.

#include <QWidget>

struct ErgebnisZeilen;
class BilderCache;
class DatabaseContext;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TeilnehmerKombinationsWertungsListe;
class TeilnehmerKombinationsWertungsListeJoinModel;
class TeilnehmerWertungsListe;
class TeilnehmerWertungsListeJoinModel;
class VereinsKombinationsWertungsListe;
class VereinsKombinationsWertungsListeJoinModel;
class VereinsWertungsListe;
class VereinsWertungsListeJoinModel;
class Wettbewerb;

class WettbewerbErgebnisWidget : public QWidget
{
    Q_OBJECT
public:
    // wettbewerb is the window's object that the master-data tab changes; nothing is owned.
    WettbewerbErgebnisWidget(DatabaseContext *ctx, Wettbewerb *wettbewerb, BilderCache *cache, bool editierbar);

    // The eight lists: adults' participants, participant combinations, clubs, club combinations,
    // then the youth's (0 adults, 1 youth).
    TeilnehmerWertungsListe *gibTeilnehmerListe(int jugend) const;
    TeilnehmerKombinationsWertungsListe *gibTeilnehmerKombinationsListe(int jugend) const;
    VereinsWertungsListe *gibVereinsListe(int jugend) const;
    VereinsKombinationsWertungsListe *gibVereinsKombinationsListe(int jugend) const;
    QLineEdit *gibStatusZeile() const;

public slots:
    // The competition has moved one status on: entering "WERTUNG_ABGESCHLOSSEN" recomputes.
    void statusWechselWeiter();
    void statusWechselZurueck();

private slots:
    void berechneErgebnisse();
    // Addresses, the eight lists, the statistics and every category's single scores in one archive.
    void exportiereErgebnisse();
    void doubleClicked(TeilnehmerWertungsListeJoinModel *row, int attributeIndex);
    void doubleClicked(TeilnehmerKombinationsWertungsListeJoinModel *row, int attributeIndex);
    void doubleClicked(VereinsWertungsListeJoinModel *row, int attributeIndex);
    void doubleClicked(VereinsKombinationsWertungsListeJoinModel *row, int attributeIndex);

private:
    QTabWidget *erzeugeErgebnisTabs();
    QWidget *erzeugeButtonLeiste();
    void ladeErgebnisse();
    void aktualisiereStatusZeile();
    // All results of the competition computed anew and stored in place of the old ones, as one.
    void berechneUndUeberschreibeErgebnisse();
    void log(const QString &text);
    // The rows of the eight lists as the export writes them.
    ErgebnisZeilen gibErgebnisZeilen();

    DatabaseContext *ctx;
    Wettbewerb *wettbewerb;
    BilderCache *cache;
    bool editierbar;
    QLineEdit *statusZeile = nullptr;
    QPushButton *berechnenButton = nullptr;
    TeilnehmerWertungsListe *teilnehmer[2] = {};
    TeilnehmerKombinationsWertungsListe *teilnehmerKombination[2] = {};
    VereinsWertungsListe *vereine[2] = {};
    VereinsKombinationsWertungsListe *vereinsKombination[2] = {};
    QTabWidget *tabs = nullptr;
};
