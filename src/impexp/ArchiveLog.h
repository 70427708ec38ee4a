#pragma once

#include <QString>

class DatabaseContext;

namespace archivelog {

inline const QString kCategory = QStringLiteral("Archive");
inline const QString kLocation = QStringLiteral("ArchiveHelper");

// To the context's event log under "Archive". The archive code also runs without a session (the
// fuzz targets): a null context logs nothing.
void log(DatabaseContext *ctx, int level, const QString &text, const QString &location = kLocation);

} // namespace archivelog
