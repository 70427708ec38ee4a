#include "QueryLogger.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "LogText.h"
#include "PersistenceException.h"
#include "QueryLog.h"
#include "QueryLogController.h"
#include "QueryLogSettings.h"
#include "QueryLogSettingsController.h"
#include "SQLText.h"
#include "Session.h"

#include <QDateTime>
#include <QStringList>
#include <iostream>
#include <memory>

namespace {

const int kColumnWidth = 255;

// The codes of the settings row that concern a statement of the given type, in test order.
QStringList matchingCodes(const QString &statementType)
{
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

QueryLogger::QueryLogger() = default;

QueryLogger::~QueryLogger()
{
    clear();
}

void QueryLogger::clear()
{
    for (auto &entry : settingsById)
        delete entry.second;
    settingsById.clear();
    settingsByEntity.clear();
    unspecificSettings.clear();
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
    for (QueryLogSettings *row : QueryLogSettingsController().find(context, {})) {
        if (!settingsById.emplace(row->getId(), row).second) {
            delete row;
            continue;
        }
        if (row->hasEntity())
            settingsByEntity.emplace(row->getEntity(), row);
        else
            unspecificSettings.push_back(row);
    }
    enabled = true;
    context->log(category, location, 7,
                 QStringLiteral("Finished reloading QueryLog-configuration, logger now enabled."));
}

bool QueryLogger::sollLoggen(CodeManager *codeManager, QueryLogSettings *settings, CodeValue *queryType)
{
    if (!settings->hasQueryType())
        return true;
    if (!queryType || !queryType->hasName())
        return false;
    for (const QString &code : matchingCodes(queryType->getName())) {
        if (codeManager->isCodeValue(settings->getQueryType(), QStringLiteral("QueryType"), code))
            return true;
    }
    return false;
}

void QueryLogger::logQuery(QString location, int numberOfRows, QString queryType, QString info, QString query,
                           QString entities, bool writeToDatabase)
{
    if (!enabled)
        return;
    std::unique_ptr<CodeValue> type(context->getCodeManager()->getCodeValue(QStringLiteral("QueryType"), queryType));
    schreibeLog(location, numberOfRows, type.get(), info, query, entities, writeToDatabase);
}

void QueryLogger::schreibeLog(QString location, int numberOfRows, CodeValue *queryType, QString info, QString query,
                              QString entities, bool writeToDatabase)
{
    CodeManager *codeManager = context->getCodeManager();
    bool toDatabase = false;
    bool toOutput = false;
    auto examine = [&](QueryLogSettings *settings) {
        if (!sollLoggen(codeManager, settings, queryType))
            return;
        toDatabase = toDatabase || (settings->hasToDB() && settings->getToDB());
        toOutput = toOutput || (settings->hasToStdOut() && settings->getToStdOut());
    };
    for (QueryLogSettings *settings : unspecificSettings)
        examine(settings);
    // Empty pieces count; an empty or null text is one empty piece.
    for (const QString &entity : entities.split(QLatin1Char(','))) {
        auto range = settingsByEntity.equal_range(entity);
        for (auto it = range.first; it != range.second; ++it)
            examine(it->second);
    }

    // The statement as the server got it (plain quotes), as the line below shows it too.
    const QString statement = unescapeLogText(query);
    if (writeToDatabase && toDatabase && !entities.contains(QLatin1String("QueryLog"))) {
        auto row = std::make_unique<QueryLog>();
        try {
            row->setExecution_tist(QDateTime::currentDateTime());
            row->setNumberOfRows(numberOfRows);
            row->setInfo(logtext::cut(info, kColumnWidth));
            row->setQuery(logtext::cut(statement, kColumnWidth));
            if (queryType)
                row->setQueryType(queryType->getId());
            row->setEntities(logtext::cut(entities, kColumnWidth));
            if (!location.isNull())
                row->setLocation(logtext::cut(location, kColumnWidth));
            Session *session = context->getSession();
            if (session && session->hasId())
                row->setSession(session->getId());
            QueryLogController().save(context, row.get());
        } catch (const PersistenceException &e) {
            std::cout << "Unable to write the log.  Reason: " << e.getTitle().toLocal8Bit().constData()
                      << "; Details: " << e.getText().toLocal8Bit().constData() << std::endl;
            std::cout << "Info: queryText was: " << query.toLocal8Bit().constData() << std::endl;
        }
    }
    if (toOutput) {
        std::cout << (location.isNull() ? QStringLiteral("Some module") : location).toLocal8Bit().constData()
                  << " executed query: " << statement.toLocal8Bit().constData() << " ";
        if (!info.isEmpty())
            std::cout << "(info: " << info.toLocal8Bit().constData() << ") ";
        std::cout << "--- Affected rows: " << numberOfRows << std::endl;
    }
}
