#include "SQLText.h"

#include "StatementContext.h"

#include <mysql++.h>
#include <dbdriver.h>

QString toSqlLiteral(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString toSqlLiteral(int value)
{
    return QString::number(value);
}

QString toSqlLiteral(qlonglong value)
{
    return QString::number(value);
}

QString toSqlLiteral(double value)
{
    // QString::setNum ignores the locale, so a German system still writes a point.
    QString text;
    text.setNum(value, 'g', 6);
    return text;
}

QString toSqlLiteral(QString value)
{
    const QByteArray utf8 = value.toUtf8();
    // The connection always runs utf8mb4 without NO_BACKSLASH_ESCAPES, where no multi-byte
    // sequence holds an ASCII byte: the client library's escaping without a handle then gives
    // the same bytes as the escaping for the connection.
    // The library's character tables exist only once it is initialised (idempotent, thread-safe
    // through the static).
    static const bool libraryReady = mysql_library_init(0, nullptr, nullptr) == 0;
    Q_UNUSED(libraryReady);
    std::string escaped;
    mysqlpp::DBDriver::escape_string_no_conn(&escaped, utf8.constData(), size_t(utf8.size()));
    return QLatin1Char('"') + QString::fromUtf8(escaped.data(), qsizetype(escaped.size())) + QLatin1Char('"');
}

QString toSqlLiteral(QDateTime value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    return QLatin1Char('"') + value.toString(Qt::ISODate).left(19) + QLatin1Char('"');
}

QString toSqlLiteral(QDate value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    return QLatin1Char('"') + value.toString(Qt::ISODate) + QLatin1Char('"');
}

std::string toStdString(QByteArray data)
{
    return std::string(data.constData(), size_t(data.size()));
}

void writeUtf8(std::ostream &query, QString text)
{
    const QByteArray utf8 = text.toUtf8();
    query.write(utf8.constData(), std::streamsize(utf8.size()));
}

void appendEscaped(QString &logText, QString text)
{
    logText += text.replace(QLatin1Char('"'), QLatin1String("\\\""));
}

void appendSql(std::ostream &query, QString &logText, QString text)
{
    writeUtf8(query, text);
    appendEscaped(logText, text);
}

void appendSqlMasked(std::ostream &query, QString queryText, QString &logText, QString logVersion)
{
    writeUtf8(query, queryText);
    appendEscaped(logText, logVersion);
}

void appendWhereClause(std::ostream &query, QString &logText, std::vector<QString> conditions)
{
    bool first = true;
    for (const QString &condition : conditions) {
        appendSql(query, logText, first ? QStringLiteral(" WHERE ") : QStringLiteral(" AND "));
        appendSql(query, logText, condition);
        first = false;
    }
}

int executeQuery(mysqlpp::Query &query)
{
    mysqlpp::StoreQueryResult result = query.store();
    return int(result.num_rows());
}

int executeSql(StatementContext *context, QString statement)
{
    mysqlpp::Query query = context->getConnection()->query();
    writeUtf8(query, statement);
    return executeQuery(query);
}

QString unescapeLogText(const QString &logText)
{
    QString text = logText;
    return text.replace(QLatin1String("\\\""), QLatin1String("\""));
}
