// The start-up of the window program: its lines on standard output, the translation by locale,
// the exit code when the first login is cancelled, what escapes the event loop, and the exit while
// a picture worker still connects.
#include "AddressSpaceLimit.h"
#include "HaltenderProxy.h"
#include "TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

struct ProbeResult
{
    int exitCode;
    QString out;
};

// Runs the start-up in the build folder (where "translations" lies) under the given locale, its
// address space bounded when addressSpace is not 0.
ProbeResult probe(const QString &mode, const QString &locale, qint64 addressSpace = 0)
{
    QTemporaryDir settings;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PROBE_MODE"), mode);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QStringLiteral(MIROL_BUILD_DIR));
    startBounded(process, QStringLiteral(MIROL_STARTUP_PROBE), {}, addressSpace);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

TEST(StartUp, LinesInOrderAndExitZeroWhenTheFirstLoginIsCancelled)
{
    struct Case { const char *locale; const char *lines; };
    const Case cases[] = {
        {"de_DE.UTF-8", "Starte Version für Window.\nLocale is de_DE\nStelle Sprache auf Deutsch ein\n"
                        "Success of loading locale: 1\n"},
        {"de_AT.UTF-8", "Starte Version für Window.\nLocale is de_AT\nStelle Sprache auf Deutsch ein\n"
                        "Success of loading locale: 1\n"},
        {"en_US.UTF-8", "Starte Version für Window.\nLocale is en_US\nStelle Sprache auf Englisch ein\n"
                        "Success of loading locale: 1\n"},
    };
    for (const Case &c : cases) {
        const ProbeResult result = probe(QStringLiteral("cancel"), QString::fromLatin1(c.locale));
        EXPECT_EQ(result.exitCode, 0) << c.locale;
        EXPECT_EQ(result.out, QString::fromUtf8(c.lines)) << c.locale;
    }
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(MIROL_BUILD_DIR "/screenshots/login_dialog.png")));
}

TEST(StartUp, WhatEscapesTheEventLoopEndsWithMinusOne)
{
    const ProbeResult result = probe(QStringLiteral("throw"), QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(result.exitCode, 255);
    EXPECT_TRUE(result.out.endsWith(QStringLiteral("Catched PersistenceException.  Reason: Titel; description: Text\n")))
        << result.out.toStdString();
}

// An allocation that fails in a handler costs the handler's work, not the program: one box says so
// and the program goes on (the login dialog is still there to be cancelled).
TEST(StartUp, AnAllocationThatFailsInAHandlerIsOneBoxAndTheProgramGoesOn)
{
    const ProbeResult result = probe(QStringLiteral("allocate"), QStringLiteral("de_DE.UTF-8"), qint64(4) << 30);
    EXPECT_EQ(result.exitCode, 0) << result.out.toStdString();
    EXPECT_TRUE(result.out.endsWith(QStringLiteral(
        "box Zu wenig Arbeitsspeicher\nDer Arbeitsspeicher reichte nicht aus, um eine Aktion abzuschliessen; sie wurde "
        "abgebrochen.  Schliessen Sie andere Programme, bevor Sie sie wiederholen.\n")))
        << result.out.toStdString();
    EXPECT_FALSE(result.out.contains(QStringLiteral("allocated")));
}

namespace {

// Reads the process's output up to and including the line `expected`; false when the process ends
// or stays silent for a minute before it.
bool awaitLine(QProcess &process, const char *expected, QString &out)
{
    for (;;) {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine());
            out += line;
            if (line == QLatin1String(expected) + QLatin1Char('\n'))
                return true;
        }
        if (!process.waitForReadyRead(60000))
            return false;
    }
}

// An application user of its own, with the data privileges of a GUI user; gone with the object.
struct GuiUser
{
    GuiUser()
        : root(TestDatabase::connectRoot())
        , name("exit" + std::to_string(::getpid()))
    {
        drop();
        for (const char *host : {"localhost", "127.0.0.1"}) {
            root->query("CREATE USER " + account(host) + " IDENTIFIED BY 'pw'").execute();
            root->query("GRANT SELECT, INSERT, UPDATE, DELETE ON mdb.* TO " + account(host)).execute();
        }
        root->query("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('" + name + "', TRUE)").execute();
    }
    ~GuiUser() { drop(); }

    std::string account(const char *host) const { return "'mdb_" + name + "'@'" + host + "'"; }
    void drop()
    {
        for (const char *host : {"localhost", "127.0.0.1"})
            root->query("DROP USER IF EXISTS " + account(host)).execute();
        root->query("DELETE FROM Benutzer WHERE benutzername = '" + name + "'").execute();
    }
    qlonglong connections()
    {
        return qlonglong(root->query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE USER = 'mdb_" + name
                                     + "'")
                             .store()[0][0]);
    }

    std::unique_ptr<mysqlpp::Connection> root;
    const std::string name;
};

} // namespace

// The window's exit while a closed picture cache's worker still hangs in its connect (the
// server's greeting stalls): the program waits a second for it. Should it still hang, the process
// ends with the window's exit code without running what exit runs (statics the worker could
// meet), well before the connect's own time limit; a worker whose connect returns in that second
// ends first, and the program ends as usual. No connection of the user stays either way.
TEST(StartUp, TheExitWaitsASecondForAPictureWorkerStillConnecting)
{
    GuiUser user;
    for (const bool antwortet : {false, true}) {
        SCOPED_TRACE(antwortet ? "the server answers 300 ms after the close" : "the server never answers");
        HaltenderProxy proxy;
        QTemporaryDir settings;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PROBE_MODE"), QStringLiteral("worker"));
        environment.insert(QStringLiteral("PROBE_URL"), QStringLiteral("127.0.0.1:%1").arg(proxy.port()));
        environment.insert(QStringLiteral("PROBE_USER"), QString::fromStdString(user.name));
        environment.insert(QStringLiteral("PROBE_PASSWORD"), QStringLiteral("pw"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QStringLiteral(MIROL_BUILD_DIR));
        process.start(QStringLiteral(MIROL_STARTUP_PROBE), QStringList());
        QString out;
        ASSERT_TRUE(awaitLine(process, "angemeldet", out)) << out.toStdString();
        proxy.halteNeue();
        process.write("\n");
        ASSERT_TRUE(awaitLine(process, "vorbereitet", out)) << out.toStdString();
        for (int i = 0; i < 600 && proxy.gehalten() == 0; ++i)
            QThread::msleep(20);
        ASSERT_EQ(proxy.gehalten(), 1u);
        process.write("\n");
        ASSERT_TRUE(awaitLine(process, "geschlossen", out)) << out.toStdString();
        QElapsedTimer seitDemSchliessen;
        seitDemSchliessen.start();
        if (antwortet) {
            QThread::msleep(300);
            proxy.gibFrei();
        }
        ASSERT_TRUE(process.waitForFinished(60000));
        const qint64 ms = seitDemSchliessen.elapsed();
        out += QString::fromUtf8(process.readAllStandardOutput());
        std::printf("exit %lld ms after the close\n", ms);
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 7);
        EXPECT_EQ(out.endsWith(QStringLiteral("atexit\n")), antwortet) << out.toStdString();
        if (!antwortet) {
            // The worker's connect gives up after five seconds: the exit did not wait for that.
            EXPECT_LT(ms, 4000);
        }
        for (int i = 0; i < 500 && user.connections() != 0; ++i)
            QThread::msleep(20);
        EXPECT_EQ(user.connections(), 0);
    }
}
