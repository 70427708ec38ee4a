// Office holders of a club while the club dialog is open: the office-holder dialog, the list with
// its new, changed and removed rows, and the tab that loads them and opens the dialog.
#include "ClubTest.h"
#include "Funktionstraeger.h"
#include "FunktionstraegerBearbeitenDialog.h"
#include "FunktionstraegerJoinController.h"
#include "FunktionstraegerListe.h"
#include "Mitglied.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinFunktionstraegerWidget.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// The member picker: search the preset club, take the first member.
ModalScript::Step ersterTreffer()
{
    // The step gets the picker while it is modal and clicks in a fixed order: the search has to
    // fill the result list before the choose button can take its first row. In this club that row
    // is Anna Huber from SetUp.
    return [](QDialog *picker) {
        click(picker, QStringLiteral("&Suchen"));
        click(picker, QStringLiteral("Aus&waehlen"));
    };
}

// Each test starts with one club "Fotoklub Wels" that has one member, Anna Huber. It also holds
// the club object as VereinController reads it, which the dialogs and the tab are given.
class OfficeHolderTest : public ClubTest
{
protected:
    void SetUp() override
    {
        ClubTest::SetUp();
        klubId = club("Fotoklub Wels", "1", "311");
        anna = member(klubId, "Anna", "Huber", "311007C");
        // findById returns a raw pointer; the unique_ptr owns it so the club object lives until
        // the test ends.
        verein.reset(VereinController().findById(context.get(), klubId));
    }

    // A stored office holder of the club.
    qlonglong stored(const char *funktion, qlonglong mitglied)
    {
        // The function text is pasted unescaped between single quotes, so callers pass plain names
        // without a quote. The club is always the fixture's club, and the result is the new row's
        // id.
        return insert(std::string("INSERT INTO Funktionstraeger (funktion, mitglied, verein, funktionsCode) VALUES ('") +
                      funktion + "', " + std::to_string(mitglied) + ", " + std::to_string(klubId) + ", 1301)");
    }

    // Reads each row's function in row order, so one comparison checks both the texts and the
    // order of the rows.
    static QStringList funktionen(FunktionstraegerListe *liste)
    {
        QStringList result;
        for (int i = 0; i < liste->getRowCount(); ++i)
            result << liste->getListenzeile(i)->getFunktionstraegerFunktion();
        return result;
    }

    // These ids are set in SetUp; tests add 1000 to anna to name a member id other than Anna's.
    qlonglong klubId = 0, anna = 0;
    std::unique_ptr<Verein> verein;
};

} // namespace

