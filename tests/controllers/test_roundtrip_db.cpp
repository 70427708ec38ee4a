// Every entity controller, driven by the data-model description: insert a fully set object, read it
// by id, by each reader and with each search model, update it, delete it, and see one query-log
// row per statement.
#include "AttributeDescription.h"
#include "ControllerDbTest.h"
#include "ControllerProbes.h"
#include "DataModelBuilder.h"
#include "DataModelDescription.h"
#include "EntityDescription.h"
#include "EntityRegistry.h"
#include "PersistenceException.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

namespace {

// A value of the attribute's type that differs per object and per column and fits every width.
QVariant sample(const AttributeDescription *a, int seed, int column)
{
    // The branch is chosen by the attribute's code type name. For a qlonglong with seed 2 and
    // column 5 the result is 3000002005, which lies above 2^31, so a value cut to 32 bits would
    // not compare equal.
    const QString type = a->getCodeType();
    if (type == "qlonglong")
        return QVariant(qlonglong(seed) * 1000 + column + 3000000000LL);
    if (type == "int")
        return QVariant(seed * 100 + column);
    if (type == "double")
        return QVariant(seed + column / 4.0);
    if (type == "bool")
        return QVariant((seed + column) % 2 == 0);
    if (type == "QString")
        return QVariant(QStringLiteral("r%1c%2").arg(seed).arg(column));
    // `column % 24` keeps the hour valid for any column position. The day moves with the seed, so
    // each object gets its own stamp.
    if (type == "QDateTime")
        return QVariant(QDateTime(QDate(2020, 1, 1).addDays(seed), QTime(column % 24, 4, 5)));
    if (type == "QDate")
        return QVariant(QDate(2001, 1, 1).addDays(seed * 40 + column));
    // The explicit length of 8 copies the seven written bytes plus the literal's terminating zero.
    // Without it the leading zero byte would end the copy at once. Quote, backslash and newline
    // test the escaping.
    if (type == "QByteArray")
        return QVariant(QByteArray("\0pic\"\\\n", 8) + QByteArray::number(seed));
    // An unknown type fails the test but still returns an invalid variant, so the loop goes on.
    ADD_FAILURE() << "no sample for " << type.toStdString();
    return QVariant();
}

// Stamps reach the row at whole seconds.
QVariant stored(const QVariant &v)
{
    // Only the milliseconds are dropped: 10:04:05.250 becomes 10:04:05.000, matching what the row
    // holds.
    if (v.typeId() == QMetaType::QDateTime) {
        QDateTime t = v.toDateTime();
        return QVariant(t.addMSecs(-t.time().msec()));
    }
    return v;
}

// Keeps the log rows whose location is the given controller, in their original order.
std::vector<LogRow> of(const std::vector<LogRow> &rows, const QString &location)
{
    std::vector<LogRow> result;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(result),
                 [&](const LogRow &r) { return r.location == location; });
    return result;
}

bool contains(const std::vector<Persistent *> &objects, qlonglong id)
{
    // Objects without an id never match, even if the id asked for is 0.
    return std::any_of(objects.begin(), objects.end(), [&](Persistent *o) { return o->hasId() && o->getId() == id; });
}

void release(std::vector<Persistent *> &objects)
{
    // The readers and searches return raw pointers the caller owns. This deletes each one and
    // empties the vector.
    for (Persistent *o : objects)
        delete o;
    objects.clear();
}

class RoundTrip : public ControllerDbTest
{
protected:
    // The statements of one operation: type and row count, in order. The event log's statements and
    // those on the query log's own tables never become rows.
    void expectLogged(const ControllerProbe &p, std::vector<std::pair<QString, int>> expected)
    {
        // Only rows logged since the last markLog that came from this probe's controller are
        // checked.
        std::vector<LogRow> rows = of(logSince(), p.controller);
        if (p.entity == "EventLog" || p.entity.contains("QueryLog"))
            expected.clear();
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].type, expected[i].first);
            EXPECT_EQ(rows[i].rows, expected[i].second) << rows[i].query.toStdString();
            EXPECT_EQ(rows[i].info, QString());
            EXPECT_EQ(rows[i].entities, p.entity);
        }
        // Moves the mark past the rows just checked, so the next operation is compared against its
        // own statements only.
        markLog();
    }
};

