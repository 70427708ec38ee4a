/*
 * Owns the session. The constructor shows the window and runs meldeNeuAn, which loops over
 * LoginDialog until a DatabaseContext opens and the user passes guiAnmeldungVerweigert. It then
 * builds the menus for that user and a keyboard manager. Menu actions created by ActionFactory
 * call the slots below; many of them log through the context and work on the context club in
 * ausgewaehlterVerein, which setzeAusgewaehlterVerein owns and mirrors into the Kontextzeile.
 * Exports, dialogs and deletions run inside runGuarded.
 */
#include "MainWindow.h"

#include "ActionFactory.h"
#include "ArchiveExportDialog.h"
#include "ArchiveHelper.h"
#include "Benutzer.h"
#include "BerechtigungsModusDialog.h"
#include "ConnectionHistory.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "DatumsFormat.h"
#include "DialogSeam.h"
#include "EditDialog.h"
#include "Exception.h"
#include "ExportCallStrategies.h"
#include "ExportHelper.h"
#include "GrunddatenBearbeitenDialog.h"
#include "GuardedCall.h"
#include "GuiAnmeldung.h"
#include "HilfeUeberDialog.h"
#include "KeyboardManager.h"
#include "KeyboardManagerFactory.h"
#include "Kontextzeile.h"
#include "ListExportCallStrategies.h"
#include "LoginDialog.h"
#include "Mitgliederverwaltung.h"
#include "PersistenceException.h"
#include "Verein.h"
#include "Wettbewerb.h"
#include "WettbewerbBearbeitenDialog.h"
#include "WettbewerbHelper.h"
#include "WettbewerbsSucheDialog.h"
#include "VereinBearbeitenDialog.h"
#include "VereinsSucheDialog.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenuBar>
#include <exception>
#include <mysql++.h>

namespace {

const QString kLocation = QStringLiteral("MainWindow");

} // namespace

MainWindow::MainWindow()
{
    setMinimumSize(500, 500);
    setWindowTitle(tr("Mirol"));
    setCentralWidget(baueZentralesWidget());
    // The window is shown maximized before the first login dialog opens. A cancel there is only
    // recorded in abgebrochen, for the caller to read through ersteAnmeldungAbgebrochen.
    showMaximized();
    abgebrochen = !meldeNeuAn();
}

MainWindow::~MainWindow() = default;

bool MainWindow::ersteAnmeldungAbgebrochen() const
{
    return abgebrochen;
}

DatabaseContext *MainWindow::getContext() const
{
    return context.get();
}

Verein *MainWindow::getAusgewaehlterVerein() const
{
    return ausgewaehlterVerein.get();
}

KeyboardManager *MainWindow::getKeyboardManager() const
{
    return keyboardManager.get();
}

Kontextzeile *MainWindow::getKontextzeile() const
{
    return kontextzeile;
}

void MainWindow::setzeAusgewaehlterVerein(Verein *verein)
{
    // Takes ownership: the previous club object is deleted, and null clears the context club.
    ausgewaehlterVerein.reset(verein);
    kontextzeile->aktualisiereVerein();
}

QWidget *MainWindow::baueZentralesWidget()
{
    zentralesWidget = new QWidget();
    auto *layout = new QGridLayout(zentralesWidget);
    // An empty placeholder fills cell 0, so the context line sits in the bottom row.
    layout->addWidget(new QWidget(), 0, 0);
    kontextzeile = new Kontextzeile(this);
    layout->addWidget(kontextzeile, 1, 0, Qt::AlignBottom);
    return zentralesWidget;
}

void MainWindow::log(const QString &text)
{
    // Needs an open context; the menus that lead here are built only after a login.
    context->log(QStringLiteral("Dialog"), kLocation, 7, text);
}

