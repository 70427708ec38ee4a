// The join search models and join models, walked from the model description: shape, item-model
// behaviour, setters and their signals, null flags, copies and the silent load path.
#include "JoinProbes.h"
#include "JoinSupport.h"

#include "BilderListeJoinModel.h"
#include "BilderNachWettbewerbJoinModel.h"
#include "Person.h"
#include "TeilnehmerKombinationsWertungsListeJoinModel.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <QStringListModel>

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The attribute counts of every member, as the views' sheets give them.
const std::map<QString, int> kCounts{
    {"BenutzerListeJoinModel", 39}, {"BilderListeJoinModel", 100}, {"BilderNachWettbewerbJoinModel", 75},
    {"BilderSucheJoinModel", 124}, {"DurchgangsListeJoinModel", 28}, {"EinzelwertungsAnzeigeJoinModel", 33},
    {"EinzelWertungsListeJoinModel", 149}, {"EventLogListeJoinModel", 40}, {"EventLogSettingsListeJoinModel", 14},
    {"FunktionstraegerJoinModel", 38}, {"JuriertBeiPersonJoinModel", 27}, {"QueryLogListeJoinModel", 38},
    {"TeilnehmerErgebnisJoinModel", 74}, {"TeilnehmerWertungsListeJoinModel", 97},
    {"TeilnehmerKombinationsWertungsListeJoinModel", 85}, {"VDBVereinJoinModel", 22},
    {"VereinsWertungsListeJoinModel", 60}, {"VereinsKombinationsWertungsListeJoinModel", 48},
    {"WettbewerbsTeilnahmeJoinModel", 50},
    {"BenutzerListeJoinSearchModel", 12}, {"BilderListeJoinSearchModel", 32},
    {"BilderNachWettbewerbJoinSearchModel", 24}, {"BilderSucheJoinSearchModel", 40},
    {"DurchgangsListeJoinSearchModel", 10}, {"EinzelwertungsAnzeigeJoinSearchModel", 7},
    {"EinzelWertungsListeJoinSearchModel", 50}, {"EventLogListeJoinSearchModel", 52},
    {"EventLogSettingsListeJoinSearchModel", 5}, {"FunktionstraegerJoinSearchModel", 11},
    {"JuriertBeiPersonJoinSearchModel", 5}, {"QueryLogListeJoinSearchModel", 53},
    {"TeilnehmerErgebnisJoinSearchModel", 23}, {"TeilnehmerWertungsListeJoinSearchModel", 32},
    {"TeilnehmerKombinationsWertungsListeJoinSearchModel", 27}, {"VDBVereinJoinSearchModel", 2},
    {"VereinsWertungsListeJoinSearchModel", 21}, {"VereinsKombinationsWertungsListeJoinSearchModel", 16},
    {"WettbewerbsTeilnahmeJoinSearchModel", 14},
};

// Maps each type name used in the probes' attribute lists to the meta type that a set value must
// carry when read back. The lookup uses at(), so a type name missing here throws instead of
// passing.
const std::map<QString, QMetaType::Type> kTypes{
    {"QString", QMetaType::QString}, {"qlonglong", QMetaType::LongLong}, {"int", QMetaType::Int},
    {"double", QMetaType::Double}, {"bool", QMetaType::Bool}, {"QDate", QMetaType::QDate},
    {"QDateTime", QMetaType::QDateTime},
};

// A value of the type, different per row.
QVariant sample(const QString &type, int row)
{
    // Each value depends on the row, so a copy or load that puts a value in the wrong row gives a
    // mismatch. The qlonglong value starts at 5000000000, above the int range, so a round trip
    // through a 32-bit int cannot keep it. The bool value alternates with the row's parity.
    if (type == "QString")
        return QStringLiteral("Wert %1").arg(row);
    if (type == "qlonglong")
        return QVariant(qlonglong(5000000000LL + row));
    if (type == "int")
        return QVariant(10 + row);
    if (type == "double")
        return QVariant(1.25 + row);
    if (type == "bool")
        return QVariant(row % 2 == 0);
    if (type == "QDate")
        return QVariant(QDate(2020, 2, 1).addDays(row));
    // Any type name not matched above, QDateTime among them, gets a date-time moved on by row
    // seconds.
    return QVariant(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)).addSecs(row));
}

