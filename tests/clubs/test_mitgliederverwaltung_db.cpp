// The member administration and the member picker on the test server: searching with the list
// keeping its position, the refusals and the one-transaction delete, editing from the list, and
// picking by keyboard with and without a set of allowed members.
#include "ClubsDbTest.h"
#include "ClubsGui.h"
#include "GuiTestSupport.h"
#include "Mitglied.h"
#include "MitgliedBearbeitenDialog.h"
#include "Mitgliederliste.h"
#include "MitgliederSucheDialog.h"
#include "Mitgliedersuche.h"
#include "Mitgliederverwaltung.h"
#include "Verein.h"
#include "VereinController.h"
#include "VereinWahl.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Club 31 gets six members and club 4 gets one Maier. The window is built on the heap for club 31,
// and every status message it emits is collected in `status`. QPointer is used because Escape
// destroys the window.
class VerwaltungTest : public ClubsDbTest
{
protected:
    void SetUp() override
    {
        ClubsDbTest::SetUp();
        v31 = verein("Klub 31", "31", "31");
        const qlonglong v4 = verein("Klub 4", "4", "4");
        bert = mitglied(v31, ART_CLUB, "001", "31001C", "31001", "Maier");
        sql("UPDATE Mitglied SET vorname = 'Bert' WHERE id = " + n(bert));
        josef = mitglied(v31, ART_CLUB, "002", "31002C", "31002", "Huber");
        anna = mitglied(v31, ART_CLUB, "003", "31003C", "31003", "Maier");
        sql("UPDATE Mitglied SET vorname = 'Anna' WHERE id = " + n(anna));
        mitglied(v31, ART_CLUB, "004", "31004C", "31004", "Obermaier");
        heuteAus = mitglied(v31, ART_CLUB, "005", "31005C", "31005", "Maierhofer");
        // The leave dates are relative to CURDATE(), so the result does not depend on the day the
        // test runs: leaving today counts as having left, leaving tomorrow does not.
        sql("UPDATE Mitglied SET datumAustritt = CURDATE() WHERE id = " + n(heuteAus));
        morgenAus = mitglied(v31, ART_CLUB, "006", "31006C", "31006", "Maierl");
        sql("UPDATE Mitglied SET datumAustritt = CURDATE() + INTERVAL 1 DAY WHERE id = " + n(morgenAus));
        // Same last name in the other club, so the number prefix 31 is what keeps it out of club
        // 31's searches.
        mitglied(v4, ART_CLUB, "001", "4001C", "4001", "Maier");
        ctx = openRoot();
        klub31.reset(VereinController().findById(ctx.get(), v31));
        fenster = new Mitgliederverwaltung(nullptr, ctx.get(), klub31.get());
        QObject::connect(fenster, &Mitgliederverwaltung::statusMessage, [this](const QString &s) { status << s; });
    }
    void TearDown() override
    {
        // If Escape has already destroyed the window, the QPointer is null and deleting it does
        // nothing.
        delete fenster.data();
        klub31.reset();
        ctx.reset();
        ClubsDbTest::TearDown();
    }
    Mitgliederliste *liste() { return fenster->getMitgliederliste(); }
    // Reads through attributeValue and gives "Vorname Nachname"; members given no first name here
    // are expected as "Max".
    QStringList namen()
    {
        QStringList result;
        for (Mitglied *m : liste()->getListenzeilen())
            result << m->attributeValue(Mitglied::Row::vorname).toString() + QLatin1Char(' ') +
                          m->attributeValue(Mitglied::Row::nachname).toString();
        return result;
    }
    // The tables of the DELETE statements the context sent since the general log started, with
    // the transaction around them.
    std::vector<QString> geloescht(DatabaseContext *c)
    {
        std::vector<QString> tabellen;
        // The third space-separated word of a DELETE statement is its table, for example "DELETE
        // FROM Mitglied WHERE ..." gives "Mitglied". BEGIN and COMMIT are kept so the order shows
        // where the transaction starts and ends.
        for (const QString &anweisung : received(c)) {
            if (anweisung.startsWith(QStringLiteral("DELETE FROM ")))
                tabellen.push_back(anweisung.section(QLatin1Char(' '), 2, 2));
            else if (anweisung == QLatin1String("BEGIN") || anweisung == QLatin1String("COMMIT"))
                tabellen.push_back(anweisung);
        }
        return tabellen;
    }
    void suche(const char *nachname)
    {
        // Only the last name is set; club, number and checkbox keep whatever they hold.
        feld(fenster, "nachname")->setText(QString::fromUtf8(nachname));
        klicke(fenster, QStringLiteral("&Suchen"));
    }