TEST_F(OfficeHolderTest, DialogChecksInOrderTakesTheChosenMemberAndSendsACopy)
{
    // Captures message boxes instead of showing them; messages keeps each box's title and text in
    // order, and answers supplies replies to questions.
    RecordingDialogs dialogs;
    Verein neuerVerein;
    // NEU mode with no office holder to edit and a club without id, so the copy sent back cannot
    // carry a club.
    FunktionstraegerBearbeitenDialog neu(nullptr, NEU, context.get(), nullptr, &neuerVerein, 0);
    EXPECT_EQ(neu.windowTitle(), QStringLiteral("Neuen Funktionstraeger festlegen"));
    Funktionstraeger *gesendet = nullptr;
    Mitglied *mitGesendet = nullptr;
    // The slot only stores the raw pointers; the test takes ownership of the office holder further
    // down.
    QObject::connect(&neu, &FunktionstraegerBearbeitenDialog::neuerFunktionstraegerHinzugefuegt,
                     [&](Funktionstraeger *f, Mitglied *m) {
                         gesendet = f;
                         mitGesendet = m;
                     });

    // Neither function nor member: only the first check speaks.
    click(&neu, QStringLiteral("Neuen Funktionstraeger &speichern"));
    // Exactly one message after the first save, so the checks stop at the first one that fails and
    // the member check stays silent.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Funktion nicht angegeben"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Bitte geben Sie die Funktion an."));
    // Blanks are a function; the member is still missing.
    auto *funktion = neu.findChild<QLineEdit *>(QStringLiteral("funktion"));
    EXPECT_EQ(funktion->maxLength(), 40);
    // Two blanks pass the function check, so the dialog does not trim the text before testing it
    // for emptiness.
    QTest::keyClicks(funktion, QStringLiteral("  "));
    click(&neu, QStringLiteral("Neuen Funktionstraeger &speichern"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Mitglied nicht angegeben"));
    // No signal is emitted while any check fails.
    EXPECT_EQ(gesendet, nullptr);

    funktion->clear();
    // Quotes, a percent sign and an underscore must reach the copy unchanged; the check below
    // compares the exact text.
    QTest::keyClicks(funktion, QStringLiteral("Obfrau \"Lichtbild\" 100%_"));
    {
        // The script is scoped to the block, so its step answers only the picker opened by the
        // click inside it.
        ModalScript picker({ersterTreffer()});
        click(&neu, QStringLiteral("&Mitglied waehlen"));
    }
    // The member field shows first name, last name and the member number in parentheses.
    EXPECT_EQ(neu.findChild<QLineEdit *>(QStringLiteral("mitglied"))->text(),
              QStringLiteral("Anna Huber (Mitgliedsnr. 311007C)"));
    // A cancelled search keeps the member.
    {
        ModalScript picker({[](QDialog *d) { click(d, QStringLiteral("Abbre&chen")); }});
        click(&neu, QStringLiteral("&Mitglied waehlen"));
    }
    neu.show();
    saveScreenshot(&neu, QStringLiteral("FunktionstraegerBearbeitenDialog"));
    // The third save adds no message (the count stays at 2), accepts the dialog and emits the
    // signal.
    click(&neu, QStringLiteral("Neuen Funktionstraeger &speichern"));
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(neu.result(), QDialog::Accepted);
    ASSERT_NE(gesendet, nullptr);
    // The test owns the emitted object and deletes it at the end of scope.
    std::unique_ptr<Funktionstraeger> kopie(gesendet);
    EXPECT_EQ(kopie->getFunktion(), QStringLiteral("Obfrau \"Lichtbild\" 100%_"));
    EXPECT_EQ(kopie->getMitglied(), anna);
    // A club without id yet: the club dialog's store supplies it.
    EXPECT_FALSE(kopie->hasVerein());
    // No code is set on the copy either.
    EXPECT_FALSE(kopie->hasFunktionsCode());
    // Only the member's id is checked; the test does not take ownership of this pointer.
    ASSERT_NE(mitGesendet, nullptr);
    EXPECT_EQ(mitGesendet->getId(), anna);

    // Viewing: a member the user may not read leaves the field empty; nothing is editable.
    Funktionstraeger fremd;
    fremd.setFunktion(QStringLiteral("Kassier"));
    fremd.setMitglied(anna + 1000);
    // ANSEHEN mode is given the stored-looking holder and the fixture's club.
    FunktionstraegerBearbeitenDialog ansehen(nullptr, ANSEHEN, context.get(), &fremd, verein.get(), 0);
    EXPECT_EQ(ansehen.windowTitle(), QStringLiteral("Informationen zum Funktionstraeger"));
    EXPECT_TRUE(ansehen.findChild<QLineEdit *>(QStringLiteral("funktion"))->isReadOnly());
    EXPECT_TRUE(ansehen.findChild<QLineEdit *>(QStringLiteral("mitglied"))->text().isEmpty());
    QStringList texts;
    for (QPushButton *b : ansehen.findChildren<QPushButton *>())
        texts << b->text();
    // Viewing leaves only the member button and the close button; the save button is gone. The
    // list is in findChildren order.
    EXPECT_EQ(texts, QStringList({"&Mitglied waehlen", "S&chliessen"}));
}

TEST_F(OfficeHolderTest, ListRecordsNewChangedAndRemovedRowsAndSelectsAsTheyGo)
{
    // Two stored holders, both held by Anna; their ids become the keys of the changed and deleted
    // collections.
    const qlonglong obmann = stored("Obmann", anna);
    const qlonglong kassier = stored("Kassier", anna);
    FunktionstraegerListe liste(context.get());
    std::vector<FunktionstraegerJoinModel *> zeilen;
    // Each join row is filled only with id and function, which is all this test reads back.
    for (qlonglong id : {obmann, kassier}) {
        auto *zeile = new FunktionstraegerJoinModel();
        Funktionstraeger f;
        f.setId(id);
        f.setFunktion(id == obmann ? QStringLiteral("Obmann") : QStringLiteral("Kassier"));
        FunktionstraegerJoinController::fillFunktionstraeger(zeile, &f);
        zeilen.push_back(zeile);
    }
    liste.setzeListe(zeilen);

    // Each call allocates a new holder with only its function set; the list is given it with no
    // member.
    const auto neu = [](const char *funktion) {
        auto *f = new Funktionstraeger();
        f->setFunktion(QString::fromLatin1(funktion));
        return f;
    };
    // Added and removed before a store: no trace.
    liste.fuegeFunktionstraegerHinzu(neu("Schriftfuehrer"), nullptr);
    // A new row is appended and selected: after two rows it sits at index 2.
    EXPECT_EQ(liste.getSelectedRow(), 2);
    // Removing the unstored row moves the selection to the row above. The row was never stored, so
    // it appears in neither the new nor the deleted collection.
    liste.loescheFunktionstraeger(liste.getListenzeile(2), 2);
    EXPECT_EQ(liste.getSelectedRow(), 1);
    EXPECT_TRUE(liste.getNeueFunktionstraeger().empty());
    EXPECT_TRUE(liste.getGeloeschteFunktionstraeger().empty());

    // A stored one edited twice is held once, with its latest row, at its place.
    for (const char *text : {"Obfrau", "Obfrau und Kassierin"}) {
        // Extracts a fresh object from row 0, so the second round starts from the already changed
        // row. release() hands the edited object to the list.
        std::unique_ptr<Funktionstraeger> f(FunktionstraegerJoinController::extractFunktionstraeger(liste.getListenzeile(0)));
        f->setFunktion(QString::fromLatin1(text));
        liste.funktionstraegerWurdeBearbeitet(f.release(), nullptr, 0);
    }
    EXPECT_EQ(funktionen(&liste), QStringList({"Obfrau und Kassierin", "Kassier"}));
    EXPECT_EQ(liste.getSelectedRow(), 0);
    // The changed collection is keyed by id. Two edits of Obmann leave one entry holding the
    // latest text.
    ASSERT_EQ(liste.getGeaenderteFunktionstraeger().size(), 1u);
    EXPECT_EQ(liste.getGeaenderteFunktionstraeger().at(obmann)->getFunktionstraegerFunktion(),
              QStringLiteral("Obfrau und Kassierin"));

    // A new one edited stays new; a changed one removed is only deleted.
    liste.fuegeFunktionstraegerHinzu(neu("Beirat"), nullptr);
    std::unique_ptr<Funktionstraeger> beirat(FunktionstraegerJoinController::extractFunktionstraeger(liste.getListenzeile(2)));
    beirat->setFunktion(QStringLiteral("Beiraetin"));
    liste.funktionstraegerWurdeBearbeitet(beirat.release(), nullptr, 2);
    // Deleting the changed Obmann row drops it from the changed collection and puts its id among
    // the deleted. The selection stays at 0, now on Kassier.
    liste.loescheFunktionstraeger(liste.getListenzeile(0), 0);
    EXPECT_EQ(liste.getSelectedRow(), 0);
    EXPECT_EQ(funktionen(&liste), QStringList({"Kassier", "Beiraetin"}));
    ASSERT_EQ(liste.getNeueFunktionstraeger().size(), 1u);
    EXPECT_EQ(liste.getNeueFunktionstraeger()[0]->getFunktionstraegerFunktion(), QStringLiteral("Beiraetin"));
    EXPECT_TRUE(liste.getGeaenderteFunktionstraeger().empty());
    ASSERT_EQ(liste.getGeloeschteFunktionstraeger().size(), 1u);
    EXPECT_EQ(liste.getGeloeschteFunktionstraeger().count(obmann), 1u);
    // Kassier is stored and so joins the deleted set; Beiraetin is new and just disappears. The
    // set ends with the two stored ids.
    liste.loescheFunktionstraeger(liste.getListenzeile(1), 1);
    liste.loescheFunktionstraeger(liste.getListenzeile(0), 0);
    EXPECT_EQ(liste.getRowCount(), 0);
    // With no rows left, nothing can be selected.
    EXPECT_FALSE(liste.isOneRowSelected());
    EXPECT_EQ(liste.getGeloeschteFunktionstraeger().size(), 2u);
}

TEST_F(OfficeHolderTest, TabLoadsReadableOfficeHoldersAndOffersItsButtonsOnlyWhereEditable)
{
    stored("Obmann", anna);
    // This holder's member id is not Anna's; it is missing from the loaded list below.
    stored("Ohne Mitglied", anna + 1000);
    RecordingDialogs dialogs;
    // The third argument makes the tab editable; the read-only tab further down passes false.
    VereinFunktionstraegerWidget tab(context.get(), verein.get(), true);
    FunktionstraegerListe *liste = tab.getFunktionstraegerListe();
    EXPECT_EQ(funktionen(liste), QStringList({"Obmann"}));
    EXPECT_EQ(liste->getListenzeile(0)->getMitgliedVorname(), QStringLiteral("Anna"));
    EXPECT_TRUE(button(&tab, QStringLiteral("Hi&nzufuegen"))->isEnabled());
    // Edit needs a selected row. Add does not, and Delete is enabled once a row is selected.
    EXPECT_FALSE(button(&tab, QStringLiteral("&Bearbeiten"))->isEnabled());
    liste->selectRow(0);
    EXPECT_TRUE(button(&tab, QStringLiteral("&Loeschen"))->isEnabled());

    // Asked first; No keeps the row.
    dialogs.answers = {QMessageBox::No};
    click(&tab, QStringLiteral("&Loeschen"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Funktion wirklich loeschen?"));
    EXPECT_EQ(liste->getRowCount(), 1);

    // Edited through the dialog: the row keeps its place and becomes a changed row.
    {
        // Replaces the function in the edit dialog and saves through the dialog's own button.
        ModalScript script({[](QDialog *d) {
            auto *funktion = d->findChild<QLineEdit *>(QStringLiteral("funktion"));
            funktion->clear();
            QTest::keyClicks(funktion, QStringLiteral("Obfrau"));
            click(d, QStringLiteral("Aenderungen &speichern"));
        }});
        click(&tab, QStringLiteral("&Bearbeiten"));
    }
    // The edited stored row stays at index 0 and is counted once as changed.
    EXPECT_EQ(funktionen(liste), QStringList({"Obfrau"}));
    EXPECT_EQ(liste->getGeaenderteFunktionstraeger().size(), 1u);
    {
        // The picker opens inside the step: a script of its own answers it there.
        ModalScript script({[](QDialog *d) {
            QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("funktion")), QStringLiteral("Kassier"));
            {
                ModalScript picker({ersterTreffer()});
                click(d, QStringLiteral("&Mitglied waehlen"));
            }
            click(d, QStringLiteral("Neuen Funktionstraeger &speichern"));
        }});
        click(&tab, QStringLiteral("Hi&nzufuegen"));
    }
    // The added row is appended and selected at index 1, and it is held only as new.
    EXPECT_EQ(funktionen(liste), QStringList({"Obfrau", "Kassier"}));
    EXPECT_EQ(liste->getSelectedRow(), 1);
    EXPECT_EQ(liste->getNeueFunktionstraeger().size(), 1u);
    tab.resize(800, 300);
    saveScreenshot(&tab, QStringLiteral("VereinFunktionstraegerWidget"));
    // Nothing reaches the database before the club is stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Funktionstraeger WHERE funktion IN ('Obfrau', 'Kassier')"), 0);

    // Read-only tab: all three buttons stay disabled even with a row selected.
    VereinFunktionstraegerWidget lesend(context.get(), verein.get(), false);
    lesend.getFunktionstraegerListe()->selectRow(0);
    for (const char *text : {"Hi&nzufuegen", "&Bearbeiten", "&Loeschen"})
        EXPECT_FALSE(button(&lesend, QString::fromLatin1(text))->isEnabled()) << text;
}
