#include "LogText.h"

#include <QList>
#include <algorithm>

namespace logtext {

int characterCount(const QString &text)
{
    return int(text.toUcs4().size());
}

QString cut(const QString &text, int maxCharacters)
{
    if (text.isNull() || text.size() <= maxCharacters)
        return text;
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= maxCharacters)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), maxCharacters);
}

std::vector<QString> split(const QString &text, int pieceCharacters)
{
    const QList<uint> characters = text.toUcs4();
    std::vector<QString> pieces;
    for (qsizetype start = 0; start < characters.size(); start += pieceCharacters) {
        const qsizetype length = std::min<qsizetype>(pieceCharacters, characters.size() - start);
        pieces.push_back(QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData() + start), length));
    }
    return pieces;
}

} // namespace logtext
