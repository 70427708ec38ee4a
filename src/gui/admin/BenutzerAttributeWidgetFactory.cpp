/*
 * Builds labels and line edits for user and connection forms through FormHelpers' erzeugeLabel and
 * erzeugeLineEdit. Each editor gets its character limit, and mandatory fields get the colour from
 * setzeFarbePflicht. Every method is static and returns a new widget for the caller to place.
 */
#include "BenutzerAttributeWidgetFactory.h"

#include "FormHelpers.h"

#include <QLabel>
#include <QLineEdit>

QLabel *BenutzerAttributeWidgetFactory::createBenutzernameLabel()
{
    return erzeugeLabel(tr("Benutzername"));
}

QLineEdit *BenutzerAttributeWidgetFactory::createBenutzernameEditor(bool editierbar)
{
    // The limit of 50 characters is passed to erzeugeLineEdit together with the editable flag.
    QLineEdit *edit = erzeugeLineEdit(editierbar, 50);
    setzeFarbePflicht(edit);
    return edit;
}

QLabel *BenutzerAttributeWidgetFactory::createDatenbankPasswordLabel()
{
    return erzeugeLabel(tr("Passwort"));
}

QLineEdit *BenutzerAttributeWidgetFactory::createPasswordEditor(bool editierbar, bool pflicht)
{
    // 20 characters; the mandatory colour depends on pflicht, so a form can offer the password as
    // optional.
    QLineEdit *edit = erzeugeLineEdit(editierbar, 20);
    edit->setEchoMode(QLineEdit::Password);
    if (pflicht)
        setzeFarbePflicht(edit);
    return edit;
}

QLabel *BenutzerAttributeWidgetFactory::createConnectionURLLabel()
{
    return erzeugeLabel(tr("Verbindungs-URL zur Datenbank"));
}

QLineEdit *BenutzerAttributeWidgetFactory::createBenutzernameSuchEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 50);
}

QLabel *BenutzerAttributeWidgetFactory::createPasswordLabel()
{
    return erzeugeLabel(tr("Passwort"));
}

QLabel *BenutzerAttributeWidgetFactory::createPasswordWiederholungLabel()
{
    return erzeugeLabel(tr("Passwort (Wiederholung)"));
}

QLineEdit *BenutzerAttributeWidgetFactory::createConnectionURLEditor(bool editierbar)
{
    QLineEdit *edit = erzeugeLineEdit(editierbar, 100);
    setzeFarbePflicht(edit);
    return edit;
}

QLabel *BenutzerAttributeWidgetFactory::createDatenbankNameLabel()
{
    return erzeugeLabel(tr("Name der Mirol-Datenbank"));
}

QLineEdit *BenutzerAttributeWidgetFactory::createDatenbankNameEditor(bool editierbar)
{
    // Reuses the user-name editor, so the database name gets the same 50-character limit and
    // mandatory colour.
    return createBenutzernameEditor(editierbar);
}

QLabel *BenutzerAttributeWidgetFactory::createAnmerkungenLabel()
{
    // Built directly instead of through erzeugeLabel; %1 is filled with "localhost".
    return new QLabel(tr("Anmerkungen: Die Verbindungs-URL lautet immer %1, wenn es sich um eine Verbindung auf den "
                         "eigenen Rechner handelt. Den Namen der Mirol-Datenbank koennen Sie bei der Voreinstellung "
                         "belassen, ausser Sie wissen einen Grund warum Sie dies nicht wollen.")
                          .arg(QStringLiteral("localhost")));
}
