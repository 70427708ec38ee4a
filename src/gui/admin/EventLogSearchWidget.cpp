/*
 * Builds the search form for event-log entries joined with their category and session on top of
 * LogSuchFormular, which gets a new search model and the kArt description. The constructor places
 * each criterion with feld, plus a category chooser whose choice is written into the search model
 * instead of being typed. sucheZeilen runs the join search with the given strategies and keeps the
 * hits in gefunden. meldeGefunden and meldeLoeschung hand those hits out through the signals,
 * while verwirfGefunden and verwirfAuswahl drop the hits and the chosen category.
 */
#include "EventLogSearchWidget.h"

#include "DatabaseContext.h"
#include "EventLogCategory.h"
#include "EventLogCategoryChooseDialog.h"
#include "EventLogListeJoinController.h"
#include "EventLogListeJoinModel.h"
#include "EventLogListeJoinSearchModel.h"
#include "FormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace {

using ES = EventLogListeJoinSearchModel::Row;

// One message body shared by the four number ranges (level and id, from and to); only marked for
// translation here.
const char *const kZahlText =
    QT_TRANSLATE_NOOP("EventLogSearchWidget", "Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.");

// clang-format off
const LogSuchArt kArt{"EventLogSearchWidget", "EventLogSearchWidget", "EventLogSearchWidget", ES::eventLogSession,
    {ES::sessionBenutzername, ES::sessionHostname, ES::eventLogLocation, ES::eventLogText}, {
    {ES::eventLogExecutionTistInputFrom, ES::eventLogExecution_tistFrom, SuchBereich::Zeitstempel,
     "Von-Zeitstempel nicht korrekt angegeben.",
     QT_TRANSLATE_NOOP("EventLogSearchWidget", "Von-Zeitstempel nicht korrekt eingegeben"),
     QT_TRANSLATE_NOOP("EventLogSearchWidget", "Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. \n\n")},
    {ES::eventLogExecutionTistInputTo, ES::eventLogExecution_tistTo, SuchBereich::Zeitstempel,
     "Bis-Zeitstempel nicht korrekt angegeben.",
     QT_TRANSLATE_NOOP("EventLogSearchWidget", "Bis-Zeitstempel nicht korrekt eingegeben"),
     QT_TRANSLATE_NOOP("EventLogSearchWidget", "Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. \n\n")},
    {ES::eventLogLevelInputFrom, ES::eventLogLevelFrom, SuchBereich::Ganzzahl, "Von-Level ist keine Zahl.",
     QT_TRANSLATE_NOOP("EventLogSearchWidget", "Von-Level ist keine Zahl"), kZahlText},
    {ES::eventLogLevelInputTo, ES::eventLogLevelTo, SuchBereich::Ganzzahl, "Bis-Level ist keine Zahl.",
     QT_TRANSLATE_NOOP("EventLogSearchWidget", "Bis-Level ist keine Zahl"), kZahlText},
    {ES::eventLogIdInputFrom, ES::eventLogIdFrom, SuchBereich::Id, "Von-Id ist keine Zahl.",
     QT_TRANSLATE_NOOP("EventLogSearchWidget", "Von-Id ist keine Zahl"), kZahlText},
    {ES::eventLogIdInputTo, ES::eventLogIdTo, SuchBereich::Id, "Bis-Id ist keine Zahl.",
     QT_TRANSLATE_NOOP("EventLogSearchWidget", "Bis-Id ist keine Zahl"), kZahlText},
}, false};
// clang-format on

} // namespace

// kriterien is the search model handed to the base, fetched through suchModell; the base is
// constructed before this member, so the model exists.
EventLogSearchWidget::EventLogSearchWidget(QWidget *parent, DatabaseContext *ctx)
    : LogSuchFormular(parent, ctx, new EventLogListeJoinSearchModel(), kArt)
    , kriterien(suchModell<EventLogListeJoinSearchModel>())
{
    feld(tr("Benutzer"), 0, 0, 3, 100, ES::sessionBenutzername);
    feld(tr("Rechner"), 0, 5, 3, 100, ES::sessionHostname);
    sessionZeile();
    feld(tr("Zeitstempel >="), 2, 0, 1, 50, ES::eventLogExecutionTistInputFrom);
    feld(tr("und <="), 2, 2, 1, 50, ES::eventLogExecutionTistInputTo);
    kategorieFeld = erzeugeLineEdit(false, 100);
    auto *waehlen = new QPushButton(tr("&Kategorie Waehlen"));
    // Keeps the button from being pressed as a default button, so Return does not open the
    // category dialog.
    waehlen->setAutoDefault(false);
    connect(waehlen, &QPushButton::clicked, this, &EventLogSearchWidget::chooseCategory);
    grid()->addWidget(erzeugeLabel(tr("Kategorie")), 2, 5);
    grid()->addWidget(kategorieFeld, 2, 6, 1, 2);
    grid()->addWidget(waehlen, 2, 8);
    feld(tr("Log-Level >="), 3, 0, 1, 2, ES::eventLogLevelInputFrom);
    feld(tr("und <="), 3, 2, 1, 2, ES::eventLogLevelInputTo);
    feld(tr("Standort"), 3, 5, 3, 100, ES::eventLogLocation);
    feld(tr("ID >="), 4, 0, 1, 10, ES::eventLogIdInputFrom);
    feld(tr("und <="), 4, 2, 1, 10, ES::eventLogIdInputTo);
    feld(tr("Text"), 4, 5, 3, 100, ES::eventLogText);
    fertig();
    // kategorie is null at start, so the field starts empty.
    aktualisiereKategorieText();
}

int EventLogSearchWidget::sucheZeilen(std::map<int, QueryConditionStrategy *> &strategien)
{
    // The controller searches with kriterien, including the category id set in chooseCategory;
    // gefunden keeps the found rows until one of the signals or verwirfGefunden.
    return gefunden.setze(EventLogListeJoinController().search(context, kriterien, strategien));
}

void EventLogSearchWidget::meldeGefunden()
{
    emit sucheErfolgreich(gefunden.gib());
}

void EventLogSearchWidget::meldeLoeschung()
{
    emit deleteSubmitted(gefunden.gib());
}

void EventLogSearchWidget::verwirfGefunden()
{
    gefunden.verwirf();
}

// Clears only the chosen category object and its shown name; kriterien is not touched here.
void EventLogSearchWidget::verwirfAuswahl()
{
    kategorie.reset();
    aktualisiereKategorieText();
}

void EventLogSearchWidget::aktualisiereKategorieText()
{
    // No category, or one without a name, shows an empty field.
    kategorieFeld->setText(kategorie && kategorie->hasName() ? kategorie->getName() : QString());
}

void EventLogSearchWidget::chooseCategory()
{
    log(QStringLiteral("Aufruf von Choose Category"));
    // Cancel keeps both the shown category and the criterion; "no category" clears the criterion's
    // category id.
    if (!EventLogCategoryChooseDialog::chooseInto(this, context, kategorie))
        return;
    if (kategorie)
        kriterien->setEventLogCategory(kategorie->getId());
    else
        kriterien->setEventLogCategoryNull();
    aktualisiereKategorieText();
}
