// The jurors tab (buttons, categories text, adding, keypads, removal with the juror's categories
// in one transaction) and the participants tab with its picture counts.
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "DatabaseContext.h"
#include "FakeKeyboardManager.h"
#include "FehlerTrigger.h"
#include "GuiTestSupport.h"
#include "JuriertBeiListe.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Mitglied.h"
#include "TeilnehmerListenWidget.h"
#include "TeilnehmerStatusListe.h"
#include "TeilnehmerStatusWidget.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"
#include "WettbewerbJurorenWidget.h"
#include "WettbewerbTeilnehmerWidget.h"
#include "WettbewerbsCache.h"
#include "WettbewerbsTeilnehmerListe.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// The cells of a list as "a|b|c" per row.
std::vector<QString> zellen(ListWidget *liste)
{
    // Builds one string per model row by joining every column's display text with '|', so an empty
    // cell shows up as an empty segment: "Mitglied|Anna|ctJuror|||F, Natur|Nein" has two empty
    // columns after the surname.
    std::vector<QString> zeilen;
    QAbstractItemModel *model = liste->getTableView()->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList z;
        for (int c = 0; c < model->columnCount(); ++c)
            z << model->data(model->index(r, c)).toString();
        zeilen.push_back(z.join(QLatin1Char('|')));
    }
    return zeilen;
}

// Each test starts with a competition in status BILDERANNAHME whose competition and judging
// session are handed to the cache. After the release() calls w and j are empty, so later code
// reaches the competition only through cache.getWettbewerb().
class JurorenTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        // The third argument is the starting status, which the button cases below depend on.
        legeWettbewerbAn("Jurorenklub", "ctJU1", "BILDERANNAHME");
        cache.setzeWettbewerb(w.release());
        cache.setzeJurierung(j.release());
    }
    // Writes a JuriertBei row of kind MITGLIED straight to the database, bypassing the widget,
    // with alleSparten and spartenString taken as given. It returns what insert() returns, which
    // the tests then use as the JuriertBei id.
    qlonglong juror(qlonglong mitgliedId, bool alle, const std::string &sparten)
    {
        return insert("INSERT INTO JuriertBei (wettbewerb, art, mitglied, alleSparten, spartenString) VALUES (" +
                      n(wettbewerbId) + ", " + n(code("JuriertBeiArt", "MITGLIED")) + ", " + n(mitgliedId) + ", " +
                      (alle ? "TRUE" : "FALSE") + ", " + q(sparten) + ")");
    }
    // Changes only the status on the cached competition object; no SQL is issued. Only widgets
    // built afterwards see the new status.
    void status(const char *code)
    {
        cache.getWettbewerb()->setStatus(this->code("WettbewerbsStatus", code));
    }
    // Gives one '1' or '0' per push button, in findChildren order, so the expected strings depend
    // on the order in which the widget creates its buttons. A read-only tab produces a single
    // digit.
    static std::string knoepfe(WettbewerbJurorenWidget &tab)
    {
        std::string result;
        for (QPushButton *b : tab.findChildren<QPushButton *>())
            result += b->isEnabled() ? '1' : '0';
        return result;
    }

    // Shared by every widget a test builds. status() and the tests read the competition from here.
    WettbewerbsCache cache;
    // Its press() stands in for a key on a physical keypad during keypad assignment.
    FakeKeyboardManager tastaturen;
};

} // namespace

