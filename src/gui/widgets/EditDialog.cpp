/*
 * Implements the shared flow of the dialogs that create, show or change one stored object. The
 * constructor takes the working object over and builds an EntityForm on it, editable as the
 * current mode says. The member's constructor then calls baue(), which places the member's fields
 * and buttons and logs the opening. The save button runs submit, the checks, the store and the
 * follow-up, then accepts; the cancel button logs, may ask, and rejects. The mode data lives in
 * modi, indexed by the mode number, and the log locations fall back through the texts.
 */
#include "EditDialog.h"

#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "GuardedCall.h"
#include "Persistent.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Any value other than NEU and ANSEHEN gives "BEARBEITEN".
QString dialogModusText(DialogModus modus)
{
    switch (modus) {
    case NEU:
        return QStringLiteral("NEU");
    case ANSEHEN:
        return QStringLiteral("ANSEHEN");
    case BEARBEITEN:
        break;
    }
    return QStringLiteral("BEARBEITEN");
}

// The modes are listed in enum order (NEU 0, ANSEHEN 1, BEARBEITEN 2), so modi.at(modus) picks the
// matching one; only NEU is marked new, and ANSEHEN is not editable.
EditDialog::EditDialog(QWidget *parent, DialogModus modus, DatabaseContext *context,
                       QAbstractListModel *arbeitsObjekt, Texte texte)
    : EditDialog(parent, modus,
                 {{texte.titelNeu, texte.modusNeu, true, true},
                  {texte.titelAnsehen, texte.modusAnsehen, false},
                  {texte.titelBearbeiten, texte.modusBearbeiten, true}},
                 context, arbeitsObjekt, texte)
{
}

// Members are initialised in declaration order, so modus and modi are set before formular calls
// aktuellerModus(); objekt owns the working object from here on.
EditDialog::EditDialog(QWidget *parent, int modus, std::vector<Modus> modi, DatabaseContext *context,
                       QAbstractListModel *arbeitsObjekt, Texte texte)
    : QDialog(parent)
    , context(context)
    , modus(modus)
    , modi(std::move(modi))
    , objekt(arbeitsObjekt)
    , texte(std::move(texte))
    , formular(new EntityForm(arbeitsObjekt, aktuellerModus().editierbar, this))
{
    setModal(true);
}

// objekt is destroyed after this body runs, while child QObjects go only in ~QObject, later;
// deleting formular here puts its release of the object first.
EditDialog::~EditDialog()
{
    // The mapper lets go of the working object before it goes.
    delete formular;
}

DialogModus EditDialog::getModus() const
{
    // With a dialog's own set of modes, the number may match no named enumerator.
    return DialogModus(modus);
}

bool EditDialog::istEditierbar() const
{
    return aktuellerModus().editierbar;
}

const EditDialog::Modus &EditDialog::aktuellerModus() const
{
    // at() throws std::out_of_range when modus does not index modi.
    return modi.at(size_t(modus));
}

// Calls the pure virtual erzeugeFelder, so it must run from the member's constructor, where the
// member's override is the one dispatched.
void EditDialog::baue()
{
    auto *layout = new QVBoxLayout();
    layout->addWidget(erzeugeFelder(getModus()));
    layout->addWidget(erzeugeButtons(getModus()));
    setLayout(layout);
    const Modus &m = aktuellerModus();
    // An untitled mode still gets its layout, but no window title and no opening log line.
    if (m.titel.isEmpty())
        return;
    setWindowTitle(m.titel);
    logOeffnenOderAbbrechen(QStringLiteral("Oeffne ") + texte.klassenName + QStringLiteral(" im Modus ") + m.name);
}

QWidget *EditDialog::erzeugeButtons(DialogModus)
{
    const Modus &m = aktuellerModus();
    auto *buttons = new QWidget();
    auto *layout = new QGridLayout(buttons);
    if (m.editierbar) {
        speichernButton = new QPushButton(m.neu ? texte.speichernNeu : tr("Aenderungen &speichern"));
        connect(speichernButton, &QPushButton::clicked, this, &EditDialog::schliessenUndSpeichern);
        layout->addWidget(speichernButton, 0, 0);
    }
    schliessenButton = new QPushButton(m.editierbar ? tr("Abbre&chen") : tr("S&chliessen"));
    connect(schliessenButton, &QPushButton::clicked, this, &EditDialog::schliessenOhneSpeichern);
    layout->addWidget(schliessenButton, 0, 3);
    return buttons;
}

