#include "DatumsFormat.h"

QString datumsFormat()
{
    return QStringLiteral("d.M.yyyy");
}
