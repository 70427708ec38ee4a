#pragma once

// The picture files of a competition (the bytes of a JPEG file, as stored in BildDaten), read
// without widgets and safe on any thread:
//
//     const bilddatei::Kopf kopf = bilddatei::leseKopf(bytes);        // header only, no pixels
//     if (kopf.istJpeg() && kopf.groesse.width() <= grenze) ...
//     const bilddatei::Anzeige a = bilddatei::dekodiere(bytes, schritte, QSize(1920, 1080));
//     // a.bild: at most 1920 x 1080 pixels, turned; a.volleGroesse: the whole picture, turned
//
// A camera original of 100 megapixels decoded whole needs 400 MB (more than Qt's reader allows,
// and more than a screen can show); decoded to the area it is shown in, it costs a screen's worth.
// Nothing here decodes a picture at full size unless it fits the area whole.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace bilddatei {

struct Kopf
{
    // The format the content shows ("jpeg", "png", ...), whatever the file was called; empty
    // when no reader knows it.
    QByteArray format;
    // Width x height as the header states them; invalid when the header cannot be read.
    QSize groesse;

    bool istJpeg() const;
};

// Reads the header alone.
Kopf leseKopf(const QByteArray &daten);

// The CRC-32 of the file, the value the server's CRC32() gives for the same bytes: held bytes are
// compared with the stored ones without reading those.
quint32 pruefsumme(const QByteArray &daten);

// The size a picture of the given size is drawn at in the area: shrunk to fit with its
// proportions kept, never enlarged, both sides cut to whole pixels.
QSize passendeGroesse(QSize bild, QSize flaeche);

struct Anzeige
{
    // Decoded at the size passendeGroesse gives for the area, then turned; null when the bytes
    // do not decode or the area is empty.
    QImage bild;
    // The whole picture's size, turned; invalid when the bytes do not decode.
    QSize volleGroesse;
};

// Decodes the picture turned by the quarter turns (positive: clockwise on the screen) to fit the
// area (in device pixels).
Anzeige dekodiere(const QByteArray &daten, int viertelDrehungen, QSize flaeche);

// A picture decoded ahead (on another thread), with the turns and the area it was decoded for.
struct Vorbereitet
{
    Anzeige anzeige;
    int viertelDrehungen = 0;
    QSize flaeche;

    // Made for these turns and this area: what dekodiere would give now.
    bool passt(int drehungen, QSize fuer) const;
};

} // namespace bilddatei
