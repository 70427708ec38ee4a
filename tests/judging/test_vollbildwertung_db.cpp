// Live judging through the real dialog: keypad scores by a fake manager, totals, confirmation,
// the end of a round, interruption, the manual editor and the grabbed pads.
#include "JudgingGuiTest.h"

#include "BildAnzeigeWidget.h"
#include "BildDaten.h"
#include "BilderCache.h"
#include "Durchgang.h"
#include "EinzelwertungsAnzeigeJoinModel.h"
#include "EinzelwertungsListe.h"
#include "FakeKeyboardManager.h"
#include "GuiTestSupport.h"
#include "InputFields.h"
#include "Session.h"
#include "VollbildWertungsDialog.h"
#include "Wertung.h"
#include "WertungsHelper.h"
#include "Wettbewerb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {

// dA, dB and dC are bound in SetUp to the three jurors in that order. dX is bound to no juror, so
// its presses reach no score row.
constexpr qlonglong dA = 9001, dB = 9002, dC = 9003, dX = 9099;

// Each test builds a club, a competition in state wertungLaeuft, one jurierung and one category
// with three jurors, each on a pad. It then makes a round with runde, opens the dialog with
// oeffne, sends pad presses through the fake manager and reads results back through the root
// connection.
class VollbildWertungTest : public JudgingGuiTest
{
protected:
    void SetUp() override
    {
        JudgingGuiTest::SetUp();
        ctx = openRoot();
        verein = neuerVerein(QStringLiteral("Fotoklub Sued"));
        wettbewerbId = neuerWettbewerb(verein, QStringLiteral("Landesfotopreis"), QString::fromStdString(marke()),
                                       code::wertungLaeuft);
        jurierung = neueJurierung(wettbewerbId);
        sparte = neueSparte(wettbewerbId, QStringLiteral("Farbe"));
        wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
        const char *namen[] = {"Anton", "Berta", "Carl"};
        const qlonglong geraete[] = {dA, dB, dC};
        for (int i = 0; i < 3; ++i) {
            // The suffix "-j" plus the index keeps the three jurors' member keys apart from each
            // other and from the "-m" pictures' members.
            juroren[i] = neuerJuror(wettbewerbId, neuesMitglied(verein, QString::fromLatin1(namen[i]),
                                                                QStringLiteral("Juror"), marke() + "-j" + n(i)));
            // Juror i gets geraete[i], so dA scores for juroren[0]. einzelwertungen lists scores
            // in the same order, for example "7 8 9 " for presses of 7, 8 and 9 from dA, dB and
            // dC.
            ctx->assignKeyboard(juroren[i], geraete[i]);
        }
        // The dialog reads pictures through this cache, and tests wait on its read-ahead with
        // warteAufVorbereitung.
        cache = std::make_unique<BilderCache>(ctx.get());
    }
    void TearDown() override
    {
        // This is dropped here too, so a test that fails while the trigger exists leaves no
        // failing updates on Bild for later tests.
        sql("DROP TRIGGER IF EXISTS mirol_test_bild_fehler");
        // dialog is a QPointer and is null once the dialog has deleted itself (end of round,
        // interruption), so it is deleted only if still alive, and before the cache and context it
        // was built on.
        if (dialog)
            delete dialog.data();
        // Reverse order of building: cache and wettbewerb were made on ctx.
        cache.reset();
        wettbewerb.reset();
        ctx.reset();
        JudgingGuiTest::TearDown();
    }

