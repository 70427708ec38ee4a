#pragma once

// One picture of a competition added (NEU), viewed (ANSEHEN) or edited (BEARBEITEN): the picture
// on the left; competition, submitter, category, title, subject and the two numbers on the
// right; buttons to choose, remove, turn and save the picture file. In NEU one dialog enters
// picture after picture. The dialog works on copies; nothing is stored before a save. Opened only
// through its three static entry points.

#include "EditDialog.h"
#include "Owned.h"

#include <QDialog>
#include <QSize>
#include <memory>
#include <vector>

class Bild;
class BildAnzeigeWidget;
class BildDaten;
class BilderCache;
class DatabaseContext;
class Durchgang;
class EntityForm;
class Mitglied;
class QLineEdit;
class QPushButton;
class Sparte;
class Wettbewerb;
class WettbewerbsTeilnahme;

class BildBearbeitenDialog : public QDialog
{
    Q_OBJECT
public:
    // bild stays the caller's.
    static void seheBildAn(QWidget *parent, DatabaseContext *ctx, Bild *bild, Wettbewerb *wettbewerb,
                           BilderCache *cache);
    // Copies of the pictures saved in the dialog, in the order of saving (the caller owns them).
    static std::vector<Bild *> bearbeiteBild(QWidget *parent, DatabaseContext *ctx, Bild *bild,
                                             Wettbewerb *wettbewerb, BilderCache *cache);
    static std::vector<Bild *> legeBildAn(QWidget *parent, DatabaseContext *ctx, Wettbewerb *wettbewerb,
                                          BilderCache *cache);

    // bild is ignored in NEU, where wettbewerb must be given (the number proposal needs it).
    BildBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx, Wettbewerb *wettbewerb, Bild *bild,
                         BilderCache *cache);
    ~BildBearbeitenDialog() override;

    // The pictures saved so far (the dialog's).
    std::vector<Bild *> gibGespeicherteBilder() const;
    // The file name of the path without its last extension ("" without a ".").
    static QString dateinameOhneEndung(const QString &pfad);

    // The picture's size in pixels (from the file's header) and its file size against the
    // competition's limits.
    bool pruefeFormat(QSize bildGroesse, int dateigroesse);
    // Submitter, category, picture number and its uniqueness over all competitions.
    bool pruefeBild();
    // Whether a new picture may still be entered; remembers the first round it joins late.
    bool pruefeUndVerarbeiteFuerSpaetenStatus();
    // The picture data, the picture and a late picture's score row with its single scores, as
    // one; false after a database error, which it has shown.
    bool speichereBild();
    // The chosen member becomes the submitter when they take part in the competition (the dialog
    // takes the member over); the fields are refreshed in every case.
    void uebernehmeEinreicher(Mitglied *mitglied);

    Bild *gibBild() const;
    BildDaten *gibBildDaten() const;
    BildAnzeigeWidget *gibBildAnzeigeWidget() const;

public slots:
    void schliessenOhneSpeichern();
    void speichernOhneSchliessen();
    void schliessenMitSpeichern();

private slots:
    void entferneBild();
    void bildExportieren();
    void rotiereBildGegenUhrzeigersinn();
    void rotiereBildImUhrzeigersinn();
    void waehleBild();
    void waehleEinreicher();
    void waehleSparte();
    void aktualisiereBildNummer();

private:
    QWidget *erzeugeBildPanel();
    QWidget *erzeugeFormularPanel(bool editierbar);
    QWidget *erzeugeButtonPanel(bool editierbar);
    void bindeBildDaten();
    void aktualisiereAnzeige();
    void generiereBildNummer();
    void leereFelderFuersNaechsteBild();
    void ladeWettbewerbsTeilnahme();
    void ladeEinreicher();
    void ladeSparte();
    bool hatDaten() const;
    bool speichern(bool schliessen);
    void rotiere(int schritt, const QString &aktion);
    void zeigeAnzeige();
    void log(const QString &text);
    bool lehneAb(const QString &kategorieText, const QString &titel, const QString &text);

    DialogModus modus;
    DatabaseContext *ctx;
    std::unique_ptr<Bild> bild;
    controllers::Owned<Bild> gespeicherteBilder;
    std::unique_ptr<WettbewerbsTeilnahme> wettbewerbsTeilnahme;
    Wettbewerb *wettbewerb;
    std::unique_ptr<Mitglied> einreicher;
    std::unique_ptr<Sparte> sparte;
    // The first round a late picture joins; its score row is written with the picture.
    std::unique_ptr<Durchgang> spaeteWertung;
    std::unique_ptr<BildDaten> bildDaten;
    BilderCache *bilderCache;
    BildAnzeigeWidget *bildAnzeigeWidget = nullptr;
    EntityForm *bildMapper = nullptr;
    EntityForm *bildDatenMapper = nullptr;
    QLineEdit *titelEdit = nullptr;
    QLineEdit *themenbereichEdit = nullptr;
    QLineEdit *wettbewerbEdit = nullptr;
    QLineEdit *einreicherEdit = nullptr;
    QLineEdit *sparteEdit = nullptr;
    QLineEdit *nummerProWettbewerbEdit = nullptr;
    QLineEdit *nummerEdit = nullptr;
    QPushButton *einreicherButton = nullptr;
    QPushButton *sparteButton = nullptr;
    QPushButton *entfernenButton = nullptr;
    QPushButton *rotierenGegenButton = nullptr;
    QPushButton *rotierenImButton = nullptr;
    QPushButton *waehlenButton = nullptr;
    QPushButton *exportierenButton = nullptr;
    QPushButton *speichernUndSchliessenButton = nullptr;
    QPushButton *speichernOhneSchliessenButton = nullptr;
    QPushButton *schliessenButton = nullptr;
};
