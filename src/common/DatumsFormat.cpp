/*
 * Holds the program's fixed date and time-stamp patterns and converts between them and Qt values;
 * a text that does not parse yields an invalid value rather than an error. The duration text
 * splits seconds into hours, minutes and seconds and leaves out leading zero units.
 */
#include "DatumsFormat.h"

#include <QCoreApplication>
#include <QObject>

QString datumsFormat()
{
    return QStringLiteral("d.M.yyyy");
}

QString zeitstempelFormat()
{
    return QStringLiteral("dd.MM.yyyy hh:mm:ss");
}

bool istGueltigesDatum(const QString &text)
{
    // Valid only when the whole text fits datumsFormat: "1.3.2015" passes, "2015-03-01" does not.
    return wandleInDatum(text).isValid();
}

QDate wandleInDatum(const QString &text)
{
    return QDate::fromString(text, datumsFormat());
}

QString datumZuText(const QDate &datum)
{
    return datum.toString(datumsFormat());
}

QString zeitstempelZuText(const QDateTime &zeitstempel)
{
    return zeitstempel.toString(zeitstempelFormat());
}

QDateTime wandleInZeitstempel(const QString &text)
{
    // Tried in this order and the first valid reading wins; the date-only form gives midnight, and
    // "1.3.2015 9.05" fits only the third form.
    static const char *const formen[] = {"d.M.yyyy", "d.M.yyyy h.mm.ss", "d.M.yyyy h.mm", "d.M.yyyy h:mm:ss",
                                         "d.M.yyyy h:mm"};
    for (const char *form : formen) {
        const QDateTime zeitstempel = QDateTime::fromString(text, QString::fromLatin1(form));
        if (zeitstempel.isValid())
            return zeitstempel;
    }
    return QDateTime();
}

QString zeitstempelFormatHinweis()
{
    return QObject::tr("Zeitstempel koennen als Datum dd.MM.yyyy, als Datum mit minutengenauer Zeit dd.MM.yyyy "
                       "hh.mm, oder mit sekundengenauer Zeit dd.MM.yyyy hh.mm.ss eingegeben werden.  Fuehrende "
                       "Nullen beim Datum duerfen weggelassen werden, statt dem Punkt bei der Zeit darf auch ein "
                       "Doppelpunkt geschrieben werden.");
}

// Example: 3725 seconds give 1 hour, rest 125, 2 minutes and 5 seconds, so the hours text; 125
// seconds give "2 Minuten, 5 Sekunden". Once hours are shown, zero minutes are still written.
QString zeitspanneZuText(int sekunden)
{
    const int stunden = sekunden / 3600;
    const int rest = sekunden % 3600;
    const int minuten = rest / 60;
    const int s = rest % 60;
    // The main window's texts, where they were first written.
    if (stunden > 0)
        return QCoreApplication::translate("MainWindow", "%1 Stunden, %2 Minuten, %3 Sekunden")
            .arg(stunden)
            .arg(minuten)
            .arg(s);
    if (minuten > 0)
        return QCoreApplication::translate("MainWindow", "%1 Minuten, %2 Sekunden").arg(minuten).arg(s);
    return QCoreApplication::translate("MainWindow", "%1 Sekunden").arg(s);
}
