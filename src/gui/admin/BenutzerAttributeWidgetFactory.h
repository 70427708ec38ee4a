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
    // At most 50 characters, without the mandatory colour: for search forms.
    static QLineEdit *createBenutzernameSuchEditor(bool editierbar);
    // The user dialog's password labels.
    static QLabel *createPasswordLabel();
    static QLabel *createPasswordWiederholungLabel();
    // The login form's password label.
    static QLabel *createDatenbankPasswordLabel();
    // At most 20 characters, echoed as dots; mandatory colour only when pflicht.
    static QLineEdit *createPasswordEditor(bool editierbar, bool pflicht);
    static QLabel *createConnectionURLLabel();
    // At most 100 characters, mandatory colour.
    static QLineEdit *createConnectionURLEditor(bool editierbar);
    // A connection form's database name.
    static QLabel *createDatenbankNameLabel();
    static QLineEdit *createDatenbankNameEditor(bool editierbar);
    // The note on the connection URL of the own machine (a plain label).
    static QLabel *createAnmerkungenLabel();
};
