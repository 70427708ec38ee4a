#pragma once

// Base of the competition window tests: a root context, rows made by plain SQL, and everything a
// test added (rows, triggers, accounts, settings) taken away again afterwards. The tests change
// tables of the whole server (triggers), so they run alone.

#include "CoreDbTest.h"

#include <QString>
#include <string>
#include <vector>

class CompetitionDbTest : public CoreDbTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string n(qlonglong id) { return std::to_string(id); }
    static std::string q(const QString &text) { return "'" + text.toStdString() + "'"; }

    qlonglong verein(const std::string &name);
    // A competition of the club with its one judging session; anzahl "ZWEI" (502) or "EINS" (501).
    qlonglong wettbewerb(qlonglong vereinId, const std::string &nummer, const std::string &name);
    qlonglong jurierung(qlonglong wettbewerbId, qlonglong anzahlDurchgaenge = 502);
    // durchgangsModus 0: none.
    qlonglong sparte(qlonglong wettbewerbId, const std::string &name, qlonglong durchgangsModus = 401);
    // BEFORE <event> ON <table>: fails every statement, or only when condition holds.
    void fehlerTrigger(const std::string &table, const std::string &event, const std::string &condition = "TRUE");
    // A user "mdb_<name>" with permission checks on and the given rights on one club
    // (1501 LESEN, 1502 LESEN_UND_SCHREIBEN; object type Wettbewerb).
    std::unique_ptr<DatabaseContext> eingeschraenkterBenutzer(const QString &name, qlonglong vereinId, qlonglong art);

    // Event-log texts of this test at the location, in order.
    std::vector<QString> logTexte(const std::string &location, int level);
    // Statements of this test in the query log that begin with the text.
    qlonglong statements(const std::string &prefix);

    std::unique_ptr<DatabaseContext> context;

private:
    std::vector<std::pair<std::string, qlonglong>> maxIds;
    std::vector<std::string> triggers;
};

// Code ids of the seed rows.
enum SeedCode : qlonglong {
    W_ANGELEGT = 101,
    D_ANGELEGT = 201,
    ERSTER = 301,
    SCHLECHTE = 302,
    MITTLERE = 303,
    BESTE = 304,
    GESAMT = 305,
    ERW_UND_JUGEND = 401,
    JUGEND_ALS_ERW = 402,
    NUR_ERW = 403,
    NUR_JUGEND = 404,
    EINS = 501,
    ZWEI = 502,
    NORMAL = 601,
    ZUFAELLIG = 701,
    JA = 801,
    NEIN = 802,
};