// With one all-categories juror selected, "11101111" in BILDERANNAHME has only the fourth button
// ("Sparten zuordnen") off. In ANGELEGT, "00001001" leaves only the keypad and view buttons on. A
// read-only tab has just one button, and it is enabled.
TEST_F(JurorenTest, ButtonsFollowStatusAndSelection)
{
    juror(mitglied(klub, "Anna", "ctJuror"), true, "Alle");
    const struct {
        const char *status;
        bool editierbar;
        // Externen anlegen, Vorhandenen hinzufuegen, Alle Sparten, Sparten zuordnen, Tastatur,
        // Bearbeiten, Entfernen, Ansehen
        const char *knoepfe;
    } faelle[] = {
        // The juror judges all categories: no category assignment of their own.
        {"BILDERANNAHME", true, "11101111"},
        {"ANNAHMESCHLUSS_VERSTRICHEN", true, "11101111"},
        {"ANGELEGT", true, "00001001"},
        {"WERTUNG_LAEUFT", true, "00001001"},
        {"BILDERANNAHME", false, "1"},
    };
    // A fresh widget is built for each case, so each one sees the status set just before it.
    for (const auto &fall : faelle) {
        status(fall.status);
        WettbewerbJurorenWidget tab(context.get(), &cache, &tastaturen, fall.editierbar);
        EXPECT_EQ(knoepfe(tab), fall.knoepfe) << fall.status << fall.editierbar;
    }
}

