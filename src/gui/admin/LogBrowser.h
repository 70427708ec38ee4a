#pragma once

// The browsers of the event log, the query log and the sessions: a search form, the list of what
// it found, "&Ansehen" and the viewer of one row. The log browsers also delete the entries that a
// confirmed deletion of their form names, all in one transaction. One implementation (LogBrowser);
// each browser is a table of its types and texts (the Art structs).

#include "EventLogListeJoinModel.h"
#include "EventLogSearchWidget.h"
#include "LogEintragViewer.h"
#include "LogListen.h"
#include "QueryLogListeJoinModel.h"
#include "QueryLogSearchWidget.h"
#include "Session.h"
#include "SessionSearchWidget.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <vector>

class DatabaseContext;
class QKeyEvent;
class QPushButton;

// What the three browsers share, on the browser's own widgets.
class BrowserKern
{
public:
    BrowserKern(DatabaseContext *ctx, ListWidget *liste, QString ansehenOrt, QString ansehenText);
    // The list beside a column with the view button on top.
    QWidget *erzeugePanel(const QString &ansehenBeschriftung);
    QPushButton *ansehenButton() const;
    // Fills the list by fuelle and selects by position: the row index selected before (or the
    // last row), the first row when none was selected.
    void nachSuche(const std::function<void()> &fuelle);
    void updateButtons();
    // Logs the view call; true when exactly one row is selected.
    bool ansehenAufruf();
    // The list's navigation first, then Return searches; false when neither took the key.
    bool taste(QKeyEvent *event, const std::function<void()> &suche);

private:
    DatabaseContext *ctx;
    ListWidget *liste;
    QString ansehenOrt;
    QString ansehenText;
    QPushButton *ansehen = nullptr;
};

template <class Art>
class LogBrowser : public Art::Basis
{
public:
    using Zeile = typename Art::Zeile;
    using Liste = typename Art::Liste;
    using Suche = typename Art::Suche;

    Suche *getSuchFormular() const { return suche; }
    Liste *getListe() const { return liste; }
    // Keyboard focus to the search form's "Benutzer" field.
    void setzeFokus();

protected:
    LogBrowser(QWidget *parent, DatabaseContext *ctx);
    void keyPressEvent(QKeyEvent *event) override;

    DatabaseContext *ctx;
    Suche *suche;
    Liste *liste;
    BrowserKern kern;

private:
    // Takes the rows over into the list; the selection is restored by position.
    void sucheErfolgreich(std::vector<Zeile *> rows);
    // Removes the rows' entries (the rows are taken over) in one transaction, then empties the list.
    void deleteSubmitted(std::vector<Zeile *> rows);
    // The viewer of the selected row.
    void ansehen();
};

struct EventLogBrowserArt
{
    using Basis = QWidget;
    using Zeile = EventLogListeJoinModel;
    using Liste = EventLogList;
    using Suche = EventLogSearchWidget;
    using Viewer = EventLogViewDialog;
    static constexpr const char *klasse = "EventLogWidget";
    static constexpr const char *ansehenOrt = "EventLogWidget";
    static constexpr const char *ansehenLog = "Aufruf von openEventLogViewDialog";
    static constexpr bool loescht = true;
    // The viewer works on a copy of its own.
    static constexpr bool viewerKopie = true;
};

struct QueryLogBrowserArt
{
    using Basis = QWidget;
    using Zeile = QueryLogListeJoinModel;
    using Liste = QueryLogList;
    using Suche = QueryLogSearchWidget;
    using Viewer = QueryLogViewDialog;
    static constexpr const char *klasse = "QueryLogWidget";
    static constexpr const char *ansehenOrt = "QueryLogWidget";
    static constexpr const char *ansehenLog = "Aufruf von openQueryLogViewDialog";
    static constexpr bool loescht = true;
    static constexpr bool viewerKopie = false;
};

struct SessionBrowserArt
{
    using Basis = QDialog;
    using Zeile = Session;
    using Liste = SessionList;
    using Suche = SessionSearchWidget;
    using Viewer = SessionViewDialog;
    static constexpr const char *klasse = "SessionAdminDialog";
    // The session window's view call logs under the query-log browser's name.
    static constexpr const char *ansehenOrt = "QueryLogWidget";
    static constexpr const char *ansehenLog = "Aufruf von openSessionViewDialog";
    static constexpr bool loescht = false;
    static constexpr bool viewerKopie = false;
};

class EventLogWidget : public LogBrowser<EventLogBrowserArt>
{
    Q_OBJECT
public:
    explicit EventLogWidget(DatabaseContext *ctx);
};

class QueryLogWidget : public LogBrowser<QueryLogBrowserArt>
{
    Q_OBJECT
public:
    explicit QueryLogWidget(DatabaseContext *ctx);
};

// The session browser is a window of its own: modal, with "S&chliessen", deleted when closed.
class SessionAdminDialog : public LogBrowser<SessionBrowserArt>
{
    Q_OBJECT
public:
    SessionAdminDialog(QWidget *parent, DatabaseContext *ctx);

private slots:
    void schliessen();
};