// What setData stores for a text that is no value of the type: the conversion's default, set.
QVariant unconverted(const QString &type)
{
    // This text is the one the setter test writes, so a text attribute stores it unchanged.
    if (type == "QString")
        return QStringLiteral("kein Wert");
    if (type == "qlonglong")
        return QVariant(qlonglong(0));
    if (type == "int")
        return QVariant(0);
    if (type == "double")
        return QVariant(0.0);
    if (type == "bool")
        return QVariant(true); // a non-empty text other than "0"/"false" reads as true
    // An unparsable text yields an invalid date inside a variant that is itself valid, so it still
    // counts as set.
    if (type == "QDate")
        return QVariant(QDate());
    return QVariant(QDateTime());
}

// Reads through EditRole. A null attribute reads back as an invalid QVariant, which the tests use
// as the null check.
QVariant value(QAbstractListModel *m, int row)
{
    return m->data(m->index(row, 0), Qt::EditRole);
}

// The change signals of one model as "d<row>" (dataChanged) and "s<row>" (attribute signal).
class Events
{
public:
    // One dataChanged recorder serves the whole model. There is also one spy for each signal the
    // class declares itself, counted from methodOffset. The shape test asserts that these are
    // exactly the attribute signals in row order, so spy i belongs to row i.
    explicit Events(QAbstractListModel *model) : model(model)
    {
        QObject::connect(model, &QAbstractItemModel::dataChanged, [this](const QModelIndex &tl, const QModelIndex &br) {
            // A write must touch exactly one row, so the top-left and bottom-right indices must be
            // equal.
            EXPECT_EQ(tl, br);
            list << QStringLiteral("d%1").arg(tl.row());
        });
        const QMetaObject *meta = model->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            // The row is the signal's position among the class's own methods. It is only right
            // while those methods are the attribute signals in row order.
            const int row = i - meta->methodOffset();
            spies.emplace_back(std::make_unique<QSignalSpy>(model, meta->method(i)));
            // dataChanged comes first: the attribute's spy has not yet seen this write.
            QObject::connect(model, &QAbstractItemModel::dataChanged, [this, row](const QModelIndex &tl) {
                // Only rows announced by expectWrite are checked. take() removes the expectation,
                // so each expectWrite checks just the first dataChanged of its row.
                if (tl.row() == row && seenBefore.contains(row)) {
                    EXPECT_EQ(seenBefore.take(row), signalCount(row));
                }
            });
        }
    }
    // Hands back the events recorded since the last take or reset and empties the list, so each
    // check sees only its own write.
    QStringList take()
    {
        QStringList out = list;
        list.clear();
        return out;
    }
    // The row must be below the number of the class's own signals, since spies are indexed by it
    // directly.
    int signalCount(int row) const { return int(spies[std::size_t(row)]->count()); }
    // Gives the first argument of the k-th emission of the row's signal. Attribute signals carry
    // the emitting model, which the setter test compares with the model itself.
    QObject *signalArgument(int row, int k) const
    {
        return (*spies[std::size_t(row)])[k].at(0).value<QObject *>();
    }
    // Clears the event list, every spy's count and any pending expectations, so earlier writes do
    // not count against the next check.
    void reset()
    {
        list.clear();
        for (auto &spy : spies)
            spy->clear();
        seenBefore.clear();
    }
    // Before a write of row: its spy's count, which dataChanged must still see.
    void expectWrite(int row) { seenBefore[row] = signalCount(row); }

    // Public so that tests can assert that no dataChanged happened at all.
    QStringList list;

private:
    QAbstractListModel *model;
    // Held through unique_ptr because a QSignalSpy is a QObject and cannot be copied or moved into
    // the vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Maps a row to its spy's count taken just before an announced write.
    QHash<int, int> seenBefore;
};

