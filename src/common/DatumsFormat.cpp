#include "DatumsFormat.h"

QString datumsFormat()
{
    return QStringLiteral("d.M.yyyy");
}

QString zeitstempelFormat()
{
    return QStringLiteral("dd.MM.yyyy hh:mm:ss");
}
