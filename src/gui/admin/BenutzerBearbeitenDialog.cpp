/*
 * Implements a dialog to create a user, view one, change a password or edit one. It works on its
 * own row: a clone of the caller's row, or an empty row for NEU or when no row is given. Form
 * fields are bound to that row, so cancelling leaves the caller's row alone. pruefeEingaben checks
 * the name, the two password fields and that the name is free. speichere then updates the database
 * account and grants before it saves the Benutzer row, removes an account it has just created if a
 * later step fails, and emits the working row with the original list line.
 */
#include "BenutzerBearbeitenDialog.h"

#include "Benutzer.h"
#include "BenutzerAttributeWidgetFactory.h"
#include "BenutzerController.h"
#include "BenutzerHelper.h"
#include "BenutzerListeJoinController.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "FormHelpers.h"
#include "Mitglied.h"
#include "MitgliederSucheDialog.h"
#include "Owned.h"
#include "PersistenceException.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using BL = BenutzerListeJoinModel::Row;
using M = BenutzerDialogModus;
const QString kOrt = QStringLiteral("BenutzerBearbeitenDialog");

// A null flag counts as false.
bool gesetzt(bool (BenutzerListeJoinModel::*has)() const, bool (BenutzerListeJoinModel::*get)() const,
             const BenutzerListeJoinModel *row)
{
    return (row->*has)() && (row->*get)();
}

} // namespace

BenutzerBearbeitenDialog::BenutzerBearbeitenDialog(QWidget *parent, BenutzerDialogModus modus, DatabaseContext *ctx,
                                                   BenutzerListeJoinModel *row, int zeile)
    : EditDialog(parent, int(modus),
                 {{tr("Neuen Benutzer anlegen"), QStringLiteral("NEU"), true, true},
                  {tr("Informationen zum Benutzer"), QStringLiteral("ANSEHEN"), false},
                  {tr("Passwort Aendern"), QStringLiteral("BEARBEITEN_PASSWORT"), true},
                  {tr("Benutzer bearbeiten"), QStringLiteral("BEARBEITEN"), true}},
                 ctx, modus == M::NEU || !row ? new BenutzerListeJoinModel() : row->clone(),
                 {.klassenName = kOrt,
                  .speichernNeu = tr("Neuen Benutzer &speichern"),
                  .pruefungFehlgeschlagen = QStringLiteral("==> Pruefung fehlgeschlagen.")})
    , zeile(zeile)
    , modus(modus)
{
    // The flags as they were at opening; speichere compares against them to decide whether grants
    // must be renewed.
    warGui = gesetzt(&BenutzerListeJoinModel::hasBenutzerGuiBenutzer, &BenutzerListeJoinModel::getBenutzerGuiBenutzer,
                     zeilenModell());
    warWeb = gesetzt(&BenutzerListeJoinModel::hasBenutzerWebBenutzer, &BenutzerListeJoinModel::getBenutzerWebBenutzer,
                     zeilenModell());
    // Qt deletes the dialog when it closes, so no one may keep a pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    baue();
}

BenutzerListeJoinModel *BenutzerBearbeitenDialog::zeilenModell()
{
    return arbeitsObjekt<BenutzerListeJoinModel>();
}

