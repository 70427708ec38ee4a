#include "ConnectionOptions.h"

#include <mysql++.h>

void setConnectionOptions(mysqlpp::Connection &connection)
{
    connection.set_option(new mysqlpp::SetCharsetNameOption("utf8mb4"));
    connection.set_option(new mysqlpp::FoundRowsOption(true));
    connection.set_option(new mysqlpp::InitCommandOption(
        "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,"
        "ERROR_FOR_DIVISION_BY_ZERO,NO_AUTO_CREATE_USER,NO_ENGINE_SUBSTITUTION'"));
}