    // A started round of n pictures (pictures with data, titles "Bild 1" ...), its order 1..n.
    qlonglong runde(int anzahl, const std::string &minMax = "NULL")
    {
        // Given a minimum, the round also gets 10 as its other bound; with "NULL" both stay null.
        // runde(1, "3") thus gives 3..10, so a press of 2 is dropped and 10 is stored.
        const qlonglong d = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt, "701",
                                           "NULL", "NULL", "NULL", minMax, minMax == "NULL" ? "NULL" : "10");
        for (int i = 0; i < anzahl; ++i) {
            const qlonglong m = neuesMitglied(verein, QStringLiteral("M%1").arg(i), QStringLiteral("Mitglied"),
                                              marke() + "-m" + n(i));
            // Picture data number i+1 holds either a generated 1200 x 800 JPEG or eigeneBilder
            // taken in turn; with one entry, every picture gets the same file.
            const qlonglong daten = neueBildDaten(QString::number(i + 1), QString::fromStdString(marke() + "-" + n(i + 1)),
                                                  eigeneBilder.empty() ? testbild(1200, 800, i)
                                                                       : eigeneBilder[i % eigeneBilder.size()]);
            bilder.push_back(neuesBild(neueTeilnahme(m, wettbewerbId), sparte, QStringLiteral("Bild %1").arg(i + 1),
                                       true, n(daten)));
            // The order argument is i+1, giving the sequence 1..n that the counter text "Aktuelles
            // Bild: k von n" follows.
            neueWertung(d, bilder.back(), n(i + 1));
        }
        auto objekt = durchgangObjekt(ctx.get(), d);
        // The round is started before the dialog ever sees it, so oeffne works on a round that
        // starteDurchgang has run on.
        WertungsHelper::starteDurchgang(ctx.get(), wettbewerb.get(), objekt.get());
        return d;
    }

    void oeffne(qlonglong d)
    {
        auto objekt = durchgangObjekt(ctx.get(), d);
        dialog = new VollbildWertungsDialog(ctx.get(), nullptr, cache.get(), nullptr, objekt.get(), &tastaturen);
        ::testing::internal::CaptureStdout();
        dialog->setup();
        ::testing::internal::GetCapturedStdout();
        // Work that setup posts runs here, before the first assertion.
        QApplication::processEvents();
    }

    void druecke(qlonglong device, int number)
    {
        ::testing::internal::CaptureStdout();
        tastaturen.press(device, number);
        ::testing::internal::GetCapturedStdout();
    }

    void taste(Qt::Key key)
    {
        QTest::keyClick(dialog.data(), key);
        // A key that makes the dialog delete itself later is carried out here, so dialog.isNull()
        // is true right after taste returns.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Bewertung of each juror's single score of the picture shown ("-" for none).
    std::string einzelwertungen()
    {
        std::string result;
        for (qlonglong juror : juroren) {
            // A score row with no score gives "-"; no row at all gives "?".
            const std::vector<QString> werte =
                column("SELECT IFNULL(bewertung, '-') FROM EinzelWertung WHERE juror = " + n(juror) + " AND wertung = "
                       + n(dialog->gibGezeigteWertung()->getId()));
            result += werte.empty() ? "?" : werte.front().toStdString();
            result += " ";
        }
        return result;
    }

    std::string summen(qlonglong wertung)
    {
        // Gives the Wertung total and the picture's total as "w/b". For scores 7, 8 and 9 it is
        // "24/24"; while any juror is missing it is "-/-".
        return column("SELECT CONCAT(IFNULL(w.bewertung, '-'), '/', IFNULL(b.bewertung, '-')) FROM Wertung w JOIN Bild "
                      "b ON b.id = w.bild WHERE w.id = " + n(wertung)).front().toStdString();
    }

    std::vector<QString> ereignisse(qlonglong seit)
    {
        // Only lines after id seit and from this context's session, in order of writing.
        return column("SELECT text FROM EventLog WHERE id > " + n(seit) + " AND session = " + n(sessionId(ctx.get()))
                      + " ORDER BY id");
    }

    static QByteArray testbild(int breite, int hoehe, int nummer)
    {
        const Qt::GlobalColor farben[] = {Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow, Qt::darkBlue};
        // Colours repeat every four pictures: picture index 4 gets the same colour as index 0.
        return jpeg(breite, hoehe, farben[nummer % 4]);
    }

    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<BilderCache> cache;
    FakeKeyboardManager tastaturen;
    QPointer<VollbildWertungsDialog> dialog;
    // Records each message box the code shows and answers questions from answers, which a test
    // fills before the key that asks.
    RecordingDialogs boxen;
    qlonglong verein = 0, wettbewerbId = 0, jurierung = 0, sparte = 0;
    qlonglong juroren[3] = {};
    // Picture ids of every round made in the test, in order of creation; bilder.front() is the
    // first round's first picture.
    std::vector<qlonglong> bilder;
    // The files of the next round's pictures, in turn (else pictures of 1200 x 800).
    std::vector<QByteArray> eigeneBilder;
};

} // namespace

