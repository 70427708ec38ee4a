// The main window's import from its menu, through the real file choice and boxes (recorded), the
// extract and import threads against the test server.
#include "AddressSpaceLimit.h"
#include "ArchiveHelper.h"
#include "BildDatenControllerSave.h"
#include "DatabaseContext.h"
#include "GuiTestSupport.h"
#include "ImportTestSupport.h"
#include "ImportThread.h"
#include "Kontextzeile.h"
#include "LargeFiles.h"
#include "MainWindow.h"
#include "RootOnlyOnData.h"
#include "Session.h"
#include "SpreadsheetFiles.h"
#include "TemporaryFolder.h"
#include "WindowImport.h"
#include "ZipTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QEvent>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace {

// The folder attributes macOS's Finder leaves in a folder: a hidden file.
const QByteArray kDsStore("\0\0\0\1Bud1\0\0\x10\0", 14);

class ImportFlowTest : public ImportDbTest
{
protected:
    void SetUp() override
    {
        ImportDbTest::SetUp();
        script = std::make_unique<ModalScript>(std::vector<ModalScript::Step>{rootAnmeldung()});
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->ersteAnmeldungAbgebrochen());
    }
    void TearDown() override
    {
        window.reset();
        script.reset();
        ImportDbTest::TearDown();
    }

    // Chooses the file in the import's file dialog, then waits until the flow has ended (the menu
    // bar is back); every status text the context line paints meanwhile is collected. The window's
    // picture is taken when a box of the flow comes (the menu bar still hidden, the status shown).
    QStringList importThroughTheMenu(const QString &path, const QString &screenshot)
    {
        dialogs.files.push_back(path);
        dialogs.screenshot = [this, screenshot, n = 0]() mutable {
            saveScreenshot(window.get(), n++ == 0 ? screenshot : screenshot + QString::number(n));
        };
        StatusWatch watch(window.get());
        importAction(*window)->trigger();
        EXPECT_FALSE(window->menuBar()->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->menuBar()->isVisible(); }, 60000));
        return watch.shown;
    }

    // The texts the context line paints (the latest text at most ten times a second).
    struct StatusWatch : QObject
    {
        explicit StatusWatch(MainWindow *window) : window(window)
        {
            for (QWidget *child : window->getKontextzeile()->findChildren<QWidget *>())
                child->installEventFilter(this);
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::Paint)
                return false;
            const QString status = window->getKontextzeile()->statusText();
            if (!status.isEmpty() && (shown.isEmpty() || shown.last() != status))
                shown << status;
            return false;
        }
        MainWindow *window;
        QStringList shown;
    };

    // Records and answers every box; before each it takes the window's picture. A real box runs
    // the event loop until it is answered: the latest status reaches the line meanwhile.
    struct PictureDialogs : RecordingDialogs
    {
        QMessageBox::StandardButton showMessage(QWidget *parent, const MessageRequest &request) override
        {
            QTest::qWait(150);
            if (screenshot)
                screenshot();
            return RecordingDialogs::showMessage(parent, request);
        }
        std::function<void()> screenshot;
    };

    // The window's "Fehlermeldung" lines for a shown error of that title.
    qlonglong shownErrorsLogged(const QString &title)
    {
        return count("SELECT COUNT(*) FROM EventLog WHERE category = 3 AND location = 'MainWindow' AND session = "
                     + std::to_string(window->getContext()->getSession()->getId()) + " AND text LIKE 'Short: "
                     + title.toStdString() + "; Long: %'");
    }

    // The folders beside the archive that the extraction made ("tmp" and the time).
    QStringList tempDirs() { return QDir(dir.path()).entryList({QStringLiteral("tmp*")}, QDir::Dirs); }

    // The window in a process of its own (window_import_probe), its address space bounded by limit
    // (0: not bounded), importing the files (or running the command line) with the probe's fault.
    struct Probe
    {
        bool returned = false; // ended by returning from main, not by a signal
        int exitCode = -1;
        std::vector<MessageRequest> boxes; // kind, title and text
        int ended = 0;                     // imports whose flow ended
        QString err;
    };
    Probe probe(const QStringList &arguments, qint64 limit, const QString &fault = {}, const QString &screenshot = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (limit > 0) {
            // One heap for every thread: the GUI thread meets the import's exhausted heap, and no
            // thread tries in vain, allocation after allocation, to map a heap of its own.
            environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("1"));
        }
        environment.insert(QStringLiteral("PROBE_FAULT"), fault);
        environment.insert(QStringLiteral("PROBE_SCREENSHOT"), screenshot);
        environment.insert(QStringLiteral("MIROL_ROOT_URL"), QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
        process.setProcessEnvironment(environment);
        startBounded(process, QStringLiteral(MIROL_WINDOW_IMPORT_PROBE), arguments, limit);
        Probe outcome;
        outcome.returned = process.waitForFinished(90000) && process.exitStatus() == QProcess::NormalExit;
        outcome.exitCode = process.exitCode();
        outcome.err = QString::fromUtf8(process.readAllStandardError());
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            static const QRegularExpression box(QStringLiteral("^box (Critical|Information|Question|Warning) (.*)$"));
            const QRegularExpressionMatch match = box.match(lines[i]);
            if (match.hasMatch() && i + 1 < lines.size()) {
                const QString kind = match.captured(1);
                outcome.boxes.push_back({kind == QLatin1String("Critical")      ? MessageRequest::Critical
                                         : kind == QLatin1String("Information") ? MessageRequest::Information
                                         : kind == QLatin1String("Question")    ? MessageRequest::Question
                                                                                : MessageRequest::Warning,
                                         match.captured(2), QString(lines[++i]).replace(QStringLiteral("\\n"), QStringLiteral("\n")),
                                         QMessageBox::Ok, QMessageBox::NoButton});
            } else if (lines[i] == QLatin1String("ended")) {
                ++outcome.ended;
            }
        }
        return outcome;
    }
    // The archive and then a small file through the window in a process of its own, with the fault:
    // the archive's import runs out of memory on its way (not by the estimate), its one box names
    // the archive the user chose, nothing of it is written or left, and the small file is imported.
    void expectOneMemoryBoxThenAnImport(const QString &zip, const QString &fault, const QString &screenshot)
    {
        const QString small = bytes(QStringLiteral("klein.csv"), codeTypeLines(1, "speicher_klein"));
        const auto before = checksums();
        const Probe run = probe({zip, small}, 0, fault, screenshot);
        EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_EQ(run.boxes.size(), 2u) << titles(run).toStdString() << run.err.toStdString();
        EXPECT_EQ(run.boxes[0].kind, MessageRequest::Critical);
        EXPECT_EQ(run.boxes[0].title, QStringLiteral("Zu wenig Arbeitsspeicher"));
        EXPECT_EQ(run.boxes[0].text,
                  QStringLiteral("Die Datei %1 ist zu gross fuer den verfuegbaren Arbeitsspeicher: Beim Import reichte "
                                 "der Speicher nicht aus.  Es wurde nichts importiert.  Schliessen Sie andere Programme "
                                 "oder importieren Sie die Datei auf einem Rechner mit mehr Arbeitsspeicher.")
                      .arg(zip));
        EXPECT_EQ(run.boxes[1].title, QStringLiteral("Import erfolgreich beendet"));
        EXPECT_EQ(run.ended, 2);
        EXPECT_EQ(tempDirs(), QStringList());
        sql("DELETE FROM CodeType WHERE name = 'speicher_klein0'");
        EXPECT_EQ(checksums(), before);
    }
    static QString titles(const Probe &run)
    {
        QStringList list;
        for (const MessageRequest &box : run.boxes)
            list << box.title + QStringLiteral(": ") + box.text;
        return list.join(QStringLiteral(" | "));
    }

    PictureDialogs dialogs;
    std::unique_ptr<ModalScript> script;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(ImportFlowTest, AnArchiveWithItsPicturesIsImportedAndItsFolderRemoved)
{
    const QByteArray picture("\xff\xd8\xff\xe0 Bild", 9);
    const QByteArray csv = "\xef\xbb\xbf" + metaLines().toUtf8() +
                           "Schema;BildDaten;nummer;nummerProWettbewerb;dateiname;daten\n"
                           "Daten;BildDaten;B7;1;B\xc3\xa4r.jpg;B\xc3\xa4r.jpg\n"
                           "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                           "Daten;Verein;61;61;Einundsechzig;false\n";
    const QString zip = dir.filePath(QStringLiteral("daten.zip"));
    // A hidden file beside them, as macOS adds it: the folder goes with it, and no second box comes.
    ASSERT_TRUE(ziptest::makeZip(zip, {{"daten.csv", csv}, {"Baer.jpg", picture}, {".DS_Store", kDsStore}}));

    const QStringList shown = importThroughTheMenu(zip, QStringLiteral("import_erfolgreich"));
    saveScreenshot(window.get(), QStringLiteral("import_beendet"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Information);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Import erfolgreich beendet"));
    boxScreenshot(dialogs.messages[0], QStringLiteral("import_erfolgreich_box"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Import erfolgreich beendet\\.  Es wurden 2 Datensaetze importiert\\.\\n"
                                                  "Dauer: \\d+ Sekunden$"))
                    .match(dialogs.messages[0].text)
                    .hasMatch())
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.fileRequests.at(0).caption, QStringLiteral("Datei auswaehlen, aus der Daten importiert werden sollen"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Status: Entpacke das Archiv...  Bitte haben Sie Geduld, je nach Dateigroesse "
                                              "kann das einige Zeit dauern.")))
        << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Status: Import erfolgreich beendet"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window->getKontextzeile()->statusText(), QString());
    EXPECT_EQ(value("SELECT HEX(daten) FROM BildDaten WHERE nummer = 'B7'"), QString::fromLatin1(picture.toHex().toUpper()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '61'"), 1);
    EXPECT_EQ(tempDirs(), QStringList());
}

TEST_F(ImportFlowTest, AFailedImportShowsItsReasonAndNothingIsLeft)
{
    const QString zip = dir.filePath(QStringLiteral("falsch.zip"));
    ASSERT_TRUE(ziptest::makeZip(zip, {{".DS_Store", kDsStore},
                                       {"falsch.csv", "\xef\xbb\xbf" + metaLines().toUtf8() +
                                                          "Schema;Durchgang;maxBewertung\nDaten;Durchgang;3.0\n"}}));
    const auto before = checksums();
    importThroughTheMenu(zip, QStringLiteral("import_fehler"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Zahl falsch angegeben"));
    boxScreenshot(dialogs.messages[0], QStringLiteral("import_fehler_box"));
    const QRegularExpression leadIn(QStringLiteral("^Fehler beim Import\\.  Der Import wurde abgebrochen\\.  Dauer: \\d+ "
                                                   "Sekunden\\. \\n\\nGrund: \\n\\nFehler beim Einlesen der Datei (.*): "
                                                   "\\n\\nFuer den Pfad maxBewertung der Tabelle Durchgang"));
    const QRegularExpressionMatch match = leadIn.match(dialogs.messages[0].text);
    ASSERT_TRUE(match.hasMatch()) << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(match.captured(1).endsWith(QStringLiteral("/falsch.csv")));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(
        QStringLiteral("\n\nDaher konnten die Daten NICHT importiert werden.Bitte beheben Sie den Fehler und versuchen Sie "
                       "es nochmals.")));
    EXPECT_EQ(checksums(), before);
    EXPECT_EQ(tempDirs(), QStringList());
}

TEST_F(ImportFlowTest, AFileWithoutVersionAsksAndADeclinedImportLeavesNothing)
{
    const QString zip = dir.filePath(QStringLiteral("ohne.zip"));
    ASSERT_TRUE(ziptest::makeZip(
        zip, {{"ohne.csv", "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                           "Daten;Verein;62;62;Zweiundsechzig;false\n"},
              {".DS_Store", kDsStore}}));
    dialogs.answers.push_back(QMessageBox::No);
    importThroughTheMenu(zip, QStringLiteral("import_rueckfrage"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Question);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Keine Datenmodellversion angegeben"));
    EXPECT_EQ(dialogs.messages[0].defaultButton, QMessageBox::No);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("\n\nWollen Sie mit dem Import fortfahren?")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '62'"), 0);
    EXPECT_EQ(tempDirs(), QStringList());
    EXPECT_EQ(window->getKontextzeile()->statusText(), QString());

    // Yes imports it.
    dialogs.messages.clear();
    dialogs.answers.push_back(QMessageBox::Yes);
    importThroughTheMenu(zip, QStringLiteral("import_rueckfrage_ja"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Import erfolgreich beendet"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '62'"), 1);
}

TEST_F(ImportFlowTest, ADatabaseErrorDuringTheVersionCheckStartsNoImport)
{
    auto folder = std::shared_ptr<TemporaryFolder>(
        TemporaryFolder::beside(nullptr, dir.filePath(QStringLiteral("x.zip")), QStringLiteral("tmp")));
    const QString name = folder->dir().dirName();
    const QString csv = file(name + QStringLiteral("/x.csv"),
                             metaLines() + QStringLiteral("Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;"
                                                          "inaktiv\nDaten;Verein;63;63;x;false\n"));
    bytes(name + QStringLiteral("/.DS_Store"), kDsStore);
    const std::weak_ptr<TemporaryFolder> watched = folder;
    sql("RENAME TABLE DataModelInfo TO DataModelInfoWeg");
    window->menuBar()->hide();
    QMetaObject::invokeMethod(window.get(), "extractionFinished", Q_ARG(std::shared_ptr<TemporaryFolder>, folder),
                              Q_ARG(QString, csv));
    sql("RENAME TABLE DataModelInfoWeg TO DataModelInfo");
    // The window keeps no hold of the folder: with the extraction's signal it goes.
    folder.reset();
    EXPECT_TRUE(watched.expired());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Interner Datenbankfehler"));
    EXPECT_EQ(shownErrorsLogged(QStringLiteral("Interner Datenbankfehler")), 1);
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_EQ(tempDirs(), QStringList());
    QTest::qWait(200);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '63'"), 0);
}

TEST_F(ImportFlowTest, AnUnreadableFileIsShownAndLoggedAndStartsNoImport)
{
    window->menuBar()->hide();
    QMetaObject::invokeMethod(window.get(), "extractionFinished", Q_ARG(std::shared_ptr<TemporaryFolder>, nullptr),
                              Q_ARG(QString, dir.filePath(QStringLiteral("fehlt.csv"))));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Datei nicht lesbar"));
    EXPECT_EQ(shownErrorsLogged(QStringLiteral("Datei nicht lesbar")), 1);
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_EQ(window->getKontextzeile()->statusText(), QString());
}

// The server refuses the new account: the data stay imported, the success box comes first and the
// warning naming the user after it.
TEST_F(ImportFlowTest, AnAccountTheServerRefusesIsAWarningAfterTheSuccess)
{
    sql("DROP USER IF EXISTS mdb_imp_gui");
    const QString csv = file(QStringLiteral("benutzer.csv"),
                             metaLines() + QStringLiteral("Schema;Benutzer;benutzername;password;guiBenutzer;webBenutzer\n"
                                                          "Daten;Benutzer;imp_gui;Geheim-Fuenf;true;false\n"));
    {
        RootOnlyOnData limitedRoot(root());
        importThroughTheMenu(csv, QStringLiteral("import_warnung"));
    }
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Import erfolgreich beendet"));
    EXPECT_EQ(dialogs.messages[1].kind, MessageRequest::Warning);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Benutzerkonten nicht aktualisiert"));
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("Die Daten wurden importiert. Fuer folgende Benutzer konnte das "
                                                       "Datenbankkonto nicht angelegt oder aktualisiert werden: imp_gui"));
    boxScreenshot(dialogs.messages[1], QStringLiteral("import_warnung_box"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Benutzer WHERE benutzername = 'imp_gui'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM mysql.user WHERE user = 'mdb_imp_gui'"), 0);
}

// An archive cut short: the extraction's message, no folder left, the menu bar back.
TEST_F(ImportFlowTest, ATruncatedArchiveGivesAMessageAndLeavesNoFolder)
{
    const QString good = dir.filePath(QStringLiteral("gut.zip"));
    ASSERT_TRUE(ziptest::makeZip(good, {{".DS_Store", kDsStore},
                                        {"daten.csv", "\xef\xbb\xbf" + metaLines().toUtf8() +
                                                       "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;"
                                                       "inaktiv\nDaten;Verein;64;64;Vierundsechzig;false\n"}}));
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    const QString cut = bytes(QStringLiteral("kaputt.zip"), whole.left(whole.size() / 2));
    const auto before = checksums();
    importThroughTheMenu(cut, QStringLiteral("import_archiv_kaputt"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
    EXPECT_FALSE(dialogs.messages[0].title.isEmpty());
    EXPECT_EQ(tempDirs(), QStringList());
    EXPECT_EQ(checksums(), before);
    // The status of the unpacking does not outlive it.
    EXPECT_EQ(window->getKontextzeile()->statusText(), QString());
    saveScreenshot(window.get(), QStringLiteral("import_archiv_kaputt_danach"));
}

// Finder's "Compress": the files, a folder entry and the AppleDouble files of the __MACOSX tree,
// and a hidden .DS_Store. The folder entries and the tree carry nothing of ours: the import goes on.
TEST_F(ImportFlowTest, AnArchiveZippedOnAMacIsImported)
{
    const QByteArray appleDouble("\0\x05\x16\x07\0\x02\0\0Mac OS X        ", 24);
    const QByteArray csv = "\xef\xbb\xbf" + metaLines().toUtf8() +
                           "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                           "Daten;Verein;65;65;F\xc3\xbcnfundsechzig;false\n";
    const QString zip = dir.filePath(QStringLiteral("Archiv.zip"));
    ASSERT_TRUE(ziptest::makeZip(zip, {{"daten.csv", csv},
                                       {"__MACOSX/", "", AE_IFDIR},
                                       {"__MACOSX/._daten.csv", appleDouble},
                                       {".DS_Store", kDsStore},
                                       {"leer/", "", AE_IFDIR}}));
    importThroughTheMenu(zip, QStringLiteral("import_mac_archiv"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(
        QStringLiteral("Import erfolgreich beendet.  Es wurden 1 Datensaetze importiert.\nDauer: ")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Import erfolgreich beendet"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '65'"), 1);
    EXPECT_EQ(tempDirs(), QStringList());
}

// An entry that would write elsewhere is named with the reason; the unpacking's status and
// everything it wrote (a hidden file first) go with the refusal.
TEST_F(ImportFlowTest, ARefusedEntryIsNamedWithItsReasonAndNothingIsLeft)
{
    const QString zip = dir.filePath(QStringLiteral("verweis.zip"));
    ASSERT_TRUE(ziptest::makeZip(zip, {{".DS_Store", kDsStore},
                                       {"daten.csv", "\xef\xbb\xbf" + metaLines().toUtf8()},
                                       {"bild.jpg", "", AE_IFLNK, "/etc/passwd"}}));
    const auto before = checksums();
    importThroughTheMenu(zip, QStringLiteral("import_archiv_verweis"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Unzulaessiger Eintrag im Archiv"));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Das Archiv enthaelt den Eintrag bild.jpg, der nicht entpackt wird: Er ist ein Verweis "
                             "(Link) auf eine andere Datei.\n\nEin Archiv fuer den Import enthaelt die CSV-Datei und "
                             "ihre Bilddateien ohne Ordner, wie der Export es schreibt. Es wurde nichts importiert."));
    boxScreenshot(dialogs.messages[0], QStringLiteral("import_archiv_verweis_box"));
    EXPECT_EQ(window->getKontextzeile()->statusText(), QString());
    saveScreenshot(window.get(), QStringLiteral("import_archiv_verweis_danach"));
    EXPECT_EQ(tempDirs(), QStringList());
    EXPECT_EQ(checksums(), before);
}

// An archive is told by its first bytes, whatever its name: "DATEN.ZIP" as Windows tools write it,
// or a name without ending, is unpacked and imported; a CSV file named ".zip" is read as CSV.
TEST_F(ImportFlowTest, AnArchiveIsToldByItsFirstBytesWhateverItsName)
{
    const QString unpacking =
        QStringLiteral("Status: Entpacke das Archiv...  Bitte haben Sie Geduld, je nach Dateigroesse kann das einige "
                       "Zeit dauern.");
    const struct {
        const char *name;
        bool zipped;
        const char *club;
    } cases[] = {{"DATEN.ZIP", true, "66"}, {"Daten", true, "67"}, {"verein.zip", false, "68"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        const QByteArray csv = "\xef\xbb\xbf" + metaLines().toUtf8() +
                               "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\nDaten;Verein;" +
                               c.club + ";" + c.club + ";Verein " + c.club + ";false\n";
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        if (c.zipped) {
            ASSERT_TRUE(ziptest::makeZip(path, {{"daten.csv", csv}, {".DS_Store", kDsStore}}));
        } else {
            bytes(QString::fromLatin1(c.name), csv);
        }
        const QStringList shown =
            importThroughTheMenu(path, QStringLiteral("import_erkannt_%1").arg(QString::fromLatin1(c.club)));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Import erfolgreich beendet"))
            << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '" + std::string(c.club) + "'"), 1);
        EXPECT_EQ(shown.contains(unpacking), c.zipped) << shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(tempDirs(), QStringList());
        EXPECT_EQ(window->getKontextzeile()->statusText(), QString());
    }
}

// A picture that unpacks past the largest the save stores is refused while it is unpacked, naming
// the entry and the bound: a megabyte of zeros more (a few KB deflated), and a real JPEG a few KB
// below the packet whose bytes, escaped for the statement, pass it. Nothing is imported and the
// folder goes with what was written. The packet lowered to 1 MiB for the test.
TEST_F(ImportFlowTest, APictureLargerThanTheServerStoresIsRefusedWhileUnpacking)
{
    const qint64 packet = qint64(1) << 20;
    setPacketLimit(packet);
    const qint64 bound = largestStoredPicture(packet);
    const struct {
        const char *name;
        ziptest::Entry picture;
    } cases[] = {{"bombe", {"bombe.jpg", QByteArray("\xff\xd8\xff", 3), AE_IFREG, nullptr, packet + (1 << 20)}},
                 {"band", {"band.jpg", paddedJpeg(packet + 16000)}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        const QString entry = QString::fromLatin1(c.picture.name);
        const QByteArray csv = "\xef\xbb\xbf" + metaLines().toUtf8() +
                               "Schema;BildDaten;nummer;nummerProWettbewerb;dateiname;daten\n"
                               "Daten;BildDaten;B8;1;" + entry.toUtf8() + ";" + entry.toUtf8() + "\n"
                               "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                               "Daten;Verein;69;69;Neunundsechzig;false\n";
        const QString zip = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".zip"));
        ASSERT_TRUE(ziptest::makeZip(zip, {{"daten.csv", csv}, c.picture}));
        if (c.picture.zeros > 0) {
            ASSERT_LT(QFileInfo(zip).size(), 64 * 1024);
        }
        const auto before = checksums();
        importThroughTheMenu(zip, QStringLiteral("import_archiv_%1").arg(QString::fromLatin1(c.name)));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Eintrag im Archiv zu gross"));
        EXPECT_EQ(dialogs.messages[0].text,
                  QStringLiteral("Der Eintrag %1 des Archivs ist groesser als %2. So gross kann eine Bilddatei "
                                 "hoechstens sein: mehr nimmt die Datenbank nicht an (Einstellung max_allowed_packet "
                                 "des Servers). Gezaehlt wird das Bild so, wie es zur Datenbank geht: ein Byte, das "
                                 "dabei maskiert werden muss, zaehlt doppelt.\n\nBitte verkleinern Sie das Bild, oder "
                                 "bitten Sie den Administrator, max_allowed_packet zu erhoehen. Es wurde nichts "
                                 "importiert.")
                      .arg(entry, ArchiveHelper::readableSize(bound)));
        boxScreenshot(dialogs.messages[0], QStringLiteral("import_archiv_%1_box").arg(QString::fromLatin1(c.name)));
        EXPECT_EQ(tempDirs(), QStringList());
        EXPECT_EQ(checksums(), before);
        EXPECT_EQ(window->getKontextzeile()->statusText(), QString());
    }
}

// A file a spreadsheet saved back: padded lines are read, a faulty meta line or a file in a
// Windows code page is refused before anything is written (the same answers as the command line).
TEST_F(ImportFlowTest, FilesSavedByASpreadsheetAnswerAsOnTheCommandLine)
{
    for (const SpreadsheetFile &f : spreadsheetFiles()) {
        SCOPED_TRACE(f.name);
        dialogs.messages.clear();
        const auto before = checksums();
        importThroughTheMenu(bytes(QString::fromLatin1(f.name) + QStringLiteral(".csv"), f.bytes),
                             QString::fromLatin1(f.name));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const MessageRequest &box = dialogs.messages[0];
        if (f.title.isEmpty()) {
            EXPECT_EQ(box.title, QStringLiteral("Import erfolgreich beendet")) << box.text.toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '" + f.club + "'"), 1);
        } else {
            boxScreenshot(box, QString::fromLatin1(f.name) + QStringLiteral("_box"));
            EXPECT_EQ(box.kind, MessageRequest::Critical);
            EXPECT_EQ(box.title, f.title);
            EXPECT_TRUE(box.text.contains(f.textPart)) << box.text.toStdString();
            EXPECT_EQ(checksums(), before);
        }
        EXPECT_EQ(window->getKontextzeile()->statusText(), QString());
    }
}

// Values a spreadsheet wrote back without their leading zeros: the box names every such line (up to
// twenty) with both values and nothing is written; a really new number is imported (the command
// line's answers).
TEST_F(ImportFlowTest, NumbersWithoutTheirLeadingZerosAnswerAsOnTheCommandLine)
{
    for (const std::string &statement : clubsWithMember007())
        sql(statement);
    for (const SpreadsheetNumberFile &f : spreadsheetNumberFiles()) {
        SCOPED_TRACE(f.name);
        dialogs.messages.clear();
        const auto before = checksums();
        const qlonglong members = count("SELECT COUNT(*) FROM Mitglied");
        importThroughTheMenu(bytes(QString::fromLatin1(f.name) + QStringLiteral(".csv"), f.bytes),
                             QString::fromLatin1(f.name));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const MessageRequest &box = dialogs.messages[0];
        if (f.title.isEmpty()) {
            EXPECT_EQ(box.title, QStringLiteral("Import erfolgreich beendet")) << box.text.toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied"), members + f.addedMembers);
        } else {
            boxScreenshot(box, QString::fromLatin1(f.name) + QStringLiteral("_box"));
            EXPECT_EQ(box.kind, MessageRequest::Critical);
            EXPECT_EQ(box.title, f.title);
            EXPECT_TRUE(box.text.contains(f.line ? QStringLiteral("Fehler beim Einlesen von Zeile %1 der Datei ").arg(f.line)
                                                 : QStringLiteral("Fehler beim Einlesen der Datei ")))
                << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(f.textPart)) << box.text.toStdString();
            EXPECT_EQ(checksums(), before);
        }
        EXPECT_EQ(window->getKontextzeile()->statusText(), QString());
    }
}

// A window whose import does not fit in its address space (the status line running meanwhile):
// under caps from a little above what a small import needs (where not even a thread can be made)
// to where the import could start, every run shows the one box, which names the file the user
// chose (an archive's CSV file is refused by its name while it is unpacked), removes the unpacked
// folder and imports a small file afterwards. The failure was timing-dependent, so each cap runs a
// plain file and an archive.
TEST_F(ImportFlowTest, AWindowShortOfMemoryShowsOneBoxAndImportsAfterwards)
{
    const QString small = bytes(QStringLiteral("klein.csv"), codeTypeLines(1, "fenster_klein"));
    const QByteArray largeLines = codeTypeLines(300000, "fenster_");
    const QString large = bytes(QStringLiteral("gross.csv"), largeLines);
    const QString zip = dir.filePath(QStringLiteral("gross.zip"));
    ASSERT_TRUE(ziptest::makeZip(zip, {{"gross.csv", largeLines}}));
    const qint64 bound = smallestBound(
        [&](qint64 limit) {
            const Probe run = probe({small}, limit);
            return run.returned && run.exitCode == 0 && run.boxes.size() == 1 &&
                   run.boxes[0].title == QLatin1String("Import erfolgreich beendet");
        },
        qint64(2048) << 20);
    ASSERT_GT(bound, 0) << "a small import fails even with 2 GB";
    sql("DELETE FROM CodeType WHERE name = 'fenster_klein0'");
    const auto before = checksums();

    int runs = 0, boxed = 0;
    for (const qint64 steps : {1, 2, 3, 4, 6, 8, 10}) {
        for (const QString &chosen : {large, zip}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2 MB").arg(chosen).arg((bound + steps * kBoundStep) >> 20).toStdString());
            const Probe run = probe({chosen, small}, bound + steps * kBoundStep,
                                    {}, runs == 1 ? QStringLiteral("import_speicher_archiv") : QString());
            ++runs;
            EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            ASSERT_EQ(run.boxes.size(), 2u) << titles(run).toStdString();
            const MessageRequest &box = run.boxes[0];
            // The archive's CSV file is refused while it is unpacked, by the import's estimate.
            const bool archive = chosen == zip;
            const QString title = archive ? QStringLiteral("CSV-Datei im Archiv zu gross")
                                          : QStringLiteral("Zu wenig Arbeitsspeicher");
            boxed += box.title == title ? 1 : 0;
            EXPECT_EQ(box.kind, MessageRequest::Critical);
            EXPECT_EQ(box.title, title);
            // A plain file is refused by the estimate, before a line is read.
            EXPECT_TRUE(archive ? box.text.contains(QStringLiteral("Der Eintrag gross.csv des Archivs ist groesser als "))
                                : QRegularExpression(estimateRefusalPattern(chosen) + QStringLiteral("$"))
                                      .match(box.text)
                                      .hasMatch())
                << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(QStringLiteral("Es wurde nichts importiert."))) << box.text.toStdString();
            EXPECT_EQ(run.boxes[1].title, QStringLiteral("Import erfolgreich beendet"));
            EXPECT_EQ(run.ended, 2);
            EXPECT_EQ(tempDirs(), QStringList());
        }
    }
    std::cout << runs << " runs under caps from " << ((bound + 2 * kBoundStep) >> 20) << " MB, " << boxed
              << " showed the box" << std::endl;
    EXPECT_EQ(count("SELECT COUNT(*) FROM CodeType WHERE name LIKE 'fenster\\_%' AND name <> 'fenster_klein0'"), 0);
    sql("DELETE FROM CodeType WHERE name = 'fenster_klein0'");
    EXPECT_EQ(checksums(), before);
}

// The window's own first read of the file (its head, for the meta lines) runs out of memory: the
// box names the archive the user chose, the unpacked folder goes, and the window imports a small
// file afterwards.
TEST_F(ImportFlowTest, TheWindowsFirstReadRunningOutOfMemoryIsOneBox)
{
    // A first line of a megabyte, read whole for the meta lines below it.
    const QByteArray csv = "#" + QByteArray(1000000, 'x') + "\n" + metaLines().toUtf8() +
                           "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                           "Daten;Verein;71;71;Einundsiebzig;false\n";
    const QString zip = dir.filePath(QStringLiteral("kopf.zip"));
    ASSERT_TRUE(ziptest::makeZip(zip, {{"kopf.csv", csv}}));
    expectOneMemoryBoxThenAnImport(zip, QStringLiteral("first-read"), QStringLiteral("import_speicher_kopf"));
}

// The memory runs out in the extract thread as it writes the first block it unpacked (the block of
// a small file goes to a write buffer made for it): the box names the archive the user chose, the
// unpacked folder goes, and the window imports a small file afterwards.
TEST_F(ImportFlowTest, TheExtractThreadRunningOutOfMemoryIsOneBox)
{
    // The unpacking's lines go to standard output, where the probe watches for the first block.
    eventLogSettings("(NULL, 'ArchiveHelper', 2, '>=', TRUE, FALSE), (NULL, 'ExtractThread', 5, '>=', TRUE, FALSE)");
    const QString zip = dir.filePath(QStringLiteral("entpacken.zip"));
    ASSERT_TRUE(ziptest::makeZip(zip, {{"entpacken.csv", metaLines().toUtf8() +
                                                             "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;"
                                                             "name;inaktiv\nDaten;Verein;73;73;Dreiundsiebzig;false\n"}}));
    expectOneMemoryBoxThenAnImport(zip, QStringLiteral("unpacking"), QStringLiteral("import_speicher_entpacken"));
}

// A handler of the event loop takes the whole heap, small blocks too, and throws, and it keeps what
// it took until the application object has dealt with the failure: the box can only come from the
// block the application holds back, and the second time only if it took that block again after
// the first box. Each time one box, and the window imports afterwards.
TEST_F(ImportFlowTest, AnExhaustedHeapInAHandlerIsOneBoxEachTime)
{
    const QString small = bytes(QStringLiteral("klein.csv"), codeTypeLines(1, "handler_klein"));
    const Probe run = probe({small}, 0, QStringLiteral("handler"), QStringLiteral("import_speicher_handler"));
    EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(run.boxes.size(), 3u) << titles(run).toStdString() << run.err.toStdString();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(run.boxes[i].kind, MessageRequest::Critical);
        EXPECT_EQ(run.boxes[i].title, QStringLiteral("Zu wenig Arbeitsspeicher"));
        EXPECT_EQ(run.boxes[i].text,
                  QStringLiteral("Der Arbeitsspeicher reichte nicht aus, um eine Aktion abzuschliessen; sie wurde "
                                 "abgebrochen.  Schliessen Sie andere Programme, bevor Sie sie wiederholen."));
    }
    EXPECT_EQ(run.boxes[2].title, QStringLiteral("Import erfolgreich beendet"));
    EXPECT_EQ(run.ended, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CodeType WHERE name = 'handler_klein0'"), 1);
}

// The memory runs out after the commit, while the import reloads the codes: the data are in. The
// window shows the success and the warning that says so, and imports a small file afterwards; the
// command line ends with 0 and the two lines of the warning.
TEST_F(ImportFlowTest, MemoryRunningOutAfterTheCommitIsAWarningAfterTheSuccess)
{
    // The log line before the reload goes to standard output, where the probe watches for it.
    eventLogSettings("(NULL, NULL, 7, '>=', TRUE, FALSE)");
    const QString codes = bytes(QStringLiteral("codes.csv"), codeTypeLines(5000, "nachher_"));
    const QString small = bytes(QStringLiteral("klein.csv"), codeTypeLines(1, "nachher_klein"));
    const Probe run = probe({codes, small}, 0, QStringLiteral("after-commit"), QStringLiteral("import_speicher_nachher"));
    EXPECT_TRUE(run.returned) << "ended by a signal, exit code " << run.exitCode;
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(run.boxes.size(), 3u) << titles(run).toStdString() << run.err.toStdString();
    EXPECT_EQ(run.boxes[0].title, QStringLiteral("Import erfolgreich beendet"));
    EXPECT_TRUE(run.boxes[0].text.contains(QStringLiteral("Es wurden 5000 Datensaetze importiert.")))
        << run.boxes[0].text.toStdString();
    const QString warning = QStringLiteral("Die Daten der Datei %1 wurden importiert.  Danach reichte der "
                                           "Arbeitsspeicher nicht aus, um die Arbeiten nach dem Import abzuschliessen "
                                           "(die Datenbankkonten importierter Benutzer anlegen, die Codes neu laden).");
    EXPECT_EQ(run.boxes[1].kind, MessageRequest::Warning);
    EXPECT_EQ(run.boxes[1].title, QStringLiteral("Zu wenig Arbeitsspeicher"));
    EXPECT_EQ(run.boxes[1].text, warning.arg(codes));
    EXPECT_EQ(run.boxes[2].title, QStringLiteral("Import erfolgreich beendet"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CodeType WHERE name LIKE 'nachher\\_%'"), 5001);

    const QString more = bytes(QStringLiteral("mehr.csv"), codeTypeLines(5000, "danach_"));
    const Probe commandLine = probe({QStringLiteral("--command-line"), QStringLiteral("import"), QStringLiteral("-u"),
                                     QStringLiteral("root"), QStringLiteral("-p"), TestDatabase::rootPassword(),
                                     QStringLiteral("-h"), QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()),
                                     QStringLiteral("-f"), more},
                                    0, QStringLiteral("after-commit"));
    EXPECT_TRUE(commandLine.returned);
    EXPECT_EQ(commandLine.exitCode, 0);
    EXPECT_EQ(commandLine.err, QStringLiteral("Warnung beim Import: Zu wenig Arbeitsspeicher\n==> Im Detail: ") +
                                   warning.arg(more) + QStringLiteral("\n"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CodeType WHERE name LIKE 'danach\\_%'"), 5000);
}

// The window reads only the head of the file for its meta lines: a faulty line past the first
// megabyte is found by the import on its own thread, which reports it with its lead-in.
TEST_F(ImportFlowTest, TheWindowReadsOnlyTheHeadOfTheFile)
{
    QByteArray csv = metaLines().toUtf8() + "Schema;CodeType;name\n";
    for (int i = 0; csv.size() < (3 << 19); ++i)
        csv += "Daten;CodeType;kopf_" + QByteArray::number(i) + "\n";
    const int faulty = int(csv.count('\n')) + 1;
    csv += "Daten;CodeType;\"kopf\n";
    importThroughTheMenu(bytes(QStringLiteral("lang.csv"), csv), QStringLiteral("import_kopf"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Fehlerhafte Anfuehrungszeichen in Zeile %1").arg(faulty));
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Fehler beim Import.  Der Import wurde abgebrochen.")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CodeType WHERE name LIKE 'kopf\\_%'"), 0);
}

// The first megabyte ends between the two bytes of an "ä": the window's head leaves out the
// line it cuts, so that the head is whole UTF-8, and the file is imported.
TEST_F(ImportFlowTest, AHeadThatEndsInsideACharacterLeavesItsLineOut)
{
    const qsizetype head = qsizetype(1) << 20;
    QByteArray csv = metaLines().toUtf8() + "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                            "Daten;Verein;75;75;F\xc3\xbcnfundsiebzig;false\n#";
    if ((head - csv.size()) % 2 == 0)
        csv += 'x';
    while (csv.size() < head + 2)
        csv += "\xc3\xa4";
    csv += "\n";
    ASSERT_EQ(csv.mid(head - 1, 2), QByteArray("\xc3\xa4"));
    importThroughTheMenu(bytes(QStringLiteral("umlaut.csv"), csv), QStringLiteral("import_kopf_umlaut"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Import erfolgreich beendet")) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '75'"), 1);
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(std::string(field) + ":", 0) == 0)
            return std::stoll(line.substr(line.find(':') + 1));
    return -1;
}

// A large import refused at its last line lets go of the memory it held before it reports, so
// that the window's thread never waits while the import's sorts what it freed; and the window
// deletes what it received only once the import's thread has ended. Held after its report, the
// import keeps its connection while the box is shown and the flow ends; let go, the connection
// goes. (Valgrind keeps freed memory its own way: there, a small file and no look at the memory.)
TEST_F(ImportFlowTest, AnImportLetsGoOfItsMemoryBeforeItsBoxAndOfItsContextOnceItsThreadEnded)
{
    bool onValgrind = false;
#ifdef RUNNING_ON_VALGRIND
    onValgrind = RUNNING_ON_VALGRIND;
#endif
    QString path;
    {
        QByteArray csv = codeTypeLines(onValgrind ? 2000 : 300000, "frei_");
        csv += "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
               "Daten;Verein;73;73;Dreiundsiebzig;vielleicht\n";
        path = bytes(QStringLiteral("frei.csv"), csv);
    }
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts anew
    const qint64 before = statusKilobytes("VmRSS");
    qint64 atReport = -1;
    qint64 peak = -1;
    std::atomic<unsigned long> importConnection{0};
    QSemaphore letGo;
    ImportThread::nachDemBericht = [&](unsigned long id) {
        atReport = statusKilobytes("VmRSS");
        peak = statusKilobytes("VmHWM");
        importConnection = id;
        letGo.acquire();
    };
    struct Release
    {
        QSemaphore &letGo;
        ~Release()
        {
            ImportThread::nachDemBericht = nullptr;
            letGo.release();
        }
    } release{letGo};

    importThroughTheMenu(path, QStringLiteral("import_frei"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return importConnection != 0; }, 10000));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Wahrheitswert falsch angegeben"));
    const std::string held = "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = "
                             + std::to_string(importConnection.load());
    EXPECT_EQ(count(held), 1) << "the window deleted the import's context while its thread still ran";
    letGo.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return count(held) == 0; }, 10000)) << "the import's connection stayed";
    if (!onValgrind) {
        ASSERT_GT(peak - before, 64 << 10) << "the import held less than 64 MB";
        EXPECT_LT(atReport - before, (peak - before) / 4)
            << "at its report the process still held " << (atReport - before) / 1024 << " MB of the "
            << (peak - before) / 1024 << " MB the import held";
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CodeType WHERE name LIKE 'frei\\_%'"), 0);
}

namespace {

// Whether glibc's chunk header in front of a block tells the heap it came from: not under valgrind,
// whose malloc replaces glibc's (the word there is its redzone), nor with MALLOC_ARENA_MAX=1, where
// every thread allocates from the main heap.
bool heapOfABlockIsKnown()
{
#ifdef RUNNING_ON_VALGRIND
    if (RUNNING_ON_VALGRIND)
        return false;
#else
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("vgpreload") != std::string::npos)
            return false;
#endif
#ifdef __GLIBC__
    return qEnvironmentVariableIntValue("MALLOC_ARENA_MAX") != 1;
#else
    return false;
#endif
}

// The status texts of the window's import as its thread's object emits them on the GUI thread,
// and those whose block comes from a thread's heap (NON_MAIN_ARENA in the chunk's size word): a
// text made on the import's thread, which the GUI thread would free into that heap.
struct StatusTextHeaps : QObject
{
    StatusTextHeaps() { QCoreApplication::instance()->installEventFilter(this); }
    // The import's thread posts each text to its object here: connected before the first is emitted.
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (auto *importThread = event->type() == QEvent::MetaCall ? qobject_cast<ImportThread *>(receiver) : nullptr)
            connect(importThread, &ImportThread::statusMessage, this, &StatusTextHeaps::received,
                    Qt::UniqueConnection);
        return false;
    }
    // A copy shares the emitted text's block.
    void received(QString text)
    {
        const void *block = text.data_ptr().d_ptr();
        if (!known || !block) // no block: empty or static
            return;
        ++allocated;
        if (reinterpret_cast<const std::size_t *>(block)[-1] & 0x4)
            fromAThreadsHeap << text;
    }
    const bool known = heapOfABlockIsKnown();
    int allocated = 0;
    QStringList fromAThreadsHeap;
};

} // namespace

// The reader sends a text every 50 lines (here some 400 of them): the line shows the latest at
// most ten times a second, however fast they come; each reaches the GUI thread as a copy of its
// own, from the main heap.
TEST_F(ImportFlowTest, TheStatusLineShowsAtMostTenTextsASecond)
{
    StatusTextHeaps heaps;
    QByteArray csv = metaLines().toUtf8() + "Schema;Verein;vereinsNummerLokal;vereinsNummerKomplett;name;inaktiv\n"
                                            "Daten;Verein;72;72;Zweiundsiebzig;vielleicht\nSchema;CodeType;name\n";
    for (int i = 0; i < 20000; ++i)
        csv += "Daten;CodeType;takt_" + QByteArray::number(i) + "\n";
    QElapsedTimer clock;
    clock.start();
    const QStringList shown = importThroughTheMenu(bytes(QStringLiteral("takt.csv"), csv), QStringLiteral("import_takt"));
    const qint64 ms = clock.elapsed();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
    EXPECT_TRUE(shown.size() <= ms / 100 + 3) << shown.size() << " texts in " << ms << " ms: "
                                              << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE vereinsNummerKomplett = '72'"), 0);
    if (heaps.known) {
        EXPECT_GT(heaps.allocated, 0);
        EXPECT_TRUE(heaps.fromAThreadsHeap.isEmpty()) << heaps.fromAThreadsHeap.size() << " of " << heaps.allocated
                                                      << " texts from a thread's heap, the first: "
                                                      << heaps.fromAThreadsHeap.value(0).toStdString();
    }
}
