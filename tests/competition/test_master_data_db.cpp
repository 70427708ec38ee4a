// A competition's master data: creating it with its judging session, the checks, editing.
#include "CodeValueComboBox.h"
#include "CompetitionDbTest.h"
#include "CompetitionGui.h"
#include "Exception.h"
#include "FehlerTrigger.h"
#include "GrunddatenBearbeitenDialog.h"
#include "GuiTestSupport.h"
#include "../clubs/VereinWahl.h"
#include "Verein.h"
#include "VereinController.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

namespace {

// Each test works with a club klub, and c is that club as read from the database. Creating a new
// competition needs this club.
class MasterDataTest : public CompetitionDbTest
{
protected:
    void SetUp() override
    {
        CompetitionDbTest::SetUp();
        klub = verein("Stammklub");
        c.reset(VereinController().findById(context.get(), klub));
        ASSERT_TRUE(c);
    }

    // Looks a dialog field up by object name. A missing name records a failure that includes the
    // name.
    template <class Field>
    static Field *feld(QWidget *dialog, const char *name)
    {
        auto *field = dialog->findChild<Field *>(QString::fromLatin1(name));
        EXPECT_NE(field, nullptr) << name;
        return field;
    }
    // The fields of a new competition that pass every rule.
    void fuelle(QWidget *dialog, const QString &nummer)
    {
        feld<QLineEdit>(dialog, "name")->setText(QStringLiteral("Herbstsalon"));
        feld<QLineEdit>(dialog, "nummer")->setText(nummer);
        // The date is typed as day.month.year without leading zeros; it is stored as 2015-03-05.
        feld<QLineEdit>(dialog, "datum")->setText(QStringLiteral("5.3.2015"));
        feld<CodeValueComboBox>(dialog, "anzahlDurchgaenge")->setCodeValueId(code("DurchgangsAnzahl", "ZWEI"));
        for (const char *anzahl : {"anzahlBilderFuerWertung", "anzahlSpartenFuerKombination", "anzahlTeilnehmerFuerVereinsW"})
            feld<QLineEdit>(dialog, anzahl)->setText(QStringLiteral("3"));
        // The surrounding spaces are kept in the stored text ("[ 1024x768 ]"), while width 1024
        // and height 768 are parsed from it.
        feld<QLineEdit>(dialog, "maxBildGroesse")->setText(QStringLiteral(" 1024x768 "));
        // Stored as 819200 bytes, which is 800 × 1024.
        feld<QLineEdit>(dialog, "maxDateigroesseString")->setText(QStringLiteral("800KB"));
    }
    std::unique_ptr<Verein> c;
};

} // namespace

