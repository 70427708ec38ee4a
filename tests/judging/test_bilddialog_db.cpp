// The picture dialog: number proposal, file intake and checks, late entries, saving, rotation,
// export and the entry points.
#include "JudgingGuiTest.h"

#include "Bild.h"
#include "BildAnzeigeWidget.h"
#include "BildBearbeitenDialog.h"
#include "BildController.h"
#include "BildDatei.h"
#include "BildDaten.h"
#include "BilderCache.h"
#include "GuiTestSupport.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliederSucheDialog.h"
#include "Mitgliederliste.h"
#include "Mitgliedersuche.h"
#include "Wettbewerb.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <streambuf>

namespace {

// Fixture: each test starts with a root session, a club, a competition in state
// code::bilderannahme with one judging and one category "Farbe", and one member who takes part in
// it; every file choice and message box goes through the recording handler boxen, and picture
// files are written into a temporary folder.
class BildDialogTest : public JudgingGuiTest
{
protected:
    void SetUp() override
    {
        JudgingGuiTest::SetUp();
        ctx = openRoot();
        verein = neuerVerein(QStringLiteral("Fotoklub West"));
        wettbewerbId = neuerWettbewerb(verein, QStringLiteral("Herbstsalon"), QStringLiteral("2011"), code::bilderannahme);
        jurierung = neueJurierung(wettbewerbId);
        sparte = neueSparte(wettbewerbId, QStringLiteral("Farbe"));
        wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
        // The cache keeps ctx.get(), so whenever the session is replaced the cache has to be
        // rebuilt with it, as meldeNeuAn does.
        cache = std::make_unique<BilderCache>(ctx.get());
        // The member number is marke() with "-b" appended; the other members in these tests use
        // "-x", "-j<i>" and "-f<i>", so their numbers never clash with this one.
        mitglied = neuesMitglied(verein, QStringLiteral("Berta"), QStringLiteral("Bild"), marke() + "-b");
        teilnahme = neueTeilnahme(mitglied, wettbewerbId);
        // The folder must exist before datei() writes any picture file into it.
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override
    {
        // The packet is restored only if a test changed it; paketVorher stays 0 otherwise.
        if (paketVorher != 0)
            sql("SET GLOBAL max_allowed_packet = " + n(paketVorher));
        // Removes picture data in the 2011- number series that no picture refers to, such as the
        // blocking "2011-1" record; data still referenced by a Bild is kept.
        sql("DELETE FROM BildDaten WHERE nummer LIKE '2011-%' AND id NOT IN (SELECT bildDaten FROM Bild WHERE "
            "bildDaten IS NOT NULL)");
        // The cache and the competition object point into the session, so both are released before
        // the context they use.
        cache.reset();
        wettbewerb.reset();
        ctx.reset();
        JudgingGuiTest::TearDown();
    }

    // A new session, which takes the server's settings as they are now (max_allowed_packet).
    void meldeNeuAn()
    {
        // Both objects were built on the old session's raw pointer, so they are dropped before ctx
        // is replaced.
        cache.reset();
        wettbewerb.reset();
        ctx = openRoot();
        // The competition is read again from the database, so limits set earlier on the old object
        // in memory are gone and must be set again.
        wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
        cache = std::make_unique<BilderCache>(ctx.get());
    }

    // The server's packet for the sessions made from now on (put back at tear-down), a new session,
    // and a competition that takes pictures of any size.
    void meldeNeuAnMitPaket(qlonglong paket)
    {
        // Read only on the first change: in a later case the global already holds a test value,
        // and reading it then would restore that value instead of the server's own.
        if (paketVorher == 0)
            paketVorher = count("SELECT @@GLOBAL.max_allowed_packet");
        // SET GLOBAL applies only to connections opened afterwards, which is why a new session is
        // opened at once.
        sql("SET GLOBAL max_allowed_packet = " + n(paket));
        meldeNeuAn();
        // The limits are cleared on the freshly loaded object, so in these cases only the packet
        // can refuse a picture.
        wettbewerb->setMaxBildBreiteNull();
        wettbewerb->setMaxBildHoeheNull();
        wettbewerb->setMaxDateigroesseNull();
    }

    // Writes the bytes into the temporary folder under the given name and returns the full path;
    // an empty QByteArray gives an empty file, which the "leer.jpg" case depends on.
    QString datei(const QString &name, const QByteArray &inhalt)
    {
        QFile f(ordner.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return f.fileName();
    }

    // A dialog in mode NEU with no existing picture; it is shown because later checks use
    // isVisible() and take screenshots of it.
    std::unique_ptr<BildBearbeitenDialog> neu()
    {
        auto dialog = std::make_unique<BildBearbeitenDialog>(nullptr, NEU, ctx.get(), wettbewerb.get(), nullptr,
                                                             cache.get());
        dialog->show();
        return dialog;
    }

    // The dialog takes a file chosen in the file dialog.
    void waehle(BildBearbeitenDialog &dialog, const QString &pfad)
    {
        // Queued in the recording handler first: waehleBild asks the handler for a file and gets
        // this path as its answer.
        boxen.files.push_back(pfad);
        QMetaObject::invokeMethod(&dialog, "waehleBild");
    }

    void sparteWaehlen(BildBearbeitenDialog &dialog)
    {
        // ModalScript acts on the next modal dialog, so it has to be set up before waehleSparte
        // opens the category picker; its step closes the picker through
        // schliessenUndSparteAuswaehlen.
        ModalScript auswahl({[](QDialog *d) { QMetaObject::invokeMethod(d, "schliessenUndSparteAuswaehlen"); }});
        QMetaObject::invokeMethod(&dialog, "waehleSparte");
    }

    // The submitter chosen in the real member picker, which offers the participants only.
    void einreicher(BildBearbeitenDialog &dialog)
    {
        // Both values are captured by copy because the step runs later, inside the picker's modal
        // loop.
        const qlonglong gesucht = mitglied;
        // The picker must list exactly the competition's participants, so its row count has to
        // equal this count, for example 1 when only the fixture's member takes part.
        const qlonglong teilnehmer = count("SELECT COUNT(*) FROM WettbewerbsTeilnahme WHERE wettbewerb = " + n(wettbewerbId));
        ModalScript picker({[gesucht, teilnehmer](QDialog *d) {
            auto *auswahl = static_cast<MitgliederSucheDialog *>(d);
            // The search runs first so the list is filled before its rows are counted and
            // selected.
            auswahl->getMitgliedersuche()->suche();
            Mitgliederliste *liste = auswahl->getMitgliederliste();
            EXPECT_EQ(liste->getRowCount(), teilnehmer);
            // Selects the row with the wanted member's id; if that member is not listed, no row is
            // selected.
            for (int i = 0; i < liste->getRowCount(); ++i)
                if (liste->getListenzeile(i)->getId() == gesucht)
                    liste->selectRow(i);
            QMetaObject::invokeMethod(auswahl, "schliesseUndWaehleMitglied");
        }});
        // The click opens the picker modally, and the script above takes over from there.
        knopf(dialog, "&Einreicher auswaehlen")->click();
    }

    // A valid PNG built in memory; it lets the tests check that a file named .jpg is judged by its
    // content and not by its extension.
    static QByteArray png(int breite, int hoehe)
    {
        QImage image(breite, hoehe, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QString feld(BildBearbeitenDialog &dialog, int index)
    {
        // The index follows the order in which findChildren returns the line edits; the tests
        // below read the submitter from index 1.
        return dialog.findChildren<QLineEdit *>().at(index)->text();
    }

    // Compares the whole label, including the '&' mnemonic and any '\n'; returns null when no
    // button carries that label, which the viewing test uses to show a button is absent.
    QPushButton *knopf(BildBearbeitenDialog &dialog, const QString &text)
    {
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<BilderCache> cache;
    // Handler behind every file dialog and message box: files holds the paths handed out as
    // answers, and messages records each box that was shown.
    RecordingDialogs boxen;
    QTemporaryDir ordner;
    qlonglong verein = 0, wettbewerbId = 0, jurierung = 0, sparte = 0, mitglied = 0, teilnahme = 0;
    // 0 means this test has not changed the server's packet.
    qlonglong paketVorher = 0;
};

} // namespace

TEST_F(BildDialogTest, ANewPictureGetsTheNextFreeNumber)
{
    // Numbers 1, 2 and 4 are taken, so the first gap, 3, is proposed rather than 5.
    for (const char *nummer : {"1", "2", "4"})
        neuesBild(teilnahme, sparte, QString(), true,
                  n(neueBildDaten(QString::fromLatin1(nummer), QStringLiteral("2011-") + QString::fromLatin1(nummer))));
    // Highest log id before the dialog opens, so only the dialog's own entry is counted; IFNULL
    // gives 0 when the log is empty.
    const qlonglong letzte = count("SELECT IFNULL(MAX(id), 0) FROM EventLog");
    auto dialog = neu();
    EXPECT_EQ(dialog->gibBildDaten()->getNummerProWettbewerb(), QStringLiteral("3"));
    EXPECT_EQ(dialog->gibBildDaten()->getNummer(), QStringLiteral("2011-3"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bild hinzufuegen"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLog WHERE id > " + n(letzte) + " AND text = 'Oeffne BildBearbeitenDialog "
                    "im Modus NEU fuer das Bild mit der Nummer 2011-3'"), 1);
    // Without picture data: choose a picture first; nothing to turn, remove or save yet.
    EXPECT_TRUE(knopf(*dialog, "&Bild\n waehlen")->isDefault());
    EXPECT_FALSE(knopf(*dialog, "Bild Speichern")->isEnabled());
    EXPECT_FALSE(knopf(*dialog, "Rotieren i&m\n Uhrzeigersinn")->isEnabled());
    // A submitter can already be chosen before any picture is loaded.
    EXPECT_TRUE(knopf(*dialog, "&Einreicher auswaehlen")->isEnabled());
    saveScreenshot(dialog.get(), QStringLiteral("bild_hinzufuegen"));
}

TEST_F(BildDialogTest, OnlyReadableJpegFilesWithAllowedNamesAreTaken)
{
    // Limits of 1000 wide, 1400 high and 200000 bytes; the messages below show that a landscape
    // picture is checked against them turned, as 1400x1000.
    wettbewerb->setMaxBildBreite(1000);
    wettbewerb->setMaxBildHoehe(1400);
    wettbewerb->setMaxDateigroesse(200000);
    auto dialog = neu();
    struct Case
    {
        QString name;
        QByteArray inhalt;
        const char *titel; // null: taken
    };
    // Order matters: boxen.messages[1] and [4] below index the boxes by case, each refused case
    // adds one box, and only the last case is taken; ".jpeg", the parentheses, an empty file, a
    // 1100-pixel height above 1000, and PNG content are each refused.
    const Case cases[] = {
        {"Bild.jpeg", jpeg(40, 30), "Keine jpg-Datei"},
        {"a.jpg", "kein Bild, nur Text\n", "Keine jpg-Datei"},
        {"Bild(1).jpg", jpeg(40, 30), "Dateiname nicht erlaubt"},
        {"leer.jpg", QByteArray(), "Fehler beim Lesen der Datei"},
        {"quer.jpg", jpeg(1400, 1100), "Formatgroesse zu gross"},
        {"umbenannt.jpg", png(40, 30), "Keine jpg-Datei"},
        {QString::fromUtf8("Bär am See.jpg"), jpeg(1200, 900), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const std::size_t vorher = boxen.messages.size();
        // Each case writes its file and offers it to the same dialog in turn.
        waehle(*dialog, datei(c.name, c.inhalt));
        if (c.titel) {
            ASSERT_EQ(boxen.messages.size(), vorher + 1);
            EXPECT_EQ(boxen.messages.back().title, QString::fromLatin1(c.titel));
            // A refused file leaves no picture data in the dialog.
            EXPECT_FALSE(dialog->gibBildDaten()->hasDaten());
        } else {
            EXPECT_EQ(boxen.messages.size(), vorher);
        }
    }
    EXPECT_EQ(boxen.messages[1].text, QStringLiteral("Die Datei enthaelt kein lesbares jpg-Bild."));
    EXPECT_EQ(boxen.messages[4].text,
              QStringLiteral("Das Bild ist mit 1400x1100 Pixel groesser als die maximal erlaubte Formatgroesse von "
                             "1400x1000 Pixel."));
    // Title and theme come from the file name without its extension, with the umlaut kept; only
    // the stored file name is spelled with "ae".
    EXPECT_EQ(dialog->gibBild()->getTitel(), QString::fromUtf8("Bär am See"));
    EXPECT_EQ(dialog->gibBild()->getThemenbereich(), QString::fromUtf8("Bär am See"));
    EXPECT_EQ(dialog->gibBildDaten()->getDateiname(), QStringLiteral("Baer am See.jpg"));
    EXPECT_EQ(dialog->gibBildDaten()->getDaten(), jpeg(1200, 900));
    // The session's picture directory follows the folder of the file that was taken.
    EXPECT_EQ(QDir(ctx->getPictureDirectory()).absolutePath(), QDir(ordner.path()).absolutePath());
    // With data present, the default button moves on to choosing the submitter.
    EXPECT_TRUE(knopf(*dialog, "&Einreicher auswaehlen")->isDefault());
    EXPECT_TRUE(knopf(*dialog, "Bild Speichern")->isEnabled());
}

// Camera originals of 36 and 100 megapixels: measured by their header, shown decoded to the
// dialog's 450 x 450 pixels.
TEST_F(BildDialogTest, CameraOriginalsAreMeasuredByTheirHeaderAndShown)
{
    struct Case
    {
        QSize bild;
        QSize gezeigt;
        const char *text;
    };
    // Shown sizes fit the longer side to 450: 4912 * 450 / 7360 = 300.3 gives 300, and 8736 * 450
    // / 11648 = 337.5 gives 337.
    const Case cases[] = {
        {{7360, 4912}, {450, 300}, "Das Bild ist mit 7360x4912 Pixel groesser als die maximal erlaubte Formatgroesse "
                                   "von 1920x1080 Pixel."},
        {{11648, 8736}, {450, 337}, "Das Bild ist mit 11648x8736 Pixel groesser als die maximal erlaubte "
                                    "Formatgroesse von 1920x1080 Pixel."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bild.width());
        // File bytes whose size, as the dialog reads it from the header, is c.bild.
        const QByteArray bytes = kamerabild(c.bild);
        const QString pfad = datei(QStringLiteral("Kamera %1.jpg").arg(c.bild.width()), bytes);

        // With no format limit, the picture is taken whole and its bytes are stored unchanged.
        wettbewerb->setMaxBildBreiteNull();
        wettbewerb->setMaxBildHoeheNull();
        auto ohneGrenze = neu();
        waehle(*ohneGrenze, pfad);
        EXPECT_TRUE(boxen.messages.empty());
        ASSERT_TRUE(ohneGrenze->gibBildDaten()->hasDaten());
        EXPECT_EQ(ohneGrenze->gibBildDaten()->getDaten(), bytes);
        EXPECT_EQ(ohneGrenze->gibBildAnzeigeWidget()->gibBildImage().size(), c.gezeigt);

        // With 1920x1080 as the limit, both originals are too large.
        wettbewerb->setMaxBildBreite(1920);
        wettbewerb->setMaxBildHoehe(1080);
        auto mitGrenze = neu();
        waehle(*mitGrenze, pfad);
        // Exactly one box per refusal; the list is cleared below so that the next case can again
        // expect index 0 and an empty list.
        ASSERT_EQ(boxen.messages.size(), 1u);
        EXPECT_EQ(boxen.messages[0].title, QStringLiteral("Formatgroesse zu gross"));
        EXPECT_EQ(boxen.messages[0].text, QString::fromLatin1(c.text));
        EXPECT_FALSE(mitGrenze->gibBildDaten()->hasDaten());
        boxen.messages.clear();

        // Stored already (imported): shown when viewed.
        const qlonglong bildId = neuesBild(teilnahme, sparte, QStringLiteral("Kamera"), true,
                                           n(neueBildDaten(QString::number(c.bild.width()),
                                                           QStringLiteral("2011-%1").arg(c.bild.width()), bytes)));
        std::unique_ptr<Bild> bild(BildController().findById(ctx.get(), bildId));
        // ANSEHEN loads the stored picture and scales it for display the same way as a freshly
        // chosen file.
        BildBearbeitenDialog ansehen(nullptr, ANSEHEN, ctx.get(), wettbewerb.get(), bild.get(), cache.get());
        ansehen.show();
        EXPECT_EQ(ansehen.gibBildAnzeigeWidget()->gibBildImage().size(), c.gezeigt);
        saveScreenshot(&ansehen, QStringLiteral("bild_ansehen_kamerabild_%1").arg(c.bild.width()));
    }
}

TEST_F(BildDialogTest, ALatePictureJoinsTheExistingOrderOnlyWhenItIsSaved)
{
    // The competition is set to status 103 and loaded again so that the object in memory carries
    // the new status.
    sql("UPDATE Wettbewerb SET status = 103 WHERE id = " + n(wettbewerbId));
    wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
    // Three jurors: each new rating in the round gets one empty single rating per juror, the 3
    // counted at the end.
    for (int i = 0; i < 3; ++i)
        neuerJuror(wettbewerbId, neuesMitglied(verein, "Jury", QStringLiteral("J%1").arg(i), marke() + "-j" + n(i)));
    // The late picture is expected in this round, whose order is already generated; only this
    // round's ratings are counted below.
    const qlonglong runde = neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::angelegt);
    sql("UPDATE Durchgang SET reihenfolgeGeneriert = TRUE WHERE id = " + n(runde));
    neuerDurchgang(jurierung, sparte, code::ja, code::ersterDurchgang, code::angelegt);
    // Twelve early pictures at positions 1 to 12, each from its own member and participation.
    for (int i = 1; i <= 12; ++i) {
        const qlonglong m = neuesMitglied(verein, "Fruh", QStringLiteral("F%1").arg(i), marke() + "-f" + n(i));
        neueWertung(runde, neuesBild(neueTeilnahme(m, wettbewerbId), sparte, QStringLiteral("frueh %1").arg(i)), n(i));
    }
    // The proposed number is taken by a picture elsewhere: the check refuses the picture.
    const qlonglong belegt = neueBildDaten(QStringLiteral("1"), QStringLiteral("2011-1"));

    auto dialog = neu();
    waehle(*dialog, datei(QStringLiteral("Spaet.jpg"), jpeg(300, 200)));
    einreicher(*dialog);
    sparteWaehlen(*dialog);
    // With data, submitter and category in place, the default button becomes saving without
    // closing.
    EXPECT_TRUE(knopf(*dialog, "Speichern\n &ohne Schliessen")->isDefault());
    EXPECT_EQ(dialog->findChildren<QLineEdit *>().at(1)->text(),
              QStringLiteral("Berta Bild (Mitgliedsnr. ") + QString::fromStdString(marke()) + "-b)");
    // A member who takes no part is refused; the submitter stays.
    const qlonglong fremd = neuesMitglied(verein, QStringLiteral("Fritz"), QStringLiteral("Fremd"), marke() + "-x");
    dialog->uebernehmeEinreicher(MitgliedController().findById(ctx.get(), fremd));
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Keinen Teilnehmer ausgewaehlt"));
    EXPECT_TRUE(dialog->findChildren<QLineEdit *>().at(1)->text().startsWith(QStringLiteral("Berta Bild")));
    // The first save is refused: the round keeps its 12 ratings, gains no single ratings, and the
    // dialog stays open.
    dialog->schliessenMitSpeichern();
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Bildnummer doppelt vergeben"));
    const std::string spaete = "SELECT COUNT(*) FROM Wertung WHERE durchgang = " + n(runde);
    EXPECT_EQ(count(spaete), 12);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE w.durchgang = " +
                    n(runde)), 0);
    EXPECT_TRUE(dialog->isVisible());

    // Deleting the blocking record frees the number 2011-1, so the second save goes through.
    sql("DELETE FROM BildDaten WHERE id = " + n(belegt));
    dialog->schliessenMitSpeichern();
    ASSERT_EQ(dialog->gibGespeicherteBilder().size(), 1u);
    const qlonglong bild = dialog->gibGespeicherteBilder().front()->getId();
    EXPECT_EQ(count(spaete), 13);
    // The late picture is placed after the twelve, at position 13.
    EXPECT_EQ(count("SELECT positionImDurchgang FROM Wertung WHERE bild = " + n(bild)), 13);
    EXPECT_EQ(count("SELECT COUNT(*) FROM EinzelWertung e JOIN Wertung w ON w.id = e.wertung WHERE e.bewertung IS "
                    "NULL AND w.bild = " + n(bild)), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Bild b JOIN BildDaten d ON d.id = b.bildDaten WHERE d.nummer = '2011-1' AND "
                    "b.id = " + n(bild)), 1);
    // The cache is checked by the picture data's id: the saved picture's data is held in the cache
    // after the save.
    EXPECT_TRUE(cache->enthaelt(count("SELECT bildDaten FROM Bild WHERE id = " + n(bild))));
}

TEST_F(BildDialogTest, ALateEntryIntoAStartedRoundIsRefused)
{
    // Status 104, plus a round in state code::wirdJuriert, which the late entry must not join.
    sql("UPDATE Wettbewerb SET status = 104 WHERE id = " + n(wettbewerbId));
    wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
    neuerDurchgang(jurierung, sparte, code::nein, code::ersterDurchgang, code::wirdJuriert);
    auto dialog = neu();
    // Saving with nothing chosen is refused first, for incomplete data.
    dialog->schliessenMitSpeichern();
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Bilddaten nicht vollstaendig"));
    waehle(*dialog, datei(QStringLiteral("Spaet.jpg"), jpeg(300, 200)));
    einreicher(*dialog);
    sparteWaehlen(*dialog);
    dialog->schliessenMitSpeichern();
    // With complete data, the save is refused because judging has begun, and no picture is stored
    // for the participation.
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Wertung schon begonnen"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Bild WHERE wettbewerbsTeilnahme = " + n(teilnahme)), 0);
    // The refusal is logged once with location MainWindow, counted only within this session.
    EXPECT_EQ(count("SELECT COUNT(*) FROM EventLog WHERE location = 'MainWindow' AND text LIKE 'Short: Wertung schon "
                    "begonnen; Long: %' AND session = " + n(sessionId(ctx.get()))), 1);
}

