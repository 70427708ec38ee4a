// External jurors and the choice of a juror: the juror dialog with its number proposal and
// checks, the search form over members and external jurors, and the keyboard-made choice dialog.
#include "ClubTest.h"
#include "ExterneJurorenListe.h"
#include "ExternerJuror.h"
#include "ExternerJurorController.h"
#include "JurorBearbeitenDialog.h"
#include "JurorHinzufuegenDialog.h"
#include "JurorSuchenWidget.h"
#include "Mitglied.h"
#include "Mitgliederliste.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// Fixture that adds external-juror helpers to ClubTest. The helpers are juror rows, typing into a
// named field, and reading the number a new dialog proposes.
class JurorTest : public ClubTest
{
protected:
    // Builds the INSERT by pasting the three texts in as quoted SQL literals. A null nummer
    // becomes SQL NULL and staat is always 1201. For example, juror("Eva", "Berg", "12") yields
    // VALUES ('Eva', 'Berg', '12', 1201). Tests use the returned value as the new row's id.
    qlonglong juror(const char *vorname, const char *nachname, const char *nummer)
    {
        return insert(std::string("INSERT INTO ExternerJuror (vorname, nachname, nummer, staat) VALUES ('") + vorname +
                      "', '" + nachname + "', " + (nummer ? "'" + std::string(nummer) + "'" : "NULL") + ", 1201)");
    }
    // The field must exist under that object name, since the result of findChild is used
    // unchecked. The text goes in as real key events after a clear, so whatever the widget does on
    // keystrokes runs as it would for a user.
    void type(QWidget *dialog, const char *field, const QString &text)
    {
        auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(field));
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // A fresh dialog in NEU mode with no juror fills in its own proposal. It is built and dropped
    // on each call, so each call reflects the table as it is at that moment.
    QString vorgeschlagen()
    {
        JurorBearbeitenDialog dialog(nullptr, NEU, context.get(), nullptr, 0);
        return dialog.getJuror()->getNummer();
    }
};

} // namespace

