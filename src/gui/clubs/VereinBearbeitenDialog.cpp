/*
 * Edits one club on a private copy: in NEU a fresh club with the state code "AT" of code type
 * "Staat" (when that code exists) and the inactive flag off, otherwise a clone of the caller's
 * club. The club form and the office-holder tab are built once over that copy and only write into
 * it and into the tab's list. Saving submits the form, recomputes the full number, checks the
 * input, stores the club, its office holders and, when the stored full number changed, the member
 * numbers in one transaction, then emits a signal and accepts. The static helpers run the dialog
 * modally and hand back a clone of the copy; loescheVerein checks write permission and every
 * remaining reference before it deletes.
 */
#include "VereinBearbeitenDialog.h"

#include "AttributeSnapshot.h"
#include "BerechtigungsPruefer.h"
#include "CodeManager.h"
#include "CodeValue.h"
#include "ControllerSupport.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Funktionstraeger.h"
#include "FunktionstraegerController.h"
#include "FunktionstraegerJoinController.h"
#include "FunktionstraegerJoinModel.h"
#include "FunktionstraegerListe.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliedController.h"
#include "MitgliedsPruefer.h"
#include "MitgliedsnummernManager.h"
#include "Owned.h"
#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerKombinationsWertungController.h"
#include "TeilnehmerWertung.h"
#include "TeilnehmerWertungController.h"
#include "TransactionGuard.h"
#include "Verein.h"
#include "VereinBearbeitenWidget.h"
#include "VereinController.h"
#include "VereinFunktionstraegerWidget.h"
#include "VereinsDatenBerechtigung.h"
#include "VereinsDatenBerechtigungController.h"
#include "VereinsKombinationsWertung.h"
#include "VereinsKombinationsWertungController.h"
#include "VereinsNummernManager.h"
#include "VereinsWertung.h"
#include "VereinsWertungController.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using controllers::Owned;
using controllers::own;
using controllers::raw;

namespace {

// The origin name passed with every log entry and error log written by this file.
const QString kOrt = QStringLiteral("VereinBearbeitenDialog");

// Whether any row of the controller's table has the given value in the column: exact, unfiltered,
// reading ids only.
template <class Controller>
bool gibtEs(DatabaseContext *context, const char *spalte, qlonglong id)
{
    // Used only by loescheVerein to refuse a deletion while some row still refers to the club; the
    // owned result is dropped right after the emptiness test.
    return !own(Controller().find(context, {{QString::fromLatin1(spalte), QVariant(id)}}, true, {QStringLiteral("id")},
                                  true, false))
                .empty();
}

// A text attribute, or the empty text when it is null.
QString text(const Verein *verein, int row)
{
    // Used for the number, name and email, so the checks can test isEmpty without a separate
    // has-test.
    return verein->attributeValue(row).toString();
}

} // namespace

// zeile is never read here except when it is passed back unchanged with vereinWurdeBearbeitet, so
// the receiver can replace its own row.
VereinBearbeitenDialog::VereinBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                               Verein *vorlage, int zeile)
    : QDialog(parent)
    , context(context)
    , zeile(zeile)
    , modus(modus)
{
    // In NEU the template is not read at all, so vorlage may be null.
    if (modus == NEU) {
        verein = std::make_unique<Verein>();
        // The unique_ptr owns the looked-up code value; when no such code exists the state simply
        // stays unset.
        std::unique_ptr<CodeValue> at(context->getCodeManager()->getCodeValue(QStringLiteral("Staat"), QStringLiteral("AT")));
        if (at)
            verein->setStaat(at->getId());
        verein->setInaktiv(false);
    } else {
        // Working on a clone means no edit reaches the caller's club before it is stored;
        // cancelling leaves the caller's object exactly as it was.
        verein.reset(vorlage->clone());
    }
    setModal(true);
    auto *layout = new QVBoxLayout();
    // The tabs must be built after verein exists, because both widgets bind to the copy and its
    // signals are connected while they are built.
    tabs = erzeugeTabWidget(modus);
    layout->addWidget(tabs);

    auto *buttons = new QHBoxLayout();
    // View mode gets no save button, only a close button.
    if (modus != ANSEHEN) {
        auto *speichern = new QPushButton(modus == NEU ? tr("Verein &speichern") : tr("Aenderungen &speichern"));
        speichern->setObjectName(QStringLiteral("speichern"));
        connect(speichern, &QPushButton::clicked, this, &VereinBearbeitenDialog::writeVereinToDatabaseAndClose);
        buttons->addWidget(speichern);
    }
    auto *schliessen = new QPushButton(modus == ANSEHEN ? tr("S&chliessen") : tr("Abbre&chen"));
    schliessen->setObjectName(QStringLiteral("schliessen"));
    connect(schliessen, &QPushButton::clicked, this, &VereinBearbeitenDialog::schliessenOhneSpeichern);
    buttons->addWidget(schliessen);
    setWindowTitle(modus == NEU ? tr("Verein anlegen") : modus == ANSEHEN ? tr("Verein ansehen") : tr("Verein bearbeiten"));
    layout->addLayout(buttons);
    setLayout(layout);
    // vereinsWidget is only assigned inside erzeugeTabWidget, so this call must come after the
    // tabs are built.
    vereinsWidget->setzeFokus();
    // Numbers set while the tabs were built do not count.
    vereinsNummerKomplettGesetzt = false;
    resize(1000, 500);
}

