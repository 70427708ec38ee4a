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

namespace {

// Every statement of a save carries date-times: Qt's formatter (a printf per part) would cost
// more than the rest of the literal work together.
QChar *putDigits(QChar *out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// "yyyy-MM-dd" as Qt::ISODate writes it; years outside 1..9999 are left to Qt.
bool fitsFourDigits(QDate date)
{
    return date.year() >= 1 && date.year() <= 9999;
}

QChar *putDate(QChar *out, QDate date)
{
    int year, month, day;
    date.getDate(&year, &month, &day);
    out = putDigits(out, year, 4);
    *out++ = u'-';
    out = putDigits(out, month, 2);
    *out++ = u'-';
    return putDigits(out, day, 2);
}

} // namespace

QString toSqlLiteral(QDateTime value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    const QDate date = value.date();
    if (!fitsFourDigits(date))
        return QLatin1Char('"') + value.toString(Qt::ISODate).left(19) + QLatin1Char('"');
    const QTime time = value.time();
    QString text(21, Qt::Uninitialized); // "yyyy-MM-ddTHH:mm:ss" in quotes
    QChar *out = text.data();
    *out++ = u'"';
    out = putDate(out, date);
    *out++ = u'T';
    out = putDigits(out, time.hour(), 2);
    *out++ = u':';
    out = putDigits(out, time.minute(), 2);
    *out++ = u':';
    out = putDigits(out, time.second(), 2);
    *out = u'"';
    return text;
}

QString toSqlLiteral(QDate value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    if (!fitsFourDigits(value))
        return QLatin1Char('"') + value.toString(Qt::ISODate) + QLatin1Char('"');
    QString text(12, Qt::Uninitialized);
    QChar *out = text.data();
    *out++ = u'"';
    out = putDate(out, value);
    *out = u'"';
    return text;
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
    const qsizetype quotes = text.count(QLatin1Char('"'));
    if (quotes == 0) {
        logText += text;
        return;
    }
    const qsizetype start = logText.size();
    logText.resize(start + text.size() + quotes);
    QChar *out = logText.data() + start;
    for (QChar c : std::as_const(text)) {
        if (c == QLatin1Char('"'))
            *out++ = QLatin1Char('\\');
        *out++ = c;
    }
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
    if (!logText.contains(QLatin1Char('\\')))
        return logText;
    // Left to right, as QString::replace would: each backslash-quote pair becomes a quote.
    QString text(logText.size(), Qt::Uninitialized);
    QChar *out = text.data();
    const QChar *in = logText.constData();
    const QChar *const end = in + logText.size();
    while (in < end) {
        if (*in == QLatin1Char('\\') && in + 1 < end && in[1] == QLatin1Char('"'))
            ++in;
        *out++ = *in++;
    }
    text.truncate(out - text.constData());
    return text;
}
