/*
 * Logs a shown error at level 7 through the context; with a null context it does nothing.
 */
#include "GuardedCall.h"

#include "DatabaseContext.h"

void logShownError(DatabaseContext *context, const QString &location, const QString &title, const QString &text)
{
    if (context)
        context->log(QStringLiteral("Fehlermeldung"), location, 7,
                     QStringLiteral("Short: ") + title + QStringLiteral("; Long: ") + text);
}
