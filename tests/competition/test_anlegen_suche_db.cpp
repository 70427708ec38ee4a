// The competition creation dialog, the competition search and the attribute widgets they are built of.
#include "CodeValueComboBox.h"
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "GuiTestSupport.h"
#include "InputFields.h"
#include "Jurierung.h"
#include "Verein.h"
#include "VereinController.h"
#include "Wettbewerb.h"
#include "WettbewerbAnlegenDialog.h"
#include "WettbewerbAttributeWidgetFactory.h"
#include "WettbewerbsListe.h"
#include "WettbewerbsSucheDialog.h"
#include "WettbewerbsSucheWidget.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Background colours the attribute widget factory gives its fields, as the last test checks:
// yellow for a mandatory field (the score field keeps it even when read-only) and grey for a
// read-only one.
const QString kGelb = QStringLiteral("background-color: rgb(240, 240, 120)");
const QString kGrau = QStringLiteral("background-color: rgb(225, 225, 225)");

// Fixture for the creation dialog. It adds a club row through the base class's helper, then loads
// that row as a Verein object through VereinController on the test's context, because the dialog
// is built on such an object.
class AnlegenTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        clubId = verein("Anlegen");
        club.reset(VereinController().findById(context.get(), clubId));
    }
    void TearDown() override
    {
        // Only the failing-session test creates this trigger. It is dropped here as well, because
        // if that test stopped before its own DROP, the trigger would make every later Jurierung
        // insert fail. IF EXISTS covers the tests that never create it.
        sql("DROP TRIGGER IF EXISTS ct_jurierung_scheitert");
        club.reset();
        CompetitionDbTest::TearDown();
    }
    // Fills the dialog's four inputs by object name. A false flag leaves its combo box with an
    // empty QVariant, so no code value is chosen, which is how a missing mode or round count is
    // simulated.
    void fuelle(WettbewerbAnlegenDialog &dialog, const QString &name, const QString &nummer, bool modus, bool anzahl)
    {
        dialog.findChild<QLineEdit *>(QStringLiteral("name"))->setText(name);
        dialog.findChild<QLineEdit *>(QStringLiteral("nummer"))->setText(nummer);
        dialog.findChild<CodeValueComboBox *>(QStringLiteral("jurierungsModus"))
            ->setCodeValueId(modus ? QVariant(code("JurierungsModus", "NORMAL")) : QVariant());
        dialog.findChild<CodeValueComboBox *>(QStringLiteral("anzahlDurchgaenge"))
            ->setCodeValueId(anzahl ? QVariant(code("DurchgangsAnzahl", "ZWEI")) : QVariant());
    }
    qlonglong clubId = 0;
    std::unique_ptr<Verein> club;
};

} // namespace

// Each case fills every field except one. The title of the single message therefore names the
// first missing entry in the order the dialog checks them: name, number, judging mode, round
// count. A fresh recorder and dialog per case keeps every message count starting at zero.
TEST_F(AnlegenTest, MissingEntriesAreRefusedInTheirOrderAndNothingIsStored)
{
    const struct {
        QString name, nummer;
        bool modus, anzahl;
        const char *titel;
    } faelle[] = {
        {"", "ct1", true, true, "Kein Wettbewerbsname angegeben."},
        {"Salon", "", true, true, "Keine Wettbewerbsnummer angegeben."},
        {"Salon", "ct1", false, true, "Kein Jurierungsmodus angegeben"},
        {"Salon", "ct1", true, false, "Keine Anzahl Durchgaenge angegeben"},
    };
    for (const auto &fall : faelle) {
        RecordingDialogs dialogs;
        WettbewerbAnlegenDialog dialog(nullptr, context.get(), club.get());
        dialog.show();
        fuelle(dialog, fall.name, fall.nummer, fall.modus, fall.anzahl);
        findButton(&dialog, QStringLiteral("Wettbewerb anlegen"))->click();
        // The expected title is streamed into the failure output, so a failing assertion names its
        // case.
        ASSERT_EQ(dialogs.messages.size(), 1u) << fall.titel;
        EXPECT_EQ(dialogs.messages[0].title, QString::fromUtf8(fall.titel));
        EXPECT_TRUE(dialog.isVisible());
    }
    // None of the four refused attempts may have written a competition.
    EXPECT_EQ(wettbewerbeMitNummer("ct1"), 0);
}

