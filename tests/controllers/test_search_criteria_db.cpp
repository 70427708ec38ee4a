// Each kind of search criterion against the statement it makes by default: a hand-written table
// of conditions, so that a range with the wrong operator, a criterion that should wait for the
// caller's strategy, or an input text that reaches SQL shows at once.
#include "ControllerDbTest.h"
#include "ControllerProbes.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>

namespace {

// One search model, the criteria given by attribute name, and the WHERE clause expected from them.
struct Case
{
    const char *model;
    std::vector<std::pair<QString, QVariant>> values;
    // The WHERE clause; empty: no condition at all.
    QString condition;
};

class SearchCriteria : public ControllerDbTest
{
};

TEST_F(SearchCriteria, EachCriterionMakesItsOwnConditionAndNoOther)
{
    // A leap day and a stamp with seconds, together with the quoted texts the statement is
    // expected to show for them.
    const QDate day(2020, 2, 29);
    const QString dayText = "\"2020-02-29\"";
    const QDateTime time(QDate(2021, 3, 4), QTime(5, 6, 7));
    const QString timeText = "\"2021-03-04T05:06:07\"";
    // Above 2^32, so a criterion cut to 32 bits would print a different number.
    const qlonglong big = 5000000001LL;
    // The % stays as given: the text is the LIKE pattern itself, with no wildcard added.
    const QString text = QStringLiteral("Abend%");
    // Each expected condition qualifies its column with the lower-cased entity name used as alias
    // in the statement built below. With several criteria, the conditions follow the model's
    // attribute order, not the order the criteria are passed in.
    const Case cases[] = {
        // One criterion of each type.
        {"BilderSucheSearchModel", {{"titel", text}}, "bild.titel LIKE \"Abend%\""},
        {"BilderSucheSearchModel", {{"gueltig", false}}, "bild.gueltig = FALSE"},
        {"BilderSucheSearchModel", {{"sparte", big}}, "bild.sparte = 5000000001"},
        {"SessionSearchModel", {{"retCode", 0}}, "session.retCode = 0"},
        {"NachAllemSearchModel", {{"level", 4}}, "eventlogsettings.level = 4"},
        // Every range: from is >=, to is <=.
        {"WettbewerbsSucheSearchModel", {{"datumFrom", day}}, "wettbewerb.datum >= " + dayText},
        {"WettbewerbsSucheSearchModel", {{"datumTo", day}}, "wettbewerb.datum <= " + dayText},
        {"SessionSearchModel", {{"idFrom", big}}, "session.id >= 5000000001"},
        {"SessionSearchModel", {{"idTo", big}}, "session.id <= 5000000001"},
        {"SessionSearchModel", {{"start_tistFrom", time}}, "session.start_tist >= " + timeText},
        {"SessionSearchModel", {{"start_tistTo", time}}, "session.start_tist <= " + timeText},
        {"SessionSearchModel", {{"end_tistFrom", time}}, "session.end_tist >= " + timeText},
        {"SessionSearchModel", {{"end_tistTo", time}}, "session.end_tist <= " + timeText},
        {"SessionSearchModel", {{"import_tistFrom", time}}, "session.import_tist >= " + timeText},
        {"SessionSearchModel", {{"import_tistTo", time}}, "session.import_tist <= " + timeText},
        {"EventLogSearchModel", {{"mut_tistFrom", time}}, "eventlog.mut_tist >= " + timeText},
        {"EventLogSearchModel", {{"mut_tistTo", time}}, "eventlog.mut_tist <= " + timeText},
        {"EventLogSearchModel", {{"execution_tistFrom", time}}, "eventlog.execution_tist >= " + timeText},
        {"EventLogSearchModel", {{"execution_tistTo", time}}, "eventlog.execution_tist <= " + timeText},
        {"EventLogSearchModel", {{"import_tistFrom", time}}, "eventlog.import_tist >= " + timeText},
        {"EventLogSearchModel", {{"import_tistTo", time}}, "eventlog.import_tist <= " + timeText},
        {"EventLogSearchModel", {{"levelFrom", 3}}, "eventlog.level >= 3"},
        {"EventLogSearchModel", {{"levelTo", 3}}, "eventlog.level <= 3"},
        {"EventLogSearchModel", {{"idFrom", big}}, "eventlog.id >= 5000000001"},
        {"EventLogSearchModel", {{"idTo", big}}, "eventlog.id <= 5000000001"},
        {"QueryLogSearchModel", {{"mut_tistFrom", time}}, "querylog.mut_tist >= " + timeText},
        {"QueryLogSearchModel", {{"mut_tistTo", time}}, "querylog.mut_tist <= " + timeText},
        {"QueryLogSearchModel", {{"execution_tistFrom", time}}, "querylog.execution_tist >= " + timeText},
        {"QueryLogSearchModel", {{"execution_tistTo", time}}, "querylog.execution_tist <= " + timeText},
        {"QueryLogSearchModel", {{"import_tistFrom", time}}, "querylog.import_tist >= " + timeText},
        {"QueryLogSearchModel", {{"import_tistTo", time}}, "querylog.import_tist <= " + timeText},
        {"QueryLogSearchModel", {{"idFrom", big}}, "querylog.id >= 5000000001"},
        {"QueryLogSearchModel", {{"idTo", big}}, "querylog.id <= 5000000001"},
        {"QueryLogSearchModel", {{"numberOfRowsFrom", 3}}, "querylog.numberOfRows >= 3"},
        {"QueryLogSearchModel", {{"numberOfRowsTo", 3}}, "querylog.numberOfRows <= 3"},
        // No condition unless the caller passes a strategy for it.
        {"MitgliedersucheSearchModel", {{"datumAustritt", day}}, ""},
        // The input texts of the ranges are never searched.
        {"WettbewerbsSucheSearchModel", {{"datumInputFrom", "1.1.2020"}, {"datumInputTo", "x"}}, ""},
        {"SessionSearchModel",
         {{"idInputFrom", "1"}, {"idInputTo", "2"}, {"startTistInputFrom", "1.1.2020"}, {"startTistInputTo", "x"},
          {"endTistInputFrom", "x"}, {"endTistInputTo", "x"}, {"importTistInputFrom", "x"},
          {"importTistInputTo", "x"}, {"retCodeInput", "0"}},
         ""},
        {"EventLogSearchModel",
         {{"mutTistInputFrom", "x"}, {"mutTistInputTo", "x"}, {"executionTistInputFrom", "x"},
          {"executionTistInputTo", "x"}, {"importTistInputFrom", "x"}, {"importTistInputTo", "x"},
          {"levelInputFrom", "1"}, {"levelInputTo", "2"}, {"idInputFrom", "1"}, {"idInputTo", "2"}},
         ""},
        {"QueryLogSearchModel",
         {{"mutTistInputFrom", "x"}, {"mutTistInputTo", "x"}, {"executionTistInputFrom", "x"},
          {"executionTistInputTo", "x"}, {"importTistInputFrom", "x"}, {"importTistInputTo", "x"},
          {"idInputFrom", "1"}, {"idInputTo", "2"}, {"numberOfRowsInputFrom", "1"}, {"numberOfRowsInputTo", "2"}},
         ""},
        // Several criteria: one condition each, in the model's order.
        {"SessionSearchModel", {{"retCode", 1}, {"idTo", big}, {"idInputTo", "9"}, {"idFrom", big}},
         "session.id >= 5000000001 AND session.id <= 5000000001 AND session.retCode = 1"},
    };

    // The log tables' own statements never reach QueryLog: read every statement where it is printed.
    sql("INSERT INTO QueryLogSettings (create_tist, mut_tist, queryType, entity, toStdOut, toDB) "
        "VALUES (NOW(), NOW(), 1901, NULL, TRUE, FALSE)");
    // The newest settings row, the one just inserted, which prints statements to standard output
    // instead of writing them to the log table.
    const qlonglong printing = count("SELECT MAX(id) FROM QueryLogSettings");
    // The printing context is opened while that settings row exists. The row is deleted right
    // after, and the test still expects this context to print every search.
    std::unique_ptr<DatabaseContext> printed = openContext(QStringLiteral("root"), TestDatabase::rootPassword());
    sql("DELETE FROM QueryLogSettings WHERE id = " + std::to_string(printing));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.model + (" " + c.condition).toStdString());
        const ControllerProbe *probe = nullptr;
        const ControllerProbe::Search *search = nullptr;
        // Walks every probe's searches for the case's model. The last match wins, and the assert
        // stops a model that no probe offers.
        for (const ControllerProbe &p : controllerProbes())
            for (const ControllerProbe::Search &s : p.searches)
                if (s.model == QLatin1String(c.model))
                    probe = &p, search = &s;
        ASSERT_NE(search, nullptr);
        Criteria criteria;
        for (const auto &[name, value] : c.values) {
            // A criterion's index is the attribute's position in the search's attribute list. A
            // name outside that list fails the case.
            auto at = std::find(search->attributes.begin(), search->attributes.end(), name);
            ASSERT_NE(at, search->attributes.end()) << name.toStdString();
            criteria.emplace_back(int(at - search->attributes.begin()), value);
        }
        // googletest's internal capture collects everything the search prints to standard output.
        testing::internal::CaptureStdout();
        std::vector<Persistent *> found = search->search(printed.get(), criteria);
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        // Only the printed statement matters, so the found objects are deleted at once.
        for (Persistent *o : found)
            delete o;
        // For SessionSearchModel with retCode 0 this gives "SELECT * FROM Session session WHERE
        // session.retCode = 0". An empty condition means no WHERE at all.
        const QString statement = "SELECT * FROM " + probe->entity + " " + probe->entity.toLower() +
                                  (c.condition.isEmpty() ? QString() : " WHERE " + c.condition);
        // The search's own line; the log row written after it has a line of its own.
        QStringList lines = out.split(QLatin1Char('\n')).filter(probe->controller + " executed query: SELECT");
        ASSERT_EQ(lines.size(), 1) << out.toStdString();
        // The statement must run right up to " --- Affected rows: ". An extra condition or a
        // missing one breaks the prefix.
        EXPECT_TRUE(lines[0].startsWith(probe->controller + " executed query: " + statement + " --- Affected rows: "))
            << lines[0].toStdString();
    }
}

} // namespace
