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