    qlonglong v31 = 0, bert = 0, josef = 0, anna = 0, heuteAus = 0, morgenAus = 0;
    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<Verein> klub31;
    QPointer<Mitgliederverwaltung> fenster;
    QStringList status;
};

} // namespace

TEST_F(VerwaltungTest, SearchFindsByPrefixAndTheListKeepsItsPosition)
{
    EXPECT_EQ(fenster->windowTitle(), "Mitgliederverwaltung");
    // Before any search the list is empty, and buttons that need a selected row are disabled.
    EXPECT_EQ(liste()->getRowCount(), 0);
    EXPECT_EQ(feld(fenster, "verein")->text(), "Klub 31");
    EXPECT_EQ(feld(fenster, "mitgliedsNummerKomplett")->text(), "31");
    for (const char *aus : {"&Ansehen", "&Bearbeiten", "&Loeschen"})
        EXPECT_FALSE(knopf(fenster, QString::fromUtf8(aus))->isEnabled()) << aus;
    for (const char *an : {"&Neu", "Adress&daten speichern", "S&chliessen"})
        EXPECT_TRUE(knopf(fenster, QString::fromUtf8(an))->isEnabled()) << an;

    // The club's number and the last name are prefixes; who left today is hidden, tomorrow not.
    suche("Mai");
    EXPECT_EQ(namen(), QStringList({"Anna Maier", "Bert Maier", "Max Maierl"}));
    EXPECT_EQ(status.last(), "3 Mitglieder gefunden");
    EXPECT_EQ(liste()->getSelectedRow(), 0);
    EXPECT_TRUE(knopf(fenster, QStringLiteral("&Bearbeiten"))->isEnabled());

    // Showing members who have left adds Maierhofer. The selected index 2 is kept across the new
    // search, even though row 2 is now a different member.
    feld<QCheckBox>(fenster, "ausgetreteneAusblenden")->setChecked(false);
    liste()->selectRow(2);
    suche("Mai");
    EXPECT_EQ(namen(), QStringList({"Anna Maier", "Bert Maier", "Max Maierhofer", "Max Maierl"}));
    EXPECT_EQ(liste()->getSelectedRow(), 2);
    // A result shorter than the old selected index selects row 0. An empty result selects nothing
    // and disables Bearbeiten.
    suche("Huber");
    EXPECT_EQ(namen(), QStringList({"Max Huber"}));
    EXPECT_EQ(liste()->getSelectedRow(), 0);
    suche("Gibtsnicht");
    EXPECT_EQ(status.last(), "0 Mitglieder gefunden");
    EXPECT_FALSE(liste()->isOneRowSelected());
    EXPECT_FALSE(knopf(fenster, QStringLiteral("&Bearbeiten"))->isEnabled());

    // Wildcards typed by the user keep their meaning in a search.
    suche("M_ier");
    EXPECT_EQ(namen().size(), 4);
    suche("");
    fenster->show();
    saveScreenshot(fenster, QStringLiteral("mitgliederverwaltung"));

    // Escape closes (and destroys) the window without touching the status.
    const int meldungen = status.size();
    QTest::keyClick(fenster, Qt::Key_Escape);
    // The window is destroyed through deferred deletion, so posted DeferredDelete events must be
    // processed before the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(status.size(), meldungen);
}

