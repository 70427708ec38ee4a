#pragma once

// What is stored for a picture now, read without its file: the data row the picture points at and
// the checksum the server computes over that row's file (CRC32(), which bilddatei::pruefsumme
// gives for the same bytes on the client). Bytes held in memory for that row with that checksum
// are the stored ones: one short statement tells it, where reading the file again would move
// megabytes. A time stamp and a length would not: a file of the same length saved within the
// same second has both.
//
//     const BildDatenStand stand = bilddatenstand::vonBild(ctx, bild->getId());
//     if (stand.zeigtAuf(gehalten->getId(), bilddatei::pruefsumme(gehalten->getDaten()))) ...

#include <QtGlobal>
#include <optional>

class StatementContext;

struct BildDatenStand
{
    // The data row; 0 when the picture points at none (or is gone).
    qlonglong bildDaten = 0;
    // That row exists.
    bool vorhanden = false;
    // The checksum of its file; none for a row without a file.
    std::optional<quint32> pruefsumme;

    // The picture points at this existing row, whose file has this checksum (none: no file).
    bool zeigtAuf(qlonglong zeile, std::optional<quint32> summe) const;
};

namespace bilddatenstand {

// By the picture: the row its reference names now.
BildDatenStand vonBild(StatementContext *ctx, qlonglong bildId);
// By the data row alone, for a picture that is not stored.
BildDatenStand vonDaten(StatementContext *ctx, qlonglong bildDatenId);

} // namespace bilddatenstand
