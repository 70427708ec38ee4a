#pragma once

// The judging fixture with what the window tests add: pictures to show and the check that a
// full-screen dialog shows one.

#include "JudgingDbTest.h"

#include <QByteArray>
#include <QRgb>
#include <QSize>
#include <utility>

class AbstractVollbildDialog;

class JudgingGuiTest : public JudgingDbTest
{
public:
    // A JPEG of one colour and the given size.
    static QByteArray jpeg(int breite, int hoehe, Qt::GlobalColor farbe = Qt::darkGreen);
    // A camera original of that size, in one colour (cheap to make at any size), and whether a
    // pixel shows that colour.
    static QByteArray kamerabild(QSize groesse);
    static bool inKamerabildFarbe(QRgb pixel);
    // The full-screen dialog holds its picture decoded to fit its display (as wide or as high as
    // the display, nowhere larger) and shows it above its buttons.
    static ::testing::AssertionResult zeigtKamerabild(AbstractVollbildDialog *dialog);
    // Two JPEGs of that size in two colours, files of the same length (a comment segment fills
    // up the shorter): a file replaced by one of the same length, as a check by length misses.
    static std::pair<QByteArray, QByteArray> gleichLang(int breite, int hoehe, Qt::GlobalColor eine,
                                                        Qt::GlobalColor andere);
    // The JPEG made that long by bytes of every value after its end marker, where cameras put
    // their previews: a large camera original that costs nothing to decode.
    static QByteArray mitAnhang(QByteArray jpeg, qint64 laenge);

protected:
    // Another user replaces the stored file (empty: deletes it), its row keeps its id.
    void ersetzeDatei(qlonglong bildDaten, const QByteArray &daten);
};
