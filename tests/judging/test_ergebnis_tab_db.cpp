// The results tab and the pictures behind a round or a ranking row.
#include "JudgingGuiTest.h"

#include "BildAnzeigeWidget.h"
#include "BildDaten.h"
#include "BilderCache.h"
#include "BilderWertungsDialog.h"
#include "Durchgang.h"
#include "ErgebnisListen.h"
#include "GuiTestSupport.h"
#include "WertungsListe.h"
#include "Wettbewerb.h"
#include "WettbewerbErgebnisWidget.h"
#include "ArchiveHelper.h"
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <mysql++.h>

namespace {

// The three texts of the status line: no results yet, an interim standing while the judging runs,
// and the final results once it is closed.
const QString kKeine = QStringLiteral("Es sind noch keine Ergebnisse verfuegbar.");
const QString kZwischenstand =
    QStringLiteral("Der Wettbewerb ist noch nicht abgeschlossen.  Daher ist unten lediglich ein auf Basis der bereits "
                   "durchgefuehrten Wertungen berechneter Zwischenstand dargestellt.");
const QString kAbgeschlossen = QStringLiteral("Der Wettbewerb ist abgeschlossen mit den untenstehenden Ergebnissen.");

// Each test starts with a club, a competition whose judging runs, one judging, one category for
// adults and youth with one finished first round, the competition object and a picture cache on
// the same context.
class ErgebnisTabTest : public JudgingGuiTest
{
protected:
    void SetUp() override
    {
        JudgingGuiTest::SetUp();
        // The context comes first because the competition object and the cache are built on it.
        ctx = openRoot();
        verein = neuerVerein(QStringLiteral("Fotoklub Ost"));
        wettbewerbId = neuerWettbewerb(verein, QStringLiteral("Klubmeisterschaft"), QString::fromStdString(marke()),
                                       code::wertungLaeuft, "'2000-01-01'");
        jurierung = neueJurierung(wettbewerbId);
        sparte = neueSparte(wettbewerbId, QStringLiteral("Farbe"), n(code::erwachseneUndJugend));
        runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::beendet);
        wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
        cache = std::make_unique<BilderCache>(ctx.get());
    }
    void TearDown() override
    {
        // The trigger that only one test creates is dropped here, so it is gone even when that
        // test stops early; the objects go in reverse order of creation, the context last.
        sql("DROP TRIGGER IF EXISTS mirol_test_ergebnis_fehler");
        cache.reset();
        wettbewerb.reset();
        ctx.reset();
        JudgingGuiTest::TearDown();
    }

    // A member of the club with judged pictures of the given totals (scored in the round).
    qlonglong teilnehmer(const char *vorname, std::vector<int> summen, bool jugend = false)
    {
        // Youth members get code 801 and a 2006 birth date, adults 802 and 1970; the tests find
        // youth in participant list 1 and adults in list 0.
        const qlonglong m = neuesMitglied(verein, QString::fromLatin1(vorname), QStringLiteral("Teil"),
                                          marke() + "-" + vorname, jugend ? "801" : "802",
                                          jugend ? "'2006-06-06'" : "'1970-01-01'");
        const qlonglong t = neueTeilnahme(m, wettbewerbId);
        for (int summe : summen) {
            // The counter runs across all calls within a test, so picture numbers and data marks
            // never repeat; each total is stored both as the picture's score and as its score in
            // the round.
            ++nummer;
            const qlonglong daten = neueBildDaten(QString::number(nummer),
                                                  QString::fromStdString(marke() + "-" + n(nummer)), jpeg(320, 240));
            const qlonglong b = neuesBild(t, sparte, QStringLiteral("%1 %2").arg(vorname).arg(summe), true, n(daten),
                                          n(summe));
            neueWertung(runde, b, n(nummer), n(summe));
        }
        return m;
    }

    std::unique_ptr<WettbewerbErgebnisWidget> tab(bool editierbar = true)
    {
        auto t = std::make_unique<WettbewerbErgebnisWidget>(ctx.get(), wettbewerb.get(), cache.get(), editierbar);
        t->resize(820, 420);
        return t;
    }