TEST_F(JurorenTest, CategoriesTextFollowsTheToggleAndAddingChecksForDuplicates)
{
    // Farbe is expected to appear below by its abbreviation "F".
    const qlonglong farbe = sparte(wettbewerbId, "Farbe");
    const qlonglong natur = sparte(wettbewerbId, "Natur");
    // Natur's abbreviation is emptied so that it appears by its name, giving the text "F, Natur".
    sql("UPDATE Sparte SET abkuerzung = '' WHERE id = " + n(natur));
    const qlonglong anna = mitglied(klub, "Anna", "ctJuror");
    WettbewerbJurorenWidget tab(context.get(), &cache, &tastaturen, true);
    tab.show();
    // A hand-built member with Anna's id and names stands in for the person the widget's member
    // search would deliver.
    std::unique_ptr<Mitglied> mitglied(new Mitglied());
    mitglied->setId(anna);
    mitglied->setVorname(QStringLiteral("Anna"));
    mitglied->setNachname(QStringLiteral("ctJuror"));
    // While it lives, message boxes are recorded (title, text, default button) and answered from
    // its queue instead of being shown.
    RecordingDialogs dialogs;
    // The slot is called by name through the meta-object system. The first add stores the juror
    // with all categories, which reads back as "1|Alle" because the boolean TRUE concatenates as
    // 1.
    QMetaObject::invokeMethod(&tab, "legeJuriertBeiAn", Q_ARG(Mitglied *, mitglied.get()));
    const std::string spartenText = "SELECT CONCAT_WS('|', alleSparten, spartenString) FROM JuriertBei WHERE mitglied = " + n(anna);
    EXPECT_EQ(column(spartenText), std::vector<QString>{QStringLiteral("1|Alle")});
    // Adding the same member a second time is refused with one box, and the row count stays at 1.
    QMetaObject::invokeMethod(&tab, "legeJuriertBeiAn", Q_ARG(Mitglied *, mitglied.get()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Mitglied schon zugeordnet"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Das Mitglied Anna ctJuror ist dem Wettbewerb bereits als Juror "
                                                       "zugeordnet.  Bitte waehlen Sie eine andere Person aus."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM JuriertBei WHERE mitglied = " + n(anna)), 1);

    // The categories assigned come back when "Alle" is switched off, by abbreviation else by name.
    const qlonglong jurorId = count("SELECT id FROM JuriertBei WHERE mitglied = " + n(anna));
    // The assignments are inserted directly, while the juror still has alleSparten set.
    for (qlonglong s : {farbe, natur})
        sql("INSERT INTO SpartenJurierung (juriertBei, sparte) VALUES (" + n(jurorId) + ", " + n(s) + ")");
    // A new widget is built so that its list is loaded with the assignments just inserted.
    WettbewerbJurorenWidget neu(context.get(), &cache, &tastaturen, true);
    QPushButton *toggle = findButton(&neu, QStringLiteral("Spartenzuordnung \n ermoeg&lichen"));
    ASSERT_NE(toggle, nullptr);
    // Switching "all categories" off rewrites the stored text from the assignments, abbreviation
    // first, else the name. The button label then offers the way back.
    toggle->click();
    EXPECT_EQ(column(spartenText), std::vector<QString>{QStringLiteral("0|F, Natur")});
    EXPECT_EQ(toggle->text(), QStringLiteral("Automatisch a&llen \n Sparten zuordnen"));
    // The columns are: kind, first name, surname, two empty columns, categories text, and keypad
    // assigned ("Nein").
    EXPECT_EQ(zellen(neu.getListe()), std::vector<QString>{QStringLiteral("Mitglied|Anna|ctJuror|||F, Natur|Nein")});
    // Toggling again restores the stored "1|Alle".
    toggle->click();
    EXPECT_EQ(column(spartenText), std::vector<QString>{QStringLiteral("1|Alle")});
}

TEST_F(JurorenTest, BoundKeypadShowsAndRemovalTakesCategoriesAndPadAlong)
{
    const qlonglong farbe = sparte(wettbewerbId, "Farbe");
    // Anna judges only Farbe; Berta judges all categories.
    const qlonglong anna = juror(mitglied(klub, "Anna", "ctAnna"), false, "F");
    const qlonglong berta = juror(mitglied(klub, "Berta", "ctBerta"), true, "Alle");
    sql("INSERT INTO SpartenJurierung (juriertBei, sparte) VALUES (" + n(anna) + ", " + n(farbe) + ")");
    // Berta has judged already.
    sql("INSERT INTO EinzelWertung (juror, bewertung) VALUES (" + n(berta) + ", 7)");
    WettbewerbJurorenWidget tab(context.get(), &cache, &tastaturen, true);
    tab.show();
    JuriertBeiListe *liste = tab.getListe();
    ASSERT_EQ(liste->getRowCount(), 2);
    // Row 0 is Anna, so selectRow(0) below addresses her.
    EXPECT_EQ(liste->getListenzeile(0)->getPersonNachname(), QStringLiteral("ctAnna"));

    liste->selectRow(0);
    // The script handles the modal keypad dialog that the button opens. It presses on keypad 77,
    // the same number later passed to getJuriertBeiIdForKeyboard, and then confirms.
    ModalScript script({[&](QDialog *dialog) {
        tastaturen.press(77, 4);
        findButton(dialog, QStringLiteral("Tastaturzuordnung \nbestaetigen"))->click();
    }});
    findButton(&tab, QStringLiteral("Tastatur z&uordnen"))->click();
    // The binding is stored for Anna's JuriertBei id, and her row's last column switches to "Ja".
    EXPECT_TRUE(context->hasKeyboard(anna));
    EXPECT_TRUE(zellen(liste)[0].endsWith(QStringLiteral("|Ja")));
    tab.resize(900, 400);
    saveScreenshot(&tab, QStringLiteral("wettbewerb_tab_juroren"));

    {
        RecordingDialogs dialogs;
        // Berta has a rating, so removal shows only the refusal box, with no confirmation
        // question, and her row stays.
        liste->selectRow(1);
        findButton(&tab, QStringLiteral("&Entfernen"))->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Entfernen nicht moeglich"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM JuriertBei WHERE id = " + n(berta)), 1);
    }
    liste->selectRow(0);
    {
        // While this trigger is active, the juror's DELETE fails. Her category assignment and
        // keypad binding survive too, so both are undone along with the failed delete. Two boxes
        // appear: the confirmation and the error.
        FehlerTrigger fehler("JuriertBei", "DELETE");
        RecordingDialogs dialogs;
        dialogs.answers.push_back(QMessageBox::Yes);
        findButton(&tab, QStringLiteral("&Entfernen"))->click();
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[0].text,
                  QStringLiteral("Wollen Sie den Juror Anna ctAnna wirklich aus dem Wettbewerb entfernen?"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM SpartenJurierung WHERE juriertBei = " + n(anna)), 1);
        EXPECT_TRUE(context->hasKeyboard(anna));
        // After the failure the list still shows both jurors.
        EXPECT_EQ(liste->getRowCount(), 2);
    }
    RecordingDialogs dialogs;
    dialogs.answers.push_back(QMessageBox::Yes);
    // Without the trigger, one Yes removes the juror, her categories and her keypad binding
    // together.
    findButton(&tab, QStringLiteral("&Entfernen"))->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM JuriertBei WHERE id = " + n(anna)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SpartenJurierung WHERE juriertBei = " + n(anna)), 0);
    EXPECT_FALSE(context->hasKeyboard(anna));
    // Keypad 77 no longer maps to any juror; the lookup returns 0.
    EXPECT_EQ(context->getJuriertBeiIdForKeyboard(77), 0);
    EXPECT_EQ(liste->getRowCount(), 1);
    // The list shrinks to Berta, and the selection moves to the remaining row 0.
    EXPECT_EQ(liste->getSelectedRow(), 0);
}

