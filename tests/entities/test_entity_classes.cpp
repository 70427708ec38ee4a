// One table of cases over every entity class: the classes come from the data-model description,
// each object is made through the registry by its name.
#include "DataModelBuilder.h"
#include "EntityClasses.h"
#include "EntityRegistry.h"
#include "EntityTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace entitytest;

namespace {

// Each call builds a new description that the caller owns, so no two tests share one.
std::unique_ptr<DataModelDescription> description()
{
    return std::unique_ptr<DataModelDescription>(DataModelBuilder().build());
}

// This is the parameter list of the suite: one code name per described entity, in the
// description's order. Abstract entities are not filtered out here.
std::vector<std::string> entityNames()
{
    std::vector<std::string> names;
    // The model lives only while the names are copied out as std::string, so nothing returned
    // refers to it.
    const auto model = description();
    for (auto *e : model->getEntities())
        names.push_back(e->getCodeName().toStdString());
    return names;
}

using Entity = std::unique_ptr<Persistent>;

// copyFrom of the object's own class, which only the static type reaches.
void copyTyped(Persistent *to, const Persistent *from)
{
// The macro expands once per class in MIROL_ENTITY_CLASSES. The branch whose name equals
// to->className() casts both pointers to that class and returns. `from` is cast without a check,
// so callers pass two objects of one class.
#define MIROL_COPY(Class)                                                                                    \
    if (to->className() == QLatin1String(#Class))                                                            \
        return static_cast<Class *>(to)->copyFrom(static_cast<const Class *>(from));
    // The failure below is reached only when no listed class name matches.
    MIROL_ENTITY_CLASSES(MIROL_COPY)
#undef MIROL_COPY
    ADD_FAILURE() << "no class " << to->className().toStdString();
}

class EntityClass : public ::testing::TestWithParam<std::string>
{
protected:
    // Types are learned by rowType, which writes a text into each row and then nulls it again. So
    // `object` leaves SetUp with every row null, which NewObjectIsNullEverywhere relies on.
    void SetUp() override
    {
        model = description();
        name = QString::fromStdString(GetParam());
        entity = model->getEntityByName(name);
        object.reset(EntityRegistry::create(name));
        // A failed ASSERT ends SetUp, leaving names and types empty and the test body skipped.
        ASSERT_NE(object, nullptr) << "no entity class for " << GetParam();
        names = attributeNames(object.get());
        for (int row = 0; row < int(names.size()); ++row)
            types.push_back(rowType(object.get(), row));
    }

    // A new object with every row set (salt picks the values), or every second row null.
    Entity filled(int salt, bool withNulls = false) const
    {
        // Rows are filled through setData, so the new object emits its signals before any spy of
        // the caller exists.
        Entity o(EntityRegistry::create(name));
        // With withNulls, the odd rows (1, 3, 5, …) get a null QVariant and the even rows a
        // sample; for example, row 1 is null and row 2 is sample(types[2], 2, salt).
        for (int row = 0; row < int(names.size()); ++row)
            o->setData(o->index(row), withNulls && row % 2 ? QVariant() : sample(types[row], row, salt));
        return o;
    }

    std::unique_ptr<DataModelDescription> model;
    QString name;
    EntityDescription *entity = nullptr;
    Entity object;
    // names[row] and types[row] line up with the object's rows, with the base classes' rows first.
    QStringList names;
    std::vector<QMetaType> types;
};

TEST_P(EntityClass, RowsAreTheDescribedAttributesAndThoseWithoutAColumn)
{
    EXPECT_EQ(object->className(), name);
    EXPECT_EQ(object->rowCount(), names.size());
    // rowCount ignores its parent: asked for the children of row 0, it still reports the full row
    // count.
    EXPECT_EQ(object->rowCount(object->index(0)), names.size());

    // The description's attributes are the rows in their order; the class's attributes
    // without a column follow the columns of the class level that declares them.
    QStringList described;
    // Each described attribute must be a row, and its row type must equal the QMetaType named by
    // the description's code type, such as "QDate".
    for (auto *a : entity->getAttributes()) {
        described << a->getCodeName();
        const int row = int(names.indexOf(a->getCodeName()));
        ASSERT_GE(row, 0) << a->getCodeName().toStdString();
        EXPECT_EQ(types[row], QMetaType::fromName(a->getCodeType().toLatin1())) << a->getCodeName().toStdString();
    }
    QStringList columns;
    for (const Level &level : levels(object.get())) {
        // The flag resets for each class level and flips at the first attribute without a column.
        // A described attribute after that point in the same level fails the check.
        bool pastColumns = false;
        for (const QString &attribute : level.names) {
            if (described.contains(attribute)) {
                EXPECT_FALSE(pastColumns) << attribute.toStdString() << " follows an attribute without a column";
                columns << attribute;
            } else {
                pastColumns = true;
            }
        }
    }
    // Equality checks the order as well, so the description's attribute order must be the row
    // order.
    EXPECT_EQ(columns, described);
    for (const QMetaType &type : types)
        EXPECT_TRUE(type.isValid());

    // Dialogs connect by signature: one argument, typed as the class that declares the attribute.
    for (const Level &level : levels(object.get())) {
        // For the Person level this gives, for example, vornameChanged(Person*). An index at or
        // above methodOffset means the signal is declared in that level; a missing signal (-1)
        // fails too.
        const QByteArray declaring = QByteArray(level.meta->className()) + '*';
        for (const QString &attribute : level.names) {
            const QByteArray signature = (attribute + "Changed(").toLatin1() + declaring + ')';
            EXPECT_GE(level.meta->indexOfSignal(signature), level.meta->methodOffset()) << signature.constData();
        }
    }
}

// This test sees the state SetUp leaves, with every row nulled again by rowType.
TEST_P(EntityClass, NewObjectIsNullEverywhere)
{
    const auto map = object->toMap();
    EXPECT_EQ(map.size(), names.size());
    for (int row = 0; row < int(names.size()); ++row) {
        const QModelIndex index = object->index(row);
        EXPECT_FALSE(object->attributeValue(row).isValid()) << row;
        EXPECT_FALSE(object->data(index, Qt::DisplayRole).isValid()) << row;
        EXPECT_FALSE(object->data(index, Qt::EditRole).isValid()) << row;
        EXPECT_FALSE(object->data(index, Qt::ToolTipRole).isValid()) << row;
        const QVariant alignment = object->data(index, Qt::TextAlignmentRole);
        EXPECT_EQ(alignment.typeId(), QMetaType::Int) << row;
        // Every row, null or not, reports the same alignment value, and as an int.
        EXPECT_EQ(alignment, QVariant(0x82)) << row;
        EXPECT_EQ(object->flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable) << row;
        ASSERT_EQ(map.count(names[row]), 1u) << names[row].toStdString();
        EXPECT_FALSE(map.at(names[row]).isValid()) << names[row].toStdString();
    }
    // The invalid (root) index is only editable and has no alignment.
    EXPECT_EQ(object->flags(QModelIndex()), Qt::ItemIsEditable);
    EXPECT_FALSE(object->data(QModelIndex(), Qt::TextAlignmentRole).isValid());
    // Rows out of range read as null instead of failing.
    EXPECT_FALSE(object->attributeValue(-1).isValid());
    EXPECT_FALSE(object->attributeValue(int(names.size())).isValid());
    EXPECT_FALSE(object->headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(object->headerData(0, Qt::Vertical, Qt::EditRole).isValid());
}

TEST_P(EntityClass, EverySetterStoresTheValueAndEmitsBothSignalsInOrder)
{
    Persistent *o = object.get();
    for (int row = 0; row < int(names.size()); ++row) {
        SCOPED_TRACE(names[row].toStdString());
        // changeSignal searches the whole class hierarchy, so attributes inherited from base
        // classes find their signal too.
        const QMetaMethod signal = changeSignal(o, names[row]);
        ASSERT_TRUE(signal.isValid());
        QSignalSpy rowSpy(o, &QAbstractItemModel::dataChanged);
        QSignalSpy attributeSpy(o, signal);
        std::vector<int> attributeSignalsBeforeDataChanged;
        // At each dataChanged, the lambda records how many attribute signals the spy has seen. A
        // record of 0, 1, 2 proves that dataChanged comes before the attribute signal each time.
        auto order = QObject::connect(o, &QAbstractItemModel::dataChanged, o, [&] {
            attributeSignalsBeforeDataChanged.push_back(int(attributeSpy.count()));
        });

        const QVariant value = sample(types[row], row);
        // Set twice: an unchanged value is announced again.
        for (int round = 1; round <= 2; ++round) {
            EXPECT_TRUE(o->setData(o->index(row), value, Qt::EditRole));
            EXPECT_EQ(o->attributeValue(row), value);
            EXPECT_EQ(o->data(o->index(row), Qt::DisplayRole), value);
            EXPECT_EQ(o->data(o->index(row), Qt::EditRole), value);
            EXPECT_EQ(o->toMap().at(names[row]), value);
            ASSERT_EQ(rowSpy.count(), round);
            ASSERT_EQ(attributeSpy.count(), round);
        }
        // Setting null is also announced, as the third emission of each signal.
        EXPECT_TRUE(o->setData(o->index(row), QVariant(), Qt::EditRole));
        EXPECT_FALSE(o->attributeValue(row).isValid());
        EXPECT_FALSE(o->toMap().at(names[row]).isValid());
        ASSERT_EQ(rowSpy.count(), 3);
        ASSERT_EQ(attributeSpy.count(), 3);
        // The lambda refers to a vector local to this iteration, so it is disconnected before the
        // vector goes out of scope and later rows' setData calls fire.
        QObject::disconnect(order);

        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(attributeSignalsBeforeDataChanged[i], i); // dataChanged first
            const auto first = rowSpy.at(i).at(0).value<QModelIndex>();
            EXPECT_EQ(first, o->index(row));
            // topLeft and bottomRight are the same index: one cell changed.
            EXPECT_EQ(rowSpy.at(i).at(1).value<QModelIndex>(), first);
            EXPECT_EQ(attributeSpy.at(i).at(0).value<QObject *>(), o);
        }
        // The value is put back, so the final loop can prove that no row's setter wrote into
        // another row.
        o->setData(o->index(row), value);
    }
    // Each row kept its own value.
    for (int row = 0; row < int(names.size()); ++row)
        EXPECT_EQ(o->attributeValue(row), sample(types[row], row)) << names[row].toStdString();
}

TEST_P(EntityClass, SetDataRefusesOtherRolesAndRowsBeyondTheLast)
{
    auto source = filled(1);
    const auto before = source->toMap();
    // The else branch of setData prints the class name and then the role number: DisplayRole is 0,
    // ToolTipRole 3, EditRole 2.
    const std::string message = "else case of " + GetParam() + "::setData called, role = ";

    testing::internal::CaptureStdout();
    EXPECT_FALSE(source->setData(source->index(3), QVariant(1), Qt::DisplayRole));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), message + "0\n");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(source->setData(source->index(0), QVariant(1), Qt::ToolTipRole));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), message + "3\n");

    // The index one past the last row is invalid.
    testing::internal::CaptureStdout();
    // An index past the last row is invalid and lands in the same else branch, even with EditRole.
    EXPECT_FALSE(source->setData(source->index(int(names.size())), QVariant(1), Qt::EditRole));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), message + "2\n");

    // None of the refused calls changed any value.
    EXPECT_EQ(source->toMap(), before);
}

