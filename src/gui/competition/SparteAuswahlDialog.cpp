/*
 * Modal choice of a category of one competition, filled with its categories and with the first row
 * marked. waehleSparte runs the dialog and turns its outcome into a result, then deletes it.
 * Choosing, double click and Return accept; the "none" button clears the marking before it
 * accepts, so no category is read; cancel rejects.
 */
#include "SparteAuswahlDialog.h"

#include "DatabaseContext.h"
#include "GuardedCall.h"
#include "SparteController.h"
#include "SpartenListe.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

// Traced: accept with a row marked gives a vector with one copy; "none" gives an empty vector;
// cancel gives null. The copy is made before the dialog is deleted, so it outlives the list.
std::vector<Sparte *> *SparteAuswahlDialog::waehleSparte(QWidget *parent, DatabaseContext *context,
                                                         Wettbewerb *wettbewerb, bool keineErlaubt)
{
    auto *dialog = new SparteAuswahlDialog(parent, context, wettbewerb, keineErlaubt);
    std::vector<Sparte *> *ergebnis = nullptr;
    if (dialog->exec() == QDialog::Accepted) {
        ergebnis = new std::vector<Sparte *>();
        if (Sparte *sparte = dialog->getAusgewaehlteSparte())
            ergebnis->push_back(sparte);
    }
    delete dialog;
    return ergebnis;
}

SparteAuswahlDialog::SparteAuswahlDialog(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb,
                                         bool keineErlaubt)
    : QDialog(parent)
    , context(context)
{
    auto *aussen = new QVBoxLayout();
    setModal(true);
    auto *innen = new QVBoxLayout();
    spartenListe = new SpartenListe(context);
    runGuarded(this, [&] {
        spartenListe->setzeSpartenListe(SparteController().findByWettbewerb(context, wettbewerb));
        // The first row is marked, so Return or "choose" right away takes the first category.
        if (spartenListe->getRowCount() > 0)
            spartenListe->selectRow(0);
    });
    innen->addWidget(spartenListe);
    aussen->addLayout(innen);
    connect(spartenListe, &SpartenListe::doubleClicked, this, &SparteAuswahlDialog::doubleClick);

    auto *buttons = new QHBoxLayout();
    auto *auswaehlen = new QPushButton(tr("Sparte aus&waehlen"));
    connect(auswaehlen, &QPushButton::clicked, this, &SparteAuswahlDialog::schliessenUndSparteAuswaehlen);
    auto *keine = new QPushButton(tr("&Keine Sparte auswaehlen"));
    // The button still exists when disabled, so the layout stays the same for every caller.
    keine->setEnabled(keineErlaubt);
    connect(keine, &QPushButton::clicked, this, &SparteAuswahlDialog::schliessenUndKeineSparteAuswaehlen);
    auto *abbrechen = new QPushButton(tr("Abbre&chen"));
    connect(abbrechen, &QPushButton::clicked, this, &SparteAuswahlDialog::schliessenUndAbbrechen);
    buttons->addWidget(auswaehlen);
    buttons->addWidget(keine);
    buttons->addWidget(abbrechen);
    aussen->addLayout(buttons);

    setLayout(aussen);
    setWindowTitle(tr("Sparte auswaehlen"));
    log(QStringLiteral("Oeffne SparteAuswahlDialog"));
    resize(600, 300);
}

Sparte *SparteAuswahlDialog::getAusgewaehlteSparte()
{
    Sparte *markiert = spartenListe->getMarkierteListenzeile();
    // A copy, because the list object goes with the dialog.
    return markiert ? markiert->clone() : nullptr;
}

void SparteAuswahlDialog::schliessenUndSparteAuswaehlen()
{
    log(QStringLiteral("Aufruf von Schliessen und Sparte Auswaehlen"));
    accept();
}

void SparteAuswahlDialog::schliessenUndKeineSparteAuswaehlen()
{
    log(QStringLiteral("Aufruf von Schliessen und keine Sparte Auswaehlen"));
    // Clearing first makes getAusgewaehlteSparte return null, which waehleSparte reports as an
    // empty vector.
    spartenListe->clearSelection();
    accept();
}

void SparteAuswahlDialog::schliessenUndAbbrechen()
{
    log(QStringLiteral("Aufruf von Schliessen und Abbrechen"));
    reject();
}

void SparteAuswahlDialog::doubleClick(Sparte *, int)
{
    schliessenUndSparteAuswaehlen();
}

void SparteAuswahlDialog::keyPressEvent(QKeyEvent *event)
{
    const bool navigiert = spartenListe->handleNavigationKey(event);
    // Return accepts whether or not a row is marked; with none marked, waehleSparte returns an
    // empty vector.
    if (event->key() == Qt::Key_Return)
        schliessenUndSparteAuswaehlen();
    else if (!navigiert)
        // Not QDialog's handling: Escape does not close this dialog.
        QWidget::keyPressEvent(event);
}

void SparteAuswahlDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("SparteAuswahlDialog"), 7, text);
}
