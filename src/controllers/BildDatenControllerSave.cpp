#include "BildDatenController.h"

#include "BildDaten.h"
#include "ControllerSupport.h"
#include "MySQLSettingController.h"
#include "PersistenceException.h"

#include <iostream>

namespace {

// After the text of old, the picture's file with the file's own size (size may be that of the
// statement, escaping included) and how the limit is raised on a MariaDB server, which reads no
// my.ini under C:\Programme.
[[noreturn]] void refuseTooLarge(qlonglong size, qlonglong maxAllowedPacket, const BildDaten &picture)
{
    QString text =
        QObject::tr("Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. Die "
                    "Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei erlaubt "
                    "aber nur maximal %2 Byte. \n Die Konfigurationsdatei heisst my.ini oder my.cnf und befindet "
                    "sich im MySQL-Installationsverzeichnis, beispielsweise unter C:\\Programme\\MySQL Server 51.  "
                    "Sind beide Dateien vorhanden, so ist my.cnf relevant.  Ist keine vorhanden, legen Sie ggf. "
                    "die Datei my.cnf an.Bitte passen Sie die Einstellung an, oder kontaktieren Sie den "
                    "Administrator.")
            .arg(size)
            .arg(maxAllowedPacket);
    text += QStringLiteral("\n\n");
    if (picture.hasDateiname())
        text += QObject::tr("Die Bilddatei \"%1\" (%2 Byte) wurde nicht gespeichert. ")
                    .arg(picture.getDateiname())
                    .arg(picture.hasDaten() ? qlonglong(picture.getDaten().size()) : 0);
    text += QObject::tr("Auf einem MariaDB-Server erhoeht der Administrator die Grenze mit SET GLOBAL "
                        "max_allowed_packet = 1073741824 (das gilt fuer jede danach geoeffnete Verbindung: melden "
                        "Sie sich danach neu an) und dauerhaft mit der Zeile max_allowed_packet = 1G im Abschnitt "
                        "[mysqld] der Optionsdatei des Servers.");
    throw PersistenceException(QObject::tr("Binaerdaten zu gross"), text);
}

} // namespace

// Picture data larger than the server takes in one packet is refused before anything is sent:
// the raw bytes, and the whole statement with the escaped bytes.
void BildDatenController::save(StatementContext *ctx, BildDaten *object)
{
    qlonglong maxAllowedPacket = MySQLSettingController::getSetting(ctx, QStringLiteral("max_allowed_packet"));
    std::cout << "Read maxAllowedPacket = " << maxAllowedPacket << std::endl;
    qlonglong size = object->hasDaten() ? qlonglong(object->getDaten().size()) : 0;
    controllers::saveRow(ctx, table(), object, [&](const std::string &statement) {
        if (size > maxAllowedPacket)
            refuseTooLarge(size, maxAllowedPacket, *object);
        // The packet holds the statement and one command byte.
        if (qlonglong(statement.size()) + 1 > maxAllowedPacket)
            refuseTooLarge(qlonglong(statement.size()) + 1, maxAllowedPacket, *object);
    });
}
