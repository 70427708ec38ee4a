/*
 * Reads a char or varchar column's declared width from the program's data model and caps an
 * editor's own length limit by it.
 */
#include "ColumnWidth.h"

#include "DataModelDescription.h"

#include <QRegularExpression>
#include <algorithm>

int textColumnWidth(const QString &entity, const QString &attribute)
{
    const EntityDescription *e = programDataModel().getEntityByName(entity);
    const AttributeDescription *a = e ? e->getAttribute(attribute) : nullptr;
    if (!a)
        return -1;
    // "VARCHAR(40)" yields 40; any other type, such as "text", yields -1.
    static const QRegularExpression textType(QStringLiteral("^(?:var)?char\\((\\d+)\\)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = textType.match(a->getDbType().trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int editorLimit(int ownLimit, const QString &entity, const QString &attribute)
{
    const int width = textColumnWidth(entity, attribute);
    // A width of -1 or 0 leaves ownLimit as it is; ownLimit 100 with width 40 gives 40.
    return width > 0 ? std::min(ownLimit, width) : ownLimit;
}
