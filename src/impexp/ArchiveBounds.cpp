/*
 * Works out how much an unpacking into targetDir may write: the largest picture the server's
 * max_allowed_packet setting allows, the free space on targetDir's file system less a reserve, and
 * that file system's block size. csv keeps its unbounded default. The result is logged at level 4
 * and returned.
 */
#include "ArchiveHelper.h"

#include "ArchiveLog.h"
#include "BildDatenControllerSave.h"
#include "DatabaseContext.h"
#include "MySQLSettingController.h"

#include <QStorageInfo>
#include <algorithm>

// Apart from the unpacking itself, which runs without a session (the fuzz target).
ArchiveHelper::UnpackBounds ArchiveHelper::unpackBounds(DatabaseContext *ctx, const QDir &targetDir)
{
    UnpackBounds bounds;
    bounds.picture =
        largestStoredPicture(MySQLSettingController::getSetting(ctx, QStringLiteral("max_allowed_packet")));
    const QStorageInfo storage(targetDir.absolutePath());
    // On a 100 GiB disk a twentieth is 5 GiB, so the 1 GiB cap applies; on an 8 GiB disk the
    // reserve is 8 GiB / 20, about 410 MiB.
    const qint64 reserve = std::min<qint64>(storage.bytesTotal() / 20, qint64(1) << 30);
    // Clamped at zero: a disk fuller than the reserve gives a bound of 0, and the first entry is
    // refused.
    bounds.disk = std::max<qint64>(storage.bytesAvailable() - reserve, 0);
    // At least 1, so that blocksOf never divides by zero when no block size is reported.
    bounds.block = std::max(storage.blockSize(), 1);
    archivelog::log(ctx, 4,
                    QStringLiteral("Unpacking bounds: ") + QString::number(bounds.picture)
                        + QStringLiteral(" bytes per picture, ") + QString::number(bounds.disk)
                        + QStringLiteral(" bytes in all, in blocks of ") + QString::number(bounds.block));
    return bounds;
}
