#pragma once

#include <QString>

class StatementContext;

// Reads the numeric value of one server variable ("SHOW VARIABLES LIKE ...").
class MySQLSettingController
{
public:
    // Throws PersistenceException on a database error or unless exactly one row comes back.
    static qlonglong getSetting(StatementContext *context, QString name);
};
