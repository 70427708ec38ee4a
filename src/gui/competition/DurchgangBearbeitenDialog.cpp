/*
 * Shows or edits one competition round in a dialog built on EditDialog. The dialog works on clones
 * of the round and of the discipline, and speichere hands the round's clone to
 * DurchgangController. The discipline's name comes from a second form that is only shown. Kind,
 * youth class and status are always read-only, while the rank percentages, score limits and sort
 * mode follow the mode. pruefeEingaben checks its rules in a fixed order and stops at the first
 * one that fails.
 */
#include "DurchgangBearbeitenDialog.h"

#include "CodeManager.h"
#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "Durchgang.h"
#include "DurchgangController.h"
#include "DurchgangWidgetFactory.h"
#include "InputFields.h"
#include "Sparte.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Collects the texts the EditDialog base needs; the class name is this dialog's own, while
// ortOeffnenUndAbbrechen is set to the competition dialog's name.
EditDialog::Texte durchgangTexte()
{
    EditDialog::Texte t;
    t.klassenName = QStringLiteral("DurchgangBearbeitenDialog");
    t.titelAnsehen = DurchgangBearbeitenDialog::tr("Einstellungen zum Durchgang ansehen");
    t.titelBearbeiten = DurchgangBearbeitenDialog::tr("Einstellungen zum Durchgang bearbeiten");
    t.ortOeffnenUndAbbrechen = QStringLiteral("WettbewerbBearbeitenDialog");
    return t;
}

// An empty field passes; a filled one must lie in the closed range. Example: zwischen(true, 100,
// 0, 100) is true, zwischen(true, 100.5, 0, 100) is false, and zwischen(false, -7, 0, 100) is true
// because the value is not looked at.
bool zwischen(bool gefuellt, double wert, double minimum, double maximum)
{
    return !gefuellt || (wert >= minimum && wert <= maximum);
}

} // namespace

DurchgangBearbeitenDialog::DurchgangBearbeitenDialog(QWidget *parent, DialogModus modus, DatabaseContext *context,
                                                     Durchgang *durchgang, Sparte *sparte)
    : EditDialog(parent, modus, context, durchgang->clone(), durchgangTexte())
    , sparte(sparte->clone())
{
    baue();
}

DurchgangBearbeitenDialog::~DurchgangBearbeitenDialog()
{
    // sparteForm is created without a parent in erzeugeFelder, so it is deleted here by hand.
    delete sparteForm;
}

void DurchgangBearbeitenDialog::seheDurchgangAn(QWidget *parent, DatabaseContext *context, Durchgang *durchgang,
                                                Sparte *sparte)
{
    DurchgangBearbeitenDialog dialog(parent, ANSEHEN, context, durchgang, sparte);
    dialog.exec();
}

bool DurchgangBearbeitenDialog::bearbeiteDurchgang(QWidget *parent, DatabaseContext *context, Durchgang *durchgang,
                                                   Sparte *sparte)
{
    DurchgangBearbeitenDialog dialog(parent, BEARBEITEN, context, durchgang, sparte);
    // True only when accepted; the round object the caller passed is not written, because the
    // dialog works on its clone.
    return dialog.exec() == QDialog::Accepted;
}

Durchgang *DurchgangBearbeitenDialog::getDurchgang()
{
    // The base holds the round's clone; arbeitsObjekt returns it with its type.
    return arbeitsObjekt<Durchgang>();
}

