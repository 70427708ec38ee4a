#pragma once

#include <QString>
#include <QtGlobal>
#include <map>
#include <set>
#include <vector>

class DataExportColumn;
class DatabaseContext;
class EinzelWertungsListeJoinModel;
class Person;
class StatistikData;

// Computes a column's texts from what the value fetch put into its block, or puts a block column
// in its place (ExportBlock::replaceColumn), touching the handed column no more after that. Runs
// once per export and column, after every column of the block holds its values.
class ExportConverter
{
public:
    virtual ~ExportConverter() = default;
    virtual void convert(DatabaseContext *ctx, DataExportColumn *column) = 0;
    // Nothing asks for the items; every member has none.
    virtual std::vector<QString> getItems() = 0;
};

// Gives every data row of the column's table one fixed text.
class ConstantValueFillConverter : public ExportConverter
{
public:
    explicit ConstantValueFillConverter(QString value) : value(std::move(value)) {}
    void convert(DatabaseContext *ctx, DataExportColumn *column) override;
    QString getValue() const { return value; }
    std::vector<QString> getItems() override { return {}; }

private:
    QString value;
};

// Numbers the distinct values of its column (read as 64-bit integers, anything else as 0) in the
// order they first appear; a value seen before gets the empty text.
class RangConverter : public ExportConverter
{
public:
    // The rows are kept, not read (nor owned).
    explicit RangConverter(std::vector<EinzelWertungsListeJoinModel *> rows) : rows(std::move(rows)) {}
    void convert(DatabaseContext *ctx, DataExportColumn *column) override;
    std::vector<QString> getItems() override { return {}; }

private:
    std::vector<EinzelWertungsListeJoinModel *> rows;
};

// On a column of member ids: the first row of a member gets the member's stored points from the
// single-score rows ("0" when null), every further row of that member the empty text.
class SummenWertungConverter : public ExportConverter
{
public:
    // Not owned.
    explicit SummenWertungConverter(std::vector<EinzelWertungsListeJoinModel *> rows) : rows(std::move(rows)) {}
    void convert(DatabaseContext *ctx, DataExportColumn *column) override;
    std::vector<QString> getItems() override { return {}; }

private:
    std::vector<EinzelWertungsListeJoinModel *> rows;
};

// On a column of picture ids: replaced by a block "Einzelwertungen der Juroren in den Durchgaengen"
// with one block per round label, inside it one column per juror and last "Summe".
class EinzelWertungenConverter : public ExportConverter
{
public:
    // Neither the rows nor the persons are owned; persons is keyed by the JuriertBei id.
    EinzelWertungenConverter(std::vector<EinzelWertungsListeJoinModel *> rows, std::map<qlonglong, Person *> persons)
        : rows(std::move(rows)), persons(std::move(persons))
    {
    }
    void convert(DatabaseContext *ctx, DataExportColumn *column) override;
    std::vector<QString> getItems() override { return {}; }

private:
    std::vector<EinzelWertungsListeJoinModel *> rows;
    std::map<qlonglong, Person *> persons;
};

// On a column of top-level StatistikData ids: replaced by a block "Statistik" holding one column
// per depth of the statistics tree, each row's text in the column of its depth.
class StatistikConverter : public ExportConverter
{
public:
    void convert(DatabaseContext *ctx, DataExportColumn *column) override;
    std::vector<QString> getItems() override { return {}; }
    // Writes the nodes and their subtrees from row on; returns the next row (one row left free
    // after each subtree). A row written before in this conversion (a parent chain that loops)
    // is skipped. Takes the nodes over.
    int fillTree(DatabaseContext *ctx, std::vector<DataExportColumn *> &levels, std::vector<StatistikData *> nodes,
                 int depth, int row);

private:
    // The ids written by the running conversion.
    std::set<qlonglong> visited;
};