// The QDialog base destructor, which deletes child widgets, runs only after the unique_ptr member
// has already destroyed the copy. Deleting tabs here, in the body, removes the bound forms while
// the club still exists.
VereinBearbeitenDialog::~VereinBearbeitenDialog()
{
    // The forms let go of the working copy before it goes.
    delete tabs;
}

Verein *VereinBearbeitenDialog::getVerein() const
{
    return verein.get();
}

VereinBearbeitenWidget *VereinBearbeitenDialog::getVereinBearbeitenWidget() const
{
    return vereinsWidget;
}

VereinFunktionstraegerWidget *VereinBearbeitenDialog::getVereinFunktionstraegerWidget() const
{
    return funktionstraegerWidget;
}

// With a permission checker there is one result per club passed in; anything but exactly one true
// result means read-only. Without a checker the club is writable only when permission checks do
// not apply. Either way, view mode is never editable.
QTabWidget *VereinBearbeitenDialog::erzeugeTabWidget(DialogModus modus)
{
    bool darfSchreiben = false;
    if (BerechtigungsPruefer *pruefer = context->getBerechtigungsPruefer()) {
        const std::vector<bool> erlaubt = pruefer->checkWritePermissions(std::vector<Verein *>{verein.get()});
        darfSchreiben = erlaubt.size() == 1 && erlaubt[0];
    } else {
        darfSchreiben = !context->permissionChecksApply();
    }
    const bool editierbar = darfSchreiben && modus != ANSEHEN;
    auto *tabWidget = new QTabWidget(this);
    vereinsWidget = new VereinBearbeitenWidget(verein.get(), context, editierbar);
    tabWidget->addTab(vereinsWidget, tr("&Vereinsdaten"));
    // A change of the own number or of the superior club makes the form recompute the full number;
    // a change of the full number itself only sets the dialog's flag.
    connect(verein.get(), &Verein::vereinsNummerLokalChanged, vereinsWidget,
            &VereinBearbeitenWidget::aktualisiereVereinsNummerKomplett);
    connect(verein.get(), &Verein::vereinsNummerKomplettChanged, this,
            &VereinBearbeitenDialog::vereinsNummerKomplettHasChanged);
    connect(verein.get(), &Verein::dachverbandChanged, vereinsWidget,
            &VereinBearbeitenWidget::aktualisiereVereinsNummerKomplett);
    funktionstraegerWidget = new VereinFunktionstraegerWidget(context, verein.get(), editierbar);
    tabWidget->addTab(funktionstraegerWidget, tr("&Funktionstraeger"));
    return tabWidget;
}

// Only sets the flag; the constructor resets it afterwards, so numbers computed while the tabs
// were built are not counted.
void VereinBearbeitenDialog::vereinsNummerKomplettHasChanged(Verein *)
{
    vereinsNummerKomplettGesetzt = true;
}

void VereinBearbeitenDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), kOrt, 7, text);
}

// Returns ok unchanged. On failure it logs the short text under "Fehlermeldung" and shows the
// message box, so each check in pruefeEingaben is a single test followed by a return.
bool VereinBearbeitenDialog::regel(bool ok, const QString &kurzText, const QString &titel, const QString &text)
{
    if (ok)
        return true;
    context->log(QStringLiteral("Fehlermeldung"), kOrt, 7, kurzText);
    DialogSeam::critical(this, titel, text);
    return false;
}

// View mode closes at once. Otherwise any answer but Yes keeps the dialog open with all edits
// kept.
void VereinBearbeitenDialog::schliessenOhneSpeichern()
{
    log(QStringLiteral("Aufruf von Schliessen ohne Speichern"));
    if (modus == ANSEHEN) {
        reject();
        return;
    }
    if (DialogSeam::question(this, tr("Wirklich abbrechen?"),
                             tr("Wollen Sie wirklich abbrechen?\n\nBitte beachten Sie, dass dadurch insbesondere "
                                "alle im Reiter Funktionstraeger getaetigten Aenderungen  verloren gehen."))
        == QMessageBox::Yes)
        reject();
}

