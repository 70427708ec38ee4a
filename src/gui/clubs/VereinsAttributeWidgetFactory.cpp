/*
 * Builds the labels and editors that the club and office-holder forms share. Each label is a
 * translated caption passed to erzeugeLabel. Each line editor comes from erzeugeLineEdit with the
 * editable flag and a fixed length limit, and the local helper also gives mandatory ones the
 * mandatory colouring. The two code-value boxes are made from a code type name and are enabled
 * only when editable. Every method is static and keeps no state, so forms may call them in any
 * order.
 */
#include "VereinsAttributeWidgetFactory.h"

#include "CodeValueComboBox.h"
#include "FormHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Joins the common editor with the mandatory colouring; it is used for the local number, the
// free-text function and, on request, the name.
QLineEdit *pflichtFeld(bool editierbar, int maxLaenge)
{
    QLineEdit *edit = erzeugeLineEdit(editierbar, maxLaenge);
    setzeFarbePflicht(edit);
    return edit;
}

// The flag only switches enabling; the box itself is made from the context and the code type
// alone.
CodeValueComboBox *codeBox(DatabaseContext *context, const QString &codeType, bool editierbar)
{
    auto *box = new CodeValueComboBox(context, codeType);
    box->setEnabled(editierbar);
    return box;
}

} // namespace

QLabel *VereinsAttributeWidgetFactory::createVereinsNummerLokalLabel()
{
    return erzeugeLabel(tr("Eigene Vereinsnummer"));
}

QLabel *VereinsAttributeWidgetFactory::createVereinsNummerKomplettLabel()
{
    return erzeugeLabel(tr("Gesamte Vereinsnummer"));
}

QLabel *VereinsAttributeWidgetFactory::createNameLabel()
{
    return erzeugeLabel(tr("Vereinsname"));
}

QLabel *VereinsAttributeWidgetFactory::createInaktivLabel()
{
    return erzeugeLabel(tr("Inaktiv"));
}

QLabel *VereinsAttributeWidgetFactory::createDachverbandLabel()
{
    return erzeugeLabel(tr("Uebergeordneter Verein"));
}

QLabel *VereinsAttributeWidgetFactory::createStrasseLabel()
{
    return erzeugeLabel(tr("Strasse"));
}

QLabel *VereinsAttributeWidgetFactory::createPlzLabel()
{
    return erzeugeLabel(tr("PLZ"));
}

QLabel *VereinsAttributeWidgetFactory::createOrtLabel()
{
    return erzeugeLabel(tr("Ort"));
}

QLabel *VereinsAttributeWidgetFactory::createStaatLabel()
{
    return erzeugeLabel(tr("Staat"));
}

QLabel *VereinsAttributeWidgetFactory::createEmailLabel()
{
    return erzeugeLabel(tr("E-Mail"));
}

QLabel *VereinsAttributeWidgetFactory::createHomepageLabel()
{
    return erzeugeLabel(tr("Homepage"));
}

QLabel *VereinsAttributeWidgetFactory::createFunktionsCodeLabel()
{
    return erzeugeLabel(tr("Funktion"));
}

QLabel *VereinsAttributeWidgetFactory::createFunktionLabel()
{
    return erzeugeLabel(tr("Funktion (Freitext)"));
}

QLabel *VereinsAttributeWidgetFactory::createFunktionstraegerLabel()
{
    return erzeugeLabel(tr("Funktionstraeger"));
}

QLineEdit *VereinsAttributeWidgetFactory::createVereinsNummerLokalEditor(bool editierbar)
{
    // The local number is mandatory and at most 3 characters, against the 20 of the full number.
    return pflichtFeld(editierbar, 3);
}

QLineEdit *VereinsAttributeWidgetFactory::createVereinsNummerKomplettEditor(bool)
{
    // Passes false instead of the parameter, so editing stays off even in a writable dialog; the
    // limit of 20 matches the search editor below.
    QLineEdit *edit = erzeugeLineEdit(false, 20);
    setzeFarbeNurLesend(edit, false);
    return edit;
}

// Unlike the display editor, this one follows the flag and gets no colouring, so the search form
// can take a typed number.
QLineEdit *VereinsAttributeWidgetFactory::createVereinsNummerKomplettSuchEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 20);
}

QLineEdit *VereinsAttributeWidgetFactory::createNameEditor(bool editierbar, bool pflicht)
{
    // pflicht only picks the mandatory colouring; both branches share the 100-character limit, so
    // search and edit forms accept names of the same length.
    return pflicht ? pflichtFeld(editierbar, 100) : erzeugeLineEdit(editierbar, 100);
}

QCheckBox *VereinsAttributeWidgetFactory::createInaktivEditor(bool editierbar)
{
    // A plain checkbox has no length or colour helper; when disabled it still shows its checked
    // state.
    auto *box = new QCheckBox();
    box->setEnabled(editierbar);
    return box;
}

QLineEdit *VereinsAttributeWidgetFactory::createDachverbandEditor()
{
    // The length is left to erzeugeLineEdit's default second argument, and the editor is never
    // editable.
    return erzeugeLineEdit(false);
}

QLineEdit *VereinsAttributeWidgetFactory::createStrasseEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 100);
}

QLineEdit *VereinsAttributeWidgetFactory::createPlzEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 10);
}

QLineEdit *VereinsAttributeWidgetFactory::createOrtEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 40);
}

CodeValueComboBox *VereinsAttributeWidgetFactory::createStaatEditor(DatabaseContext *context, bool editierbar)
{
    // The code type "Staat" selects the country values; createStaatLineEdit below is the free-text
    // alternative.
    return codeBox(context, QStringLiteral("Staat"), editierbar);
}

QLineEdit *VereinsAttributeWidgetFactory::createStaatLineEdit(bool editierbar)
{
    // Shows the country as text, with the same 40-character limit as the town.
    return erzeugeLineEdit(editierbar, 40);
}

QLineEdit *VereinsAttributeWidgetFactory::createEmailEditor(bool editierbar)
{
    // E-mail and homepage share the 255-character limit.
    return erzeugeLineEdit(editierbar, 255);
}

QLineEdit *VereinsAttributeWidgetFactory::createHomepageEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 255);
}

CodeValueComboBox *VereinsAttributeWidgetFactory::createFunktionsCodeEditor(DatabaseContext *context, bool editierbar)
{
    // Same helper as the country box, with the code type "Funktionstraeger".
    return codeBox(context, QStringLiteral("Funktionstraeger"), editierbar);
}

QLineEdit *VereinsAttributeWidgetFactory::createFunktionEditor(bool editierbar)
{
    // The free-text function is mandatory and limited to 40 characters.
    return pflichtFeld(editierbar, 40);
}

QLineEdit *VereinsAttributeWidgetFactory::createFunktionstraegerEditor()
{
    return erzeugeLineEdit(false);
}
