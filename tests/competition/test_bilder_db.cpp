// The pictures tab: buttons, deleting a picture with its scores, deleting the competition's
// invalid pictures, each in one transaction.
#include "BildAnzeigeWidget.h"
#include "BildDaten.h"
#include "BildListe.h"
#include "BilderCache.h"
#include "BilderSucheWidget.h"
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "DatabaseContext.h"
#include "FehlerTrigger.h"
#include "GuiTestSupport.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Wettbewerb.h"
#include "WettbewerbBilderWidget.h"
#include "WettbewerbController.h"

#include <QBuffer>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Fixture for the pictures tab. Competition A is the one the tab shows (w). Competition B of the
// same club is in the same state and checks that deletions stay inside A. The cache is built on
// the test's context.
class BilderTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Bilderklub", "ctBA", "BILDERANNAHME");
        a = wettbewerbId;
        b = wettbewerb(klub, "ctBB", "BILDERANNAHME");
        cache = std::make_unique<BilderCache>(context.get());
    }
    void TearDown() override
    {
        // The cache was created on the fixture's context, so it is destroyed before the base
        // TearDown.
        cache.reset();
        CompetitionDbTest::TearDown();
    }
    // Encodes a single-colour 40x30 image as JPEG in memory. Two colours give different bytes,
    // which is how an old file is told from a new one.
    static QByteArray jpeg(Qt::GlobalColor farbe)
    {
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(farbe);
        QByteArray jpeg;
        QBuffer puffer(&jpeg);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "JPG");
        return jpeg;
    }
    // Inserts file data under the number 'ct', escaped by mysqlpp::quote because the bytes are
    // binary. The count queries below find these rows by that number.
    qlonglong bildDaten()
    {
        const QByteArray datei = jpeg(Qt::darkGreen);
        mysqlpp::Query q = root().query();
        q << "INSERT INTO BildDaten (nummer, daten) VALUES ('ct', " << mysqlpp::quote
          << std::string(datei.constData(), std::size_t(datei.size())) << ")";
        return qlonglong(q.execute().insert_id());
    }
    // A picture with data, scored in a round whose current position is its score.
    qlonglong gewerteterBild(qlonglong teilnahmeId, qlonglong sparteId, qlonglong &wertung, qlonglong &runde)
    {
        // The picture gets file data, a first-round entry in A's judging session with two single
        // scores of 7 and 8, and the round's current position pointing at that entry.
        const qlonglong bildId = bild(teilnahmeId, sparteId, 7, true, "Gewertet");
        sql("UPDATE Bild SET bildDaten = " + n(bildDaten()) + " WHERE id = " + n(bildId));
        runde = insert("INSERT INTO Durchgang (jurierung, sparte, art) VALUES (" + n(jurierungVon(a)) + ", " +
                       n(sparteId) + ", " + n(code("DurchgangsArt", "ERSTER_DURCHGANG")) + ")");
        wertung = insert("INSERT INTO Wertung (durchgang, bild, positionImDurchgang) VALUES (" + n(runde) + ", " +
                         n(bildId) + ", 1)");
        sql("INSERT INTO EinzelWertung (wertung, bewertung) VALUES (" + n(wertung) + ", 7), (" + n(wertung) + ", 8)");
        sql("UPDATE Durchgang SET aktuelleWertung = " + n(wertung) + " WHERE id = " + n(runde));
        return bildId;
    }

    qlonglong a = 0, b = 0;
    std::unique_ptr<BilderCache> cache;
};

// Button order for knopfZustaende: character i of each expected string stands for button i of this
// list.
const std::vector<const char *> kBildKnoepfe = {"&Neu", "Details &Ansehen", "&Vollbild Ansehen", "&Bearbeiten",
                                                "&Loeschen", "Alle ungueltigen Loeschen"};

} // namespace

