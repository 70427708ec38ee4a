/*
 * Implements the dialog for one photographic title on EditDialog. arbeitsTitel prepares the object
 * the dialog edits; erzeugeFelder binds four editors to it; pruefeEingaben checks the input and
 * turns the date text into a date. speichere writes nothing to the database; nachDemSpeichern
 * instead emits a copy of the title for the caller's title list, either as an edited row or as a
 * new title.
 */
#include "TitelBearbeitenDialog.h"

#include "CodeValueComboBox.h"
#include "DatumsFormat.h"
#include "Mitglied.h"
#include "MitgliedAttributeWidgetFactory.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

FotographischerTitel *arbeitsTitel(DialogModus modus, FotographischerTitel *titel, const Mitglied *mitglied)
{
    FotographischerTitel *arbeit = nullptr;
    // A new title is linked to the member, and marked as not the highest title, only when the
    // member already has an id; otherwise it starts blank. Every other mode edits a clone, so
    // titel must be non-null there.
    if (modus == NEU) {
        arbeit = new FotographischerTitel();
        if (mitglied && mitglied->hasId()) {
            arbeit->setMitglied(mitglied->getId());
            arbeit->setHoechsterTitel(false);
        }
    } else {
        arbeit = titel->clone();
    }
    // The editor works on the date text; it starts from the stored date, or null when there is
    // none.
    if (arbeit->hasDatum())
        arbeit->setDatumInput(datumZuText(arbeit->getDatum()));
    else
        arbeit->setDatumInputNull();
    return arbeit;
}

EditDialog::Texte dialogTexte()
{
    // The location name, then three window titles (new, view, edit) and the save button label.
    return {QStringLiteral("TitelBearbeitenDialog"), TitelBearbeitenDialog::tr("Neuen Titel anlegen"),
            TitelBearbeitenDialog::tr("Informationen zum Titel"), TitelBearbeitenDialog::tr("Titel bearbeiten"),
            TitelBearbeitenDialog::tr("Neuen Titel &speichern")};
}

} // namespace

TitelBearbeitenDialog::TitelBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *ctx,
                                             FotographischerTitel *titel, Mitglied *mitglied, int zeile)
    : EditDialog(parent, modus, ctx, arbeitsTitel(modus, titel, mitglied), dialogTexte())
    , zeile(zeile)
    , mitglied(mitglied)
{
    // baue runs after zeile and mitglied are set.
    baue();
}

FotographischerTitel *TitelBearbeitenDialog::titel()
{
    return arbeitsObjekt<FotographischerTitel>();
}

QWidget *TitelBearbeitenDialog::erzeugeFelder(DialogModus modus)
{
    using F = MitgliedAttributeWidgetFactory;
    using R = FotographischerTitel::Row;
    // View mode makes every editor read-only.
    const bool editierbar = modus != ANSEHEN;
    auto *felder = new QWidget();
    auto *grid = new QGridLayout(felder);
    QLineEdit *titelFeld = F::createFotographischerTitelEditor(editierbar);
    CodeValueComboBox *art = F::createTitelArtEditor(context, editierbar);
    QLineEdit *datum = F::createVerleihungsdatumEditor(editierbar);
    QCheckBox *hoechster = F::createHoechsterTitelEditor(editierbar);
    titelFeld->setObjectName(QStringLiteral("titel"));
    art->setObjectName(QStringLiteral("art"));
    datum->setObjectName(QStringLiteral("datumInput"));
    hoechster->setObjectName(QStringLiteral("hoechsterTitel"));
    grid->addWidget(F::createTitelLabel(), 0, 0);
    grid->addWidget(titelFeld, 0, 1);
    grid->addWidget(F::createTitelArtLabel(), 0, 2);
    grid->addWidget(art, 0, 3);
    grid->addWidget(F::createVerleihungsdatumLabel(), 1, 0);
    grid->addWidget(datum, 1, 1);
    grid->addWidget(F::createHoechsterTitelLabel(), 1, 2);
    grid->addWidget(hoechster, 1, 3);
    form()->bind(titelFeld, R::titel);
    // The type box is bound through its codeValueId property rather than its text.
    form()->bind(art, R::art, "codeValueId");
    form()->bind(datum, R::datumInput);
    form()->bind(hoechster, R::hoechsterTitel);
    form()->load();
    return felder;
}

bool TitelBearbeitenDialog::pruefeEingaben()
{
    FotographischerTitel *t = titel();
    const QString datumText = t->hasDatumInput() ? t->getDatumInput() : QString();
    // The rules are joined by &&, so only the first failing rule reports: an empty title shows
    // just the title message. An empty date text passes; a text like abc fails istGueltigesDatum.
    const bool ok =
        regel(t->hasTitel() && !t->getTitel().isEmpty(), QStringLiteral("Kein Titel angegeben"),
              tr("Kein Titel angegeben"), tr("Bitte fuellen Sie das Feld Titel aus."))
        && regel(t->hasArt(), QStringLiteral("Keine Titelart angegeben"), tr("Keine Titelart angegeben"),
                 tr("Bitte waehlen Sie im Feld Art eine der Moeglichkeiten aus."))
        && regel(datumText.isEmpty() || istGueltigesDatum(datumText),
                 QStringLiteral("Verleihungsdatum nicht korrekt angegeben."),
                 tr("Verleihungsdatum nicht korrekt angegeben"),
                 tr("Der als Verleihungsdatum angegebene Text %1 ist kein korrektes Datum. \n\nDatumsangaben "
                    "muessen in der Form dd.mm.yyyy getaetigt werden.")
                     .arg(datumText));
    if (!ok)
        return false;
    // The date is written only after every rule passed; an empty text clears it.
    if (datumText.isEmpty())
        t->setDatumNull();
    else
        t->setDatum(wandleInDatum(datumText));
    return true;
}

void TitelBearbeitenDialog::speichere()
{
    // The titles list keeps the title; the member dialog stores it with the member.
}

void TitelBearbeitenDialog::nachDemSpeichern(bool)
{
    // The flag is ignored. BEARBEITEN sends the copy with its row; any other mode sends it as a
    // new title. A clone is emitted so the receiver gets its own object.
    if (getModus() == BEARBEITEN)
        emit titelWurdeBearbeitet(titel()->clone(), zeile);
    else
        emit neuerTitelHinzugefuegt(titel()->clone());
}
