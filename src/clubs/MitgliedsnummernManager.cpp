/*
 * Builds a member's full and key numbers from its club's full number, its club-internal number and
 * the name of its kind of membership. It also rewrites the numbers of a whole club tree after a
 * club's number changed. The per-member functions add two reads: the membership kind from the code
 * manager and the club by id. The tree walk sets and saves each sub-club's full number before
 * descending into it, then recomputes and saves the members of each club, all under one
 * transaction guard.
 */
#include "MitgliedsnummernManager.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "ColumnWidth.h"
#include "ControllerSupport.h"
#include "DatabaseContext.h"
#include "Exception.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliedsPruefer.h"
#include "Owned.h"
#include "TransactionGuard.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinsNummernManager.h"

#include <QObject>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

// The one kind name that puts its letter in front of the internal number instead of after it; it
// also selects the letter "N".
const QString kNichtmitglied = QStringLiteral("Nichtmitglied");

// Both numbers of a member need its club; a member whose club is missing gets none.
QString mitVerein(DatabaseContext *ctx, const Mitglied *mitglied, bool schluessel)
{
    const std::optional<QString> vereinsNummer = MitgliedsnummernManager::vereinsNummerDesMitglieds(ctx, mitglied);
    // An empty optional means the club lookup found no row or several. A member without any club
    // gets an empty club number instead and is not refused here.
    if (!vereinsNummer)
        throw Exception(QStringLiteral("Mitglied"), QStringLiteral("MitgliedsnummernManager"),
                        QObject::tr("Verein nicht vorhanden"),
                        QObject::tr("Den Verein mit der Id %1, dem das Mitglied angehoert, gibt es nicht.  Ohne ihn "
                                    "werden die Mitgliedsnummern nicht berechnet.")
                            .arg(mitglied->getVerein()));
    return MitgliedsnummernManager::berechneMitgliedsnummerFuerMitglied(ctx, mitglied, *vereinsNummer, schluessel);
}

void pruefeLaenge(const QString &nummer, int maximum, const QString &titel)
{
    // The length counts the QString's UTF-16 code units. Member and club numbers share the same
    // text and differ only in the title.
    if (nummer.size() > maximum)
        throw Exception(QStringLiteral("Mitglied"), QStringLiteral("MitgliedsnummernManager"), titel,
                        MitgliedsPruefer::getNummerZuLangFehlertext());
}

void aktualisiere(DatabaseContext *ctx, Verein *verein, std::set<qlonglong> &gesehen)
{
    // A club without id has no rows below it to look up. A club whose id is already in gesehen was
    // reached a second time, possibly through a cycle, and returning here keeps the recursion
    // finite.
    if (!verein->hasId() || !gesehen.insert(verein->getId()).second)
        return;
    // The prefix comes from the object, not from the database, so the number the caller just set
    // is used; a null number gives an empty prefix.
    const QString vereinsNummer = verein->hasVereinsNummerKomplett() ? verein->getVereinsNummerKomplett() : QString();

    VereinController vereinController;
    const Owned<Verein> untervereine =
        own(vereinController.findExact(ctx, {{QStringLiteral("dachverband"), verein->getId()}}));
    std::printf("%zu Untervereine gefunden.\n", untervereine.size());
    for (Verein *unterverein : raw(untervereine)) {
        // The superior's number is the one just set on the object above.
        const QString neu = VereinsNummernManager::haengeLokaleNummerAn(unterverein, vereinsNummer);
        pruefeLaenge(neu, VereinsNummernManager::maximaleNummernLaenge(),
                     VereinsNummernManager::getVereinsnummerZuLangFehlertitel());
        // The number is set on the object before the recursive call, so the sub-club's own
        // sub-clubs and members build on this new number.
        unterverein->setVereinsNummerKomplett(neu);
        vereinController.save(ctx, unterverein);
        aktualisiere(ctx, unterverein, gesehen);
    }

    MitgliedController mitgliedController;
    const Owned<Mitglied> mitglieder =
        own(mitgliedController.findExact(ctx, {{QStringLiteral("verein"), verein->getId()}}));
    const int maximum = MitgliedsnummernManager::maximaleNummernLaenge();
    for (Mitglied *mitglied : raw(mitglieder)) {
        const QString komplett =
            MitgliedsnummernManager::berechneMitgliedsnummerFuerMitglied(ctx, mitglied, vereinsNummer, false);
        const QString schluessel =
            MitgliedsnummernManager::berechneMitgliedsnummerFuerMitglied(ctx, mitglied, vereinsNummer, true);
        // Both numbers are checked before either is set, so a number that is too long throws while
        // the member is still unchanged and unsaved.
        pruefeLaenge(komplett, maximum, MitgliedsPruefer::getMitgliedsnummerZuLangFehlertitel());
        pruefeLaenge(schluessel, maximum, MitgliedsPruefer::getMitgliedsnummerZuLangFehlertitel());
        mitglied->setMitgliedsNummerKomplett(komplett);
        mitglied->setMitgliedsNummerSchluessel(schluessel);
        mitgliedController.save(ctx, mitglied);
    }
}

} // namespace

