#pragma once

// The search above the round list: the rounds of one judging session, optionally of the
// categories whose name begins with a text and of one age group. The criteria stay between searches.

#include "SearchForm.h"

#include <vector>

class DurchgangsListeJoinModel;
class Jurierung;
class QLineEdit;

class DurchgangsSucheWidget : public SearchForm
{
    Q_OBJECT
public:
    // jurierung stays the caller's and must outlive the widget.
    DurchgangsSucheWidget(DatabaseContext *context, Jurierung *jurierung);

    // The keyboard focus to the category name field.
    void setzeFokus();

signals:
    // The rows found, new objects that belong to the receiver.
    void sucheErfolgreich(std::vector<DurchgangsListeJoinModel *> rows);

protected:
    void sucheAus() override;
    // Empties the fields; the judging session stays.
    void leereKriterien() override;

private:
    QWidget *erzeugeSuchfelder();
    QWidget *erzeugeButtons();

    Jurierung *jurierung;
    QLineEdit *sparteEditor = nullptr;
};
