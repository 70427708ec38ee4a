// The main window's entries of the users, permissions and logs windows: the administration menu
// of "root" and the own-user entries of everybody else.
#include "MainWindow.h"

#include "Benutzer.h"
#include "BenutzerBearbeitenDialog.h"
#include "BenutzerListeJoinController.h"
#include "BenutzerVerwaltung.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "GuardedCall.h"
#include "LogBrowser.h"
#include "LogFenster.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "VDBVerwaltung.h"

#include <memory>

// The logged-in user's own row, as the login found it (exactly, by name): also a user without a
// member. Null, after the box, when the context has none.
std::unique_ptr<Benutzer> MainWindow::eigenerBenutzer()
{
    Benutzer *benutzer = context->getBenutzer();
    if (!benutzer) {
        DialogSeam::critical(this, tr("Interner Fehler"), tr("Keine eindeutige Benutzer-Instanz gefunden"));
        return nullptr;
    }
    // The caller owns the returned object through unique_ptr, while the context keeps its own
    // Benutzer.
    return std::unique_ptr<Benutzer>(benutzer->clone());
}

void MainWindow::eigeneBerechtigungenAnsehen()
{
    log(QStringLiteral("Aufruf von Eigene Berechtigungen Ansehen"));
    std::unique_ptr<Benutzer> benutzer = eigenerBenutzer();
    if (!benutzer)
        return;
    // The view is modal and lives on this stack frame, so benutzer stays alive for the whole of
    // exec.
    VDBVerwaltung fenster(this, ANSEHEN, context.get(), benutzer.get());
    fenster.exec();
}

void MainWindow::passwortAendern()
{
    log(QStringLiteral("Aufruf von Passwort Aendern"));
    runGuarded(this, [this] {
        std::unique_ptr<Benutzer> benutzer = eigenerBenutzer();
        if (!benutzer)
            return;
        // The dialog edits one row: first the user's fields, then the member's fields when the
        // user has a member. If no member is found for that id, the row holds only the user's
        // fields.
        BenutzerListeJoinModel zeile;
        BenutzerListeJoinController::fillBenutzer(&zeile, benutzer.get());
        if (benutzer->hasMitglied()) {
            // The found member is deleted when this scope ends, after its fields have been copied
            // into zeile.
            std::unique_ptr<Mitglied> mitglied(MitgliedController().findById(context.get(), benutzer->getMitglied()));
            if (mitglied)
                BenutzerListeJoinController::fillMitglied(&zeile, mitglied.get());
        }
        // zeile lives in the enclosing lambda, so it outlasts the modal exec that reads it.
        auto *dialog = new BenutzerBearbeitenDialog(this, BenutzerDialogModus::BEARBEITEN_PASSWORT, context.get(),
                                                    &zeile, 0);
        dialog->exec();
    });
}

void MainWindow::oeffneBenutzerVerwaltung()
{
    log(QStringLiteral("Aufruf von Oeffne Benutzerverwaltung"));
    // Unlike the other entries, the user administration opens modeless. The slot returns at once,
    // and activateWindow brings the window to the front.
    auto *fenster = new BenutzerVerwaltung(this, context.get());
    fenster->show();
    fenster->activateWindow();
}

void MainWindow::oeffneLogSettingsAdminDialog()
{
    // This dialog and the two below all run modally on the window's own context.
    log(QStringLiteral("Aufruf von Oeffne Log Settings Admin Dialog"));
    (new LogSettingsAdminDialog(this, context.get()))->exec();
}

void MainWindow::oeffneLogViewDialog()
{
    log(QStringLiteral("Aufruf von Oeffne Log View Dialog"));
    (new LogViewDialog(this, context.get()))->exec();
}

void MainWindow::oeffneSessionAdminDialog()
{
    log(QStringLiteral("Aufruf von Oeffne SessionAdminDialog"));
    (new SessionAdminDialog(this, context.get()))->exec();
}