TEST_F(BildDialogTest, EditingTurnsAndSavesAndTheExportReportsAFailure)
{
    const QByteArray bytes = jpeg(640, 480, Qt::darkRed);
    const qlonglong bildId = neuesBild(teilnahme, sparte, QStringLiteral("Rot"), true,
                                       n(neueBildDaten(QStringLiteral("5"), QStringLiteral("2011-5"), bytes)));
    std::unique_ptr<Bild> bild(BildController().findById(ctx.get(), bildId));
    BildBearbeitenDialog dialog(nullptr, BEARBEITEN, ctx.get(), wettbewerb.get(), bild.get(), cache.get());
    dialog.show();
    // Five clockwise turns are kept as 5, while the display shows the net quarter turn: 640x480
    // becomes 480x640, then 480 * 450 / 640 = 337.5 gives 337.
    for (int i = 0; i < 5; ++i)
        knopf(dialog, "Rotieren i&m\n Uhrzeigersinn")->click();
    EXPECT_EQ(dialog.gibBild()->getAnzahlRotierSchritte(), 5);
    // Turned to 480 x 640 and shrunk to the display's 450 pixels.
    EXPECT_EQ(dialog.gibBildAnzeigeWidget()->gibBildImage().size(), QSize(337, 450));
    saveScreenshot(&dialog, QStringLiteral("bild_bearbeiten"));

    // A path in a folder that does not exist is the answer to the file dialog, so the export fails
    // and reports it.
    boxen.files.push_back(QStringLiteral("/nonexistent-folder/bild.jpg"));
    knopf(dialog, "Bild Speichern")->click();
    EXPECT_EQ(boxen.messages.back().title, QStringLiteral("Bild nicht gespeichert"));
    // The second export writes the stored bytes unchanged into the temporary folder; the turn is
    // not applied to the file.
    boxen.files.push_back(ordner.filePath(QStringLiteral("kopie.jpg")));
    knopf(dialog, "Bild Speichern")->click();
    QFile kopie(ordner.filePath(QStringLiteral("kopie.jpg")));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), bytes);

    // Saving writes the step count to the picture's row and accepts the dialog.
    dialog.schliessenMitSpeichern();
    EXPECT_EQ(count("SELECT anzahlRotierSchritte FROM Bild WHERE id = " + n(bildId)), 5);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Viewing: nothing can be changed.
    BildBearbeitenDialog ansehen(nullptr, ANSEHEN, ctx.get(), wettbewerb.get(), bild.get(), cache.get());
    EXPECT_EQ(ansehen.windowTitle(), QStringLiteral("Bild ansehen"));
    EXPECT_FALSE(knopf(ansehen, "&Bild\n waehlen")->isEnabled());
    // Exporting is still possible while viewing, but the dialog has no save-and-close button at
    // all.
    EXPECT_TRUE(knopf(ansehen, "Bild Speichern")->isEnabled());
    EXPECT_EQ(knopf(ansehen, "&Speichern\n und Schliessen"), nullptr);
}

