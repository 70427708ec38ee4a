#pragma once

// The competition search form: name, number, a date range and place. Name, number and place match
// as prefixes; the found competitions leave by signal.

#include "SearchForm.h"

#include <vector>

class QLineEdit;
class Wettbewerb;

class WettbewerbsSucheWidget : public SearchForm
{
    Q_OBJECT
public:
    explicit WettbewerbsSucheWidget(DatabaseContext *context);

    // Keyboard focus into the first field.
    void setzeFokus();

signals:
    // The competitions found, in the order the database returned them; they pass to the receiver.
    void sucheErfolgreich(std::vector<Wettbewerb *> wettbewerbe);

protected:
    void sucheAus() override;

private:
    // The date bounds: a typed text that is no date stops the search.
    bool pruefeEingaben() override;

    QLineEdit *nameEditor;
};
