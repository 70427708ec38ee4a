// The controllers against the test server: statement texts, texts that must not change SQL,
// data permissions, database errors and picture data.
#include "Benutzer.h"
#include "BenutzerController.h"
#include "BenutzerSucheSearchModel.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "BildDatenControllerSave.h"
#include "ControllerDbTest.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "DurchgangsAuswahlSearchModel.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliedersucheSearchModel.h"
#include "NoSuchPrivilegeException.h"
#include "PersistenceException.h"
#include "QueryConditionStrategy.h"
#include "Session.h"
#include "SessionController.h"
#include "SessionSearchModel.h"
#include "StatistikData.h"
#include "StatistikDataController.h"
#include "Verein.h"
#include "VereinController.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "WettbewerbsSucheSearchModel.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"

#include <QCoreApplication>
#include <functional>
#include <iostream>
#include <memory>

namespace {

// The process id in the name keeps the rows of two test processes on one server apart, so a lookup
// that expects one row finds only its own.
QString unique(const QString &text)
{
    return QStringLiteral("%1-%2").arg(text).arg(QCoreApplication::applicationPid());
}

class ControllerTest : public ControllerDbTest
{
};

TEST_F(ControllerTest, SearchStatementOfTheUserSearch)
{
    BenutzerSucheSearchModel model;
    model.setBenutzername(QStringLiteral("anna"));
    model.setGuiBenutzer(true);
    // Marking just before the search leaves the model setup out of the rows logSince returns.
    markLog();
    Owned<Benutzer> found(BenutzerController().search(ctx(), &model));
    std::vector<LogRow> log = logSince();
    ASSERT_EQ(log.size(), 1u);
    // The model's name reaches LIKE without a "%" added, and the GUI flag comes out as TRUE.
    EXPECT_EQ(log[0].query,
              "SELECT * FROM Benutzer benutzer WHERE benutzer.benutzername LIKE \"anna\" AND benutzer.guiBenutzer = TRUE");
    EXPECT_EQ(log[0].type, "SELECT");
    EXPECT_EQ(log[0].location, "BenutzerController");
    EXPECT_EQ(log[0].entities, "Benutzer");
    // The logged row count must match the number of objects the search handed out.
    EXPECT_EQ(log[0].rows, int(found.size()));
}

TEST_F(ControllerTest, StatementsOfEachKind)
{
    struct Case
    {
        const char *name;
        std::function<void()> run;
        QString query;
    };
    DurchgangsAuswahlSearchModel rounds;
    rounds.setStatus(7);
    rounds.setJurierung(5);
    WettbewerbsSucheSearchModel competitions;
    // The upper bound is set before the lower one, yet the expected statement puts >= before <=:
    // the condition order follows the criteria, not the order of the setter calls.
    competitions.setDatumTo(QDate(2020, 12, 31));
    competitions.setDatumFrom(QDate(2020, 1, 1));
    // An input text beside the range: the expected statement shows only the date fields are used.
    competitions.setDatumInputFrom(QStringLiteral("not read"));
    SessionSearchModel sessions;
    // A zero must still give a condition (retCode = 0); it is not treated as unset.
    sessions.setRetCode(0);
    sessions.setBenutzername(QStringLiteral("root"));
    // As with the dates, To is set before From, and the statement still comes out as >= then <=.
    sessions.setIdTo(7);
    sessions.setIdFrom(7);
    sessions.setIdInputFrom(QStringLiteral("not read"));
    // The time stamp appears in the statement with a T between date and time.
    sessions.setStart_tistFrom(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    Benutzer known;
    known.setBenutzername(unique("known"));
    // The user is saved before the cases run, so the lookup below has exactly one row to find and
    // the insert is not among the logged rows of any case.
    BenutzerController().save(ctx(), &known);
    const Case cases[] = {
        {"search by references",
         [&] { Owned<Durchgang> r(DurchgangController().search(ctx(), &rounds)); },
         "SELECT * FROM Durchgang durchgang WHERE durchgang.jurierung = 5 AND durchgang.status = 7"},
        {"search with a range and a prefix",
         [&] {
             // Key 1 is the name criterion here, as the expected LIKE "Foto%" shows.
             std::map<int, QueryConditionStrategy *> strategies{{1, new StringQueryConditionStrategy("%")}};
             competitions.setName(QStringLiteral("Foto"));
             Owned<Wettbewerb> r(WettbewerbController().search(ctx(), &competitions, strategies));
         },
         "SELECT * FROM Wettbewerb wettbewerb WHERE wettbewerb.name LIKE \"Foto%\" AND wettbewerb.datum >= "
         "\"2020-01-01\" AND wettbewerb.datum <= \"2020-12-31\""},
        {"search with ranges, texts and a zero",
         [&] { Owned<Session> r(SessionController().search(ctx(), &sessions)); },
         "SELECT * FROM Session session WHERE session.id >= 7 AND session.id <= 7 AND session.start_tist >= "
         "\"2020-01-02T03:04:05\" AND session.benutzername LIKE \"root\" AND session.retCode = 0"},
        {"identity lookup",
         [&] {
             // The unknown key "nix" gives no condition, the null mitglied gives IS NULL, and the
             // conditions come in key order.
             Owned<Benutzer> r(BenutzerController().find(
                 ctx(), {{"mitglied", QVariant()}, {"benutzername", known.getBenutzername()}, {"nix", 1}}, true, false));
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0]->getId(), known.getId());
         },
         "SELECT * FROM Benutzer benutzer WHERE benutzer.benutzername = BINARY \"" + unique("known") +
             "\" AND benutzer.mitglied IS NULL"},
        {"delete", [&] {
             Benutzer nobody;
             // No row has this id; the delete is still sent and logged, with the id beyond 32 bits
             // written in full.
             nobody.setId(987654321012LL);
             BenutzerController().remove(ctx(), &nobody);
         },
         "DELETE FROM Benutzer WHERE id = 987654321012"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        markLog();
        c.run();
        std::vector<LogRow> log = logSince();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].query, c.query);
        // An empty info means none of these statements logged an error.
        EXPECT_EQ(log[0].info, "");
    }
    BenutzerController().remove(ctx(), &known);
}

