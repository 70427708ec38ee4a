#pragma once

#include "DatabaseContext.h"

#include <QString>

namespace archivelog {

inline const QString kCategory = QStringLiteral("Archive");
inline const QString kLocation = QStringLiteral("ArchiveHelper");

// The archive code also runs without a session (the fuzzer): then it logs nothing.
inline void log(DatabaseContext *ctx, int level, const QString &text, const QString &location = kLocation)
{
    if (ctx)
        ctx->log(kCategory, location, level, text);
}

} // namespace archivelog
