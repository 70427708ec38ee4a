// The round list and search, the single-score list and dialog, the picture score list.
#include "Bild.h"
#include "BildController.h"
#include "BilderSucheJoinController.h"
#include "BilderSucheJoinModel.h"
#include "BilderSucheJoinSearchModel.h"
#include "CodeValueComboBox.h"
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "DurchgangsListe.h"
#include "DurchgangsListeJoinModel.h"
#include "DurchgangsSucheWidget.h"
#include "EinzelwertungBearbeitenDialog.h"
#include "EinzelwertungsAnzeigeJoinModel.h"
#include "EinzelwertungsListe.h"
#include "EinzelwertungsListenDialog.h"
#include "GuiTestSupport.h"
#include "InputFields.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "Wertung.h"
#include "WertungController.h"
#include "WertungsListe.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Fixture that adds only helpers for reading and clicking lists; setup is the base class's.
class ScoreListTest : public CompetitionDbTest
{
protected:
    // Column texts of a list, row by row, joined by "|".
    static QStringList zeilen(ListWidget &liste)
    {
        // Reads through the view's model, so rows come in the order the view shows them, after any
        // sorting.
        QStringList result;
        QAbstractItemModel *model = liste.getTableView()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList zellen;
            for (int c = 0; c < model->columnCount(); ++c)
                zellen << model->data(model->index(r, c)).toString();
            result << zellen.join('|');
        }
        return result;
    }
    // Clicks the centre of a cell. The double-click case clicks once first, as a user would.
    static void klicke(ListWidget &liste, int row, int column, bool doppelt)
    {
        QTableView *view = liste.getTableView();
        // visualRect gives the cell's place in viewport coordinates, which is why the click goes
        // to the viewport.
        const QPoint punkt = view->visualRect(view->model()->index(row, column)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, punkt);
        if (doppelt)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, punkt);
    }
};

// Builds a round row in memory only. An invalid minBewertung leaves the minimal score unset; the
// maximal score is always 10.
DurchgangsListeJoinModel *runde(const char *sparte, qlonglong jugend, qlonglong art, QVariant minBewertung)
{
    auto *row = new DurchgangsListeJoinModel();
    row->setSparteName(QString::fromLatin1(sparte));
    row->setDurchgangJugend(jugend);
    row->setDurchgangArt(art);
    if (minBewertung.isValid())
        row->setDurchgangMinBewertung(minBewertung.toInt());
    row->setDurchgangMaxBewertung(10);
    return row;
}

// Builds a single-score row in memory with surname "Juror". An invalid bewertung leaves the score
// unset.
EinzelwertungsAnzeigeJoinModel *einzelwertung(const char *vorname, QVariant bewertung)
{
    auto *row = new EinzelwertungsAnzeigeJoinModel();
    row->setPersonVorname(QString::fromLatin1(vorname));
    row->setPersonNachname(QStringLiteral("Juror"));
    if (bewertung.isValid())
        row->setEinzelWertungBewertung(bewertung.toInt());
    return row;
}

} // namespace

