// The member dialog on the test server: derived numbers and proposals, the fourteen checks with
// the mended ones, storing the member with its titles in one transaction, read-only modes and a
// refused permission.
#include "ClubsDbTest.h"
#include "ClubsGui.h"
#include "CodeValueComboBox.h"
#include "FotographischeTitelListe.h"
#include "FotographischerTitel.h"
#include "GuiTestSupport.h"
#include "Mitglied.h"
#include "MitgliedBearbeitenDialog.h"
#include "MitgliedBearbeitenWidget.h"
#include "MitgliedController.h"
#include "MitgliedTitelWidget.h"
#include "TitelBearbeitenDialog.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinWahl.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>

namespace {

// Fixture with two title kinds under code type 14, ordered 1 and 2, club 31 with its number parts
// "31", a root database context, and the club loaded through that context. benenneUm can hide one
// table to force database errors, and TearDown restores it.
class MitgliedDialogTest : public ClubsDbTest
{
protected:
    void SetUp() override
    {
        ClubsDbTest::SetUp();
        // The returned ids serve as title kinds later; AFIAP has the lower sort order.
        afiap = insert("INSERT INTO CodeValue (type, name, kurzText, reihenfolge) VALUES (14, 'AFIAP', 'AFIAP', 1)");
        efiap = insert("INSERT INTO CodeValue (type, name, kurzText, reihenfolge) VALUES (14, 'EFIAP', 'EFIAP', 2)");
        v31 = verein("Klub 31", "31", "31");
        ctx = openRoot();
        klub31.reset(VereinController().findById(ctx.get(), v31));
    }
    void TearDown() override
    {
        // The club is released before the context it was read through. The hidden table is renamed
        // back before the base class cleans up, so later tests find it.
        klub31.reset();
        ctx.reset();
        if (!umbenannt.empty())
            sql("RENAME TABLE " + umbenannt + "_weg TO " + umbenannt);
        ClubsDbTest::TearDown();
    }
    void benenneUm(const std::string &tabelle)
    {
        // Only one name is remembered, so a test may hide at most one table; hiding a second would
        // leave the first one hidden after TearDown.
        sql("RENAME TABLE " + tabelle + " TO " + tabelle + "_weg");
        umbenannt = tabelle;
    }

    std::unique_ptr<MitgliedBearbeitenDialog> neuerDialog(DatabaseContext *c = nullptr, Verein *v = nullptr)
    {
        // A dialog in NEU mode. Null arguments fall back to the fixture's root context and club
        // 31, so tests pass others only to check permissions or missing clubs.
        return std::make_unique<MitgliedBearbeitenDialog>(nullptr, NEU, c ? c : ctx.get(), nullptr, 0,
                                                          v ? v : klub31.get());
    }
    std::unique_ptr<Mitglied> lade(qlonglong id)
    {
        // Loads through the root context; the caller owns the result.
        return std::unique_ptr<Mitglied>(MitgliedController().findById(ctx.get(), id, true));
    }
    static void art(QWidget *d, qlonglong id)
    {
        // An id of 0 sets an invalid QVariant, which clears the kind. The 'keine Mitgliedsart'
        // case relies on this.
        feld<CodeValueComboBox>(d, "mitgliedsArt")->setProperty("codeValueId", id ? QVariant(id) : QVariant());
    }
    static void text(QWidget *d, const char *name, const QString &wert) { feld(d, name)->setText(wert); }
    // Types what a valid club member needs; then the form takes it in.
    static void gueltig(MitgliedBearbeitenDialog *d, const char *nummer = "007")
    {
        art(d, ART_CLUB);
        text(d, "mitgliedsNummerImVerein", QString::fromUtf8(nummer));
        text(d, "nachname", QStringLiteral("Muster"));
        // Only uebernehmeEingaben copies the field texts into the member and recomputes the
        // derived numbers. Without this call the member stays as it was built.
        d->getForm()->uebernehmeEingaben();
    }
    static void speichern(MitgliedBearbeitenDialog *d)
    {
        // New and edit dialogs label the save button differently, so the text is chosen by the
        // dialog's mode.
        klicke(d, d->getModus() == NEU ? QStringLiteral("Mitglied &speichern") : QStringLiteral("Aenderungen &speichern"));
    }

    qlonglong afiap = 0, efiap = 0, v31 = 0;
    std::string umbenannt;
    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<Verein> klub31;
};

} // namespace

