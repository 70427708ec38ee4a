/*
 * Composes a club's full number from its superior's stored full number and its own local number.
 * The superior is read by id, and the club's present full number is the fallback when that read
 * does not find exactly one row.
 */
#include "VereinsNummernManager.h"

#include "ColumnWidth.h"
#include "ControllerSupport.h"
#include "DatabaseContext.h"
#include "Owned.h"
#include "Verein.h"
#include "VereinController.h"

#include <QObject>
#include <cstdio>
#include <vector>

using controllers::Owned;
using controllers::own;

QString VereinsNummernManager::berechneVereinsNummerKomplett(DatabaseContext *ctx, const Verein *verein)
{
    const QString bisher = verein->hasVereinsNummerKomplett() ? verein->getVereinsNummerKomplett() : QString();
    // Example: with no superior and local number "07" the result is "07"; with a null local number
    // it is an empty text.
    if (!verein->hasDachverband())
        return haengeLokaleNummerAn(verein, QString());

    const Owned<Verein> gefunden = own(VereinController().findExact(ctx, controllers::byId(verein->getDachverband())));
    QString ergebnis = bisher;
    // Example: superior full number "AT01" and local number "07" give "AT0107".
    if (gefunden.size() == 1) {
        const Verein *dachverband = gefunden.front().get();
        ergebnis = haengeLokaleNummerAn(
            verein, dachverband->hasVereinsNummerKomplett() ? dachverband->getVereinsNummerKomplett() : QString());
    } else if (gefunden.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     (QStringLiteral("VereinsNummernManager - Dateninkonsistenz: Mehrer Dachverbände mit Id ")
                      + QString::number(verein->getDachverband()) + QStringLiteral(" gefunden."))
                         .toUtf8()
                         .constData());
    }
    return ergebnis;
}

QString VereinsNummernManager::haengeLokaleNummerAn(const Verein *verein, const QString &prefix)
{
    // The prefix is returned unchanged when the local number is null, so a club without its own
    // number carries its superior's full number.
    return verein->hasVereinsNummerLokal() ? prefix + verein->getVereinsNummerLokal() : prefix;
}

int VereinsNummernManager::maximaleNummernLaenge()
{
    return textColumnWidth(QStringLiteral("Verein"), QStringLiteral("vereinsNummerKomplett"));
}

QString VereinsNummernManager::getVereinsnummerZuLangFehlertitel()
{
    return QObject::tr("Vereinsnummer zu lang");
}