TEST_F(BildDialogTest, TheEntryPointReturnsPicturesSavedBeforeAClose)
{
    // legeBildAn blocks in the dialog's modal loop, so the script that drives that dialog must be
    // set up before the call.
    ModalScript ablauf({[&](QDialog *d) {
                            auto *dialog = static_cast<BildBearbeitenDialog *>(d);
                            waehle(*dialog, datei(QStringLiteral("Erstes.jpg"), jpeg(300, 200)));
                            einreicher(*dialog);
                            // A nested choice needs a script of its own: a timer never fires inside itself.
                            sparteWaehlen(*dialog);
                            // Saves and keeps the dialog open for the next picture.
                            dialog->speichernOhneSchliessen();
                            // Emptied for the next one: submitter and category stay.
                            EXPECT_FALSE(dialog->gibBildDaten()->hasDaten());
                            EXPECT_TRUE(dialog->gibBild()->hasSparte());
                            // Number 1 is now taken by the saved picture, so 2 is proposed.
                            EXPECT_EQ(dialog->gibBildDaten()->getNummerProWettbewerb(), QStringLiteral("2"));
                            // Closing without saving ends the modal dialog; legeBildAn still
                            // returns the picture saved before.
                            dialog->schliessenOhneSpeichern();
                        }});
    std::vector<Bild *> bilder = BildBearbeitenDialog::legeBildAn(nullptr, ctx.get(), wettbewerb.get(), cache.get());
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_TRUE(bilder.front()->hasId());
    EXPECT_EQ(bilder.front()->getTitel(), QStringLiteral("Erstes"));
    // The caller owns the returned Bild objects and has to delete them.
    for (Bild *b : bilder)
        delete b;
}