bool MainWindow::pruefeGuiAnmeldung(Benutzer *benutzer)
{
    if (std::optional<Exception> refusal = guiAnmeldungVerweigert(benutzer)) {
        DialogSeam::critical(this, refusal->getTitle(), refusal->getText());
        return false;
    }
    return true;
}

bool MainWindow::meldeNeuAn()
{
    const QString fehlerTitel = tr("Fehler beim Anmelden.");
    const QString fehlerKurz =
        tr("Ihre Anmeldung am System ist leider gescheitert. Haben Sie Ihren Benutzernamen und Ihr Passwort richtig "
           "geschrieben?");
    // Each failure shows a message and reopens the dialog; only a cancel ends the loop, with
    // false. On a later login from the menu, the old context stays in use until a new one has
    // passed every check.
    for (;;) {
        std::unique_ptr<DatenbankVerbindung> verbindung(LoginDialog::run(this));
        if (!verbindung)
            return false;
        // Read now, because the connection is released into the context below and verbindung is
        // empty after that.
        const QString benutzername = verbindung->hasBenutzername() ? verbindung->getBenutzername() : QString();
        const QString url = verbindung->hasConnectionURL() ? verbindung->getConnectionURL() : QString();
        std::unique_ptr<DatabaseContext> neu;
        try {
            // The context takes over the connection object.
            neu = std::make_unique<DatabaseContext>(verbindung.release(), nullptr);
        } catch (const mysqlpp::Exception &e) {
            DialogSeam::critical(this, fehlerTitel,
                                 tr("Ihre Anmeldung am System ist leider gescheitert. Es kam die folgende "
                                    "Fehlermeldung zurueck: \n %1\n\nHaben Sie Ihren Benutzernamen und Ihr Passwort "
                                    "richtig geschrieben?")
                                     .arg(QString::fromUtf8(e.what())));
            continue;
        } catch (const PersistenceException &e) {
            DialogSeam::critical(this, e.getTitle(), e.getText());
            continue;
        } catch (const Exception &) {
            DialogSeam::critical(this, fehlerTitel, fehlerKurz);
            continue;
        } catch (const NoSuchPrivilegeException &) {
            DialogSeam::critical(this, fehlerTitel, fehlerKurz);
            continue;
        } catch (const std::exception &) {
            DialogSeam::critical(this, fehlerTitel, fehlerKurz);
            continue;
        }
        // A context without a connection counts as a failed login too.
        if (!neu->getConnection()) {
            DialogSeam::critical(this, fehlerTitel, fehlerKurz);
            continue;
        }
        // Recorded before the user check: a refused user is proposed again next time.
        ConnectionHistory::saveConnection(benutzername, url);
        // A refused user gets the message and a new dialog, while any earlier context stays in
        // place.
        if (!pruefeGuiAnmeldung(neu->getBenutzer()))
            continue;
        context = std::move(neu);
        kontextzeile->setzeKontext(context.get());
        kontextzeile->aktualisiereKennung();
        context->log(QStringLiteral("Session"), QStringLiteral("MainWindow.cpp"), 7,
                     QStringLiteral("Anmeldung mit Benutzername %1 und URL %2 erfolgreich.")
                         .arg(benutzername.isNull() ? QStringLiteral("?") : benutzername,
                              url.isNull() ? QStringLiteral("?") : url));
        // The menus depend on the user and are rebuilt at every login.
        baueMenues(context->getBenutzer());
        // The old manager is destroyed before the new one is created.
        keyboardManager.reset();
        keyboardManager = createKeyboardManager([this](const QString &location, int level, const QString &text) {
            // The callback logs only while a context is set.
            if (context)
                context->log(QStringLiteral("Keyboards"), location, level, text);
        });
        return true;
    }
}

