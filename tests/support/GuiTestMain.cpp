// The main of every window test: a QApplication on the offscreen platform, the settings store
// moved to a folder of the test's own (the user's earlier connections stay untouched), the local
// "root" password taken from the real store first.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Read through the file's own path: the store's usual lookup would fix the settings folder
    // for the whole process before it is moved.
    if (!qEnvironmentVariableIsSet("MIROL_ROOT_PASSWORD")) {
        QSettings store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                            QStringLiteral("/Mirol/Mirol.conf"),
                        QSettings::IniFormat);
        qputenv("MIROL_ROOT_PASSWORD", store.value(QStringLiteral("CommandLine/rootPassword")).toString().toUtf8());
    }
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