// Example: for ANGELEGT and editable, only "delete all invalid" is on before a selection. After
// the search selects the single picture, both view buttons are on too ("011001"). A tab that is
// not editable never enables the last button.
TEST_F(BilderTest, ButtonsFollowStatusPermissionAndSelection)
{
    const qlonglong t = teilnahme(mitglied(klub, "Anna", "ctA"), a);
    bild(t, sparte(a, "Farbe"), 5);
    const struct {
        const char *status;
        bool editierbar;
        const char *ohneMarke, *markiert;
    } faelle[] = {
        {"ANGELEGT", true, "000001", "011001"},
        {"BILDERANNAHME", true, "100001", "111111"},
        {"ANNAHMESCHLUSS_VERSTRICHEN", true, "100001", "111011"},
        {"WERTUNG_LAEUFT", true, "100001", "111001"},
        {"WERTUNG_ABGESCHLOSSEN", true, "000001", "011001"},
        {"BILDERANNAHME", false, "000000", "011000"},
    };
    for (const auto &fall : faelle) {
        // Only the in-memory status of the fixture's object changes; the stored row keeps its
        // status.
        w->setStatus(code("WettbewerbsStatus", fall.status));
        WettbewerbBilderWidget tab(context.get(), w.get(), cache.get(), fall.editierbar);
        QStringList meldungen;
        QObject::connect(&tab, &WettbewerbBilderWidget::statusMessage, [&](QString m) { meldungen << m; });
        EXPECT_EQ(knopfZustaende(&tab, kBildKnoepfe), fall.ohneMarke) << fall.status << fall.editierbar;
        tab.getSuche()->suche();
        EXPECT_EQ(meldungen, QStringList{QStringLiteral("1 Bilder gefunden")});
        EXPECT_EQ(knopfZustaende(&tab, kBildKnoepfe), fall.markiert) << fall.status << fall.editierbar;
    }
}

TEST_F(BilderTest, DeletingAPictureTakesItsScoresAlongOrNothing)
{
    const qlonglong t = teilnahme(mitglied(klub, "Anna", "ctA"), a);
    qlonglong wertung = 0, runde = 0;
    const qlonglong bildId = gewerteterBild(t, sparte(a, "Farbe"), wertung, runde);
    WettbewerbBilderWidget tab(context.get(), w.get(), cache.get(), true);
    tab.getSuche()->suche();
    ASSERT_EQ(tab.getListe()->getRowCount(), 1);
    tab.resize(1000, 600);
    saveScreenshot(&tab, QStringLiteral("wettbewerb_tab_bilder"));
    const std::string rest = "SELECT (SELECT COUNT(*) FROM Bild WHERE id = " + n(bildId) +
                             ") + (SELECT COUNT(*) FROM Wertung WHERE id = " + n(wertung) +
                             ") + (SELECT COUNT(*) FROM EinzelWertung WHERE wertung = " + n(wertung) +
                             ") + (SELECT COUNT(*) FROM BildDaten WHERE nummer = 'ct') + (SELECT COUNT(*) FROM "
                             "Durchgang WHERE aktuelleWertung IS NOT NULL AND id = " + n(runde) + ")";
    // Six rows: the picture, its score, two single scores, the file data and the round whose
    // current position is set.
    EXPECT_EQ(count(rest), 6);
    {
        // Picture deletes fail while this object lives. The two messages are the VORSICHT
        // confirmation and the error. The unchanged count of six shows that nothing was deleted.
        FehlerTrigger fehler("Bild", "DELETE");
        RecordingDialogs dialogs;
        dialogs.answers.push_back(QMessageBox::Yes);
        findButton(&tab, QStringLiteral("&Loeschen"))->click();
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("VORSICHT")));
        EXPECT_EQ(count(rest), 6);
        EXPECT_EQ(tab.getListe()->getRowCount(), 1);
    }
    RecordingDialogs dialogs;
    dialogs.answers.push_back(QMessageBox::Yes);
    findButton(&tab, QStringLiteral("&Loeschen"))->click();
    // All six rows are gone; for the round this means its current position was cleared.
    EXPECT_EQ(count(rest), 0);
    // The round itself stays.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang WHERE id = " + n(runde)), 1);
    EXPECT_EQ(tab.getListe()->getRowCount(), 0);
}

