#include "OperatingSystem.h"

#include <QSysInfo>

namespace platform {

QString operatingSystemType()
{
    return QSysInfo::kernelType();
}

QString operatingSystemVersion()
{
    return QSysInfo::prettyProductName();
}

} // namespace platform