TEST_F(AnlegenTest, ConfirmedCreationStoresCompetitionAndJudgingSessionTogether)
{
    RecordingDialogs dialogs;
    WettbewerbAnlegenDialog dialog(nullptr, context.get(), club.get());
    QPointer<QDialog> offen(&dialog);
    Wettbewerb *angekuendigt = nullptr;
    // Keeps the pointer sent with the signal, so it can be compared with the dialog's own object
    // after creation.
    QObject::connect(&dialog, &WettbewerbAnlegenDialog::wettbewerbAngelegt, [&](Wettbewerb *w) { angekuendigt = w; });
    dialog.show();
    // The judging mode starts at NORMAL; a blank name is taken as it is.
    EXPECT_EQ(dialog.findChild<CodeValueComboBox *>(QStringLiteral("jurierungsModus"))->getCodeValueId(),
              QVariant(code("JurierungsModus", "NORMAL")));
    // The single space is stored unchanged, which shows in the fifth field of the expected row
    // below.
    fuelle(dialog, QStringLiteral(" "), QStringLiteral("ct2"), true, true);
    saveScreenshot(&dialog, QStringLiteral("wettbewerb_anlegen_dialog"));

    // No keeps the dialog open with its entries.
    findButton(&dialog, QStringLiteral("Wettbewerb anlegen"))->click();
    // The confirmation shows the mode and the round count as their display texts, and its default
    // button is No.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Wettbewerb so anlegen?"));
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("Jurierungsmodus: Normal \nAnzahl Durchgaenge: 2 ")));
    EXPECT_EQ(dialogs.messages[0].defaultButton, QMessageBox::No);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(wettbewerbeMitNummer("ct2"), 0);

    // With Yes queued, the same click now stores the data and accepts the dialog.
    dialogs.answers.push_back(QMessageBox::Yes);
    findButton(&dialog, QStringLiteral("Wettbewerb anlegen"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_NE(angekuendigt, nullptr);
    EXPECT_EQ(angekuendigt, dialog.getWettbewerb());
    const std::string id = n(angekuendigt->getId());
    // The checked columns are joined into one string. For example "1|<club>|<ANGELEGT id>|30| |1"
    // means berechtigterVerein equals verein, the status is ANGELEGT, anteilAnnahmenGewuenscht is
    // 30, the name is a space and maximalStatus is NULL.
    EXPECT_EQ(column("SELECT CONCAT_WS('|', verein = berechtigterVerein, verein, status, anteilAnnahmenGewuenscht, "
                     "name, maximalStatus IS NULL) FROM Wettbewerb WHERE id = " + id),
              std::vector<QString>{QStringLiteral("1|%1|%2|30| |1").arg(clubId).arg(code("WettbewerbsStatus", "ANGELEGT"))});
    // Exactly one Jurierung row must belong to the new competition, carrying the mode and the
    // round count chosen in the dialog.
    EXPECT_EQ(column("SELECT CONCAT_WS('|', jurierungsModus, anzahlDurchgaenge) FROM Jurierung WHERE wettbewerb = " + id),
              std::vector<QString>{QStringLiteral("%1|%2").arg(code("JurierungsModus", "NORMAL")).arg(code("DurchgangsAnzahl", "ZWEI"))});
}

TEST_F(AnlegenTest, FailedJudgingSessionLeavesNoCompetitionAndTheDialogOpen)
{
    // Every Jurierung insert raises SQLSTATE 45000. The competition insert that comes before it
    // then has to be rolled back together with it.
    sql("CREATE TRIGGER ct_jurierung_scheitert BEFORE INSERT ON Jurierung FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Jurierung verweigert'");
    RecordingDialogs dialogs;
    WettbewerbAnlegenDialog dialog(nullptr, context.get(), club.get());
    bool angekuendigt = false;
    QObject::connect(&dialog, &WettbewerbAnlegenDialog::wettbewerbAngelegt, [&] { angekuendigt = true; });
    dialog.show();
    fuelle(dialog, QStringLiteral("Salon"), QStringLiteral("ct3"), true, true);
    // Yes answers the first confirmation and Ok closes the error box. The last Yes is for the
    // confirmation of the retry further down.
    dialogs.answers = {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Yes};
    // Taken before the click, so logTexte reads only the lines written by this attempt.
    const qlonglong marke = logMarke();
    findButton(&dialog, QStringLiteral("Wettbewerb anlegen"))->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Interner Datenbankfehler"));
    EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("Jurierung verweigert")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(angekuendigt);
    EXPECT_EQ(wettbewerbeMitNummer("ct3"), 0);
    // The competition object inside the dialog keeps no id from the rolled-back insert.
    EXPECT_FALSE(dialog.getWettbewerb()->hasId());
    // The rollback took the statements' log rows with it; the failure is logged again after it.
    const std::vector<QString> log = logTexte(marke, "WettbewerbAnlegenDialog");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].contains(QStringLiteral("Jurierung verweigert")));

    // The same entries go in once the server takes them.
    sql("DROP TRIGGER ct_jurierung_scheitert");
    // Same entries, no refill. The queued Yes confirms, and the insert now goes through.
    findButton(&dialog, QStringLiteral("Wettbewerb anlegen"))->click();
    EXPECT_TRUE(angekuendigt);
    EXPECT_EQ(wettbewerbeMitNummer("ct3"), 1);
    // The retry must create exactly one judging session for the competition, not two.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Jurierung j JOIN Wettbewerb w ON w.id = j.wettbewerb WHERE w.nummer = 'ct3'"), 1);
}

