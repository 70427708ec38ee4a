// The core's small services against the test server: code manager, number generator,
// server-setting reader, attribute paths, and hostile texts through a controller.
#include "AttributePathController.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "CoreDbTest.h"
#include "HostileTexts.h"
#include "Exception.h"
#include "Mitglied.h"
#include "MySQLSettingController.h"
#include "NummernGenerator.h"
#include "PersistenceException.h"
#include "Session.h"
#include "Verein.h"
#include "VereinController.h"
#include "Wettbewerb.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

class ServiceTest : public CoreDbTest
{
protected:
    std::string str(qlonglong n) { return std::to_string(n); }
};

// Runs f with standard output captured and dropped (the services print their statements).
template <class F>
auto quiet(F f)
{
    // Capture starts here and the Restore guard's destructor reads and drops it, so even when f
    // throws, capture is not left running for the next CaptureStdout in the same test.
    testing::internal::CaptureStdout();
    struct Restore
    {
        ~Restore() { testing::internal::GetCapturedStdout(); }
    } restore;
    // The guard is destroyed only after f's result has been taken, so the value passes through
    // unchanged.
    return f();
}

// Takes ownership of the heap-allocated code values and deletes each one after reading its name,
// so the caller owns nothing afterwards. The names keep the order of the input, and the vector
// must not hold null pointers.
std::vector<QString> names(const std::vector<CodeValue *> &values)
{
    std::vector<QString> result;
    for (CodeValue *value : values) {
        result.push_back(value->getName());
        delete value;
    }
    return result;
}

} // namespace

TEST_F(ServiceTest, CodeLookups)
{
    auto ctx = openRoot();
    CodeManager *codes = ctx->getCodeManager();
    // The expected list is compared in order, so this also checks that the values of a type come
    // back in this sequence.
    EXPECT_EQ(names(codes->getCodeValues(QStringLiteral("DurchgangsStatus"))),
              (std::vector<QString>{QStringLiteral("ANGELEGT"), QStringLiteral("WIRD_JURIERT"),
                                    QStringLiteral("BEENDET")}));
    // An unknown code type gives an empty vector rather than an error.
    EXPECT_TRUE(codes->getCodeValues(QStringLiteral("Unbekannt")).empty());
    // Lookup by type and name is exact: a lower-case name, a trailing blank or a lower-case type
    // name all give nullptr.
    EXPECT_EQ(codes->getCodeValue(QStringLiteral("WettbewerbsStatus"), QStringLiteral("angelegt")), nullptr);
    EXPECT_EQ(codes->getCodeValue(QStringLiteral("WettbewerbsStatus"), QStringLiteral("ANGELEGT ")), nullptr);
    EXPECT_EQ(codes->getCodeValue(QStringLiteral("wettbewerbsStatus"), QStringLiteral("ANGELEGT")), nullptr);
    // The id must belong to exactly that type and name: 101 matches ANGELEGT, 102 does not, and an
    // unknown name is false for any id.
    EXPECT_TRUE(codes->isCodeValue(101, QStringLiteral("WettbewerbsStatus"), QStringLiteral("ANGELEGT")));
    EXPECT_FALSE(codes->isCodeValue(102, QStringLiteral("WettbewerbsStatus"), QStringLiteral("ANGELEGT")));
    EXPECT_FALSE(codes->isCodeValue(101, QStringLiteral("WettbewerbsStatus"), QStringLiteral("FEHLT")));
    EXPECT_EQ(codes->getCodeValueById(999999), nullptr);

    // Answers are copies: changing or deleting one leaves later answers alone.
    std::unique_ptr<CodeValue> copy(codes->getCodeValueById(1801));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), QStringLiteral("KEINE"));
    EXPECT_EQ(copy->getType(), 18);
    // Renaming the copy must not reach the manager's stored value, which the second lookup checks.
    copy->setName(QStringLiteral("GEAENDERT"));
    std::unique_ptr<CodeValue> again(codes->getCodeValueById(1801));
    EXPECT_EQ(again->getName(), QStringLiteral("KEINE"));
}

