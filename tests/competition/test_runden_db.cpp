// The rounds tab: buttons, the picture order and its refusals, judging refused or reopened.
#include "BilderCache.h"
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "DatabaseContext.h"
#include "DurchgangsListe.h"
#include "DurchgangsSucheWidget.h"
#include "FakeKeyboardManager.h"
#include "GuiTestSupport.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "WettbewerbWertungsWidget.h"
#include "WettbewerbsCache.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

// Fixture for the rounds tab. It sets up a competition in status WERTUNG_LAEUFT whose competition
// and judging objects go to the cache, a category "Farbe", and three members with one entry and
// one picture each in that category.
class RundenTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Rundenklub", "ctRU1", "WERTUNG_LAEUFT");
        // release() ends the fixture's ownership; from here on, w and j are reached only through
        // cache.
        cache.setzeWettbewerb(w.release());
        cache.setzeJurierung(j.release());
        bilderCache = std::make_unique<BilderCache>(context.get());
        farbe = sparte(wettbewerbId, "Farbe");
        for (int i = 0; i < 3; ++i)
            bild(teilnahme(mitglied(klub, "V", "ctT" + std::to_string(i)), wettbewerbId), farbe, -1);
    }
    // bilderCache is freed before the base TearDown, so it goes while the context it was built on
    // still exists.
    void TearDown() override
    {
        bilderCache.reset();
        CompetitionDbTest::TearDown();
    }
    // sortierModus and referenz are pasted into the SQL as they stand, so "NULL" leaves them empty
    // and an id must be passed as text. Every round gets scores 1 to 10 and position 1.
    qlonglong runde(const char *art, const char *status, const std::string &sortierModus, bool geordnet,
                    const std::string &referenz = "NULL")
    {
        return insert("INSERT INTO Durchgang (jurierung, sparte, jugend, art, status, sortierModus, "
                      "reihenfolgeGeneriert, referenzDurchgang, minBewertung, maxBewertung, positionInDerJurierung) "
                      "VALUES (" + n(jurierungVon(wettbewerbId)) + ", " + n(farbe) + ", " + n(code("Jugend", "Nein")) +
                      ", " + n(code("DurchgangsArt", art)) + ", " + n(code("DurchgangsStatus", status)) + ", " +
                      sortierModus + ", " + (geordnet ? "TRUE" : "FALSE") + ", " + referenz + ", 1, 10, 1)");
    }
    // The search runs before the tab is returned, so its round list is already filled. editierbar
    // false builds the read-only tab.
    std::unique_ptr<WettbewerbWertungsWidget> tab(bool editierbar = true)
    {
        auto t = std::make_unique<WettbewerbWertungsWidget>(context.get(), &cache, bilderCache.get(), &tastaturen,
                                                            editierbar);
        t->getSuche()->suche();
        return t;
    }
    qlonglong wertungen(qlonglong durchgang)
    {
        return count("SELECT COUNT(*) FROM Wertung WHERE durchgang = " + n(durchgang));
    }

    qlonglong farbe = 0;
    WettbewerbsCache cache;
    std::unique_ptr<BilderCache> bilderCache;
    FakeKeyboardManager tastaturen;
};

// The button labels in the order of the digit strings below, with one digit per label and the
// first digit for the first label.
const std::vector<const char *> kRundenKnoepfe = {"Einstellungen Anse&hen", "&Einstellungen bearbeiten",
                                                  "Reihen&folge Generieren", "Reihe&nfolge Speichern",
                                                  "Wertung &beginnen\n bzw. fortsetzen", "Wertungen &ansehen"};

} // namespace