TEST_P(EntityClass, MapConstructorRebuildsTheObjectFromToMap)
{
    // The round trip is run once with every row set and once with every odd row null.
    for (bool withNulls : {false, true}) {
        auto source = filled(1, withNulls);
        const auto map = source->toMap();
        ASSERT_EQ(map.size(), names.size());
        Entity copy(EntityRegistry::create(name, map));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->className(), name);
        EXPECT_EQ(copy->toMap(), map);
    }
    // An empty map, and keys in another case, give nulls only.
    std::map<QString, QVariant> upper;
    // Upper-cased keys such as "ID" instead of "id" must match nothing, which shows that key
    // lookup is case-sensitive.
    for (int row = 0; row < int(names.size()); ++row)
        upper[names[row].toUpper()] = sample(types[row], row);
    for (const auto &map : {std::map<QString, QVariant>(), upper}) {
        Entity empty(EntityRegistry::create(name, map));
        for (int row = 0; row < int(names.size()); ++row)
            EXPECT_FALSE(empty->attributeValue(row).isValid()) << names[row].toStdString();
    }
}

TEST_P(EntityClass, CloneAndCopyFromCopyEveryAttribute)
{
    // The odd rows are null, so clone and copyFrom must carry nulls as nulls.
    auto source = filled(1, true);
    Entity clone(source->clone());
    EXPECT_NE(clone.get(), source.get());
    EXPECT_EQ(clone->className(), name);
    EXPECT_EQ(clone->toMap(), source->toMap());
    // Row 1 is null in source, so any value set here must make the two maps differ; this proves
    // the clone does not share state with its source.
    clone->setData(clone->index(1), sample(types[1], 1, 2));
    EXPECT_NE(clone->toMap(), source->toMap());

    // copyFrom of the class: every row, inherited ones included, nulls as nulls.
    auto target = filled(2);
    QSignalSpy rows(target.get(), &QAbstractItemModel::dataChanged);
    copyTyped(target.get(), source.get());
    EXPECT_EQ(target->toMap(), source->toMap());
    // There is one dataChanged per row, in row order 0, 1, …, including rows that become null.
    ASSERT_EQ(rows.count(), names.size());
    for (int row = 0; row < int(names.size()); ++row)
        EXPECT_EQ(rows.at(row).at(0).value<QModelIndex>().row(), row);

    // copyFrom(Persistent*) copies id and the time stamps only.
    auto other = filled(2);
    // Through the Persistent overload only rows 0–2 (Persistent's three rows) come from source;
    // every later row keeps its filled(2) value.
    other->copyFrom(static_cast<const Persistent *>(source.get()));
    for (int row = 0; row < int(names.size()); ++row)
        EXPECT_EQ(other->attributeValue(row), row < 3 ? source->attributeValue(row) : sample(types[row], row, 2))
            << names[row].toStdString();
}

