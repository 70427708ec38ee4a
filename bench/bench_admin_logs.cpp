// The event-log browser on a session with 50,000 entries: its search filling the event-log list,
// beside the plain client library sending the same join SELECT and reading every field; and the
// deletion of 10,000 entries by the search form's criteria (one transaction, one DELETE by id per
// entry as the controller removes them) beside one plain DELETE ... WHERE id IN (...).
#include "BenchSupport.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "EventLogSearchWidget.h"
#include "LogBrowser.h"
#include "LogListen.h"
#include "Process.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <memory>
#include <mysql++.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Appears in error messages and in the first column of the result rows.
const char *const kProgram = "bench_admin_logs";
// The search list must end up with exactly this many rows.
constexpr int kSearchRows = 50000;
constexpr int kDeleteRows = 10000;
// The search runs 7 times per variant after one warm-up; the deletion runs only 3 times, since
// every run seeds 10,000 fresh rows for each variant.
constexpr int kSearchRuns = 7;
constexpr int kDeleteRuns = 3;

// Every question of the search form is answered Yes.
class JaDialoge : public DialogHandler
{
public:
    // Any other kind of box stops the benchmark with its title and text, so an error dialog cannot
    // pass unnoticed.
    QMessageBox::StandardButton showMessage(QWidget *, const MessageRequest &request) override
    {
        if (request.kind != MessageRequest::Question)
            throw std::runtime_error("unexpected box: " + request.title.toStdString() + ": " + request.text.toStdString());
        return QMessageBox::Yes;
    }
    // An empty name, since no file choice is expected here.
    QString chooseFile(QWidget *, const FileRequest &) override { return QString(); }
};

std::string id(qlonglong value)
{
    return std::to_string(value);
}

// A session of its own with n entries in category "Dialog".
qlonglong seedEntries(mysqlpp::Connection &c, const std::string &user, int n)
{
    // One Session row per call, so its id marks exactly the entries seeded here.
    const qlonglong session = qlonglong(
        c.query("INSERT INTO Session (start_tist, benutzername, hostname) VALUES (NOW(), '" + user + "', 'benchhost')")
            .execute()
            .insert_id());
    // Rows go in multi-row INSERTs of up to 5,000, so n 10,000 takes two statements; level cycles
    // through 0..9 and the text is numbered from 0.
    constexpr int kBatch = 5000;
    for (int done = 0; done < n; done += kBatch) {
        std::string rows = "INSERT INTO EventLog (create_tist, mut_tist, session, execution_tist, category, location, "
                           "level, text) VALUES ";
        for (int i = done; i < std::min(n, done + kBatch); ++i)
            rows += std::string(i > done ? ", " : "") + "(NOW(), NOW(), " + id(session) + ", NOW(), 1, 'BenchOrt', " +
                    std::to_string(i % 10) + ", 'Eintrag " + std::to_string(i) + "')";
        bench::exec(c, rows);
    }
    return session;
}

void removeSession(mysqlpp::Connection &c, qlonglong session)
{
    // Entries go before the session they name.
    bench::exec(c, "DELETE FROM EventLog WHERE session = " + id(session));
    bench::exec(c, "DELETE FROM Session WHERE id = " + id(session));
}

// The search's join SELECT as the server got it.
std::string searchText(DatabaseContext *ctx, EventLogSearchWidget *suche)
{
    std::vector<std::string> sent;
    {
        // The capture ends with this block, so the general log is put back before the statements
        // are scanned.
        bench::StatementCapture capture;
        suche->suche();
        sent = capture.statementsOf(ctx->getConnection()->thread_id());
    }
    // The first captured statement that starts with "SELECT category." is taken as the search's
    // join.
    for (const std::string &statement : sent)
        if (statement.rfind("SELECT category.", 0) == 0)
            return statement;
    throw std::runtime_error("the event-log search sent no SELECT");
}

