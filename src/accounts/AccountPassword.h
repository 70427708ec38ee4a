#pragma once

// The password of an account statement never leaves the statement: not in its log text, not in
// the server's error message, and a password made up for an account is known to nobody.

#include <QString>

// What stands in the log for a password.
extern const QString kPasswordReplaced;

// A server message that quotes the statement (its text from the error on, at most 80 characters)
// with the password replaced: every whole occurrence of its escaped text, and whatever follows
// the text before it ("IDENTIFIED BY '", "PASSWORD('") unless that is already the replacement.
QString maskPassword(QString message, const QString &escapedPassword);

// 32 letters and digits from the system's secure generator.
QString randomPassword();