TEST_F(RundenTest, ButtonsFollowTheCompetitionAndTheRound)
{
    runde("ERSTER_DURCHGANG", "ANGELEGT", "701", false);
    // In ANNAHMESCHLUSS_VERSTRICHEN the 1s fall on the two settings labels. In WERTUNG_LAEUFT they
    // fall on viewing settings and generating the order. In BILDERANNAHME only viewing settings
    // has a 1.
    const struct {
        const char *status;
        const char *knoepfe;
    } faelle[] = {{"ANNAHMESCHLUSS_VERSTRICHEN", "110000"}, {"WERTUNG_LAEUFT", "101000"}, {"BILDERANNAHME", "100000"}};
    for (const auto &fall : faelle) {
        // The status is set on the cached competition and a new tab is built, so each case reads
        // it fresh.
        cache.getWettbewerb()->setStatus(code("WettbewerbsStatus", fall.status));
        auto t = tab();
        EXPECT_EQ(knopfZustaende(t.get(), kRundenKnoepfe), fall.knoepfe) << fall.status;
    }
    auto nurLesen = tab(false);
    QStringList texte;
    for (QPushButton *b : nurLesen->findChildren<QPushButton *>())
        texte << b->text();
    // In the read-only tab only the first label exists as a button; the other five are absent.
    for (std::size_t i = 0; i < kRundenKnoepfe.size(); ++i)
        EXPECT_EQ(texte.contains(QString::fromLatin1(kRundenKnoepfe[i])), i == 0) << kRundenKnoepfe[i];
}

TEST_F(RundenTest, OrderRefusalsComeBeforeAnythingIsDeleted)
{
    const qlonglong basis = runde("ERSTER_DURCHGANG", "WIRD_JURIERT", "701", true);
    // A best-third second round based on the round above. Since the base is still being judged,
    // generating its order is refused.
    runde("ZWEITER_DURCHGANG_BESTE", "ANGELEGT", "701", false, n(basis));
    // A round without a sort mode that already has one score row. The refusal must come before
    // that row is deleted.
    const qlonglong ohneSortierung = runde("ERSTER_DURCHGANG", "ANGELEGT", "NULL", true);
    sql("INSERT INTO Wertung (durchgang, positionImDurchgang) VALUES (" + n(ohneSortierung) + ", 1)");
    auto t = tab();
    t->resize(1000, 500);
    saveScreenshot(t.get(), QStringLiteral("wettbewerb_tab_wertung"));
    // An art of 0 marks the case that picks its row by id instead of by kind.
    const struct {
        qlonglong art;
        const char *text;
    } faelle[] = {
        {code("DurchgangsArt", "ZWEITER_DURCHGANG_BESTE"),
         "Die Reihenfolge kann erst generiert werden, wenn der Basisdurchgang abgeschlossen ist."},
        {0, "Bitte geben Sie eine Sortierung an."},
    };
    for (const auto &fall : faelle) {
        DurchgangsListe *liste = t->getListe();
        // Each matching row is selected in turn, so the last match stays selected.
        for (int i = 0; i < liste->getRowCount(); ++i) {
            auto *zeile = liste->getListenzeile(i);
            const bool passt = fall.art ? zeile->getDurchgangArt() == fall.art
                                        : zeile->getDurchgangId() == ohneSortierung;
            if (passt)
                liste->selectRow(i);
        }
        RecordingDialogs dialogs;
        // invokeMethod calls the slot by name, so the refusal is reached whatever state the tab's
        // button is in.
        QMetaObject::invokeMethod(t.get(), "reihenfolgeGenerieren");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QString::fromLatin1(fall.text));
    }
    // The order of the round without sort mode is still there.
    EXPECT_EQ(wertungen(ohneSortierung), 1);
}

