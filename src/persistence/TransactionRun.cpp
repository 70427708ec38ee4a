/*
 * Helpers of runInTransaction: they pick out which objects were new before the work, and they
 * clean up after a failed transaction.
 */
#include "TransactionRun.h"

#include "Persistent.h"

namespace transactionrun {

std::vector<Persistent *> newObjects(const std::vector<Persistent *> &objects)
{
    std::vector<Persistent *> result;
    for (Persistent *object : objects)
        if (object && !object->hasId())
            result.push_back(object);
    return result;
}

void afterRollback(DatabaseContext *context, const QString &location, const std::vector<Persistent *> &newObjects,
                   const QString &title, const QString &text)
{
    for (Persistent *object : newObjects) {
        // Id and both time stamps are reset together, so a retry treats the object as unsaved.
        object->setIdNull();
        object->setCreate_tistNull();
        object->setMut_tistNull();
    }
    if (transactionOpen(context))
        return;
    context->log(QStringLiteral("Fehlermeldung"), location, 9,
                 QStringLiteral("Transaktion zurueckgesetzt. Short: ") + title + QStringLiteral("; Long: ") + text);
}

} // namespace transactionrun