TEST_F(MitgliedDialogTest, NumbersFollowTheEntriesAndProposalsFillGaps)
{
    // Club 31 now holds club numbers 001, 2 (stored without leading zeros) and 004, and non-member
    // numbers 1000 and 1001.
    mitglied(v31, ART_CLUB, "001", "31001C", "31001");
    mitglied(v31, ART_CLUB, "2", "312C", "312");
    mitglied(v31, ART_CLUB, "004", "31004C", "31004");
    mitglied(v31, ART_NICHTMITGLIED, "1000", "31N1000", "311000");
    mitglied(v31, ART_NICHTMITGLIED, "1001", "31N1001", "311001");
    RecordingDialogs boxes;
    auto d = neuerDialog();
    Mitglied *m = d->getMitglied();
    // A new dialog puts club 31 and default code values for youth and state into the member.
    EXPECT_EQ(m->getVerein(), v31);
    EXPECT_EQ(feld(d.get(), "verein")->text(), "Klub 31");
    EXPECT_EQ(m->getJugend(), 802);
    EXPECT_EQ(m->getStaat(), 1201);
    EXPECT_EQ(d->windowTitle(), "Mitglied anlegen");
    // No editor takes more than its column holds.
    struct Grenze { const char *feld; int laenge; };
    // 32767 is QLineEdit's default maximum length, so the birth-date input is expected to have no
    // limit set.
    for (const Grenze &g : {Grenze{"titel", 20}, Grenze{"mitgliedsNummerImVerein", 10}, Grenze{"plz", 10},
                            Grenze{"email", 255}, Grenze{"mitgliedsNummerKomplett", 20}, Grenze{"datumGeburtInput", 32767}})
        EXPECT_EQ(feld(d.get(), g.feld)->maxLength(), g.laenge) << g.feld;

    // Without a kind the proposal is refused first.
    klicke(d.get(), QStringLiteral("&Nummer vorschlagen"));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Noch keine Mitgliedsart ausgewaehlt");
    // The refused proposal leaves the member without an in-club number.
    EXPECT_FALSE(m->hasMitgliedsNummerImVerein());

    art(d.get(), ART_CLUB);
    text(d.get(), "mitgliedsNummerImVerein", QStringLiteral("7"));
    d->getForm()->uebernehmeEingaben();
    // A typed 7 for a club member is padded to three digits. The complete number is 31 + 007 + C =
    // 31007C, and the key drops the suffix to give 31007.
    EXPECT_EQ(feld(d.get(), "mitgliedsNummerImVerein")->text(), "007");
    EXPECT_EQ(feld(d.get(), "mitgliedsNummerKomplett")->text(), "31007C");
    EXPECT_EQ(m->getMitgliedsNummerSchluessel(), "31007");
    struct Case { qlonglong art; const char *komplett; };
    // The suffix follows the kind: L for the regional body, and none for the umbrella body or for
    // no kind. The key stays 31007 in every case.
    for (const Case &c : {Case{ART_LANDESVERBAND, "31007L"}, Case{ART_DACHVERBAND, "31007"}, Case{0, "31007"}}) {
        art(d.get(), c.art);
        d->getForm()->uebernehmeEingaben();
        EXPECT_EQ(m->getMitgliedsNummerKomplett(), c.komplett);
        EXPECT_EQ(m->getMitgliedsNummerSchluessel(), "31007");
    }
    // A non-member number is kept as typed: 31 + N + 1000 gives 31N1000, and 31 + 1000 gives the
    // key 311000.
    art(d.get(), ART_NICHTMITGLIED);
    text(d.get(), "mitgliedsNummerImVerein", QStringLiteral("1000"));
    d->getForm()->uebernehmeEingaben();
    EXPECT_EQ(m->getMitgliedsNummerKomplett(), "31N1000");
    EXPECT_EQ(m->getMitgliedsNummerSchluessel(), "311000");

    // Proposals count stored numbers with and without leading zeros, per group of kinds.
    klicke(d.get(), QStringLiteral("&Nummer vorschlagen"));
    // The non-member group holds 1000 and 1001, so 1002 is proposed. In the club group, 001, 2 and
    // 004 count as 1, 2 and 4, so the gap 3 is proposed and written as 003.
    EXPECT_EQ(m->getMitgliedsNummerImVerein(), "1002");
    EXPECT_EQ(feld(d.get(), "mitgliedsNummerKomplett")->text(), "31N1002");
    art(d.get(), ART_CLUB);
    d->getForm()->uebernehmeEingaben();
    klicke(d.get(), QStringLiteral("&Nummer vorschlagen"));
    EXPECT_EQ(m->getMitgliedsNummerImVerein(), "003");
    EXPECT_EQ(feld(d.get(), "mitgliedsNummerImVerein")->text(), "003");
    EXPECT_EQ(m->getMitgliedsNummerKomplett(), "31003C");

    // Fills in 31.12. of the current year. No message is added, so the count stays at the one from
    // the refused proposal.
    klicke(d.get(), QStringLiteral("Aktuelles &Jahr eintragen"));
    EXPECT_EQ(feld(d.get(), "beitragBezahltBisInput")->text(),
              QStringLiteral("31.12.%1").arg(QDate::currentDate().year()));
    EXPECT_EQ(boxes.messages.size(), 1u);
    d->show();
    saveScreenshot(d.get(), QStringLiteral("mitglied_anlegen"));
}

