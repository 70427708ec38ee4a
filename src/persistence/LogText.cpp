#include "LogText.h"

namespace logtext {

namespace {

// Counted and cut on the text itself, never on a copy: every statement passes here, and Qt makes
// the copy of QString::toUcs4 without checking its allocation (a write through null when the heap
// is out). Where the character after the one at `at` begins: a surrogate pair is one character.
qsizetype nextCharacter(const QString &text, qsizetype at)
{
    return at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate() ? at + 2
                                                                                                     : at + 1;
}

// Where the character `characters` characters after the one at `at` begins (the end at most).
qsizetype advance(const QString &text, qsizetype at, qsizetype characters)
{
    for (; characters > 0 && at < text.size(); --characters)
        at = nextCharacter(text, at);
    return at;
}

} // namespace

int characterCount(const QString &text)
{
    int count = 0;
    for (qsizetype at = 0; at < text.size(); at = nextCharacter(text, at))
        ++count;
    return count;
}

QString cut(const QString &text, int maxCharacters)
{
    if (text.isNull() || text.size() <= maxCharacters)
        return text;
    return text.left(advance(text, 0, maxCharacters));
}

std::vector<QString> split(const QString &text, int pieceCharacters)
{
    std::vector<QString> pieces;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = advance(text, start, pieceCharacters);
        pieces.push_back(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

} // namespace logtext
