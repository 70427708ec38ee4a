/*
 * Builds the label and the line edit for each picture attribute through the shared form helpers.
 * Labels carry translated German captions. Editors pass editierbar and, for most fields, a fixed
 * number to erzeugeLineEdit; the participation editor uses the helper's default instead. Only the
 * per-competition number editor gets the mandatory-field colour.
 */
#include "BildWidgetFactory.h"

#include "FormHelpers.h"

#include <QLabel>
#include <QLineEdit>

QLabel *BildWidgetFactory::createWettbewerbLabel()
{
    return erzeugeLabel(tr("Wettbewerb"));
}

QLineEdit *BildWidgetFactory::createWettbewerbEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 50);
}

QLabel *BildWidgetFactory::createWettbewerbsTeilnahmeLabel()
{
    return erzeugeLabel(tr("Eingereicht von"));
}

QLineEdit *BildWidgetFactory::createWettbewerbsTeilnahmeEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar);
}

QLabel *BildWidgetFactory::createSparteLabel()
{
    return erzeugeLabel(tr("Sparte"));
}

QLineEdit *BildWidgetFactory::createSparteEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 40);
}

QLabel *BildWidgetFactory::createTitelLabel()
{
    return erzeugeLabel(tr("Titel"));
}

QLineEdit *BildWidgetFactory::createTitelEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 80);
}

QLabel *BildWidgetFactory::createThemenbereichLabel()
{
    return erzeugeLabel(tr("Themenbereich"));
}

QLineEdit *BildWidgetFactory::createThemenbereichEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 80);
}

QLabel *BildWidgetFactory::createNummerProWettbewerbLabel()
{
    return erzeugeLabel(tr("Nummer im Wettbewerb"));
}

QLineEdit *BildWidgetFactory::createNummerProWettbewerbEditor(bool editierbar)
{
    // The colour is applied after creation whether or not the field is editable.
    QLineEdit *editor = erzeugeLineEdit(editierbar, 25);
    setzeFarbePflicht(editor);
    return editor;
}

QLabel *BildWidgetFactory::createNummerLabel()
{
    return erzeugeLabel(tr("Globale Nummer"));
}

QLineEdit *BildWidgetFactory::createNummerEditor(bool editierbar)
{
    return erzeugeLineEdit(editierbar, 35);
}
