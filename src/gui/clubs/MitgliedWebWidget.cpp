/*
 * Manages the member's web user through one status field and two buttons. aktualisiereStatus takes
 * the user name from the key number, looks up the member's Benutzer rows and keeps the one of that
 * name; the outcome decides the status text and which button is enabled. anlegen creates the
 * database account and then the Benutzer row, removing the account again if a step fails;
 * zuruecksetzen sets the derived password on the existing account. Each database step runs in
 * runGuarded, which reports a failure and ends that step.
 */
#include "MitgliedWebWidget.h"

#include "Benutzer.h"
#include "BenutzerController.h"
#include "BenutzerHelper.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "Owned.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

using controllers::Owned;
using controllers::own;

// Clones the member, so edits in other tabs after this point do not reach the key number or birth
// date used here.
MitgliedWebWidget::MitgliedWebWidget(DatabaseContext *ctx, Mitglied *mitglied, bool editierbar)
    : ctx(ctx)
    , mitglied(mitglied->clone())
    , editierbar(editierbar)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(erzeugeEingabeWidget());
    // Must follow erzeugeEingabeWidget, since it sets the buttons and the status field made there.
    runGuarded(this, [this] { aktualisiereStatus(); });
}

MitgliedWebWidget::~MitgliedWebWidget() = default;

QWidget *MitgliedWebWidget::erzeugeEingabeWidget()
{
    auto *eingabe = new QWidget();
    auto *grid = new QGridLayout(eingabe);
    grid->addWidget(new QLabel(tr("Status Web-Benutzer")), 0, 0);
    status = erzeugeLineEdit(false, 32767);
    grid->addWidget(status, 0, 1);
    // Chosen from the same test as abgeleitetesPasswort, so the button labels name the rule
    // actually applied.
    const QString regel =
        mitglied->hasDatumGeburt() ? tr("Passwort gleich Geburtsdatum") : tr("Passwort gleich Mitgliedsnr.");
    anlegenButton = new QPushButton(tr("Web-Benutzer a&nlegen\n(Benutzername gleich Mitgliedsnr. und\n%1)").arg(regel));
    connect(anlegenButton, &QPushButton::clicked, this, &MitgliedWebWidget::anlegen);
    grid->addWidget(anlegenButton, 0, 2);
    zuruecksetzenButton = new QPushButton(tr("Passwort \n &zuruecksetzen \n(%1)").arg(regel));
    connect(zuruecksetzenButton, &QPushButton::clicked, this, &MitgliedWebWidget::zuruecksetzen);
    grid->addWidget(zuruecksetzenButton, 1, 2);
    grid->setRowStretch(2, 1);
    return eingabe;
}

void MitgliedWebWidget::aktualisiereStatus()
{
    if (!mitglied->hasMitgliedsNummerSchluessel()) {
        // No key number, no user name: neither button could act.
        benutzername.clear();
        benutzer.reset();
        anlegenButton->setEnabled(false);
        zuruecksetzenButton->setEnabled(false);
        return;
    }
    // The key number doubles as the web user name.
    benutzername = mitglied->getMitgliedsNummerSchluessel();
    Owned<Benutzer> gefunden = own(BenutzerController().findByMitglied(ctx, mitglied.get()));
    benutzer.reset();
    // Keeps the first of the member's rows whose name equals the key number; rows of other names
    // are freed with gefunden.
    for (std::unique_ptr<Benutzer> &b : gefunden) {
        if (!benutzer && b->hasBenutzername() && b->getBenutzername() == benutzername)
            benutzer = std::move(b);
    }
    if (benutzer) {
        status->setText(tr("Benutzer mit Benutzername %1 vorhanden.").arg(benutzername));
        anlegenButton->setEnabled(false);
        // An existing user allows only the reset, and no user allows only the creation; both also
        // need an editable tab.
        zuruecksetzenButton->setEnabled(editierbar);
    } else {
        status->setText(tr("Kein Benutzer %1 vorhanden.").arg(benutzername));
        anlegenButton->setEnabled(editierbar);
        zuruecksetzenButton->setEnabled(false);
    }
}