TEST_F(AnlegenTest, UserWhoMayNotWriteTheClubsCompetitionsGetsThePermissionBox)
{
    // A context whose user has only read rights on Wettbewerb for this club. The confirmation
    // still appears, and the refusal comes as the second message.
    std::unique_ptr<DatabaseContext> leser = eingeschraenkt("leser", clubId, "LESEN", {"Wettbewerb"});
    RecordingDialogs dialogs;
    WettbewerbAnlegenDialog dialog(nullptr, leser.get(), club.get());
    dialog.show();
    fuelle(dialog, QStringLiteral("Salon"), QStringLiteral("ct4"), true, true);
    dialogs.answers.push_back(QMessageBox::Yes);
    findButton(&dialog, QStringLiteral("Wettbewerb anlegen"))->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Keine Berechtigung."));
    EXPECT_EQ(wettbewerbeMitNummer("ct4"), 0);
    // The refused creation must not leave a judging session without a competition.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Jurierung WHERE wettbewerb IS NULL"), 0);
}

namespace {

// Fixture for the search. It adds five competitions of one club. ct-a and ct-b share a date, ct-d
// lies before it, ct-c after it, and ct-e has no date at all. Names and places are chosen so that
// prefixes split them.
class SucheTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        clubId = verein("Suche");
        const struct {
            const char *nummer, *name, *ort, *datum;
        } zeilen[] = {
            {"ct-a", "Fotosalon", "Linz", "2010-02-01"},  {"ct-b", "Fotoherbst", "Wels", "2010-02-01"},
            {"ct-c", "Foto", "Linz", "2012-05-05"},       {"ct-d", "Grosser Fotopreis", "Graz", "2009-12-31"},
            {"ct-e", "Fotoohne", "Linz", ""},
        };
        for (const auto &z : zeilen) {
            const qlonglong id = wettbewerb(clubId, z.nummer);
            // An empty date in the table is written as SQL NULL, so that ct-e really has no date.
            sql("UPDATE Wettbewerb SET name = " + q(z.name) + ", ort = " + q(z.ort) +
                ", datum = " + (std::string(z.datum).empty() ? std::string("NULL") : q(z.datum)) + " WHERE id = " + n(id));
        }
    }
    // Collects the competition numbers in display order, so that sorting can be compared as a
    // list.
    static QStringList nummern(WettbewerbsListe *liste)
    {
        QStringList result;
        for (int i = 0; i < liste->getRowCount(); ++i)
            result << liste->getListenzeile(i)->getNummer();
        return result;
    }
    // QLineEdit::setText does not emit textEdited. The signal is emitted by hand so that the
    // dialog reacts as if the user had typed.
    static void setze(WettbewerbsSucheDialog &dialog, const char *feld, const QString &text)
    {
        auto *edit = dialog.findChild<QLineEdit *>(QString::fromLatin1(feld));
        edit->setText(text);
        emit edit->textEdited(text);
    }
    qlonglong clubId = 0;
};

} // namespace

