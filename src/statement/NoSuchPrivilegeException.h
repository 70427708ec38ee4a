#pragma once

#include <QString>

// A refused data permission. Thrown by value; unrelated to the other two exception classes.
class NoSuchPrivilegeException
{
public:
    NoSuchPrivilegeException(QString title, QString text);

    virtual QString getTitle() const;
    virtual QString getText() const;

private:
    QString title;
    QString text;
};
