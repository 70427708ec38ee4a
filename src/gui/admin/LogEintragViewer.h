#pragma once

// The read-only viewers of one event-log entry, one query-log entry and one session. One
// implementation; each viewer is a table of its fields (ViewerArt). A viewer steps through the
// list it was opened from (first, ten back, previous, next, ten on, last), moving the list's
// selection along; the log viewers open a session viewer for their entry's session. They never
// read the database.

#include <QDialog>
#include <memory>
#include <vector>

class DatabaseContext;
class EventLogList;
class EventLogListeJoinModel;
class QAbstractListModel;
class QDataWidgetMapper;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QueryLogList;
class QueryLogListeJoinModel;
class Session;
class SessionList;
class ZeilenSchritte;

struct ViewerFeld
{
    enum Art { Zeile, Textbox, Zeitstempel, Importzeit, Abfrageart };
    int gridZeile;
    int gridSpalte; // 0 or 2: label there, field beside it
    const char *label;
    Art art;
    int attribute;
    int maxLaenge;
    bool ueberSpannt; // the field takes columns 1 to 3
};

struct ViewerArt
{
    const char *klasse; // translation context, log location, "Oeffne <klasse>"
    const char *titel;
    int minBreite;
    const char *zehnVor; // the ten-forward button
    const char *schliessText;
    std::vector<ViewerFeld> felder;
    // The entry's session as a new object; null: the viewer has no session button.
    Session *(*extractSession)(const QAbstractListModel *row);
    bool besitztZeile; // deletes each row it replaces and the last one
};

class LogEintragViewer : public QDialog
{
    Q_OBJECT
public:
    ~LogEintragViewer() override;

protected:
    LogEintragViewer(QWidget *parent, DatabaseContext *ctx, QAbstractListModel *row, ZeilenSchritte *liste,
                     const ViewerArt &art);
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void closeWithoutStore();
    void toFirst();
    void toMinus10();
    void toPrevious();
    void toNext();
    void toPlus10();
    void toLast();
    void viewSession();

private:
    QWidget *createForm();
    QWidget *createButtons();
    void setRow(QAbstractListModel *row);
    void showTimeStamps();
    void updateButtons();
    void schritt(const char *name, QAbstractListModel *(ZeilenSchritte::*wohin)(), int offset);
    void log(const QString &text);
    QString text(const char *source) const;

    const ViewerArt &art;
    DatabaseContext *ctx;
    ZeilenSchritte *liste;
    QAbstractListModel *row = nullptr;
    // The row shown, where the viewer owns its rows.
    std::unique_ptr<QAbstractListModel> eigeneZeile;
    QDataWidgetMapper *mapper = nullptr;
    std::vector<QWidget *> feldWidgets; // one per field of the table
    QPushButton *ersterButton = nullptr;
    QPushButton *zehnZurueckButton = nullptr;
    QPushButton *vorherigerButton = nullptr;
    QPushButton *naechsterButton = nullptr;
    QPushButton *zehnVorButton = nullptr;
    QPushButton *letzterButton = nullptr;
};

class EventLogViewDialog : public LogEintragViewer
{
    Q_OBJECT
public:
    // Takes row over.
    EventLogViewDialog(QWidget *parent, DatabaseContext *ctx, EventLogListeJoinModel *row, EventLogList *liste);
};

class QueryLogViewDialog : public LogEintragViewer
{
    Q_OBJECT
public:
    // row stays the list's.
    QueryLogViewDialog(QWidget *parent, DatabaseContext *ctx, QueryLogListeJoinModel *row, QueryLogList *liste);
};

class SessionViewDialog : public LogEintragViewer
{
    Q_OBJECT
public:
    // row stays the caller's; without a list the viewer does not step.
    SessionViewDialog(QWidget *parent, DatabaseContext *ctx, Session *row, SessionList *liste);
};
