/*
 * Builds every labelled field of a round from three shared makers, so each form gets the same
 * bounds, lengths and colours. codeBox serves the code-list choices, rangEditor the ranking
 * percentages and bewertungEditor the scores. The public makers only add a label text or name the
 * code type. A non-editable code box is disabled, while a non-editable line edit stays enabled but
 * read-only.
 */
#include "DurchgangWidgetFactory.h"

#include "CodeValueComboBox.h"
#include "FormHelpers.h"
#include "InputFields.h"

#include <QLabel>
#include <QLineEdit>

CodeValueComboBox *DurchgangWidgetFactory::codeBox(DatabaseContext *context, const QString &codeType, bool editierbar)
{
    // codeType picks the list the box offers. This file uses "DurchgangsArt", "DurchgangsStatus",
    // "Jugend" and "SpartenSortierModus".
    auto *box = new CodeValueComboBox(context, codeType);
    // A combo box has no read-only state of its own, so a box that may not be edited is disabled,
    // and it cannot be opened.
    box->setEnabled(editierbar);
    return box;
}

DoubleLineEdit *DurchgangWidgetFactory::rangEditor(bool editierbar)
{
    // The rank editors take a percentage of the ranking, hence the bounds 0 and 100. The minimum
    // and the maximum field get identical editors.
    auto *edit = new DoubleLineEdit(0.0, 100.0, 2);
    // Read-only rather than disabled, so a value that is only viewed can still be selected and
    // copied.
    edit->setReadOnly(!editierbar);
    edit->setMaxLength(20);
    // The two makers differ in colour: the rank fields get the optional colour, the score fields
    // the mandatory one.
    setzeFarbeOptional(edit);
    return edit;
}

IntLineEdit *DurchgangWidgetFactory::bewertungEditor(bool editierbar)
{
    // Whole scores bounded by 1 and 10, for both the minimal and the maximal allowed score.
    auto *edit = new IntLineEdit(1, 10);
    edit->setReadOnly(!editierbar);
    edit->setMaxLength(20);
    setzeFarbePflicht(edit);
    return edit;
}

QLabel *DurchgangWidgetFactory::createArtLabel()
{
    return erzeugeLabel(tr("Art"));
}

CodeValueComboBox *DurchgangWidgetFactory::createArtEditor(DatabaseContext *context, bool editierbar)
{
    return codeBox(context, QStringLiteral("DurchgangsArt"), editierbar);
}

QLabel *DurchgangWidgetFactory::createStatusLabel()
{
    return erzeugeLabel(tr("Status"));
}

CodeValueComboBox *DurchgangWidgetFactory::createStatusEditor(DatabaseContext *context, bool editierbar)
{
    return codeBox(context, QStringLiteral("DurchgangsStatus"), editierbar);
}

QLabel *DurchgangWidgetFactory::createMinRangLabel()
{
    return erzeugeLabel(tr("Von Prozent der Rangliste"));
}

DoubleLineEdit *DurchgangWidgetFactory::createMinRangEditor(bool editierbar)
{
    return rangEditor(editierbar);
}

QLabel *DurchgangWidgetFactory::createMaxRangLabel()
{
    return erzeugeLabel(tr("Bis Prozent der Rangliste"));
}

DoubleLineEdit *DurchgangWidgetFactory::createMaxRangEditor(bool editierbar)
{
    return rangEditor(editierbar);
}

QLabel *DurchgangWidgetFactory::createMinBewertungLabel()
{
    return erzeugeLabel(tr("Minimal erlaubte Bewertung"));
}

IntLineEdit *DurchgangWidgetFactory::createMinBewertungEditor(bool editierbar)
{
    return bewertungEditor(editierbar);
}

QLabel *DurchgangWidgetFactory::createMaxBewertungLabel()
{
    return erzeugeLabel(tr("Maximal erlaubte Bewertung"));
}

IntLineEdit *DurchgangWidgetFactory::createMaxBewertungEditor(bool editierbar)
{
    return bewertungEditor(editierbar);
}

QLabel *DurchgangWidgetFactory::createSparteLabel()
{
    return erzeugeLabel(tr("Sparte"));
}

QLineEdit *DurchgangWidgetFactory::createSparteEditor(bool editierbar)
{
    // A plain line edit, not a code box: the category is given as free text, which the search uses
    // as a name prefix.
    return erzeugeLineEdit(editierbar, 40);
}

QLabel *DurchgangWidgetFactory::createJugendLabel()
{
    return erzeugeLabel(tr("Jugend"));
}

CodeValueComboBox *DurchgangWidgetFactory::createJugendEditor(DatabaseContext *context, bool editierbar)
{
    return codeBox(context, QStringLiteral("Jugend"), editierbar);
}

QLabel *DurchgangWidgetFactory::createSortierModusLabel()
{
    return erzeugeLabel(tr("Sortierung"));
}

CodeValueComboBox *DurchgangWidgetFactory::createSortierModusEditor(DatabaseContext *context, bool editierbar)
{
    // Uses the category's code type SpartenSortierModus, even though the choice is shown for a
    // round.
    return codeBox(context, QStringLiteral("SpartenSortierModus"), editierbar);
}
