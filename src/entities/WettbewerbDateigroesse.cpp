#include "WettbewerbDateigroesse.h"

#include <QRegularExpression>
#include <limits>

MaxDateigroesse maxDateigroesseAusText(const QString &text)
{
    if (text.isEmpty())
        return {MaxDateigroesse::KeineGrenze, 0};
    // The whole text, not a part of it ("$" alone would also take a text with a line end).
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,4}) ?(kb|mb)")),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {MaxDateigroesse::Fehlerhaft, 0};
    // \d also matches digits of other scripts, which toLongLong does not read: such a text is
    // refused rather than taken as a limit of 0 bytes.
    bool ok = false;
    const qint64 number = match.captured(1).toLongLong(&ok);
    if (!ok)
        return {MaxDateigroesse::Fehlerhaft, 0};
    const qint64 unit = match.captured(2).toLower() == QLatin1String("kb") ? 1024 : 1024000;
    const qint64 bytes = number * unit;
    if (bytes > std::numeric_limits<int>::max())
        return {MaxDateigroesse::ZuGross, 0};
    return {MaxDateigroesse::Gueltig, int(bytes)};
}
