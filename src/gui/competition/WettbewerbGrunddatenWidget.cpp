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
    static const char *const zurueckTexte[] = {QT_TR_NOOP("Kein vorheriger Status"),
                                               QT_TR_NOOP("&Zurueck zum Status Angelegt"),
                                               QT_TR_NOOP("&Zurueck zur Bilderannahme"),
                                               QT_TR_NOOP("&Zurueck vor die Wertung"),
                                               QT_TR_NOOP("&Zurueck zur Wertung")};
    static const char *const weiterTexte[] = {QT_TR_NOOP("Bildera&nnahme starten"), QT_TR_NOOP("Bildera&nnahme beenden"),
                                              QT_TR_NOOP("Mit der Wertung begi&nnen"),
                                              QT_TR_NOOP("Die Wertung bee&nden"),
                                              QT_TR_NOOP("Kein nachfolgender Status")};
    if (!wettbewerb->hasStatus()) {
        zurueckButton->setText(tr("Kein Status vorhanden"));
        zurueckButton->setEnabled(false);
        weiterButton->setEnabled(false);
        return;
    }
    const int stand = position(context->getCodeManager(), wettbewerb->getStatus());
    zurueckButton->setText(stand < 0 ? tr("Kein Text vorhanden") : tr(zurueckTexte[stand]));
    zurueckButton->setEnabled(editierbar && stand != 0);
    weiterButton->setText(stand < 0 ? tr("Kein Text vorhanden") : tr(weiterTexte[stand]));
    weiterButton->setEnabled(editierbar && stand != 4);
    bearbeitenButton->setEnabled(editierbar && stand == 0);
}

void WettbewerbGrunddatenWidget::speichereStatus(qlonglong alterStatus, bool hatteMaximalStatus,
                                                qlonglong alterMaximalStatus)
{
    try {
        WettbewerbController().save(context, wettbewerb);
    } catch (...) {
        wettbewerb->setStatus(alterStatus);
        if (hatteMaximalStatus)
            wettbewerb->setMaximalStatus(alterMaximalStatus);
        else
            wettbewerb->setMaximalStatusNull();
        aktualisiereButtons();
        throw;
    }
}

void WettbewerbGrunddatenWidget::geheZumNaechstenStatus()
{
    runGuarded(this, [this] {
        if (!wettbewerb->hasStatus()) {
            aktualisiereButtons();
            return;
        }
        CodeManager *codes = context->getCodeManager();
        const qlonglong alt = wettbewerb->getStatus();
        const bool hatteMaximal = wettbewerb->hasMaximalStatus();
        const qlonglong altMaximal = hatteMaximal ? wettbewerb->getMaximalStatus() : 0;
        qlonglong ids[5];
        for (int i = 0; i < 5; ++i)
            ids[i] = statusId(codes, i);
        const int stand = position(codes, alt);
        if (stand >= 0 && stand < 4) {
            const qlonglong neu = ids[stand + 1];
            wettbewerb->setStatus(neu);
            // maximalStatus only grows; a code outside the five is left alone.
            const int maximal = hatteMaximal ? position(codes, altMaximal) : -2;
            if (maximal == -2 || (maximal >= 0 && maximal <= stand))
                wettbewerb->setMaximalStatus(neu);
            if (stand == 3)
                std::cout << "emitting statusWechselWeiter" << std::endl;
        }
        speichereStatus(alt, hatteMaximal, altMaximal);
        emit statusWechselWeiter();
        aktualisiereButtons();
    });
}

void WettbewerbGrunddatenWidget::geheZumVorherigenStatus()
{
    runGuarded(this, [this] {
        if (!wettbewerb->hasStatus()) {
            aktualisiereButtons();
            return;
        }
        CodeManager *codes = context->getCodeManager();
        const qlonglong alt = wettbewerb->getStatus();
        const bool hatteMaximal = wettbewerb->hasMaximalStatus();
        const qlonglong altMaximal = hatteMaximal ? wettbewerb->getMaximalStatus() : 0;
        qlonglong ids[4];
        for (int i = 0; i < 4; ++i)
            ids[i] = statusId(codes, i);
        const int stand = position(codes, alt);
        if (stand >= 1)
            wettbewerb->setStatus(ids[stand - 1]);
        speichereStatus(alt, hatteMaximal, altMaximal);
        emit statusWechselZurueck();
        aktualisiereButtons();
    });
}

void WettbewerbGrunddatenWidget::oeffneGrunddatenBearbeitenDialog()
{
    runGuarded(this, [this] {
        context->log(QStringLiteral("Dialog"), QStringLiteral("WettbewerbExportWidget"), 7,
                     QStringLiteral("Aufruf von Oeffne Grunddaten Bearbeiten Dialog"));
        std::unique_ptr<GrunddatenBearbeitenDialog> dialog(
            new GrunddatenBearbeitenDialog(this, 3, context, wettbewerb, jurierung, nullptr));
        if (dialog->exec() == QDialog::Accepted) {
            wettbewerb->copyFrom(dialog->getWettbewerb());
            anzeige->aktualisiereWettbewerb(dialog->getWettbewerb());
        }
    });
}
