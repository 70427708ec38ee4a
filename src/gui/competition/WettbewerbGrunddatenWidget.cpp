/*
 * Shows the competition's master data and steps its status through five codes in a fixed order,
 * from ANGELEGT to WERTUNG_ABGESCHLOSSEN. position maps a stored status code to its index in that
 * order, and statusId maps an index back to a code. aktualisiereButtons labels and enables the
 * buttons from that index. gehe moves one index, stores the competition at once, restores the old
 * values if storing throws, and emits a signal only after a successful store. The edit button is
 * enabled only in the first status.
 */
#include "WettbewerbGrunddatenWidget.h"

#include "CodeManager.h"
#include "DatabaseContext.h"
#include "GrunddatenBearbeitenDialog.h"
#include "GrunddatenBearbeitenWidget.h"
#include "GuardedCall.h"
#include "Jurierung.h"
#include "Wettbewerb.h"
#include "WettbewerbController.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>
#include <memory>

namespace {

// The order of this array is the status sequence; position, statusId and the two text tables in
// aktualisiereButtons all index it by the same 0 to 4.
const char *const kStati[] = {"ANGELEGT", "BILDERANNAHME", "ANNAHMESCHLUSS_VERSTRICHEN", "WERTUNG_LAEUFT",
                              "WERTUNG_ABGESCHLOSSEN"};

// The position of a status among the five (0 to 4), or -1 for another code.
int position(CodeManager *codes, qlonglong status)
{
    for (int i = 0; i < 5; ++i)
        if (codes->isCodeValue(status, QStringLiteral("WettbewerbsStatus"), QString::fromLatin1(kStati[i])))
            return i;
    return -1;
}

// position must lie in 0 to 4, since it indexes kStati without a check.
qlonglong statusId(CodeManager *codes, int position)
{
    return requiredCodeValueId(codes, QStringLiteral("WettbewerbsStatus"), QString::fromLatin1(kStati[position]));
}

} // namespace

WettbewerbGrunddatenWidget::WettbewerbGrunddatenWidget(DatabaseContext *context, Wettbewerb *wettbewerb,
                                                       Jurierung *jurierung, bool editierbar)
    : editierbar(editierbar)
    , context(context)
    , wettbewerb(wettbewerb)
    , jurierung(jurierung)
{
    zurueckButton = new QPushButton();
    weiterButton = new QPushButton();
    anzeige = new GrunddatenBearbeitenWidget(this, false, context, wettbewerb, jurierung, 1);

    auto *innen = new QWidget();
    auto *innenLayout = new QVBoxLayout(innen);
    innenLayout->addWidget(anzeige);
    innenLayout->addStretch();
    auto *buttonZeile = new QWidget();
    buttonZeile->setMaximumHeight(50);
    auto *buttonLayout = new QHBoxLayout(buttonZeile);
    bearbeitenButton = new QPushButton(tr("Grunddaten &Bearbeiten"));
    buttonLayout->addWidget(zurueckButton, 1, Qt::AlignLeft);
    buttonLayout->addWidget(weiterButton, 1, Qt::AlignLeft);
    buttonLayout->addStretch(4);
    buttonLayout->addWidget(bearbeitenButton, 1, Qt::AlignRight);
    innenLayout->addWidget(buttonZeile, 64);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(innen);

    connect(zurueckButton, &QPushButton::clicked, this, &WettbewerbGrunddatenWidget::geheZumVorherigenStatus);
    connect(weiterButton, &QPushButton::clicked, this, &WettbewerbGrunddatenWidget::geheZumNaechstenStatus);
    connect(bearbeitenButton, &QPushButton::clicked, this, &WettbewerbGrunddatenWidget::oeffneGrunddatenBearbeitenDialog);
    aktualisiereButtons();
    context->log(QStringLiteral("Wettbewerb"), QStringLiteral("WettbewerbGrunddatenWidget"), 3,
                 QStringLiteral("Finished creating WettbewerbGrunddatenWidget"));
}