TEST_P(EntityClass, ClearNullsTheOwnAttributesAndKeepsTheInherited)
{
    auto o = filled(1);
    // inheritedRows counts the rows above the class's own level; for Mitglied that covers the
    // Persistent and Person rows.
    const int inherited = name == "Persistent" ? 0 : inheritedRows(o.get());
    QSignalSpy rows(o.get(), &QAbstractItemModel::dataChanged);
    o->clear();
    for (int row = 0; row < int(names.size()); ++row) {
        if (row < inherited)
            EXPECT_EQ(o->attributeValue(row), sample(types[row], row, 1)) << names[row].toStdString();
        else
            EXPECT_FALSE(o->attributeValue(row).isValid()) << names[row].toStdString();
    }
    // clear emits one dataChanged per own row, and the i-th signal names row inherited + i.
    ASSERT_EQ(rows.count(), names.size() - inherited);
    for (int i = 0; i < int(rows.count()); ++i)
        EXPECT_EQ(rows.at(i).at(0).value<QModelIndex>().row(), inherited + i);
}

TEST_P(EntityClass, QDateAttributesReadTextInTheProgramsDateFormat)
{
    // Only attributes whose code type is QDate are checked; a class without any passes trivially.
    for (auto *a : entity->getAttributes()) {
        if (a->getCodeType() != "QDate")
            continue;
        const QString key = a->getCodeName();
        const int row = int(names.indexOf(key));
        SCOPED_TRACE(key.toStdString());
        struct Case
        {
            QVariant given;
            bool isNull;
            QDate expected;
        };
        // Day.month.year texts parse with or without leading zeros. An ISO text or an empty string
        // gives a non-null but invalid date. A QDate passes through unchanged, and only a null
        // QVariant stays null.
        const Case cases[] = {
            {QVariant(QStringLiteral("1.2.2015")), false, QDate(2015, 2, 1)},
            {QVariant(QStringLiteral("24.12.2014")), false, QDate(2014, 12, 24)},
            {QVariant(QStringLiteral("2015-02-01")), false, QDate()},
            {QVariant(QString()), false, QDate()},
            {QVariant(QDate(2010, 5, 3)), false, QDate(2010, 5, 3)},
            {QVariant(), true, QDate()},
        };
        for (const Case &c : cases) {
            // Each case builds the object from a map holding just this one key.
            Entity o(EntityRegistry::create(name, {{key, c.given}}));
            const QVariant value = o->attributeValue(row);
            EXPECT_EQ(!value.isValid(), c.isNull) << c.given.toString().toStdString();
            if (!c.isNull) {
                EXPECT_EQ(value.toDate(), c.expected) << c.given.toString().toStdString();
            }
        }
        // setData reads with QVariant's own conversion, not with the date format.
        object->setData(object->index(row), QVariant(QStringLiteral("24.12.1960")));
        EXPECT_TRUE(object->attributeValue(row).isValid());
        EXPECT_FALSE(object->attributeValue(row).toDate().isValid());
    }
}