TEST_F(ScoreListTest, RoundListOrdersByCategoryAgeGroupAndKind)
{
    const qlonglong ja = code("Jugend", "Ja"), nein = code("Jugend", "Nein");
    const qlonglong erster = code("DurchgangsArt", "ERSTER_DURCHGANG");
    const qlonglong beste = code("DurchgangsArt", "ZWEITER_DURCHGANG_BESTE");
    DurchgangsListe liste(context.get());
    // Five rows given out of order. The last has a kind value, 1 << 40, that the expected rows
    // show as an empty kind cell.
    liste.setzeListe({runde("Print", nein, erster, 1), runde("Digital", nein, beste, 6), runde("Digital", ja, erster, 1),
                      runde("Digital", nein, erster, QVariant()), runde("Print", ja, qlonglong(1) << 40, 1)});
    // Rows sort by category, then age group with Ja before Nein, then first round before second. A
    // round without a minimal score shows an empty cell there.
    EXPECT_EQ(zeilen(liste), QStringList({"Digital|Ja|Erster Durchgang|||1|10",
                                          "Digital|Nein|Erster Durchgang||||10",
                                          "Digital|Nein|Zweiter Durchgang (bestes Drittel)|||6|10",
                                          "Print|Ja||||1|10",
                                          "Print|Nein|Erster Durchgang|||1|10"}))
        << zeilen(liste).join('\n').toStdString();
    // The sort indicator rests on column 0, the category.
    EXPECT_EQ(liste.getTableView()->horizontalHeader()->sortIndicatorSection(), 0);

    DurchgangsListeJoinModel *geklickt = nullptr;
    int attribut = -1;
    // Records which row and which column the double click hit.
    QObject::connect(&liste, &DurchgangsListe::doubleClicked, [&](DurchgangsListeJoinModel *r, int a) {
        geklickt = r;
        attribut = a;
    });
    liste.show();
    // Row 2, column 2 is the kind cell of the second round after sorting, so the signal names that
    // round and its kind column.
    klicke(liste, 2, 2, true);
    ASSERT_NE(geklickt, nullptr);
    EXPECT_EQ(geklickt->getDurchgangArt(), beste);
    EXPECT_EQ(attribut, DurchgangsListeJoinModel::Row::durchgangArt);

    // An edited row takes the old one's place, itself; an empty fill leaves nothing selected.
    auto *neu = runde("Digital", nein, beste, 7);
    // The edited row replaces row 2 and becomes the selected row.
    liste.durchgangWurdeBearbeitet(neu, 2);
    EXPECT_EQ(liste.getMarkierteListenzeile(), neu);
    liste.setzeListe({});
    EXPECT_EQ(liste.getMarkierteListenzeile(), nullptr);
}

TEST_F(ScoreListTest, RoundSearchFindsTheSessionsRoundsByCategoryPrefixAndAgeGroup)
{
    // Two competitions of one club; rounds of the second must never show up in the first one's
    // search.
    const qlonglong klub = verein("Suchklub");
    const qlonglong eigener = wettbewerb(klub, "ctDS1");
    const qlonglong fremder = wettbewerb(klub, "ctDS2");
    // Each category gets one round with Jugend "Ja" and one with "Nein", so the searched
    // competition has four rounds.
    const auto runden = [&](qlonglong w, const char *name) {
        const qlonglong s = sparte(w, name);
        for (const char *jugend : {"Ja", "Nein"})
            sql("INSERT INTO Durchgang (jurierung, sparte, jugend, art) VALUES (" + n(jurierungVon(w)) + ", " + n(s) +
                ", " + n(code("Jugend", jugend)) + ", " + n(code("DurchgangsArt", "ERSTER_DURCHGANG")) + ")");
    };
    runden(eigener, "Digital");
    runden(eigener, "Print Digital");
    runden(fremder, "Digital");
    // The search is bound to this judging, which keeps the other competition's rounds out.
    std::unique_ptr<Jurierung> jurierung(JurierungController().findById(context.get(), jurierungVon(eigener)));

    DurchgangsSucheWidget suche(context.get(), jurierung.get());
    DurchgangsListe liste(context.get());
    // Each successful search fills the list, so its row count is the hit count.
    QObject::connect(&suche, &DurchgangsSucheWidget::sucheErfolgreich, &liste, &DurchgangsListe::setzeListe);
    auto *sparteFeld = suche.findChild<QLineEdit *>(QStringLiteral("sparte"));
    auto *jugend = suche.findChild<CodeValueComboBox *>(QStringLiteral("jugend"));
    ASSERT_TRUE(sparteFeld && jugend);
    suche.show();

    const struct {
        const char *text;
        const char *jugend; // "" none
        int treffer;
    } cases[] = {{"", "", 4}, {"Dig", "", 2}, {"Dig", "Ja", 1}, {"%Digital", "Nein", 2}};
    for (const auto &c : cases) {
        sparteFeld->setText(QString::fromLatin1(c.text));
        // Cases with an empty age group pick the box's last entry, which leaves the age group
        // unfiltered.
        if (*c.jugend)
            jugend->setCodeValueId(code("Jugend", c.jugend));
        else
            jugend->setCurrentIndex(jugend->count() - 1);
        // Return starts the search, also while the field still has the focus.
        sparteFeld->setFocus();
        QTest::keyClick(sparteFeld, Qt::Key_Return);
        EXPECT_EQ(liste.getRowCount(), c.treffer) << c.text << " " << c.jugend;
    }
    saveScreenshot(&suche, QStringLiteral("durchgangs_suche_widget"));
    liste.resize(800, 250);
    saveScreenshot(&liste, QStringLiteral("durchgangs_liste"));

    // The criteria stay; a reset keeps the session.
    suche.setzeSuchfelderZurueck();
    EXPECT_TRUE(sparteFeld->text().isEmpty());
    suche.suche();
    // This is 4 again, the unfiltered count, so the Nein chosen in the last case no longer filters
    // either.
    EXPECT_EQ(liste.getRowCount(), 4);
}

