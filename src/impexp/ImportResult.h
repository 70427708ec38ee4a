#pragma once

#include "Exception.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The outcome of one import: the errors that stopped it (empty: it succeeded), the rows written in
// all and per table, the start time, and the warnings of a committed import (work after the commit
// that failed). Made by the importer or the import thread, deleted by its last receiver.
class ImportResult
{
public:
    ImportResult();

    // Keeps what Exception holds of the error.
    void addError(Exception error);
    bool hasErrors() const;
    std::vector<Exception> getErrors() const;

    void countImported(const QString &entityName);
    int getImportedCount() const;
    std::map<QString, int> getCountsPerEntity() const;

    void setStartTime(const QDateTime &time);
    QDateTime getStartTime() const;

    // The data were committed, but something done after the commit failed.
    bool hasWarnings() const;
    std::vector<Exception> getWarnings() const;
    // One warning per title that lists items: the text is the template with the items, joined by
    // ", ", for %1.
    void addToWarning(const QString &title, const QString &textTemplate, const QString &item);

private:
    std::vector<Exception> errors;
    int importedCount = 0;
    QDateTime startTime;
    std::map<QString, int> countsPerEntity;
    std::vector<Exception> warnings;
    std::map<QString, QStringList> warningItems;
};
