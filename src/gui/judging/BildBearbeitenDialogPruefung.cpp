// The picture file intake and the checks of a picture before it is saved.
#include "BildBearbeitenDialog.h"

#include "Bild.h"
#include "BildAnzeigeWidget.h"
#include "BildDatei.h"
#include "BildDaten.h"
#include "BildDatenController.h"
#include "DatabaseContext.h"
#include "DialogSeam.h"
#include "GuardedCall.h"
#include "ArchiveHelper.h"
#include "Owned.h"
#include "Wettbewerb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using controllers::Owned;
using controllers::own;

namespace {

// Source name under which this file's log entries and guarded calls are recorded.
const QString kOrt = QStringLiteral("BildBearbeitenDialog");

// The characters a picture file's name may hold.
const QRegularExpression &erlaubterDateiname()
{
    // The pattern is anchored, so the whole file name must consist of these characters: ASCII
    // letters and digits, ö ü ä Ö Ü Ä ß, dot, underscore, hash, space, minus and plus. The star
    // also lets an empty name match. It is built once on first use and shared by every call.
    static const QRegularExpression muster(QRegularExpression::anchoredPattern(QString::fromUtf8(
        "(A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|T|U|V|W|X|Y|Z|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s|t|u|v|w|x|y|z|"
        "0|1|2|3|4|5|6|7|8|9|ö|ü|ä|Ö|Ü|Ä|ß|\\.|_|#| |\\-|\\+)*")));
    return muster;
}

} // namespace