TEST_F(ScoreListTest, SingleScoreListKeepsItsOrderAndHidesScoresWhileJudging)
{
    // With false, scores are hidden: the third column only says whether a score exists, Ja or
    // Nein.
    EinzelwertungsListe verdeckt(context.get(), false);
    verdeckt.setzeEinzelwertungsListe({einzelwertung("Bea", 10), einzelwertung("Anna", QVariant())});
    // Rows keep the order they were given in; they are not sorted by name.
    EXPECT_EQ(zeilen(verdeckt), QStringList({"Bea|Juror|Ja", "Anna|Juror|Nein"}));

    EinzelwertungsListe offen(context.get());
    offen.setzeEinzelwertungsListe({einzelwertung("Carl", 10), einzelwertung("Bea", 9), einzelwertung("Anna", QVariant())});
    // Scores are shown here; a missing score is an empty cell.
    EXPECT_EQ(zeilen(offen), QStringList({"Carl|Juror|10", "Bea|Juror|9", "Anna|Juror|"}));
    // Descending sort by score puts Carl's 10 first. The ascending check starts at the second row,
    // after the row without a score, and expects 9 then 10.
    offen.getTableView()->sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(zeilen(offen).at(0), QStringLiteral("Carl|Juror|10"));
    offen.getTableView()->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(zeilen(offen).mid(1), QStringList({"Bea|Juror|9", "Carl|Juror|10"}));
    // Sorting the view leaves the list's own rows alone: still three, with none selected.
    EXPECT_EQ(offen.getListenzeilen().size(), 3u);
    EXPECT_EQ(offen.getMarkierteListenzeile(), nullptr);
    offen.setzeEinzelwertungsListe({});
    EXPECT_TRUE(offen.getListenzeilen().empty());
}

