// The picture search form of the pictures tab: prefix criteria, only valid pictures of the
// competition, the reset, and which key searches.
#include "JudgingDbTest.h"

#include "BildListe.h"
#include "BilderListeJoinModel.h"
#include "BilderListeJoinSearchModel.h"
#include "BilderSucheWidget.h"
#include "GuiTestSupport.h"
#include "Wettbewerb.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Adds nothing to JudgingDbTest; it only gives these tests a fixture of their own name.
class BilderSucheTest : public JudgingDbTest
{
};

} // namespace

TEST_F(BilderSucheTest, PrefixesOfValidPicturesOfTheCompetition)
{
    auto ctx = openRoot();
    const qlonglong verein = neuerVerein(QStringLiteral("Klub Mitte"));
    const qlonglong wettbewerbId = neuerWettbewerb(verein, QStringLiteral("Fruehjahrssalon"),
                                                   QString::fromStdString(marke()), code::bilderannahme);
    const qlonglong farbe = neueSparte(wettbewerbId, QStringLiteral("Farbe"));
    const qlonglong natur = neueSparte(wettbewerbId, QStringLiteral("Natur"));
    const qlonglong t = neueTeilnahme(neuesMitglied(verein, "Eva", "Berg", marke() + "-e"), wettbewerbId);
    // Abendstern is the only picture passed false, and every count below leaves it out: "Far"
    // finds Abendrot, Abendlicht and Zwielicht, and the cleared form finds the four others.
    neuesBild(t, farbe, "Abendrot", true, "NULL", "12", "1");
    neuesBild(t, farbe, "Abendlicht", true, "NULL", "9");
    neuesBild(t, natur, "Amsel", true);
    neuesBild(t, farbe, "Abendstern", false);
    const qlonglong andere = neueTeilnahme(neuesMitglied(verein, "Udo", "Zorn", marke() + "-u"), wettbewerbId);
    neuesBild(andere, farbe, "Zwielicht", true);
    // "9" sorts below "12*": the star is not part of the number.
    sql("UPDATE Bild SET bewertungString = CONCAT(bewertung, IF(angenommen, '*', '')) WHERE bewertung IS NOT NULL AND "
        "wettbewerbsTeilnahme = " + n(t));
    auto wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);

    QWidget fenster;
    auto *layout = new QVBoxLayout(&fenster);
    auto *suche = new BilderSucheWidget(&fenster, ctx.get(), wettbewerb.get());
    auto *liste = new BildListe(ctx.get());
    layout->addWidget(suche);
    layout->addWidget(liste);
    // The list receives the search's results through this signal, so its row count shows whether a
    // search ran.
    QObject::connect(suche, &BilderSucheWidget::sucheErfolgreich, liste, &BildListe::setzeListe);
    fenster.resize(900, 520);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    // The tests address the fields by their position in this list: 0 holds the competition's name,
    // 1 is emptied by the reset and 3 takes a last name.
    QList<QLineEdit *> felder = suche->findChildren<QLineEdit *>();
    EXPECT_EQ(felder.at(0)->text(), QStringLiteral("Fruehjahrssalon"));
    // The typed letters go to whichever field setzeFokus focused.
    suche->setzeFokus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Far"));
    // The number pad's Enter does not search; Return does.
    QTest::keyClick(suche, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(liste->getRowCount(), 0);
    QTest::keyClick(suche, Qt::Key_Return);
    ASSERT_EQ(liste->getRowCount(), 3);
    // Abendrot (12*) comes before Abendlicht (9), so the highest score is first.
    EXPECT_EQ(liste->getListenzeile(0)->getBildTitel(), QStringLiteral("Abendrot"));
    saveScreenshot(&fenster, QStringLiteral("bilder_suche"));

    // The reset empties the criteria but keeps the competition's name, so the search after it
    // still runs on this competition and finds all four valid pictures.
    suche->setzeSuchfelderZurueck();
    EXPECT_TRUE(felder.at(1)->text().isEmpty());
    EXPECT_EQ(felder.at(0)->text(), QStringLiteral("Fruehjahrssalon"));
    suche->suche();
    EXPECT_EQ(liste->getRowCount(), 4);
    // The first letters of a last name.
    felder.at(3)->setFocus();
    // "Zo" matches only Zorn, so the one row is Udo's picture.
    QTest::keyClicks(felder.at(3), QStringLiteral("Zo"));
    QTest::keyClick(suche, Qt::Key_Return);
    ASSERT_EQ(liste->getRowCount(), 1);
    EXPECT_EQ(liste->getListenzeile(0)->getBildTitel(), QStringLiteral("Zwielicht"));
}
