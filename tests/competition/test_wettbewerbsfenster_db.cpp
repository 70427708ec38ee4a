// The competition window: its tabs, the status steps of the master data tab reaching the other
// tabs, a failed step, the read-only window, and the main window's way into it.
#include "ArchiveHelper.h"
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "DatabaseContext.h"
#include "Exception.h"
#include "FakeKeyboardManager.h"
#include "FehlerTrigger.h"
#include "GuiTestSupport.h"
#include "../clubs/VereinWahl.h"
#include "Kontextzeile.h"
#include "MainWindow.h"
#include "Verein.h"
#include "Wettbewerb.h"
#include "WettbewerbBearbeitenDialog.h"
#include "WettbewerbController.h"
#include "WettbewerbsCache.h"
#include "WettbewerbsListe.h"
#include "WettbewerbsSucheDialog.h"
#include "WettbewerbsSucheWidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The two step buttons and the edit button (the tab's last three, after the form's): text and state.
QStringList schritte(QWidget *tab)
{
    QStringList result;
    const QList<QPushButton *> buttons = tab->findChildren<QPushButton *>();
    // Takes the last three buttons in findChildren order, after the form's own buttons.
    for (qsizetype i = buttons.size() - 3; i < buttons.size(); ++i) {
        QPushButton *b = buttons[i];
        // A disabled button is shown in parentheses, so "(Grunddaten &Bearbeiten)" means the edit
        // button is off.
        result << (b->isEnabled() ? b->text() : QStringLiteral("(") + b->text() + QStringLiteral(")"));
    }
    return result;
}

// Texts compared exactly, including the & mnemonics and the line breaks inside the button label.
const QString kExportAlleine = QStringLiteral("Exportiere Wett&bewerbsdaten");
const QString kExportMitMitgliedern =
    QStringLiteral("Exportiere Wettbewerbsdaten\ninklusive der beteiligten\n &Mitglieder und Vereine");

// The lines of an exported CSV file after its byte-order mark.
QStringList zeilenOhneBom(const QString &pfad)
{
    QFile datei(pfad);
    // A file that can't be opened yields no lines, so the size assertions after it fail.
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = datei.readAll();
    // The export must begin with the UTF-8 byte-order mark.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << pfad.toStdString();
    // Drops the three mark bytes and splits into lines; a trailing newline adds no empty entry.
    return QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Keeps, in order, the lines that start with the prefix, such as one record kind like
// "Daten;Mitglied;".
QStringList mitVorsilbe(const QStringList &zeilen, const QString &vorsilbe)
{
    QStringList result;
    for (const QString &z : zeilen)
        if (z.startsWith(vorsilbe))
            result << z;
    return result;
}

// Fixture: a club and the competition ctWF1 with one Sparte and one participant, Anna, tagged
// ctAnna. The window title and the export checks rely on these names.
class FensterTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Fensterklub", "ctWF1");
        sparte(wettbewerbId, "Farbe");
        teilnahme(mitglied(klub, "Anna", "ctAnna"), wettbewerbId);
    }
    std::unique_ptr<WettbewerbBearbeitenDialog> oeffne(DatabaseContext *ctx)
    {
        // The window gets no parent, the competition as loaded through the given context, and the
        // fixture's fake keyboards.
        return std::make_unique<WettbewerbBearbeitenDialog>(
            nullptr, ctx, WettbewerbController().findById(ctx, wettbewerbId, true), &tastaturen, nullptr);
    }
    std::string status()
    {
        // Reads "status|maximum" by code name, with "-" when no maximum is stored; at(0) takes the
        // single row.
        return column("SELECT CONCAT_WS('|', s.name, COALESCE(m.name, '-')) FROM Wettbewerb w JOIN CodeValue s ON s.id = "
                      "w.status LEFT JOIN CodeValue m ON m.id = w.maximalStatus WHERE w.id = " + n(wettbewerbId))
            .at(0)
            .toStdString();
    }

    // Outlives every window opened through oeffne, which holds a pointer to it.
    FakeKeyboardManager tastaturen;
};

} // namespace

