/*
 * Looks a setting up in the environment first and then in the per-user QSettings store;
 * settingsFile opens that same store only to report its path.
 */
#include "Settings.h"

#include <QSettings>

QString platform::setting(const char *environmentVariable, const QString &key, const QString &fallback)
{
    // A variable that is set but empty still wins, giving an empty string.
    if (qEnvironmentVariableIsSet(environmentVariable))
        return qEnvironmentVariable(environmentVariable);
    QSettings settings(QStringLiteral("Mirol"), QStringLiteral("Mirol"));
    return settings.value(key, fallback).toString();
}

QString platform::settingsFile()
{
    return QSettings(QStringLiteral("Mirol"), QStringLiteral("Mirol")).fileName();
}
