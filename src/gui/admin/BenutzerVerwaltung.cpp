/*
 * Runs the user administration window: search results fill the list, and each button acts on the
 * list's marked row. Creating and editing open BenutzerBearbeitenDialog without waiting, and its
 * signals copy the saved row into the list. Deleting removes the row only when BenutzerHelper
 * succeeded, and a password reset writes only the account. The permissions window gets its own
 * Benutzer built from the row. Every action logs through ctx under the source name
 * BenutzerVerwaltung.
 */
#include "BenutzerVerwaltung.h"

#include "Benutzer.h"
#include "BenutzerBearbeitenDialog.h"
#include "BenutzerHelper.h"
#include "BenutzerListe.h"
#include "BenutzerListeJoinController.h"
#include "BenutzerSuche.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "VDBVerwaltung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

BenutzerVerwaltung::BenutzerVerwaltung(QWidget *parent, DatabaseContext *ctx)
    : QDialog(parent)
    , ctx(ctx)
{
    resize(900, 600);
    auto *layout = new QVBoxLayout(this);
    setModal(true);
    // The window deletes itself once closed, so no pointer to it may be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto *suchBox = new QGroupBox(tr("Benutzer suchen"));
    auto *suchLayout = new QVBoxLayout(suchBox);
    suche = new BenutzerSucheWidget(ctx);
    suchLayout->addWidget(suche);
    layout->addWidget(suchBox);
    auto *listenBox = new QGroupBox(tr("Moeglicherweise durch Neu, Bearbeiten oder Loeschen veraendertes Suchergebnis"));
    auto *listenLayout = new QVBoxLayout(listenBox);
    liste = new BenutzerListe(ctx);
    listenLayout->addWidget(liste);
    layout->addWidget(listenBox);
    connect(suche, &BenutzerSucheWidget::sucheErfolgreich, this, &BenutzerVerwaltung::sucheErfolgreich);

    auto *panel = new QWidget();
    auto *grid = new QGridLayout(panel);
    // Builds one button in the grid and wires it to a slot of this window. The lambda captures
    // grid by reference and is used only while the constructor runs.
    const auto knopf = [&](const QString &text, int zeile, int spalte, void (BenutzerVerwaltung::*slot)()) {
        auto *button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, slot);
        grid->addWidget(button, zeile, spalte);
    };
    knopf(tr("&Neu"), 0, 0, &BenutzerVerwaltung::oeffneNeuenBenutzerDialog);
    knopf(tr("&Bearbeiten"), 0, 1, &BenutzerVerwaltung::oeffneGrundDatenBearbeitenDialog);
    knopf(tr("&Passwort zuruecksetzen"), 0, 2, &BenutzerVerwaltung::setzePasswortZurueck);
    knopf(tr("Loesch&en"), 1, 0, &BenutzerVerwaltung::loescheBenutzer);
    knopf(tr("&Datenberechtigungen bearbeiten"), 1, 1, &BenutzerVerwaltung::oeffneDatenBerechtigungsBearbeitenDialog);
    knopf(tr("S&chliessen"), 1, 2, &BenutzerVerwaltung::schliesse);
    layout->addWidget(panel);

    setWindowTitle(tr("Benutzerverwaltung"));
    // A double click on a row opens that user's data permissions, ignoring the column clicked.
    connect(liste, &BenutzerListe::doubleClicked, this, &BenutzerVerwaltung::doubleClick);
    log(QStringLiteral("Dialog"), QStringLiteral("Oeffne BenutzerVerwaltung"));
}

BenutzerListe *BenutzerVerwaltung::getListe() const
{
    return liste;
}

BenutzerSucheWidget *BenutzerVerwaltung::getSuchFormular() const
{
    return suche;
}

void BenutzerVerwaltung::log(const QString &kategorie, const QString &text)
{
    ctx->log(kategorie, QStringLiteral("BenutzerVerwaltung"), 7, text);
}

QString BenutzerVerwaltung::anzeigeName(const BenutzerListeJoinModel *row)
{
    // A row without a user name shows a placeholder in logs and message boxes instead of an empty
    // name.
    return row->hasBenutzerBenutzername() ? row->getBenutzerBenutzername() : QStringLiteral("(ohne Benutzername)");
}

