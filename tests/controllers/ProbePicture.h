#pragma once

#include <QByteArray>

// The picture data picture_save_probe saves: `size` bytes, each of them `fill`, or for a fill of -1
// the byte values in turn (byte i is i % 256: some of them escaped, zero bytes among them).
inline QByteArray probePicture(qsizetype size, int fill)
{
    QByteArray bytes(size, char(fill));
    if (fill < 0)
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(i % 256);
    return bytes;
}
