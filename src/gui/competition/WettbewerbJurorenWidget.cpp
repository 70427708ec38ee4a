/*
 * Lists the jury assignments (JuriertBei rows) of the competition held in the cache. The user can
 * add members or external jurors, switch between all categories and chosen ones, assign categories
 * and keyboards, and view, edit or remove a juror. After most changes the list is reloaded through
 * WertungsHelper::ladeJuroren and a row is selected again. aktualisiereButtons derives the button
 * states from the selection and from jurorenAenderbar, which allows changes only while the
 * competition is in BILDERANNAHME or ANNAHMESCHLUSS_VERSTRICHEN. Each button action does its work
 * inside runGuarded.
 */
#include "WettbewerbJurorenWidget.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "EinzelWertung.h"
#include "EinzelWertungController.h"
#include "ExternerJuror.h"
#include "GuardedCall.h"
#include "JuriertBei.h"
#include "ExternerJurorController.h"
#include "JuriertBeiBearbeitenDialog.h"
#include "JurorBearbeitenDialog.h"
#include "JurorHinzufuegenDialog.h"
#include "MitgliedBearbeitenDialog.h"
#include "MitgliedController.h"
#include "JuriertBeiController.h"
#include "JuriertBeiExternJoinController.h"
#include "JuriertBeiListe.h"
#include "JuriertBeiMitgliedJoinController.h"
#include "JuriertBeiPersonJoinModel.h"
#include "JuriertBeiPersonJoinSearchModel.h"
#include "Mitglied.h"
#include "Owned.h"
#include "Person.h"
#include "Sparte.h"
#include "SparteController.h"
#include "SpartenJurierung.h"
#include "SpartenJurierungController.h"
#include "TastaturZuordnungsDialog.h"
#include "Transaktion.h"
#include "WertungsHelper.h"
#include "Wettbewerb.h"
#include "WettbewerbsCache.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <iostream>
#include <memory>

using controllers::own;
using controllers::raw;

namespace {

// The location name used in every log entry of this file.
const QString kOrt = QStringLiteral("WettbewerbJurorenWidget");

} // namespace

// The competition is taken from the cache once and kept. Row 0 is selected before selectionChanged
// is connected, so the button states are set by the explicit call below.
WettbewerbJurorenWidget::WettbewerbJurorenWidget(DatabaseContext *context, WettbewerbsCache *cache,
                                                 KeyboardManager *keyboardManager, bool editierbar)
    : context(context)
    , liste(new JuriertBeiListe(context, cache))
    , cache(cache)
    , wettbewerb(cache->getWettbewerb())
    , keyboardManager(keyboardManager)
{
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(liste);
    layout->addWidget(erzeugeButtonLeiste(editierbar));
    aktualisiereJurorenListe();
    if (liste->getRowCount() > 0)
        liste->selectRow(0);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WettbewerbJurorenWidget::selectionChanged);
    connect(liste, &JuriertBeiListe::doubleClicked, this, &WettbewerbJurorenWidget::doubleClick);
    aktualisiereButtons();
    context->log(QStringLiteral("Wettbewerb"), kOrt, 3, QStringLiteral("Finished creating WettbewerbJurorenWidget"));
}

JuriertBeiListe *WettbewerbJurorenWidget::getListe() const
{
    return liste;
}

// Logs in the Dialog category at level 7, once for each user action.
void WettbewerbJurorenWidget::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), kOrt, 7, text);
}