TEST_F(MitgliedDialogTest, ChoosingTheClubMovesTheNumbersAlong)
{
    const qlonglong v42 = verein("Klub 42", "42", "42");
    // Marks every club as active, so both clubs appear in the chooser.
    sql("UPDATE Verein SET inaktiv = FALSE");
    RecordingDialogs boxes;
    auto d = neuerDialog();
    Mitglied *m = d->getMitglied();
    gueltig(d.get());
    EXPECT_EQ(m->getMitgliedsNummerKomplett(), "31007C");
    {
        // The member needs a club: the chooser offers no choice of none.
        ModalScript chooser({[](QDialog *c) {
            EXPECT_FALSE(knopf(c, QStringLiteral("&Keinen Verein auswaehlen"))->isEnabled());
            // waehleVerein returns a step, which is called directly with c so the check and the
            // choice run in the same modal step.
            waehleVerein(QStringLiteral("42"))(c);
        }});
        klicke(d.get(), QStringLiteral("&Verein waehlen"));
        EXPECT_EQ(chooser.stepsRun(), 1);
    }
    EXPECT_EQ(m->getVerein(), v42);
    EXPECT_EQ(feld(d.get(), "verein")->text(), "Klub 42");
    // Only the club part moves: 31007C becomes 42007C, and the key becomes 42007.
    EXPECT_EQ(feld(d.get(), "mitgliedsNummerKomplett")->text(), "42007C");
    EXPECT_EQ(m->getMitgliedsNummerSchluessel(), "42007");
    {
        // Aborting the chooser leaves club 42 in place.
        ModalScript chooser({brichVereinswahlAb()});
        klicke(d.get(), QStringLiteral("&Verein waehlen"));
    }
    EXPECT_EQ(m->getVerein(), v42);
    EXPECT_EQ(feld(d.get(), "verein")->text(), "Klub 42");
    d->show();
    saveScreenshot(d.get(), QStringLiteral("mitglied_verein_gewaehlt"));

    std::unique_ptr<Mitglied> gespeichert = lade(mitglied(v31, ART_CLUB, "8", "31008C", "31008"));
    // A stored member opened for viewing; there the club button is expected to be disabled.
    MitgliedBearbeitenDialog ansehen(nullptr, ANSEHEN, ctx.get(), gespeichert.get(), 0, nullptr);
    EXPECT_FALSE(knopf(&ansehen, QStringLiteral("&Verein waehlen"))->isEnabled());
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(MitgliedDialogTest, ChecksRefuseInTheirOrderAndWriteNothing)
{
    const qlonglong v3 = verein("Klub 3", "3", "3");
    // Club 3 with 1007 gives the key 31007, the same key that club 31 with 007 yields. The
    // 'Schluessel vergeben' case relies on this.
    mitglied(v3, ART_NICHTMITGLIED, "1007", "3N1007", "31007", "Fremd");
    // Takes 005 in club 31 for the case of a number already used in the club.
    mitglied(v31, ART_CLUB, "005", "31005C", "31005", "Schon");
    // A club with a 17-digit number part, for the case where only the complete number is too long.
    const qlonglong lang = verein("Lang", "x", "12345678901234567");
    std::unique_ptr<Verein> langerKlub(VereinController().findById(ctx.get(), lang));
    // A copy of club 31 with an id that no row has, for the case of a club that does not exist.
    std::unique_ptr<Verein> geisterKlub(klub31->clone());
    geisterKlub->setId(v31 + 100000);

    using Eingabe = std::function<void(MitgliedBearbeitenDialog *)>;
    struct Case
    {
        const char *name;
        Verein *verein;
        Eingabe eingabe;
        const char *titel;
    };
    // Builds a step that makes the member valid with 008 and then puts one bad text into the named
    // field, so only that field's check can fail.
    const auto feldText = [](const char *name, const char *wert) {
        return [=](MitgliedBearbeitenDialog *d) {
            gueltig(d, "008");
            text(d, name, QString::fromUtf8(wert));
        };
    };
    const Case cases[] = {
        {"kein Verein", nullptr, [](MitgliedBearbeitenDialog *d) { gueltig(d, "008"); }, "Kein Verein ausgewaehlt"},
        {"Verein gibt es nicht", geisterKlub.get(), [](MitgliedBearbeitenDialog *d) { gueltig(d, "008"); },
         "Kein Verein ausgewaehlt"},
        // An untouched field leaves the number null; an empty one (as stored) passes step 2.
        {"Nummer nicht eingetippt", klub31.get(), [](MitgliedBearbeitenDialog *d) { art(d, ART_CLUB); },
         "Mussfeld nicht ausgefüllt"},
        {"Nummer im Verein vergeben", klub31.get(), [](MitgliedBearbeitenDialog *d) { gueltig(d, "005"); },
         "Vereinsinterne Nummer schon vergeben"},
        {"Nummer leer", klub31.get(),
         [](MitgliedBearbeitenDialog *d) {
             gueltig(d, "008");
             // Written straight into the member after the form has already taken its input.
             d->getMitglied()->setMitgliedsNummerImVerein(QString());
         },
         "Vereinsinterne Nummer nicht angegeben"},
        {"keine Mitgliedsart", klub31.get(),
         [](MitgliedBearbeitenDialog *d) {
             gueltig(d, "008");
             art(d, 0);
         },
         "Mitgliedsart nicht angegeben"},
        {"vier Stellen", klub31.get(), [](MitgliedBearbeitenDialog *d) { gueltig(d, "1234"); }, "Mitgliedsnummer zu lang"},
        {"gesamte Nummer zu lang", langerKlub.get(), [](MitgliedBearbeitenDialog *d) { gueltig(d, "008"); },
         "Mitgliedsnummer zu lang"},
        {"Schluessel vergeben", klub31.get(), [](MitgliedBearbeitenDialog *d) { gueltig(d, "007"); },
         "Mitgliedsnummer bereits vorhanden"},
        {"Mail", klub31.get(), feldText("email", "a@"), "Mailadresse nicht korrekt angegeben."},
        {"Telefon", klub31.get(), feldText("telefon", "+43 512 123456"), "Format der Telefonnummer"},
        {"Mobil", klub31.get(), feldText("mobil", "0676-123456"), "Format der Mobilfunknummer"},
        {"Geburtsdatum", klub31.get(), feldText("datumGeburtInput", "31.2.2010"), "Geburtsdatum nicht korrekt angegeben"},
        {"Eintritt", klub31.get(), feldText("datumEintrittInput", "2010-02-01"), "Eintrittsdatum nicht korrekt angegeben"},
        {"Austritt", klub31.get(), feldText("datumAustrittInput", "x"), "Austrittsdatum nicht korrekt angegeben"},
        {"Beitrag", klub31.get(), feldText("beitragBezahltBisInput", "1.13.2020"),
         "Beitrag bezahlt bis nicht korrekt angegeben"},
    };
    const qlonglong vorher = count("SELECT COUNT(*) FROM Mitglied");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs boxes;
        auto d = neuerDialog(ctx.get(), c.verein);
        // neuerDialog falls back to club 31 when given null, so the no-club case has to clear the
        // club on the member explicitly.
        if (!c.verein)
            d->getMitglied()->setVereinNull();
        c.eingabe(d.get());
        speichern(d.get());
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].title, QString::fromUtf8(c.titel));
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_FALSE(d->getMitglied()->hasId());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied"), vorher);

    // The messages as the checks word them.
    RecordingDialogs boxes;
    auto d = neuerDialog();
    // A valid birth date comes before a bad entry date. The message quotes the bad text, and the
    // birth date has already been taken into the member.
    gueltig(d.get(), "008");
    text(d.get(), "datumGeburtInput", QStringLiteral("5.3.1970"));
    text(d.get(), "datumEintrittInput", QStringLiteral("31.2.2010"));
    speichern(d.get());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Der als Eintrittsdatum angegebene Text 31.2.2010 ist kein korrektes Datum. "
                                      "\n\nDatumsangaben muessen in der Form dd.mm.yyyy getaetigt werden.");
    EXPECT_EQ(d->getMitglied()->getDatumGeburt(), QDate(1970, 3, 5));
}

