/*
 * Lays out the header and data of an export table as a tree. A block holds columns side by side, a
 * block column holds one nested block under its own header, and a data column holds text values by
 * row. setPosition walks the tree first, giving each column its header row and first column and
 * returning widths; writeHeader then puts down the header tokens. convert lets converters fill the
 * data columns, and calculateContents writes each value at the first data row plus its row index,
 * so convert must run first for converted values to reach the table. Each block deletes its
 * columns and each block column deletes its nested block, so deleting the top block frees the
 * whole tree.
 */
#include "DatabaseContext.h"
#include "Exception.h"
#include "ExportAttributePath.h"
#include "ExportBlock.h"
#include "ExportColumn.h"
#include "ExportConverter.h"
#include "ExportTokenTable.h"

#include <QObject>
#include <algorithm>

ExportColumn::ExportColumn(QString header) : headerTokens{std::move(header)}
{
}

ExportColumn::~ExportColumn() = default;

// The outermost block above this column: the parent block's own root if it has one, otherwise the
// parent block itself. A column not yet added to a block gives null.
ExportBlock *ExportColumn::getRootBlock() const
{
    if (!parentBlock)
        return nullptr;
    ExportBlock *above = parentBlock->getRootBlock();
    return above ? above : parentBlock;
}

void ExportColumn::writeOwnHeader(ExportTokenTable *table) const
{
    // One token per header part, in consecutive columns from the first column.
    for (int i = 0; i < int(headerTokens.size()); ++i)
        table->setToken(headerRow, firstColumn + i, headerTokens[i]);
}

DataExportColumn::DataExportColumn(QString header, ExportAttributePath *path)
    : ExportColumn(std::move(header)), attributePath(path)
{
}

// A negative row is ignored, and a row past the end grows both vectors, leaving the rows in
// between unset. For example, setting row 4 on an empty column gives five slots with only slot 4
// present.
void DataExportColumn::setValue(int row, QString text)
{
    if (row < 0)
        return;
    if (row >= int(values.size())) {
        values.resize(std::size_t(row) + 1);
        present.resize(std::size_t(row) + 1);
    }
    values[std::size_t(row)] = std::move(text);
    present[std::size_t(row)] = true;
    // lastRow bounds the loops below and never shrinks.
    lastRow = std::max(lastRow, row);
}

const QString &DataExportColumn::valueAt(int row) const
{
    static const QString none;
    // A row that is not held gives a shared null QString.
    return hasRow(row) ? values[std::size_t(row)] : none;
}

int DataExportColumn::findRowOfValue(const QString &text) const
{
    // Returns the first matching row from the top, or -1 when none matches.
    for (int row = 0; row <= lastRow; ++row)
        if (present[std::size_t(row)] && values[std::size_t(row)] == text)
            return row;
    return -1;
}

// Returns only the rows that were set, in row order, with the gaps closed up.
std::vector<QString> DataExportColumn::getValues() const
{
    std::vector<QString> result;
    for (int row = 0; row <= lastRow; ++row)
        if (present[std::size_t(row)])
            result.push_back(values[std::size_t(row)]);
    return result;
}

int DataExportColumn::setPosition(DatabaseContext *ctx, int row, int column)
{
    setHeaderRow(row);
    setFirstColumn(column);
    return getWidth();
}

void DataExportColumn::writeHeader(DatabaseContext *ctx, ExportTokenTable *table)
{
    writeOwnHeader(table);
}

void DataExportColumn::calculateContents(DatabaseContext *ctx, ExportTokenTable *table, int firstDataRow)
{
    const QString category = QStringLiteral("ImportExport");
    const QString location = QStringLiteral("DataExportColumn");
    // Checked once, so the text of each cell's log line is built only when level 1 is logged.
    const bool trace = ctx->isLogged(category, location, 1);
    const int column = getFirstColumn();
    for (int k = 0; k <= lastRow; ++k) {
        if (!present[std::size_t(k)])
            continue;
        const int row = firstDataRow + k;
        // Value k lands k rows below firstDataRow. ExportTokenTable keeps the first token set for
        // a cell, so a later write to the same cell has no effect.
        table->setToken(row, column, values[std::size_t(k)]);
        if (trace)
            ctx->log(category, location, 1,
                     QStringLiteral("calculateContents: Setting token ") + values[std::size_t(k)]
                         + QStringLiteral(" for row/column ") + QString::number(row) + QLatin1Char('/')
                         + QString::number(column));
    }
}

void DataExportColumn::convert(DatabaseContext *ctx)
{
    // Without a path or a converter, the values stay as they were set.
    if (attributePath && attributePath->getConverter())
        attributePath->getConverter()->convert(ctx, this);
}

BlockExportColumn::BlockExportColumn(QString header) : ExportColumn(std::move(header))
{
}

BlockExportColumn::~BlockExportColumn()
{
    delete block;
}

void BlockExportColumn::setBlock(ExportBlock *nested)
{
    // Setting the same block again keeps it; any other block set before is deleted, so this column
    // owns only the newest one.
    if (block != nested)
        delete block;
    block = nested;
    if (block)
        block->setParentColumn(this);
}

