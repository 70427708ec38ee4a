/*
 * Decides whether a looked-up user may use the GUI, returning a translated refusal either for an
 * unknown user or for one whose GUI flag is unset or false.
 */
#include "GuiAnmeldung.h"

#include "Benutzer.h"

#include <QCoreApplication>

std::optional<Exception> guiAnmeldungVerweigert(Benutzer *benutzer)
{
    // A null user stands for a login name with no Benutzer row.
    if (!benutzer)
        return Exception(
            QCoreApplication::translate("MainWindow", "Benutzer nicht registriert"),
            QCoreApplication::translate(
                "MainWindow",
                "Ein solcher Benutzer ist nicht registriert.  Bitte pruefen Sie, ob Sie sich mit dem richtigen, "
                "korrekt geschriebenen Benutzernamen angemeldet haben.\n\nFalls dies eine lokale Installation ist, "
                "koennen Sie sich ggf. als root-Benutzer (Administrator) anmelden und den gewuenschten Benutzer "
                "ueber das Administrationsmenu anlegen.  Falls Sie sich ueber das Netz bei einer zentralen "
                "Installation anmelden wollen, kontaktieren Sie bitte ggf. den dortigen Administrator."));
    // An unset flag is refused just like an explicit false. Both refusals are translated in the
    // "MainWindow" context and share that catalog.
    if (!benutzer->hasGuiBenutzer() || !benutzer->getGuiBenutzer())
        return Exception(QCoreApplication::translate("MainWindow", "Anmeldung nicht erlaubt"),
                         QCoreApplication::translate("MainWindow",
                                                     "Dieser Benutzer darf sich nicht an der GUI anmelden.  Eventuell "
                                                     "ist fuer ihn nur der Webzugriff freigeschaltet."));
    return std::nullopt;
}