// Only the view button is created in every case. The editing buttons are created and connected
// only when editierbar, and aktualisiereButtons checks each of them before use.
QWidget *WettbewerbJurorenWidget::erzeugeButtonLeiste(bool editierbar)
{
    auto *leiste = new QWidget();
    auto *layout = new QVBoxLayout(leiste);
    if (editierbar) {
        externenAnlegenButton = new QPushButton(tr("Externen Juror \n a&nlegen \n und hinzufuegen"));
        hinzufuegenButton =
            new QPushButton(tr("&Vorhandenen \n externen Juror \n bzw. vorhandenes \n Mitglied hinzufuegen"));
        alleSpartenButton = new QPushButton(tr("Alle Sparten?"));
        spartenButton = new QPushButton(tr("Sparten &zuordnen"));
        tastaturButton = new QPushButton(tr("Tastatur z&uordnen"));
        bearbeitenButton = new QPushButton(tr("&Bearbeiten"));
        entfernenButton = new QPushButton(tr("&Entfernen"));
        layout->addWidget(externenAnlegenButton, 0, Qt::AlignTop);
        layout->addWidget(hinzufuegenButton);
        layout->addWidget(alleSpartenButton);
        layout->addWidget(spartenButton);
        layout->addWidget(tastaturButton);
        layout->addStretch(1);
        layout->addWidget(bearbeitenButton);
        layout->addWidget(entfernenButton);
        connect(externenAnlegenButton, &QPushButton::clicked, this,
                &WettbewerbJurorenWidget::oeffneNeuenExternenJurorDialog);
        connect(hinzufuegenButton, &QPushButton::clicked, this, &WettbewerbJurorenWidget::oeffneJurorHinzufuegenDialog);
        connect(bearbeitenButton, &QPushButton::clicked, this, &WettbewerbJurorenWidget::oeffneBearbeitenDialog);
        connect(alleSpartenButton, &QPushButton::clicked, this, &WettbewerbJurorenWidget::toggleAlleSparten);
        connect(spartenButton, &QPushButton::clicked, this, &WettbewerbJurorenWidget::oeffneSpartenZuordnenDialog);
        connect(tastaturButton, &QPushButton::clicked, this, &WettbewerbJurorenWidget::ordneTastaturZu);
        connect(entfernenButton, &QPushButton::clicked, this, &WettbewerbJurorenWidget::entferneJuror);
    }
    ansehenButton = new QPushButton(tr("&Ansehen"));
    connect(ansehenButton, &QPushButton::clicked, this, &WettbewerbJurorenWidget::oeffneAnsehenDialog);
    layout->addWidget(ansehenButton);
    layout->addStretch(0);
    return leiste;
}

// No status means no changes. Example: a competition still in ANGELEGT, or already in
// WERTUNG_LAEUFT, gives false, which disables adding, editing and removing jurors.
bool WettbewerbJurorenWidget::jurorenAenderbar()
{
    if (!wettbewerb->hasStatus())
        return false;
    CodeManager *codes = context->getCodeManager();
    const QString typ = QStringLiteral("WettbewerbsStatus");
    return codes->isCodeValue(wettbewerb->getStatus(), typ, QStringLiteral("BILDERANNAHME")) ||
           codes->isCodeValue(wettbewerb->getStatus(), typ, QStringLiteral("ANNAHMESCHLUSS_VERSTRICHEN"));
}

void WettbewerbJurorenWidget::aktualisiereButtons()
{
    const bool eine = liste->isOneRowSelected();
    const bool offen = jurorenAenderbar();
    JuriertBeiPersonJoinModel *zeile = liste->getMarkierteListenzeile();
    // alle is true only for a selected row whose all-categories flag is present and true; a
    // missing flag counts as false.
    const bool alle = zeile && zeile->hasJuriertBeiAlleSparten() && zeile->getJuriertBeiAlleSparten();
    for (QPushButton *hinzu : {externenAnlegenButton, hinzufuegenButton})
        if (hinzu)
            hinzu->setEnabled(offen);
    if (bearbeitenButton)
        bearbeitenButton->setEnabled(eine && offen);
    ansehenButton->setEnabled(eine);
    // The category button does not depend on the status: outside the open statuses it opens the
    // dialog for viewing, as its text below says.
    if (spartenButton)
        spartenButton->setEnabled(eine && !alle);
    if (alleSpartenButton)
        alleSpartenButton->setEnabled(eine && offen);
    // Keyboard assignment stays possible in every status.
    if (tastaturButton)
        tastaturButton->setEnabled(eine);
    if (entfernenButton)
        entfernenButton->setEnabled(eine && offen);
    if (alleSpartenButton && spartenButton) {
        // With no row the button gets a neutral text and is disabled, overriding the state set
        // above; otherwise its text offers the opposite of the current flag.
        if (!zeile) {
            alleSpartenButton->setText(tr("Alle Sparten?"));
            alleSpartenButton->setEnabled(false);
        } else if (alle) {
            alleSpartenButton->setText(tr("Spartenzuordnung \n ermoeg&lichen"));
        } else {
            alleSpartenButton->setText(tr("Automatisch a&llen \n Sparten zuordnen"));
        }
        spartenButton->setText(offen ? tr("Sparten &zuordnen") : tr("Sparten&zuordnung \n ansehen"));
    }
}

