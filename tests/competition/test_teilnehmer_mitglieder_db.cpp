// The participants tab with the member windows: a member chosen in the real member picker or
// created in the real member dialog becomes a participant, a participant's member data opens
// read-only from the button and by double click.
#include "CodeValueComboBox.h"
#include "CompetitionDbTest.h"
#include "DatabaseContext.h"
#include "FehlerTrigger.h"
#include "CompetitionGui.h"
#include "GuiTestSupport.h"
#include "Mitglied.h"
#include "MitgliedBearbeitenDialog.h"
#include "MitgliedBearbeitenWidget.h"
#include "MitgliederSucheDialog.h"
#include "Mitgliederliste.h"
#include "Mitgliedersuche.h"
#include "TeilnehmerListenWidget.h"
#include "Verein.h"
#include "VereinController.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "WettbewerbTeilnehmerWidget.h"
#include "WettbewerbsTeilnehmerListe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Button texts as findButton needs them, with their line breaks and & markers.
const QString kSuchen = QStringLiteral("Mitglied Suchen \n und Hi&nzufuegen");
const QString kAnlegen = QStringLiteral("&Mitglied Anlegen \n und Hinzufuegen");
const QString kAnsehen = QStringLiteral("Mitglied\n &Ansehen");

// Fixture for the participants tab. Its competition is in status BILDERANNAHME; Anna and Zora take
// part, and Bert is a member who does not yet.
class TeilnehmerMitgliederTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Aufnahmeklub", "ctTM1", "BILDERANNAHME");
        anna = mitglied(klub, "Anna", "ctA");
        zora = mitglied(klub, "Zora", "ctZ");
        bert = mitglied(klub, "Bert", "ctB");
        teilnahme(anna, wettbewerbId);
        teilnahme(zora, wettbewerbId);
    }
    std::vector<QString> teilnehmer()
    {
        // Last names in sorted order, so comparisons do not depend on insertion order.
        return column("SELECT m.nachname FROM WettbewerbsTeilnahme t JOIN Mitglied m ON m.id = t.mitglied WHERE "
                      "t.wettbewerb = " + n(wettbewerbId) + " ORDER BY m.nachname");
    }
    // The picker's answer: the member of that last name, or a cancel when null.
    static ModalScript::Step waehle(const char *nachname, const QString &screenshot = QString())
    {
        // The step must be run on a MitgliederSucheDialog. A failed ASSERT inside this lambda only
        // leaves the lambda, and gtest still records the failure.
        return [nachname, screenshot](QDialog *d) {
            auto *picker = qobject_cast<MitgliederSucheDialog *>(d);
            ASSERT_NE(picker, nullptr);
            if (!nachname) {
                findButton(d, QStringLiteral("Abbre&chen"))->click();
                return;
            }
            d->findChild<QLineEdit *>(QStringLiteral("nachname"))->setText(QString::fromLatin1(nachname));
            picker->getMitgliedersuche()->suche();
            // The last name has to find exactly one member, so the row selected is the intended
            // one.
            ASSERT_EQ(picker->getMitgliederliste()->getRowCount(), 1);
            picker->getMitgliederliste()->selectRow(0);
            if (!screenshot.isEmpty())
                saveScreenshot(d, screenshot);
            findButton(d, QStringLiteral("Aus&waehlen"))->click();
        };
    }

    qlonglong anna = 0, zora = 0, bert = 0;
};

} // namespace

