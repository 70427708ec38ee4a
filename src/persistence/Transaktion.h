#pragma once

// One user action that writes several rows: the work runs under one transaction guard and is
// committed at its end. A failure rolls everything back, and with it the log rows written
// meanwhile (the event and query logs write on the same connection), so the failure is logged
// again after the rollback (level 9) before it is passed on to the caller.

#include "AttributeSnapshot.h"
#include "DatabaseContext.h"
#include "Exception.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "TransactionGuard.h"

#include <QString>
#include <utility>
#include <vector>

void logZurueckgesetzt(DatabaseContext *context, const QString &category, const QString &location,
                       const QString &title, const QString &text);

template <class Work>
void inEinerTransaktion(DatabaseContext *context, const QString &category, const QString &location, Work &&work)
{
    try {
        TransactionGuard guard(context);
        std::forward<Work>(work)();
        guard.commit();
    } catch (const PersistenceException &e) {
        logZurueckgesetzt(context, category, location, e.getTitle(), e.getText());
        throw;
    } catch (const NoSuchPrivilegeException &e) {
        logZurueckgesetzt(context, category, location, e.getTitle(), e.getText());
        throw;
    } catch (const Exception &e) {
        logZurueckgesetzt(context, category, location, e.getTitle(), e.getText());
        throw;
    }
}

// The same for an action that inserts objects: those that have no id when it begins lose the ids
// and time stamps their inserts gave them when it fails, so that a second attempt inserts them
// again instead of updating rows that the rollback took away.
template <class Work>
void inEinerTransaktion(DatabaseContext *context, const QString &category, const QString &location,
                        const std::vector<Persistent *> &objekte, Work &&work)
{
    AttributeSnapshot neue;
    for (Persistent *objekt : objekte)
        if (objekt && !objekt->hasId())
            neue.keep(objekt, {Persistent::Row::id, Persistent::Row::create_tist, Persistent::Row::mut_tist});
    try {
        inEinerTransaktion(context, category, location, std::forward<Work>(work));
    } catch (...) {
        neue.restore();
        throw;
    }
}
