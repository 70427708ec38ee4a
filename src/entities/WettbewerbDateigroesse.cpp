#include "WettbewerbDateigroesse.h"

#include <QRegularExpression>
#include <limits>

MaxDateigroesse maxDateigroesseAusText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {MaxDateigroesse::KeineGrenze, 0};
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4}) ?(kb|mb)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(trimmed);
    if (!match.hasMatch())
        return {MaxDateigroesse::Fehlerhaft, 0};
    const qint64 number = match.captured(1).toLongLong();
    const qint64 unit = match.captured(2).toLower() == QLatin1String("kb") ? 1024 : 1024000;
    const qint64 bytes = number * unit;
    if (bytes > std::numeric_limits<int>::max())
        return {MaxDateigroesse::ZuGross, 0};
    return {MaxDateigroesse::Gueltig, int(bytes)};
}
