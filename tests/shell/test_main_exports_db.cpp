// The main window's export entries against the test server: the club exports with their own
// save dialog, the exports through a strategy with the duration, the question before the
// technical data, and the framed messages of a failed export.
#include "CoreDbTest.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"
#include "Verein.h"
#include "VereinController.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The lines of a written file, without its byte-order mark.
QStringList fileLines(const QString &path)
{
    // A file that cannot be opened yields an empty list, so a failed export shows up as filter
    // counts of zero instead of a crash.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // QString::fromUtf8 keeps a leading U+FEFF as a character, so without removing it the first
    // line would carry it in front of its text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // SkipEmptyParts drops blank lines and the empty piece after a final newline, so only lines
    // with content are counted.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Both failed-export expectations end in this tail, so a change to the window's closing sentences
// is made here once.
const QString kSchluss = QStringLiteral("\n\nDaher konnten die Daten NICHT exportiert werden.Bitte beheben Sie den "
                                        "Fehler und versuchen Sie es nochmals.");

// Each test gets the database of CoreDbTest plus a temporary directory that takes the written
// export files and is removed with the fixture.
class MainExportsTest : public CoreDbTest
{
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        // With no usable temporary directory the test stops before any export could write
        // elsewhere.
        ASSERT_TRUE(dir.isValid());
        // These three tables are the ones the tests change: Verein and Mitglied through insert,
        // Funktionstraeger through the office-holder export.
        keep("Verein");
        keep("Mitglied");
        keep("Funktionstraeger");
    }
    // Logs in as root through the real login dialog.
    std::unique_ptr<MainWindow> openWindow()
    {
        // The script must exist before MainWindow is built, because the login dialog opens modally
        // inside the constructor and the script's single step fills and confirms it there.
        ModalScript script({[](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("benutzername"))->setText(QStringLiteral("root"));
            dialog->findChild<QComboBox *>(QStringLiteral("connectionURL"))
                ->setEditText(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
            dialog->findChild<QLineEdit *>(QStringLiteral("password"))->setText(TestDatabase::rootPassword());
            dialog->findChild<QPushButton *>(QStringLiteral("anmelden"))->click();
        }});
        auto window = std::make_unique<MainWindow>();
        // A fixed size keeps the screenshot taken later the same between runs.
        window->resize(900, 600);
        return window;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(MainExportsTest, ClubExportsAskForTheirFileAndReport)
{
    // insert returns the new row's id, used below both as the member's club and for findById.
    const qlonglong verein = insert("INSERT INTO Verein (vereinsNummerKomplett, name) VALUES ('V-X', 'Fotoklub')");
    insert("INSERT INTO Mitglied (mitgliedsNummerKomplett, verein) VALUES ('V-X-1', " + std::to_string(verein) + ")");
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> window = openWindow();
    // A null context means the scripted login failed, and every later step would need it.
    ASSERT_NE(window->getContext(), nullptr);

    // No club chosen: the club choice opens; cancelled, no file is asked for.
    {
        // stepsRun equal to 1 below proves the club choice came up exactly once and, once
        // rejected, ended the export.
        ModalScript wahl({[](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Verein auswaehlen"));
            d->reject();
        }});
        window->exportiereVereinsMitglieder();
        EXPECT_EQ(wahl.stepsRun(), 1);
    }
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_TRUE(dialogs.messages.empty());

    // With a club set as context club, the export no longer shows the choice dialog and goes
    // straight to the file request.
    window->setzeAusgewaehlterVerein(VereinController().findById(window->getContext(), verein));
    const QString file = dir.filePath(QStringLiteral("Mitglieder"));
    // The queued name answers the next file request; the name has no .csv, and the check below
    // reads exactly that path.
    dialogs.files.push_back(file);
    window->exportiereVereinsMitglieder();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].caption, QStringLiteral("Datei auswaehlen, in die exportiert werden soll"));
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("CSV-Dateien (*.csv)"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Information);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Export erfolgreich beendet"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Der Export wurde erfolgreich beendet."));
    // The name as chosen, no suffix added.
    const QStringList csv = fileLines(file);
    // One member was inserted, so the file holds one schema line and one member data line.
    EXPECT_EQ(csv.filter(QStringLiteral("Schema;")).size(), 1);
    EXPECT_EQ(csv.filter(QStringLiteral("Daten;Mitglied;")).size(), 1);
    // After a successful export the chosen file's folder becomes the context's import and export
    // directory.
    EXPECT_EQ(window->getContext()->getImportExportDirectory().absolutePath(), dir.path());

    // A file that cannot be made: the window's frame around the export's message.
    const QString missing = dir.filePath(QStringLiteral("fehlt/V.csv"));
    dialogs.files.push_back(missing);
    // The club is still the context club, so exportiereVerein asks only for the file; the missing
    // subfolder makes creating it fail.
    window->exportiereVerein();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].kind, MessageRequest::Critical);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Kann Datei nicht oeffnen"));
    // The expected text is the window's prefix with the path and ": \n\n", then the export's own
    // message, then the shared tail.
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("Fehler beim Exportieren in die Datei ") + missing + QStringLiteral(": \n\n") +
                  QStringLiteral("Die Datei %1 kann leider nicht geoeffnet bzw. angelegt werden.").arg(missing) +
                  kSchluss);
    saveScreenshot(window.get(), QStringLiteral("main_window_exports"));
}

