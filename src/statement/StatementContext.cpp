/*
 * Gives logStatement its default: escapeForLog turns the plain statement into log text, with each
 * double quote as \", and logQuery receives that text with every other argument unchanged.
 */
#include "StatementContext.h"

#include "SQLText.h"

void StatementContext::logStatement(QString location, int numberOfRows, QString queryType, QString info,
                                    QString statement, QString entities, bool writeToDatabase)
{
    logQuery(location, numberOfRows, queryType, info, escapeForLog(statement), entities, writeToDatabase);
}
