/*
 * Decides, per table, which attributes become export columns and which file a BLOB value is
 * written to. The base strategy drops the technical columns of every table and the stored password
 * of Benutzer. The picture data strategy builds the file name from the row's nummer and dateiname.
 * The member extract strategy narrows the base columns further to its fixed list.
 */
#include "ExportStrategy.h"

#include "DataTuple.h"

QString fileNameComponent(QString name)
{
    // Replaces characters in place, so "a/b:c" becomes "a_b_c".
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return name;
}

bool PersistentExportStrategy::exportAttribute(QString entityDBName, QString attributeDBName)
{
    // These three are dropped for every table, so the member extract writes no "id" column even
    // though its kept list names it.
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
    AttributeData *dateinameCell = row->getAttributeData(QStringLiteral("dateiname"));
    AttributeData *nummerCell = row->getAttributeData(QStringLiteral("nummer"));
    // Any other table or attribute, a missing cell, or a cell without a value gives the fixed name
    // "InternalError".
    if (row->getEntityDBName() != QLatin1String("BildDaten") || attributeDBName != QLatin1String("daten")
        || !dateinameCell || !nummerCell || !dateinameCell->isValue() || !nummerCell->isValue())
        return QStringLiteral("InternalError");
    // Only the last component of the stored name: the file stays in the export's directory.
    QString dateiname = dateinameCell->getValue().toString();
    // lastIndexOf gives -1 when neither separator occurs, so mid(0) keeps the whole name. For
    // example, nummer 12 with "C:\fotos\a.jpg" gives "12_a.jpg".
    const qsizetype slash = std::max(dateiname.lastIndexOf(QLatin1Char('/')), dateiname.lastIndexOf(QLatin1Char('\\')));
    return fileNameComponent(nummerCell->getValue().toString() + QLatin1Char('_') + dateiname.mid(slash + 1));
}

const QStringList &MitgliedsauszugExportStrategy::behalteneAttribute()
{
    // Built on the first call and shared afterwards.
    static const QStringList names = {
        QStringLiteral("id"),
        QStringLiteral("verein"),
        QStringLiteral("mitgliedsArt"),
        QStringLiteral("mitgliedsNummerImVerein"),
        QStringLiteral("mitgliedsNummerKomplett"),
        QStringLiteral("jugend"),
        QStringLiteral("datumEintritt"),
        QStringLiteral("datumAustritt"),
        QStringLiteral("anrede"),
        QStringLiteral("titel"),
        QStringLiteral("vorname"),
        QStringLiteral("nachname"),
    };
    return names;
}

bool MitgliedsauszugExportStrategy::exportAttribute(QString entityDBName, QString attributeDBName)
{
    return PersistentExportStrategy::exportAttribute(entityDBName, attributeDBName)
           && behalteneAttribute().contains(attributeDBName);
}
