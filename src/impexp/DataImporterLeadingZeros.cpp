// New clubs and members whose number a spreadsheet shortened: read as a number, "007" is written
// back as "7" and "031" as "31". Matched by their keys such lines would be inserted beside the rows
// they were exported from, so a new row is refused when its number is an existing one without its
// leading zeros: a member's club-internal number padded to three characters as the member form
// pads it, a club's full number with its leading zeros dropped. The rows of the file are compared
// among themselves, then with the database in one SELECT per batch of new rows or clubs.
#include "DataImporter.h"

#include "AttributeData.h"
#include "ControllerDispatcher.h"
#include "ControllerSupport.h"
#include "DataSet.h"
#include "DataTuple.h"
#include "DatabaseContext.h"
#include "ImportException.h"
#include "NummernGenerator.h"
#include "SQLText.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataImporter");

// New rows (or their clubs) per SELECT: a statement of some ten kilobytes.
constexpr std::size_t kRowsPerStatement = 1000;

// The club a member line belongs to: a database row, or a new club of the file.
using ClubOf = std::pair<qlonglong, const DataTuple *>;

// A new row and the number a spreadsheet may have shortened.
struct NewNumber
{
    DataTuple *tuple;
    QString number;
    QString same; // the form two numbers share when they are one: padded, or without leading zeros
    ClubOf club;
};

QString withoutLeadingZeros(const QString &number)
{
    qsizetype zeros = 0;
    while (zeros < number.size() && number[zeros] == QLatin1Char('0'))
        ++zeros;
    return number.mid(zeros);
}

QString text(const mysqlpp::Row &row, int column)
{
    return controllers::readField(ColumnType::String, row.at(std::size_t(column))).toString();
}

// The rows of the table that the import inserts, with a value in the number column.
std::vector<NewNumber> newNumbers(DataSet *dataSet, const QString &table, const QString &column)
{
    std::vector<NewNumber> rows;
    for (DataTuple *tuple : dataSet->getTuples(table)) {
        AttributeData *cell = tuple->getAttributeData(column);
        if (tuple->getDatabaseId().isValid() || !cell || !cell->isValue())
            continue;
        rows.push_back({tuple, cell->getValue().toString(), QString(), {-1, nullptr}});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const NewNumber &a, const NewNumber &b) {
        return a.tuple->getLineNumber() < b.tuple->getLineNumber();
    });
    return rows;
}

QString cause()
{
    return DataImporter::tr("\n\nWahrscheinlich hat eine Tabellenkalkulation die fuehrenden Nullen entfernt, weil sie "
                            "die Nummer als Zahl gelesen hat.  Bitte legen Sie beim Oeffnen der exportierten Datei in "
                            "der Tabellenkalkulation alle Nummernspalten als Text fest, damit Nummern wie 007 und 031 "
                            "ihre Nullen behalten, oder tragen Sie in dieser Zeile die Nummer mit ihren Nullen ein.");
}

// Two new rows of the file that are one: the later line is refused.
template <typename Refuse> void compareWithinFile(const std::vector<NewNumber> &rows, Refuse refuse)
{
    std::map<std::pair<ClubOf, QString>, const NewNumber *> first;
    for (const NewNumber &row : rows) {
        const auto [it, added] = first.emplace(std::make_pair(row.club, row.same), &row);
        if (!added && it->second->number != row.number)
            refuse(row, *it->second);
    }
}

} // namespace

void DataImporter::checkDroppedLeadingZeros(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting checkDroppedLeadingZeros(DataSet*)"));
    checkDroppedLeadingZerosOfClubs(dataSet);
    checkDroppedLeadingZerosOfMembers(dataSet);
    log(7, QStringLiteral("Finishing checkDroppedLeadingZeros(DataSet*)"));
}

void DataImporter::checkDroppedLeadingZerosOfClubs(DataSet *dataSet)
{
    const DispatchRow *dispatch = ControllerDispatcher::row(QStringLiteral("Verein"));
    std::vector<NewNumber> rows = newNumbers(dataSet, QStringLiteral("Verein"), QStringLiteral("vereinsNummerKomplett"));
    if (!dispatch || rows.empty())
        return;
    for (NewNumber &row : rows)
        row.same = withoutLeadingZeros(row.number);
    const QString title = tr("Vereinsnummer ohne fuehrende Nullen");
    compareWithinFile(rows, [&](const NewNumber &row, const NewNumber &earlier) {
        throw ImportException(kCategory, kLocation, title,
                              tr("Zeile %1: Der Verein mit der Nummer %2 ist neu, doch in Zeile %3 steht schon ein "
                                 "neuer Verein mit der Nummer %4.  Die beiden Nummern unterscheiden sich nur in "
                                 "fuehrenden Nullen.")
                                      .arg(QString::number(row.tuple->getLineNumber()), row.number,
                                           QString::number(earlier.tuple->getLineNumber()), earlier.number) +
                                  cause(),
                              row.tuple->getLineNumber());
    });

    const TableSpec &table = *dispatch->table;
    const int number = controllers::columnIndex(table, u"vereinsNummerKomplett");
    std::vector<bool> wanted(table.columns.size(), false);
    wanted[std::size_t(number)] = true;
    const QString column = QString::fromLatin1(table.alias) + QStringLiteral(".vereinsNummerKomplett");
    for (std::size_t start = 0; start < rows.size(); start += kRowsPerStatement) {
        const std::size_t end = std::min(rows.size(), start + kRowsPerStatement);
        // The server drops the zeros too: any number of them may have gone.
        QString condition = QStringLiteral("TRIM(LEADING '0' FROM ") + column + QStringLiteral(") IN (");
        for (std::size_t i = start; i < end; ++i)
            condition += (i > start ? QStringLiteral(", BINARY ") : QStringLiteral("BINARY ")) +
                         toSqlLiteral(rows[i].same);
        condition += QLatin1Char(')');
        std::map<QString, QString> stored; // by the number without zeros: one stored number
        for (const mysqlpp::Row &r : controllers::select(context, table, wanted, {condition})) {
            const QString found = text(r, number);
            stored.emplace(withoutLeadingZeros(found), found);
        }
        for (std::size_t i = start; i < end; ++i) {
            const NewNumber &row = rows[i];
            const auto it = stored.find(row.same);
            if (it == stored.end() || it->second == row.number)
                continue;
            throw ImportException(kCategory, kLocation, title,
                                  tr("Zeile %1: Der Verein mit der Nummer %2 ist neu, doch auf der Datenbank gibt es "
                                     "schon den Verein mit der Nummer %3.  Die beiden Nummern unterscheiden sich nur in "
                                     "fuehrenden Nullen.")
                                          .arg(QString::number(row.tuple->getLineNumber()), row.number, it->second) +
                                      cause(),
                                  row.tuple->getLineNumber());
        }
    }
}

