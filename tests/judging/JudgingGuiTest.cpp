/*
 * Builds single-colour JPEG test pictures and checks what a full-screen judging dialog shows.
 * aufLaenge pads two pictures of different colours to the same byte length with a comment segment,
 * and mitAnhang pads a picture with trailing bytes up to a given size. zeigtKamerabild compares
 * the decoded size with the display area, then samples the grabbed dialog for the camera colour.
 * ersetzeDatei overwrites or nulls a picture's bytes in BildDaten.
 */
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
    // A deviation below 10 per channel is accepted, since JPEG compression shifts the colour
    // slightly.
    return qAbs(qRed(p) - 40) < 10 && qAbs(qGreen(p) - 160) < 10 && qAbs(qBlue(p) - 60) < 10;
}

::testing::AssertionResult JudgingGuiTest::zeigtKamerabild(AbstractVollbildDialog *dialog)
{
    const BildAnzeigeWidget *anzeige = dialog->gibBildAnzeigeWidget();
    const QSize gezeigt = anzeige->gibBildImage().size();
    const QSize flaeche = anzeige->size();
    // The picture must fit inside the display and fill it along at least one side, as scaling to
    // fit with kept proportions does.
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

namespace {

// A comment segment right after the start marker makes the file that long.
QByteArray aufLaenge(QByteArray jpeg, int laenge)
{
    const int segment = laenge - int(jpeg.size());
    // The length field, segment - 2 with the high byte first, counts itself and the filler but not
    // the marker bytes. For example, a 900-byte file and a target of 1000 give segment 100, field
    // 98 and 96 filler bytes.
    QByteArray kommentar("\xFF\xFE", 2);
    kommentar.append(char((segment - 2) >> 8)).append(char((segment - 2) & 0xff));
    kommentar.append(QByteArray(segment - 4, 'x'));
    return jpeg.insert(2, kommentar);
}

} // namespace

std::pair<QByteArray, QByteArray> JudgingGuiTest::gleichLang(int breite, int hoehe, Qt::GlobalColor eine,
                                                             Qt::GlobalColor andere)
{
    const QByteArray a = jpeg(breite, hoehe, eine);
    const QByteArray b = jpeg(breite, hoehe, andere);
    // The 16 extra bytes leave even the longer picture a segment large enough for its four header
    // bytes.
    const int laenge = int(qMax(a.size(), b.size())) + 16;
    return {aufLaenge(a, laenge), aufLaenge(b, laenge)};
}

QByteArray JudgingGuiTest::mitAnhang(QByteArray jpeg, qint64 laenge)
{
    QByteArray jedesByte(256, '\0');
    for (int i = 0; i < 256; ++i)
        jedesByte[i] = char(i);
    const qint64 anhang = laenge - jpeg.size();
    jpeg.reserve(laenge);
    // Appends whole runs of the bytes 0 to 255, then part of a run. For example, 600 missing bytes
    // give two runs and 88 bytes more.
    jpeg.append(jedesByte.repeated(anhang / 256)).append(jedesByte.left(anhang % 256));
    return jpeg;
}

void JudgingGuiTest::ersetzeDatei(qlonglong bildDaten, const QByteArray &daten)
{
    mysqlpp::Query query = root().query();
    query << "UPDATE BildDaten SET daten = ";
    if (daten.isEmpty())
        query << "NULL";
    else
        query << mysqlpp::quote << std::string(daten.constData(), std::size_t(daten.size()));
    query << " WHERE id = " << bildDaten;
    query.execute();
}