// On an empty table the proposal is 0.
TEST_F(JurorTest, ProposalIsTheSmallestWholeNumberNoStoredJurorHas)
{
    EXPECT_EQ(vorgeschlagen(), QStringLiteral("0"));
    const qlonglong a7 = juror("A", "A", "A7");
    // Not a whole number occupies 0.
    EXPECT_EQ(vorgeschlagen(), QStringLiteral("1"));
    // Removes A7, so that only the four numbers inserted next are in the table.
    sql("DELETE FROM ExternerJuror WHERE id = " + std::to_string(a7));
    for (const char *nummer : {"0", "1", "3", "-4"})
        juror("J", "J", nummer);
    // With 0, 1 and 3 taken, 2 is the first gap. The -4 is below the range searched and does not
    // matter.
    EXPECT_EQ(vorgeschlagen(), QStringLiteral("2"));
    JurorBearbeitenDialog dialog(nullptr, NEU, context.get(), nullptr, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neuen externen Juror anlegen"));
    // A new juror starts with staat 1201, the same value the juror helper stores.
    EXPECT_EQ(dialog.getJuror()->getStaat(), 1201);
    dialog.show();
    saveScreenshot(&dialog, QStringLiteral("JurorBearbeitenDialog"));
}

// Each case makes only its own check fail, because the earlier checks pass or their fields are
// empty. The first case also has a bad mobile number, yet the test expects only the phone message.
// So the checks run in the order of the table and stop at the first failure.
TEST_F(JurorTest, ChecksInOrderAndANumberIsTakenOnlyByTheSameText)
{
    juror("Eva", "Berg", "12");
    struct Case
    {
        const char *telefon, *mobil, *geburt, *nummer;
        // The title of the one message this case must raise.
        const char *titel; // null: stored
    };
    // The fourth case shows that 5.3.1970, without leading zeros, passes the date check; only the
    // empty number fails. The fifth case repeats the stored "12" exactly.
    const Case cases[] = {
        {"0512 123", "x", "", "20", "Format der Telefonnummer"},
        {"+43-512-123456", "0676", "", "20", "Format der Mobilfunknummer"},
        {"", "", "1970-03-05", "20", "Geburtsdatum nicht korrekt angegeben"},
        {"", "", "5.3.1970", "", "Nummer nicht angegeben"},
        {"", "", "", "12", "Nummer schon vergeben"},
        // No pattern: "1_" is another number than "12".
        {"+43-512-123456", "+43-676-1-2", "05.03.1970", "1_", nullptr},
    };
    for (const Case &c : cases) {
        // A new recorder for each round, so messages holds only what this case raised.
        RecordingDialogs dialogs;
        JurorBearbeitenDialog dialog(nullptr, NEU, context.get(), nullptr, 0);
        type(&dialog, "telefon", QString::fromLatin1(c.telefon));
        type(&dialog, "mobil", QString::fromLatin1(c.mobil));
        type(&dialog, "datumGeburtInput", QString::fromLatin1(c.geburt));
        type(&dialog, "nummer", QString::fromLatin1(c.nummer));
        ExternerJuror *angelegt = nullptr;
        // Stays null unless the dialog announces a created juror.
        QObject::connect(&dialog, &JurorBearbeitenDialog::jurorAngelegt, [&](ExternerJuror *j) { angelegt = j; });
        // Count taken before saving, so the test can show that a rejected save writes no row.
        const qlonglong vorher = count("SELECT COUNT(*) FROM ExternerJuror");
        click(&dialog, QStringLiteral("Neuen Juror &speichern"));
        if (!c.titel) {
            EXPECT_TRUE(dialogs.messages.empty());
            ASSERT_NE(angelegt, nullptr);
            // The number is stored exactly as typed. The date typed as dd.mm.yyyy comes back from
            // the database as 1970-03-05.
            EXPECT_EQ(column("SELECT CONCAT(nummer, '|', datumGeburt) FROM ExternerJuror WHERE id = " +
                             std::to_string(angelegt->getId())),
                      std::vector<QString>({QStringLiteral("1_|1970-03-05")}));
            continue;
        }
        // Streaming the title names the failing case in the test output.
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.titel;
        EXPECT_EQ(dialogs.messages[0].title, QString::fromLatin1(c.titel));
        EXPECT_EQ(count("SELECT COUNT(*) FROM ExternerJuror"), vorher);
        EXPECT_EQ(angelegt, nullptr);
        // The message text repeats the rejected input verbatim, so only the date case compares it.
        if (QString::fromLatin1(c.titel).startsWith(QStringLiteral("Geburtsdatum"))) {
            EXPECT_EQ(dialogs.messages[0].text,
                      QStringLiteral("Der als Geburtsdatum angegebene Text 1970-03-05 ist kein korrektes Datum. \n\n"
                                     "Datumsangaben muessen in der Form dd.mm.yyyy getaetigt werden."));
        }
    }
}

TEST_F(JurorTest, EditingKeepsItsOwnNumberAndReportsTheEditedCopy)
{
    const qlonglong id = juror("Eva", "Berg", "12");
    // findById hands back a juror that the unique_ptr then owns for the rest of the test.
    std::unique_ptr<ExternerJuror> eva(ExternerJurorController().findById(context.get(), id));
    RecordingDialogs dialogs;
    {
        // The 3 passed here is the row that jurorBearbeitet reports back.
        JurorBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), eva.get(), 3);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Externen Juror bearbeiten"));
        int zeile = -1;
        QObject::connect(&dialog, &JurorBearbeitenDialog::jurorBearbeitet, [&](ExternerJuror *, int z) { zeile = z; });
        type(&dialog, "vorname", QStringLiteral("Evelyn"));
        click(&dialog, QStringLiteral("Aenderungen &speichern"));
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(zeile, 3);
        // The dialog edits its own copy. The caller's object keeps "Eva" while the table receives
        // "Evelyn".
        EXPECT_EQ(eva->getVorname(), QStringLiteral("Eva"));
    }
    EXPECT_EQ(column("SELECT vorname FROM ExternerJuror WHERE id = " + std::to_string(id)),
              std::vector<QString>({QStringLiteral("Evelyn")}));
    // In ANSEHEN mode every line edit is read-only and only the close button remains.
    JurorBearbeitenDialog ansehen(nullptr, ANSEHEN, context.get(), eva.get(), 0);
    for (QLineEdit *edit : ansehen.findChildren<QLineEdit *>())
        EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(ansehen.findChildren<QPushButton *>().size(), 1);
    // The two newest "Aufruf" log lines, newest first, are this close without saving and then the
    // earlier save.
    click(&ansehen, QStringLiteral("S&chliessen"));
    // The juror dialog's own wording of its two lines.
    EXPECT_EQ(column("SELECT text FROM EventLog WHERE location = 'JurorBearbeitenDialog' AND text LIKE 'Aufruf%' "
                     "ORDER BY id DESC LIMIT 2"),
              std::vector<QString>({QStringLiteral("Aufruf von Schliessen Ohne Speichern"),
                                    QStringLiteral("Aufruf von Schliessen Mit Speichern")}));
}

