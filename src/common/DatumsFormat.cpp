#include "DatumsFormat.h"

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
