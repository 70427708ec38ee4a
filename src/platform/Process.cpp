/*
 * On Unix only, puts the system zone file into TZ, unless TZ is already set or that file is
 * missing.
 */
#include "Process.h"

#include <QFile>
#include <QtGlobal>
#include <ctime>

void platform::initialiseProcess()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsSet("TZ") && QFile::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
        // tzset makes the C library take up the new TZ at once.
        tzset();
    }
#endif
}
