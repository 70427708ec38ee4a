#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The push button below widget with exactly that text ("&" included); a test failure and null
// when there is none.
inline QPushButton *findButton(QWidget *widget, const QString &text)
{
    for (QPushButton *button : widget->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}
