/*
 * Extends Exception with a line number of the import file that counts only once it is given. The
 * constructors that take a line number mark it valid, and the others leave it invalid until
 * setLineNumber is called. hasLineNumber therefore tells a real line from the default zero.
 */
#include "ImportException.h"

#include <iostream>
#include <utility>

ImportException::ImportException(QString title, QString text) : Exception(std::move(title), std::move(text))
{
    std::cout << "constructor called." << std::endl;
}

ImportException::ImportException(QString title, QString text, int lineNumber)
    : Exception(std::move(title), std::move(text)), lineNumberValid(true), lineNumber(lineNumber)
{
}

ImportException::ImportException(QString category, QString location, QString title, QString text)
    : Exception(std::move(category), std::move(location), std::move(title), std::move(text))
{
}

ImportException::ImportException(QString category, QString location, QString title, QString text, int lineNumber)
    : Exception(std::move(category), std::move(location), std::move(title), std::move(text)), lineNumberValid(true),
      lineNumber(lineNumber)
{
}

ImportException::ImportException(QString category, QString location, int level, QString title, QString text,
                                 int lineNumber)
    : Exception(std::move(category), std::move(location), level, std::move(title), std::move(text)),
      lineNumberValid(true), lineNumber(lineNumber)
{
}

void ImportException::setLineNumber(int line)
{
    // Marks the number as given even when the error was thrown without one, so a caller that
    // learns the line later can still add it.
    lineNumber = line;
    lineNumberValid = true;
}

int ImportException::getLineNumber() const
{
    // Zero while hasLineNumber is false.
    return lineNumber;
}

bool ImportException::hasLineNumber() const
{
    return lineNumberValid;
}