// The checks run in a fixed order: number present, number length, number unused, name present,
// email form. The first failure shows its message and ends the check.
bool VereinBearbeitenDialog::pruefeEingaben()
{
    const QString nummer = text(verein.get(), Verein::Row::vereinsNummerKomplett);
    if (!regel(!nummer.isEmpty(), QStringLiteral("Vereinsnummer nicht angegeben"), tr("Vereinsnummer nicht angegeben"),
               tr("Bitte fuellen Sie das Feld Eigene Vereinsnummer aus.  Das Feld Gesamte Vereinsnummer wird dann "
                  "automatisch berechnet.")))
        return false;
    if (!regel(nummer.size() <= VereinsNummernManager::maximaleNummernLaenge(), QStringLiteral("Vereinsnummer zu lang"),
               VereinsNummernManager::getVereinsnummerZuLangFehlertitel(), MitgliedsPruefer::getNummerZuLangFehlertext()))
        return false;

    // Exact and unfiltered: a club the user may not read still holds its number.
    bool vergeben = false;
    // The query already filters by number. The loop checks the value once more and skips the club
    // itself by id, so an edited club that keeps its number is no conflict. A new club without an
    // id conflicts with any match.
    for (const auto &anderer :
         own(VereinController().findExact(context, {{QStringLiteral("vereinsNummerKomplett"), QVariant(nummer)}})))
        if (anderer->hasVereinsNummerKomplett() && anderer->getVereinsNummerKomplett() == nummer &&
            (!verein->hasId() || anderer->getId() != verein->getId()))
            vergeben = true;
    if (!regel(!vergeben, QStringLiteral("Vereinsnummer schon vergeben"), tr("Vereinsnummer schon vergeben"),
               tr("Es gibt schon einen Verein mit dieser Vereinsnummer.  Bitte waehlen Sie eine andere.")))
        return false;

    if (!regel(verein->hasName() && !verein->getName().isEmpty(), QStringLiteral("Vereinsname nicht angegeben"),
               tr("Vereinsname nicht angegeben"), tr("Bitte geben Sie einen Namen fuer den Verein an.")))
        return false;

    QString email = text(verein.get(), Verein::Row::email);
    int position = 0;
    // The anchored ".+@.+" needs at least one character before and after an @: "a@b" passes, while
    // "@b" and "ab" fail. An empty email skips the test entirely.
    QRegularExpressionValidator validator(QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(".+@.+"))));
    return regel(email.isEmpty() || validator.validate(email, position) == QValidator::Acceptable,
                 QStringLiteral("Mailadresse nicht korrekt angegeben"), tr("Mailadresse nicht korrekt angegeben."),
                 tr("Die Mailadresse muss ein @-Zeichen enthalten."));
}

// Submitting comes first, so the copy holds the typed values before its number is computed and
// checked. If anything inside the guarded block throws, accept is never reached and the dialog
// stays open.
void VereinBearbeitenDialog::writeVereinToDatabaseAndClose()
{
    vereinsWidget->submit();
    log(QStringLiteral("Aufruf von Schliessen und Speichern"));
    runGuarded(this, [this] {
        // The full number from the superior club as it is stored now; while that cannot be
        // computed nothing is written.
        verein->setVereinsNummerKomplett(VereinsNummernManager::berechneVereinsNummerKomplett(context, verein.get()));
        if (!pruefeEingaben())
            return;
        // hasId decides which signal is sent. speichere restores the id when saving fails, so a
        // retry still takes the right branch.
        const bool schonInDB = verein->hasId();
        log(QStringLiteral("==> Pruefung erfolgreich, schonInDB = ") + (schonInDB ? QLatin1Char('1') : QLatin1Char('0')));
        speichere(schonInDB);
        if (schonInDB)
            emit vereinWurdeBearbeitet(verein.get(), zeile);
        else
            emit neuerVereinHinzugefuegt(verein.get());
        accept();
    });
}

