/*
 * Builds the labels and editors of the competition forms and the judging dialogs from a few
 * helpers, so that an attribute gets the same widget kind, text, limit and colour wherever it
 * appears. Labels come from erzeugeLabel with a translated text. Editors come from textEditor for
 * length-limited line edits, codeEditor for combo boxes over a code type and spinBox for bounded
 * counts; the check box and the number fields are built directly. The functions are static and
 * keep no state, so callers may use them in any order, but each caller must put every returned
 * widget into a layout or give it a parent.
 */
#include "WettbewerbAttributeWidgetFactory.h"

#include "CodeValueComboBox.h"
#include "FormHelpers.h"
#include "InputFields.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// A line edit of at most maxLaenge characters. The mandatory colour is set only when the field is
// both mandatory and editable, so a locked mandatory field looks like any other read-only one.
QLineEdit *textEditor(bool editierbar, int maxLaenge, bool pflicht)
{
    QLineEdit *edit = erzeugeLineEdit(editierbar, maxLaenge);
    if (pflicht && editierbar)
        setzeFarbePflicht(edit);
    return edit;
}

// A combo box over the values of codeType. A locked box is disabled rather than read-only, so it
// cannot be opened at all.
CodeValueComboBox *codeEditor(DatabaseContext *context, const QString &codeType, bool editierbar)
{
    auto *box = new CodeValueComboBox(context, codeType);
    box->setEnabled(editierbar);
    return box;
}

// A spin box limited to minimum..maximum whose arrows move by step. It is locked by read-only
// rather than by disabling, so the value stays readable. It always gets the optional colour,
// whether locked or not.
QSpinBox *spinBox(int minimum, int maximum, int step, const QString &suffix, bool editierbar)
{
    auto *box = new QSpinBox();
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    box->setReadOnly(!editierbar);
    setzeFarbeOptional(box);
    return box;
}