QWidget *DurchgangBearbeitenDialog::erzeugeFelder(DialogModus modus)
{
    // Only ANSEHEN makes fields read-only; any other mode, such as BEARBEITEN, enables the
    // editable ones.
    const bool editierbar = modus != ANSEHEN;
    auto *felder = new QWidget();
    auto *grid = new QGridLayout(felder);
    EntityForm *f = form();
    // A separate form because the discipline's name belongs to another object than the round; it
    // is never editable, and the destructor deletes it.
    sparteForm = new EntityForm(sparte.get(), false, nullptr);

    QLineEdit *sparteName = DurchgangWidgetFactory::createSparteEditor(false);
    sparteForm->bind(sparteName, Sparte::Row::name);
    // Youth class, kind and status get false whatever the mode, so they are only shown; they bind
    // by code-value id.
    CodeValueComboBox *jugend = DurchgangWidgetFactory::createJugendEditor(context, false);
    f->bind(jugend, Durchgang::Row::jugend, "codeValueId");
    CodeValueComboBox *art = DurchgangWidgetFactory::createArtEditor(context, false);
    f->bind(art, Durchgang::Row::art, "codeValueId");
    CodeValueComboBox *status = DurchgangWidgetFactory::createStatusEditor(context, false);
    f->bind(status, Durchgang::Row::status, "codeValueId");
    // From here on the editors take the mode's flag: the two rank percentages as doubles, the two
    // score limits as integers, and the sort mode.
    DoubleLineEdit *minRang = DurchgangWidgetFactory::createMinRangEditor(editierbar);
    f->bind(minRang, Durchgang::Row::minRang, "number");
    DoubleLineEdit *maxRang = DurchgangWidgetFactory::createMaxRangEditor(editierbar);
    f->bind(maxRang, Durchgang::Row::maxRang, "number");
    IntLineEdit *minBewertung = DurchgangWidgetFactory::createMinBewertungEditor(editierbar);
    f->bind(minBewertung, Durchgang::Row::minBewertung, "number");
    IntLineEdit *maxBewertung = DurchgangWidgetFactory::createMaxBewertungEditor(editierbar);
    f->bind(maxBewertung, Durchgang::Row::maxBewertung, "number");
    CodeValueComboBox *sortierung = DurchgangWidgetFactory::createSortierModusEditor(context, editierbar);
    f->bind(sortierung, Durchgang::Row::sortierModus, "codeValueId");

    // Names for tests and accessibility tools.
    minRang->setObjectName(QStringLiteral("minRang"));
    maxRang->setObjectName(QStringLiteral("maxRang"));
    minBewertung->setObjectName(QStringLiteral("minBewertung"));
    maxBewertung->setObjectName(QStringLiteral("maxBewertung"));
    sortierung->setObjectName(QStringLiteral("sortierModus"));

    grid->addWidget(DurchgangWidgetFactory::createSparteLabel(), 0, 0);
    grid->addWidget(sparteName, 0, 1);
    grid->addWidget(DurchgangWidgetFactory::createJugendLabel(), 0, 2);
    grid->addWidget(jugend, 0, 3);
    grid->addWidget(DurchgangWidgetFactory::createArtLabel(), 1, 0);
    grid->addWidget(art, 1, 1);
    grid->addWidget(DurchgangWidgetFactory::createStatusLabel(), 1, 2);
    grid->addWidget(status, 1, 3);
    grid->addWidget(DurchgangWidgetFactory::createMinRangLabel(), 2, 0);
    grid->addWidget(minRang, 2, 1);
    grid->addWidget(DurchgangWidgetFactory::createMaxRangLabel(), 2, 2);
    grid->addWidget(maxRang, 2, 3);
    grid->addWidget(DurchgangWidgetFactory::createMinBewertungLabel(), 3, 0);
    grid->addWidget(minBewertung, 3, 1);
    grid->addWidget(DurchgangWidgetFactory::createMaxBewertungLabel(), 3, 2);
    grid->addWidget(maxBewertung, 3, 3);
    grid->addWidget(DurchgangWidgetFactory::createSortierModusLabel(), 4, 0);
    grid->addWidget(sortierung, 4, 1);

    // Both forms load only after every binding is made, so each widget shows the clone's current
    // value.
    f->load();
    sparteForm->load();
    return felder;
}

QWidget *DurchgangBearbeitenDialog::erzeugeButtons(DialogModus modus)
{
    return erzeugeButtonsRechts(modus, false);
}

