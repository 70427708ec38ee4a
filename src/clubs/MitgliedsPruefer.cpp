/*
 * Answers yes-or-no questions on a member's numbers and a person's phone fields, and gives the
 * translated title and text for each failed check. The uniqueness check runs an unfiltered exact
 * lookup through MitgliedController and compares the returned rows once more in memory. The length
 * check takes its limit from MitgliedsnummernManager. Both phone checks use one anchored pattern,
 * compiled once per thread.
 */
#include "MitgliedsPruefer.h"

#include "DatabaseContext.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliedsnummernManager.h"
#include "Owned.h"
#include "Person.h"

#include <QRegularExpression>
#include <vector>

using controllers::own;

namespace {

// Example: "+43-512-123456" matches, but "+43-512" does not, because at least two hyphen groups
// must follow the "+"; spaces, brackets or a missing "+" fail too.
const QString kTelefonMuster = QStringLiteral("\\+[0-9]+\\-[0-9]+(\\-[0-9]+)+");

// Another member than this one holds the value in the attribute: an exact, unfiltered lookup,
// and the stored text compared exactly once more (no collation may call two numbers equal).
bool vonAnderemBelegt(DatabaseContext *ctx, const Mitglied *mitglied, const char *attribut, int row,
                      const QString &wert)
{
    bool belegt = false;
    for (const auto &m : own(MitgliedController().findExact(ctx, {{QString::fromLatin1(attribut), wert}}))) {
        // A member without id is not stored yet, so every matching row counts as another member's.
        const bool selbst = mitglied->hasId() && m->getId() == mitglied->getId();
        if (!selbst && m->attributeValue(row).toString() == wert)
            belegt = true;
    }
    return belegt;
}

bool telefonFeldGueltig(bool gesetzt, const QString &wert)
{
    return !gesetzt || wert.isEmpty() || MitgliedsPruefer::pruefeTelefonnummernFormat(wert);
}

} // namespace

bool MitgliedsPruefer::pruefeMitgliedsnummerAusgefuellt(const Mitglied *mitglied)
{
    return mitglied->hasMitgliedsNummerImVerein();
}

bool MitgliedsPruefer::pruefeMitgliedsnummerEindeutig(DatabaseContext *ctx, const Mitglied *mitglied)
{
    // The full number is looked up first; when another member already holds it, the key number is
    // not looked up at all.
    if (mitglied->hasMitgliedsNummerKomplett()
        && vonAnderemBelegt(ctx, mitglied, "mitgliedsNummerKomplett", Mitglied::Row::mitgliedsNummerKomplett,
                            mitglied->getMitgliedsNummerKomplett()))
        return false;
    return !mitglied->hasMitgliedsNummerSchluessel()
           || !vonAnderemBelegt(ctx, mitglied, "mitgliedsNummerSchluessel", Mitglied::Row::mitgliedsNummerSchluessel,
                                mitglied->getMitgliedsNummerSchluessel());
}

bool MitgliedsPruefer::pruefeNummernLaenge(const Mitglied *mitglied)
{
    // One limit serves both numbers: the narrower of the two columns, so a number within it fits
    // either column.
    const int maximum = MitgliedsnummernManager::maximaleNummernLaenge();
    const bool komplettPasst =
        !mitglied->hasMitgliedsNummerKomplett() || mitglied->getMitgliedsNummerKomplett().size() <= maximum;
    const bool schluesselPasst =
        !mitglied->hasMitgliedsNummerSchluessel() || mitglied->getMitgliedsNummerSchluessel().size() <= maximum;
    return komplettPasst && schluesselPasst;
}

bool MitgliedsPruefer::pruefeTelefonnummer(const Person *person)
{
    // The text is read only when the field is set; an unset field passes an empty text, and
    // telefonFeldGueltig never tests it against the pattern.
    return telefonFeldGueltig(person->hasTelefon(), person->hasTelefon() ? person->getTelefon() : QString());
}

bool MitgliedsPruefer::pruefeMobilnummer(const Person *person)
{
    return telefonFeldGueltig(person->hasMobil(), person->hasMobil() ? person->getMobil() : QString());
}

bool MitgliedsPruefer::pruefeTelefonnummernFormat(const QString &nummer)
{
    // One per thread (the import calls it on its worker for every line), compiled once: the whole
    // text must match, as a validator on the pattern accepts it.
    thread_local const QRegularExpression expression(QRegularExpression::anchoredPattern(kTelefonMuster));
    // Because the pattern is anchored at both ends, any extra leading or trailing character makes
    // hasMatch false.
    return expression.match(nummer).hasMatch();
}

QString MitgliedsPruefer::getMussfeldFehlertitel()
{
    return tr("Mussfeld nicht ausgefüllt");
}

QString MitgliedsPruefer::getMussfeldFehlertext()
{
    return tr("Das Feld Mitgliedsnummer muss immer ausgefüllt werden.");
}

QString MitgliedsPruefer::getMitgliedsnummerVorhandenFehlertitel()
{
    return tr("Mitgliedsnummer bereits vorhanden");
}

QString MitgliedsPruefer::getMitgliedsnummerVorhandenFehlertext()
{
    // The adjacent literals join into one source text, with the line breaks and two spaces. That
    // joined text is what a translation must match.
    return tr("Die Mitgliedsnummer, die Sie gerade vergeben wollen, gibt es bereits in der Datenbank.\n\n  Bitte "
              "vergeben Sie eine andere Mitgliedsnummer.");
}

QString MitgliedsPruefer::getTelefonFormatFehlertitel()
{
    return tr("Format der Telefonnummer");
}

QString MitgliedsPruefer::getTelefonFormatFehlertext()
{
    return tr("Die Telefonnummer muss nach dem Muster +43-512-123456 aufgebaut sein");
}

QString MitgliedsPruefer::getMobilFormatFehlertitel()
{
    return tr("Format der Mobilfunknummer");
}

QString MitgliedsPruefer::getMobilFormatFehlertext()
{
    return tr("Die Mobilfunknummer muss nach dem Muster +43-676-123456 aufgebaut sein");
}

QString MitgliedsPruefer::getMitgliedsnummerZuLangFehlertitel()
{
    return tr("Mitgliedsnummer zu lang");
}

QString MitgliedsPruefer::getNummerZuLangFehlertext()
{
    return tr("Die gesamte Nummer darf hoechstens 20 Zeichen lang sein.");
}
