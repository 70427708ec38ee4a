// The load path of the controllers on real result rows: every entity is filled from a row of its
// table without one change signal, holding the values and nulls its setters stored.
#include "AttributeDescription.h"
#include "ControllerDbTest.h"
#include "ControllerProbes.h"
#include "ControllerSupport.h"
#include "DataModelBuilder.h"
#include "DataModelDescription.h"
#include "EntityDescription.h"
#include "EntityRegistry.h"
#include "EntityTestSupport.h"

#include <QSignalSpy>
#include <memory>

namespace {

// Maps the Qt type name an attribute description gives to the column type of the table spec.
// std::map::at throws std::out_of_range for any name outside the eight listed, so an attribute of
// another code type stops the test rather than loading into a wrongly typed column.
ColumnType columnType(const QString &qtType)
{
    static const std::map<QString, ColumnType> types{
        {"qlonglong", ColumnType::LongLong}, {"int", ColumnType::Int},           {"double", ColumnType::Double},
        {"bool", ColumnType::Bool},          {"QString", ColumnType::String},    {"QDateTime", ColumnType::DateTime},
        {"QDate", ColumnType::Date},         {"QByteArray", ColumnType::ByteArray}};
    return types.at(qtType);
}

// Time stamps reach the row at whole seconds.
QVariant stored(const QVariant &v)
{
    // Values other than date-times pass through unchanged. A date-time loses only its
    // milliseconds: 12:00:00.789 becomes 12:00:00.000 after addMSecs(-789), so a saved value
    // compares equal to what the row gives back.
    if (v.typeId() != QMetaType::QDateTime)
        return v;
    const QDateTime t = v.toDateTime();
    return QVariant(t.addMSecs(-t.time().msec()));
}

class LoadPath : public ControllerDbTest
{
};

TEST_F(LoadPath, EveryEntityIsFilledFromItsRowWithoutASignal)
{
    std::unique_ptr<DataModelDescription> description(DataModelBuilder().build());
    // Each probe names an entity and supplies its save, findById and remove. The trace names that
    // entity in any failure inside the loop.
    for (const ControllerProbe &p : controllerProbes()) {
        SCOPED_TRACE(p.entity.toStdString());
        const EntityDescription *entity = description->getEntityByName(p.entity);
        ASSERT_NE(entity, nullptr);
        // Stored through the setters, every second column null.
        std::unique_ptr<Persistent> saved(EntityRegistry::create(p.entity));
        const QStringList names = entitytest::attributeNames(saved.get());
        std::vector<QByteArray> columnNames;
        TableSpec table{"", "", "", false, {}};
        QString select;
        for (const AttributeDescription *a : entity->getAttributes()) {
            // The attribute's position in the model (`row`) is found by code name and can differ
            // from its position in the description. The assert stops an attribute that the model
            // does not expose.
            const int row = int(names.indexOf(a->getCodeName()));
            ASSERT_GE(row, 0) << a->getCodeName().toStdString();
            const QMetaType type = entitytest::rowType(saved.get(), row);
            // Odd model rows are stored as null and even rows get a sample of the row's own type.
            // The result holds both values and nulls for loadRow to restore.
            saved->setData(saved->index(row), row % 2 ? QVariant() : entitytest::sample(type, row));
            // Column names and the SELECT list grow in the description's order, so result column i
            // and columnNames[i] name the same attribute.
            columnNames.push_back(a->getDbName().toLatin1());
            select += (select.isEmpty() ? "SELECT " : ", ") + a->getDbName();
        }
        // The column specs point into columnNames only once that vector is complete. Each spec
        // pairs a result column's name and type with the model row it fills.
        for (std::size_t i = 0; i < columnNames.size(); ++i) {
            const AttributeDescription *a = entity->getAttributes()[i];
            table.columns.push_back({columnNames[i].constData(), columnType(a->getCodeType()), false,
                                     int(names.indexOf(a->getCodeName()))});
        }
        // Clears whatever the loop set on the id's row, so the id asserted below is the one the
        // save produced.
        saved->setIdNull();
        p.save(ctx(), saved.get());
        ASSERT_TRUE(saved->hasId());

        // Reads the saved row straight through the root connection with the hand-built column
        // list, bypassing the controller's own read.
        mysqlpp::Query query = root().query(
            (select + " FROM " + entity->getDbName() + " WHERE id = " + QString::number(saved->getId())).toStdString());
        mysqlpp::StoreQueryResult result = query.store();
        ASSERT_EQ(result.num_rows(), 1u);

        std::unique_ptr<Persistent> loaded(EntityRegistry::create(p.entity));
        // The spies are attached before loadRow, so any dataChanged or per-attribute change signal
        // emitted while filling is counted.
        QSignalSpy rowSpy(loaded.get(), &QAbstractItemModel::dataChanged);
        std::vector<std::unique_ptr<QSignalSpy>> attributeSpies;
        for (const QString &attribute : names)
            attributeSpies.push_back(
                std::make_unique<QSignalSpy>(loaded.get(), entitytest::changeSignal(loaded.get(), attribute)));
        controllers::loadRow(table, result[0], loaded.get());

        EXPECT_EQ(rowSpy.count(), 0);
        for (std::size_t i = 0; i < attributeSpies.size(); ++i)
            EXPECT_EQ(attributeSpies[i]->count(), 0) << names[int(i)].toStdString();
        // Null columns must come back null, and time stamps at whole seconds.
        for (const ColumnSpec &column : table.columns)
            EXPECT_EQ(loaded->attributeValue(column.row), stored(saved->attributeValue(column.row))) << column.name;
        // The controller reads the same row the same way.
        std::unique_ptr<Persistent> found(p.findById(ctx(), saved->getId()));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->toMap(), loaded->toMap());
        // Removes the row so the next probe and later tests start without it.
        p.remove(ctx(), saved.get());
    }
}

} // namespace