// A new club never renumbers. A stored club renumbers when its full number differs from the stored
// value read before saving, or when no stored row is found.
void VereinBearbeitenDialog::speichere(bool schonInDB)
{
    // The numbers below the club follow only when its stored full number changes.
    bool neuNummerieren = false;
    if (schonInDB) {
        std::unique_ptr<Verein> gespeichert(VereinController().findById(context, verein->getId(), true));
        neuNummerieren = !gespeichert || gespeichert->attributeValue(Verein::Row::vereinsNummerKomplett) !=
                                             verein->attributeValue(Verein::Row::vereinsNummerKomplett);
    }
    // Save sets the id and the timestamps. Keeping them lets the catch block return the copy to
    // its state before the attempt.
    AttributeSnapshot vorher;
    vorher.keep(verein.get(), {Verein::Row::id, Verein::Row::create_tist, Verein::Row::mut_tist});
    // The new office-holder ids are collected during the transaction but written into the list
    // rows only after commit, so a rollback never leaves a row carrying the id of a discarded
    // insert.
    std::vector<std::pair<FunktionstraegerJoinModel *, qlonglong>> neueIds;
    try {
        TransactionGuard transaktion(context);
        // The club is saved first, so a new club has its id before its office holders are given
        // it.
        VereinController().save(context, verein.get());
        speichereFunktionstraeger(neueIds);
        if (neuNummerieren)
            MitgliedsnummernManager::aktualisiereVereinsMitglieder(context, verein.get());
        transaktion.commit();
    } catch (...) {
        // Rolled back: the copy is again what it was before, so a second attempt inserts anew.
        vorher.restore();
        throw;
    }
    // From here on each new list row counts as stored. It carries its new id and the club's id, so
    // a later save takes it as existing.
    for (const auto &[zeile, id] : neueIds) {
        zeile->setFunktionstraegerId(id);
        zeile->setFunktionstraegerVerein(verein->getId());
    }
}

// Each list row is turned into a Funktionstraeger before it is written. Rows without a club get
// the club's id, which is valid because speichere has already saved the club. Only rows that had
// no id before the save are reported in neueIds.
void VereinBearbeitenDialog::speichereFunktionstraeger(
    std::vector<std::pair<FunktionstraegerJoinModel *, qlonglong>> &neueIds)
{
    FunktionstraegerListe *liste = funktionstraegerWidget->getFunktionstraegerListe();
    FunktionstraegerController controller;
    const auto schreibe = [&](FunktionstraegerJoinModel *zeile) {
        std::unique_ptr<Funktionstraeger> f(FunktionstraegerJoinController::extractFunktionstraeger(zeile));
        if (!f->hasVerein())
            f->setVerein(verein->getId());
        const bool neu = !f->hasId();
        controller.save(context, f.get());
        if (neu)
            neueIds.emplace_back(zeile, f->getId());
    };
    for (FunktionstraegerJoinModel *zeile : liste->getNeueFunktionstraeger())
        schreibe(zeile);
    for (const auto &[id, zeile] : liste->getGeaenderteFunktionstraeger())
        schreibe(zeile);
    // Removed rows are deleted in the same transaction as the other writes.
    for (const auto &[id, zeile] : liste->getGeloeschteFunktionstraeger()) {
        std::unique_ptr<Funktionstraeger> f(FunktionstraegerJoinController::extractFunktionstraeger(zeile));
        controller.remove(context, f.get());
    }
}

// The dialog lives on the stack and its copy dies with it, so the caller receives and owns a fresh
// clone.
Verein *VereinBearbeitenDialog::legeVereinAn(QWidget *parent, DatabaseContext *context)
{
    VereinBearbeitenDialog dialog(parent, NEU, context, nullptr, 0);
    return dialog.exec() == QDialog::Accepted ? dialog.getVerein()->clone() : nullptr;
}

Verein *VereinBearbeitenDialog::bearbeiteVerein(QWidget *parent, DatabaseContext *context, Verein *verein)
{
    // Row 0, because the row signal has no receiver in these static helpers.
    VereinBearbeitenDialog dialog(parent, BEARBEITEN, context, verein, 0);
    return dialog.exec() == QDialog::Accepted ? dialog.getVerein()->clone() : nullptr;
}

void VereinBearbeitenDialog::seheVereinAn(QWidget *parent, DatabaseContext *context, Verein *verein)
{
    VereinBearbeitenDialog dialog(parent, ANSEHEN, context, verein, 0);
    dialog.exec();
}