TEST_F(VerwaltungTest, AChosenClubSetsTheNumberPrefixAndNoClubKeepsIt)
{
    // Makes every club active, so club 4 can be chosen in the chooser.
    sql("UPDATE Verein SET inaktiv = FALSE");
    int bearbeitet = 0;
    auto *suchfelder = fenster->findChild<Mitgliedersuche *>();
    QObject::connect(suchfelder, &Mitgliedersuche::searchFieldsEdited, [&] { ++bearbeitet; });
    const struct
    {
        ModalScript::Step schritt;
        const char *verein;
        const char *nummer;
    } faelle[] = {{waehleVerein(QStringLiteral("4")), "Klub 4", "4"},
                  {brichVereinswahlAb(), "Klub 4", "4"},
                  {waehleVerein(QString()), "", "4"}};
    for (const auto &fall : faelle) {
        // Each click opens the modal chooser once, and the script runs exactly its one step there.
        ModalScript chooser({fall.schritt});
        klicke(fenster, QStringLiteral("&Verein waehlen"));
        EXPECT_EQ(chooser.stepsRun(), 1);
        EXPECT_EQ(feld(fenster, "verein")->text(), QString::fromUtf8(fall.verein));
        EXPECT_EQ(feld(fenster, "mitgliedsNummerKomplett")->text(), QString::fromUtf8(fall.nummer));
    }
    // Every click counts as an edit of the search fields, a cancelled one too.
    EXPECT_EQ(bearbeitet, 3);
    // With prefix 4 only club 4's member, who has no first name set, is found.
    suche("Mai");
    EXPECT_EQ(namen(), QStringList({"Max Maier"}));
}