// Traced cases. "Foto" and "ct" drop ct-d, whose name starts with "Grosser". The newest comes
// first and the undated ct-e comes last. A from-date of 1.2.2010 keeps that day but drops ct-d and
// ct-e. A to-date of 01.02.2010 keeps that day and ct-d. Both bounds plus the place prefix "Li"
// leave only ct-a. In "%salon" the % acts as a wildcard and matches "Fotosalon".
TEST_F(SucheTest, PrefixesAndInclusiveDateBoundsNewestFirst)
{
    RecordingDialogs dialogs;
    auto *dialog = new WettbewerbsSucheDialog(nullptr, context.get());
    dialog->show();
    WettbewerbsListe *liste = dialog->getListe();
    const struct {
        const char *name, *nummer, *von, *bis, *ort;
        QStringList erwartet;
    } faelle[] = {
        {"Foto", "ct", "", "", "", {"ct-c", "ct-b", "ct-a", "ct-e"}},
        {"", "ct-", "1.2.2010", "", "", {"ct-c", "ct-b", "ct-a"}},
        {"", "ct", "", "01.02.2010", "", {"ct-b", "ct-a", "ct-d"}},
        {"", "ct", "1.2.2010", "1.2.2010", "Li", {"ct-a"}},
        {"%salon", "ct", "", "", "", {"ct-a"}},
    };
    for (const auto &fall : faelle) {
        setze(*dialog, "name", QString::fromUtf8(fall.name));
        setze(*dialog, "nummer", QString::fromUtf8(fall.nummer));
        setze(*dialog, "datumVon", QString::fromUtf8(fall.von));
        setze(*dialog, "datumBis", QString::fromUtf8(fall.bis));
        setze(*dialog, "ort", QString::fromUtf8(fall.ort));
        dialog->getSuchformular()->suche();
        EXPECT_EQ(nummern(liste), fall.erwartet) << fall.name << fall.von << fall.bis;
    }
    // None of the cases may raise a message box.
    EXPECT_TRUE(dialogs.messages.empty());
    saveScreenshot(dialog, QStringLiteral("wettbewerbs_suche_dialog"));
    dialog->close();
}

TEST_F(SucheTest, DatesThatAreNoDatesStopTheSearch)
{
    // An ISO date and the impossible 31 February are both refused by the to-date field.
    for (const char *text : {"2010-02-01", "31.2.2010"}) {
        RecordingDialogs dialogs;
        WettbewerbsSucheWidget form(context.get());
        int gesucht = 0;
        // The slot owns the delivered objects and deletes them; it only counts successful
        // searches.
        QObject::connect(&form, &WettbewerbsSucheWidget::sucheErfolgreich, [&](std::vector<Wettbewerb *> w) {
            ++gesucht;
            qDeleteAll(w);
        });
        auto *bis = form.findChild<QLineEdit *>(QStringLiteral("datumBis"));
        bis->setText(QString::fromLatin1(text));
        form.suche();
        EXPECT_EQ(gesucht, 0);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Bis-Datum nicht korrekt eingegeben"));
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(
            QStringLiteral("Der als Bis-Datum angegebene Text %1 ist kein korrektes Datum. \n\n").arg(text)));
        // Clearing the bound searches again, without it.
        bis->setText(QString());
        form.suche();
        EXPECT_EQ(gesucht, 1);
    }
}