TEST_F(RundenTest, RegeneratingReplacesTheOrderAfterYes)
{
    const qlonglong erste = runde("ERSTER_DURCHGANG", "ANGELEGT", "701", false);
    auto t = tab();
    t->getListe()->selectRow(0);
    findButton(t.get(), QStringLiteral("Reihen&folge Generieren"))->click();
    // With no earlier order, generating writes one score row per picture, three in all.
    EXPECT_EQ(wertungen(erste), 3);
    EXPECT_TRUE(t->getListe()->getListenzeile(0)->getDurchgangReihenfolgeGeneriert());
    {
        RecordingDialogs dialogs; // No, the default: nothing changes.
        findButton(t.get(), QStringLiteral("Reihen&folge Generieren"))->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Reihenfolge war bereits generiert"));
    }
    // The ids of the first order, so the Yes case can show the rows were replaced.
    const std::vector<QString> vorher = column("SELECT id FROM Wertung WHERE durchgang = " + n(erste));
    RecordingDialogs dialogs;
    dialogs.answers.push_back(QMessageBox::Yes);
    findButton(t.get(), QStringLiteral("Reihen&folge Generieren"))->click();
    EXPECT_EQ(wertungen(erste), 3);
    // There are still three rows but with other ids, so the old rows were deleted and new ones
    // inserted.
    EXPECT_NE(column("SELECT id FROM Wertung WHERE durchgang = " + n(erste)), vorher);
}

TEST_F(RundenTest, TheSavedOrderIsTheRoundsPictureListInEveryCompetitionStatus)
{
    const qlonglong erste = runde("ERSTER_DURCHGANG", "ANGELEGT", "701", false);
    auto t = tab();
    t->getListe()->selectRow(0);
    QPushButton *speichern = findButton(t.get(), QStringLiteral("Reihe&nfolge Speichern"));
    EXPECT_FALSE(speichern->isEnabled());
    findButton(t.get(), QStringLiteral("Reihen&folge Generieren"))->click();
    for (const char *status : {"ANGELEGT", "BILDERANNAHME", "ANNAHMESCHLUSS_VERSTRICHEN", "WERTUNG_LAEUFT",
                               "WERTUNG_ABGESCHLOSSEN"}) {
        cache.getWettbewerb()->setStatus(code("WettbewerbsStatus", status));
        // updateWidgets applies the new status without building a new tab.
        t->updateWidgets();
        EXPECT_TRUE(speichern->isEnabled()) << status;
    }

    // The folder and anything written to it are removed when ordner goes out of scope.
    QTemporaryDir ordner;
    RecordingDialogs dialogs;
    // Cancelled: nothing written, nothing said.
    speichern->click();
    // No file was queued, so this request ends as a cancel.
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("CSV-Dateien *.csv;;ZIP-Archive *.zip"));
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());

    // One line per picture in the round's order; no message after it either.
    const QString datei = ordner.filePath(QStringLiteral("reihenfolge.csv"));
    // The next file request is answered with this path.
    dialogs.files.push_back(datei);
    speichern->click();
    EXPECT_TRUE(dialogs.messages.empty());
    QFile gespeichert(datei);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    const QByteArray bytes = gespeichert.readAll();
    // The file starts with the three-byte UTF-8 byte order mark, which mid(3) strips before
    // splitting.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList zeilen = QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The expected text is a header, then one line per score row in position order with the
    // picture-number field empty, such as "1;;Bild;V;ctT…".
    std::vector<QString> erwartet = {
        QStringLiteral("Reihenfolge;Bildnummer im Wettbewerb;Titel;Vorname;Nachname;Mitgliedsnummer")};
    for (const QString &zeile :
         column("SELECT CONCAT_WS(';', w.positionImDurchgang, '', b.titel, m.vorname, m.nachname, "
                "m.mitgliedsNummerKomplett) FROM Wertung w JOIN Bild b ON b.id = w.bild JOIN WettbewerbsTeilnahme t ON "
                "t.id = b.wettbewerbsTeilnahme JOIN Mitglied m ON m.id = t.mitglied WHERE w.durchgang = " + n(erste) +
                " ORDER BY w.positionImDurchgang"))
        erwartet.push_back(zeile);
    EXPECT_EQ(std::vector<QString>(zeilen.begin(), zeilen.end()), erwartet);
    ASSERT_EQ(erwartet.size(), 4u);
    EXPECT_TRUE(erwartet[1].startsWith(QStringLiteral("1;;Bild;V;ctT")));

    // A refusal is framed by the tab's sentences.
    dialogs.files.push_back(ordner.filePath(QStringLiteral("reihenfolge.txt")));
    // A .txt name is refused with one message box.
    speichern->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Dateiformat nicht unterstuetzt"));
    // Only the frame is compared: the opening with its two newlines and the closing sentences. The
    // reason in between is not checked.
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Fehler beim Export: \n\n")));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(
        QStringLiteral("\n\nDaher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den Fehler und versuchen "
                       "Sie es nochmals.")));
    EXPECT_TRUE(speichern->isEnabled());
}