// Inconsistent code rows are skipped with a level-9 message; they never stop a login.
TEST_F(ServiceTest, InconsistentCodesAreSkipped)
{
    keep("CodeType");
    keep("CodeValue");
    // A code type without a name: its value VERLOREN is dropped with it, and the expected output
    // below shows no message of its own for that value.
    const qlonglong nameless = insert("INSERT INTO CodeType (name) VALUES (NULL)");
    sql("INSERT INTO CodeValue (type, name) VALUES (" + str(nameless) + ", 'VERLOREN')");
    // A nameless value under an existing type gives the "codeValue without name" line.
    sql("INSERT INTO CodeValue (type, name) VALUES (1, NULL)");
    // Two types with the same name: their values are merged under "Doppelt", the first type's A
    // and C before the second type's B.
    const qlonglong first = insert("INSERT INTO CodeType (name) VALUES ('Doppelt')");
    const qlonglong second = insert("INSERT INTO CodeType (name) VALUES ('Doppelt')");
    sql("INSERT INTO CodeValue (type, name) VALUES (" + str(first) + ", 'A'), (" + str(second) + ", 'B'), ("
        + str(first) + ", 'C')");

    eventLogSettings("(NULL, NULL, 9, NULL, TRUE, FALSE)");
    auto ctx = openRoot();
    EXPECT_EQ(names(ctx->getCodeManager()->getCodeValues(QStringLiteral("Doppelt"))),
              (std::vector<QString>{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    // The bad rows leave other types alone: WettbewerbsStatus still has its five values.
    EXPECT_EQ(names(ctx->getCodeManager()->getCodeValues(QStringLiteral("WettbewerbsStatus"))).size(), 5u);

    // The load's messages pass once the logger is on.
    CodeManager fresh;
    testing::internal::CaptureStdout();
    fresh.load(ctx.get());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Codes][9] CodeManager says: Found codeValue without name.  Ignoring it.  Maybe there is some "
              "inconsistency.\n"
              "[Codes][9] CodeManager says: Found codeType without name.  Ignoring it.  Maybe there is some "
              "inconsistency.\n");
}

TEST_F(ServiceTest, PictureNumbers)
{
    keep("Wettbewerb");
    keep("WettbewerbsTeilnahme");
    keep("Bild");
    keep("BildDaten");
    // Inserts a BildDaten row with the given SQL literal (quoted text or NULL) as its number and
    // links a Bild row for the given participation to it.
    auto picture = [&](qlonglong teilnahme, const char *nummer) {
        const qlonglong daten =
            insert(std::string("INSERT INTO BildDaten (nummerProWettbewerb) VALUES (") + nummer + ")");
        sql("INSERT INTO Bild (bildDaten, wettbewerbsTeilnahme) VALUES (" + str(daten) + ", " + str(teilnahme) + ")");
    };
    const qlonglong w = insert("INSERT INTO Wettbewerb (name) VALUES ('Salon')");
    const qlonglong other = insert("INSERT INTO Wettbewerb (name) VALUES ('Anderer')");
    const qlonglong t = insert("INSERT INTO WettbewerbsTeilnahme (wettbewerb) VALUES (" + str(w) + ")");
    const qlonglong t2 = insert("INSERT INTO WettbewerbsTeilnahme (wettbewerb) VALUES (" + str(other) + ")");
    auto ctx = openRoot();
    Wettbewerb wettbewerb;
    wettbewerb.setId(w);
    // With no pictures at all the first proposal is "1".
    EXPECT_EQ(quiet([&] { return NummernGenerator::generiereBildnummer(ctx.get(), &wettbewerb); }),
              QStringLiteral("1"));

    // Numbers 1, 2, 4, a duplicate 2 and a NULL: the lowest free number is 3, and neither the
    // duplicate nor the NULL changes that.
    for (const char *n : {"'1'", "'2'", "'4'", "'2'", "NULL"})
        picture(t, n);
    // A 3 in another contest must not block 3 here.
    picture(t2, "'3'");
    sql("INSERT INTO BildDaten (nummerProWettbewerb) VALUES ('3')"); // no picture row
    testing::internal::CaptureStdout();
    const QString proposal = NummernGenerator::generiereBildnummer(ctx.get(), &wettbewerb);
    // Five rows are read: the four numbers and the NULL of this contest. The other contest's 3 and
    // the BildDaten row without a picture are not among them.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "==> Returned 5 rows.\n");
    EXPECT_EQ(proposal, QStringLiteral("3"));
    // The generator only reads the contest's id and does not fill in the passed object.
    EXPECT_EQ(wettbewerb.hasName(), false); // the object is left alone

    // Texts that are not plain numbers block nothing.
    Wettbewerb odd;
    odd.setId(other);
    sql("DELETE FROM Bild WHERE wettbewerbsTeilnahme = " + str(t2));
    // These four texts are not counted as 1 or 2, so the proposal for this contest stays "1".
    for (const char *n : {"'01'", "'2a'", "' 2'", "''"})
        picture(t2, n);
    EXPECT_EQ(quiet([&] { return NummernGenerator::generiereBildnummer(ctx.get(), &odd); }), QStringLiteral("1"));
}

TEST_F(ServiceTest, MemberNumbers)
{
    keep("Mitglied");
    const qlonglong club = 4242;
    // Inserts one member row. kind and number are SQL literals, so "NULL" leaves the field empty.
    auto member = [&](qlonglong verein, const char *art, const char *nummer) {
        sql("INSERT INTO Mitglied (verein, mitgliedsArt, mitgliedsNummerImVerein) VALUES (" + str(verein) + ", "
            + art + ", " + nummer + ")");
    };
    member(club, "1104", "'1000'");
    member(club, "1104", "'1001'");
    member(club, "1104", "'5'");
    member(club, "1101", "'001'");
    member(club, "1102", "'2'");
    member(club, "1101", "'03'");
    member(club, "1101", "NULL");
    member(club, "NULL", "'3'");    // no kind: counts for neither group
    member(club + 1, "1101", "'3'"); // another club
    auto ctx = openRoot();
    Mitglied nichtmitglied;
    nichtmitglied.setVerein(club);
    nichtmitglied.setMitgliedsArt(1104);
    Mitglied clubMember;
    clubMember.setVerein(club);
    clubMember.setMitgliedsArt(1101);
    auto propose = [&](Mitglied *m) {
        return quiet([&] { return NummernGenerator::generiereMitgliedsnummer(ctx.get(), m); });
    };
    // In LogTexts the search for this kind starts at 1000. Here 1000 and 1001 are taken, so the
    // proposal is 1002, and the 5 below the start does not matter.
    EXPECT_EQ(propose(&nichtmitglied), QStringLiteral("1002"));
    // The rows with no kind and from the other club do not block 3, and the non-member numbers are
    // not part of this pool.
    EXPECT_EQ(propose(&clubMember), QStringLiteral("3"));
    member(club, "1103", "'3'");
    member(club, "1101", "'4'");
    member(club, "1101", "'1000'");
    // The non-member's 5 does not block 5 for the other kinds.
    EXPECT_EQ(propose(&clubMember), QStringLiteral("5"));
    // The new 1000 of kind 1101 does not block the non-member search either: it still proposes
    // 1002.
    EXPECT_EQ(propose(&nichtmitglied), QStringLiteral("1002"));

    // The code the statement needs is missing.
    keep("CodeValue");
    // Renaming the code value with id 1104 makes the lookup the statement needs fail. The
    // exception names Nichtmitglied and Mitgliedsart even though the member asked about is of
    // another kind.
    sql("UPDATE CodeValue SET name = 'Gast' WHERE id = 1104");
    // The rename is made in the database, so the context's codes are reloaded before asking again.
    ctx->reloadCodes();
    try {
        propose(&clubMember);
        ADD_FAILURE() << "no exception";
    } catch (const PersistenceException &e) {
        EXPECT_TRUE(e.getText().contains(QStringLiteral("Nichtmitglied"))) << e.getText().toStdString();
        EXPECT_TRUE(e.getText().contains(QStringLiteral("Mitgliedsart")));
    }
}

TEST_F(ServiceTest, ServerSetting)
{
    queryLogSettings("(NULL, 'none', FALSE, TRUE)");
    auto ctx = openRoot();
    testing::internal::CaptureStdout();
    const qlonglong value = MySQLSettingController::getSetting(ctx.get(), QStringLiteral("max_allowed_packet"));
    // The printed statement shows the double quotes escaped with backslashes. The QueryLog row
    // below holds them unescaped, with 1 row and query type 1911.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Query: SHOW VARIABLES LIKE \\\"max_allowed_packet\\\"\n");
    // The value must equal the one read directly from the server variable.
    EXPECT_EQ(value, count("SELECT @@max_allowed_packet"));
    EXPECT_EQ(column("SELECT CONCAT_WS('|', query, numberOfRows, queryType) FROM QueryLog WHERE location = "
                     "'MySQLSettingController' AND session = "
                     + str(ctx->getSession()->getId())),
              std::vector<QString>{QStringLiteral("SHOW VARIABLES LIKE \"max_allowed_packet\"|1|1911")});

    // The number of variables matching the pattern, which the controller must report in its error.
    const qlonglong many = qlonglong(root().query("SHOW VARIABLES LIKE 'character_set_%'").store().num_rows());
    const struct {
        const char *name;
        qlonglong rows;
    } cases[] = {{"no_such_variable", 0}, {"character_set_%", many}, {"no_such_%2", 0}};
    for (const auto &c : cases) {
        try {
            quiet([&] { return MySQLSettingController::getSetting(ctx.get(), QString::fromLatin1(c.name)); });
            ADD_FAILURE() << c.name;
        } catch (const PersistenceException &e) {
            EXPECT_EQ(e.getTitle(), QStringLiteral("Interner Datenbankfehler"));
            EXPECT_EQ(e.getText(), QStringLiteral("Bei der Abfrage der MySQL-Einstellung %1 wurden %2 Werte "
                                                  "zurückgegeben.  Erwartet wurde genau einer.")
                                       .arg(QString::fromLatin1(c.name), QString::number(c.rows)));
        }
    }
}

TEST_F(ServiceTest, AttributePaths)
{
    keep("Funktionstraeger");
    keep("Mitglied");
    keep("Verein");
    keep("ExternerJuror");
    keep("BildDaten");
    queryLogSettings("(1910, NULL, TRUE, TRUE)");
    const qlonglong dv = insert("INSERT INTO Verein (name, vereinsNummerKomplett) VALUES ('Oben', 'D-1')");
    const qlonglong v = insert("INSERT INTO Verein (name, vereinsNummerKomplett, dachverband) VALUES ('Klub', "
                               "'V-001', " + str(dv) + ")");
    const qlonglong m = insert("INSERT INTO Mitglied (vorname, verein) VALUES ('Eva', " + str(v) + ")");
    sql("INSERT INTO Funktionstraeger (id, mitglied) VALUES (12, " + str(m) + "), (15, NULL)");
    auto ctx = openRoot();
    AttributePathController paths;

    testing::internal::CaptureStdout();
    // Walks Funktionstraeger 12 and 15 through mitglied and verein to the club's
    // vereinsNummerKomplett in one statement.
    std::map<qlonglong, QVariant> values = paths.getByPath(
        ctx.get(), QStringLiteral("Funktionstraeger"),
        {QStringLiteral("mitglied"), QStringLiteral("verein"), QStringLiteral("vereinsNummerKomplett")}, {12, 15});
    // Each step becomes a LEFT JOIN aliased entity0, entity1 and so on, the wanted column comes
    // first and the start id second, and the ids are written inline into the IN list.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "AttributePathController executed query: SELECT entity2.vereinsNummerKomplett, entity0.id FROM "
              "Funktionstraeger entity0 LEFT JOIN Mitglied entity1 ON entity0.mitglied = entity1.id LEFT JOIN Verein "
              "entity2 ON entity1.verein = entity2.id WHERE entity0.id IN (12,15)  --- Affected rows: 2\n");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[12], QVariant(QStringLiteral("V-001")));
    // 15 has no member: the LEFT JOIN gives NULL, which comes back as an invalid QVariant, but the
    // id still has an entry, as the size of 2 shows.
    EXPECT_FALSE(values[15].isValid());
    // The QueryLog row lists every joined table, each followed by a comma, the last one included.
    EXPECT_EQ(column("SELECT entities FROM QueryLog WHERE location = 'AttributePathController' AND session = "
                     + str(ctx->getSession()->getId())),
              std::vector<QString>{QStringLiteral("Funktionstraeger,Mitglied,Verein,")});

    // A last element that is a reference gives the ids; inherited attributes are found; a
    // self-reference joins the table again.
    values = quiet(
        [&] { return paths.getByPath(ctx.get(), QStringLiteral("Mitglied"), {QStringLiteral("verein")}, {m}); });
    // When the path ends on a reference, the result is the referenced id as a LongLong, not an
    // object.
    EXPECT_EQ(values[m].typeId(), QMetaType::LongLong);
    EXPECT_EQ(values[m].toLongLong(), v);
    // A repeated id gives a single entry in the map.
    values = quiet([&] {
        return paths.getByPath(ctx.get(), QStringLiteral("Mitglied"), {QStringLiteral("vorname")}, {m, m});
    });
    EXPECT_EQ(values[m], QVariant(QStringLiteral("Eva")));
    testing::internal::CaptureStdout();
    // A self-reference joins Verein as entity1. The unknown id 987654 gets no entry, and dv, which
    // has no dachverband, gets an invalid value.
    values = paths.getByPath(ctx.get(), QStringLiteral("Verein"),
                             {QStringLiteral("dachverband"), QStringLiteral("name")}, {v, dv, 987654});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("FROM Verein entity0 LEFT JOIN Verein entity1 ON entity0.dachverband = entity1.id WHERE"),
              std::string::npos)
        << out;
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(values[v], QVariant(QStringLiteral("Oben")));
    EXPECT_FALSE(values[dv].isValid());

    // No ids: every row, and no blank at the end of the statement.
    sql("INSERT INTO ExternerJuror (nummer) VALUES ('7'), ('8')");
    testing::internal::CaptureStdout();
    // With an empty id list there is no WHERE clause. The expected text has one blank before
    // "---", against two in the statement with ids above.
    const size_t jurors =
        paths.getByPath(ctx.get(), QStringLiteral("ExternerJuror"), {QStringLiteral("nummer")}, {}).size();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "AttributePathController executed query: SELECT entity0.nummer, entity0.id FROM ExternerJuror entity0 "
              "--- Affected rows: 2\n");
    EXPECT_EQ(jurors, 2u);

    // Byte data keeps its zero bytes.
    const qlonglong bild = insert("INSERT INTO BildDaten (daten) VALUES (X'00FF0041')");
    values = quiet(
        [&] { return paths.getByPath(ctx.get(), QStringLiteral("BildDaten"), {QStringLiteral("daten")}, {bild}); });
    // The bytes come back as a QByteArray of all four bytes, not cut at the first zero.
    EXPECT_EQ(values[bild], QVariant(QByteArray("\0\xff\0A", 4)));

    // An empty path does nothing.
    EXPECT_TRUE(paths.getByPath(ctx.get(), QStringLiteral("Verein"), {}, {v}).empty());
}

