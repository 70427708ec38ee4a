/*
 * A dialog that creates, shows or edits one office holder of a club on a working copy built before
 * the base dialog. The function code and free text are bound to form fields. The member is looked
 * up by id and shown as one read-only text. The member is chosen through the member search. On
 * saving, pruefeEingaben checks the input and speichere writes nothing. nachDemSpeichern then
 * emits a clone of the working copy, together with the member, to the list that opened the dialog.
 */
#include "FunktionstraegerBearbeitenDialog.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "Funktionstraeger.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliederSucheDialog.h"
#include "Verein.h"
#include "VereinsAttributeWidgetFactory.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Titles and the save-button text for the base dialog, keyed by mode.
EditDialog::Texte dialogTexte()
{
    EditDialog::Texte t;
    t.klassenName = QStringLiteral("FunktionstraegerBearbeitenDialog");
    t.titelNeu = FunktionstraegerBearbeitenDialog::tr("Neuen Funktionstraeger festlegen");
    t.titelAnsehen = FunktionstraegerBearbeitenDialog::tr("Informationen zum Funktionstraeger");
    t.titelBearbeiten = FunktionstraegerBearbeitenDialog::tr("Funktionstraeger bearbeiten");
    t.speichernNeu = FunktionstraegerBearbeitenDialog::tr("Neuen Funktionstraeger &speichern");
    return t;
}

} // namespace

// Static because it runs in the base-class initializer, before any member exists. In NEU, verein
// must not be null. A new office holder gets the club's id only when the club has been stored
// already.
Funktionstraeger *FunktionstraegerBearbeitenDialog::arbeitsKopie(DialogModus modus, Funktionstraeger *funktionstraeger,
                                                                 Verein *verein)
{
    if (modus != NEU)
        return funktionstraeger->clone();
    auto *neu = new Funktionstraeger();
    if (verein->hasId())
        neu->setVerein(verein->getId());
    return neu;
}

FunktionstraegerBearbeitenDialog::FunktionstraegerBearbeitenDialog(QWidget *parent, DialogModus modus,
                                                                   DatabaseContext *context,
                                                                   Funktionstraeger *funktionstraeger, Verein *verein,
                                                                   int zeile)
    : EditDialog(parent, modus, context, arbeitsKopie(modus, funktionstraeger, verein), dialogTexte())
    , zeile(zeile)
    , verein(verein)
{
    // ladeMitglied runs last because zeigeMitglied writes into mitgliedFeld, which is null until
    // erzeugeFelder has run.
    baue();
    resize(700, 180);
    // speichernButton can be null, so it is checked before it is made the default button.
    if (speichernButton)
        speichernButton->setDefault(true);
    ladeMitglied();
}

FunktionstraegerBearbeitenDialog::~FunktionstraegerBearbeitenDialog() = default;

Mitglied *FunktionstraegerBearbeitenDialog::getMitglied() const
{
    return mitglied.get();
}

QWidget *FunktionstraegerBearbeitenDialog::erzeugeFelder(DialogModus modus)
{
    using F = VereinsAttributeWidgetFactory;
    const bool editierbar = modus != ANSEHEN;
    auto *felder = new QWidget();
    auto *grid = new QGridLayout(felder);
    CodeValueComboBox *code = F::createFunktionsCodeEditor(context, editierbar);
    code->setObjectName(QStringLiteral("funktionsCode"));
    QLineEdit *funktion = F::createFunktionEditor(editierbar);
    funktion->setObjectName(QStringLiteral("funktion"));
    mitgliedFeld = F::createFunktionstraegerEditor();
    mitgliedFeld->setObjectName(QStringLiteral("mitglied"));
    // The button is shown in every mode but is connected only when the dialog is editable, so in
    // ANSEHEN it does nothing.
    auto *waehlen = new QPushButton(tr("&Mitglied waehlen"));
    grid->addWidget(F::createFunktionsCodeLabel(), 0, 0);
    grid->addWidget(code, 0, 1, 1, 3);
    grid->addWidget(F::createFunktionLabel(), 1, 0);
    grid->addWidget(funktion, 1, 1, 1, 3);
    grid->addWidget(F::createFunktionstraegerLabel(), 2, 0);
    grid->addWidget(mitgliedFeld, 2, 1, 1, 2);
    grid->addWidget(waehlen, 2, 3);
    if (editierbar)
        connect(waehlen, &QPushButton::clicked, this, &FunktionstraegerBearbeitenDialog::waehleMitglied);
    // The code box is bound through its codeValueId property; load then fills both fields from the
    // working copy.
    form()->bind(code, Funktionstraeger::Row::funktionsCode, "codeValueId");
    form()->bind(funktion, Funktionstraeger::Row::funktion);
    form()->load();
    return felder;
}

