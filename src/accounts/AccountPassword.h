#pragma once

// The password of an account statement never leaves the statement: not in its log text, not in
// the server's error message, and a password made up for an account is known to nobody.

#include <QString>

// What stands in the log for a password.
extern const QString kPasswordReplaced;

// A server message with the password replaced where the server quotes the statement (its text
// from the error on, at most 80 characters): the password literal after "IDENTIFIED BY '" or
// "PASSWORD('", or at the start of the quote, also when the quote ends inside it. The rest of the
// message stays as the server wrote it, so a short password is not revealed by what it replaced.
QString maskPassword(QString message, const QString &escapedPassword);

// 32 letters and digits from the system's secure generator.
QString randomPassword();