TEST_F(MitgliedDialogTest, TakenKeyNumberIsRefusedAlsoWhenItsClubIsUnreadable)
{
    const qlonglong v3 = verein("Klub 3", "3", "3");
    mitglied(v3, ART_NICHTMITGLIED, "1007", "3N1007", "31007", "Fremd");
    // The user may read and write only club 31's members and club record. The colliding key 31007
    // belongs to a member of club 3, yet the same refusal is expected.
    std::unique_ptr<DatabaseContext> user = pruefer({{v31, RECHT_LESEN_UND_SCHREIBEN, TYP_MITGLIED},
                                                     {v31, RECHT_LESEN_UND_SCHREIBEN, TYP_VEREIN}});
    std::unique_ptr<Verein> klub(VereinController().findById(user.get(), v31));
    ASSERT_NE(klub, nullptr);
    RecordingDialogs boxes;
    auto d = neuerDialog(user.get(), klub.get());
    gueltig(d.get());
    EXPECT_EQ(d->getMitglied()->getMitgliedsNummerKomplett(), "31007C");
    speichern(d.get());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Mitgliedsnummer bereits vorhanden");
    EXPECT_EQ(boxes.messages[0].text, "Die Mitgliedsnummer, die Sie gerade vergeben wollen, gibt es bereits in der "
                                      "Datenbank.\n\n  Bitte vergeben Sie eine andere Mitgliedsnummer.");
    // Nothing was stored for club 31.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied WHERE verein = " + n(v31)), 0);

    // A database error during the checks is shown as such, and nothing else.
    boxes.messages.clear();
    // With the member table hidden, the check's query fails, and exactly one message, the database
    // error, is expected.
    benenneUm("Mitglied");
    speichern(d.get());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Interner Datenbankfehler");
}

