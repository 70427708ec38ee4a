/*
 * Shows the single scores of one Wertung in a read-only dialog. The constructor builds the list,
 * loads its rows through WertungsHelper at once and adds a single close button.
 * zeigeEinzelwertungen runs the dialog modally on the stack, and every step is logged at level 7
 * under "Dialog".
 */
#include "EinzelwertungsListenDialog.h"

#include "DatabaseContext.h"
#include "EinzelwertungsListe.h"
#include "WertungsHelper.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

EinzelwertungsListenDialog::EinzelwertungsListenDialog(QWidget *parent, DatabaseContext *context, Wertung *wertung)
    : QDialog(parent)
    , wertung(wertung)
    , context(context)
{
    auto *layout = new QVBoxLayout(this);
    auto *listenBereich = new QWidget();
    auto *listenLayout = new QVBoxLayout(listenBereich);
    auto *liste = new EinzelwertungsListe(context);
    listenLayout->addWidget(liste);
    // The one-argument constructor is used here, so unlike the judging view this list shows the
    // scores themselves.
    liste->setzeEinzelwertungsListe(WertungsHelper::ladeEinzelWertungen(context, wertung));
    layout->addWidget(listenBereich);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    auto *schliessenButton = new QPushButton(tr("S&chliessen"));
    schliessenButton->setFixedWidth(150);
    // As the default button, it is pressed by Enter.
    schliessenButton->setDefault(true);
    connect(schliessenButton, &QPushButton::clicked, this, &EinzelwertungsListenDialog::schliessen);
    buttons->addWidget(schliessenButton, 2);
    layout->addLayout(buttons);

    // Start size is 350 by 500 pixels, wide enough for the list's three columns of 90 pixels each.
    resize(350, 500);
    setModal(true);
    setWindowTitle(tr("Einzelwertungen zum Bild"));
    log(QStringLiteral("Oeffne EinzelwertungsListenDialog"));
}

void EinzelwertungsListenDialog::zeigeEinzelwertungen(QWidget *parent, DatabaseContext *context, Wertung *wertung)
{
    EinzelwertungsListenDialog dialog(parent, context, wertung);
    // exec() blocks until schliessen() accepts or the window is closed some other way; the dialog
    // ends with this scope.
    dialog.exec();
}

void EinzelwertungsListenDialog::schliessen()
{
    log(QStringLiteral("Aufruf von Schliessen"));
    // accept() has nothing to save here; it only ends exec().
    accept();
}

void EinzelwertungsListenDialog::log(const QString &text)
{
    context->log(QStringLiteral("Dialog"), QStringLiteral("EinzelwertungsListenDialog"), 7, text);
}
