// The data-permission checker: extents, kinds, object types and the walk up the club hierarchy.
#include "BerechtigungsPruefer.h"
#include "CoreDbTest.h"
#include "Mitglied.h"
#include "PersistenceException.h"
#include "Verein.h"
#include "Wettbewerb.h"

#include <functional>

namespace {

// Code ids of the seed rows.
enum : qlonglong {
    // LESEN rows give reading only and LUS rows give reading and writing: in Extents a LESEN row
    // on the competition's own club yields read true, write false, while the same row with LUS
    // yields both.
    LESEN = 1501,
    LUS = 1502,
    // Object types a row can cover. A row only counts for its own type, so a competition row
    // grants nothing on members or clubs, and a club row grants nothing on members or
    // competitions.
    WETTBEWERB = 1601,
    MITGLIED = 1602,
    VEREIN_TYP = 1603,
    // Extent codes of a row. How far they reach is pinned down only by the Extents cases. For
    // example, a VEREIN row on the parent LV does not cover a competition of V, but a
    // LANDESVERBAND row on DV, two levels up, does.
    EXT_VEREIN = 1701,
    EXT_LANDESVERBAND = 1702,
    EXT_DACHVERBAND = 1703,
    // Member kinds passed to setMitgliedsArt. Against member rows they decide whether a
    // LANDESVERBAND or DACHVERBAND extent applies to a member.
    ART_CLUB = 1101,
    ART_LANDESVERBAND = 1102,
    ART_DACHVERBAND = 1103,
};

// One row of VereinsDatenBerechtigung for the test user, written by PermissionTest::grant with the
// club index resolved to its id.
struct Grant
{
    int club; // index into the hierarchy: 0 DV, 1 LV, 2 V, 3 X (another top club)
    qlonglong art;
    qlonglong objektTyp;
    qlonglong ausdehnung;
};

// read and write flags of one object
using Check = std::function<std::pair<bool, bool>(BerechtigungsPruefer *, const std::vector<qlonglong> &clubs)>;

// Each Check passes a one-element list, so each result must hold exactly one flag. EXPECT_EQ does
// not stop the test, so at(0) throws on an empty result instead of reading past it.
std::pair<bool, bool> flags(std::vector<bool> read, std::vector<bool> write)
{
    EXPECT_EQ(read.size(), 1u);
    EXPECT_EQ(write.size(), 1u);
    return {read.at(0), write.at(0)};
}

// A club index below 0 leaves the competition without a club. The checker then lets only an
// unnamed competition be read: no club and no name gives read true, write false, while a named one
// gives false, false.
Check competition(int club, bool named)
{
    return [=](BerechtigungsPruefer *p, const std::vector<qlonglong> &clubs) {
        Wettbewerb w;
        // The index is resolved against the clubs passed in at call time, so one Check can be
        // built before the fixture's ids exist.
        if (club >= 0)
            w.setVerein(clubs[club]);
        if (named)
            w.setName(QStringLiteral("Herbstsalon"));
        return flags(p->checkReadPermissions(std::vector<Wettbewerb *>{&w}),
                     p->checkWritePermissions(std::vector<Wettbewerb *>{&w}));
    };
}

// A kind of 0 leaves the member kind unset. The case "member without kind" shows a LANDESVERBAND
// row still grants such a member.
Check member(int club, qlonglong kind)
{
    return [=](BerechtigungsPruefer *p, const std::vector<qlonglong> &clubs) {
        Mitglied m;
        if (club >= 0)
            m.setVerein(clubs[club]);
        if (kind)
            m.setMitgliedsArt(kind);
        return flags(p->checkReadPermissions(std::vector<Mitglied *>{&m}),
                     p->checkWritePermissions(std::vector<Mitglied *>{&m}));
    };
}

// A club by its own id (or -1: new), with a parent (or -1) and a name.
Check club(int self, int parent, bool named)
{
    // With self at -1 the club has no id. The checker then starts at the parent: a LANDESVERBAND
    // row on that parent grants, while a VEREIN row on it does not.
    return [=](BerechtigungsPruefer *p, const std::vector<qlonglong> &clubs) {
        Verein v;
        if (self >= 0)
            v.setId(clubs[self]);
        if (parent >= 0)
            v.setDachverband(clubs[parent]);
        if (named)
            v.setName(QStringLiteral("Fotoklub"));
        return flags(p->checkReadPermissions(std::vector<Verein *>{&v}),
                     p->checkWritePermissions(std::vector<Verein *>{&v}));
    };
}

// Each test starts with the chain DV above LV above V, and a separate top club X. It also gets the
// GUI user 'pruefer' with an account and a context logged in as that user, whose checker the tests
// query.
class PermissionTest : public CoreDbTest
{
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        keep("Verein");
        keep("Benutzer");
        keep("VereinsDatenBerechtigung");
        keep("GlobaleEinstellung");
        // Puts the data permission mode to 1802, under which the rows are checked. ListsAndBypass
        // later switches to 1801, the mode in which everything is allowed.
        sql("UPDATE GlobaleEinstellung SET codeValue = 1802 WHERE name = 'DatenBerechtigungsModus'");
        // The inserts run in order because each child needs its parent's id. X gets no
        // dachverband, so a walk from X ends at once.
        const qlonglong dv = insert("INSERT INTO Verein (name) VALUES ('Dachverband')");
        const qlonglong lv =
            insert("INSERT INTO Verein (name, dachverband) VALUES ('Landesverband', " + std::to_string(dv) + ")");
        const qlonglong v =
            insert("INSERT INTO Verein (name, dachverband) VALUES ('Klub', " + std::to_string(lv) + ")");
        const qlonglong x = insert("INSERT INTO Verein (name) VALUES ('Anderer')");
        // The order here matches Grant::club and the DV, LV, V, X enums in the tests.
        clubs = {dv, lv, v, x};
        benutzerId = insert("INSERT INTO Benutzer (benutzername, guiBenutzer) VALUES ('pruefer', TRUE)");
        // The account must exist before openContext logs in with the same name and password.
        createAccount(QStringLiteral("pruefer"), QStringLiteral("pw"));
        ctx = openContext(QStringLiteral("pruefer"), QStringLiteral("pw"));
        // The later checks rely on a logged-in user, so a failed login stops the test here.
        ASSERT_NE(ctx->getBenutzer(), nullptr);
    }
    void TearDown() override
    {
        // The context is released before the base fixture runs its own teardown.
        ctx.reset();
        CoreDbTest::TearDown();
    }