TEST_F(MasterDataTest, NewCompetitionIsStoredWithItsOneJudgingSession)
{
    RecordingDialogs dialogs;
    // Built with 0, no competition and a club, the dialog offers "Neuen Wettbewerb speichern" with
    // that club preset.
    GrunddatenBearbeitenDialog dialog(nullptr, 0, context.get(), nullptr, nullptr, c.get());
    int gemeldet = 0;
    QObject::connect(&dialog, &GrunddatenBearbeitenDialog::wettbewerbWurdeBearbeitet,
                     [&](Wettbewerb *w) { gemeldet += w->hasId(); });
    dialog.show();
    // Organiser and entitled club both default to the given club. The share defaults to 30, the
    // pictures to exhibit to 10, and the mode to NORMAL.
    EXPECT_EQ(feld<QLineEdit>(&dialog, "ausrichter")->text(), QStringLiteral("ct Stammklub"));
    EXPECT_EQ(feld<QLineEdit>(&dialog, "berechtigt")->text(), QStringLiteral("ct Stammklub"));
    EXPECT_EQ(feld<QSpinBox>(&dialog, "anteilAnnahmenGewuenscht")->value(), 30);
    EXPECT_EQ(feld<QSpinBox>(&dialog, "anzahlAuszustellendeBilder")->value(), 10);
    EXPECT_TRUE(feld<CodeValueComboBox>(&dialog, "anzahlDurchgaenge")->isEnabled());
    EXPECT_EQ(feld<CodeValueComboBox>(&dialog, "jurierungsModus")->getCodeValueId(),
              QVariant(code("JurierungsModus", "NORMAL")));
    fuelle(&dialog, QStringLiteral("ctGD1"));

    // Refused entries: the box, nothing written, the input kept.
    const struct {
        const char *feld;
        const char *text;
        const char *titel;
    } abgelehnt[] = {
        {"maxBildGroesse", "1024X768", "Maximale Formatgroesse falsch angegeben"},
        {"maxDateigroesseString", "2098mb", "Maximale Dateigroesse falsch angegeben"},
        {"datum", "31.2.2015", "Datum nicht korrekt angegeben"},
        {"anzahlBilderFuerWertung", "0", "Anzahl Bilder fuer Wertung nicht angegeben."},
        {"name", "   ", "Kein Name angegeben"},
    };
    // For each bad value: one box with the expected title, the bad text still in the field, the
    // dialog still open and no row written. Then the good value is put back.
    for (const auto &a : abgelehnt) {
        auto *f = feld<QLineEdit>(&dialog, a.feld);
        const QString vorher = f->text();
        f->setText(QString::fromLatin1(a.text));
        dialogs.messages.clear();
        findButton(&dialog, QStringLiteral("Neuen Wettbewerb &speichern"))->click();
        ASSERT_EQ(dialogs.messages.size(), 1u) << a.text;
        EXPECT_EQ(dialogs.messages[0].title, QString::fromLatin1(a.titel));
        EXPECT_EQ(f->text(), QString::fromLatin1(a.text));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(wettbewerbeMitNummer("ctGD1"), 0);
        f->setText(vorher);
    }
    saveScreenshot(&dialog, QStringLiteral("grunddaten_bearbeiten_dialog_neu"));

    // The judging session's insert fails: no competition is left; the next press stores both.
    {
        // With the judging session's insert failing, no competition with the number remains and no
        // signal is sent. The competition's own insert is undone along with it.
        FehlerTrigger fehler("Jurierung", "INSERT");
        dialogs.messages.clear();
        findButton(&dialog, QStringLiteral("Neuen Wettbewerb &speichern"))->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Interner Datenbankfehler"));
        EXPECT_EQ(wettbewerbeMitNummer("ctGD1"), 0);
        EXPECT_EQ(gemeldet, 0);
    }
    dialogs.messages.clear();
    // The same form, pressed again without the trigger, stores both rows, accepts the dialog and
    // signals once.
    findButton(&dialog, QStringLiteral("Neuen Wettbewerb &speichern"))->click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(gemeldet, 1);
    // The two comparisons yield 1 for the organiser and the entitled club. A NULL maximal status
    // shows as '-'. The id comes last so that section() can separate it from the rest.
    const std::vector<QString> zeile = column(
        "SELECT CONCAT_WS(' ', verein = " + n(klub) + ", berechtigterVerein = " + n(klub) + ", status, "
        "COALESCE(maximalStatus, '-'), datum, maxBildBreite, maxBildHoehe, CONCAT('[', maxBildGroesse, ']'), "
        "maxDateigroesse, anteilAnnahmenGewuenscht, anzahlAuszustellendeBilder, id) FROM Wettbewerb WHERE nummer = 'ctGD1'");
    ASSERT_EQ(zeile.size(), 1u);
    // organiser, entitled club, status, maximal status, date, width, height, format as typed, size,
    // share, pictures to exhibit; then the id
    EXPECT_EQ(zeile[0].section(' ', 0, -2), QStringLiteral("1 1 %1 - 2015-03-05 1024 768 [ 1024x768 ] 819200 30 10")
                                                .arg(code("WettbewerbsStatus", "ANGELEGT")));
    // The judging session carries the mode shown in the form and the two passes chosen in fuelle.
    EXPECT_EQ(column("SELECT CONCAT_WS(' ', jurierungsModus, anzahlDurchgaenge) FROM Jurierung WHERE wettbewerb = " +
                     zeile[0].section(' ', -1).toStdString()),
              std::vector<QString>({QStringLiteral("%1 %2").arg(code("JurierungsModus", "NORMAL")).arg(
                  code("DurchgangsAnzahl", "ZWEI"))}));
}

TEST_F(MasterDataTest, NumberHeldWhereTheUserCannotReadIsTaken)
{
    // Fremdklub already holds number ctGD2, in a table row the restricted user below cannot read.
    const qlonglong fremd = verein("Fremdklub");
    wettbewerb(fremd, "ctGD2");
    std::unique_ptr<DatabaseContext> benutzer = eingeschraenkt("stamm", klub, "LESEN_UND_SCHREIBEN", {"Wettbewerb", "Verein"});
    std::unique_ptr<Verein> eigener(VereinController().findById(benutzer.get(), klub));
    ASSERT_TRUE(eigener);
    RecordingDialogs dialogs;
    GrunddatenBearbeitenDialog dialog(nullptr, 0, benutzer.get(), nullptr, nullptr, eigener.get());
    dialog.show();
    fuelle(&dialog, QStringLiteral("ctGD2"));
    // The number is still refused, the other club's competition stays the only one with it, and
    // the refusal text is written to EventLog.
    findButton(&dialog, QStringLiteral("Neuen Wettbewerb &speichern"))->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Wettbewerbsnummer schon vergeben"));
    EXPECT_EQ(wettbewerbeMitNummer("ctGD2"), 1);
    EXPECT_EQ(column("SELECT text FROM EventLog WHERE location = 'GrunddatenBearbeitenDialog' ORDER BY id DESC LIMIT 1"),
              std::vector<QString>({"Wettbewerbsnummer schon vergeben"}));
}