TEST_F(FensterTest, EveryTabIsShownAndTheStatusStepsReachTheOtherTabs)
{
    // Log settings are written to the database and then reloaded into the context; without the
    // reload, logTexte below would find no entry.
    eventLogSettings("(NULL, NULL, 1, '>=', FALSE, TRUE)");
    context->reloadEventLogSettings();
    RecordingDialogs dialogs;
    auto fenster = oeffne(context.get());
    QStringList meldungen;
    // Collects every statusMessage the window emits.
    QObject::connect(fenster.get(), &WettbewerbBearbeitenDialog::statusMessage, [&](QString m) { meldungen << m; });
    fenster->show();
    EXPECT_TRUE(fenster->istEditierbar());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Wettbewerb ctWF1"));
    QTabWidget *tabs = fenster->getTabs();
    QStringList titel;
    for (int i = 0; i < tabs->count(); ++i)
        titel << tabs->tabText(i);
    EXPECT_EQ(titel, (QStringList{"&Grunddaten", "S&parten", "&Teilnehmer", "B&ilder", "&Juroren", "&Wertung",
                                  "E&rgebnisse", "Statistik", "E&xport"}));
    // The status field is the window's last line edit.
    auto *statusFeld = fenster->findChildren<QLineEdit *>().last();
    EXPECT_EQ(statusFeld->text(), QStringLiteral("Angelegt"));
    const char *namen[] = {"grunddaten", "sparten",   "teilnehmer", "bilder", "juroren",
                           "wertung",    "ergebnisse", "statistik", "export"};
    // The first tab is already current, so setting index 0 changes nothing. With nine tabs the
    // loop therefore yields eight messages.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        saveScreenshot(fenster.get(), QStringLiteral("wettbewerb_fenster_%1").arg(QString::fromLatin1(namen[i])));
    }
    // Every visit clears the context line; the statistics are computed at each visit.
    EXPECT_EQ(meldungen.size(), tabs->count() - 1);
    EXPECT_TRUE(std::all_of(meldungen.begin(), meldungen.end(), [](const QString &m) { return m.isEmpty(); }));
    EXPECT_GT(count("SELECT COUNT(*) FROM StatistikData WHERE wettbewerb = " + n(wettbewerbId)), 0);

    QWidget *grunddaten = tabs->widget(0);
    QWidget *sparten = tabs->widget(1);
    // Freshly created, there is no earlier step (disabled), the next step is offered, and the
    // master data are editable.
    EXPECT_EQ(schritte(grunddaten),
              (QStringList{"(Kein vorheriger Status)", "Bildera&nnahme starten", "Grunddaten &Bearbeiten"}));
    EXPECT_TRUE(findButton(sparten, QStringLiteral("Hi&nzufuegen"))->isEnabled());
    // logTexte reads only the log entries written after this mark.
    const qlonglong marke = logMarke();
    // Starting picture intake sets both status and maximum, locks adding Sparten and disables
    // editing.
    findButton(grunddaten, QStringLiteral("Bildera&nnahme starten"))->click();
    EXPECT_EQ(status(), "BILDERANNAHME|BILDERANNAHME");
    EXPECT_EQ(statusFeld->text(), QStringLiteral("Bilderannahme"));
    EXPECT_EQ(logTexte(marke, "WettbewerbBearbeitenDialog"),
              std::vector<QString>{QStringLiteral("Aufruf von reagiereAufStatusAenderung: Bilderannahme")});
    EXPECT_FALSE(findButton(sparten, QStringLiteral("Hi&nzufuegen"))->isEnabled());
    EXPECT_EQ(schritte(grunddaten), (QStringList{"&Zurueck zum Status Angelegt", "Bildera&nnahme beenden",
                                                 "(Grunddaten &Bearbeiten)"}));
    // Stepping back lowers only the status; the maximum keeps the highest step reached, and
    // Sparten can be added again.
    findButton(grunddaten, QStringLiteral("&Zurueck zum Status Angelegt"))->click();
    EXPECT_EQ(status(), "ANGELEGT|BILDERANNAHME");
    EXPECT_TRUE(findButton(sparten, QStringLiteral("Hi&nzufuegen"))->isEnabled());
    findButton(grunddaten, QStringLiteral("Bildera&nnahme starten"))->click();
    EXPECT_EQ(status(), "BILDERANNAHME|BILDERANNAHME");
    // Three further steps lead through to WERTUNG_ABGESCHLOSSEN, where no next step is left.
    for (const char *weiter : {"Bildera&nnahme beenden", "Mit der Wertung begi&nnen", "Die Wertung bee&nden"})
        findButton(grunddaten, QString::fromLatin1(weiter))->click();
    EXPECT_EQ(status(), "WERTUNG_ABGESCHLOSSEN|WERTUNG_ABGESCHLOSSEN");
    EXPECT_EQ(schritte(grunddaten),
              (QStringList{"&Zurueck zur Wertung", "(Kein nachfolgender Status)", "(Grunddaten &Bearbeiten)"}));
    EXPECT_TRUE(dialogs.messages.empty());

    // Closing hides the window, and the last message clears the context line.
    findButton(fenster.get(), QStringLiteral("S&chliessen"))->click();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(meldungen.last().isEmpty());
}

