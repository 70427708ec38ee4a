/*
 * Decides for each executed statement whether it becomes a QueryLog row, a line on standard
 * output, both or neither, by rules read from the settings table. reload must run first: it stores
 * the context, files each settings row as a Rule by table or in the list without table, and
 * enables the logger. decide joins the per-type result that queryTypeOf caches from the rules
 * without table with each table rule that matches a table of the statement. write fills one reused
 * QueryLog row and saves it, and it prints the line.
 */
#include "QueryLogger.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "LocalClock.h"
#include "LogText.h"
#include "PersistenceException.h"
#include "QueryLog.h"
#include "QueryLogController.h"
#include "QueryLogSettings.h"
#include "QueryLogSettingsController.h"
#include "SQLText.h"
#include "Session.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>

namespace {

// Character limit that every text column of a QueryLog row is cut to before saving.
const int kColumnWidth = 255;

// The codes of the settings row that concern a statement of the given type, in test order.
std::vector<QString> matchingCodeNames(const QString &statementType)
{
    // Broader codes take the statement in too, so a SELECT is matched by a rule of type ALL, READ
    // or SELECT. USER, GRANT and ATTRIBUTEPATH match only their own code. Any other name matches
    // nothing, which leaves it to rules without a type.
    if (statementType == QLatin1String("SELECT"))
        return {QStringLiteral("ALL"), QStringLiteral("READ"), QStringLiteral("SELECT")};
    if (statementType == QLatin1String("INSERT") || statementType == QLatin1String("UPDATE")
        || statementType == QLatin1String("DELETE"))
        return {QStringLiteral("ALL"), QStringLiteral("WRITE"), statementType};
    if (statementType == QLatin1String("USER") || statementType == QLatin1String("GRANT")
        || statementType == QLatin1String("ATTRIBUTEPATH"))
        return {statementType};
    return {};
}

} // namespace

bool QueryLogger::QueryType::takes(const Rule &rule) const
{
    if (rule.anyType)
        return true;
    // A rule with a type needs a known statement type whose matching codes include the rule's
    // code.
    return known && std::find(matchingCodes.begin(), matchingCodes.end(), rule.queryType) != matchingCodes.end();
}

QueryLogger::QueryLogger() = default;

QueryLogger::~QueryLogger() = default;

void QueryLogger::clear()
{
    // Leaves enabled and logRow as they are; reload sets enabled again after refilling.
    rulesByEntity.clear();
    unspecificRules.clear();
    queryTypes.clear();
    anyToDB = false;
    anyToStdOut = false;
}

void QueryLogger::disable()
{
    enabled = false;
}

void QueryLogger::reload(DatabaseContext *context)
{
    const QString category = QStringLiteral("Log");
    const QString location = QStringLiteral("QueryLogger");
    context->log(category, location, 7, QStringLiteral("Starting to reload QueryLog-configuration..."));
    this->context = context;
    clear();
    std::set<qlonglong> ids;
    for (QueryLogSettings *row : QueryLogSettingsController().find(context, {})) {
        // Each row from find is owned here and deleted at the end of its iteration, so only plain
        // values survive in the Rule.
        std::unique_ptr<QueryLogSettings> owned(row);
        // A second row with the same id cannot come from the table; keep the first.
        if (!ids.insert(row->getId()).second)
            continue;
        Rule rule;
        rule.anyType = !row->hasQueryType();
        rule.queryType = rule.anyType ? 0 : row->getQueryType();
        // A null flag counts as false.
        rule.toDB = row->hasToDB() && row->getToDB();
        rule.toStdOut = row->hasToStdOut() && row->getToStdOut();
        // These two flags let decide skip every lookup when no rule at all could write or print.
        anyToDB = anyToDB || rule.toDB;
        anyToStdOut = anyToStdOut || rule.toStdOut;
        if (row->hasEntity())
            rulesByEntity.emplace(row->getEntity(), rule);
        else
            unspecificRules.push_back(rule);
    }
    // Worked out from the rules now in force only.
    queryTypes.clear();
    enabled = true;
    context->log(category, location, 7,
                 QStringLiteral("Finished reloading QueryLog-configuration, logger now enabled."));
}

// The code values stay as they are until the next reload, which empties this cache.
const QueryLogger::QueryType &QueryLogger::queryTypeOf(const QString &name)
{
    auto it = queryTypes.find(name);
    if (it != queryTypes.end())
        return it->second;
    QueryType type;
    CodeManager *codes = context->getCodeManager();
    const QString codeType = QStringLiteral("QueryType");
    // Without a code manager, or without a code of that name, the type stays unknown, so only
    // rules without a type apply to it.
    if (const CodeValue *value = codes ? codes->lookup(codeType, name) : nullptr) {
        type.known = true;
        type.codeId = value->getId();
        for (const QString &code : matchingCodeNames(name))
            if (const CodeValue *matching = codes->lookup(codeType, code))
                type.matchingCodes.push_back(matching->getId());
    }
    for (const Rule &rule : unspecificRules) {
        if (!type.takes(rule))
            continue;
        type.toDB = type.toDB || rule.toDB;
        type.toStdOut = type.toStdOut || rule.toStdOut;
    }
    // The map node, and with it the pointer that decide stores in Decision::type, stays valid
    // until the next reload clears the cache.
    return queryTypes.emplace(name, std::move(type)).first->second;
}

