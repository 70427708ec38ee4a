/*
 * Builds each menu action of the main window through one helper. The helper sets the text, an
 * optional shortcut and the status tip, and wires triggered() to a slot that the receiver names by
 * string. Menu texts and shortcuts go through tr. The status tips from createImportiereAction to
 * createBeendenAction stay fixed German strings; those from createOeffneMitgliederverwaltungAction
 * on are translated. The factory keeps no state between calls.
 */
#include "ActionFactory.h"

#include <QAction>
#include <QKeySequence>

// There are no members to set up: every create method works only from its arguments.
ActionFactory::ActionFactory() = default;

namespace {

// The status tips of the "&Datei" entries stay German in every language.
QAction *makeAction(QObject *parent, QObject *receiver, const QString &text, const QString &keys,
                   const QString &statusTip, const char *slot)
{
    // parent owns the action and deletes it along with itself, so the caller gets a raw pointer it
    // need not free.
    auto *action = new QAction(text, parent);
    // An empty key string means the action gets no shortcut at all.
    if (!keys.isEmpty())
        action->setShortcut(QKeySequence(keys));
    action->setStatusTip(statusTip);
    // This is a string-based connect, so the slot name is only checked at run time. A receiver
    // without that exact slot leaves the action doing nothing, and Qt only prints a warning.
    QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    return action;
}

} // namespace

QAction *ActionFactory::createImportiereAction(QObject *parent, QObject *receiver)
{
    // The shortcut goes through tr, and its second argument tells translators what the key is for,
    // so a translation may choose another key.
    return makeAction(parent, receiver, tr("Daten &importieren"), tr("Ctrl+I", "Tastenkombination importieren"),
                      QStringLiteral("Importiert Daten"), SLOT(importiere()));
}

QAction *ActionFactory::createExportiereVereinAction(QObject *parent, QObject *receiver)
{
    // This and the other export entries have no shortcut; the receiver needs a slot named
    // exportiereVerein().
    return makeAction(parent, receiver, tr("&Verein"), QString(),
                      QStringLiteral("Exportiert alle Daten zum aktiven Verein"), SLOT(exportiereVerein()));
}

QAction *ActionFactory::createExportiereVereinsMitgliederAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Mitglieder des Vereins"), QString(),
                      QStringLiteral("Exportiert die Daten zu allen Mitgliedern des aktiven Vereins"), SLOT(exportiereVereinsMitglieder()));
}

QAction *ActionFactory::createExportiereVereinsHierarchieAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("Vereinshierarchie"), QString(),
                      QStringLiteral("Exportiert alle Daten zum aktiven Verein und der Hierarchie darunter"), SLOT(exportiereVereinsHierarchie()));
}

QAction *ActionFactory::createExportiereVereinsHierarchieMitgliederAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("Mitglieder der Vereins&hierarchie"), QString(),
                      QStringLiteral("Exportiert die Daten zu allen Mitgliedern des aktiven Vereins sowie der Hierarchie darunter"), SLOT(exportiereVereinsHierarchieMitglieder()));
}

QAction *ActionFactory::createExportiereFunktionstraegerAction(QObject *parent, QObject *receiver)
{
    // The receiver's slot must be named exportiereFunktionstraegerAction(), suffix included,
    // because the string has to match exactly.
    return makeAction(parent, receiver, tr("Funktionstraeger"), QString(),
                      QStringLiteral("Exportiert die Daten zu den Funktionstraegern aller Vereine"), SLOT(exportiereFunktionstraegerAction()));
}

QAction *ActionFactory::createExportiereFachlicheDatenAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("Alle &fachlichen Daten"), QString(),
                      QStringLiteral("Exportiert alle fachlichen Daten"), SLOT(exportiereFachlicheDaten()));
}

QAction *ActionFactory::createExportiereTechnischeDatenAction(QObject *parent, QObject *receiver)
{
    // The status tip says the data permissions are left out; they have their own export action
    // below.
    return makeAction(parent, receiver, tr("Alle &technische Daten"), QString(),
                      QStringLiteral("Exportiert alle technischen Daten, ohne die Datenberechtigungen"), SLOT(exportiereTechnischeDaten()));
}

QAction *ActionFactory::createExportiereDatenberechtigungenAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("Datenberechtigungen"), QString(),
                      QStringLiteral("Exportiert alle Datenberechtigungen"), SLOT(exportiereDatenberechtigungen()));
}

QAction *ActionFactory::createExportiereAlleDatenAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Alle Daten"), QString(),
                      QStringLiteral("Exportiert alle Daten"), SLOT(exportiereAlleDaten()));
}

QAction *ActionFactory::createMeldeNeuAnAction(QObject *parent, QObject *receiver)
{
    // Like the export entries, this one has no shortcut and an untranslated status tip.
    return makeAction(parent, receiver, tr("&Neu Anmelden"), QString(),
                      QStringLiteral("Unter anderer Kennung neu anmelden"), SLOT(meldeNeuAn()));
}

QAction *ActionFactory::createBeendenAction(QObject *parent, QObject *receiver)
{
    // Ctrl+Q, like the other shortcuts here, is a translatable string. A translation that gives
    // two actions the same key makes them clash.
    return makeAction(parent, receiver, tr("&Beenden"), tr("Ctrl+Q", "Tastenkombination Programm beenden"),
                      QStringLiteral("Beendet Mirol"), SLOT(beenden()));
}

