#pragma once

// Labels and editors of a user's attributes and of a connection's fields, so that every form
// shows a user name or password with the same text, limit and colour.

#include <QObject>

class QLabel;
class QLineEdit;

class BenutzerAttributeWidgetFactory : public QObject
{
    Q_OBJECT
public:
    static QLabel *createBenutzernameLabel();
    // At most 50 characters, mandatory colour (grey when read-only).
    static QLineEdit *createBenutzernameEditor(bool editierbar);
    // The login form's password label.
    static QLabel *createDatenbankPasswordLabel();
    // At most 20 characters, echoed as dots; mandatory colour only when pflicht.
    static QLineEdit *createPasswordEditor(bool editierbar, bool pflicht);
    static QLabel *createConnectionURLLabel();
};
