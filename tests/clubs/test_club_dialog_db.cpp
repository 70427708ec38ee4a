// The club dialog: its form and office-holder tab, the checks, the store of club, office holders
// and renumbering in one transaction, the choice of the superior club, and the club deletion.
#include "ClubTest.h"
#include "Funktionstraeger.h"
#include "FunktionstraegerListe.h"
#include "Verein.h"
#include "VereinBearbeitenDialog.h"
#include "VereinBearbeitenWidget.h"
#include "VereinController.h"
#include "VereinFunktionstraegerWidget.h"
#include "VereinWahl.h"
#include "VereinsListe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

// Builds an unsaved office holder that the caller then owns, either handing it to the list or
// holding it in a unique_ptr.
Funktionstraeger *neuerFunktionstraeger(const QString &funktion, qlonglong mitglied)
{
    auto *f = new Funktionstraeger();
    f->setFunktion(funktion);
    f->setMitglied(mitglied);
    return f;
}

class ClubDialogTest : public ClubTest
{
protected:
    // Selects all before typing, so the text replaces the field's content instead of being
    // appended to it.
    void type(QWidget *dialog, const char *field, const QString &text)
    {
        auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(field));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // A member with its club-internal number and full number as stored.
    qlonglong nummeriert(qlonglong verein, const char *imVerein, const char *komplett)
    {
        // Stores the full number in mitgliedsNummerSchluessel as well, so the renumbering test can
        // see that both columns get rewritten.
        return insert("INSERT INTO Mitglied (verein, vorname, nachname, mitgliedsArt, mitgliedsNummerImVerein, "
                      "mitgliedsNummerKomplett, mitgliedsNummerSchluessel) VALUES (" + std::to_string(verein) +
                      ", 'M', 'N', 1101, '" + imVerein + "', '" + komplett + "', '" + komplett + "')");
    }
    // Takes the first value of a one-column result; std::vector::at throws on an empty result, so
    // a missing row fails the test instead of yielding an empty string.
    QString feld(const std::string &query) { return column(query).at(0); }
    // Counts every Verein row; SetUp emptied the table, so only this test's clubs are counted.
    qlonglong clubs() { return count("SELECT COUNT(*) FROM Verein"); }
    static FunktionstraegerListe *liste(VereinBearbeitenDialog &d)
    {
        return d.getVereinFunktionstraegerWidget()->getFunktionstraegerListe();
    }
};

} // namespace