QString MitgliedsnummernManager::kuerzelFuerMitgliedsart(const QString &mitgliedsArtName)
{
    // The comparisons are exact: "club" or "Club " gets no letter.
    if (mitgliedsArtName == QLatin1String("Club"))
        return QStringLiteral("C");
    if (mitgliedsArtName == QLatin1String("Landesverband"))
        return QStringLiteral("L");
    if (mitgliedsArtName == kNichtmitglied)
        return QStringLiteral("N");
    return QString();
}

QString MitgliedsnummernManager::berechneMitgliedsnummer(const QString &vereinsNummer, const QString &nummerImVerein,
                                                         const QString &mitgliedsArtName, bool schluessel)
{
    // Example with club number "AT01" and internal number "17": the key is "AT0117" for every
    // kind. The full number is "AT0117C" for Club, "AT0117L" for Landesverband, "AT01N17" for
    // Nichtmitglied, and "AT0117" for any kind without a letter.
    if (schluessel)
        return vereinsNummer + nummerImVerein;
    const QString kuerzel = kuerzelFuerMitgliedsart(mitgliedsArtName);
    if (mitgliedsArtName == kNichtmitglied)
        return vereinsNummer + kuerzel + nummerImVerein;
    return vereinsNummer + nummerImVerein + kuerzel;
}

QString MitgliedsnummernManager::berechneMitgliedsnummerFuerMitglied(DatabaseContext *ctx, const Mitglied *mitglied,
                                                                     const QString &vereinsNummer, bool schluessel)
{
    QString artName;
    if (mitglied->hasMitgliedsArt()) {
        // The returned code value is held in a unique_ptr and deleted on return. An id with no
        // code value, or a code value without a name, leaves the name empty, so the full number
        // gets no letter.
        std::unique_ptr<CodeValue> art(ctx->getCodeManager()->getCodeValueById(mitglied->getMitgliedsArt()));
        if (art && art->hasName())
            artName = art->getName();
    }
    const QString nummerImVerein =
        mitglied->hasMitgliedsNummerImVerein() ? mitglied->getMitgliedsNummerImVerein() : QString();
    return berechneMitgliedsnummer(vereinsNummer, nummerImVerein, artName, schluessel);
}

std::optional<QString> MitgliedsnummernManager::vereinsNummerDesMitglieds(DatabaseContext *ctx,
                                                                         const Mitglied *mitglied)
{
    // Returns an empty text, not an empty optional: a member without club still gets numbers,
    // built from its internal number and letter alone.
    if (!mitglied->hasVerein())
        return QString();
    const Owned<Verein> vereine = own(VereinController().findExact(ctx, controllers::byId(mitglied->getVerein())));
    std::optional<QString> nummer;
    if (vereine.size() == 1) {
        nummer = vereine.front()->hasVereinsNummerKomplett() ? vereine.front()->getVereinsNummerKomplett() : QString();
    } else {
        const char *fall = vereine.empty() ? "Kein Verein" : "Mehrer Vereine";
        std::fprintf(stderr, "MitgliedsnummernManager - Dateninkonsistenz: %s mit Id %lld gefunden.\n", fall,
                     mitglied->getVerein());
    }
    return nummer;
}

QString MitgliedsnummernManager::berechneMitgliedsnummerKomplett(DatabaseContext *ctx, const Mitglied *mitglied)
{
    return mitVerein(ctx, mitglied, false);
}

QString MitgliedsnummernManager::berechneMitgliedsnummerSchluessel(DatabaseContext *ctx, const Mitglied *mitglied)
{
    return mitVerein(ctx, mitglied, true);
}

void MitgliedsnummernManager::aktualisiereVereinsMitglieder(DatabaseContext *ctx, Verein *verein)
{
    TransactionGuard transaktion(ctx);
    std::set<qlonglong> gesehen;
    aktualisiere(ctx, verein, gesehen);
    // Reached only when the whole walk finished without throwing; gesehen starts empty on each
    // call.
    transaktion.commit();
}

int MitgliedsnummernManager::maximaleNummernLaenge()
{
    // The narrower of the two columns, so a value within this limit fits both.
    return std::min(textColumnWidth(QStringLiteral("Mitglied"), QStringLiteral("mitgliedsNummerKomplett")),
                    textColumnWidth(QStringLiteral("Mitglied"), QStringLiteral("mitgliedsNummerSchluessel")));
}
