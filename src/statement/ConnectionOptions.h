#pragma once

struct st_mysql;
namespace mysqlpp {
class Connection;
}

// What every connection of the program sets before it connects: utf8mb4, the strict session
// sql_mode (double-quoted literals and backslash escapes mean what the literal helpers assume;
// a GRANT to an account that does not exist fails instead of creating it without a password)
// and the found-rows flag (an UPDATE reports the rows it matched).
void setConnectionOptions(mysqlpp::Connection &connection);

// Connection::connect, except that a refused connection (wrong password, unknown account,
// unreachable server) also releases the client handle the attempt set up: the client library
// frees it only on disconnect, which a connection that never stood does not get. The library's
// exception passes unchanged.
bool connectReleasingOnFailure(mysqlpp::Connection &connection, const char *db, const char *server,
                               const char *user, const char *password, unsigned int port = 0);

// The client library's handle inside the connection's driver, for the calls mysql++ does not
// wrap. It stays the driver's.
st_mysql *clientHandle(mysqlpp::Connection &connection);
