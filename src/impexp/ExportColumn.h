#pragma once

#include <QString>
#include <vector>

class DatabaseContext;
class ExportAttributePath;
class ExportBlock;
class ExportTokenTable;

// A column of an export table: one header token, its place in the table once laid out, and the
// block that holds it.
class ExportColumn
{
public:
    explicit ExportColumn(QString header);
    virtual ~ExportColumn();
    ExportColumn(const ExportColumn &) = delete;
    ExportColumn &operator=(const ExportColumn &) = delete;

    // Takes the header row and first table column; returns the width in table columns.
    virtual int setPosition(DatabaseContext *ctx, int row, int column) = 0;
    virtual void writeHeader(DatabaseContext *ctx, ExportTokenTable *table) = 0;
    // Data row k goes to table row firstDataRow + k.
    virtual void calculateContents(DatabaseContext *ctx, ExportTokenTable *table, int firstDataRow) = 0;
    virtual void convert(DatabaseContext *ctx) = 0;
    // The deepest table row its headers use.
    virtual int getRow() const = 0;
    // The largest data row holding a value; -1 for none.
    virtual int getLastRow() const = 0;

    void setName(QString newName) { name = std::move(newName); }
    QString getName() const { return name; }
    void setHeaderRow(int row) { headerRow = row; }
    int getHeaderRow() const { return headerRow; }
    void setFirstColumn(int column) { firstColumn = column; }
    int getFirstColumn() const { return firstColumn; }
    int getWidth() const { return int(headerTokens.size()); }
    // The column's own header text (its one header token).
    QString getHeader() const { return headerTokens.front(); }
    void setParentBlock(ExportBlock *block) { parentBlock = block; }
    ExportBlock *getParentBlock() const { return parentBlock; }
    // The outermost block above the column; null without a parent block.
    ExportBlock *getRootBlock() const;

protected:
    void writeOwnHeader(ExportTokenTable *table) const;

private:
    QString name;
    std::vector<QString> headerTokens;
    int headerRow = 0;
    int firstColumn = 0;
    ExportBlock *parentBlock = nullptr;
};

// A column of values, one text per data row, from an attribute path (not owned, may be null).
class DataExportColumn : public ExportColumn
{
public:
    DataExportColumn(QString header, ExportAttributePath *path);

    // Replaces an earlier value of the row.
    void setValue(int row, QString text);
    bool hasRow(int row) const { return row >= 0 && row < int(present.size()) && present[std::size_t(row)]; }
    // The empty text for a row without value.
    const QString &valueAt(int row) const;
    // The smallest data row holding exactly this text; -1 for none.
    int findRowOfValue(const QString &text) const;
    // The values in ascending data row, rows without value skipped.
    std::vector<QString> getValues() const;
    ExportAttributePath *getAttributePath() const { return attributePath; }

    int setPosition(DatabaseContext *ctx, int row, int column) override;
    void writeHeader(DatabaseContext *ctx, ExportTokenTable *table) override;
    void calculateContents(DatabaseContext *ctx, ExportTokenTable *table, int firstDataRow) override;
    // Hands the column to its path's converter, which may replace (and so destroy) it.
    void convert(DatabaseContext *ctx) override;
    int getRow() const override { return getHeaderRow(); }
    int getLastRow() const override { return lastRow; }

private:
    // By data row; the rows of an export are dense from 0.
    std::vector<QString> values;
    std::vector<bool> present;
    int lastRow = -1;
    ExportAttributePath *attributePath;
};

// A column whose cells come from a nested block under its one header; each level of nesting takes
// one more header line. Owns the nested block.
class BlockExportColumn : public ExportColumn
{
public:
    explicit BlockExportColumn(QString header);
    ~BlockExportColumn() override;

    // Takes the block and becomes its parent column.
    void setBlock(ExportBlock *nested);
    ExportBlock *getBlock() const { return block; }

    int setPosition(DatabaseContext *ctx, int row, int column) override;
    void writeHeader(DatabaseContext *ctx, ExportTokenTable *table) override;
    void calculateContents(DatabaseContext *ctx, ExportTokenTable *table, int firstDataRow) override;
    // Columns of a nested block are not converted.
    void convert(DatabaseContext *ctx) override {}
    int getRow() const override;
    int getLastRow() const override;

private:
    ExportBlock *block = nullptr;
};
