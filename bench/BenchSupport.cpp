/*
 * Implements the helpers every benchmark shares against a local test server. SettingsGuard,
 * StatementCapture and PacketLimit each open a connection of their own. Each changes table or
 * server state in its constructor and undoes it in its destructor, which only reports or swallows
 * errors. interleave fills one Timing per variant, and report prints their quantiles and appends
 * them as a tab-separated row. The plain* helpers build the text a plain client would send, so
 * expectSameText can compare it with a captured statement once times are masked.
 */
#include "BenchSupport.h"

#include "ConnectionOptions.h"
#include "DatabaseContext.h"
#include "DatenbankVerbindung.h"
#include "Exception.h"
#include "TestDatabase.h"

#include <QBuffer>
#include <QImage>
#include <dbdriver.h>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace bench {

std::unique_ptr<mysqlpp::Connection> plainConnection()
{
    // The true argument makes the connection throw on errors instead of only returning false.
    auto c = std::make_unique<mysqlpp::Connection>(true);
    setConnectionOptions(*c);
    c->connect("mdb", "127.0.0.1", "root", TestDatabase::rootPassword().toUtf8().constData(), TestDatabase::port());
    return c;
}

std::unique_ptr<DatabaseContext> openContext()
{
    auto *verbindung = new DatenbankVerbindung();
    verbindung->setBenutzername(QStringLiteral("root"));
    verbindung->setPassword(TestDatabase::rootPassword());
    // The same root credentials and port as plainConnection, with host and port joined into one
    // URL.
    verbindung->setConnectionURL(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
    return std::make_unique<DatabaseContext>(verbindung, nullptr);
}

void exec(mysqlpp::Connection &connection, const std::string &statement)
{
    mysqlpp::Query q = connection.query();
    // Passing the length explicitly means the statement need not end at its first zero byte.
    q.execute(statement.data(), statement.size());
}

void replay(mysqlpp::Connection &connection, const std::string &statement)
{
    mysqlpp::Query q = connection.query();
    // store reads every row a SELECT returns, so replaying a read costs what fetching its result
    // costs.
    q.write(statement.data(), std::streamsize(statement.size()));
    q.store();
}

std::size_t fetchAll(mysqlpp::Connection &connection, const std::string &statement)
{
    mysqlpp::Query q = connection.query();
    q.write(statement.data(), std::streamsize(statement.size()));
    const mysqlpp::StoreQueryResult result = q.store();
    std::size_t bytes = 0;
    for (const mysqlpp::Row &row : result)
        for (std::size_t f = 0; f < row.size(); ++f)
            bytes += row[f].length();
    // Returning 0 when every field was empty lets a caller that compares with an expected row
    // count notice a result that carried no data.
    return bytes ? result.num_rows() : 0;
}

namespace {

// The first "INSERT INTO <table> " statement of db/seed.sql, comment lines left out.
std::string seedStatement(const std::string &table)
{
    // A file that cannot be opened reads as empty and ends in the throw below.
    std::ifstream in(MIROL_SEED_SQL);
    std::string line, statement;
    bool inside = false;
    while (std::getline(in, line)) {
        // Lines before the statement's first line are skipped; once inside, every line counts, so
        // a statement spread over several lines is kept whole.
        if (!inside && line.rfind("INSERT INTO " + table + " ", 0) != 0)
            continue;
        inside = true;
        // Cutting at the first "--" drops a trailing comment; when there is none, substr takes the
        // whole line.
        const auto comment = line.find("--");
        statement += line.substr(0, comment) + "\n";
        // The statement ends at the first line whose last non-blank character is ';'. That ';' and
        // everything after it are cut off, so "INSERT INTO T VALUES (1);\n" gives "INSERT INTO T
        // VALUES (1)".
        const auto end = statement.find_last_not_of(" \n");
        if (end != std::string::npos && statement[end] == ';')
            return statement.substr(0, end);
    }
    throw std::runtime_error("db/seed.sql writes no rows into " + table);
}

// For example, EventLogSettings gives bench_saved_EventLogSettings.
std::string savedName(const std::string &table)
{
    return "bench_saved_" + table;
}

} // namespace

// Each table is copied in full into a temporary table on this guard's own connection. Only that
// connection sees the copies, so the restore has to run on it as well.
SettingsGuard::SettingsGuard(std::vector<std::string> tables) : connection(plainConnection()), tables(std::move(tables))
{
    // Temporary tables live as long as this guard's connection.
    for (const std::string &t : this->tables)
        exec(*connection, "CREATE TEMPORARY TABLE " + savedName(t) + " AS SELECT * FROM " + t);
}

SettingsGuard::~SettingsGuard()
{
    try {
        for (const std::string &t : tables) {
            // Emptying before copying back leaves exactly the saved rows, whatever was added or
            // changed in the meantime.
            exec(*connection, "DELETE FROM " + t);
            exec(*connection, "INSERT INTO " + t + " SELECT * FROM " + savedName(t));
        }
    } catch (const std::exception &e) {
        // A failed restore is only reported on stderr.
        std::fprintf(stderr, "could not put the settings back: %s\n", e.what());
    }
}

void SettingsGuard::seed(const std::string &table)
{
    // Emptying first makes the seed rows replace the current ones instead of adding to them.
    empty(table);
    exec(*connection, seedStatement(table));
}

void SettingsGuard::empty(const std::string &table)
{
    exec(*connection, "DELETE FROM " + table);
}

namespace {

std::string globalValue(mysqlpp::Connection &c, const char *variable)
{
    mysqlpp::Query q = c.query();
    q << "SELECT @@GLOBAL." << variable;
    // The value comes back as the server prints it, ready to be spliced back into a SET GLOBAL.
    return std::string(q.store().at(0).at(0).c_str());
}

} // namespace

StatementCapture::StatementCapture() : connection(plainConnection())
{
    // Both values are read before anything changes them, so the destructor can restore them
    // exactly.
    generalLog = globalValue(*connection, "general_log");
    logOutput = globalValue(*connection, "log_output");
    // The log table may hold rows of earlier captures.
    mysqlpp::Query q = connection->query("SELECT NOW(6)");
    // Microsecond precision keeps the cut-off of statementsOf close to this moment.
    since = std::string(q.store().at(0).at(0).c_str());
    // Output is switched to the mysql.general_log table before logging starts, so statementsOf can
    // read the log with SQL.
    exec(*connection, "SET GLOBAL log_output = 'TABLE'");
    exec(*connection, "SET GLOBAL general_log = 1");
}

StatementCapture::~StatementCapture()
{
    try {
        // general_log goes back unquoted, as it was read; log_output is quoted because its value
        // is text.
        exec(*connection, "SET GLOBAL general_log = " + generalLog);
        exec(*connection, "SET GLOBAL log_output = '" + logOutput + "'");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "could not put the general log back: %s\n", e.what());
    }
}

