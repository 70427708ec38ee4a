#pragma once

// The database lookups of one import by column values (reference resolution, matching rows by
// their import keys), made in batches: the criteria of many lookups of one table go into one
// SELECT that reads the id and the compared columns, and the rows are matched to each lookup
// here, by the same exact comparison the database makes (texts byte for byte, an invalid value
// matching NULL). The database does not change while the import prepares its data, so every
// answer is kept for the rest of the import.

#include <QString>
#include <QVariant>
#include <map>
#include <vector>

class DatabaseContext;
struct DispatchRow;

class ImportLookups
{
public:
    using Criteria = std::map<QString, QVariant>;

    explicit ImportLookups(DatabaseContext *context);

    // Looks up together every criteria set not known yet (unknown tables are left out).
    void prefetch(const QString &table, const std::vector<Criteria> &list);
    // The ids of the rows whose columns equal every criterion, in the server's order; empty for a
    // table outside the dispatch table. When a matching row of a table with data permissions may
    // not be read: NoSuchPrivilegeException "Fehlende Berechtigungen", as the controllers' find.
    std::vector<QVariant> findIds(const QString &table, const Criteria &criteria);

    // Criteria as a text that tells two sets apart exactly (type and value of every entry).
    static QString canonical(const Criteria &criteria);
    static QString canonical(const QVariant &value);

private:
    struct Answer
    {
        std::vector<QVariant> ids;
        bool refused = false;
    };
    void query(const DispatchRow &row, const std::vector<const Criteria *> &list);

    DatabaseContext *context;
    std::map<QString, Answer> answers; // table + "\x1d" + canonical criteria
};
