#pragma once

// Small helpers of the member window tests: widgets by object name or button text.

#include <QAbstractButton>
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

inline QAbstractButton *knopf(QWidget *in, const QString &text)
{
    for (QAbstractButton *b : in->findChildren<QAbstractButton *>())
        if (b->text() == text)
            return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

inline void klicke(QWidget *in, const QString &text)
{
    if (QAbstractButton *b = knopf(in, text))
        b->click();
}
