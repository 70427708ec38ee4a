#pragma once

#include <QString>

// An error of the database layer: a failed statement, a wrong data model, a faulty permission
// row. Thrown by value; unrelated to Exception and NoSuchPrivilegeException.
class PersistenceException
{
public:
    PersistenceException(QString title, QString text);

    virtual QString getTitle() const;
    virtual QString getText() const;

private:
    QString title;
    QString text;
};

// The database error every statement runner throws after it reported the failed statement:
// "Interner Datenbankfehler" with the client library's error text inside the standard message.
PersistenceException databaseError(const QString &libraryError);
PersistenceException databaseError(const char *libraryError);