TEST_F(TeilnehmerMitgliederTest, AChosenMemberIsAddedOnceAndTheLastRowSelected)
{
    // No club is passed here, unlike the test that creates a member.
    WettbewerbTeilnehmerWidget tab(context.get(), w.get(), nullptr, true);
    tab.show();
    WettbewerbsTeilnehmerListe *liste = tab.getListenSeite()->getListe();
    RecordingDialogs dialogs;
    {
        // Each script lives in its own block, so it applies only to the click inside that block.
        ModalScript picker({waehle("ctB", QStringLiteral("wettbewerb_teilnehmer_mitglied_suchen"))});
        findButton(&tab, kSuchen)->click();
        EXPECT_EQ(picker.stepsRun(), 1);
    }
    EXPECT_EQ(teilnehmer(), (std::vector<QString>{"ctA", "ctB", "ctZ"}));
    ASSERT_EQ(liste->getRowCount(), 3);
    // The last row of the sorted list, not the new participant.
    EXPECT_EQ(liste->getSelectedRow(), 2);
    EXPECT_EQ(liste->getListenzeile(2)->getMitgliedNachname(), QStringLiteral("ctZ"));
    EXPECT_TRUE(dialogs.messages.empty());

    // A participant chosen again: named in the refusal, nothing written.
    {
        // Anna already takes part, so adding her again must be refused.
        ModalScript picker({waehle("ctA")});
        findButton(&tab, kSuchen)->click();
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Mitglied schon vorhanden"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Das Mitglied Anna ctA ist bereits dem Wettbewerb zugeordnet."));
    EXPECT_EQ(teilnehmer(), (std::vector<QString>{"ctA", "ctB", "ctZ"}));

    // Cancelling the picker changes nothing.
    liste->selectRow(0);
    {
        // Cancelling must leave the earlier selection of row 0 alone.
        ModalScript picker({waehle(nullptr)});
        findButton(&tab, kSuchen)->click();
        EXPECT_EQ(picker.stepsRun(), 1);
    }
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(liste->getSelectedRow(), 0);
    EXPECT_EQ(teilnehmer().size(), 3u);

    // A failed store is shown and writes nothing.
    const qlonglong carl = mitglied(klub, "Carl", "ctC");
    {
        // The participation INSERT fails; this must raise a second critical message and write no
        // row for Carl.
        FehlerTrigger fehler("WettbewerbsTeilnahme", "INSERT");
        ModalScript picker({waehle("ctC")});
        findButton(&tab, kSuchen)->click();
    }
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].kind, MessageRequest::Critical);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WettbewerbsTeilnahme WHERE mitglied = " + n(carl)), 0);
    EXPECT_EQ(liste->getRowCount(), 3);
}

TEST_F(TeilnehmerMitgliederTest, AMemberCreatedInTheTabBelongsToTheWindowsClubAndTakesPart)
{
    // The club of this window, owned here; the tab gets it so a member created there belongs to
    // it.
    std::unique_ptr<Verein> kontext(VereinController().findById(context.get(), klub));
    WettbewerbTeilnehmerWidget tab(context.get(), w.get(), kontext.get(), true);
    WettbewerbsTeilnehmerListe *liste = tab.getListenSeite()->getListe();
    RecordingDialogs dialogs;
    // Cancelled (and confirmed): no member, no participant.
    {
        // Yes confirms leaving the cancelled dialog.
        dialogs.answers.push_back(QMessageBox::Yes);
        ModalScript dialog({[](QDialog *d) { findButton(d, QStringLiteral("Abbre&chen"))->click(); }});
        findButton(&tab, kAnlegen)->click();
        EXPECT_EQ(dialog.stepsRun(), 1);
    }
    EXPECT_EQ(teilnehmer().size(), 2u);

    QString verein;
    // The dialog opens in NEU mode with the window's club filled in. The step reads that club,
    // enters type, number and last name, and saves.
    ModalScript dialog({[&](QDialog *d) {
        auto *neu = qobject_cast<MitgliedBearbeitenDialog *>(d);
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->getModus(), NEU);
        verein = d->findChild<QLineEdit *>(QStringLiteral("verein"))->text();
        d->findChild<CodeValueComboBox *>(QStringLiteral("mitgliedsArt"))
            ->setProperty("codeValueId", code("Mitgliedsart", "Club"));
        d->findChild<QLineEdit *>(QStringLiteral("mitgliedsNummerImVerein"))->setText(QStringLiteral("007"));
        d->findChild<QLineEdit *>(QStringLiteral("nachname"))->setText(QStringLiteral("ctNeu"));
        neu->getForm()->uebernehmeEingaben();
        saveScreenshot(d, QStringLiteral("wettbewerb_teilnehmer_mitglied_anlegen"));
        findButton(d, QStringLiteral("Mitglied &speichern"))->click();
    }});
    findButton(&tab, kAnlegen)->click();
    EXPECT_EQ(dialog.stepsRun(), 1);
    EXPECT_EQ(verein, QStringLiteral("ct Aufnahmeklub"));
    // The new member's verein column holds the window club's id.
    EXPECT_EQ(column("SELECT CONCAT(nachname, '/', verein) FROM Mitglied WHERE nachname = 'ctNeu'"),
              std::vector<QString>{"ctNeu/" + QString::number(klub)});
    EXPECT_EQ(teilnehmer(), (std::vector<QString>{"ctA", "ctNeu", "ctZ"}));
    ASSERT_EQ(liste->getRowCount(), 3);
    // Row 2 is ctZ, the last row of the sorted list (ctA, ctNeu, ctZ).
    EXPECT_EQ(liste->getSelectedRow(), 2);
    // Information messages may appear, but none may be critical.
    for (const auto &m : dialogs.messages)
        EXPECT_NE(m.kind, MessageRequest::Critical) << m.title.toStdString();
}

