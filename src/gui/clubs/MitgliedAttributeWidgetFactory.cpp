/*
 * Builds the labels, editors and buttons for the member, person and photographic-title attributes
 * from a few helpers in the anonymous namespace, so every field of one kind is made the same way.
 * Line edits for stored text go through feld, which passes its own limit together with the entity
 * and attribute names to editorLimit. Mandatory ones go through pflichtfeld, which adds the
 * mandatory colour. Code fields become a CodeValueComboBox for one code type, while dates and the
 * two checkbox options get no column lookup. The editierbar flag only decides whether a widget
 * accepts input.
 */
#include "MitgliedAttributeWidgetFactory.h"

#include "CodeValueComboBox.h"
#include "ColumnWidth.h"
#include "FormHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Equal to QLineEdit's default maximum length, so passing it adds no tighter limit of its own; the
// date entries and the club-internal number use it.
constexpr int kOhneGrenze = 32767;

// A line edit limited to its own limit and to its column's width.
QLineEdit *feld(bool editierbar, int eigeneGrenze, const char *entitaet, const char *attribut)
{
    return erzeugeLineEdit(editierbar,
                           editorLimit(eigeneGrenze, QString::fromLatin1(entitaet), QString::fromLatin1(attribut)));
}

// Same as feld, then given the mandatory colour by setzeFarbePflicht; the colour alone does not
// reject an empty entry.
QLineEdit *pflichtfeld(bool editierbar, int eigeneGrenze, const char *entitaet, const char *attribut)
{
    QLineEdit *edit = feld(editierbar, eigeneGrenze, entitaet, attribut);
    setzeFarbePflicht(edit);
    return edit;
}

// The box is built for the code type named by codeType, so "Staat" here and in the dialog's
// defaults name the same type. A read-only box is disabled rather than made read-only, so it is
// shown greyed.
CodeValueComboBox *codeBox(DatabaseContext *ctx, const char *codeType, bool editierbar)
{
    auto *box = new CodeValueComboBox(ctx, QString::fromLatin1(codeType));
    box->setEnabled(editierbar);
    return box;
}

QCheckBox *checkBox(bool editierbar)
{
    auto *box = new QCheckBox();
    box->setEnabled(editierbar);
    return box;
}

// With autoDefault true nothing is set, so the button keeps Qt's own rule and becomes auto-default
// once it sits in a dialog. False switches that off, so these helper buttons never become the
// default button that Enter presses.
QPushButton *knopf(const QString &text, bool autoDefault)
{
    auto *button = new QPushButton(text);
    if (!autoDefault)
        button->setAutoDefault(false);
    return button;
}

} // namespace

QLabel *MitgliedAttributeWidgetFactory::createVereinLabel() { return erzeugeLabel(tr("Verein")); }
// Always read-only whatever the form, limited like the name column of Verein.
QLineEdit *MitgliedAttributeWidgetFactory::createVereinEditor() { return feld(false, 100, "Verein", "name"); }
QPushButton *MitgliedAttributeWidgetFactory::createVereinWaehlenButton() { return knopf(tr("&Verein waehlen"), true); }

