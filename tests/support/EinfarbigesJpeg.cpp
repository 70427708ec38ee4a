#include "EinfarbigesJpeg.h"

#include <QList>
#include <cmath>
#include <cstdlib>

namespace {

class Schreiber
{
public:
    QByteArray daten;

    void byte(int wert) { daten.append(char(wert & 0xff)); }
    void wort(int wert)
    {
        byte(wert >> 8);
        byte(wert);
    }
    // Bits of the entropy-coded data, most significant first, with the 0x00 after every 0xFF.
    void bits(quint32 wert, int anzahl)
    {
        for (int i = anzahl - 1; i >= 0; --i) {
            puffer = (puffer << 1) | ((wert >> i) & 1);
            if (++belegt == 8)
                leere();
        }
    }
    void nullBits(qint64 anzahl)
    {
        while (anzahl > 0 && belegt != 0) {
            bits(0, 1);
            --anzahl;
        }
        daten.append(QByteArray(anzahl / 8, '\0'));
        bits(0, int(anzahl % 8));
    }
    // The last byte is filled with ones, as the format asks.
    void schliesse()
    {
        if (belegt)
            bits(0xff, 8 - belegt);
    }

private:
    void leere()
    {
        byte(int(puffer));
        if ((puffer & 0xff) == 0xff)
            byte(0);
        puffer = 0;
        belegt = 0;
    }
    quint32 puffer = 0;
    int belegt = 0;
};

int kategorie(int wert)
{
    int betrag = std::abs(wert), k = 0;
    for (; betrag; betrag >>= 1)
        ++k;
    return k;
}

} // namespace

QByteArray einfarbigesJpeg(int breite, int hoehe, int rot, int gruen, int blau)
{
    // Y, Cb, Cr of the colour; with a quantisation of 1 the DC coefficient is 8 x (level - 128).
    const double r = rot, g = gruen, b = blau;
    const int ycc[3] = {int(std::lround(0.299 * r + 0.587 * g + 0.114 * b)),
                        int(std::lround(128 - 0.168736 * r - 0.331264 * g + 0.5 * b)),
                        int(std::lround(128 + 0.5 * r - 0.418688 * g - 0.081312 * b))};
    int dc[3], kat[3];
    QList<int> kategorien; // the DC categories of the first blocks, besides 0
    for (int i = 0; i < 3; ++i) {
        dc[i] = 8 * (ycc[i] - 128);
        kat[i] = kategorie(dc[i]);
        if (kat[i] && !kategorien.contains(kat[i]))
            kategorien.append(kat[i]);
    }

    Schreiber s;
    s.wort(0xFFD8);
    s.wort(0xFFE0); // JFIF, 1:1 pixels
    s.wort(16);
    s.daten.append("JFIF", 5);
    for (int v : {1, 1, 0, 0, 1, 0, 1, 0, 0})
        s.byte(v);
    s.wort(0xFFDB); // one quantisation table of ones
    s.wort(67);
    s.byte(0);
    for (int i = 0; i < 64; ++i)
        s.byte(1);
    s.wort(0xFFC0); // baseline; Y sampled 2x2, Cb and Cr 1x1
    s.wort(17);
    s.byte(8);
    s.wort(hoehe);
    s.wort(breite);
    s.byte(3);
    for (int komponente = 1; komponente <= 3; ++komponente) {
        s.byte(komponente);
        s.byte(komponente == 1 ? 0x22 : 0x11);
        s.byte(0);
    }
    // DC table: category 0 is "0", the first blocks' categories "1000", "1001", "1010".
    // AC table: only the end of block, "0".
    s.wort(0xFFC4);
    s.wort(2 + 17 + 1 + int(kategorien.size()) + 17 + 1);
    s.byte(0x00);
    for (int laenge = 1; laenge <= 16; ++laenge)
        s.byte(laenge == 1 ? 1 : laenge == 4 ? int(kategorien.size()) : 0);
    s.byte(0);
    for (int k : kategorien)
        s.byte(k);
    s.byte(0x10);
    for (int laenge = 1; laenge <= 16; ++laenge)
        s.byte(laenge == 1 ? 1 : 0);
    s.byte(0x00);
    s.wort(0xFFDA);
    s.wort(12);
    s.byte(3);
    for (int komponente = 1; komponente <= 3; ++komponente) {
        s.byte(komponente);
        s.byte(0x00);
    }
    s.byte(0);
    s.byte(63);
    s.byte(0);

    // The first MCU sets each component's DC value; every later block repeats it (difference 0)
    // and ends at once: 2 bits a block, 6 blocks a 16x16 MCU.
    const auto ersterBlock = [&](int i) {
        if (kat[i]) {
            s.bits(quint32(8 + kategorien.indexOf(kat[i])), 4);
            const int wert = dc[i] > 0 ? dc[i] : dc[i] - 1;
            s.bits(quint32(wert) & ((1u << kat[i]) - 1), kat[i]);
        } else {
            s.bits(0, 1);
        }
        s.bits(0, 1);
    };
    ersterBlock(0);
    s.nullBits(3 * 2);
    ersterBlock(1);
    ersterBlock(2);
    const qint64 mcus = qint64((breite + 15) / 16) * ((hoehe + 15) / 16);
    s.nullBits((mcus - 1) * 12);
    s.schliesse();
    s.wort(0xFFD9);
    return s.daten;
}
