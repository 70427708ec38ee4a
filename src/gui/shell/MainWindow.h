#pragma once

// The program's one top-level window: it owns the current database context, runs the login loop
// (when it is built and from "&Neu Anmelden"), shows the context line, builds the menus for the
// logged-in user and carries out the menu actions.

#include "TemporaryFolder.h"

#include <QMainWindow>
#include <QMutex>
#include <QVariant>
#include <functional>

#include <QStringList>
#include <memory>

class Benutzer;
class DatabaseContext;
class ImportResult;
class ExportCallStrategy;
class KeyboardManager;
class Kontextzeile;
class QAction;
class Verein;
class Wettbewerb;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the window and runs the first login.
    MainWindow();
    ~MainWindow() override;

    // The first login was cancelled: the program ends at once with exit code 0.
    bool ersteAnmeldungAbgebrochen() const;
    DatabaseContext *getContext() const;
    Verein *getAusgewaehlterVerein() const;
    // Takes verein over (may be null) and shows it in the context line.
    void setzeAusgewaehlterVerein(Verein *verein);
    // The club choice: false when cancelled (nothing changes); else the chosen club, or none
    // ("&Keinen Verein auswaehlen", offered only when keinenErlaubt), becomes the context club.
    bool waehleVerein(bool keinenErlaubt);
    Kontextzeile *getKontextzeile() const;
    // The keypad manager of the current login (none before the first).
    KeyboardManager *getKeyboardManager() const;
    // The user check of the login; shows the refusal. True when the user may use the GUI.
    bool pruefeGuiAnmeldung(Benutzer *benutzer);

public slots:
    // The login loop: true after a successful login, false when the dialog was cancelled.
    bool meldeNeuAn();
    void importiere();
    void exportiereVerein();
    void exportiereVereinsMitglieder();
    void exportiereVereinsHierarchie();
    void exportiereVereinsHierarchieMitglieder();
    void exportiereFunktionstraegerAction();
    void exportiereFachlicheDaten();
    void exportiereTechnischeDaten();
    void exportiereDatenberechtigungen();
    void exportiereAlleDaten();
    void beenden();
    void oeffneMitgliederverwaltung();
    void legeVereinAn();
    void waehleVereinAus();
    void seheVereinAn();
    void bearbeiteVerein();
    void loescheVerein();
    // A new competition of the current club; stored, it opens in the competition window.
    void oeffneWettbewerbAnlegenDialog();
    void oeffneWettbewerbsSucheDialog();
    // Opens a copy of the competition in the competition window (the object stays the sender's);
    // a competition without exactly one judging session shows why it cannot be opened.
    void oeffneWettbewerb(Wettbewerb *wettbewerb);
    void loescheWettbewerb();
    // Asks, exports the competition as a safety copy, asks again and deletes it with everything
    // that hangs off it; without a written copy nothing is deleted. Works on a copy: the object
    // stays the caller's.
    void loescheWettbewerb(Wettbewerb *wettbewerb);
    void eigeneBerechtigungenAnsehen();
    void passwortAendern();
    void oeffneBenutzerVerwaltung();
    void oeffneBerechtigungsModusDialog();
    void oeffneLogSettingsAdminDialog();
    void oeffneLogViewDialog();
    void oeffneSessionAdminDialog();
    void oeffneHilfeUeberDialog();
    // A duration as "%1 Stunden, %2 Minuten, %3 Sekunden", "%1 Minuten, %2 Sekunden" or "%1 Sekunden".
    static QString getTimeIntervalString(int numberOfSeconds);

private slots:
    // The end of a failed stage: the box, the status cleared, the menu bar shown again.
    void showExceptionMessage(QString shortText, QString longText);
    // The second stage of an import: the file's meta lines and data-model version, then the import
    // thread, which takes the folder of an unpacked archive on (null for a plain file).
    void extractionFinished(std::shared_ptr<TemporaryFolder> folder, QString importFileName);
    // The last stage: the report; the thread's context and the result are deleted, the menu bar
    // shown again.
    void importFinished(DatabaseContext *context, ImportResult *importResult);

private:
    QWidget *baueZentralesWidget();
    void baueMenues(Benutzer *benutzer);
    std::unique_ptr<Benutzer> eigenerBenutzer();
    void log(const QString &text);
    // The club of a club-menu entry: chosen first when there is none (or always); logs the call
    // with the club's name, or without a club. True when there is one.
    bool vereinFuer(bool immerWaehlen, const QString &aufruf);
    // The club exports: the context club (chosen first when there is none), a CSV file, the export.
    using VereinsExport = void (*)(DatabaseContext *, Verein *, QString);
    void exportiereVereinsdaten(const QString &slot, VereinsExport exportiere);
    // The exports through a strategy: file or archive chosen by ArchiveHelper, the duration shown.
    void exportiereMitStrategie(ExportCallStrategy *strategie, const QStringList *filter);

    QWidget *zentralesWidget = nullptr;
    Kontextzeile *kontextzeile = nullptr;
    std::unique_ptr<DatabaseContext> context;
    std::unique_ptr<Verein> ausgewaehlterVerein;
    std::unique_ptr<KeyboardManager> keyboardManager;
    QMutex importMutex;
    // The file chosen for the import under way, as the refusals for the memory name it.
    QString importDatei;
    bool abgebrochen = false;
};
