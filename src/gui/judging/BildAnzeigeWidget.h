#pragma once

// Paints one picture: the bytes of its BildDaten decoded, turned by the quarter turns of its Bild,
// shrunk to fit (never enlarged) and centred. Holds one pair at a time and deletes the pair it
// held when it gets another or is cleared. The picture is decoded at the size it is drawn at
// (bilddatei::dekodiere), again when the widget's size asks for another, so a camera original
// costs the widget's pixels, not its own.

#include "BildDatei.h"

#include <QImage>
#include <QWidget>
#include <memory>

class Bild;
class BildDaten;

class BildAnzeigeWidget : public QWidget
{
    Q_OBJECT
public:
    BildAnzeigeWidget();
    explicit BildAnzeigeWidget(bool vollbild);
    // Takes the pair over.
    BildAnzeigeWidget(Bild *bild, BildDaten *bildDaten);
    ~BildAnzeigeWidget() override;

    void setzeBild(Bild *bild, BildDaten *bildDaten);
    // A new Bild (its rotation) with the data held so far.
    void setzeBild(Bild *bild);
    void setzeBildDaten(BildDaten *bildDaten);
    // The picture of the data set next, decoded ahead: used once instead of decoding when it was
    // made for the turns and the area the widget shows it with.
    void setzeVorbereitetesBild(bilddatei::Vorbereitet vorbereitet);
    void entferneBild();
    Bild *gibBild() const;
    // Still the widget's.
    BildDaten *gibBildDaten() const;
    // Rebuilds the image from the stored bytes and repaints at once.
    void aktualisiereBild();
    // The decoded and turned image, at the size it is drawn at (null until a picture with data
    // is set).
    QImage gibBildImage() const;

    // The widget's area in device pixels: what a picture is decoded for.
    QSize flaeche() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void dekodiere();
    // A child not yet laid out has no size of its own: it decodes when it is shown.
    void dekodiereSobaldSichtbar();
    bool hatDaten() const;

    bool vollbild = false;
    std::unique_ptr<Bild> bild;
    std::unique_ptr<BildDaten> bildDaten;
    QImage image;
    // The whole picture's size, turned: what the fit is computed from.
    QSize volleGroesse;
    bool dekodierenBeimZeigen = false;
    bilddatei::Vorbereitet vorbereitet;
};