TEST_F(FensterTest, AFailedStepPutsStatusAndMaximumBack)
{
    auto fenster = oeffne(context.get());
    QWidget *grunddaten = fenster->getTabs()->widget(0);
    Wettbewerb *wettbewerb = fenster->getCache()->getWettbewerb();
    // Makes the competition's UPDATE fail, so the step can't be stored.
    FehlerTrigger fehler("Wettbewerb", "UPDATE");
    RecordingDialogs dialogs;
    findButton(grunddaten, QStringLiteral("Bildera&nnahme starten"))->click();
    // The failure is reported once, as a database error, and both the window's object and the
    // table go back to ANGELEGT with no maximum.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Interner Datenbankfehler"));
    EXPECT_EQ(wettbewerb->getStatus(), code("WettbewerbsStatus", "ANGELEGT"));
    EXPECT_FALSE(wettbewerb->hasMaximalStatus());
    EXPECT_EQ(status(), "ANGELEGT|-");
    EXPECT_EQ(schritte(grunddaten),
              (QStringList{"(Kein vorheriger Status)", "Bildera&nnahme starten", "Grunddaten &Bearbeiten"}));
}

TEST_F(FensterTest, EditingMasterDataCopiesTheStoredCompetitionIntoTheWindow)
{
    // These counts are stored before the window loads the competition.
    sql("UPDATE Wettbewerb SET anzahlBilderFuerWertung = 4, anzahlSpartenFuerKombination = 2, "
        "anzahlTeilnehmerFuerVereinsW = 5 WHERE id = " + n(wettbewerbId));
    auto fenster = oeffne(context.get());
    Wettbewerb *wettbewerb = fenster->getCache()->getWettbewerb();
    QWidget *grunddaten = fenster->getTabs()->widget(0);
    {
        // The first edit dialog gets a place typed in and is then cancelled; the window's
        // competition must keep no place.
        ModalScript abbrechen({[](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("ort"))->setText(QStringLiteral("Verworfen"));
            findButton(dialog, QStringLiteral("Abbre&chen"))->click();
        }});
        findButton(grunddaten, QStringLiteral("Grunddaten &Bearbeiten"))->click();
    }
    EXPECT_FALSE(wettbewerb->hasOrt());
    QString titel;
    RecordingDialogs dialogs;
    ModalScript speichern({[&](QDialog *dialog) {
        titel = dialog->windowTitle();
        dialog->findChild<QLineEdit *>(QStringLiteral("ort"))->setText(QStringLiteral("Linz"));
        findButton(dialog, QStringLiteral("Aenderungen &speichern"))->click();
        // A dialog still open after saving means the save was refused. Every recorded message is
        // reported, and reject ends the modal loop so the test can't block.
        if (dialog->isVisible()) {
            for (const MessageRequest &m : dialogs.messages)
                ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
            dialog->reject();
        }
    }});
    findButton(grunddaten, QStringLiteral("Grunddaten &Bearbeiten"))->click();
    EXPECT_EQ(titel, QStringLiteral("Grunddaten bearbeiten"));
    // The saved place reaches the window's object, the table and the master data form alike.
    EXPECT_EQ(wettbewerb->getOrt(), QStringLiteral("Linz"));
    EXPECT_EQ(column("SELECT ort FROM Wettbewerb WHERE id = " + n(wettbewerbId)), std::vector<QString>{"Linz"});
    EXPECT_EQ(grunddaten->findChild<QLineEdit *>(QStringLiteral("ort"))->text(), QStringLiteral("Linz"));
}

