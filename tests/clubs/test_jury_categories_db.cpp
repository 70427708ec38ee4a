// The categories of a jury assignment: adding (refusing a second row for a category), deleting,
// the button states, and the assignment dialog around them.
#include "ClubTest.h"
#include "JuriertBei.h"
#include "JuriertBeiBearbeitenDialog.h"
#include "JuriertBeiController.h"
#include "JuriertBeiSpartenWidget.h"
#include "SpartenListe.h"
#include "FakeKeyboardManager.h"
#include "JuriertBeiListe.h"
#include "Wettbewerb.h"
#include "WettbewerbJurorenWidget.h"
#include "WettbewerbsCache.h"
#include "WettbewerbController.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {

// Fixture with one competition holding three categories and one external juror's assignment. The
// assignment has alleSparten FALSE, so it is limited to the categories it lists, and it already
// holds one row for Monochrom. Both the competition and the assignment are loaded through their
// controllers, so each test works on objects that match the seeded rows.
class JuryCategoriesTest : public ClubTest
{
protected:
    void SetUp() override
    {
        ClubTest::SetUp();
        // Categories are inserted under the competition id, so the competition must exist first.
        // Each helper call returns the new row's id, which is kept in farbe, monochrom or natur.
        wettbewerbId = insert("INSERT INTO Wettbewerb (name) VALUES ('Herbstsalon')");
        const auto sparte = [&](const char *name) {
            return insert(std::string("INSERT INTO Sparte (wettbewerb, name, abkuerzung) VALUES (") +
                          std::to_string(wettbewerbId) + ", '" + name + "', NULL)");
        };
        farbe = sparte("Farbe");
        monochrom = sparte("Monochrom");
        natur = sparte("Natur");
        const qlonglong juror = insert("INSERT INTO ExternerJuror (vorname, nachname, nummer) VALUES ('Eva', 'Berg', '1')");
        // The assignment refers to both the competition id and the juror id, so it is inserted
        // after both. alleSparten FALSE means the widget works on its own category rows rather
        // than on the all-categories state.
        juriertBeiId = insert("INSERT INTO JuriertBei (wettbewerb, art, externerJuror, alleSparten) VALUES (" +
                              std::to_string(wettbewerbId) + ", 1002, " + std::to_string(juror) + ", FALSE)");
        // The one seeded SpartenJurierung row: every test starts with Monochrom shown and rows()
        // returning 1.
        sql("INSERT INTO SpartenJurierung (juriertBei, sparte) VALUES (" + std::to_string(juriertBeiId) + ", " +
            std::to_string(monochrom) + ")");
        // Loaded only after all the inserts, so the objects reflect the seeded rows. The fixture
        // owns both through unique_ptr for the whole test.
        wettbewerb.reset(WettbewerbController().findById(context.get(), wettbewerbId));
        juriertBei.reset(JuriertBeiController().findById(context.get(), juriertBeiId));
    }

    // Chooses the category of that name in the category picker.
    static ModalScript::Step waehle(const QString &name)
    {
        // Returns a ModalScript step that runs on the picker dialog. It selects each row whose
        // name matches, then presses the choose button. If no row matches, the click goes with
        // whatever selection the list already had.
        return [name](QDialog *dialog) {
            auto *liste = dialog->findChild<SpartenListe *>();
            for (int i = 0; i < liste->getRowCount(); ++i)
                if (liste->getListenzeile(i)->getName() == name)
                    liste->selectRow(i);
            click(dialog, QStringLiteral("Sparte aus&waehlen"));
        };
    }

    // Collects the names in display order, so comparisons check ordering as well as content.
    QStringList shown(SpartenListe *liste)
    {
        QStringList names;
        for (int i = 0; i < liste->getRowCount(); ++i)
            names << liste->getListenzeile(i)->getName();
        return names;
    }

    // Counts only the stored category rows of the fixture's assignment; rows of other assignments
    // do not affect the result.
    qlonglong rows()
    {
        return count("SELECT COUNT(*) FROM SpartenJurierung WHERE juriertBei = " + std::to_string(juriertBeiId));
    }

    // All stay 0 until SetUp fills them with the ids of the inserted rows.
    qlonglong wettbewerbId = 0, farbe = 0, monochrom = 0, natur = 0, juriertBeiId = 0;
    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<JuriertBei> juriertBei;
};

} // namespace

