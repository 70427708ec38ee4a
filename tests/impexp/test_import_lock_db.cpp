// Two imports into one database at once, on two connections: the second waits for the first
// within its bound, else it is refused and writes nothing.
#include "ImportLock.h"
#include "ImportTestSupport.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QString kVereine = QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                        "Daten;Verein;71;71;Einundsiebzig;false\n"
                                        "Daten;Verein;72;72;Zweiundsiebzig;false\n");

class ImportLockTest : public ImportDbTest
{
protected:
    void SetUp() override
    {
        ImportDbTest::SetUp();
        // No waiting unless a test wants it.
        qputenv("MIROL_IMPORT_LOCK_WAIT", "0");
    }
    void TearDown() override
    {
        qunsetenv("MIROL_IMPORT_LOCK_WAIT");
        ImportDbTest::TearDown();
    }
    qlonglong vereine() { return count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett IN ('71', '72')"); }
};

} // namespace

// Two officers import the same file: the second starts when the first has matched its rows with
// the database but not yet written them. Without the lock both would insert every row.
TEST_F(ImportLockTest, ASecondImportWhileTheFirstRunsIsRefusedAndWritesNothing)
{
    const QString path = file(QStringLiteral("vereine.csv"), metaLines() + kVereine);
    std::unique_ptr<DatabaseContext> second = openRoot();
    Outcome during;
    bool ran = false;
    bool unchanged = false;
    CSVDataImporter first;
    QObject::connect(&first, &DataImporter::statusChanged, [&](const QString &status) {
        if (ran || status != QLatin1String("Duplikaterkennung erfolgreich abgeschlossen"))
            return;
        ran = true;
        const auto before = checksums();
        during = run(second.get(), path);
        unchanged = checksums() == before;
    });
    std::unique_ptr<ImportResult> result(first.import(ctx.get(), path));
    ASSERT_TRUE(ran);
    EXPECT_FALSE(during.ok);
    EXPECT_EQ(during.title, QStringLiteral("Anderer Import laeuft"));
    EXPECT_EQ(during.text.toStdString(), "Gerade laeuft ein anderer Import in diese Datenbank, vom Datenbankbenutzer "
                                         "root auf dem Rechner localhost. Es wurde 0 Sekunden auf sein Ende gewartet."
                                         "\n\nEs wurde nichts importiert. Bitte versuchen Sie es spaeter nochmals.");
    EXPECT_TRUE(unchanged);
    EXPECT_EQ(vereine(), 2);

    // Afterwards the second import runs and finds the rows the first wrote.
    const Outcome after = run(second.get(), path);
    EXPECT_TRUE(after.ok) << after.text.toStdString();
    EXPECT_EQ(vereine(), 2);
}

// A refused or failed import lets the lock go like a successful one.
TEST_F(ImportLockTest, TheLockIsFreeAfterEveryEnd)
{
    const QString good = file(QStringLiteral("gut.csv"), metaLines() + kVereine);
    const QString bad = file(QStringLiteral("falsch.csv"),
                             metaLines() + QStringLiteral("Schema;Durchgang;maxBewertung\nDaten;Durchgang;3.0\n"));
    std::unique_ptr<DatabaseContext> second = openRoot();
    for (const QString &path : {bad, good, bad}) {
        run(path);
        const Outcome next = run(second.get(), good);
        EXPECT_TRUE(next.ok) << path.toStdString() << ": " << next.text.toStdString();
    }
    EXPECT_EQ(vereine(), 2);
}

// With a bound, the second import waits on the server until the first lets go, then runs.
TEST_F(ImportLockTest, AnImportWaitsForTheOtherWithinItsBound)
{
    qputenv("MIROL_IMPORT_LOCK_WAIT", "600");
    const QString path = file(QStringLiteral("vereine.csv"), metaLines() + kVereine);
    std::unique_ptr<DatabaseContext> holder = openRoot();
    std::unique_ptr<DatabaseContext> waiting = openRoot();
    auto held = std::make_unique<ImportLock>(holder.get());
    Outcome outcome;
    std::atomic<bool> ended = false;
    std::thread importing([&] {
        mysqlpp::Connection::thread_start();
        outcome = run(waiting.get(), path);
        mysqlpp::Connection::thread_end();
        ended = true;
    });
    // Until its statement waits for the lock on the server (an import that does not wait ends).
    bool waits = false;
    while (!waits && !ended) {
        waits = count("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE STATE = 'User lock'") == 1;
        if (!waits)
            QThread::msleep(10);
    }
    EXPECT_TRUE(waits);
    EXPECT_EQ(vereine(), 0);
    held.reset();
    importing.join();
    EXPECT_TRUE(outcome.ok) << outcome.text.toStdString();
    EXPECT_TRUE(outcome.statuses.contains(QStringLiteral(
        "Ein anderer Import laeuft gerade. Warte hoechstens 600 Sekunden auf sein Ende...")))
        << outcome.statuses.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vereine(), 2);
}

