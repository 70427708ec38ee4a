#pragma once

// The strip at the bottom of the main window: who is connected to which server, the context club
// and the last status text of long-running work.

#include <QMutex>
#include <QWidget>

class DatabaseContext;
class MainWindow;
class QLabel;

class Kontextzeile : public QWidget
{
    Q_OBJECT
public:
    explicit Kontextzeile(MainWindow *mainWindow);

    void setzeKontext(DatabaseContext *context);
    QString vereinsText() const;
    QString kennungText() const;
    QString statusText() const;

public slots:
    void aktualisiereKennung();
    void aktualisiereVerein();
    // Shown at once (a synchronous repaint), also while the GUI thread is still busy.
    void setzeStatus(QString text);

private:
    DatabaseContext *context = nullptr;
    MainWindow *mainWindow;
    QLabel *kennungLabel;
    QLabel *ausgewaehlterVereinLabel;
    QLabel *statusLabel;
    QMutex statusMutex;
};