void BenutzerVerwaltung::sucheErfolgreich(std::vector<BenutzerListeJoinModel *> rows)
{
    // Inside the callback given to refillKeepingMark, the list takes over the new rows.
    liste->refillKeepingMark([&] { liste->setzeBenutzerListe(std::move(rows)); });
}

void BenutzerVerwaltung::oeffneNeuenBenutzerDialog()
{
    log(QStringLiteral("Dialog"), QStringLiteral("Aufruf von Oeffne Neuen Benutzer"));
    // The null row is ignored in NEU. The dialog is shown without exec, so this method returns at
    // once.
    auto *dialog = new BenutzerBearbeitenDialog(this, BenutzerDialogModus::NEU, ctx, nullptr, 0);
    dialog->show();
    dialog->activateWindow();
    // Connecting after show() suffices, because the signal comes from a later save. The list
    // appends its own copy of the row the dialog emits.
    connect(dialog, &BenutzerBearbeitenDialog::neuerBenutzerHinzugefuegt, liste, &BenutzerListe::fuegeBenutzerHinzu);
}

void BenutzerVerwaltung::oeffneGrundDatenBearbeitenDialog()
{
    BenutzerListeJoinModel *zeile = liste->getMarkierteListenzeile();
    if (!zeile)
        return;
    log(QStringLiteral("Dialog"), QStringLiteral("Aufruf von Oeffne Grunddaten Bearbeiten fuer Benutzer ") + anzeigeName(zeile));
    // The dialog copies the marked row and keeps its index. On save it hands back its row with
    // that index, and the list replaces the row there with a copy.
    auto *dialog =
        new BenutzerBearbeitenDialog(this, BenutzerDialogModus::BEARBEITEN, ctx, zeile, liste->getSelectedRow());
    dialog->show();
    dialog->activateWindow();
    connect(dialog, &BenutzerBearbeitenDialog::benutzerWurdeBearbeitet, liste, &BenutzerListe::benutzerWurdeBearbeitet);
}

void BenutzerVerwaltung::oeffneDatenBerechtigungsBearbeitenDialog()
{
    BenutzerListeJoinModel *zeile = liste->getMarkierteListenzeile();
    if (!zeile)
        return;
    // The Benutzer built from the row is owned here; setParent below hands it over to the window.
    Benutzer *benutzer = BenutzerListeJoinController::extractBenutzer(zeile);
    log(QStringLiteral("Dialog"),
        QStringLiteral("Aufruf von Oeffne Datenberechtigungen Bearbeiten fuer Benutzer ") + anzeigeName(zeile));
    auto *fenster = new VDBVerwaltung(this, BEARBEITEN, ctx, benutzer);
    // Shown without waiting: the window and the user it shows go together when it closes.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    benutzer->setParent(fenster);
    fenster->show();
    fenster->activateWindow();
}

void BenutzerVerwaltung::doubleClick(BenutzerListeJoinModel *, int)
{
    oeffneDatenBerechtigungsBearbeitenDialog();
}

