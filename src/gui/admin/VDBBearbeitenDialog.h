#pragma once

// One club data permission of one user, as a sentence: starting from the club, the user may
// read (or read and write) objects of a type up to an extent of the club hierarchy.

#include "EditDialog.h"
#include "VereinsDatenBerechtigung.h"

#include <QObject>

class Benutzer;
class CodeValueComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Verein;

// The labels and editors of the sentence; every widget is new and without parent.
class VDBAttributeWidgetFactory : public QObject
{
    Q_OBJECT
public:
    static QLabel *createVereinLabel();
    static QLineEdit *createVereinEditor();
    static QPushButton *createVereinAuswahlButton();
    static QLabel *createBenutzerLabel(Benutzer *benutzer);
    static QLabel *createArtLabel();
    static CodeValueComboBox *createArtEditor(DatabaseContext *ctx, bool editierbar);
    static QLabel *createObjektTypLabel();
    static CodeValueComboBox *createObjektTypEditor(DatabaseContext *ctx, bool editierbar);
    static QLabel *createAusdehnungLabel();
    static CodeValueComboBox *createAusdehnungEditor(DatabaseContext *ctx, bool editierbar);
    static QLabel *createErlaubtLabel();
};

class VDBBearbeitenDialog : public EditDialog
{
    Q_OBJECT
public:
    // berechtigung stays the caller's (a copy is edited); null in NEU.
    VDBBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx, Benutzer *benutzer,
                        VereinsDatenBerechtigung *berechtigung, int zeile);
    // The club's name in the club line; empty for none.
    void zeigeVerein(Verein *verein);
    void zeigeVereinDerBerechtigung(VereinsDatenBerechtigung *berechtigung);

signals:
    // The dialog's own copy, valid during the call.
    void neueBerechtigungHinzugefuegt(VereinsDatenBerechtigung *berechtigung);
    void berechtigungWurdeBearbeitet(VereinsDatenBerechtigung *berechtigung, int zeile);

private slots:
    void waehleVereinAus();

protected:
    QWidget *erzeugeFelder(DialogModus modus) override;
    bool pruefeEingaben() override;
    void speichere() override;
    void nachDemSpeichern(bool warNeu) override;

private:
    VereinsDatenBerechtigung *berechtigung();

    Benutzer *benutzer;
    int zeile;
    QLineEdit *vereinFeld = nullptr;
};