namespace {

// Participants are created in klub. fremd is a second club whose members a restricted reader
// cannot see.
class TeilnehmerTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        legeWettbewerbAn("Teilnehmerklub", "ctTN1", "BILDERANNAHME");
        // Used only in the status test, for the participant the restricted reader must not see.
        fremd = verein("Fremdklub");
    }
    qlonglong fremd = 0;
};

} // namespace

TEST_F(TeilnehmerTest, ListIsSortedAndButtonsFollowStatusAndSelection)
{
    // The list sorts by surname and then first name, so Zora ctHuber, though added first, ends up
    // last.
    teilnahme(mitglied(klub, "Zora", "ctHuber"), wettbewerbId);
    teilnahme(mitglied(klub, "Anton", "ctHuber"), wettbewerbId);
    // Berta's extra arguments show as "Ja" and 2001-02-03 in the last two columns; the other two
    // members show "Nein" and 1970-01-01.
    teilnahme(mitglied(klub, "Berta", "ctAigner", "Ja", "2001-02-03"), wettbewerbId);
    WettbewerbTeilnehmerWidget tab(context.get(), w.get(), nullptr, true);
    auto *liste = tab.getListenSeite()->getListe();
    EXPECT_EQ(zellen(liste), (std::vector<QString>{QStringLiteral("Berta|ctAigner|99-ctAigner|ct Teilnehmerklub||Ja|2001-02-03"),
                                                   QStringLiteral("Anton|ctHuber|99-ctHuber|ct Teilnehmerklub||Nein|1970-01-01"),
                                                   QStringLiteral("Zora|ctHuber|99-ctHuber|ct Teilnehmerklub||Nein|1970-01-01")}));
    // The first row is preselected when the tab opens.
    EXPECT_EQ(liste->getSelectedRow(), 0);
    const char *texte[] = {"Mitglied Suchen \n und Hi&nzufuegen", "&Mitglied Anlegen \n und Hinzufuegen",
                           "Mitglied\n &Ansehen", "Mitg&lied\n Entfernen"};
    // The buttons there are, in this order (a read-only tab has only one).
    const auto zustand = [&](QWidget *seite) {
        std::string z;
        for (const char *t : texte)
            for (QPushButton *b : seite->findChildren<QPushButton *>())
                if (b->text() == QString::fromLatin1(t))
                    z += b->isEnabled() ? '1' : '0';
        return z;
    };
    EXPECT_EQ(zustand(&tab), "1111");
    liste->clearSelection();
    // Without a selection, view and remove are disabled; search-and-add and create-and-add stay
    // on.
    EXPECT_EQ(zustand(&tab), "1100");
    // Row 2 is selected so that the selection-dependent buttons can follow the status.
    liste->selectRow(2);
    // Past the entry deadline nobody is added or removed; the window passes status steps on.
    const struct {
        const char *status;
        const char *knoepfe;
    } faelle[] = {{"ANGELEGT", "1111"},
                  {"ANNAHMESCHLUSS_VERSTRICHEN", "0010"},
                  {"WERTUNG_LAEUFT", "0010"},
                  {"WERTUNG_ABGESCHLOSSEN", "0010"}};
    for (const auto &fall : faelle) {
        w->setStatus(code("WettbewerbsStatus", fall.status));
        // The widget does not notice status changes by itself, so the refresh has to be called
        // after each setStatus.
        tab.aktualisiereButtons();
        EXPECT_EQ(zustand(&tab), fall.knoepfe) << fall.status;
    }
    // BILDERANNAHME is restored before the screenshot.
    w->setStatus(code("WettbewerbsStatus", "BILDERANNAHME"));
    tab.aktualisiereButtons();

    WettbewerbTeilnehmerWidget nurLesen(context.get(), w.get(), nullptr, false);
    // A read-only tab has a single push button, carrying one of the four labels, and it is
    // enabled.
    EXPECT_EQ(nurLesen.findChildren<QPushButton *>().size(), 1);
    EXPECT_EQ(zustand(&nurLesen), "1");
    tab.resize(900, 300);
    saveScreenshot(&tab, QStringLiteral("wettbewerb_tab_teilnehmer"));
}