class JoinModelFamilies : public ::testing::Test
{
protected:
    // The statics outlive the call because QCoreApplication keeps references to argc and argv. The
    // instance check avoids a second application if one already exists, and it is never deleted,
    // so it lasts until the process ends.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char arg0[] = "test_join_models";
        static char *argv[] = {arg0, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
};

TEST_F(JoinModelFamilies, EveryMemberHasTheShapeOfItsDescription)
{
    // Equal sizes show that the probes cover every class in the table, with none extra.
    ASSERT_EQ(attributeModelProbes().size(), kCounts.size());
    for (const AttributeModelProbe &probe : attributeModelProbes()) {
        SCOPED_TRACE(probe.className.toStdString());
        // This is asserted before at() is called, which would throw for an unknown class name.
        ASSERT_TRUE(kCounts.count(probe.className));
        const int n = kCounts.at(probe.className);
        EXPECT_EQ(probe.count, n);
        ASSERT_EQ(int(probe.attributes.size()), n);
        std::unique_ptr<QAbstractListModel> m(probe.make());
        EXPECT_EQ(probe.name(m.get()), probe.className);
        EXPECT_EQ(m->rowCount(), n);
        // The row count stays n even when asked with a valid parent index.
        EXPECT_EQ(m->rowCount(m->index(0, 0)), n);
        // Valid rows run from 0 to n-1, so row n gives an invalid index.
        EXPECT_FALSE(m->index(n, 0).isValid());
        const QMetaObject *meta = m->metaObject();
        EXPECT_EQ(QString::fromLatin1(meta->className()), probe.className);
        EXPECT_EQ(meta->superClass(), &QAbstractListModel::staticMetaObject);
        // The class declares exactly n methods of its own. Events relies on this to map signals to
        // rows.
        EXPECT_EQ(meta->methodCount() - meta->methodOffset(), n);
        EXPECT_EQ(meta->propertyCount(), meta->propertyOffset());
        for (int i = 0; i < n; ++i) {
            const QMetaMethod signal = meta->method(meta->methodOffset() + i);
            EXPECT_EQ(signal.methodType(), QMetaMethod::Signal);
            // Each signal is named after its attribute plus "Changed" and takes a pointer to the
            // class itself.
            EXPECT_EQ(QString::fromLatin1(signal.methodSignature()),
                      probe.attributes[std::size_t(i)].first + "Changed(" + probe.className + "*)");
        }
        EXPECT_FALSE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
        EXPECT_EQ(int(m->flags(QModelIndex())), 0x02);
        EXPECT_FALSE(m->data(QModelIndex(), Qt::TextAlignmentRole).isValid());
    }
}

TEST_F(JoinModelFamilies, SettersSignalsAndNullFlagsOfEveryAttribute)
{
    for (const AttributeModelProbe &probe : attributeModelProbes()) {
        SCOPED_TRACE(probe.className.toStdString());
        std::unique_ptr<QAbstractListModel> m(probe.make());
        Events events(m.get());
        for (int r = 0; r < probe.count; ++r) {
            SCOPED_TRACE(r);
            const QString type = probe.attributes[std::size_t(r)].second;
            const QModelIndex index = m->index(r, 0);
            // A fresh model has every attribute null, so both the display role and the edit role
            // give invalid variants.
            EXPECT_FALSE(m->data(index, Qt::DisplayRole).isValid());
            EXPECT_FALSE(m->data(index, Qt::EditRole).isValid());
            // The alignment role answers with an int even for a null attribute.
            EXPECT_EQ(m->data(index, Qt::TextAlignmentRole), QVariant(0x82));
            EXPECT_EQ(m->data(index, Qt::TextAlignmentRole).typeId(), QMetaType::Int);
            EXPECT_FALSE(m->data(index, Qt::ToolTipRole).isValid());
            EXPECT_EQ(int(m->flags(index)), 0x23);

            // A value, the same value again, null, null again: every write emits both signals.
            const QVariant v = sample(type, r);
            // The same value twice shows that an unchanged value still emits. Null twice shows the
            // same for null. reset and expectWrite before each write make every pass check exactly
            // one dataChanged and one attribute signal.
            for (const QVariant &in : {v, v, QVariant(), QVariant()}) {
                events.reset();
                events.expectWrite(r);
                EXPECT_TRUE(m->setData(index, in, Qt::EditRole));
                EXPECT_EQ(events.take(), QStringList{QStringLiteral("d%1").arg(r)});
                // Asserted so that signalArgument below never reads an emission that does not
                // exist.
                ASSERT_EQ(events.signalCount(r), 1);
                EXPECT_EQ(events.signalArgument(r, 0), m.get());
                EXPECT_EQ(value(m.get(), r), in);
                if (in.isValid()) {
                    // The type is checked only for set values, since null reads back as an invalid
                    // variant.
                    EXPECT_EQ(value(m.get(), r).typeId(), int(kTypes.at(type)));
                    EXPECT_EQ(m->data(index, Qt::DisplayRole), in);
                }
            }
            // A text that is no value of the type stores the conversion's default and is set.
            EXPECT_TRUE(m->setData(index, QStringLiteral("kein Wert"), Qt::EditRole));
            EXPECT_EQ(value(m.get(), r), unconverted(type));
            EXPECT_TRUE(value(m.get(), r).isValid());
            // An empty text is a value of a text attribute, not null.
            if (type == "QString") {
                // QString() is a null string, yet a text attribute still becomes set. The setter
                // tells an invalid QVariant apart from a variant that holds an empty string.
                EXPECT_TRUE(m->setData(index, QString(), Qt::EditRole));
                EXPECT_TRUE(value(m.get(), r).isValid());
            }
            EXPECT_TRUE(m->setData(index, QVariant(), Qt::EditRole));
        }
        // Rows beyond the attributes: nothing for an index of another model, refused silently.
        QStringListModel other(QStringList(probe.count + 3, QStringLiteral("x")));
        // The row count+1 lies beyond this model's rows, and the index belongs to another model.
        const QModelIndex foreign = other.index(probe.count + 1, 0);
        events.reset();
        // Stdout is captured to show that this refusal prints nothing, unlike the wrong-role and
        // out-of-range refusals tested further down, which each print a line.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(m->setData(foreign, sample("int", 0), Qt::EditRole));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_FALSE(m->data(foreign, Qt::DisplayRole).isValid());
        // Alignment is answered even for the foreign index.
        EXPECT_EQ(m->data(foreign, Qt::TextAlignmentRole), QVariant(0x82));
        EXPECT_TRUE(events.take().isEmpty());
    }
}

TEST_F(JoinModelFamilies, CloneCopyFromClearAndTheSilentLoadPath)
{
    for (const AttributeModelProbe &probe : attributeModelProbes()) {
        SCOPED_TRACE(probe.className.toStdString());
        std::unique_ptr<QAbstractListModel> m(probe.make());
        // Every other attribute set.
        for (int r = 0; r < probe.count; r += 2)
            m->setData(m->index(r, 0), sample(probe.attributes[std::size_t(r)].second, r), Qt::EditRole);

        // clone: the values and null flags, and nothing shared.
        std::unique_ptr<QAbstractListModel> copy(probe.clone(m.get()));
        // The clone has the same class name as its source.
        EXPECT_EQ(probe.name(copy.get()), probe.className);
        for (int r = 0; r < probe.count; ++r)
            EXPECT_EQ(value(copy.get(), r), value(m.get(), r)) << r;
        // Row 0 was set, because even rows were written. Nulling it in the copy must leave the
        // source's row 0 set, which shows the two do not share storage.
        copy->setData(copy->index(0, 0), QVariant(), Qt::EditRole);
        EXPECT_TRUE(value(m.get(), 0).isValid());

        // clear: each attribute null through its null setter, in row order.
        Events events(m.get());
        // Every row is announced, so each row's first dataChanged during clear checks that its
        // attribute signal has not fired yet.
        for (int r = 0; r < probe.count; ++r)
            events.expectWrite(r);
        probe.clear(m.get());
        QStringList expected;
        for (int r = 0; r < probe.count; ++r) {
            expected << QStringLiteral("d%1").arg(r);
            EXPECT_FALSE(value(m.get(), r).isValid()) << r;
            // Exactly one signal per attribute, including the odd rows that were already null.
            // clear writes every attribute whatever its state.
            EXPECT_EQ(events.signalCount(r), 1) << r;
        }
        EXPECT_EQ(events.take(), expected);

        // Probes without a load function skip the silent-path check.
        if (!probe.load)
            continue;
        // The load path stores values and nulls without a single signal.
        std::unique_ptr<QAbstractListModel> loaded(probe.make());
        Events silent(loaded.get());
        for (int r = 0; r < probe.count; ++r)
            probe.load(loaded.get(), r, sample(probe.attributes[std::size_t(r)].second, r));
        // Nulls every third row, starting at row 0. For example, row 6 ends null while row 4 keeps
        // its sample.
        for (int r = 0; r < probe.count; r += 3)
            probe.load(loaded.get(), r, QVariant());
        for (int r = 0; r < probe.count; ++r)
            EXPECT_EQ(value(loaded.get(), r), r % 3 ? sample(probe.attributes[std::size_t(r)].second, r) : QVariant())
                << r;
        // The load path emits neither dataChanged nor any attribute signal.
        EXPECT_TRUE(silent.list.isEmpty());
        for (int r = 0; r < probe.count; ++r)
            EXPECT_EQ(silent.signalCount(r), 0) << r;
    }
}

TEST_F(JoinModelFamilies, CloneCopyFromAndClearOfOneRowClass)
{
    BilderNachWettbewerbJoinModel row;
    row.setBildTitel(QStringLiteral("Abendrot"));
    row.setWettbewerbId(42);
    // Zero is stored as a set value, not as null, and the copy reads it back as 0.
    row.setMitgliedJugend(0);
    std::unique_ptr<BilderNachWettbewerbJoinModel> copy(row.clone());
    EXPECT_EQ(copy->className(), "BilderNachWettbewerbJoinModel");
    EXPECT_EQ(copy->getBildTitel(), "Abendrot");
    EXPECT_EQ(copy->getWettbewerbId(), 42);
    EXPECT_EQ(copy->getMitgliedJugend(), 0);
    // BildId was never set, so the copy carries its null flag as well.
    EXPECT_FALSE(copy->hasBildId());
    copy->setWettbewerbId(7);
    EXPECT_EQ(row.getWettbewerbId(), 42);

    // copyFrom takes values and null flags over and writes every attribute once.
    BilderNachWettbewerbJoinModel target;
    // The target's BildId is set here, so copyFrom must replace a value with the source's null.
    target.setBildId(3);
    Events events(&target);
    target.copyFrom(copy.get());
    EXPECT_FALSE(target.hasBildId());
    EXPECT_EQ(target.getWettbewerbId(), 7);
    // One dataChanged for each of the class's 75 attributes, as the counts table gives for this
    // class.
    EXPECT_EQ(events.list.size(), 75);
    for (int r = 0; r < 75; ++r)
        EXPECT_EQ(events.signalCount(r), 1);

    // clear: every attribute null, in row order, dataChanged before each attribute's signal.
    events.reset();
    QStringList order;
    QObject::connect(&target, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &tl, const QModelIndex &) { order << QStringLiteral("d%1").arg(tl.row()); });
    QObject::connect(&target, &BilderNachWettbewerbJoinModel::bildIdChanged, [&] { order << "bildId"; });
    QObject::connect(&target, &BilderNachWettbewerbJoinModel::bildCreate_tistChanged, [&] { order << "create"; });
    target.clear();
    // dataChanged for row 0 comes before bildIdChanged, and for row 1 before
    // bildCreate_tistChanged. This places those two attributes in rows 0 and 1.
    EXPECT_EQ(order.mid(0, 4), QStringList({"d0", "bildId", "d1", "create"}));
    // 75 dataChanged entries plus the two attribute signals that were connected here.
    EXPECT_EQ(order.size(), 75 + 2);
    for (int r = 0; r < 75; ++r)
        EXPECT_FALSE(target.attributeValue(r).isValid());
}

