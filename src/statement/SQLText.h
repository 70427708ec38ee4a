#pragma once

// SQL literals and statement text. Every statement is written twice at once: as UTF-8 into the
// client library's query (what runs) and as a log text in which every double quote carries a
// backslash (what StatementContext::logQuery receives).

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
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
// ISO text between double quotes; NULL (unquoted) for an invalid date-time.
QString toSqlLiteral(QDateTime value);
// ISO text between double quotes; NULL (unquoted) for an invalid date.
QString toSqlLiteral(QDate value);
// A C string would silently pick the bool overload.
QString toSqlLiteral(const char *value) = delete;

// The same bytes, zero bytes included, for the client library's escape manipulator.
std::string toStdString(QByteArray data);

void writeUtf8(std::ostream &query, QString text);
void appendEscaped(QString &logText, QString text);
void appendSql(std::ostream &query, QString &logText, QString text);
// queryText goes into the statement only, logVersion into the log text only (secrets).
void appendSqlMasked(std::ostream &query, QString queryText, QString &logText, QString logVersion);
// " WHERE " c1 " AND " c2 ...; nothing for no conditions.
void appendWhereClause(std::ostream &query, QString &logText, std::vector<QString> conditions);

// Run the text of the query, or the statement on a fresh query of the context's connection;
// the number of result rows. The client library's exception passes unchanged.
int executeQuery(mysqlpp::Query &query);
int executeSql(StatementContext *context, QString statement);

// The statement as the server got it, from its log text (undoes appendEscaped).
QString unescapeLogText(const QString &logText);
