#include "BildDatei.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>
#include <zlib.h>

namespace bilddatei {

namespace {

// The reader detects the format from the content: a buffer has no file name to go by.
struct Leser
{
    explicit Leser(const QByteArray &daten)
    {
        puffer.setData(daten);
        puffer.open(QIODevice::ReadOnly);
    }
    QBuffer puffer;
    QImageReader leser{&puffer};
};

} // namespace

bool Kopf::istJpeg() const
{
    return format == "jpeg" && !groesse.isEmpty();
}

Kopf leseKopf(const QByteArray &daten)
{
    Leser l(daten);
    Kopf kopf;
    kopf.format = l.leser.format();
    if (!kopf.format.isEmpty())
        kopf.groesse = l.leser.size();
    return kopf;
}

quint32 pruefsumme(const QByteArray &daten)
{
    return quint32(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef *>(daten.constData()),
                           std::size_t(daten.size())));
}

QSize passendeGroesse(QSize bild, QSize flaeche)
{
    if (bild.isEmpty())
        return QSize();
    const double sx = double(flaeche.width()) / bild.width();
    const double sy = double(flaeche.height()) / bild.height();
    const double massstab = (sx < 1 || sy < 1) ? qMin(sx, sy) : 1.0;
    return QSize(int(bild.width() * massstab), int(bild.height() * massstab));
}

Anzeige dekodiere(const QByteArray &daten, int viertelDrehungen, QSize flaeche)
{
    const int drehung = ((viertelDrehungen % 4) + 4) % 4;
    const bool quer = drehung % 2 == 1;
    // The area as the file lies, before it is turned.
    const QSize flaecheDatei = quer ? flaeche.transposed() : flaeche;
    Leser l(daten);
    QSize voll = l.leser.size();
    const auto gedreht = [quer](QSize groesse) { return quer ? groesse.transposed() : groesse; };
    QImage bild;
    if (voll.isValid()) {
        const QSize ziel = passendeGroesse(voll, flaecheDatei);
        if (ziel.isEmpty())
            return {QImage(), gedreht(voll)};
        // The JPEG reader decodes straight to a fraction of the size (libjpeg's DCT scaling):
        // the whole picture is never held.
        if (ziel != voll)
            l.leser.setScaledSize(ziel);
        bild = l.leser.read();
        if (bild.isNull())
            return {};
    } else {
        // A reader that cannot tell the size first: whole, then shrunk.
        bild = l.leser.read();
        if (bild.isNull())
            return {};
        voll = bild.size();
        const QSize ziel = passendeGroesse(voll, flaecheDatei);
        if (ziel.isEmpty())
            return {QImage(), gedreht(voll)};
        if (ziel != voll)
            bild = bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (drehung)
        bild = bild.transformed(QTransform().rotate(drehung * 90.0), Qt::SmoothTransformation);
    return {bild, gedreht(voll)};
}

bool Vorbereitet::passt(int drehungen, QSize fuer) const
{
    return !anzeige.bild.isNull() && ((drehungen - viertelDrehungen) % 4 + 4) % 4 == 0 && fuer == flaeche;
}

} // namespace bilddatei