void MainWindow::baueMenues(Benutzer *benutzer)
{
    // Admin menus hinge on the login name "root" alone.
    const bool root = benutzer->getBenutzername() == QLatin1String("root");
    QMenuBar *bar = menuBar();
    // Clearing first keeps a re-login from stacking a second set of menus.
    bar->clear();
    ActionFactory factory;

    QMenu *datei = bar->addMenu(tr("&Datei"));
    datei->addAction(factory.createImportiereAction(this, this));
    QMenu *exportMenu = datei->addMenu(tr("E&xport"));
    exportMenu->addAction(factory.createExportiereVereinAction(this, this));
    exportMenu->addAction(factory.createExportiereVereinsMitgliederAction(this, this));
    exportMenu->addSeparator();
    exportMenu->addAction(factory.createExportiereVereinsHierarchieAction(this, this));
    exportMenu->addAction(factory.createExportiereVereinsHierarchieMitgliederAction(this, this));
    exportMenu->addSeparator();
    exportMenu->addAction(factory.createExportiereFunktionstraegerAction(this, this));
    // Only root gets the whole-database exports, club and competition deletion, and the
    // Administration menu in place of the Benutzer menu.
    if (root) {
        exportMenu->addSeparator();
        exportMenu->addAction(factory.createExportiereFachlicheDatenAction(this, this));
        exportMenu->addAction(factory.createExportiereTechnischeDatenAction(this, this));
        exportMenu->addAction(factory.createExportiereDatenberechtigungenAction(this, this));
        exportMenu->addAction(factory.createExportiereAlleDatenAction(this, this));
    }
    datei->addAction(factory.createMeldeNeuAnAction(this, this));
    datei->addAction(factory.createBeendenAction(this, this));

    QMenu *stammdaten = bar->addMenu(tr("&Stammdaten"));
    stammdaten->addAction(factory.createOeffneMitgliederverwaltungAction(this, this));

    QMenu *verein = bar->addMenu(tr("&Verein"));
    verein->addAction(factory.createWaehleVereinAusAction(this, this));
    verein->addSeparator();
    verein->addAction(factory.createSeheVereinAnAction(this, this));
    verein->addAction(factory.createLegeVereinAnAction(this, this));
    verein->addAction(factory.createBearbeiteVereinAction(this, this));
    if (root)
        verein->addAction(factory.createLoescheVereinAction(this, this));

    QMenu *wettbewerb = bar->addMenu(tr("&Wettbewerb"));
    wettbewerb->addAction(factory.createOeffneWettbewerbAnlegenDialogAction(this, this));
    wettbewerb->addAction(factory.createOeffneWettbewerbsSucheDialogAction(this, this));
    if (root) {
        wettbewerb->addSeparator();
        wettbewerb->addAction(factory.createLoescheWettbewerbAction(this, this));
    }

    if (!root) {
        QMenu *benutzerMenu = bar->addMenu(tr("&Benutzer"));
        benutzerMenu->addAction(factory.createEigeneBerechtigungenAnsehenAction(this, this));
        benutzerMenu->addAction(factory.createPasswortAendernAction(this, this));
    } else {
        QMenu *administration = bar->addMenu(tr("&Administration"));
        administration->addAction(factory.createOeffneBenutzerVerwaltungAction(this, this));
        administration->addAction(factory.createOeffneBerechtigungsModusDialogAction(this, this));
        administration->addAction(factory.createOeffneLogSettingsAdminDialogAction(this, this));
        administration->addAction(factory.createOeffneLogViewDialogAction(this, this));
        administration->addAction(factory.createOeffneSessionAdminDialogAction(this, this));
    }

    QMenu *hilfe = bar->addMenu(tr("&Hilfe"));
    hilfe->addAction(factory.createOeffneHilfeUeberDialogAction(this, this));
}

namespace {

QString exportFehlerSchluss()
{
    return MainWindow::tr("\n\nDaher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und "
                          "versuchen Sie es nochmals.");
}

} // namespace

