// Values a spreadsheet shortened: read as a number, "007" is written back as "7", "031" as "31" and
// the postcode "01067" as "1067". Matched by their keys such lines would be inserted beside the
// rows they were exported from, or overwrite a stored value with its damaged form. Refused, every
// such line of the file in one refusal: a new row whose number is an existing one without its
// leading zeros (a member's club-internal number padded to three characters as the member form
// pads it, a club's full number with its leading zeros dropped), a new member's club-internal
// number of one or two characters (the member form never stores one), and a text of a matched row
// that equals the stored one once the leading zeros of both are dropped. The rows of the file are
// compared among themselves, then with the database in one SELECT per batch of rows or clubs.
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

#include <QStringList>
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

const QString kCategory = QStringLiteral("ImportExport");
const QString kLocation = QStringLiteral("DataImporter");
const QString kClubNumber = QStringLiteral("vereinsNummerKomplett");
const QString kMemberNumber = QStringLiteral("mitgliedsNummerImVerein");

// New rows (or their clubs) per SELECT: a statement of some ten kilobytes.
constexpr std::size_t kRowsPerStatement = 1000;

// The lines a refusal names: the first in a sentence, the next ones in a few words each, so that
// the box stays within a screen.
constexpr std::size_t kListedLines = 20;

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

// Why the values differ, for each kind of line in the order the lines come: a spreadsheet dropped
// the file's zeros, or (where the file has them) an earlier import stored the row without them.
// forms: per line, the form that corrects the stored row, or "" where the file's value is the shorter.
QString cause(const QStringList &forms)
{
    QStringList stored = forms;
    const bool fileShortened = stored.removeAll(QString()) > 0;
    stored.removeDuplicates();
    QString storedShorter;
    if (!stored.isEmpty())
        storedShorter = QStringLiteral("\n\n") +
                        DataImporter::tr("Wo die Datei den laengeren Wert hat, fehlen dem Wert auf der Datenbank "
                                         "fuehrende Nullen, wahrscheinlich seit einem frueheren Import.  Korrigieren "
                                         "Sie ihn %1, danach laesst sich die Datei importieren.")
                            .arg(stored.join(DataImporter::tr(" oder ")));
    QString spreadsheet;
    if (fileShortened)
        spreadsheet = QStringLiteral("\n\n") +
                      DataImporter::tr("Wahrscheinlich hat eine Tabellenkalkulation die fuehrenden Nullen entfernt, "
                                       "weil sie die Werte als Zahlen gelesen hat.") +
                      QStringLiteral("  ") + DataImporter::spreadsheetAdvice();
    return forms.value(0).isEmpty() ? spreadsheet + storedShorter : storedShorter + spreadsheet;
}

// The form that corrects a stored row of the table, for a value stored without its zeros.
QString correctedIn(const QString &table)
{
    if (table == QLatin1String("Mitglied") || table == QLatin1String("Person"))
        return DataImporter::tr("im Formular \"Mitglied bearbeiten\" der Mitgliederverwaltung");
    if (table == QLatin1String("Verein"))
        return DataImporter::tr("im Formular \"Verein bearbeiten\"");
    return DataImporter::tr("in dem Fenster, das diesen Datensatz bearbeitet");
}

// Where the file's value is the longer one, the database holds it shortened.
QString correctedInIfStoredShorter(const QString &table, const QString &value, const QString &stored)
{
    return value.size() > stored.size() ? correctedIn(table) : QString();
}

QString brief(int line, const QString &column, const QString &value, const QString &stored)
{
    return DataImporter::tr("Zeile %1, %2: %3 statt %4").arg(QString::number(line), column, value, stored);
}

QString briefWithinFile(int line, const QString &column, const QString &value, const QString &earlier, int earlierLine)
{
    return DataImporter::tr("Zeile %1, %2: %3 wie %4 in Zeile %5")
        .arg(QString::number(line), column, value, earlier, QString::number(earlierLine));
}

// Two new rows of the file that are one: the later line is told, once. The rows told.
template <typename Tell>
std::set<const DataTuple *> compareWithinFile(const std::vector<NewNumber> &rows, Tell tell)
{
    std::set<const DataTuple *> told;
    std::map<std::pair<ClubOf, QString>, const NewNumber *> first;
    for (const NewNumber &row : rows) {
        const auto [it, added] = first.emplace(std::make_pair(row.club, row.same), &row);
        if (!added && it->second->number != row.number) {
            told.insert(row.tuple);
            tell(row, *it->second);
        }
    }
    return told;
}

} // namespace