QLabel *MitgliedAttributeWidgetFactory::createMitgliedsNummerKomplettLabel()
{
    return erzeugeLabel(tr("Gesamte Mitgliedsnummer"));
}
// The flag is ignored because the full number is derived from club, kind and club-internal number
// when the dialog saves, so the member form never lets it be typed.
QLineEdit *MitgliedAttributeWidgetFactory::createMitgliedsNummerKomplettEditor(bool)
{
    return feld(false, 20, "Mitglied", "mitgliedsNummerKomplett");
}
// The same field as in the member form, but editable when asked, so a search can take a full
// number.
QLineEdit *MitgliedAttributeWidgetFactory::createMitgliedsNummerKomplettSuchEditor(bool editierbar)
{
    return feld(editierbar, 20, "Mitglied", "mitgliedsNummerKomplett");
}
QLabel *MitgliedAttributeWidgetFactory::createMitgliedsNummerImVereinLabel()
{
    return erzeugeLabel(tr("Vereinsinterne Nummer"));
}
QLineEdit *MitgliedAttributeWidgetFactory::createMitgliedsNummerImVereinEditor(bool editierbar)
{
    // There is no own limit here, so only what editorLimit takes from the mitgliedsNummerImVerein
    // column can bound the entry. The dialog also rejects more than three characters except for
    // non-members.
    return pflichtfeld(editierbar, kOhneGrenze, "Mitglied", "mitgliedsNummerImVerein");
}
QPushButton *MitgliedAttributeWidgetFactory::createNummerVorschlagenButton()
{
    return knopf(tr("&Nummer vorschlagen"), false);
}
QLabel *MitgliedAttributeWidgetFactory::createMitgliedsArtLabel() { return erzeugeLabel(tr("Mitgliedsart")); }
CodeValueComboBox *MitgliedAttributeWidgetFactory::createMitgliedsArtEditor(DatabaseContext *ctx, bool editierbar)
{
    return codeBox(ctx, "Mitgliedsart", editierbar);
}
QLabel *MitgliedAttributeWidgetFactory::createJugendLabel() { return erzeugeLabel(tr("Jugend")); }
CodeValueComboBox *MitgliedAttributeWidgetFactory::createJugendEditor(DatabaseContext *ctx, bool editierbar)
{
    return codeBox(ctx, "Jugend", editierbar);
}
QLabel *MitgliedAttributeWidgetFactory::createDatumEintrittLabel() { return erzeugeLabel(tr("Datum Eintritt")); }
// Dates are plain text without column lookup. The dialog reads this text from an input row and
// converts it to a date only when saving, rejecting what is not a date.
QLineEdit *MitgliedAttributeWidgetFactory::createDatumEintrittEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, kOhneGrenze);
}
QLabel *MitgliedAttributeWidgetFactory::createDatumAustrittLabel() { return erzeugeLabel(tr("Datum Austritt")); }
QLineEdit *MitgliedAttributeWidgetFactory::createDatumAustrittEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, kOhneGrenze);
}
QLabel *MitgliedAttributeWidgetFactory::createBeitragBezahltBisLabel()
{
    return erzeugeLabel(tr("Beitrag bezahlt bis"));
}
QLineEdit *MitgliedAttributeWidgetFactory::createBeitragBezahltBisEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, kOhneGrenze);
}
QPushButton *MitgliedAttributeWidgetFactory::createAktuellesJahrEintragenButton()
{
    return knopf(tr("Aktuelles &Jahr eintragen"), false);
}

