/*
 * Opens the named file read-only only to check it can be read, then refuses it with an Exception
 * in every case; no call returns normally and the context is never used.
 */
#include "DataImport.h"

#include "Exception.h"

#include <QFile>
#include <QObject>

void impexp::importiereDatei(DatabaseContext *, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("ImportExport"), QStringLiteral("DataImporter"),
                        QObject::tr("Datei nicht lesbar"), QObject::tr("Kann die Datei %1 nicht oeffnen.").arg(fileName));
    // Reached only when the file opened.
    throw Exception(QStringLiteral("ImportExport"), QStringLiteral("DataImporter"),
                    QObject::tr("Import nicht verfuegbar"),
                    QObject::tr("Der Import von Dateien ist in dieser Programmversion noch nicht verfuegbar."));
}