TEST_F(VerwaltungTest, DeleteIsRefusedWhileReferencedAndRunsAsOneTransaction)
{
    const qlonglong w1 = insert("INSERT INTO Wettbewerb (name, nummer) VALUES ('Herbstsalon', 'W1')");
    const qlonglong w2 = insert("INSERT INTO Wettbewerb (name, nummer) VALUES ('Fruehjahr', 'W2')");
    // josef is linked to user hans, anna judges W1 and takes part in W2, and bert has two titles
    // and one office.
    const qlonglong benutzer = insert("INSERT INTO Benutzer (benutzername, mitglied) VALUES ('hans', " + n(josef) + ")");
    insert("INSERT INTO JuriertBei (wettbewerb, mitglied) VALUES (" + n(w1) + ", " + n(anna) + ")");
    insert("INSERT INTO WettbewerbsTeilnahme (wettbewerb, mitglied) VALUES (" + n(w2) + ", " + n(anna) + ")");
    for (const char *titel : {"AFIAP", "EFIAP"})
        insert("INSERT INTO FotographischerTitel (mitglied, titel) VALUES (" + n(bert) + ", '" + titel + "')");
    insert("INSERT INTO Funktionstraeger (funktion, mitglied, verein) VALUES ('Kassier', " + n(bert) + ", " + n(v31) + ")");
    // Counts bert's rows: 1 member + 2 titles + 1 office = 4 before the delete and 0 after it.
    const auto zeilen = [this] {
        return count("SELECT (SELECT COUNT(*) FROM Mitglied WHERE id = " + n(bert) +
                     ") + (SELECT COUNT(*) FROM FotographischerTitel WHERE mitglied = " + n(bert) +
                     ") + (SELECT COUNT(*) FROM Funktionstraeger WHERE mitglied = " + n(bert) + ")");
    };
    suche("");
    // Selects the row holding the given member id; with no match the selection stays unchanged.
    const auto waehle = [this](qlonglong id) {
        for (int row = 0; row < liste()->getRowCount(); ++row)
            if (liste()->getListenzeile(row)->getId() == id)
                liste()->selectRow(row);
    };

    RecordingDialogs boxes;
    waehle(josef);
    klicke(fenster, QStringLiteral("&Loeschen"));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Loeschen nicht moeglich");
    EXPECT_EQ(boxes.messages[0].text,
              "Das Mitglied Max Huber kann nicht geloescht werden. Es ist als Mitglied des Benutzers hans eingetragen.  "
              "Daher muss zunaechst diese Verknuepfung ueber die Benutzerverwaltung geloest oder der Benutzer "
              "geloescht werden.");
    sql("UPDATE Benutzer SET benutzername = NULL WHERE id = " + n(benutzer));
    klicke(fenster, QStringLiteral("&Loeschen"));
    // With the user's name NULL the message says "(ohne Benutzername)" instead of a name.
    EXPECT_NE(boxes.messages.back().text.indexOf("des Benutzers (ohne Benutzername) eingetragen"), -1);

    waehle(anna);
    klicke(fenster, QStringLiteral("&Loeschen"));
    // Only the judging in W1 is named, not the participation in W2, and each refusal adds exactly
    // one box.
    EXPECT_EQ(boxes.messages.back().text, "Das Mitglied Anna Maier kann nicht geloescht werden. Es ist im Wettbewerb "
                                          "Herbstsalon mit der Nummer W1 entweder als Teilnehmer oder als Juror taetig "
                                          "(gewesen).");
    EXPECT_EQ(boxes.messages.size(), 3u);

    // No write permission: refused before anything is deleted.
    std::unique_ptr<DatabaseContext> leser = pruefer({{v31, RECHT_LESEN, TYP_MITGLIED}, {v31, RECHT_LESEN, TYP_VEREIN}});
    {
        auto *nurLesen = new Mitgliederverwaltung(nullptr, leser.get(), nullptr);
        feld(nurLesen, "nachname")->setText(QStringLiteral("Maier"));
        klicke(nurLesen, QStringLiteral("&Suchen"));
        for (int row = 0; row < nurLesen->getMitgliederliste()->getRowCount(); ++row)
            if (nurLesen->getMitgliederliste()->getListenzeile(row)->getId() == bert)
                nurLesen->getMitgliederliste()->selectRow(row);
        boxes.messages.clear();
        boxes.answers.push_back(QMessageBox::Yes);
        // The general log starts just before the click, so geloescht sees only statements from
        // this delete attempt.
        startGeneralLog();
        klicke(nurLesen, QStringLiteral("&Loeschen"));
        // The confirmation is answered Yes, and the missing right is reported after it. No DELETE
        // was sent, all 4 rows remain and the selection is kept.
        ASSERT_EQ(boxes.messages.size(), 2u);
        EXPECT_EQ(boxes.messages[0].title, "Mitglied wirklich loeschen?");
        EXPECT_EQ(boxes.messages[1].title, "Keine Berechtigung.");
        EXPECT_EQ(zeilen(), 4);
        EXPECT_EQ(geloescht(leser.get()), std::vector<QString>{});
        EXPECT_TRUE(nurLesen->getMitgliederliste()->isOneRowSelected());
        // Created with new and without a parent, so it must be deleted here.
        delete nurLesen;
    }

    // The question defaults to No; No deletes nothing.
    waehle(bert);
    boxes.messages.clear();
    // No answer is queued for this box, and nothing is deleted.
    klicke(fenster, QStringLiteral("&Loeschen"));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Wollen Sie das Mitglied mit dem Namen Bert Maier wirklich loeschen? \n\nWenn Sie "
                                      "mit Ja antworten, werden das Mitglied und seine fotographischen Titel geloescht.");
    EXPECT_EQ(boxes.messages[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(zeilen(), 4);

    const int vorher = liste()->getRowCount();
    boxes.answers.push_back(QMessageBox::Yes);
    // Restarted so the check below sees only the confirmed delete, with one DELETE per title row.
    startGeneralLog();
    klicke(fenster, QStringLiteral("&Loeschen"));
    EXPECT_EQ(zeilen(), 0);
    EXPECT_EQ(liste()->getRowCount(), vorher - 1);
    // Titles, office holders, then the member, in one transaction.
    EXPECT_EQ(geloescht(ctx.get()), std::vector<QString>({"BEGIN", "FotographischerTitel", "FotographischerTitel",
                                                          "Funktionstraeger", "Mitglied", "COMMIT"}));
}

TEST_F(VerwaltungTest, NewAndEditedMembersChangeTheirRowsOnly)
{
    suche("Maier");
    ASSERT_EQ(namen(), QStringList({"Anna Maier", "Bert Maier", "Max Maierl"}));
    // Row 1 is Bert Maier; the script edits his last name to Zeller in the dialog and saves.
    liste()->selectRow(1);
    RecordingDialogs boxes;
    ModalScript bearbeiten({[](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Mitglied bearbeiten");
        feld(d, "nachname")->setText(QStringLiteral("Zeller"));
        klicke(d, QStringLiteral("Aenderungen &speichern"));
    }});
    klicke(fenster, QStringLiteral("&Bearbeiten"));
    EXPECT_EQ(bearbeiten.stepsRun(), 1);
    // The row keeps its place although the order would move it; the search fields but club and
    // number were reset.
    EXPECT_EQ(namen(), QStringList({"Anna Maier", "Bert Zeller", "Max Maierl"}));
    EXPECT_EQ(liste()->getSelectedRow(), 1);
    EXPECT_EQ(feld(fenster, "nachname")->text(), "");
    EXPECT_EQ(feld(fenster, "mitgliedsNummerKomplett")->text(), "31");
    EXPECT_EQ(column("SELECT nachname FROM Mitglied WHERE id = " + n(bert)), std::vector<QString>({"Zeller"}));

    ModalScript neu({[](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Mitglied anlegen");
        // The member type is set through the widget's codeValueId property, because that is what
        // the dialog reads.
        feld<QWidget>(d, "mitgliedsArt")->setProperty("codeValueId", qlonglong(ART_CLUB));
        feld(d, "mitgliedsNummerImVerein")->setText(QStringLiteral("9"));
        feld(d, "nachname")->setText(QStringLiteral("Neu"));
        klicke(d, QStringLiteral("Mitglied &speichern"));
    }});
    klicke(fenster, QStringLiteral("&Neu"));
    EXPECT_TRUE(boxes.messages.empty());
    // With no first name the row reads " Neu", starting with a space. The row is appended last and
    // selected as row 3.
    EXPECT_EQ(namen().last(), " Neu");
    EXPECT_EQ(column("SELECT IFNULL(vorname, 'NULL') FROM Mitglied WHERE nachname = 'Neu'"),
              std::vector<QString>({"NULL"})); // an untouched field stays null
    EXPECT_EQ(liste()->getSelectedRow(), 3);
    // The new member belongs to club 31, and from the number 9 in the club the stored full number
    // is expected as "31009C".
    EXPECT_EQ(column("SELECT CONCAT(mitgliedsNummerKomplett, '/', verein) FROM Mitglied WHERE nachname = 'Neu'"),
              std::vector<QString>({"31009C/" + QString::number(v31)}));
}

TEST_F(VerwaltungTest, PickerSearchesThenPicksByKeyboardAndKeepsToTheAllowedMembers)
{
    std::unique_ptr<Mitglied> gewaehlt;
    ModalScript script({[](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Mitglied auswaehlen");
        feld(d, "nachname")->setText(QStringLiteral("Maier"));
        QTest::keyClick(d, Qt::Key_Return); // searches: the list was not current
        auto *dialog = static_cast<MitgliederSucheDialog *>(d);
        // Return in the last-name field searches and finds the three listed Maiers, with row 0
        // selected.
        EXPECT_EQ(dialog->getMitgliederliste()->getRowCount(), 3);
        EXPECT_EQ(dialog->getMitgliederliste()->getSelectedRow(), 0);
        QTest::keyClick(d, Qt::Key_Down);
        d->show();
        saveScreenshot(d, QStringLiteral("mitglied_auswaehlen"));
        // Down moved the selection to row 1 (Bert Maier), so this Return picks Bert. The test owns
        // the returned member through `gewaehlt`.
        QTest::keyClick(d, Qt::Key_Return); // picks the selected member
    }});
    gewaehlt.reset(MitgliederSucheDialog::waehleMitglied(nullptr, ctx.get(), klub31.get()));
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_EQ(gewaehlt->getId(), bert);

    // Only the allowed members are ever listed; an edited field makes Return search again.
    ModalScript erlaubt({[this](QDialog *d) {
        auto *dialog = static_cast<MitgliederSucheDialog *>(d);
        klicke(d, QStringLiteral("&Suchen"));
        // With allowed ids {josef, anna}, even an empty search lists only those two members.
        EXPECT_EQ(dialog->getMitgliederliste()->getRowCount(), 2);
        QTest::keyClicks(feld(d, "nachname"), QStringLiteral("Hub"));
        QTest::keyClick(d, Qt::Key_Return);
        ASSERT_EQ(dialog->getMitgliederliste()->getRowCount(), 1);
        EXPECT_EQ(dialog->getMitgliederliste()->getListenzeile(0)->getId(), josef);
        // Cancelling returns nullptr, which the call below checks.
        klicke(d, QStringLiteral("Abbre&chen"));
    }});
    EXPECT_EQ(MitgliederSucheDialog::waehleMitglied(nullptr, ctx.get(), nullptr, {josef, anna}), nullptr);
    EXPECT_EQ(erlaubt.stepsRun(), 1);

    // Accepting without a row returns nothing.
    ModalScript leer({[](QDialog *d) { klicke(d, QStringLiteral("Aus&waehlen")); }});
    EXPECT_EQ(MitgliederSucheDialog::waehleMitglied(nullptr, ctx.get(), nullptr), nullptr);
}

TEST_F(VerwaltungTest, AddressListOfAllListedMembersOrItsFramedError)
{
    suche("Maier");
    ASSERT_EQ(liste()->getRowCount(), 3);
    QTemporaryDir ordner;
    RecordingDialogs boxes;
    // Cancelled: nothing written, no box.
    klicke(fenster, QStringLiteral("Adress&daten speichern"));
    ASSERT_EQ(boxes.fileRequests.size(), 1u);
    EXPECT_EQ(boxes.fileRequests[0].filter, "CSV-Dateien *.csv;;ZIP-Archive *.zip");
    EXPECT_TRUE(boxes.messages.empty());

    // A .txt name is refused as an unsupported format, and the error text comes framed by the
    // fixed prefix and suffix.
    boxes.files.push_back(ordner.filePath(QStringLiteral("adressen.txt")));
    klicke(fenster, QStringLiteral("Adress&daten speichern"));
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].title, "Dateiformat nicht unterstuetzt");
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Fehler beim Export: \n\n"));
    EXPECT_TRUE(boxes.messages[0].text.endsWith("\n\nDaher konnten die Daten NICHT gespeichert werden.Bitte beheben "
                                                "Sie den Fehler und versuchen Sie es nochmals."));

    const QString datei = ordner.filePath(QStringLiteral("adressen.csv"));
    boxes.files.push_back(datei);
    klicke(fenster, QStringLiteral("Adress&daten speichern"));
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[1].title, "Daten erfolgreich gespeichert");
    QFile csv(datei);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(csv.readAll());
    // The listed members in the order shown, and no other.
    EXPECT_LT(inhalt.indexOf("Anna"), inhalt.indexOf("Bert"));
    // The file holds Maierl's number 31006C but not Huber's 31002C, who is not in the list.
    EXPECT_NE(inhalt.indexOf("31006C"), -1);
    EXPECT_EQ(inhalt.indexOf("31002C"), -1);
}