QString MitgliedWebWidget::abgeleitetesPasswort() const
{
    // With a birth date the password is its eight digits as year, month, day; without one it is
    // the key number itself.
    return mitglied->hasDatumGeburt() ? mitglied->getDatumGeburt().toString(QStringLiteral("yyyyMMdd")) : benutzername;
}

void MitgliedWebWidget::anlegen()
{
    // Creates only when no user was found, a user name exists and the member is stored.
    if (benutzer || benutzername.isEmpty() || !mitglied->hasId())
        return;
    runGuarded(this, [this] {
        // A name that can be no account name is refused before anything is sent.
        BenutzerHelper::pruefeBenutzername(benutzername);
        auto neu = std::make_unique<Benutzer>();
        neu->setBenutzername(benutzername);
        neu->setGuiBenutzer(false);
        neu->setWebBenutzer(true);
        neu->setMitglied(mitglied->getId());

        // Another user's row or account of that name is not this member's to take over.
        BenutzerController controller;
        const Owned<Benutzer> namensgleich =
            own(controller.findExact(ctx, {{QStringLiteral("benutzername"), benutzername}}));
        bool fremd = false;
        for (const auto &b : namensgleich) {
            // A row of that name counts as foreign when it is linked to no member or to another
            // member.
            if (b->getBenutzername() == benutzername && !(b->hasMitglied() && b->getMitglied() == mitglied->getId()))
                fremd = true;
        }
        // Matching rows that are all this member's mean the user already exists: only the status
        // is refreshed.
        if (!namensgleich.empty() && !fremd) {
            aktualisiereStatus();
            return;
        }
        // Refused both for a foreign row and for an existing database account of that name.
        if (fremd || BenutzerHelper::existiertDatenbankBenutzer(ctx, neu.get())) {
            DialogSeam::critical(this, tr("Web-Benutzer nicht angelegt"),
                                 tr("Es gibt schon einen Benutzer oder ein Datenbankkonto mit dem Namen %1, das "
                                    "nicht zu diesem Mitglied gehoert.")
                                     .arg(benutzername));
            return;
        }

        // No account of that name existed: whatever of one stands when this fails is this
        // attempt's, and goes again, so that the creation can be repeated.
        try {
            // The account is created with the password first; the password is cleared before the
            // row is saved.
            neu->setPassword(abgeleitetesPasswort());
            BenutzerHelper::aktualisiereDatenbankBenutzer(ctx, neu.get(), false);
            // The password lives in the account only.
            neu->setPasswordNull();
            controller.save(ctx, neu.get());
        } catch (...) {
            // Clears the password and tries to drop the account; a failure while dropping is
            // swallowed so the rethrow carries the original error to runGuarded.
            neu->setPasswordNull();
            try {
                BenutzerHelper::loescheDatenbankKonto(ctx, neu.get());
            } catch (...) {
                // The first error is the one to show.
            }
            throw;
        }
        // Refreshing finds the new row, which disables creation and enables the reset.
        aktualisiereStatus();
    });
}

void MitgliedWebWidget::zuruecksetzen()
{
    // Reset needs the user found by aktualisiereStatus.
    if (!benutzer)
        return;
    runGuarded(this, [this] {
        benutzer->setPassword(abgeleitetesPasswort());
        try {
            // Passed true here, against false when the account is created.
            BenutzerHelper::aktualisiereDatenbankBenutzer(ctx, benutzer.get(), true);
        } catch (...) {
            // The password is cleared on both paths, so benutzer never keeps it after this call.
            benutzer->setPasswordNull();
            throw;
        }
        benutzer->setPasswordNull();
        DialogSeam::information(this, tr("Passwort zurueckgesetzt"), tr("Das Passwort wurde erfolgreich zurueckgesetzt."));
    });
}
