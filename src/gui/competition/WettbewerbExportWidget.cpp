#include "WettbewerbExportWidget.h"

#include "DatabaseContext.h"

#include <QPushButton>
#include <QVBoxLayout>

WettbewerbExportWidget::WettbewerbExportWidget(DatabaseContext *context, Wettbewerb *wettbewerb, bool)
    : context(context)
    , wettbewerb(wettbewerb)
{
    wettbewerbButton = new QPushButton(tr("Exportiere Wett&bewerbsdaten"));
    mitMitgliedernButton =
        new QPushButton(tr("Exportiere Wettbewerbsdaten\ninklusive der beteiligten\n &Mitglieder und Vereine"));
    auto *layout = new QVBoxLayout(this);
    for (QPushButton *button : {wettbewerbButton, mitMitgliedernButton}) {
        button->setMaximumWidth(200);
        // The export layer is not part of the program yet.
        button->setEnabled(false);
    }
    layout->addWidget(wettbewerbButton, 0, Qt::AlignTop);
    layout->addStretch(0);
    layout->addWidget(mitMitgliedernButton, 0, Qt::AlignTop);
    layout->addStretch(1);
    context->log(QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbExportWidget"), 3,
                 QStringLiteral("Finished creating WettbewerbExportWidget"));
}
