#pragma once

// The search form over the sessions (one row per login): sixteen text fields, the times, ids and
// return code checked and converted before each search; the found sessions leave by a signal.

#include "Session.h"

#include <QWidget>
#include <vector>

class DatabaseContext;
class QDataWidgetMapper;
class QLineEdit;
class SessionSearchModel;

class SessionSearchWidget : public QWidget
{
    Q_OBJECT
public:
    SessionSearchWidget(QWidget *parent, DatabaseContext *ctx);
    ~SessionSearchWidget() override;

    // Keyboard focus to the field "Benutzer".
    void setzeFokus();

signals:
    // One successful search (also an empty one); the receiver owns the sessions.
    void sucheErfolgreich(std::vector<Session *> sessions);
    // The user changed the text of a field.
    void searchFieldsEdited();

public slots:
    void suche();
    void setzeSuchfelderZurueck();

private slots:
    void afterEditOfSearchFields();

private:
    bool pruefeSuchkriterien();

    DatabaseContext *ctx;
    SessionSearchModel *suchModell;
    QDataWidgetMapper *mapper;
    QLineEdit *benutzerFeld = nullptr;
};