// Name and number are read before the question and reused in the question and the success message.
bool VereinBearbeitenDialog::loescheVerein(QWidget *parent, DatabaseContext *context, Verein *verein)
{
    context->log(QStringLiteral("Dialog"), kOrt, 7, QStringLiteral("Aufruf von Loesche Verein"));
    const QString name = text(verein, Verein::Row::name);
    const QString nummer = text(verein, Verein::Row::vereinsNummerKomplett);
    if (DialogSeam::question(parent, QObject::tr("Verein wirklich loeschen?"),
                             QObject::tr("Wollen Sie den Verein mit der Nummer %1 und dem Namen %2 wirklich loeschen? "
                                         "\n\nFalls Sie mit Ja antworten, wird er unwiderbringlich geloescht.")
                                 .arg(nummer, name))
        != QMessageBox::Yes)
        return false;
    bool geloescht = false;
    const auto verweigert = [&](const QString &titel, const QString &meldung) {
        DialogSeam::critical(parent, titel, meldung);
    };
    // A club without an id is never stored, so nothing happens and the result stays false.
    runGuarded(nullptr, [&] {
        if (!verein->hasId())
            return;
        const qlonglong id = verein->getId();
        // The write check first: the club as the caller holds it and as it is stored.
        std::unique_ptr<Verein> gespeichert(VereinController().findById(context, id, true));
        if (!controllers::mayWrite(context, verein) || (gespeichert && !controllers::mayWrite(context, gespeichert.get())))
            throw NoSuchPrivilegeException(QObject::tr("Keine Berechtigung."),
                                           QObject::tr("Sie haben keine Berechtigung, dieses Objekt vom Typ %1 auf die "
                                                       "Datenbank zu schreiben.  Bitte pruefen Sie Ihre Berechtigungen.")
                                               .arg(QStringLiteral("Verein")));
        // What still refers to the club, whether the user may read it or not.
        if (gibtEs<MitgliedController>(context, "verein", id)) {
            // Each refusal shows its reason and returns with geloescht still false. The checks
            // come in order: members, competitions (as owner or entitled club), sub-clubs, then
            // results of the four kinds.
            verweigert(QObject::tr("Noch Mitglieder vorhanden."),
                       QObject::tr("Dem Verein sind noch Mitglieder zugeordnet.  Daher kann er nicht geloescht "
                                   "werden.\n\nBitte ordnen Sie die Mitglieder zunaechst einem anderen Verein zu."));
            return;
        }
        if (gibtEs<WettbewerbController>(context, "verein", id) ||
            gibtEs<WettbewerbController>(context, "berechtigterVerein", id)) {
            verweigert(QObject::tr("Noch Wettbewerbe vorhanden."),
                       QObject::tr("Dem Verein sind noch Wettbewerbe zugeordnet.  Daher kann er nicht geloescht "
                                   "werden.\n\nBitte ordnen Sie die Wettbewerbe zunaechst einem anderen Verein zu."));
            return;
        }
        if (gibtEs<VereinController>(context, "dachverband", id)) {
            verweigert(QObject::tr("Noch untergeordnete Vereine vorhanden."),
                       QObject::tr("Der Verein ist anderen Vereinen noch als uebergeordneter Verein zugeordnet. Er "
                                   "kann daher nicht geloescht werden.\n\nBitte ordnen Sie den entsprechenden Vereinen "
                                   "zunaechst einen anderen Verein als uebergeordneten Verein zu."));
            return;
        }
        if (gibtEs<TeilnehmerWertungController>(context, "verein", id) ||
            gibtEs<TeilnehmerKombinationsWertungController>(context, "verein", id) ||
            gibtEs<VereinsWertungController>(context, "verein", id) ||
            gibtEs<VereinsKombinationsWertungController>(context, "verein", id)) {
            verweigert(QObject::tr("Noch Ergebnisse vorhanden."),
                       QObject::tr("Dem Verein sind noch Wettbewerbsergebnisse zugeordnet.  Daher kann er nicht "
                                   "geloescht werden."));
            return;
        }
        {
            // Data permissions and office holders refer to the club by its id, so they are removed
            // before the club. All three removals commit together.
            TransactionGuard transaktion(context);
            const Owned<VereinsDatenBerechtigung> berechtigungen = own(
                VereinsDatenBerechtigungController().findExact(context, {{QStringLiteral("verein"), QVariant(id)}}));
            const Owned<Funktionstraeger> funktionstraeger =
                own(FunktionstraegerController().findExact(context, {{QStringLiteral("verein"), QVariant(id)}}));
            VereinsDatenBerechtigungController().removeAll(context, raw(berechtigungen));
            FunktionstraegerController().removeAll(context, raw(funktionstraeger));
            // The stored row is preferred when it exists, and the caller's object is used only
            // otherwise.
            VereinController().remove(context, gespeichert ? gespeichert.get() : verein);
            transaktion.commit();
        }
        geloescht = true;
        DialogSeam::information(parent, QObject::tr("Verein erfolgreich geloescht."),
                                QObject::tr("Der Verein mit der Nummer %1 und dem Namen %2 wurde erfolgreich geloescht.")
                                    .arg(nummer, name));
    });
    // True only after the commit and the success message; cancelling, refusing or a throw all
    // leave it false.
    return geloescht;
}