TEST_F(JuryCategoriesTest, AddsOnceRefusesAnAssignedCategoryAndDeletesTheSelectedRow)
{
    RecordingDialogs dialogs;
    // The last argument true makes the widget editable. The test expects the seeded Monochrom row
    // to be shown and already selected.
    JuriertBeiSpartenWidget widget(context.get(), wettbewerb.get(), nullptr, juriertBei.get(), true);
    SpartenListe *liste = widget.getSpartenListe();
    EXPECT_EQ(shown(liste), QStringList({"Monochrom"}));
    EXPECT_EQ(liste->getSelectedRow(), 0);
    EXPECT_TRUE(button(&widget, QStringLiteral("Hi&nzufuegen"))->isEnabled());

    {
        // The script lives in its own block, so it answers only the picker opened by the next
        // click and is gone before the next block installs its own.
        ModalScript script({waehle(QStringLiteral("Farbe"))});
        click(&widget, QStringLiteral("Hi&nzufuegen"));
    }
    // Sorted by name: the last row is selected, which is not the new one here.
    EXPECT_EQ(shown(liste), QStringList({"Farbe", "Monochrom"}));
    // Farbe sorts before Monochrom, so the new row lands at index 0 while index 1 stays selected.
    EXPECT_EQ(liste->getSelectedRow(), 1);
    EXPECT_EQ(rows(), 2);

    // Records the highest log id now (0 on an empty log, thanks to COALESCE), so the later query
    // sees only entries written by the refused add.
    const qlonglong logVorher = count("SELECT COALESCE(MAX(id), 0) FROM EventLog");
    {
        // Choosing Monochrom again is a duplicate. The test expects one critical message, no new
        // row and exactly one error log entry from the widget.
        ModalScript script({waehle(QStringLiteral("Monochrom"))});
        click(&widget, QStringLiteral("Hi&nzufuegen"));
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Zuordnung schon vorhanden"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Die Sparte ist dem Juror bereits zugeordnet."));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(column("SELECT location FROM EventLog WHERE category = (SELECT id FROM EventLogCategory WHERE name = "
                     "'Fehlermeldung') AND id > " + std::to_string(logVorher)),
              std::vector<QString>({QStringLiteral("JuriertBeiSparteWidget")}));

    // Cancelling the picker changes nothing.
    {
        // The cancel step closes the picker without a choice; the row count must stay at 2.
        ModalScript script({[](QDialog *d) { click(d, QStringLiteral("Abbre&chen")); }});
        click(&widget, QStringLiteral("Hi&nzufuegen"));
    }
    EXPECT_EQ(rows(), 2);
    saveScreenshot(&widget, QStringLiteral("JuriertBeiSpartenWidget"));

    // Row 1 is Monochrom. After it is deleted, Farbe is the only row left at index 0 and is
    // selected, so the second delete, done without reselecting, removes Farbe.
    liste->selectRow(1);
    click(&widget, QStringLiteral("&Loeschen"));
    EXPECT_EQ(shown(liste), QStringList({"Farbe"}));
    EXPECT_EQ(liste->getSelectedRow(), 0);
    EXPECT_EQ(column("SELECT sparte FROM SpartenJurierung WHERE juriertBei = " + std::to_string(juriertBeiId)),
              std::vector<QString>({QString::number(farbe)}));
    click(&widget, QStringLiteral("&Loeschen"));
    EXPECT_EQ(liste->getRowCount(), 0);
    // With no rows left there is nothing to act on, so delete and view are expected to be
    // disabled.
    EXPECT_FALSE(button(&widget, QStringLiteral("&Loeschen"))->isEnabled());
    EXPECT_FALSE(button(&widget, QStringLiteral("&Ansehen"))->isEnabled());
    EXPECT_EQ(rows(), 0);
}