    // Replaces all of the user's rows with the given ones, then reloads the checker so it sees
    // them. Calling this per case keeps rows of an earlier case from carrying over.
    void grant(const std::vector<Grant> &grants)
    {
        // Deleting first means an empty list leaves the user with no rows at all.
        sql("DELETE FROM VereinsDatenBerechtigung WHERE benutzer = " + std::to_string(benutzerId));
        for (const Grant &g : grants)
            sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, art, objektTyp, ausdehnung) VALUES ("
                + std::to_string(benutzerId) + ", " + std::to_string(clubs[g.club]) + ", " + std::to_string(g.art)
                + ", " + std::to_string(g.objektTyp) + ", " + std::to_string(g.ausdehnung) + ")");
        ctx->reloadBerechtigungsPruefer();
    }

    // Ids in the order DV, LV, V, X.
    std::vector<qlonglong> clubs;
    qlonglong benutzerId = 0;
    std::unique_ptr<DatabaseContext> ctx;
};

} // namespace

TEST_F(PermissionTest, Extents)
{
    enum { DV, LV, V, X };
    // Each case lists the rows, the object and the expected flags. For example, "unsaved new
    // parent is walked" gives V the parent X in memory only, and the row on X grants both flags.
    // So the walk follows the object's parent, not the stored one (LV).
    const struct {
        const char *name;
        std::vector<Grant> grants;
        Check object;
        bool read;
        bool write;
    } cases[] = {
        {"no rows: competition", {}, competition(V, true), false, false},
        {"no rows: member", {}, member(V, ART_CLUB), false, false},
        {"no rows: club", {}, club(V, LV, true), false, false},
        {"read row on own club", {{V, LESEN, WETTBEWERB, EXT_VEREIN}}, competition(V, true), true, false},
        {"read-write row on own club", {{V, LUS, WETTBEWERB, EXT_VEREIN}}, competition(V, true), true, true},
        {"VEREIN row on the parent", {{LV, LUS, WETTBEWERB, EXT_VEREIN}}, competition(V, true), false, false},
        {"LANDESVERBAND row two up", {{DV, LUS, WETTBEWERB, EXT_LANDESVERBAND}}, competition(V, true), true, true},
        {"DACHVERBAND read row two up", {{DV, LESEN, WETTBEWERB, EXT_DACHVERBAND}}, competition(V, true), true, false},
        {"row of another club", {{X, LUS, WETTBEWERB, EXT_DACHVERBAND}}, competition(V, true), false, false},
        {"competition row: not members", {{V, LUS, WETTBEWERB, EXT_VEREIN}}, member(V, ART_CLUB), false, false},
        {"competition row: not the club", {{V, LUS, WETTBEWERB, EXT_VEREIN}}, club(V, LV, true), false, false},
        {"club row above", {{LV, LUS, VEREIN_TYP, EXT_DACHVERBAND}}, club(V, LV, true), true, true},
        {"club row: not members", {{LV, LUS, VEREIN_TYP, EXT_DACHVERBAND}}, member(V, ART_CLUB), false, false},
        {"club row: not competitions", {{LV, LUS, VEREIN_TYP, EXT_DACHVERBAND}}, competition(V, true), false, false},
        {"member VEREIN row, own club", {{V, LUS, MITGLIED, EXT_VEREIN}}, member(V, ART_CLUB), true, true},
        {"LANDESVERBAND row: Landesverband member",
         {{LV, LUS, MITGLIED, EXT_LANDESVERBAND}}, member(V, ART_LANDESVERBAND), true, true},
        {"LANDESVERBAND row: Dachverband member",
         {{LV, LUS, MITGLIED, EXT_LANDESVERBAND}}, member(V, ART_DACHVERBAND), true, true},
        {"LANDESVERBAND row: club member", {{LV, LUS, MITGLIED, EXT_LANDESVERBAND}}, member(V, ART_CLUB), false, false},
        {"LANDESVERBAND row: member without kind", {{LV, LUS, MITGLIED, EXT_LANDESVERBAND}}, member(V, 0), true, true},
        {"DACHVERBAND row: Landesverband member",
         {{LV, LUS, MITGLIED, EXT_DACHVERBAND}}, member(V, ART_LANDESVERBAND), false, false},
        {"DACHVERBAND row: Dachverband member",
         {{LV, LUS, MITGLIED, EXT_DACHVERBAND}}, member(V, ART_DACHVERBAND), true, true},
        {"LANDESVERBAND row on own club: club member",
         {{V, LUS, MITGLIED, EXT_LANDESVERBAND}}, member(V, ART_CLUB), false, false},
        {"member without club", {}, member(-1, ART_CLUB), true, true},
        {"competition without club and name", {}, competition(-1, false), true, false},
        {"competition without club, named", {}, competition(-1, true), false, false},
        {"new club, VEREIN row on parent", {{V, LUS, VEREIN_TYP, EXT_VEREIN}}, club(-1, V, true), false, false},
        {"new club, LANDESVERBAND row on parent",
         {{V, LUS, VEREIN_TYP, EXT_LANDESVERBAND}}, club(-1, V, true), true, true},
        {"new club without parent", {{V, LUS, VEREIN_TYP, EXT_DACHVERBAND}}, club(-1, -1, true), false, false},
        {"club without parent and name", {}, club(X, -1, false), true, false},
        {"unsaved new parent is walked", {{X, LUS, VEREIN_TYP, EXT_DACHVERBAND}}, club(V, X, true), true, true},
        {"several rows, one fits",
         {{V, LESEN, MITGLIED, EXT_VEREIN}, {V, LUS, WETTBEWERB, EXT_VEREIN}}, competition(V, true), true, true},
    };
    // Each case replaces the rows, builds a fresh object on the current checker and names itself
    // in any failure message.
    for (const auto &c : cases) {
        grant(c.grants);
        // Trace of "LANDESVERBAND row two up": the competition's club is V. The walk goes from V
        // at height 0 to LV at height 1, then to DV at height 2, where the LUS row for
        // competitions gives both flags.
        const auto [read, write] = c.object(ctx->getBerechtigungsPruefer(), clubs);
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_EQ(write, c.write) << c.name;
    }
}