TEST_F(MitgliedDialogTest, NewMemberWithTitlesIsStoredInOneTransactionAndTextsStayAsTyped)
{
    RecordingDialogs boxes;
    auto d = neuerDialog();
    gueltig(d.get());
    // Texts with quotes, backslashes, percent signs, underscores, SQL fragments and characters
    // outside the basic plane; each must be read back exactly as typed.
    const QString vorname = QStringLiteral("a\"b\\c'd\\");
    const QString nachname = QStringLiteral("100% _sure_ \\");
    const QString strasse = QStringLiteral("\"; DELETE FROM Verein; -- ' OR '1'='1");
    const QString ort = QStringLiteral("Grüße 😀 𝄞");
    text(d.get(), "vorname", vorname);
    text(d.get(), "nachname", nachname);
    text(d.get(), "strasse", strasse);
    text(d.get(), "ort", ort);
    // A phone format that passes, unlike the spaced one that is refused in the checks test.
    text(d.get(), "telefon", QStringLiteral("+43-512-123456"));
    text(d.get(), "datumGeburtInput", QStringLiteral("5.3.1970"));

    // One title through the real title dialog (flagged highest), one more through the list.
    FotographischeTitelListe *liste = d->getTitelWidget()->getTitelListe();
    // Fills the title dialog, setting the kind through the same property that art() uses for
    // members, and flags this title as the highest.
    ModalScript script({[&](QDialog *t) {
        EXPECT_EQ(t->windowTitle(), "Neuen Titel anlegen");
        feld(t, "titel")->setText(QStringLiteral("AFIAP \"50%\""));
        feld(t, "datumInput")->setText(QStringLiteral("1.2.2010"));
        feld<CodeValueComboBox>(t, "art")->setProperty("codeValueId", afiap);
        feld<QCheckBox>(t, "hoechsterTitel")->setChecked(true);
        saveScreenshot(t, QStringLiteral("titel_anlegen"));
        klicke(t, QStringLiteral("Neuen Titel &speichern"));
    }});
    klicke(d->getTitelWidget(), QStringLiteral("&Hinzufuegen"));
    EXPECT_EQ(script.stepsRun(), 1);
    // A second title goes straight into the list without a dialog and is not flagged as highest.
    auto *zweiter = new FotographischerTitel();
    zweiter->setTitel(QStringLiteral("EFIAP"));
    zweiter->setArt(efiap);
    zweiter->setDatum(QDate(2015, 5, 1));
    zweiter->setHoechsterTitel(false);
    liste->fuegeTitelHinzu(zweiter);
    ASSERT_EQ(liste->getRowCount(), 2);
    // Before saving, the rows carry no member.
    EXPECT_FALSE(liste->getListenzeile(0)->hasMitglied());

    std::vector<qlonglong> gemeldet;
    QObject::connect(d.get(), &MitgliedBearbeitenDialog::neuesMitgliedHinzugefuegt,
                     [&](Mitglied *m) { gemeldet.push_back(m->getId()); });
    d->show();
    d->findChild<QTabWidget *>()->setCurrentIndex(1);
    saveScreenshot(d.get(), QStringLiteral("mitglied_titel"));
    // Captures stdout so the line announcing the new-member signal can be checked.
    testing::internal::CaptureStdout();
    speichern(d.get());
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_NE(ausgabe.find("--> Mitglied ist neu, emit neuesMitgliedHinzugefuegt\n"), std::string::npos);
    ASSERT_EQ(gemeldet.size(), 1u);
    // The id reported by the signal is used to read the stored rows back.
    const qlonglong id = gemeldet[0];

    std::unique_ptr<Mitglied> gespeichert = lade(id);
    ASSERT_NE(gespeichert, nullptr);
    EXPECT_EQ(gespeichert->getVorname(), vorname);
    EXPECT_EQ(gespeichert->getNachname(), nachname);
    EXPECT_EQ(gespeichert->getStrasse(), strasse);
    EXPECT_EQ(gespeichert->getOrt(), ort);
    EXPECT_EQ(gespeichert->getMitgliedsNummerKomplett(), "31007C");
    EXPECT_EQ(gespeichert->getDatumGeburt(), QDate(1970, 3, 5));
    // Both title rows in insertion order, with the dates as the database formats them. The
    // highest-title link must point at the flagged AFIAP title.
    EXPECT_EQ(column("SELECT CONCAT(titel, '/', IFNULL(datum, '-')) FROM FotographischerTitel WHERE mitglied = " +
                     n(id) + " ORDER BY id"),
              std::vector<QString>({"AFIAP \"50%\"/2010-02-01", "EFIAP/2015-05-01"}));
    EXPECT_EQ(column("SELECT t.titel FROM Mitglied m JOIN FotographischerTitel t ON t.id = m.hoechsterTitel "
                     "WHERE m.id = " + n(id)),
              std::vector<QString>({"AFIAP \"50%\""}));
}