TEST_F(VollbildWertungTest, KeypadScoresMakeTheTotalOfPictureAndScoreRow)
{
    const qlonglong d = runde(3);
    oeffne(d);
    ASSERT_TRUE(dialog->gibGezeigteWertung());
    const qlonglong w = dialog->gibGezeigteWertung()->getId();
    EXPECT_EQ(dialog->gibTitelFeld()->text(), QStringLiteral("Bild 1"));
    EXPECT_EQ(dialog->gibBildnummerFeld()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog->gibBildZaehlerFeld()->text(), QStringLiteral("Aktuelles Bild: 1 von 3"));

    druecke(dA, 7);
    druecke(dB, 8);
    // Two of three scores: neither the Wertung nor the picture has a total yet.
    EXPECT_EQ(summen(w), "-/-");
    druecke(dC, 9);
    EXPECT_EQ(einzelwertungen(), "7 8 9 ");
    // 7 + 8 + 9 = 24, written to both rows once the third score arrives.
    EXPECT_EQ(summen(w), "24/24");
    EXPECT_EQ(dialog->gibGesamtwertungFeld()->text(), QStringLiteral("24"));
    druecke(dA, 9);
    // A new press replaces juror A's score: 9 + 8 + 9 = 26.
    EXPECT_EQ(summen(w), "26/26");

    // Out of range, or a pad of nobody: no row changes, one log line.
    const qlonglong letzte = count("SELECT IFNULL(MAX(id), 0) FROM EventLog");
    druecke(dA, 11);
    druecke(dX, 5);
    EXPECT_EQ(einzelwertungen(), "9 8 9 ");
    EXPECT_EQ(summen(w), "26/26");
    EXPECT_EQ(ereignisse(letzte), (std::vector<QString>{
                                      "Aufruf von Numeric Key Pressed mit number 11 fuer Device " + QString::number(dA),
                                      "Aufruf von Numeric Key Pressed mit number 5 fuer Device " + QString::number(dX)}));
    saveScreenshot(dialog, QStringLiteral("vollbild_wertung"));
}

// Camera originals of 36 and 100 megapixels, stored already: each is shown, decoded to the screen.
// The next one is read and decoded while the jurors score.
TEST_F(VollbildWertungTest, CameraOriginalsAreShownWhileJudging)
{
    // 7360 x 4912 is about 36.2 million pixels, and 11648 x 8736 is about 101.8 million.
    eigeneBilder = {kamerabild({7360, 4912}), kamerabild({11648, 8736})};
    oeffne(runde(2));
    for (int bild = 1; bild <= 2; ++bild) {
        SCOPED_TRACE(bild);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->gibTitelFeld()->text(), QStringLiteral("Bild %1").arg(bild));
        EXPECT_TRUE(zeigtKamerabild(dialog));
        if (bild == 1)
            saveScreenshot(dialog, QStringLiteral("vollbild_wertung_kamerabild"));
        druecke(dA, 5);
        druecke(dB, 5);
        druecke(dC, 5);
        // Waits for the read-ahead of the next picture to finish before confirming, so the next
        // display comes after it rather than during it.
        cache->warteAufVorbereitung();
        taste(Qt::Key_Return);
    }
}

// The next picture is read ahead while the jurors score the one shown; meanwhile another user
// replaces its file by one of the same length, or deletes it. The projector shows what is stored
// when the picture comes up, and the cache holds that for the window's other tabs.
TEST_F(VollbildWertungTest, APictureReplacedWhileTheOneBeforeIsScoredIsShownAsStored)
{
    // Both files have the same length, so the swap cannot be seen by size. eigeneBilder holds only
    // the green one, so all three pictures start green.
    const auto [gruen, rot] = gleichLang(1200, 800, Qt::darkGreen, Qt::darkRed);
    eigeneBilder = {gruen};
    oeffne(runde(3));
    const auto datenVon = [&](int bild) {
        // Maps a 0-based picture index to its bildDaten id; the index is bilder's, which here
        // holds only this round.
        return qlonglong(count("SELECT bildDaten FROM Bild WHERE id = " + n(bilder[std::size_t(bild)])));
    };
    const auto mitte = [&] {
        const QImage schirm = dialog->grab().toImage();
        // Samples the grabbed dialog at its horizontal centre, a third of the way down.
        return schirm.pixel(schirm.width() / 2, schirm.height() / 3);
    };
    const auto alleWerten = [&] {
        druecke(dA, 5);
        druecke(dB, 5);
        druecke(dC, 5);
        cache->warteAufVorbereitung();
    };
    ASSERT_TRUE(dialog);
    EXPECT_GT(qGreen(mitte()), 2 * qRed(mitte()));

    alleWerten();
    // Picture 2's file turns red only after its read-ahead finished, so red on screen must come
    // from reading again when it is shown.
    ersetzeDatei(datenVon(1), rot);
    taste(Qt::Key_Return);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->gibTitelFeld()->text(), QStringLiteral("Bild 2"));
    EXPECT_GT(qRed(mitte()), 2 * qGreen(mitte()));
    EXPECT_EQ(cache->gibBildDaten(datenVon(1))->getDaten(), rot);
    saveScreenshot(dialog, QStringLiteral("vollbild_wertung_ersetzt"));

    alleWerten();
    // Picture 3's file is emptied after its read-ahead, so the dark screen below shows the green
    // bytes read earlier are not used.
    ersetzeDatei(datenVon(2), QByteArray());
    taste(Qt::Key_Return);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->gibTitelFeld()->text(), QStringLiteral("Bild 3"));
    ASSERT_TRUE(dialog->gibBildDaten());
    EXPECT_FALSE(dialog->gibBildDaten()->hasDaten());
    // Nothing of the file read ahead on the screen.
    EXPECT_LT(qGray(mitte()), 40);
    EXPECT_FALSE(cache->gibBildDaten(datenVon(2))->hasDaten());
}