TEST_F(ScoreListTest, SingleScoreDialogStoresOnlyAScoreInItsRange)
{
    const qlonglong w = wettbewerb(verein("Einzelklub"), "ctEW1");
    const qlonglong s = sparte(w, "Farbe");
    // A chain of stored rows ending in one single score with no value yet: competition, category,
    // picture, round, score row, juror and single score.
    const qlonglong b = bild(teilnahme(mitglied(verein("Jurorklub"), "Ida", "Bild"), w), s, -1);
    const qlonglong d = insert("INSERT INTO Durchgang (jurierung, sparte) VALUES (" + n(jurierungVon(w)) + ", " + n(s) + ")");
    const qlonglong x = insert("INSERT INTO Wertung (durchgang, bild) VALUES (" + n(d) + ", " + n(b) + ")");
    const qlonglong j = insert("INSERT INTO JuriertBei (wettbewerb) VALUES (" + n(w) + ")");
    const qlonglong e = insert("INSERT INTO EinzelWertung (wertung, juror) VALUES (" + n(x) + ", " + n(j) + ")");
    // Reads the stored single score, or '-' while it is NULL.
    const auto gespeichert = [&] { return column("SELECT COALESCE(bewertung, '-') FROM EinzelWertung WHERE id = " + n(e)).at(0); };
    // A row in memory that points by id at the stored single score, its score row and its juror;
    // what the dialog accepts lands in row e.
    std::unique_ptr<EinzelwertungsAnzeigeJoinModel> zeile(einzelwertung("Otto", QVariant()));
    zeile->setEinzelWertungId(e);
    zeile->setEinzelWertungWertung(x);
    zeile->setEinzelWertungJuror(j);

    RecordingDialogs dialogs;
    // min and max are the allowed range, both ends included. With 4 to 8, 3 is refused while 4 and
    // 8 are stored. 0 is refused for 1 to 10, and an empty entry gets its own title.
    const struct {
        const char *eingabe;
        int min, max;
        const char *titel; // null: stored
    } cases[] = {
        {"0", 1, 10, "Bewertung nicht zulaessig"}, {"", 1, 10, "Keine Bewertung eingegeben"},
        {"3", 4, 8, "Bewertung nicht zulaessig"},  {"4", 4, 8, nullptr},
        {"8", 4, 8, nullptr},                        {"10", 1, 10, nullptr},
    };
    for (const auto &c : cases) {
        // One recorder serves all cases, so it is emptied before each one.
        dialogs.messages.clear();
        // A new dialog is built per case, all on the same row. Each accepted case overwrites the
        // stored score, ending at 10.
        EinzelwertungBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), zeile.get(), c.min, c.max);
        dialog.show();
        auto *feld = dialog.findChild<IntLineEdit *>(QStringLiteral("bewertung"));
        feld->setText(QString::fromLatin1(c.eingabe));
        if (QByteArray(c.eingabe) == "10")
            saveScreenshot(&dialog, QStringLiteral("einzelwertung_bearbeiten_dialog"));
        // Return presses the default button.
        QTest::keyClick(feld, Qt::Key_Return);
        if (c.titel) {
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.eingabe;
            EXPECT_EQ(dialogs.messages[0].title, QString::fromLatin1(c.titel));
            // Both refusal titles come with the same text, naming the range of the case.
            EXPECT_EQ(dialogs.messages[0].text,
                      QStringLiteral("Bitte geben Sie eine Bewertung im zulaessigen Bereich von %1 bis %2 ein.")
                          .arg(c.min)
                          .arg(c.max));
            EXPECT_TRUE(dialog.isVisible());
        } else {
            EXPECT_TRUE(dialogs.messages.empty()) << c.eingabe;
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(gespeichert(), QString::fromLatin1(c.eingabe));
        }
    }
    // The caller's row is not the dialog's.
    EXPECT_FALSE(zeile->hasEinzelWertungBewertung());

    // View mode with range 0 to 10: a read-only field and a single button.
    EinzelwertungBearbeitenDialog ansehen(nullptr, ANSEHEN, context.get(), zeile.get(), 0, 10);
    ansehen.show();
    EXPECT_TRUE(ansehen.findChild<IntLineEdit *>(QStringLiteral("bewertung"))->isReadOnly());
    EXPECT_EQ(ansehen.findChildren<QPushButton *>().size(), 1);
    EXPECT_EQ(ansehen.windowTitle(), QStringLiteral("Informationen zur Bewertung"));
}