TEST_F(JoinModelFamilies, FlagsOfTheFamily)
{
    TeilnehmerKombinationsWertungsListeJoinModel m;
    EXPECT_EQ(int(m.flags(m.index(0, 0))), 0x23);
    EXPECT_EQ(int(m.flags(QModelIndex())), 0x02);
}

TEST_F(JoinModelFamilies, SetDataWithAnotherRoleReportsAndRefuses)
{
    BilderNachWettbewerbJoinModel m;
    testing::internal::CaptureStdout();
    // A role other than EditRole is refused and prints a line naming the role number.
    EXPECT_FALSE(m.setData(m.index(0, 0), 1, Qt::DisplayRole));
    // Row 75 is one past the last attribute. Unlike a foreign index, it is refused with a printed
    // line.
    EXPECT_FALSE(m.setData(m.index(75, 0), 1, Qt::EditRole));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "else case of BilderNachWettbewerbJoinModel::setData called, role = 0\n"
              "else case of BilderNachWettbewerbJoinModel::setData called, role = 2\n");
    // Neither refused write stored anything.
    EXPECT_FALSE(m.hasBildId());
}

TEST_F(JoinModelFamilies, GettingANullAttributeEndsTheProcess)
{
    // EXPECT_EXIT runs the block in a child process. Reading a null attribute prints the message
    // to stderr and exits with code 255.
    EXPECT_EXIT(
        {
            BilderListeJoinModel m;
            m.getWettbewerbJugendAbInput();
        },
        ::testing::ExitedWithCode(255),
        "Trying to return attribute BilderListeJoinModel::wettbewerbJugendAbInput although it is null.\n"
        "This is an internal error, aborting now.\n");
}