TEST_F(ClubDialogTest, NewClubIsStoredWithItsOfficeHoldersAndTheirIds)
{
    // The superior club has full number 3, and its member m is later made an office holder.
    const qlonglong dv = club("Landesverband Ost", "3", "3");
    const qlonglong m = member(dv, "Anna", "Huber");
    RecordingDialogs dialogs;
    // NEU with no club passed in: the dialog creates and holds its own Verein.
    VereinBearbeitenDialog dialog(nullptr, NEU, context.get(), nullptr, 0);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Verein anlegen"));
    EXPECT_EQ(dialog.getVerein()->getStaat(), 1201);
    EXPECT_FALSE(dialog.getVerein()->getInaktiv());
    {
        // The script answers the chooser that "A&uswaehlen" opens, picking club 3 as the superior
        // club.
        ModalScript chooser({waehleVerein(QStringLiteral("3"))});
        click(&dialog, QStringLiteral("A&uswaehlen"));
    }
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("dachverband"))->text(), QStringLiteral("Landesverband Ost"));
    type(&dialog, "vereinsNummerLokal", QStringLiteral("1"));
    type(&dialog, "name", QStringLiteral("Fotoklub \"Blende\" 1\\2"));
    type(&dialog, "email", QStringLiteral("info@blende.at"));
    // What leaving a field does: the form writes it into the club, which recomputes its full number.
    dialog.getVereinBearbeitenWidget()->submit();
    // Local number "1" under a superior with full number "3" gives the full number "31".
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("vereinsNummerKomplett"))->text(), QStringLiteral("31"));
    liste(dialog)->fuegeFunktionstraegerHinzu(neuerFunktionstraeger(QStringLiteral("Obmann"), m), nullptr);
    saveScreenshot(&dialog, QStringLiteral("VereinBearbeitenDialog_Vereinsdaten"));
    dialog.findChild<QTabWidget *>()->setCurrentIndex(1);
    saveScreenshot(&dialog, QStringLiteral("VereinBearbeitenDialog_Funktionstraeger"));

    Verein *gemeldet = nullptr;
    QObject::connect(&dialog, &VereinBearbeitenDialog::neuerVereinHinzugefuegt, [&](Verein *v) { gemeldet = v; });
    click(&dialog, QStringLiteral("Verein &speichern"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(gemeldet, dialog.getVerein());
    const qlonglong id = gemeldet->getId();
    // CONCAT with '|' checks five columns in one string. For example, local 1, full 31 and the
    // superior's id give "1|31|...|<dv>|1201".
    EXPECT_EQ(column("SELECT CONCAT(vereinsNummerLokal, '|', vereinsNummerKomplett, '|', name, '|', dachverband, '|', "
                     "staat) FROM Verein WHERE id = " + std::to_string(id)),
              std::vector<QString>({QStringLiteral("1|31|Fotoklub \"Blende\" 1\\2|%1|1201").arg(dv)}));
    EXPECT_EQ(column("SELECT CONCAT(funktion, '|', mitglied) FROM Funktionstraeger WHERE verein = " + std::to_string(id)),
              std::vector<QString>({QStringLiteral("Obmann|%1").arg(m)}));
    // After the commit the row carries its id.
    FunktionstraegerJoinModel *zeile = liste(dialog)->getListenzeile(0);
    ASSERT_TRUE(zeile->hasFunktionstraegerId());
    // count reads the single id value, which must equal the id held by the list row.
    EXPECT_EQ(zeile->getFunktionstraegerId(), count("SELECT id FROM Funktionstraeger WHERE verein = " + std::to_string(id)));
}

TEST_F(ClubDialogTest, AFailedOfficeHolderInsertLeavesNoClubAndTheDialogOpen)
{
    // The office holder is a member of another club.
    const qlonglong m = member(club("Anderer", "5", "5"), "Anna", "Huber");
    RecordingDialogs dialogs;
    VereinBearbeitenDialog dialog(nullptr, NEU, context.get(), nullptr, 0);
    dialog.show();
    type(&dialog, "vereinsNummerLokal", QStringLiteral("9"));
    type(&dialog, "name", QStringLiteral("Neu"));
    // Longer than its column: the server refuses the insert.
    liste(dialog)->fuegeFunktionstraegerHinzu(neuerFunktionstraeger(QString(41, QLatin1Char('x')), m), nullptr);
    const qlonglong vorher = clubs();
    // The failed save shows a single critical message, keeps the dialog open and Rejected, and
    // leaves neither the club nor the office holder stored. The club also keeps no id, so the next
    // save inserts it afresh.
    click(&dialog, QStringLiteral("Verein &speichern"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Interner Datenbankfehler"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(clubs(), vorher);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Funktionstraeger"), 0);
    EXPECT_FALSE(dialog.getVerein()->hasId());
    EXPECT_FALSE(liste(dialog)->getListenzeile(0)->hasFunktionstraegerId());

    // Mended, the second attempt stores the club once.
    std::unique_ptr<Funktionstraeger> f(neuerFunktionstraeger(QStringLiteral("Obmann"), m));
    // Replaces row 0 with a valid office holder; the list takes the released pointer.
    liste(dialog)->funktionstraegerWurdeBearbeitet(f.release(), nullptr, 0);
    click(&dialog, QStringLiteral("Verein &speichern"));
    // Still one message: the second save reports nothing.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Exactly one more club, which shows that the failed attempt left no row behind.
    EXPECT_EQ(clubs(), vorher + 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Funktionstraeger WHERE funktion = 'Obmann' AND verein = " +
                    std::to_string(dialog.getVerein()->getId())),
              1);
}