TEST_F(TeilnehmerMitgliederTest, AReaderSeesAParticipantsMemberDataByButtonAndDoubleClick)
{
    // A user with reading rights only on these three tables for the club. The tab is built without
    // edit permission.
    std::unique_ptr<DatabaseContext> leser = eingeschraenkt("tmleser", klub, "LESEN", {"Wettbewerb", "Mitglied", "Verein"});
    std::unique_ptr<Wettbewerb> seiner(WettbewerbController().findById(leser.get(), wettbewerbId));
    WettbewerbTeilnehmerWidget tab(leser.get(), seiner.get(), nullptr, false);
    tab.resize(900, 300);
    tab.show();
    WettbewerbsTeilnehmerListe *liste = tab.getListenSeite()->getListe();
    QPushButton *ansehen = findButton(&tab, kAnsehen);
    // Enabled from the start because a row is selected initially; it follows the selection after
    // that.
    EXPECT_TRUE(ansehen->isEnabled());
    liste->clearSelection();
    EXPECT_FALSE(ansehen->isEnabled());
    // Row 1 of the sorted list is Zora.
    liste->selectRow(1);
    ASSERT_TRUE(ansehen->isEnabled());

    // Shown without waiting; the dialog is modal and goes when closed.
    RecordingDialogs dialogs;
    // No script is set, so the click returns while the dialog is still open; it is then found as a
    // child of the tab.
    ansehen->click();
    EXPECT_TRUE(dialogs.messages.empty());
    auto *dialog = tab.findChild<MitgliedBearbeitenDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->getModus(), ANSEHEN);
    EXPECT_EQ(dialog->getMitglied()->getId(), zora);
    EXPECT_EQ(dialog->findChild<QLineEdit *>(QStringLiteral("nachname"))->text(), QStringLiteral("ctZ"));
    // Either a read-only field or a disabled one is accepted as not editable.
    EXPECT_TRUE(dialog->findChild<QLineEdit *>(QStringLiteral("nachname"))->isReadOnly() ||
                !dialog->findChild<QLineEdit *>(QStringLiteral("nachname"))->isEnabled());
    saveScreenshot(dialog, QStringLiteral("wettbewerb_teilnehmer_mitglied_ansehen"));
    dialog->close();
    // The closed dialog is deleted through a posted deferred delete, so such events are sent
    // explicitly before checking that it is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(tab.findChild<MitgliedBearbeitenDialog *>(), nullptr);

    // A double click opens the selected row's member the same way.
    QTableView *view = liste->getTableView();
    // The cell in row 0, column 1 is clicked once to select row 0, so the double click then opens
    // Anna's data rather than Zora's.
    const QRect zelle = view->visualRect(view->model()->index(0, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_EQ(liste->getSelectedRow(), 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, zelle.center());
    dialog = tab.findChild<MitgliedBearbeitenDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getModus(), ANSEHEN);
    EXPECT_EQ(dialog->getMitglied()->getId(), anna);
    dialog->close();
    // The second dialog is removed the same way, so it does not outlive the test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
