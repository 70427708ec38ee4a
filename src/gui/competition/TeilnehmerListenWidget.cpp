#include "TeilnehmerListenWidget.h"

#include "Besitz.h"
#include "Bild.h"
#include "BildController.h"
#include "CodeManager.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "GuardedCall.h"
#include "Mitglied.h"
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
    if (editierbar) {
        hinzufuegenButton = new QPushButton(tr("Mitglied Suchen \n und Hi&nzufuegen"));
        anlegenButton = new QPushButton(tr("&Mitglied Anlegen \n und Hinzufuegen"));
        buttonLayout->addWidget(hinzufuegenButton);
        buttonLayout->addWidget(anlegenButton);
    }
    ansehenButton = new QPushButton(tr("Mitglied\n &Ansehen"));
    buttonLayout->addWidget(ansehenButton);
    if (editierbar) {
        entfernenButton = new QPushButton(tr("Mitg&lied\n Entfernen"));
        buttonLayout->addWidget(entfernenButton);
        connect(entfernenButton, &QPushButton::clicked, this, &TeilnehmerListenWidget::entferneTeilnehmer);
    }
    buttonLayout->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(liste);
    layout->addWidget(buttons);

    ladeTeilnehmer();
    if (liste->getRowCount() > 0)
        liste->selectRow(0);
    aktualisiereButtons();
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TeilnehmerListenWidget::teilnehmerSelectionChanged);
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
    const bool offen = wettbewerb->hasStatus() &&
                       (codes->isCodeValue(wettbewerb->getStatus(), typ, QStringLiteral("ANGELEGT")) ||
                        codes->isCodeValue(wettbewerb->getStatus(), typ, QStringLiteral("BILDERANNAHME")));
    const bool eine = liste->isOneRowSelected();
    // The member windows belong to the clubs part, which is not part of the program yet.
    for (QPushButton *spaeter : {hinzufuegenButton, anlegenButton, ansehenButton})
        if (spaeter)
            spaeter->setEnabled(false);
    if (entfernenButton)
        entfernenButton->setEnabled(offen && eine);
}

void TeilnehmerListenWidget::ladeTeilnehmer()
{
    runGuarded(this, [this] {
        WettbewerbsTeilnahmeJoinSearchModel suchModell;
        suchModell.setWettbewerbsTeilnahmeWettbewerb(wettbewerb->getId());
        std::vector<WettbewerbsTeilnahmeJoinModel *> zeilen = WettbewerbsTeilnahmeJoinController().search(context, &suchModell);
        liste->setzeListe(zeilen);
        if (statusSeite)
            statusSeite->setzeTeilnehmer(zeilen);
    });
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
        const int zeile = liste->getSelectedRow();
        const QString vorname = mitglied->hasVorname() ? mitglied->getVorname() : QString();
        const QString nachname = mitglied->hasNachname() ? mitglied->getNachname() : QString();
        if (!besitze(BildController().findByWettbewerbsTeilnahme(context, teilnahme.get())).empty()) {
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
            const auto wertungen =
                besitze(TeilnehmerWertungController().findByWettbewerbsTeilnahme(context, teilnahme.get()));
            const auto kombinationen =
                besitze(TeilnehmerKombinationsWertungController().findByWettbewerbsTeilnahme(context, teilnahme.get()));
            TeilnehmerWertungController().removeAll(context, roh(wertungen));
            TeilnehmerKombinationsWertungController().removeAll(context, roh(kombinationen));
            WettbewerbsTeilnahmeController().remove(context, teilnahme.get());
        });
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
    if (!liste->handleNavigationKey(event))
        QWidget::keyPressEvent(event);
}
