/*
 * Offers two buttons that export the competition either alone or with the members and clubs
 * involved. Each click creates the matching ExportCallStrategy on the heap and passes it to
 * exportiere. exportiere takes ownership of it, logs the call and runs exportiereMitRahmen inside
 * runGuarded.
 */
#include "WettbewerbExportWidget.h"

#include "ArchiveExportDialog.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "ExportCallStrategies.h"
#include "GuardedCall.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

WettbewerbExportWidget::WettbewerbExportWidget(DatabaseContext *context, Wettbewerb *wettbewerb, bool)
    : context(context)
    , wettbewerb(wettbewerb)
{
    wettbewerbButton = new QPushButton(tr("Exportiere Wett&bewerbsdaten"));
    mitMitgliedernButton =
        new QPushButton(tr("Exportiere Wettbewerbsdaten\ninklusive der beteiligten\n &Mitglieder und Vereine"));
    auto *layout = new QVBoxLayout(this);
    // Both buttons are capped at 200 pixels wide; the second button's label spans three lines.
    for (QPushButton *button : {wettbewerbButton, mitMitgliedernButton})
        button->setMaximumWidth(200);
    layout->addWidget(wettbewerbButton, 0, Qt::AlignTop);
    layout->addStretch(0);
    layout->addWidget(mitMitgliedernButton, 0, Qt::AlignTop);
    // The final stretch of 1 takes the leftover height, which keeps both buttons at the top of the
    // tab.
    layout->addStretch(1);
    connect(wettbewerbButton, &QPushButton::clicked, this, &WettbewerbExportWidget::exportiereWettbewerb);
    connect(mitMitgliedernButton, &QPushButton::clicked, this,
            &WettbewerbExportWidget::exportiereWettbewerbMitMitgliedsDaten);
    context->log(QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbExportWidget"), 3,
                 QStringLiteral("Finished creating WettbewerbExportWidget"));
}

void WettbewerbExportWidget::exportiereWettbewerb()
{
    exportiere(QStringLiteral("Aufruf von Exportiere Wettbewerb"), new WettbewerbAlleineExportCallStrategy(wettbewerb));
}

void WettbewerbExportWidget::exportiereWettbewerbMitMitgliedsDaten()
{
    exportiere(QStringLiteral("Aufruf von Exportiere Wettbewerb mit Mitgliedsdaten"),
               new WettbewerbMitMitgliedernExportCallStrategy(wettbewerb));
}

void WettbewerbExportWidget::exportiere(const QString &logText, ExportCallStrategy *strategie)
{
    // The strategy is owned from the first line, so it is deleted on every exit, including a throw
    // from the log or from runGuarded. The lambda still uses the raw pointer, which stays valid
    // until this function returns.
    std::unique_ptr<ExportCallStrategy> besitz(strategie);
    context->log(QStringLiteral("Dialog"), QStringLiteral("WettbewerbExportWidget"), 7, logText);
    runGuarded(this, [&] {
        // A cancelled file choice wrote nothing: no success to report.
        if (exportiereMitRahmen(this, context, strategie).isValid())
            DialogSeam::information(this, tr("Export erfolgreich beendet"), tr("Der Export wurde erfolgreich beendet."));
    });
}
