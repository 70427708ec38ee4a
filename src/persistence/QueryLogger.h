#pragma once

// The back end of DatabaseContext::logQuery: filters each statement by table and query type and
// writes it as a QueryLog row, a line on standard output, both or neither.
// Runs on every statement, so the rules are kept as plain values and what they say about a
// query type is worked out once per type and reload.

#include <QString>
#include <QStringView>
#include <map>
#include <memory>
#include <vector>

class DatabaseContext;
class QueryLog;

class QueryLogger
{
public:
    QueryLogger();
    ~QueryLogger();
    QueryLogger(const QueryLogger &) = delete;
    QueryLogger &operator=(const QueryLogger &) = delete;

    // query: the log text (each double quote as \").
    void logQuery(QString location, int numberOfRows, QString queryType, QString info, QString query,
                  QString entities, bool writeToDatabase);
    // statement: as the log shows it (plain quotes).
    void logStatement(const QString &location, int numberOfRows, const QString &queryType, const QString &info,
                      const QString &statement, const QString &entities, bool writeToDatabase);
    // Reads the settings anew through the context, then enables the logger.
    void reload(DatabaseContext *context);
    void disable();

private:
    // One settings row.
    struct Rule
    {
        bool anyType = true;   // no query type: every statement
        qlonglong queryType = 0;
        bool toDB = false;
        bool toStdOut = false;
    };
    // A statement type as the code values and the rules without a table see it.
    struct QueryType
    {
        bool known = false;    // a QueryType code of that name exists
        qlonglong codeId = 0;
        std::vector<qlonglong> matchingCodes; // the codes a rule may name to take it in
        bool toDB = false;
        bool toStdOut = false;
        bool takes(const Rule &rule) const;
    };
    struct ByText
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a.compare(b) < 0; }
    };

    // Whether a statement goes into QueryLog, onto standard output, both or neither.
    struct Decision
    {
        const QueryType *type = nullptr;
        bool toDatabase = false;
        bool toOutput = false;
    };
    Decision decide(const QString &queryType, const QString &entities, bool writeToDatabase);
    const QueryType &queryTypeOf(const QString &name);
    // statement: as the log shows it; logText: the same escaped, for the report of a failed write.
    void write(const Decision &decision, const QString &location, int numberOfRows, const QString &info,
               const QString &statement, const QString &logText, const QString &entities);
    void clear();

    DatabaseContext *context = nullptr;
    std::multimap<QString, Rule, ByText> rulesByEntity;
    std::vector<Rule> unspecificRules;
    std::map<QString, QueryType> queryTypes;
    bool anyToDB = false;
    bool anyToStdOut = false;
    bool enabled = false;
    // The row every database entry is written through.
    std::unique_ptr<QueryLog> logRow;
};