QString DataImporter::withoutLeadingZeros(const QString &text)
{
    qsizetype zeros = 0;
    while (zeros < text.size() && text[zeros] == QLatin1Char('0'))
        ++zeros;
    return text.mid(zeros);
}

QString DataImporter::withoutLeadingZerosIn(const TableSpec &table, const QString &column,
                                           const std::vector<QString> &texts)
{
    QString condition = QStringLiteral("TRIM(LEADING '0' FROM ") + QString::fromLatin1(table.alias) +
                        QLatin1Char('.') + column + QStringLiteral(") IN (");
    for (std::size_t i = 0; i < texts.size(); ++i)
        condition += (i > 0 ? QStringLiteral(", BINARY ") : QStringLiteral("BINARY ")) + toSqlLiteral(texts[i]);
    return condition + QLatin1Char(')');
}

QString DataImporter::spreadsheetAdvice()
{
    return tr("Bitte oeffnen Sie die exportierte Datei noch einmal und legen Sie im Import-Dialog der "
              "Tabellenkalkulation alle Spalten als Text fest, bevor Sie sie bearbeiten und speichern: Dann behalten "
              "Werte wie 007, 031 und 01067 ihre Nullen.  Tippen Sie eine Nummer in eine Zelle, die nicht als Text "
              "festgelegt ist, so setzen Sie einen Apostroph davor ('031).");
}

void DataImporter::checkDroppedLeadingZeros(DataSet *dataSet)
{
    log(7, QStringLiteral("Starting checkDroppedLeadingZeros(DataSet*)"));
    std::vector<DroppedZeros> found;
    checkDroppedLeadingZerosOfClubs(dataSet, found);
    checkDroppedLeadingZerosOfMembers(dataSet, found);
    checkDroppedLeadingZerosOfMatchedRows(dataSet, found);
    if (!found.empty()) {
        std::stable_sort(found.begin(), found.end(),
                         [](const DroppedZeros &a, const DroppedZeros &b) { return a.line < b.line; });
        QString title = found.front().title;
        QString text = found.front().text;
        QStringList forms;
        for (const DroppedZeros &entry : found)
            forms.append(entry.correctedIn);
        for (std::size_t i = 1; i < found.size(); ++i) {
            if (found[i].title != title)
                title = tr("Werte ohne fuehrende Nullen");
            if (i == 1)
                text += QLatin1Char('\n') + tr("Weitere Werte ohne ihre fuehrenden Nullen:");
            if (i < kListedLines)
                text += QLatin1Char('\n') + found[i].brief;
        }
        if (found.size() > kListedLines)
            text += QLatin1Char('\n') + tr("und %1 weitere").arg(found.size() - kListedLines);
        throw ImportException(kCategory, kLocation, title, text + cause(forms), found.front().line);
    }
    log(7, QStringLiteral("Finishing checkDroppedLeadingZeros(DataSet*)"));
}

