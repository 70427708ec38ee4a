#include "ConnectionOptions.h"

#include <cstring>
#include <dbdriver.h>
#include <mysql++.h>

namespace {

// The client handle inside mysql++'s driver has no accessor. An explicit instantiation may name a
// private member (access is not checked there), which hands out the member pointer.
MYSQL mysqlpp::DBDriver::*driverHandle();

template <MYSQL mysqlpp::DBDriver::*Member>
struct DriverHandle
{
    friend MYSQL mysqlpp::DBDriver::*driverHandle()
    {
        return Member;
    }
};

template struct DriverHandle<&mysqlpp::DBDriver::mysql_>;

void releaseRefusedHandle(mysqlpp::Connection &connection)
{
    mysqlpp::DBDriver *driver = connection.driver();
    if (!driver || driver->connected())
        return;
    MYSQL &handle = driver->*driverHandle();
    // Set up by the attempt (mysql_init) and left behind when it failed.
    if (handle.net.extension || handle.extension) {
        mysql_close(&handle);
        std::memset(&handle, 0, sizeof(handle));
    }
}

} // namespace

MYSQL *clientHandle(mysqlpp::Connection &connection)
{
    return &(connection.driver()->*driverHandle());
}

void setConnectionOptions(mysqlpp::Connection &connection)
{
    connection.set_option(new mysqlpp::SetCharsetNameOption("utf8mb4"));
    connection.set_option(new mysqlpp::FoundRowsOption(true));
    connection.set_option(new mysqlpp::InitCommandOption(
        "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,NO_ZERO_IN_DATE,NO_ZERO_DATE,"
        "ERROR_FOR_DIVISION_BY_ZERO,NO_AUTO_CREATE_USER,NO_ENGINE_SUBSTITUTION'"));
}

bool connectReleasingOnFailure(mysqlpp::Connection &connection, const char *db, const char *server,
                               const char *user, const char *password, unsigned int port)
{
    bool connected = false;
    try {
        connected = connection.connect(db, server, user, password, port);
    } catch (...) {
        releaseRefusedHandle(connection);
        throw;
    }
    if (!connected)
        releaseRefusedHandle(connection);
    return connected;
}
