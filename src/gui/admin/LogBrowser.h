#pragma once

// The browsers of the event log, the query log and the sessions: a search form, the list of what
// it found, "&Ansehen" and the viewer of one row. The log browsers also delete the entries a
// confirmed deletion of their form names, all in one transaction. One implementation
// (BrowserKern); the three classes only give their types.

#include "EventLogListeJoinModel.h"
#include "QueryLogListeJoinModel.h"
#include "Session.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <vector>

class DatabaseContext;
class EventLogList;
class EventLogSearchWidget;
class ListWidget;
class QItemSelection;
class QKeyEvent;
class QPushButton;
class QueryLogList;
class QueryLogSearchWidget;
class SessionList;
class SessionSearchWidget;

// The behaviour the three browsers share, on the browser's own widgets.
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

class EventLogWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EventLogWidget(DatabaseContext *ctx);
    void setzeFokus();
    EventLogSearchWidget *getSuchFormular() const;
    EventLogList *getListe() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void sucheErfolgreich(std::vector<EventLogListeJoinModel *> rows);
    void deleteSubmitted(std::vector<EventLogListeJoinModel *> rows);
    void openEventLogViewDialog();
    void doubleClick(EventLogListeJoinModel *row, int attributeIndex);
    void settingSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    DatabaseContext *ctx;
    EventLogSearchWidget *suche;
    EventLogList *liste;
    BrowserKern kern;
};

class QueryLogWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QueryLogWidget(DatabaseContext *ctx);
    void setzeFokus();
    QueryLogSearchWidget *getSuchFormular() const;
    QueryLogList *getListe() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void sucheErfolgreich(std::vector<QueryLogListeJoinModel *> rows);
    void deleteSubmitted(std::vector<QueryLogListeJoinModel *> rows);
    void openQueryLogViewDialog();
    void doubleClick(QueryLogListeJoinModel *row, int attributeIndex);
    void settingSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    DatabaseContext *ctx;
    QueryLogSearchWidget *suche;
    QueryLogList *liste;
    BrowserKern kern;
};

class SessionAdminDialog : public QDialog
{
    Q_OBJECT
public:
    SessionAdminDialog(QWidget *parent, DatabaseContext *ctx);
    SessionSearchWidget *getSuchFormular() const;
    SessionList *getListe() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void sucheErfolgreich(std::vector<Session *> rows);
    void openSessionViewDialog();
    void doubleClick(Session *row, int attributeIndex);
    void settingSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void schliessen();

private:
    DatabaseContext *ctx;
    SessionSearchWidget *suche;
    SessionList *liste;
    BrowserKern kern;
};
