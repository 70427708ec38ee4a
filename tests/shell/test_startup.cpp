// The start-up of the window program: its lines on standard output, the translation by locale,
// the exit code when the first login is cancelled, and what escapes the event loop.
#include "AddressSpaceLimit.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
