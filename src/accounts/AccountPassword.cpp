#include "AccountPassword.h"

#include <QRandomGenerator>

const QString kPasswordReplaced = QStringLiteral("password replaced");

QString maskPassword(QString message, const QString &escapedPassword)
{
    if (!escapedPassword.isEmpty())
        message.replace(escapedPassword, kPasswordReplaced);
    // A quote cut off inside the password.
    for (const QLatin1String before : {QLatin1String("IDENTIFIED BY '"), QLatin1String("PASSWORD('")}) {
        const qsizetype at = message.indexOf(before);
        if (at < 0)
            continue;
        const qsizetype start = at + before.size();
        if (!QStringView(message).mid(start).startsWith(kPasswordReplaced))
            message = message.left(start) + kPasswordReplaced;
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