TEST_F(ClubDialogTest, ChecksRefuseInTheirOrderAndCompareNumbersExactly)
{
    const qlonglong ost = club("Ost", "3", "3");
    club("Klub 31", "1", "31", ost);
    const qlonglong lang = club("Lang", "x", "1234567890123456789");
    struct Case
    {
        const char *lokal;
        qlonglong dachverband;
        const char *name;
        const char *email;
        const char *titel; // null: stored
    };
    // Each refused case should stop at its own check. "1" under Ost gives "31", which Klub 31
    // already holds. "12" under Lang gives 19 plus 2, that is 21 characters, which is too long.
    // The "_" cases pass the number checks and fail on the name or the mail address. The last case
    // is stored as "3_".
    const Case cases[] = {
        {"", 0, "A", "", "Vereinsnummer nicht angegeben"},
        {"1", ost, "A", "", "Vereinsnummer schon vergeben"},
        {"12", lang, "A", "", "Vereinsnummer zu lang"},
        // "3_" is no pattern: "31" does not hold it.
        {"_", ost, "", "", "Vereinsname nicht angegeben"},
        {"_", ost, "A", "a@", "Mailadresse nicht korrekt angegeben."},
        {"_", ost, "A", "@b", "Mailadresse nicht korrekt angegeben."},
        {"_", ost, "A", "a@b", nullptr},
    };
    for (const Case &c : cases) {
        // A fresh recorder and dialog per case, so each case's messages and club count stand
        // alone.
        RecordingDialogs dialogs;
        VereinBearbeitenDialog dialog(nullptr, NEU, context.get(), nullptr, 0);
        Verein *v = dialog.getVerein();
        // The setters write the club directly, bypassing the form, so each case sets exactly the
        // values it lists.
        if (c.dachverband)
            v->setDachverband(c.dachverband);
        v->setVereinsNummerLokal(QString::fromLatin1(c.lokal));
        v->setName(QString::fromLatin1(c.name));
        v->setEmail(QString::fromLatin1(c.email));
        const qlonglong vorher = clubs();
        click(&dialog, QStringLiteral("Verein &speichern"));
        if (!c.titel) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(clubs(), vorher + 1);
            EXPECT_EQ(feld("SELECT vereinsNummerKomplett FROM Verein WHERE id = " + std::to_string(v->getId())),
                      QStringLiteral("3_"));
            continue;
        }
        // Each refused case gives exactly one critical message and no new club.
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.titel;
        EXPECT_EQ(dialogs.messages[0].title, QString::fromLatin1(c.titel));
        EXPECT_EQ(dialogs.messages[0].kind, MessageRequest::Critical);
        EXPECT_EQ(clubs(), vorher) << c.titel;
    }
}

