#pragma once

// Base of the full-screen dialogs: a modal dialog on a black screen, the picture over the whole
// screen and the subclass's control widget in the lower right quarter. Made with new, laid out
// by setup, run with exec(); it deletes itself when closed.

#include <QDialog>

class Bild;
class BildAnzeigeWidget;
class BildDaten;
class BilderCache;

class AbstractVollbildDialog : public QDialog
{
    Q_OBJECT
public:
    // bild stays the caller's (may be null).
    AbstractVollbildDialog(QWidget *parent, Bild *bild, BilderCache *cache);

    virtual void setup();
    // Makes the picture the current one (null clears the display). The display shows a copy with
    // the picture's data from the cache; bild stays its owner's.
    virtual void setzeBild(Bild *bild);
    Bild *gibBild() const;
    // The data the display holds (still the display's), or null.
    BildDaten *gibBildDaten() const;
    BildAnzeigeWidget *gibBildAnzeigeWidget() const;
    QWidget *gibKontrollWidget() const;

public slots:
    void kontrollWidgetVerbergen();
    void kontrollWidgetZeigen();

protected:
    virtual QWidget *erzeugeKontrollWidget() = 0;
    void paintEvent(QPaintEvent *event) override;
    BilderCache *gibCache() const;

private:
    BildAnzeigeWidget *bildAnzeige = nullptr;
    QWidget *kontrollWidget = nullptr;
    Bild *bild;
    BilderCache *cache;
};