void WettbewerbJurorenWidget::aktualisiereJurorenListe()
{
    // Replaces the whole list, so callers restore the selection themselves.
    liste->setzeJuriertBeiListe(WertungsHelper::ladeJuroren(context, wettbewerb, nullptr));
}

void WettbewerbJurorenWidget::aktualisiereSpartenString(JuriertBei *juriertBei, bool speichern)
{
    // With all categories the text is Alle. Otherwise it joins the abbreviations of the assigned
    // categories with a comma, e.g. A and B give "A, B". The name is used where the abbreviation
    // is missing or empty, and the text is empty when nothing is assigned.
    if (juriertBei->hasAlleSparten() && juriertBei->getAlleSparten()) {
        juriertBei->setSpartenString(tr("Alle"));
    } else {
        QStringList teile;
        const auto zuordnungen = own(SpartenJurierungController().findByJuriertBei(context, juriertBei));
        for (const auto &zuordnung : zuordnungen) {
            if (!zuordnung->hasSparte())
                continue;
            std::unique_ptr<Sparte> sparte(SparteController().findById(context, zuordnung->getSparte()));
            // A category that no longer exists contributes nothing.
            if (!sparte)
                continue;
            if (sparte->hasAbkuerzung() && !sparte->getAbkuerzung().isEmpty())
                teile << sparte->getAbkuerzung();
            else
                teile << (sparte->hasName() ? sparte->getName() : QString());
        }
        juriertBei->setSpartenString(teile.join(QStringLiteral(", ")));
    }
    // Saving is left to the caller when the caller stores the row itself right after.
    if (speichern)
        JuriertBeiController().save(context, juriertBei);
}

// Builds a new row for the competition with all categories and the given person, set through the
// member pointer. It is stored only when a search on the same competition and person finds
// nothing; otherwise an error box is shown and nothing is stored. The row is deleted on return
// either way.
template <class JoinController>
void WettbewerbJurorenWidget::legeJuriertBeiFuerPersonAn(const QString &art, void (JuriertBei::*setzePerson)(qlonglong),
                                                         void (JuriertBeiPersonJoinSearchModel::*suchePerson)(qlonglong),
                                                         qlonglong person, const QString &titel, const QString &text)
{
    runGuarded(this, [&] {
        auto juriertBei = std::make_unique<JuriertBei>();
        juriertBei->setWettbewerb(wettbewerb->getId());
        juriertBei->setAlleSparten(true);
        std::unique_ptr<CodeValue> code(context->getCodeManager()->getCodeValue(QStringLiteral("JuriertBeiArt"), art));
        // An art code that is not found leaves the art unset.
        if (code)
            juriertBei->setArt(code->getId());
        (juriertBei.get()->*setzePerson)(person);
        // alleSparten was just set, so this yields Alle without a query.
        aktualisiereSpartenString(juriertBei.get(), false);
        JuriertBeiPersonJoinSearchModel suche;
        suche.setJuriertBeiWettbewerb(wettbewerb->getId());
        (suche.*suchePerson)(person);
        if (own(JoinController().search(context, &suche)).empty()) {
            JuriertBeiController().save(context, juriertBei.get());
            return;
        }
        DialogSeam::critical(this, titel, text);
    });
}

