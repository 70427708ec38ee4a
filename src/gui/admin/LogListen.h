#pragma once

// The lists of the log and session windows: event-log entries, query-log entries and sessions.
// One implementation; each list is a table of its columns (LogListenArt) and a row type. Besides
// the usual list operations they step through their rows for the viewers: each step selects its
// row and returns it, the event-log list a copy the caller owns, the others their own object.

#include "EventLogListeJoinModel.h"
#include "ListWidget.h"
#include "QueryLogListeJoinModel.h"
#include "Session.h"

#include <vector>

class EventLog;

struct LogListenSpalte
{
    int attribute;
    const char *header; // translated in the list's context
    int width;
    int sortStrategy;
    bool zeitstempel; // shown through a TimeStampConverter of its own
};

struct LogListenArt
{
    const char *kontext;   // the list's class: translation context of its headers
    const char *zeilenTyp; // named in getListRow's error line
    std::vector<LogListenSpalte> spalten;
    int idAttribut;      // every fill orders by it, ascending
    bool schrittKopiert; // a navigation step returns a copy of the row
};

// What a viewer needs of the list it steps through.
class ZeilenSchritte
{
public:
    virtual ~ZeilenSchritte() = default;
    // Null on an empty list or outside it; otherwise the row is selected first.
    virtual QAbstractListModel *ersteZeile() = 0;
    virtual QAbstractListModel *letzteZeile() = 0;
    // Null unless exactly one row is selected and the target lies inside the list (no clamping).
    virtual QAbstractListModel *relativeZeile(int offset) = 0;
    virtual ListWidget *liste() = 0;
};

std::vector<ListColumn> logListenSpalten(const LogListenArt &art);

template <class Row>
class LogListe : public TypedListWidget<Row>, public ZeilenSchritte
{
public:
    Row *getListRow(int row) { return this->getListenzeile(row); }
    Row *getSelectedListRow() { return this->getMarkierteListenzeile(); }
    Row *toFirstRow() { return this->getRowCount() == 0 ? nullptr : schritt(0); }
    Row *toLastRow() { return this->getRowCount() == 0 ? nullptr : schritt(this->getRowCount() - 1); }
    Row *toRelativeRow(int offset)
    {
        if (!this->isOneRowSelected())
            return nullptr;
        const int ziel = this->getSelectedRow() + offset;
        if (ziel < 0 || ziel >= this->getRowCount())
            return nullptr;
        return schritt(ziel);
    }

    QAbstractListModel *ersteZeile() override { return toFirstRow(); }
    QAbstractListModel *letzteZeile() override { return toLastRow(); }
    QAbstractListModel *relativeZeile(int offset) override { return toRelativeRow(offset); }
    ListWidget *liste() override { return this; }

protected:
    explicit LogListe(const LogListenArt &art)
        : TypedListWidget<Row>(QString::fromLatin1(art.zeilenTyp))
        , art(art)
    {
    }
    std::vector<ListColumn> columns(DatabaseContext *) override { return logListenSpalten(art); }
    std::vector<ListSortKey> defaultSort() const override { return {{art.idAttribut}}; }

private:
    Row *schritt(int row)
    {
        this->selectRow(row);
        Row *zeile = getListRow(row);
        return zeile && art.schrittKopiert ? zeile->clone() : zeile;
    }

    const LogListenArt &art;
};

class EventLogList : public LogListe<EventLogListeJoinModel>
{
    Q_OBJECT
public:
    explicit EventLogList(DatabaseContext *ctx);
    // A new EventLog of the row at that index; the caller owns it.
    EventLog *getEventLog(int row);

public slots:
    // Takes the rows over (the earlier ones are deleted) and orders them by id; nothing selected.
    void setEventLogList(std::vector<EventLogListeJoinModel *> rows);

signals:
    // The list's own row and the attribute shown in the clicked column.
    void doubleClicked(EventLogListeJoinModel *row, int attributeIndex);
};

class QueryLogList : public LogListe<QueryLogListeJoinModel>
{
    Q_OBJECT
public:
    explicit QueryLogList(DatabaseContext *ctx);

public slots:
    void setQueryLogList(std::vector<QueryLogListeJoinModel *> rows);

signals:
    void doubleClicked(QueryLogListeJoinModel *row, int attributeIndex);
};

class SessionList : public LogListe<Session>
{
    Q_OBJECT
public:
    explicit SessionList(DatabaseContext *ctx);

public slots:
    void setSessionList(std::vector<Session *> rows);

signals:
    void doubleClicked(Session *row, int attributeIndex);
};
