// The main window's deletion of a competition: two questions around the safety copy.
#include "CompetitionDbTest.h"
#include "GuiTestSupport.h"
#include "MainWindow.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

class MainWindowDeletionTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        w = wettbewerb(verein("Hauptfensterklub"), "ctHF1");
        sparte(w, "Farbe");
        ModalScript login({[](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("benutzername"))->setText(QStringLiteral("root"));
            dialog->findChild<QComboBox *>(QStringLiteral("connectionURL"))
                ->setEditText(QStringLiteral("127.0.0.1:%1").arg(TestDatabase::port()));
            dialog->findChild<QLineEdit *>(QStringLiteral("password"))->setText(TestDatabase::rootPassword());
            dialog->findChild<QPushButton *>(QStringLiteral("anmelden"))->click();
        }});
        window = std::make_unique<MainWindow>();
        ASSERT_FALSE(window->ersteAnmeldungAbgebrochen());
        gelesen.reset(WettbewerbController().findById(window->getContext(), w));
        ASSERT_TRUE(gelesen);
    }
    void TearDown() override
    {
        gelesen.reset();
        window.reset();
        CompetitionDbTest::TearDown();
    }

    qlonglong vorhanden()
    {
        return count("SELECT COUNT(*) FROM Wettbewerb WHERE id = " + n(w)) +
               count("SELECT COUNT(*) FROM Sparte WHERE wettbewerb = " + n(w)) +
               count("SELECT COUNT(*) FROM Jurierung WHERE wettbewerb = " + n(w));
    }
    static std::vector<QString> titel(const RecordingDialogs &dialogs)
    {
        std::vector<QString> result;
        for (const MessageRequest &m : dialogs.messages)
            result.push_back(m.title);
        return result;
    }

    qlonglong w = 0;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Wettbewerb> gelesen;
};

const QString frage1 = QStringLiteral("Wettbewerb wirklich loeschen?");
const QString frage2 = QStringLiteral("Bitte die exportierten Daten kontrollieren");
const QString abbruch = QStringLiteral("Loeschung abgebrochen");

} // namespace

TEST_F(MainWindowDeletionTest, WithoutYesTwiceOrWithoutACopyNothingIsDeleted)
{
    int kopien = 0;
    const auto kopie = [&](QWidget *, DatabaseContext *, Wettbewerb *wettbewerb) {
        ++kopien;
        EXPECT_EQ(wettbewerb->getId(), w);
        return QVariant(3);
    };
    const struct {
        const char *name;
        bool mitKopie;
        std::vector<QMessageBox::StandardButton> antworten;
        std::vector<QString> boxen;
    } cases[] = {
        {"no at the first question", true, {QMessageBox::No}, {frage1, abbruch}},
        {"no safety copy can be written", false, {QMessageBox::Yes}, {frage1, abbruch}},
        {"no at the second question", true, {QMessageBox::Yes, QMessageBox::No}, {frage1, frage2, abbruch}},
    };
    for (const auto &c : cases) {
        RecordingDialogs dialogs;
        dialogs.answers.assign(c.antworten.begin(), c.antworten.end());
        window->setzeSicherheitskopie(c.mitKopie ? MainWindow::Sicherheitskopie(kopie) : MainWindow::Sicherheitskopie());
        window->loescheWettbewerb(gelesen.get());
        EXPECT_EQ(titel(dialogs), c.boxen) << c.name;
        EXPECT_EQ(vorhanden(), 3) << c.name;
    }
    EXPECT_EQ(kopien, 1);

    // A copy that was not written (its file choice cancelled) stops the deletion as well.
    RecordingDialogs dialogs;
    dialogs.answers = {QMessageBox::Yes};
    window->setzeSicherheitskopie([](QWidget *, DatabaseContext *, Wettbewerb *) { return QVariant(); });
    window->loescheWettbewerb(gelesen.get());
    EXPECT_EQ(titel(dialogs), std::vector<QString>({frage1, abbruch}));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Moechten Sie den Wettbewerb mit der Nummer ctHF1 und dem Namen Wettbewerb ctHF1 wirklich "
                             "loeschen? \n\n Falls Sie mit Ja antworten, werden die Wettbewerbsdaten zunaechst "
                             "automatisch exportiert. Danach werden sie unwiderbringlich geloescht! "));
    EXPECT_EQ(dialogs.messages[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(vorhanden(), 3);
}

TEST_F(MainWindowDeletionTest, YesTwiceAfterTheCopyDeletesAndKeepsTheCallersObject)
{
    RecordingDialogs dialogs;
    dialogs.answers = {QMessageBox::Yes, QMessageBox::Yes};
    window->setzeSicherheitskopie([](QWidget *, DatabaseContext *, Wettbewerb *) { return QVariant(0); });
    window->loescheWettbewerb(gelesen.get());
    EXPECT_EQ(titel(dialogs),
              std::vector<QString>({frage1, frage2, QStringLiteral("Loeschung erfolgreiche abgeschlossen")}));
    EXPECT_EQ(vorhanden(), 0);
    EXPECT_EQ(gelesen->getId(), w);
}
