/*
 * Lists a competition's participants and lets the user add, view and remove them. The constructor
 * builds the list and a column of buttons; the add, create and remove buttons exist only when
 * editierbar is set. aktualisiereButtons enables the buttons from the competition's status and the
 * selection. ladeTeilnehmer reads the participant rows and gives them to the list and to the
 * optional status page. Adding goes through nimmAuf, which stores a participation and reloads.
 * Removing deletes the participation and its results in one transaction and takes only that row
 * out of the list. Each action runs inside runGuarded.
 */
#include "TeilnehmerListenWidget.h"

#include "Bild.h"
#include "BildController.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "GuardedCall.h"
#include "Mitglied.h"
#include "MitgliedBearbeitenDialog.h"
#include "MitgliederSucheDialog.h"
#include "Owned.h"
#include "TeilnehmerKombinationsWertung.h"
#include "TeilnehmerKombinationsWertungController.h"
#include "TeilnehmerStatusWidget.h"
#include "TeilnehmerWertung.h"
#include "TeilnehmerWertungController.h"
#include "Transaktion.h"
#include "Wettbewerb.h"
#include "WettbewerbsTeilnahme.h"
#include "WettbewerbsTeilnahmeController.h"
#include "WettbewerbsTeilnahmeJoinController.h"
#include "WettbewerbsTeilnahmeJoinModel.h"
#include "WettbewerbsTeilnahmeJoinSearchModel.h"
#include "WettbewerbsTeilnehmerListe.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using controllers::own;
using controllers::raw;

TeilnehmerListenWidget::TeilnehmerListenWidget(DatabaseContext *context, Wettbewerb *wettbewerb,
                                               Verein *kontextVerein, bool editierbar,
                                               TeilnehmerStatusWidget *statusSeite)
    : statusSeite(statusSeite)
    , context(context)
    , editierbar(editierbar)
    , wettbewerb(wettbewerb)
    , kontextVerein(kontextVerein)
    , liste(new WettbewerbsTeilnehmerListe(context))
{
    auto *buttons = new QWidget();
    auto *buttonLayout = new QVBoxLayout(buttons);
    // In a read-only widget the three editing button pointers stay null. aktualisiereButtons
    // checks each of them before using it.
    if (editierbar) {
        hinzufuegenButton = new QPushButton(tr("Mitglied Suchen \n und Hi&nzufuegen"));
        anlegenButton = new QPushButton(tr("&Mitglied Anlegen \n und Hinzufuegen"));
        buttonLayout->addWidget(hinzufuegenButton);
        buttonLayout->addWidget(anlegenButton);
        connect(hinzufuegenButton, &QPushButton::clicked, this, &TeilnehmerListenWidget::fuegeTeilnehmerHinzu);
        connect(anlegenButton, &QPushButton::clicked, this, &TeilnehmerListenWidget::legeMitgliedAn);
    }
    ansehenButton = new QPushButton(tr("Mitglied\n &Ansehen"));
    buttonLayout->addWidget(ansehenButton);
    connect(ansehenButton, &QPushButton::clicked, this, &TeilnehmerListenWidget::seheTeilnehmerAn);
    if (editierbar) {
        entfernenButton = new QPushButton(tr("Mitg&lied\n Entfernen"));
        buttonLayout->addWidget(entfernenButton);
        connect(entfernenButton, &QPushButton::clicked, this, &TeilnehmerListenWidget::entferneTeilnehmer);
    }
    buttonLayout->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(liste);
    layout->addWidget(buttons);

    // The first row is selected before selectionChanged is connected, so this selection never
    // reaches teilnehmerSelectionChanged. The explicit aktualisiereButtons call below sets the
    // buttons for it instead.
    ladeTeilnehmer();
    if (liste->getRowCount() > 0)
        liste->selectRow(0);
    aktualisiereButtons();
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TeilnehmerListenWidget::teilnehmerSelectionChanged);
    connect(liste, &WettbewerbsTeilnehmerListe::doubleClicked, this, &TeilnehmerListenWidget::doubleClick);
}

WettbewerbsTeilnehmerListe *TeilnehmerListenWidget::getListe() const
{
    return liste;
}

