#pragma once

// The main window's import from its menu as the window tests, the window probe and the window
// benchmark drive it (after the login of rootAnmeldung).

#include "GuiTestSupport.h"
#include "MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

inline QAction *importAction(MainWindow &window)
{
    for (QAction *menu : window.menuBar()->actions())
        for (QAction *action : menu->menu()->actions())
            if (action->text() == QLatin1String("Daten &importieren"))
                return action;
    return nullptr;
}
