/*
 * Gathers one import's outcome: errors copied down to plain Exceptions, a total and per-table
 * count of written rows, the start time, and warnings that are merged by title so that each title
 * keeps one growing list of items.
 */
#include "ImportResult.h"

#include <utility>

ImportResult::ImportResult() = default;

void ImportResult::addError(Exception error)
{
    // A plain copy: what a subclass adds (an import error's line) stays behind.
    errors.push_back(Exception(error.getCategory(), error.getLocation(), error.getLevel(), error.getTitle(),
                               error.getText()));
}

bool ImportResult::hasErrors() const
{
    return !errors.empty();
}

std::vector<Exception> ImportResult::getErrors() const
{
    return errors;
}

void ImportResult::countImported(const QString &entityName)
{
    // A table name seen for the first time starts at zero, so its first row counts 1. The total
    // always equals the sum of the per-table counts.
    ++countsPerEntity[entityName];
    ++importedCount;
}

int ImportResult::getImportedCount() const
{
    return importedCount;
}

std::map<QString, int> ImportResult::getCountsPerEntity() const
{
    return countsPerEntity;
}

void ImportResult::setStartTime(const QDateTime &time)
{
    startTime = time;
}

QDateTime ImportResult::getStartTime() const
{
    return startTime;
}

bool ImportResult::hasWarnings() const
{
    return !warnings.empty();
}

std::vector<Exception> ImportResult::getWarnings() const
{
    return warnings;
}

void ImportResult::addToWarning(const QString &title, const QString &textTemplate, const QString &item)
{
    // The items are kept per title apart from the warnings, so the text can be rebuilt from all of
    // them each time.
    QStringList &items = warningItems[title];
    items.append(item);
    // With the template "Konten: %1" and the items a and then b, the second call gives "Konten: a,
    // b".
    const Exception warning(title, textTemplate.arg(items.join(QStringLiteral(", "))));
    for (Exception &existing : warnings)
        if (existing.getTitle() == title) {
            // An existing warning is replaced where it stands, so the warnings keep the order in
            // which their titles first appeared.
            existing = warning;
            return;
        }
    warnings.push_back(warning);
}
