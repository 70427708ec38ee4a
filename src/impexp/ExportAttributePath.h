#pragma once

#include <QString>
#include <QStringList>

class ExportConverter;

// One column of an export: the reference attributes to follow and the attribute shown (empty for
// a column that only its converter fills), its header, and its converter (not owned, may be null).
class ExportAttributePath
{
public:
    explicit ExportAttributePath(QStringList path) : path(std::move(path)) {}
    ExportAttributePath(QStringList path, QString header) : path(std::move(path)), header(std::move(header)) {}
    ExportAttributePath(QStringList path, QString header, ExportConverter *converter)
        : path(std::move(path)), header(std::move(header)), converter(converter)
    {
    }

    QStringList getPath() const { return path; }
    QString getHeader() const { return header; }
    ExportConverter *getConverter() const { return converter; }
    // The links joined with "." (the empty text for no links): the column's name in its block.
    QString getPathText() const { return path.join(QLatin1Char('.')); }

private:
    QStringList path;
    QString header;
    ExportConverter *converter = nullptr;
};
