#pragma once

// What BildDatenController::save sends in one statement, for those who must know beforehand
// whether a picture will be stored (the import, while it unpacks and reads picture files).

#include <QtGlobal>

// The largest picture data, counted as escapedLength counts them, that the save stores under the
// server's max_allowed_packet, whatever the row's other columns hold within their widths. 0 when
// not even an empty picture fits.
qint64 largestStoredPicture(qint64 maxAllowedPacket);
