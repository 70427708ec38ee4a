#pragma once

// The window in which one competition is edited and run: tabs for master data and status,
// categories, participants, pictures, jurors, rounds, results, statistics and export, and a bottom
// line with the status and a close button. It holds the competition's working set and picture
// cache, decides once whether the user may change the competition, and passes the master data
// tab's status steps on to the other tabs.

#include <QDialog>
#include <memory>

class BilderCache;
class DatabaseContext;
class KeyboardManager;
class QLineEdit;
class QTabWidget;
class Verein;
class WettbewerbBilderWidget;
class WettbewerbStatistikWidget;
class WettbewerbWertungsWidget;
class Wettbewerb;
class WettbewerbsCache;

class WettbewerbBearbeitenDialog : public QDialog
{
    Q_OBJECT
public:
    // Takes wettbewerb over. Throws Exception "Interner Fehler" when the competition has not
    // exactly one judging session, PersistenceException when reading fails; no window then.
    WettbewerbBearbeitenDialog(QWidget *parent, DatabaseContext *context, Wettbewerb *wettbewerb,
                               KeyboardManager *keyboardManager, Verein *kontextVerein);
    ~WettbewerbBearbeitenDialog() override;

    bool istEditierbar() const;
    QTabWidget *getTabs() const;
    WettbewerbsCache *getCache() const;

signals:
    // A text for the main window's context line.
    void statusMessage(QString text);

public slots:
    void reagiereAufStatusAenderung();

private slots:
    void tabChanged(int index);
    void setzeStatus(QString text);
    void schliessen();

private:
    void baueTabs(Wettbewerb *wettbewerb);
    QString statusText();

    DatabaseContext *context;
    KeyboardManager *keyboardManager;
    std::unique_ptr<WettbewerbsCache> cache;
    std::unique_ptr<BilderCache> bilderCache;
    WettbewerbBilderWidget *bilderTab = nullptr;
    bool bilderTabBesucht = false;
    WettbewerbWertungsWidget *wertungsTab = nullptr;
    bool wertungsTabBesucht = false;
    WettbewerbStatistikWidget *statistikTab = nullptr;
    QTabWidget *tabs = nullptr;
    QLineEdit *statusFeld = nullptr;
    Verein *kontextVerein;
    bool editierbar = false;
};