TEST_F(PermissionTest, ListsAndBypass)
{
    // Index 2 is V: the user may read and write competitions of V only.
    grant({{2, LUS, WETTBEWERB, EXT_VEREIN}});
    Wettbewerb own, other, none;
    own.setVerein(clubs[2]);
    other.setVerein(clubs[3]);
    BerechtigungsPruefer *checker = ctx->getBerechtigungsPruefer();
    // One flag per entry in input order, and the duplicate gets its own entry. The competition of
    // X and the one without a club are refused for writing.
    EXPECT_EQ(checker->checkWritePermissions(std::vector<Wettbewerb *>{&own, &other, &none, &own}),
              (std::vector<bool>{true, false, false, true}));
    // An empty list gives an empty result.
    EXPECT_TRUE(checker->checkReadPermissions(std::vector<Verein *>{}).empty());

    // "root" and the mode KEINE allow everything.
    Mitglied member;
    member.setVerein(clubs[3]);
    // The root context allows writing a member of X, although this user's rows would not cover it.
    auto rootContext = openRoot();
    ASSERT_NE(rootContext->getBerechtigungsPruefer(), nullptr);
    EXPECT_EQ(rootContext->getBerechtigungsPruefer()->checkWritePermissions(std::vector<Mitglied *>{&member}),
              std::vector<bool>{true});
    // The context opened after this update starts under mode 1801, the one the comment above calls
    // KEINE.
    sql("UPDATE GlobaleEinstellung SET codeValue = 1801 WHERE name = 'DatenBerechtigungsModus'");
    auto keine = openContext(QStringLiteral("pruefer"), QStringLiteral("pw"));
    ASSERT_NE(keine->getBerechtigungsPruefer(), nullptr);
    eventLogSettings("(7, NULL, NULL, NULL, TRUE, FALSE)");
    // The new log settings take effect only after the reload, and they must do so before capturing
    // starts. The expected output shows a level 5 message is printed.
    keine->reloadEventLogSettings();
    testing::internal::CaptureStdout();
    // The member is checked twice. Both entries come back true, and a single message names the
    // count 2.
    const std::vector<bool> allowed =
        keine->getBerechtigungsPruefer()->checkReadPermissions(std::vector<Mitglied *>{&member, &member});
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Permissions][5] BerechtigungsPruefer says: Explicitely do not check permissions for reading 2 "
              "instances of type Mitglied\n");
    EXPECT_EQ(allowed, (std::vector<bool>{true, true}));
}

