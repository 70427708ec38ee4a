/*
 * Passes archive log lines to the context; without a context they are dropped.
 */
#include "ArchiveLog.h"

#include "DatabaseContext.h"

void archivelog::log(DatabaseContext *ctx, int level, const QString &text, const QString &location)
{
    if (ctx)
        ctx->log(kCategory, location, level, text);
}
