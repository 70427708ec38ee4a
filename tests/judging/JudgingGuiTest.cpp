#include "JudgingGuiTest.h"

#include "AbstractVollbildDialog.h"
#include "BildAnzeigeWidget.h"
#include "EinfarbigesJpeg.h"

#include <QBuffer>
#include <QImage>

QByteArray JudgingGuiTest::jpeg(int breite, int hoehe, Qt::GlobalColor farbe)
{
    QImage image(breite, hoehe, QImage::Format_RGB32);
    image.fill(farbe);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QByteArray JudgingGuiTest::kamerabild(QSize groesse)
{
    return einfarbigesJpeg(groesse.width(), groesse.height(), 40, 160, 60);
}

bool JudgingGuiTest::inKamerabildFarbe(QRgb p)
{
    return qAbs(qRed(p) - 40) < 10 && qAbs(qGreen(p) - 160) < 10 && qAbs(qBlue(p) - 60) < 10;
}

::testing::AssertionResult JudgingGuiTest::zeigtKamerabild(AbstractVollbildDialog *dialog)
{
    const BildAnzeigeWidget *anzeige = dialog->gibBildAnzeigeWidget();
    const QSize gezeigt = anzeige->gibBildImage().size();
    const QSize flaeche = anzeige->size();
    if (gezeigt.isEmpty() || gezeigt.width() > flaeche.width() || gezeigt.height() > flaeche.height()
        || (gezeigt.width() != flaeche.width() && gezeigt.height() != flaeche.height()))
        return ::testing::AssertionFailure() << "decoded " << gezeigt.width() << "x" << gezeigt.height()
                                             << " for a display of " << flaeche.width() << "x" << flaeche.height();
    // Above the buttons, which lie in the lower right quarter.
    const QImage schirm = dialog->grab().toImage();
    if (!inKamerabildFarbe(schirm.pixel(schirm.width() / 2, schirm.height() / 3)))
        return ::testing::AssertionFailure() << "the picture is not on the screen";
    return ::testing::AssertionSuccess();
}