std::vector<std::string> StatementCapture::statementsOf(unsigned long threadId)
{
    // The log table keeps the order the server wrote it in.
    mysqlpp::Query q = connection->query();
    // Only entries of kind Query from the given server thread since construction count; CONVERT
    // turns the stored argument into utf8mb4 text.
    q << "SELECT CONVERT(argument USING utf8mb4) FROM mysql.general_log WHERE command_type = 'Query' AND thread_id = "
      << threadId << " AND event_time >= '" << since << "'";
    std::vector<std::string> statements;
    for (const mysqlpp::Row &row : q.store()) {
        std::string statement(row.at(0).data(), row.at(0).length());
        // Dropping the sql_mode statement makes the list start with what the caller's own code
        // sent.
        if (statement.rfind("SET SESSION sql_mode", 0) != 0)
            statements.push_back(statement);
    }
    return statements;
}

std::string withoutTimes(const std::string &statement)
{
    // Compiled once. It matches a date and a second-precision time joined by T or a space, so any
    // fractional seconds after the match stay in the text.
    static const std::regex time(R"(\d{4}-\d\d-\d\d[T ]\d\d:\d\d:\d\d)");
    return std::regex_replace(statement, time, "<time>");
}

void expectSameText(const std::string &what, const std::string &ours, const std::string &plain)
{
    // Only the masked texts are compared, but the message shows both texts unmasked.
    if (withoutTimes(ours) != withoutTimes(plain))
        throw std::runtime_error("the plain variant of \"" + what + "\" sends another text\n  ours:  " + ours
                                 + "\n  plain: " + plain);
}