QAction *ActionFactory::createOeffneMitgliederverwaltungAction(QObject *parent, QObject *receiver)
{
    // From here on the status tips also go through tr, so they follow the program's language.
    return makeAction(parent, receiver, tr("&Mitgliederverwaltung"), tr("Ctrl+M", "Tastenkombination oeffnen Mitgliederverwaltung"),
                      tr("Oeffnet die Mitgliederverwaltung"), SLOT(oeffneMitgliederverwaltung()));
}

QAction *ActionFactory::createLegeVereinAnAction(QObject *parent, QObject *receiver)
{
    // Same text "A&nlegen" as the competition action further down; the two differ in status tip,
    // shortcut and slot.
    return makeAction(parent, receiver, tr("A&nlegen"), QString(),
                      tr("Legt einen neuen Verein an"), SLOT(legeVereinAn()));
}

QAction *ActionFactory::createWaehleVereinAusAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("Aus&waehlen"), QString(),
                      tr("Waehlt einen Verein aus und holt ihn in den Kontext"), SLOT(waehleVereinAus()));
}

QAction *ActionFactory::createSeheVereinAnAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Ansehen"), QString(),
                      tr("Oeffnet die Daten eines Vereins zum nur lesenden Betrachten"), SLOT(seheVereinAn()));
}

QAction *ActionFactory::createBearbeiteVereinAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Bearbeiten"), QString(),
                      tr("Oeffnet die Daten eines Vereins zum Aendern"), SLOT(bearbeiteVerein()));
}

QAction *ActionFactory::createLoescheVereinAction(QObject *parent, QObject *receiver)
{
    // Deleting a club has no shortcut, unlike deleting a competition, which gets Ctrl+W.
    return makeAction(parent, receiver, tr("&Loeschen"), QString(),
                      tr("Loescht einen Verein"), SLOT(loescheVerein()));
}

QAction *ActionFactory::createOeffneWettbewerbAnlegenDialogAction(QObject *parent, QObject *receiver)
{
    // Ctrl+N triggers the receiver's oeffneWettbewerbAnlegenDialog() slot.
    return makeAction(parent, receiver, tr("A&nlegen"), tr("Ctrl+N", "Tastenkombination neuer Wettbewerb"),
                      tr("Oeffnet einen neuen Wettbewerb"), SLOT(oeffneWettbewerbAnlegenDialog()));
}

QAction *ActionFactory::createOeffneWettbewerbsSucheDialogAction(QObject *parent, QObject *receiver)
{
    // Ctrl+O is tied to the competition search dialog.
    return makeAction(parent, receiver, tr("&Oeffnen"), tr("Ctrl+O", "Tastenkombination oeffnen Wettbewerb"),
                      tr("Oeffnet einen Wettbewerb"), SLOT(oeffneWettbewerbsSucheDialog()));
}

QAction *ActionFactory::createLoescheWettbewerbAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Loeschen"), tr("Ctrl+W", "Tastenkombination loeschen Wettbewerb"),
                      tr("Loescht einen Wettbewerb"), SLOT(loescheWettbewerb()));
}

QAction *ActionFactory::createEigeneBerechtigungenAnsehenAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("Eigene &Datenberechtigungen Ansehen"), QString(),
                      tr("Eigene Berechtigungen ansehen"), SLOT(eigeneBerechtigungenAnsehen()));
}

QAction *ActionFactory::createPasswortAendernAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Passwort Aendern"), QString(),
                      tr("Passwort Aendern"), SLOT(passwortAendern()));
}

QAction *ActionFactory::createOeffneBenutzerVerwaltungAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Benutzerverwaltung"), QString(),
                      tr("Oeffnet die Benutzerverwaltung."), SLOT(oeffneBenutzerVerwaltung()));
}

QAction *ActionFactory::createOeffneBerechtigungsModusDialogAction(QObject *parent, QObject *receiver)
{
    // One action covers both switching on and switching off, as its text and status tip say.
    return makeAction(parent, receiver, tr("&Datenberechtigungen ein/ausschalten"), QString(),
                      tr("Aktiviert bzw. deaktiviert die Berechtigungen."), SLOT(oeffneBerechtigungsModusDialog()));
}

QAction *ActionFactory::createOeffneLogSettingsAdminDialogAction(QObject *parent, QObject *receiver)
{
    // Here the status tip is a full sentence, unlike the short ones of the neighbouring log and
    // session entries.
    return makeAction(parent, receiver, tr("Log-&Einstellungen verwalten"), QString(),
                      tr("Hier kann verwaltet werden, was und wieviel an Log-Ausgabe geschrieben wird."), SLOT(oeffneLogSettingsAdminDialog()));
}

QAction *ActionFactory::createOeffneLogViewDialogAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Log-Meldungen ansehen"), QString(),
                      tr("Log-Meldungen ansehen"), SLOT(oeffneLogViewDialog()));
}

QAction *ActionFactory::createOeffneSessionAdminDialogAction(QObject *parent, QObject *receiver)
{
    return makeAction(parent, receiver, tr("&Sessions ansehen"), QString(),
                      tr("Sessions ansehen"), SLOT(oeffneSessionAdminDialog()));
}

QAction *ActionFactory::createOeffneHilfeUeberDialogAction(QObject *parent, QObject *receiver)
{
    // The last entry; like most entries after the club ones, it has no shortcut.
    return makeAction(parent, receiver, tr("&Ueber"), QString(),
                      tr("Informationen zur Programmversion"), SLOT(oeffneHilfeUeberDialog()));
}
