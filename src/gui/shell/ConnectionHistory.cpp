/*
 * Keeps the recent-connection list as one semicolon-joined text in the user's settings.
 * loadConnections turns each user/URL pair into a new DatenbankVerbindung. saveConnection reloads
 * that list, rebuilds it with the new pair last, and writes it back.
 */
#include "ConnectionHistory.h"

#include "DatenbankVerbindung.h"

#include <QSettings>
#include <QStringList>
#include <memory>

namespace {

QSettings openStore()
{
    // Organization and application name are both "Mirol", so every call opens the same store.
    return QSettings(QStringLiteral("Mirol"), QStringLiteral("Mirol"));
}

} // namespace

QString ConnectionHistory::settingsKey()
{
    return QStringLiteral("OldConnections");
}

std::vector<DatenbankVerbindung *> ConnectionHistory::loadConnections()
{
    std::vector<DatenbankVerbindung *> connections;
    const QVariant value = openStore().value(settingsKey());
    if (!value.isValid())
        return connections;
    // Fields are paired in order: "a;u1;b;u2" gives two connections, while in "a;u1;b" the odd
    // last field has no URL and is dropped.
    const QStringList fields = value.toString().split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        auto *connection = new DatenbankVerbindung();
        connection->setBenutzername(fields[i]);
        connection->setConnectionURL(fields[i + 1]);
        connections.push_back(connection);
    }
    return connections;
}

void ConnectionHistory::saveConnection(const QString &benutzername, const QString &connectionURL)
{
    if (benutzername.contains(QLatin1Char(';')) || connectionURL.contains(QLatin1Char(';')))
        return;
    std::vector<std::pair<QString, QString>> entries;
    for (DatenbankVerbindung *stored : loadConnections()) {
        // Each loaded object is deleted at the end of its iteration; only its two texts are kept.
        std::unique_ptr<DatenbankVerbindung> owned(stored);
        const QString user = owned->getBenutzername();
        const QString url = owned->getConnectionURL();
        if (user != benutzername || url != connectionURL)
            entries.emplace_back(user, url);
    }
    entries.emplace_back(benutzername, connectionURL);
    // Only the newest three survive: stored A, B, C with a new D keeps B, C, D, while saving B
    // instead gives A, C, B.
    const size_t first = entries.size() > 3 ? entries.size() - 3 : 0;
    QStringList fields;
    for (size_t i = first; i < entries.size(); ++i)
        fields << entries[i].first << entries[i].second;
    openStore().setValue(settingsKey(), fields.join(QLatin1Char(';')));
}