TEST_F(TeilnehmerTest, RemovalRefusesEntrantsWithPicturesAndTakesResultsAlong)
{
    // Anna has one picture in Farbe, which blocks her removal.
    const qlonglong mitBild = teilnahme(mitglied(klub, "Anna", "ctA"), wettbewerbId);
    bild(mitBild, sparte(wettbewerbId, "Farbe"), 7);
    const qlonglong ohneBild = teilnahme(mitglied(klub, "Bert", "ctB"), wettbewerbId);
    // Bert has no pictures but has one result row in each result table; these must go with him.
    sql("INSERT INTO TeilnehmerWertung (wettbewerb, wettbewerbsTeilnahme, punkte) VALUES (" + n(wettbewerbId) + ", " +
        n(ohneBild) + ", 3)");
    sql("INSERT INTO TeilnehmerKombinationsWertung (wettbewerb, wettbewerbsTeilnahme, punkte) VALUES (" +
        n(wettbewerbId) + ", " + n(ohneBild) + ", 3)");
    WettbewerbTeilnehmerWidget tab(context.get(), w.get(), nullptr, true);
    auto *liste = tab.getListenSeite()->getListe();
    QPushButton *entfernen = findButton(&tab, QStringLiteral("Mitg&lied\n Entfernen"));
    {
        RecordingDialogs dialogs;
        // Row 0 is Anna (ctA sorts before ctB). The refusal comes without a confirmation question.
        liste->selectRow(0);
        entfernen->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Das Mitglied Anna ctA ist mit mindestens einem Bild im "
                                                           "Wettbewerb vertreten. \n\nEs kann daher nicht entfernt werden."));
    }
    liste->selectRow(1);
    // The sum of Bert's rows in both result tables is 2 before removal and 0 after.
    const std::string ergebnisse = "SELECT (SELECT COUNT(*) FROM TeilnehmerWertung WHERE wettbewerbsTeilnahme = " +
                                   n(ohneBild) + ") + (SELECT COUNT(*) FROM TeilnehmerKombinationsWertung WHERE "
                                   "wettbewerbsTeilnahme = " + n(ohneBild) + ")";
    {
        // With the participation's DELETE failing, both result rows survive and the list keeps 2
        // rows. The deletion of the results is therefore undone together with it.
        FehlerTrigger fehler("WettbewerbsTeilnahme", "DELETE");
        RecordingDialogs dialogs;
        dialogs.answers.push_back(QMessageBox::Yes);
        entfernen->click();
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(count(ergebnisse), 2);
        EXPECT_EQ(liste->getRowCount(), 2);
    }
    RecordingDialogs dialogs;
    dialogs.answers.push_back(QMessageBox::Yes);
    // Without the trigger, Yes removes Bert and his results. Anna remains and becomes the selected
    // row 0.
    entfernen->click();
    EXPECT_EQ(count(ergebnisse), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WettbewerbsTeilnahme WHERE id = " + n(ohneBild)), 0);
    EXPECT_EQ(liste->getRowCount(), 1);
    EXPECT_EQ(liste->getSelectedRow(), 0);
}

