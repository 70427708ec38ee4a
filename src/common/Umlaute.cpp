/*
 * Replaces each umlaut and ß in a copy of the text by its two-letter spelling, capitals by a
 * capitalised pair: "Müller" becomes "Mueller".
 */
#include "Umlaute.h"

QString ersetzeUmlaute(const QString &text)
{
    QString result = text;
    const struct
    {
        const char *umlaut, *ersatz;
    } tabelle[] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
    for (const auto &eintrag : tabelle)
        result.replace(QString::fromUtf8(eintrag.umlaut), QString::fromLatin1(eintrag.ersatz));
    return result;
}