// Camera originals through the dialog's save: one of 40 MB is stored whole where the server takes
// it (its packet at its largest, as the program's own database starts); above a smaller packet a
// picture is refused, by its own size or by that of the statement that stores it (escaping
// included), naming its file and how the administrator raises the packet; nothing is stored.
TEST_F(BildDialogTest, LargeCameraOriginalsAreStoredOrRefusedNamingTheirFile)
{
    struct Fall
    {
        const char *name;
        qlonglong paket;
        qint64 groesse;
        bool gespeichert;
    };
    // 1,048,576 bytes.
    const qlonglong einMB = 1024 * 1024;
    // Packet of 1 GiB with a 40,000,000-byte file: stored; 2,000,000 bytes above a 1,048,576
    // packet: refused by size; 1,048,576 - 8,192 = 1,040,384 bytes fits the packet, but the
    // escaped statement does not.
    const Fall faelle[] = {
        {"40 MB, the largest packet", 1024 * einMB, 40 * 1000 * 1000, true},
        {"a file above the packet", einMB, 2 * 1000 * 1000, false},
        {"a file within the packet, escaped above it", einMB, einMB - 8 * 1024, false},
    };
    // The first part of the expected message, with the reported size and the packet filled in.
    const auto vorschrift = [](qlonglong groesse, qlonglong paket) {
        return QStringLiteral("Sie versuchen gerade, Binaerdaten der Groesse %1 Byte auf die Datenbank zu schreiben. "
                              "Die Einstellung max_allowed_packet im Abschnitt [mysqld] der mysql-Konfigurationsdatei "
                              "erlaubt aber nur maximal %2 Byte. \n Die Konfigurationsdatei heisst my.ini oder my.cnf "
                              "und befindet sich im MySQL-Installationsverzeichnis, beispielsweise unter "
                              "C:\\Programme\\MySQL Server 51.  Sind beide Dateien vorhanden, so ist my.cnf relevant.  "
                              "Ist keine vorhanden, legen Sie ggf. die Datei my.cnf an.Bitte passen Sie die Einstellung "
                              "an, oder kontaktieren Sie den Administrator.")
            .arg(groesse)
            .arg(paket);
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case gets a session with its own packet and no size limits.
        meldeNeuAnMitPaket(fall.paket);
        // The checks below use the actual bytes.size(), not fall.groesse.
        const QByteArray bytes = mitAnhang(kamerabild(QSize(7360, 4912)), fall.groesse);
        // Finds the stored picture by length and CRC32, so a match means the bytes arrived whole;
        // bilddatei::pruefsumme has to give the same value as the server's CRC32.
        const std::string gespeichert =
            "SELECT COUNT(*) FROM Bild b JOIN BildDaten d ON d.id = b.bildDaten WHERE LENGTH(d.daten) = "
            + n(qlonglong(bytes.size())) + " AND CRC32(d.daten) = " + n(qlonglong(bilddatei::pruefsumme(bytes)));
        boxen.messages.clear();
        auto dialog = neu();
        waehle(*dialog, datei(QStringLiteral("Kamera gross.jpg"), bytes));
        // The packet is not checked when the file is chosen, only when it is saved.
        ASSERT_TRUE(boxen.messages.empty());
        einreicher(*dialog);
        sparteWaehlen(*dialog);
        if (fall.gespeichert)
            saveScreenshot(dialog.get(), QStringLiteral("bild_hinzufuegen_40mb"));
        dialog->schliessenMitSpeichern();
        if (fall.gespeichert) {
            EXPECT_TRUE(boxen.messages.empty());
            EXPECT_EQ(dialog->gibGespeicherteBilder().size(), 1u);
            EXPECT_EQ(count(gespeichert), 1);
            // The large row is removed at once, and continue skips the refusal checks.
            sql("DELETE b, d FROM Bild b JOIN BildDaten d ON d.id = b.bildDaten WHERE LENGTH(d.daten) = "
                + n(qlonglong(bytes.size())));
            continue;
        }
        ASSERT_EQ(boxen.messages.size(), 1u);
        EXPECT_EQ(boxen.messages[0].title, QStringLiteral("Binaerdaten zu gross"));
        // The first number: the file's size, or the statement's where only that is above the packet.
        const qlonglong genannt = QRegularExpression(QStringLiteral("Groesse (\\d+) Byte"))
                                      .match(boxen.messages[0].text)
                                      .captured(1)
                                      .toLongLong();
        // Case 2 names 2,000,000 (the file); case 3 names the statement's size, because its file
        // of 1,040,384 bytes fits the packet.
        EXPECT_EQ(genannt > fall.paket, true);
        EXPECT_EQ(genannt == bytes.size(), bytes.size() > fall.paket);
        // The full text is the server advice followed by the file's name and size.
        EXPECT_EQ(boxen.messages[0].text,
                  vorschrift(genannt, fall.paket)
                      + QStringLiteral("\n\nDie Bilddatei \"Kamera gross.jpg\" (%1 Byte) wurde nicht gespeichert. "
                                       "Auf einem MariaDB-Server erhoeht der Administrator die Grenze mit SET GLOBAL "
                                       "max_allowed_packet = 1073741824 (das gilt fuer jede danach geoeffnete "
                                       "Verbindung: melden Sie sich danach neu an) und dauerhaft mit der Zeile "
                                       "max_allowed_packet = 1G im Abschnitt [mysqld] der Optionsdatei des Servers.")
                            .arg(bytes.size()));
        // On refusal the dialog stays open and nothing is saved.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->gibGespeicherteBilder().empty());
        EXPECT_EQ(count(gespeichert), 0);
        boxScreenshot(boxen.messages[0], QStringLiteral("bild_binaerdaten_zu_gross_box"));
    }
}

