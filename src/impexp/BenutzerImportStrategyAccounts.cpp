// The user strategy's own steps. Before resolution a user name must make a valid account name.
// Inside the import's transaction every imported user must be stored exactly once. After the
// commit (account statements commit by themselves) a user without server account gets one, with
// the file's password or, without one, a random password; an existing account keeps its password
// and privileges. The password itself is never stored in the user's row.
#include "ImportStrategies.h"

#include "AttributeData.h"
#include "Benutzer.h"
#include "BenutzerController.h"
#include "BenutzerHelper.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "ImportException.h"
#include "ImportResult.h"
#include "Owned.h"
#include "PersistenceException.h"

#include <memory>
#include <mysql++.h>

using controllers::Owned;
using controllers::own;

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("BenutzerImportStrategy");

QString userName(const DataTuple *tuple)
{
    AttributeData *cell = tuple->getAttributeData(QStringLiteral("benutzername"));
    return cell && cell->isValue() ? cell->getValue().toString() : QString();
}

// The one stored row of the user (the name compared exactly), or null.
std::unique_ptr<Benutzer> storedUser(DatabaseContext *context, const QString &name)
{
    Owned<Benutzer> owned = own(BenutzerController().findExact(context, {{QStringLiteral("benutzername"), QVariant(name)}}));
    if (owned.size() != 1)
        return nullptr;
    return std::move(owned.front());
}

} // namespace

void BenutzerImportStrategy::checkAndConvertBeforeResolve(DatabaseContext *context, DataSet *, DataTuple *tuple,
                                                          ImportResult *)
{
    spec().check(context, tuple);
    try {
        BenutzerHelper::pruefeBenutzername(userName(tuple));
    } catch (const PersistenceException &refused) {
        throw ImportException(kCategory, kLocation, refused.getTitle(), refused.getText());
    }
}

void BenutzerImportStrategy::postProcessAfterWrite(DatabaseContext *context, DataSet *, DataTuple *tuple,
                                                   ImportResult *)
{
    if (tuple->getEntityDBName() != QLatin1String("Benutzer"))
        throw ImportException(kCategory, kLocation, ImportStrategy::tr("Technischer Fehler"),
                              ImportStrategy::tr("%1 falsch aufgerufen").arg(kLocation));
    const QString name = userName(tuple);
    if (!storedUser(context, name))
        throw ImportException(kCategory, kLocation, ImportStrategy::tr("Nicht eindeutiger / fehlender Benutzername"),
                              ImportStrategy::tr("Bei Abschluss des Imports ist der Benutzer %1 nicht oder mehr als einmal auf der "
                                 "Datenbank vorhanden.")
                                  .arg(name));
    context->log(kCategory, kLocation, 5, QStringLiteral("postProcessAfterWrite: Aktualisiere Benutzer ") + name);
}

void BenutzerImportStrategy::postProcessAfterCommit(DatabaseContext *context, DataSet *, DataTuple *tuple,
                                                    ImportResult *result)
{
    const QString name = userName(tuple);
    auto notUpdated = [&] {
        result->addToWarning(ImportStrategy::tr("Benutzerkonten nicht aktualisiert"),
                             ImportStrategy::tr("Die Daten wurden importiert. Fuer folgende Benutzer konnte das "
                                                "Datenbankkonto nicht angelegt oder aktualisiert werden: %1"),
                             name);
    };
    try {
        std::unique_ptr<Benutzer> row = storedUser(context, name);
        if (!row)
            throw PersistenceException(ImportStrategy::tr("Nicht eindeutiger / fehlender Benutzername"), name);
        if (BenutzerHelper::existiertDatenbankBenutzer(context, row.get())) {
            context->log(kCategory, kLocation, 5,
                         QStringLiteral("Das Datenbankkonto des Benutzers ") + name +
                             QStringLiteral(" besteht bereits und bleibt unveraendert."));
            return;
        }
        AttributeData *password = tuple->getAttributeData(QStringLiteral("password"));
        if (password && password->isValue())
            row->setPassword(password->getValue().toString());
        else
            row->setPasswordNull();
        BenutzerHelper::aktualisiereDatenbankBenutzer(context, row.get(), false);
    } catch (const PersistenceException &) {
        notUpdated();
    } catch (const Exception &) {
        notUpdated();
    } catch (const mysqlpp::Exception &) {
        notUpdated();
    }
}