QWidget *BenutzerBearbeitenDialog::erzeugeFelder(DialogModus)
{
    auto *eingabe = new QWidget(this);
    auto *grid = new QGridLayout(eingabe);
    // The two field columns share the room; a password of 20 characters stays readable.
    for (int spalte : {1, 3}) {
        grid->setColumnMinimumWidth(spalte, 160);
        grid->setColumnStretch(spalte, 1);
    }
    // Only NEU may edit the name. Flags and member buttons are active in NEU and BEARBEITEN, and
    // the password fields in every mode except ANSEHEN.
    const bool neu = modus == M::NEU;
    const bool daten = neu || modus == M::BEARBEITEN;
    // The factory's methods are static; the widgets it returns go into the grid, which parents
    // them to eingabe.
    auto fabrik = std::make_unique<BenutzerAttributeWidgetFactory>();

    QLineEdit *name = fabrik->createBenutzernameEditor(neu);
    form()->bind(name, BL::benutzerBenutzername);
    grid->addWidget(fabrik->createBenutzernameLabel(), 0, 0);
    grid->addWidget(name, 0, 1);

    passwort = fabrik->createPasswordEditor(modus != M::ANSEHEN, neu);
    passwortWiederholung = fabrik->createPasswordEditor(modus != M::ANSEHEN, neu);
    // The password fields always start empty, whatever the row holds; a password comes only from
    // typed input.
    passwort->setText(QString());
    passwortWiederholung->setText(QString());
    grid->addWidget(fabrik->createPasswordLabel(), 1, 0);
    grid->addWidget(passwort, 1, 1);
    grid->addWidget(fabrik->createPasswordWiederholungLabel(), 1, 2);
    grid->addWidget(passwortWiederholung, 1, 3);

    grid->addWidget(erzeugeLabel(tr("Anmeldeberechtigt für GUI")), 2, 0);
    grid->addWidget(form()->flag(BL::benutzerGuiBenutzer, daten), 2, 1);
    grid->addWidget(erzeugeLabel(tr("Anmeldeberechtigt für Web")), 2, 2);
    grid->addWidget(form()->flag(BL::benutzerWebBenutzer, daten), 2, 3);

    // Member fields are read-only and change only through the buttons, which write the row the
    // fields are bound to.
    const auto mitgliedsFeld = [&](int attribut) {
        QLineEdit *edit = erzeugeLineEdit(false, 50);
        form()->bind(edit, attribut);
        return edit;
    };
    auto *waehlen = new QPushButton(tr("&Mitglied waehlen"));
    auto *entfernen = new QPushButton(tr("Mitglied &entfernen"));
    waehlen->setEnabled(daten);
    entfernen->setEnabled(daten);
    connect(waehlen, &QPushButton::clicked, this, &BenutzerBearbeitenDialog::waehleMitglied);
    connect(entfernen, &QPushButton::clicked, this, &BenutzerBearbeitenDialog::entferneMitglied);
    grid->addWidget(erzeugeLabel(tr("Mitgliedsnummer")), 3, 0);
    grid->addWidget(mitgliedsFeld(BL::mitgliedMitgliedsNummerKomplett), 3, 1);
    grid->addWidget(waehlen, 3, 2);
    grid->addWidget(entfernen, 3, 3);
    grid->addWidget(erzeugeLabel(tr("Vorname")), 4, 0);
    grid->addWidget(mitgliedsFeld(BL::mitgliedVorname), 4, 1);
    grid->addWidget(erzeugeLabel(tr("Nachname")), 4, 2);
    grid->addWidget(mitgliedsFeld(BL::mitgliedNachname), 4, 3);
    // Loads after every binding exists, so all fields show the working row's values.
    form()->load();
    return eingabe;
}

void BenutzerBearbeitenDialog::waehleMitglied()
{
    // Null when the search is cancelled. Otherwise only the id and display values are copied, and
    // the object is freed on return.
    std::unique_ptr<Mitglied> mitglied(MitgliederSucheDialog::waehleMitglied(this, context, nullptr));
    if (!mitglied)
        return;
    zeilenModell()->setBenutzerMitglied(mitglied->getId());
    BenutzerListeJoinController::fillMitglied(zeilenModell(), mitglied.get());
}

void BenutzerBearbeitenDialog::entferneMitglied()
{
    zeilenModell()->setBenutzerMitgliedNull();
    // A Mitglied with no values fills the member columns the same way a chosen one would.
    const Mitglied keines;
    BenutzerListeJoinController::fillMitglied(zeilenModell(), &keines);
}

bool BenutzerBearbeitenDialog::verweigere(const QString &kurz, const QString &titel, const QString &text)
{
    // With a short text the refusal goes through regel; without one a critical message box is
    // shown directly. Both paths return false.
    if (!kurz.isEmpty())
        return regel(false, kurz, titel, text);
    DialogSeam::critical(this, titel, text);
    return false;
}

bool BenutzerBearbeitenDialog::pruefeEingaben()
{
    BenutzerListeJoinModel *z = zeilenModell();
    const QString name = z->hasBenutzerBenutzername() ? z->getBenutzerBenutzername() : QString();
    // A null name and an empty name are refused alike.
    if (name.isEmpty())
        return verweigere(QStringLiteral("Kein Benutzername angegeben."), tr("Kein Benutzername angegeben"),
                          tr("Das Feld Benutzername wurde nicht ausgefuellt.  Es wird aber benoetigt."));
    // Example: a 13-character name is refused here, before the account-name check runs.
    if (name.size() > 12)
        return verweigere(QStringLiteral("Benutzername zu lang"), tr("Benutzername zu lang"),
                          tr("Der Benutzername darf hoechstens 12 Zeichen lang sein."));
    // Only a name that can be an account name: it reaches the account statements unquoted.
    try {
        BenutzerHelper::pruefeBenutzername(name);
    } catch (const PersistenceException &e) {
        return verweigere(e.getTitle(), e.getTitle(), e.getText());
    }
    const QString eins = passwort->text();
    const QString zwei = passwortWiederholung->text();
    // Either field filled counts as input. For example, "abc" with an empty second field is
    // refused as a mismatch.
    const bool eingegeben = !eins.isEmpty() || !zwei.isEmpty();
    if (eingegeben && eins != zwei)
        return verweigere(QStringLiteral("Passworteingaben stimmen nicht ueberein."),
                          tr("Passworteingaben stimmen nicht ueberein."),
                          tr("Die beiden Eingaben des Passworts stimmen nicht ueberein. "));
    // The password reaches the row only once both fields agree; speichere nulls it again.
    if (eingegeben)
        z->setBenutzerPassword(eins);
    if (!eingegeben && modus == M::NEU)
        return verweigere(QString(), tr("Passworteingaben leer"),
                          tr("Benutzer können nicht ohne Passwort angelegt werden."));
    // Changing the password without one would only grant the privileges anew.
    if (!eingegeben && modus == M::BEARBEITEN_PASSWORT)
        return verweigere(QString(), tr("Passworteingaben leer"),
                          tr("Bitte geben Sie das neue Passwort in beide Felder ein."));
    // An exact lookup: the name of another user blocks, the user's own does not.
    const controllers::Owned<Benutzer> gefunden =
        controllers::own(BenutzerController().findExact(context, {{QStringLiteral("benutzername"), name}}));
    // Own name means exactly one hit with the row's own id. In NEU the row has no id, so any hit
    // blocks, and two hits block in every mode.
    const bool eigener = gefunden.size() == 1 && z->hasBenutzerId() && gefunden[0]->getId() == z->getBenutzerId();
    const bool frei = gefunden.empty() || eigener;
    if (!frei)
        return verweigere(QStringLiteral("Benutzername schon vergeben"), tr("Benutzername schon vergeben"),
                          tr("Es gibt schon einen Benutzer mit dem angegebenen Namen.  Bitte waehlen Sie einen anderen "
                             "Benutzernamen."));
    return true;
}

