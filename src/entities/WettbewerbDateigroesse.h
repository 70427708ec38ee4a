#pragma once

#include <QString>

// The file-size limit of a competition: Wettbewerb::maxDateigroesse in bytes, read from the size
// text in maxDateigroesseString ("800KB", "750 kb", "2MB"; one to four digits, a kb counts 1024
// bytes, an mb 1024000). The product is formed in 64 bits: a limit beyond the range of the int
// column is refused rather than stored wrapped.
struct MaxDateigroesse
{
    enum Ergebnis {
        KeineGrenze, // empty text: no limit, maxDateigroesse null
        Gueltig,     // bytes holds the limit
        Fehlerhaft,  // not a size text as a whole (blanks around it included)
        ZuGross,     // a size text whose bytes do not fit maxDateigroesse
    };
    Ergebnis ergebnis = KeineGrenze;
    int bytes = 0;
};

MaxDateigroesse maxDateigroesseAusText(const QString &text);
