// Every search form of the program through its base: a typed criterion reaches the search, the
// user's edit is announced, and the reset empties field and criterion alike.
#include "JudgingDbTest.h"

#include "BenutzerSuche.h"
#include "BilderListeJoinModel.h"
#include "BilderSucheWidget.h"
#include "DatabaseContext.h"
#include "DurchgangsListeJoinModel.h"
#include "DurchgangsSucheWidget.h"
#include "EventLogSearchWidget.h"
#include "GuiTestSupport.h"
#include "Jurierung.h"
#include "JurierungController.h"
#include "JurorSuchenWidget.h"
#include "Mitgliedersuche.h"
#include "QueryLogSearchWidget.h"
#include "SessionSearchWidget.h"
#include "Verein.h"
#include "VereinsSucheWidget.h"
#include "Wettbewerb.h"
#include "WettbewerbsSucheWidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Builds one data set from which every form finds at least one row with empty criteria. It holds
// an active club and its competition in the picture-acceptance state, with one section, one
// judging and a first round. It also holds a member with an entry and a picture, an external
// juror, and one EventLog and one QueryLog row for this session.
class SuchformularTest : public JudgingDbTest
{
protected:
    void SetUp() override
    {
        JudgingDbTest::SetUp();
        ctx = openRoot();
        const qlonglong verein = neuerVerein(QStringLiteral("Suchklub"));
        sql("UPDATE Verein SET inaktiv = FALSE WHERE id = " + n(verein));
        const qlonglong wettbewerbId =
            neuerWettbewerb(verein, QStringLiteral("Suchsalon"), QString::fromStdString(marke()), code::bilderannahme);
        const qlonglong jurierungId = neueJurierung(wettbewerbId);
        const qlonglong sparte = neueSparte(wettbewerbId, QStringLiteral("Farbe"));
        neuerDurchgang(jurierungId, sparte, code::nein, code::ersterDurchgang, code::angelegt);
        const qlonglong mitglied = neuesMitglied(verein, QStringLiteral("Eva"), QStringLiteral("Berg"), marke() + "-e");
        neuesBild(neueTeilnahme(mitglied, wettbewerbId), sparte, QStringLiteral("Abendrot"));
        neuerExternerJuror(wettbewerbId, QStringLiteral("Ida"), QStringLiteral("Hell"));
        // The log rows are written under this connection's session id.
        const std::string session = n(sessionId(ctx.get()));
        // The ids come back from insert so TearDown deletes exactly these rows; EventLog is at
        // index 0, QueryLog at index 1.
        logZeilen = {insert("INSERT INTO EventLog (session, execution_tist, category, location, level, text) VALUES ("
                            + session + ", NOW(), 1, 'Suchformular', 7, 'Suche')"),
                     insert("INSERT INTO QueryLog (session, execution_tist, location, query) VALUES (" + session
                            + ", NOW(), 'Suchformular', 'SELECT 1')")};
        wettbewerb = wettbewerbObjekt(ctx.get(), wettbewerbId);
        // findById hands back a raw pointer, and the fixture takes ownership of it here.
        jurierung.reset(JurierungController().findById(ctx.get(), jurierungId));
    }
    void TearDown() override
    {
        // at() throws if SetUp stopped before the log rows were inserted.
        sql("DELETE FROM EventLog WHERE id = " + n(logZeilen.at(0)));
        sql("DELETE FROM QueryLog WHERE id = " + n(logZeilen.at(1)));
        // The loaded objects are released before the context they were read through, and both
        // before the base TearDown.
        jurierung.reset();
        wettbewerb.reset();
        ctx.reset();
        JudgingDbTest::TearDown();
    }

    std::unique_ptr<DatabaseContext> ctx;
    std::unique_ptr<Wettbewerb> wettbewerb;
    std::unique_ptr<Jurierung> jurierung;
    std::vector<qlonglong> logZeilen;
};

// Counts the rows a form hands on (and deletes them, as a receiver does).
template <class Form, class Row>
void zaehle(Form *form, void (Form::*signal)(std::vector<Row *>), int &treffer)
{
    // With form as the context object, the connection ends when the form is destroyed. treffer is
    // captured by reference, so it must outlive the form.
    QObject::connect(form, signal, form, [&treffer](std::vector<Row *> zeilen) {
        treffer += int(zeilen.size());
        // The rows arrive as heap objects that belong to the receiver, so they are counted and
        // then freed.
        qDeleteAll(zeilen);
    });
}

// One row of the form table: a name for the trace, a factory, and the expected reset behaviour.
struct Suchformular
{
    const char *name;
    // The form, its found rows counted into treffer.
    std::function<std::unique_ptr<SearchForm>(DatabaseContext *, Wettbewerb *, Jurierung *, int &)> erzeuge;
    // Whether setzeSuchfelderZurueck is expected to emit searchFieldsEdited. Some forms do, others
    // don't.
    bool zuruecksetzenMeldet;
};

// Turns each concrete form into the common SearchForm owner, so all factory lambdas return the
// same type.
template <class Form>
std::unique_ptr<SearchForm> mit(Form *form)
{
    return std::unique_ptr<SearchForm>(form);
}

} // namespace