TEST_F(VollbildWertungTest, BoundsOfTheRoundAndTheJudgingKeys)
{
    const qlonglong d = runde(1, "3");
    oeffne(d);
    druecke(dA, 2);
    // 2 is below the minimum of 3 and was dropped; 10 is the upper bound and is stored.
    druecke(dA, 10);
    EXPECT_EQ(einzelwertungen(), "10 - - ");
    druecke(dA, 3);
    EXPECT_EQ(einzelwertungen(), "3 - - ");
    // A keypad's digits and arrows reach the dialog too: they never score.
    ::testing::internal::CaptureStdout();
    // A key event of Qt::Key_7 (code 55) goes to the dialog's own handler, which only prints that
    // it ignores it.
    QTest::keyClick(dialog.data(), Qt::Key_7);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Ignoring key 55\n");
    EXPECT_EQ(einzelwertungen(), "3 - - ");
    // Escape keeps the dialog and shows the panel; V hides it for good, Z shows it.
    taste(Qt::Key_V);
    EXPECT_FALSE(dialog->gibKontrollWidget()->isVisible());
    EXPECT_TRUE(dialog->istWeitgehendVerborgen());
    taste(Qt::Key_Escape);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->gibKontrollWidget()->isVisible());
    EXPECT_TRUE(dialog->istWeitgehendVerborgen());
    taste(Qt::Key_Z);
    EXPECT_FALSE(dialog->istWeitgehendVerborgen());
}

TEST_F(VollbildWertungTest, ConfirmingLeadsThroughTheRoundToItsEnd)
{
    const qlonglong d = runde(3);
    oeffne(d);
    druecke(dA, 5);
    // With only one of three scores, N gives an information box and stays on the picture.
    taste(Qt::Key_N);
    ASSERT_EQ(boxen.messages.size(), 1u);
    EXPECT_EQ(boxen.messages[0].title, QStringLiteral("Wertung nicht vollstaendig"));
    EXPECT_EQ(boxen.messages[0].kind, MessageRequest::Information);
    druecke(dB, 5);
    druecke(dC, 5);
    taste(Qt::Key_Return);
    EXPECT_EQ(dialog->gibBildZaehlerFeld()->text(), QStringLiteral("Aktuelles Bild: 2 von 3"));
    EXPECT_EQ(dialog->gibTitelFeld()->text(), QStringLiteral("Bild 2"));
    const qlonglong zweite = dialog->gibGezeigteWertung()->getId();
    // The round row's aktuelleWertung follows the picture shown.
    EXPECT_EQ(count("SELECT aktuelleWertung FROM Durchgang WHERE id = " + n(d)), zweite);

    // Back to the first picture and confirmed again: on to the first open one after it.
    taste(Qt::Key_Left); // ignored
    // The slot is called directly, because the Left key does nothing.
    QMetaObject::invokeMethod(dialog.data(), "zurueck");
    EXPECT_EQ(dialog->gibTitelFeld()->text(), QStringLiteral("Bild 1"));
    QMetaObject::invokeMethod(dialog.data(), "zurueck");
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Kein vorheriges Bild vorhanden"));
    // Picture 1 is already scored, so confirming it jumps to the first open picture after it,
    // picture 2, not to the one after picture 1 in general.
    taste(Qt::Key_Return);
    EXPECT_EQ(dialog->gibGezeigteWertung()->getId(), zweite);

    for (int bild = 2; bild <= 3; ++bild) {
        // 6 + 7 + 8 = 21 for pictures 2 and 3; confirming the last ends the round.
        druecke(dA, 6);
        druecke(dB, 7);
        druecke(dC, 8);
        taste(Qt::Key_Return);
    }
    ASSERT_FALSE(boxen.messages.empty());
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Wertung abgeschlossen"));
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(d)), code::beendet);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Durchgang WHERE aktuelleWertung IS NULL AND id = " + n(d)), 1);
    // Two rows with 21: picture 1 holds 15 from the three 5s.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Wertung WHERE bewertung = 21 AND durchgang = " + n(d)), 2);
}

