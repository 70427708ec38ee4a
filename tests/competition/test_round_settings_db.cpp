// The settings of one round: the checks, what is stored, the two modes.
#include "CodeValueComboBox.h"
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "Durchgang.h"
#include "DurchgangBearbeitenDialog.h"
#include "DurchgangController.h"
#include "GuiTestSupport.h"
#include "InputFields.h"
#include "Sparte.h"
#include "SparteController.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Fixture with one category, "Digital", holding three rounds of one judging: a first round with no
// rank bounds, a second round bounded to 0 to 33.3 percent of the ranking, and a total round that
// sets only its kind and sort mode.
class RoundSettingsTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        const qlonglong w = wettbewerb(verein("Rundenklub"), "ctDG1");
        const qlonglong j = jurierungVon(w);
        // log() and statements() read only rows with ids above these marks. queryMarke is the
        // highest QueryLog id when SetUp ran, or 0 for an empty log.
        marke = logMarke();
        queryMarke = count("SELECT COALESCE(MAX(id), 0) FROM QueryLog");
        sparteId = sparte(w, "Digital");
        // Both rounds share judging, category, Jugend "Nein", random sort mode, status ANGELEGT,
        // position 2 and scores 1 to 5. rang is pasted into the SQL as the two values for minRang
        // and maxRang, so "NULL, NULL" leaves both empty.
        const auto runde = [&](qlonglong art, const char *rang) {
            return insert("INSERT INTO Durchgang (jurierung, sparte, jugend, art, sortierModus, status, "
                          "positionInDerJurierung, minRang, maxRang, minBewertung, maxBewertung, reihenfolgeGeneriert) "
                          "VALUES (" + n(j) + ", " + n(sparteId) + ", " + n(code("Jugend", "Nein")) + ", " + n(art) +
                          ", " + n(code("SpartenSortierModus", "ZUFAELLIG")) + ", " +
                          n(code("DurchgangsStatus", "ANGELEGT")) + ", 2, " + rang + ", 1, 5, FALSE)");
        };
        ersterId = runde(code("DurchgangsArt", "ERSTER_DURCHGANG"), "NULL, NULL");
        zweiterId = runde(code("DurchgangsArt", "ZWEITER_DURCHGANG_SCHLECHTE"), "0, 33.3");
        // Columns not listed, including the rank and score bounds, take the table's defaults.
        gesamtId = insert("INSERT INTO Durchgang (jurierung, sparte, art, sortierModus) VALUES (" + n(j) + ", " +
                          n(sparteId) + ", " + n(code("DurchgangsArt", "GESAMTWERTUNG")) + ", " +
                          n(code("SpartenSortierModus", "ZUFAELLIG")) + ")");
        // The raw pointer from findById is wrapped, so the fixture owns the category that every
        // dialog is given.
        s.reset(SparteController().findById(context.get(), sparteId));
    }

    // Reads the round from the database on each call, so each case starts from the stored row.
    std::unique_ptr<Durchgang> runde(qlonglong id)
    {
        return std::unique_ptr<Durchgang>(DurchgangController().findById(context.get(), id));
    }
    // This uses EXPECT_NE because gtest's ASSERT macros only work in functions returning void. The
    // object name goes into the failure message.
    template <class Field>
    Field *feld(QWidget *dialog, const char *name)
    {
        auto *field = dialog->findChild<Field *>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    // Texts of this test at the location and level, oldest first; statements that begin with prefix.
    std::vector<QString> log(const std::string &location, int level)
    {
        // ORDER BY id puts the newest entry last, so callers read it with back().
        return column("SELECT text FROM EventLog WHERE id > " + n(marke) + " AND location = " + q(location) +
                      " AND level = " + n(level) + " ORDER BY id");
    }
    qlonglong statements(const std::string &prefix)
    {
        return count("SELECT COUNT(*) FROM QueryLog WHERE id > " + n(queryMarke) + " AND query LIKE " + q(prefix + "%"));
    }
    QString zeile(qlonglong id)
    {
        // Gives one line per round: min rank, max rank, min score, max score and sort mode, with
        // '-' for NULL. For SetUp's second round this reads "0 33.3 1 5 " followed by the random
        // mode's code. at(0) throws if the id has no row.
        return column("SELECT CONCAT_WS(' ', COALESCE(minRang, '-'), COALESCE(maxRang, '-'), COALESCE(minBewertung, '-'), "
                      "COALESCE(maxBewertung, '-'), COALESCE(sortierModus, '-')) FROM Durchgang WHERE id = " + n(id))
            .at(0);
    }

    qlonglong sparteId = 0, ersterId = 0, zweiterId = 0, gesamtId = 0, marke = 0, queryMarke = 0;
    std::unique_ptr<Sparte> s;
};

} // namespace