void BenutzerVerwaltung::loescheBenutzer()
{
    log(QStringLiteral("Dialog"), QStringLiteral("Aufruf von Loesche Benutzer"));
    BenutzerListeJoinModel *zeile = liste->getMarkierteListenzeile();
    if (!zeile)
        return;
    // The index is taken before the message boxes, and removeRow uses it after the deletion.
    const int index = liste->getSelectedRow();
    log(QStringLiteral("Dialog"), QStringLiteral("==> Ein Benutzer markiert"));
    const QString name = anzeigeName(zeile);
    // root is refused before any question is asked. A row without a user name reaches this check
    // as the placeholder and passes it.
    if (name == QLatin1String("root")) {
        log(QStringLiteral("Fehlermeldung"), QStringLiteral("Root darf nicht geloescht werden"));
        DialogSeam::critical(this, tr("Root darf nicht geloescht werden"),
                             tr("Der root-Benutzer kann nicht geloescht werden."));
        return;
    }
    const auto antwort = DialogSeam::question(
        this, tr("Benutzer wirklich loeschen?"),
        tr("Wollen Sie den Benutzer %1 wirklich loeschen?\n\n Falls Sie mit Ja antworten, kann er nicht mehr "
           "wiederhergestellt werden. Dies gilt auch für eventuell vorhandene Berechtigungen.")
            .arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    // The Benutzer from the row lives for the rest of this method and is freed after the deletion
    // attempt, whether it succeeded or threw.
    std::unique_ptr<Benutzer> benutzer(BenutzerListeJoinController::extractBenutzer(zeile));
    // A failed deletion keeps the row in the list, so that it can be repeated.
    if (runGuarded(this, [&] { BenutzerHelper::loescheDatenbankBenutzer(ctx, benutzer.get()); }))
        liste->removeRow(index);
}

void BenutzerVerwaltung::setzePasswortZurueck()
{
    log(QStringLiteral("Dialog"), QStringLiteral("Passwort auf Benutzernamen setzen"));
    BenutzerListeJoinModel *zeile = liste->getMarkierteListenzeile();
    if (!zeile)
        return;
    std::unique_ptr<Benutzer> benutzer(BenutzerListeJoinController::extractBenutzer(zeile));
    // A user without a name gets an empty name here, which also becomes the default password
    // below.
    const QString name = benutzer->hasBenutzername() ? benutzer->getBenutzername() : QString();
    // root's password is the server's own: the reset would leave it as it is.
    if (name == QLatin1String("root")) {
        log(QStringLiteral("Fehlermeldung"), QStringLiteral("Root darf nicht zurueckgesetzt werden"));
        DialogSeam::critical(this, tr("Root darf nicht zurueckgesetzt werden"),
                             tr("Das Passwort des root-Benutzers kann hier nicht zurueckgesetzt werden."));
        return;
    }
    if (DialogSeam::question(this, tr("Passwort wirklich zuruecksetzen?"),
                             tr("Wollen Sie das Passwort des Benutzers %1 wirklich zuruecksetzen?").arg(name),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    runGuarded(this, [&] {
        // The password is the user name, except for a member found by id. Such a member gets the
        // birth date as yyyyMMdd, or the complete member number when there is no birth date.
        // Example: a member born 7 May 1985 gets 19850507; an id that finds no member keeps the
        // user name.
        QString neu = name;
        if (benutzer->hasMitglied()) {
            std::unique_ptr<Mitglied> mitglied(MitgliedController().findById(ctx, benutzer->getMitglied()));
            if (mitglied && mitglied->hasDatumGeburt())
                neu = mitglied->getDatumGeburt().toString(QStringLiteral("yyyyMMdd"));
            else if (mitglied && mitglied->hasMitgliedsNummerKomplett())
                neu = mitglied->getMitgliedsNummerKomplett();
        }
        // Only the account gets the password; the Benutzer row is not written.
        benutzer->setPassword(neu);
        BenutzerHelper::aktualisiereDatenbankBenutzer(ctx, benutzer.get(), true);
        // The password is cleared in the object right after the account has it.
        benutzer->setPasswordNull();
        // Shown only when the update did not throw; it shows the new password in plain text.
        DialogSeam::information(this, tr("Passwort erfolgreich zurueckgesetzt"),
                                tr("Das Passwort des Benutzers %1 wurde auf %2 gesetzt.\n\nEs sollte baldmoeglichst "
                                   "geaendert werden.")
                                    .arg(name, neu));
    });
}

void BenutzerVerwaltung::fuegeNeuenBenutzerHinzu(Benutzer *benutzer)
{
    // Owned from entry on, so the user is freed even when the lookup or the list throws inside
    // runGuarded.
    std::unique_ptr<Benutzer> eigener(benutzer);
    runGuarded(this, [&] {
        auto zeile = std::make_unique<BenutzerListeJoinModel>();
        BenutzerListeJoinController::fillBenutzer(zeile.get(), benutzer);
        if (benutzer->hasMitglied()) {
            std::unique_ptr<Mitglied> mitglied(MitgliedController().findById(ctx, benutzer->getMitglied()));
            // A member id that finds no member leaves the member columns empty instead of failing.
            if (mitglied)
                BenutzerListeJoinController::fillMitglied(zeile.get(), mitglied.get());
        }
        // The list keeps a copy, so the local row is freed when the lambda ends.
        liste->fuegeBenutzerHinzu(zeile.get());
    });
}

void BenutzerVerwaltung::schliesse()
{
    log(QStringLiteral("Dialog"), QStringLiteral("Aufruf von Schliessen"));
    close();
}

void BenutzerVerwaltung::keyPressEvent(QKeyEvent *event)
{
    // The list handles navigation keys first. Only keys it does not take reach the dialog's own
    // handling, such as Escape closing it.
    if (!liste->handleNavigationKey(event))
        QDialog::keyPressEvent(event);
}