TEST_F(VollbildWertungTest, InterruptedRoundsResumeOnTheSamePicture)
{
    const qlonglong d = runde(2);
    oeffne(d);
    druecke(dA, 4);
    druecke(dB, 4);
    druecke(dC, 4);
    taste(Qt::Key_Return);
    // The first U is answered No, so the dialog stays; the second is answered Yes, and the round
    // is left as wirdJuriert.
    boxen.answers.push_back(QMessageBox::No);
    taste(Qt::Key_U);
    ASSERT_TRUE(dialog);
    boxen.answers.push_back(QMessageBox::Yes);
    taste(Qt::Key_U);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(d)), code::wirdJuriert);

    oeffne(d);
    // Reopening resumes on picture 2, the one shown when the round was interrupted.
    EXPECT_EQ(dialog->gibTitelFeld()->text(), QStringLiteral("Bild 2"));
    EXPECT_EQ(dialog->gibBildZaehlerFeld()->text(), QStringLiteral("Aktuelles Bild: 2 von 2"));
}

TEST_F(VollbildWertungTest, InterruptingWithNothingShownEndsOnlyAFullyScoredRound)
{
    // No score row at all: the dialog just closes.
    const qlonglong leer = runde(0);
    oeffne(leer);
    EXPECT_FALSE(dialog->gibGezeigteWertung());
    // No answer is queued, and none is needed: with nothing shown, U closes without a question.
    taste(Qt::Key_U);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(leer)), code::wirdJuriert);

    // Every picture with its total: the round ends without a question.
    const qlonglong fertig = runde(1);
    // Every total is set directly, so no picture is open and the dialog shows none.
    sql("UPDATE Wertung SET bewertung = 12 WHERE durchgang = " + n(fertig));
    oeffne(fertig);
    EXPECT_FALSE(dialog->gibGezeigteWertung());
    const std::size_t boxenVorher = boxen.messages.size();
    taste(Qt::Key_U);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(boxen.messages.size(), boxenVorher);
    EXPECT_EQ(count("SELECT status FROM Durchgang WHERE id = " + n(fertig)), code::beendet);
}

TEST_F(VollbildWertungTest, AScoreDuringTheManualEditorCountsAfterItCloses)
{
    const qlonglong d = runde(1);
    oeffne(d);
    // Juror C scores before the editor opens.
    druecke(dC, 6);
    // Juror A's row is edited by hand; the walk then goes on down the list.
    const std::vector<EinzelwertungsAnzeigeJoinModel *> zeilen = dialog->gibEinzelwertungsListe()->getListenzeilen();
    const auto a = std::find_if(zeilen.begin(), zeilen.end(),
                                [&](EinzelwertungsAnzeigeJoinModel *z) { return z->getJuriertBeiId() == juroren[0]; });
    ASSERT_NE(a, zeilen.end());
    dialog->gibEinzelwertungsListe()->selectRow(int(a - zeilen.begin()));
    // ModalScript handles the modal dialogs in turn: first the editor of juror A's row, then the
    // next one of the walk, which is rejected.
    ModalScript editor({[&](QDialog *eingabe) {
                            // Juror B's pad while the editor is open: held back.
                            druecke(dB, 8);
                            // B's press is held while the editor is open and is not stored yet.
                            EXPECT_EQ(einzelwertungen(), "- - 6 ");
                            auto *feld = eingabe->findChild<IntLineEdit *>();
                            ASSERT_TRUE(feld);
                            feld->setText(QStringLiteral("5"));
                            QMetaObject::invokeMethod(eingabe, "schliessenUndSpeichern");
                        },
                        [&](QDialog *weiter) { weiter->reject(); }});
    // B opens the editor for the selected row.
    taste(Qt::Key_B);
    EXPECT_EQ(einzelwertungen(), "5 8 6 ");
    // 5 from the editor, B's held 8 and C's 6 make 19.
    EXPECT_EQ(summen(dialog->gibGezeigteWertung()->getId()), "19/19");
}