namespace {

// Standard output taken over while it lives (given back on every way out): each line with the
// override cursor the program had when it wrote the line (-1: none).
class CursorPerLine : public std::streambuf
{
public:
    // Installs itself as cout's buffer and keeps the previous buffer so the destructor can put it
    // back.
    CursorPerLine() : vorher(std::cout.rdbuf(this)) {}
    ~CursorPerLine() override { std::cout.rdbuf(vorher); }

    // Each finished line with the shape number of the cursor it ended under.
    std::vector<std::pair<std::string, int>> zeilen;

protected:
    // No put area is set, so every character written to cout arrives here one at a time; '\n'
    // closes a line and EOF is ignored.
    int overflow(int c) override
    {
        if (c == '\n') {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            // The cursor is read at the newline, so a line counts under the cursor present when it
            // ends; text without a final newline is never recorded.
            zeilen.emplace_back(zeile, cursor ? int(cursor->shape()) : -1);
            zeile.clear();
        } else if (c != traits_type::eof()) {
            zeile += char(c);
        }
        // Reports success for every character, EOF included.
        return traits_type::not_eof(c);
    }

private:
    std::streambuf *vorher;
    std::string zeile;
};

// Records each box with the override cursor it was shown under.
class CursorPerBox : public DialogHandler
{
public:
    // Takes over the seam for its lifetime and then hands it back to boxen.
    explicit CursorPerBox(RecordingDialogs &boxen) : boxen(boxen) { DialogSeam::setHandler(this); }
    ~CursorPerBox() override { DialogSeam::setHandler(&boxen); }

