#pragma once

// A forced failure for as long as it lives: a trigger that makes every <event> on <table> fail
// (or only those where the condition holds) with a server error.

#include "TestDatabase.h"

#include <memory>
#include <string>

class FehlerTrigger
{
public:
    FehlerTrigger(const std::string &table, const std::string &event, const std::string &condition = "TRUE")
        : connection(TestDatabase::connectRoot())
        , name("mirol_test_fehler_" + table + "_" + event)
    {
        connection->query("DROP TRIGGER IF EXISTS " + name).execute();
        connection->query("CREATE TRIGGER " + name + " BEFORE " + event + " ON " + table +
                          " FOR EACH ROW BEGIN IF " + condition +
                          " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'erzwungener Fehler'; END IF; END")
            .execute();
    }
    ~FehlerTrigger() { connection->query("DROP TRIGGER IF EXISTS " + name).execute(); }
    FehlerTrigger(const FehlerTrigger &) = delete;
    FehlerTrigger &operator=(const FehlerTrigger &) = delete;

private:
    std::unique_ptr<mysqlpp::Connection> connection;
    std::string name;
};