// The button states depend on three inputs: the assignment's all-categories flag, the widget's
// editable flag, and whether the assignment has an id.
TEST_F(JuryCategoriesTest, ButtonStatesFollowAllCategoriesEditabilityAndAStoredAssignment)
{
    struct State { bool add, view, remove; };
    // Reads the three enabled flags together, so each scenario checks them as a set.
    const auto state = [](QWidget &w) {
        return State{button(&w, QStringLiteral("Hi&nzufuegen"))->isEnabled(),
                     button(&w, QStringLiteral("&Ansehen"))->isEnabled(),
                     button(&w, QStringLiteral("&Loeschen"))->isEnabled()};
    };
    {
        JuriertBeiSpartenWidget widget(context.get(), wettbewerb.get(), nullptr, juriertBei.get(), true);
        // The flag is changed after the widget is built. All three buttons are expected to go
        // disabled at once while the list keeps its one row, and clearing the flag enables them
        // again.
        juriertBei->setAlleSparten(true);
        State s = state(widget);
        EXPECT_FALSE(s.add || s.view || s.remove);
        EXPECT_EQ(widget.getSpartenListe()->getRowCount(), 1);
        juriertBei->setAlleSparten(false);
        s = state(widget);
        EXPECT_TRUE(s.add && s.view && s.remove);
    }
    {
        // A read-only widget: only viewing stays enabled.
        JuriertBeiSpartenWidget lesend(context.get(), wettbewerb.get(), nullptr, juriertBei.get(), false);
        const State s = state(lesend);
        EXPECT_FALSE(s.add);
        EXPECT_TRUE(s.view);
        EXPECT_FALSE(s.remove);
    }
    {
        // Rows name their assignment by id: an unsaved one offers no adding.
        JuriertBei neu;
        // Only the competition is set. With no id there are no rows to load, so the list starts
        // empty.
        neu.setWettbewerb(wettbewerbId);
        JuriertBeiSpartenWidget widget(context.get(), wettbewerb.get(), nullptr, &neu, true);
        EXPECT_EQ(widget.getSpartenListe()->getRowCount(), 0);
        EXPECT_FALSE(state(widget).add);
    }
}

// Runs the dialog in both modes. Each time it expects exactly the widget's three buttons plus
// Schliessen, and closing always yields Rejected.
TEST_F(JuryCategoriesTest, AssignmentDialogHasOnlyCloseAndKeepsWhatItsWidgetWrote)
{
    RecordingDialogs dialogs;
    for (DialogModus modus : {BEARBEITEN, ANSEHEN}) {
        // The trailing 4 is a row number; the save-slot check below shows it coming back in the
        // edited signal.
        JuriertBeiBearbeitenDialog dialog(nullptr, modus, context.get(), wettbewerb.get(), nullptr, juriertBei.get(), 4);
        EXPECT_EQ(dialog.windowTitle(), modus == ANSEHEN ? QStringLiteral("Juroren-Zuordnung Ansehen")
                                                         : QStringLiteral("Juroren-Zuordnung Bearbeiten"));
        QStringList texts;
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            texts << b->text();
        // The comparison checks the order of the buttons as well as their texts.
        EXPECT_EQ(texts, QStringList({"Hi&nzufuegen", "&Ansehen", "&Loeschen", "S&chliessen"}));
        EXPECT_EQ(button(&dialog, QStringLiteral("Hi&nzufuegen"))->isEnabled(), modus == BEARBEITEN);
        if (modus == BEARBEITEN) {
            dialog.show();
            saveScreenshot(&dialog, QStringLiteral("JuriertBeiBearbeitenDialog"));
            // Two steps: the first answers the picker to add Natur, and the second closes the
            // dialog that Ansehen opens. stepsRun 2 confirms that both modal dialogs appeared.
            ModalScript script({waehle(QStringLiteral("Natur")), [](QDialog *d) { d->close(); }});
            click(&dialog, QStringLiteral("Hi&nzufuegen"));
            // Viewing opens the category read-only.
            click(&dialog, QStringLiteral("&Ansehen"));
            EXPECT_EQ(script.stepsRun(), 2);
        }
        // A script is needed because exec() blocks until something closes the dialog.
        ModalScript schliessen({[](QDialog *d) { click(d, QStringLiteral("S&chliessen")); }});
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    // Two rows: Monochrom from setup plus Natur added in edit mode. The view pass added nothing,
    // and Schliessen did not undo the add because the widget stores each row as it is added.
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(dialogs.messages.empty());

    // The save slot no control offers: an update of the stored assignment, with its signal.
    JuriertBeiBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), wettbewerb.get(), nullptr, juriertBei.get(), 4);
    // Starts at -1, so the check proves the signal fired and passed back the row number given at
    // construction.
    int zeile = -1;
    QObject::connect(&dialog, &JuriertBeiBearbeitenDialog::juriertBeiWurdeBearbeitet, [&](JuriertBei *, int z) { zeile = z; });
    // The text is changed only in memory. The SQL check below shows that schliessenMitSpeichern
    // writes it to the stored row.
    dialog.getJuriertBei()->setSpartenString(QStringLiteral("Alle"));
    dialog.schliessenMitSpeichern();
    EXPECT_EQ(zeile, 4);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(column("SELECT spartenString FROM JuriertBei WHERE id = " + std::to_string(juriertBeiId)),
              std::vector<QString>({QStringLiteral("Alle")}));
}

