#pragma once

// For as long as it lives, root's account holds only its rights on the data (mdb.*): a new
// connection of root reads and writes the data but can create or change no account. Connections
// already open keep their rights, so the given one puts them back. Only for tests that run alone.

#include <mysql++.h>
#include <string>

class RootOnlyOnData
{
public:
    explicit RootOnlyOnData(mysqlpp::Connection &connection) : connection(connection)
    {
        // The account root logs in as from 127.0.0.1 (name resolution may make it 'root'@'localhost').
        const std::string current = connection.query("SELECT CURRENT_USER()").store()[0][0].c_str();
        account = "'" + current.substr(0, current.find('@')) + "'@'" + current.substr(current.find('@') + 1) + "'";
        connection.query("REVOKE ALL PRIVILEGES ON *.* FROM " + account).execute();
        connection.query("GRANT ALL PRIVILEGES ON mdb.* TO " + account + " WITH GRANT OPTION").execute();
    }
    ~RootOnlyOnData()
    {
        connection.query("GRANT ALL PRIVILEGES ON *.* TO " + account + " WITH GRANT OPTION").execute();
        connection.query("REVOKE ALL PRIVILEGES ON mdb.* FROM " + account).execute();
    }
    RootOnlyOnData(const RootOnlyOnData &) = delete;
    RootOnlyOnData &operator=(const RootOnlyOnData &) = delete;

private:
    mysqlpp::Connection &connection;
    std::string account;
};
