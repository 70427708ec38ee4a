// The club chooser: search fields, list, selection, the three outcomes and the keys.
#include "ClubTest.h"
#include "Verein.h"
#include "VereinsListe.h"
#include "VereinsSucheDialog.h"
#include "VereinsSucheWidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Fixture with four active clubs and one inactive club (318) for the chooser tests.
class ClubChooserTest : public ClubTest
{
protected:
    void SetUp() override
    {
        ClubTest::SetUp();
        // The full numbers are chosen so that text order and numeric order differ: as text they
        // sort 311, 312, 35, 9.
        club("Fotoklub Linz", "2", "312");
        club("Fotoklub Wels", "1", "311");
        club("Foto 50 Graz", "5", "35");
        club("Lichtbild Wien", "7", "9");
        club("Fotoklub Alt", "8", "318", 0, true);
    }

    // Collects the full numbers in list order, so one comparison checks both the content and the
    // sort.
    static QStringList numbers(VereinsListe *liste)
    {
        QStringList result;
        for (int i = 0; i < liste->getRowCount(); ++i)
            result << liste->getListenzeile(i)->getVereinsNummerKomplett();
        return result;
    }

    // Appends to whatever the field holds, because nothing is selected first. That is why the name
    // field is cleared before the second search.
    static void type(QWidget *dialog, const char *field, const QString &text)
    {
        auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(field));
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
};

} // namespace

