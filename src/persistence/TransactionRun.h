#pragma once

// One user action that writes several rows, run as one transaction on the context's connection.
// A failure rolls everything back; the objects that were new when the action began lose the ids
// their inserts gave them (a second attempt inserts them again instead of updating rows that are
// gone); and since event-log rows written inside the transaction vanish with it, the failure is
// logged once more after the rollback (category "Fehlermeldung", level 9). The exception passes on.
//
//   runInTransaction(context, "SparteBearbeitenDialog", {sparte}, [&] {
//       SparteController().save(context, sparte);
//       WertungsFactory::legeDurchgaengeAn(context, jurierung, sparte);
//   });

#include "DatabaseContext.h"
#include "Exception.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "TransactionGuard.h"

#include <QString>
#include <utility>
#include <vector>

class Persistent;

namespace transactionrun {

// The objects of the list that have no id yet.
std::vector<Persistent *> newObjects(const std::vector<Persistent *> &objects);
// After a rollback: the new objects lose their ids; the failure is logged again (unless an outer
// transaction is still open, whose own end decides).
void afterRollback(DatabaseContext *context, const QString &location, const std::vector<Persistent *> &newObjects,
                   const QString &title, const QString &text);

} // namespace transactionrun

template <class Work>
void runInTransaction(DatabaseContext *context, const QString &location, const std::vector<Persistent *> &objects,
                      Work &&work)
{
    const std::vector<Persistent *> fresh = transactionrun::newObjects(objects);
    try {
        TransactionGuard guard(context);
        std::forward<Work>(work)();
        guard.commit();
    } catch (const PersistenceException &e) {
        transactionrun::afterRollback(context, location, fresh, e.getTitle(), e.getText());
        throw;
    } catch (const NoSuchPrivilegeException &e) {
        transactionrun::afterRollback(context, location, fresh, e.getTitle(), e.getText());
        throw;
    } catch (const Exception &e) {
        transactionrun::afterRollback(context, location, fresh, e.getTitle(), e.getText());
        throw;
    } catch (...) {
        transactionrun::afterRollback(context, location, fresh, QStringLiteral("Unbekannter Fehler"), QString());
        throw;
    }
}

template <class Work>
void runInTransaction(DatabaseContext *context, const QString &location, Work &&work)
{
    runInTransaction(context, location, {}, std::forward<Work>(work));
}
