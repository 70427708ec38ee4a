/*
 * Finds the test server from the environment: its folder, the port written in that folder, and the
 * root password. Opens a root connection to the server with utf8mb4.
 */
#include "TestDatabase.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

QString TestDatabase::dir()
{
    return qEnvironmentVariable("MIROL_TEST_DB_DIR");
}

unsigned TestDatabase::port()
{
    QFile f(dir() + QStringLiteral("/port"));
    // No readable port file gives 0; text that is not a number also gives 0 through toUInt.
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(f.readAll()).trimmed().toUInt();
}

QString TestDatabase::rootPassword()
{
    // A set variable wins even when it is empty.
    if (qEnvironmentVariableIsSet("MIROL_ROOT_PASSWORD"))
        return qEnvironmentVariable("MIROL_ROOT_PASSWORD");
    QSettings settings(QStringLiteral("Mirol"), QStringLiteral("Mirol"));
    return settings.value(QStringLiteral("CommandLine/rootPassword")).toString();
}

std::unique_ptr<mysqlpp::Connection> TestDatabase::connectRoot(const char *db)
{
    auto c = std::make_unique<mysqlpp::Connection>(true);
    c->set_option(new mysqlpp::SetCharsetNameOption("utf8mb4"));
    // An empty name passes null, so no database is selected.
    c->connect(*db ? db : nullptr, "127.0.0.1", "root", rootPassword().toUtf8().constData(), port());
    return c;
}