TEST_F(ControllerTest, SaveWritesEveryColumnAndNeverLogsThePassword)
{
    Benutzer user;
    user.setBenutzername(unique("mask"));
    // A double quote in the password shows the whole value is replaced in the log, not partly
    // escaped; the stored value is checked at the end.
    user.setPassword(QStringLiteral("Geheim\"42"));
    user.setGuiBenutzer(true);
    markLog();
    BenutzerController().save(ctx(), &user);
    user.setWebBenutzer(false);
    // The first save gave the user an id, so this second save is an UPDATE.
    BenutzerController().save(ctx(), &user);

    std::vector<LogRow> log = logSince();
    ASSERT_EQ(log.size(), 2u);
    // The statement writes the stamp in ISO form cut to 19 characters (date, T, time to the
    // second), and the insert sets mut_tist to the same value.
    const QString stamp = user.getCreate_tist().toString(Qt::ISODate).left(19);
    // The unset webBenutzer is written as NULL: an insert lists every column, set or not.
    EXPECT_EQ(log[0].query, QStringLiteral("INSERT INTO Benutzer set create_tist = \"%1\",mut_tist = \"%1\",benutzername = "
                                           "\"%2\",password = \"password replaced\",guiBenutzer = TRUE,webBenutzer = "
                                           "NULL,mitglied = NULL")
                                .arg(stamp, user.getBenutzername()));
    EXPECT_EQ(log[0].type, "INSERT");
    EXPECT_EQ(log[0].rows, 1);
    // The UPDATE writes the new FALSE and identifies the row by id at its end.
    EXPECT_TRUE(log[1].query.endsWith(QStringLiteral(",webBenutzer = FALSE,mitglied = NULL WHERE id = %1").arg(user.getId())));
    EXPECT_FALSE(log[1].query.contains("Geheim"));
    EXPECT_EQ(log[1].type, "UPDATE");

    // A context whose query log also prints the statements of the table.
    sql("INSERT INTO QueryLogSettings (create_tist, mut_tist, queryType, entity, toStdOut, toDB) "
        "VALUES (NOW(), NOW(), 1901, 'Benutzer', TRUE, FALSE)");
    // MAX(id) finds the setting just inserted so it can be deleted again.
    const qlonglong printing = count("SELECT MAX(id) FROM QueryLogSettings");
    std::unique_ptr<DatabaseContext> printed = openContext(QStringLiteral("root"), TestDatabase::rootPassword());
    // The setting is deleted right after the context opens, yet the context still prints below: it
    // took its settings when it opened.
    sql("DELETE FROM QueryLogSettings WHERE id = " + std::to_string(printing));
    testing::internal::CaptureStdout();
    BenutzerController().save(printed.get(), &user);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("password = \"password replaced\""), std::string::npos) << out;
    EXPECT_EQ(out.find("Geheim"), std::string::npos) << out;

    // A lookup by the password masks it as well, on standard output and in QueryLog; the
    // statement itself still finds the row.
    testing::internal::CaptureStdout();
    // A lookup by password goes through the printing context, so its statement appears on standard
    // output.
    Owned<Benutzer> printedMatch(BenutzerController().find(printed.get(), {{"password", user.getPassword()}}));
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("WHERE benutzer.password = BINARY \"password replaced\""), std::string::npos) << out;
    EXPECT_EQ(out.find("Geheim"), std::string::npos) << out;
    markLog();
    // The real password still selects the user's row, though QueryLog shows only the placeholder.
    Owned<Benutzer> match(BenutzerController().find(ctx(), {{"password", user.getPassword()}}));
    ASSERT_EQ(match.size(), 1u);
    log = logSince();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].query, "SELECT * FROM Benutzer benutzer WHERE benutzer.password = BINARY \"password replaced\"");

    std::unique_ptr<Benutzer> stored(BenutzerController().findById(ctx(), user.getId()));
    ASSERT_NE(stored, nullptr);
    // The stored password keeps its double quote unchanged.
    EXPECT_EQ(stored->getPassword(), "Geheim\"42");
    BenutzerController().remove(ctx(), &user);
}

TEST_F(ControllerTest, UpdateOfAVanishedRowFails)
{
    StatistikData node;
    node.setLabel(QStringLiteral("gone"));
    StatistikDataController().save(ctx(), &node);
    // The object keeps its id after the remove, so the next save is an UPDATE of a row that is
    // gone.
    StatistikDataController().remove(ctx(), &node);
    markLog();
    try {
        StatistikDataController().save(ctx(), &node);
        FAIL() << "no exception";
    } catch (PersistenceException &e) {
        EXPECT_EQ(e.getTitle(), "Datensatz nicht mehr vorhanden");
        EXPECT_EQ(e.getText(), QStringLiteral("Der Datensatz vom Typ StatistikData mit der ID %1 ist nicht mehr auf der "
                                              "Datenbank vorhanden.")
                                   .arg(node.getId()));
    }
    std::vector<LogRow> log = logSince();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].type, "UPDATE");
    // The failed UPDATE is still logged, with 0 rows.
    EXPECT_EQ(log[0].rows, 0);

    // An unchanged row still counts as found.
    StatistikData same;
    same.setLabel(QStringLiteral("same"));
    StatistikDataController().save(ctx(), &same);
    // The second and third saves write the same values again; an exception from either one fails
    // the test.
    StatistikDataController().save(ctx(), &same);
    StatistikDataController().save(ctx(), &same);
    StatistikDataController().remove(ctx(), &same);
}

// removeAll looks at the whole list before it sends anything: a null element leaves every row.
TEST_F(ControllerTest, RemoveAllWithANullElementRemovesNothing)
{
    StatistikData first, last;
    first.setLabel(QStringLiteral("first"));
    last.setLabel(QStringLiteral("last"));
    StatistikDataController().save(ctx(), &first);
    StatistikDataController().save(ctx(), &last);
    markLog();
    try {
        // The null sits between two valid objects; if removeAll deleted as it went, first would
        // already be gone when it reached the null.
        StatistikDataController().removeAll(ctx(), {&first, nullptr, &last});
        FAIL() << "no exception";
    } catch (const PersistenceException &e) {
        EXPECT_EQ(e.getTitle(), "Interner Fehler");
        // The text names the controller that raised the internal error.
        EXPECT_TRUE(e.getText().contains("StatistikDataController")) << e.getText().toStdString();
    }
    // No statement at all was logged, so the refusal came before anything was sent.
    EXPECT_TRUE(logSince().empty());
    const std::string both = "SELECT COUNT(*) FROM StatistikData WHERE id IN (" + std::to_string(first.getId()) + ", " +
                             std::to_string(last.getId()) + ")";
    EXPECT_EQ(count(both), 2);
    // Without the null the same call removes both rows.
    StatistikDataController().removeAll(ctx(), {&first, &last});
    EXPECT_EQ(count(both), 0);
}

