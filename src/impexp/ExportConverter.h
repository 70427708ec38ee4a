#pragma once

#include <QString>

class DatabaseContext;
class ExportColumn;

// Computes a column's texts from what the value fetch put into its block, or puts a block column
// in its place (ExportBlock::replaceColumn), touching the handed column no more after that.
class ExportConverter
{
public:
    virtual ~ExportConverter() = default;
    virtual void convert(DatabaseContext *ctx, ExportColumn *column) = 0;
};

// Gives every data row of the column's table one fixed text.
class ConstantValueFillConverter : public ExportConverter
{
public:
    explicit ConstantValueFillConverter(QString value) : value(std::move(value)) {}
    void convert(DatabaseContext *ctx, ExportColumn *column) override;

private:
    QString value;
};
