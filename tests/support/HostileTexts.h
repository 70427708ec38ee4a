#pragma once

#include <QString>
#include <vector>

// Texts that would change a statement if a literal let them: quotes, backslashes (also trailing),
// NUL, CR/LF, Ctrl-Z, LIKE wildcards, umlauts and 4-byte UTF-8, and two classic injections.
inline std::vector<QString> hostileTexts()
{
    return {
        QStringLiteral("a\"b\\c'd\\"),
        QStringLiteral("trailing\\"),
        QString(QStringLiteral("nul")) + QChar(0) + QStringLiteral("end"),
        QStringLiteral("line\r\nbreak"),
        QStringLiteral("ctrl\x1az"),
        QStringLiteral("100% _sure_"),
        QStringLiteral("Grüße aus Österreich"),
        QStringLiteral("emoji 😀 𝄞"),
        QStringLiteral("\"; DELETE FROM Verein; --"),
        QStringLiteral("' OR '1'='1"),
    };
}