int BlockExportColumn::setPosition(DatabaseContext *ctx, int row, int column)
{
    setHeaderRow(row);
    setFirstColumn(column);
    // The nested block starts one row below this header, in the same column. The column takes the
    // wider of the nested block and its own width, so a nested width of 3 with an own width of 1
    // gives 3.
    const int nestedWidth = block ? block->setPosition(ctx, row + 1, column) : 0;
    return std::max(nestedWidth, getWidth());
}

void BlockExportColumn::writeHeader(DatabaseContext *ctx, ExportTokenTable *table)
{
    writeOwnHeader(table);
    if (block)
        block->writeHeader(ctx, table);
}

void BlockExportColumn::calculateContents(DatabaseContext *ctx, ExportTokenTable *table, int firstDataRow)
{
    if (block)
        block->calculateContents(ctx, table, firstDataRow);
}

int BlockExportColumn::getRow() const
{
    // The lowest header row in this subtree.
    return block ? std::max(getHeaderRow(), block->getRow()) : getHeaderRow();
}

int BlockExportColumn::getLastRow() const
{
    // A column without a nested block has no data rows, so it gives -1.
    return block ? block->getLastRow() : -1;
}

ExportBlock::ExportBlock() = default;

ExportBlock::~ExportBlock()
{
    for (ExportColumn *column : columns)
        delete column;
}

int ExportBlock::getRow() const
{
    int row = -1;
    // Iterates a copy of the list, so a change to columns made during the loop does not disturb
    // it; the loops below do the same.
    for (ExportColumn *column : std::vector<ExportColumn *>(columns))
        row = std::max(row, column->getRow());
    return row;
}

int ExportBlock::getLastRow() const
{
    int row = -1;
    for (ExportColumn *column : std::vector<ExportColumn *>(columns))
        row = std::max(row, column->getLastRow());
    return row;
}

int ExportBlock::setPosition(DatabaseContext *ctx, int row, int column)
{
    int width = 0;
    // Places columns left to right. For example, widths 1, 3 and 2 starting from column 0 begin at
    // 0, 1 and 4, for a total width of 6.
    for (ExportColumn *c : std::vector<ExportColumn *>(columns))
        width += c->setPosition(ctx, row, column + width);
    return width;
}

void ExportBlock::writeHeader(DatabaseContext *ctx, ExportTokenTable *table)
{
    for (ExportColumn *column : std::vector<ExportColumn *>(columns))
        column->writeHeader(ctx, table);
}

void ExportBlock::calculateContents(DatabaseContext *ctx, ExportTokenTable *table, int firstDataRow)
{
    for (ExportColumn *column : std::vector<ExportColumn *>(columns))
        column->calculateContents(ctx, table, firstDataRow);
}

void ExportBlock::convert(DatabaseContext *ctx)
{
    for (ExportColumn *column : std::vector<ExportColumn *>(columns))
        column->convert(ctx);
}

void ExportBlock::addColumn(QString name, ExportColumn *column)
{
    columns.push_back(column);
    columnsByName[name] = column;
    // The column learns its block, which getRootBlock relies on.
    column->setParentBlock(this);
    column->setName(name);
}

bool ExportBlock::hasColumn(QString name) const
{
    return columnsByName.count(name) > 0;
}

ExportColumn *ExportBlock::getColumn(QString name) const
{
    auto it = columnsByName.find(name);
    return it == columnsByName.end() ? nullptr : it->second;
}

void ExportBlock::replaceColumn(QString name, ExportColumn *newColumn)
{
    auto registered = columnsByName.find(name);
    if (registered == columnsByName.end())
        throw Exception(QStringLiteral("ImportExport"), QStringLiteral("ExportBlock"), QObject::tr("Interner Fehler"),
                        QObject::tr("Spalte %1 beim internen Spaltentausch nicht gefunden.").arg(name));
    // The registered column gives up its place (the same as the first of that name, since names
    // in a block are distinct).
    ExportColumn *old = registered->second;
    // Every place holding the old pointer gets the new one, and only then is the old column
    // deleted.
    std::replace(columns.begin(), columns.end(), old, newColumn);
    registered->second = newColumn;
    delete old;
}

ExportBlock *ExportBlock::getRootBlock() const
{
    // A top-level block has no block above it and gives null, which is why
    // ExportColumn::getRootBlock falls back to its parent.
    return parentColumn ? parentColumn->getRootBlock() : nullptr;
}

void ConstantValueFillConverter::convert(DatabaseContext *ctx, DataExportColumn *column)
{
    // Fills every row from 0 through the last data row of the whole outermost table, so a constant
    // column runs as long as the longest column anywhere in the tree. A column outside any block
    // is left unchanged.
    ExportBlock *root = column->getRootBlock();
    if (!root)
        return;
    const int last = root->getLastRow();
    for (int row = 0; row <= last; ++row)
        column->setValue(row, value);
}