// Picks the member join controller and texts; a missing first or last name appears as empty.
void WettbewerbJurorenWidget::legeJuriertBeiAn(Mitglied *mitglied)
{
    legeJuriertBeiFuerPersonAn<JuriertBeiMitgliedJoinController>(
        QStringLiteral("MITGLIED"), &JuriertBei::setMitglied, &JuriertBeiPersonJoinSearchModel::setJuriertBeiMitglied,
        mitglied->getId(), tr("Mitglied schon zugeordnet"),
        tr("Das Mitglied %1 %2 ist dem Wettbewerb bereits als Juror zugeordnet.  Bitte waehlen "
           "Sie eine andere Person aus.")
            .arg(mitglied->hasVorname() ? mitglied->getVorname() : QString(),
                 mitglied->hasNachname() ? mitglied->getNachname() : QString()));
}

// Works the same as for members, but with the external juror's controller, art code and texts.
void WettbewerbJurorenWidget::legeJuriertBeiAn(ExternerJuror *juror)
{
    legeJuriertBeiFuerPersonAn<JuriertBeiExternJoinController>(
        QStringLiteral("EXTERNER_JUROR"), &JuriertBei::setExternerJuror,
        &JuriertBeiPersonJoinSearchModel::setJuriertBeiExternerJuror, juror->getId(),
        tr("Externer Juror schon zugeordnet"),
        tr("Der externe Juror %1 %2 ist dem Wettbewerb bereits zugeordnet.  Bitte waehlen Sie "
           "eine andere Person aus.")
            .arg(juror->hasVorname() ? juror->getVorname() : QString(),
                 juror->hasNachname() ? juror->getNachname() : QString()));
}

void WettbewerbJurorenWidget::oeffneNeuenExternenJurorDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Neuen Externen Juror"));
        JurorBearbeitenDialog dialog(this, NEU, context, nullptr, 0);
        // The dialog stores the juror first; the jury row follows before it closes.
        connect(&dialog, &JurorBearbeitenDialog::jurorAngelegt, this,
                qOverload<ExternerJuror *>(&WettbewerbJurorenWidget::legeJuriertBeiAn));
        if (dialog.exec() != QDialog::Accepted)
            return;
        aktualisiereJurorenListe();
        // The row count lies one past the last index, so, by its name, the call falls back to the
        // last row.
        liste->selectRowOrLast(liste->getRowCount());
    });
}

void WettbewerbJurorenWidget::oeffneJurorHinzufuegenDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Juror Hinzufuegen"));
        // The dialog deletes itself when it closes.
        auto *dialog = new JurorHinzufuegenDialog(this, context, wettbewerb);
        connect(dialog, &JurorHinzufuegenDialog::externerJurorAusgewaehlt, this,
                qOverload<ExternerJuror *>(&WettbewerbJurorenWidget::legeJuriertBeiAn));
        connect(dialog, &JurorHinzufuegenDialog::mitgliedAusgewaehlt, this,
                qOverload<Mitglied *>(&WettbewerbJurorenWidget::legeJuriertBeiAn));
        // The assignments are stored by the connected slots during exec; the list is reloaded only
        // when the dialog is accepted.
        if (dialog->exec() != QDialog::Accepted)
            return;
        aktualisiereJurorenListe();
        liste->selectRowOrLast(liste->getRowCount());
    });
}