void searchIntoTheList(mysqlpp::Connection &admin, DatabaseContext *ctx)
{
    const qlonglong session = seedEntries(admin, "benchsuche", kSearchRows);
    EventLogWidget browser(ctx);
    EventLogSearchWidget *suche = browser.getSuchFormular();
    // The form's first line edit gets the seeded session's user name, and the timed runs check
    // that the list then holds exactly 50,000 rows.
    suche->findChildren<QLineEdit *>().front()->setText(QStringLiteral("benchsuche"));
    // Captured once, outside the timing, so the plain variant replays exactly what the browser
    // sent.
    const std::string statement = searchText(ctx, suche);
    const bench::PairTiming timing = bench::interleave(
        kSearchRuns, 1, 1,
        [&](int) {
            suche->suche();
            if (browser.getListe()->getRowCount() != kSearchRows)
                throw std::runtime_error("the list misses rows");
        },
        [&](int) {
            // The plain variant uses the context's own connection, so both variants read through
            // the same session.
            if (bench::fetchAll(*ctx->getConnection(), statement) != std::size_t(kSearchRows))
                throw std::runtime_error("the plain search misses rows");
        });
    bench::report(kProgram, "EventLog search 50,000 rows into EventLogList", "same join SELECT, rows fetched", timing);
    removeSession(admin, session);
}

void deleteByCriteria(mysqlpp::Connection &admin, DatabaseContext *ctx, const char *what)
{
    // Installed for the whole deletion, so the form's confirmation question is answered Yes
    // without a visible dialog.
    JaDialoge ja;
    DialogSeam::setHandler(&ja);
    EventLogWidget browser(ctx);
    EventLogSearchWidget *suche = browser.getSuchFormular();
    QLineEdit *benutzer = suche->findChildren<QLineEdit *>().front();
    bench::PairTiming timing;
    QElapsedTimer clock;
    // Timed by hand instead of with interleave: each deletion consumes its rows, so both variants
    // need a freshly seeded session every run.
    for (int run = 0; run < kDeleteRuns; ++run) {
        const qlonglong ours = seedEntries(admin, "benchloeschen", kDeleteRows);
        benutzer->setText(QStringLiteral("benchloeschen"));
        clock.start();
        suche->loeschen();
        timing.ours.micros.push_back(double(clock.nsecsElapsed()) / 1000.0);
        const mysqlpp::StoreQueryResult left =
            admin.query("SELECT COUNT(*) FROM EventLog WHERE session = " + id(ours)).store();
        // Our deletion must have removed every entry of the session.
        if (int(left[0][0]) != 0)
            throw std::runtime_error("entries left after the deletion");
        removeSession(admin, ours);

        const qlonglong plain = seedEntries(admin, "benchplain", kDeleteRows);
        std::string ids;
        // Ids are collected before the clock starts, so only the DELETE itself is timed.
        for (const mysqlpp::Row &row : admin.query("SELECT id FROM EventLog WHERE session = " + id(plain)).store())
            ids += (ids.empty() ? "" : ", ") + std::string(row[0].data(), row[0].length());
        clock.start();
        // Sent on the context's connection, like the controller's own deletes.
        bench::exec(*ctx->getConnection(), "DELETE FROM EventLog WHERE id IN (" + ids + ")");
        timing.plain.micros.push_back(double(clock.nsecsElapsed()) / 1000.0);
        removeSession(admin, plain);
    }
    // Reset before ja goes out of scope.
    DialogSeam::setHandler(nullptr);
    bench::report(kProgram, what, "one DELETE ... WHERE id IN (...)", timing);
}

void timed()
{
    // Both settings tables are saved and then set to the seed rows, so the runs meet known log
    // rules and the original rows return at the end.
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    settings.seed("QueryLogSettings");
    auto admin = bench::plainConnection();
    {
        auto ctx = bench::openContext();
        // This first context is destroyed before the query-log settings change.
        searchIntoTheList(*admin, ctx.get());
        deleteByCriteria(*admin, ctx.get(), "EventLog delete 10,000 by criteria");
    }
    // The same without the query log, which by the seeded rule records every DELETE.
    settings.empty("QueryLogSettings");
    // A fresh context is opened after QueryLogSettings is emptied, so it reads the settings
    // without the query-log rule.
    auto ctx = bench::openContext();
    deleteByCriteria(*admin, ctx.get(), "EventLog delete 10,000, no query log");
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    // Set before QApplication is built, so the widgets need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return bench::run(kProgram, timed);
}