TEST_F(MasterDataTest, EditingWritesOnlyWhatWasChangedAndNeedsExactlyOneJudgingSession)
{
    const qlonglong w = wettbewerb(klub, "ctGD3");
    // Fills the counts and the date on the stored competition directly. The untouched form below
    // then saves without any box.
    sql("UPDATE Wettbewerb SET anzahlBilderFuerWertung = 3, anzahlSpartenFuerKombination = 2, "
        "anzahlTeilnehmerFuerVereinsW = 5, datum = '2015-03-01' WHERE id = " + n(w));
    std::unique_ptr<Wettbewerb> gelesen(WettbewerbController().findById(context.get(), w));
    const std::string spalten =
        "SELECT CONCAT_WS('|', name, nummer, datum, COALESCE(anzahlAuszustellendeBilder, '-'), "
        "COALESCE(maxBildBreite, '-'), COALESCE(nurVollstaendigeKombination, '-'), COALESCE(abrundungPunkteBeiAnnahmen, '-'))"
        " FROM Wettbewerb WHERE id = " + n(w);
    const std::vector<QString> vorher = column(spalten);
    // Only queries logged after this id are counted below.
    const qlonglong marke = count("SELECT COALESCE(MAX(id), 0) FROM QueryLog");

    RecordingDialogs dialogs;
    {
        // Opened with 3 on an existing competition: the title reads "Grunddaten bearbeiten", the
        // date is shown as 1.3.2015, and the number of passes can no longer be changed.
        GrunddatenBearbeitenDialog dialog(nullptr, 3, context.get(), gelesen.get(), nullptr, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grunddaten bearbeiten"));
        EXPECT_EQ(feld<QLineEdit>(&dialog, "datum")->text(), QStringLiteral("1.3.2015"));
        EXPECT_FALSE(feld<CodeValueComboBox>(&dialog, "anzahlDurchgaenge")->isEnabled());
        saveScreenshot(&dialog, QStringLiteral("grunddaten_bearbeiten_dialog_bearbeiten"));
        findButton(&dialog, QStringLiteral("Aenderungen &speichern"))->click();
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.getWettbewerb()->getDatum(), QDate(2015, 3, 1));
    }
    // An untouched form changes no stored value; the judging session is not written.
    EXPECT_EQ(column(spalten), vorher);
    // Saving an untouched form issues exactly one UPDATE on Wettbewerb and no query on Jurierung.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QueryLog WHERE id > " + n(marke) + " AND query LIKE 'UPDATE Wettbewerb%'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QueryLog WHERE id > " + n(marke) + " AND query LIKE '%Jurierung%'"), 0);
    // An empty column of the read object stays empty after saving and is not filled with the
    // form's default of 10.
    EXPECT_FALSE(gelesen->hasAnzahlAuszustellendeBilder());

    {
        // Opened with 1, the dialog is read-only: the fields cannot be edited and only the close
        // button plus the club buttons exist.
        GrunddatenBearbeitenDialog ansehen(nullptr, 1, context.get(), gelesen.get(), nullptr, nullptr);
        ansehen.show();
        // Four club buttons and "S&chliessen".
        EXPECT_EQ(ansehen.findChildren<QPushButton *>().size(), 5);
        EXPECT_TRUE(findButton(&ansehen, QStringLiteral("S&chliessen"))->isEnabled());
        EXPECT_TRUE(feld<QLineEdit>(&ansehen, "name")->isReadOnly());
        saveScreenshot(&ansehen, QStringLiteral("grunddaten_ansehen_dialog"));
        // Opened with 2, the cancel button exists but is disabled.
        GrunddatenBearbeitenDialog ohneAbbrechen(nullptr, 2, context.get(), gelesen.get(), nullptr, nullptr);
        EXPECT_FALSE(findButton(&ohneAbbrechen, QStringLiteral("Abbre&chen"))->isEnabled());
    }

    // With a second judging session, the constructor throws. ADD_FAILURE is reached only if it
    // does not.
    sql("INSERT INTO Jurierung (wettbewerb) VALUES (" + n(w) + ")");
    try {
        GrunddatenBearbeitenDialog zwei(nullptr, 3, context.get(), gelesen.get(), nullptr, nullptr);
        ADD_FAILURE() << "opened with two judging sessions";
    } catch (const Exception &e) {
        EXPECT_EQ(e.getTitle(), QStringLiteral("Interner Fehler"));
        EXPECT_EQ(e.getText(), QStringLiteral("Zum Wettbewerb muss es genau eine Jurierung geben."));
    }
}

