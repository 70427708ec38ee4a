#pragma once

#include <QString>
#include <map>
#include <vector>

class ExportAttributePath;

// Asks the CSV writer for the list format instead of the full, importable one (no options): which
// fixed columns and lines to write, and the chosen columns per table (not owned).
class ExportOptions
{
public:
    ExportOptions(bool lineSpecifiers, bool entityColumn, bool metaLines, bool schemaLine,
                  std::map<QString, std::vector<ExportAttributePath *>> columns)
        : lineSpecifiers(lineSpecifiers), entityColumn(entityColumn), metaLines(metaLines), schemaLine(schemaLine),
          columns(std::move(columns))
    {
    }

    bool getLineSpecifiers() const { return lineSpecifiers; }
    bool getEntityColumn() const { return entityColumn; }
    bool getMetaLines() const { return metaLines; }
    bool getSchemaLine() const { return schemaLine; }
    std::map<QString, std::vector<ExportAttributePath *>> getColumns() const { return columns; }

private:
    bool lineSpecifiers;
    bool entityColumn;
    bool metaLines;
    bool schemaLine;
    std::map<QString, std::vector<ExportAttributePath *>> columns;
};