// Another user replaces the file of a picture the tab has shown (and the window's cache holds):
// shown again, it is the stored file.
TEST_F(BilderTest, ThePreviewShowsTheStoredFileAfterAnotherUserReplacedIt)
{
    const qlonglong t = teilnahme(mitglied(klub, "Anna", "ctA"), a);
    const qlonglong bildId = bild(t, sparte(a, "Farbe"), 5);
    const qlonglong daten = bildDaten();
    sql("UPDATE Bild SET bildDaten = " + n(daten) + " WHERE id = " + n(bildId));
    WettbewerbBilderWidget tab(context.get(), w.get(), cache.get(), true);
    tab.getSuche()->suche();
    auto *vorschau = tab.findChild<BildAnzeigeWidget *>();
    ASSERT_TRUE(vorschau && vorschau->gibBildDaten());
    EXPECT_EQ(vorschau->gibBildDaten()->getDaten(), jpeg(Qt::darkGreen));

    const QByteArray neu = jpeg(Qt::darkRed);
    // The root connection stands in for another user and replaces the stored bytes behind the
    // tab's back.
    mysqlpp::Query q = root().query();
    q << "UPDATE BildDaten SET daten = " << mysqlpp::quote << std::string(neu.constData(), std::size_t(neu.size()))
      << " WHERE id = " << daten;
    q.execute();
    // Selecting the row again reloads the preview. Both the preview and the cache must then hold
    // the new bytes for that data id.
    tab.getListe()->clearSelection();
    tab.getListe()->selectRow(0);
    ASSERT_TRUE(vorschau->gibBildDaten());
    EXPECT_EQ(vorschau->gibBildDaten()->getDaten(), neu);
    EXPECT_EQ(cache->gibBildDaten(daten)->getDaten(), neu);
}

TEST_F(BilderTest, InvalidPicturesAreDeletedOnlyInTheOpenCompetition)
{
    const qlonglong farbeA = sparte(a, "Farbe");
    const qlonglong tA = teilnahme(mitglied(klub, "Anna", "ctA"), a);
    const qlonglong tB = teilnahme(mitglied(klub, "Bert", "ctB"), b);
    qlonglong wertung = 0, runde = 0;
    const qlonglong ungueltigA = gewerteterBild(tA, farbeA, wertung, runde);
    // Marked invalid only after scoring, so the invalid picture also has a score, single scores,
    // file data and a current round position that must go with it.
    sql("UPDATE Bild SET gueltig = FALSE WHERE id = " + n(ungueltigA));
    const qlonglong gueltigA = bild(tA, farbeA, 5, true);
    // An invalid picture of competition B, which must survive the deletion in A.
    const qlonglong ungueltigB = bild(tB, sparte(b, "Farbe"), 5, false);
    WettbewerbBilderWidget tab(context.get(), w.get(), cache.get(), true);
    {
        // With picture deletes failing, the score is still there, so the failed attempt deleted
        // nothing.
        FehlerTrigger fehler("Bild", "DELETE");
        RecordingDialogs dialogs;
        dialogs.answers.push_back(QMessageBox::Yes);
        findButton(&tab, QStringLiteral("Alle ungueltigen Loeschen"))->click();
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Wertung WHERE id = " + n(wertung)), 1);
    }
    RecordingDialogs dialogs;
    dialogs.answers.push_back(QMessageBox::Yes);
    findButton(&tab, QStringLiteral("Alle ungueltigen Loeschen"))->click();
    // Only A's valid picture and B's invalid one remain.
    EXPECT_EQ(column("SELECT id FROM Bild WHERE id IN (" + n(ungueltigA) + ", " + n(gueltigA) + ", " + n(ungueltigB) +
                     ") ORDER BY id"),
              (std::vector<QString>{QString::number(gueltigA), QString::number(ungueltigB)}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wertung WHERE id = " + n(wertung)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BildDaten WHERE nummer = 'ct'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang WHERE aktuelleWertung IS NOT NULL AND id = " + n(runde)), 0);
}