    // Compares the full text, mnemonic ampersand included, and returns null when no button
    // matches.
    static QPushButton *knopf(QWidget &widget, const QString &text)
    {
        for (QPushButton *button : widget.findChildren<QPushButton *>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    qlonglong ergebnisse()
    {
        // One row per ranked participant: the first test expects 3 for Anna, Bert and Jana.
        return count("SELECT COUNT(*) FROM TeilnehmerWertung WHERE wettbewerb = " + n(wettbewerbId));
    }

    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<BilderCache> cache;
    // Tests queue answers and file names here before a click and read the recorded message boxes
    // and file requests afterwards.
    RecordingDialogs boxen;
    qlonglong verein = 0, wettbewerbId = 0, jurierung = 0, sparte = 0, runde = 0;
    int nummer = 0;
};

} // namespace

TEST_F(ErgebnisTabTest, ComputedOnRequestShownRankedOnce)
{
    // Anna's 25 points are 7 + 9 + 9: only three of her four scores count, which puts her one
    // point ahead of Bert's 24.
    teilnehmer("Anna", {7, 9, 9, 4});
    teilnehmer("Bert", {8, 8, 8});
    teilnehmer("Jana", {10, 6}, true);
    auto t = tab();
    EXPECT_EQ(t->gibStatusZeile()->text(), kKeine);
    EXPECT_TRUE(knopf(*t, "&Berechne Ergebnisse")->isEnabled());
    EXPECT_TRUE(knopf(*t, "Ergebni&sse Speichern")->isEnabled());

    // No: nothing computed.
    boxen.answers.push_back(QMessageBox::No);
    knopf(*t, "&Berechne Ergebnisse")->click();
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Wirklich Ergebnisse berechnen?"));
    EXPECT_EQ(ergebnisse(), 0);

    // Two confirmed computations still leave three rows, so a second run replaces the results
    // instead of adding to them.
    for (int mal = 0; mal < 2; ++mal) {
        boxen.answers.push_back(QMessageBox::Yes);
        knopf(*t, "&Berechne Ergebnisse")->click();
    }
    EXPECT_EQ(ergebnisse(), 3);
    // The competition still runs, so the text is the interim one.
    EXPECT_EQ(t->gibStatusZeile()->text(), kZwischenstand);
    TeilnehmerWertungsListe *erwachsene = t->gibTeilnehmerListe(0);
    ASSERT_EQ(erwachsene->getRowCount(), 2);
    EXPECT_EQ(erwachsene->getListenzeile(0)->getMitgliedVorname(), QStringLiteral("Anna"));
    EXPECT_EQ(erwachsene->getListenzeile(0)->getWertungPunkte(), 25);
    EXPECT_EQ(erwachsene->getListenzeile(0)->getWertungRang(), 1);
    EXPECT_EQ(erwachsene->getListenzeile(1)->getWertungRang(), 2);
    // Jana is the only youth member and lands in the second participant list; all three belong to
    // one club, hence one club row.
    EXPECT_EQ(t->gibTeilnehmerListe(1)->getRowCount(), 1);
    EXPECT_EQ(t->gibVereinsListe(0)->getRowCount(), 1);
    t->show();
    saveScreenshot(t.get(), QStringLiteral("ergebnis_tab"));

    // A user who may not write the competition can still save the results.
    auto nurLesen = tab(false);
    EXPECT_FALSE(knopf(*nurLesen, "&Berechne Ergebnisse")->isEnabled());
    EXPECT_TRUE(knopf(*nurLesen, "Ergebni&sse Speichern")->isEnabled());
}

TEST_F(ErgebnisTabTest, StatusStepsRecomputeOnClosingAndAFailureKeepsTheOldResults)
{
    teilnehmer("Anna", {7, 9, 9});
    auto t = tab();
    t->statusWechselWeiter(); // still running: nothing
    EXPECT_EQ(ergebnisse(), 0);
    wettbewerb->setStatus(code::wertungAbgeschlossen);
    // Stepping on with the closed status computes the results and switches to the final text.
    t->statusWechselWeiter();
    EXPECT_EQ(ergebnisse(), 1);
    EXPECT_EQ(t->gibStatusZeile()->text(), kAbgeschlossen);
    wettbewerb->setStatus(code::wertungLaeuft);
    // Stepping back only changes the text; the computed row stays.
    t->statusWechselZurueck();
    EXPECT_EQ(t->gibStatusZeile()->text(), kZwischenstand);
    EXPECT_EQ(ergebnisse(), 1);

    // A failing write rolls the whole computation back: the old results stay, the box tells why.
    teilnehmer("Bert", {5});
    // The trigger makes every insert into VereinsWertung for this competition fail, and Bert's new
    // picture means a new run would change the rows.
    sql("CREATE TRIGGER mirol_test_ergebnis_fehler BEFORE INSERT ON VereinsWertung FOR EACH ROW BEGIN IF "
        "NEW.wettbewerb = " + n(wettbewerbId) + " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'erzwungen'; END IF; "
        "END");
    wettbewerb->setStatus(code::wertungAbgeschlossen);
    const std::size_t vorher = boxen.messages.size();
    t->statusWechselWeiter();
    ASSERT_EQ(boxen.messages.size(), vorher + 1);
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Interner Datenbankfehler"));
    // Still one row and no Bert in the list: the participant results were rolled back along with
    // the failing club results, and the tab kept showing the old ones.
    EXPECT_EQ(ergebnisse(), 1);
    EXPECT_EQ(t->gibTeilnehmerListe(0)->getRowCount(), 1);
}

TEST_F(ErgebnisTabTest, YouthResultsAloneShowNoInterimStanding)
{
    teilnehmer("Jana", {10, 6}, true);
    auto t = tab();
    boxen.answers.push_back(QMessageBox::Yes);
    knopf(*t, "&Berechne Ergebnisse")->click();
    EXPECT_EQ(t->gibTeilnehmerListe(1)->getRowCount(), 1);
    // With only a youth result the status line stays at the no-results text.
    EXPECT_EQ(t->gibStatusZeile()->text(), kKeine);
}

TEST_F(ErgebnisTabTest, PicturesOfARankingRowAndOfARound)
{
    teilnehmer("Anna", {7, 9});
    teilnehmer("Bert", {8});
    auto t = tab();
    boxen.answers.push_back(QMessageBox::Yes);
    knopf(*t, "&Berechne Ergebnisse")->click();
    TeilnehmerWertungsListe *liste = t->gibTeilnehmerListe(0);
    ASSERT_EQ(liste->getRowCount(), 2);
    // The double click is emitted directly; the dialog is still open when emit returns, so it is
    // found as the active modal widget.
    emit liste->getTableView()->doubleClicked(liste->getTableModel()->index(0, 1));
    auto *dialog = qobject_cast<BilderWertungsDialog *>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QPointer<BilderWertungsDialog> offen(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Wertungen"));
    // Anna's two pictures, one of them selected with its picture data loaded.
    EXPECT_EQ(dialog->gibListe()->getRowCount(), 2);
    EXPECT_TRUE(dialog->gibListe()->isOneRowSelected());
    EXPECT_TRUE(dialog->gibMiniAnsicht()->gibBildDaten() && dialog->gibMiniAnsicht()->gibBildDaten()->hasDaten());
    saveScreenshot(dialog, QStringLiteral("bilder_wertungen"));
    // Escape leaves the dialog alive; only the close button deletes it, which happens once the
    // deferred deletions are run.
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_FALSE(offen.isNull());
    knopf(*dialog, "S&chliessen")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen.isNull());

    // The round's dialog: every score row once; the same picture again comes from the cache, after
    // one short statement that finds its file unchanged.
    auto d = durchgangObjekt(ctx.get(), runde);
    auto *rundenDialog = new BilderWertungsDialog(nullptr, ctx.get(), d.get(), wettbewerb.get(), cache.get());
    QPointer<BilderWertungsDialog> rundeOffen(rundenDialog);
    // Three rows, one for each score row of the round: Anna's two and Bert's one.
    EXPECT_EQ(rundenDialog->gibListe()->getRowCount(), 3);
    const auto selects = [&] {
        // Com_select counts this session's SELECT statements on the server, so the difference
        // between two readings counts the statements run in between.
        mysqlpp::StoreQueryResult r = ctx->getConnection()->query("SHOW SESSION STATUS LIKE 'Com_select'").store();
        return qlonglong(r[0][1]);
    };
    rundenDialog->gibListe()->selectRow(1);
    rundenDialog->gibListe()->selectRow(2);
    const qlonglong nachErstem = selects();
    rundenDialog->gibListe()->selectRow(1);
    EXPECT_EQ(selects(), nachErstem + 1);
    // Each script step runs on the next modal dialog and rejects it; stepsRun shows that the
    // button really opened one.
    ModalScript einzeln({[](QDialog *einzelwertungen) { einzelwertungen->reject(); }});
    knopf(*rundenDialog, "&Einzelwertungen ansehen")->click();
    EXPECT_EQ(einzeln.stepsRun(), 1);
    ModalScript details({[](QDialog *bild) {
        EXPECT_EQ(bild->windowTitle(), QStringLiteral("Bild ansehen"));
        bild->reject();
    }});
    knopf(*rundenDialog, "Bilddetails &ansehen")->click();
    EXPECT_EQ(details.stepsRun(), 1);
    // Closing deletes the round's dialog as well, once the deferred deletions run.
    rundenDialog->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rundeOffen.isNull());
}