// Every message of the checker, word for word, in the order of its decisions.
TEST_F(PermissionTest, LogTexts)
{
    enum { DV, LV, V, X };
    // Only one row exists: on LV, for competitions, with extent LANDESVERBAND.
    grant({{LV, LUS, WETTBEWERB, EXT_LANDESVERBAND}});
    eventLogSettings("(NULL, NULL, NULL, NULL, TRUE, FALSE)");
    ctx->reloadEventLogSettings();
    // The root context is opened before capturing, so only its check on 263 reaches the output.
    auto rootContext = openRoot();
    const auto id = [&](int club) { return std::to_string(clubs[club]); };
    const std::string checker = "] BerechtigungsPruefer says: ";
    // The bracketed number is each message's level: 5 announces a call, 4 names each object, and 3
    // marks each decision step. The climb's step messages come under a different category string,
    // so they get their own prefix, walk.
    const std::string p3 = "[Permissions][3" + checker, p4 = "[Permissions][4" + checker,
                      p5 = "[Permissions][5" + checker, walk = "[Permisssions][3" + checker;
    // Printed each time a walk up the hierarchy begins.
    const std::string climb =
        p3 + "Starte Suche entlang der Vereins-Hierarchie nach oben, um Verein mit Berechtigung zu finden.\n";
    // Printed when the walk runs out of parents without a matching row.
    const std::string deadEnd =
        walk + "Keinen weiteren uebergeordneten Verein gefunden, daher ist der Zugriff nicht gestattet.\n";

    Wettbewerb salon, bare;
    salon.setName(QStringLiteral("Herbstsalon"));
    salon.setNummer(QStringLiteral("W-1"));
    salon.setVerein(clubs[V]);
    Mitglied eva, nobody;
    eva.setVorname(QStringLiteral("Eva"));
    eva.setNachname(QStringLiteral("Muster"));
    eva.setMitgliedsNummerKomplett(QStringLiteral("M-7"));
    // Eva's club is X, which has no parent, so her walk prints the start and then the dead end
    // with no step between.
    eva.setVerein(clubs[X]);
    Verein unnamed, fresh, empty;
    // A club with an id but no parent and no name is readable without any walk.
    unnamed.setId(clubs[X]);
    fresh.setName(QStringLiteral("Neu"));
    fresh.setVereinsNummerKomplett(QStringLiteral("V-9"));
    // Fresh has no id, so the walk starts at LV at height 1. It then climbs to DV at height 2 and
    // ends, because the LV row covers competitions, not clubs.
    fresh.setDachverband(clubs[LV]);
    BerechtigungsPruefer *p = ctx->getBerechtigungsPruefer();

    // Capturing starts after setup, so the output holds only the checker's messages.
    testing::internal::CaptureStdout();
    p->checkReadPermissions(std::vector<Wettbewerb *>{&salon});
    p->checkReadPermissions(std::vector<Wettbewerb *>{&bare});
    // The same unnamed competition without a club is readable but not writable, each with its own
    // message.
    p->checkWritePermissions(std::vector<Wettbewerb *>{&bare});
    p->checkReadPermissions(std::vector<Mitglied *>{&eva, &nobody});
    p->checkReadPermissions(std::vector<Verein *>{&unnamed, &fresh, &empty});
    rootContext->getBerechtigungsPruefer()->checkWritePermissions(std::vector<Verein *>{&fresh});
    const std::string out = testing::internal::GetCapturedStdout();

    // For salon the walk starts at V, steps to LV at height 1 and is allowed there, since the
    // LANDESVERBAND row on LV covers it.
    EXPECT_EQ(out,
              p5 + "Checking permissions for reading 1 instances of type Wettbewerb\n"
                  + p4 + "Pruefe Berechtigung fuer Wettbewerb Herbstsalon mit der Nummer W-1\n"
                  + p3 + "Starte mit Vereins-ID " + id(V) + "\n" + climb
                  + walk + "Noch keine Berechtigung gefunden, Hoehe ist jetzt 1 mit Vereins-ID " + id(LV) + "\n"
                  + p3 + "Zugriff ist auf Hoehe 1 gestattet.\n"
                  + p5 + "Checking permissions for reading 1 instances of type Wettbewerb\n"
                  + p4 + "Pruefe Berechtigung fuer Wettbewerb (ohne Name) mit der Nummer (ohne Nummer)\n"
                  + p3 + "Wettbewerb hat keinen Verein, reiner Lese-Zugriff gestattet.\n"
                  + p5 + "Checking permissions for writing 1 instances of type Wettbewerb\n"
                  + p4 + "Pruefe Berechtigung fuer Wettbewerb (ohne Name) mit der Nummer (ohne Nummer)\n"
                  + p3 + "Wettbewerb hat keinen Verein, daher Zugriff verweigert.\n"
                  + p5 + "Checking permissions for reading 2 instances of type Mitglied\n"
                  + p4 + "Pruefe Berechtigung fuer Mitglied Eva Muster mit der Mitgliedsnummer M-7\n"
                  + p3 + "Mitglied ist im Verein mit der ID " + id(X) + "\n" + climb + deadEnd
                  + p4 + "Pruefe Berechtigung fuer Mitglied (ohne Vorname) (ohne Nachname) mit der "
                         "Mitgliedsnummer (ohne Mitgliedsnummer)\n"
                  + p3 + "Gestatte Zugriff, da das Mitglied keinen Verein hat.\n"
                  + p5 + "Checking permissions for reading 3 instances of type Verein\n"
                  + p4 + "Pruefe Berechtigung fuer Verein (ohne Name) mit der Vereinsnummer (ohne Vereinsnummer)\n"
                  + p3 + "Starte mit Vereins-ID " + id(X) + "\n"
                  + p3 + "Verein hat keinen Dachverband und keinen Namen, daher Lesen erlaubt.\n"
                  + p4 + "Pruefe Berechtigung fuer Verein Neu mit der Vereinsnummer V-9\n"
                  + p3 + "Verein hat noch keine ID, aber einen Dachverband.  Damit Hoehe 1 mit ID " + id(LV) + "\n"
                  + climb
                  + walk + "Noch keine Berechtigung gefunden, Hoehe ist jetzt 2 mit Vereins-ID " + id(DV) + "\n"
                  + deadEnd
                  + p4 + "Pruefe Berechtigung fuer Verein (ohne Name) mit der Vereinsnummer (ohne Vereinsnummer)\n"
                  + p3 + "Verein hat weder ID noch Dachverband, daher Anlage verweigert.\n"
                  // Where checks do not apply, only members are announced as unchecked.
                  + p5 + "Checking permissions for writing 1 instances of type Verein\n");
}

