#pragma once

#include <QString>
#include <vector>

// Texts of the log tables are counted in characters (code points), as the server counts them.
namespace logtext {

// The first maxCharacters characters of text; a surrogate pair is never split.
QString cut(const QString &text, int maxCharacters);
// Pieces of at most pieceCharacters characters each, in order.
std::vector<QString> split(const QString &text, int pieceCharacters);
int characterCount(const QString &text);

} // namespace logtext