void MainWindow::exportiereVereinsdaten(const QString &slot, VereinsExport exportiere)
{
    // Asks for a club when none is chosen; without one, nothing is exported.
    if (!vereinFuer(false, slot))
        return;
    Verein *verein = ausgewaehlterVerein.get();
    const QString datei = DialogSeam::getSaveFileName(this, tr("Datei auswaehlen, in die exportiert werden soll"),
                                                      context->getImportExportDirectory().absolutePath(),
                                                      tr("CSV-Dateien (*.csv)"));
    if (datei.isEmpty())
        return;
    // The directory is remembered before the export, so the next file dialog opens there even if
    // this export fails.
    context->setImportExportDirectory(QFileInfo(datei).absoluteDir());
    runGuarded(this, [&] {
        mitExportRahmen(tr("Fehler beim Exportieren in die Datei %1: \n\n").arg(datei), exportFehlerSchluss(),
                        [&] { exportiere(context.get(), verein, datei); });
        // Reached only when mitExportRahmen returns normally.
        DialogSeam::information(this, tr("Export erfolgreich beendet"), tr("Der Export wurde erfolgreich beendet."));
    });
}

void MainWindow::exportiereMitStrategie(ExportCallStrategy *strategie, const QStringList *filter)
{
    // Takes ownership of the strategy, which lives until the export has returned.
    std::unique_ptr<ExportCallStrategy> besitz(strategie);
    runGuarded(this, [&] {
        const QVariant sekunden = filter ? exportiereMitRahmen(this, context.get(), strategie, *filter)
                                         : exportiereMitRahmen(this, context.get(), strategie);
        // An invalid result means no duration came back, so no message is shown.
        if (!sekunden.isValid())
            return;
        DialogSeam::information(this, tr("Export erfolgreich beendet"),
                                tr("Der Export wurde erfolgreich beendet.\n\nDauer: %1")
                                    .arg(getTimeIntervalString(sekunden.toInt())));
    });
}

void MainWindow::exportiereVerein()
{
    exportiereVereinsdaten(QStringLiteral("exportiereVerein"), &ExportHelper::exportiereVerein);
}

void MainWindow::exportiereVereinsMitglieder()
{
    exportiereVereinsdaten(QStringLiteral("exportiereVereinsMitglieder"), &ExportHelper::exportiereVereinsMitglieder);
}

void MainWindow::exportiereVereinsHierarchie()
{
    exportiereVereinsdaten(QStringLiteral("exportiereVereinsHierarchie"), &ExportHelper::exportiereVereinsHierarchie);
}

void MainWindow::exportiereVereinsHierarchieMitglieder()
{
    exportiereVereinsdaten(QStringLiteral("exportiereVereinsHierarchieMitglieder"),
                           &ExportHelper::exportiereVereinsHierarchieMitglieder);
}

void MainWindow::exportiereFunktionstraegerAction()
{
    log(QStringLiteral("Aufruf von Exportiere Funktionstraeger"));
    const QStringList filter = {QObject::tr("CSV-Dateien *.csv"), QObject::tr("ZIP-Archive *.zip")};
    // The only export with a file filter, offering CSV or ZIP. It receives the context club, which
    // may be null.
    exportiereMitStrategie(new FunktionstraegerExportCallStrategy(ausgewaehlterVerein.get()), &filter);
}

void MainWindow::exportiereFachlicheDaten()
{
    log(QStringLiteral("Aufruf von Exportiere Fachliche Daten"));
    exportiereMitStrategie(new FachlicheDatenExportCallStrategy(), nullptr);
}

void MainWindow::exportiereTechnischeDaten()
{
    // Anything but Yes ends the export before it is logged.
    if (DialogSeam::question(this, tr("Hinweis"),
                             tr("Der Menupunkt Exportiere Technische Daten exportiert interne Systemdaten wie "
                                "Logeintraege. Falls Sie Daten in eine im Zuge einer Neuinstallation neu angelegte "
                                "Mirol-Datenbank uebertragen wollen, ist meist Exportiere Fachliche Daten der fuer "
                                "diesen Zweck angemessene Menupunkt.\n\n Wollen Sie fortfahren?"))
        != QMessageBox::Yes)
        return;
    log(QStringLiteral("Aufruf von Exportiere Technische Daten"));
    exportiereMitStrategie(new TechnischeDatenExportCallStrategy(), nullptr);
}

