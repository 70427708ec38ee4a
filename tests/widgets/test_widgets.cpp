// The toolkit without a database: date texts, typed fields, converters, sorting, the table model,
// the list's navigation, field colours and the guarded call.
#include "CompositeTableModel.h"
#include "Converters.h"
#include "DatumsFormat.h"
#include "Exception.h"
#include "FormHelpers.h"
#include "GuardedCall.h"
#include "GuiTestSupport.h"
#include "InputFields.h"
#include "ListWidget.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "Sorting.h"
#include "Verein.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// Background styles the form helpers set: grey for read-only fields, white for optional editable
// ones, yellow for mandatory ones.
const QString kGrau = QStringLiteral("background-color: rgb(225, 225, 225)");
const QString kWeiss = QStringLiteral("background-color: white");
const QString kGelb = QStringLiteral("background-color: rgb(240, 240, 120)");

// Returns a heap object; the caller, a model or a unique_ptr, takes ownership.
Verein *verein(const QString &name, qlonglong id = 0)
{
    auto *v = new Verein();
    v->setName(name);
    v->setId(id);
    return v;
}

// The names of the rows in display order.
QStringList names(const std::vector<QAbstractListModel *> &rows)
{
    QStringList result;
    for (QAbstractListModel *row : rows)
        result << static_cast<Verein *>(row)->getName();
    return result;
}

// The smallest concrete list: three club columns and a default sort taken from the constructor.
class VereinsTestListe : public TypedListWidget<Verein>
{
public:
    explicit VereinsTestListe(std::vector<ListSortKey> sort = {})
        : TypedListWidget(QStringLiteral("Verein"))
        , sort(std::move(sort))
    {
        // Initialised with no database context; columns() ignores its argument.
        initialize(nullptr);
    }

protected:
    std::vector<ListColumn> columns(DatabaseContext *) override
    {
        // The Inaktiv column shows its value through BoolConverter as Ja or Nein.
        return {{Verein::Row::name, QStringLiteral("Name"), 120},
                {Verein::Row::ort, QStringLiteral("Ort"), 80},
                {Verein::Row::inaktiv, QStringLiteral("Inaktiv"), 60, 0, new BoolConverter()}};
    }
    std::vector<ListSortKey> defaultSort() const override { return sort; }

private:
    std::vector<ListSortKey> sort;
};

} // namespace

