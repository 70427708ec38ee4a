#pragma once

// The user names and server URLs of the last three different connections whose context opened,
// kept in the user's settings store (value "OldConnections": user;url;user;url..., oldest first).
// Passwords and database names are never stored.

#include <QString>
#include <vector>

class DatenbankVerbindung;

namespace ConnectionHistory {

// The value's name in the settings store.
QString settingsKey();
// One new object per stored connection, oldest first; the caller owns them.
std::vector<DatenbankVerbindung *> loadConnections();
// Records the pair as the newest entry (an equal older entry moves up); at most three are kept.
// A pair holding ";" cannot be stored in the format and is not recorded.
void saveConnection(const QString &benutzername, const QString &connectionURL);

} // namespace ConnectionHistory
