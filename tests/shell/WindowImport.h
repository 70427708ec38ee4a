#pragma once

// The main window's import from its menu as the window tests, the window probe and the window
// benchmark drive it: the login as "root" on the test server and the menu entry.

#include "GuiTestSupport.h"
#include "MainWindow.h"
#include "TestDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// The step of a ModalScript that fills the login dialog for "root" on the test server.
inline ModalScript::Step rootLogin()
{
    return [](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("benutzername"))->setText(QStringLiteral("root"));
        dialog->findChild<QComboBox *>(QStringLiteral("connectionURL"))
            ->setEditText(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
        dialog->findChild<QLineEdit *>(QStringLiteral("password"))->setText(TestDatabase::rootPassword());
        dialog->findChild<QPushButton *>(QStringLiteral("anmelden"))->click();
    };
}

inline QAction *importAction(MainWindow &window)
{
    for (QAction *menu : window.menuBar()->actions())
        for (QAction *action : menu->menu()->actions())
            if (action->text() == QLatin1String("Daten &importieren"))
                return action;
    return nullptr;
}
