#pragma once

// The club chooser as a modal step: search all active clubs, take the one with that full number
// (or, for an empty number, no club).

#include "ClubsGui.h"
#include "GuiTestSupport.h"
#include "Verein.h"
#include "VereinsListe.h"

#include <QDialog>
#include <QString>

inline ModalScript::Step waehleVerein(const QString &nummer)
{
    return [nummer](QDialog *chooser) {
        klicke(chooser, QStringLiteral("&Suchen"));
        auto *liste = chooser->findChild<VereinsListe *>();
        bool gefunden = nummer.isEmpty();
        for (int i = 0; i < liste->getRowCount(); ++i)
            if (liste->getListenzeile(i)->getVereinsNummerKomplett() == nummer) {
                liste->selectRow(i);
                gefunden = true;
            }
        if (!gefunden) {
            // Closed all the same: a test must not hang on a chooser left open.
            ADD_FAILURE() << "no active club " << nummer.toStdString();
            chooser->reject();
            return;
        }
        klicke(chooser, nummer.isEmpty() ? QStringLiteral("&Keinen Verein auswaehlen") : QStringLiteral("Verein aus&waehlen"));
    };
}

// Closes the chooser without a choice.
inline ModalScript::Step brichVereinswahlAb()
{
    return [](QDialog *chooser) { chooser->reject(); };
}