TEST_F(FensterTest, AUserWhoMayOnlyReadGetsEveryTabReadOnly)
{
    // A context for a user restricted to LESEN on Wettbewerb, Mitglied and Verein.
    std::unique_ptr<DatabaseContext> leser = eingeschraenkt("fleser", klub, "LESEN", {"Wettbewerb", "Mitglied", "Verein"});
    // Set to picture intake so that both step buttons carry texts; all three appear in
    // parentheses, meaning disabled.
    sql("UPDATE Wettbewerb SET status = " + n(code("WettbewerbsStatus", "BILDERANNAHME")) + " WHERE id = " + n(wettbewerbId));
    auto fenster = oeffne(leser.get());
    EXPECT_FALSE(fenster->istEditierbar());
    EXPECT_EQ(schritte(fenster->getTabs()->widget(0)), (QStringList{"(&Zurueck zum Status Angelegt)",
                                                                    "(Bildera&nnahme beenden)", "(Grunddaten &Bearbeiten)"}));
    // What only reads stays usable for every user: viewing the participant, the exports.
    const QStringList lesend = {QStringLiteral("Ergebni&sse Speichern"), QStringLiteral("Mitglied\n &Ansehen"),
                                kExportAlleine, kExportMitMitgliedern};
    // Starts at 1, since the master data tab is checked above.
    for (int i = 1; i < fenster->getTabs()->count(); ++i)
        for (QPushButton *b : fenster->getTabs()->widget(i)->findChildren<QPushButton *>()) {
            // Buttons in lesend must be enabled. Ansehen, Suchen and Suche zuruecksetzen are
            // checked neither way, and every other button must be disabled.
            if (lesend.contains(b->text())) {
                EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
            } else if (b->text() != QStringLiteral("&Ansehen") && b->text() != QStringLiteral("&Suchen") &&
                       b->text() != QStringLiteral("Suche &zuruecksetzen")) {
                EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
            }
        }
}