std::string plainNow()
{
    // Local time to whole seconds, in the shape that withoutTimes masks.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

std::string plainQuoted(const std::string &text)
{
    std::string escaped;
    // escape_string_no_conn escapes without a connection, so the result does not depend on any
    // connection's character set.
    mysqlpp::DBDriver::escape_string_no_conn(&escaped, text.data(), text.size());
    return '"' + escaped + '"';
}

std::string queryTypeId(mysqlpp::Connection &connection, const std::string &name)
{
    mysqlpp::Query q = connection.query();
    q << "SELECT id FROM CodeValue WHERE type = (SELECT id FROM CodeType WHERE name = 'QueryType') AND name = '"
      << name << "'";
    // The first column of the first row, the code's id, as text ready to splice into an INSERT.
    return q.store().at(0).at(0).c_str();
}

std::string plainQueryLogInsert(const std::string &now, const std::string &sessionId, unsigned long long rows,
                                const std::string &query, const std::string &queryTypeId, const std::string &entities,
                                const std::string &location)
{
    // All three timestamps take now and import_tist is NULL. Only query is escaped; entities and
    // location go between quotes as given.
    return "INSERT INTO QueryLog set create_tist = \"" + now + "\",mut_tist = \"" + now + "\",session = " + sessionId
           + ",import_tist = NULL,execution_tist = \"" + now + "\",numberOfRows = " + std::to_string(rows)
           + ",info = \"\",query = " + plainQuoted(query) + ",queryType = " + queryTypeId + ",entities = \""
           + entities + "\",location = \"" + location + "\"";
}

double Timing::quantile(double q) const
{
    // An empty timing gives 0 instead of indexing an empty vector.
    if (micros.empty())
        return 0;
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    // Nearest-rank quantile on a sorted copy. With 7 samples, q 0.5 gives ceil(3.5)-1 = index 3,
    // the median, and q 0.99 gives ceil(6.93)-1 = 6, the largest sample.
    const std::size_t index = std::min(sorted.size() - 1, std::size_t(std::ceil(q * double(sorted.size()))) - 1);
    // For q at or below 0, the smallest sample is returned directly.
    return sorted[q <= 0 ? 0 : index];
}

PairTiming interleave(int n, int perRound, int warmup, const std::function<void(int)> &ours,
                      const std::function<void(int)> &plain)
{
    // Warm-up calls get the numbers -1, -2, and so on, so an operation can tell them from timed
    // calls, which are numbered from 0.
    for (int i = 0; i < warmup; ++i) {
        ours(-1 - i);
        plain(-1 - i);
    }
    PairTiming timing;
    timing.ours.micros.reserve(std::size_t(n));
    timing.plain.micros.reserve(std::size_t(n));
    // Times each call alone on a monotonic clock, in microseconds, so micros follows the order of
    // the operation numbers.
    auto batch = [](const std::function<void(int)> &operation, int from, int to, Timing &into) {
        for (int i = from; i < to; ++i) {
            const auto start = std::chrono::steady_clock::now();
            operation(i);
            into.micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                                      .count());
        }
    };
    // With n 5 and perRound 2, the rounds are [0,2) ours first, [2,4) plain first, then [4,5) ours
    // first; each number runs once per variant.
    for (int from = 0, round = 0; from < n; from += perRound, ++round) {
        const int to = std::min(n, from + perRound);
        if (round % 2 == 0) {
            batch(ours, from, to, timing.ours);
            batch(plain, from, to, timing.plain);
        } else {
            batch(plain, from, to, timing.plain);
            batch(ours, from, to, timing.ours);
        }
    }
    return timing;
}

namespace {

// A row of the table that scripts/bench.sh prints at the end (when it gathers one).
void addResultRow(const char *row)
{
    // The row is appended only when MIROL_BENCH_RESULTS names a file; otherwise it is dropped.
    const QString results = qEnvironmentVariable("MIROL_BENCH_RESULTS");
    if (!results.isEmpty())
        std::ofstream(results.toStdString(), std::ios::app) << row;
}

} // namespace

