#pragma once

// Import files of many rows, made at test time, and the refusal they meet where memory is short.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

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

// The pattern of the import's refusal of `file` by its memory estimate, before a line is read: the
// need from the file's size beside what is left.
inline QString estimateRefusalPattern(const QString &file)
{
    return QStringLiteral("Die Datei ") + QRegularExpression::escape(file) +
           QStringLiteral(" ist zu gross fuer den verfuegbaren Arbeitsspeicher: Ihr Import braucht bis zu \\d+ MB "
                          "\\(\\d+ Byte\\), verfuegbar sind [^.]+\\.  Es wurde nichts importiert\\.  Schliessen Sie "
                          "andere Programme oder importieren Sie die Datei auf einem Rechner mit mehr "
                          "Arbeitsspeicher\\.");
}
