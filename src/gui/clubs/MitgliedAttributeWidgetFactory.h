#pragma once

// The labels, editors and buttons of the attributes of Mitglied, its base Person and
// FotographischerTitel, so that every form shows such an attribute alike: the same text, the
// same kind of editor, the same length limit (never more than the attribute's column holds).
// Each call returns a new widget without parent; the caller lays it out and binds it.

#include <QObject>

class CodeValueComboBox;
class DatabaseContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class MitgliedAttributeWidgetFactory : public QObject
{
    Q_OBJECT
public:
    MitgliedAttributeWidgetFactory() = delete;

    // Member: club (shown by name, never editable) and its choice.
    static QLabel *createVereinLabel();
    static QLineEdit *createVereinEditor();
    static QPushButton *createVereinWaehlenButton();
    // Full member number: never editable in the member form, a plain field in search forms.
    static QLabel *createMitgliedsNummerKomplettLabel();
    static QLineEdit *createMitgliedsNummerKomplettEditor(bool editierbar);
    static QLineEdit *createMitgliedsNummerKomplettSuchEditor(bool editierbar);
    static QLabel *createMitgliedsNummerImVereinLabel();
    static QLineEdit *createMitgliedsNummerImVereinEditor(bool editierbar);
    static QPushButton *createNummerVorschlagenButton();
    static QLabel *createMitgliedsArtLabel();
    static CodeValueComboBox *createMitgliedsArtEditor(DatabaseContext *ctx, bool editierbar);
    static QLabel *createJugendLabel();
    static CodeValueComboBox *createJugendEditor(DatabaseContext *ctx, bool editierbar);
    static QLabel *createDatumEintrittLabel();
    static QLineEdit *createDatumEintrittEditor(bool editierbar);
    static QLabel *createDatumAustrittLabel();
    static QLineEdit *createDatumAustrittEditor(bool editierbar);
    static QLabel *createBeitragBezahltBisLabel();
    static QLineEdit *createBeitragBezahltBisEditor(bool editierbar);
    static QPushButton *createAktuellesJahrEintragenButton();

    // Person.
    static QLabel *createAnredeLabel();
    static QLineEdit *createAnredeEditor(bool editierbar);
    static QLabel *createTitelLabel();
    static QLineEdit *createTitelEditor(bool editierbar);
    static QLabel *createVornameLabel();
    static QLineEdit *createVornameEditor(bool editierbar);
    static QLabel *createNachnameLabel();
    static QLineEdit *createNachnameEditor(bool editierbar);
    static QLabel *createDatumGeburtLabel();
    static QLineEdit *createDatumGeburtEditor(bool editierbar);
    static QLabel *createStrasseLabel();
    static QLineEdit *createStrasseEditor(bool editierbar);
    static QLabel *createPlzLabel();
    static QLineEdit *createPlzEditor(bool editierbar);
    static QLabel *createOrtLabel();
    static QLineEdit *createOrtEditor(bool editierbar);
    static QLabel *createStaatLabel();
    static CodeValueComboBox *createStaatEditor(DatabaseContext *ctx, bool editierbar);
    static QLabel *createEmailLabel();
    static QLineEdit *createEmailEditor(bool editierbar);
    static QLabel *createHomepageLabel();
    static QLineEdit *createHomepageEditor(bool editierbar);
    static QLabel *createTelefonLabel();
    static QLineEdit *createTelefonEditor(bool editierbar);
    static QLabel *createMobilLabel();
    static QLineEdit *createMobilEditor(bool editierbar);
    static QLabel *createSkypeLabel();
    static QLineEdit *createSkypeEditor(bool editierbar);

    // Photographic title (the label "Titel" is createTitelLabel).
    static QLineEdit *createFotographischerTitelEditor(bool editierbar);
    static QLabel *createTitelArtLabel();
    static CodeValueComboBox *createTitelArtEditor(DatabaseContext *ctx, bool editierbar);
    static QLabel *createVerleihungsdatumLabel();
    static QLineEdit *createVerleihungsdatumEditor(bool editierbar);
    static QLabel *createHoechsterTitelLabel();
    static QCheckBox *createHoechsterTitelEditor(bool editierbar);

    // The option of the member search that hides members who left.
    static QLabel *createAusgetreteneAusblendenLabel();
    static QCheckBox *createAusgetreteneAusblendenEditor(bool editierbar);
};
