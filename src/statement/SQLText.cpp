#include "SQLText.h"

#include "StatementContext.h"

#include <mysql++.h>
#include <dbdriver.h>

#include <charconv>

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

// "yyyy-MM-dd" as Qt::ISODate writes it, for years 1..9999 (false for others: left to Qt).
bool putDate(QChar *&out, QDate date)
{
    int year, month, day;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return false;
    out = putDigits(out, year, 4);
    *out++ = u'-';
    out = putDigits(out, month, 2);
    *out++ = u'-';
    out = putDigits(out, day, 2);
    return true;
}

// Room for n more characters at the end of out.
QChar *grow(QString &out, qsizetype n)
{
    const qsizetype start = out.size();
    out.resize(start + n);
    return out.data() + start;
}

template <class Integer>
void appendInteger(QString &out, Integer value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(QLatin1StringView(digits, end - digits));
}

} // namespace

void appendSqlLiteral(QString &out, bool value)
{
    out.append(value ? QLatin1StringView("TRUE") : QLatin1StringView("FALSE"));
}

void appendSqlLiteral(QString &out, int value)
{
    appendInteger(out, value);
}

void appendSqlLiteral(QString &out, qlonglong value)
{
    appendInteger(out, value);
}

void appendSqlLiteral(QString &out, double value)
{
    // QString::setNum ignores the locale, so a German system still writes a point.
    QString text;
    text.setNum(value, 'g', 6);
    out.append(text);
}

namespace {

// The client library's escaping of a text, appended to out without quotes.
void appendEscapedSqlText(QString &out, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // The connection always runs utf8mb4 without NO_BACKSLASH_ESCAPES, where no multi-byte
    // sequence holds an ASCII byte: the client library's escaping without a handle then gives
    // the same bytes as the escaping for the connection.
    // The library's character tables exist only once it is initialised (idempotent, thread-safe
    // through the static).
    static const bool libraryReady = mysql_library_init(0, nullptr, nullptr) == 0;
    Q_UNUSED(libraryReady);
    // The client library writes at most two bytes per byte, and a closing zero.
    char small[512];
    std::string large;
    char *escaped = small;
    if (2 * std::size_t(utf8.size()) + 1 > sizeof small) {
        large.resize(2 * std::size_t(utf8.size()) + 1);
        escaped = large.data();
    }
    const std::size_t length =
        mysqlpp::DBDriver::escape_string_no_conn(escaped, utf8.constData(), std::size_t(utf8.size()));
    out.append(QString::fromUtf8(escaped, qsizetype(length)));
}

} // namespace

void appendSqlLiteral(QString &out, const QString &value)
{
    out.append(QLatin1Char('"'));
    appendEscapedSqlText(out, value);
    out.append(QLatin1Char('"'));
}

QString escapeSqlText(QString value)
{
    QString text;
    appendEscapedSqlText(text, value);
    return text;
}

void appendSqlLiteral(QString &out, const QDateTime &value)
{
    if (!value.isValid()) {
        out.append(QLatin1StringView("NULL"));
        return;
    }
    const qsizetype start = out.size();
    QChar *at = grow(out, 21); // "yyyy-MM-ddTHH:mm:ss" in quotes
    *at++ = u'"';
    if (!putDate(at, value.date())) {
        out.resize(start);
        out.append(QLatin1Char('"') + value.toString(Qt::ISODate).left(19) + QLatin1Char('"'));
        return;
    }
    const QTime time = value.time();
    *at++ = u'T';
    at = putDigits(at, time.hour(), 2);
    *at++ = u':';
    at = putDigits(at, time.minute(), 2);
    *at++ = u':';
    at = putDigits(at, time.second(), 2);
    *at = u'"';
}

void appendSqlLiteral(QString &out, QDate value)
{
    if (!value.isValid()) {
        out.append(QLatin1StringView("NULL"));
        return;
    }
    const qsizetype start = out.size();
    QChar *at = grow(out, 12);
    *at++ = u'"';
    if (!putDate(at, value)) {
        out.resize(start);
        out.append(QLatin1Char('"') + value.toString(Qt::ISODate) + QLatin1Char('"'));
        return;
    }
    *at = u'"';
}

namespace {

template <class T>
QString literalOf(const T &value)
{
    QString text;
    appendSqlLiteral(text, value);
    return text;
}

} // namespace

QString toSqlLiteral(bool value)
{
    return literalOf(value);
}

QString toSqlLiteral(int value)
{
    return literalOf(value);
}

QString toSqlLiteral(qlonglong value)
{
    return literalOf(value);
}

QString toSqlLiteral(double value)
{
    return literalOf(value);
}

QString toSqlLiteral(QString value)
{
    return literalOf(value);
}

QString toSqlLiteral(QDateTime value)
{
    return literalOf(value);
}

QString toSqlLiteral(QDate value)
{
    return literalOf(value);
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
    if (!text.contains(QLatin1Char('"'))) {
        logText += text;
        return;
    }
    // Room for the worst case, cut to what was written.
    const qsizetype start = logText.size();
    logText.resize(start + 2 * text.size());
    QChar *out = logText.data() + start;
    for (const QChar c : std::as_const(text)) {
        if (c == QLatin1Char('"'))
            *out++ = QLatin1Char('\\');
        *out++ = c;
    }
    logText.truncate(out - logText.constData());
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

StatementText::StatementText()
{
    sent.reserve(256);
}

void StatementText::add(QLatin1StringView text)
{
    // Names and keywords: a few characters each, widened in place.
    QChar *at = grow(sent, text.size());
    for (const char c : text)
        *at++ = QLatin1Char(c);
    if (sidesDiffer)
        logged.append(text);
}

void StatementText::addAssignment(QLatin1StringView column, bool first)
{
    const qsizetype start = sent.size();
    QChar *at = grow(sent, column.size() + (first ? 3 : 4));
    if (!first)
        *at++ = u',';
    for (const char c : column)
        *at++ = QLatin1Char(c);
    *at++ = u' ';
    *at++ = u'=';
    *at = u' ';
    if (sidesDiffer)
        logged.append(QStringView(sent).sliced(start));
}

void StatementText::add(const QString &text)
{
    sent.append(text);
    if (sidesDiffer)
        logged.append(text);
}

void StatementText::splitSides()
{
    if (sidesDiffer)
        return;
    logged = sent;
    sidesDiffer = true;
}

void StatementText::addSentOnly(const QString &text)
{
    splitSides();
    sent.append(text);
}

void StatementText::addLoggedOnly(QLatin1StringView text)
{
    splitSides();
    logged.append(text);
}

void StatementText::addSentBytes(const std::string &bytes)
{
    splitSides();
    const QByteArray utf8 = sent.toUtf8();
    sentBytes.append(utf8.constData(), std::size_t(utf8.size()));
    sentBytes += bytes;
    sent.clear();
}

std::string StatementText::sentText() const
{
    const QByteArray utf8 = sent.toUtf8();
    return sentBytes + std::string(utf8.constData(), std::size_t(utf8.size()));
}

QString StatementText::asLogged() const
{
    return sidesDiffer ? logged : sent;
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

QString escapeForLog(const QString &statement)
{
    QString text;
    appendEscaped(text, statement);
    return text;
}