TEST(DateTexts, FormsAndParsing)
{
    EXPECT_EQ(datumsFormat(), QStringLiteral("d.M.yyyy"));
    EXPECT_EQ(zeitstempelFormat(), QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    EXPECT_EQ(datumZuText(QDate(2015, 3, 1)), QStringLiteral("1.3.2015"));
    EXPECT_EQ(zeitstempelZuText(QDateTime(QDate(2015, 3, 1), QTime(9, 5))), QStringLiteral("01.03.2015 09:05:00"));
    struct Case { const char *text; QDateTime expected; };
    const Case cases[] = {
        {"5.3.2015", QDateTime(QDate(2015, 3, 5), QTime(0, 0))},
        {"5.3.2015 7.05", QDateTime(QDate(2015, 3, 5), QTime(7, 5))},
        {"5.3.2015 7:05", QDateTime(QDate(2015, 3, 5), QTime(7, 5))},
        {"5.3.2015 07.05.09", QDateTime(QDate(2015, 3, 5), QTime(7, 5, 9))},
        {"5.3.2015 7:05:09", QDateTime(QDate(2015, 3, 5), QTime(7, 5, 9))},
        {"2015-03-05", QDateTime()},
        {"31.2.2015", QDateTime()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wandleInZeitstempel(QString::fromLatin1(c.text)), c.expected) << c.text;
    EXPECT_TRUE(istGueltigesDatum(QStringLiteral("05.03.2015")));
    EXPECT_FALSE(istGueltigesDatum(QStringLiteral("31.2.2015")));
    EXPECT_TRUE(zeitstempelFormatHinweis().startsWith(QStringLiteral("Zeitstempel koennen als Datum")));
}

TEST(InputFields, NumbersReadAndWrite)
{
    IntLineEdit ganz;
    DoubleLineEdit dezimal;
    struct Case { QLineEdit *field; const char *text; QVariant expected; };
    // Blank, empty and non-numeric texts all read as an invalid QVariant, not as 0.
    const Case reads[] = {
        {&ganz, "42", QVariant(42)}, {&ganz, "   ", QVariant()}, {&ganz, "", QVariant()},
        {&ganz, "x", QVariant()},    {&dezimal, "2.5", QVariant(2.5)}, {&dezimal, "  ", QVariant()},
    };
    for (const Case &c : reads) {
        c.field->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(c.field->property("number"), c.expected) << c.text;
    }
    struct Write { QLineEdit *field; QVariant value; const char *text; };
    const Write writes[] = {
        {&dezimal, QVariant(2.5), "2.5"},     {&dezimal, QVariant(1000000.0), "1e+06"},
        {&dezimal, QVariant(1.2345678), "1.23457"}, {&dezimal, QVariant(), ""},
        {&ganz, QVariant(17), "17"},          {&ganz, QVariant(), ""},
        {&ganz, QVariant(QStringLiteral("abc")), ""},
    };
    for (const Write &w : writes) {
        // Each field is filled with "vorher" first, so the check proves the old text is replaced,
        // even by an empty text.
        w.field->setText(QStringLiteral("vorher"));
        w.field->setProperty("number", w.value);
        EXPECT_EQ(w.field->text(), QString::fromLatin1(w.text)) << w.text;
    }
}

TEST(InputFields, DateFieldReadsWritesAndComplains)
{
    RecordingDialogs dialogs;
    DateLineEdit feld;
    struct Case { const char *text; QVariant expected; };
    // Both unpadded and zero-padded day and month are accepted.
    const Case cases[] = {
        {"5.3.2015", QVariant(QDate(2015, 3, 5))}, {"05.03.2015", QVariant(QDate(2015, 3, 5))},
        {"31.2.2015", QVariant()}, {"  ", QVariant()},
    };
    for (const Case &c : cases) {
        feld.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(feld.getDate(), c.expected) << c.text;
    }
    feld.setDate(QDate(2015, 3, 1));
    EXPECT_EQ(feld.text(), QStringLiteral("1.3.2015"));
    feld.setDate(QVariant());
    EXPECT_EQ(feld.text(), QString());

    // A text the pattern lets through but that is no date: one box, and the text stays.
    feld.setText(QStringLiteral("31.2.2015"));
    emit feld.editingFinished();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Datum falsch angegeben"));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Die Eingabe 31.2.2015 ist kein gueltiges Datum.\n\nBitte geben Sie das Datum im Format "
                             "dd.mm.yyyy an."));
    EXPECT_EQ(dialogs.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(feld.text(), QStringLiteral("31.2.2015"));
    feld.setText(QStringLiteral("1.3.2015"));
    // A valid date on finishing adds no second box.
    emit feld.editingFinished();
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST(Converters, ValuesAsShown)
{
    BoolConverter ja;
    JaNeinVariantConverter vorhanden;
    TimeStampConverter zeit;
    struct Case { VariantConverter *converter; QVariant value; QVariant shown; };
    // BoolConverter shows a null value as Nein. JaNeinVariantConverter shows Ja for any value that
    // is present, even false, 0 or an empty string, and Nein only for a variant with no value.
    const Case cases[] = {
        {&ja, QVariant(true), QStringLiteral("Ja")},
        {&ja, QVariant(false), QStringLiteral("Nein")},
        {&ja, QVariant(), QStringLiteral("Nein")},
        {&vorhanden, QVariant(false), QStringLiteral("Ja")},
        {&vorhanden, QVariant(0), QStringLiteral("Ja")},
        {&vorhanden, QVariant(QString()), QStringLiteral("Ja")},
        {&vorhanden, QVariant(), QStringLiteral("Nein")},
        {&zeit, QVariant(QDateTime(QDate(2015, 3, 1), QTime(9, 5))), QStringLiteral("01.03.2015 09:05:00")},
        {&zeit, QVariant(QDateTime()), QString()},
        {&zeit, QVariant(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.converter->convert(c.value), c.shown) << c.value.toString().toStdString();
}

TEST(Sorting, StrategiesAndOrdersAreStable)
{
    struct Case
    {
        QStringList values;
        int strategy;
        int order;
        QStringList expected;
    };
    // Order 0 is ascending and 1 descending. Strategy 1 reads "x" as 0, so it comes before 9 and
    // 10. Strategy 3 orders "(3)", 5, "(12)" by their numbers. Strategy 4 puts "*" first, then 3,
    // then "12*".
    const Case cases[] = {
        {{"10", "9", "x"}, 1, 0, {"x", "9", "10"}},
        {{"(12)", "(3)", "5"}, 3, 0, {"(3)", "5", "(12)"}},
        {{"7)", "(3)", "1"}, 3, 0, {"7)", "1", "(3)"}},
        {{"12*", "3", "*"}, 4, 0, {"*", "3", "12*"}},
        {{"2", "1a", "1b"}, 1, 1, {"2", "1a", "1b"}},        // "1a" and "1b" both read as 0: kept in order
        {{"b", "", "a"}, 0, 0, {"", "a", "b"}},
        {{"b", "a", "c"}, 0, 1, {"c", "b", "a"}},
    };
    for (const Case &c : cases) {
        QList<SortItem> items;
        for (int i = 0; i < c.values.size(); ++i)
            items.append(SortItem(i, c.values[i]));
        stableSortAnyStrategy(items, c.strategy, c.order);
        QStringList sorted;
        for (const SortItem &item : items)
            sorted << item.getValue().toString();
        EXPECT_EQ(sorted, c.expected) << c.values.join(',').toStdString() << " strategy " << c.strategy;
    }
    // 64-bit values beyond 32 bits and negative ones.
    QList<SortItem> ids{SortItem(0, QVariant(qlonglong(1) << 33)), SortItem(1, QVariant(qlonglong(-5))),
                        SortItem(2, QVariant(qlonglong(3)))};
    stableSortAnyStrategy(ids, 2, 0);
    EXPECT_EQ(ids[0].getIndex(), 1);
    EXPECT_EQ(ids[2].getIndex(), 0);
}

// The sort reads each value once (texts to collation keys); it must order exactly as the
// comparators that read both values at every comparison, in the C locale and in collating ones:
// names with umlauts and case, equal keys (stability), empty and null values, numbers with marks.
TEST(Sorting, KeyedSortOrdersAsTheComparators)
{
    const QStringList names = {
        "Müller", "Mueller", "Muller", "müller", "MÜLLER", "Müller", "Ärger", "Arger", "ärger", "Zebra", "zebra",
        "Öl", "Ol", "Österreich", "Straße", "Strasse", "strasse", "ß", "ss", "Élise", "Elise", "élise", "Åsa", "Asa",
        "Zürich", "Zuerich", " Anna", "Anna", "Anna ", "anna", "Anna", "Anna-Lena", "Annalena", "Anna Lena",
        "O'Brien", "OBrien", "", "10", "9", "(12)", "(3)", "3*", "*", "-5", "１２", "\u00A0x", "e\u0301", "é",
        "\U0001F600", "\uFFFD", "\uE000", "Zoë", "Zoe", "Anna"};
    // A column holds values of one type, and nulls.
    QVariantList texts{QVariant(), QVariant(QString()), QVariant(QString(QChar(0xD800)))};
    for (const QString &name : names)
        texts << name;
    // Duplicates, nulls and both 32-bit extremes, so stability and range are exercised together.
    QVariantList numbers{7, QVariant(), -3, 12, 7, 0, QVariant(), -2147483647, 2147483647, 12};
    const QDate day(2015, 3, 1);
    QVariantList times{QDateTime(day, QTime(9, 5)), QVariant(), QDateTime(day.addYears(-1), QTime(23, 0)),
                             QDateTime(day, QTime(9, 5)), QDateTime(day, QTime(9, 4, 59))};
    using Comparator = bool (*)(const SortItem &, const SortItem &);
    // Each strategy number is paired with the comparators it must agree with; kRawValueSort uses
    // the raw-value pair.
    const struct { int strategy; Comparator less; Comparator greater; } strategies[] = {
        {0, lessThanText, greaterThanText},
        {1, lessThanInt, greaterThanInt},
        {2, lessThanLongLong, greaterThanLongLong},
        {3, lessThanIntInParentheses, greaterThanIntInParentheses},
        {4, lessThanIntWithAsterisk, greaterThanIntWithAsterisk},
        {kRawValueSort, lessThanRawValue, greaterThanRawValue},
    };
    const auto positions = [](const QList<SortItem> &items) {
        std::vector<int> order;
        for (const SortItem &item : items)
            order.push_back(item.getIndex());
        return order;
    };
    // The default locale is saved here and restored after the loop, so later tests are not
    // affected.
    const QLocale before;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Swedish, QLocale::Sweden)}) {
        QLocale::setDefault(locale);
        // Every strategy also runs over the number and time columns, not only over texts.
        for (const QVariantList *values : {&texts, &numbers, &times})
            for (const auto &s : strategies)
                for (int order : {0, 1}) {
                    QList<SortItem> items;
                    for (int i = 0; i < values->size(); ++i)
                        items.append(SortItem(i, values->at(i)));
                    QList<SortItem> reference = items;
                    // The reference result: std::stable_sort with the comparator for the chosen
                    // direction.
                    std::stable_sort(reference.begin(), reference.end(), order ? s.greater : s.less);
                    stableSortAnyStrategy(items, s.strategy, order);
                    // Original indices are compared rather than values, so the order among equal
                    // values (stability) is checked too.
                    EXPECT_EQ(positions(items), positions(reference)) << locale.name().toStdString() << " values "
                        << values->size() << " strategy " << s.strategy << " order " << order;
                }
    }
    QLocale::setDefault(before);
}

// A list's keys are applied in one sort: it must leave the rows as stable sorts by each key in
// turn do (ties in the main key keep the order of the key before), and leave out an invalid key
// with the same lines.
TEST(Sorting, OneSortByLevelsAsSortsInTurn)
{
    const QStringList texts = {"Müller", "Mueller", "müller", "Anna", "", "anna", "Zoë"};
    // With 90 rows, every eleventh name is null (rows 0, 11, …, 88). numbers is i % 4, because 5
    // leaves remainder 1 mod 4. marks is (i*3) % 5, with a trailing "*" on odd rows.
    constexpr int kRows = 90;
    QVariantList names;
    QVariantList numbers;
    QVariantList marks;
    for (int i = 0; i < kRows; ++i) {
        names << (i % 11 == 0 ? QVariant() : QVariant(texts[(i * 7) % texts.size()]));
        numbers << QVariant((i * 5) % 4);
        marks << QVariant(QString::number((i * 3) % 5) + QLatin1String(i % 2 ? "*" : ""));
    }
    const QVariantList *columns[] = {&names, &numbers, &marks};
    struct Key { int column; int strategy; int order; };
    // Keys are applied in list order, so the last key ends up as the main order. Strategy 7 and
    // order 2 are invalid; they print a message and leave that pass unsorted.
    const std::vector<std::vector<Key>> cases = {
        {{0, 0, 0}, {1, 1, 0}},
        {{1, 1, 1}, {0, 0, 0}},
        {{2, 4, 0}, {0, kRawValueSort, 1}, {1, 2, 0}},
        {{0, 0, 1}, {1, 7, 0}, {2, 4, 1}},
        {{0, 0, 0}, {1, 1, 2}},
    };
    const QLocale before;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        for (const std::vector<Key> &keys : cases) {
            QList<SortItem> inTurn;
            for (int i = 0; i < kRows; ++i)
                inTurn.append(SortItem(i, i));
            // Stderr is captured around the sorts in turn, to record the messages that invalid
            // keys print.
            testing::internal::CaptureStderr();
            for (const Key &key : keys) {
                QList<SortItem> items;
                for (const SortItem &row : inTurn)
                    items.append(SortItem(row.getIndex(), columns[key.column]->at(row.getIndex())));
                stableSortAnyStrategy(items, key.strategy, key.order);
                inTurn = items;
            }
            const std::string linesInTurn = testing::internal::GetCapturedStderr();
            std::vector<SortLevel> levels;
            for (const Key &key : keys)
                levels.push_back({*columns[key.column], key.strategy, key.order});
            testing::internal::CaptureStderr();
            // Returns original row indices in their final order; it must print the same messages
            // as the passes in turn.
            const std::vector<int> once = stableSortOrder(levels, kRows);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), linesInTurn);
            std::vector<int> expected;
            for (const SortItem &row : inTurn)
                expected.push_back(row.getIndex());
            EXPECT_EQ(once, expected) << locale.name().toStdString() << ", " << keys.size() << " keys";
        }
    }
    QLocale::setDefault(before);
}

