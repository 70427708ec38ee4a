/*
 * Shows the office holders of the club in a FunktionstraegerListe, loaded once from the database
 * when the club is stored. Adding, editing and deleting change only that list, which keeps the
 * new, changed and removed rows; the club dialog writes them when it saves the club. The edit and
 * delete buttons follow the list selection, and every button stays disabled when the tab is
 * read-only.
 */
#include "VereinFunktionstraegerWidget.h"

#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "Funktionstraeger.h"
#include "FunktionstraegerBearbeitenDialog.h"
#include "FunktionstraegerJoinController.h"
#include "FunktionstraegerJoinSearchModel.h"
#include "FunktionstraegerListe.h"
#include "GuardedCall.h"
#include "Verein.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

VereinFunktionstraegerWidget::VereinFunktionstraegerWidget(DatabaseContext *context, Verein *verein, bool editierbar)
    : context(context)
    , verein(verein)
    , editierbar(editierbar)
{
    auto *layout = new QHBoxLayout(this);
    liste = new FunktionstraegerListe(context);
    layout->addWidget(liste);

    auto *buttons = new QWidget();
    auto *spalte = new QVBoxLayout(buttons);
    hinzufuegenButton = new QPushButton(tr("Hi&nzufuegen"));
    bearbeitenButton = new QPushButton(tr("&Bearbeiten"));
    loeschenButton = new QPushButton(tr("&Loeschen"));
    spalte->addWidget(hinzufuegenButton);
    spalte->addWidget(bearbeitenButton);
    spalte->addWidget(loeschenButton);
    spalte->addStretch();
    layout->addWidget(buttons);
    connect(hinzufuegenButton, &QPushButton::clicked, this,
            &VereinFunktionstraegerWidget::oeffneNeuenFunktionstraegerDialog);
    connect(bearbeitenButton, &QPushButton::clicked, this,
            &VereinFunktionstraegerWidget::oeffneFunktionstraegerBearbeitenDialog);
    connect(loeschenButton, &QPushButton::clicked, this, &VereinFunktionstraegerWidget::loescheFunktionstraeger);

    // Loading first and then setting the buttons gives the right initial state; the selection
    // signal is connected only afterwards.
    ladeFunktionstraeger();
    aktualisiereButtons();
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VereinFunktionstraegerWidget::funktionstraegerSelectionChanged);
}

FunktionstraegerListe *VereinFunktionstraegerWidget::getFunktionstraegerListe() const
{
    return liste;
}

void VereinFunktionstraegerWidget::ladeFunktionstraeger()
{
    // A new club has no id, so its list starts empty.
    if (!verein->hasId())
        return;
    runGuarded(this, [this] {
        FunktionstraegerJoinSearchModel suche;
        suche.setFunktionstraegerVerein(verein->getId());
        liste->setzeListe(FunktionstraegerJoinController().search(context, &suche));
    });
}

// Adding needs only an editable tab. Editing and deleting also need exactly one selected row.
void VereinFunktionstraegerWidget::aktualisiereButtons()
{
    const bool eine = liste->isOneRowSelected();
    hinzufuegenButton->setEnabled(editierbar);
    bearbeitenButton->setEnabled(editierbar && eine);
    loeschenButton->setEnabled(editierbar && eine);
}

void VereinFunktionstraegerWidget::funktionstraegerSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void VereinFunktionstraegerWidget::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("VereinFunktionstraegerWidget"), 7, text);
}

void VereinFunktionstraegerWidget::oeffneNeuenFunktionstraegerDialog()
{
    log(QStringLiteral("Aufruf von Oeffne Neuen Funktionstraeger"));
    // The dialog is owned here and destroyed when exec returns. Its result signal is wired to the
    // list first, so a saved office holder lands in the list and not in the database.
    auto dialog = std::make_unique<FunktionstraegerBearbeitenDialog>(this, NEU, context, nullptr, verein, 0);
    connect(dialog.get(), &FunktionstraegerBearbeitenDialog::neuerFunktionstraegerHinzugefuegt, liste,
            qOverload<Funktionstraeger *, Mitglied *>(&FunktionstraegerListe::fuegeFunktionstraegerHinzu));
    dialog->exec();
}

void VereinFunktionstraegerWidget::oeffneFunktionstraegerBearbeitenDialog()
{
    log(QStringLiteral("Aufruf von Bearbeite Funktionstraeger"));
    if (!liste->isOneRowSelected())
        return;
    log(QStringLiteral("==> Eine Zeile markiert"));
    const int zeile = liste->getSelectedRow();
    // The copy extracted from the list row belongs to this method. The dialog is given the
    // selected row number, so the list replaces exactly that row.
    std::unique_ptr<Funktionstraeger> funktionstraeger(
        FunktionstraegerJoinController::extractFunktionstraeger(liste->getListenzeile(zeile)));
    auto dialog =
        std::make_unique<FunktionstraegerBearbeitenDialog>(this, BEARBEITEN, context, funktionstraeger.get(), verein, zeile);
    connect(dialog.get(), &FunktionstraegerBearbeitenDialog::funktionstraegerWurdeBearbeitet, liste,
            qOverload<Funktionstraeger *, Mitglied *, int>(&FunktionstraegerListe::funktionstraegerWurdeBearbeitet));
    dialog->exec();
}

void VereinFunktionstraegerWidget::loescheFunktionstraeger()
{
    log(QStringLiteral("Aufruf von Loesche Funktionstraeger"));
    if (!liste->isOneRowSelected())
        return;
    log(QStringLiteral("==> Eine Zeile markiert"));
    if (DialogSeam::question(this, tr("Funktion wirklich loeschen?"), tr("Wollen Sie die Funktion wirklich loeschen?"))
        != QMessageBox::Yes)
        return;
    const int zeile = liste->getSelectedRow();
    // Only marks the row as removed in the list; the database row is deleted when the club is
    // saved.
    liste->loescheFunktionstraeger(liste->getListenzeile(zeile), zeile);
}