void TeilnehmerListenWidget::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("TeilnehmerListenWidget"), 7, text);
}

void TeilnehmerListenWidget::aktualisiereButtons()
{
    CodeManager *codes = context->getCodeManager();
    const QString typ = QStringLiteral("WettbewerbsStatus");
    // Adding and removing are open only while the status is ANGELEGT or BILDERANNAHME; with no
    // status at all they are closed. Example: status BILDERANNAHME with one selected row enables
    // every button. Any other status leaves only Ansehen, and only while exactly one row is
    // selected.
    const bool offen = wettbewerb->hasStatus() &&
                       (codes->isCodeValue(wettbewerb->getStatus(), typ, QStringLiteral("ANGELEGT")) ||
                        codes->isCodeValue(wettbewerb->getStatus(), typ, QStringLiteral("BILDERANNAHME")));
    const bool eine = liste->isOneRowSelected();
    // Looping over both pointers covers the read-only case, in which neither button was created.
    for (QPushButton *neu : {hinzufuegenButton, anlegenButton})
        if (neu)
            neu->setEnabled(offen);
    ansehenButton->setEnabled(eine);
    if (entfernenButton)
        entfernenButton->setEnabled(offen && eine);
}

void TeilnehmerListenWidget::ladeTeilnehmer()
{
    runGuarded(this, [this] {
        WettbewerbsTeilnahmeJoinSearchModel suchModell;
        suchModell.setWettbewerbsTeilnahmeWettbewerb(wettbewerb->getId());
        // The search is limited by id to this competition's participations.
        std::vector<WettbewerbsTeilnahmeJoinModel *> zeilen = WettbewerbsTeilnahmeJoinController().search(context, &suchModell);
        liste->setzeListe(zeilen);
        // The list gets the rows first and the status page gets the same set. So the status counts
        // are always based on the participants the list shows.
        if (statusSeite)
            statusSeite->setzeTeilnehmer(zeilen);
    });
}

void TeilnehmerListenWidget::nimmAuf(qlonglong mitgliedId)
{
    WettbewerbsTeilnahme teilnahme;
    teilnahme.setMitglied(mitgliedId);
    teilnahme.setWettbewerb(wettbewerb->getId());
    // Each caller decides first whether the member may join. fuegeTeilnehmerHinzu checks for an
    // existing participation, and legeMitgliedAn passes a member it has just created.
    WettbewerbsTeilnahmeController().save(context, &teilnahme);
    ladeTeilnehmer();
    // The list is sorted by name: its last row, not necessarily the new participant.
    liste->selectRow(liste->getRowCount() - 1);
}

void TeilnehmerListenWidget::fuegeTeilnehmerHinzu()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Fuege Teilnehmer Hinzu"));
        // A cancelled picker returns null. The chosen member is owned here and freed when the
        // lambda returns.
        std::unique_ptr<Mitglied> mitglied(MitgliederSucheDialog::waehleMitglied(this, context, nullptr));
        if (!mitglied)
            return;
        log(QStringLiteral("==> Ein Mitglied ausgewaehlt"));
        // An identity lookup: exact and unfiltered, so an entry hidden from this user is found too.
        const auto vorhanden = own(WettbewerbsTeilnahmeController().findExact(
            context, {{QStringLiteral("mitglied"), mitglied->getId()}, {QStringLiteral("wettbewerb"), wettbewerb->getId()}}));
        // For a duplicate the error is shown and nothing is stored. Missing names appear as empty
        // text in the message.
        if (!vorhanden.empty()) {
            DialogSeam::critical(this, tr("Mitglied schon vorhanden"),
                                 tr("Das Mitglied %1 %2 ist bereits dem Wettbewerb zugeordnet.")
                                     .arg(mitglied->hasVorname() ? mitglied->getVorname() : QString(),
                                          mitglied->hasNachname() ? mitglied->getNachname() : QString()));
            return;
        }
        nimmAuf(mitglied->getId());
    });
}

