// The fuzz targets run without a database session: the archive code is handed no context, so its
// log has nowhere to go.
#include "ArchiveLog.h"

#include <cstdlib>

void archivelog::log(DatabaseContext *ctx, int, const QString &, const QString &)
{
    if (ctx)
        std::abort();
}
