#include "ImportLock.h"

#include "DatabaseContext.h"
#include "Exception.h"
#include "SQLText.h"
#include "Settings.h"
#include "StatementRunner.h"

#include <QObject>
#include <cstdio>
#include <mysql++.h>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("ImportLock");
constexpr int kDefaultWait = 60;
constexpr int kLongestWait = 3600;

} // namespace

int ImportLock::waitSeconds()
{
    const char *variable = "MIROL_IMPORT_LOCK_WAIT";
    const QString key = QStringLiteral("Import/lockWaitSeconds");
    const QString given = platform::setting(variable, key, QString());
    if (given.isNull())
        return kDefaultWait;
    bool ok = false;
    const qlonglong seconds = given.trimmed().toLongLong(&ok);
    if (ok && seconds >= 0 && seconds <= kLongestWait)
        return int(seconds);
    const int used = ok && seconds > kLongestWait ? kLongestWait : kDefaultWait;
    // A bound the user set and did not get would otherwise go unnoticed until an import waits.
    const QString source = qEnvironmentVariableIsSet(variable)
                               ? QObject::tr("der Umgebungsvariablen %1").arg(QLatin1String(variable))
                               : QObject::tr("der Einstellung %1 in %2").arg(key, platform::settingsFile());
    std::fprintf(stderr, "%s\n",
                 QObject::tr("Der Wert \"%1\" %2 ist keine ganze Zahl von 0 bis %3: ein Import wartet hoechstens %4 "
                             "Sekunden auf das Ende eines anderen.")
                     .arg(given, source, QString::number(kLongestWait), QString::number(used))
                     .toLocal8Bit()
                     .constData());
    return used;
}

// Lock names are server-wide: the database's name keeps imports into other databases apart.
ImportLock::ImportLock(DatabaseContext *ctx, const std::function<void(const QString &)> &status)
    : ctx(ctx), name(QStringLiteral("mirol.import.") + ctx->getDbName())
{
    // Read before the first try, so that a value not taken is reported by every import.
    const int seconds = waitSeconds();
    if (ask(0))
        return;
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
    const std::optional<std::pair<QString, QString>> who = holder();
    const QString running =
        who ? QObject::tr("Gerade laeuft ein anderer Import in diese Datenbank, vom Datenbankbenutzer %1 auf dem "
                          "Rechner %2.")
                  .arg(who->first, who->second)
            : QObject::tr("Gerade laeuft ein anderer Import in diese Datenbank (von diesem oder einem anderen "
                          "Rechner).");
    throw Exception(kCategory, kLocation, QObject::tr("Anderer Import laeuft"),
                    running + QLatin1Char(' ')
                        + QObject::tr("Es wurde %1 Sekunden auf sein Ende gewartet.\n\nEs wurde nichts importiert. "
                                      "Bitte versuchen Sie es spaeter nochmals.")
                              .arg(seconds));
}

// The server shows another account's connections only to a user with the PROCESS privilege; the
// holder may also have let go meanwhile. A failed look-up keeps the refusal as it is.
std::optional<std::pair<QString, QString>> ImportLock::holder() const
{
    try {
        mysqlpp::Query query = ctx->getConnection()->query();
        QString logText;
        appendSql(query, logText,
                  QStringLiteral("SELECT p.USER, p.HOST FROM information_schema.PROCESSLIST p WHERE p.ID = "
                                 "IS_USED_LOCK(")
                      + toSqlLiteral(name) + QLatin1Char(')'));
        const mysqlpp::StoreQueryResult result =
            storeLogged(ctx, query, logText, {kLocation, QStringLiteral("SELECT"), QString()});
        if (result.num_rows() != 1 || result[0][0].is_null() || result[0][1].is_null())
            return std::nullopt;
        QString host = QString::fromUtf8(result[0][1].data(), int(result[0][1].length()));
        // "address:port" for a connection over the network: the port tells a user nothing.
        const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
        bool port = false;
        if (colon > 0)
            host.mid(colon + 1).toUInt(&port);
        if (port)
            host.truncate(colon);
        return std::make_pair(QString::fromUtf8(result[0][0].data(), int(result[0][0].length())), host);
    } catch (...) {
        return std::nullopt;
    }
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