void FunktionstraegerBearbeitenDialog::ladeMitglied()
{
    Funktionstraeger *f = arbeitsObjekt<Funktionstraeger>();
    // Without a member id, or when the lookup fails, mitglied stays null and the field is left
    // empty.
    if (f->hasMitglied()) {
        runGuarded(this, [&] { mitglied.reset(MitgliedController().findById(context, f->getMitglied())); });
    }
    zeigeMitglied();
}

void FunktionstraegerBearbeitenDialog::zeigeMitglied()
{
    if (!mitglied) {
        mitgliedFeld->setText(QString());
        return;
    }
    // A text attribute, or the empty text when it is null.
    const auto text = [this](int row) { return mitglied->attributeValue(row).toString(); };
    // For example, "Vorname Nachname (Mitgliedsnr. N)"; a null attribute leaves its part empty but
    // keeps the spaces and brackets.
    mitgliedFeld->setText(text(Mitglied::Row::vorname) + QLatin1Char(' ') +
                          text(Mitglied::Row::nachname) + QStringLiteral(" (") +
                          tr("Mitgliedsnr.") + QLatin1Char(' ') +
                          text(Mitglied::Row::mitgliedsNummerKomplett) +
                          QLatin1Char(')'));
}

void FunktionstraegerBearbeitenDialog::waehleMitglied()
{
    std::unique_ptr<Mitglied> gewaehlt(MitgliederSucheDialog::waehleMitglied(this, context, verein));
    // A cancelled search keeps the member chosen before.
    if (!gewaehlt)
        return;
    mitglied = std::move(gewaehlt);
    // Only the member's id goes into the working copy; the Mitglied object itself stays with the
    // dialog.
    arbeitsObjekt<Funktionstraeger>()->setMitglied(mitglied->getId());
    zeigeMitglied();
}

bool FunktionstraegerBearbeitenDialog::pruefeEingaben()
{
    Funktionstraeger *f = arbeitsObjekt<Funktionstraeger>();
    // The && makes the member rule run only when the function passes, so at most one message
    // appears. An empty function text fails just like a missing one.
    return regel(f->hasFunktion() && !f->getFunktion().isEmpty(), QStringLiteral("Funktion nicht angegeben"),
                 tr("Funktion nicht angegeben"), tr("Bitte geben Sie die Funktion an.")) &&
           regel(f->hasMitglied(), QStringLiteral("Mitglied nicht angegeben"), tr("Mitglied nicht angegeben"),
                 tr("Bitte geben Sie das betreffende Mitglied an."));
}

void FunktionstraegerBearbeitenDialog::speichere()
{
    // The club dialog stores office holders together with their club.
}

void FunktionstraegerBearbeitenDialog::nachDemSpeichern(bool)
{
    // A clone, so that the receiver owns its object independently of this dialog's working copy.
    Funktionstraeger *kopie = arbeitsObjekt<Funktionstraeger>()->clone();
    // Any mode other than BEARBEITEN reports a new office holder. The mitglied pointer stays owned
    // by the dialog, so a receiver must copy what it needs.
    if (getModus() == BEARBEITEN)
        emit funktionstraegerWurdeBearbeitet(kopie, mitglied.get(), zeile);
    else
        emit neuerFunktionstraegerHinzugefuegt(kopie, mitglied.get());
}

QString FunktionstraegerBearbeitenDialog::pruefungErfolgreichText(bool)
{
    // Whether the opener edits a row it has, stored or not.
    return QStringLiteral("==> Pruefung erfolgreich, schonInDB = ") + (getModus() == BEARBEITEN ? "1" : "0");
}