// The save button's slot by its name: checks, stores, announces and closes, with its log line.
TEST_F(JurorTest, TheSaveSlotStoresAndCloses)
{
    const qlonglong id = juror("Eva", "Berg", "12");
    std::unique_ptr<ExternerJuror> eva(ExternerJurorController().findById(context.get(), id));
    RecordingDialogs dialogs;
    JurorBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), eva.get(), 5);
    int zeile = -1;
    QObject::connect(&dialog, &JurorBearbeitenDialog::jurorBearbeitet, [&](ExternerJuror *, int z) { zeile = z; });
    type(&dialog, "vorname", QStringLiteral("Eve"));
    // invokeMethod finds the slot by name in the meta-object and returns false if no such
    // invokable member exists. That makes the ASSERT also check the name.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "schliessenMitSpeichern"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(zeile, 5);
    // Saving through the slot closes the dialog with Accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(column("SELECT vorname FROM ExternerJuror WHERE id = " + std::to_string(id)),
              std::vector<QString>({QStringLiteral("Eve")}));
    EXPECT_EQ(column("SELECT text FROM EventLog WHERE location = 'JurorBearbeitenDialog' AND text LIKE 'Aufruf%' "
                     "ORDER BY id DESC LIMIT 1"),
              std::vector<QString>({QStringLiteral("Aufruf von Schliessen Mit Speichern")}));
}

