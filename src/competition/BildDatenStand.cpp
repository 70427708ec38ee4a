/*
 * Reads with one logged SELECT which data row a picture points at, whether that row exists and the
 * server's CRC32 of its file; both lookups share lies, which maps a single three-column row into a
 * BildDatenStand.
 */
#include "BildDatenStand.h"

#include "SQLText.h"
#include "SQLToQtConverter.h"
#include "StatementContext.h"
#include "StatementRunner.h"

#include <mysql++.h>

namespace {

// Columns: the picture's reference, the row's id, the file's checksum.
BildDatenStand lies(StatementContext *ctx, const QString &text)
{
    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    appendSql(query, logText, text);
    const mysqlpp::StoreQueryResult result =
        storeLogged(ctx, query, logText,
                    {QStringLiteral("BildDatenStand"), QStringLiteral("SELECT"), QStringLiteral("Bild, BildDaten")});
    BildDatenStand stand;
    // No row (unknown picture or data row) or a null first column gives the default: 0, not
    // present, no checksum.
    if (result.num_rows() != 1 || result[0][0].is_null())
        return stand;
    stand.bildDaten = SQLToQtConverter::toLongLong(result[0][0].c_str());
    // The second column is the joined row's id, null when the LEFT JOIN finds no data row.
    stand.vorhanden = !result[0][1].is_null();
    // CRC32 over a null file is null, leaving no checksum.
    if (stand.vorhanden && !result[0][2].is_null())
        stand.pruefsumme = quint32(SQLToQtConverter::toLongLong(result[0][2].c_str()));
    return stand;
}

} // namespace

bool BildDatenStand::zeigtAuf(qlonglong zeile, std::optional<quint32> summe) const
{
    // Two empty optionals compare equal, so a row without file matches a call that passes no
    // checksum.
    return vorhanden && bildDaten == zeile && pruefsumme == summe;
}

namespace bilddatenstand {

BildDatenStand vonBild(StatementContext *ctx, qlonglong bildId)
{
    QString text = QStringLiteral("SELECT bild.bildDaten, bildDaten.id, CRC32(bildDaten.daten) FROM Bild bild "
                                  "LEFT JOIN BildDaten bildDaten ON bildDaten.id = bild.bildDaten WHERE bild.id = ");
    appendSqlLiteral(text, bildId);
    return lies(ctx, text);
}

BildDatenStand vonDaten(StatementContext *ctx, qlonglong bildDatenId)
{
    QString text = QStringLiteral(
        "SELECT bildDaten.id, bildDaten.id, CRC32(bildDaten.daten) FROM BildDaten bildDaten WHERE bildDaten.id = ");
    appendSqlLiteral(text, bildDatenId);
    BildDatenStand stand = lies(ctx, text);
    // The asked id is kept even when no row came back, with vorhanden false.
    stand.bildDaten = bildDatenId;
    return stand;
}

} // namespace bilddatenstand
