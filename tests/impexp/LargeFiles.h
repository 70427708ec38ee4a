#pragma once

// Import files of many rows, made at test time.

#include <QByteArray>

// The three meta lines, a code-type schema and `rows` lines "Daten;CodeType;<prefix><i>": about
// 20 bytes a row, each its own new code type.
inline QByteArray codeTypeLines(int rows, const QByteArray &prefix)
{
    QByteArray bytes = "DatenmodellVersion;1.37\nGeneratorVersion;0.8\nGeschriebenAm;01.02.2026 10:00:00\n"
                       "Schema;CodeType;name\n";
    bytes.reserve(bytes.size() + qsizetype(rows) * (prefix.size() + 24));
    for (int i = 0; i < rows; ++i)
        bytes.append("Daten;CodeType;").append(prefix).append(QByteArray::number(i)).append('\n');
    return bytes;
}
