// The club strategy's own steps: the full club number from the parent's and the local number,
// the code type of the country.
#include "ImportStrategies.h"

#include "AttributeData.h"
#include "DataImporter.h"
#include "DataTuple.h"
#include "DatabaseContext.h"

// Runs the spec's check on the tuple first, then derives the full club number and fills the
// country's code type; the level-5 log lines frame the call and are built only when that level is
// logged.
void VereinImportStrategy::checkAndConvertBeforeResolve(DatabaseContext *context, DataSet *, DataTuple *tuple,
                                                        ImportResult *)
{
    const QString category = QStringLiteral("ImportExport");
    const QString location = QStringLiteral("VereinImportStrategy");
    spec().check(context, tuple);
    if (context->isLogged(category, location, 5))
        context->log(category, location, 5,
                     QStringLiteral("Calling VereinImportStrategy for tuple ") + DataTuple::addressText(tuple));
    AttributeData *lokal = tuple->getAttributeData(QStringLiteral("vereinsNummerLokal"));
    AttributeData *dachverband = tuple->getAttributeData(QStringLiteral("dachverband.vereinsNummerKomplett"));
    // Only when both attributes exist and hold a value: the parent's full number followed by the
    // local one, so "12" and "034" give "12034". Otherwise vereinsNummerKomplett keeps what the
    // tuple brought.
    if (lokal && dachverband && lokal->isValue() && dachverband->isValue()) {
        const QString komplett = dachverband->getValue().toString() + lokal->getValue().toString();
        tuple->setValue(QStringLiteral("vereinsNummerKomplett"), QVariant(komplett));
        if (context->isLogged(category, location, 2))
            context->log(category, location, 2,
                         QStringLiteral("vereinsNummerKomplett ") + komplett + QStringLiteral(" berechnet."));
    }
    // Runs whether or not a number was derived.
    DataImporter::fillCodeTypeName(tuple, QStringLiteral("staat"), QStringLiteral("Staat"));
    if (context->isLogged(category, location, 5))
        context->log(category, location, 5,
                     QStringLiteral("Finished VereinImportStrategy for tuple ") + DataTuple::addressText(tuple));
}
