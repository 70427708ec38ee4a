/*
 * Declares one create method per menu entry. Each takes the QObject parent that will own the new
 * action and the receiver whose slot it triggers, and returns the action ready to be added to a
 * menu.
 */
#pragma once

// Makes the actions of the main window's menus: text, shortcut, status tip and the connection
// of triggered() to the receiver's slot. Decides nothing about menus, order or rights.

#include <QObject>

// Only a forward declaration: callers that use the returned action must include <QAction>
// themselves.
class QAction;

// Being a QObject with Q_OBJECT gives the class its own tr() context, under which every text in
// ActionFactory.cpp is translated.
class ActionFactory : public QObject
{
    Q_OBJECT
public:
    // The factory has no parent and no state, so an instance on the stack serves as well as a kept
    // one.
    ActionFactory();

    // The methods are not static but read no members, so any instance gives the same actions. Each
    // call makes a new QAction, so calling twice yields two separate actions.
    QAction *createImportiereAction(QObject *parent, QObject *receiver);
    QAction *createExportiereVereinAction(QObject *parent, QObject *receiver);
    QAction *createExportiereVereinsMitgliederAction(QObject *parent, QObject *receiver);
    QAction *createExportiereVereinsHierarchieAction(QObject *parent, QObject *receiver);
    QAction *createExportiereVereinsHierarchieMitgliederAction(QObject *parent, QObject *receiver);
    QAction *createExportiereFunktionstraegerAction(QObject *parent, QObject *receiver);
    QAction *createExportiereFachlicheDatenAction(QObject *parent, QObject *receiver);
    QAction *createExportiereTechnischeDatenAction(QObject *parent, QObject *receiver);
    QAction *createExportiereDatenberechtigungenAction(QObject *parent, QObject *receiver);
    QAction *createExportiereAlleDatenAction(QObject *parent, QObject *receiver);
    QAction *createMeldeNeuAnAction(QObject *parent, QObject *receiver);
    // Beenden and Importiere are the only entries of the file menu that have shortcuts (Ctrl+Q,
    // Ctrl+I).
    QAction *createBeendenAction(QObject *parent, QObject *receiver);
    QAction *createOeffneMitgliederverwaltungAction(QObject *parent, QObject *receiver);
    QAction *createLegeVereinAnAction(QObject *parent, QObject *receiver);
    QAction *createWaehleVereinAusAction(QObject *parent, QObject *receiver);
    QAction *createSeheVereinAnAction(QObject *parent, QObject *receiver);
    QAction *createBearbeiteVereinAction(QObject *parent, QObject *receiver);
    QAction *createLoescheVereinAction(QObject *parent, QObject *receiver);
    QAction *createOeffneWettbewerbAnlegenDialogAction(QObject *parent, QObject *receiver);
    QAction *createOeffneWettbewerbsSucheDialogAction(QObject *parent, QObject *receiver);
    QAction *createLoescheWettbewerbAction(QObject *parent, QObject *receiver);
    QAction *createEigeneBerechtigungenAnsehenAction(QObject *parent, QObject *receiver);
    QAction *createPasswortAendernAction(QObject *parent, QObject *receiver);
    QAction *createOeffneBenutzerVerwaltungAction(QObject *parent, QObject *receiver);
    QAction *createOeffneBerechtigungsModusDialogAction(QObject *parent, QObject *receiver);
    QAction *createOeffneLogSettingsAdminDialogAction(QObject *parent, QObject *receiver);
    QAction *createOeffneLogViewDialogAction(QObject *parent, QObject *receiver);
    QAction *createOeffneSessionAdminDialogAction(QObject *parent, QObject *receiver);
    QAction *createOeffneHilfeUeberDialogAction(QObject *parent, QObject *receiver);
};