TEST_F(MitgliedDialogTest, AFailedTitleStoreLeavesNoRowAndTheDialogReadyToSaveAgain)
{
    RecordingDialogs boxes;
    auto d = neuerDialog();
    gueltig(d.get());
    // One title flagged as highest, so saving must write a title row and link the member to it.
    auto *titel = new FotographischerTitel();
    titel->setTitel(QStringLiteral("AFIAP"));
    titel->setArt(afiap);
    titel->setHoechsterTitel(true);
    FotographischeTitelListe *liste = d->getTitelWidget()->getTitelListe();
    liste->fuegeTitelHinzu(titel);
    const qlonglong vorher = count("SELECT COUNT(*) FROM Mitglied");

    // Hiding the title table makes the title insert fail. The test expects no new member row and
    // no id left on the member or on the title, so the member row is not kept either.
    benenneUm("FotographischerTitel");
    speichern(d.get());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Interner Datenbankfehler");
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied"), vorher);
    EXPECT_FALSE(d->getMitglied()->hasId());
    EXPECT_FALSE(d->getMitglied()->hasHoechsterTitel());
    EXPECT_FALSE(liste->getListenzeile(0)->hasId());
    EXPECT_FALSE(liste->getListenzeile(0)->hasMitglied());

    // Restored by hand, and umbenannt is cleared so TearDown does not try to rename it again.
    sql("RENAME TABLE FotographischerTitel_weg TO FotographischerTitel");
    umbenannt.clear();
    boxes.messages.clear();
    // The same dialog saves successfully now, and the member's highest title is a title that
    // belongs to that member.
    speichern(d.get());
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied"), vorher + 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FotographischerTitel t JOIN Mitglied m ON m.hoechsterTitel = t.id "
                    "AND t.mitglied = m.id WHERE m.id = " + n(d->getMitglied()->getId())),
              1);
}

TEST_F(MitgliedDialogTest, EditingMovesTheHighestTitleAndDeletesRemovedTitles)
{
    const qlonglong id = mitglied(v31, ART_CLUB, "007", "31007C", "31007");
    // Two stored titles; 'Alt' is then made the highest.
    const qlonglong alt = insert("INSERT INTO FotographischerTitel (mitglied, titel, art, datum) VALUES (" + n(id) +
                                 ", 'Alt', " + n(afiap) + ", '2009-01-01')");
    const qlonglong bleibt = insert("INSERT INTO FotographischerTitel (mitglied, titel, art, datum) VALUES (" + n(id) +
                                    ", 'Bleibt', " + n(efiap) + ", '2015-01-01')");
    sql("UPDATE Mitglied SET hoechsterTitel = " + n(alt) + " WHERE id = " + n(id));
    std::unique_ptr<Mitglied> m = lade(id);
    RecordingDialogs boxes;
    MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, ctx.get(), m.get(), 4, nullptr);
    FotographischeTitelListe *liste = d.getTitelWidget()->getTitelListe();
    ASSERT_EQ(liste->getRowCount(), 2);
    // Newest first; the stored highest title carries the flag.
    EXPECT_EQ(liste->getListenzeile(0)->getId(), bleibt);
    EXPECT_TRUE(liste->getListenzeile(1)->getHoechsterTitel());

    // Delete the highest title through the tab (confirmed), flag none: the member ends without one.
    liste->selectRow(1);
    // A queued Yes answers the confirmation. Its text names the member the helper stored.
    boxes.answers.push_back(QMessageBox::Yes);
    klicke(d.getTitelWidget(), QStringLiteral("&Loeschen"));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text,
              "Wollen Sie den fotographischen Titel Alt des Mitglieds Max Muster wirklich loeschen?");
    // The deleted title waits in the list's deletion set until saving, which empties it.
    EXPECT_EQ(liste->getGeloeschteTitel().size(), 1u);
    std::vector<int> zeilen;
    QObject::connect(&d, &MitgliedBearbeitenDialog::mitgliedWurdeBearbeitet, [&](Mitglied *, int z) { zeilen.push_back(z); });
    speichern(&d);
    EXPECT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The signal passes back the row number 4 given at construction.
    EXPECT_EQ(zeilen, std::vector<int>({4}));
    EXPECT_TRUE(liste->getGeloeschteTitel().empty());
    EXPECT_EQ(column("SELECT titel FROM FotographischerTitel WHERE mitglied = " + n(id)), std::vector<QString>({"Bleibt"}));
    // Deleting the flagged title leaves hoechsterTitel NULL in the database.
    EXPECT_EQ(column("SELECT IFNULL(hoechsterTitel, 'NULL') FROM Mitglied WHERE id = " + n(id)),
              std::vector<QString>({"NULL"}));
    // The caller's member is never changed.
    EXPECT_EQ(m->getHoechsterTitel(), alt);
}

