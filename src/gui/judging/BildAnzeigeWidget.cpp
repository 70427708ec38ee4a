#include "BildAnzeigeWidget.h"

#include "Bild.h"
#include "BildDaten.h"

#include <QPainter>
#include <QTransform>

BildAnzeigeWidget::BildAnzeigeWidget()
    : BildAnzeigeWidget(false)
{
}

BildAnzeigeWidget::BildAnzeigeWidget(bool vollbild)
    : vollbild(vollbild)
{
    aktualisiereBild();
}

BildAnzeigeWidget::BildAnzeigeWidget(Bild *bild, BildDaten *bildDaten)
    : bild(bild)
    , bildDaten(bildDaten)
{
    aktualisiereBild();
}

// The pair held last goes with the widget: no one else holds it any more.
BildAnzeigeWidget::~BildAnzeigeWidget()
{
    delete bild;
    delete bildDaten;
}

void BildAnzeigeWidget::setzeBild(Bild *neuesBild, BildDaten *neueDaten)
{
    if (bild != neuesBild)
        delete bild;
    if (bildDaten != neueDaten)
        delete bildDaten;
    bild = neuesBild;
    bildDaten = neueDaten;
    aktualisiereBild();
}

void BildAnzeigeWidget::setzeBild(Bild *neuesBild)
{
    if (bild != neuesBild)
        delete bild;
    bild = neuesBild;
    aktualisiereBild();
}

void BildAnzeigeWidget::setzeBildDaten(BildDaten *neueDaten)
{
    if (bildDaten != neueDaten)
        delete bildDaten;
    bildDaten = neueDaten;
    aktualisiereBild();
}

void BildAnzeigeWidget::entferneBild()
{
    delete bild;
    delete bildDaten;
    bild = nullptr;
    bildDaten = nullptr;
    image = QImage();
    repaint();
}

Bild *BildAnzeigeWidget::gibBild() const
{
    return bild;
}

BildDaten *BildAnzeigeWidget::gibBildDaten() const
{
    return bildDaten;
}

QImage BildAnzeigeWidget::gibBildImage() const
{
    return image;
}

void BildAnzeigeWidget::aktualisiereBild()
{
    if (bildDaten && bildDaten->hasDaten()) {
        const int schritte = bild && bild->hasAnzahlRotierSchritte() ? bild->getAnzahlRotierSchritte() : 0;
        // Always from the stored bytes: four turns give back the unturned picture exactly.
        const QImage gelesen = QImage::fromData(bildDaten->getDaten());
        // Whole quarter turns only, so that width and height swap exactly.
        QTransform drehung;
        drehung.rotate(qreal(((schritte % 4) + 4) % 4) * 90.0);
        image = gelesen.isNull() ? QImage() : gelesen.transformed(drehung, Qt::SmoothTransformation);
    }
    repaint();
}

void BildAnzeigeWidget::paintEvent(QPaintEvent *)
{
    if (!bildDaten)
        return;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (!bildDaten->hasDaten()) {
        if (w <= 99) {
            painter.drawLine(0, 0, w, h);
            painter.drawLine(0, h, w, 0);
        } else {
            painter.drawText(w / 2 - 30, h / 2 - 8, tr("Kein Bild vorhanden"));
        }
        return;
    }
    if (vollbild)
        painter.fillRect(rect(), Qt::black);
    if (image.isNull())
        return;
    const double sx = double(w) / image.width();
    const double sy = double(h) / image.height();
    const double massstab = (sx < 1 || sy < 1) ? qMin(sx, sy) : 1.0;
    const int zielBreite = int(image.width() * massstab);
    const int zielHoehe = int(image.height() * massstab);
    const QRect ziel((w - zielBreite) / 2, (h - zielHoehe) / 2, zielBreite, zielHoehe);
    painter.drawImage(ziel, image, QRect(0, 0, image.width(), image.height()));
}