QLabel *MitgliedAttributeWidgetFactory::createAnredeLabel() { return erzeugeLabel(tr("Anrede")); }
QLineEdit *MitgliedAttributeWidgetFactory::createAnredeEditor(bool editierbar)
{
    return feld(editierbar, 10, "Mitglied", "anrede");
}
QLabel *MitgliedAttributeWidgetFactory::createTitelLabel() { return erzeugeLabel(tr("Titel")); }
QLineEdit *MitgliedAttributeWidgetFactory::createTitelEditor(bool editierbar)
{
    return feld(editierbar, 40, "Mitglied", "titel");
}
QLabel *MitgliedAttributeWidgetFactory::createVornameLabel() { return erzeugeLabel(tr("Vorname")); }
QLineEdit *MitgliedAttributeWidgetFactory::createVornameEditor(bool editierbar)
{
    return feld(editierbar, 40, "Mitglied", "vorname");
}
QLabel *MitgliedAttributeWidgetFactory::createNachnameLabel() { return erzeugeLabel(tr("Nachname")); }
QLineEdit *MitgliedAttributeWidgetFactory::createNachnameEditor(bool editierbar)
{
    return feld(editierbar, 40, "Mitglied", "nachname");
}
QLabel *MitgliedAttributeWidgetFactory::createDatumGeburtLabel() { return erzeugeLabel(tr("Geburtsdatum")); }
QLineEdit *MitgliedAttributeWidgetFactory::createDatumGeburtEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, kOhneGrenze);
}
QLabel *MitgliedAttributeWidgetFactory::createStrasseLabel() { return erzeugeLabel(tr("Strasse und Hausnummer")); }
QLineEdit *MitgliedAttributeWidgetFactory::createStrasseEditor(bool editierbar)
{
    return feld(editierbar, 100, "Mitglied", "strasse");
}
QLabel *MitgliedAttributeWidgetFactory::createPlzLabel() { return erzeugeLabel(tr("PLZ")); }
QLineEdit *MitgliedAttributeWidgetFactory::createPlzEditor(bool editierbar)
{
    return feld(editierbar, 10, "Mitglied", "plz");
}
QLabel *MitgliedAttributeWidgetFactory::createOrtLabel() { return erzeugeLabel(tr("Ort")); }
QLineEdit *MitgliedAttributeWidgetFactory::createOrtEditor(bool editierbar)
{
    return feld(editierbar, 40, "Mitglied", "ort");
}
QLabel *MitgliedAttributeWidgetFactory::createStaatLabel() { return erzeugeLabel(tr("Staat")); }
CodeValueComboBox *MitgliedAttributeWidgetFactory::createStaatEditor(DatabaseContext *ctx, bool editierbar)
{
    return codeBox(ctx, "Staat", editierbar);
}
QLabel *MitgliedAttributeWidgetFactory::createEmailLabel() { return erzeugeLabel(tr("E-Mail")); }
QLineEdit *MitgliedAttributeWidgetFactory::createEmailEditor(bool editierbar)
{
    return feld(editierbar, 255, "Mitglied", "email");
}
QLabel *MitgliedAttributeWidgetFactory::createHomepageLabel() { return erzeugeLabel(tr("Homepage")); }
QLineEdit *MitgliedAttributeWidgetFactory::createHomepageEditor(bool editierbar)
{
    return feld(editierbar, 255, "Mitglied", "homepage");
}
QLabel *MitgliedAttributeWidgetFactory::createTelefonLabel() { return erzeugeLabel(tr("Telefon")); }
QLineEdit *MitgliedAttributeWidgetFactory::createTelefonEditor(bool editierbar)
{
    return feld(editierbar, 30, "Mitglied", "telefon");
}
QLabel *MitgliedAttributeWidgetFactory::createMobilLabel() { return erzeugeLabel(tr("Mobil")); }
QLineEdit *MitgliedAttributeWidgetFactory::createMobilEditor(bool editierbar)
{
    return feld(editierbar, 30, "Mitglied", "mobil");
}
QLabel *MitgliedAttributeWidgetFactory::createSkypeLabel() { return erzeugeLabel(tr("Skype")); }
QLineEdit *MitgliedAttributeWidgetFactory::createSkypeEditor(bool editierbar)
{
    return feld(editierbar, 100, "Mitglied", "skype");
}

// The column is also named titel but belongs to FotographischerTitel, and unlike the person's
// title this field is mandatory.
QLineEdit *MitgliedAttributeWidgetFactory::createFotographischerTitelEditor(bool editierbar)
{
    return pflichtfeld(editierbar, 40, "FotographischerTitel", "titel");
}
QLabel *MitgliedAttributeWidgetFactory::createTitelArtLabel() { return erzeugeLabel(tr("Art")); }
CodeValueComboBox *MitgliedAttributeWidgetFactory::createTitelArtEditor(DatabaseContext *ctx, bool editierbar)
{
    return codeBox(ctx, "TitelArt", editierbar);
}
QLabel *MitgliedAttributeWidgetFactory::createVerleihungsdatumLabel() { return erzeugeLabel(tr("Verleihungsdatum")); }
QLineEdit *MitgliedAttributeWidgetFactory::createVerleihungsdatumEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, kOhneGrenze);
}
QLabel *MitgliedAttributeWidgetFactory::createHoechsterTitelLabel() { return erzeugeLabel(tr("Höchster Titel")); }
// Like every editor here it only toggles its enabled state; whether it is checked is left to the
// caller that binds it.
QCheckBox *MitgliedAttributeWidgetFactory::createHoechsterTitelEditor(bool editierbar)
{
    return checkBox(editierbar);
}

QLabel *MitgliedAttributeWidgetFactory::createAusgetreteneAusblendenLabel()
{
    return erzeugeLabel(tr("Ausgetretene Mitglieder ausblenden"));
}
QCheckBox *MitgliedAttributeWidgetFactory::createAusgetreteneAusblendenEditor(bool editierbar)
{
    return checkBox(editierbar);
}
