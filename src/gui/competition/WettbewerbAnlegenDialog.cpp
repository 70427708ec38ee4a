/*
 * Creates a competition together with its judging session. The constructor fills both new objects
 * with defaults and binds the edit fields to them through two forms. The Anlegen button writes the
 * fields back into the objects, checks them and asks for confirmation. It then stores both objects
 * in one transaction, closes the dialog and emits wettbewerbAngelegt. The dialog owns both objects
 * for its whole life, and getWettbewerb and getJurierung hand out pointers to them.
 */
#include "WettbewerbAnlegenDialog.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "EntityForm.h"
#include "GuardedCall.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Transaktion.h"
#include "Verein.h"
#include "WettbewerbAttributeWidgetFactory.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The id of a code value, or an invalid value when the code tables lack it.
QVariant codeId(CodeManager *codes, const QString &type, const QString &name)
{
    // The code manager's result is owned here and freed on return; only its id is kept.
    std::unique_ptr<CodeValue> code(codes->getCodeValue(type, name));
    return code ? QVariant(code->getId()) : QVariant();
}

QString kurzText(CodeManager *codes, qlonglong id)
{
    std::unique_ptr<CodeValue> code(codes->getCodeValueById(id));
    // The text is empty when the id has no code value or the value has no short text. So the
    // confirmation text can still be built.
    return code && code->hasKurzText() ? code->getKurzText() : QString();
}

} // namespace

WettbewerbAnlegenDialog::WettbewerbAnlegenDialog(QWidget *parent, DatabaseContext *context, Verein *verein)
    : QDialog(parent)
    , wettbewerb(new Wettbewerb())
    , jurierung(new Jurierung())
    , context(context)
{
    CodeManager *codes = context->getCodeManager();
    // The given club owns the new competition and is also entered as the entitled club. verein is
    // dereferenced here, so it must not be null.
    wettbewerb->setVerein(verein->getId());
    wettbewerb->setBerechtigterVerein(verein->getId());
    wettbewerb->setAnteilAnnahmenGewuenscht(30);
    // A missing ANGELEGT or NORMAL code leaves that field unset. For the judging mode,
    // pruefeEingaben then demands a choice.
    const QVariant angelegt = codeId(codes, QStringLiteral("WettbewerbsStatus"), QStringLiteral("ANGELEGT"));
    if (angelegt.isValid())
        wettbewerb->setStatus(angelegt.toLongLong());
    const QVariant normal = codeId(codes, QStringLiteral("JurierungsModus"), QStringLiteral("NORMAL"));
    if (normal.isValid())
        jurierung->setJurierungsModus(normal.toLongLong());
    // The number of rounds starts empty, so pruefeEingaben refuses the form until the user picks
    // one.
    jurierung->setAnzahlDurchgaengeNull();

    setModal(true);
    setWindowTitle(tr("Wettbewerb anlegen"));
    setMinimumWidth(600);

    wettbewerbForm = new EntityForm(wettbewerb.get(), true, this);
    jurierungForm = new EntityForm(jurierung.get(), true, this);
    auto *formular = new QWidget();
    auto *grid = new QGridLayout(formular);
    QLineEdit *name = WettbewerbAttributeWidgetFactory::createNameEditor(true, true);
    name->setObjectName(QStringLiteral("name"));
    QLineEdit *nummer = WettbewerbAttributeWidgetFactory::createNummerEditor(true, true);
    nummer->setObjectName(QStringLiteral("nummer"));
    CodeValueComboBox *modus = WettbewerbAttributeWidgetFactory::createJurierungsModusEditor(context, true);
    modus->setObjectName(QStringLiteral("jurierungsModus"));
    CodeValueComboBox *anzahl = WettbewerbAttributeWidgetFactory::createAnzahlDurchgaengeEditor(context, true);
    anzahl->setObjectName(QStringLiteral("anzahlDurchgaenge"));
    grid->addWidget(WettbewerbAttributeWidgetFactory::createNameLabel(), 0, 0);
    grid->addWidget(name, 0, 1);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createNummerLabel(), 0, 2);
    grid->addWidget(nummer, 0, 3);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createJurierungsModusLabel(), 1, 0);
    grid->addWidget(modus, 1, 1);
    grid->addWidget(WettbewerbAttributeWidgetFactory::createAnzahlDurchgaengeLabel(), 1, 2);
    grid->addWidget(anzahl, 1, 3);
    wettbewerbForm->bind(name, Wettbewerb::Row::name);
    wettbewerbForm->bind(nummer, Wettbewerb::Row::nummer);
    // The combo boxes are bound through their codeValueId property, so the field holds the code
    // value's id, not its text.
    jurierungForm->bind(modus, Jurierung::Row::jurierungsModus, "codeValueId");
    jurierungForm->bind(anzahl, Jurierung::Row::anzahlDurchgaenge, "codeValueId");
    // load shows the defaults set above in the fields.
    wettbewerbForm->load();
    jurierungForm->load();

    auto *buttons = new QWidget();
    auto *buttonLayout = new QHBoxLayout(buttons);
    auto *anlegen = new QPushButton(tr("Wettbewerb anlegen"));
    auto *abbrechen = new QPushButton(tr("Abbrechen"));
    buttonLayout->addWidget(anlegen);
    buttonLayout->addWidget(abbrechen);
    connect(anlegen, &QPushButton::clicked, this, &WettbewerbAnlegenDialog::schliesseUndOeffneAngelegtenWettbewerb);
    connect(abbrechen, &QPushButton::clicked, this, &WettbewerbAnlegenDialog::schliesse);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(formular);
    layout->addWidget(buttons);
}