QWidget *EditDialog::erzeugeButtonsRechts(DialogModus, bool speichernAlsStandard)
{
    const Modus &m = aktuellerModus();
    auto *buttons = new QWidget();
    auto *layout = new QHBoxLayout(buttons);
    layout->addStretch();
    if (m.editierbar) {
        speichernButton = new QPushButton(m.neu ? texte.speichernNeu : tr("Aenderungen &speichern"));
        speichernButton->setFixedWidth(150);
        // With speichernAlsStandard, Return triggers save; the close button's autoDefault is
        // cleared so that focusing it does not take the default over.
        speichernButton->setDefault(speichernAlsStandard);
        connect(speichernButton, &QPushButton::clicked, this, &EditDialog::schliessenUndSpeichern);
        layout->addWidget(speichernButton);
    }
    schliessenButton = new QPushButton(m.editierbar ? tr("Abbre&chen") : tr("S&chliessen"));
    schliessenButton->setFixedWidth(150);
    if (speichernAlsStandard)
        schliessenButton->setAutoDefault(false);
    connect(schliessenButton, &QPushButton::clicked, this, &EditDialog::schliessenOhneSpeichern);
    layout->addWidget(schliessenButton, 2);
    return buttons;
}

bool EditDialog::pruefeEingaben()
{
    // No rules by default: any input may be stored.
    return true;
}

void EditDialog::nachDemSpeichern(bool)
{
}

QString EditDialog::pruefungErfolgreichText(bool)
{
    return QStringLiteral("==> Pruefung erfolgreich");
}

bool EditDialog::abbrechenBestaetigt()
{
    return true;
}

// Example: regel(false, "Name fehlt", t, x) logs "Name fehlt" under "Fehlermeldung" at level 7,
// shows a critical box with t and x, and returns false.
bool EditDialog::regel(bool ok, const QString &kurzText, const QString &titel, const QString &text)
{
    if (ok)
        return true;
    context->log(QStringLiteral("Fehlermeldung"), logOrt(), 7, kurzText);
    DialogSeam::critical(this, titel, text);
    return false;
}

void EditDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), logOrt(), 7, text);
}

QString EditDialog::logOrt() const
{
    return texte.logOrt.isEmpty() ? texte.klassenName : texte.logOrt;
}

void EditDialog::logOeffnenOderAbbrechen(const QString &text)
{
    // The fallback goes ortOeffnenUndAbbrechen, then logOrt, then klassenName.
    const QString ort = texte.ortOeffnenUndAbbrechen.isEmpty() ? logOrt() : texte.ortOeffnenUndAbbrechen;
    context->log(QStringLiteral("Dialog"), ort, 7, text);
}

void EditDialog::logAufruf(const QString &text)
{
    context->log(QStringLiteral("Dialog"), texte.aufrufOrt.isEmpty() ? logOrt() : texte.aufrufOrt, 7, text);
}

EntityForm *EditDialog::form()
{
    return formular;
}

QAbstractListModel *EditDialog::arbeitsObjekt()
{
    return objekt.get();
}

void EditDialog::schliessenOhneSpeichern()
{
    // The cancel line goes to aufrufOrt when one is set, else to the opening and cancel location.
    if (texte.aufrufOrt.isEmpty())
        logOeffnenOderAbbrechen(texte.aufrufAbbrechen);
    else
        logAufruf(texte.aufrufAbbrechen);
    // A read-only mode closes at once; an editable one closes only when abbrechenBestaetigt
    // agrees.
    if (!aktuellerModus().editierbar || abbrechenBestaetigt())
        reject();
}

void EditDialog::schliessenUndSpeichern()
{
    runGuarded(this, [this] {
        logAufruf(texte.aufrufSpeichern);
        // Runs before the checks so that they see the fields' values, the focused field's
        // included; its result is not used here.
        formular->submit();
        // Failed checks keep the dialog open, and the working object keeps the submitted values.
        if (!pruefeEingaben()) {
            if (!texte.pruefungFehlgeschlagen.isEmpty())
                logAufruf(texte.pruefungFehlgeschlagen);
            return;
        }
        // Taken before speichere(), so warNeu tells the state before the store; an object that is
        // not Persistent, such as a join row, gives false.
        const auto *entity = qobject_cast<Persistent *>(objekt.get());
        const bool warNeu = entity && !entity->hasId();
        logAufruf(pruefungErfolgreichText(warNeu));
        speichere();
        nachDemSpeichern(warNeu);
        // Reached only after the store and the follow-up have returned.
        accept();
    });
}
