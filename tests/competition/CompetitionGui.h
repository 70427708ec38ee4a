#pragma once

// What the competition window tests share on the GUI side: buttons by their text, the enabled
// state of a row of buttons, and the login dialog answered for "root".

#include "GuiTestSupport.h"
#include "TestDatabase.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The push button below widget with exactly that text ("&" included); a test failure and null
// when there is none.
inline QPushButton *findButton(QWidget *widget, const QString &text)
{
    return knopf<QPushButton>(widget, text);
}

// '1' for an enabled, '0' for a disabled button, one per text in order.
inline std::string knopfZustaende(QWidget *widget, const std::vector<const char *> &texte)
{
    std::string result;
    for (const char *text : texte)
        result += findButton(widget, QString::fromLatin1(text))->isEnabled() ? '1' : '0';
    return result;
}