void DataImporter::checkDroppedLeadingZerosOfMembers(DataSet *dataSet)
{
    const DispatchRow *dispatch = ControllerDispatcher::row(QStringLiteral("Mitglied"));
    std::vector<NewNumber> rows =
        newNumbers(dataSet, QStringLiteral("Mitglied"), QStringLiteral("mitgliedsNummerImVerein"));
    if (!dispatch || rows.empty())
        return;
    for (NewNumber &row : rows) {
        row.same = NummernGenerator::dreistelligeMitgliedsnummer(row.number);
        AttributeData *verein = row.tuple->getAttributeData(QStringLiteral("verein"));
        if (verein && verein->isForeignKeyToDatabaseId()) {
            row.club.first = verein->getForeignKeyDatabaseId().toLongLong();
        } else if (verein && verein->isForeignKeyToTuple()) {
            const DataTuple *club = verein->getForeignKeyTuple();
            if (club->getDatabaseId().isValid())
                row.club.first = club->getDatabaseId().toLongLong();
            else
                row.club.second = club;
        }
    }
    const QString title = tr("Mitgliedsnummer ohne fuehrende Nullen");
    compareWithinFile(rows, [&](const NewNumber &row, const NewNumber &earlier) {
        throw ImportException(kCategory, kLocation, title,
                              tr("Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch in Zeile %3 steht schon ein "
                                 "neues Mitglied desselben Vereins mit der Nummer %4.  Auf drei Stellen aufgefuellt "
                                 "ist das dieselbe Nummer %5.")
                                      .arg(QString::number(row.tuple->getLineNumber()), row.number,
                                           QString::number(earlier.tuple->getLineNumber()), earlier.number, row.same) +
                                  cause(),
                              row.tuple->getLineNumber());
    });

    // The stored numbers that pad alike with a new one ("7", "07" and "007"), by club. Most numbers
    // have no other form ("100", "1000"); each club's members are read once.
    std::map<qlonglong, std::set<QString>> formsByClub;
    for (const NewNumber &row : rows) {
        if (row.club.first < 0)
            continue;
        std::vector<QString> forms;
        for (qsizetype cut = 0; cut < row.same.size(); ++cut)
            if (NummernGenerator::dreistelligeMitgliedsnummer(row.same.mid(cut)) == row.same)
                forms.push_back(row.same.mid(cut));
        if (forms.size() > 1)
            formsByClub[row.club.first].insert(forms.begin(), forms.end());
    }
    const TableSpec &table = *dispatch->table;
    const int club = controllers::columnIndex(table, u"verein");
    const int number = controllers::columnIndex(table, u"mitgliedsNummerImVerein");
    std::vector<bool> wanted(table.columns.size(), false);
    wanted[std::size_t(club)] = true;
    wanted[std::size_t(number)] = true;
    std::map<std::pair<qlonglong, QString>, QString> stored; // by club and padded number
    for (auto batch = formsByClub.begin(); batch != formsByClub.end();) {
        std::vector<QVariant> clubs;
        std::set<QString> forms;
        for (; batch != formsByClub.end() && clubs.size() < kRowsPerStatement; ++batch) {
            clubs.emplace_back(batch->first);
            forms.insert(batch->second.begin(), batch->second.end());
        }
        const QString inClubs = controllers::inCondition(table, QStringLiteral("verein"), clubs);
        const QString inNumbers = controllers::inCondition(table, QStringLiteral("mitgliedsNummerImVerein"),
                                                           std::vector<QVariant>(forms.begin(), forms.end()));
        for (const mysqlpp::Row &r : controllers::select(context, table, wanted, {inClubs, inNumbers})) {
            const QString found = text(r, number);
            const qlonglong id = controllers::readField(ColumnType::LongLong, r.at(std::size_t(club))).toLongLong();
            stored.emplace(std::make_pair(id, NummernGenerator::dreistelligeMitgliedsnummer(found)), found);
        }
    }
    for (const NewNumber &row : rows) {
        const auto it = row.club.first < 0 ? stored.end() : stored.find(std::make_pair(row.club.first, row.same));
        if (it == stored.end() || it->second == row.number)
            continue;
        throw ImportException(kCategory, kLocation, title,
                              tr("Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch sein Verein hat auf der "
                                 "Datenbank schon ein Mitglied mit der Nummer %3.  Auf drei Stellen aufgefuellt ist "
                                 "das dieselbe Nummer %4.")
                                      .arg(QString::number(row.tuple->getLineNumber()), row.number, it->second, row.same) +
                                  cause(),
                              row.tuple->getLineNumber());
    }
}