TEST_F(FensterTest, TheExportTabWritesTheCompetitionAloneOrWithItsMembersForAReader)
{
    std::unique_ptr<DatabaseContext> leser = eingeschraenkt("xleser", klub, "LESEN", {"Wettbewerb", "Mitglied", "Verein"});
    sql("UPDATE Wettbewerb SET status = " + n(code("WettbewerbsStatus", "WERTUNG_ABGESCHLOSSEN")) + " WHERE id = " +
        n(wettbewerbId));
    auto fenster = oeffne(leser.get());
    // Index 8 is the ninth tab, Export.
    QWidget *tab = fenster->getTabs()->widget(8);
    QTemporaryDir ordner;
    RecordingDialogs dialogs;
    const QString erfolg = QStringLiteral("Der Export wurde erfolgreich beendet.");

    // A cancelled file choice writes nothing and reports no success.
    findButton(tab, kExportAlleine)->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].caption, QStringLiteral("Dateiname fuer Export waehlen"));
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("ZIP-Archive *.zip;;CSV-Dateien *.csv"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());

    // The competition alone as a CSV file: the importable format, no member data.
    dialogs.files.push_back(ordner.filePath(QStringLiteral("alleine.csv")));
    findButton(tab, kExportAlleine)->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Information);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Export erfolgreich beendet"));
    EXPECT_EQ(dialogs.messages[0].text, erfolg);
    QStringList zeilen = zeilenOhneBom(ordner.filePath(QStringLiteral("alleine.csv")));
    ASSERT_GE(zeilen.size(), 3);
    // The first two lines are fixed keys, and the third line starts with the write time.
    EXPECT_EQ(zeilen.mid(0, 2), (QStringList{"DatenmodellVersion;1.37", "GeneratorVersion;0.8"}));
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("GeschriebenAm;")));
    ASSERT_EQ(mitVorsilbe(zeilen, QStringLiteral("Daten;Wettbewerb;")).size(), 1);
    EXPECT_TRUE(mitVorsilbe(zeilen, QStringLiteral("Daten;Wettbewerb;"))[0].contains(QStringLiteral(";ctWF1;")));
    EXPECT_EQ(mitVorsilbe(zeilen, QStringLiteral("Daten;WettbewerbsTeilnahme;")).size(), 1);
    // Exporting alone writes no member schema.
    EXPECT_TRUE(mitVorsilbe(zeilen, QStringLiteral("Schema;Mitglied;")).isEmpty());

    // With the members, as an archive holding the file.
    dialogs.files.push_back(ordner.filePath(QStringLiteral("mit.zip")));
    findButton(tab, kExportMitMitgliedern)->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, erfolg);
    QDir entpackt(ordner.filePath(QStringLiteral("entpackt")));
    ASSERT_TRUE(QDir().mkpath(entpackt.path()));
    // Unpacks the archive and returns the CSV inside it, which takes the archive's base name.
    const QString csv =
        ArchiveHelper::extractAndFindCsv(nullptr, entpackt, ordner.filePath(QStringLiteral("mit.zip")),
                                         ArchiveHelper::unpackBounds(leser.get(), entpackt));
    EXPECT_EQ(QFileInfo(csv).fileName(), QStringLiteral("mit.csv"));
    zeilen = zeilenOhneBom(csv);
    EXPECT_EQ(mitVorsilbe(zeilen, QStringLiteral("Schema;Mitglied;")).size(), 1);
    ASSERT_EQ(mitVorsilbe(zeilen, QStringLiteral("Daten;Mitglied;")).size(), 1);
    EXPECT_TRUE(mitVorsilbe(zeilen, QStringLiteral("Daten;Mitglied;"))[0].contains(QStringLiteral(";ctAnna;")));
    EXPECT_EQ(mitVorsilbe(zeilen, QStringLiteral("Daten;Verein;")).size(), 1);

    // Refusals come framed by the tab's sentences, with no success box after them: a name of
    // another ending, and an error while the archive's file is written (framed by the export's own
    // words too).
    const QString schluss = QStringLiteral("\n\nDaher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den "
                                           "Fehler und versuchen Sie es nochmals.");
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.zip"));
    // A .txt name is refused by its ending before anything is written.
    dialogs.files.push_back(ordner.filePath(QStringLiteral("w.txt")));
    findButton(tab, kExportAlleine)->click();
    keep("DataModelInfo");
    // With the data model version null, the export fails while writing the archive's file.
    sql("UPDATE DataModelInfo SET version = NULL");
    dialogs.files.push_back(kaputt);
    findButton(tab, kExportMitMitgliedern)->click();
    // Messages 2 and 3 are the refusals; no success box follows either of them.
    ASSERT_EQ(dialogs.messages.size(), 4u);
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(dialogs.messages[i].kind, MessageRequest::Critical);
        EXPECT_TRUE(dialogs.messages[i].text.startsWith(QStringLiteral("Fehler beim Export: \n\n")))
            << dialogs.messages[i].text.toStdString();
        EXPECT_TRUE(dialogs.messages[i].text.endsWith(schluss)) << dialogs.messages[i].text.toStdString();
    }
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Dateiformat nicht unterstuetzt"));
    EXPECT_EQ(dialogs.messages[3].title, QStringLiteral("Datenmodell-Information fehlerhaft"));
    // The text is built as prefix, then the inner error naming the file, then schluss twice: once
    // added by the export and once by the tab.
    EXPECT_EQ(dialogs.messages[3].text,
              QStringLiteral("Fehler beim Export: \n\nFehler beim Exportieren in die Datei %1: \n\nDie "
                             "Datenmodellversion fehlt auf der Datenbank. Bitte kontaktieren Sie den Administrator.")
                      .arg(kaputt) +
                  schluss + schluss);
    // Neither refused export leaves a file behind.
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("w.txt"))));
    EXPECT_FALSE(QFile::exists(kaputt));
}

TEST_F(FensterTest, AStatusOutsideTheFiveStepsNowhere)
{
    // A status code from another code table, outside the competition's steps.
    sql("UPDATE Wettbewerb SET status = " + n(code("Jugend", "Ja")) + " WHERE id = " + n(wettbewerbId));
    auto fenster = oeffne(context.get());
    QWidget *grunddaten = fenster->getTabs()->widget(0);
    // Both step buttons carry the fallback text and stay enabled, while editing is off.
    EXPECT_EQ(schritte(grunddaten),
              (QStringList{"Kein Text vorhanden", "Kein Text vorhanden", "(Grunddaten &Bearbeiten)"}));
    findButton(grunddaten, QStringLiteral("Kein Text vorhanden"))->click();
    // The click leaves the status unchanged.
    EXPECT_EQ(fenster->getCache()->getWettbewerb()->getStatus(), code("Jugend", "Ja"));
}

