#pragma once

// Labels and editors of a competition's, its judging session's and the score fields' attributes,
// so that every form shows them with the same texts, widget kinds, limits and colours. Each
// function returns a new widget without parent.

#include <QObject>

class CodeValueComboBox;
class DatabaseContext;
class DoubleLineEdit;
class IntLineEdit;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class WettbewerbAttributeWidgetFactory : public QObject
{
    Q_OBJECT
public:
    static QLabel *createAusrichterLabel();
    static QLabel *createBerechtigterVereinLabel();
    static QLabel *createNameLabel();
    // At most 50 characters; mandatory colour only when pflicht and editierbar.
    static QLineEdit *createNameEditor(bool editierbar, bool pflicht);
    static QLabel *createNummerLabel();
    // At most 20 characters; mandatory colour only when pflicht and editierbar.
    static QLineEdit *createNummerEditor(bool editierbar, bool pflicht);
    static QLabel *createJurierungsModusLabel();
    // Enabled exactly when editierbar.
    static CodeValueComboBox *createJurierungsModusEditor(DatabaseContext *context, bool editierbar);
    static QLabel *createAnzahlDurchgaengeLabel();
    static CodeValueComboBox *createAnzahlDurchgaengeEditor(DatabaseContext *context, bool editierbar);
    static QLabel *createOrtLabel();
    static QLabel *createOrtSuchLabel();
    static QLineEdit *createOrtEditor(bool editierbar);
    static QLabel *createDatumLabel();
    static QLabel *createDatumVonSuchLabel();
    static QLabel *createDatumBisSuchLabel();
    static QLineEdit *createDatumEditor(bool editierbar);
    static QLabel *createStatusLabel();
    // Read-only and grey.
    static QLineEdit *createStatusEditor();
    static QLabel *createAnzahlBilderFuerWertungLabel();
    static QLineEdit *createAnzahlBilderFuerWertungEditor(bool pflicht, bool editierbar);
    static QLabel *createAnzahlSpartenFuerKombinationLabel();
    static QLineEdit *createAnzahlSpartenFuerKombinationEditor(bool pflicht, bool editierbar);
    static QLabel *createAnzahlTeilnehmerFuerVereinsWLabel();
    static QLineEdit *createAnzahlTeilnehmerFuerVereinsWEditor(bool pflicht, bool editierbar);
    static QLabel *createAnzahlAuszustellendeBilderLabel();
    // 10 to 300 in steps of 5, " Bilder".
    static QSpinBox *createAnzahlAuszustellendeBilderEditor(bool editierbar);
    static QLabel *createAnteilAnnahmenGewuenschtLabel();
    // 10 to 50, " Prozent".
    static QSpinBox *createAnteilAnnahmenGewuenschtEditor(bool editierbar);
    static QLabel *createAbrundungPunkteBeiAnnahmenLabel();
    static CodeValueComboBox *createAbrundungPunkteBeiAnnahmenEditor(DatabaseContext *context, bool editierbar);
    static QLabel *createMaxBildGroesseLabel();
    static QLineEdit *createMaxBildGroesseEditor(bool editierbar);
    static QLabel *createMaxDateigroesseLabel();
    static QLineEdit *createMaxDateigroesseEditor(bool editierbar);
    static QLabel *createJugendAbLabel();
    static QLineEdit *createJugendAbEditor(bool editierbar);
    static QLabel *createNurVollstaendigeKombinationLabel();
    static QCheckBox *createNurVollstaendigeKombinationEditor(bool editierbar);

    // The score fields of the judging dialogs. The two labels shown as fields are read-only,
    // right-aligned line edits.
    static QLineEdit *createGesamtwertungLabel();
    // 1.00 to 10.00.
    static DoubleLineEdit *createGesamtwertungEditor(bool editierbar);
    static QLineEdit *createTitelLabel();
    static QLineEdit *createTitelEditor(bool editierbar);
    static QLabel *createVornameLabel();
    static QLineEdit *createVornameEditor(bool editierbar);
    static QLabel *createNachnameLabel();
    static QLabel *createBewertungLabel();
    // Mandatory colour while still editable, then read-only unless editierbar (so a read-only
    // field keeps the mandatory colour).
    static IntLineEdit *createBewertungEditor(bool editierbar, int minimum, int maximum);
    static QLabel *createEingegebeneBewertungLabel();
    // Read-only, 1 to 10.
    static IntLineEdit *createEingegebeneBewertungEditor();
};
