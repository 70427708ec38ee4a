#pragma once

#include <QString>

namespace platform {

// A setting of the user's settings store (QSettings, organisation and application "Mirol"); the
// environment variable of the same meaning wins when it is set. fallback when neither has it.
QString setting(const char *environmentVariable, const QString &key, const QString &fallback);

// The file of the user's settings store, for messages that tell where a setting belongs.
QString settingsFile();

} // namespace platform
