/*
 * Adds to the shared full-screen viewer a control column with two buttons, hide and close, and
 * routes clicks and keys to showing, hiding or closing. schliessen logs and accepts inside
 * runGuarded, and opening is logged at level 7 under "Dialog".
 */
#include "VollbildAnsehenDialog.h"

#include "DatabaseContext.h"
#include "GuardedCall.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

VollbildAnsehenDialog::VollbildAnsehenDialog(DatabaseContext *ctx, QWidget *parent, Bild *bild, BilderCache *cache)
    : AbstractVollbildDialog(parent, bild, cache)
    , ctx(ctx)
{
    ctx->log(QStringLiteral("Dialog"), QStringLiteral("VollbildAnsehenDialog"), 7,
             QStringLiteral("Oeffne VollbildAnsehenDialog"));
}

QWidget *VollbildAnsehenDialog::erzeugeKontrollWidget()
{
    auto *layout = new QVBoxLayout();
    layout->addStretch();
    auto *verbergen = new QPushButton(tr("Schaltflaeche &verbergen"));
    auto *schliessenButton = new QPushButton(tr("S&chliessen"));
    // Both buttons get the same 200-pixel width and sit at the bottom, below the stretch that was
    // added first.
    for (QPushButton *button : {verbergen, schliessenButton}) {
        button->setFixedWidth(200);
        layout->addWidget(button, 0, Qt::AlignBottom);
    }
    connect(verbergen, &QPushButton::clicked, this, &AbstractVollbildDialog::kontrollWidgetVerbergen);
    connect(schliessenButton, &QPushButton::clicked, this, &VollbildAnsehenDialog::schliessen);
    auto *widget = new QWidget();
    widget->setLayout(layout);
    // The column is capped at 220 pixels, 20 more than the buttons, so the picture keeps the rest
    // of the width.
    widget->setMaximumWidth(220);
    return widget;
}

void VollbildAnsehenDialog::mousePressEvent(QMouseEvent *)
{
    kontrollWidgetZeigen();
}

void VollbildAnsehenDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_V:
        kontrollWidgetVerbergen();
        return;
    case Qt::Key_Escape:
    case Qt::Key_C:
        schliessen();
        return;
    default:
        kontrollWidgetZeigen();
        // The controls come back first; the key then still goes on to QDialog's own handling.
        QDialog::keyPressEvent(event);
    }
}

void VollbildAnsehenDialog::schliessen()
{
    runGuarded(this, [&] {
        ctx->log(QStringLiteral("Dialog"), QStringLiteral("VollbildAnsehenDialog"), 7,
                 QStringLiteral("Aufruf von Schliessen"));
        accept();
    });
}