TEST(Sorting, SortiereListeKnowsTwoStrategiesAndReportsTheRest)
{
    std::vector<std::unique_ptr<Verein>> owned;
    owned.emplace_back(verein(QStringLiteral("b")));
    owned.emplace_back(verein(QStringLiteral("a")));
    std::vector<Verein *> rows{owned[0].get(), owned[1].get()};
    struct Case { int strategy; int order; const char *message; };
    // Order 2 and strategy 3 are refused by sortiereListe with a message on stderr, and the list
    // is left as it was ("b" first).
    const Case refused[] = {
        {0, 2, "CompositeTableModel::callStableSort says: Sort order 2 is invalid.\n==> Doing nothing, no sort will "
               "happen!\n"},
        {3, 0, "CompositeTableModel::callStableSort says: Sort strategy 3 is invalid.\n==> Doing nothing, no sort "
               "will happen!\n"},
    };
    for (const Case &c : refused) {
        testing::internal::CaptureStderr();
        sortiereListe(rows, Verein::Row::name, c.strategy, c.order);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(rows[0]->getName(), QStringLiteral("b"));
    }
    sortiereListe(rows, Verein::Row::name, 0, 0);
    EXPECT_EQ(rows[0]->getName(), QStringLiteral("a"));
}

TEST(CompositeTableModel, CellsHeadersFlagsAndRows)
{
    std::map<int, ColumnDescriptor> columns{
        {Verein::Row::name, ColumnDescriptor(QStringLiteral("Name"), 100)},
        {Verein::Row::inaktiv, ColumnDescriptor(QStringLiteral("Inaktiv"), 50, new BoolConverter())}};
    // The name attribute sits in columns 0 and 2, and getColumn reports 2.
    CompositeTableModel model({Verein::Row::name, Verein::Row::inaktiv, Verein::Row::name}, columns);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.getColumn(Verein::Row::name), 2);
    EXPECT_EQ(model.getAttributeIndex(1), Verein::Row::inaktiv);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Clearing an already empty model emits no rowsRemoved.
    model.removeAllRows();
    EXPECT_EQ(removed.count(), 0);
    Verein *a = verein(QStringLiteral("a"));
    a->setInaktiv(true);
    model.appendRow(a);
    model.appendRow(verein(QStringLiteral("c")));
    // Inserting at position 1 puts "b" between "a" and "c".
    model.insertRow(verein(QStringLiteral("b")), 1);
    EXPECT_EQ(names(model.getRowModels()), QStringList({"a", "b", "c"}));

    EXPECT_EQ(model.data(model.index(0, 0)), QVariant(QStringLiteral("a")));
    // The inaktiv value true goes through BoolConverter and shows as "Ja".
    EXPECT_EQ(model.data(model.index(0, 1)), QVariant(QStringLiteral("Ja")));
    EXPECT_EQ(model.data(model.index(1, 1)), QVariant(QStringLiteral("Nein")));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::TextAlignmentRole), QVariant(int(Qt::AlignRight | Qt::AlignVCenter)));
    EXPECT_FALSE(model.data(QModelIndex(), Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant(QStringLiteral("Inaktiv")));
    EXPECT_FALSE(model.headerData(1, Qt::Vertical).isValid());
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);

    // A DisplayRole write is refused and leaves the object alone; only EditRole writes the name,
    // with one dataChanged.
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("x"), Qt::DisplayRole));
    EXPECT_EQ(a->getName(), QStringLiteral("a"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("a2"), Qt::EditRole));
    EXPECT_EQ(a->getName(), QStringLiteral("a2"));
    EXPECT_EQ(changed.count(), 1);

    // Both -1 and 3, which equals the row count, are out of range.
    EXPECT_THROW(model.getRowModel(-1), std::out_of_range);
    EXPECT_THROW(model.getRowModel(3), std::out_of_range);

    model.removeAllRows();
    ASSERT_EQ(removed.count(), 1);
    // One signal covers all three rows: first 0, last 2.
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(removed[0][2].toInt(), 2);
    EXPECT_EQ(model.getRowCount(), 0);
}