// A cycle in the hierarchy ends the walk; the dead end is logged under its own category.
TEST_F(PermissionTest, CycleTerminates)
{
    // A and B are parents of each other, so following dachverband never reaches a club without a
    // parent.
    const qlonglong a = insert("INSERT INTO Verein (name) VALUES ('A')");
    const qlonglong b = insert("INSERT INTO Verein (name, dachverband) VALUES ('B', " + std::to_string(a) + ")");
    // The cycle can only be closed by an update, since B needs A's id when it is inserted.
    sql("UPDATE Verein SET dachverband = " + std::to_string(b) + " WHERE id = " + std::to_string(a));
    // With no rows, no grant can stop the walk early, so only the handling of the cycle can end
    // it.
    grant({});
    eventLogSettings("(8, NULL, NULL, NULL, TRUE, FALSE)");
    ctx->reloadEventLogSettings();
    Wettbewerb w;
    w.setVerein(a);
    testing::internal::CaptureStdout();
    // The competition's club is A. The walk steps to B at height 1 and must then stop rather than
    // go back to A.
    const std::vector<bool> allowed =
        ctx->getBerechtigungsPruefer()->checkReadPermissions(std::vector<Wettbewerb *>{&w});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(allowed, std::vector<bool>{false});
    EXPECT_NE(out.find("[Permisssions][3] BerechtigungsPruefer says: Noch keine Berechtigung gefunden, Hoehe ist "
                       "jetzt 1 mit Vereins-ID "
                       + std::to_string(b)),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("[Permisssions][3] BerechtigungsPruefer says: Keinen weiteren uebergeordneten Verein "
                       "gefunden, daher ist der Zugriff nicht gestattet.\n"),
              std::string::npos)
        << out;
}