// With vorname "Ma", members Maria and Max match and Anna does not; among jurors, Martin matches
// and Eva does not. With nachname "Ma", both Maier members match but Huber does not, and Mahler
// matches but Berg does not.
TEST_F(JurorTest, SearchAsksMembersAndExternalJurorsByNamePrefix)
{
    const qlonglong klub = club("Klub", "1", "1");
    member(klub, "Maria", "Huber");
    member(klub, "Max", "Maier");
    member(klub, "Anna", "Maier");
    juror("Martin", "Berg", "1");
    juror("Eva", "Mahler", "2");
    JurorSuchenWidget form(context.get());
    std::vector<std::unique_ptr<Mitglied>> mitglieder;
    std::vector<std::unique_ptr<ExternerJuror>> juroren;
    // qOverload chooses one of the two sucheErfolgreich signals. The lambda takes ownership of
    // each emitted pointer and drops the previous result.
    QObject::connect(&form, qOverload<std::vector<Mitglied *>>(&JurorSuchenWidget::sucheErfolgreich),
                     [&](std::vector<Mitglied *> m) {
                         mitglieder.clear();
                         for (Mitglied *x : m)
                             mitglieder.emplace_back(x);
                     });
    QObject::connect(&form, qOverload<std::vector<ExternerJuror *>>(&JurorSuchenWidget::sucheErfolgreich),
                     [&](std::vector<ExternerJuror *> j) {
                         juroren.clear();
                         for (ExternerJuror *x : j)
                             juroren.emplace_back(x);
                     });
    int bearbeitet = 0;
    // By the check after the reset this reaches 3: one for each of the two typed letters and one
    // for the reset.
    QObject::connect(&form, &JurorSuchenWidget::searchFieldsEdited, [&] { ++bearbeitet; });
    type(&form, "vorname", QStringLiteral("Ma"));
    form.suche();
    EXPECT_EQ(mitglieder.size(), 2u);
    ASSERT_EQ(juroren.size(), 1u);
    EXPECT_EQ(juroren[0]->getVorname(), QStringLiteral("Martin"));
    // Alt+E types nothing; E types.
    auto *vorname = form.findChild<QLineEdit *>(QStringLiteral("vorname"));
    int wechsel = 0;
    QObject::connect(&form, &JurorSuchenWidget::externeJurorenListePressed, [&] { ++wechsel; });
    // Alt+E is taken as a shortcut: it switches lists and leaves the field's text alone.
    QTest::keyClick(vorname, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(vorname->text(), QStringLiteral("Ma"));
    EXPECT_EQ(wechsel, 1);
    click(&form, QStringLiteral("Felder &zuruecksetzen"));
    EXPECT_TRUE(vorname->text().isEmpty());
    EXPECT_EQ(bearbeitet, 3);
    type(&form, "nachname", QStringLiteral("Ma"));
    form.suche();
    EXPECT_EQ(mitglieder.size(), 2u);
    ASSERT_EQ(juroren.size(), 1u);
    EXPECT_EQ(juroren[0]->getNachname(), QStringLiteral("Mahler"));
}

TEST_F(JurorTest, ChoiceDialogTakesTheSelectedRowOfTheActiveListByKeyboard)
{
    const qlonglong klub = club("Klub", "1", "1");
    const qlonglong max = member(klub, "Max", "Maier");
    member(klub, "Anna", "Maier");
    const qlonglong martin = juror("Martin", "Berg", "1");
    juror("Mara", "Zell", "2");

    // Zero in either field means nothing of that kind was chosen.
    struct Ergebnis { qlonglong mitglied = 0, juror = 0; };
    // Runs one dialog from focus on vorname through the given keystrokes. It returns the ids of
    // whatever the dialog announced.
    const auto waehle = [&](const std::function<void(JurorHinzufuegenDialog *, QLineEdit *)> &tasten) {
        Ergebnis e;
        // The QPointer becomes null if the dialog is destroyed during the keystrokes. The check
        // after the keystrokes relies on that to avoid closing a deleted dialog.
        QPointer<JurorHinzufuegenDialog> dialog = new JurorHinzufuegenDialog(nullptr, context.get(), nullptr);
        QObject::connect(dialog, &JurorHinzufuegenDialog::mitgliedAusgewaehlt, [&](Mitglied *m) { e.mitglied = m->getId(); });
        QObject::connect(dialog, &JurorHinzufuegenDialog::externerJurorAusgewaehlt,
                         [&](ExternerJuror *j) { e.juror = j->getId(); });
        dialog->show();
        auto *vorname = dialog->findChild<QLineEdit *>(QStringLiteral("vorname"));
        vorname->setFocus();
        tasten(dialog, vorname);
        if (dialog)
            dialog->close();
        // Lets the events queued by the close and any deletion run before the result is returned.
        QApplication::processEvents();
        return e;
    };
    const auto taste = [](QWidget *dialog, Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(dialog, key, mod);
    };

    // Return searches, Down moves in the member list (by last, then first name), Return takes.
    Ergebnis e = waehle([&](JurorHinzufuegenDialog *d, QLineEdit *) {
        // Return with empty fields searches for everything and selects the first member row.
        // Sorted by last name, then first name, row 0 is Maier Anna and row 1 is Maier Max, so
        // Down and Return choose Max.
        taste(d, Qt::Key_Return);
        EXPECT_EQ(d->getMitgliederliste()->getSelectedRow(), 0);
        saveScreenshot(d, QStringLiteral("JurorHinzufuegenDialog"));
        taste(d, Qt::Key_Down);
        taste(d, Qt::Key_Return);
    });
    EXPECT_EQ(e.mitglied, max);
    EXPECT_EQ(e.juror, 0);

    // Alt+E switches to the external jurors; Alt+M back gives each list its row again.
    e = waehle([&](JurorHinzufuegenDialog *d, QLineEdit *) {
        taste(d, Qt::Key_Return);
        taste(d, Qt::Key_Down);
        // Switching to the external jurors clears the member list's visible selection. It still
        // remembers row 1.
        taste(d, Qt::Key_E, Qt::AltModifier);
        EXPECT_FALSE(d->getMitgliederliste()->isOneRowSelected());
        // The external jurors sort as Berg Martin, then Zell Mara. Down therefore moves to row 1,
        // and the Up below returns to Martin.
        taste(d, Qt::Key_Down);
        EXPECT_EQ(d->getExterneJurorenListe()->getSelectedRow(), 1);
        taste(d, Qt::Key_M, Qt::AltModifier);
        EXPECT_EQ(d->getMitgliederliste()->getSelectedRow(), 1);
        taste(d, Qt::Key_E, Qt::AltModifier);
        EXPECT_EQ(d->getExterneJurorenListe()->getSelectedRow(), 1);
        taste(d, Qt::Key_Up);
        taste(d, Qt::Key_Return);
    });
    EXPECT_EQ(e.juror, martin);

    // Only external jurors found: the first one is selected; after an edit Return searches again.
    e = waehle([&](JurorHinzufuegenDialog *d, QLineEdit *vorname) {
        // "Mart" matches no member and only the juror Martin, who is selected at once.
        QTest::keyClicks(vorname, QStringLiteral("Mart"));
        taste(d, Qt::Key_Return);
        EXPECT_EQ(d->getMitgliederliste()->getRowCount(), 0);
        EXPECT_EQ(d->getExterneJurorenListe()->getSelectedRow(), 0);
        // Makes "Martx", which matches nothing in either list.
        QTest::keyClicks(vorname, QStringLiteral("x"));
        taste(d, Qt::Key_Return);
        EXPECT_EQ(d->getExterneJurorenListe()->getRowCount(), 0);
        // Nothing found: Return does nothing but search; Escape does not close.
        taste(d, Qt::Key_Return);
        taste(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        // Cancel closes without either signal, so both ids stay 0.
        click(d, QStringLiteral("Abbre&chen"));
    });
    EXPECT_EQ(e.mitglied, 0);
    EXPECT_EQ(e.juror, 0);
}