TEST_F(JuryCategoriesTest, AssignmentFormWritesEveryClickIntoTheAssignmentAtOnce)
{
    for (const bool editierbar : {true, false}) {
        // Each pass builds a fresh form on the same fixture assignment.
        JuriertBeiBearbeitenWidget form(juriertBei.get(), editierbar);
        auto *alle = form.findChild<QCheckBox *>();
        ASSERT_NE(alle, nullptr);
        EXPECT_FALSE(alle->isChecked());
        // The checkbox is enabled only when the form is editable; the read-only pass ends here.
        EXPECT_EQ(alle->isEnabled(), editierbar);
        if (!editierbar)
            continue;
        form.show();
        saveScreenshot(&form, QStringLiteral("JuriertBeiBearbeitenWidget"));
        // Each click writes straight into the in-memory assignment, first true and then false, so
        // the fixture object ends as it began.
        alle->click();
        EXPECT_TRUE(juriertBei->getAlleSparten());
        alle->click();
        EXPECT_FALSE(juriertBei->getAlleSparten());
    }
    // Nothing is stored.
    EXPECT_EQ(column("SELECT alleSparten FROM JuriertBei WHERE id = " + std::to_string(juriertBeiId)),
              std::vector<QString>({QStringLiteral("0")}));
}

TEST_F(JuryCategoriesTest, JurorsTabOpensTheAssignmentAndStoresItsCategoryText)
{
    // Sets the competition status by looking up its code name, a status in which the test then
    // expects the assign button to be enabled. Natur gets the abbreviation N, so the stored text
    // can show an abbreviation.
    sql("UPDATE Wettbewerb SET status = (SELECT v.id FROM CodeValue v JOIN CodeType t ON t.id = v.type WHERE "
        "t.name = 'WettbewerbsStatus' AND v.name = 'BILDERANNAHME') WHERE id = " + std::to_string(wettbewerbId));
    sql("UPDATE Sparte SET abkuerzung = 'N' WHERE id = " + std::to_string(natur));
    WettbewerbsCache cache;
    cache.setzeWettbewerb(WettbewerbController().findById(context.get(), wettbewerbId));
    FakeKeyboardManager tastaturen;
    RecordingDialogs dialogs;
    WettbewerbJurorenWidget tab(context.get(), &cache, &tastaturen, true);
    // Row 0 is the fixture's only assignment; selecting it gives the assign button something to
    // act on.
    tab.getListe()->selectRow(0);
    QPushButton *sparten = button(&tab, QStringLiteral("Sparten &zuordnen"));
    ASSERT_TRUE(sparten->isEnabled());
    {
        // The outer step handles the assignment dialog. Inside it, a nested script answers the
        // picker opened by Hinzufuegen before Schliessen closes the dialog.
        ModalScript script({[this](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Juroren-Zuordnung Bearbeiten"));
            {
                ModalScript picker({waehle(QStringLiteral("Natur"))});
                click(d, QStringLiteral("Hi&nzufuegen"));
            }
            click(d, QStringLiteral("S&chliessen"));
        }});
        sparten->click();
        EXPECT_EQ(script.stepsRun(), 1);
    }
    EXPECT_TRUE(dialogs.messages.empty());
    // Monochrom has no abbreviation and appears by name, while Natur appears as N. The parts are
    // joined with ", ".
    EXPECT_EQ(column("SELECT spartenString FROM JuriertBei WHERE id = " + std::to_string(juriertBeiId)),
              std::vector<QString>({QStringLiteral("Monochrom, N")}));
    // After the dialog closes, the tab keeps row 0 selected and its row shows the new text.
    EXPECT_EQ(tab.getListe()->getSelectedRow(), 0);
    EXPECT_EQ(tab.getListe()->getListenzeile(0)->getJuriertBeiSpartenString(), QStringLiteral("Monochrom, N"));
}