// Takes a JPEG chosen by the user as the picture's data. The checks run in this order: extension,
// readability, name characters, non-empty content, JPEG header, then the competition's limits.
// Each refusal goes through lehneAb and ends the call. Only a file that passes every check changes
// the picture.
void BildBearbeitenDialog::waehleBild()
{
    runGuarded(this, ctx, kOrt, [&] {
        log(QStringLiteral("Aufruf von Waehle Bild"));
        const QString pfad = DialogSeam::getOpenFileName(this, tr("Bilddatei auswaehlen"),
                                                         ctx->getPictureDirectory().absolutePath(),
                                                         tr("JPG-Dateien (*.jpg)"));
        // An empty path ends the call with no message and no change.
        if (pfad.isEmpty())
            return;
        // Compared in lower case, so JPG and Jpg pass as well.
        if (!pfad.toLower().endsWith(QStringLiteral("jpg"))) {
            lehneAb(QString(), tr("Keine jpg-Datei"), tr("Es sind nur Dateien mit der Endung jpg erlaubt."));
            return;
        }
        QFile file(pfad);
        if (!file.open(QIODevice::ReadOnly)) {
            lehneAb(QString(), tr("Kann Datei nicht oeffnen"),
                    tr("Die ausgewaehlte Bilddatei konnte leider nicht geoeffnet werden. Bitte pruefen Sie, ob Sie "
                       "ausreichende Berechtigungen dafuer haben."));
            return;
        }
        const QFileInfo info(pfad);
        // Remembered at once, also for a file refused below.
        ctx->setPictureDirectory(QDir(info.absolutePath()));
        const QString name = info.fileName();
        // Only the bare name is checked: "Abend am See.jpg" passes, while "Bild(1).jpg" is refused
        // for its brackets.
        if (!erlaubterDateiname().match(name).hasMatch()) {
            lehneAb(QStringLiteral("Illegaler Dateiname: ") + name, tr("Dateiname nicht erlaubt"),
                    tr("Die Dateinamen von Bilddateien dürfen nur die Zeichen A-Z, a-z, 0-9 sowie Umlaute, Punkte, "
                       "Plus- und Minuszeichen, Leerzeichen, das Rautenzeichen sowie Unterstriche enthalten."));
            return;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        if (bytes.isEmpty()) {
            lehneAb(QString(), tr("Fehler beim Lesen der Datei"),
                    tr("Die Bilddatei ist entweder leer oder konnte aus einem anderen Grund nicht gelesen werden."));
            return;
        }
        ctx->log(QStringLiteral("Bild"), kOrt, 4, QStringLiteral("Loading image of size %1").arg(bytes.size()));
        // Only what its content shows to be a JPEG image is a picture of the competition. The
        // header gives the size: a camera original decoded whole would be refused by Qt's reader.
        const bilddatei::Kopf kopf = bilddatei::leseKopf(bytes);
        // The header's content decides, so a file of another format renamed to .jpg is refused
        // here.
        if (!kopf.istJpeg()) {
            lehneAb(QString(), tr("Keine jpg-Datei"), tr("Die Datei enthaelt kein lesbares jpg-Bild."));
            return;
        }
        // The byte count is capped at the largest int before narrowing, so a file beyond that
        // still compares as too large instead of wrapping.
        if (pruefeFormat(kopf.groesse, int(std::min<qint64>(bytes.size(), std::numeric_limits<int>::max())))) {
            log(QStringLiteral("==> Pruefung erfolgreich"));
            bild->setAnzahlRotierSchritte(0);
            bild->setTitel(dateinameOhneEndung(name));
            bild->setThemenbereich(dateinameOhneEndung(name));
            // BildDaten is created on first need and bound once through bindeBildDaten; a later
            // file reuses and overwrites it.
            if (!bildDaten) {
                bildDaten = std::make_unique<BildDaten>();
                bindeBildDaten();
            }
            bildDaten->setDaten(bytes);
            // The stored file name has its umlauts replaced through ArchiveHelper, although the
            // name check above allowed them.
            bildDaten->setDateiname(ArchiveHelper::replaceUmlauts(name));
            zeigeAnzeige();
            bildMapper->load();
        }
        // Runs after a file that passed and after one refused by pruefeFormat, but not after the
        // earlier returns.
        aktualisiereAnzeige();
    });
}

// Checks the pixel size and the file's byte count against the competition's limits; without a
// competition everything passes. The size check applies only when both a maximum width and a
// maximum height are set. It ignores orientation: the longer side is compared to the larger limit,
// the shorter side to the smaller. Example: limits 1920x1080 accept a 1080x1920 portrait (long
// 1920, short 1080) but refuse 2000x1000, since 2000 > 1920.
bool BildBearbeitenDialog::pruefeFormat(QSize bildGroesse, int dateigroesse)
{
    if (!wettbewerb)
        return true;
    if (wettbewerb->hasMaxBildBreite() && wettbewerb->hasMaxBildHoehe()) {
        const int lang = std::max(bildGroesse.width(), bildGroesse.height());
        const int kurz = std::min(bildGroesse.width(), bildGroesse.height());
        const int langeGrenze = std::max(wettbewerb->getMaxBildBreite(), wettbewerb->getMaxBildHoehe());
        const int kurzeGrenze = std::min(wettbewerb->getMaxBildBreite(), wettbewerb->getMaxBildHoehe());
        if (lang > langeGrenze || kurz > kurzeGrenze)
            return lehneAb(QString(), tr("Formatgroesse zu gross"),
                           tr("Das Bild ist mit %1x%2 Pixel groesser als die maximal erlaubte Formatgroesse von "
                              "%3x%4 Pixel.")
                               .arg(lang)
                               .arg(kurz)
                               .arg(langeGrenze)
                               .arg(kurzeGrenze));
    }
    // The message divides both values by 1000 with integer division: 2 500 000 against 2 000 000
    // reads as 2500 and 2000 kilobytes.
    if (wettbewerb->hasMaxDateigroesse() && dateigroesse > wettbewerb->getMaxDateigroesse())
        return lehneAb(QString(), tr("Dateigroesse zu gross"),
                       tr("Die Bilddatei ist mit %1 Kilobyte groesser als die maximal erlaubte Dateigroesse von %2 "
                          "Kilobyte.")
                           .arg(dateigroesse / 1000)
                           .arg(wettbewerb->getMaxDateigroesse() / 1000));
    return true;
}

// Checks the picture before it is saved, in this order: the submitter's participation, the Sparte,
// no minus in the per-competition number, a global number present, and that number not used by
// another picture. The first failure is refused through lehneAb and its result returned; true only
// when every check passes.
bool BildBearbeitenDialog::pruefeBild()
{
    ctx->log(QStringLiteral("Bild"), kOrt, 3, QStringLiteral("Beginne pruefeBild"));
    if (!bild->hasWettbewerbsTeilnahme())
        return lehneAb(QString(), tr("Kein Einreicher ausgewaehlt"),
                       tr("Bitte waehlen Sie einen Einreicher fuer das Bild aus."));
    if (!bild->hasSparte())
        return lehneAb(QString(), tr("Keine Sparte ausgewaehlt"), tr("Bitte waehlen Sie eine Sparte fuer das Bild aus."));
    // Tested only when a per-competition number is set; a missing one is not refused here.
    if (bildDaten && bildDaten->hasNummerProWettbewerb() && bildDaten->getNummerProWettbewerb().contains(QLatin1Char('-')))
        return lehneAb(QString(), tr("Falsches Zeichen in Bildnummer"),
                       tr("Die wettbewerbslokale Nummer darf kein Minus-Zeichen enthalten."));
    if (!bildDaten || !bildDaten->hasNummer())
        return lehneAb(QString(), tr("Keine Bildnummer vorhanden"),
                       tr("Es wurde keine Bildnummer angegeben.\n\nDie Bildnummer setzt sich zusammen aus der "
                          "Mitgliedsnummer des Einreichers, sowie einer zusaetzlichen Nummer die ueber alle Bilder "
                          "des Einreichers eindeutig sein muss.  \n\n Bitte waehlen Sie eine Nummer, die fuer diesen "
                          "Einreicher noch nicht vergeben wurde."));
    // Over all competitions, whatever the user may read; the picture bytes are not read.
    const Owned<BildDaten> gleiche = own(BildDatenController().find(
        ctx, {{QStringLiteral("nummer"), bildDaten->getNummer()}}, false, {QStringLiteral("daten")}, true, false));
    // The single match counts as this picture only when both have the same id. An unsaved picture
    // with no id is refused on any match. Two or more matches are refused even when one of them is
    // this picture.
    const bool eigene = gleiche.size() == 1 && bildDaten->hasId() && gleiche.front()->getId() == bildDaten->getId();
    if (!gleiche.empty() && !eigene)
        return lehneAb(QString(), tr("Bildnummer doppelt vergeben"),
                       tr("Die Bildnummer setzt sich zusammen aus der Mitgliedsnummer des Einreichers, sowie einer "
                          "zusaetzlichen Nummer die ueber alle Bilder des Einreichers eindeutig sein muss.  \n\n Die "
                          "angegebene Bildnummer wurde bereits vergeben.  Bitte waehlen Sie eine andere."));
    ctx->log(QStringLiteral("Bild"), kOrt, 3, QStringLiteral("pruefeBild erfolgreich beendet"));
    return true;
}
