/*
 * Builds a "SHOW VARIABLES LIKE" statement for one name, runs it through the logging store call
 * and converts the second column of the single row that comes back into a number. The statement
 * bytes and the log text are built side by side.
 */
#include "MySQLSettingController.h"

#include "StatementContext.h"
#include "PersistenceException.h"
#include "SQLText.h"
#include "SQLToQtConverter.h"
#include "StatementRunner.h"

#include <QObject>
#include <iostream>

qlonglong MySQLSettingController::getSetting(StatementContext *context, QString name)
{
    mysqlpp::Query query = context->getConnection()->query();
    QString logText;
    appendSql(query, logText, QStringLiteral("SHOW VARIABLES LIKE "));
    // The name is a pattern for the server, but never statement text.
    appendSql(query, logText, toSqlLiteral(name));
    std::cout << "Query: " << logText.toLocal8Bit().constData() << std::endl;

    const LoggedStatement statement{QStringLiteral("MySQLSettingController"), QStringLiteral("MYSQLSETTINGS"),
                                    QStringLiteral("none")};
    mysqlpp::StoreQueryResult result = storeLogged(context, query, logText, statement);
    // A name with % or _ can match several variables and an unknown name matches none; both cases
    // end here.
    if (result.num_rows() != 1)
        throw PersistenceException(QObject::tr("Interner Datenbankfehler"),
                                   QObject::tr("Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte "
                                               "zurückgegeben.  Erwartet wurde genau einer.")
                                       .arg(name, QString::number(result.num_rows())));
    // Column 0 is the variable's name and column 1 its value.
    return SQLToQtConverter::toLongLong(result[0][1].c_str());
}