void MainWindow::exportiereDatenberechtigungen()
{
    log(QStringLiteral("Aufruf von Exportiere Datenberechtigungen"));
    exportiereMitStrategie(new DatenberechtigungenExportCallStrategy(), nullptr);
}

void MainWindow::exportiereAlleDaten()
{
    if (DialogSeam::question(this, tr("Hinweis"),
                             tr("Der Menupunkt Exportiere Alle Daten exportiert auch interne Systemdaten wie "
                                "Logeintraege. Falls Sie Daten in eine im Zuge einer Neuinstallation neu angelegte "
                                "Mirol-Datenbank uebertragen wollen, ist meist Exportiere Fachliche Daten der fuer "
                                "diesen Zweck angemessene Menupunkt.\n\n Wollen Sie fortfahren?"))
        != QMessageBox::Yes)
        return;
    log(QStringLiteral("Aufruf von Exportiere Alle Daten"));
    exportiereMitStrategie(new AlleDatenExportCallStrategy(), nullptr);
}

bool MainWindow::waehleVerein(bool keinenErlaubt)
{
    // Null means the search was cancelled and the context club stays. An empty list clears the
    // club. Otherwise the first chosen club becomes the context club.
    std::unique_ptr<std::vector<Verein *>> gewaehlt(VereinsSucheDialog::waehleVerein(this, context.get(), keinenErlaubt));
    if (!gewaehlt)
        return false;
    setzeAusgewaehlterVerein(gewaehlt->empty() ? nullptr : gewaehlt->front());
    return true;
}

void MainWindow::waehleVereinAus()
{
    log(QStringLiteral("Aufruf von Waehle Verein Aus"));
    waehleVerein(true);
}

bool MainWindow::vereinFuer(bool immerWaehlen, const QString &aufruf)
{
    // immerWaehlen forces a fresh choice even when a club is set; loescheVerein uses it.
    if (immerWaehlen || !ausgewaehlterVerein)
        waehleVereinAus();
    if (!ausgewaehlterVerein) {
        log(QStringLiteral("Aufruf von ") + aufruf + QStringLiteral(" ohne Verein"));
        return false;
    }
    const QString name = ausgewaehlterVerein->hasName() ? ausgewaehlterVerein->getName() : QStringLiteral("(ohne Name)");
    log(QStringLiteral("Aufruf von ") + aufruf + QStringLiteral(" fuer Verein ") + name);
    return true;
}

void MainWindow::seheVereinAn()
{
    if (vereinFuer(false, QStringLiteral("Sehe Verein An")))
        VereinBearbeitenDialog::seheVereinAn(this, context.get(), ausgewaehlterVerein.get());
}

void MainWindow::legeVereinAn()
{
    log(QStringLiteral("Aufruf von Lege Verein An"));
    // Whatever the dialog returns replaces the context club, so a null result clears it.
    setzeAusgewaehlterVerein(VereinBearbeitenDialog::legeVereinAn(this, context.get()));
}

void MainWindow::bearbeiteVerein()
{
    if (!vereinFuer(false, QStringLiteral("Verein Bearbeiten")))
        return;
    // Only a returned club replaces the context club; null leaves it as it was.
    if (Verein *gespeichert = VereinBearbeitenDialog::bearbeiteVerein(this, context.get(), ausgewaehlterVerein.get()))
        setzeAusgewaehlterVerein(gespeichert);
}

void MainWindow::loescheVerein()
{
    if (!vereinFuer(true, QStringLiteral("Verein Loeschen")))
        return;
    // A deleted club is no context club any more.
    if (VereinBearbeitenDialog::loescheVerein(this, context.get(), ausgewaehlterVerein.get()))
        setzeAusgewaehlterVerein(nullptr);
}