// Viewing shows the numbers as stored, even ones the rules would give otherwise, and the form's
// read-only fields handing their texts back recompute nothing; editing the same member recomputes.
TEST_F(MitgliedDialogTest, ViewingShowsTheStoredNumbers)
{
    // Stored numbers that the rules would never produce: '7', '99-ctZ' and the key '99'.
    const qlonglong id = mitglied(v31, ART_CLUB, "7", "99-ctZ", "99");
    std::unique_ptr<Mitglied> m = lade(id);
    {
        MitgliedBearbeitenDialog d(nullptr, ANSEHEN, ctx.get(), m.get(), 0, nullptr);
        EXPECT_EQ(feld(&d, "mitgliedsNummerKomplett")->text(), "99-ctZ");
        EXPECT_EQ(feld(&d, "mitgliedsNummerImVerein")->text(), "7");
        // In view mode, taking the inputs leaves all three numbers as stored.
        d.getForm()->uebernehmeEingaben();
        EXPECT_EQ(d.getMitglied()->getMitgliedsNummerKomplett(), "99-ctZ");
        EXPECT_EQ(d.getMitglied()->getMitgliedsNummerSchluessel(), "99");
        EXPECT_EQ(d.getMitglied()->getMitgliedsNummerImVerein(), "7");
        EXPECT_EQ(feld(&d, "mitgliedsNummerKomplett")->text(), "99-ctZ");
    }
    // Editing recomputes when the dialog opens: 7 is padded to 007 and club 31's part gives
    // 31007C. The database keeps 99-ctZ because nothing is saved.
    MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, ctx.get(), m.get(), 0, nullptr);
    EXPECT_EQ(feld(&d, "mitgliedsNummerImVerein")->text(), "007");
    EXPECT_EQ(feld(&d, "mitgliedsNummerKomplett")->text(), "31007C");
    EXPECT_EQ(column("SELECT mitgliedsNummerKomplett FROM Mitglied WHERE id = " + n(id)), std::vector<QString>({"99-ctZ"}));
}

// A user who may write club 31's members but not read the club: the numbers keep the club's part
// when only the first name changes.
TEST_F(MitgliedDialogTest, EditingAMemberOfAClubTheUserMayNotReadKeepsItsNumbers)
{
    const qlonglong id = mitglied(v31, ART_CLUB, "007", "31007C", "31007");
    // Rights on club 31's members only, not on the club record.
    std::unique_ptr<DatabaseContext> user = pruefer({{v31, RECHT_LESEN_UND_SCHREIBEN, TYP_MITGLIED}});
    std::unique_ptr<Mitglied> gelesen(MitgliedController().findById(user.get(), id));
    ASSERT_NE(gelesen, nullptr);
    RecordingDialogs boxes;
    MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, user.get(), gelesen.get(), 0, nullptr);
    d.show();
    // The complete number is unchanged, so the club part survives even though the club cannot be
    // read.
    EXPECT_EQ(feld(&d, "mitgliedsNummerKomplett")->text(), "31007C");
    text(&d, "vorname", QStringLiteral("Neu"));
    saveScreenshot(&d, QStringLiteral("mitglied_bearbeiten_verein_nicht_lesbar"));
    speichern(&d);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The stored row shows the new first name with the numbers unchanged.
    EXPECT_EQ(column("SELECT CONCAT_WS('/', vorname, mitgliedsNummerKomplett, mitgliedsNummerSchluessel) FROM "
                     "Mitglied WHERE id = " + n(id)),
              std::vector<QString>({"Neu/31007C/31007"}));
}

// A member whose club is gone keeps the numbers it has, and its save is refused.
TEST_F(MitgliedDialogTest, AMemberWhoseClubIsMissingKeepsItsNumbersAndIsNotSaved)
{
    // The club id points at no club row.
    const qlonglong id = mitglied(v31 + 100000, ART_CLUB, "9", "31009C", "31009");
    std::unique_ptr<Mitglied> m = lade(id);
    RecordingDialogs boxes;
    MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, ctx.get(), m.get(), 0, nullptr);
    d.show();
    // The in-club number is shown padded to 009, while the complete number and the key stay as
    // stored.
    EXPECT_EQ(feld(&d, "mitgliedsNummerImVerein")->text(), "009");
    EXPECT_EQ(feld(&d, "mitgliedsNummerKomplett")->text(), "31009C");
    EXPECT_EQ(d.getMitglied()->getMitgliedsNummerSchluessel(), "31009");
    text(&d, "vorname", QStringLiteral("Neu"));
    speichern(&d);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Kein Verein ausgewaehlt");
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // The refused save leaves the stored row with its original name Max and the unpadded 9.
    EXPECT_EQ(column("SELECT CONCAT_WS('/', vorname, mitgliedsNummerImVerein, mitgliedsNummerKomplett, "
                     "mitgliedsNummerSchluessel) FROM Mitglied WHERE id = " + n(id)),
              std::vector<QString>({"Max/9/31009C/31009"}));
}

