// The juror strategies' own steps: an external juror's phone numbers; a jury assignment names the
// juror its kind asks for, and no juror of the other kind.
#include "ImportStrategies.h"

#include "AttributeData.h"
#include "DataTuple.h"
#include "ImportException.h"

namespace importstrategies {
void checkPhoneNumbers(DataTuple *tuple, const QString &location);
}

void ExternerJurorImportStrategy::checkAndConvertBeforeResolve(DatabaseContext *context, DataSet *, DataTuple *tuple,
                                                               ImportResult *)
{
    spec().check(context, tuple);
    importstrategies::checkPhoneNumbers(tuple, QStringLiteral("ExternerJurorImportStrategy"));
}

void JuriertBeiImportStrategy::checkAndConvertBeforeResolve(DatabaseContext *context, DataSet *, DataTuple *tuple,
                                                            ImportResult *)
{
    spec().check(context, tuple);
    AttributeData *art = tuple->getAttributeData(QStringLiteral("art.name"));
    if (!art || !art->isValue())
        return;
    const QString kind = art->getValue().toString();
    QString required;
    QString other;
    if (kind == QLatin1String("EXTERNER_JUROR")) {
        required = QStringLiteral("externerJuror");
        other = QStringLiteral("mitglied");
    } else if (kind == QLatin1String("MITGLIED")) {
        required = QStringLiteral("mitglied");
        other = QStringLiteral("externerJuror");
    } else {
        return;
    }
    checkMandatoryReference(tuple, required);
    // A line of one kind that also names a juror of the other would import a juror who is not
    // the one its kind says.
    const QString prefix = other + QLatin1Char('.');
    for (const QString &key : tuple->getPathKeys()) {
        AttributeData *cell = tuple->getAttributeData(key);
        if (key.startsWith(prefix) && cell->isValue())
            throw ImportException(QStringLiteral("ImportExport"), QStringLiteral("JuriertBeiImportStrategy"),
                                  ImportStrategy::tr("Verweis nicht erlaubt"),
                                  ImportStrategy::tr("Im Datensatz in Zeile %1 der Tabelle JuriertBei ist der Verweis %2 angegeben, der "
                                     "zur Art %3 nicht passt.")
                                      .arg(QString::number(tuple->getLineNumber()), other, kind));
    }
}