TEST_F(VollbildWertungTest, ThePadsOfTheRoundsJurorsAreGrabbedWhileItIsOpen)
{
    const qlonglong andereSparte = neueSparte(wettbewerbId, QStringLiteral("Natur"));
    // A fourth juror, judging only another category and bound to pad 9004, must not be grabbed.
    const qlonglong fremd = neuerJuror(wettbewerbId, neuesMitglied(verein, "Dora", "Fremd", marke() + "-f"), "0");
    neueSpartenJurierung(fremd, andereSparte);
    ctx->assignKeyboard(fremd, 9004);
    const qlonglong d = runde(1);
    oeffne(d);
    EXPECT_EQ(tastaturen.grabbed, (QSet<qlonglong>{dA, dB, dC}));
    boxen.answers.push_back(QMessageBox::Yes);
    taste(Qt::Key_U);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(tastaturen.grabbed.isEmpty());
    // Exactly one release, of exactly the three pads grabbed.
    ASSERT_EQ(tastaturen.releaseCalls.size(), 1);
    EXPECT_EQ(tastaturen.releaseCalls[0], (QSet<qlonglong>{dA, dB, dC}));
}

TEST_F(VollbildWertungTest, ARoundWhoseCategoryHasNoJurorIsRefused)
{
    const qlonglong leereSparte = neueSparte(wettbewerbId, QStringLiteral("Ohne Juroren"));
    // With alleSparten false and no category row of their own, none of the three jurors judges the
    // new category.
    for (qlonglong juror : juroren)
        sql("UPDATE JuriertBei SET alleSparten = FALSE WHERE id = " + n(juror));
    const qlonglong d =
        neuerDurchgang(jurierung, leereSparte, code::nein, code::ersterDurchgang, code::wirdJuriert);
    oeffne(d);
    ASSERT_FALSE(boxen.messages.empty());
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Keine Juroren"));
    EXPECT_EQ(boxen.messages.back().text, QStringLiteral("Dem Durchgang sind keine Juroren zugeordnet."));
    QApplication::processEvents();
    // The refused dialog deletes itself later; posted events and deferred deletes are run so
    // dialog becomes null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    // Refused before any pad is taken.
    EXPECT_TRUE(tastaturen.grabCalls.isEmpty());
}

TEST_F(VollbildWertungTest, ADatabaseErrorWhileScoringWritesNothingAndTheDialogGoesOn)
{
    const qlonglong d = runde(1);
    oeffne(d);
    const qlonglong w = dialog->gibGezeigteWertung()->getId();
    druecke(dA, 5);
    druecke(dB, 6);
    // The picture's total cannot be written: the third juror's score goes with it.
    sql("CREATE TRIGGER mirol_test_bild_fehler BEFORE UPDATE ON Bild FOR EACH ROW BEGIN IF NEW.id = " +
        n(bilder.front()) + " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'erzwungen'; END IF; END");
    druecke(dC, 7);
    sql("DROP TRIGGER mirol_test_bild_fehler");
    ASSERT_FALSE(boxen.messages.empty());
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Interner Datenbankfehler"));
    EXPECT_EQ(einzelwertungen(), "5 6 - ");
    EXPECT_EQ(summen(w), "-/-");
    // The total field stays empty, matching the rows that were not written.
    EXPECT_TRUE(dialog->gibGesamtwertungFeld()->text().isEmpty());
    // The list shows what is stored: confirming now finds the picture incomplete.
    taste(Qt::Key_N);
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Wertung nicht vollstaendig"));
    EXPECT_EQ(summen(w), "-/-");
    ASSERT_TRUE(dialog);
    druecke(dC, 7);
    EXPECT_EQ(einzelwertungen(), "5 6 7 ");
    // With the trigger gone, C's 7 is stored and 5 + 6 + 7 = 18 goes into both rows.
    EXPECT_EQ(summen(w), "18/18");
}