namespace {

class HauptfensterTest : public FensterTest
{
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        // Answers the login dialog that MainWindow opens on construction.
        ModalScript login({rootAnmeldung()});
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->ersteAnmeldungAbgebrochen());
    }
    void TearDown() override
    {
        // The main window is destroyed before the competition fixture is torn down.
        window.reset();
        FensterTest::TearDown();
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(HauptfensterTest, OpeningFromTheSearchShowsTheWindowOnACopy)
{
    window->oeffneWettbewerbsSucheDialog();
    // The search dialog is modal and must be the active modal widget once opened.
    auto *suche = qobject_cast<WettbewerbsSucheDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(suche, nullptr);
    suche->findChild<QLineEdit *>(QStringLiteral("nummer"))->setText(QStringLiteral("ctWF"));
    suche->getSuchformular()->suche();
    ASSERT_EQ(suche->getListe()->getRowCount(), 1);
    Wettbewerb *zeile = suche->getListe()->getListenzeile(0);
    QString titel;
    Wettbewerb *imFenster = nullptr;
    // Inside the opened window: records its title and competition object, emits a status message,
    // and checks that it reaches the main window's context line with the "Status: " prefix.
    ModalScript fenster({[&](QDialog *dialog) {
        titel = dialog->windowTitle();
        imFenster = static_cast<WettbewerbBearbeitenDialog *>(dialog)->getCache()->getWettbewerb();
        emit static_cast<WettbewerbBearbeitenDialog *>(dialog)->statusMessage(QStringLiteral("Hallo"));
        EXPECT_EQ(window->getKontextzeile()->statusText(), QStringLiteral("Status: Hallo"));
        dialog->close();
    }});
    QTest::keyClick(suche, Qt::Key_Return);
    EXPECT_EQ(titel, QStringLiteral("Wettbewerb ctWF1"));
    // The window works on its own competition object, not on the search list's row.
    EXPECT_NE(imFenster, zeile);
}

TEST_F(HauptfensterTest, ACompetitionWithoutExactlyOneJudgingSessionIsNotOpened)
{
    // A second Jurierung means the competition no longer has exactly one.
    insert("INSERT INTO Jurierung (wettbewerb) VALUES (" + n(wettbewerbId) + ")");
    std::unique_ptr<Wettbewerb> w(WettbewerbController().findById(context.get(), wettbewerbId));
    RecordingDialogs dialogs;
    window->oeffneWettbewerb(w.get());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Interner Fehler"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Zum Wettbewerb muss es genau eine Jurierung geben."));
    // After the error message, no competition window exists under the main window.
    EXPECT_EQ(window->findChildren<WettbewerbBearbeitenDialog *>().size(), 0);
}

TEST_F(HauptfensterTest, ANewCompetitionWithoutCurrentClubAsksForOneFirst)
{
    QAction *anlegen = nullptr;
    // Picks the Anlegen action by its text and the Ctrl+N shortcut.
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == QStringLiteral("A&nlegen") && action->shortcut() == QKeySequence(QStringLiteral("Ctrl+N")))
            anlegen = action;
    ASSERT_NE(anlegen, nullptr);
    // Makes the club active with the number 97, so that the club choice can select it.
    sql("UPDATE Verein SET inaktiv = FALSE, vereinsNummerKomplett = '97' WHERE id = " + n(klub));
    window->setzeAusgewaehlterVerein(nullptr);
    EXPECT_TRUE(anlegen->isEnabled());
    QString titel;
    // Records the title of the new-competition dialog and cancels it.
    const ModalScript::Step neuerWettbewerb = [&](QDialog *d) {
        titel = d->windowTitle();
        d->reject();
    };
    // A cancelled club choice opens nothing.
    {
        // With the club choice cancelled, only the first step runs and no current club is set.
        ModalScript script({brichVereinswahlAb(), neuerWettbewerb});
        anlegen->trigger();
        EXPECT_EQ(script.stepsRun(), 1);
    }
    EXPECT_TRUE(titel.isEmpty());
    EXPECT_EQ(window->getAusgewaehlterVerein(), nullptr);
    {
        // Choosing the club runs both steps and makes klub the current club.
        ModalScript script({waehleVerein(QStringLiteral("97")), neuerWettbewerb});
        anlegen->trigger();
        EXPECT_EQ(script.stepsRun(), 2);
    }
    EXPECT_EQ(titel, QStringLiteral("Neuen Wettbewerb anlegen"));
    ASSERT_NE(window->getAusgewaehlterVerein(), nullptr);
    EXPECT_EQ(window->getAusgewaehlterVerein()->getId(), klub);
    // With a current club the dialog opens at once.
    titel.clear();
    {
        // With a current club set, only the new-competition dialog opens.
        ModalScript script({neuerWettbewerb});
        anlegen->trigger();
    }
    EXPECT_EQ(titel, QStringLiteral("Neuen Wettbewerb anlegen"));
}