void MainWindow::beenden()
{
    // Asks the application's event loop to end.
    runGuarded(this, [] { QCoreApplication::quit(); });
}

// Modal, but shown without waiting: the window deletes itself when it is closed.
void MainWindow::oeffneMitgliederverwaltung()
{
    log(QStringLiteral("Aufruf von Oeffne Mitgliederverwaltung"));
    runGuarded(this, [this] {
        // Parented to the central widget; its status messages go to the context line.
        auto *verwaltung = new Mitgliederverwaltung(zentralesWidget, context.get(), ausgewaehlterVerein.get());
        connect(verwaltung, &Mitgliederverwaltung::statusMessage, kontextzeile, &Kontextzeile::setzeStatus);
        verwaltung->show();
        verwaltung->activateWindow();
    });
}

void MainWindow::oeffneWettbewerbAnlegenDialog()
{
    log(QStringLiteral("Aufruf von Wettbewerb Anlegen"));
    // A competition belongs to a club: the choice offers no way around it.
    if (!ausgewaehlterVerein && !waehleVerein(false))
        return;
    // waehleVerein can return true with no club when the choice comes back empty.
    if (!ausgewaehlterVerein)
        return;
    runGuarded(this, [this] {
        // NEU opens the dialog for a new competition; a competition it reports as edited is opened
        // at once through oeffneWettbewerb.
        GrunddatenBearbeitenDialog dialog(this, NEU, context.get(), nullptr, nullptr, ausgewaehlterVerein.get());
        connect(&dialog, &GrunddatenBearbeitenDialog::wettbewerbWurdeBearbeitet, this, &MainWindow::oeffneWettbewerb);
        dialog.exec();
    });
}

void MainWindow::oeffneWettbewerbsSucheDialog()
{
    log(QStringLiteral("Aufruf von Wettbewerb Suchen"));
    // The search dialog is shown without waiting, and each chosen competition opens in its own
    // editor.
    auto *dialog = new WettbewerbsSucheDialog(this, context.get());
    connect(dialog, &WettbewerbsSucheDialog::wettbewerbAusgewaehlt, this, &MainWindow::oeffneWettbewerb);
    dialog->show();
    dialog->activateWindow();
}

void MainWindow::oeffneWettbewerb(Wettbewerb *wettbewerb)
{
    log(QStringLiteral("Aufruf von Wettbewerb Oeffnen"));
    runGuarded(this, [&] {
        // The editor works on a clone and is deleted when exec returns.
        std::unique_ptr<WettbewerbBearbeitenDialog> fenster(new WettbewerbBearbeitenDialog(
            this, context.get(), wettbewerb->clone(), keyboardManager.get(), ausgewaehlterVerein.get()));
        connect(fenster.get(), &WettbewerbBearbeitenDialog::statusMessage, kontextzeile, &Kontextzeile::setzeStatus);
        fenster->exec();
    });
}

void MainWindow::loescheWettbewerb()
{
    log(QStringLiteral("Aufruf von Wettbewerb Loeschen"));
    auto *dialog = new WettbewerbsSucheDialog(this, context.get());
    // qOverload picks the one-argument overload, so a chosen competition goes to the deletion
    // below, not to this slot again.
    connect(dialog, &WettbewerbsSucheDialog::wettbewerbAusgewaehlt, this,
            qOverload<Wettbewerb *>(&MainWindow::loescheWettbewerb));
    dialog->show();
    dialog->activateWindow();
}