// The lock is let go only after the COMMIT: released earlier, a second import could match its rows
// against a database that does not yet hold the first one's. The server's general log shows the
// order of the statements on the import's connection.
TEST_F(ImportLockTest, TheLockIsHeldThroughTheCommit)
{
    const QString path = file(QStringLiteral("vereine.csv"), metaLines() + kVereine);
    startGeneralLog();
    const Outcome outcome = run(path);
    ASSERT_TRUE(outcome.ok) << outcome.text.toStdString();
    const std::vector<QString> statements = received(ctx.get());
    auto first = [&](const QString &start) {
        return std::find_if(statements.begin(), statements.end(),
                            [&](const QString &statement) { return statement.startsWith(start); }) -
               statements.begin();
    };
    const auto taken = first(QStringLiteral("SELECT GET_LOCK("));
    const auto inserted = first(QStringLiteral("INSERT INTO Verein"));
    const auto committed = first(QStringLiteral("COMMIT"));
    const auto released = first(QStringLiteral("SELECT RELEASE_LOCK("));
    ASSERT_LT(released, std::ptrdiff_t(statements.size()));
    EXPECT_LT(taken, inserted);
    EXPECT_LT(inserted, committed);
    EXPECT_LT(committed, released);
    EXPECT_EQ(vereine(), 2);
}

// The refusal names the server account and machine of the holding connection where the server
// shows that connection to the importing account (its own ones always, every one with the PROCESS
// privilege), else it says what it said before.
TEST_F(ImportLockTest, TheRefusalNamesTheHolderWhereTheServerShowsIt)
{
    keep("Benutzer");
    createAccount(QStringLiteral("imp_sperre"), QStringLiteral("pw"));
    sql("INSERT INTO Benutzer (benutzername, guiBenutzer, webBenutzer) VALUES ('imp_sperre', TRUE, FALSE)");
    auto user = [] { return openContext(QStringLiteral("imp_sperre"), QStringLiteral("pw")); };
    const QString named = QStringLiteral("Gerade laeuft ein anderer Import in diese Datenbank, vom Datenbankbenutzer %1 "
                                         "auf dem Rechner localhost. Es wurde 0 Sekunden auf sein Ende gewartet.\n\nEs "
                                         "wurde nichts importiert. Bitte versuchen Sie es spaeter nochmals.");
    const QString unnamed = QStringLiteral("Gerade laeuft ein anderer Import in diese Datenbank (von diesem oder einem "
                                           "anderen Rechner). Es wurde 0 Sekunden auf sein Ende gewartet.\n\nEs wurde "
                                           "nichts importiert. Bitte versuchen Sie es spaeter nochmals.");
    const struct
    {
        const char *what;
        std::function<std::unique_ptr<DatabaseContext>()> holding, importing;
        QString text;
    } cases[] = {
        {"both root", openRoot, openRoot, named.arg(QStringLiteral("root"))},
        {"a user held by root", user, openRoot, named.arg(QStringLiteral("mdb_imp_sperre"))},
        {"the user's own other connection", user, user, named.arg(QStringLiteral("mdb_imp_sperre"))},
        {"root's, to a user without the PROCESS privilege", openRoot, user, unnamed},
    };
    const QString path = file(QStringLiteral("vereine.csv"), metaLines() + kVereine);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<DatabaseContext> holding = c.holding();
        std::unique_ptr<DatabaseContext> importing = c.importing();
        ImportLock held(holding.get());
        const Outcome outcome = run(importing.get(), path);
        EXPECT_EQ(outcome.title.toStdString(), "Anderer Import laeuft");
        EXPECT_EQ(outcome.text.toStdString(), c.text.toStdString());
    }
    EXPECT_EQ(vereine(), 0);
}

// A bound the import does not take is reported on standard error, with the value used instead;
// one it takes is used silently.
TEST(ImportLockWait, ValuesNotTakenAreReportedWithTheValueUsed)
{
    const struct
    {
        const char *given;
        int used;
        bool reported;
    } cases[] = {
        {"0", 0, false}, {"45", 45, false}, {" 45 ", 45, false}, {"3600", 3600, false},
        {"abc", 60, true}, {"-1", 60, true}, {"1e3", 60, true}, {"4.5", 60, true}, {"3601", 3600, true},
        {"99999999999", 3600, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.given);
        qputenv("MIROL_IMPORT_LOCK_WAIT", c.given);
        testing::internal::CaptureStderr();
        const int used = ImportLock::waitSeconds();
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(reported, c.reported ? "Der Wert \"" + std::string(c.given) + "\" der Umgebungsvariablen "
                                             "MIROL_IMPORT_LOCK_WAIT ist keine ganze Zahl von 0 bis 3600: ein Import "
                                             "wartet hoechstens " + std::to_string(c.used) + " Sekunden auf das Ende "
                                             "eines anderen.\n"
                                       : std::string());
    }
    qunsetenv("MIROL_IMPORT_LOCK_WAIT");
}
