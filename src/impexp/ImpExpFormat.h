#pragma once

#include <QString>

// The fixed words of the import/export file; every comparison with them is exact.
class ImpExpFormat
{
public:
    QString getSeparator() const { return QStringLiteral(";"); }
    QString getCommentPrefix() const { return QStringLiteral("#"); }
    QString getSchemaKeyword() const { return QStringLiteral("Schema"); }
    QString getDataKeyword() const { return QStringLiteral("Daten"); }
    QString getDataModelVersionKeyword() const { return QStringLiteral("DatenmodellVersion"); }
    QString getGeneratorVersionKeyword() const { return QStringLiteral("GeneratorVersion"); }
    QString getWrittenAtKeyword() const { return QStringLiteral("GeschriebenAm"); }
};