TEST_F(MainExportsTest, StrategyExportsChooseCsvOrZipAndShowTheDuration)
{
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> window = openWindow();
    ASSERT_NE(window->getContext(), nullptr);

    // The question before the technical data answered No: nothing happens.
    dialogs.answers.push_back(QMessageBox::No);
    window->exportiereTechnischeDaten();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Question);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Hinweis"));
    // No as default button means that simply confirming the question does not start the technical
    // export.
    EXPECT_EQ(dialogs.messages[0].defaultButton, QMessageBox::No);
    EXPECT_TRUE(dialogs.fileRequests.empty());

    // Office holders into a CSV file; their filters come CSV first.
    dialogs.files.push_back(dir.filePath(QStringLiteral("Aemter.csv")));
    // Office holders have no club choice, so the only dialog before the export is the file
    // request.
    window->exportiereFunktionstraegerAction();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].caption, QStringLiteral("Dateiname fuer Export waehlen"));
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("CSV-Dateien *.csv;;ZIP-Archive *.zip"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // The duration is expected as 0 seconds, so the export against the small test data must end
    // within the first second.
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("Der Export wurde erfolgreich beendet.\n\nDauer: 0 Sekunden"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Aemter.csv"))));

    // The data permissions into an archive.
    dialogs.files.push_back(dir.filePath(QStringLiteral("Rechte.zip")));
    window->exportiereDatenberechtigungen();
    // For the data permissions the filter order is reversed, ZIP first, unlike the office-holder
    // export.
    EXPECT_EQ(dialogs.fileRequests[1].filter, QStringLiteral("ZIP-Archive *.zip;;CSV-Dateien *.csv"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Rechte.zip"))));
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Export erfolgreich beendet"));

    // A refused suffix, and a cancelled choice.
    dialogs.files.push_back(dir.filePath(QStringLiteral("Alles.txt")));
    // exportiereAlleDaten asks a question first, answered Yes; it is recorded as the fourth
    // message, and the refused suffix gives the fifth.
    dialogs.answers.push_back(QMessageBox::Yes);
    window->exportiereAlleDaten();
    ASSERT_EQ(dialogs.messages.size(), 5u);
    EXPECT_EQ(dialogs.messages[4].kind, MessageRequest::Critical);
    EXPECT_EQ(dialogs.messages[4].title, QStringLiteral("Dateiformat nicht unterstuetzt"));
    EXPECT_EQ(dialogs.messages[4].text,
              QStringLiteral("Fehler beim Export: \n\nEs kann nur in die Dateiformate csv und zip exportiert werden.  "
                             "Bitte waehlen Sie eine Datei aus, die entweder die Endung .csv oder die Endung .zip hat.") +
                  kSchluss);
    // No file is queued, so the request counts as cancelled and no further message is added.
    window->exportiereFachlicheDaten();
    EXPECT_EQ(dialogs.messages.size(), 5u);
    // Only the two successful exports are on disk, so neither the refused .txt nor the cancelled
    // export wrote a file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("Aemter.csv"), QStringLiteral("Rechte.zip")}));
}