TEST_F(ScoreListTest, PictureScoreListOrdersByEntrantRoundAndPointsAndReadsOneRowAgain)
{
    const qlonglong klub = verein("Bilderklub");
    const qlonglong w = wettbewerb(klub, "ctWL1");
    const qlonglong s = sparte(w, "Farbe");
    // Two entrants with the same surname; Bob must come before Ida.
    const qlonglong t = teilnahme(mitglied(klub, "Ida", "Aster"), w);
    const qlonglong u = teilnahme(mitglied(klub, "Bob", "Aster"), w);
    const qlonglong j = jurierungVon(w);
    const qlonglong erster = insert("INSERT INTO Durchgang (jurierung, sparte, art) VALUES (" + n(j) + ", " + n(s) + ", " +
                                    n(code("DurchgangsArt", "ERSTER_DURCHGANG")) + ")");
    const qlonglong zweiter = insert("INSERT INTO Durchgang (jurierung, sparte, art) VALUES (" + n(j) + ", " + n(s) +
                                     ", " + n(code("DurchgangsArt", "ZWEITER_DURCHGANG_BESTE")) + ")");
    const auto wertung = [&](qlonglong bildId, qlonglong durchgang, const char *punkte) {
        sql("INSERT INTO Wertung (durchgang, bild, bewertung) VALUES (" + n(durchgang) + ", " + n(bildId) + ", " +
            punkte + ")");
    };
    // Zwei is scored in both rounds, inserted second-round first, so the list order cannot come
    // from insertion.
    const qlonglong zwei = bild(t, s, 27, true, "Zwei");
    wertung(zwei, zweiter, "9");
    wertung(zwei, erster, "27");
    wertung(bild(t, s, 10, true, "B"), erster, "10");
    wertung(bild(t, s, 9, true, "A"), erster, "9");
    // Picture C has no score.
    wertung(bild(t, s, 9, true, "C"), erster, "NULL");
    wertung(bild(u, s, 5, true, "Bob"), erster, "5");

    BilderSucheJoinSearchModel suche;
    suche.setWettbewerbId(w);
    WertungsListe liste(context.get());
    // The search is filtered only by the competition, so all six score rows are listed.
    liste.setzeListe(BilderSucheJoinController().search(context.get(), &suche));
    // Picks cells 0, 5, 6 and 8, which per the expected rows hold first name, round kind, score
    // and title, as in "Ida 1 10 B".
    const auto spalten = [&] {
        QStringList result;
        for (const QString &zeile : zeilen(liste)) {
            const QStringList z = zeile.split('|');
            result << z[0] + " " + z[5] + " " + z[6] + " " + z[8];
        }
        return result;
    };
    // Rows sort by entrant, then round, then score ascending with the missing score first, hence
    // the two spaces in "Ida 1  C". Zwei's first-round 27 comes after 10, and its second-round row
    // is last.
    const QStringList erwartet = {"Bob 1 5 Bob", "Ida 1  C", "Ida 1 9 A", "Ida 1 10 B", "Ida 1 27 Zwei",
                                  "Ida 2 (bestes Drittel) 9 Zwei"};
    EXPECT_EQ(spalten(), erwartet) << spalten().join('\n').toStdString();
    liste.resize(1100, 300);
    saveScreenshot(&liste, QStringLiteral("wertungs_liste"));

    BilderSucheJoinModel *geklickt = nullptr;
    int attribut = -1;
    QObject::connect(&liste, &WertungsListe::doubleClicked, [&](BilderSucheJoinModel *r, int a) {
        geklickt = r;
        attribut = a;
    });
    liste.show();
    // Row 1, column 6 is C's empty score cell, so the click reports the score attribute.
    klicke(liste, 1, 6, true);
    ASSERT_NE(geklickt, nullptr);
    EXPECT_EQ(attribut, BilderSucheJoinModel::Row::wertungBewertung);

    // The second-round row of "Zwei" is read again: the same round's row comes back in its place.
    sql("UPDATE Wertung SET bewertung = 8 WHERE durchgang = " + n(zweiter));
    // The picture is loaded again from the database and passed with row 5, Zwei's second-round
    // row.
    std::unique_ptr<Bild> bildZwei(BildController().findById(context.get(), zwei));
    liste.bildWurdeBearbeitet(bildZwei.get(), 5);
    EXPECT_EQ(spalten().at(5), QStringLiteral("Ida 2 (bestes Drittel) 8 Zwei"));
    // Only that row is read again; the list does not gain the picture's other row.
    EXPECT_EQ(liste.getRowCount(), 6);
    EXPECT_EQ(liste.getSelectedRow(), 5);
}