void WettbewerbGrunddatenWidget::aktualisiereButtons()
{
    // Both tables are indexed by status position: zurueckTexte[2] (ANNAHMESCHLUSS_VERSTRICHEN)
    // names the step back to the picture acceptance, and weiterTexte[2] names the start of the
    // judging. The first back text and the last forward text belong to buttons that are disabled
    // at those ends. QT_TR_NOOP only marks the strings; tr translates them where they are used.
    static const char *const zurueckTexte[] = {QT_TR_NOOP("Kein vorheriger Status"),
                                               QT_TR_NOOP("&Zurueck zum Status Angelegt"),
                                               QT_TR_NOOP("&Zurueck zur Bilderannahme"),
                                               QT_TR_NOOP("&Zurueck vor die Wertung"),
                                               QT_TR_NOOP("&Zurueck zur Wertung")};
    static const char *const weiterTexte[] = {QT_TR_NOOP("Bildera&nnahme starten"), QT_TR_NOOP("Bildera&nnahme beenden"),
                                              QT_TR_NOOP("Mit der Wertung begi&nnen"),
                                              QT_TR_NOOP("Die Wertung bee&nden"),
                                              QT_TR_NOOP("Kein nachfolgender Status")};
    // Without a status both step buttons are disabled, and bearbeitenButton keeps its previous
    // state.
    if (!wettbewerb->hasStatus()) {
        zurueckButton->setText(tr("Kein Status vorhanden"));
        zurueckButton->setEnabled(false);
        weiterButton->setEnabled(false);
        return;
    }
    const int stand = position(context->getCodeManager(), wettbewerb->getStatus());
    // An unknown code (position -1) shows a placeholder text but is neither 0 nor 4, so both step
    // buttons stay enabled when editierbar; gehe then applies no step.
    zurueckButton->setText(stand < 0 ? tr("Kein Text vorhanden") : tr(zurueckTexte[stand]));
    zurueckButton->setEnabled(editierbar && stand != 0);
    weiterButton->setText(stand < 0 ? tr("Kein Text vorhanden") : tr(weiterTexte[stand]));
    weiterButton->setEnabled(editierbar && stand != 4);
    bearbeitenButton->setEnabled(editierbar && stand == 0);
}

void WettbewerbGrunddatenWidget::gehe(int richtung)
{
    runGuarded(this, [&] {
        if (!wettbewerb->hasStatus()) {
            aktualisiereButtons();
            return;
        }
        CodeManager *codes = context->getCodeManager();
        // All five ids are looked up before anything is changed, so a failed lookup leaves the
        // competition untouched.
        qlonglong ids[5];
        for (int i = 0; i < 5; ++i)
            ids[i] = statusId(codes, i);
        const qlonglong alt = wettbewerb->getStatus();
        const bool hatteMaximal = wettbewerb->hasMaximalStatus();
        const qlonglong altMaximal = hatteMaximal ? wettbewerb->getMaximalStatus() : 0;
        // A code outside the five stays as it is.
        const int stand = position(codes, alt);
        // Example: stand 3 going +1 gives ziel 4 and is applied; stand 0 going -1 gives -1 and is
        // not applied, and neither is any step from stand -1.
        const int ziel = stand + richtung;
        if (stand >= 0 && ziel >= 0 && ziel <= 4) {
            wettbewerb->setStatus(ids[ziel]);
            // maximalStatus only grows, and a code outside the five is left alone.
            const int maximal = hatteMaximal ? position(codes, altMaximal) : -2;
            if (richtung > 0 && (maximal == -2 || (maximal >= 0 && maximal <= stand)))
                wettbewerb->setMaximalStatus(ids[ziel]);
            if (richtung > 0 && stand == 3)
                std::cout << "emitting statusWechselWeiter" << std::endl;
        }
        // The competition is stored even when no step was applied, and the signals below are then
        // emitted as well.
        try {
            WettbewerbController().save(context, wettbewerb);
        } catch (...) {
            // Restoring the in-memory values keeps them equal to the stored row, and the exception
            // is then rethrown to runGuarded.
            wettbewerb->setStatus(alt);
            if (hatteMaximal)
                wettbewerb->setMaximalStatus(altMaximal);
            else
                wettbewerb->setMaximalStatusNull();
            aktualisiereButtons();
            throw;
        }
        if (richtung > 0)
            emit statusWechselWeiter();
        else
            emit statusWechselZurueck();
        aktualisiereButtons();
    });
}

void WettbewerbGrunddatenWidget::geheZumNaechstenStatus()
{
    gehe(+1);
}

void WettbewerbGrunddatenWidget::geheZumVorherigenStatus()
{
    gehe(-1);
}

void WettbewerbGrunddatenWidget::oeffneGrunddatenBearbeitenDialog()
{
    runGuarded(this, [this] {
        context->log(QStringLiteral("Dialog"), QStringLiteral("WettbewerbExportWidget"), 7,
                     QStringLiteral("Aufruf von Oeffne Grunddaten Bearbeiten Dialog"));
        std::unique_ptr<GrunddatenBearbeitenDialog> dialog(
            new GrunddatenBearbeitenDialog(this, 3, context, wettbewerb, jurierung, nullptr));
        // Only an accepted dialog copies its competition into the shared object and refreshes the
        // display; the dialog is deleted when the lambda is left.
        if (dialog->exec() == QDialog::Accepted) {
            wettbewerb->copyFrom(dialog->getWettbewerb());
            anzeige->aktualisiereWettbewerb(dialog->getWettbewerb());
        }
    });
}