void DataImporter::checkDroppedLeadingZerosOfClubs(DataSet *dataSet, std::vector<DroppedZeros> &found)
{
    const DispatchRow *dispatch = ControllerDispatcher::row(QStringLiteral("Verein"));
    std::vector<NewNumber> rows = newNumbers(dataSet, QStringLiteral("Verein"), kClubNumber);
    if (!dispatch || rows.empty())
        return;
    for (NewNumber &row : rows)
        row.same = withoutLeadingZeros(row.number);
    const QString title = tr("Vereinsnummer ohne fuehrende Nullen");
    const std::set<const DataTuple *> told = compareWithinFile(rows, [&](const NewNumber &row,
                                                                         const NewNumber &earlier) {
        found.push_back({row.tuple->getLineNumber(), title,
                         tr("Zeile %1: Der Verein mit der Nummer %2 ist neu, doch in Zeile %3 steht schon ein "
                            "neuer Verein mit der Nummer %4.  Die beiden Nummern unterscheiden sich nur in "
                            "fuehrenden Nullen.")
                             .arg(QString::number(row.tuple->getLineNumber()), row.number,
                                  QString::number(earlier.tuple->getLineNumber()), earlier.number),
                         briefWithinFile(row.tuple->getLineNumber(), kClubNumber, row.number, earlier.number,
                                         earlier.tuple->getLineNumber())});
    });

    const TableSpec &table = *dispatch->table;
    const int number = controllers::columnIndex(table, u"vereinsNummerKomplett");
    std::vector<bool> wanted(table.columns.size(), false);
    wanted[std::size_t(number)] = true;
    for (std::size_t start = 0; start < rows.size(); start += kRowsPerStatement) {
        const std::size_t end = std::min(rows.size(), start + kRowsPerStatement);
        std::vector<QString> numbers;
        for (std::size_t i = start; i < end; ++i)
            numbers.push_back(rows[i].same);
        const QString condition = withoutLeadingZerosIn(table, kClubNumber, numbers);
        std::map<QString, QString> stored; // by the number without zeros: one stored number
        for (const mysqlpp::Row &r : controllers::select(context, table, wanted, {condition})) {
            const QString storedNumber = text(r, number);
            stored.emplace(withoutLeadingZeros(storedNumber), storedNumber);
        }
        for (std::size_t i = start; i < end; ++i) {
            const NewNumber &row = rows[i];
            const auto it = stored.find(row.same);
            if (it == stored.end() || it->second == row.number || told.count(row.tuple))
                continue;
            found.push_back({row.tuple->getLineNumber(), title,
                             tr("Zeile %1: Der Verein mit der Nummer %2 ist neu, doch auf der Datenbank gibt es "
                                "schon den Verein mit der Nummer %3.  Die beiden Nummern unterscheiden sich nur in "
                                "fuehrenden Nullen.")
                                 .arg(QString::number(row.tuple->getLineNumber()), row.number, it->second),
                             brief(row.tuple->getLineNumber(), kClubNumber, row.number, it->second),
                             correctedInIfStoredShorter(QStringLiteral("Verein"), row.number, it->second)});
        }
    }
}