TEST_F(PermissionTest, FaultyRowsAndMissingCodes)
{
    grant({{2, LUS, WETTBEWERB, EXT_VEREIN}});
    BerechtigungsPruefer *before = ctx->getBerechtigungsPruefer();
    // This row has no verein. Its values match LUS, WETTBEWERB and EXT_VEREIN.
    sql("INSERT INTO VereinsDatenBerechtigung (benutzer, art, objektTyp, ausdehnung) VALUES ("
        + std::to_string(benutzerId) + ", 1502, 1601, 1701)");
    try {
        // Loading the row must throw. ADD_FAILURE reports the case where nothing is thrown.
        ctx->reloadBerechtigungsPruefer();
        ADD_FAILURE() << "no exception";
    } catch (const PersistenceException &e) {
        EXPECT_EQ(e.getTitle(), QStringLiteral("Fehlerhaftes Berechtigungsobjekt"));
        EXPECT_EQ(e.getText(),
                  QStringLiteral("Interner Fehler: Es wurde versucht, ein Berechtigungsobjekt ohne Verein zu laden."));
    }
    // The checker in place stays.
    EXPECT_EQ(ctx->getBerechtigungsPruefer(), before);

    // A row without its codes grants nothing.
    grant({});
    // grant({}) first removes the faulty row, so this reload succeeds. The new row has a club but
    // no art.
    sql("INSERT INTO VereinsDatenBerechtigung (benutzer, verein, objektTyp, ausdehnung) VALUES ("
        + std::to_string(benutzerId) + ", " + std::to_string(clubs[2]) + ", 1601, 1701)");
    ctx->reloadBerechtigungsPruefer();
    // A row without art gives neither reading nor writing, even for the competition's own club.
    EXPECT_EQ(competition(2, true)(ctx->getBerechtigungsPruefer(), clubs), std::make_pair(false, false));

    // A code the checker needs is missing: the check fails with the code's name.
    keep("CodeValue");
    // Renames 1703, EXT_DACHVERBAND, so the checker cannot find that code by name. reloadCodes
    // makes the context use the renamed set.
    sql("UPDATE CodeValue SET name = 'WEG' WHERE id = 1703");
    ctx->reloadCodes();
    try {
        // The check still needs that code and throws, although the only row is the one without art
        // from above.
        competition(2, true)(ctx->getBerechtigungsPruefer(), clubs);
        ADD_FAILURE() << "no exception";
    } catch (const PersistenceException &e) {
        // The message names both the missing code and its type.
        EXPECT_TRUE(e.getText().contains(QStringLiteral("DACHVERBAND"))) << e.getText().toStdString();
        EXPECT_TRUE(e.getText().contains(QStringLiteral("VereinsDatenBerechtigungsAusdehnung")));
    }
}
