#pragma once

// SQL literals and statement text. Every statement is written twice at once: as UTF-8 into the
// client library's query (what runs) and as a log text in which every double quote carries a
// backslash (what StatementContext::logQuery receives).

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <ostream>
#include <string>
#include <vector>

class StatementContext;
namespace mysqlpp {
class Query;
}

QString toSqlLiteral(bool value);
QString toSqlLiteral(int value);
QString toSqlLiteral(qlonglong value);
// General format, 6 significant digits, point as decimal separator.
QString toSqlLiteral(double value);
// A text between double quotes, escaped by the client library for a utf8mb4 connection.
QString toSqlLiteral(QString value);
// The same escaping without the quotes, for a statement whose text puts its own quotes around
// the value (an account password between single quotes).
QString escapeSqlText(QString value);
// ISO text between double quotes; NULL (unquoted) for an invalid date-time.
QString toSqlLiteral(QDateTime value);
// ISO text between double quotes; NULL (unquoted) for an invalid date.
QString toSqlLiteral(QDate value);
// A C string would silently pick the bool overload.
QString toSqlLiteral(const char *value) = delete;

// The same literals appended to a statement being written, without a string of their own.
void appendSqlLiteral(QString &out, bool value);
void appendSqlLiteral(QString &out, int value);
void appendSqlLiteral(QString &out, qlonglong value);
void appendSqlLiteral(QString &out, double value);
void appendSqlLiteral(QString &out, const QString &value);
void appendSqlLiteral(QString &out, const QDateTime &value);
void appendSqlLiteral(QString &out, QDate value);
void appendSqlLiteral(QString &out, const char *value) = delete;
// And to the UTF-8 bytes of a statement: the same text, converted.
void appendSqlLiteral(std::string &out, bool value);
void appendSqlLiteral(std::string &out, int value);
void appendSqlLiteral(std::string &out, qlonglong value);
void appendSqlLiteral(std::string &out, double value);
void appendSqlLiteral(std::string &out, const QString &value);
void appendSqlLiteral(std::string &out, const QDateTime &value);
void appendSqlLiteral(std::string &out, QDate value);
void appendSqlLiteral(std::string &out, const char *value) = delete;

// The same bytes, zero bytes included, for the client library's escape manipulator.
std::string toStdString(QByteArray data);

// What the client library's escaping for the connection (utf8mb4, backslash escapes) writes as
// two bytes: NUL, LF, CR, backslash, both quotes and Ctrl-Z. Every other byte stays one, also in
// binary data: no multi-byte sequence holds one of these.
constexpr bool isEscapedByte(char16_t c)
{
    return c == 0 || c == u'\n' || c == u'\r' || c == u'\\' || c == u'\'' || c == u'"' || c == 0x1a;
}
// The length of the bytes once escaped so: what they take in a statement, quotes aside. Looked up
// per byte (about 3 GB a second; the comparisons would take six times as long).
inline qint64 escapedLength(const char *data, std::size_t size)
{
    static constexpr std::array<unsigned char, 256> extra = [] {
        std::array<unsigned char, 256> table{};
        for (unsigned b = 0; b < 256; ++b)
            table[b] = isEscapedByte(char16_t(b));
        return table;
    }();
    qint64 length = qint64(size);
    for (std::size_t i = 0; i < size; ++i)
        length += extra[static_cast<unsigned char>(data[i])];
    return length;
}

void writeUtf8(std::ostream &query, QString text);
// A statement goes to the server only whole: a stream that failed while its text was written (its
// buffer could not grow; the stream keeps the allocation failure to itself) throws std::bad_alloc.
// Ask the stream: a mysqlpp::Query converted to bool tells whether its last query succeeded.
void requireWholeText(const std::ostream &text);
void appendEscaped(QString &logText, QString text);
void appendSql(std::ostream &query, QString &logText, QString text);
// queryText goes into the statement only, logVersion into the log text only (secrets).
void appendSqlMasked(std::ostream &query, QString queryText, QString &logText, QString logVersion);
// " WHERE " c1 " AND " c2 ...; nothing for no conditions.
void appendWhereClause(std::ostream &query, QString &logText, std::vector<QString> conditions);

// One statement written for both sides at once: the text the server gets, in UTF-8 as it is
// sent, and the text the query log shows. They are one text until a secret or binary data makes
// them differ, so most statements are written once, straight into the bytes that are sent.
class StatementText
{
public:
    StatementText();

    // For both sides.
    void add(QLatin1StringView text);
    void add(const QString &text);
    // "column = " of an INSERT or UPDATE, after a comma unless it is the first.
    void addAssignment(QLatin1StringView column, bool first);
    // A literal as appendSqlLiteral writes it.
    template <class T>
    void addLiteral(const T &value)
    {
        const std::size_t start = sent.size();
        appendSqlLiteral(sent, value);
        if (sidesDiffer)
            logSentSince(start);
    }
    // For one side only.
    template <class T>
    void addLiteralSentOnly(const T &value)
    {
        splitSides();
        appendSqlLiteral(sent, value);
    }
    void addLoggedOnly(QLatin1StringView text);
    // Bytes for the server only, as they are (binary data the client library escaped), put in at
    // `at`, a length the sent text had before: they are escaped once the text around them is known.
    void insertSentBytes(std::size_t at, const std::string &bytes);

    // The statement as the server gets it, in UTF-8.
    const std::string &sentText() const;
    // The statement as the log shows it (for StatementContext::logStatement).
    QString asLogged() const;

private:
    void splitSides();
    void logSentSince(std::size_t start);

    std::string sent;
    QString logged; // only once the sides differ
    bool sidesDiffer = false;
};

// Run the text of the query, or the statement on a fresh query of the context's connection;
// the number of result rows. The client library's exception passes unchanged.
int executeQuery(mysqlpp::Query &query);
int executeSql(StatementContext *context, QString statement);

// The statement as the server got it, from its log text (undoes appendEscaped).
QString unescapeLogText(const QString &logText);
// The log text of a statement: each double quote as \".
QString escapeForLog(const QString &statement);
