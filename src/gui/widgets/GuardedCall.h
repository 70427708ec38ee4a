#pragma once

// The one place that turns the program's three exception kinds into a message box: a slot hands
// its work to runGuarded and writes no try/catch of its own. Everything else passes on (the
// application's notify() reports it).

#include "Exception.h"
#include "FormHelpers.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"

#include <QString>
#include <utility>

class DatabaseContext;
class QWidget;

// Logs an error shown to the user: "Short: " + title + "; Long: " + text, category "Fehlermeldung".
void logShownError(DatabaseContext *context, const QString &location, const QString &title, const QString &text);

// Runs work; a caught exception is shown (title and text, one Ok button) on parent. True when
// the work ran through.
template <class Work>
bool runGuarded(QWidget *parent, Work &&work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const PersistenceException &e) {
        zeigePersistenceException(parent, e);
    } catch (const NoSuchPrivilegeException &e) {
        zeigeNoSuchPrivilegeException(parent, e);
    } catch (const Exception &e) {
        zeigeException(parent, e);
    }
    return false;
}

// The same, and the shown error is logged through context first (where a window logs what it shows).
template <class Work>
bool runGuarded(QWidget *parent, DatabaseContext *context, const QString &location, Work &&work)
{
    return runGuarded(parent, [&] {
        try {
            std::forward<Work>(work)();
        } catch (const PersistenceException &e) {
            logShownError(context, location, e.getTitle(), e.getText());
            throw;
        } catch (const NoSuchPrivilegeException &e) {
            logShownError(context, location, e.getTitle(), e.getText());
            throw;
        } catch (const Exception &e) {
            logShownError(context, location, e.getTitle(), e.getText());
            throw;
        }
    });
}
