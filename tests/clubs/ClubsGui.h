#pragma once

// Small helpers of the member window tests: widgets by object name, or by button text
// (GuiTestSupport.h).

#include "GuiTestSupport.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

template <class W = QLineEdit>
W *feld(QWidget *in, const char *name)
{
    W *w = in->findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}