TEST_F(ErgebnisTabTest, TheResultsArchiveHoldsEveryListAndEachCategorysSingleScores)
{
    teilnehmer("Anna", {7, 9});
    // Two categories of one name, and one whose name loses its umlaut in the file name.
    const qlonglong zweiteFarbe = neueSparte(wettbewerbId, QStringLiteral("Farbe"), n(code::erwachseneUndJugend));
    neueSparte(wettbewerbId, QString::fromUtf8("Schwarzweiß"), n(code::erwachseneUndJugend));
    auto t = tab();
    boxen.answers.push_back(QMessageBox::Yes);
    knopf(*t, "&Berechne Ergebnisse")->click();
    // The statistics are deleted so that the save below must rebuild them.
    sql("DELETE FROM StatistikData WHERE wettbewerb = " + n(wettbewerbId));

    // Cancelled: nothing written, the statistics rebuilt all the same.
    knopf(*t, "Ergebni&sse Speichern")->click();
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Daten nicht gespeichert"));
    EXPECT_EQ(boxen.fileRequests.back().filter, QStringLiteral("ZIP-Archive *.zip"));
    // Four rows plus fourteen for each of the three categories.
    EXPECT_EQ(count("SELECT COUNT(*) FROM StatistikData WHERE wettbewerb = " + n(wettbewerbId)), 4 + 14 * 3);

    QTemporaryDir ordner;
    // The queued path answers the next file request.
    boxen.files.push_back(ordner.filePath(QStringLiteral("ergebnisse.zip")));
    knopf(*t, "Ergebni&sse Speichern")->click();
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Speicherung erfolgreich beendet"));
    EXPECT_TRUE(boxen.messages.back().text.startsWith(QStringLiteral("Die Daten wurden erfolgreich gespeichert.  Dauer: ")));

    QDir inhalt(ordner.filePath(QStringLiteral("inhalt")));
    ASSERT_TRUE(QDir().mkpath(inhalt.path()));
    // The archive is unpacked into a subfolder so the listing below holds only its files.
    ArchiveHelper::extractArchive(ctx.get(), inhalt, ordner.filePath(QStringLiteral("ergebnisse.zip")),
                                  ArchiveHelper::unpackBounds(ctx.get(), inhalt));
    const QString d = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // Every file name carries today's date; the umlaut becomes "ss", and only the two categories
    // named Farbe get their id appended.
    QStringList erwartet{d + "_Adressen.csv", "statistik.csv", "E_" + d + "_Schwarzweiss.csv",
                         "J_" + d + "_Schwarzweiss.csv"};
    // Eight lists, each in an E and a J form.
    for (const char *liste : {"_E_T", "_E_TK", "_E_V", "_E_VK", "_J_T", "_J_TK", "_J_V", "_J_VK"})
        erwartet << d + QString::fromLatin1(liste) + ".csv";
    for (qlonglong id : {sparte, zweiteFarbe})
        for (const char *klasse : {"E_", "J_"})
            erwartet << QString::fromLatin1(klasse) + d + "_Farbe_" + QString::number(id) + ".csv";
    erwartet.sort();
    EXPECT_EQ(inhalt.entryList(QDir::Files, QDir::Name), erwartet);
    QFile teilnehmerListe(inhalt.filePath(d + "_E_T.csv"));
    ASSERT_TRUE(teilnehmerListe.open(QIODevice::ReadOnly));
    EXPECT_TRUE(teilnehmerListe.readAll().contains("Anna"));
}