TEST_F(ClubChooserTest, SearchesByPrefixAndActiveFlagKeepsTheRowAndShowsOrderedByNumber)
{
    RecordingDialogs dialogs;
    VereinsSucheDialog dialog(nullptr, context.get(), false);
    dialog.show();
    VereinsListe *liste = dialog.getVereinsListe();
    // The list stays empty until the first search.
    EXPECT_EQ(liste->getRowCount(), 0);
    EXPECT_FALSE(button(&dialog, QStringLiteral("Verein aus&waehlen"))->isEnabled());
    // A caller that needs a club gets no way around the choice, whatever the selection does.
    EXPECT_FALSE(button(&dialog, QStringLiteral("&Keinen Verein auswaehlen"))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QCheckBox *>(QStringLiteral("inaktiv"))->isChecked());

    click(&dialog, QStringLiteral("&Suchen"));
    // Sorted as text, "35" comes after "312" and "9" comes last; the inactive 318 is missing
    // because the box is unticked.
    EXPECT_EQ(numbers(liste), QStringList({"311", "312", "35", "9"}));
    EXPECT_EQ(liste->getSelectedRow(), 0);
    EXPECT_TRUE(button(&dialog, QStringLiteral("Verein aus&waehlen"))->isEnabled());
    EXPECT_FALSE(button(&dialog, QStringLiteral("&Keinen Verein auswaehlen"))->isEnabled());
    saveScreenshot(&dialog, QStringLiteral("VereinsSucheDialog"));

    // Row 3 selected, then a result of two rows: the last one.
    liste->selectRow(3);
    type(&dialog, "name", QStringLiteral("Fotoklub"));
    click(&dialog, QStringLiteral("&Suchen"));
    EXPECT_EQ(numbers(liste), QStringList({"311", "312"}));
    // A selection at row 3 that lies past the end of a two-row result ends on row 1, the last one.
    EXPECT_EQ(liste->getSelectedRow(), 1);

    // A prefix, not a part: "oto" finds nothing.
    dialog.findChild<QLineEdit *>(QStringLiteral("name"))->clear();
    type(&dialog, "name", QStringLiteral("oto"));
    click(&dialog, QStringLiteral("&Suchen"));
    // An empty result also disables choosing, so no stale row can be taken.
    EXPECT_EQ(liste->getRowCount(), 0);
    EXPECT_FALSE(button(&dialog, QStringLiteral("Verein aus&waehlen"))->isEnabled());

    click(&dialog, QStringLiteral("Suche &zuruecksetzen"));
    EXPECT_TRUE(dialog.findChild<QLineEdit *>(QStringLiteral("name"))->text().isEmpty());
    // The unticked box still means the active clubs, though the reset emptied the criterion.
    click(&dialog, QStringLiteral("&Suchen"));
    EXPECT_EQ(numbers(liste), QStringList({"311", "312", "35", "9"}));
    // Once ticked, the box lists inactive clubs only: the prefix "31" matches 311, 312 and 318,
    // yet only 318 is shown.
    dialog.findChild<QCheckBox *>(QStringLiteral("inaktiv"))->click();
    type(&dialog, "vereinsNummerKomplett", QStringLiteral("31"));
    click(&dialog, QStringLiteral("&Suchen"));
    EXPECT_EQ(numbers(liste), QStringList({"318"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ClubChooserTest, TheThreeOutcomesAndReturnSearchesThenChooses)
{
    RecordingDialogs dialogs;
    using Result = std::unique_ptr<std::vector<Verein *>>;
    // Takes ownership of the returned vector and of each Verein in it, so both are deleted at the
    // end of the block; a null result gives an empty clubs vector.
    const auto owned = [](std::vector<Verein *> *r) {
        Result result(r);
        std::vector<std::unique_ptr<Verein>> clubs;
        if (result)
            for (Verein *v : *result)
                clubs.emplace_back(v);
        return std::make_pair(std::move(result), std::move(clubs));
    };

    {
        ModalScript script({[](QDialog *d) { click(d, QStringLiteral("Abbre&chen")); }});
        auto [result, clubs] = owned(VereinsSucheDialog::waehleVerein(nullptr, context.get(), true));
        // Cancelling gives a null result, which differs from the empty vector that "Keinen" gives.
        EXPECT_EQ(result, nullptr);
    }
    {
        // "Keinen" clears a selection first: accepted, but no club.
        ModalScript script({[](QDialog *d) {
            click(d, QStringLiteral("&Suchen"));
            EXPECT_TRUE(button(d, QStringLiteral("&Keinen Verein auswaehlen"))->isEnabled());
            click(d, QStringLiteral("&Keinen Verein auswaehlen"));
        }});
        auto [result, clubs] = owned(VereinsSucheDialog::waehleVerein(nullptr, context.get(), true));
        ASSERT_NE(result, nullptr);
        // Accepted without a club: the vector exists but is empty.
        EXPECT_TRUE(result->empty());
    }
    {
        // Typing and Return search; Return again takes the selected (first) club.
        ModalScript script({[](QDialog *d) {
            // "Foto" matches 311, 312 and 35 by prefix. The first Return searches and selects row
            // 0, Down moves the selection to 312, and the second Return chooses it.
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("name"));
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("Foto"));
            QTest::keyClick(name, Qt::Key_Return);
            QTest::keyClick(name, Qt::Key_Down);
            QTest::keyClick(name, Qt::Key_Return);
        }});
        auto [result, clubs] = owned(VereinsSucheDialog::waehleVerein(nullptr, context.get(), false));
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(clubs.size(), 1u);
        EXPECT_EQ(clubs[0]->getVereinsNummerKomplett(), QStringLiteral("312"));
    }
    {
        ModalScript script({[](QDialog *d) {
            click(d, QStringLiteral("&Suchen"));
            // Escape after a search gives a null result, the same as cancelling.
            QTest::keyClick(d, Qt::Key_Escape);
        }});
        auto [result, clubs] = owned(VereinsSucheDialog::waehleVerein(nullptr, context.get(), true));
        EXPECT_EQ(result, nullptr);
    }
}

TEST_F(ClubChooserTest, PageKeysMoveTenRowsOnlyWhereTenRowsAreLeft)
{
    // Eight more active clubs bring the result to 12 rows, indices 0 to 11.
    for (int i = 0; i < 8; ++i)
        club("Klub " + std::to_string(i), std::to_string(i), "5" + std::to_string(i));
    RecordingDialogs dialogs;
    VereinsSucheDialog dialog(nullptr, context.get(), true);
    click(&dialog, QStringLiteral("&Suchen"));
    VereinsListe *liste = dialog.getVereinsListe();
    ASSERT_EQ(liste->getRowCount(), 12);
    struct Case { int from; int key; int to; };
    // PageDown and PageUp move ten rows only when ten rows remain. From 1 PageDown reaches 11, but
    // from 3 it would need row 13 and stays put; from 9 PageUp would need row -1. Up at the top,
    // Down at the bottom and a plain N change nothing.
    const Case cases[] = {
        {3, Qt::Key_PageDown, 3}, {1, Qt::Key_PageDown, 11}, {11, Qt::Key_PageUp, 1},
        {9, Qt::Key_PageUp, 9},   {0, Qt::Key_Up, 0},        {11, Qt::Key_Down, 11},
        {4, Qt::Key_N, 4},
    };
    for (const Case &c : cases) {
        liste->selectRow(c.from);
        QTest::keyClick(&dialog, Qt::Key(c.key));
        EXPECT_EQ(liste->getSelectedRow(), c.to) << c.from << " " << c.key;
    }
    liste->selectRow(4);
    // With Control, N moves to the next row, 4 to 5.
    QTest::keyClick(&dialog, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(liste->getSelectedRow(), 5);
}
