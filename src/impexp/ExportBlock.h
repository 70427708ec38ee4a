#pragma once

#include <QString>
#include <map>
#include <vector>

class DatabaseContext;
class ExportColumn;
class ExportTokenTable;

// The columns of one export table, or of a nested block, left to right and by name. Owns them.
// Each operation over the columns works on a copy of the order taken when it starts, so a column
// replaced meanwhile does not disturb it.
class ExportBlock
{
public:
    ExportBlock();
    virtual ~ExportBlock();
    ExportBlock(const ExportBlock &) = delete;
    ExportBlock &operator=(const ExportBlock &) = delete;

    virtual int getRow() const;
    virtual int getLastRow() const;
    // Side by side from the given column; returns the total width.
    virtual int setPosition(DatabaseContext *ctx, int row, int column);
    virtual void writeHeader(DatabaseContext *ctx, ExportTokenTable *table);
    virtual void calculateContents(DatabaseContext *ctx, ExportTokenTable *table, int firstDataRow);
    virtual void convert(DatabaseContext *ctx);

    // Takes the column; a later column of the same name takes the name, both stay in the order.
    void addColumn(QString name, ExportColumn *column);
    bool hasColumn(QString name) const;
    ExportColumn *getColumn(QString name) const;
    std::vector<ExportColumn *> getColumns() const { return columns; }
    // Puts newColumn in the place and under the name of the column named so and destroys that
    // one; newColumn keeps its own name and parent block. Throws "Interner Fehler" for an unknown
    // name, the block unchanged.
    void replaceColumn(QString name, ExportColumn *newColumn);

    void setParentColumn(ExportColumn *column) { parentColumn = column; }
    ExportColumn *getParentColumn() const { return parentColumn; }
    // Null for a block without parent column.
    ExportBlock *getRootBlock() const;

private:
    std::vector<ExportColumn *> columns;
    std::map<QString, ExportColumn *> columnsByName;
    ExportColumn *parentColumn = nullptr;
};
