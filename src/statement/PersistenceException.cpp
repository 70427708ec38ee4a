/*
 * Holds title and text for errors of the database layer and builds the standard database error
 * around the client library's message.
 */
#include "PersistenceException.h"

#include <QObject>
#include <utility>

PersistenceException::PersistenceException(QString title, QString text)
    : title(std::move(title)), text(std::move(text))
{
}

QString PersistenceException::getTitle() const
{
    return title;
}

QString PersistenceException::getText() const
{
    return text;
}

PersistenceException databaseError(const QString &libraryError)
{
    // Only the fixed wording is translated; the library's text goes in unchanged between the two
    // parts.
    return PersistenceException(QObject::tr("Interner Datenbankfehler"),
                                QObject::tr("Es ist ein interner Datenbankfehler aufgetreten: \n\n") + libraryError
                                    + QObject::tr("\n\nBitte kontaktieren Sie den Administrator."));
}

PersistenceException databaseError(const char *libraryError)
{
    // A null message becomes an empty one, so the standard wording still appears.
    return databaseError(QString::fromUtf8(libraryError ? libraryError : ""));
}
