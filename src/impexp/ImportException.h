#pragma once

#include "Exception.h"

// The error of an import: an Exception with the line of the import file it concerns, when one is
// given. Thrown by value, caught by reference; a copy keeps the line.
class ImportException : public Exception
{
public:
    // Level 0, no category or location; prints "constructor called." on standard output.
    ImportException(QString title, QString text);
    ImportException(QString title, QString text, int lineNumber);
    // Level 9.
    ImportException(QString category, QString location, QString title, QString text);
    ImportException(QString category, QString location, QString title, QString text, int lineNumber);
    ImportException(QString category, QString location, int level, QString title, QString text, int lineNumber);

    virtual void setLineNumber(int line);
    virtual int getLineNumber() const;
    virtual bool hasLineNumber() const;

private:
    bool lineNumberValid = false;
    int lineNumber = 0;
};