TEST_F(ClubDialogTest, AClubTheUserCannotReadStillHoldsItsNumber)
{
    const qlonglong eigener = club("Eigener", "5", "5");
    club("Fremder", "6", "6");
    // The user can write "Eigener" only and holds no grant on "Fremder".
    std::unique_ptr<DatabaseContext> benutzer = userWithPermissions(QStringLiteral("kv_schreiber"), {eigener});
    std::unique_ptr<Verein> v(VereinController().findById(benutzer.get(), eigener));
    RecordingDialogs dialogs;
    VereinBearbeitenDialog dialog(nullptr, BEARBEITEN, benutzer.get(), v.get(), 0);
    // The new number 6 equals the number of "Fremder", which the user cannot read; the check still
    // refuses it, and the stored number stays 5.
    type(&dialog, "vereinsNummerLokal", QStringLiteral("6"));
    click(&dialog, QStringLiteral("Aenderungen &speichern"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Vereinsnummer schon vergeben"));
    EXPECT_EQ(feld("SELECT vereinsNummerKomplett FROM Verein WHERE id = " + std::to_string(eigener)), QStringLiteral("5"));
}

TEST_F(ClubDialogTest, RenumbersBelowTheClubOnlyWhenItsFullNumberChanges)
{
    const qlonglong ost = club("Ost", "3", "3");
    const qlonglong klub = club("Klub", "1", "31", ost);
    // Both members hold "alt" as their full number, so any recomputation shows up as a change.
    const qlonglong imKlub = nummeriert(klub, "007", "alt");
    const qlonglong imOst = nummeriert(ost, "001", "alt");
    std::unique_ptr<Verein> v(VereinController().findById(context.get(), ost));
    RecordingDialogs dialogs;
    {
        VereinBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), v.get(), 0);
        type(&dialog, "name", QStringLiteral("Ost neu"));
        click(&dialog, QStringLiteral("Aenderungen &speichern"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(feld("SELECT mitgliedsNummerKomplett FROM Mitglied WHERE id = " + std::to_string(imKlub)), QStringLiteral("alt"));
    {
        VereinBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), v.get(), 0);
        // The new local number 4 makes Ost "4" and Klub "41". Members are then recomputed from
        // club number plus in-club number, as the test expects "41"+"007" giving 41007C with key
        // 41007, and "4"+"001" giving 4001C.
        type(&dialog, "vereinsNummerLokal", QStringLiteral("4"));
        click(&dialog, QStringLiteral("Aenderungen &speichern"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(feld("SELECT vereinsNummerKomplett FROM Verein WHERE id = " + std::to_string(klub)), QStringLiteral("41"));
    EXPECT_EQ(feld("SELECT CONCAT(mitgliedsNummerKomplett, '|', mitgliedsNummerSchluessel) FROM Mitglied WHERE id = " +
                   std::to_string(imKlub)),
              QStringLiteral("41007C|41007"));
    EXPECT_EQ(feld("SELECT mitgliedsNummerKomplett FROM Mitglied WHERE id = " + std::to_string(imOst)),
              QStringLiteral("4001C"));
}

TEST_F(ClubDialogTest, ARefusedRenumberingTakesBackTheWholeSave)
{
    // The user may write the upper club only; its sub-club's renumbering is refused.
    const qlonglong ost = club("Ost", "3", "3");
    const qlonglong klub = club("Klub", "1", "31", ost);
    // Ost is writable, but the sub-club Klub is readable only.
    std::unique_ptr<DatabaseContext> benutzer = userWithPermissions(QStringLiteral("kv_ost"), {ost}, {klub});
    std::unique_ptr<Verein> v(VereinController().findById(benutzer.get(), ost));
    RecordingDialogs dialogs;
    VereinBearbeitenDialog dialog(nullptr, BEARBEITEN, benutzer.get(), v.get(), 0);
    dialog.show();
    type(&dialog, "vereinsNummerLokal", QStringLiteral("4"));
    // Renumbering Klub to 41 is refused, and the whole save is taken back: Ost keeps local 3 and
    // full 3 (CONCAT gives "33"), Klub keeps 31, and the dialog stays open.
    click(&dialog, QStringLiteral("Aenderungen &speichern"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Keine Berechtigung."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(feld("SELECT CONCAT(vereinsNummerLokal, vereinsNummerKomplett) FROM Verein WHERE id = " +
                   std::to_string(ost)),
              QStringLiteral("33"));
    EXPECT_EQ(feld("SELECT vereinsNummerKomplett FROM Verein WHERE id = " + std::to_string(klub)), QStringLiteral("31"));
}

TEST_F(ClubDialogTest, TheSuperiorClubIsNeitherTheClubItselfNorOneBelowIt)
{
    const qlonglong ost = club("Ost", "3", "3");
    const qlonglong klub = club("Klub", "1", "31", ost);
    club("Gruppe", "2", "312", klub);
    club("West", "7", "7");
    std::unique_ptr<Verein> v(VereinController().findById(context.get(), ost));
    RecordingDialogs dialogs;
    VereinBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), v.get(), 0);
    // 312 lies below Ost through Klub, and 3 is Ost itself. Both choices are refused with the same
    // message, and no superior club is set.
    for (const char *nummer : {"312", "3"}) {
        ModalScript chooser({waehleVerein(QString::fromLatin1(nummer))});
        click(&dialog, QStringLiteral("A&uswaehlen"));
    }
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const MessageRequest &m : dialogs.messages) {
        EXPECT_EQ(m.title, QStringLiteral("Dachverband nicht erlaubt"));
        EXPECT_EQ(m.text, QStringLiteral("Der Verein kann nicht sich selbst oder einem untergeordneten Verein "
                                         "zugeordnet werden."));
    }
    EXPECT_FALSE(dialog.getVerein()->hasDachverband());
    {
        ModalScript chooser({waehleVerein(QStringLiteral("7"))});
        click(&dialog, QStringLiteral("A&uswaehlen"));
    }
    // The superior's full number "7" followed by Ost's local "3" gives "73".
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("vereinsNummerKomplett"))->text(), QStringLiteral("73"));
    {
        // An empty number chooses "Keinen Verein auswaehlen", which removes the superior club; the
        // full number falls back to the local "3".
        ModalScript chooser({waehleVerein(QString())});
        click(&dialog, QStringLiteral("A&uswaehlen"));
    }
    EXPECT_FALSE(dialog.getVerein()->hasDachverband());
    EXPECT_TRUE(dialog.findChild<QLineEdit *>(QStringLiteral("dachverband"))->text().isEmpty());
    EXPECT_EQ(dialog.getVerein()->getVereinsNummerKomplett(), QStringLiteral("3"));
}