TEST_F(RoundSettingsTest, RefusedEntriesSendNoUpdate)
{
    // runde indexes ids below: 0 is the second round, 1 the first and 2 the total. An empty string
    // clears a field. The case "minimal score 0, no sort order" expects "Wert nicht erlaubt", so
    // the score check refuses before a missing sort order is reported.
    const struct {
        const char *name;
        qlonglong runde;
        const char *minRang, *maxRang, *minBew, *maxBew;
        bool ohneSortierung;
        const char *titel;
        const char *text; // null: not compared
    } cases[] = {
        {"score range upside down", 0, "0", "33.3", "8", "4", false, "Wert nicht erlaubt",
         "Der Minimalwert darf nicht groesser als der Maximalwert sein."},
        {"rank range upside down", 0, "66.6", "33.3", "1", "5", false, "Wert nicht erlaubt",
         "Der Minimalwert darf nicht groesser als der Maximalwert sein."},
        {"first round with a rank", 1, "10", "", "1", "10", false, "Feld darf nicht ausgefuellt werden", nullptr},
        {"total with a score", 2, "", "", "1", "", false, "Feld darf nicht ausgefuellt werden", nullptr},
        {"rank above 100", 0, "0", "100.5", "1", "5", false, "Wert nicht erlaubt",
         "Die Felder \"Von Prozent der Rangliste\" und \"Bis Prozent der Rangliste\", muessen jeweils einen Wert "
         "zwischen 0 und 100 haben."},
        {"no minimal score before no maximal", 0, "", "", "", "", false, "Minimal erlaubte Bewertung fehlt", nullptr},
        {"minimal score 0, no sort order", 0, "", "", "0", "5", true, "Wert nicht erlaubt", nullptr},
        {"no sort order", 0, "", "", "1", "5", true, "Keine Sortierung angegeben", nullptr},
    };
    const qlonglong ids[] = {zweiterId, ersterId, gesamtId};
    for (const auto &c : cases) {
        const QString vorher = zeile(ids[c.runde]);
        // A new recorder per case, so messages holds only this case's boxes.
        RecordingDialogs dialogs;
        std::unique_ptr<Durchgang> d = runde(ids[c.runde]);
        // Taken before the dialog is built, so anything the dialog wrote back into d would show up
        // as a difference.
        const std::map<QString, QVariant> werte = d->toMap();
        DurchgangBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), d.get(), s.get());
        dialog.show();
        feld<DoubleLineEdit>(&dialog, "minRang")->setText(QString::fromLatin1(c.minRang));
        feld<DoubleLineEdit>(&dialog, "maxRang")->setText(QString::fromLatin1(c.maxRang));
        feld<IntLineEdit>(&dialog, "minBewertung")->setText(QString::fromLatin1(c.minBew));
        feld<IntLineEdit>(&dialog, "maxBewertung")->setText(QString::fromLatin1(c.maxBew));
        // Picking the last entry of the sort box is how these cases leave the sort order empty.
        if (c.ohneSortierung) {
            auto *box = feld<CodeValueComboBox>(&dialog, "sortierModus");
            box->setCurrentIndex(box->count() - 1);
        }
        findButton(&dialog, QStringLiteral("Aenderungen &speichern"))->click();
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.messages[0].title, QString::fromLatin1(c.titel)) << c.name;
        if (c.text)
            EXPECT_EQ(dialogs.messages[0].text, QString::fromLatin1(c.text)) << c.name;
        // A refused save leaves the dialog open.
        EXPECT_TRUE(dialog.isVisible()) << c.name;
        EXPECT_EQ(zeile(ids[c.runde]), vorher) << c.name;
        // The caller's object is not the dialog's.
        EXPECT_EQ(d->toMap(), werte) << c.name;
    }
    EXPECT_EQ(statements("UPDATE Durchgang"), 0);
    // The last text logged at level 7 comes from the final case.
    EXPECT_EQ(log("DurchgangBearbeitenDialog", 7).back(),
              QStringLiteral("Keine Sortierung angegeben"));
}