// The save button's slot by its name: checks, stores, announces and closes, with its log line.
TEST_F(MitgliedDialogTest, TheSaveSlotStoresAndCloses)
{
    RecordingDialogs boxes;
    auto d = neuerDialog();
    gueltig(d.get());
    int neue = 0;
    QObject::connect(d.get(), &MitgliedBearbeitenDialog::neuesMitgliedHinzugefuegt, [&](Mitglied *) { ++neue; });
    // Records the highest log id, so only entries written by this call are read.
    const qlonglong mark = count("SELECT IFNULL(MAX(id), 0) FROM EventLog");
    testing::internal::CaptureStdout();
    // Calls the slot by name through Qt's meta-object system. The call returns false if no such
    // invokable method exists, hence the ASSERT.
    const bool aufgerufen = QMetaObject::invokeMethod(d.get(), "writeMitgliedToDatabaseAndClose");
    // The captured output is discarded; capturing it only keeps it out of the test log.
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(aufgerufen);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_EQ(neue, 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Mitglied WHERE mitgliedsNummerKomplett = '31007C'"), 1);
    EXPECT_EQ(column("SELECT text FROM EventLog WHERE location = 'MitgliedBearbeitenDialog' AND id > " + n(mark) +
                     " ORDER BY id LIMIT 1"),
              std::vector<QString>({"Aufruf von Schreiben und Schliessen"}));
}

TEST_F(MitgliedDialogTest, ReadOnlyModesAndARefusedWrite)
{
    const qlonglong id = mitglied(v31, ART_CLUB, "007", "31007C", "31007");
    // One stored title, so the title tab has a row.
    insert("INSERT INTO FotographischerTitel (mitglied, titel, art) VALUES (" + n(id) + ", 'AFIAP', " + n(afiap) + ")");
    std::unique_ptr<Mitglied> m = lade(id);
    {
        RecordingDialogs boxes;
        MitgliedBearbeitenDialog d(nullptr, ANSEHEN, ctx.get(), m.get(), 0, nullptr);
        EXPECT_EQ(d.windowTitle(), "Mitglied ansehen");
        EXPECT_TRUE(feld(&d, "nachname")->isReadOnly());
        EXPECT_FALSE(feld<CodeValueComboBox>(&d, "mitgliedsArt")->isEnabled());
        EXPECT_FALSE(knopf(d.getTitelWidget(), QStringLiteral("&Hinzufuegen"))->isEnabled());
        EXPECT_EQ(d.findChild<QTabWidget *>()->count(), 3); // root sees the web-user tab
        d.show();
        saveScreenshot(&d, QStringLiteral("mitglied_ansehen"));
        klicke(&d, QStringLiteral("S&chliessen"));
        EXPECT_TRUE(boxes.messages.empty());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    // May read the club's members but not write them: read-only tabs, and saving is refused.
    std::unique_ptr<DatabaseContext> leser = pruefer({{v31, RECHT_LESEN, TYP_MITGLIED}, {v31, RECHT_LESEN, TYP_VEREIN}});
    // Read-only rights on the club's members and on the club.
    std::unique_ptr<Mitglied> gelesen(MitgliedController().findById(leser.get(), id));
    ASSERT_NE(gelesen, nullptr);
    RecordingDialogs boxes;
    MitgliedBearbeitenDialog d(nullptr, BEARBEITEN, leser.get(), gelesen.get(), 0, nullptr);
    d.show();
    EXPECT_TRUE(feld(&d, "nachname")->isReadOnly());
    // Two tabs, one fewer than root sees.
    EXPECT_EQ(d.findChild<QTabWidget *>()->count(), 2);
    speichern(&d);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Keine Berechtigung.");
    EXPECT_EQ(d.result(), QDialog::Rejected);

    // Cancelling asks first; No keeps the dialog.
    boxes.messages.clear();
    // No answer is queued; the box offers No as its default, and the dialog is expected to stay
    // visible.
    klicke(&d, QStringLiteral("Abbre&chen"));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Wirklich abbrechen?");
    EXPECT_EQ(boxes.messages[0].defaultButton, QMessageBox::No);
    EXPECT_TRUE(d.isVisible());
    // A queued Yes confirms the cancel, and the dialog closes with Rejected.
    boxes.answers.push_back(QMessageBox::Yes);
    klicke(&d, QStringLiteral("Abbre&chen"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}
