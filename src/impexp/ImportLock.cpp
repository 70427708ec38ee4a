#include "ImportLock.h"

#include "DatabaseContext.h"
#include "Exception.h"
#include "SQLText.h"
#include "Settings.h"
#include "StatementRunner.h"

#include <QObject>
#include <algorithm>
#include <mysql++.h>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("ImportLock");
constexpr int kDefaultWait = 60;
constexpr int kLongestWait = 3600;

} // namespace

int ImportLock::waitSeconds()
{
    bool ok = false;
    const int seconds = platform::setting("MIROL_IMPORT_LOCK_WAIT", QStringLiteral("Import/lockWaitSeconds"),
                                          QString::number(kDefaultWait))
                            .trimmed()
                            .toInt(&ok);
    return ok && seconds >= 0 ? std::min(seconds, kLongestWait) : kDefaultWait;
}

// Lock names are server-wide: the database's name keeps imports into other databases apart.
ImportLock::ImportLock(DatabaseContext *ctx, const std::function<void(const QString &)> &status)
    : ctx(ctx), name(QStringLiteral("mirol.import.") + ctx->getDbName())
{
    if (ask(0))
        return;
    const int seconds = waitSeconds();
    if (seconds > 0) {
        if (status)
            status(QObject::tr("Ein anderer Import laeuft gerade. Warte hoechstens %1 Sekunden auf sein Ende...")
                       .arg(seconds));
        if (ask(seconds))
            return;
    }
    ctx->log(kCategory, kLocation, 8,
             QStringLiteral("Lock ") + name + QStringLiteral(" not obtained within ") + QString::number(seconds)
                 + QStringLiteral(" seconds"));
    throw Exception(kCategory, kLocation, QObject::tr("Anderer Import laeuft"),
                    QObject::tr("Gerade laeuft ein anderer Import in diese Datenbank (von diesem oder einem anderen "
                                "Rechner). Es wurde %1 Sekunden auf sein Ende gewartet.\n\nEs wurde nichts importiert. "
                                "Bitte versuchen Sie es spaeter nochmals.")
                        .arg(seconds));
}

ImportLock::~ImportLock()
{
    try {
        release();
    } catch (...) {
        // The server lets go of it with the connection.
    }
}

bool ImportLock::ask(int seconds)
{
    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    appendSql(query, logText,
              QStringLiteral("SELECT GET_LOCK(") + toSqlLiteral(name) + QStringLiteral(", ") + toSqlLiteral(seconds)
                  + QLatin1Char(')'));
    const mysqlpp::StoreQueryResult result =
        storeLogged(ctx, query, logText, {kLocation, QStringLiteral("SELECT"), QString()});
    // 1: got it; 0: the time passed; NULL: the server failed to wait.
    held = result.num_rows() == 1 && !result[0][0].is_null() && int(result[0][0]) == 1;
    return held;
}

void ImportLock::release()
{
    if (!held)
        return;
    held = false;
    mysqlpp::Query query = ctx->getConnection()->query();
    QString logText;
    appendSql(query, logText, QStringLiteral("SELECT RELEASE_LOCK(") + toSqlLiteral(name) + QLatin1Char(')'));
    storeLogged(ctx, query, logText, {kLocation, QStringLiteral("SELECT"), QString()});
}