TEST_F(JuryCategoriesTest, JurorsTabAddsNewAndExistingPersonsAndShowsThem)
{
    sql("UPDATE Wettbewerb SET status = (SELECT v.id FROM CodeValue v JOIN CodeType t ON t.id = v.type WHERE "
        "t.name = 'WettbewerbsStatus' AND v.name = 'BILDERANNAHME') WHERE id = " + std::to_string(wettbewerbId));
    // A club and one of its members, so that an existing member can be added to the jury.
    const qlonglong klub = club("Klub", "1", "1");
    const qlonglong zora = member(klub, "Zora", "Zeh");
    WettbewerbsCache cache;
    cache.setzeWettbewerb(WettbewerbController().findById(context.get(), wettbewerbId));
    FakeKeyboardManager tastaturen;
    RecordingDialogs dialogs;
    WettbewerbJurorenWidget tab(context.get(), &cache, &tastaturen, true);
    JuriertBeiListe *liste = tab.getListe();
    ASSERT_EQ(liste->getRowCount(), 1);
    // Counts every assignment of the competition, whoever the person is.
    const auto jury = [&] {
        return count("SELECT COUNT(*) FROM JuriertBei WHERE wettbewerb = " + std::to_string(wettbewerbId));
    };
    {
        // A new external juror is stored and enters the jury before the dialog closes.
        ModalScript script({[](QDialog *d) {
            auto *nachname = d->findChild<QLineEdit *>(QStringLiteral("vorname"));
            // Types a first name and saves. The test then expects a second assignment and the new
            // row, at index 1, to be selected.
            QTest::keyClicks(nachname, QStringLiteral("Yvo"));
            click(d, QStringLiteral("Neuen Juror &speichern"));
        }});
        click(&tab, QStringLiteral("Externen Juror \n a&nlegen \n und hinzufuegen"));
        EXPECT_EQ(script.stepsRun(), 1);
    }
    EXPECT_EQ(jury(), 2);
    ASSERT_EQ(liste->getRowCount(), 2);
    EXPECT_EQ(liste->getSelectedRow(), 1);
    {
        // An existing member, found by name and taken with Return.
        ModalScript script({[](QDialog *d) {
            auto *vorname = d->findChild<QLineEdit *>(QStringLiteral("vorname"));
            // Focus is set first so the typed text goes into the name field. Two Return presses
            // are expected to end with Zora's assignment stored.
            vorname->setFocus();
            QTest::keyClicks(vorname, QStringLiteral("Zora"));
            QTest::keyClick(d, Qt::Key_Return);
            QTest::keyClick(d, Qt::Key_Return);
        }});
        click(&tab, QStringLiteral("&Vorhandenen \n externen Juror \n bzw. vorhandenes \n Mitglied hinzufuegen"));
    }
    EXPECT_EQ(jury(), 3);
    // A member added this way is expected to be stored with alleSparten set and the text 'Alle'.
    EXPECT_EQ(count("SELECT COUNT(*) FROM JuriertBei WHERE alleSparten AND spartenString = 'Alle' AND mitglied = " +
                    std::to_string(zora)),
              1);
    EXPECT_TRUE(dialogs.messages.empty());

    // Viewing the marked person: the external juror's dialog, read-only.
    for (int i = 0; i < liste->getRowCount(); ++i)
        if (liste->getListenzeile(i)->getPersonVorname() == QStringLiteral("Eva"))
            liste->selectRow(i);
    {
        // Eva is the external juror from setup, so viewing her row opens the external juror's
        // information dialog.
        ModalScript script({[](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Informationen zum externen Juror"));
            click(d, QStringLiteral("S&chliessen"));
        }});
        click(&tab, QStringLiteral("&Ansehen"));
        EXPECT_EQ(script.stepsRun(), 1);
    }
    // A fixed size, so the screenshot has the same layout every run.
    tab.resize(1000, 450);
    saveScreenshot(&tab, QStringLiteral("WettbewerbJurorenWidget_mit_Juroren"));
}