TEST(CompositeTableModel, SortsByWhatTheColumnShowsWithOneReset)
{
    std::map<int, ColumnDescriptor> columns{
        {Verein::Row::name, ColumnDescriptor(QStringLiteral("Name"), 100)},
        {Verein::Row::inaktiv, ColumnDescriptor(QStringLiteral("Inaktiv"), 50, new BoolConverter())},
        {Verein::Row::ort, ColumnDescriptor(QStringLiteral("Ort"), 50, 7)}};
    CompositeTableModel model({Verein::Row::name, Verein::Row::inaktiv, Verein::Row::ort}, columns);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Even sorting an empty model emits one reset.
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(resets.count(), 1);

    const struct { const char *name; bool inaktiv; } rows[] = {{"c", true}, {"a", false}, {"b", true}};
    for (const auto &r : rows) {
        Verein *v = verein(QString::fromLatin1(r.name));
        v->setInaktiv(r.inaktiv);
        v->setOrt(QStringLiteral("o"));
        model.appendRow(v);
    }
    // "Ja" sorts after "Nein" descending, as texts: the rows showing "Ja" first, in their old order.
    model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(names(model.getRowModels()), QStringList({"a", "c", "b"}));
    // Ascending puts the "Ja" rows c and b first, in their order from the previous sort, and a
    // last.
    model.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(names(model.getRowModels()), QStringList({"c", "b", "a"}));

    testing::internal::CaptureStderr();
    model.sort(0, Qt::SortOrder(2));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CompositeTableModel::callStableSort says: Sort order 2 is invalid.\n==> Doing nothing, no sort will "
              "happen!\n");
    testing::internal::CaptureStderr();
    model.sort(2, Qt::AscendingOrder);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CompositeTableModel::callStableSort says: Sort strategy 7 is invalid.\n==> Doing nothing, no sort will "
              "happen!\n");
    EXPECT_EQ(names(model.getRowModels()), QStringList({"c", "b", "a"}));
    // Five equals one reset per sort call, the two refused sorts included.
    EXPECT_EQ(resets.count(), 5);
}

