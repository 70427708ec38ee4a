#pragma once

// The database lookups of one import by column values (reference resolution, matching rows by
// their import keys), made in batches: the criteria of many lookups of one table go into one
// SELECT that reads the id and the compared columns, and the rows are matched to each lookup
// here, by the same exact comparison the database makes (texts byte for byte, an invalid value
// matching NULL). The database does not change while the import prepares its data, so every
// answer is kept until forget.

#include <QString>
#include <QVariant>
#include <unordered_map>
#include <utility>
#include <vector>

class DatabaseContext;
struct DispatchRow;

class ImportLookups
{
public:
    // Column and value, each column once; an invalid value asks for NULL.
    using Criteria = std::vector<std::pair<QString, QVariant>>;

    // Lookups per SELECT: a statement of some ten kilobytes.
    static constexpr std::size_t kLookupsPerStatement = 1000;

    explicit ImportLookups(DatabaseContext *context);

    // Looks up together every criteria set not known yet (unknown tables are left out).
    void prefetch(const QString &table, const std::vector<Criteria> &list);
    // The ids of the rows whose columns equal every criterion, in the server's order; empty for a
    // table outside the dispatch table. When a matching row of a table with data permissions may
    // not be read: NoSuchPrivilegeException "Fehlende Berechtigungen", as the controllers' find.
    std::vector<QVariant> findIds(const QString &table, const Criteria &criteria)
    {
        return findIds(table, criteria, hashOf(table, criteria));
    }
    // The same with the lookup's hash as hashOf(table, criteria) gives it.
    std::vector<QVariant> findIds(const QString &table, const Criteria &criteria, std::size_t hash);
    // Whether findIds would answer without asking the database.
    bool isKnown(const QString &table, const Criteria &criteria) const
    {
        return isKnown(table, criteria, hashOf(table, criteria));
    }
    bool isKnown(const QString &table, const Criteria &criteria, std::size_t hash) const
    {
        return known(hash, table, criteria) != nullptr;
    }
    static std::size_t hashOf(const QString &table, const Criteria &criteria);
    // Drops every answer kept: a step that asks once per row keeps only the answers of the rows at
    // hand. What is asked again goes to the database again.
    void forget() { answers = {}; }

    // Equal in type and value (two invalid values are equal), and a hash that agrees.
    static bool sameValue(const QVariant &a, const QVariant &b);
    static std::size_t hashOf(const QVariant &value);

private:
    struct Answer
    {
        QString table;
        Criteria criteria;
        std::vector<QVariant> ids;
        bool refused = false;
    };
    const Answer *known(std::size_t hash, const QString &table, const Criteria &criteria) const;
    void query(const DispatchRow &row, const std::vector<std::pair<std::size_t, const Criteria *>> &list);

    DatabaseContext *context;
    std::unordered_multimap<std::size_t, Answer> answers;
};
