#include "AccountPassword.h"

#include <QRandomGenerator>

const QString kPasswordReplaced = QStringLiteral("password replaced");

namespace {

// How the server's syntax error ends the statement text it quotes: "... near '<text>' at line 1".
const QLatin1String kEndOfQuote("' at line ");

// The length of the password's text at the start of the quoted statement: all of it, or the part
// before the end of the quote when the server cut the statement off inside it; -1 for any other
// text.
qsizetype passwordLength(QStringView rest, QStringView password)
{
    qsizetype same = 0;
    while (same < rest.size() && same < password.size() && rest[same] == password[same])
        ++same;
    // An empty password is only the empty literal: its closing quote follows.
    if (same == password.size())
        return password.isEmpty() && !rest.startsWith(QLatin1Char('\'')) ? -1 : same;
    for (qsizetype cut = same; cut > 0; --cut)
        if (cut == rest.size() || rest.mid(cut).startsWith(kEndOfQuote))
            return cut;
    return -1;
}

} // namespace

QString maskPassword(QString message, const QString &escapedPassword)
{
    // The places where a quoted statement holds the password literal: after the two account
    // statements' texts, or at the very start of the quote.
    for (const QLatin1String before :
         {QLatin1String("IDENTIFIED BY '"), QLatin1String("PASSWORD('"), QLatin1String(" near ''")}) {
        qsizetype from = 0;
        qsizetype at;
        while ((at = message.indexOf(before, from)) >= 0) {
            const qsizetype start = at + before.size();
            const qsizetype length = passwordLength(QStringView(message).mid(start), escapedPassword);
            if (length >= 0) {
                message.replace(start, length, kPasswordReplaced);
                from = start + kPasswordReplaced.size();
            } else {
                from = start;
            }
        }
    }
    return message;
}

QString randomPassword()
{
    static const QLatin1String characters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString password;
    for (int i = 0; i < 32; ++i)
        password += QChar(characters[QRandomGenerator::system()->bounded(int(characters.size()))]);
    return password;
}