QueryLogger::Decision QueryLogger::decide(const QString &queryType, const QString &entities, bool writeToDatabase)
{
    // Most statements meet no rule that could write or print them.
    Decision decision;
    if (!enabled || !(anyToStdOut || (anyToDB && writeToDatabase)))
        return decision;
    const QueryType &type = queryTypeOf(queryType);
    decision.type = &type;
    decision.toDatabase = type.toDB;
    decision.toOutput = type.toStdOut;
    // The entities form a comma list such as "Bild,BildDaten". Each piece is looked up as a view,
    // which the transparent comparator allows without building a QString.
    if (!rulesByEntity.empty()) {
        // Empty pieces count; an empty or null text is one empty piece.
        const QStringView all(entities);
        for (qsizetype start = 0;;) {
            // "A,,B" gives the pieces "A", "" and "B"; the last piece runs to the end of the text.
            const qsizetype comma = all.indexOf(u',', start);
            const QStringView entity = all.mid(start, comma < 0 ? all.size() - start : comma - start);
            auto range = rulesByEntity.equal_range(entity);
            for (auto it = range.first; it != range.second; ++it) {
                if (!type.takes(it->second))
                    continue;
                decision.toDatabase = decision.toDatabase || it->second.toDB;
                decision.toOutput = decision.toOutput || it->second.toStdOut;
            }
            if (comma < 0)
                break;
            start = comma + 1;
        }
    }
    // The caller's writeToDatabase has the last word. A statement whose entities contain QueryLog,
    // QueryLogSettings included, is never written to the table, whatever the rules say.
    decision.toDatabase =
        decision.toDatabase && writeToDatabase && !entities.contains(QLatin1String("QueryLog"));
    return decision;
}

void QueryLogger::logQuery(QString location, int numberOfRows, QString queryType, QString info, QString query,
                           QString entities, bool writeToDatabase)
{
    const Decision decision = decide(queryType, entities, writeToDatabase);
    // The type is set whenever either flag is set, so write may read it. The escaped text is
    // turned back into the plain statement and is also kept for a failure report.
    if (decision.toDatabase || decision.toOutput)
        write(decision, location, numberOfRows, info, unescapeLogText(query), query, entities);
}

void QueryLogger::logStatement(const QString &location, int numberOfRows, const QString &queryType,
                               const QString &info, const QString &statement, const QString &entities,
                               bool writeToDatabase)
{
    const Decision decision = decide(queryType, entities, writeToDatabase);
    // No escaped text exists here, so a failed write reports escapeForLog of the statement.
    if (decision.toDatabase || decision.toOutput)
        write(decision, location, numberOfRows, info, statement, QString(), entities);
}

void QueryLogger::write(const Decision &decision, const QString &location, int numberOfRows, const QString &info,
                        const QString &statement, const QString &logText, const QString &entities)
{
    if (decision.toDatabase) {
        if (!logRow) {
            // Nobody watches the log's own row: filled and saved without a single notification,
            // and made once, not for every statement.
            logRow = std::make_unique<QueryLog>();
            logRow->blockSignals(true);
        }
        try {
            QueryLog &r = *logRow;
            r.setIdNull(); // every statement is a new row
            r.setExecution_tist(currentLocalSecond());
            r.setNumberOfRows(numberOfRows);
            r.setInfo(logtext::cut(info, kColumnWidth));
            r.setQuery(logtext::cut(statement, kColumnWidth));
            // An unknown type is saved as a null query type.
            if (decision.type->known)
                r.setQueryType(decision.type->codeId);
            else
                r.setQueryTypeNull();
            r.setEntities(logtext::cut(entities, kColumnWidth));
            if (location.isNull())
                r.setLocationNull();
            else
                r.setLocation(logtext::cut(location, kColumnWidth));
            // A missing session, or one without an id, leaves the session column null.
            Session *session = context->getSession();
            if (session && session->hasId())
                r.setSession(session->getId());
            else
                r.setSessionNull();
            QueryLogController().save(context, &r);
        } catch (const PersistenceException &e) {
            // A failed write is only printed, not passed on, so logging never makes the logged
            // statement fail.
            std::cout << "Unable to write the log.  Reason: " << e.getTitle().toLocal8Bit().constData()
                      << "; Details: " << e.getText().toLocal8Bit().constData() << std::endl;
            const QString text = logText.isNull() ? escapeForLog(statement) : logText;
            std::cout << "Info: queryText was: " << text.toLocal8Bit().constData() << std::endl;
        }
    }
    // The statement as the server got it (plain quotes), as the row holds it too.
    if (decision.toOutput) {
        // Printed whether or not the database write succeeded.
        std::cout << (location.isNull() ? QStringLiteral("Some module") : location).toLocal8Bit().constData()
                  << " executed query: " << statement.toLocal8Bit().constData() << " ";
        if (!info.isEmpty())
            std::cout << "(info: " << info.toLocal8Bit().constData() << ") ";
        std::cout << "--- Affected rows: " << numberOfRows << std::endl;
    }
}
