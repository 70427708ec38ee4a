#include "SQLText.h"

#include "StatementContext.h"

#include <mysql++.h>
#include <dbdriver.h>

#include <charconv>
#include <new>

namespace {

// Every literal is written once, for two kinds of output: a QString (conditions, the log text)
// and the UTF-8 bytes of a statement being written (saves). All but texts are ASCII.
void appendAscii(QString &out, const char *text, std::size_t length)
{
    out.append(QLatin1StringView(text, qsizetype(length)));
}

void appendAscii(std::string &out, const char *text, std::size_t length)
{
    out.append(text, length);
}

// Every statement of a save carries date-times: Qt's formatter (a printf per part) would cost
// more than the rest of the literal work together.
char *putDigits(char *out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// "yyyy-MM-dd" as Qt::ISODate writes it, for years 1..9999 (false for others: left to Qt).
bool putDate(char *&out, QDate date)
{
    int year, month, day;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return false;
    out = putDigits(out, year, 4);
    *out++ = '-';
    out = putDigits(out, month, 2);
    *out++ = '-';
    out = putDigits(out, day, 2);
    return true;
}

template <class Out>
void writeQuotedAscii(Out &out, const QString &text)
{
    const QByteArray ascii = (QLatin1Char('"') + text + QLatin1Char('"')).toLatin1();
    appendAscii(out, ascii.constData(), std::size_t(ascii.size()));
}

template <class Out, class Integer>
void writeInteger(Out &out, Integer value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendAscii(out, digits, std::size_t(end - digits));
}

template <class Out>
void writeBool(Out &out, bool value)
{
    value ? appendAscii(out, "TRUE", 4) : appendAscii(out, "FALSE", 5);
}

template <class Out>
void writeDouble(Out &out, double value)
{
    // QString::setNum ignores the locale, so a German system still writes a point.
    QString text;
    text.setNum(value, 'g', 6);
    const QByteArray ascii = text.toLatin1();
    appendAscii(out, ascii.constData(), std::size_t(ascii.size()));
}

template <class Out>
void writeDateTime(Out &out, const QDateTime &value)
{
    if (!value.isValid())
        return appendAscii(out, "NULL", 4);
    char text[21]; // "yyyy-MM-ddTHH:mm:ss" in quotes
    char *at = text;
    *at++ = '"';
    if (!putDate(at, value.date()))
        return writeQuotedAscii(out, value.toString(Qt::ISODate).left(19));
    const QTime time = value.time();
    *at++ = 'T';
    at = putDigits(at, time.hour(), 2);
    *at++ = ':';
    at = putDigits(at, time.minute(), 2);
    *at++ = ':';
    at = putDigits(at, time.second(), 2);
    *at++ = '"';
    appendAscii(out, text, sizeof text);
}

template <class Out>
void writeDate(Out &out, QDate value)
{
    if (!value.isValid())
        return appendAscii(out, "NULL", 4);
    char text[12];
    char *at = text;
    *at++ = '"';
    if (!putDate(at, value))
        return writeQuotedAscii(out, value.toString(Qt::ISODate));
    *at++ = '"';
    appendAscii(out, text, sizeof text);
}

// Whether the client library's escaping gives the text back unchanged: ASCII without a character
// it escapes. Most texts of a statement (names, places, the log's location) are such, and skip the
// conversion to UTF-8 and back.
bool escapesToItself(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80 || isEscapedByte(c.unicode()))
            return false;
    return true;
}

// The client library's escaping of the text's UTF-8, appended to out without quotes.
void appendEscapedUtf8(std::string &out, const QString &value)
{
    if (escapesToItself(value)) {
        const std::size_t start = out.size();
        out.resize(start + std::size_t(value.size()));
        char *at = out.data() + start;
        for (const QChar c : value)
            *at++ = char(c.unicode());
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    // The connection always runs utf8mb4 without NO_BACKSLASH_ESCAPES, where no multi-byte
    // sequence holds an ASCII byte: the client library's escaping without a handle then gives
    // the same bytes as the escaping for the connection.
    // The library's character tables exist only once it is initialised (idempotent, thread-safe
    // through the static).
    static const bool libraryReady = mysql_library_init(0, nullptr, nullptr) == 0;
    Q_UNUSED(libraryReady);
    // The client library writes at most two bytes per byte, and a closing zero.
    const std::size_t start = out.size();
    out.resize(start + 2 * std::size_t(utf8.size()) + 1);
    const std::size_t length =
        mysqlpp::DBDriver::escape_string_no_conn(out.data() + start, utf8.constData(), std::size_t(utf8.size()));
    out.resize(start + length);
}

void appendEscapedSqlText(QString &out, const QString &value)
{
    if (escapesToItself(value)) {
        out.append(value);
        return;
    }
    std::string escaped;
    appendEscapedUtf8(escaped, value);
    out.append(QString::fromUtf8(escaped.data(), qsizetype(escaped.size())));
}

void appendEscapedSqlText(std::string &out, const QString &value)
{
    appendEscapedUtf8(out, value);
}

template <class Out>
void writeText(Out &out, const QString &value)
{
    appendAscii(out, "\"", 1);
    appendEscapedSqlText(out, value);
    appendAscii(out, "\"", 1);
}

} // namespace

void appendSqlLiteral(QString &out, bool value)
{
    writeBool(out, value);
}

void appendSqlLiteral(QString &out, int value)
{
    writeInteger(out, value);
}

void appendSqlLiteral(QString &out, qlonglong value)
{
    writeInteger(out, value);
}

void appendSqlLiteral(QString &out, double value)
{
    writeDouble(out, value);
}

void appendSqlLiteral(QString &out, const QString &value)
{
    writeText(out, value);
}

void appendSqlLiteral(QString &out, const QDateTime &value)
{
    writeDateTime(out, value);
}

void appendSqlLiteral(QString &out, QDate value)
{
    writeDate(out, value);
}

void appendSqlLiteral(std::string &out, bool value)
{
    writeBool(out, value);
}

void appendSqlLiteral(std::string &out, int value)
{
    writeInteger(out, value);
}

void appendSqlLiteral(std::string &out, qlonglong value)
{
    writeInteger(out, value);
}

void appendSqlLiteral(std::string &out, double value)
{
    writeDouble(out, value);
}

void appendSqlLiteral(std::string &out, const QString &value)
{
    writeText(out, value);
}

void appendSqlLiteral(std::string &out, const QDateTime &value)
{
    writeDateTime(out, value);
}

void appendSqlLiteral(std::string &out, QDate value)
{
    writeDate(out, value);
}

QString escapeSqlText(QString value)
{
    QString text;
    appendEscapedSqlText(text, value);
    return text;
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

void requireWholeText(const std::ostream &text)
{
    if (text.fail())
        throw std::bad_alloc();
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

namespace {

// Latin-1 names and keywords as UTF-8: copied as they are while they are ASCII, as they always are.
void appendLatin1AsUtf8(std::string &out, QLatin1StringView text)
{
    unsigned char all = 0;
    for (const char c : text)
        all |= static_cast<unsigned char>(c);
    if (all < 0x80) {
        out.append(text.data(), std::size_t(text.size()));
        return;
    }
    const QByteArray utf8 = QString(text).toUtf8();
    out.append(utf8.constData(), std::size_t(utf8.size()));
}

} // namespace

StatementText::StatementText()
{
    sent.reserve(512);
}

void StatementText::add(QLatin1StringView text)
{
    appendLatin1AsUtf8(sent, text);
    if (sidesDiffer)
        logged.append(text);
}

void StatementText::add(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sent.append(utf8.constData(), std::size_t(utf8.size()));
    if (sidesDiffer)
        logged.append(text);
}

void StatementText::addAssignment(QLatin1StringView column, bool first)
{
    if (!first)
        sent.push_back(',');
    appendLatin1AsUtf8(sent, column);
    sent.append(" = ", 3);
    if (sidesDiffer) {
        if (!first)
            logged.append(QLatin1Char(','));
        logged.append(column);
        logged.append(QLatin1StringView(" = "));
    }
}

void StatementText::logSentSince(std::size_t start)
{
    logged.append(QString::fromUtf8(sent.data() + start, qsizetype(sent.size() - start)));
}

void StatementText::splitSides()
{
    if (sidesDiffer)
        return;
    logged = QString::fromUtf8(sent.data(), qsizetype(sent.size()));
    sidesDiffer = true;
}

void StatementText::addLoggedOnly(QLatin1StringView text)
{
    splitSides();
    logged.append(text);
}

void StatementText::insertSentBytes(std::size_t at, const std::string &bytes)
{
    splitSides();
    sent.insert(at, bytes);
}

const std::string &StatementText::sentText() const
{
    return sent;
}

QString StatementText::asLogged() const
{
    return sidesDiffer ? logged : QString::fromUtf8(sent.data(), qsizetype(sent.size()));
}

int executeQuery(mysqlpp::Query &query)
{
    requireWholeText(query);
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
