#pragma once

#include <QString>
#include <map>

// The tokens of one laid-out export table by row and column, both from 0. A row exists once one
// of its cells is set; the first token set for a cell stays.
class ExportTokenTable
{
public:
    using Row = std::map<int, QString>;

    void setToken(int row, int column, QString token) { rows[row].emplace(column, std::move(token)); }
    // Rows and their cells in ascending order.
    const std::map<int, Row> &getRows() const { return rows; }

private:
    std::map<int, Row> rows;
};
