#pragma once

// The strip at the bottom of the main window: who is connected to which server, the context club
// and the last status text of long-running work.

#include <QElapsedTimer>
#include <QMutex>
#include <QTimer>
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
    // Shows the latest text at most ten times a second, painted with the next update: a text
    // that follows another within a tenth of a second waits for the rest of it (and gives way to
    // a later one). An empty text, and a text on an empty line, show at once.
    void setzeStatus(QString text);

private slots:
    void zeigeStatus();

private:
    DatabaseContext *context = nullptr;
    MainWindow *mainWindow;
    QLabel *kennungLabel;
    QLabel *ausgewaehlterVereinLabel;
    QLabel *statusLabel;
    QMutex statusMutex;
    QString neuesterStatus;
    QTimer statusTakt;
    QElapsedTimer angezeigt; // since the shown text was set
};
