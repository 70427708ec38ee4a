#pragma once

// What every benchmark program shares: connections to the server that scripts/bench.sh starts,
// the settings tables put back as they were, the statements a connection sent (to replay them
// through the plain client), interleaved timing of a variant pair, and the result rows that
// scripts/bench.sh gathers into one table of ratios.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <mysql++.h>
#include <string>
#include <vector>

class DatabaseContext;

namespace bench {

// As "root" on database mdb, with the options every connection of the program sets.
std::unique_ptr<mysqlpp::Connection> plainConnection();
// A context logged in as "root"; it reads the log settings as they stand.
std::unique_ptr<DatabaseContext> openContext();
void exec(mysqlpp::Connection &connection, const std::string &statement);
// Sends a statement as it is and fetches its rows, if any.
void replay(mysqlpp::Connection &connection, const std::string &statement);
// The same for a SELECT, each field of each row read once: the number of rows (0 when no field
// held anything).
std::size_t fetchAll(mysqlpp::Connection &connection, const std::string &statement);

// Holds the named tables' rows as they were at construction and puts them back at destruction,
// so a program leaves the settings as it found them whatever it changed.
class SettingsGuard
{
public:
    explicit SettingsGuard(std::vector<std::string> tables);
    ~SettingsGuard();
    SettingsGuard(const SettingsGuard &) = delete;
    SettingsGuard &operator=(const SettingsGuard &) = delete;

    // The table's rows become those that db/seed.sql writes.
    void seed(const std::string &table);
    void empty(const std::string &table);

private:
    std::unique_ptr<mysqlpp::Connection> connection;
    std::vector<std::string> tables;
};

// The server's max_allowed_packet for the connections opened while one lives; put back at
// destruction.
class PacketLimit
{
public:
    explicit PacketLimit(long long bytes);
    ~PacketLimit();
    PacketLimit(const PacketLimit &) = delete;
    PacketLimit &operator=(const PacketLimit &) = delete;

private:
    std::unique_ptr<mysqlpp::Connection> connection;
    std::string before;
};

// The statements one connection sends while a capture is alive, read from the server's general
// log; the log's settings are put back at destruction.
class StatementCapture
{
public:
    StatementCapture();
    ~StatementCapture();
    StatementCapture(const StatementCapture &) = delete;
    StatementCapture &operator=(const StatementCapture &) = delete;

    // In the order the server got them; the connect-time sql_mode statement left out.
    std::vector<std::string> statementsOf(unsigned long threadId);

private:
    std::unique_ptr<mysqlpp::Connection> connection;
    std::string generalLog;
    std::string logOutput;
    std::string since;
};

// Time literals differ between two runs of one statement: "<time>" stands for each.
std::string withoutTimes(const std::string &statement);
// Stops the program when the plain variant would not send what ours sends.
void expectSameText(const std::string &what, const std::string &ours, const std::string &plain);

// What a plain client writes for the local time now: "2015-03-01T12:30:00".
std::string plainNow();
// A text between double quotes, escaped by the client library.
std::string plainQuoted(const std::string &text);
// The id of a QueryType code ("INSERT", "UPDATE"), looked up once as a plain client would.
std::string queryTypeId(mysqlpp::Connection &connection, const std::string &name);
// The QueryLog row a plain client writes for a statement it ran (query: the logged text, already
// cut to the column's width; rows: what the statement wrote).
std::string plainQueryLogInsert(const std::string &now, const std::string &sessionId, unsigned long long rows,
                                const std::string &query, const std::string &queryTypeId, const std::string &entities,
                                const std::string &location);

struct Timing
{
    std::vector<double> micros; // one per operation
    double quantile(double q) const;
};

struct PairTiming
{
    Timing ours;
    Timing plain;
};

// n operations of each variant (argument: the operation's number), in rounds of perRound; the
// variant that opens a round alternates, so drift and noise fall on both alike. warmup
// operations of each run first, untimed.
PairTiming interleave(int n, int perRound, int warmup, const std::function<void(int)> &ours,
                      const std::function<void(int)> &plain);

// Prints one line and adds a row to the table that scripts/bench.sh prints at the end.
void report(const std::string &program, const std::string &what, const std::string &plainName,
            const PairTiming &timing);

// A row of one measured value beside a reference of the same unit (a smaller input, a goal): the
// two in the p50 columns with their ratio, nothing in the p99 columns.
void reportValue(const std::string &program, const std::string &what, const std::string &referenceName,
                 const std::string &unit, double ours, double reference);

// A JPEG (quality 90) that costs what a photograph costs to store and decode: gradients under
// fine grain; another seed gives another file of the same kind.
QByteArray photoLikeJpeg(QSize size, quint32 seed = 12345);

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it is missing.
long statusKilobytes(const char *field);

// Standard output goes nowhere while one lives (the judging dialog traces there): the report
// should stand alone.
class QuietStdout
{
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout &) = delete;
    QuietStdout &operator=(const QuietStdout &) = delete;

private:
    int saved;
    int sink;
};

// Runs body; on a failure prints it and returns 1 (destructors have run by then).
int run(const char *program, const std::function<void()> &body);

} // namespace bench