    // Notes the cursor shape and then forwards, so boxen.messages still records the box.
    QMessageBox::StandardButton showMessage(QWidget *parent, const MessageRequest &request) override
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        cursors.push_back(cursor ? int(cursor->shape()) : -1);
        return boxen.showMessage(parent, request);
    }
    QString chooseFile(QWidget *parent, const FileRequest &request) override
    {
        return boxen.chooseFile(parent, request);
    }

    std::vector<int> cursors;

private:
    RecordingDialogs &boxen;
};

} // namespace

// Saving takes seconds for a camera original: the wait cursor is up while the save runs, a box
// asks under the arrow, and no way out leaves the wait cursor behind.
TEST_F(BildDialogTest, TheSaveShowsTheWaitCursorUntilItEnds)
{
    struct Fall
    {
        const char *name;
        qlonglong paket;
        qint64 groesse;
        bool mitSparte;
        const char *box; // title of the one box, or none
    };
    const qlonglong einMB = 1024 * 1024;
    // The first case is stored, the second is refused by the packet during the save, and the third
    // is refused before saving because no category was chosen.
    const Fall faelle[] = {
        {"stored", 1024 * einMB, 200 * 1000, true, nullptr},
        {"refused by its size", einMB, 2 * 1000 * 1000, true, "Binaerdaten zu gross"},
        {"refused by the check before the save", 1024 * einMB, 200 * 1000, false, "Keine Sparte ausgewaehlt"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldeNeuAnMitPaket(fall.paket);
        boxen.messages.clear();
        auto dialog = neu();
        waehle(*dialog, datei(QStringLiteral("Warten.jpg"), mitAnhang(kamerabild(QSize(1600, 1200)), fall.groesse)));
        einreicher(*dialog);
        if (fall.mitSparte)
            sparteWaehlen(*dialog);
        ASSERT_TRUE(boxen.messages.empty());
        // No cursor is set before the click, so any cursor seen later comes from the save.
        ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
        CursorPerBox boxCursor(boxen);
        {
            // Kept in its own block so that cout is restored before the cursor is checked after
            // the save.
            CursorPerLine ausgabe;
            // An event posted before the click is handled in it, under the wait cursor and before
            // the save's first line: the event loop turns once the cursor is up, so the window
            // system shows it while the work blocks the loop.
            std::size_t zeilenBeimEreignis = 0;
            // -2 tells "never handled" apart from -1, "no cursor".
            int cursorBeimEreignis = -2; // not handled
            QObject empfaenger;
            QMetaObject::invokeMethod(
                &empfaenger,
                [&] {
                    const QCursor *cursor = QGuiApplication::overrideCursor();
                    cursorBeimEreignis = cursor ? int(cursor->shape()) : -1;
                    zeilenBeimEreignis = ausgabe.zeilen.size();
                },
                Qt::QueuedConnection);
            // The click runs the whole save before returning, including the posted event.
            knopf(*dialog, "Speichern\n &ohne Schliessen")->click();
            EXPECT_EQ(cursorBeimEreignis, int(Qt::WaitCursor));
            // Nothing had been printed yet when the event ran.
            EXPECT_EQ(zeilenBeimEreignis, 0u);
            // A prefix test: that line appears only when the save reached the database, which the
            // case without a category never does.
            const bool gespeichert = std::any_of(ausgabe.zeilen.begin(), ausgabe.zeilen.end(), [](const auto &z) {
                return z.first.rfind("Read maxAllowedPacket = ", 0) == 0;
            });
            EXPECT_EQ(gespeichert, fall.mitSparte);
            // Every line printed during the click was written under the wait cursor.
            for (const auto &[zeile, cursor] : ausgabe.zeilen)
                EXPECT_EQ(cursor, int(Qt::WaitCursor)) << zeile;
        }
        // In all three cases no override cursor is left after the click.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (fall.box) {
            ASSERT_EQ(boxen.messages.size(), 1u);
            EXPECT_EQ(boxen.messages[0].title, QString::fromLatin1(fall.box));
            // The single box was shown under the arrow cursor, not the wait cursor.
            EXPECT_EQ(boxCursor.cursors, std::vector<int>{int(Qt::ArrowCursor)});
        } else {
            EXPECT_TRUE(boxen.messages.empty());
            EXPECT_EQ(dialog->gibGespeicherteBilder().size(), 1u);
            saveScreenshot(dialog.get(), QStringLiteral("bild_hinzufuegen_nach_dem_speichern"));
        }
    }
}
