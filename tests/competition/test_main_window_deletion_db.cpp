// The main window's deletion of a competition: two questions around the safety copy.
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

// A competition with one category, opened in a main window that logs in as root. gelesen is the
// competition as read through the window's own context and is the object handed to the deletion.
class MainWindowDeletionTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Hauptfensterklub", "ctHF1");
        sparte(wettbewerbId, "Farbe");
        // The login dialog appears while MainWindow is being constructed, so the script has to
        // exist before make_unique.
        ModalScript login({rootAnmeldung()});
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->ersteAnmeldungAbgebrochen());
        gelesen.reset(WettbewerbController().findById(window->getContext(), wettbewerbId));
        ASSERT_TRUE(gelesen);
    }
    // gelesen and the window are released before the base class tears down the database.
    void TearDown() override
    {
        gelesen.reset();
        window.reset();
        CompetitionDbTest::TearDown();
    }

    // Adds up the competition row, its category and its judging session. The result is 3 while
    // nothing has been deleted and 0 after a full deletion.
    qlonglong vorhanden()
    {
        return count("SELECT COUNT(*) FROM Wettbewerb WHERE id = " + n(wettbewerbId)) +
               count("SELECT COUNT(*) FROM Sparte WHERE wettbewerb = " + n(wettbewerbId)) +
               count("SELECT COUNT(*) FROM Jurierung WHERE wettbewerb = " + n(wettbewerbId));
    }
    // The titles of the recorded boxes, in the order they appeared.
    static std::vector<QString> titel(const RecordingDialogs &dialogs)
    {
        std::vector<QString> result;
        for (const MessageRequest &m : dialogs.messages)
            result.push_back(m.title);
        return result;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Wettbewerb> gelesen;
};

const QString frage1 = QStringLiteral("Wettbewerb wirklich loeschen?");
const QString frage2 = QStringLiteral("Bitte die exportierten Daten kontrollieren");
const QString abbruch = QStringLiteral("Loeschung abgebrochen");

} // namespace

// Each case ends with the cancellation box and all 3 rows still present. An empty file name queues
// no file, so the file choice is cancelled. The .txt name is refused by the export with a format
// box.
TEST_F(MainWindowDeletionTest, WithoutYesTwiceOrWithoutAWrittenCopyNothingIsDeleted)
{
    QTemporaryDir ordner;
    const QString zip = ordner.filePath(QStringLiteral("Sicherung.zip"));
    const struct {
        const char *name;
        std::vector<QMessageBox::StandardButton> antworten;
        QString datei; // empty: the file choice is cancelled
        std::vector<QString> boxen;
    } cases[] = {
        {"no at the first question", {QMessageBox::No}, zip, {frage1, abbruch}},
        {"file choice cancelled", {QMessageBox::Yes}, QString(), {frage1, abbruch}},
        {"a file name the export refuses", {QMessageBox::Yes}, ordner.filePath(QStringLiteral("x.txt")),
         {frage1, QStringLiteral("Dateiformat nicht unterstuetzt"), abbruch}},
        {"no at the second question", {QMessageBox::Yes, QMessageBox::No}, zip, {frage1, frage2, abbruch}},
    };
    for (const auto &c : cases) {
        RecordingDialogs dialogs;
        dialogs.answers.assign(c.antworten.begin(), c.antworten.end());
        // A file is queued only when the case names one.
        if (!c.datei.isEmpty())
            dialogs.files.push_back(c.datei);
        window->loescheWettbewerb(gelesen.get());
        EXPECT_EQ(titel(dialogs), c.boxen) << c.name;
        EXPECT_EQ(vorhanden(), 3) << c.name;
    }
    // The copy of the case that said no at the second question was written.
    EXPECT_TRUE(QFileInfo::exists(zip));
}

// Yes to the first question leads to the file choice and the export, then the second question; Yes
// again deletes.
TEST_F(MainWindowDeletionTest, YesTwiceAroundTheWrittenCopyDeletesAndKeepsTheCallersObject)
{
    QTemporaryDir ordner;
    RecordingDialogs dialogs;
    dialogs.answers = {QMessageBox::Yes, QMessageBox::Yes};
    dialogs.files = {ordner.filePath(QStringLiteral("Sicherung.zip"))};
    window->loescheWettbewerb(gelesen.get());
    EXPECT_EQ(titel(dialogs),
              std::vector<QString>({frage1, frage2, QStringLiteral("Loeschung erfolgreiche abgeschlossen")}));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Moechten Sie den Wettbewerb mit der Nummer ctHF1 und dem Namen Wettbewerb ctHF1 wirklich "
                             "loeschen? \n\n Falls Sie mit Ja antworten, werden die Wettbewerbsdaten zunaechst "
                             "automatisch exportiert. Danach werden sie unwiderbringlich geloescht! "));
    // The first question defaults to No, so a bare Enter does not start the deletion.
    EXPECT_EQ(dialogs.messages[0].defaultButton, QMessageBox::No);
    // Exactly one file was asked for, and the copy exists before the rows are gone.
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QStringLiteral("Sicherung.zip"))));
    EXPECT_EQ(vorhanden(), 0);
    // The caller's object still holds its id after the rows are deleted.
    EXPECT_EQ(gelesen->getId(), wettbewerbId);
}