// Checks the Return key. After an edit it starts a search; with no edit since the last search it
// chooses the selected row.
TEST_F(SucheTest, ReturnSearchesAfterAnEditAndChoosesAfterASearch)
{
    RecordingDialogs dialogs;
    QPointer<WettbewerbsSucheDialog> dialog = new WettbewerbsSucheDialog(nullptr, context.get());
    QString gewaehlt;
    QObject::connect(dialog, &WettbewerbsSucheDialog::wettbewerbAusgewaehlt,
                     [&](Wettbewerb *w) { gewaehlt = w->getNummer(); });
    dialog->show();
    setze(*dialog, "nummer", QStringLiteral("ct-"));
    auto *auswaehlen = findButton(dialog, QStringLiteral("Aus&waehlen"));
    // Nothing can be chosen before a search has filled the list.
    EXPECT_FALSE(auswaehlen->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Return);
    // The name is empty, so all five ct- competitions are listed and the first row is selected.
    EXPECT_EQ(dialog->getListe()->getRowCount(), 5);
    EXPECT_EQ(dialog->getListe()->getSelectedRow(), 0);
    EXPECT_TRUE(auswaehlen->isEnabled());
    // Keep the index when searching again; the last row when the list got shorter.
    dialog->getListe()->selectRow(3);
    setze(*dialog, "name", QStringLiteral("Fotos"));
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->getListe()->getRowCount(), 1);
    EXPECT_EQ(dialog->getListe()->getSelectedRow(), 0);
    // No field changed since the last search, so Return now chooses ct-a and hides the dialog.
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(gewaehlt, QStringLiteral("ct-a"));
    EXPECT_FALSE(dialog->isVisible());
    // Runs pending deleteLater calls. The QPointer turning null shows that the dialog deleted
    // itself after the choice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

// The factory returns widgets without a parent, so the test owns each one through unique_ptr.
TEST(AttributeWidgets, ColoursLimitsAndSteps)
{
    std::unique_ptr<QLineEdit> name(WettbewerbAttributeWidgetFactory::createNameEditor(true, true));
    EXPECT_EQ(name->styleSheet(), kGelb);
    EXPECT_EQ(name->maxLength(), 50);
    name.reset(WettbewerbAttributeWidgetFactory::createNameEditor(false, true));
    EXPECT_EQ(name->styleSheet(), kGrau);
    EXPECT_TRUE(name->isReadOnly());
    std::unique_ptr<QLineEdit> nummer(WettbewerbAttributeWidgetFactory::createNummerEditor(true, false));
    EXPECT_EQ(nummer->styleSheet(), QStringLiteral("background-color: white"));
    EXPECT_EQ(nummer->maxLength(), 20);

    // Ten to three hundred pictures in steps of five, shown with the suffix " Bilder".
    std::unique_ptr<QSpinBox> bilder(WettbewerbAttributeWidgetFactory::createAnzahlAuszustellendeBilderEditor(true));
    EXPECT_EQ(bilder->minimum(), 10);
    EXPECT_EQ(bilder->maximum(), 300);
    EXPECT_EQ(bilder->singleStep(), 5);
    bilder->setValue(25);
    EXPECT_EQ(bilder->text(), QStringLiteral("25 Bilder"));
    // Ten to fifty percent with the suffix " Prozent"; read-only here, so it is grey.
    std::unique_ptr<QSpinBox> anteil(WettbewerbAttributeWidgetFactory::createAnteilAnnahmenGewuenschtEditor(false));
    EXPECT_EQ(anteil->minimum(), 10);
    EXPECT_EQ(anteil->maximum(), 50);
    EXPECT_TRUE(anteil->isReadOnly());
    EXPECT_EQ(anteil->styleSheet(), kGrau);
    anteil->setValue(30);
    EXPECT_EQ(anteil->text(), QStringLiteral("30 Prozent"));

    // The overall score accepts 1.0 to 10.0 with at most two decimals.
    std::unique_ptr<DoubleLineEdit> gesamt(WettbewerbAttributeWidgetFactory::createGesamtwertungEditor(true));
    auto *validator = qobject_cast<const QDoubleValidator *>(gesamt->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 1.0);
    EXPECT_EQ(validator->top(), 10.0);
    EXPECT_EQ(validator->decimals(), 2);
    // A read-only score field keeps the mandatory colour.
    std::unique_ptr<IntLineEdit> bewertung(WettbewerbAttributeWidgetFactory::createBewertungEditor(false, 1, 10));
    EXPECT_TRUE(bewertung->isReadOnly());
    EXPECT_EQ(bewertung->styleSheet(), kGelb);
    // A read-only line edit is used as a label showing "Gesamtwertung".
    std::unique_ptr<QLineEdit> label(WettbewerbAttributeWidgetFactory::createGesamtwertungLabel());
    EXPECT_EQ(label->text(), QStringLiteral("Gesamtwertung"));
    EXPECT_TRUE(label->isReadOnly());
}
