#pragma once

// Where the three source files of WertungsHelper log and throw from: one category, one location.

#include "DatabaseContext.h"

#include <QString>

namespace wertungshelper {

inline const QString kKategorie = QStringLiteral("Wertung");
inline const QString kOrt = QStringLiteral("WertungsHelper");

inline void log(DatabaseContext *ctx, int level, const QString &text)
{
    ctx->log(kKategorie, kOrt, level, text);
}

} // namespace wertungshelper