void TeilnehmerListenWidget::legeMitgliedAn()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Lege Mitglied An"));
        // NEU with no member makes the dialog create one. kontextVerein is passed on to that
        // dialog.
        MitgliedBearbeitenDialog dialog(this, NEU, context, nullptr, 0, kontextVerein);
        // Accepted: the dialog has stored the new member, which now has its id.
        if (dialog.exec() != QDialog::Accepted)
            return;
        nimmAuf(dialog.getMitglied()->getId());
    });
}

void TeilnehmerListenWidget::seheTeilnehmerAn()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Sehe Teilnehmer An"));
        // The marked member is freed when the lambda returns, while the dialog stays open. With no
        // marked row this is null and no dialog opens.
        std::unique_ptr<Mitglied> mitglied(liste->getMarkiertesMitglied());
        if (!mitglied)
            return;
        log(QStringLiteral("==> Eine Zeile markiert"));
        // Modal, but not waited for; the dialog works on its own copy and goes when closed.
        auto *dialog = new MitgliedBearbeitenDialog(this, ANSEHEN, context, mitglied.get(), 0, nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
}

void TeilnehmerListenWidget::doubleClick(WettbewerbsTeilnahmeJoinModel *, int)
{
    // Both arguments are ignored. A double click acts like the Ansehen button on the marked row.
    seheTeilnehmerAn();
}

void TeilnehmerListenWidget::entferneTeilnehmer()
{
    runGuarded(this, [this] {
        log(QStringLiteral("Aufruf von Entferne Teilnehmer"));
        std::unique_ptr<WettbewerbsTeilnahme> teilnahme(liste->getMarkierteWettbewerbsTeilnahme());
        if (!teilnahme)
            return;
        log(QStringLiteral("==> Eine Zeile markiert"));
        std::unique_ptr<Mitglied> mitglied(liste->getMarkiertesMitglied());
        // The row index is read before anything is removed. It is needed later to take the row out
        // and to select a neighbour.
        const int zeile = liste->getSelectedRow();
        const QString vorname = mitglied->hasVorname() ? mitglied->getVorname() : QString();
        const QString nachname = mitglied->hasNachname() ? mitglied->getNachname() : QString();
        // A participant with any picture in the competition cannot be removed. The check runs
        // before the confirmation, so the user is never asked about a removal that cannot happen.
        if (!own(BildController().findByWettbewerbsTeilnahme(context, teilnahme.get())).empty()) {
            DialogSeam::critical(this, tr("Entfernen nicht moeglich"),
                                 tr("Das Mitglied %1 %2 ist mit mindestens einem Bild im Wettbewerb vertreten. \n\nEs "
                                    "kann daher nicht entfernt werden.")
                                     .arg(vorname, nachname));
            return;
        }
        if (DialogSeam::question(this, tr("Mitglied wirklich entfernen?"),
                                 tr("Wollen Sie das Mitglied %1 %2 wirklich aus dem Wettbewerb entfernen?")
                                     .arg(vorname, nachname)) != QMessageBox::Yes)
            return;
        // The participation goes with its results, or nothing goes.
        inEinerTransaktion(context, QStringLiteral("Wettbewerb"), QStringLiteral("TeilnehmerListenWidget"), [&] {
            // The results are read inside the transaction and removed before the participation
            // they belong to.
            const auto wertungen =
                own(TeilnehmerWertungController().findByWettbewerbsTeilnahme(context, teilnahme.get()));
            const auto kombinationen =
                own(TeilnehmerKombinationsWertungController().findByWettbewerbsTeilnahme(context, teilnahme.get()));
            TeilnehmerWertungController().removeAll(context, raw(wertungen));
            TeilnehmerKombinationsWertungController().removeAll(context, raw(kombinationen));
            WettbewerbsTeilnahmeController().remove(context, teilnahme.get());
        });
        // Only this row leaves the list; nothing is reloaded. The same index then holds the next
        // participant, or the new last row if the last one went. Example: with 5 rows, removing
        // row 4 selects row 3, and removing row 1 selects the former row 2.
        liste->removeRow(zeile);
        liste->selectRowOrLast(zeile);
    });
}

void TeilnehmerListenWidget::teilnehmerSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void TeilnehmerListenWidget::keyPressEvent(QKeyEvent *event)
{
    // Keys the list takes as navigation stay with it. Every other key goes to QWidget's default
    // handling.
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
