// The club dialog's save after the club's own number changed (offscreen): checks, the club, its
// office holders and the numbers of its 2,000 members in one transaction. Beside it the plain
// client sending the same writes in one transaction of its own, over the context's connection.
#include "BenchSupport.h"
#include "DatabaseContext.h"
#include "Process.h"
#include "Verein.h"
#include "VereinBearbeitenDialog.h"
#include "VereinController.h"

#include <QApplication>
#include <memory>
#include <stdexcept>

namespace {

const char *const kProgram = "bench_renumber";
constexpr int kMembers = 2000;
const char *const kClubName = "Renumber benchmark";

class ClubSave
{
public:
    // Ours works on one club, the plain client replays ours' writes of another, so neither run
    // finds its rows already as the other left them.
    ClubSave() : ctx(bench::openContext()), plain(bench::plainConnection())
    {
        bench::exec(*plain, std::string("DELETE m FROM Mitglied m JOIN Verein v ON v.id = m.verein WHERE v.name LIKE '") +
                                kClubName + "%'");
        bench::exec(*plain, std::string("DELETE FROM Verein WHERE name LIKE '") + kClubName + "%'");
        unserer = club(" A", "7");
        anderer = club(" B", "5");
    }

    ~ClubSave()
    {
        for (qlonglong id : {unserer, anderer}) {
            bench::exec(*plain, "DELETE FROM Mitglied WHERE verein = " + std::to_string(id));
            bench::exec(*plain, "DELETE FROM Verein WHERE id = " + std::to_string(id));
        }
    }

    qlonglong club(const char *suffix, const char *nummer)
    {
        mysqlpp::Query q = plain->query();
        q << "INSERT INTO Verein (name, vereinsNummerLokal, vereinsNummerKomplett, inaktiv) VALUES ('" << kClubName
          << suffix << "', '" << nummer << "', '" << nummer << "', FALSE)";
        const qlonglong id = qlonglong(q.execute().insert_id());
        std::string insert = "INSERT INTO Mitglied (verein, vorname, nachname, mitgliedsArt, mitgliedsNummerImVerein) "
                             "VALUES ";
        for (int i = 0; i < kMembers; ++i) {
            char imVerein[8];
            std::snprintf(imVerein, sizeof imVerein, "%04d", i);
            insert += (i ? ",(" : "(") + std::to_string(id) + ", 'Vorname', 'Nachname', "
                      + (i % 10 ? "1101" : "1104") + ", '" + imVerein + "')";
        }
        bench::exec(*plain, insert);
        return id;
    }

    // A dialog on the club with a new own number; saving it is the timed part.
    std::unique_ptr<VereinBearbeitenDialog> dialog(qlonglong id, const QString &nummer)
    {
        std::unique_ptr<Verein> verein(VereinController().findById(ctx.get(), id));
        auto d = std::make_unique<VereinBearbeitenDialog>(nullptr, BEARBEITEN, ctx.get(), verein.get(), 0);
        d->getVerein()->setVereinsNummerLokal(nummer);
        return d;
    }

    // Ours' club alternates between 7 and 8, so every save changes every member: the warm-up
    // takes 8, then run i takes 7 or 8.
    std::unique_ptr<VereinBearbeitenDialog> unsererDialog(int i)
    {
        return dialog(unserer, i < 0 || i % 2 ? QStringLiteral("8") : QStringLiteral("7"));
    }

    static void save(VereinBearbeitenDialog &d)
    {
        d.writeVereinToDatabaseAndClose();
        if (d.result() != QDialog::Accepted)
            throw std::runtime_error("the club dialog did not save");
    }

    // What ours writes for each of the two numbers: its statements but the reads.
    void capture()
    {
        for (int i : {0, 1}) {
            std::unique_ptr<VereinBearbeitenDialog> d = dialog(anderer, i ? QStringLiteral("5") : QStringLiteral("6"));
            bench::StatementCapture capture;
            save(*d);
            for (const std::string &s : capture.statementsOf(ctx->getConnection()->thread_id()))
                if (s.rfind("UPDATE", 0) == 0 || s.rfind("INSERT", 0) == 0)
                    writes[i].push_back(s);
            if (writes[i].size() < std::size_t(kMembers))
                throw std::runtime_error("the save should update every member");
        }
    }

    void plainRun(int i)
    {
        mysqlpp::Connection &c = *ctx->getConnection();
        bench::exec(c, "BEGIN");
        for (const std::string &s : writes[i % 2])
            bench::exec(c, s);
        bench::exec(c, "COMMIT");
    }

private:
    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<mysqlpp::Connection> plain;
    qlonglong unserer = 0;
    qlonglong anderer = 0;
    std::vector<std::string> writes[2];
};

void timed()
{
    bench::SettingsGuard settings({"EventLogSettings", "QueryLogSettings"});
    settings.seed("EventLogSettings");
    for (bool logged : {true, false}) {
        if (logged)
            settings.seed("QueryLogSettings");
        else
            settings.empty("QueryLogSettings");
        // The context reads the log settings when it opens.
        ClubSave s;
        s.capture();
        constexpr int kRuns = 8;
        // Made before the timing: the save compares with the number stored when it runs.
        std::vector<std::unique_ptr<VereinBearbeitenDialog>> dialoge;
        for (int i = -1; i < kRuns; ++i)
            dialoge.push_back(s.unsererDialog(i));
        const bench::PairTiming timing = bench::interleave(
            kRuns, 1, 1, [&](int i) { ClubSave::save(*dialoge[std::size_t(i < 0 ? 0 : i + 1)]); },
            [&](int i) { s.plainRun(i < 0 ? 0 : i); });
        bench::report(kProgram,
                      logged ? "club save, 2,000 members renumbered, seeded query log"
                             : "club save, 2,000 members renumbered, no query log",
                      logged ? "same writes + QueryLog rows, one transaction" : "same writes, one transaction", timing);
    }
}

} // namespace

int main(int argc, char **argv)
{
    platform::initialiseProcess();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return bench::run(kProgram, timed);
}
