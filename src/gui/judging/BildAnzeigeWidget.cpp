/*
 * Shows one picture decoded for the widget's own area in device pixels. A new pair goes through
 * aktualisiereBild: a widget that is visible, or is a window, decodes at once; a child that is not
 * shown yet sets dekodierenBeimZeigen, and showEvent decodes it later. A resize decodes again only
 * when the fitted size changes. A prepared picture from setzeVorbereitetesBild replaces one
 * decode, and only when it matches the turns and area.
 */
#include "BildAnzeigeWidget.h"

#include "Bild.h"
#include "BildDatei.h"
#include "BildDaten.h"

#include <QPainter>

BildAnzeigeWidget::BildAnzeigeWidget()
    : BildAnzeigeWidget(false)
{
}

BildAnzeigeWidget::BildAnzeigeWidget(bool vollbild)
    : vollbild(vollbild)
{
    // Without data this only repaints, so a widget built empty decodes nothing.
    aktualisiereBild();
}

BildAnzeigeWidget::BildAnzeigeWidget(Bild *bild, BildDaten *bildDaten)
    : bild(bild)
    , bildDaten(bildDaten)
{
    // The widget takes over both objects and deletes them when it is given another pair or is
    // cleared.
    aktualisiereBild();
}

// The pair held last goes with the widget: no one else holds it any more.
BildAnzeigeWidget::~BildAnzeigeWidget() = default;

void BildAnzeigeWidget::setzeBild(Bild *neuesBild, BildDaten *neueDaten)
{
    // The object held already stays; anything else held goes.
    if (bild.get() != neuesBild)
        bild.reset(neuesBild);
    if (bildDaten.get() != neueDaten)
        bildDaten.reset(neueDaten);
    aktualisiereBild();
}

void BildAnzeigeWidget::setzeBild(Bild *neuesBild)
{
    if (bild.get() != neuesBild)
        bild.reset(neuesBild);
    aktualisiereBild();
}

void BildAnzeigeWidget::setzeBildDaten(BildDaten *neueDaten)
{
    if (bildDaten.get() != neueDaten)
        bildDaten.reset(neueDaten);
    aktualisiereBild();
}

void BildAnzeigeWidget::setzeVorbereitetesBild(bilddatei::Vorbereitet neu)
{
    vorbereitet = std::move(neu);
}

void BildAnzeigeWidget::entferneBild()
{
    // The pending-decode flag is cleared as well, so a later showEvent does not try to decode
    // without data. repaint() paints at once rather than queueing an update.
    vorbereitet = {};
    bild.reset();
    bildDaten.reset();
    image = QImage();
    volleGroesse = QSize();
    dekodierenBeimZeigen = false;
    repaint();
}

Bild *BildAnzeigeWidget::gibBild() const
{
    return bild.get();
}

BildDaten *BildAnzeigeWidget::gibBildDaten() const
{
    return bildDaten.get();
}

QImage BildAnzeigeWidget::gibBildImage() const
{
    return image;
}

void BildAnzeigeWidget::aktualisiereBild()
{
    // Without bytes the old image is not cleared, but paintEvent returns before it reaches the
    // image whenever hasDaten() is false.
    if (hatDaten())
        dekodiereSobaldSichtbar();
    repaint();
}

void BildAnzeigeWidget::dekodiereSobaldSichtbar()
{
    // dekodiere() reads bildDaten->getDaten(), so it runs only behind a hatDaten() check, here and
    // in showEvent.
    if (isVisible() || isWindow()) {
        dekodiere();
        return;
    }
    // Nothing stale is handed out meanwhile.
    image = QImage();
    volleGroesse = QSize();
    dekodierenBeimZeigen = true;
}

bool BildAnzeigeWidget::hatDaten() const
{
    return bildDaten && bildDaten->hasDaten();
}

QSize BildAnzeigeWidget::flaeche() const
{
    const qreal dpr = devicePixelRatioF();
    // Example: 450 x 450 at a device pixel ratio of 1.5 gives 675 x 675.
    return QSize(qRound(width() * dpr), qRound(height() * dpr));
}

void BildAnzeigeWidget::dekodiere()
{
    const int schritte = bild && bild->hasAnzahlRotierSchritte() ? bild->getAnzahlRotierSchritte() : 0;
    // Always from the stored bytes: four turns give back the unturned picture exactly.
    const bilddatei::Anzeige anzeige = vorbereitet.passt(schritte, flaeche())
                                           ? vorbereitet.anzeige
                                           : bilddatei::dekodiere(bildDaten->getDaten(), schritte, flaeche());
    // Cleared whether it matched or not, so a prepared picture is used at most once.
    vorbereitet = {};
    image = anzeige.bild;
    volleGroesse = anzeige.volleGroesse;
    dekodierenBeimZeigen = false;
}

void BildAnzeigeWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The checks skip: no data, a decode still pending, nothing decoded yet (invalid
    // volleGroesse), or a new area whose fit is still the size of the current image.
    if (!hatDaten() || dekodierenBeimZeigen || !volleGroesse.isValid()
        || bilddatei::passendeGroesse(volleGroesse, flaeche()) == image.size())
        return;
    dekodiereSobaldSichtbar();
}

void BildAnzeigeWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (dekodierenBeimZeigen && hatDaten())
        dekodiere();
}

void BildAnzeigeWidget::paintEvent(QPaintEvent *)
{
    if (!bildDaten)
        return;
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (!bildDaten->hasDaten()) {
        // Data without bytes: a widget up to 99 pixels wide draws a corner-to-corner cross, a
        // wider one draws the text near its centre.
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
    // The fit is that of the whole picture; the image was decoded at about that size already.
    const QSize ziel = bilddatei::passendeGroesse(volleGroesse, size());
    const QRect zielRechteck((w - ziel.width()) / 2, (h - ziel.height()) / 2, ziel.width(), ziel.height());
    // Smooth scaling is turned on only when the decoded size differs from the target, for example
    // at a device pixel ratio above 1.
    if (image.size() != ziel)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(zielRechteck, image, image.rect());
}