void BenutzerBearbeitenDialog::speichere()
{
    BenutzerListeJoinModel *z = zeilenModell();
    // An unticked box is a false flag, also where the row had none.
    if (modus == M::NEU || modus == M::BEARBEITEN) {
        if (!z->hasBenutzerGuiBenutzer())
            z->setBenutzerGuiBenutzer(false);
        if (!z->hasBenutzerWebBenutzer())
            z->setBenutzerWebBenutzer(false);
    }
    std::unique_ptr<Benutzer> benutzer(BenutzerListeJoinController::extractBenutzer(z));
    // Whether the row had an id decides which signal speichere emits at the end.
    const bool neu = !benutzer->hasId();

    // The account first; it never runs inside a transaction. An account this save creates goes
    // again when a later step fails: no account without its row.
    const bool mitPasswort = !passwort->text().isEmpty() || !passwortWiederholung->text().isEmpty();
    bool kontoAngelegt = false;
    try {
        if (mitPasswort) {
            // The helper sets kontoAngelegt when it creates the account; the flag passed says
            // whether only the password changes.
            BenutzerHelper::aktualisiereDatenbankBenutzer(context, benutzer.get(), modus == M::BEARBEITEN_PASSWORT,
                                                          &kontoAngelegt);
            const bool flagsGeaendert = (benutzer->hasGuiBenutzer() && benutzer->getGuiBenutzer()) != warGui
                                        || (benutzer->hasWebBenutzer() && benutzer->getWebBenutzer()) != warWeb;
            // An account that was there keeps its grants otherwise: they follow the flags now.
            if ((modus == M::NEU && !kontoAngelegt) || (modus == M::BEARBEITEN && flagsGeaendert))
                BenutzerHelper::aktualisierePrivilegien(context, benutzer.get());
        } else {
            // Without a password the grants are always brought in line with the flags.
            BenutzerHelper::aktualisierePrivilegien(context, benutzer.get());
        }
        // Nulled on both objects before the save, so the saved Benutzer carries no password.
        z->setBenutzerPasswordNull();
        benutzer->setPasswordNull();
        // A password-only change touches only the account, never the table row.
        if (modus != M::BEARBEITEN_PASSWORT) {
            BenutzerController().save(context, benutzer.get());
            // The new id goes back to the working row that the signal hands over.
            z->setBenutzerId(benutzer->getId());
        }
    } catch (...) {
        // The password leaves the row on failure too, and an account this save created is dropped.
        // A failure of that cleanup is swallowed, so the original exception is rethrown.
        z->setBenutzerPasswordNull();
        if (kontoAngelegt) {
            try {
                BenutzerHelper::loescheDatenbankKonto(context, benutzer.get());
            } catch (const PersistenceException &) {
                // The first failure is what the user sees.
            }
        }
        throw;
    }

    // The placeholder appears only in the log text.
    const QString name = benutzer->hasBenutzername() ? benutzer->getBenutzername()
                                                     : QStringLiteral("(ohne Benutzername)");
    if (neu) {
        context->log(QStringLiteral("Benutzer"), kOrt, 7,
                     QStringLiteral("Sende Signal neuerBenutzerHinzugefuegt fuer Benutzer ") + name);
        emit neuerBenutzerHinzugefuegt(z);
    } else {
        context->log(QStringLiteral("Benutzer"), kOrt, 7,
                     QStringLiteral("Sende Signal benutzerWurdeBearbeitet fuer Benutzer ") + name
                         + QStringLiteral(" und Zeile ") + QString::number(zeile));
        // zeile is the caller's list line, passed through unchanged from the constructor.
        emit benutzerWurdeBearbeitet(z, zeile);
    }
}