TEST_F(SuchformularTest, ACriterionFiltersTheEditIsAnnouncedAndTheResetEmptiesFieldAndCriterion)
{
    // clang-format off
    const Suchformular formulare[] = {
        {"VereinsSucheWidget", [](DatabaseContext *c, Wettbewerb *, Jurierung *, int &t) {
             auto *f = new VereinsSucheWidget(c); zaehle(f, &VereinsSucheWidget::sucheErfolgreich, t); return mit(f); }, true},
        {"Mitgliedersuche", [](DatabaseContext *c, Wettbewerb *, Jurierung *, int &t) {
             auto *f = new Mitgliedersuche(c, nullptr); zaehle(f, &Mitgliedersuche::sucheErfolgreich, t); return mit(f); }, true},
        {"BenutzerSucheWidget", [](DatabaseContext *c, Wettbewerb *, Jurierung *, int &t) {
             auto *f = new BenutzerSucheWidget(c); zaehle(f, &BenutzerSucheWidget::sucheErfolgreich, t); return mit(f); }, false},
        {"SessionSearchWidget", [](DatabaseContext *c, Wettbewerb *, Jurierung *, int &t) {
             auto *f = new SessionSearchWidget(nullptr, c); zaehle(f, &SessionSearchWidget::sucheErfolgreich, t); return mit(f); }, false},
        {"EventLogSearchWidget", [](DatabaseContext *c, Wettbewerb *, Jurierung *, int &t) {
             auto *f = new EventLogSearchWidget(nullptr, c); zaehle(f, &EventLogSearchWidget::sucheErfolgreich, t); return mit(f); }, false},
        {"QueryLogSearchWidget", [](DatabaseContext *c, Wettbewerb *, Jurierung *, int &t) {
             auto *f = new QueryLogSearchWidget(nullptr, c); zaehle(f, &QueryLogSearchWidget::sucheErfolgreich, t); return mit(f); }, false},
        {"WettbewerbsSucheWidget", [](DatabaseContext *c, Wettbewerb *, Jurierung *, int &t) {
             auto *f = new WettbewerbsSucheWidget(c); zaehle(f, &WettbewerbsSucheWidget::sucheErfolgreich, t); return mit(f); }, true},
        {"JurorSuchenWidget", [](DatabaseContext *c, Wettbewerb *, Jurierung *, int &t) {
             auto *f = new JurorSuchenWidget(c);
             // This form has two sucheErfolgreich overloads, one for members and one for external
             // jurors. qOverload picks each, and both add to the same count.
             zaehle(f, qOverload<std::vector<Mitglied *>>(&JurorSuchenWidget::sucheErfolgreich), t);
             zaehle(f, qOverload<std::vector<ExternerJuror *>>(&JurorSuchenWidget::sucheErfolgreich), t);
             return mit(f); }, true},
        {"DurchgangsSucheWidget", [](DatabaseContext *c, Wettbewerb *, Jurierung *j, int &t) {
             auto *f = new DurchgangsSucheWidget(c, j); zaehle(f, &DurchgangsSucheWidget::sucheErfolgreich, t); return mit(f); }, false},
        {"BilderSucheWidget", [](DatabaseContext *c, Wettbewerb *w, Jurierung *, int &t) {
             auto *f = new BilderSucheWidget(nullptr, c, w); zaehle(f, &BilderSucheWidget::sucheErfolgreich, t); return mit(f); }, false},
    };
    // clang-format on
    RecordingDialogs dialogs;
    for (const Suchformular &fall : formulare) {
        SCOPED_TRACE(fall.name);
        // Declared before form, so it still exists while the form's lambda connection can run.
        int treffer = 0;
        std::unique_ptr<SearchForm> form = fall.erzeuge(ctx.get(), wettbewerb.get(), jurierung.get(), treffer);
        // The spy is attached before any typing, so it sees every edit announcement.
        QSignalSpy bearbeitet(form.get(), &SearchForm::searchFieldsEdited);
        form->show();
        // The first search runs with untouched fields and must find the fixture's rows.
        form->suche();
        EXPECT_GT(treffer, 0);

        // The first field the user can type into.
        QLineEdit *feld = nullptr;
        // Takes the first editable line edit in findChildren order; read-only fields are skipped
        // because typing would not reach them.
        for (QLineEdit *edit : form->findChildren<QLineEdit *>())
            if (!feld && !edit->isReadOnly())
                feld = edit;
        ASSERT_NE(feld, nullptr);
        feld->setFocus();
        // "Zqx" matches none of the fixture's names, so the next search must find nothing.
        QTest::keyClicks(feld, QStringLiteral("Zqx"));
        EXPECT_GT(bearbeitet.count(), 0);
        saveScreenshot(form.get(), QStringLiteral("suchformular_") + QLatin1String(fall.name));
        treffer = 0;
        form->suche();
        EXPECT_EQ(treffer, 0);

        // Cleared so that only signals caused by the reset are counted.
        bearbeitet.clear();
        form->setzeSuchfelderZurueck();
        EXPECT_TRUE(feld->text().isEmpty());
        // Compared as a bool: forms marked true must announce the reset, and the others must stay
        // silent.
        EXPECT_EQ(bearbeitet.count() > 0, fall.zuruecksetzenMeldet);
        form->suche();
        EXPECT_GT(treffer, 0);
    }
    // RecordingDialogs captured every message box; none may have been raised by any form.
    EXPECT_TRUE(dialogs.messages.empty());
}