TEST(ListWidget, FillsWithOneResetAndSortsByItsKeys)
{
    // Sorted by name, then by place: the place is the main order, names order equal places.
    VereinsTestListe liste({{Verein::Row::name}, {Verein::Row::ort, Qt::DescendingOrder}});
    QSignalSpy resets(liste.getTableModel(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(liste.getTableModel(), &QAbstractItemModel::rowsInserted);
    std::vector<Verein *> rows;
    const char *const data[][2] = {{"b", "Graz"}, {"a", "Wien"}, {"c", "Graz"}, {"d", "Wien"}};
    for (const auto &d : data) {
        Verein *v = verein(QString::fromLatin1(d[0]));
        v->setOrt(QString::fromLatin1(d[1]));
        rows.push_back(v);
    }
    liste.setzeListe(rows);
    // The rows arrive through a model reset, not through row inserts.
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(names(liste.getListContents()), QStringList({"a", "d", "b", "c"}));
    // The header shows the main key, as sorting by each key in turn leaves it.
    EXPECT_EQ(liste.getTableView()->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(liste.getTableView()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    liste.resize(400, 200);
    liste.show();
    saveScreenshot(&liste, QStringLiteral("list_widget"));

    QSignalSpy doubleClicks(&liste, &ListWidget::rowDoubleClicked);
    QTableView *view = liste.getTableView();
    // A double click on row 1, column 1 reports that row's model and the column's attribute (ort),
    // not the column number.
    emit view->doubleClicked(liste.getTableModel()->index(1, 1));
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks[0][0].value<QAbstractListModel *>(), liste.getRowModel(1));
    EXPECT_EQ(doubleClicks[0][1].toInt(), Verein::Row::ort);

    std::unique_ptr<Verein> neu(verein(QStringLiteral("e")));
    // The added row is selected, but the marked row is a different object from neu, so the test's
    // copy can be freed on its own.
    liste.fuegeHinzu(neu.get());
    EXPECT_EQ(liste.getRowCount(), 5);
    ASSERT_NE(liste.getMarkierteListenzeile(), nullptr);
    EXPECT_EQ(liste.getMarkierteListenzeile()->getName(), QStringLiteral("e"));
    EXPECT_NE(liste.getMarkierteListenzeile(), neu.get());

    // Emptying the list leaves no marked row.
    liste.setzeListe({});
    EXPECT_EQ(liste.getRowCount(), 0);
    EXPECT_EQ(liste.getMarkierteListenzeile(), nullptr);
}

// Rows read anew: as many as before change in place, and only the cells that show something else
// are reported (so only they are repainted); the selection goes as with a reset.
TEST(ListWidget, RefreshReportsOnlyTheChangedCells)
{
    VereinsTestListe liste;
    // Each call builds new objects, as a fresh read from the database would.
    const auto rows = [](std::vector<std::pair<const char *, bool>> data) {
        std::vector<QAbstractListModel *> made;
        for (const auto &[name, inaktiv] : data) {
            Verein *v = verein(QString::fromLatin1(name));
            v->setOrt(QStringLiteral("Graz"));
            v->setInaktiv(inaktiv);
            made.push_back(v);
        }
        return made;
    };
    liste.setListContents(rows({{"a", false}, {"b", false}, {"c", false}}));
    CompositeTableModel *model = liste.getTableModel();
    liste.selectRow(0);
    // Sets a current index without changing the selection, so the test can check that the refresh
    // clears it.
    liste.getSelectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::NoUpdate);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    // Only b's inaktiv value changes, so exactly one cell, row 1 in the Inaktiv column 2, is
    // reported, and there is no reset.
    liste.refreshListContents(rows({{"a", false}, {"b", true}, {"c", false}}));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model->index(1, 2));
    EXPECT_EQ(changed[0][1].toModelIndex(), model->index(1, 2));
    EXPECT_EQ(model->data(model->index(1, 2)), QVariant(QStringLiteral("Ja")));
    EXPECT_FALSE(liste.isOneRowSelected());
    EXPECT_FALSE(liste.getSelectionModel()->currentIndex().isValid());

    // Nothing shown changes: nothing is reported. Another number of rows: one reset.
    liste.refreshListContents(rows({{"a", false}, {"b", true}, {"c", false}}));
    EXPECT_EQ(changed.count(), 1);
    // Two rows instead of three: the model is reset instead of updated in place.
    liste.refreshListContents(rows({{"a", false}, {"b", true}}));
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(names(liste.getListContents()), QStringList({"a", "b"}));

    // A list with a default order is filled and ordered anew.
    VereinsTestListe sortiert({{Verein::Row::name, Qt::DescendingOrder}});
    sortiert.setListContents(rows({{"a", false}, {"b", false}}));
    QSignalSpy sortiertResets(sortiert.getTableModel(), &QAbstractItemModel::modelReset);
    // A list with a default sort takes the reset path and orders the new rows descending: d, c.
    sortiert.refreshListContents(rows({{"c", false}, {"d", false}}));
    EXPECT_GE(sortiertResets.count(), 1);
    EXPECT_EQ(names(sortiert.getListContents()), QStringList({"d", "c"}));
}

TEST(ListWidget, NavigationKeys)
{
    VereinsTestListe liste;
    // Returns whether handleNavigationKey consumed the key.
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return liste.handleNavigationKey(&event);
    };
    // Empty list: consumed, nothing selected; P and N without Ctrl pass.
    for (int key : {int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_PageUp), int(Qt::Key_PageDown)})
        EXPECT_TRUE(press(key));
    EXPECT_TRUE(press(Qt::Key_P, Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_P));
    EXPECT_FALSE(press(Qt::Key_N));
    EXPECT_FALSE(press(Qt::Key_A));
    EXPECT_FALSE(liste.isOneRowSelected());

    std::vector<Verein *> rows;
    for (int i = 0; i < 25; ++i)
        rows.push_back(verein(QString::number(i)));
    liste.setzeListe(rows);
    // With rows but no selection, Down is consumed yet selects nothing.
    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_FALSE(liste.isOneRowSelected());

    struct Case { int from; int key; Qt::KeyboardModifiers modifiers; int to; };
    // Up and Down stop at the ends. A page step is ten rows, clamped to 0 and 24: 12→2, 3→13, 9→0,
    // 14→24.
    const Case cases[] = {
        {0, Qt::Key_Up, Qt::NoModifier, 0},           {24, Qt::Key_Down, Qt::NoModifier, 24},
        {5, Qt::Key_Up, Qt::NoModifier, 4},           {5, Qt::Key_N, Qt::ControlModifier, 6},
        {5, Qt::Key_P, Qt::ControlModifier, 4},       {9, Qt::Key_PageUp, Qt::NoModifier, 0},
        {12, Qt::Key_PageUp, Qt::NoModifier, 2},      {14, Qt::Key_PageDown, Qt::NoModifier, 24},
        {15, Qt::Key_PageDown, Qt::NoModifier, 24},   {3, Qt::Key_PageDown, Qt::NoModifier, 13},
    };
    for (const Case &c : cases) {
        liste.selectRow(c.from);
        EXPECT_TRUE(press(c.key, c.modifiers));
        EXPECT_EQ(liste.getSelectedRow(), c.to) << c.from << " key " << c.key;
    }
    // A row past the end selects the last row (24); on an empty list nothing is selected.
    liste.selectRowOrLast(30);
    EXPECT_EQ(liste.getSelectedRow(), 24);
    liste.setzeListe({});
    liste.selectRowOrLast(3);
    EXPECT_FALSE(liste.isOneRowSelected());
}