// Rows read from the database come in through loadAttribute: the same values and nulls as the
// setters store, and not one signal (a list fills thousands of objects).
TEST_P(EntityClass, TheLoadPathStoresWhatTheSettersStoreWithoutASignal)
{
    // Spies for dataChanged and for every attribute signal are created before any load, so every
    // later emission would be counted.
    Persistent *o = object.get();
    QSignalSpy rowSpy(o, &QAbstractItemModel::dataChanged);
    std::vector<std::unique_ptr<QSignalSpy>> attributeSpies;
    for (const QString &attribute : names)
        attributeSpies.push_back(std::make_unique<QSignalSpy>(o, changeSignal(o, attribute)));
    for (bool withNulls : {false, true}) {
        // filled() emits signals only on its own new object, not on o, so the spies stay at zero.
        const Entity notified = filled(2, withNulls);
        for (int row = 0; row < int(names.size()); ++row)
            o->loadAttribute(row, notified->attributeValue(row));
        for (int row = 0; row < int(names.size()); ++row)
            EXPECT_EQ(o->attributeValue(row), notified->attributeValue(row)) << names[row].toStdString();
        EXPECT_EQ(o->toMap(), notified->toMap());
    }
    // Rows the object does not have change nothing.
    const auto before = o->toMap();
    // Row -1 and the row one past the end are both ignored.
    o->loadAttribute(-1, QVariant(1));
    o->loadAttribute(int(names.size()), QVariant(1));
    EXPECT_EQ(o->toMap(), before);
    EXPECT_EQ(rowSpy.count(), 0);
    for (std::size_t i = 0; i < attributeSpies.size(); ++i)
        EXPECT_EQ(attributeSpies[i]->count(), 0) << names[int(i)].toStdString();
}

// Each instance is named by the class name itself, such as
// Description/EntityClass.NewObjectIsNullEverywhere/Verein.
INSTANTIATE_TEST_SUITE_P(Description, EntityClass, ::testing::ValuesIn(entityNames()),
                         [](const auto &info) { return info.param; });

TEST(EntityRegistry, KnowsEveryEntityOfTheDescriptionAndNothingElse)
{
    QStringList described;
    const auto model = description();
    for (auto *e : model->getEntities())
        described << e->getCodeName();
    // The registry must list the described classes in the same order, with none added or missing.
    EXPECT_EQ(EntityRegistry::classNames(), described);
    EXPECT_EQ(EntityRegistry::create(QStringLiteral("Unbekannt")), nullptr);
    // Class names are matched case-sensitively, so "verein" creates nothing while "Verein" does.
    EXPECT_EQ(EntityRegistry::create(QStringLiteral("verein")), nullptr);
    // An empty map is accepted and still yields an object of the named class.
    Entity verein(EntityRegistry::create(QStringLiteral("Verein"), {}));
    ASSERT_NE(verein, nullptr);
    EXPECT_EQ(verein->className(), "Verein");
}

} // namespace
