#pragma once

#include <QString>

// The general error shown to the user: title and text complete and translated when thrown,
// with the log category, location and level of whoever raised it. Thrown by value.
class Exception
{
public:
    Exception(QString title, QString text);
    // Level 9.
    Exception(QString category, QString location, QString title, QString text);
    Exception(QString category, QString location, int level, QString title, QString text);

    virtual QString getCategory() const;
    virtual QString getLocation() const;
    virtual int getLevel() const;
    virtual QString getTitle() const;
    virtual QString getText() const;

private:
    QString title;
    QString text;
    QString category;
    QString location;
    int level;
};
