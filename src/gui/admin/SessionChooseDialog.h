#pragma once

// The choice of one session, or explicitly none, through the session search above a list of
// the found sessions. The log searches restrict their entries to the chosen session.

#include "Session.h"

#include <QDialog>
#include <vector>

class DatabaseContext;
class QItemSelection;
class QKeyEvent;
class QPushButton;
class SessionList;
class SessionSearchWidget;

class SessionChooseDialog : public QDialog
{
    Q_OBJECT
public:
    // Null when cancelled; else a new vector, empty for "no session" or holding a copy of the
    // chosen session. The caller owns the vector and the session.
    static std::vector<Session *> *chooseSession(QWidget *parent, DatabaseContext *ctx);

    SessionChooseDialog(QWidget *parent, DatabaseContext *ctx);
    // The chosen session (the list's own row), or null.
    Session *getChosenSession() const;

signals:
    void sessionChosen(Session *session);

private slots:
    void searchFieldsEdited();
    void closeAndChooseSession();
    void closeAndChooseNoSession();
    void schliesse();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void sessionDoubleClick(Session *session, int attributeIndex);
    void sucheErfolgreich(std::vector<Session *> sessions);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void aktualisiereButtons();
    void log(const QString &text);

    DatabaseContext *ctx;
    // The list shows the result of the criteria as they are typed now.
    bool listeAktuell = false;
    QPushButton *auswaehlenButton;
    QPushButton *keineButton;
    Session *gewaehlt = nullptr;
    SessionList *liste;
    SessionSearchWidget *suche;
};
