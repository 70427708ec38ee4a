#pragma once

// The search fields of the club chooser: full number, name and town as prefixes, and whether to
// look for the inactive or the active clubs.

#include "SearchForm.h"

#include <vector>

class Verein;

class VereinsSucheWidget : public SearchForm
{
    Q_OBJECT
public:
    explicit VereinsSucheWidget(DatabaseContext *context);

signals:
    // New clubs; the receiver takes them over.
    void sucheErfolgreich(std::vector<Verein *> vereine);

protected:
    void sucheAus() override;
};