// Opens the member or external juror of the selected row in the given mode and returns true only
// when that dialog is accepted. It returns false for no row, for a person that is not found, or
// for a row that points to neither. A member link is checked first.
bool WettbewerbJurorenWidget::oeffnePerson(DialogModus modus)
{
    JuriertBeiPersonJoinModel *zeile = liste->getMarkierteListenzeile();
    if (!zeile)
        return false;
    log(QStringLiteral("==> Eine Zeile markiert"));
    if (zeile->hasJuriertBeiMitglied()) {
        std::unique_ptr<Mitglied> mitglied(MitgliedController().findById(context, zeile->getJuriertBeiMitglied()));
        if (!mitglied)
            return false;
        MitgliedBearbeitenDialog dialog(this, modus, context, mitglied.get(), 0, nullptr);
        return dialog.exec() == QDialog::Accepted;
    }
    if (zeile->hasJuriertBeiExternerJuror()) {
        std::unique_ptr<ExternerJuror> juror(
            ExternerJurorController().findById(context, zeile->getJuriertBeiExternerJuror()));
        if (!juror)
            return false;
        JurorBearbeitenDialog dialog(this, modus, context, juror.get(), 0);
        return dialog.exec() == QDialog::Accepted;
    }
    std::cout << "Fehler: JuriertBei-Beziehung zeigt weder auf Mitglied noch auf externen Juror." << std::endl;
    return false;
}

void WettbewerbJurorenWidget::oeffneAnsehenDialog()
{
    log(QStringLiteral("Aufruf von Juror Ansehen"));
    // The result of oeffnePerson is not used here.
    runGuarded(this, [this] { oeffnePerson(ANSEHEN); });
}

void WettbewerbJurorenWidget::oeffneBearbeitenDialog()
{
    log(QStringLiteral("Aufruf von Juror Bearbeiten"));
    runGuarded(this, [this] {
        // The index is read before the dialog, since the reload below loses the selection; -1
        // skips the reselect.
        const int index = liste->isOneRowSelected() ? liste->getSelectedRow() : -1;
        if (!oeffnePerson(BEARBEITEN))
            return;
        aktualisiereJurorenListe();
        if (index >= 0)
            liste->selectRowOrLast(index);
    });
}

// A double click always opens the view, whatever arguments are passed.
void WettbewerbJurorenWidget::doubleClick(JuriertBeiPersonJoinModel *, int)
{
    oeffneAnsehenDialog();
}

// Returns null and leaves index unchanged when no row is selected. Otherwise it sets index to the
// selected row and returns a JuriertBei built from the list row, owned by the caller.
std::unique_ptr<JuriertBei> WettbewerbJurorenWidget::markierterJuriertBei(int &index)
{
    JuriertBeiPersonJoinModel *zeile = liste->getMarkierteListenzeile();
    if (!zeile)
        return nullptr;
    log(QStringLiteral("==> Eine Zeile markiert"));
    index = liste->getSelectedRow();
    return std::unique_ptr<JuriertBei>(JuriertBeiMitgliedJoinController::extractJuriertBei(zeile));
}

void WettbewerbJurorenWidget::toggleAlleSparten()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Toggle Alle Sparten"));
        int index = 0;
        std::unique_ptr<JuriertBei> juriertBei = markierterJuriertBei(index);
        if (!juriertBei)
            return;
        // A missing flag counts as false, so the first toggle sets it to true.
        juriertBei->setAlleSparten(!(juriertBei->hasAlleSparten() && juriertBei->getAlleSparten()));
        // The category text is recomputed before the single save, e.g. Alle after switching on.
        aktualisiereSpartenString(juriertBei.get(), false);
        JuriertBeiController().save(context, juriertBei.get());
        aktualisiereJurorenListe();
        liste->selectRow(index);
    });
}

