#pragma once

// Finding the widgets of the administration windows the way a user does: a button by its text
// (GuiTestSupport.h), a field by the label beside it.

#include "GuiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

// The widget right of the nth label (from 0) with that text in any grid of root.
template <class Field = QWidget>
Field *feldNeben(QWidget *root, const QString &label, int nth = 0)
{
    for (QGridLayout *grid : root->findChildren<QGridLayout *>()) {
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c + 1 < grid->columnCount(); ++c) {
                QLayoutItem *item = grid->itemAtPosition(r, c);
                auto *l = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
                if (!l || l->text() != label || nth-- > 0)
                    continue;
                QLayoutItem *next = grid->itemAtPosition(r, c + 1);
                if (auto *field = next ? qobject_cast<Field *>(next->widget()) : nullptr)
                    return field;
            }
    }
    ADD_FAILURE() << "no field beside " << label.toStdString();
    return nullptr;
}

// The dialog of that class among the visible top-level windows (shown, not run by exec).
template <class Dialog>
Dialog *offenerDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<Dialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}