WettbewerbAnlegenDialog::~WettbewerbAnlegenDialog()
{
    // The mappers let go of the objects before they go.
    delete wettbewerbForm;
    delete jurierungForm;
}

Wettbewerb *WettbewerbAnlegenDialog::getWettbewerb() const
{
    return wettbewerb.get();
}

Jurierung *WettbewerbAnlegenDialog::getJurierung() const
{
    return jurierung.get();
}

bool WettbewerbAnlegenDialog::pruefeEingaben()
{
    // Each check reads the objects, not the widgets, so the forms must have been submitted first.
    // The first failing check shows its message and stops the checking.
    if (!wettbewerb->hasName() || wettbewerb->getName().isEmpty()) {
        DialogSeam::critical(this, tr("Kein Wettbewerbsname angegeben."), tr("Bitte geben Sie einen Wettbewerbsnamen ein."));
        return false;
    }
    if (!wettbewerb->hasNummer() || wettbewerb->getNummer().isEmpty()) {
        DialogSeam::critical(this, tr("Keine Wettbewerbsnummer angegeben."),
                             tr("Bitte geben Sie eine Wettbewerbsnummer ein."));
        return false;
    }
    if (!jurierung->hasJurierungsModus()) {
        DialogSeam::critical(this, tr("Kein Jurierungsmodus angegeben"), tr("Bitte geben Sie einen Jurierungsmodus an."));
        return false;
    }
    if (!jurierung->hasAnzahlDurchgaenge()) {
        DialogSeam::critical(this, tr("Keine Anzahl Durchgaenge angegeben"),
                             tr("Bitte geben Sie die Anzahl der Durchgaenge an"));
        return false;
    }
    CodeManager *codes = context->getCodeManager();
    // Both choices are shown as short texts because neither can be changed later. Any answer other
    // than Yes returns false and leaves the dialog open with its entries.
    const QString text =
        tr("Wollen Sie den Wettbewerb mit folgenden Einstellungen anlegen? \n\nJurierungsmodus: %1 \nAnzahl "
           "Durchgaenge: %2 \n\nBitte beachten Sie, dass spaeter weder der Jurierungsmodus noch die Anzahl der "
           "Durchgaenge noch geaendert werden kann.")
            .arg(kurzText(codes, jurierung->getJurierungsModus()), kurzText(codes, jurierung->getAnzahlDurchgaenge()));
    return DialogSeam::question(this, tr("Wettbewerb so anlegen?"), text) == QMessageBox::Yes;
}

void WettbewerbAnlegenDialog::speichere()
{
    // Both rows or neither: a failed store leaves the objects new, so that the next try inserts again.
    inEinerTransaktion(context, QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbAnlegenDialog"),
                       {wettbewerb.get(), jurierung.get()}, [this] {
                           WettbewerbController().save(context, wettbewerb.get());
                           // The judging session refers to the competition by its id, which exists
                           // only after the competition is saved. So the two saves must keep this
                           // order.
                           jurierung->setWettbewerb(wettbewerb->getId());
                           JurierungController().save(context, jurierung.get());
                       });
}

void WettbewerbAnlegenDialog::schliesseUndOeffneAngelegtenWettbewerb()
{
    runGuarded(this, [this] {
        // Submitting copies the field values into the objects, which is what pruefeEingaben
        // checks.
        wettbewerbForm->submit();
        jurierungForm->submit();
        if (!pruefeEingaben())
            return;
        speichere();
        // If speichere throws, accept and the signal are skipped and the dialog stays open for
        // another try. The signal comes after accept and carries the dialog's own competition.
        accept();
        emit wettbewerbAngelegt(wettbewerb.get());
    });
}

void WettbewerbAnlegenDialog::schliesse()
{
    // Cancelling stores nothing. Both objects are freed along with the dialog.
    reject();
}
