#pragma once

// A competition with one category, its jurors (members judging every category) and a round of
// pictures whose order exists, made by the plain client as live judging finds it before the round
// starts; deleted again at destruction. The picture data rows stay the caller's.

#include <QtGlobal>
#include <mysql++.h>
#include <string>
#include <vector>

namespace bench {

struct BenchRound
{
    // One picture per entry of bildDaten (0: a picture without data), in that order; nummer
    // makes the competition's number unique.
    BenchRound(mysqlpp::Connection &c, const std::string &nummer, int jurorCount,
               const std::vector<qlonglong> &bildDaten);
    ~BenchRound();
    BenchRound(const BenchRound &) = delete;
    BenchRound &operator=(const BenchRound &) = delete;

    mysqlpp::Connection &c;
    qlonglong verein = 0, wettbewerb = 0, jurierung = 0, sparte = 0, durchgang = 0;
    std::vector<qlonglong> juroren;
    std::vector<qlonglong> bilder;
};

// The id of the row a plain INSERT made.
qlonglong insert(mysqlpp::Connection &c, const std::string &statement);

} // namespace bench