void WettbewerbJurorenWidget::oeffneSpartenZuordnenDialog()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von JuriertBei Bearbeiten"));
        int index = 0;
        std::unique_ptr<JuriertBei> juriertBei = markierterJuriertBei(index);
        if (!juriertBei)
            return;
        {
            // The dialog edits only while changes are allowed and otherwise only views. The inner
            // scope destroys the dialog before the text is recomputed.
            JuriertBeiBearbeitenDialog dialog(this, jurorenAenderbar() ? BEARBEITEN : ANSEHEN, context, wettbewerb,
                                              cache->getJurierung(), juriertBei.get(), index);
            dialog.exec();
        }
        // Recomputed from the rows the dialog wrote, also after viewing.
        aktualisiereSpartenString(juriertBei.get(), true);
        aktualisiereJurorenListe();
        // Reselects by the earlier index after the reload.
        liste->selectRow(index);
    });
}

void WettbewerbJurorenWidget::ordneTastaturZu()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Ordne Tastatur Zu"));
        JuriertBeiPersonJoinModel *zeile = liste->getMarkierteListenzeile();
        if (!zeile)
            return;
        const QVariant geraet = TastaturZuordnungsDialog::ordneTastaturZu(
            context, this, keyboardManager, JuriertBeiMitgliedJoinController::extractPerson(zeile));
        // An invalid result means no device was chosen, and then no assignment is made.
        if (geraet.isValid())
            context->assignKeyboard(zeile->getJuriertBeiId(), geraet.toLongLong());
        // Repaints the table even when nothing was assigned.
        liste->getTableView()->viewport()->update();
    });
}

void WettbewerbJurorenWidget::entferneJuror()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Juror Entfernen"));
        JuriertBeiPersonJoinModel *zeile = liste->getMarkierteListenzeile();
        if (!zeile)
            return;
        log(QStringLiteral("==> Eine Zeile markiert"));
        const int index = liste->getSelectedRow();
        // The names are read before the row is removed from the list, with placeholders for
        // missing parts.
        const QString vorname = zeile->hasPersonVorname() ? zeile->getPersonVorname() : tr("(ohne Vorname)");
        const QString nachname = zeile->hasPersonNachname() ? zeile->getPersonNachname() : tr("(ohne Nachname)");
        const qlonglong juriertBeiId = zeile->getJuriertBeiId();
        std::unique_ptr<JuriertBei> juriertBei(JuriertBeiController().findById(context, juriertBeiId));
        // A row that is not found skips the scoring check. After confirming, the transaction then
        // does nothing, but the keyboard is still released and the row leaves the list.
        if (juriertBei) {
            // A single score by this juror is enough to block removal.
            if (!own(EinzelWertungController().findByJuror(context, juriertBei.get())).empty()) {
                DialogSeam::critical(this, tr("Entfernen nicht moeglich"),
                                     tr("Der Juror war bereits in die Wertung involviert und kann daher nicht entfernt "
                                        "werden."));
                aktualisiereButtons();
                return;
            }
        }
        if (DialogSeam::question(this, tr("Juror wirklich entfernen?"),
                                 tr("Wollen Sie den Juror %1 %2 wirklich aus dem Wettbewerb entfernen?")
                                     .arg(vorname, nachname)) == QMessageBox::Yes) {
            // The juror goes with the categories assigned to them.
            inEinerTransaktion(context, QStringLiteral("Wettbewerb"), kOrt, [&] {
                if (!juriertBei)
                    return;
                const auto sparten = own(SpartenJurierungController().findByJuriertBei(context, juriertBei.get()));
                SpartenJurierungController().removeAll(context, raw(sparten));
                JuriertBeiController().remove(context, juriertBei.get());
            });
            // Runs only after the transaction has returned, so a throw there keeps both the
            // keyboard and the row.
            context->releaseKeyboard(juriertBeiId);
            // The row is removed from the list directly instead of reloading the list.
            // selectRowOrLast(index) then selects the row that moved up, or, by its name, the last
            // one.
            liste->removeRow(index);
            liste->selectRowOrLast(index);
        }
        aktualisiereButtons();
    });
}

void WettbewerbJurorenWidget::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void WettbewerbJurorenWidget::keyPressEvent(QKeyEvent *event)
{
    // Navigation keys go to the list; all other keys go to the base class.
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
