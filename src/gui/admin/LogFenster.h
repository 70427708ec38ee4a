#pragma once

// The administrator's two log windows, each with a tab for the event log and one for the query
// log: the settings of both loggers, and the browsers of both logs.

#include <QDialog>

class DatabaseContext;
class EventLogSettingsWidget;
class EventLogWidget;
class QTabWidget;
class QueryLogSettingsWidget;
class QueryLogWidget;

class LogTabFenster : public QDialog
{
    Q_OBJECT
public:
    QTabWidget *getTabs() const;

protected:
    // The tabs "&Ereignisse" and "&Datenbankzugriffe" with the given widgets; klasse names the
    // window in its log lines.
    LogTabFenster(QWidget *parent, DatabaseContext *ctx, const QString &klasse, const QString &titel,
                  QWidget *ereignisse, QWidget *datenbankzugriffe);
    virtual void tabGewechselt(QWidget *tab) = 0;
    void logOeffnen();

    DatabaseContext *ctx;

private slots:
    void schliessen();
    void tabChanged(int index);

private:
    QString klasse;
    QTabWidget *tabs;
};

class LogSettingsAdminDialog : public LogTabFenster
{
    Q_OBJECT
public:
    LogSettingsAdminDialog(QWidget *parent, DatabaseContext *ctx);
    EventLogSettingsWidget *getEreignisTab() const;

protected:
    // Every switch gives the focus to the tab, so the keys move its list's selection.
    void tabGewechselt(QWidget *tab) override;

private:
    EventLogSettingsWidget *ereignisTab;
};

class LogViewDialog : public LogTabFenster
{
    Q_OBJECT
public:
    LogViewDialog(QWidget *parent, DatabaseContext *ctx);
    EventLogWidget *getEreignisTab() const;
    QueryLogWidget *getDatenbankTab() const;

protected:
    // The first switch to a tab puts the cursor into its search form; later ones leave it.
    void tabGewechselt(QWidget *tab) override;

private:
    EventLogWidget *ereignisTab;
    QueryLogWidget *datenbankTab;
    bool ereignisFokus = false;
    bool datenbankFokus = false;
};
