/*
 * Configures the query-log search. kArt gives the prefix fields, the checked bounds and the log
 * locations. The constructor lays out the fields around the session line. The four hooks keep the
 * rows found in gefunden until they are emitted or dropped. Rows of a search leave through
 * sucheErfolgreich, rows confirmed for deletion through deleteSubmitted, and either way the
 * receiver takes ownership.
 */
#include "QueryLogSearchWidget.h"

#include "CodeValueComboBox.h"
#include "DatabaseContext.h"
#include "FormHelpers.h"
#include "QueryLogListeJoinController.h"
#include "QueryLogListeJoinModel.h"
#include "QueryLogListeJoinSearchModel.h"

#include <QGridLayout>
#include <QLabel>
#include <utility>

namespace {

using QS = QueryLogListeJoinSearchModel::Row;

// The message shared by the four number bounds. QT_TRANSLATE_NOOP only marks it for translation in
// the widget's context and leaves the text as it is. In kArt, each bound pairs an input attribute
// with its typed bound, its kind, an untranslated log line, a title and a message with %1 for the
// text that was refused.
const char *const kZahlText =
    QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Bitte geben Sie eine gueltige Zahl ein, oder lassen Sie das Feld leer.");

// clang-format off
const LogSuchArt kArt{"QueryLogSearchWidget", "QueryLogSearchWidget", "EventLogSearchWidget", QS::queryLogSession,
    {QS::sessionBenutzername, QS::sessionHostname, QS::queryLogLocation, QS::queryLogEntities, QS::queryLogInfo,
     QS::queryLogQuery}, {
    {QS::queryLogExecutionTistInputFrom, QS::queryLogExecution_tistFrom, SuchBereich::Zeitstempel,
     "Von-Zeitstempel nicht korrekt angegeben.",
     QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Von-Zeitstempel nicht korrekt eingegeben"),
     QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Der als Von-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. \n\n")},
    {QS::queryLogExecutionTistInputTo, QS::queryLogExecution_tistTo, SuchBereich::Zeitstempel,
     "Bis-Zeitstempel nicht korrekt angegeben.",
     QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Bis-Zeitstempel nicht korrekt eingegeben"),
     QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Der als Bis-Zeitstempel angegebene Text %1 ist kein korrekter Zeitstempel. \n\n")},
    {QS::queryLogNumberOfRowsInputFrom, QS::queryLogNumberOfRowsFrom, SuchBereich::Ganzzahl,
     "Anzahl Datensaetze Von ist keine Zahl",
     QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Anzahl Datensaetze Von ist keine Zahl"), kZahlText},
    {QS::queryLogNumberOfRowsInputTo, QS::queryLogNumberOfRowsTo, SuchBereich::Ganzzahl,
     "Anzahl Datensaetze Bis ist keine Zahl",
     QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Anzahl Datensaetze Bis ist keine Zahl"), kZahlText},
    {QS::queryLogIdInputFrom, QS::queryLogIdFrom, SuchBereich::Id, "Von-Id ist keine Zahl",
     QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Von-Id ist keine Zahl"), kZahlText},
    {QS::queryLogIdInputTo, QS::queryLogIdTo, SuchBereich::Id, "Bis-Id ist keine Zahl",
     QT_TRANSLATE_NOOP("QueryLogSearchWidget", "Bis-Id ist keine Zahl"), kZahlText},
}, true};
// clang-format on

} // namespace

// The search model is created here and taken over by the form; kriterien is the same model, seen
// through its own type.
QueryLogSearchWidget::QueryLogSearchWidget(QWidget *parent, DatabaseContext *ctx)
    : LogSuchFormular(parent, ctx, new QueryLogListeJoinSearchModel(), kArt)
    , kriterien(suchModell<QueryLogListeJoinSearchModel>())
{
    // Benutzer is the first feld call, so it becomes the focus field; grid row 1 is left free for
    // sessionZeile.
    feld(tr("Benutzer"), 0, 0, 3, 100, QS::sessionBenutzername);
    feld(tr("Rechner"), 0, 5, 3, 100, QS::sessionHostname);
    sessionZeile();
    // kArt pairs this input with the typed bound queryLogExecution_tistFrom, which is checked
    // before each search.
    feld(tr("Zeitstempel >="), 2, 0, 1, 50, QS::queryLogExecutionTistInputFrom);
    feld(tr("und <="), 2, 2, 1, 50, QS::queryLogExecutionTistInputTo);
    feld(tr("Betroffene Tabellen"), 2, 5, 3, 100, QS::queryLogEntities);
    feld(tr("Anzahl Datensaetze >="), 3, 0, 1, 10, QS::queryLogNumberOfRowsInputFrom);
    feld(tr("und <="), 3, 2, 1, 10, QS::queryLogNumberOfRowsInputTo);
    feld(tr("Infos"), 3, 5, 3, 100, QS::queryLogInfo);
    feld(tr("ID >="), 4, 0, 1, 10, QS::queryLogIdInputFrom);
    feld(tr("und <="), 4, 2, 1, 10, QS::queryLogIdInputTo);
    feld(tr("Abfrage"), 4, 5, 3, 100, QS::queryLogQuery);
    feld(tr("Standort im Code"), 5, 0, 3, 100, QS::queryLogLocation);
    // The query type uses a code-value combo box instead of a line edit. It is placed in the grid
    // by hand and bound with the plain SearchForm::feld.
    auto *abfrageart = new CodeValueComboBox(ctx, QStringLiteral("QueryType"));
    grid()->addWidget(erzeugeLabel(tr("Abfrageart")), 6, 0);
    grid()->addWidget(abfrageart, 6, 1, 1, 3);
    feld(abfrageart, QS::queryLogQueryType);
    // fertig must come last: it loads the criteria into every field bound above and appends the
    // buttons.
    fertig();
}

int QueryLogSearchWidget::sucheZeilen(std::map<int, QueryConditionStrategy *> &strategien)
{
    // A fresh controller searches with the current criteria; gefunden owns the rows and returns
    // their count.
    return gefunden.setze(QueryLogListeJoinController().search(context, kriterien, strategien));
}

void QueryLogSearchWidget::meldeGefunden()
{
    // gib releases the rows, so the receiver of the signal owns them.
    emit sucheErfolgreich(gefunden.gib());
}

void QueryLogSearchWidget::meldeLoeschung()
{
    // Hands the rows on the same way as a search; the receiver deletes their entries.
    emit deleteSubmitted(gefunden.gib());
}

void QueryLogSearchWidget::verwirfGefunden()
{
    // Frees the rows held since the search, after a deletion that was not confirmed.
    gefunden.verwirf();
}