TEST_F(RoundSettingsTest, TypedValueSavedWithAltSIsStored)
{
    RecordingDialogs dialogs;
    std::unique_ptr<Durchgang> d = runde(zweiterId);
    DurchgangBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), d.get(), s.get());
    dialog.show();
    // Keyboard input, and the Alt mnemonic above all, only reaches a widget in the active window,
    // so the test waits for activation before typing.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *maxBewertung = feld<IntLineEdit>(&dialog, "maxBewertung");
    maxBewertung->setFocus();
    // Selecting the old text first makes the typed 7 replace the stored 5 instead of being
    // appended to it.
    maxBewertung->selectAll();
    QTest::keyClicks(maxBewertung, QStringLiteral("7"));
    saveScreenshot(&dialog, QStringLiteral("durchgang_bearbeiten_dialog"));
    // The field still has the focus, so the save must take the typed text without a prior
    // focus-out.
    ASSERT_EQ(QApplication::focusWidget(), maxBewertung);
    // The mnemonic clicks the button (animated, after a moment); the field keeps the focus.
    QTest::keyClick(maxBewertung, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 2000));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Only the maximal score changed, from 5 to 7. The ranks 0 and 33.3, the minimal score 1 and
    // the sort mode are as before.
    EXPECT_EQ(zeile(zweiterId), QStringLiteral("0 33.3 1 7 %1").arg(code("SpartenSortierModus", "ZUFAELLIG")));
    EXPECT_EQ(statements("UPDATE Durchgang"), 1);
    // The opening is logged under WettbewerbBearbeitenDialog, not under the dialog's own name.
    const std::vector<QString> oeffnen = log("WettbewerbBearbeitenDialog", 7);
    ASSERT_FALSE(oeffnen.empty());
    EXPECT_EQ(oeffnen.back(), QStringLiteral("Oeffne DurchgangBearbeitenDialog im Modus BEARBEITEN"));
}

TEST_F(RoundSettingsTest, ViewingOffersOnlyClose)
{
    std::unique_ptr<Durchgang> d = runde(zweiterId);
    DurchgangBearbeitenDialog dialog(nullptr, ANSEHEN, context.get(), d.get(), s.get());
    dialog.show();
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    // The save button is not merely disabled: only one push button exists at all.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("S&chliessen"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Einstellungen zum Durchgang ansehen"));
    EXPECT_TRUE(feld<IntLineEdit>(&dialog, "minBewertung")->isReadOnly());
    EXPECT_FALSE(feld<CodeValueComboBox>(&dialog, "sortierModus")->isEnabled());
    // The read-only field still shows the stored maxRang of the second round.
    EXPECT_EQ(feld<DoubleLineEdit>(&dialog, "maxRang")->text(), QStringLiteral("33.3"));
    saveScreenshot(&dialog, QStringLiteral("durchgang_ansehen_dialog"));
    buttons[0]->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(log("WettbewerbBearbeitenDialog", 7).back(), QStringLiteral("Aufruf von Schliessen ohne Speichern"));
}
