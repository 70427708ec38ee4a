#pragma once

// The pattern of every window that creates, shows or changes one stored object. A member
// declares its texts, its fields (through form()), its rules and its store; the flow (working
// copy, buttons, log lines, submit, checks, store, errors, accept) is written here once.
//
//   class SparteBearbeitenDialog : public EditDialog {
//   public:
//       SparteBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context, Sparte *sparte)
//           : EditDialog(parent, modus, context, modus == NEU ? neueSparte() : sparte->clone(), texte())
//       { baue(); }
//   protected:
//       QWidget *erzeugeFelder(DialogModus modus) override;  // FormGrid + form()->text(...), load()
//       bool pruefeEingaben() override { return regel(..., "kurz", tr("Titel"), tr("Text")); }
//       void speichere() override { SparteController().save(context, arbeitsObjekt<Sparte>()); }
//       void nachDemSpeichern(bool warNeu) override { ... emit ... }
//   };
//
// A dialog with other modes than NEU, ANSEHEN and BEARBEITEN names its own set, in the order of
// its mode numbers, and passes its mode's number:
//
//   : EditDialog(parent, int(modus), {{tr("Neuen Benutzer anlegen"), "NEU", true, true},
//                                     {tr("Informationen zum Benutzer"), "ANSEHEN", false}, ...},
//                context, arbeitsObjekt, texte())

#include "EntityForm.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class DatabaseContext;
class QAbstractListModel;
class QPushButton;

enum DialogModus { NEU = 0, ANSEHEN = 1, BEARBEITEN = 2 };

// "NEU", "ANSEHEN" or "BEARBEITEN", as the log lines write it.
QString dialogModusText(DialogModus modus);

class EditDialog : public QDialog
{
    Q_OBJECT
public:
    // One mode of a dialog.
    struct Modus
    {
        QString titel;            // the window title; empty: the mode is not offered (no title, no opening line)
        QString name;             // the mode in "Oeffne ... im Modus ..."
        bool editierbar;          // editable fields and a save button
        bool neu = false;         // a new object: the save button says speichernNeu
    };

    struct Texte
    {
        QString klassenName;      // the class in "Oeffne ... im Modus ..." and the log location
        // The window titles of the usual three modes; an empty one: the mode is not offered.
        QString titelNeu;
        QString titelAnsehen;
        QString titelBearbeiten;
        QString speichernNeu;     // the save button in NEU ("Aenderungen &speichern" in BEARBEITEN)
        // The log location where it is not the class name as the opening line spells it (empty:
        // klassenName), and that of the opening and the cancel line where the dialog names another
        // class there (empty: the log location).
        QString logOrt = QString();
        QString ortOeffnenUndAbbrechen = QString();
        // The log lines of the save and the cancel button (own ones where the window's log names
        // them otherwise).
        QString aufrufSpeichern = QStringLiteral("Aufruf von Schliessen und Speichern");
        QString aufrufAbbrechen = QStringLiteral("Aufruf von Schliessen ohne Speichern");
        // The log texts a dialog may word its own way; the defaults are the usual ones.
        QString modusNeu = QStringLiteral("NEU"); // the mode in "Oeffne ... im Modus ..."
        QString modusAnsehen = QStringLiteral("ANSEHEN");
        QString modusBearbeiten = QStringLiteral("BEARBEITEN");
        QString pruefungFehlgeschlagen = QString(); // logged after a refused input; empty: nothing
        // The location of the lines of the two buttons' calls and of the checks' outcome where the
        // dialog names another class there (empty: as above).
        QString aufrufOrt = QString();
    };

    ~EditDialog() override;
    // The mode's number (one of the three usual modes unless the dialog names its own set).
    DialogModus getModus() const;
    bool istEditierbar() const;

protected:
    // Takes the working object over: a new object with defaults in NEU, else a clone of the caller's
    // (an entity, or a join row for a dialog that changes a stored row through it).
    EditDialog(QWidget *parent, DialogModus modus, DatabaseContext *context, QAbstractListModel *arbeitsObjekt,
               Texte texte);
    // The same for a dialog with its own set of modes; modus is the number of one of them.
    EditDialog(QWidget *parent, int modus, std::vector<Modus> modi, DatabaseContext *context,
               QAbstractListModel *arbeitsObjekt, Texte texte);
    // The member constructor's last step: layout of fields and buttons, title, opening log line.
    void baue();

    virtual QWidget *erzeugeFelder(DialogModus modus) = 0;
    // The save button in column 0 and the close or cancel button in column 3 of a grid.
    virtual QWidget *erzeugeButtons(DialogModus modus);
    // The other bar the dialogs use: both buttons at the right, 150 pixels wide each; with
    // speichernAlsStandard the save button is the default button (Return) and the other one
    // never becomes it.
    QWidget *erzeugeButtonsRechts(DialogModus modus, bool speichernAlsStandard);
    // The member's rules, in their order; each through regel(). True: the input may be stored.
    virtual bool pruefeEingaben();
    // Stores the working object through its controller.
    virtual void speichere() = 0;
    // Follow-up after the store (signals for a new or an edited object).
    virtual void nachDemSpeichern(bool warNeu);
    // The log line after passed checks; warNeu: the working object is an entity without id.
    virtual QString pruefungErfolgreichText(bool warNeu);
    // Asked by the cancel button before it closes the dialog; false keeps it open (for a window
    // that asks whether its changes may be lost). The window's own close button is not asked.
    virtual bool abbrechenBestaetigt();

    // One rule: when ok is false, logs kurzText (category "Fehlermeldung") and shows the box.
    bool regel(bool ok, const QString &kurzText, const QString &titel, const QString &text);
    void log(const QString &text);
    EntityForm *form();
    QAbstractListModel *arbeitsObjekt();
    template <class Entity>
    Entity *arbeitsObjekt()
    {
        return static_cast<Entity *>(objekt.get());
    }

    DatabaseContext *context;
    QPushButton *speichernButton = nullptr;
    QPushButton *schliessenButton = nullptr;

protected slots:
    void schliessenUndSpeichern();
    void schliessenOhneSpeichern();

    // A line at the location of the buttons' calls (aufrufOrt).
    void logAufruf(const QString &text);

private:
    void logOeffnenOderAbbrechen(const QString &text);
    QString logOrt() const;
    const Modus &aktuellerModus() const;

    int modus;
    std::vector<Modus> modi;
    std::unique_ptr<QAbstractListModel> objekt;
    Texte texte;
    EntityForm *formular;
};