bool DurchgangBearbeitenDialog::pruefeEingaben()
{
    // Both kinds are looked up by code on each check, so the rules compare ids, not display texts.
    CodeManager *codes = context->getCodeManager();
    const qlonglong erster = requiredCodeValueId(codes, QStringLiteral("DurchgangsArt"), QStringLiteral("ERSTER_DURCHGANG"));
    const qlonglong gesamt = requiredCodeValueId(codes, QStringLiteral("DurchgangsArt"), QStringLiteral("GESAMTWERTUNG"));
    Durchgang *d = getDurchgang();
    // A round without a kind (imported) is checked as a round that needs its scores.
    const bool istErster = d->hasArt() && d->getArt() == erster;
    const bool istGesamt = d->hasArt() && d->getArt() == gesamt;
    // Each has-flag tells whether a field is filled; further down, getters are read only under
    // their flag, so an empty field is never compared.
    const bool minRang = d->hasMinRang(), maxRang = d->hasMaxRang();
    const bool minBew = d->hasMinBewertung(), maxBew = d->hasMaxBewertung();
    const QString nichtAusfuellen = tr("Feld darf nicht ausgefuellt werden");
    const QString nichtErlaubt = tr("Wert nicht erlaubt");

    // The && chain stops at the first regel that returns false, so later rules are not evaluated.
    // The order is: first-round ranks, total-row fields, rank range, missing minimum, missing
    // maximum, score range, minimum above maximum, sort mode. Example: a first round with no
    // ranks, scores 2 and 8 and a sort mode passes every rule, because 2 and 8 lie within 1 to 10
    // and 2 is not above 8. The total row with minimum score 3 fails the second rule.
    return regel(!(istErster && (minRang || maxRang)), QStringLiteral("Feld darf nicht ausgefuellt werden (Erster Durchgang)"),
                 nichtAusfuellen,
                 tr("Im ersten Durchgang duerfen die Felder \"Von Prozent der Rangliste\" bzw. \"Bis Prozent der "
                    "Rangliste\" nicht ausgefuellt werden."))
        && regel(!(istGesamt && (minRang || maxRang || minBew || maxBew)),
                 QStringLiteral("Feld darf nicht ausgefuellt werden (Gesamtwertung)"), nichtAusfuellen,
                 tr("In der Zeile fuer die Gesamtwertung duerfen die Felder \"Von Prozent der Rangliste\", \"Bis "
                    "Prozent der Rangliste\", \"Minimal erlaubte Bewertung\", \"Maximale erlaubte Bewertung\" nicht "
                    "ausgefuellt werden."))
        && regel(zwischen(minRang, minRang ? d->getMinRang() : 0, 0, 100)
                     && zwischen(maxRang, maxRang ? d->getMaxRang() : 0, 0, 100),
                 QStringLiteral("Wert nicht erlaubt (Prozent der Rangliste)"), nichtErlaubt,
                 tr("Die Felder \"Von Prozent der Rangliste\" und \"Bis Prozent der Rangliste\", muessen jeweils "
                    "einen Wert zwischen 0 und 100 haben."))
        && regel(istGesamt || minBew, QStringLiteral("Minimal erlaubte Bewertung fehlt"),
                 tr("Minimal erlaubte Bewertung fehlt"), tr("Bitte geben Sie die minimal erlaubte Bewertung an."))
        && regel(istGesamt || maxBew, QStringLiteral("Maximal erlaubte Bewertung fehlt"),
                 tr("Maximal erlaubte Bewertung fehlt"), tr("Bitte geben Sie die maximal erlaubte Bewertung an."))
        && regel(istGesamt
                     || (zwischen(minBew, minBew ? d->getMinBewertung() : 0, 1, 10)
                         && zwischen(maxBew, maxBew ? d->getMaxBewertung() : 0, 1, 10)),
                 QStringLiteral("Wert nicht erlaubt (erlaubte Bewertung)"), nichtErlaubt,
                 tr("Die Felder \"Minimal erlaubte Bewertung\" und \"Maximale erlaubte Bewertung\" muessen jeweils "
                    "einen Wert zwischen 1 und 10 haben."))
        // A range whose lower end lies above its upper end would take no picture, or no score.
        && regel(!(minRang && maxRang && d->getMinRang() > d->getMaxRang())
                     && !(minBew && maxBew && d->getMinBewertung() > d->getMaxBewertung()),
                 QStringLiteral("Wert nicht erlaubt (Minimalwert groesser als Maximalwert)"), nichtErlaubt,
                 tr("Der Minimalwert darf nicht groesser als der Maximalwert sein."))
        && regel(d->hasSortierModus(), QStringLiteral("Keine Sortierung angegeben"), tr("Keine Sortierung angegeben"),
                 tr("Bitte geben Sie eine Sortierung an."));
}

void DurchgangBearbeitenDialog::speichere()
{
    // Saves the working clone that the base holds, not the object the caller passed in.
    DurchgangController().save(context, getDurchgang());
}