TEST_F(ScoreListTest, SingleScoresOfAPictureMemberJurorsFirst)
{
    const qlonglong klub = verein("Listenklub");
    const qlonglong w = wettbewerb(klub, "ctEL1");
    const qlonglong s = sparte(w, "Farbe");
    const qlonglong b = bild(teilnahme(mitglied(klub, "Ida", "Bild"), w), s, -1);
    const qlonglong d = insert("INSERT INTO Durchgang (jurierung, sparte) VALUES (" + n(jurierungVon(w)) + ", " + n(s) + ")");
    const qlonglong x = insert("INSERT INTO Wertung (durchgang, bild) VALUES (" + n(d) + ", " + n(b) + ")");
    // An external juror, stored in its own table, who scores 9.
    const qlonglong extern_ = insert("INSERT INTO ExternerJuror (vorname, nachname) VALUES ('Xaver', 'ctExtern')");
    // Each juror gets a JuriertBei row that fills the column named by spalte, externerJuror or
    // mitglied, plus a single score on the one score row.
    const auto juror = [&](const std::string &spalte, qlonglong person, const char *bewertung) {
        const qlonglong j = insert("INSERT INTO JuriertBei (wettbewerb, " + spalte + ") VALUES (" + n(w) + ", " + n(person) + ")");
        sql("INSERT INTO EinzelWertung (wertung, juror, bewertung) VALUES (" + n(x) + ", " + n(j) + ", " + bewertung + ")");
    };
    juror("externerJuror", extern_, "9");
    juror("mitglied", mitglied(klub, "Anna", "Jurorin"), "10");
    // Berta has no score, which the step below shows as "-".
    juror("mitglied", mitglied(klub, "Berta", "Jurorin"), "NULL");
    std::unique_ptr<Wertung> wertung(WertungController().findById(context.get(), x));

    // The log position before opening, so logTexte returns only this dialog's entries.
    const qlonglong marke = logMarke();
    // The step runs on the dialog that zeigeEinzelwertungen opens and must close it with
    // Schliessen.
    ModalScript script({[](QDialog *dialog) {
        auto *liste = dialog->findChild<EinzelwertungsListe *>();
        ASSERT_NE(liste, nullptr);
        QStringList namen;
        for (EinzelwertungsAnzeigeJoinModel *zeile : liste->getListenzeilen())
            namen << zeile->getPersonVorname() + " " +
                         (zeile->hasEinzelWertungBewertung() ? QString::number(zeile->getEinzelWertungBewertung()) : "-");
        // Member jurors first, then the external ones; the scores shown.
        EXPECT_EQ(namen.mid(2), QStringList({"Xaver 9"}));
        // Only the last name is pinned, to Xaver; the order of Anna and Berta is not compared.
        EXPECT_EQ(namen.size(), 3);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Einzelwertungen zum Bild"));
        saveScreenshot(dialog, QStringLiteral("einzelwertungs_listen_dialog"));
        findButton(dialog, QStringLiteral("S&chliessen"))->click();
    }});
    EinzelwertungsListenDialog::zeigeEinzelwertungen(nullptr, context.get(), wertung.get());
    EXPECT_EQ(script.stepsRun(), 1);
    EXPECT_EQ(logTexte(marke, "EinzelwertungsListenDialog"),
              std::vector<QString>({"Oeffne EinzelwertungsListenDialog", "Aufruf von Schliessen"}));
}
