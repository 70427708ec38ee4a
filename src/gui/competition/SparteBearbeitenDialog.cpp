/*
 * Dialog to create, view or edit one category of a competition, built on EditDialog, which holds
 * the working copy: a new category for the competition in NEU mode, else a copy of the given one.
 * The hooks lay out the fields and check the name, the round mode and that the name is unique in
 * the competition. Storing writes the category in one transaction, together with its rounds when
 * it is new, and a signal then hands the working copy on.
 */
#include "SparteBearbeitenDialog.h"

#include "CodeManager.h"
#include "CodeValue.h"
#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "Owned.h"
#include "Sparte.h"
#include "SparteController.h"
#include "Transaktion.h"
#include "WertungsFactory.h"
#include "Wettbewerb.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

using controllers::Owned;
using controllers::own;

namespace {

EditDialog::Texte sparteTexte()
{
    // Only the new mode gets its own save button text; the other fields keep their defaults.
    EditDialog::Texte t;
    t.klassenName = QStringLiteral("SparteBearbeitenDialog");
    t.titelNeu = SparteBearbeitenDialog::tr("Neue Sparte anlegen");
    t.titelAnsehen = SparteBearbeitenDialog::tr("Informationen zur Sparte");
    t.titelBearbeiten = SparteBearbeitenDialog::tr("Sparte bearbeiten");
    t.speichernNeu = SparteBearbeitenDialog::tr("Neue &Sparte anlegen");
    return t;
}

// A new category belongs to the competition by id and is used in combination unless the user
// clears it.
Sparte *neueSparte(DatabaseContext *context, Wettbewerb *wettbewerb)
{
    auto *sparte = new Sparte();
    sparte->setWettbewerb(wettbewerb->getId());
    sparte->setInKombinationVerwendet(true);
    // Only a proposal: without the code the user chooses the mode (the rules require one).
    std::unique_ptr<CodeValue> modus(
        context->getCodeManager()->getCodeValue(QStringLiteral("DurchgangsModus"), QStringLiteral("ERWACHSENE_UND_JUGEND")));
    if (modus)
        sparte->setDurchgangsModus(modus->getId());
    return sparte;
}

} // namespace

SparteBearbeitenDialog::SparteBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                               Sparte *sparte, Wettbewerb *wettbewerb, Jurierung *jurierung, int zeile)
    : EditDialog(parent, modus, context, modus == NEU ? neueSparte(context, wettbewerb) : sparte->clone(), sparteTexte())
    , zeile(zeile)
    , wettbewerb(wettbewerb)
    , jurierung(jurierung)
{
    setAttribute(Qt::WA_DeleteOnClose);
    baue();
}

Sparte *SparteBearbeitenDialog::sparte()
{
    return arbeitsObjekt<Sparte>();
}

QWidget *SparteBearbeitenDialog::erzeugeFelder(DialogModus modus)
{
    auto *felder = new QWidget();
    FormGrid grid(felder);
    EntityForm *f = form();
    grid.add(erzeugeLabel(tr("Name")), f->text(Sparte::Row::name, 50, Pflicht));
    grid.add(erzeugeLabel(tr("Abkuerzung")), f->text(Sparte::Row::abkuerzung, 40));
    // The rounds are made with the category: their mode is chosen only then.
    grid.add(erzeugeLabel(tr("Durchgaenge anlegen fuer")),
             f->code(Sparte::Row::durchgangsModus, context, QStringLiteral("DurchgangsModus"), modus == NEU));
    grid.add(erzeugeLabel(tr("In Kombination verwendet")), f->flag(Sparte::Row::inKombinationVerwendet));
    f->load();
    return felder;
}

bool SparteBearbeitenDialog::pruefeEingaben()
{
    Sparte *s = sparte();
    // A name that is set but empty counts as missing.
    if (!regel(s->hasName() && !s->getName().isEmpty(), QStringLiteral("Kein Spartenname eingegeben"),
               tr("Kein Spartenname eingegeben"), tr("Das Feld Name wurde nicht ausgefuellt.  Es wird aber benoetigt.")))
        return false;
    if (!regel(s->hasDurchgangsModus(), QStringLiteral("Kein DurchgangsModus angegeben"),
               tr("Durchgangsmodus nicht angegeben"),
               tr("Im Feld Durchgaenge anlegen fuer wurde keine der Moeglichkeiten angegeben.  Bitte waehlen Sie eine "
                  "davon aus.")))
        return false;
    // The name exactly, in this competition, whoever may read the other categories.
    const Owned<Sparte> gefunden = own(SparteController().findExact(
        context, {{QStringLiteral("wettbewerb"), QVariant(wettbewerb->getId())}, {QStringLiteral("name"), s->getName()}}));
    // Example: editing category 5 named "A" and finding only 5 is free; a new category (no id)
    // with any hit is taken; two hits are taken even if one is this category.
    const bool frei = gefunden.empty()
                      || (s->hasId() && gefunden.size() == 1 && gefunden.front()->getId() == s->getId());
    return regel(frei, QStringLiteral("Sparten-Name schon vergeben"), tr("Name schon vergeben"),
                 tr("Es gibt schon eine Sparte mit diesem Namen in diesem Wettbewerb.  Bitte waehlen Sie einen "
                    "anderen Namen."));
}

QString SparteBearbeitenDialog::pruefungErfolgreichText(bool warNeu)
{
    // 0 for a new category, 1 for one already stored.
    return QStringLiteral("==> Pruefung erfolgreich, sparteSchonInDB = ") + (warNeu ? QStringLiteral("0") : QStringLiteral("1"));
}

void SparteBearbeitenDialog::speichere()
{
    Sparte *s = sparte();
    // Read before saving; the rounds are made only for a new category, which is why the mode can
    // be chosen only then.
    const bool neu = getModus() == NEU;
    // The category and its rounds are written in one inEinerTransaktion call, so the rounds are
    // made for the category just saved.
    inEinerTransaktion(context, QStringLiteral("Fehlermeldung"), QStringLiteral("SparteBearbeitenDialog"), {s}, [&] {
        SparteController().save(context, s);
        if (neu)
            WertungsFactory::legeDurchgaengeAn(context, jurierung, s);
    });
}

void SparteBearbeitenDialog::nachDemSpeichern(bool warNeu)
{
    // Both signals carry the dialog's working copy, not the caller's object.
    if (warNeu)
        emit neueSparteHinzugefuegt(sparte());
    else
        emit sparteWurdeBearbeitet(sparte(), zeile);
}