TEST(FormHelpers, ColoursAndMakers)
{
    // The false overload makes a read-only, grey, click-focus field with QLineEdit's default
    // maximum length of 32767. Marking it mandatory keeps it grey.
    std::unique_ptr<QLineEdit> lesend(erzeugeLineEdit(false));
    EXPECT_TRUE(lesend->isReadOnly());
    EXPECT_EQ(lesend->styleSheet(), kGrau);
    EXPECT_EQ(lesend->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(lesend->maxLength(), 32767);
    setzeFarbePflicht(lesend.get());
    EXPECT_EQ(lesend->styleSheet(), kGrau);

    // The int overload gives an editable white field with that maximum length; mandatory turns it
    // yellow, and read-only turns it grey again.
    std::unique_ptr<QLineEdit> edit(erzeugeLineEdit(20));
    EXPECT_EQ(edit->styleSheet(), kWeiss);
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(edit->maxLength(), 20);
    setzeFarbePflicht(edit.get());
    EXPECT_EQ(edit->styleSheet(), kGelb);
    setzeFarbeNurLesend(edit.get(), true);
    EXPECT_EQ(edit->styleSheet(), kGrau);

    QComboBox box;
    // A combo box that cannot be edited stays grey even when marked mandatory; once editable it
    // turns yellow.
    setzeFarbePflicht(&box);
    EXPECT_EQ(box.styleSheet(), kGrau);
    box.setEditable(true);
    setzeFarbePflicht(&box);
    EXPECT_EQ(box.styleSheet(), kGelb);
    QSpinBox spin;
    spin.setReadOnly(true);
    setzeFarbeOptional(&spin);
    EXPECT_EQ(spin.styleSheet(), kGrau);

    std::unique_ptr<QLabel> label(erzeugeLabel(QStringLiteral("Name")));
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

TEST(GuardedCall, ShowsEachExceptionKindAndLetsOthersPass)
{
    RecordingDialogs dialogs;
    // true when nothing is thrown. Each of the three exception kinds gives false and one critical
    // box whose title and text are the two constructor arguments.
    EXPECT_TRUE(runGuarded(nullptr, [] {}));
    EXPECT_FALSE(runGuarded(nullptr, [] { throw PersistenceException(QStringLiteral("P"), QStringLiteral("p")); }));
    EXPECT_FALSE(runGuarded(nullptr, [] { throw NoSuchPrivilegeException(QStringLiteral("N"), QStringLiteral("n")); }));
    EXPECT_FALSE(runGuarded(nullptr, [] { throw Exception(QStringLiteral("E"), QStringLiteral("e")); }));
    ASSERT_EQ(dialogs.messages.size(), 3u);
    const char *const expected[][2] = {{"P", "p"}, {"N", "n"}, {"E", "e"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dialogs.messages[i].kind, MessageRequest::Critical);
        EXPECT_EQ(dialogs.messages[i].title, QString::fromLatin1(expected[i][0]));
        EXPECT_EQ(dialogs.messages[i].text, QString::fromLatin1(expected[i][1]));
        EXPECT_EQ(dialogs.messages[i].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(dialogs.messages[i].defaultButton, QMessageBox::NoButton);
    }
    // Exceptions outside these kinds are not caught and reach the caller.
    EXPECT_THROW(runGuarded(nullptr, [] { throw std::runtime_error("x"); }), std::runtime_error);
}
