#include "ExportStrategy.h"

#include "DataTuple.h"

namespace {

QString cellText(DataTuple *row, const QString &pathKey)
{
    AttributeData *cell = row->getAttributeData(pathKey);
    return cell ? cell->getValue().toString() : QString();
}

} // namespace

bool PersistentExportStrategy::exportAttribute(QString entityDBName, QString attributeDBName)
{
    if (attributeDBName == QLatin1String("id") || attributeDBName == QLatin1String("create_tist")
        || attributeDBName == QLatin1String("mut_tist"))
        return false;
    return !(entityDBName == QLatin1String("Benutzer") && attributeDBName == QLatin1String("password"));
}

QString PersistentExportStrategy::getBlobFileName(DataTuple *row, QString attributeDBName)
{
    return QString();
}

QString BildDatenExportStrategy::getBlobFileName(DataTuple *row, QString attributeDBName)
{
    if (row->getEntityDBName() != QLatin1String("BildDaten") || attributeDBName != QLatin1String("daten"))
        return QStringLiteral("InternalError");
    QString dateiname = cellText(row, QStringLiteral("dateiname"));
    const qsizetype slash = std::max(dateiname.lastIndexOf(QLatin1Char('/')), dateiname.lastIndexOf(QLatin1Char('\\')));
    dateiname = dateiname.mid(slash + 1);
    QString name = cellText(row, QStringLiteral("nummer")) + QLatin1Char('_') + dateiname;
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return name;
}