TEST_F(TeilnehmerTest, StatusCountsEveryParticipantInEveryCategoryAsText)
{
    const qlonglong farbe = sparte(wettbewerbId, "Farbe");
    const qlonglong mono = sparte(wettbewerbId, "Mono");
    // Natur gets no pictures but still appears for every participant, with count 0.
    sparte(wettbewerbId, "Natur");
    const qlonglong anna = teilnahme(mitglied(klub, "Anna", "ctA"), wettbewerbId);
    teilnahme(mitglied(klub, "Bert", "ctB"), wettbewerbId);
    // Anna gets 10 Farbe pictures and 9 Mono pictures; the 10 versus 9 matters for the text sort
    // at the end.
    for (int i = 0; i < 10; ++i)
        bild(anna, farbe, 5);
    for (int i = 0; i < 9; ++i)
        bild(anna, mono, 5);
    // A participant of another club whom a reading user cannot see.
    teilnahme(mitglied(fremd, "Fritz", "ctF"), wettbewerbId);

    // A context for a user of klub with read rights on the three named tables. Through it the
    // participant list shows only Anna and Bert, not Fritz of Fremdklub.
    std::unique_ptr<DatabaseContext> leser =
        eingeschraenkt("tnleser", klub, "LESEN", {"Wettbewerb", "Mitglied", "Verein"});
    // The competition is loaded through the restricted context, so the tab works only with what
    // this user may read.
    std::unique_ptr<Wettbewerb> seiner(WettbewerbController().findById(leser.get(), wettbewerbId));
    WettbewerbTeilnehmerWidget tab(leser.get(), seiner.get(), nullptr, false);
    EXPECT_EQ(tab.getListenSeite()->getListe()->getRowCount(), 2);
    // A picture entered for a member who is no participant yet counts only where it is.
    const qlonglong spaet = mitglied(klub, "Carl", "ctC");
    // Carl's participation and his one Mono picture are inserted after the tab was built. The
    // status page, opened afterwards, still lists him.
    bild(insert("INSERT INTO WettbewerbsTeilnahme (mitglied, wettbewerb) VALUES (" + n(spaet) + ", " +
                n(wettbewerbId) + ")"),
         mono, 5);
    tab.show();
    tab.getSeiten()->setCurrentIndex(1);
    TeilnehmerStatusListe *status = tab.getStatusSeite()->getListe();
    // Anna and Bert each get one row per category, in category order. Carl gets a row only for
    // Mono, the one category in which he has a picture.
    EXPECT_EQ(zellen(status), (std::vector<QString>{
                                  QStringLiteral("Anna|ctA|99-ctA|Farbe|10"), QStringLiteral("Anna|ctA|99-ctA|Mono|9"),
                                  QStringLiteral("Anna|ctA|99-ctA|Natur|0"), QStringLiteral("Bert|ctB|99-ctB|Farbe|0"),
                                  QStringLiteral("Bert|ctB|99-ctB|Mono|0"), QStringLiteral("Bert|ctB|99-ctB|Natur|0"),
                                  QStringLiteral("Carl|ctC|99-ctC|Mono|1")}));
    tab.resize(900, 400);
    saveScreenshot(&tab, QStringLiteral("wettbewerb_tab_teilnehmer_status"));
    // The count column sorts as text. Ascending, the counts 10, 9, 0, 0, 0, 0, 1 become
    // "0","0","0","0","1","10","9", so row 5 holds 10 and row 6 holds 9.
    status->sortByAttribute(BilderListeJoinModel::Row::bildId, Qt::AscendingOrder);
    EXPECT_EQ(status->getListenzeile(0)->getBildId(), 0);
    EXPECT_EQ(status->getListenzeile(6)->getBildId(), 9);
    EXPECT_EQ(status->getListenzeile(5)->getBildId(), 10);
}