TEST_F(JoinModelFamilies, PersonIsAClassOfItsOwn)
{
    Person p;
    EXPECT_EQ(p.className(), "Person");
    EXPECT_EQ(QString::fromLatin1(p.metaObject()->className()), "Person");
}

// The SELECT list and the FROM clause are made once per view and kept: searches with other
// conditions, one after another, each get their own WHERE clause behind the same head.
TEST(JoinStatements, EachSearchOfAViewGetsItsOwnConditions)
{
    for (const JoinControllerProbe &probe : joinControllerProbes()) {
        SCOPED_TRACE(probe.controller.toStdString());
        const joins::ViewSpec &view = *probe.view();
        // Builds the statement head, for example "SELECT c1, c2 FROM T1 a, T2 b", from the view's
        // select columns and its tables with their aliases.
        std::string head = "SELECT ";
        for (std::size_t i = 0; i < view.columns.size(); ++i)
            head += (i ? ", " : "") + std::string(view.columns[i].select);
        head += " FROM ";
        for (std::size_t i = 0; i < view.tables.size(); ++i)
            head += (i ? ", " : "") + std::string(view.tables[i].entity) + " " + view.tables[i].alias;
        // The given conditions come first and the view's join conditions follow. The first is
        // prefixed with WHERE and the rest with AND. With no conditions and no joins there is no
        // WHERE at all.
        const auto expected = [&](std::vector<std::string> conditions) {
            conditions.insert(conditions.end(), view.joins.begin(), view.joins.end());
            std::string text = head;
            for (std::size_t i = 0; i < conditions.size(); ++i)
                text += (i ? " AND " : " WHERE ") + conditions[i];
            return text;
        };
        const struct
        {
            std::vector<QString> given;
            std::vector<std::string> conditions;
        } searches[] = {{{"a.x = 1"}, {"a.x = 1"}}, {{}, {}}, {{"b.y = 2", "c.z = 3"}, {"b.y = 2", "c.z = 3"}},
                        {{"a.x = 1"}, {"a.x = 1"}}};
        for (const auto &search : searches) {
            const joins::StatementText text = joins::statementText(view, search.given);
            EXPECT_EQ(text.executed, expected(search.conditions));
            // The log text ends as the statement does (no double quote to escape here).
            const std::string tail = expected(search.conditions).substr(head.size() - 6);
            EXPECT_TRUE(text.logText.toStdString().ends_with(tail)) << text.logText.toStdString();
        }
    }
}

} // namespace