void DataImporter::checkDroppedLeadingZerosOfMembers(DataSet *dataSet, std::vector<DroppedZeros> &found)
{
    const DispatchRow *dispatch = ControllerDispatcher::row(QStringLiteral("Mitglied"));
    std::vector<NewNumber> rows = newNumbers(dataSet, QStringLiteral("Mitglied"), kMemberNumber);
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
    const std::set<const DataTuple *> told = compareWithinFile(rows, [&](const NewNumber &row,
                                                                         const NewNumber &earlier) {
        found.push_back({row.tuple->getLineNumber(), title,
                         tr("Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch in Zeile %3 steht schon ein "
                            "neues Mitglied desselben Vereins mit der Nummer %4.  Auf drei Stellen aufgefuellt "
                            "ist das dieselbe Nummer %5.")
                             .arg(QString::number(row.tuple->getLineNumber()), row.number,
                                  QString::number(earlier.tuple->getLineNumber()), earlier.number, row.same),
                         briefWithinFile(row.tuple->getLineNumber(), kMemberNumber, row.number, earlier.number,
                                         earlier.tuple->getLineNumber())});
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
        const QString inNumbers = controllers::inCondition(table, kMemberNumber,
                                                           std::vector<QVariant>(forms.begin(), forms.end()));
        for (const mysqlpp::Row &r : controllers::select(context, table, wanted, {inClubs, inNumbers})) {
            const QString storedNumber = text(r, number);
            const qlonglong id = controllers::readField(ColumnType::LongLong, r.at(std::size_t(club))).toLongLong();
            stored.emplace(std::make_pair(id, NummernGenerator::dreistelligeMitgliedsnummer(storedNumber)),
                           storedNumber);
        }
    }
    for (const NewNumber &row : rows) {
        if (told.count(row.tuple))
            continue;
        const auto it = row.club.first < 0 ? stored.end() : stored.find(std::make_pair(row.club.first, row.same));
        if (it != stored.end() && it->second != row.number) {
            found.push_back({row.tuple->getLineNumber(), title,
                             tr("Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch sein Verein hat auf der "
                                "Datenbank schon ein Mitglied mit der Nummer %3.  Auf drei Stellen aufgefuellt ist "
                                "das dieselbe Nummer %4.")
                                 .arg(QString::number(row.tuple->getLineNumber()), row.number, it->second, row.same),
                             brief(row.tuple->getLineNumber(), kMemberNumber, row.number, it->second),
                             correctedInIfStoredShorter(QStringLiteral("Mitglied"), row.number, it->second)});
        } else if (row.same != row.number) {
            // The member form writes every club-internal number with three characters at least.
            found.push_back({row.tuple->getLineNumber(), title,
                             tr("Zeile %1: Das Mitglied mit der Nummer %2 ist neu, doch eine Mitgliedsnummer im "
                                "Verein hat mindestens drei Stellen: Mit ihren fuehrenden Nullen lautet sie %3.")
                                 .arg(QString::number(row.tuple->getLineNumber()), row.number, row.same),
                             brief(row.tuple->getLineNumber(), kMemberNumber, row.number, row.same)});
        }
    }
}

void DataImporter::checkDroppedLeadingZerosOfMatchedRows(DataSet *dataSet, std::vector<DroppedZeros> &found)
{
    const QString title = tr("Wert ohne fuehrende Nullen");
    for (const QString &name : dataSet->getEntityDBNames()) {
        const DispatchRow *dispatch = ControllerDispatcher::row(name);
        if (!dispatch)
            continue;
        std::vector<DataTuple *> rows;
        for (DataTuple *tuple : dataSet->getTuples(name))
            if (tuple->getDatabaseId().isValid())
                rows.push_back(tuple);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        // The text columns; a secret one is never compared, so that no refusal shows it.
        const TableSpec &table = *dispatch->table;
        std::vector<std::pair<int, QString>> texts;
        for (std::size_t i = 1; i < table.columns.size(); ++i)
            if (table.columns[i].type == ColumnType::String && !table.columns[i].masked)
                texts.emplace_back(int(i), QString::fromLatin1(table.columns[i].name));
        for (std::size_t start = 0; start < rows.size() && !texts.empty(); start += kRowsPerStatement) {
            const std::size_t end = std::min(rows.size(), start + kRowsPerStatement);
            // Only the columns the file gives a text for.
            std::vector<bool> wanted(table.columns.size(), false);
            wanted[0] = true;
            std::vector<QVariant> ids;
            for (std::size_t i = start; i < end; ++i) {
                ids.push_back(rows[i]->getDatabaseId());
                for (const auto &[column, key] : texts) {
                    const AttributeData *cell = rows[i]->getAttributeData(key);
                    wanted[std::size_t(column)] = wanted[std::size_t(column)] || (cell && cell->isValue());
                }
            }
            const QString inIds = controllers::inCondition(table, QStringLiteral("id"), ids);
            const mysqlpp::StoreQueryResult result = controllers::select(context, table, wanted, {inIds});
            std::unordered_map<qlonglong, std::size_t> byId;
            for (std::size_t r = 0; r < result.num_rows(); ++r)
                byId.emplace(controllers::readField(ColumnType::LongLong, result[r].at(0)).toLongLong(), r);
            for (std::size_t i = start; i < end; ++i) {
                const auto it = byId.find(rows[i]->getDatabaseId().toLongLong());
                if (it == byId.end())
                    continue;
                const mysqlpp::Row &storedRow = result[it->second];
                for (const auto &[column, key] : texts) {
                    const AttributeData *cell = rows[i]->getAttributeData(key);
                    if (!cell || !cell->isValue())
                        continue;
                    const QString value = cell->getValue().toString();
                    const QString was = text(storedRow, column);
                    // An empty text has no zeros a spreadsheet could drop.
                    if (value.isEmpty() || was.isEmpty() || value == was ||
                        withoutLeadingZeros(value) != withoutLeadingZeros(was))
                        continue;
                    const int line = rows[i]->getLineNumber();
                    found.push_back({line, title,
                                     tr("Zeile %1: In der Spalte %2 steht %3, auf der Datenbank aber %4.  Die beiden "
                                        "Werte unterscheiden sich nur in fuehrenden Nullen.")
                                         .arg(QString::number(line), key, value, was),
                                     brief(line, key, value, was), correctedInIfStoredShorter(name, value, was)});
                }
            }
        }
    }
}