TEST_F(RundenTest, JudgingIsRefusedForTotalsAndReopenedOnlyAfterTwoYes)
{
    runde("GESAMTWERTUNG", "ANGELEGT", "701", true);
    // A finished first round with one score row of 17 and two single scores, 8 and 9.
    const qlonglong beendet = runde("ERSTER_DURCHGANG", "BEENDET", "701", true);
    const qlonglong w1 = insert("INSERT INTO Wertung (durchgang, positionImDurchgang, bewertung) VALUES (" +
                                n(beendet) + ", 1, 17)");
    sql("INSERT INTO EinzelWertung (wertung, bewertung) VALUES (" + n(w1) + ", 8), (" + n(w1) + ", 9)");
    auto t = tab();
    DurchgangsListe *liste = t->getListe();
    auto waehle = [&](qlonglong art) {
        for (int i = 0; i < liste->getRowCount(); ++i)
            if (liste->getListenzeile(i)->getDurchgangArt() == art)
                liste->selectRow(i);
    };
    {
        waehle(code("DurchgangsArt", "GESAMTWERTUNG"));
        RecordingDialogs dialogs;
        // The slot is invoked by name, so the refusal for totals does not depend on the button's
        // state.
        QMetaObject::invokeMethod(t.get(), "oeffneWertungBeginnenDialog");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Wertung nicht moeglich"));
    }
    waehle(code("DurchgangsArt", "ERSTER_DURCHGANG"));
    // Gives one text per score row: the status name, the score or '-', and the number of single
    // scores that are not NULL. Before reopening it reads "BEENDET|17|2".
    const std::string stand = "SELECT CONCAT_WS('|', (SELECT name FROM CodeValue WHERE id = d.status), "
                              "COALESCE(w.bewertung, '-'), (SELECT COUNT(*) FROM EinzelWertung e WHERE e.wertung = w.id "
                              "AND e.bewertung IS NOT NULL)) FROM Durchgang d JOIN Wertung w ON w.durchgang = d.id "
                              "WHERE d.id = " + n(beendet);
    {
        RecordingDialogs dialogs;
        // Yes to the first question and No to the second: both boxes appear and nothing is reset.
        dialogs.answers = {QMessageBox::Yes, QMessageBox::No};
        findButton(t.get(), QStringLiteral("Wertung &beginnen\n bzw. fortsetzen"))->click();
        EXPECT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(column(stand), std::vector<QString>{QStringLiteral("BEENDET|17|2")});
    }
    RecordingDialogs dialogs;
    // Two Yes answers reopen the round; the third box, asking whether to start judging, is
    // cancelled.
    dialogs.answers = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Cancel};
    waehle(code("DurchgangsArt", "ERSTER_DURCHGANG"));
    findButton(t.get(), QStringLiteral("Wertung &beginnen\n bzw. fortsetzen"))->click();
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Mit der Jurierung beginnen?"));
    // After reopening, the status is WIRD_JURIERT, the score is cleared and no single score keeps
    // a value.
    EXPECT_EQ(column(stand), std::vector<QString>{QStringLiteral("WIRD_JURIERT|-|0")});
}
