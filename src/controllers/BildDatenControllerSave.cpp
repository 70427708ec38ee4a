#include "BildDatenControllerSave.h"

#include "BildDaten.h"
#include "BildDatenController.h"
#include "ColumnWidth.h"
#include "ControllerSupport.h"
#include "MySQLSettingController.h"
#include "PersistenceException.h"
#include "SQLText.h"

#include <algorithm>
#include <cstring>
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

// The longest statement the server takes: its packet holds the statement and one command byte,
// and a packet of max_allowed_packet bytes is already refused (and the connection closed).
qint64 longestStatement(qint64 maxAllowedPacket)
{
    return maxAllowedPacket - 2;
}

} // namespace

// Picture data larger than the server takes in one packet is refused before a byte of it is
// copied or escaped: the raw bytes first, then the whole statement with the bytes as escaped.
void BildDatenController::save(StatementContext *ctx, BildDaten *object)
{
    qlonglong maxAllowedPacket = MySQLSettingController::getSetting(ctx, QStringLiteral("max_allowed_packet"));
    std::cout << "Read maxAllowedPacket = " << maxAllowedPacket << std::endl;
    controllers::saveRow(ctx, table(), object, [&](const QByteArray &bytes, qint64 statementBeside) {
        const qlonglong size = bytes.size();
        if (size > maxAllowedPacket)
            refuseTooLarge(size, maxAllowedPacket, *object);
        const qint64 statement = statementBeside + escapedLength(bytes.constData(), std::size_t(size));
        if (statement > longestStatement(maxAllowedPacket))
            refuseTooLarge(statement + 1, maxAllowedPacket, *object);
    });
}

namespace {

// The longest literal saveRow writes for a column, the picture's bytes not counted.
qint64 longestLiteral(const ColumnSpec &column)
{
    switch (column.type) {
    case ColumnType::LongLong:
        return 20; // "-9223372036854775808"
    case ColumnType::Int:
        return 11;
    case ColumnType::Double:
        return 13; // "-1.23457e+308"
    case ColumnType::Bool:
        return 5; // "FALSE"
    case ColumnType::DateTime:
        return 21; // "\"yyyy-MM-ddThh:mm:ss\""
    case ColumnType::Date:
        return 12;
    case ColumnType::String: {
        // A character takes at most four bytes in UTF-8; an escaped one two.
        const int width = textColumnWidth(QStringLiteral("BildDaten"), QLatin1String(column.name));
        return 2 + (width < 0 ? 2 * 65535 : 4 * qint64(width));
    }
    case ColumnType::ByteArray:
        return 2; // the quotes
    }
    return 0;
}

} // namespace

qint64 largestStoredPicture(qint64 maxAllowedPacket)
{
    const TableSpec &table = BildDatenController::table();
    // "UPDATE <table> set <c1> = <v1>,<c2> = <v2>... WHERE id = <id>", the longer of the two forms.
    qint64 statement = qint64(std::strlen("UPDATE ") + std::strlen(table.table) + std::strlen(" set ")
                              + std::strlen(" WHERE id = "))
                       + 20;
    for (std::size_t i = 1; i < table.columns.size(); ++i)
        statement += qint64(i > 1) + qint64(std::strlen(table.columns[i].name)) + 3 + longestLiteral(table.columns[i]);
    return std::max<qint64>(longestStatement(maxAllowedPacket) - statement, 0);
}