TEST_F(ServiceTest, IllegalAttributePaths)
{
    queryLogSettings("(NULL, NULL, TRUE, FALSE)");
    auto ctx = openRoot();
    // Each case names the path element the error message must quote: a plain attribute followed by
    // more steps, an unknown attribute after a reference, a wrongly cased name, and an unknown
    // entity made of SQL text.
    const struct {
        const char *entity;
        QStringList path;
        const char *named;
    } cases[] = {
        {"Verein", {QStringLiteral("name"), QStringLiteral("ort")}, "name"},
        {"Verein", {QStringLiteral("dachverband"), QStringLiteral("gibtsnicht")}, "gibtsnicht"},
        {"Verein", {QStringLiteral("Name")}, "Name"},
        {"Vereine; DROP TABLE Verein", {QStringLiteral("name")}, "Vereine; DROP TABLE Verein"},
    };
    for (const auto &c : cases) {
        testing::internal::CaptureStdout();
        // The exception is kept outside the catch so that capture is ended before ASSERT_TRUE can
        // return from the test.
        std::optional<Exception> thrown;
        try {
            AttributePathController().getByPath(ctx.get(), QString::fromLatin1(c.entity), c.path, {});
        } catch (const Exception &e) {
            thrown = e;
        }
        // No statement ran.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.named;
        ASSERT_TRUE(thrown) << c.named;
        EXPECT_EQ(thrown->getTitle(), QStringLiteral("Illegaler Attributpfad"));
        EXPECT_EQ(thrown->getText(), QStringLiteral("Dies ist ein interner Fehler.  Illegaler Attributpfad %1 im "
                                                    "AttributePathController.  Bitte kontaktieren Sie ihren "
                                                    "Administrator.")
                                         .arg(QString::fromLatin1(c.named)));
        EXPECT_EQ(thrown->getCategory(), QStringLiteral("ImportExport"));
        EXPECT_EQ(thrown->getLocation(), QStringLiteral("AttributePathController"));
    }

    // A failing statement: logged with its error and 0 rows, then the database error.
    keep("ExternerJuror");
    // The renamed column makes the generated SELECT fail at the server. The name is restored right
    // after the call, before the checks.
    sql("ALTER TABLE ExternerJuror RENAME COLUMN nummer TO nummer_weg");
    testing::internal::CaptureStdout();
    bool failed = false;
    try {
        AttributePathController().getByPath(ctx.get(), QStringLiteral("ExternerJuror"), {QStringLiteral("nummer")}, {});
    } catch (const PersistenceException &) {
        failed = true;
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(failed);
    sql("ALTER TABLE ExternerJuror RENAME COLUMN nummer_weg TO nummer");
    // The failed statement is still logged, with the server's error text and 0 rows.
    EXPECT_NE(out.find("(info: Database error: Unknown column 'entity0.nummer'"), std::string::npos) << out;
    EXPECT_NE(out.find("--- Affected rows: 0\n"), std::string::npos) << out;
}

// The messages of the number generator, the attribute path and the code loader, word for word.
TEST_F(ServiceTest, LogTexts)
{
    keep("Wettbewerb");
    keep("CodeType");
    const qlonglong w = insert("INSERT INTO Wettbewerb (name, nummer) VALUES ('Salon', 'S-1')");
    // A nameless code type, so that the loader's "without name" block appears in the output.
    insert("INSERT INTO CodeType (name) VALUES (NULL)");
    // NULL in the field that ServiceTest.InconsistentCodesAreSkipped sets to 9: lines of every
    // level, 1 to 9, are printed.
    eventLogSettings("(NULL, NULL, NULL, NULL, TRUE, FALSE)");
    auto ctx = openRoot();
    Wettbewerb salon;
    salon.setId(w);
    salon.setName(QStringLiteral("Salon"));
    salon.setNummer(QStringLiteral("S-1"));
    Mitglied eva, guest;
    for (Mitglied *m : {&eva, &guest}) {
        m->setVorname(QStringLiteral("Eva"));
        m->setNachname(QStringLiteral("Muster"));
        // No club has id 987654, so every number search below reads 0 rows.
        m->setVerein(987654);
    }
    eva.setMitgliedsArt(1101);
    guest.setMitgliedsArt(1104);
    // Only bild carries its level. The other prefixes leave it out, so each expected line adds its
    // own level, e.g. "[Mitglied][7" + mitglied.
    const std::string bild = "[Bild][7] NummernGenerator says: ", mitglied = "] NummernGenerator says: ",
                      path = "] AttributePathController says: ";
    const struct {
        const char *name;
        std::function<void()> run;
        std::string expected;
    } cases[] = {
        {"picture number", [&] { NummernGenerator::generiereBildnummer(ctx.get(), &salon); },
         bild + "Generiere neue Bildnummer fuer den Wettbewerb Salon mit der Nummer S-1\n==> Returned 0 rows.\n" + bild
             + "Neue Bildnummer 1 generiert.\n"},
        {"member number", [&] { NummernGenerator::generiereMitgliedsnummer(ctx.get(), &eva); },
         "[Mitglied][7" + mitglied + "Generiere neue Mitgliedsnummer fuer Mitglied Eva Muster im Verein mit der ID "
             "987654\n[Mitglied][5" + mitglied + "Mitgliedsart ungleich Nichtmitglied, beginne Suche bei lokaler "
             "Nummer 1\n==> Returned 0 rows.\n[Mitglied][7" + mitglied + "Mitgliedsnummer 1 generiert.\n"},
        {"non-member number", [&] { NummernGenerator::generiereMitgliedsnummer(ctx.get(), &guest); },
         "[Mitglied][7" + mitglied + "Generiere neue Mitgliedsnummer fuer Mitglied Eva Muster im Verein mit der ID "
             "987654\n[Mitglied][5" + mitglied + "Mitgliedsart Nichtmitglied, beginne Suche bei lokaler Nummer "
             "1000\n==> Returned 0 rows.\n[Mitglied][7" + mitglied + "Mitgliedsnummer 1000 generiert.\n"},
        {"attribute path",
         [&] {
             AttributePathController().getByPath(ctx.get(), QStringLiteral("Mitglied"),
                                                 {QStringLiteral("verein"), QStringLiteral("name")}, {987654});
         },
         "[ImportExport][3" + path + "getByPath called for entityDBName Mitglied\n[ImportExport][1" + path
             + "Appending id to primaryKeyNames.\n[ImportExport][3" + path + "  Inspecting attribute verein\n"
             "[ImportExport][1" + path + "Appending id to primaryKeyNames.\n[ImportExport][3" + path
             + "  Inspecting attribute name\n[ImportExport][3" + path + "getByPath returns a vector of 0 elements.\n"},
    };
    // Each case captures on its own, so the texts of one run cannot mix with the next.
    for (const auto &c : cases) {
        testing::internal::CaptureStdout();
        c.run();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected) << c.name;
    }

    // The code loader: its frame, one code type's block, and a type without name.
    CodeManager fresh;
    testing::internal::CaptureStdout();
    fresh.load(ctx.get());
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string codes = "] CodeManager says: ";
    const std::string expected[] = {
        "[Codes][8" + codes + "Starting to load codes.\n[Codes][5" + codes + "Read "
            + std::to_string(count("SELECT COUNT(*) FROM CodeType")) + " CodeType instances.\n",
        "[Codes][3" + codes + "Inspecting CodeType DurchgangsStatus\n[Codes][3" + codes
            + "Found 3 instances for CodeType DurchgangsStatus\n[Codes][1" + codes + "Storing CodeValue ANGELEGT\n"
            "[Codes][1" + codes + "Storing CodeValue WIRD_JURIERT\n[Codes][1" + codes + "Storing CodeValue BEENDET\n",
        "[Codes][3" + codes + "Inspecting CodeType (without name)\n[Codes][9" + codes + "Found codeType without "
            "name.  Ignoring it.  Maybe there is some inconsistency.\n",
        "[Codes][8" + codes + "Finished loading codes.\n",
    };
    // rfind with position 0 checks that the output starts with this frame. The count includes the
    // nameless type inserted above.
    EXPECT_EQ(out.rfind(expected[0], 0), 0u) << out;
    EXPECT_NE(out.find(expected[1]), std::string::npos) << out;
    EXPECT_NE(out.find(expected[2]), std::string::npos) << out;
    // The min keeps substr from getting a start past the end when the output is shorter than the
    // expected last line; in that case the whole output is compared.
    EXPECT_EQ(out.substr(out.size() - std::min(out.size(), expected[3].size())), expected[3]);
}

// Texts that could break a statement go through a controller and come back byte-identical.
TEST_F(ServiceTest, HostileTextsThroughAController)
{
    keep("Verein");
    auto ctx = openRoot();
    // Each text is saved as a new club, read back, saved again and read once more.
    const std::vector<QString> texts = hostileTexts();
    const qlonglong before = count("SELECT COUNT(*) FROM Verein");
    VereinController controller;
    for (const QString &text : texts) {
        Verein verein;
        verein.setName(text);
        // The Ort gets only the first 40 characters of each text and is compared the same way.
        verein.setOrt(text.left(40));
        controller.save(ctx.get(), &verein);
        ASSERT_TRUE(verein.hasId());
        std::unique_ptr<Verein> read(controller.findById(ctx.get(), verein.getId()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->getName().toUtf8(), text.toUtf8());
        EXPECT_EQ(read->getOrt(), text.left(40));
        // Updating with the same text keeps it too.
        controller.save(ctx.get(), read.get());
        std::unique_ptr<Verein> again(controller.findById(ctx.get(), verein.getId()));
        EXPECT_EQ(again->getName().toUtf8(), text.toUtf8());
    }
    // One row per text: the second saves added no rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein"), before + qlonglong(texts.size()));
}
