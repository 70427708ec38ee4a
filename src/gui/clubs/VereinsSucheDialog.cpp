/*
 * Runs the modal club chooser. The search widget emits the clubs it found, the list shows them,
 * and the buttons, Return or a double-click end the dialog. suchergebnisAktuell records whether
 * the list still matches the search fields, and that decides whether Return searches or accepts.
 * Accepting returns a copy of the single selected club through waehleVerein. The no-club button
 * clears the selection before accepting, so the same path yields no club.
 */
#include "VereinsSucheDialog.h"

#include "DatabaseContext.h"
#include "VereinsListe.h"
#include "VereinsSucheWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

VereinsSucheDialog::VereinsSucheDialog(QWidget *parent, DatabaseContext *context, bool keinenErlaubt)
    : QDialog(parent)
    , context(context)
    , keinenErlaubt(keinenErlaubt)
{
    auto *layout = new QVBoxLayout(this);
    setModal(true);

    auto *suchGruppe = new QGroupBox(tr("Verein suchen"));
    auto *suchLayout = new QVBoxLayout(suchGruppe);
    suchWidget = new VereinsSucheWidget(context);
    suchLayout->addWidget(suchWidget);
    layout->addWidget(suchGruppe);

    auto *listenGruppe = new QGroupBox(tr("Gefundene Vereine, bitte einen davon auswaehlen"));
    auto *listenLayout = new QVBoxLayout(listenGruppe);
    liste = new VereinsListe(context);
    listenLayout->addWidget(liste);
    layout->addWidget(listenGruppe);

    connect(suchWidget, &VereinsSucheWidget::sucheErfolgreich, this, &VereinsSucheDialog::sucheErfolgreich);
    connect(suchWidget, &VereinsSucheWidget::searchFieldsEdited, this, &VereinsSucheDialog::searchFieldsEdited);
    connect(liste->getSelectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VereinsSucheDialog::vereinsSelectionChanged);
    connect(liste, &VereinsListe::doubleClicked, this, &VereinsSucheDialog::vereinDoubleClick);

    layout->addWidget(erzeugeButtons(keinenErlaubt));
    setWindowTitle(tr("Verein auswaehlen"));
    resize(750, 500);
    // Needs both the buttons and the list, so it must come after erzeugeButtons and after the list
    // is created.
    aktualisiereButtons();
    log(QStringLiteral("Oeffne VereinsSucheDialog"));
}

std::vector<Verein *> *VereinsSucheDialog::waehleVerein(QWidget *parent, DatabaseContext *context, bool keinenErlaubt)
{
    // The dialog is deleted right after exec, but getAusgewaehlterVerein has already cloned the
    // club, so the result outlives the dialog's list.
    auto *dialog = new VereinsSucheDialog(parent, context, keinenErlaubt);
    std::vector<Verein *> *ergebnis = nullptr;
    if (dialog->exec() == QDialog::Accepted) {
        // Return on a current result accepts without checking the selection, so an accept with no
        // row selected also ends here with an empty vector.
        ergebnis = new std::vector<Verein *>();
        if (Verein *verein = dialog->getAusgewaehlterVerein())
            ergebnis->push_back(verein);
    }
    delete dialog;
    return ergebnis;
}

Verein *VereinsSucheDialog::getAusgewaehlterVerein()
{
    // The marked row is the list's own object, which the next fill replaces; the clone gives the
    // caller a club of its own.
    Verein *verein = liste->getMarkierteListenzeile();
    return verein ? verein->clone() : nullptr;
}

VereinsListe *VereinsSucheDialog::getVereinsListe() const
{
    return liste;
}

VereinsSucheWidget *VereinsSucheDialog::getVereinsSucheWidget() const
{
    return suchWidget;
}

QWidget *VereinsSucheDialog::erzeugeButtons(bool keinenErlaubt)
{
    auto *buttons = new QWidget();
    auto *layout = new QHBoxLayout(buttons);
    auswaehlenButton = new QPushButton(tr("Verein aus&waehlen"));
    keinenButton = new QPushButton(tr("&Keinen Verein auswaehlen"));
    abbrechenButton = new QPushButton(tr("Abbre&chen"));
    keinenButton->setEnabled(keinenErlaubt);
    layout->addWidget(auswaehlenButton);
    layout->addWidget(keinenButton);
    layout->addWidget(abbrechenButton);
    connect(auswaehlenButton, &QPushButton::clicked, this, &VereinsSucheDialog::schliesseUndOeffneVerein);
    connect(keinenButton, &QPushButton::clicked, this, &VereinsSucheDialog::schliesseUndWaehleKeinenVerein);
    connect(abbrechenButton, &QPushButton::clicked, this, &VereinsSucheDialog::schliesse);
    return buttons;
}

