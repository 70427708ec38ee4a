/*
 * A modal chooser: the search form fills the list, and the list's selection enables the choose
 * button. Choosing, whether by button, double-click or Return, closes the dialog and then emits
 * the selected competition. sucheAktuell links the two parts: editing a field clears it and a
 * search result sets it, so Return either searches or chooses.
 */
#include "WettbewerbsSucheDialog.h"

#include "DatabaseContext.h"
#include "WettbewerbsListe.h"
#include "WettbewerbsSucheWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

WettbewerbsSucheDialog::WettbewerbsSucheDialog(QWidget *parent, DatabaseContext *context)
    : QDialog(parent)
    , context(context)
    , liste(new WettbewerbsListe(context))
    , suchformular(new WettbewerbsSucheWidget(context))
{
    resize(600, 500);
    setMinimumWidth(800);
    setModal(true);
    // close() then schedules the deletion, which is why a chosen row stays readable while
    // wettbewerbAusgewaehlt is handled.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Wettbewerb auswaehlen"));

    auto *suchGruppe = new QGroupBox(tr("Wettbewerb suchen"));
    auto *suchLayout = new QVBoxLayout(suchGruppe);
    suchLayout->addWidget(suchformular);
    auto *listenGruppe = new QGroupBox(tr("Gefundene Wettbewerbe, bitte einen davon auswaehlen"));
    auto *listenLayout = new QVBoxLayout(listenGruppe);
    listenLayout->addWidget(liste);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(suchGruppe);
    layout->addWidget(listenGruppe);
    layout->addWidget(erzeugeButtonLeiste());

    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WettbewerbsSucheDialog::selectionChanged);
    connect(suchformular, &WettbewerbsSucheWidget::searchFieldsEdited, this, &WettbewerbsSucheDialog::searchFieldsEdited);
    connect(suchformular, &WettbewerbsSucheWidget::sucheErfolgreich, this, &WettbewerbsSucheDialog::sucheErfolgreich);
    connect(liste, &WettbewerbsListe::doubleClicked, this, &WettbewerbsSucheDialog::wettbewerbDoubleClick);
    // The list starts empty, so the choose button starts disabled.
    aktualisiereButtons();
    log(QStringLiteral("Oeffne WettbewerbsSucheDialog"));
}

WettbewerbsSucheWidget *WettbewerbsSucheDialog::getSuchformular() const
{
    return suchformular;
}

WettbewerbsListe *WettbewerbsSucheDialog::getListe() const
{
    return liste;
}

QWidget *WettbewerbsSucheDialog::erzeugeButtonLeiste()
{
    auto *leiste = new QWidget();
    auto *layout = new QHBoxLayout(leiste);
    // Kept as a member because aktualisiereButtons enables it.
    auswaehlen = new QPushButton(tr("Aus&waehlen"));
    auto *abbrechen = new QPushButton(tr("Abbre&chen"));
    layout->addWidget(auswaehlen);
    layout->addWidget(abbrechen);
    connect(auswaehlen, &QPushButton::clicked, this, &WettbewerbsSucheDialog::schliesseUndOeffneWettbewerb);
    connect(abbrechen, &QPushButton::clicked, this, &WettbewerbsSucheDialog::schliesse);
    return leiste;
}

void WettbewerbsSucheDialog::aktualisiereButtons()
{
    const bool eine = liste->isOneRowSelected();
    auswaehlen->setEnabled(eine);
    // With exactly one row marked, the choose button is also the default button; otherwise it is
    // neither.
    auswaehlen->setDefault(eine);
}

void WettbewerbsSucheDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("WettbewerbsSucheDialog"), 7, text);
}

void WettbewerbsSucheDialog::schliesseUndOeffneWettbewerb()
{
    log(QStringLiteral("Aufruf von Schliesse und Oeffne Wettbewerb"));
    // Closing comes first; the list can still be read afterwards because the deletion waits for
    // the event loop.
    close();
    // With no row or several rows selected, the dialog just closes and nothing is emitted.
    if (liste->isOneRowSelected())
        emit wettbewerbAusgewaehlt(liste->getMarkierteListenzeile());
}

void WettbewerbsSucheDialog::schliesse()
{
    log(QStringLiteral("Aufruf von Schliesse"));
    close();
}

void WettbewerbsSucheDialog::searchFieldsEdited()
{
    sucheAktuell = false;
}

void WettbewerbsSucheDialog::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void WettbewerbsSucheDialog::wettbewerbDoubleClick(Wettbewerb *, int)
{
    schliesseUndOeffneWettbewerb();
}

void WettbewerbsSucheDialog::sucheErfolgreich(std::vector<Wettbewerb *> wettbewerbe)
{
    // The flag is set inside the refill, together with the new rows; the buttons are updated
    // afterwards because the marked row may have changed.
    liste->refillKeepingMark([&] {
        sucheAktuell = true;
        liste->setzeWettbewerbsListe(std::move(wettbewerbe));
    });
    aktualisiereButtons();
}

void WettbewerbsSucheDialog::keyPressEvent(QKeyEvent *event)
{
    // Each key is first offered to the list's navigation; that answer only decides whether other
    // keys still reach the base dialog.
    const bool behandelt = liste->handleNavigationKey(event);
    if (event->key() == Qt::Key_Escape) {
        schliesse();
    } else if (event->key() == Qt::Key_Return) {
        // Example: the user types a name and presses Return, which searches because the field edit
        // cleared the flag. A second Return chooses the marked row.
        if (sucheAktuell)
            schliesseUndOeffneWettbewerb();
        else
            suchformular->suche();
    } else if (!behandelt) {
        QDialog::keyPressEvent(event);
    }
}