// Ids and references beyond 32 bits: the insert id, the lookup, the readers, update and delete.
TEST_F(ControllerTest, IdsKeepAll64Bits)
{
    // 5000000000 is above 2^32 (4294967296); adding the process id gives each test process its own
    // starting value.
    const qlonglong big = 5000000000LL + QCoreApplication::applicationPid();
    // The server never lowers AUTO_INCREMENT below an id already in the table, hence only >= is
    // expected below.
    sql("ALTER TABLE WettbewerbsTeilnahme AUTO_INCREMENT = " + std::to_string(big));
    WettbewerbsTeilnahme entry;
    // The references are above 32 bits as well.
    entry.setMitglied(big + 7);
    entry.setWettbewerb(big + 8);
    WettbewerbsTeilnahmeController().save(ctx(), &entry);
    ASSERT_TRUE(entry.hasId());
    EXPECT_GE(entry.getId(), big);
    std::unique_ptr<WettbewerbsTeilnahme> back(WettbewerbsTeilnahmeController().findById(ctx(), entry.getId()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getMitglied(), big + 7);
    Mitglied member;
    member.setId(big + 7);
    // A Mitglied holding only an id is enough for the lookup by member.
    Owned<WettbewerbsTeilnahme> byMember(WettbewerbsTeilnahmeController().findByMitglied(ctx(), &member));
    ASSERT_EQ(byMember.size(), 1u);
    EXPECT_EQ(byMember[0]->getId(), entry.getId());
    back->setWettbewerb(big + 9);
    WettbewerbsTeilnahmeController().save(ctx(), back.get());
    // count returns the first column of the first row, here the stored wettbewerb, not a count.
    EXPECT_EQ(count("SELECT wettbewerb FROM WettbewerbsTeilnahme WHERE id = " + std::to_string(entry.getId())), big + 9);
    markLog();
    WettbewerbsTeilnahmeController().remove(ctx(), &entry);
    std::vector<LogRow> log = logSince();
    ASSERT_EQ(log.size(), 1u);
    // The delete statement carries the full 64-bit id.
    EXPECT_EQ(log[0].query, QStringLiteral("DELETE FROM WettbewerbsTeilnahme WHERE id = %1").arg(entry.getId()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM WettbewerbsTeilnahme WHERE id = " + std::to_string(entry.getId())), 0);
}

// Texts that mean something to SQL, LIKE or the client library must arrive unchanged.
TEST_F(ControllerTest, TextsWithSpecialCharactersStayTexts)
{
    const QString token = unique("inj");
    // Double and single quotes, backslashes (one at the end, one before a quote), a zero
    // character, CR and LF, the LIKE wildcards % and _, a statement-ending text, characters of
    // four UTF-8 bytes and surrounding blanks.
    const QString texts[] = {
        "dq\"in",         "sq'in",          "bs\\in",      "trailing\\",    QStringLiteral("nul") + QChar(0) + "x",
        "cr\rlf\nend",    "100%",           "a_b",         "\\\"pre",       "\"; DROP TABLE Benutzer; --",
        "ümlaut€😀",      "  blanks  ",
    };
    std::vector<std::unique_ptr<Benutzer>> saved;
    std::vector<std::unique_ptr<Verein>> clubs;
    for (const QString &text : texts) {
        auto user = std::make_unique<Benutzer>();
        // The token prefix makes each name unique to this process, whatever the text starts with.
        user->setBenutzername(token + text);
        BenutzerController().save(ctx(), user.get());
        auto club = std::make_unique<Verein>();
        club->setName(token + text);
        // Ort takes the bare text, so that column also stores a value that starts with the special
        // character.
        club->setOrt(text);
        VereinController().save(ctx(), club.get());
        saved.push_back(std::move(user));
        clubs.push_back(std::move(club));
    }
    // The decoy matches the "a_b" name under LIKE, where "_" stands for any one character, but not
    // by identity.
    auto decoy = std::make_unique<Benutzer>();
    decoy->setBenutzername(token + "axb");
    BenutzerController().save(ctx(), decoy.get());

    for (std::size_t i = 0; i < saved.size(); ++i) {
        const QString name = saved[i]->getBenutzername();
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<Benutzer> back(BenutzerController().findById(ctx(), saved[i]->getId()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getBenutzername(), name);
        std::unique_ptr<Verein> club(VereinController().findById(ctx(), clubs[i]->getId()));
        ASSERT_NE(club, nullptr);
        EXPECT_EQ(club->getName(), clubs[i]->getName());
        EXPECT_EQ(club->getOrt(), clubs[i]->getOrt());

        // Identity lookup: exactly this row.
        Owned<Benutzer> same(BenutzerController().find(ctx(), {{"benutzername", name}}, true, false));
        ASSERT_EQ(same.size(), 1u);
        EXPECT_EQ(same[0]->getId(), saved[i]->getId());

        // The search keeps LIKE and still finds the text itself, backslashes included.
        BenutzerSucheSearchModel model;
        model.setBenutzername(name);
        Owned<Benutzer> like(BenutzerController().search(ctx(), &model));
        bool found = false;
        // A LIKE search may return further rows, so only the presence of the saved user is
        // checked, not the count.
        for (Benutzer *b : like.objects)
            found = found || b->getId() == saved[i]->getId();
        EXPECT_TRUE(found);
    }

    // "_" is a wildcard for the search and a plain character for the identity lookup.
    BenutzerSucheSearchModel wildcard;
    wildcard.setBenutzername(token + "a_b");
    // Two rows: the a_b user and the decoy axb.
    EXPECT_EQ(Owned<Benutzer>(BenutzerController().search(ctx(), &wildcard)).size(), 2u);
    Owned<Benutzer> exact(BenutzerController().find(ctx(), {{"benutzername", token + "a_b"}}, true, false));
    ASSERT_EQ(exact.size(), 1u);
    // The identity lookup returns the a_b user itself, not the decoy.
    EXPECT_NE(exact[0]->getId(), decoy->getId());

    // "%" finds every name of this test.
    BenutzerSucheSearchModel all;
    all.setBenutzername(token + "%");
    // Twelve texts plus the decoy: 13 names start with the token, and the token itself holds no
    // wildcard.
    EXPECT_EQ(Owned<Benutzer>(BenutzerController().search(ctx(), &all)).size(), saved.size() + 1);

    for (auto &user : saved)
        BenutzerController().remove(ctx(), user.get());
    for (auto &club : clubs)
        VereinController().remove(ctx(), club.get());
    BenutzerController().remove(ctx(), decoy.get());
}

// Every kind of statement takes the same error path: one log entry with 0 rows and the server's
// message, then the database error; a failed insert leaves the object without id.
TEST_F(ControllerTest, DatabaseErrorIsLoggedAndThrown)
{
    StatistikData stored;
    stored.setLabel(QStringLiteral("kept"));
    // Saved while the table still exists, so it has an id: saving it again is an UPDATE and
    // removing it a DELETE.
    StatistikDataController().save(ctx(), &stored);
    StatistikData fresh;
    // Never saved, so its save is an INSERT.
    fresh.setLabel(QStringLiteral("new"));
    struct Case
    {
        const char *type;
        std::function<void()> run;
        QString query;
    };
    const Case cases[] = {
        {"SELECT", [&] { StatistikDataController().find(ctx(), {}); }, "SELECT * FROM StatistikData statistikdata"},
        {"INSERT", [&] { StatistikDataController().save(ctx(), &fresh); }, "INSERT INTO StatistikData set "},
        {"UPDATE", [&] { StatistikDataController().save(ctx(), &stored); }, "UPDATE StatistikData set "},
        {"DELETE", [&] { StatistikDataController().remove(ctx(), &stored); },
         QStringLiteral("DELETE FROM StatistikData WHERE id = %1").arg(stored.getId())},
    };
    // The server's message as it names the table in the mdb database.
    const QString message = QStringLiteral("Table 'mdb.StatistikData' doesn't exist");
    // Hiding the table makes each of the four statements fail on the server; it is renamed back
    // after the loop.
    sql("RENAME TABLE StatistikData TO StatistikData_hidden");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        markLog();
        QString title, text;
        try {
            c.run();
        } catch (PersistenceException &e) {
            title = e.getTitle();
            text = e.getText();
        }
        EXPECT_EQ(title, "Interner Datenbankfehler");
        // The server's message stands between fixed texts and blank lines.
        EXPECT_EQ(text, "Es ist ein interner Datenbankfehler aufgetreten: \n\n" + message +
                            "\n\nBitte kontaktieren Sie den Administrator.");
        // No ASSERT while the table is hidden: the next tests need it back.
        std::vector<LogRow> log = logSince();
        EXPECT_EQ(log.size(), 1u);
        // Skips the rest of this case when the entry count is off, since log[0] may not exist.
        if (log.size() != 1u)
            continue;
        EXPECT_EQ(log[0].rows, 0);
        EXPECT_EQ(log[0].type, c.type);
        EXPECT_EQ(log[0].info, "Database error: " + message);
        // startsWith only: INSERT and UPDATE carry time stamps and column values after this
        // prefix.
        EXPECT_TRUE(log[0].query.startsWith(c.query)) << log[0].query.toStdString();
    }
    sql("RENAME TABLE StatistikData_hidden TO StatistikData");
    EXPECT_FALSE(fresh.hasId());
    // The time stamp set for the failed insert stays on the object, though it got no id.
    EXPECT_TRUE(fresh.hasCreate_tist());
    // The failed DELETE left the row where it was.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StatistikData WHERE id = " + std::to_string(stored.getId())), 1);
    StatistikDataController().remove(ctx(), &stored);
}

// Standard output captured (a save prints its statements) until release or the end of the scope:
// a test that fails or throws in between still has its say.
class CapturedStdout
{
public:
    CapturedStdout() { testing::internal::CaptureStdout(); }
    ~CapturedStdout() { release(); }
    CapturedStdout(const CapturedStdout &) = delete;
    CapturedStdout &operator=(const CapturedStdout &) = delete;

    void release()
    {
        // The flag makes release run once, so the destructor after an explicit release does not
        // fetch the output a second time.
        if (!capturing)
            return;
        capturing = false;
        const std::string captured = testing::internal::GetCapturedStdout();
        // A failure's message went into it.
        if (testing::Test::HasFailure())
            std::cout << captured << std::flush;
    }

private:
    bool capturing = true;
};

// The server's packet limit, lowered for one test and put back.
class PictureTest : public ControllerTest
{
protected:
    void SetUp() override
    {
        // count returns the first column, here the current global limit, which TearDown restores.
        previous = count("SELECT @@GLOBAL.max_allowed_packet");
        // A global value applies to connections opened after it, so the lowered context is opened
        // only now.
        sql("SET GLOBAL max_allowed_packet = " + std::to_string(limit));
        lowered = openContext(QStringLiteral("root"), TestDatabase::rootPassword());
    }
    void TearDown() override
    {
        // The context is closed before the limit goes back, so it never runs under the restored
        // value.
        lowered.reset();
        sql("SET GLOBAL max_allowed_packet = " + std::to_string(previous));
    }
    static constexpr qlonglong limit = 65536;
    qlonglong previous = 0;
    std::unique_ptr<DatabaseContext> lowered;
};

TEST_F(PictureTest, DataOverThePacketLimitIsRefusedBeforeAnythingIsSent)
{
    const QString nummer = unique("pic");
    struct Case
    {
        qlonglong size;
        char fill;
    };
    // Just over the limit, and within it raw but over it once escaped.
    for (const Case &c : {Case{limit + 1, 'x'}, Case{limit - 100, '\0'}}) {
        BildDaten picture;
        picture.setNummer(nummer);
        picture.setDaten(QByteArray(int(c.size), c.fill));
        // The save prints the limit it read; the output is captured to check that line.
        testing::internal::CaptureStdout();
        QString title;
        try {
            BildDatenController().save(lowered.get(), &picture);
        } catch (PersistenceException &e) {
            title = e.getTitle();
            // The message names the limit in bytes.
            EXPECT_TRUE(e.getText().contains(QStringLiteral("%1 Byte").arg(limit)));
        }
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(title, "Binaerdaten zu gross") << c.size;
        EXPECT_NE(out.find("Read maxAllowedPacket = " + std::to_string(limit) + "\n"), std::string::npos);
        // No id: nothing was inserted.
        EXPECT_FALSE(picture.hasId());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM BildDaten WHERE nummer = '" + nummer.toStdString() + "'"), 0);
    // Only the reads of the limit reached the server.
    const std::string saves = "SELECT COUNT(*) FROM QueryLog WHERE location = 'BildDatenController' AND session = " +
                              std::to_string(lowered->getSession()->getId());
    // No statement of this session is logged under the controller's location, so neither refused
    // save reached the server as a statement.
    EXPECT_EQ(count(saves), 0);

    // 4000 bytes run through every byte value in turn, then 100 zero bytes; even with every byte
    // escaped into two characters that is 8200, far below the limit.
    QByteArray bytes;
    for (int i = 0; i < 4000; ++i)
        bytes.append(char(i % 256));
    bytes.append(QByteArray(100, '\0'));
    BildDaten picture;
    picture.setNummer(nummer);
    picture.setDaten(bytes);
    testing::internal::CaptureStdout();
    BildDatenController().save(lowered.get(), &picture);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(picture.hasId());
    // Exactly one logged statement under the location: this INSERT.
    EXPECT_EQ(count(saves), 1);
    // The log names the bytes; only the statement carries them.
    mysqlpp::Query logged = root().query();
    logged << "SELECT query FROM QueryLog WHERE location = 'BildDatenController' AND session = "
           << lowered->getSession()->getId();
    const mysqlpp::StoreQueryResult row = logged.store();
    ASSERT_EQ(row.num_rows(), 1u);
    // The logged statement ends with the placeholder in place of the bytes.
    EXPECT_TRUE(QString::fromUtf8(row[0][0].c_str())
                    .endsWith(QStringLiteral(",nummer = \"") + nummer
                              + QStringLiteral("\",nummerProWettbewerb = NULL,dateiname = NULL,daten = <some binary data>")))
        << row[0][0].c_str();
    std::unique_ptr<BildDaten> back(BildDatenController().findById(lowered.get(), picture.getId()));
    ASSERT_NE(back, nullptr);
    // Every byte value, zero bytes included, comes back unchanged.
    EXPECT_EQ(back->getDaten(), bytes);
    Owned<BildDaten> withoutBytes(
        BildDatenController().find(lowered.get(), {{"nummer", nummer}, {"daten", 1}}, false, {"daten"}, false, false));
    ASSERT_EQ(withoutBytes.size(), 1u);
    // No daten on the object read, so the projection left that column out.
    EXPECT_FALSE(withoutBytes[0]->hasDaten());
    BildDatenController().remove(lowered.get(), &picture);
}

// The largest picture the save stores whatever the row's other columns hold: stored beside texts
// of the full width in four-byte characters, in an INSERT and in an UPDATE. The bound leaves room
// for an id of 20 characters only: with this row's id, that many bytes more still fit, one more not.
TEST_F(PictureTest, TheLargestStoredPictureIsStoredBesideTheLongestRow)
{
    const qint64 largest = largestStoredPicture(limit);
    // The bound must leave less than 4000 bytes of the packet to the rest of the statement.
    ASSERT_GT(largest, limit - 4000);
    QString widest;
    // 255 characters of four UTF-8 bytes each, 1020 bytes in all; CHAR_LENGTH at the end confirms
    // all 255 were stored.
    for (int i = 0; i < 255; ++i)
        widest += QString::fromUtf8("\xf0\x9f\x93\xb7"); // a camera, four bytes in UTF-8
    BildDaten picture;
    picture.setNummer(widest);
    picture.setNummerProWettbewerb(widest);
    picture.setDateiname(widest);
    picture.setDaten(QByteArray(qsizetype(largest), 'j'));
    // Saves print their statements; the output is kept back unless a failure happens while it is
    // captured.
    CapturedStdout quiet;
    BildDatenController().save(lowered.get(), &picture);
    ASSERT_TRUE(picture.hasId());
    // Same data again, now as an UPDATE, whose statement also carries the id.
    BildDatenController().save(lowered.get(), &picture);
    // For example, an id of 5 digits leaves 15 of the 20 reserved characters unused, so 15 more
    // data bytes must still fit.
    const qint64 room = 20 - qint64(std::to_string(picture.getId()).size());
    picture.setDaten(QByteArray(qsizetype(largest + room), 'k'));
    BildDatenController().save(lowered.get(), &picture);
    // One byte beyond that room must be refused.
    picture.setDaten(QByteArray(qsizetype(largest + room + 1), 'l'));
    QString title;
    try {
        BildDatenController().save(lowered.get(), &picture);
    } catch (const PersistenceException &e) {
        title = e.getTitle();
    }
    // Released before the checks below, so they run with standard output back.
    quiet.release();
    EXPECT_EQ(title, QStringLiteral("Binaerdaten zu gross"));
    // The row still holds the 'k' picture, so the refused save changed nothing, and nummer kept
    // its 255 characters.
    EXPECT_EQ(count("SELECT COUNT(*) FROM BildDaten WHERE id = " + std::to_string(picture.getId()) +
                    " AND daten = REPEAT('k', " + std::to_string(largest + room) + ") AND CHAR_LENGTH(nummer) = 255"),
              1);
    BildDatenController().remove(lowered.get(), &picture);
}

// Mode PRUEFEN and a user who may read and write members of club C only.
class PermissionTest : public ControllerTest
{
protected:
    static void SetUpTestSuite()
    {
        // The base suite opens ctx first; all the rows below are written through it as root.
        ControllerTest::SetUpTestSuite();
        clubB = std::make_unique<Verein>();
        clubB->setName(unique("B"));
        VereinController().save(ctx(), clubB.get());
        clubC = std::make_unique<Verein>();
        clubC->setName(unique("C"));
        VereinController().save(ctx(), clubC.get());
        memberB = member(clubB.get(), "inB");
        memberC = member(clubC.get(), "inC");

        user = std::make_unique<Benutzer>();
        user->setBenutzername(QStringLiteral("perm%1").arg(QCoreApplication::applicationPid()));
        user->setGuiBenutzer(true);
        BenutzerController().save(ctx(), user.get());
        // The server account is the user name with mdb_ in front, the same form the account for
        // nobody takes below.
        const std::string account = "mdb_" + user->getBenutzername().toStdString();
        sql("CREATE USER '" + account + "'@'%' IDENTIFIED BY 'pw'");
        sql("GRANT ALL ON mdb.* TO '" + account + "'@'%'");
        // An account for which no Benutzer row exists; its context is opened without a checker.
        sql("CREATE USER 'mdb_nobody" + std::to_string(QCoreApplication::applicationPid()) + "'@'%' IDENTIFIED BY 'pw'");
        sql("GRANT ALL ON mdb.* TO 'mdb_nobody" + std::to_string(QCoreApplication::applicationPid()) + "'@'%'");
        sql("INSERT INTO VereinsDatenBerechtigung (create_tist, mut_tist, benutzer, verein, ausdehnung, art, objektTyp) "
            "VALUES (NOW(), NOW(), " + std::to_string(user->getId()) + ", " + std::to_string(clubC->getId()) +
            ", 1701, 1502, 1602)");
        // Competitions of C, and clubs at C and below it.
        sql("INSERT INTO VereinsDatenBerechtigung (create_tist, mut_tist, benutzer, verein, ausdehnung, art, objektTyp) "
            "VALUES (NOW(), NOW(), " + std::to_string(user->getId()) + ", " + std::to_string(clubC->getId()) +
            ", 1701, 1502, 1601), (NOW(), NOW(), " + std::to_string(user->getId()) + ", " +
            std::to_string(clubC->getId()) + ", 1702, 1502, 1603)");
        // Set before the restricted contexts are opened, and set back in TearDownTestSuite before
        // the rights are deleted.
        sql("UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
        restricted = openContext(user->getBenutzername(), QStringLiteral("pw"));
        // The plain string literal "pw" passes here as it does for the other password.
        withoutUserRow = openContext(QStringLiteral("nobody%1").arg(QCoreApplication::applicationPid()), "pw");
    }

    static void TearDownTestSuite()
    {
        // Contexts close first, the setting and rights go next, the rows are removed through ctx,
        // and the base TearDownTestSuite runs last because it closes ctx.
        restricted.reset();
        withoutUserRow.reset();
        sql("UPDATE GlobaleEinstellung SET codeValue = 1801 WHERE name = 'DatenBerechtigungsModus'");
        sql("DELETE FROM VereinsDatenBerechtigung WHERE benutzer = " + std::to_string(user->getId()));
        sql("DROP USER 'mdb_" + user->getBenutzername().toStdString() + "'@'%'");
        sql("DROP USER 'mdb_nobody" + std::to_string(QCoreApplication::applicationPid()) + "'@'%'");
        MitgliedController().remove(ctx(), memberB.get());
        MitgliedController().remove(ctx(), memberC.get());
        VereinController().remove(ctx(), clubB.get());
        VereinController().remove(ctx(), clubC.get());
        BenutzerController().remove(ctx(), user.get());
        memberB.reset();
        memberC.reset();
        clubB.reset();
        clubC.reset();
        user.reset();
        ControllerTest::TearDownTestSuite();
    }

    static std::unique_ptr<Mitglied> member(Verein *club, const char *name)
    {
        auto m = std::make_unique<Mitglied>();
        m->setNachname(unique(name));
        m->setVerein(club->getId());
        MitgliedController().save(ctx(), m.get());
        return m;
    }

    // count returns the first column, here the club stored for the member.
    static qlonglong storedVerein(Mitglied *m)
    {
        return count("SELECT verein FROM Mitglied WHERE id = " + std::to_string(m->getId()));
    }

    static std::unique_ptr<Verein> clubB, clubC;
    static std::unique_ptr<Mitglied> memberB, memberC;
    static std::unique_ptr<Benutzer> user;
    static std::unique_ptr<DatabaseContext> restricted, withoutUserRow;
};

std::unique_ptr<Verein> PermissionTest::clubB, PermissionTest::clubC;
std::unique_ptr<Mitglied> PermissionTest::memberB, PermissionTest::memberC;
std::unique_ptr<Benutzer> PermissionTest::user;
std::unique_ptr<DatabaseContext> PermissionTest::restricted, PermissionTest::withoutUserRow;

// Two spaces stand between the sentences, as the controller writes the message.
const QString kWriteRefused = QStringLiteral("Sie haben keine Berechtigung, dieses Objekt vom Typ Mitglied auf die "
                                             "Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.");

TEST_F(PermissionTest, MovingAMemberOutOfAnUnwritableClubIsRefused)
{
    // Read with the extra true; the plain findById returns null for this member, as
    // TheReadFilterHoldsForAProjectionOntoTheId shows.
    std::unique_ptr<Mitglied> moved(MitgliedController().findById(restricted.get(), memberB->getId(), true));
    ASSERT_NE(moved, nullptr);
    // The new values point at C, which the user may write; only the stored row in B can cause the
    // refusal.
    moved->setVerein(clubC->getId());
    moved->setVorname(QStringLiteral("changed"));
    try {
        MitgliedController().save(restricted.get(), moved.get());
        FAIL() << "no exception";
    } catch (NoSuchPrivilegeException &e) {
        EXPECT_EQ(e.getTitle(), "Keine Berechtigung.");
        EXPECT_EQ(e.getText(), kWriteRefused);
    }
    // Neither the club nor the first name reached the database.
    EXPECT_EQ(storedVerein(memberB.get()), clubB->getId());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied WHERE vorname = 'changed'"), 0);
    // The remove of the same row is refused as well.
    EXPECT_THROW(MitgliedController().remove(restricted.get(), moved.get()), NoSuchPrivilegeException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied WHERE id = " + std::to_string(memberB->getId())), 1);

    // Within C, and into C's rows only.
    std::unique_ptr<Mitglied> inC(MitgliedController().findById(restricted.get(), memberC->getId()));
    ASSERT_NE(inC, nullptr);
    inC->setVorname(QStringLiteral("still C"));
    // A change that stays within C is saved.
    MitgliedController().save(restricted.get(), inC.get());
    inC->setVerein(clubB->getId());
    // The stored row is in C, but the new club B is not writable: both old and new values must
    // pass.
    EXPECT_THROW(MitgliedController().save(restricted.get(), inC.get()), NoSuchPrivilegeException);
    EXPECT_EQ(storedVerein(memberC.get()), clubC->getId());
}

// Competitions and clubs: the new values alone would pass, the stored row does not.
TEST_F(PermissionTest, CompetitionsAndClubsCannotBeMovedOutOfAnUnwritableClub)
{
    Wettbewerb inB;
    inB.setName(unique("wB"));
    inB.setVerein(clubB->getId());
    // Saved as root, since the user may not write in B.
    WettbewerbController().save(ctx(), &inB);
    std::unique_ptr<Wettbewerb> competition(WettbewerbController().findById(restricted.get(), inB.getId(), true));
    ASSERT_NE(competition, nullptr);
    competition->setVerein(clubC->getId());
    std::unique_ptr<Verein> club(VereinController().findById(restricted.get(), clubB->getId(), true));
    ASSERT_NE(club, nullptr);
    // With C as superior club the row would lie below C, where the user holds rights, so the new
    // values alone pass.
    club->setDachverband(clubC->getId());
    struct Case
    {
        const char *type;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Wettbewerb", [&] { WettbewerbController().save(restricted.get(), competition.get()); }},
        {"Wettbewerb", [&] { WettbewerbController().remove(restricted.get(), competition.get()); }},
        {"Verein", [&] { VereinController().save(restricted.get(), club.get()); }},
        {"Verein", [&] { VereinController().remove(restricted.get(), club.get()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        QString text;
        try {
            c.run();
        } catch (NoSuchPrivilegeException &e) {
            text = e.getText();
        }
        EXPECT_EQ(text, QStringLiteral("Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die Datenbank zu "
                                       "schreiben.  Bitte pruefen Sie Ihre Berechtigungen.")
                            .arg(c.type));
    }
    // The competition still points at B.
    EXPECT_EQ(count("SELECT verein FROM Wettbewerb WHERE id = " + std::to_string(inB.getId())), clubB->getId());
    // Club B still has no superior club.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE dachverband IS NOT NULL AND id = " +
                    std::to_string(clubB->getId())),
              0);

    // Rows the user may write stay writable.
    std::unique_ptr<Verein> own(VereinController().findById(restricted.get(), clubC->getId()));
    ASSERT_NE(own, nullptr);
    VereinController().save(restricted.get(), own.get());
    competition->setVerein(clubC->getId());
    Wettbewerb inC;
    inC.setName(unique("wC"));
    inC.setVerein(clubC->getId());
    // Creating and removing a competition in C goes through.
    WettbewerbController().save(restricted.get(), &inC);
    WettbewerbController().remove(restricted.get(), &inC);
    // The competition in B is removed as root.
    WettbewerbController().remove(ctx(), &inB);
}

TEST_F(PermissionTest, TheReadFilterHoldsForAProjectionOntoTheId)
{
    const std::map<QString, QVariant> byB{{"id", memberB->getId()}};
    try {
        // With true as the last argument an unreadable row throws.
        MitgliedController().find(restricted.get(), byB, true, {"id"}, false, true);
        FAIL() << "no exception";
    } catch (NoSuchPrivilegeException &e) {
        EXPECT_EQ(e.getTitle(), "Fehlende Berechtigungen");
        EXPECT_EQ(e.getText(), "Objekte vom Typ Mitglied konnten wegen fehlender Berechtigungen nicht gelesen werden.");
    }
    // With false as the last argument the same row is dropped without an exception.
    EXPECT_EQ(Owned<Mitglied>(MitgliedController().find(restricted.get(), byB, true, {"id"}, false, false)).size(), 0u);
    // The plain findById returns null for the member of B.
    EXPECT_EQ(std::unique_ptr<Mitglied>(MitgliedController().findById(restricted.get(), memberB->getId())), nullptr);
    // With true as the fifth argument the row is returned even though the user may not read it.
    Owned<Mitglied> skipped(MitgliedController().find(restricted.get(), byB, true, {"id"}, true, true));
    ASSERT_EQ(skipped.size(), 1u);
    Owned<Mitglied> inC(
        MitgliedController().find(restricted.get(), {{"id", memberC->getId()}}, true, {"id"}, false, true));
    ASSERT_EQ(inC.size(), 1u);
    EXPECT_EQ(inC[0]->getId(), memberC->getId());

    // Clubs and competitions: without their name the checker would let a top-level row be read.
    Wettbewerb inB;
    inB.setName(unique("wB"));
    inB.setVerein(clubB->getId());
    WettbewerbController().save(ctx(), &inB);
    struct Case
    {
        const char *type;
        std::function<std::size_t(bool throwIfFiltered)> find;
    };
    const Case cases[] = {
        {"Verein", [&](bool t) {
             // Only the id is asked for, so the filter must read the columns the checker needs on
             // its own.
             return Owned<Verein>(VereinController().find(restricted.get(), {{"id", clubB->getId()}}, true, {"id"}, false, t)).size();
         }},
        {"Wettbewerb", [&](bool t) {
             return Owned<Wettbewerb>(WettbewerbController().find(restricted.get(), {{"id", inB.getId()}}, true, {"id"}, false, t)).size();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.find(false), 0u);
        QString text;
        try {
            c.find(true);
        } catch (NoSuchPrivilegeException &e) {
            text = e.getText();
        }
        EXPECT_EQ(text, QStringLiteral("Objekte vom Typ %1 konnten wegen fehlender Berechtigungen nicht gelesen werden.")
                            .arg(c.type));
    }
    WettbewerbController().remove(ctx(), &inB);
}

// A projection still reads every column the checker decides by: a member by club and, under a
// LANDESVERBAND right, by member kind; a club by id, name and superior club; a competition by
// club and name. Each case fails when one of them is left out of the read filter.
TEST_F(PermissionTest, AProjectionReadsEveryColumnTheCheckerDecidesBy)
{
    Verein clubD;
    clubD.setName(unique("D"));
    // Club D lies below C, so its rows fall under the right for C and below.
    clubD.setDachverband(clubC->getId());
    VereinController().save(ctx(), &clubD);
    std::unique_ptr<Mitglied> ordinary = member(&clubD, "ordinary");
    // The two members differ only in kind, so which of them is readable shows whether the kind was
    // read.
    ordinary->setMitgliedsArt(1101);
    MitgliedController().save(ctx(), ordinary.get());
    std::unique_ptr<Mitglied> regional = member(&clubD, "regional");
    regional->setMitgliedsArt(1102);
    MitgliedController().save(ctx(), regional.get());
    Wettbewerb inC, withoutClub;
    inC.setName(unique("wC"));
    inC.setVerein(clubC->getId());
    withoutClub.setName(unique("w-"));
    for (Wettbewerb *w : {&inC, &withoutClub})
        WettbewerbController().save(ctx(), w);
    // Members of C's region, for the member kinds of a Landesverband.
    sql("INSERT INTO VereinsDatenBerechtigung (create_tist, mut_tist, benutzer, verein, ausdehnung, art, objektTyp) "
        "VALUES (NOW(), NOW(), " + std::to_string(user->getId()) + ", " + std::to_string(clubC->getId()) +
        ", 1702, 1502, 1602)");
    // MAX(id) finds the right just inserted, so it can be deleted at the end.
    const qlonglong regionRight = count("SELECT MAX(id) FROM VereinsDatenBerechtigung");
    // Reloading lets the open context see the new right without being reopened.
    restricted->reloadBerechtigungsPruefer();

    // Each finder asks for one column only, so any column the checker needs has to come from the
    // read filter.
    auto members = [&](Mitglied *m) {
        return Owned<Mitglied>(
                   MitgliedController().find(restricted.get(), {{"id", m->getId()}}, true, {"id"}, false, false))
            .size();
    };
    auto clubs = [&](Verein *v, const char *column) {
        return Owned<Verein>(
                   VereinController().find(restricted.get(), {{"id", v->getId()}}, true, {column}, false, false))
            .size();
    };
    auto competitions = [&](Wettbewerb *w) {
        return Owned<Wettbewerb>(
                   WettbewerbController().find(restricted.get(), {{"id", w->getId()}}, true, {"id"}, false, false))
            .size();
    };
    const struct {
        const char *name;
        std::function<std::size_t()> find;
        std::size_t expected;
    } cases[] = {
        {"member of another club", [&] { return members(memberB.get()); }, 0},
        {"member of the own club", [&] { return members(memberC.get()); }, 1},
        {"club member below the region", [&] { return members(ordinary.get()); }, 0},
        {"regional member below the region", [&] { return members(regional.get()); }, 1},
        {"the own club, without its id asked for", [&] { return clubs(clubC.get(), "name"); }, 1},
        {"a club below the own one", [&] { return clubs(&clubD, "id"); }, 1},
        {"a named top-level club", [&] { return clubs(clubB.get(), "id"); }, 0},
        {"a competition of the own club", [&] { return competitions(&inC); }, 1},
        {"a named competition without club", [&] { return competitions(&withoutClub); }, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.find(), c.expected) << c.name;

    // The right goes away and the checker reloads, so the tests after this one see the suite's
    // rights again.
    sql("DELETE FROM VereinsDatenBerechtigung WHERE id = " + std::to_string(regionRight));
    restricted->reloadBerechtigungsPruefer();
    // The rows are removed through ctx as root.
    MitgliedController().removeAll(ctx(), {ordinary.get(), regional.get()});
    WettbewerbController().removeAll(ctx(), {&inC, &withoutClub});
    VereinController().remove(ctx(), &clubD);
}

// A search leaves out the rows the user may not read and never throws for them.
TEST_F(PermissionTest, ASearchDropsUnreadableRowsWithoutThrowing)
{
    MitgliedersucheSearchModel both;
    // unique("in%") puts the wildcard before the process id, so the pattern matches the names of
    // both memberB and memberC.
    both.setNachname(unique("in%"));
    Owned<Mitglied> all(MitgliedController().search(ctx(), &both));
    // Root sees both members.
    ASSERT_EQ(all.size(), 2u);
    std::unique_ptr<Owned<Mitglied>> readable;
    // The restricted search must not throw although memberB is unreadable.
    EXPECT_NO_THROW(readable = std::make_unique<Owned<Mitglied>>(MitgliedController().search(restricted.get(), &both)));
    ASSERT_NE(readable, nullptr);
    ASSERT_EQ(readable->size(), 1u);
    EXPECT_EQ((*readable)[0]->getId(), memberC->getId());
}

// removeAll stops at the first delete that fails: what came before is gone, what comes after stays.
TEST_F(PermissionTest, RemoveAllStopsAtTheFirstRefusedDelete)
{
    Wettbewerb before, refused, after;
    before.setName(unique("before"));
    before.setVerein(clubC->getId());
    refused.setName(unique("refused"));
    refused.setVerein(clubB->getId());
    after.setName(unique("after"));
    after.setVerein(clubC->getId());
    for (Wettbewerb *w : {&before, &refused, &after})
        WettbewerbController().save(ctx(), w);
    // The refused competition sits between two the user may delete.
    EXPECT_THROW(WettbewerbController().removeAll(restricted.get(), {&before, &refused, &after}),
                 NoSuchPrivilegeException);
    auto stored = [](Wettbewerb &w) {
        return count("SELECT COUNT(*) FROM Wettbewerb WHERE id = " + std::to_string(w.getId()));
    };
    // The first delete went through before the refusal.
    EXPECT_EQ(stored(before), 0);
    EXPECT_EQ(stored(refused), 1);
    EXPECT_EQ(stored(after), 1);
    // The rows left over are removed as root.
    WettbewerbController().removeAll(ctx(), {&refused, &after});
}

// The checker climbs the club hierarchy through the database; when that fails, its error reaches
// the caller (no silent refusal, no silent grant), the objects read so far are freed, nothing is written.
TEST_F(PermissionTest, AFailingCheckReachesTheCallerAndWritesNothing)
{
    // Read before the Verein table is hidden, since reading it later would fail as well.
    std::unique_ptr<Mitglied> leaving(MitgliedController().findById(restricted.get(), memberB->getId(), true));
    ASSERT_NE(leaving, nullptr);
    // Without a club the new values pass; the stored row in B makes the checker read club B.
    leaving->setVereinNull();
    MitgliedersucheSearchModel byId;
    byId.setId(memberB->getId());
    const std::map<QString, QVariant> attrs{{"id", memberB->getId()}};
    struct Case
    {
        const char *name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"find", [&] { Owned<Mitglied> r(MitgliedController().find(restricted.get(), attrs)); }},
        {"projection", [&] { Owned<Mitglied> r(MitgliedController().find(restricted.get(), attrs, true, {"id"}, false, true)); }},
        {"search", [&] { Owned<Mitglied> r(MitgliedController().search(restricted.get(), &byId)); }},
        {"save", [&] { MitgliedController().save(restricted.get(), leaving.get()); }},
        {"remove", [&] { MitgliedController().remove(restricted.get(), leaving.get()); }},
    };
    // With the Verein table hidden, every lookup of a club by the checker fails on the server.
    sql("RENAME TABLE Verein TO Verein_hidden");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        try {
            c.run();
        } catch (PersistenceException &e) {
            title = e.getTitle();
        } catch (NoSuchPrivilegeException &e) {
            title = e.getTitle();
        }
        EXPECT_EQ(title, "Interner Datenbankfehler");
    }
    // Renamed back before the check below, which does not depend on the clubs.
    sql("RENAME TABLE Verein_hidden TO Verein");
    // The failed save did not clear memberB's club.
    EXPECT_EQ(storedVerein(memberB.get()), clubB->getId());
}

TEST_F(PermissionTest, NoCheckerWhileChecksApplyMeansNoAccess)
{
    // The account has no Benutzer row, so the context got no checker.
    ASSERT_EQ(withoutUserRow->getBerechtigungsPruefer(), nullptr);
    // Without a checker a find returns nothing.
    EXPECT_EQ(Owned<Mitglied>(MitgliedController().find(withoutUserRow.get(), {{"id", memberC->getId()}})).size(), 0u);
    // With the extra true the member is still read.
    std::unique_ptr<Mitglied> m(MitgliedController().findById(withoutUserRow.get(), memberC->getId(), true));
    ASSERT_NE(m, nullptr);
    // Writing is refused without a checker.
    EXPECT_THROW(MitgliedController().save(withoutUserRow.get(), m.get()), NoSuchPrivilegeException);
    std::unique_ptr<Wettbewerb> w(new Wettbewerb());
    w->setName(QStringLiteral("x"));
    EXPECT_THROW(WettbewerbController().save(withoutUserRow.get(), w.get()), NoSuchPrivilegeException);
    // The refused insert left the competition without an id.
    EXPECT_FALSE(w->hasId());
}

} // namespace
