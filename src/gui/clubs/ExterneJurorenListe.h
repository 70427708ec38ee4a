#pragma once

// The external jurors found by the juror search: first and last name, town and country.

#include "ExternerJuror.h"
#include "ListWidget.h"

#include <vector>

class ExterneJurorenListe : public TypedListWidget<ExternerJuror>
{
    Q_OBJECT
public:
    explicit ExterneJurorenListe(DatabaseContext *context);

public slots:
    // Takes the jurors over and shows them in the given order.
    void setzeListe(std::vector<ExternerJuror *> juroren);

signals:
    // The list's own juror and the attribute of the clicked column.
    void doubleClicked(ExternerJuror *juror, int attributeIndex);

protected:
    std::vector<ListColumn> columns(DatabaseContext *context) override;
};
