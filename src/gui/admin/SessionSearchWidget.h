#pragma once

// The search form over the sessions (one row per login): sixteen text fields, the times, ids and
// return code checked and converted before each search; the found sessions leave by a signal.

#include "SearchForm.h"
#include "Session.h"

#include <vector>

class QLineEdit;
class SessionSearchModel;

class SessionSearchWidget : public SearchForm
{
    Q_OBJECT
public:
    SessionSearchWidget(QWidget *parent, DatabaseContext *ctx);

    // Keyboard focus to the field "Benutzer".
    void setzeFokus();

signals:
    // One successful search (also an empty one); the receiver owns the sessions.
    void sucheErfolgreich(std::vector<Session *> sessions);

protected:
    // The typed times, ids and return code, checked and converted into the criteria.
    bool pruefeEingaben() override;
    void sucheAus() override;

private:
    QLineEdit *benutzerFeld = nullptr;
};