void MainWindow::loescheWettbewerb(Wettbewerb *wettbewerb)
{
    const QString nummer = wettbewerb->hasNummer() ? wettbewerb->getNummer() : QString();
    const QString name = wettbewerb->hasName() ? wettbewerb->getName() : QString();
    const auto abgebrochen = [this] {
        DialogSeam::information(this, tr("Loeschung abgebrochen"), tr("Der Wettbewerb wird nicht geloescht."));
    };
    // Deletion passes three gates: this question, a written safety export, and a second question
    // after it. Any No or failure ends with the same cancel message.
    if (DialogSeam::question(this, tr("Wettbewerb wirklich loeschen?"),
                             tr("Moechten Sie den Wettbewerb mit der Nummer %1 und dem Namen %2 wirklich loeschen? "
                                "\n\n Falls Sie mit Ja antworten, werden die Wettbewerbsdaten zunaechst automatisch "
                                "exportiert. Danach werden sie unwiderbringlich geloescht! ")
                                 .arg(nummer, name))
        != QMessageBox::Yes) {
        abgebrochen();
        return;
    }
    // Without a written safety copy nothing is deleted.
    QVariant kopie;
    // This overload of runGuarded returns whether the call finished without an error.
    const bool exportiert = runGuarded(this, context.get(), kLocation, [&] {
        WettbewerbAlleineExportCallStrategy strategie(wettbewerb);
        kopie = ArchiveHelper::exportToFile(this, context.get(), &strategie);
    });
    if (!exportiert || !kopie.isValid()) {
        abgebrochen();
        return;
    }
    if (DialogSeam::question(this, tr("Bitte die exportierten Daten kontrollieren"),
                             tr("Eine Sicherheitskopie des zu loeschenden Wettbewerbs wurde exportiert.Sie koennen "
                                "diese jetzt auf Vollstaendigkeit pruefen.  Sie sollte aus einer zip-Datei bestehen, "
                                "die in einer csv-Datei die Wettbewerbsdaten, sowie saemtliche Bilder des Wettbewerbs "
                                "enthaelt.\n\nMoechten Sie mit dem Loeschen fortfahren?"))
        != QMessageBox::Yes) {
        abgebrochen();
        return;
    }
    const bool geloescht = runGuarded(this, context.get(), kLocation, [&] {
        // The deletion releases the copy it is given once every row is gone.
        std::unique_ptr<Wettbewerb> kopieDesWettbewerbs(wettbewerb->clone());
        WettbewerbHelper::loescheWettbewerb(context.get(), kopieDesWettbewerbs.get());
        // Reached only when the deletion returns; if it throws, the unique_ptr still owns the copy
        // and deletes it.
        kopieDesWettbewerbs.release();
    });
    if (geloescht)
        DialogSeam::information(this, tr("Loeschung erfolgreiche abgeschlossen"),
                                tr("Der Wettbewerb wurde erfolgreich geloescht."));
}

void MainWindow::oeffneBerechtigungsModusDialog()
{
    log(QStringLiteral("Aufruf von Oeffne Berechtigungs Modus Dialog"));
    auto *dialog = new BerechtigungsModusDialog(this, context.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A dialog that reports no binding is discarded without being shown.
    if (!dialog->istGebunden()) {
        dialog->deleteLater();
        return;
    }
    dialog->show();
    dialog->activateWindow();
}

void MainWindow::oeffneHilfeUeberDialog()
{
    log(QStringLiteral("Aufruf von Oeffne Hilfe Ueber Dialog"));
    auto *dialog = new HilfeUeberDialog(this, context.get());
    // Deleted when closed, so each call builds a fresh dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->activateWindow();
}

QString MainWindow::getTimeIntervalString(int numberOfSeconds)
{
    // Turns a number of seconds into readable text; the exports use it for their duration.
    return zeitspanneZuText(numberOfSeconds);
}

void MainWindow::showExceptionMessage(QString shortText, QString longText)
{
    // Logged before it is shown. The empty status clears the context line at once, and the menu
    // bar is made visible again.
    logShownError(context.get(), kLocation, shortText, longText);
    DialogSeam::critical(this, shortText, longText);
    kontextzeile->setzeStatus(QString());
    menuBar()->show();
}
