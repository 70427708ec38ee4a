#pragma once

#include <QString>
#include <mysql++.h>
#include <memory>

// The throwaway server that CTest starts for the database tests.
struct TestDatabase
{
    static QString dir();
    static unsigned port();
    // The local "root" password, from the same setting the client reads.
    static QString rootPassword();
    // A plain client connection as "root" to database mdb (or none for "").
    static std::unique_ptr<mysqlpp::Connection> connectRoot(const char *db = "mdb");
};