void VereinsSucheDialog::aktualisiereButtons()
{
    // Enabled only when exactly one row is selected; with none or several rows selected it is
    // disabled.
    auswaehlenButton->setEnabled(liste->isOneRowSelected());
    abbrechenButton->setEnabled(true);
    // Callers that need a club get no way around the choice.
    keinenButton->setEnabled(keinenErlaubt);
}

void VereinsSucheDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("VereinsSucheDialog"), 7, text);
}

void VereinsSucheDialog::schliesseUndOeffneVerein()
{
    log(QStringLiteral("Aufruf von Schliessen und Verein Oeffnen"));
    accept();
}

void VereinsSucheDialog::schliesseUndWaehleKeinenVerein()
{
    log(QStringLiteral("Aufruf von Schliessen und keinen Verein oeffnen"));
    // With the selection cleared, getAusgewaehlterVerein returns null after accept, which is how
    // waehleVerein tells "no club" apart from a chosen club.
    liste->clearSelection();
    accept();
}

void VereinsSucheDialog::schliesse()
{
    log(QStringLiteral("Aufruf von Schliessen"));
    reject();
}

void VereinsSucheDialog::vereinDoubleClick(Verein *, int)
{
    // The club passed in is ignored; the result is whatever row the list marks when accept runs.
    schliesseUndOeffneVerein();
}

void VereinsSucheDialog::searchFieldsEdited()
{
    // Any edit makes the shown list stale, so the next Return runs a new search instead of
    // accepting.
    suchergebnisAktuell = false;
}

void VereinsSucheDialog::vereinsSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    aktualisiereButtons();
}

void VereinsSucheDialog::sucheErfolgreich(std::vector<Verein *> vereine)
{
    liste->refillKeepingMark([&] {
        // The flag is set together with the new rows, so Return accepts from now on until a field
        // is edited again.
        suchergebnisAktuell = true;
        liste->setzeVereinsListe(std::move(vereine));
    });
    // The refill can change the selection, so the buttons are recomputed afterwards.
    aktualisiereButtons();
}

void VereinsSucheDialog::keyPressEvent(QKeyEvent *event)
{
    // Moving needs exactly one selected row. zeile is -1 otherwise, and every move checks eine
    // first, so -1 is never used as a row. Example with 25 rows and row 12 selected: Up selects
    // 11, PageUp selects 2 and PageDown selects 22. From row 15, PageDown is refused because 15 is
    // not below 25 - 10 = 15.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool eine = liste->isOneRowSelected();
    const int zeile = eine ? liste->getSelectedRow() : -1;
    const int anzahl = liste->getRowCount();
    switch (event->key()) {
    case Qt::Key_Return:
        // The keys handled in this switch return without reaching QDialog, so its own Return and
        // Escape handling never runs; Escape still rejects, but through schliesse, which logs it.
        if (suchergebnisAktuell)
            schliesseUndOeffneVerein();
        else
            suchWidget->suche();
        return;
    case Qt::Key_Escape:
        schliesse();
        return;
    case Qt::Key_Up:
        if (eine && zeile > 0)
            liste->selectRow(zeile - 1);
        return;
    case Qt::Key_Down:
        if (eine && zeile < anzahl - 1)
            liste->selectRow(zeile + 1);
        return;
    // Ctrl+P and Ctrl+N mirror Up and Down; a plain P or N that reaches the dialog is swallowed.
    case Qt::Key_P:
        if (ctrl && eine && zeile > 0)
            liste->selectRow(zeile - 1);
        return;
    case Qt::Key_N:
        if (ctrl && eine && zeile < anzahl - 1)
            liste->selectRow(zeile + 1);
        return;
    case Qt::Key_PageUp:
        if (eine && zeile >= 10)
            liste->selectRow(zeile - 10);
        return;
    case Qt::Key_PageDown:
        if (eine && zeile < anzahl - 10)
            liste->selectRow(zeile + 10);
        return;
    default:
        // Every other key keeps the dialog's default behaviour.
        QDialog::keyPressEvent(event);
    }
}