// A label that looks like a field: the judging dialogs line it up with their editors.
QLineEdit *feldLabel(const QString &text)
{
    // Never editable; the text is only for display.
    QLineEdit *edit = erzeugeLineEdit(false);
    edit->setText(text);
    // Right alignment is the only visible difference from a plain read-only editor.
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

QLabel *WettbewerbAttributeWidgetFactory::createAusrichterLabel()
{
    return erzeugeLabel(tr("Ausrichter"));
}

QLabel *WettbewerbAttributeWidgetFactory::createBerechtigterVereinLabel()
{
    return erzeugeLabel(tr("Berechtigt"));
}

QLabel *WettbewerbAttributeWidgetFactory::createNameLabel()
{
    return erzeugeLabel(tr("Wettbewerbsname"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createNameEditor(bool editierbar, bool pflicht)
{
    // The competition name may have at most 50 characters; the number editor below allows 20.
    return textEditor(editierbar, 50, pflicht);
}

QLabel *WettbewerbAttributeWidgetFactory::createNummerLabel()
{
    return erzeugeLabel(tr("Wettbewerbsnummer"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createNummerEditor(bool editierbar, bool pflicht)
{
    return textEditor(editierbar, 20, pflicht);
}

QLabel *WettbewerbAttributeWidgetFactory::createJurierungsModusLabel()
{
    return erzeugeLabel(tr("Jurierungsmodus"));
}

CodeValueComboBox *WettbewerbAttributeWidgetFactory::createJurierungsModusEditor(DatabaseContext *context,
                                                                               bool editierbar)
{
    // The code type string, not the method name, decides which entries context offers here.
    return codeEditor(context, QStringLiteral("JurierungsModus"), editierbar);
}

QLabel *WettbewerbAttributeWidgetFactory::createAnzahlDurchgaengeLabel()
{
    return erzeugeLabel(tr("Anzahl Durchgaenge"));
}

CodeValueComboBox *WettbewerbAttributeWidgetFactory::createAnzahlDurchgaengeEditor(DatabaseContext *context,
                                                                                 bool editierbar)
{
    // The code type is DurchgangsAnzahl, with its words in the reverse order of the method name;
    // only this string decides which values are offered.
    return codeEditor(context, QStringLiteral("DurchgangsAnzahl"), editierbar);
}

QLabel *WettbewerbAttributeWidgetFactory::createOrtLabel()
{
    return erzeugeLabel(tr("Ort"));
}

QLabel *WettbewerbAttributeWidgetFactory::createOrtSuchLabel()
{
    return erzeugeLabel(tr("in folgendem Ort"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createOrtEditor(bool editierbar)
{
    // The place editor allows at most 50 characters and is never marked mandatory, because it
    // takes no pflicht flag.
    return erzeugeLineEdit(editierbar, 50);
}

QLabel *WettbewerbAttributeWidgetFactory::createDatumLabel()
{
    return erzeugeLabel(tr("Datum"));
}

QLabel *WettbewerbAttributeWidgetFactory::createDatumVonSuchLabel()
{
    return erzeugeLabel(tr("Durchgefuehrt zwischen dem"));
}

QLabel *WettbewerbAttributeWidgetFactory::createDatumBisSuchLabel()
{
    return erzeugeLabel(tr("und dem"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createDatumEditor(bool editierbar)
{
    // Only editierbar is passed here; no length limit is given for the date.
    return erzeugeLineEdit(editierbar);
}

QLabel *WettbewerbAttributeWidgetFactory::createStatusLabel()
{
    return erzeugeLabel(tr("Status"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createStatusEditor()
{
    // No form can type a status: the editor is always created locked.
    return erzeugeLineEdit(false);
}

QLabel *WettbewerbAttributeWidgetFactory::createAnzahlBilderFuerWertungLabel()
{
    return erzeugeLabel(tr("Anzahl Bilder fuer Wertung"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createAnzahlBilderFuerWertungEditor(bool pflicht, bool editierbar)
{
    // The three count editors share one setup: at most 32767 characters, with the mandatory colour
    // only when pflicht and editierbar are both true.
    return textEditor(editierbar, 32767, pflicht);
}

QLabel *WettbewerbAttributeWidgetFactory::createAnzahlSpartenFuerKombinationLabel()
{
    return erzeugeLabel(tr("Anzahl Sparten fuer Kombination"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createAnzahlSpartenFuerKombinationEditor(bool pflicht, bool editierbar)
{
    return textEditor(editierbar, 32767, pflicht);
}

QLabel *WettbewerbAttributeWidgetFactory::createAnzahlTeilnehmerFuerVereinsWLabel()
{
    return erzeugeLabel(tr("Anzahl Teilnehmer fuer Vereinswertung"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createAnzahlTeilnehmerFuerVereinsWEditor(bool pflicht, bool editierbar)
{
    return textEditor(editierbar, 32767, pflicht);
}

QLabel *WettbewerbAttributeWidgetFactory::createAnzahlAuszustellendeBilderLabel()
{
    return erzeugeLabel(tr("Gewollt auszustellen sind"));
}

QSpinBox *WettbewerbAttributeWidgetFactory::createAnzahlAuszustellendeBilderEditor(bool editierbar)
{
    // Range 10 to 300. The arrows move by 5, so stepping up from 10 gives 15, 20, 25.
    return spinBox(10, 300, 5, tr(" Bilder"), editierbar);
}

QLabel *WettbewerbAttributeWidgetFactory::createAnteilAnnahmenGewuenschtLabel()
{
    return erzeugeLabel(tr("Gewuenschte Annahmen"));
}

QSpinBox *WettbewerbAttributeWidgetFactory::createAnteilAnnahmenGewuenschtEditor(bool editierbar)
{
    // Whole percent from 10 to 50, one per step.
    return spinBox(10, 50, 1, tr(" Prozent"), editierbar);
}

QLabel *WettbewerbAttributeWidgetFactory::createAbrundungPunkteBeiAnnahmenLabel()
{
    return erzeugeLabel(tr("Abrundung auf ganze Punkte"));
}

CodeValueComboBox *WettbewerbAttributeWidgetFactory::createAbrundungPunkteBeiAnnahmenEditor(DatabaseContext *context,
                                                                                          bool editierbar)
{
    return codeEditor(context, QStringLiteral("AbrundungPunkteBeiAnnahmen"), editierbar);
}

QLabel *WettbewerbAttributeWidgetFactory::createMaxBildGroesseLabel()
{
    return erzeugeLabel(tr("Maximale Bildgroesse"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createMaxBildGroesseEditor(bool editierbar)
{
    // Picture size and file size each take at most 20 characters of free text.
    return erzeugeLineEdit(editierbar, 20);
}

QLabel *WettbewerbAttributeWidgetFactory::createMaxDateigroesseLabel()
{
    return erzeugeLabel(tr("Maximale Dateigroesse"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createMaxDateigroesseEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 20);
}

QLabel *WettbewerbAttributeWidgetFactory::createJugendAbLabel()
{
    return erzeugeLabel(tr("Fruehestmoegliches Jugend-Geburtsdatum"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createJugendAbEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar);
}

QLabel *WettbewerbAttributeWidgetFactory::createNurVollstaendigeKombinationLabel()
{
    return erzeugeLabel(tr("Nur vollständige Kombinationen"));
}

QCheckBox *WettbewerbAttributeWidgetFactory::createNurVollstaendigeKombinationEditor(bool editierbar)
{
    // Like the combo boxes, a locked check box is disabled, because QCheckBox has no read-only
    // mode.
    auto *box = new QCheckBox();
    box->setEnabled(editierbar);
    return box;
}

QLineEdit *WettbewerbAttributeWidgetFactory::createGesamtwertungLabel()
{
    // This label is a read-only line edit rather than a QLabel, so it has an editor's frame and
    // height.
    return feldLabel(tr("Gesamtwertung"));
}

DoubleLineEdit *WettbewerbAttributeWidgetFactory::createGesamtwertungEditor(bool editierbar)
{
    // Range 1.0 to 10.0. The field is locked by read-only, and it gets the optional colour in both
    // cases.
    auto *edit = new DoubleLineEdit(1.0, 10.0, 2);
    edit->setReadOnly(!editierbar);
    setzeFarbeOptional(edit);
    return edit;
}

QLineEdit *WettbewerbAttributeWidgetFactory::createTitelLabel()
{
    return feldLabel(tr("Titel"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createTitelEditor(bool editierbar)
{
    // A picture title may have at most 40 characters.
    return erzeugeLineEdit(editierbar, 40);
}

QLabel *WettbewerbAttributeWidgetFactory::createVornameLabel()
{
    return erzeugeLabel(tr("Vorname"));
}

QLineEdit *WettbewerbAttributeWidgetFactory::createVornameEditor(bool editierbar)
{
    // No length limit is passed for first names.
    return erzeugeLineEdit(editierbar);
}

QLabel *WettbewerbAttributeWidgetFactory::createNachnameLabel()
{
    return erzeugeLabel(tr("Nachname"));
}

QLabel *WettbewerbAttributeWidgetFactory::createBewertungLabel()
{
    return erzeugeLabel(tr("Bewertung"));
}

IntLineEdit *WettbewerbAttributeWidgetFactory::createBewertungEditor(bool editierbar, int minimum, int maximum)
{
    auto *edit = new IntLineEdit(minimum, maximum);
    // At most 20 typed characters. The value range itself is handed to IntLineEdit as minimum and
    // maximum.
    edit->setMaxLength(20);
    setzeFarbePflicht(edit);
    edit->setReadOnly(!editierbar);
    return edit;
}

QLabel *WettbewerbAttributeWidgetFactory::createEingegebeneBewertungLabel()
{
    return erzeugeLabel(tr("Eingegebene Bewertung"));
}

IntLineEdit *WettbewerbAttributeWidgetFactory::createEingegebeneBewertungEditor()
{
    // Unlike the score editor, this one has a fixed range of 1 to 10, gets no colour and is always
    // read-only.
    auto *edit = new IntLineEdit(1, 10);
    edit->setMaxLength(20);
    edit->setReadOnly(true);
    return edit;
}