TEST_F(MasterDataTest, TheEntitledClubIsChosenAndBothClubsCanBeViewed)
{
    const qlonglong nachbar = verein("Nachbarklub");
    // The chooser below finds the neighbour by this number.
    sql("UPDATE Verein SET vereinsNummerKomplett = '98' WHERE id = " + n(nachbar));
    // Both clubs are made active before the choice.
    sql("UPDATE Verein SET inaktiv = FALSE WHERE id IN (" + n(klub) + ", " + n(nachbar) + ")");
    const qlonglong w = wettbewerb(klub, "ctGD4");
    sql("UPDATE Wettbewerb SET anzahlBilderFuerWertung = 3, anzahlSpartenFuerKombination = 2, "
        "anzahlTeilnehmerFuerVereinsW = 5, datum = '2015-03-01' WHERE id = " + n(w));
    std::unique_ptr<Wettbewerb> gelesen(WettbewerbController().findById(context.get(), w));
    // Per row: the organiser's buttons, then the entitled club's.
    const auto knoepfe = [](QWidget *dialog, const QString &text) {
        QList<QPushButton *> gefunden;
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == text)
                gefunden << b;
        return gefunden;
    };
    RecordingDialogs dialogs;
    {
        GrunddatenBearbeitenDialog dialog(nullptr, 3, context.get(), gelesen.get(), nullptr, nullptr);
        const QList<QPushButton *> ansehen = knoepfe(&dialog, QStringLiteral("&Ansehen"));
        const QList<QPushButton *> waehlen = knoepfe(&dialog, QStringLiteral("&Verein waehlen"));
        ASSERT_EQ(ansehen.size(), 2);
        ASSERT_EQ(waehlen.size(), 2);
        EXPECT_TRUE(ansehen[0]->isEnabled());
        EXPECT_TRUE(ansehen[1]->isEnabled());
        // When editing, the organiser cannot be changed; the entitled club can.
        EXPECT_FALSE(waehlen[0]->isEnabled());
        EXPECT_TRUE(waehlen[1]->isEnabled());
        {
            // The script picks the club with number 98. stepsRun confirms the chooser opened
            // exactly once.
            ModalScript chooser({waehleVerein(QStringLiteral("98"))});
            waehlen[1]->click();
            EXPECT_EQ(chooser.stepsRun(), 1);
        }
        EXPECT_EQ(feld<QLineEdit>(&dialog, "berechtigt")->text(), QStringLiteral("ct Nachbarklub"));
        EXPECT_EQ(dialog.getWettbewerb()->getBerechtigterVerein(), nachbar);
        EXPECT_TRUE(ansehen[1]->isEnabled());
        // A cancelled search keeps the club but no longer offers to view it.
        {
            // Cancelling the search keeps the chosen club in both the field and the object but
            // disables its view button.
            ModalScript chooser({brichVereinswahlAb()});
            waehlen[1]->click();
        }
        EXPECT_FALSE(ansehen[1]->isEnabled());
        EXPECT_EQ(feld<QLineEdit>(&dialog, "berechtigt")->text(), QStringLiteral("ct Nachbarklub"));
        EXPECT_EQ(dialog.getWettbewerb()->getBerechtigterVerein(), nachbar);
        QString gezeigt;
        {
            // Viewing the organiser opens a modal club dialog. The script reads its name field,
            // takes a screenshot and rejects it.
            ModalScript ansicht({[&](QDialog *d) {
                gezeigt = d->findChild<QLineEdit *>(QStringLiteral("name"))->text();
                saveScreenshot(d, QStringLiteral("grunddaten_ausrichter_ansehen"));
                d->reject();
            }});
            ansehen[0]->click();
            EXPECT_EQ(ansicht.stepsRun(), 1);
        }
        EXPECT_EQ(gezeigt, QStringLiteral("ct Stammklub"));
        // Saving after these steps shows no box and writes the neighbour as the entitled club.
        findButton(&dialog, QStringLiteral("Aenderungen &speichern"))->click();
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    }
    EXPECT_EQ(column("SELECT berechtigterVerein FROM Wettbewerb WHERE id = " + n(w)), std::vector<QString>({n(nachbar).c_str()}));

    // Opened with 1, neither club can be chosen, while the organiser can still be viewed.
    GrunddatenBearbeitenDialog ansehen(nullptr, 1, context.get(), gelesen.get(), nullptr, nullptr);
    const QList<QPushButton *> waehlen = knoepfe(&ansehen, QStringLiteral("&Verein waehlen"));
    EXPECT_FALSE(waehlen[0]->isEnabled());
    EXPECT_FALSE(waehlen[1]->isEnabled());
    EXPECT_TRUE(knoepfe(&ansehen, QStringLiteral("&Ansehen"))[0]->isEnabled());
}