TEST_F(ClubDialogTest, ViewingIsReadOnlyAndCancellingAsksFirst)
{
    const qlonglong ost = club("Ost", "3", "3");
    std::unique_ptr<Verein> v(VereinController().findById(context.get(), ost));
    RecordingDialogs dialogs;
    {
        VereinBearbeitenDialog dialog(nullptr, ANSEHEN, context.get(), v.get(), 0);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Verein ansehen"));
        // In ANSEHEN mode every line edit is read-only, no save button exists by object name, and
        // closing asks no question.
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
            EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
        EXPECT_FALSE(dialog.findChild<QCheckBox *>(QStringLiteral("inaktiv"))->isEnabled());
        EXPECT_FALSE(button(&dialog, QStringLiteral("A&uswaehlen"))->isEnabled());
        EXPECT_EQ(dialog.findChildren<QPushButton *>(QStringLiteral("speichern")).size(), 0);
        dialog.show();
        click(&dialog, QStringLiteral("S&chliessen"));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialogs.messages.empty());
    }
    {
        VereinBearbeitenDialog dialog(nullptr, BEARBEITEN, context.get(), v.get(), 0);
        dialog.show();
        // The answers are used in order: No keeps the dialog open on the first cancel, and Yes
        // closes it on the second, so two questions are recorded.
        dialogs.answers = {QMessageBox::No, QMessageBox::Yes};
        click(&dialog, QStringLiteral("Abbre&chen"));
        EXPECT_TRUE(dialog.isVisible());
        click(&dialog, QStringLiteral("Abbre&chen"));
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Wirklich abbrechen?"));
        EXPECT_EQ(dialogs.messages[0].text,
                  QStringLiteral("Wollen Sie wirklich abbrechen?\n\nBitte beachten Sie, dass dadurch insbesondere alle im "
                                 "Reiter Funktionstraeger getaetigten Aenderungen  verloren gehen."));
        EXPECT_EQ(dialogs.messages[0].defaultButton, QMessageBox::No);
    }
    // A club the user may not write: read-only tabs; saving is offered and refused.
    std::unique_ptr<DatabaseContext> leser = userWithPermissions(QStringLiteral("kv_leser"), {}, {ost});
    std::unique_ptr<Verein> gelesen(VereinController().findById(leser.get(), ost));
    ASSERT_NE(gelesen, nullptr);
    VereinBearbeitenDialog dialog(nullptr, BEARBEITEN, leser.get(), gelesen.get(), 0);
    EXPECT_TRUE(dialog.findChild<QLineEdit *>(QStringLiteral("name"))->isReadOnly());
    EXPECT_FALSE(button(&dialog, QStringLiteral("Hi&nzufuegen"))->isEnabled());
    // Drops the messages left over from the cancel block, so the next check counts only the
    // refusal.
    dialogs.messages.clear();
    click(&dialog, QStringLiteral("Aenderungen &speichern"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Keine Berechtigung."));
}

TEST_F(ClubDialogTest, StaticOpenersReturnTheStoredCopyOrNull)
{
    const qlonglong ost = club("Ost", "3", "3");
    std::unique_ptr<Verein> v(VereinController().findById(context.get(), ost));
    RecordingDialogs dialogs;
    {
        ModalScript script({[this](QDialog *d) {
            type(d, "name", QStringLiteral("Ost-Neu"));
            click(d, QStringLiteral("Aenderungen &speichern"));
        }});
        // The returned club is a separate object the caller owns; the passed-in v keeps its old
        // name, so the edit is done on a copy.
        std::unique_ptr<Verein> gespeichert(VereinBearbeitenDialog::bearbeiteVerein(nullptr, context.get(), v.get()));
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_EQ(gespeichert->getName(), QStringLiteral("Ost-Neu"));
        EXPECT_EQ(v->getName(), QStringLiteral("Ost"));
    }
    {
        ModalScript script({[](QDialog *d) { d->reject(); }});
        // Rejecting the new-club dialog gives null.
        EXPECT_EQ(VereinBearbeitenDialog::legeVereinAn(nullptr, context.get()), nullptr);
    }
    {
        ModalScript script({[this](QDialog *d) {
            type(d, "vereinsNummerLokal", QStringLiteral("8"));
            type(d, "name", QStringLiteral("Neu"));
            click(d, QStringLiteral("Verein &speichern"));
        }});
        std::unique_ptr<Verein> neu(VereinBearbeitenDialog::legeVereinAn(nullptr, context.get()));
        ASSERT_NE(neu, nullptr);
        EXPECT_TRUE(neu->hasId());
        // Local "8" with no superior club gives the full number "8".
        EXPECT_EQ(neu->getVereinsNummerKomplett(), QStringLiteral("8"));
    }
}

TEST_F(ClubDialogTest, DeletionRefusesWhileAnythingRefersToTheClubThenDeletesItAllInOneGo)
{
    const qlonglong ost = club("Ost", "3", "3");
    const qlonglong klub = club("Klub", "1", "31", ost);
    const qlonglong andere = club("Andere", "9", "9");
    std::unique_ptr<Verein> v(VereinController().findById(context.get(), klub));
    // Each call uses a fresh recorder whose first answer goes to the confirmation question. m[0]
    // is that question and m[1] is the outcome.
    const auto loesche = [&](DatabaseContext *ctx, Verein *verein, std::deque<QMessageBox::StandardButton> antworten) {
        RecordingDialogs dialogs;
        dialogs.answers = std::move(antworten);
        VereinBearbeitenDialog::loescheVerein(nullptr, ctx, verein);
        return dialogs.messages;
    };

    // No: nothing more is shown or deleted.
    std::vector<MessageRequest> m = loesche(context.get(), v.get(), {QMessageBox::No});
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].title, QStringLiteral("Verein wirklich loeschen?"));
    EXPECT_EQ(m[0].text, QStringLiteral("Wollen Sie den Verein mit der Nummer 31 und dem Namen Klub wirklich loeschen? "
                                        "\n\nFalls Sie mit Ja antworten, wird er unwiderbringlich geloescht."));

    // A member the user cannot read still counts.
    const qlonglong mitglied = member(klub, "Anna", "Huber");
    std::unique_ptr<DatabaseContext> benutzer = userWithPermissions(QStringLiteral("kv_loescher"), {klub}, {}, {1603});
    m = loesche(benutzer.get(), v.get(), {QMessageBox::Yes});
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].title, QStringLiteral("Noch Mitglieder vorhanden."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE id = " + std::to_string(klub)), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE verein = " + std::to_string(klub)), 1);
    // The member is moved to another club, so each later case meets only the referrer it sets up.
    sql("UPDATE Mitglied SET verein = " + std::to_string(andere) + " WHERE id = " + std::to_string(mitglied));

    struct Refusal { std::string setup, undo; const char *titel; };
    const std::string k = std::to_string(klub);
    // Each case adds one row that still refers to Klub and removes it again afterwards, so the
    // cases do not affect one another.
    const Refusal refusals[] = {
        {"INSERT INTO Wettbewerb (name, berechtigterVerein) VALUES ('W', " + k + ")", "DELETE FROM Wettbewerb",
         "Noch Wettbewerbe vorhanden."},
        {"INSERT INTO Verein (name, dachverband) VALUES ('Unter', " + k + ")", "DELETE FROM Verein WHERE name = 'Unter'",
         "Noch untergeordnete Vereine vorhanden."},
        {"INSERT INTO VereinsWertung (verein, punkte) VALUES (" + k + ", 3)", "DELETE FROM VereinsWertung",
         "Noch Ergebnisse vorhanden."},
    };
    for (const Refusal &r : refusals) {
        sql(r.setup);
        m = loesche(benutzer.get(), v.get(), {QMessageBox::Yes});
        ASSERT_EQ(m.size(), 2u) << r.titel;
        EXPECT_EQ(m[1].title, QString::fromLatin1(r.titel));
        EXPECT_EQ(m[1].kind, MessageRequest::Critical);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE id = " + k), 1);
        sql(r.undo);
    }
    // m holds the messages of the last case, the VereinsWertung one.
    EXPECT_EQ(m[1].text, QStringLiteral("Dem Verein sind noch Wettbewerbsergebnisse zugeordnet.  Daher kann er nicht "
                                        "geloescht werden."));

    // A user who may not write the club: refused before anything is looked at or deleted.
    std::unique_ptr<DatabaseContext> leser = userWithPermissions(QStringLiteral("kv_nurlesen"), {}, {klub});
    m = loesche(leser.get(), v.get(), {QMessageBox::Yes});
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].title, QStringLiteral("Keine Berechtigung."));

    sql("INSERT INTO Funktionstraeger (funktion, mitglied, verein) VALUES ('Obmann', " + std::to_string(mitglied) + ", " +
        k + ")");
    m = loesche(benutzer.get(), v.get(), {QMessageBox::Yes});
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].kind, MessageRequest::Information);
    EXPECT_EQ(m[1].title, QStringLiteral("Verein erfolgreich geloescht."));
    EXPECT_EQ(m[1].text, QStringLiteral("Der Verein mit der Nummer 31 und dem Namen Klub wurde erfolgreich geloescht."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Verein WHERE id = " + k), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VereinsDatenBerechtigung WHERE verein = " + k), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Funktionstraeger WHERE verein = " + k), 0);
}
