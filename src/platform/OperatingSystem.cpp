#include "OperatingSystem.h"

#include <QSysInfo>

namespace platform {

// Read once per process: the system does not change under a running program, and every login
// would read /etc/os-release again.
QString operatingSystemType()
{
    static const QString type = QSysInfo::kernelType();
    return type;
}

QString operatingSystemVersion()
{
    static const QString version = QSysInfo::prettyProductName();
    return version;
}

} // namespace platform
