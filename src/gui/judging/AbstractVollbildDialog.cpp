#include "AbstractVollbildDialog.h"

#include "Bild.h"
#include "BildDaten.h"
#include "BildAnzeigeWidget.h"
#include "BilderCache.h"

#include <QGridLayout>
#include <QPainter>
#include <QScreen>

AbstractVollbildDialog::AbstractVollbildDialog(QWidget *parent, Bild *bild, BilderCache *cache)
    : QDialog(parent)
    , bild(bild)
    , cache(cache)
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
}

void AbstractVollbildDialog::setup()
{
    setModal(true);
    auto *layout = new QGridLayout();
    bildAnzeige = new BildAnzeigeWidget(true);
    layout->addWidget(bildAnzeige, 0, 0, 2, 2);
    setLayout(layout);
    kontrollWidget = erzeugeKontrollWidget();
    // Added after the picture, it lies above it.
    layout->addWidget(kontrollWidget, 1, 1);
    // Laid out at the screen's size before it is shown: the picture is decoded once, for the
    // size it is shown at, not first for the window the dialog would open as.
    if (const QScreen *schirm = screen())
        resize(schirm->size());
    setzeBild(bild);
    showFullScreen();
}

void AbstractVollbildDialog::setzeBild(Bild *neuesBild)
{
    bild = neuesBild;
    if (!bildAnzeige)
        return;
    if (!neuesBild) {
        bildAnzeige->entferneBild();
        return;
    }
    BildDaten *daten = cache ? cache->ladeBildDaten(neuesBild) : nullptr;
    // Decoded ahead, if the cache had the picture prepared: then nothing is decoded here.
    if (daten && daten->hasId())
        bildAnzeige->setzeVorbereitetesBild(cache->nimmVorbereitetesBild(daten->getId()));
    bildAnzeige->setzeBild(neuesBild->clone(), daten);
}

BilderCache *AbstractVollbildDialog::gibCache() const
{
    return cache;
}

Bild *AbstractVollbildDialog::gibBild() const
{
    return bild;
}

BildDaten *AbstractVollbildDialog::gibBildDaten() const
{
    return bildAnzeige ? bildAnzeige->gibBildDaten() : nullptr;
}

BildAnzeigeWidget *AbstractVollbildDialog::gibBildAnzeigeWidget() const
{
    return bildAnzeige;
}

QWidget *AbstractVollbildDialog::gibKontrollWidget() const
{
    return kontrollWidget;
}

void AbstractVollbildDialog::kontrollWidgetVerbergen()
{
    if (kontrollWidget)
        kontrollWidget->setVisible(false);
}

void AbstractVollbildDialog::kontrollWidgetZeigen()
{
    if (kontrollWidget)
        kontrollWidget->setVisible(true);
}

void AbstractVollbildDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