void report(const std::string &program, const std::string &what, const std::string &plainName,
            const PairTiming &timing)
{
    // Ratios are ours over plain, so a value above 1 means our variant took longer.
    const double o50 = timing.ours.quantile(0.5), p50 = timing.plain.quantile(0.5);
    const double o99 = timing.ours.quantile(0.99), p99 = timing.plain.quantile(0.99);
    std::printf("%-40s %6zu ops  p50 %9.1f us / %9.1f us = %5.2f   p99 %9.1f us / %9.1f us = %5.2f   (plain: %s)\n",
                what.c_str(), timing.ours.micros.size(), o50, p50, o50 / p50, o99, p99, o99 / p99, plainName.c_str());
    std::fflush(stdout);
    // The same values as the printed line, tab-separated, with "us" in the unit column; snprintf
    // cuts a row longer than 511 characters.
    char row[512];
    std::snprintf(row, sizeof row, "%s\t%s\t%s\t%zu\tus\t%.1f\t%.1f\t%.2f\t%.1f\t%.1f\t%.2f\n", program.c_str(),
                  what.c_str(), plainName.c_str(), timing.ours.micros.size(), o50, p50, o50 / p50, o99, p99, o99 / p99);
    addResultRow(row);
}

void reportValue(const std::string &program, const std::string &what, const std::string &referenceName,
                 const std::string &unit, double ours, double reference)
{
    std::printf("%-40s %10.1f %s / %10.1f %s = %5.2f   (%s)\n", what.c_str(), ours, unit.c_str(), reference,
                unit.c_str(), ours / reference, referenceName.c_str());
    std::fflush(stdout);
    char row[512];
    // Count 1 and "-" in the three p99 columns keep this row as wide as those that report writes.
    std::snprintf(row, sizeof row, "%s\t%s\t%s\t1\t%s\t%.1f\t%.1f\t%.2f\t-\t-\t-\n", program.c_str(), what.c_str(),
                  referenceName.c_str(), unit.c_str(), ours, reference, ours / reference);
    addResultRow(row);
}

QByteArray photoLikeJpeg(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    // One linear congruential step per pixel makes the image a fixed function of the seed.
    quint32 random = seed;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            random = random * 1664525u + 1013904223u;
            // The top four bits minus 8 give grain from -8 to 7.
            const int grain = int(random >> 28) - 8;
            // Red rises with x, green with y, and blue stays near 128. At x = width/2, red is
            // about 127 plus grain, clamped to 0..255.
            line[x] = qRgb(qBound(0, x * 255 / size.width() + grain, 255),
                           qBound(0, y * 255 / size.height() + grain, 255), qBound(0, 128 + grain, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

PacketLimit::PacketLimit(long long bytes)
    : connection(plainConnection())
{
    // The old value is read before the change so the destructor can set it back.
    before = connection->query("SELECT @@GLOBAL.max_allowed_packet").store().at(0).at(0).c_str();
    exec(*connection, "SET GLOBAL max_allowed_packet = " + std::to_string(bytes));
}

PacketLimit::~PacketLimit()
{
    try {
        exec(*connection, "SET GLOBAL max_allowed_packet = " + before);
    } catch (...) {
    }
}

long statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string name = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0)
            return std::stol(line.substr(name.size()));
    return -1;
}

QuietStdout::QuietStdout()
{
    // Flushing first sends text that is already buffered to the real standard output instead of to
    // /dev/null.
    std::fflush(stdout);
    saved = dup(STDOUT_FILENO);
    sink = open("/dev/null", O_WRONLY);
    dup2(sink, STDOUT_FILENO);
}

QuietStdout::~QuietStdout()
{
    // Flushing before restoring sends what was written while quiet to /dev/null, not to the
    // restored output.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(sink);
}

// body's exceptions are caught here after the stack has unwound and turn into exit status 1; an
// Exception is printed with its title and text.
int run(const char *program, const std::function<void()> &body)
{
    try {
        body();
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    } catch (const Exception &e) {
        std::fprintf(stderr, "%s: %s: %s\n", program, e.getTitle().toUtf8().constData(),
                     e.getText().toUtf8().constData());
    } catch (...) {
        std::fprintf(stderr, "%s: failed\n", program);
    }
    return 1;
}

} // namespace bench
