/*
 * Describes the event-log, query-log and session lists as tables of columns and builds them on the
 * shared LogListe base. Each list's constructor passes its table, calls initialize and re-emits
 * the generic row double-click as a signal carrying its own row type. logListenSpalten turns a
 * table into ListColumn entries, translating headers in the table's context and giving timestamp
 * columns a converter.
 */
#include "LogListen.h"

#include "Converters.h"
#include "EventLog.h"
#include "EventLogListeJoinController.h"
#include "EventLogListeJoinModel.h"
#include "QueryLogListeJoinModel.h"
#include "Session.h"
#include "Sorting.h"

#include <QCoreApplication>

namespace {

// Sort strategies that the tables below pass through to ListColumn unchanged; IDs use kLongLong
// and free text uses kText.
constexpr int kText = 0;
constexpr int kLongLong = 2;
// Times and numbers order by their value, not by the text the cell shows.
constexpr int kRoh = kRawValueSort;

using EL = EventLogListeJoinModel::Row;
using QL = QueryLogListeJoinModel::Row;
using SE = Session::Row;

} // namespace

// clang-format off
const LogListenArt kEventLogListe{"EventLogList", "EventLogListJoinModel", {
    {EL::eventLogId,             QT_TRANSLATE_NOOP("EventLogList", "ID"),          50,  kLongLong, false},
    {EL::eventLogExecution_tist, QT_TRANSLATE_NOOP("EventLogList", "Zeitstempel"), 140, kRoh,      true},
    {EL::eventLogLevel,          QT_TRANSLATE_NOOP("EventLogList", "Log-Level"),   80,  kRoh,      false},
    {EL::categoryName,           QT_TRANSLATE_NOOP("EventLogList", "Kategorie"),   130, kText,     false},
    {EL::eventLogLocation,       QT_TRANSLATE_NOOP("EventLogList", "Standort"),    150, kText,     false},
    {EL::eventLogText,           QT_TRANSLATE_NOOP("EventLogList", "Text"),        220, kText,     false},
}, EL::eventLogId, true};

const LogListenArt kQueryLogListe{"QueryLogList", "QueryLogListeJoinModel", {
    {QL::queryLogId,             QT_TRANSLATE_NOOP("QueryLogList", "ID"),            50,  kLongLong, false},
    {QL::queryLogExecution_tist, QT_TRANSLATE_NOOP("QueryLogList", "Zeitstempel"),   140, kRoh,      true},
    {QL::queryLogLocation,       QT_TRANSLATE_NOOP("QueryLogList", "Standort"),      150, kText,     false},
    {QL::queryLogNumberOfRows,   QT_TRANSLATE_NOOP("QueryLogList", "# Datensaetze"), 100, kRoh,      false},
    {QL::queryLogEntities,       QT_TRANSLATE_NOOP("QueryLogList", "Tabellen"),      150, kText,     false},
    {QL::queryLogQuery,          QT_TRANSLATE_NOOP("QueryLogList", "Abfrage"),       220, kText,     false},
}, QL::queryLogId, false};

// Both session times carry the timestamp flag, so start and end each get a converter of their own
// and sort by raw value.
const LogListenArt kSessionListe{"SessionList", "Session", {
    {SE::id,           QT_TRANSLATE_NOOP("SessionList", "ID"),            50,  kLongLong, false},
    {SE::start_tist,   QT_TRANSLATE_NOOP("SessionList", "Gestartet"),     150, kRoh,      true},
    {SE::end_tist,     QT_TRANSLATE_NOOP("SessionList", "Beendet"),       150, kRoh,      true},
    {SE::benutzername, QT_TRANSLATE_NOOP("SessionList", "Benutzername"),  180, kText,     false},
    {SE::hostname,     QT_TRANSLATE_NOOP("SessionList", "Rechner"),       180, kText,     false},
    {SE::retCode,      QT_TRANSLATE_NOOP("SessionList", "Rueckgabewert"), 110, kRoh,      false},
}, SE::id, false};
// clang-format on

std::vector<ListColumn> logListenSpalten(const LogListenArt &art)
{
    // One ListColumn for each table entry, in table order. Each timestamp column gets a new
    // TimeStampConverter of its own; the other columns get none.
    std::vector<ListColumn> spalten;
    for (const LogListenSpalte &spalte : art.spalten)
        spalten.push_back({spalte.attribute, QCoreApplication::translate(art.kontext, spalte.header), spalte.width,
                           spalte.sortStrategy, spalte.zeitstempel ? new TimeStampConverter() : nullptr});
    return spalten;
}

EventLogList::EventLogList(DatabaseContext *ctx)
    : LogListe(kEventLogListe)
{
    initialize(ctx);
    // initialize runs before the connect. The lambda narrows the generic row with qobject_cast, so
    // a row of another type arrives in doubleClicked as null.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(qobject_cast<EventLogListeJoinModel *>(row), attribute);
    });
}

EventLog *EventLogList::getEventLog(int row)
{
    // Null when getListRow has no row at this index; otherwise the event log is extracted from the
    // join row.
    EventLogListeJoinModel *zeile = getListRow(row);
    return zeile ? EventLogListeJoinController::extractEventLog(zeile) : nullptr;
}

void EventLogList::setEventLogList(std::vector<EventLogListeJoinModel *> rows)
{
    // The vector is moved on to setzeListe, so the caller's vector is left behind.
    setzeListe(std::move(rows));
}

QueryLogList::QueryLogList(DatabaseContext *ctx)
    : LogListe(kQueryLogListe)
{
    initialize(ctx);
    // The same narrowing as in the event list, here to QueryLogListeJoinModel.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(qobject_cast<QueryLogListeJoinModel *>(row), attribute);
    });
}

void QueryLogList::setQueryLogList(std::vector<QueryLogListeJoinModel *> rows)
{
    setzeListe(std::move(rows));
}

SessionList::SessionList(DatabaseContext *ctx)
    : LogListe(kSessionListe)
{
    initialize(ctx);
    // The same narrowing, here to Session.
    connect(this, &ListWidget::rowDoubleClicked, this, [this](QAbstractListModel *row, int attribute) {
        emit doubleClicked(qobject_cast<Session *>(row), attribute);
    });
}

void SessionList::setSessionList(std::vector<Session *> rows)
{
    setzeListe(std::move(rows));
}