TEST_F(RoundTrip, EveryControllerInsertsReadsSearchesUpdatesAndDeletes)
{
    std::unique_ptr<DataModelDescription> description(DataModelBuilder().build());
    // Pins the probe count at 33, so a controller that is added or dropped changes the test.
    ASSERT_EQ(controllerProbes().size(), 33u);
    int seed = 1;
    for (const ControllerProbe &p : controllerProbes()) {
        SCOPED_TRACE(p.controller.toStdString());
        EntityDescription *entity = description->getEntityByName(p.entity);
        ASSERT_NE(entity, nullptr);
        std::vector<AttributeDescription *> attributes = entity->getAttributes();
        std::map<QString, QVariant> values;
        // Starts at 3 to leave id, create_tist and mut_tist to the save; the rest are set.
        for (std::size_t i = 3; i < attributes.size(); ++i)
            values[attributes[i]->getCodeName()] = sample(attributes[i], seed, int(i));
        ++seed;

        std::unique_ptr<Persistent> object(EntityRegistry::create(p.entity, values));
        markLog();
        p.save(ctx(), object.get());
        ASSERT_TRUE(object->hasId());
        const qlonglong id = object->getId();
        expectLogged(p, {{"INSERT", 1}});

        std::unique_ptr<Persistent> loaded(p.findById(ctx(), id));
        ASSERT_NE(loaded, nullptr);
        std::map<QString, QVariant> expected = object->toMap(), actual = loaded->toMap();
        for (AttributeDescription *a : attributes)
            EXPECT_EQ(actual[a->getCodeName()], stored(expected[a->getCodeName()])) << a->getCodeName().toStdString();
        expectLogged(p, {{"SELECT", 1}});

        for (const ControllerProbe::Reader &reader : p.readers) {
            SCOPED_TRACE(reader.attribute.toStdString());
            // Each reader is called with the value the loaded object holds for its attribute, so
            // the saved object must be among the results. The log's row count must equal the
            // number found.
            std::vector<Persistent *> found = reader.find(ctx(), actual[reader.attribute].toLongLong());
            EXPECT_TRUE(contains(found, id));
            expectLogged(p, {{"SELECT", int(found.size())}});
            release(found);
        }

        for (const ControllerProbe::Search &search : p.searches) {
            SCOPED_TRACE(search.model.toStdString());
            Criteria criteria;
            // Each criterion pairs a search-model index with the loaded object's value of the
            // named column.
            for (const auto &[index, column] : search.criteria)
                criteria.emplace_back(index, actual[column]);
            std::vector<Persistent *> found = search.search(ctx(), criteria);
            EXPECT_TRUE(contains(found, id));
            expectLogged(p, {{"SELECT", int(found.size())}});
            release(found);
        }

        std::vector<Persistent *> ids = p.find(ctx(), {{"id", id}}, true, {"id"}, false, true);
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_EQ(ids[0]->getId(), id);
        // Only the id comes back filled. Attribute 1 stays invalid, so the call reads just the
        // listed column.
        EXPECT_FALSE(ids[0]->attributeValue(1).isValid());
        release(ids);
        expectLogged(p, {{"SELECT", 1}});

        // Update: a changed last column, written back and read again.
        AttributeDescription *last = attributes.back();
        QVariant changed = sample(last, seed + 500, 0);
        actual[last->getCodeName()] = changed;
        // Rebuilds the object from the read-back map with one changed column. It carries the saved
        // id, so the save logs an UPDATE rather than an INSERT.
        loaded.reset(EntityRegistry::create(p.entity, actual));
        p.save(ctx(), loaded.get());
        expectLogged(p, {{"UPDATE", 1}});
        std::unique_ptr<Persistent> updated(p.findById(ctx(), id));
        ASSERT_NE(updated, nullptr);
        EXPECT_EQ(updated->toMap()[last->getCodeName()], changed);
        // Marks after the re-read, so its SELECT is not expected with the delete.
        markLog();

        p.remove(ctx(), updated.get());
        // The delete is expected to be logged with a row count of 0.
        expectLogged(p, {{"DELETE", 0}});
        EXPECT_EQ(std::unique_ptr<Persistent>(p.findById(ctx(), id)), nullptr);
        // The removed object keeps its id after the delete.
        EXPECT_TRUE(updated->hasId());
    }
}

// A null object is refused by every controller before any statement, naming the controller.
TEST_F(RoundTrip, EveryControllerRefusesToRemoveANullObject)
{
    for (const ControllerProbe &p : controllerProbes()) {
        SCOPED_TRACE(p.controller.toStdString());
        markLog();
        try {
            p.remove(ctx(), nullptr);
            ADD_FAILURE() << "no exception";
        } catch (const PersistenceException &e) {
            EXPECT_EQ(e.getTitle(), QStringLiteral("Interner Fehler"));
            EXPECT_TRUE(e.getText().contains(p.controller)) << e.getText().toStdString();
        }
        // No log row since the mark, so the refusal came before any statement.
        EXPECT_TRUE(logSince().empty());
    }
}

} // namespace
