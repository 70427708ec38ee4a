#pragma once

// Live judging of one round, full screen: the round's pictures one at a time in their order, each
// juror scoring on a keypad of their own; the operator confirms each picture, goes back, enters
// scores by hand or interrupts. The round's position is stored at every move, so an interrupted
// round resumes on the same picture. While the dialog is open the jurors' pads are grabbed.

#include "AbstractVollbildDialog.h"
#include "Owned.h"

#include <QSet>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class DatabaseContext;
class DoubleLineEdit;
class Durchgang;
class EinzelwertungsListe;
class KeyboardManager;
class QDataWidgetMapper;
class QLineEdit;
class QPushButton;
class Wertung;
class WettbewerbsCache;

class VollbildWertungsDialog : public AbstractVollbildDialog
{
    Q_OBJECT
public:
    VollbildWertungsDialog(DatabaseContext *ctx, QWidget *parent, BilderCache *cache,
                           WettbewerbsCache *wettbewerbsCache, Durchgang *durchgang, KeyboardManager *keyboardManager);
    ~VollbildWertungsDialog() override;

    // Full screen, the round's pictures read, the first open one shown, the pads grabbed and heard.
    void setup() override;

    // The round's position moved on and saved; true when no open picture is left.
    bool setzeNaechsteOffeneWertung();
    // The same, then the chosen picture shown.
    bool geheZurNaechstenWertung();
    // After a single score was stored: the list read anew, the total written once all scored.
    void reagiereAufEinzelWertung(bool gesamtwertungZuruecksetzen);

    void leseWertungen();
    void zeigeWertung(Wertung *wertung, Bild *bild);
    void aktualisiereEinzelwertungsListe();
    void aktualisiereBildZaehler();

    // What the screen shows, for the operator's tests and the judging tab.
    Durchgang *gibDurchgang() const;
    Wertung *gibGezeigteWertung() const;
    EinzelwertungsListe *gibEinzelwertungsListe() const;
    QLineEdit *gibBildZaehlerFeld() const;
    QLineEdit *gibTitelFeld() const;
    QLineEdit *gibBildnummerFeld() const;
    DoubleLineEdit *gibGesamtwertungFeld() const;
    bool istWeitgehendVerborgen() const;

protected:
    QWidget *erzeugeKontrollWidget() override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Every way of closing ends here: the pads are released.
    void done(int result) override;

private slots:
    void kontrollWidgetVerbergen();
    void kontrollWidgetZeigen();
    void bewertungManuellSetzen();
    void zurueck();
    void bewertungBestaetigen();
    void jurierungUnterbrechen();
    void numericKeyPressed(qlonglong device, int number);

private:
    QWidget *erzeugeInfoWidget();
    QWidget *erzeugeSchaltflaechen();
    // The round's jurors; false (and the dialog closing) when its category has none.
    bool pruefeJuroren();
    // A keypad score applied: the juror's single score, the total and the picture, as one.
    void verarbeiteTastendruck(qlonglong device, int number);
    void gibTastaturenFrei();
    int untereGrenze() const;
    int obereGrenze() const;
    void log(const QString &text);
    void logWertung(int level, const QString &text);
    void zeigeBildDaten();
    // The picture that confirming the shown one leads to is read and decoded meanwhile.
    void bereiteNaechstesBildVor();

    QLineEdit *titelFeld = nullptr;
    DoubleLineEdit *gesamtwertungFeld = nullptr;
    QLineEdit *bildnummerFeld = nullptr;
    QPushButton *verbergenButton = nullptr;
    QPushButton *zeigenButton = nullptr;
    QPushButton *eingebenButton = nullptr;
    QPushButton *zurueckButton = nullptr;
    QPushButton *bestaetigenButton = nullptr;
    QPushButton *unterbrechenButton = nullptr;
    QLineEdit *bildZaehlerFeld = nullptr;
    std::map<int, Wertung *> wertungenNachPosition;
    std::map<qlonglong, Wertung *> wertungenNachId;
    WettbewerbsCache *wettbewerbsCache;
    DatabaseContext *ctx;
    std::unique_ptr<Durchgang> durchgang;
    KeyboardManager *keyboardManager;
    EinzelwertungsListe *einzelwertungsListe = nullptr;
    Wertung *gezeigteWertung = nullptr;
    bool weitgehendVerbergen = false;
    QDataWidgetMapper *gesamtwertungMapper = nullptr;
    int anzahlWertungen = 0;

    // The Wertung objects of both maps; the picture on the screen.
    controllers::Owned<Wertung> wertungen;
    std::unique_ptr<Bild> gezeigtesBild;
    // Whether the round's rows could be read: only then may an empty position end the round.
    bool wertungenGelesen = false;
    // Keypad scores that came while the manual editor was open, applied after it closes.
    bool manuellerEditorOffen = false;
    std::vector<std::pair<qlonglong, int>> wartendeTastendruecke;
    QSet<qlonglong> gegriffeneTastaturen;
};
