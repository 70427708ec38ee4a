/*
 * Edits the single global setting row named DatenBerechtigungsModus through a combo box bound to
 * its code value. The constructor loads the row or prepares an unsaved one. Only then are the
 * fields and buttons built: the form binds the combo box to the row and loads it. Saving submits
 * the form into the row, logs the name of the chosen value, stores the row and closes the dialog.
 */
#include "BerechtigungsModusDialog.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "EntityForm.h"
#include "FormHelpers.h"
#include "GlobaleEinstellung.h"
#include "GlobaleEinstellungController.h"
#include "GlobaleEinstellungNachNameSearchModel.h"
#include "GuardedCall.h"
#include "Owned.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using controllers::Owned;
using controllers::own;

namespace {

// Serves both as the name of the setting row and as the name the combo box is built with.
const QString kName = QStringLiteral("DatenBerechtigungsModus");
const QString kLocation = QStringLiteral("BerechtigungsModusDialog");

} // namespace

QLabel *KonfigurationWidgetFactory::createBerechtigungsmodusLabel()
{
    return erzeugeLabel(tr("Berechtigungsmodus"));
}

CodeValueComboBox *KonfigurationWidgetFactory::createBerechtigungsmodusEditor(DatabaseContext *context,
                                                                             bool editierbar)
{
    auto *box = new CodeValueComboBox(context, kName);
    // editierbar false greys the box out; this dialog always passes true.
    box->setEnabled(editierbar);
    return box;
}

BerechtigungsModusDialog::BerechtigungsModusDialog(QWidget *parent, DatabaseContext *context)
    : QDialog(parent)
    , context(context)
{
    setModal(true);
    // The search model filters by name, but each returned row is checked again below for an exact
    // name match.
    runGuarded(this, [&] {
        auto searchModel = std::make_unique<GlobaleEinstellungNachNameSearchModel>();
        searchModel->setName(kName);
        Owned<GlobaleEinstellung> rows;
        for (std::unique_ptr<GlobaleEinstellung> &row : own(GlobaleEinstellungController().search(context, searchModel.get()))) {
            if (row->hasName() && row->getName() == kName)
                rows.push_back(std::move(row));
        }
        if (rows.size() == 1) {
            einstellung = std::move(rows.front());
            return;
        }
        if (rows.empty()) {
            // No row exists yet: a new object with only the name set, written by the first save.
            einstellung = std::make_unique<GlobaleEinstellung>();
            einstellung->setName(kName);
            return;
        }
        // With more than one row, einstellung stays null after the message. The constructor then
        // stops before building any widget, and istGebunden reports false.
        DialogSeam::critical(this, tr("Interner Fehler"),
                             tr("Die Einstellung %1 ist mehrfach vorhanden.  Bitte kontaktieren Sie den "
                                "Administrator.")
                                 .arg(kName));
    });
    if (!einstellung)
        return;
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(erzeugeFelder(), 0);
    layout->addWidget(erzeugeButtons(), 0);
    setWindowTitle(tr("Berechtigungen ein- oder ausschalten"));
    context->log(QStringLiteral("Dialog"), kLocation, 7, QStringLiteral("Oeffne BerechtigungsModusDialog"));
}

BerechtigungsModusDialog::~BerechtigungsModusDialog()
{
    // form is still nullptr when the constructor stopped early, and deleting nullptr does nothing.
    delete form;
}

bool BerechtigungsModusDialog::istGebunden() const
{
    return einstellung != nullptr;
}

CodeValueComboBox *BerechtigungsModusDialog::getEditor() const
{
    return editor;
}

QWidget *BerechtigungsModusDialog::erzeugeFelder()
{
    auto *felder = new QWidget(this);
    auto *grid = new QGridLayout(felder);
    form = new EntityForm(einstellung.get(), true, nullptr);
    KonfigurationWidgetFactory factory;
    grid->addWidget(KonfigurationWidgetFactory::createBerechtigungsmodusLabel(), 0, 0);
    editor = KonfigurationWidgetFactory::createBerechtigungsmodusEditor(context, true);
    form->bind(editor, GlobaleEinstellung::Row::codeValue, "codeValueId");
    grid->addWidget(editor, 0, 1);
    // Loading comes after bind, so the combo box shows the stored code value from the start.
    form->load();
    return felder;
}

QWidget *BerechtigungsModusDialog::erzeugeButtons()
{
    // No parent here; addWidget in the constructor's layout makes the dialog its parent.
    auto *buttons = new QWidget();
    auto *grid = new QGridLayout(buttons);
    auto *speichern = new QPushButton(tr("Aenderungen &speichern"));
    connect(speichern, &QPushButton::clicked, this, &BerechtigungsModusDialog::speichernUndSchliessen);
    grid->addWidget(speichern, 0, 0);
    auto *abbrechenButton = new QPushButton(tr("Abbre&chen"));
    connect(abbrechenButton, &QPushButton::clicked, this, &BerechtigungsModusDialog::abbrechen);
    grid->addWidget(abbrechenButton, 0, 1);
    return buttons;
}

void BerechtigungsModusDialog::speichernUndSchliessen()
{
    // This runs first and outside the guard, so the row holds the chosen value before it is logged
    // and saved.
    form->submit();
    runGuarded(this, [this] {
        QString wert = QStringLiteral("(ohne Wert)");
        if (einstellung->hasCodeValue()) {
            std::unique_ptr<CodeValue> codeValue(
                context->getCodeManager()->getCodeValueById(einstellung->getCodeValue()));
            // A code id without a matching value or name leaves "(ohne Wert)" as the text in the
            // log.
            if (codeValue && codeValue->hasName())
                wert = codeValue->getName();
        }
        context->log(QStringLiteral("Dialog"), kLocation, 7,
                     QStringLiteral("Aufruf von Speichern und Schliessen, neuer Wert von Berechtigungen Ein/Aus ist ") +
                         wert);
        // If save throws, the lambda ends before accept(), so this call does not close the dialog.
        GlobaleEinstellungController().save(context, einstellung.get());
        accept();
    });
}

void BerechtigungsModusDialog::abbrechen()
{
    context->log(QStringLiteral("Dialog"), kLocation, 7, QStringLiteral("Aufruf von Abbrechen"));
    reject();
}
