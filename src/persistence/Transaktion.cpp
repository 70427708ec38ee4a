/*
 * Logs a rolled-back action at level 9 under the caller's category, joining title and text.
 */
#include "Transaktion.h"

void logZurueckgesetzt(DatabaseContext *context, const QString &category, const QString &location,
                       const QString &title, const QString &text)
{
    context->log(category, location, 9,
                 QStringLiteral("Aenderungen zurueckgesetzt nach Fehler: ") + title + QStringLiteral("; ") + text);
}
