// The member strategy's own steps: the member numbers derived from the club's number, the
// club-internal number and the kind of membership; the code types of the code references; the
// phone numbers.
#include "ImportStrategies.h"

#include "AttributeData.h"
#include "DataImporter.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "ImportException.h"
#include "MitgliedsPruefer.h"
#include "MitgliedsnummernManager.h"

namespace importstrategies {

// "Telefonnummer falsch angegeben." or "Mobilfunknummer falsch angegeben." for a number of the
// tuple that does not follow the member administration's pattern.
void checkPhoneNumbers(DataTuple *tuple, const QString &location)
{
    // A cell that is absent or has no value is not checked. The phone number is tested before the
    // mobile number, so a line with both numbers wrong reports only the phone number.
    const QString category = QStringLiteral("ImportExport");
    AttributeData *telefon = tuple->getAttributeData(QStringLiteral("telefon"));
    // The message is the sentence naming the number followed by MitgliedsPruefer's help text for
    // the phone format.
    if (telefon && telefon->isValue() && !MitgliedsPruefer::pruefeTelefonnummernFormat(telefon->getValue().toString()))
        throw ImportException(category, location, ImportStrategy::tr("Telefonnummer falsch angegeben."),
                              ImportStrategy::tr("Die Telefonnummer %1 wurde falsch angegeben. ")
                                      .arg(telefon->getValue().toString()) +
                                  MitgliedsPruefer::getTelefonFormatFehlertext());
    AttributeData *mobil = tuple->getAttributeData(QStringLiteral("mobil"));
    // This works the same as the phone check, but ends with the help text for the mobile format.
    if (mobil && mobil->isValue() && !MitgliedsPruefer::pruefeTelefonnummernFormat(mobil->getValue().toString()))
        throw ImportException(category, location, ImportStrategy::tr("Mobilfunknummer falsch angegeben."),
                              ImportStrategy::tr("Die Mobilfunknummer %1 wurde falsch angegeben. ")
                                      .arg(mobil->getValue().toString()) +
                                  MitgliedsPruefer::getMobilFormatFehlertext());
}

} // namespace importstrategies

void MitgliedImportStrategy::checkAndConvertBeforeResolve(DatabaseContext *context, DataSet *, DataTuple *tuple,
                                                          ImportResult *)
{
    // There are two locations: fileLocation is used for the level-5 entry and exit lines, and
    // classLocation for the computed numbers and the phone errors.
    const QString category = QStringLiteral("ImportExport");
    const QString fileLocation = QStringLiteral("MitgliedImportStrategy.cpp");
    const QString classLocation = QStringLiteral("MitgliedImportStrategy");
    // The spec check runs before anything is derived, so a line it rejects is never given computed
    // numbers.
    spec().check(context, tuple);
    // The isLogged guard skips building the tuple's address text when level 5 is not logged.
    if (context->isLogged(category, fileLocation, 5))
        context->log(category, fileLocation, 5,
                     QStringLiteral("Calling MitgliedImportStrategy for tuple ") + DataTuple::addressText(tuple));

    AttributeData *nummer = tuple->getAttributeData(QStringLiteral("mitgliedsNummerImVerein"));
    AttributeData *art = tuple->getAttributeData(QStringLiteral("mitgliedsArt.name"));
    AttributeData *verein = tuple->getAttributeData(QStringLiteral("verein.vereinsNummerKomplett"));
    // The numbers are derived only when the club-internal number and the club number have values.
    // The membership-kind cell only has to exist, because its value is not tested before toString.
    if (nummer && art && verein && nummer->isValue() && verein->isValue()) {
        const QString v = verein->getValue().toString();
        const QString n = nummer->getValue().toString();
        const QString a = art->getValue().toString();
        // The same three inputs are passed twice: false gives mitgliedsNummerKomplett and true
        // gives mitgliedsNummerSchluessel. Both results are set on the tuple.
        const QString komplett = MitgliedsnummernManager::berechneMitgliedsnummer(v, n, a, false);
        if (context->isLogged(category, classLocation, 2))
            context->log(category, classLocation, 2,
                         QStringLiteral("Mitgliedsnummer ") + komplett + QStringLiteral(" berechnet."));
        tuple->setValue(QStringLiteral("mitgliedsNummerKomplett"), QVariant(komplett));
        const QString schluessel = MitgliedsnummernManager::berechneMitgliedsnummer(v, n, a, true);
        if (context->isLogged(category, classLocation, 2))
            context->log(category, classLocation, 2,
                         QStringLiteral("Mitgliedsnummer-Schluessel ") + schluessel + QStringLiteral(" berechnet."));
        tuple->setValue(QStringLiteral("mitgliedsNummerSchluessel"), QVariant(schluessel));
    }
    // The code types are filled whether or not the numbers were derived.
    DataImporter::fillCodeTypeName(tuple, QStringLiteral("mitgliedsArt"), QStringLiteral("Mitgliedsart"));
    DataImporter::fillCodeTypeName(tuple, QStringLiteral("jugend"), QStringLiteral("Jugend"));
    DataImporter::fillCodeTypeName(tuple, QStringLiteral("staat"), QStringLiteral("Staat"));
    // The phone numbers are checked last, after the spec check and the derived values, and errors
    // are reported under the class location.
    importstrategies::checkPhoneNumbers(tuple, classLocation);
    if (context->isLogged(category, fileLocation, 5))
        context->log(category, fileLocation, 5,
                     QStringLiteral("Finished MitgliedImportStrategy for tuple ") + DataTuple::addressText(tuple));
}
